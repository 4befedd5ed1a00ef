#include "customer/ParseUserExtraJson.h"

#include "api/JsonValues.h"
#include "common/ConfigValues.h"
#include "customer/user_extra.h"

#include <QJsonObject>

#include <limits>

namespace {

// A missing key counts as 0; a value that is no whole number as -1, which no
// rule asks for (it grants nothing).
int strictNumber(const QJsonObject& o, const char* key)
{
    return o.contains(QLatin1String(key)) ? ReadStrictInt(o, key, -1) : 0;
}

// The same where the service may write the number as text.
int numberOrText(const QJsonObject& o, const char* key)
{
    return o.contains(QLatin1String(key)) ? ReadInt(o, key, -1) : 0;
}

void readVesk(user_extra& extra, const QJsonObject& vesk)
{
    if (!vesk.isEmpty()) {
        extra.companyCode = ReadText(vesk, "company_id");
        extra.companyHost = ReadText(vesk, "company_host");
        extra.messengerLink = ReadText(vesk, "feyla_talk");
    }
    extra.publicGroupFeed = true;
}

void readTarvo(user_extra& extra, const QJsonObject& tarvo)
{
    if (tarvo.isEmpty()) {
        extra.regularUser = extra.adminRights = extra.webPageAccess = extra.makeGroup = false;
        extra.publicGroupFeed = false;
        extra.botAccount = true;
        extra.dovraFolder = false;
        return;
    }
    extra.companyCode = ReadText(tarvo, "company_cd");
    extra.englishName = ReadText(tarvo, "eng_name");
    // Whole MiB; a limit that would not fit is no limit the service meant.
    const QJsonValue limit = tarvo.value(QLatin1String("upload_limit"));
    qint64 mib = 0;
    if (limit.isDouble() && DoubleToInt64(limit.toDouble(), mib) && mib >= 0
        && mib <= std::numeric_limits<qint64>::max() / 1048576)
        extra.uploadLimit = mib * 1048576;
    const int user = strictNumber(tarvo, "user_type");
    const int auth = strictNumber(tarvo, "auth_type");
    const int bot = strictNumber(tarvo, "bot_type");
    extra.regularUser = extra.webPageAccess = user == 0;
    extra.adminRights = extra.makeGroup = user == 0 && auth == 0;
    extra.publicGroupFeed = false;
    extra.botAccount = bot == 1;
    extra.dovraFolder = bot == 0;
}

void readQb(user_extra& extra, const QJsonObject& qb)
{
    if (qb.isEmpty())
        return;
    extra.companyCode = ReadText(qb, "company_cd");
    const bool regular = numberOrText(qb, "user_type") == 0;
    extra.regularUser = extra.makeGroup = extra.publicGroupFeed = regular;
    extra.adminRights = false;
    const QJsonObject photo = ReadObject(qb, "photo");
    if (!photo.isEmpty()) {
        extra.photoInsa = ReadText(photo, "insa");
        extra.photoOffice = ReadText(photo, "office");
    }
    extra.cu = strictNumber(qb, "cu") == 1;
    extra.dn = ReadText(qb, "dn");
    extra.cn = ReadText(qb, "cn");
}

void readMorv(user_extra& extra, const QJsonObject& morv)
{
    if (!morv.isEmpty())
        extra.regularUser = numberOrText(morv, "user_type") == 0;
    extra.publicGroupFeed = extra.regularUser;
}

} // namespace

void ParseUserExtraJson(user_extra& extra, const QJsonObject& json)
{
    extra.loaded = true;
    if (json.isEmpty())
        return;
    switch (ConfiguredEdition()) {
    case 1:
        readVesk(extra, ReadObject(json, "vesk"));
        break;
    case 3:
        readTarvo(extra, ReadObject(json, "tarvo"));
        break;
    case 4:
        readQb(extra, ReadObject(json, "qb"));
        break;
    case 5:
    case 7:
        extra.adminRights = false;
        break;
    case 6:
        readMorv(extra, ReadObject(json, "morv"));
        break;
    default:
        break;
    }
}

#include "customer/user_extra.h"

#include "api/records/org_records.h"
#include "common/ConfigValues.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <limits>

namespace {

// A JSON number only; anything else counts as 0.
int numberOf(const QJsonObject& object, const char* key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isDouble() ? v.toInt() : 0;
}

// A number or a number written as text.
int variantNumberOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toVariant().toInt();
}

QString textOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

void readTarvo(user_extra& e, const QJsonObject& o)
{
    if (o.isEmpty()) {
        e.regularUser = e.adminRights = e.webPageAccess = e.makeGroup = false;
        e.publicGroupFeed = false;
        e.botAccount = true;
        e.dovraFolder = false;
        return;
    }
    e.companyCode = textOf(o, "company_cd");
    e.englishName = textOf(o, "eng_name");
    // Megabytes: 2048 of them are more bytes than an int holds. A limit no
    // number of bytes can hold is no limit the client can keep.
    const QJsonValue limit = o.value(QLatin1String("upload_limit"));
    const double megabytes = limit.toDouble(-1);
    if (limit.isDouble() && megabytes >= 0
        && megabytes <= double(std::numeric_limits<qint64>::max() / 1048576))
        e.uploadLimit = qint64(megabytes) * 1048576;
    const int user = numberOf(o, "user_type");
    const int auth = numberOf(o, "auth_type");
    const int bot = numberOf(o, "bot_type");
    e.regularUser = e.webPageAccess = user == 0;
    e.adminRights = e.makeGroup = user == 0 && auth == 0;
    e.publicGroupFeed = false;
    e.botAccount = bot == 1;
    e.dovraFolder = bot == 0;
}

void readQb(user_extra& e, const QJsonObject& o)
{
    if (o.isEmpty())
        return;
    e.companyCode = textOf(o, "company_cd");
    const bool regular = variantNumberOf(o, "user_type") == 0;
    e.regularUser = e.makeGroup = e.publicGroupFeed = regular;
    e.adminRights = false;
    const QJsonObject photo = o.value(QLatin1String("photo")).toObject();
    if (!photo.isEmpty()) {
        e.photoInsa = textOf(photo, "insa");
        e.photoOffice = textOf(photo, "office");
    }
    e.cu = numberOf(o, "cu") == 1;
    e.dn = textOf(o, "dn");
    e.cn = textOf(o, "cn");
}

} // namespace

void ParseUserExtraJson(user_extra& e, const QJsonObject& object)
{
    // An empty object is data too: each edition's rule for a missing
    // sub-object applies to it, so a user without the edition's data gets
    // no staff rights by default.
    e.loaded = true;
    const auto sub = [&object](const char* name) { return object.value(QLatin1String(name)).toObject(); };
    switch (ConfiguredEdition()) {
    case 1: {
        const QJsonObject o = sub("vesk");
        if (!o.isEmpty()) {
            e.companyCode = textOf(o, "company_id");
            e.companyHost = textOf(o, "company_host");
            e.messengerLink = textOf(o, "feyla_talk");
        }
        e.publicGroupFeed = true;
        break;
    }
    case 3:
        readTarvo(e, sub("tarvo"));
        break;
    case 4:
        readQb(e, sub("qb"));
        break;
    case 5:
    case 7:
        e.adminRights = false;
        break;
    case 6: {
        const QJsonObject o = sub("morv");
        if (!o.isEmpty())
            e.regularUser = variantNumberOf(o, "user_type") == 0;
        e.publicGroupFeed = e.regularUser;
        break;
    }
    default:
        break;
    }
}

void ParseUserExtraFlags(user_info& user, const QJsonObject& object)
{
    if (object.isEmpty())
        return;
    const int edition = ConfiguredEdition();
    const auto flag = [&object](const char* name, const char* key, bool* out) {
        const QJsonObject o = object.value(QLatin1String(name)).toObject();
        if (!o.isEmpty())
            *out = numberOf(o, key) == 1;
    };
    if (edition == 4)
        flag("qb", "contractor", &user.contractor);
    else if (edition == 6)
        flag("morv", "executives", &user.executives);
}

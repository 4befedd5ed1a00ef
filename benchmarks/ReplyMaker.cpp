#include "ReplyMaker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace {

constexpr qint64 kTeam = 77;

const char* const kFamilyNames[]
    = { "Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim" };
const char* const kGivenNames[]
    = { "Minji", "Jun",  "Sora",    "Hana", "Woo",   "Seo",   "Yuri",   "Jisoo", "Hyun", "Eunji",
        "Taeho", "Dami", "Sungmin", "Nari", "Kyung", "Boram", "Jaewon", "Hee",   "Min",  "Ara" };
const char* const kPositions[] = { "Staff", "Senior", "Manager", "Director", "Team lead" };
const char* const kJobTitles[]
    = { "Sales", "Support", "Engineering", "Finance", "Design", "Legal", "Operations" };
const char* const kPresence[] = { "online", "away", "offline", "left_seat" };

int departmentCount(int members)
{
    return qMax(1, members / 20);
}

qint64 departmentId(int d)
{
    return 3000 + d;
}

// Four sub-departments to a department: a tree a few levels deep.
qint64 parentId(int d)
{
    return d == 0 ? 0 : departmentId((d - 1) / 4);
}

QString departmentName(int d)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kJobTitles[d % 7])).arg(d);
}

// What the service knows of one member, most fields filled, some left empty
// as people leave them.
struct Person
{
    explicit Person(int i)
        : id(100000 + i),
          organisation(500000 + i),
          name(QStringLiteral("%1 %2").arg(QLatin1String(kFamilyNames[i % 10]),
                                           QLatin1String(kGivenNames[(i / 10) % 20]))),
          account(QStringLiteral("user%1").arg(i)),
          email(i % 9 == 0 ? account : QStringLiteral("user%1@vorlane.example").arg(i)),
          image(QStringLiteral("/profile/%1.png").arg(id)),
          message(i % 4 == 0 ? QStringLiteral("In a meeting until three") : QString()),
          duty(i % 3 == 0 ? QStringLiteral("Customer accounts") : QString()),
          label(i % 10 == 0 ? QStringLiteral("Half-day") : QString()),
          labelIndex(i % 10 == 0 ? 1 : 0),
          phone(QStringLiteral("02-555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'))),
          mobile(QStringLiteral("010-%1-%2").arg(i % 9000 + 1000).arg(i % 10000, 4, 10, QLatin1Char('0'))),
          position(QLatin1String(kPositions[i % 5])),
          jobTitle(QLatin1String(kJobTitles[i % 7])),
          userStatus(i % 6 == 0 ? QStringLiteral("On leave") : QString()),
          pcStatus(QLatin1String(kPresence[i % 4])),
          mobileStatus(i % 2 ? QStringLiteral("installed") : QStringLiteral("not_installed")),
          primary(i % 20 != 7)
    {
    }

    qint64 id;
    qint64 organisation;
    QString name, account, email, image, message, duty, label;
    int labelIndex;
    QString phone, mobile, position, jobTitle, userStatus, pcStatus, mobileStatus;
    bool primary;
};

QJsonObject shortMember(int i, qint64 department)
{
    const Person p(i);
    return QJsonObject { { "id", p.id },
                         { "nm", p.name },
                         { "did", department },
                         { "eml", p.email },
                         { "ac", p.account },
                         { "pimg", p.image },
                         { "msg", p.message },
                         { "duty", p.duty },
                         { "label", p.label },
                         { "label_idx", p.labelIndex },
                         { "stat", "approval" },
                         { "pn", p.phone },
                         { "mn", p.mobile },
                         { "jp", p.position },
                         { "jt", p.jobTitle },
                         { "ustat", p.userStatus },
                         { "oid", p.organisation },
                         { "is_p", p.primary ? 1 : 0 },
                         { "pstat", p.pcStatus },
                         { "mstat", p.mobileStatus } };
}

QJsonObject longMember(int i)
{
    const Person p(i);
    return QJsonObject { { "index", p.id },
                         { "name", p.name },
                         { "email", p.email },
                         { "account", p.account },
                         { "profile_image", p.image },
                         { "message", p.message },
                         { "duty", p.duty },
                         { "label", p.label },
                         { "label_idx", p.labelIndex },
                         { "status", "approval" },
                         { "phone", p.phone },
                         { "mobile", p.mobile },
                         { "position", p.position },
                         { "job_title", p.jobTitle },
                         { "user_status", p.userStatus },
                         { "organization_index", p.organisation },
                         { "is_primary", p.primary },
                         { "is_active", true },
                         { "pc_status", p.pcStatus },
                         { "mobile_status", p.mobileStatus } };
}

QJsonObject department(int d)
{
    QJsonObject o { { "index", departmentId(d) },
                    { "name", departmentName(d) },
                    { "parent", parentId(d) },
                    { "phone", QStringLiteral("02-100-%1").arg(d % 10000, 4, 10, QLatin1Char('0')) },
                    { "email", QStringLiteral("dept%1@vorlane.example").arg(d) } };
    if (d % 10 == 0)
        o.insert("extra", QJsonObject { { "qb", QJsonObject { { "contractor", 0 } } } });
    return o;
}

QJsonArray departments(int members)
{
    QJsonArray list;
    for (int d = 0; d < departmentCount(members); ++d)
        list.append(department(d));
    return list;
}

QByteArray compact(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonArray ids(qint64 first, int count)
{
    QJsonArray list;
    for (int k = 0; k < count; ++k)
        list.append(first + k);
    return list;
}

QJsonObject event(int i)
{
    const qint64 user = 100000 + i % 997;
    // Seven in ten are chat messages; reads, feed, user and vote events make up the rest.
    switch (i % 20) {
    case 14:
        return {
            { "type", "chat.read" },
            { "chat",
              QJsonObject {
                  { "team", kTeam }, { "room", 2000 + i % 300 }, { "msg", 5000000 + i }, { "user", user } } }
        };
    case 15:
    case 16:
    case 17:
        return { { "type",
                   i % 20 == 15       ? "feed.feed"
                       : i % 20 == 16 ? "feed.reply"
                                      : "feed.like" },
                 { "feed",
                   QJsonObject { { "team", kTeam },
                                 { "feedgroup", 400 + i % 50 },
                                 { "feed", 700000 + i },
                                 { "push", 1 },
                                 { "bookmark", 0 },
                                 { "reply", i % 20 == 16 ? 800000 + i : 0 },
                                 { "parent", 0 },
                                 { "inform", 1 },
                                 { "user", user } } } };
    case 18:
        return { { "type", i % 40 == 18 ? "user.approval" : "user.changepush" },
                 { "user", QJsonObject { { "user", user }, { "team", kTeam }, { "users", ids(user, 3) } } } };
    case 19:
        return { { "type", i % 40 == 19 ? "vote.vote" : "vote.end" },
                 { "vote",
                   QJsonObject { { "team", kTeam },
                                 { "vote", 60000 + i },
                                 { "voteList", ids(100000 + i % 500, 4) },
                                 { "contentView", "Where shall we have the team dinner?" },
                                 { "title", "Team dinner" },
                                 { "endTime", 1700000000000LL + i } } } };
    default:
        return { { "type", "chat.message" },
                 { "chat",
                   QJsonObject { { "team", kTeam },
                                 { "room", 2000 + i % 300 },
                                 { "msg", 5000000 + i },
                                 { "user", 100001 },
                                 { "fromuser", user },
                                 { "tousers", ids(100000 + i % 300, 2 + i % 4) },
                                 { "alert", 1 },
                                 { "name", Person(i % 997).name } } } };
    }
}

// The short key form: departments, then members naming theirs.
QJsonObject flatTeam(int members)
{
    QJsonArray users;
    const int count = departmentCount(members);
    for (int i = 0; i < members; ++i)
        users.append(shortMember(i, departmentId(i % count)));
    return {
        { "index", kTeam }, { "name", "Vorlane" }, { "department", departments(members) }, { "users", users }
    };
}

} // namespace

QByteArray ReplyMaker::TeamChild(int members)
{
    QJsonObject level = flatTeam(members);
    level.insert("time", 1700000000123LL);
    return compact(level);
}

QByteArray ReplyMaker::Search(int hits)
{
    QJsonArray users;
    const int count = departmentCount(hits);
    for (int i = 0; i < hits; ++i) {
        QJsonObject hit = longMember(i);
        hit.remove("label");
        hit.remove("label_idx");
        hit.remove("is_active");
        hit.insert(
            "department",
            QJsonObject { { "index", departmentId(i % count) }, { "name", departmentName(i % count) } });
        users.append(hit);
    }
    return compact({ { "index", kTeam },
                     { "name", "Vorlane" },
                     { "department", departments(hits) },
                     { "users", users } });
}

QByteArray ReplyMaker::TagUsers(int users)
{
    QJsonArray list;
    for (int i = 0; i < users; ++i) {
        const Person p(i);
        list.append(QJsonObject { { "user", p.id }, { "name", p.name }, { "joined", i % 3 ? 1 : 0 } });
    }
    return compact({ { "users", list } });
}

QByteArray ReplyMaker::Events(int events)
{
    QJsonArray list;
    for (int i = 0; i < events; ++i)
        list.append(event(i));
    return compact({ { "events", list } });
}

QByteArray ReplyMaker::OrganisationFlat(int members)
{
    return compact(flatTeam(members));
}

QByteArray ReplyMaker::OrganisationNested(int members)
{
    const int count = departmentCount(members);
    QVector<QJsonArray> staff(count);
    for (int i = 0; i < members; ++i)
        staff[i % count].append(longMember(i));
    // Children have higher numbers than their parent: built from the last
    // department up, each is complete before it is put into its parent.
    QVector<QJsonArray> children(count);
    QJsonArray top;
    for (int d = count - 1; d >= 0; --d) {
        QJsonObject o = department(d);
        o.insert("users", staff.at(d));
        o.insert("department", children.at(d));
        if (d == 0)
            top.prepend(o);
        else
            children[(d - 1) / 4].prepend(o);
    }
    return compact(
        { { "index", kTeam }, { "name", "Vorlane" }, { "department", top }, { "users", QJsonArray() } });
}

#pragma once

// The plain records of the demo service's data, in the shape the service's
// calls hand them out: members per team and organisation entry, rooms with
// each member's own view of them, messages in sending order.

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

struct DemoUserStatus
{
    qint64 index = 0;
    QString name;
    int seq = 0;
};

struct DemoDepartment
{
    qint64 index = 0;
    qint64 team = 0;
    QString name;
    qint64 parent = 0; // 0 at the top of the team
    QString phone;
    QString email;
    QJsonObject extra; // the customer editions' flags ("qb": "contractor")
};

// One job title or position a team lists for its members.
struct DemoRank
{
    qint64 index = 0;
    QString name;
    int seq = 0;
};

struct DemoTeam
{
    qint64 index = 0;
    QString name;
    QString inviteUser = QStringLiteral("all"); // "all" or "admin"
    QString directUrl;
    int directWidth = 0;
    int directHeight = 0;
    QVector<DemoUserStatus> userStatuses;
    // The team's own lists of job titles and positions; without them the
    // lists are the distinct texts of the members' entries.
    QVector<DemoRank> jobTitles;
    QVector<DemoRank> positions;
    // The plan, in the service's units (megabytes).
    int licenseUsers = 50;
    qint64 diskSizeMb = 1024;
    qint64 uploadLimitMb = 100;
    QString licenseType = QStringLiteral("demo");
    bool hasPlan = true; // false: the plans list leaves the team out ("license": null)
};

// One department a member belongs to; a member of several departments has one
// entry each, and one of them is the main one.
struct DemoOrgEntry
{
    qint64 index = 0; // "organization_index"
    qint64 department = 0;
    bool primary = true;
    QString position;
    QString jobTitle;
    QString duty;
};

// A user's membership of one team.
struct DemoMembership
{
    qint64 team = 0;
    QString status = QStringLiteral("approval");
    QStringList role;
    QString message; // the status message
    QString userStatus;
    qint64 userStatusIndex = -1;
    QString phone;
    QString mobile;
    QString profileImage; // a path on this service, "" for none
    QString etc;
    bool visibleMobile = true;
    bool visibleEmail = true;
    QVector<DemoOrgEntry> entries;
};

struct DemoUser
{
    qint64 index = 0;
    QString account;
    QString email;
    QString name;
    QString birthday;
    QString password;
    QString lockPassword; // the app lock's simple password, "" for none
    QString mobile; // where the texted codes go
    QString code; // the code the service "texts"
    bool twoStep = false; // a password sign-in asks for the texted code
    bool active = true;
    bool passwordExpired = false;
    bool passwordTemporary = false; // issued by the password re-issue: a sign-in must change it
    bool accountExpired = false; // past the account's end date: no sign-in at all
    bool privacyPending = false; // a sign-in first asks for the privacy agreement
    bool bot = false; // answers its rooms' messages with its next question
    QString maintenanceMessage; // server discovery for this account announces it
    qint64 passwordExpiresMs = 4102444800000; // 2100-01-01
    int expiresInDays = 0; // the account expires this many days from now; 0 at passwordExpiresMs
    qint64 codeSentMs = 0; // when a sign-in last asked for the code, 0 never
    QString pcStatus = QStringLiteral("off_line"); // "on_line", "left_seat", "on_notice", "off_line"
    QString mobileStatus = QStringLiteral("not_installed"); // "installed", "not_installed"
    QVector<DemoMembership> memberships;
    QJsonObject extra; // the customer editions' data ("tarvo", "qb", "vesk", "morv")

    const DemoMembership* membership(qint64 team) const
    {
        for (const DemoMembership& m : memberships) {
            if (m.team == team)
                return &m;
        }
        return nullptr;
    }
    // An approved member of the team.
    bool isMember(qint64 team) const
    {
        const DemoMembership* m = membership(team);
        return m && m->status == QLatin1String("approval");
    }
};

struct DemoMessage
{
    qint64 index = 0;
    qint64 user = 0; // the sender
    int type = 1; // 1 text, 2 file, 3 invited, 4 gone, 5 deleted
    QString content;
    qint64 createdSecs = 0;
    qint64 parent = 0; // the answered message, 0 for none
    QVector<qint64> users; // invited or removed members
    qint64 fromUser = 0; // who removed the members of a type 4 message
    // Contents for the chat list: the "file", "extras" and "vote" members as
    // they are sent, the feed tags, and the whole text when content holds
    // only its head (the message is then delivered cut).
    QJsonObject attached;
    QString tagfeeds;
    QString whole;
};

// What one member sees of a room.
struct DemoSeat
{
    int state = 1; // 0 once the member left
    bool pinned = false;
    bool alert = true;
    qint64 lastRead = 0; // id of the last message read
    qint64 clearedUpTo = 0; // messages up to here are gone from this member's view
    QVector<qint64> hidden; // messages deleted from this member's view only
};

struct DemoRoom
{
    qint64 index = 0;
    qint64 team = 0;
    int roomType = 1; // 0 own room, 1 with one other member, 2 group
    QString name;
    QVector<qint64> users; // current members, in joining order
    QHash<qint64, DemoSeat> seats; // by member, also for members who left
    QVector<DemoMessage> messages; // ascending ids
};

// The families whose records later calls fill; until then they are kept as
// the JSON objects the service sends, each under the id the store issued.
enum class DemoKind {
    Feed,
    Reply,
    Like,
    FeedGroup,
    Note,
    Schedule,
    Todo,
    Vote,
    StorageFolder,
    StorageFile,
    Notice,
};

// Who signs the password reset requests of every account.
struct DemoManager
{
    QString name;
    QString department;
    QString position;
};

// An announcement of the service on its notices page.
struct DemoServiceNotice
{
    QString title;
    QString text;
    qint64 publishedSecs = 0;
};

// Everything the store holds, as a seed gives it.
struct DemoContents
{
    QMap<qint64, DemoTeam> teams;
    QMap<qint64, DemoDepartment> departments;
    QMap<qint64, DemoUser> users;
    QMap<qint64, DemoRoom> rooms;
    QMap<DemoKind, QMap<qint64, QJsonObject>> records;
    DemoManager manager;
    qint64 colleague = 0; // the user DemoColleague plays, 0 for none
    qint64 colleagueRoom = 0; // where it talks on its own
    qint64 groupWriter = 0; // a member who writes in a group room now and then, 0 for none
    qint64 groupRoom = 0;
    QJsonObject organograms; // the QB edition's charts by type ("0", "1")
    QVector<DemoServiceNotice> serviceNotices; // newest first
};

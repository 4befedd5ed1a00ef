/*
 * Turns a JSON seed into DemoContents and can add a large generated team to the result. read
 * parses the bytes and lets one Reader go through teams, the department tree, users, rooms and
 * extras in that order, as each stage checks its ids against what the earlier ones stored. The
 * Reader keeps the first fault and its place, later stages then do nothing, and the output is
 * written only when there was none. addOrganisation works on contents already read, since it needs
 * an existing user and takes new ids above those in use.
 */
#include "DemoSeed.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

// The built-in seed is compiled into this static library; its resources need
// an explicit init, which must be spelled outside any namespace.
static void initDemoSeedResource()
{
    Q_INIT_RESOURCE(demo);
}

namespace {

// readUser refuses any status outside these two sets.
const QSet<QString> kPcStatuses { "on_line", "left_seat", "on_notice", "off_line" };
const QSet<QString> kMobileStatuses { "installed", "not_installed" };

// Reads one seed with a path for every message; the first fault wins.
class Reader
{
public:
    // Empty means no fault so far; ok() tests nothing else.
    QString error;

    bool ok() const { return error.isEmpty(); }

    // The readers below do not stop at a fault: they report it, return a stand-by value such as 0
    // or an empty object, and the caller reads on. What fails afterwards is often only a result of
    // that, so later messages are dropped.
    void fail(const QString& where, const QString& what)
    {
        if (error.isEmpty())
            error = where + QStringLiteral(": ") + what;
    }

    // A missing key is fine unless required; a key with another type, null included, is a fault
    // either way.
    QJsonArray array(const QJsonObject& o, const char* key, const QString& where, bool required = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && !required)
            return QJsonArray();
        if (!v.isArray())
            fail(where, QStringLiteral("\"%1\" must be an array").arg(QLatin1String(key)));
        return v.toArray();
    }

    QJsonObject object(const QJsonValue& v, const QString& where)
    {
        if (!v.isObject())
            fail(where, QStringLiteral("must be an object"));
        return v.toObject();
    }

    // Accepts whole numbers from 1 to 2^53, the range in which a double holds each whole number
    // exactly; 1.5, 0 and "7" are refused. The result 0 means "none", either for an optional key
    // left out or after a fault.
    qint64 id(const QJsonObject& o, const char* key, const QString& where, bool required = true)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && !required)
            return 0;
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 1 || d > 9007199254740992.0 || d != std::floor(d)) {
            fail(where, QStringLiteral("\"%1\" must be a whole number above 0").arg(QLatin1String(key)));
            return 0;
        }
        return qint64(d);
    }

    int integer(const QJsonObject& o, const char* key, int fallback, const QString& where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()))
            fail(where, QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
        return v.toInt(fallback);
    }

    // The fallback is for a missing key only; an empty text in the seed stays empty.
    QString text(const QJsonObject& o, const char* key, const QString& where, const QString& fallback = {})
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isString())
            fail(where, QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
        return v.toString();
    }

    QString requiredText(const QJsonObject& o, const char* key, const QString& where)
    {
        const QString t = text(o, key, where);
        // Catches a missing key as well, since text() then returns its empty fallback. For a value
        // of the wrong type the message from text() came first and stays.
        if (t.isEmpty())
            fail(where, QStringLiteral("needs a non-empty \"%1\"").arg(QLatin1String(key)));
        return t;
    }

    bool flag(const QJsonObject& o, const char* key, bool fallback, const QString& where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isBool())
            fail(where, QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
        return v.toBool(fallback);
    }

    QStringList texts(const QJsonObject& o, const char* key, const QString& where)
    {
        QStringList list;
        for (const QJsonValue& v : array(o, key, where)) {
            if (!v.isString())
                fail(where, QStringLiteral("\"%1\" must hold texts").arg(QLatin1String(key)));
            list << v.toString();
        }
        return list;
    }

    // Serves any map keyed by id. On a repeat the later value replaces the earlier one, which does
    // no harm because read() throws the contents away after a fault.
    template<class Map>
    void insertOnce(Map& map, qint64 id, const typename Map::mapped_type& value, const QString& where,
                    const char* what)
    {
        if (map.contains(id))
            fail(where, QStringLiteral("%1 %2 appears twice").arg(QLatin1String(what)).arg(id));
        map.insert(id, value);
    }

    using ReadOne = std::function<void(const QJsonObject& o, const QString& where)>;

    // Reads each element of the array `key` as an object with its place,
    // "teams[2]" or "teams[2].departments[0]", until the first fault.
    void each(const QJsonObject& o, const char* key, const QString& where, bool required, const ReadOne& read)
    {
        const QJsonArray list = array(o, key, where, required);
        // Elements at the top level are named without "seed", as in "teams[2]"; deeper ones carry
        // the path of their parent.
        const QString prefix = where == QLatin1String("seed") ? QString() : where + QLatin1Char('.');
        // The test of ok() also stops a call made after an earlier fault, so read() can start one
        // stage after another without checking in between.
        for (int i = 0; i < list.size() && ok(); ++i) {
            const QString at = prefix + QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i);
            read(object(list.at(i), at), at);
        }
    }

    void readTeam(const QJsonObject& o, const QString& where, DemoContents& c);
    void readUser(const QJsonObject& o, const QString& where, DemoContents& c);
    // Takes the user being built, because it is not in the contents until all its memberships are
    // read.
    void readMembership(const QJsonObject& o, const QString& where, const DemoContents& c, DemoUser& user);
    DemoOrgEntry readEntry(const QJsonObject& o, const QString& where, const DemoContents& c, qint64 team);
    void readRoom(const QJsonObject& o, const QString& where, qint64 nowSecs, DemoContents& c);
    void readExtras(const QJsonObject& seed, qint64 nowSecs, DemoContents& c);
    // A seed user who acts on its own in one room ("colleague", "group_writer").
    void readActor(const QJsonObject& seed, const char* key, const DemoContents& c, qint64* user,
                   qint64* room);
    void readMessageContents(const QJsonObject& mo, const QString& at, const DemoContents& c,
                             const DemoRoom& room, DemoMessage& message);
    void checkDepartmentTree(const DemoContents& c);
    void generate(const QJsonObject& o, const QString& where, qint64 nowSecs, DemoRoom& room);

    // The seed does not number entries or messages; these counters do, in reading order. Messages
    // form one series over all rooms, so within a room a higher index is a later place, which the
    // lastRead marks depend on.
    qint64 nextOrgEntry = 1;
    qint64 nextMessage = 1;
    // In lower case, to find accounts that differ only in case.
    QSet<QString> accounts;
};

// Keys that are left out keep the defaults of a new DemoTeam where these are passed as the
// fallback. Departments go into a map of their own for all teams, so their ids must be unique over
// the whole seed, not just in the team.
void Reader::readTeam(const QJsonObject& o, const QString& where, DemoContents& c)
{
    DemoTeam team;
    team.index = id(o, "index", where);
    team.name = requiredText(o, "name", where);
    team.inviteUser = text(o, "invite_user", where, team.inviteUser);
    team.directUrl = text(o, "direct_url", where);
    team.directWidth = integer(o, "direct_width", 0, where);
    team.directHeight = integer(o, "direct_height", 0, where);
    each(o, "user_statuses", where, false, [&](const QJsonObject& so, const QString& at) {
        team.userStatuses.append(
            { id(so, "index", at), requiredText(so, "name", at), integer(so, "seq", 0, at) });
    });
    const auto ranks = [&](const char* key, QVector<DemoRank>& list) {
        each(o, key, where, false, [&](const QJsonObject& ro, const QString& at) {
            list.append({ id(ro, "index", at), text(ro, "name", at), integer(ro, "seq", 0, at) });
        });
    };
    ranks("job_titles", team.jobTitles);
    ranks("positions", team.positions);
    // Three cases: an explicit null means a team without a plan, an object overrides the default
    // limits key by key, and a missing key leaves the defaults alone.
    if (o.value("license").isNull() && o.contains("license")) {
        team.hasPlan = false;
    } else if (o.contains("license")) {
        const QString at = where + QStringLiteral(".license");
        const QJsonObject lo = object(o.value("license"), at);
        team.licenseUsers = integer(lo, "user_count", team.licenseUsers, at);
        team.diskSizeMb = integer(lo, "user_disk_size", int(team.diskSizeMb), at);
        team.uploadLimitMb = integer(lo, "upload_limit", int(team.uploadLimitMb), at);
        team.licenseType = text(lo, "license_type", at, team.licenseType);
    }
    insertOnce(c.teams, team.index, team, where, "team");
    each(o, "departments", where, false, [&](const QJsonObject& dobj, const QString& at) {
        DemoDepartment dept;
        dept.index = id(dobj, "index", at);
        dept.team = team.index;
        dept.name = requiredText(dobj, "name", at);
        // 0 marks a top department. Whether the parent exists is checked later in
        // checkDepartmentTree, as it may be listed after its child.
        dept.parent = id(dobj, "parent", at, false);
        dept.phone = text(dobj, "phone", at);
        dept.email = text(dobj, "email", at);
        if (dobj.contains("extra"))
            dept.extra = object(dobj.value("extra"), at);
        insertOnce(c.departments, dept.index, dept, at, "department");
    });
}

// Runs once all teams are read, so that every parent can be looked up regardless of the order in
// the seed.
void Reader::checkDepartmentTree(const DemoContents& c)
{
    for (const DemoDepartment& d : c.departments) {
        const QString where = QStringLiteral("department %1").arg(d.index);
        if (d.parent && c.departments.value(d.parent).team != d.team) {
            fail(where, QStringLiteral("parent %1 is not a department of team %2").arg(d.parent).arg(d.team));
            return;
        }
        // A loop in the parents would hang every walk up the tree.
        qint64 at = d.parent;
        for (int steps = 0; at; ++steps) {
            // The step count finds loops that the department itself is not part of. With three
            // departments where 1 is under 2, and 2 and 3 are under each other, the walk from 1
            // goes 2, 3, 2, 3, 2 and never meets 1; it stops when steps reaches 4.
            if (at == d.index || steps > c.departments.size()) {
                fail(where, QStringLiteral("is its own ancestor"));
                return;
            }
            at = c.departments.value(at).parent;
        }
    }
}

// `o` is either an element of "departments" or the membership object itself. A department is
// optional and stays 0 when left out; one that is given must belong to the membership's team.
DemoOrgEntry Reader::readEntry(const QJsonObject& o, const QString& where, const DemoContents& c, qint64 team)
{
    DemoOrgEntry entry;
    entry.index = nextOrgEntry++;
    entry.department = id(o, "department", where, false);
    if (entry.department && c.departments.value(entry.department).team != team)
        fail(where, QStringLiteral("department %1 is not in team %2").arg(entry.department).arg(team));
    entry.primary = flag(o, "primary", true, where);
    entry.position = text(o, "position", where);
    entry.jobTitle = text(o, "job_title", where);
    entry.duty = text(o, "duty", where);
    return entry;
}

void Reader::readMembership(const QJsonObject& o, const QString& where, const DemoContents& c, DemoUser& user)
{
    DemoMembership m;
    m.team = id(o, "team", where);
    if (ok() && !c.teams.contains(m.team))
        fail(where, QStringLiteral("team %1 is not in the seed").arg(m.team));
    // A user has one membership per team; more departments in the same team belong in its
    // "departments" list.
    if (user.membership(m.team))
        fail(where, QStringLiteral("team %1 appears twice").arg(m.team));
    m.status = text(o, "status", where, m.status);
    m.role = texts(o, "role", where);
    m.message = text(o, "message", where);
    m.userStatus = text(o, "user_status", where);
    m.phone = text(o, "phone", where);
    // Falls back to the user's own number, so readUser must have read "mobile" before it comes to
    // the teams.
    m.mobile = text(o, "mobile", where, user.mobile);
    m.profileImage = text(o, "profile_image", where, QStringLiteral("/profile/%1.png").arg(user.index));
    m.etc = text(o, "etc", where);
    // One department in the membership itself, or several under "departments".
    if (o.contains("departments")) {
        // An empty list here gives a membership with no entry at all, while leaving the key out
        // gives exactly one.
        each(o, "departments", where, false, [&](const QJsonObject& eo, const QString& at) {
            m.entries.append(readEntry(eo, at, c, m.team));
        });
    } else {
        m.entries.append(readEntry(o, where, c, m.team));
    }
    user.memberships.append(m);
}

// Reads the plain fields first, because readMembership uses the index and mobile number for its
// defaults, and stores the user last, with all memberships in place.
void Reader::readUser(const QJsonObject& o, const QString& where, DemoContents& c)
{
    DemoUser user;
    user.index = id(o, "index", where);
    user.account = requiredText(o, "account", where);
    user.email = text(o, "email", where, user.account);
    user.name = requiredText(o, "name", where);
    user.birthday = text(o, "birthday", where);
    user.password = requiredText(o, "password", where);
    user.mobile = text(o, "mobile", where);
    user.code = text(o, "code", where);
    user.twoStep = flag(o, "two_step", false, where);
    if (user.twoStep && (user.code.isEmpty() || user.mobile.isEmpty()))
        fail(where, QStringLiteral("a two-step account needs a \"mobile\" and a \"code\""));
    user.active = flag(o, "active", true, where);
    user.passwordExpired = flag(o, "password_expired", false, where);
    user.accountExpired = flag(o, "account_expired", false, where);
    user.privacyPending = flag(o, "privacy_required", false, where);
    user.bot = flag(o, "is_bot", false, where);
    user.maintenanceMessage = text(o, "maintenance_message", where);
    user.expiresInDays = o.value(QLatin1String("expires_in_days")).toInt(0);
    user.pcStatus = text(o, "pc_status", where, user.pcStatus);
    if (!kPcStatuses.contains(user.pcStatus))
        fail(where, QStringLiteral("unknown \"pc_status\" %1").arg(user.pcStatus));
    user.mobileStatus = text(o, "mobile_status", where, user.mobileStatus);
    if (!kMobileStatuses.contains(user.mobileStatus))
        fail(where, QStringLiteral("unknown \"mobile_status\" %1").arg(user.mobileStatus));
    // "Ann" and "ann" count as the same account.
    if (accounts.contains(user.account.toLower()))
        fail(where, QStringLiteral("account %1 appears twice").arg(user.account));
    accounts.insert(user.account.toLower());
    each(o, "teams", where, false,
         [&](const QJsonObject& mo, const QString& at) { readMembership(mo, at, c, user); });
    if (o.contains("extra"))
        user.extra = object(o.value("extra"), where);
    insertOnce(c.users, user.index, user, where, "user");
}

// Seats come first, then messages, then the read and pinned marks, then generated history; each
// step looks up seats or messages made by the one before. The finished room goes into the contents
// at the end.
void Reader::readRoom(const QJsonObject& o, const QString& where, qint64 nowSecs, DemoContents& c)
{
    DemoRoom room;
    room.index = id(o, "room", where);
    room.team = id(o, "team", where);
    room.roomType = integer(o, "roomtype", room.roomType, where);
    room.name = text(o, "name", where);
    for (const QJsonValue& v : array(o, "users", where, true)) {
        const qint64 user = qint64(v.toDouble());
        // Something that is no number reads as 0 and fails here as an unknown user.
        if (!c.users.contains(user) || !c.users.value(user).membership(room.team)) {
            fail(where, QStringLiteral("user %1 is not a member of team %2").arg(user).arg(room.team));
            break;
        }
        room.users.append(user);
        // `users` lists the present members, while `seats` also holds those who left. Checks
        // against seats therefore admit former members as authors and readers.
        room.seats.insert(user, DemoSeat());
    }
    // Former members: they wrote and read here before they left.
    for (const QJsonValue& v : array(o, "left_by", where)) {
        const qint64 user = qint64(v.toDouble());
        if (!c.users.value(user).membership(room.team) || room.seats.contains(user)) {
            fail(where, QStringLiteral("leaver %1 is no other member of team %2").arg(user).arg(room.team));
            break;
        }
        DemoSeat seat;
        // State 0 sets a leaver's seat apart from the others; the user is not added to room.users.
        seat.state = 0;
        room.seats.insert(user, seat);
    }
    each(o, "messages", where, false, [&](const QJsonObject& mo, const QString& at) {
        DemoMessage message;
        message.index = nextMessage++;
        message.user = id(mo, "user", at);
        if (!room.seats.contains(message.user))
            fail(at, QStringLiteral("user %1 is not in the room").arg(message.user));
        message.type = integer(mo, "type", message.type, at);
        if (message.type < 1 || message.type > 5)
            fail(at, QStringLiteral("\"type\" must be 1 to 5"));
        // Only type 1 has to have a content; the other types may do without.
        message.content = message.type == 1 ? requiredText(mo, "content", at) : text(mo, "content", at);
        message.createdSecs = nowSecs - 60 * qint64(integer(mo, "minutes_ago", 0, at));
        // Called before the message is appended, so room.messages holds just the earlier ones and
        // a message cannot answer itself.
        readMessageContents(mo, at, c, room, message);
        room.messages.append(message);
    });
    // The seed's history counts as read by its own authors only, and by the
    // members named in "read_by".
    for (const DemoMessage& message : qAsConst(room.messages))
        room.seats[message.user].lastRead = message.index;
    // Sets the mark to the last message written out in the seed. Generated messages are added
    // further down and are not covered; their "read" key deals with those.
    for (const QJsonValue& v : array(o, "read_by", where)) {
        const qint64 reader = qint64(v.toDouble());
        if (!room.seats.contains(reader))
            fail(where, QStringLiteral("reader %1 is not in the room").arg(reader));
        else if (!room.messages.isEmpty())
            room.seats[reader].lastRead = room.messages.last().index;
    }
    for (const QJsonValue& v : array(o, "pinned_by", where)) {
        const qint64 user = qint64(v.toDouble());
        if (!room.seats.contains(user))
            fail(where, QStringLiteral("pinner %1 is not in the room").arg(user));
        else
            room.seats[user].pinned = true;
    }
    // Comes last so that generated messages follow the written ones, in the list as well as by
    // index.
    if (o.contains("generate"))
        generate(object(o.value("generate"), where + QStringLiteral(".generate")),
                 where + QStringLiteral(".generate"), nowSecs, room);
    insertOnce(c.rooms, room.index, room, where, "room");
}

// The optional keys of a message: "answers" (the place of the answered
// message in the room's list), "users" (or "invite_count": that many ids
// taken in turn from the team's other members), "fromuser", "tagfeeds",
// "whole" (the whole text, content its head) and the "file", "extras" and
// "vote" objects, sent as they stand.
void Reader::readMessageContents(const QJsonObject& mo, const QString& at, const DemoContents& c,
                                 const DemoRoom& room, DemoMessage& message)
{
    // "answers" counts from 0 within the room. With three messages read so far, 0 to 2 are valid,
    // and the place is turned into that message's index.
    if (mo.contains("answers")) {
        const int place = integer(mo, "answers", -1, at);
        if (place < 0 || place >= room.messages.size())
            fail(at, QStringLiteral("\"answers\" must name an earlier message"));
        else
            message.parent = room.messages.at(place).index;
    }
    for (const QJsonValue& v : array(mo, "users", at))
        message.users.append(qint64(v.toDouble()));
    const int invited = integer(mo, "invite_count", 0, at);
    if (invited > 0) {
        QVector<qint64> team;
        for (const DemoUser& user : c.users) {
            if (user.index != message.user && user.membership(room.team))
                team.append(user.index);
        }
        // Starts over when the team is too small: with other members 4, 6 and 9, an "invite_count"
        // of 5 gives 4, 6, 9, 4, 6. A team without other members adds nobody.
        for (int k = 0; k < invited && !team.isEmpty(); ++k)
            message.users.append(team.at(k % team.size()));
    }
    message.fromUser = id(mo, "fromuser", at, false);
    message.tagfeeds = text(mo, "tagfeeds", at);
    message.whole = text(mo, "whole", at);
    // Only checked when there is a whole text; the content must then be its exact beginning.
    if (!message.whole.isEmpty() && !message.whole.startsWith(message.content))
        fail(at, QStringLiteral("\"content\" must be the head of \"whole\""));
    for (const char* key : { "file", "extras", "vote" }) {
        if (mo.contains(QLatin1String(key)))
            message.attached.insert(QLatin1String(key), object(mo.value(QLatin1String(key)), at));
    }
}

// UTF-8 texts, one of them spelled as byte escapes, so generate() converts them with fromUtf8.
// There are 16, and the step of 7 used there shares no factor with 16, so all of them get used;
// keep that in mind when adding or removing one.
const char* const kGeneratedTexts[] = {
    "Morning! Picking up where we left off yesterday.",
    "The nightly build passed.",
    "Can someone review my change before lunch?",
    "Pushed a fix for the crash on start-up.",
    "The meeting moved to 3 pm.",
    "Thanks, that did it.",
    "I'll take the next ticket in the queue.",
    "Last week's numbers are in the shared folder.",
    "Has anyone seen the new design mock-ups?",
    "Heading out, back tomorrow.",
    "\xf0\x9f\x91\x8d",
    "Let's keep this thread for the release only.",
    "The customer call went well, notes to follow.",
    "Who has the keys to the lab?",
    "Retrying the upload now.",
    "Good catch!",
};

// Generated history: "count" messages by "senders" (the members when not
// given), spread evenly from "minutes_ago" until now, of mixed kinds (or
// plain texts with "kinds": "text"); "read" gives, per member, how many of
// them that member has read (by default a sender has read up to its own
// last one). Texts and files are shared between the messages, so even a
// hundred thousand of them take little time and memory.
void Reader::generate(const QJsonObject& o, const QString& where, qint64 nowSecs, DemoRoom& room)
{
    const int count = integer(o, "count", 0, where);
    // A missing "count" reads as 0 and is refused here as well.
    if (count < 1 || count > DemoSeed::MaxGenerated) {
        fail(where, QStringLiteral("\"count\" must be 1 to %1").arg(DemoSeed::MaxGenerated));
        return;
    }
    QVector<qint64> senders;
    for (const QJsonValue& v : array(o, "senders", where)) {
        const qint64 user = qint64(v.toDouble());
        if (!room.seats.contains(user))
            fail(where, QStringLiteral("sender %1 is not in the room").arg(user));
        senders.append(user);
    }
    // Defaults to the present members; someone who left writes only when named in "senders".
    if (senders.isEmpty())
        senders = room.users;
    const QString kinds = text(o, "kinds", where, QStringLiteral("mixed"));
    if (kinds != QLatin1String("mixed") && kinds != QLatin1String("text"))
        fail(where, QStringLiteral("\"kinds\" must be \"mixed\" or \"text\""));
    // Without "minutes_ago" the span is one minute per message.
    const qint64 span = 60 * qint64(integer(o, "minutes_ago", count, where));
    // Must come before the loop, which divides by the number of senders; a room without users ends
    // here.
    if (!ok() || senders.isEmpty())
        return;

    QVector<QString> texts;
    for (const char* t : kGeneratedTexts)
        texts.append(QString::fromUtf8(t));
    const QString whole
        = QStringLiteral("A long summary of the week, kept whole on the service. ").repeated(12);
    // The sentence has 55 characters, so `whole` has 660 and this is its first 300. That keeps the
    // rule readMessageContents checks, content being the head of the whole text.
    const QString head = whole.left(300);
    const QJsonObject files[] = {
        { { "id", "file-chat-report" },
          { "type", "normal" },
          { "name", "Quarterly report.pdf" },
          { "size", "482133" } },
        { { "id", "img-harbour" },
          { "type", "image" },
          { "name", "harbour.png" },
          { "size", "734003" },
          { "thumbnail",
            QJsonObject { { "path", "/thumb/harbour-640x360.png" }, { "width", 640 }, { "height", 360 } } } },
        { { "id", "file-chat-plan" },
          { "type", "normal" },
          { "name", "Release plan.txt" },
          { "size", "2048" } },
    };
    const bool mixed = kinds == QLatin1String("mixed");
    // Index of the first generated message; the "read" counts below are turned into indexes from
    // it.
    const qint64 first = nextMessage;
    const int n = senders.size();
    QHash<qint64, qint64> lastOwn;
    room.messages.reserve(room.messages.size() + count);
    for (int k = 0; k < count; ++k) {
        DemoMessage m;
        // The sender is taken by k / 3 + k / 7, which makes runs of uneven length. With two
        // senders A and B, the first ten messages go A A A B B B A B B A.
        m.index = nextMessage++;
        // Runs of a few messages by one sender, then the next.
        m.user = senders.at((k / 3 + k / 7) % n);
        // Multiplies before dividing, so the steps stay even in whole seconds. Four messages over
        // 240 seconds lie 240, 180, 120 and 60 seconds back: the last is one step before now.
        m.createdSecs = nowSecs - span + span * k / count;
        m.content = texts.at((k * 7 + k / 11) % texts.size());
        // The place within each hundred decides the kind, so the same seed always gives the same
        // mix; "text" maps to -1 and takes the default. A full thousand has 20 files, 10 answers,
        // 10 long texts, 2 messages of type 5, 1 of type 3 and 1 checkpoint.
        switch (mixed ? k % 100 : -1) {
        case 17:
        case 67:
            m.type = 2;
            m.content.clear();
            m.attached.insert(QStringLiteral("file"), files[k % 3]);
            break;
        case 29:
            // Answers the message directly before it; indexes run on without gaps in this loop, so
            // that one is in the same room.
            m.parent = k > 0 ? m.index - 1 : 0;
            break;
        case 41:
            m.content = head;
            m.whole = whole;
            break;
        case 53:
            if (k % 500 == 53) {
                m.type = 5;
                m.content.clear();
            }
            break;
        case 83:
            if (k % 1000 == 83) {
                m.type = 3;
                m.content.clear();
                m.users = { senders.at((k + 1) % n) };
            }
            break;
        case 0:
            if (k % 1000 == 0)
                m.content = QStringLiteral("Checkpoint %1").arg(k);
            break;
        default:
            break;
        }
        // Indexes rise, so after the loop this holds each sender's last message.
        lastOwn[m.user] = m.index;
        room.messages.append(m);
    }
    for (auto it = lastOwn.constBegin(); it != lastOwn.constEnd(); ++it)
        room.seats[it.key()].lastRead = qMax(room.seats.value(it.key()).lastRead, it.value());
    const QJsonValue readValue = o.value("read");
    const QJsonObject read = readValue.isUndefined() ? QJsonObject() : object(readValue, where);
    // Runs after the senders' own marks, because a count given here replaces them. The keys are
    // user ids, which JSON can only hold as texts, and a count that is no number becomes -1 and is
    // refused.
    for (auto it = read.constBegin(); it != read.constEnd() && ok(); ++it) {
        bool isId = false;
        const qint64 reader = it.key().toLongLong(&isId);
        const int upTo = it.value().toInt(-1);
        if (!isId || !room.seats.contains(reader) || upTo < 0 || upTo > count) {
            fail(where,
                 QStringLiteral("\"read\" of %1 must be a member's count of 0 to %2")
                     .arg(it.key())
                     .arg(count));
            break;
        }
        DemoSeat& seat = room.seats[reader];
        // With `first` at 501, a count of 20 sets the mark to 520. A count of 0 means no generated
        // message is read: a sender's mark of 620 falls back to 500, while an earlier mark of 480
        // stays.
        seat.lastRead = upTo > 0 ? first + upTo - 1 : qMin(seat.lastRead, first - 1);
    }
}

// Everything here is optional. It runs after the rooms because readActor looks its room up in
// them.
void Reader::readExtras(const QJsonObject& seed, qint64 nowSecs, DemoContents& c)
{
    each(seed, "service_notices", QStringLiteral("seed"), false,
         [&](const QJsonObject& o, const QString& at) {
             c.serviceNotices.append({ requiredText(o, "title", at), text(o, "text", at),
                                       nowSecs - 60 * qint64(integer(o, "minutes_ago", 0, at)) });
         });
    // Newest first; notices of the same second come in no fixed order.
    std::sort(c.serviceNotices.begin(), c.serviceNotices.end(),
              [](const DemoServiceNotice& a, const DemoServiceNotice& b) {
                  return a.publishedSecs > b.publishedSecs;
              });
    if (seed.contains("password_manager")) {
        const QString where = QStringLiteral("password_manager");
        const QJsonObject o = object(seed.value("password_manager"), where);
        c.manager = { text(o, "name", where), text(o, "department", where), text(o, "position", where) };
    }
    if (seed.contains("customer_editions")) {
        const QString where = QStringLiteral("customer_editions");
        const QJsonObject o = object(seed.value("customer_editions"), where);
        if (o.contains("organogram"))
            c.organograms = object(o.value("organogram"), where);
    }
    readActor(seed, "colleague", c, &c.colleague, &c.colleagueRoom);
    readActor(seed, "group_writer", c, &c.groupWriter, &c.groupRoom);
}

// When the key is missing, both targets keep their values. When it is there, both ids are
// required.
void Reader::readActor(const QJsonObject& seed, const char* key, const DemoContents& c, qint64* user,
                       qint64* room)
{
    if (!seed.contains(QLatin1String(key)))
        return;
    const QString where = QLatin1String(key);
    const QJsonObject o = object(seed.value(where), where);
    *user = id(o, "user", where);
    *room = id(o, "room", where);
    // Tests the present members, so a user listed in "left_by" cannot act in that room.
    if (ok() && !c.rooms.value(*room).users.contains(*user))
        fail(where, QStringLiteral("user %1 is not in room %2").arg(*user).arg(*room));
}

// addOrganisation takes the lengths of the two name lists from the arrays, so names can be added
// freely. The job titles are picked with a fixed k % 6, which has to change along with that list.
const char* const kFirstNames[] = { "Ada",  "Ben",  "Cara", "Dev",  "Eva",  "Finn", "Gia",  "Hugo",  "Iris",
                                    "Jon",  "Kira", "Liam", "Maya", "Nico", "Olga", "Pim",  "Quinn", "Rosa",
                                    "Sven", "Tara", "Uma",  "Vik",  "Wren", "Xena", "Yann", "Zoe" };
const char* const kLastNames[]
    = { "Adams",     "Berg",     "Cruz",   "Dahl",   "Ekström",  "Ferreira", "Gupta",   "Horvat", "Ito",
        "Jovanović", "Kowalski", "Larsen", "Moreno", "Nakamura", "Oduya",    "Popescu", "Quist",  "Rahman",
        "Schulz",    "Teller",   "Ueda",   "Varga",  "Walsh",    "Yilmaz",   "Zhou" };
const char* const kJobTitles[]
    = { "Analyst", "Engineer", "Designer", "Coordinator", "Consultant", "Specialist" };

} // namespace

QByteArray DemoSeed::builtIn()
{
    // A static local is set up once, on the first call, and the resource has to be registered
    // before the file below can be opened.
    static const bool initialised = (initDemoSeedResource(), true);
    Q_UNUSED(initialised);
    QFile file(QStringLiteral(":/zentro-testservice/demo/seed.json"));
    // On failure the result is empty, which read() then reports as a fault.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills a local DemoContents and copies it out at the very end, so after a false `out` is
// unchanged. `error` may be null, `out` may not.
bool DemoSeed::read(const QByteArray& json, qint64 nowSecs, DemoContents* out, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    Reader reader;
    if (parseError.error != QJsonParseError::NoError)
        reader.fail(
            QStringLiteral("seed"),
            QStringLiteral("not JSON (%1 at byte %2)").arg(parseError.errorString()).arg(parseError.offset));
    else if (!document.isObject())
        reader.fail(QStringLiteral("seed"), QStringLiteral("must be a JSON object"));

    DemoContents contents;
    // Empty when parsing failed. The missing "teams" is then a second fault, which the Reader
    // ignores in favour of the first.
    const QJsonObject seed = document.object();
    const QString top = QStringLiteral("seed");
    reader.each(seed, "teams", top, true,
                [&](const QJsonObject& o, const QString& at) { reader.readTeam(o, at, contents); });
    if (reader.ok() && contents.teams.isEmpty())
        reader.fail(top, QStringLiteral("needs at least one team"));
    // Done before users and rooms are read, and only on complete teams, so that a half-read list
    // is not blamed for its missing parents.
    if (reader.ok())
        reader.checkDepartmentTree(contents);
    reader.each(seed, "users", top, true,
                [&](const QJsonObject& o, const QString& at) { reader.readUser(o, at, contents); });
    reader.each(seed, "rooms", top, false,
                [&](const QJsonObject& o, const QString& at) { reader.readRoom(o, at, nowSecs, contents); });
    if (reader.ok())
        reader.readExtras(seed, nowSecs, contents);
    if (!reader.ok()) {
        if (error)
            *error = reader.error;
        return false;
    }
    *out = contents;
    return true;
}

// Adds one team with its departments and colleagues, and makes the first existing user a member of
// it, which is why at least one user is needed. The size is checked before anything is changed, so
// a false leaves the contents as they were.
bool DemoSeed::addOrganisation(DemoContents* contents, int colleagues, QString* error)
{
    if (colleagues < 1 || colleagues > MaxOrganisation || contents->users.isEmpty()) {
        if (error)
            *error = QStringLiteral("an organisation has 1 to %1 colleagues").arg(MaxOrganisation);
        return false;
    }
    // The maps are sorted by id, so the last key is the highest; an empty map starts at 1.
    auto nextId = [](const auto& map) { return map.isEmpty() ? qint64(1) : map.lastKey() + 1; };
    qint64 nextEntry = 1;
    // The entries have no map of their own, so the highest index in use has to be searched for
    // through all memberships.
    for (const DemoUser& user : qAsConst(contents->users)) {
        for (const DemoMembership& m : user.memberships) {
            for (const DemoOrgEntry& e : m.entries)
                nextEntry = qMax(nextEntry, e.index + 1);
        }
    }

    DemoTeam team;
    team.index = nextId(contents->teams);
    team.name = QStringLiteral("Generated organisation (%1 colleagues)").arg(colleagues);
    // One more than the colleagues, for the existing user who joins them.
    team.licenseUsers = colleagues + 1;
    contents->teams.insert(team.index, team);

    // One top department, about the square root of the rest below it, and the
    // others spread under those: three levels whatever the size.
    const int count = qMax(1, colleagues / 20);
    // 2000 colleagues give 100 departments: the top one, 10 divisions (the root of 99, rounded)
    // and 89 units. Below 40 colleagues there is only the top one.
    const int middle = qMax(1, int(std::lround(std::sqrt(double(count - 1)))));
    QVector<qint64> departments;
    const qint64 firstDepartment = nextId(contents->departments);
    for (int k = 0; k < count; ++k) {
        DemoDepartment dept;
        dept.index = firstDepartment + k;
        dept.team = team.index;
        if (k == 0) {
            dept.name = QStringLiteral("Headquarters");
        } else if (k <= middle) {
            dept.name = QStringLiteral("Division %1").arg(k);
            dept.parent = firstDepartment;
        } else {
            // Deals the units out to the divisions in turn. With 10 divisions, k = 11 is Division
            // 1 Unit 1, k = 20 is Division 10 Unit 1 and k = 21 is Division 1 Unit 2.
            const int division = 1 + (k - middle - 1) % middle;
            dept.name
                = QStringLiteral("Division %1 Unit %2").arg(division).arg((k - middle - 1) / middle + 1);
            // Department ids run on from firstDepartment, so adding the division's number gives
            // its id. A parent always has a lower id than its child, so no loop can arise.
            dept.parent = firstDepartment + division;
        }
        dept.phone = QStringLiteral("02-700-%1").arg(k, 4, 10, QLatin1Char('0'));
        contents->departments.insert(dept.index, dept);
        departments.append(dept.index);
    }

    // Makes a membership with a single entry and draws the entry's index from nextEntry, so each
    // call uses up one.
    auto member = [&](qint64 user, qint64 department, const QString& jobTitle, const QString& position) {
        DemoMembership m;
        m.team = team.index;
        m.profileImage = QStringLiteral("/profile/%1.png").arg(user);
        DemoOrgEntry entry;
        entry.index = nextEntry++;
        entry.department = department;
        entry.jobTitle = jobTitle;
        entry.position = position;
        m.entries.append(entry);
        return m;
    };

    // The user with the lowest id, placed in the top department.
    DemoUser& first = contents->users.first();
    first.memberships.append(member(first.index, departments.first(), QStringLiteral("Guest"), QString()));

    const int firstCount = int(sizeof kFirstNames / sizeof *kFirstNames);
    const int lastCount = int(sizeof kLastNames / sizeof *kLastNames);
    const qint64 firstUser = nextId(contents->users);
    for (int k = 0; k < colleagues; ++k) {
        DemoUser user;
        user.index = firstUser + k;
        user.account = QStringLiteral("user%1@org.example").arg(k + 1);
        user.email = user.account;
        // The first name changes with each colleague and the last name once per round of first
        // names. 26 and 25 names give 650 pairs, and the number at the end keeps names apart
        // beyond that.
        user.name = QStringLiteral("%1 %2 %3")
                        .arg(QString::fromUtf8(kFirstNames[k % firstCount]),
                             QString::fromUtf8(kLastNames[(k / firstCount) % lastCount]))
                        .arg(k + 1);
        user.password = QStringLiteral("zentro-colleague");
        user.mobile = QStringLiteral("010-7%1").arg(k, 6, 10, QLatin1Char('0'));
        // Every third colleague, beginning with the first, is off line.
        user.pcStatus = k % 3 ? QStringLiteral("on_line") : QStringLiteral("off_line");
        user.mobileStatus = QStringLiteral("installed");
        // Goes round the departments, so their sizes differ by at most one. The first `count`
        // colleagues each meet a new department and become its head; with 100 departments, k = 100
        // is back in the top one as staff.
        const qint64 department = departments.at(k % count);
        const QString position = k < count ? QStringLiteral("Head") : QStringLiteral("Staff");
        user.memberships.append(
            member(user.index, department, QString::fromUtf8(kJobTitles[k % 6]), position));
        // member() does not know the number, so it is set on the membership just added.
        user.memberships.last().mobile = user.mobile;
        contents->users.insert(user.index, user);
    }
    return true;
}

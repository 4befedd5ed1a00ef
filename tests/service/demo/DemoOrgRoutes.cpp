/*
 * Answers a client's calls about the people of a team: the signed-in user's own profile, the
 * member lists, the department tree, search and mention candidates. install() registers the
 * handlers. Team handlers read their ids from the path and pass approvedTeam() before they touch
 * team data. They then take copies of the members and departments from the store, flatten the
 * members with entriesOf() into one Entry per organisation record, and turn those into JSON with
 * longMember() or shortMember(). Entries point into the member copy, so that copy has to live as
 * long as they are used. Only putProfile() changes the store.
 */
#include "DemoOrgRoutes.h"

#include "DemoFeedRoutes.h"
#include "DemoService.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QJsonArray>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// A mention search finds a colleague by the start of the name or of any of
// its words ("mi" finds "Mina Park", "pa" too).
bool namePrefixMatch(const QString& name, const QString& text)
{
    // With no text yet, everyone matches. The mention routes that end in a slash carry no text and
    // rely on this to list the whole team.
    if (text.isEmpty())
        return true;
    // The words alone are not enough: "mina p" is the start of "Mina Park" but of neither of its
    // words, so the whole name is tested as well.
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return name.startsWith(text, Qt::CaseInsensitive)
        || std::any_of(words.cbegin(), words.cend(),
                       [&](const QString& word) { return word.startsWith(text, Qt::CaseInsensitive); });
}

// A seed's team link that starts with "/" lies on this service.
QString linkAddress(const QString& address, const TestRequest& request)
{
    // Addresses without the leading slash go out unchanged. The others get the host the client
    // itself named in its request, so the link works under whatever name and port the service was
    // reached by.
    if (!address.startsWith(QLatin1Char('/')))
        return address;
    return QStringLiteral("http://%1%2").arg(QString::fromLatin1(request.header("Host")), address);
}

// Reads a path parameter as a positive id. Missing, malformed, zero and negative values all give
// 0: "12" gives 12, "-3" and "abc" give 0. Callers can therefore treat 0 as "no usable id", but
// one that must tell an absent parameter from a bad one has to check params.contains() first.
qint64 idParam(const TestRequest& request, const char* name)
{
    bool ok = false;
    const qint64 id = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

// Returns the fallback when the key is absent or not a number, so a caller can tell a sent 0 from
// nothing sent. search() depends on it: with a fallback of -1, "department=0" turns departments
// off while a missing key leaves them on.
int intQuery(const TestRequest& request, const char* key, int fallback)
{
    bool ok = false;
    const int value = request.query.queryItemValue(QLatin1String(key)).toInt(&ok);
    return ok ? value : fallback;
}

// Full decoding matters because the text is compared with names and split at commas; left encoded,
// a space or a comma in it would still be a percent sequence.
QString textQuery(const TestRequest& request, const char* key)
{
    return request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// A list of ids in a body, all of them whole numbers; false for anything else.
bool readIds(const QJsonValue& value, QVector<qint64>* out)
{
    // A missing key counts as an empty list and succeeds with `out` untouched. An explicit null is
    // not an array and is refused.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& v : value.toArray()) {
        // JSON numbers arrive as doubles, so a whole number is recognised by surviving the round
        // trip through qint64: 3 stays 3, while 3.5 becomes 3 and is refused. Ids before the bad
        // one are already in `out` by then, so on false the caller must discard the list.
        if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())))
            return false;
        out->append(qint64(v.toDouble()));
    }
    return true;
}

// One organisation entry of a member, as the viewer may see it.
struct Entry
{
    // The three pointers are borrowed, not owned. They stay valid only while the member list that
    // entriesOf() was given, or the user copy they were taken from, exists unchanged.
    const DemoUser* user;
    const DemoMembership* membership;
    const DemoOrgEntry* entry;
};

// A hidden number is still shown to its owner. For everybody else the result is an empty string,
// so the key stays in the reply and the client finds the same shape for every member.
QString mobileFor(qint64 viewer, const Entry& e)
{
    return e.membership->visibleMobile || viewer == e.user->index ? e.membership->mobile : QString();
}

// Follows the same rule as mobileFor(), with its own visibility flag; the address itself belongs
// to the user and not to the membership, so it is the same in every team.
QString emailFor(qint64 viewer, const Entry& e)
{
    return e.membership->visibleEmail || viewer == e.user->index ? e.user->email : QString();
}

// Builds the full-key form of one entry by joining three levels: the user (same in every team),
// the membership (per team) and the organisation entry (per post). The department map is passed in
// so that listing many members does not ask the store again for each. An entry whose department is
// not in the map gets the name of a default-constructed department instead of failing.
QJsonObject longMember(qint64 viewer, const Entry& e, const QMap<qint64, DemoDepartment>& departments)
{
    const DemoUser& u = *e.user;
    const DemoMembership& m = *e.membership;
    const DemoOrgEntry& o = *e.entry;
    return QJsonObject {
        { "index", u.index },
        { "email", emailFor(viewer, e) },
        { "account", u.account },
        { "name", u.name },
        { "birthday", u.birthday },
        { "profile_image", m.profileImage },
        { "message", m.message },
        { "etc", m.etc },
        { "duty", o.duty },
        { "label", QString() },
        { "label_idx", 0 },
        { "mobile", mobileFor(viewer, e) },
        { "phone", m.phone },
        { "is_primary", o.primary },
        { "is_delete", false },
        { "organization_index", o.index },
        { "status", m.status },
        { "pc_status", u.pcStatus },
        { "mobile_status", u.mobileStatus },
        { "is_bot", u.bot },
        { "role", QJsonArray::fromStringList(m.role) },
        { "position", o.position },
        { "job_title", o.jobTitle },
        { "user_status", m.userStatus },
        { "is_active", u.active },
        { "department_index", o.department },
        { "department",
          QJsonObject { { "index", o.department }, { "name", departments.value(o.department).name } } },
        { "visible_mobile", m.visibleMobile },
        { "visible_email", m.visibleEmail },
        { "extra", u.extra },
    };
}

// The abbreviated form of the same three levels. Some flags are 1 or 0 here where longMember()
// writes booleans, and the department carries its index without a name, which is why no department
// map is needed. Email and mobile go through the same two helpers, so both forms hide the same
// things.
QJsonObject shortMember(qint64 viewer, const Entry& e)
{
    const DemoUser& u = *e.user;
    const DemoMembership& m = *e.membership;
    const DemoOrgEntry& o = *e.entry;
    return QJsonObject {
        { "id", u.index },
        { "nm", u.name },
        { "eml", emailFor(viewer, e) },
        { "ac", u.account },
        { "bday", u.birthday },
        { "pimg", m.profileImage },
        { "msg", m.message },
        { "duty", o.duty },
        { "label", QString() },
        { "label_idx", 0 },
        { "mn", mobileFor(viewer, e) },
        { "pn", m.phone },
        { "is_p", o.primary ? 1 : 0 },
        { "is_a", u.active ? 1 : 0 },
        { "is_b", 0 },
        { "oid", o.index },
        { "stat", m.status },
        { "pstat", u.pcStatus },
        { "mstat", u.mobileStatus },
        { "jp", o.position },
        { "jt", o.jobTitle },
        { "ustat", m.userStatus },
        { "did", o.department },
        { "department", QJsonObject { { "index", o.department } } },
        { "extra", u.extra },
    };
}

QJsonObject departmentObject(const DemoDepartment& d)
{
    return QJsonObject { { "index", d.index }, { "name", d.name },   { "parent", d.parent },
                         { "phone", d.phone }, { "email", d.email }, { "extra", d.extra } };
}

// Every approved organisation entry of the team, in member and entry order.
QVector<Entry> entriesOf(const QVector<DemoUser>& members, qint64 team)
{
    // The result holds addresses inside `members`, so callers keep that list in a named variable
    // for as long as they use the entries. A member with two posts gives two rows, and one without
    // any post gives none; code that wants each person once must walk the members instead, as
    // candidates() does.
    QVector<Entry> list;
    for (const DemoUser& u : members) {
        const DemoMembership* m = u.membership(team);
        if (!m || m->status != QLatin1String("approval"))
            continue;
        for (const DemoOrgEntry& o : m->entries)
            list.append({ &u, m, &o });
    }
    return list;
}

QMap<qint64, DemoDepartment> departmentMap(const QVector<DemoDepartment>& list)
{
    // Keyed by index for lookups. A map iterates in index order, so replies that should keep the
    // store's order of departments loop over the original list and use this only to look things
    // up.
    QMap<qint64, DemoDepartment> map;
    for (const DemoDepartment& d : list)
        map.insert(d.index, d);
    return map;
}

// "exact" the whole text, "start" its beginning, "anywhere" (and no type)
// any part of it; case is ignored.
bool matches(const QString& text, const QString& query, const QString& type)
{
    // Any type other than "exact" and "start", a misspelt one included, falls through to the
    // search for any part.
    if (type == QLatin1String("exact"))
        return text.compare(query, Qt::CaseInsensitive) == 0;
    if (type == QLatin1String("start"))
        return text.startsWith(query, Qt::CaseInsensitive);
    return text.contains(query, Qt::CaseInsensitive);
}

// The member fields one search looks at, by the bits the client sends.
QStringList searchedFields(const Entry& e, int bits)
{
    QStringList fields;
    // Any one of the three lowest bits brings in name, account and email together, and so does 0,
    // which is what search() passes when the client sends no bits. The other groups are added on
    // top: 16 searches the duty alone, 17 the duty and those three. A value with none of the
    // tested bits, such as 8, gives an empty list and so finds nobody.
    if (bits == 0 || (bits & 7))
        fields << e.user->name << e.user->account << e.user->email;
    if (bits & 16)
        fields << e.entry->duty;
    if (bits & 32)
        fields << e.membership->message;
    if (bits & 64)
        fields << e.membership->mobile;
    if (bits & 128)
        fields << e.membership->phone;
    return fields;
}

// Distinct texts of the members' entries (job titles or positions), in first-seen order.
TestReply rankList(const QVector<Entry>& entries, const std::function<QString(const DemoOrgEntry&)>& text)
{
    QJsonArray list;
    QSet<QString> seen;
    for (const Entry& e : entries) {
        const QString t = text(*e.entry);
        // Empty texts are left out before numbering, so the numbers have no gaps. Entries with
        // "Lead", "", "Lead", "Clerk" give Lead as 1 and Clerk as 2.
        if (t.isEmpty() || seen.contains(t))
            continue;
        seen.insert(t);
        // The size is read before the append, hence the plus one. The same number serves as index
        // and order; it depends on who is in the list, so it is not a lasting id for the title.
        const int n = list.size() + 1;
        list.append(QJsonObject { { "index", n }, { "name", t }, { "seq", n } });
    }
    return TestReply::json(list);
}

} // namespace

DemoOrgRoutes::DemoOrgRoutes(DemoService& demo) : m_demo(demo), m_store(demo.store()) { }

void DemoOrgRoutes::install()
{
    // The newest matching route wins: the tree's "/v1/team/{team}/{department}"
    // goes first, so "/v1/team/{team}/all" and the rank lists stay reachable.
    installTree();
    installMyUser();
    installMembers();
    installSearch();
}

// The gate of the team handlers: true only for a user whose membership in a known team is
// approved. A team of 0 fails at once, so callers can pass idParam() straight in. `out` is filled
// before the membership is looked at, so its content means nothing when the result is false.
// Callers answer an unknown team and one the user is not approved in with the same "not found".
bool DemoOrgRoutes::approvedTeam(qint64 user, qint64 team, DemoTeam* out) const
{
    DemoUser u;
    if (!team || !m_store.user(user, &u) || !m_store.team(team, out))
        return false;
    const DemoMembership* m = u.membership(team);
    return m && m->status == QLatin1String("approval");
}

// ---------------------------------------------------------------- the signed-in user

void DemoOrgRoutes::installMyUser()
{
    m_demo.routeSignedIn("GET", "/v1/teams", [this](qint64 user, const TestRequest& request) {
        DemoUser u;
        if (!m_store.user(user, &u))
            return DemoService::error("invalid_token", 401);
        QJsonArray teams;
        // Memberships of every status are listed, with the status beside each, so the client also
        // sees the teams the user is not approved in. Those whose team the store does not know are
        // passed over.
        for (const DemoMembership& m : qAsConst(u.memberships)) {
            DemoTeam t;
            if (!m_store.team(m.team, &t))
                continue;
            teams.append(QJsonObject { { "index", t.index },
                                       { "name", t.name },
                                       { "status", m.status },
                                       { "invite_user", t.inviteUser },
                                       { "direct_url", linkAddress(t.directUrl, request) },
                                       { "direct_width", t.directWidth },
                                       { "direct_height", t.directHeight } });
        }
        return TestReply::json(teams);
    });
    // The team page a seed's "/..." team link names, on this service: the
    // name it was opened for ("id") and the team's name.
    m_demo.route("GET", "/demo/team-page/", [](const TestRequest& request) {
        // The name comes from the query and is placed inside the page, so its markup characters
        // have to be escaped; otherwise a "<" in it would be read as HTML.
        const QString id = request.query.queryItemValue("id", QUrl::FullyDecoded).toHtmlEscaped();
        return TestReply::raw(QStringLiteral("<html><body style=\"font-family:sans-serif;margin:24px\">"
                                             "<h2>Bluefield Ltd</h2><p>The team's own page, opened for <b>%1</b>.</p>"
                                             "<p><a href=\"https://www.zentro.example/\" target=\"_blank\">"
                                             "Zentro home</a></p></body></html>")
                                  .arg(id)
                                  .toUtf8(),
                              200, "text/html; charset=utf-8");
    });
    m_demo.routeSignedIn("GET", "/v1/user",
                         [this](qint64 user, const TestRequest&) { return myUser(user, 0); });
    m_demo.routeSignedIn("GET", "/v1/user/team/{team}", [this](qint64 user, const TestRequest& request) {
        const qint64 team = idParam(request, "team");
        // The check cannot be left to myUser(), where 0 means "all teams": a malformed team in the
        // path would otherwise be answered with every membership.
        return team ? myUser(user, team) : DemoService::notFound();
    });
    // One handler serves both paths. putProfile() finds out from the parameters whether an
    // organisation was named.
    const auto put = [this](qint64 user, const TestRequest& request) { return putProfile(user, request); };
    m_demo.routeTunnelled("PUT", "/v1/user/team/{team}", put);
    m_demo.routeTunnelled("PUT", "/v1/user/team/{team}/{organization}", put);
    const auto one = [this](qint64 user, const TestRequest& request) { return userOfTeam(user, request); };
    m_demo.routeSignedIn("GET", "/v1/user/{user}/team/{team}", one);
    m_demo.routeSignedIn("GET", "/v1/user/{user}/team/{team}/{department}", one);
}

// Answers with the user and their memberships, or with one membership when `onlyTeam` is not 0.
// Approval is not asked for here: users may read their own membership whatever its status.
TestReply DemoOrgRoutes::myUser(qint64 user, qint64 onlyTeam) const
{
    DemoUser u;
    if (!m_store.user(user, &u))
        return DemoService::error("invalid_token", 401);
    if (onlyTeam && !u.membership(onlyTeam))
        return DemoService::notFound();
    QJsonArray teams;
    for (const DemoMembership& m : qAsConst(u.memberships)) {
        if (onlyTeam && m.team != onlyTeam)
            continue;
        const QMap<qint64, DemoDepartment> departments = departmentMap(m_store.departments(m.team));
        // The main entry speaks for the membership.
        const DemoOrgEntry* main = m.entries.isEmpty() ? nullptr : &m.entries.first();
        // The first entry marked primary wins; if none is marked, the first entry set above stays.
        // A membership without entries leaves `main` null and is then listed with little more than
        // its index and status.
        for (const DemoOrgEntry& o : m.entries) {
            if (o.primary) {
                main = &o;
                break;
            }
        }
        QJsonObject team { { "index", m.team }, { "status", m.status } };
        if (main) {
            // The member's fields are laid flat into the team object. "index" and "status" are
            // held back because the team object already has them: the member's "index" is the
            // user's, and copying it would overwrite the team's.
            QJsonObject member = longMember(user, { &u, &m, main }, departments);
            for (auto it = member.constBegin(); it != member.constEnd(); ++it) {
                if (it.key() != QLatin1String("index") && it.key() != QLatin1String("status"))
                    team.insert(it.key(), it.value());
            }
        }
        team.insert("is_profile", !m.profileImage.isEmpty());
        teams.append(team);
    }
    return TestReply::json(QJsonObject { { "index", u.index },
                                         { "name", u.name },
                                         { "email", u.email },
                                         { "account", u.account },
                                         { "extra", u.extra },
                                         { "teams", teams } });
}

// Changes the user's own profile in one team. The keys present in the body are applied and the
// others keep their values. The request is checked in steps: readable body, approved team, valid
// organisation, then the checks inside the change itself, which end in a bad request.
TestReply DemoOrgRoutes::putProfile(qint64 user, const TestRequest& request)
{
    const qint64 team = idParam(request, "team");
    QJsonObject body;
    if (!team || !DemoService::readJson(request, &body))
        return DemoService::badRequest();
    DemoTeam t;
    if (!approvedTeam(user, team, &t))
        return DemoService::notFound();
    // Three outcomes share one number: -1 when the path names no organisation, 0 when it names an
    // unusable one, and a positive id that must still be found among the member's entries below.
    const qint64 organisation = request.params.contains("organization") ? idParam(request, "organization") : -1;
    if (organisation == 0)
        return DemoService::notFound();
    // A photo the service can read is kept under a name of its own, so caches
    // of the old address do not hide it; anything else is drawn.
    QString uploaded;
    // Missing or undecodable data gives bytes that fail the test for the opening bytes of JPEG or
    // PNG, so `uploaded` stays empty and the drawn picture's address is used instead.
    const QByteArray photo = QByteArray::fromBase64(body.value("profile_image_base64").toString().toLatin1());
    if (!body.value("profile_image_name").toString().isEmpty()
        && (photo.startsWith("\xff\xd8") || photo.startsWith("\x89PNG"))) {
        // The counter is shared by all users and never repeats while this object lives, so each
        // upload gets a new address. With the counter at 2, user 7 gets "7-3.jpg"; the ending is
        // the same for PNG data.
        uploaded = QStringLiteral("%1-%2.jpg").arg(user).arg(++m_photoUploads);
        m_store.setUploadedPhoto(uploaded, photo);
    }
    // Both refusals in this function, an unknown organisation and an unknown status, come before
    // the first write to `u` or `m`. A new check belongs up there too, so that a refused request
    // does not leave half of its changes behind.
    const bool changed = m_store.changeMembership(user, team, [&](DemoUser& u, DemoMembership& m) {
        if (organisation > 0) {
            bool known = false;
            for (const DemoOrgEntry& o : qAsConst(m.entries))
                known = known || o.index == organisation;
            if (!known)
                return false;
        }
        // No key means "leave the status as it is". A key with null, a string or a number the team
        // does not list matches no status, so the whole request is refused.
        const QJsonValue status = body.value("user_status_index");
        if (!status.isUndefined()) {
            const DemoUserStatus* chosen = nullptr;
            for (const DemoUserStatus& s : qAsConst(t.userStatuses)) {
                if (status.isDouble() && double(s.index) == status.toDouble())
                    chosen = &s;
            }
            if (!chosen)
                return false;
            m.userStatusIndex = chosen->index;
            m.userStatus = chosen->name;
        }
        // An empty picture alone removes it; a new one is drawn by the service like every other.
        if (body.contains("profile_image_base64") && !body.contains("profile_image_name"))
            m.profileImage.clear();
        else if (!body.value("profile_image_name").toString().isEmpty())
            m.profileImage = uploaded.isEmpty() ? QStringLiteral("/profile/%1.png").arg(u.index)
                                                : QStringLiteral("/profile/") + uploaded;
        // The current value is the fallback, so a missing key or one of the wrong type changes
        // nothing, while an empty string does clear the field.
        m.message = body.value("message").toString(m.message);
        m.etc = body.value("etc").toString(m.etc);
        m.phone = body.value("phone").toString(m.phone);
        m.mobile = body.value("mobile").toString(m.mobile);
        m.visibleMobile = body.value("visible_mobile").toBool(m.visibleMobile);
        m.visibleEmail = body.value("visible_email").toBool(m.visibleEmail);
        // The birthday is kept on the user, unlike the fields above, so changing it through one
        // team shows in all of them.
        u.birthday = body.value("birthday").toString(u.birthday);
        return true;
    });
    // No event tells of a profile: the others read it again when they show it.
    return changed ? TestReply::json(QJsonObject()) : DemoService::badRequest();
}

// Answers with one member's long form, choosing which of their entries speaks for them. The viewer
// must be approved in the team, and a member without entries is "not found" because there is no
// record to show.
TestReply DemoOrgRoutes::userOfTeam(qint64 viewer, const TestRequest& request) const
{
    const qint64 team = idParam(request, "team");
    DemoTeam t;
    DemoUser u;
    if (!approvedTeam(viewer, team, &t) || !m_store.user(idParam(request, "user"), &u))
        return DemoService::notFound();
    const DemoMembership* m = u.membership(team);
    if (!m || m->entries.isEmpty())
        return DemoService::notFound();
    const qint64 department = request.params.contains("department") ? idParam(request, "department") : 0;
    const DemoOrgEntry* chosen = nullptr;
    // The loop runs to the end, so a later match replaces an earlier one. Without a department the
    // first entry is taken and then gives way to a primary one: with entries A, B (primary), C the
    // choice goes A, then B, and stays there.
    for (const DemoOrgEntry& o : m->entries) {
        // The client names the record by its organisation index (older callers
        // by its department).
        if (department ? (o.index == department || o.department == department) : (o.primary || !chosen))
            chosen = &o;
    }
    if (!chosen)
        return DemoService::notFound();
    return TestReply::json(longMember(viewer, { &u, m, chosen }, departmentMap(m_store.departments(team))));
}

// ---------------------------------------------------------------- team members

void DemoOrgRoutes::installMembers()
{
    // The two versions differ in shape as well as in keys: v1 nests members inside their
    // departments in the long form, v3 sends two flat lists in the short form.
    m_demo.routeSignedIn("GET", "/v1/team/{team}/all", [this](qint64 user, const TestRequest& request) {
        return organisation(user, request, true);
    });
    m_demo.routeSignedIn("GET", "/v3/team/{team}/all", [this](qint64 user, const TestRequest& request) {
        return organisation(user, request, false);
    });
    m_demo.routeSignedIn("GET", "/v3/team/{team}/users", [this](qint64 user, const TestRequest& request) {
        const qint64 team = idParam(request, "team");
        DemoTeam t;
        if (!approvedTeam(user, team, &t))
            return DemoService::notFound();
        QSet<qint64> asked;
        int count = 0;
        // Empty parts are skipped, so "3,,5," asks for 3 and 5. One part that is not a number
        // refuses the whole request; an id that belongs to no member is simply absent from the
        // reply.
        for (const QString& id : textQuery(request, "users").split(',', Qt::SkipEmptyParts)) {
            bool ok = false;
            asked.insert(id.toLongLong(&ok));
            if (!ok)
                return DemoService::badRequest();
            ++count;
        }
        // The limit applies to the ids as sent, repeated ones included, which is why they are
        // counted apart from the set.
        if (count > MaxChosenUsers)
            return DemoService::badRequest();
        const QVector<DemoUser> members = m_store.members(team);
        QJsonArray list;
        for (const Entry& e : entriesOf(members, team)) {
            if (asked.contains(e.user->index))
                list.append(shortMember(user, e));
        }
        return TestReply::json(list);
    });
    m_demo.routeSignedIn("GET", "/v3/team/{team}/userstatus", [this](qint64 user, const TestRequest& request) {
        DemoTeam t;
        if (!approvedTeam(user, idParam(request, "team"), &t))
            return DemoService::notFound();
        QJsonArray list;
        for (const DemoUserStatus& s : qAsConst(t.userStatuses))
            list.append(QJsonObject { { "index", s.index }, { "name", s.name }, { "seq", s.seq } });
        return TestReply::json(list);
    });
    m_demo.routeSignedIn("POST", "/v3/team/{team}/users/summary", [this](qint64 user, const TestRequest& request) {
        const qint64 team = idParam(request, "team");
        QJsonObject body;
        QVector<qint64> users;
        QVector<qint64> departments;
        if (!DemoService::readJson(request, &body) || !readIds(body.value("users"), &users)
            || !readIds(body.value("departments"), &departments))
            return DemoService::badRequest();
        DemoTeam t;
        if (!approvedTeam(user, team, &t))
            return DemoService::notFound();
        const QVector<DemoUser> members = m_store.members(team);
        QJsonArray list;
        for (const Entry& e : entriesOf(members, team)) {
            // The two lists add up. Naming a user brings all of that user's entries, while naming
            // a department brings only the entries in it: someone with posts in 4 and 9 appears
            // twice when asked for by id, once when only 4 is asked for. Sub-departments are not
            // followed.
            if (!users.contains(e.user->index) && !departments.contains(e.entry->department))
                continue;
            list.append(QJsonObject { { "id", e.user->index },
                                      { "nm", e.user->name },
                                      { "stat", e.membership->status },
                                      { "jp", e.entry->position },
                                      { "jt", e.entry->jobTitle },
                                      { "pimg", e.membership->profileImage },
                                      { "oid", e.entry->index },
                                      { "did", e.entry->department } });
        }
        return TestReply::json(list);
    });
}

// Sends the whole team at once. Both forms are built from the same copies of departments and
// members, so the tree and the people in it agree with each other.
TestReply DemoOrgRoutes::organisation(qint64 viewer, const TestRequest& request, bool nested) const
{
    const qint64 team = idParam(request, "team");
    DemoTeam t;
    if (!approvedTeam(viewer, team, &t))
        return DemoService::notFound();
    const QVector<DemoDepartment> departments = m_store.departments(team);
    const QMap<qint64, DemoDepartment> byId = departmentMap(departments);
    const QVector<DemoUser> members = m_store.members(team);
    const QVector<Entry> entries = entriesOf(members, team);
    QJsonObject reply { { "index", t.index }, { "name", t.name }, { "time", m_demo.clock().nowMs() } };
    if (!nested) {
        QJsonArray list;
        for (const DemoDepartment& d : departments)
            list.append(departmentObject(d));
        QJsonArray users;
        for (const Entry& e : entries)
            users.append(shortMember(viewer, e));
        reply.insert("department", list);
        reply.insert("users", users);
        return TestReply::json(reply);
    }
    // The nested form: each department holds its members and its sub-departments.
    std::function<QJsonArray(qint64)> level = [&](qint64 parent) {
        QJsonArray list;
        for (const DemoDepartment& d : departments) {
            // The second test stops a department with index and parent both 0 from listing itself,
            // which would make level(0) call itself without end.
            if (d.parent != parent || d.index == parent)
                continue;
            QJsonObject o = departmentObject(d);
            QJsonArray users;
            for (const Entry& e : entries) {
                if (e.entry->department == d.index)
                    users.append(longMember(viewer, e, byId));
            }
            o.insert("users", users);
            // The recursion is why `level` is a std::function: it has to name itself. It captures
            // the locals of this method by reference, so it must not be kept beyond the call.
            o.insert("department", level(d.index));
            list.append(o);
        }
        return list;
    };
    QJsonArray top;
    for (const Entry& e : entries) {
        // Members whose department the team does not have would appear nowhere in the tree, so
        // they are put at the top, beside the departments.
        if (!byId.contains(e.entry->department))
            top.append(longMember(viewer, e, byId));
    }
    reply.insert("department", level(0));
    reply.insert("users", top);
    return TestReply::json(reply);
}

// ---------------------------------------------------------------- the department tree

void DemoOrgRoutes::installTree()
{
    // Makes a handler for either key style. The inner lambda copies `longKeys`, because the outer
    // parameter is gone by the time a request arrives. A path without a department asks for 0, the
    // top level.
    const auto one = [this](bool longKeys) {
        return [this, longKeys](qint64 user, const TestRequest& request) {
            const qint64 department = request.params.contains("department") ? idParam(request, "department") : 0;
            return treeLevel(user, idParam(request, "team"), { department }, longKeys);
        };
    };
    m_demo.routeSignedIn("GET", "/v3/team/child/{team}", one(false));
    m_demo.routeSignedIn("GET", "/v3/team/child/{team}/{department}", one(false));
    m_demo.routeSignedIn("GET", "/v1/team/{team}", one(true));
    m_demo.routeSignedIn("GET", "/v1/team/{team}/{department}", one(true));
    m_demo.routeSignedIn("POST", "/v3/team/child/{team}/department", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        QVector<qint64> departments;
        if (!DemoService::readJson(request, &body) || !readIds(body.value("departments"), &departments))
            return DemoService::badRequest();
        // The list goes on as it came. An empty one gives no departments and no users; a client
        // that wants the top level has to send 0.
        return treeLevel(user, idParam(request, "team"), departments, false);
    });
    const auto ranks = [this](bool positions) {
        return [this, positions](qint64 user, const TestRequest& request) {
            const qint64 team = idParam(request, "team");
            DemoTeam t;
            if (!approvedTeam(user, team, &t))
                return DemoService::notFound();
            // The team's own list is preferred because it carries its own indexes and order. Only
            // when it is empty are the titles gathered from the members' entries, numbered in the
            // order they are met.
            const QVector<DemoRank>& listed = positions ? t.positions : t.jobTitles;
            if (!listed.isEmpty()) {
                QJsonArray list;
                for (const DemoRank& r : listed)
                    list.append(QJsonObject { { "index", r.index }, { "name", r.name }, { "seq", r.seq } });
                return TestReply::json(list);
            }
            const QVector<DemoUser> members = m_store.members(team);
            return rankList(entriesOf(members, team), [positions](const DemoOrgEntry& o) {
                return positions ? o.position : o.jobTitle;
            });
        };
    };
    m_demo.routeSignedIn("GET", "/v1/team/{team}/jobtitle", ranks(false));
    m_demo.routeSignedIn("GET", "/v1/team/{team}/position", ranks(true));
}

// Shows one level below each of the given departments: their direct sub-departments and the
// members placed right in them. 0 stands for the top of the team.
TestReply DemoOrgRoutes::treeLevel(qint64 viewer, qint64 team, const QVector<qint64>& departments,
                                   bool longKeys) const
{
    DemoTeam t;
    if (!approvedTeam(viewer, team, &t))
        return DemoService::notFound();
    const QVector<DemoDepartment> all = m_store.departments(team);
    const QMap<qint64, DemoDepartment> byId = departmentMap(all);
    // One unknown id fails the whole request; 0 is let through because no department needs to
    // exist for the top level.
    for (qint64 d : departments) {
        if (d && !byId.contains(d))
            return DemoService::notFound();
    }
    QJsonArray children;
    for (const DemoDepartment& d : all) {
        if (departments.contains(d.parent) && d.index != d.parent)
            children.append(departmentObject(d));
    }
    const QVector<DemoUser> members = m_store.members(team);
    QJsonArray users;
    for (const Entry& e : entriesOf(members, team)) {
        // A member in a department the team does not have is counted at the top, as in
        // organisation(). If only 4 and 9 exist, someone in 12 is listed when 0 is asked for, and
        // otherwise not at all.
        const qint64 at = byId.contains(e.entry->department) ? e.entry->department : 0;
        if (departments.contains(at))
            users.append(longKeys ? longMember(viewer, e, byId) : shortMember(viewer, e));
    }
    return TestReply::json(QJsonObject { { "index", t.index },
                                         { "name", t.name },
                                         { "time", m_demo.clock().nowMs() },
                                         { "department", children },
                                         { "users", users } });
}

// ---------------------------------------------------------------- search and mentions

void DemoOrgRoutes::installSearch()
{
    // The empty list means "no restriction to departments", so the plain searches share search()
    // with the one that takes a body.
    const auto plain = [this](qint64 user, const TestRequest& request) { return search(user, request, {}); };
    m_demo.routeSignedIn("GET", "/v3/search/{team}/{limit}", plain);
    m_demo.routeSignedIn("GET", "/v3/search/{team}/{limit}/{offset}", plain);
    m_demo.routeSignedIn("POST", "/v3/search/{team}/{limit}/{offset}", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        QVector<qint64> within;
        if (!DemoService::readJson(request, &body) || !readIds(body.value("departments"), &within))
            return DemoService::badRequest();
        return search(user, request, within);
    });
    const auto team = [this](qint64 user, const TestRequest& request) {
        return candidates(user, idParam(request, "team"), request, nullptr);
    };
    m_demo.routeSignedIn("GET", "/v3/tag/team/users/{team}/{limit}/{offset}/{text}", team);
    m_demo.routeSignedIn("GET", "/v3/tag/team/users/{team}/{limit}/{offset}/", team);
    // A group's candidates are its team's members, those of the group marked
    // as joined; the groups are the feed routes'.
    const auto group = [this](qint64 user, const TestRequest& request) {
        // Looked up at each request and not when the routes are installed, so the feed routes may
        // be created later; until then the answer is "not found".
        auto* feeds = m_demo.findChild<DemoFeedRoutes*>();
        DemoFeedGroup g;
        if (!feeds || !feeds->store().group(idParam(request, "group"), &g))
            return DemoService::notFound();
        // candidates() still checks that the viewer is approved in the group's team. The pointer
        // to the group's users is good for this call only, since `g` is local.
        return candidates(user, g.team, request, &g.users);
    };
    m_demo.routeSignedIn("GET", "/v3/tag/users/{group}/{limit}/{offset}/{text}", group);
    m_demo.routeSignedIn("GET", "/v3/tag/users/{group}/{limit}/{offset}/", group);
}

TestReply DemoOrgRoutes::search(qint64 viewer, const TestRequest& request, const QVector<qint64>& within) const
{
    const qint64 team = idParam(request, "team");
    const int limit = int(idParam(request, "limit"));
    const int offset = request.params.contains("offset") ? request.params.value("offset").toInt() : 0;
    const QString query = textQuery(request, "query");
    // An empty query is refused because it would match every text under "start" and "anywhere".
    if (!limit || offset < 0 || query.isEmpty())
        return DemoService::badRequest();
    DemoTeam t;
    if (!approvedTeam(viewer, team, &t))
        return DemoService::notFound();
    const QString type = textQuery(request, "type");
    const QVector<DemoDepartment> all = m_store.departments(team);
    const QMap<qint64, DemoDepartment> byId = departmentMap(all);
    QJsonArray departments;
    // Like colleagues, departments are searched unless "department" is 0.
    if (intQuery(request, "department", -1) != 0) {
        for (const DemoDepartment& d : all) {
            if (matches(d.name, query, type) && (within.isEmpty() || within.contains(d.index)))
                departments.append(departmentObject(d));
        }
    }
    // A page lists the departments first, then the colleagues; the offset
    // counts both, and the departments come with the first page only.
    int userOffset = offset;
    // Three matching departments and offset 13 mean that 10 colleagues were already shown, so the
    // next page starts at the 11th. The departments therefore have to be searched on later pages
    // too, for their number, and must be counted before they are dropped. The limit applies to the
    // colleagues alone.
    if (offset > 0) {
        userOffset = qMax(0, offset - int(departments.size()));
        departments = QJsonArray();
    }
    QJsonArray users;
    if (intQuery(request, "user", -1) != 0) {
        const QVector<DemoUser> members = m_store.members(team);
        const int bits = intQuery(request, "user_search_type", 0);
        int skipped = 0;
        for (const Entry& e : entriesOf(members, team)) {
            if (!within.isEmpty() && !within.contains(e.entry->department))
                continue;
            bool hit = false;
            // Empty fields are skipped, so a member with nothing filled in is never a hit through
            // that field.
            for (const QString& field : searchedFields(e, bits))
                hit = hit || (!field.isEmpty() && matches(field, query, type));
            // The order of the two tests matters: `skipped` goes up only for hits, so the offset
            // counts matching entries and not all that were looked at.
            if (!hit || skipped++ < userOffset)
                continue;
            if (users.size() >= limit)
                break;
            users.append(longMember(viewer, e, byId));
        }
    }
    return TestReply::json(QJsonObject {
        { "index", t.index }, { "name", t.name }, { "department", departments }, { "users", users } });
}

// Lists the people a mention can name. It walks members and not entries, so someone with two posts
// is offered once. `group` may be null; when it is given it marks who is in the group but does not
// narrow the list.
TestReply DemoOrgRoutes::candidates(qint64 viewer, qint64 team, const TestRequest& request,
                                    const QVector<qint64>* group) const
{
    const int limit = int(idParam(request, "limit"));
    bool ok = false;
    const int offset = request.params.value("offset").toInt(&ok);
    // Here the offset must be present and a number, while search() takes a missing or unreadable
    // one as 0.
    if (!limit || !ok || offset < 0)
        return DemoService::badRequest();
    DemoTeam t;
    if (!approvedTeam(viewer, team, &t))
        return DemoService::notFound();
    const QString text = request.params.value("text");
    QJsonArray users;
    int skipped = 0;
    for (const DemoUser& u : m_store.members(team)) {
        const DemoMembership* m = u.membership(team);
        if (!m || m->status != QLatin1String("approval") || !namePrefixMatch(u.name, text))
            continue;
        // Counted after the name test, so the offset pages through the matches: with limit 20 and
        // offset 20 the first 20 matches are passed over.
        if (skipped++ < offset)
            continue;
        if (users.size() >= limit)
            break;
        QJsonObject candidate { { "user", u.index }, { "name", u.name } };
        // The key is left out altogether for a team search, where the question of joining does not
        // arise.
        if (group)
            candidate.insert("joined", group->contains(u.index) ? 1 : 0);
        users.append(candidate);
    }
    TestReply reply = TestReply::json(QJsonObject { { "users", users } });
    // Only this reply gets the delay; the refusals above have already returned without it.
    reply.withDelay(m_demo.tagSearchDelay());
    return reply;
}

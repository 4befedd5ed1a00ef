/*
 * Turns HTTP requests about group feeds into calls on one DemoFeedGroupStore, and the store's
 * results into JSON replies or error codes. The constructor builds that store on top of the feed
 * routes' store, connects invitations to the colleague and loads the built-in seed; install() then
 * registers the routes, whose handlers share the store by reference. A handler parses the ids and
 * the body it needs before it asks the store. Handlers that read a group's record, settings or
 * members check existence and membership themselves, while the writing ones leave permission to
 * the store and map its Result through answerOf() or refusalOf().
 */
#include "DemoFeedGroupRoutes.h"

#include "DemoColleague.h"
#include "DemoFeedRoutes.h"
#include "DemoSeed.h"
#include "DemoService.h"
#include "TestService.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// Reads a path parameter as a whole number. A missing parameter is an empty text and fails like
// "abc" does. Zero and negative numbers pass, so a caller that needs a positive id has to test for
// it.
bool number(const TestRequest& request, const char* name, qint64* out)
{
    bool ok = false;
    *out = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok;
}

// Ids of a body list: decimal texts (or whole numbers); false on anything else.
bool idList(const QJsonObject& body, const char* key, QVector<qint64>* out)
{
    const QJsonValue value = body.value(QLatin1String(key));
    // An absent key yields an undefined value and fails here as well, so a caller with an optional
    // list asks body.contains() first.
    if (!value.isArray())
        return false;
    for (const QJsonValue& v : value.toArray()) {
        // A number must be above zero; for a text, toLongLong() below decides instead. Null,
        // booleans and nested values match neither case and leave ok false. For example, ["12",
        // 15] gives 12 and 15.
        bool ok = v.isDouble() && v.toDouble() > 0;
        qint64 id = qint64(v.toDouble());
        if (v.isString())
            id = v.toString().toLongLong(&ok);
        if (!ok)
            return false;
        // Ids are appended as they are read: ["12", "x"] returns false with 12 already in the
        // list, so callers must drop the list on false.
        out->append(id);
    }
    return true;
}

// Ids leave as JSON numbers, though idList() accepts them as texts too.
QJsonArray numbers(const QVector<qint64>& ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(id);
    return out;
}

// Covers are served by this service: the stored host is a placeholder.
QJsonObject withCoverHost(QJsonObject o, const QString& host)
{
    // An object without a cover passes unchanged, so an empty object stays empty and callers can
    // still test the result with isEmpty().
    if (o.contains("thumbnail")) {
        // toObject() returns a copy, so the changed thumbnail has to be inserted back.
        QJsonObject thumbnail = o.value("thumbnail").toObject();
        thumbnail.insert("host", host);
        o.insert("thumbnail", thumbnail);
    }
    return o;
}

// The directory's three orders: by name, by creation (a later id is newer)
// and by subscription (members); reversed means from the most or the last.
void sortPublic(const DemoFeedGroupStore& s, const QString& order, bool reverse, QVector<qint64>* ids)
{
    // Names and member counts are read once per group before sorting, because the comparison runs
    // many times and would otherwise ask the store each time.
    QHash<qint64, QString> names;
    QHash<qint64, int> members;
    // Only the names are read: no new-post counts are needed.
    const QHash<qint64, int> noCounts;
    for (qint64 g : *ids) {
        names.insert(g, s.groupObject(g, 0, false, &noCounts).value("groupname").toString());
        members.insert(g, s.counts(g).value("usercount").toInt());
    }
    auto less = [&](qint64 a, qint64 b) {
        if (order == QLatin1String("groupname"))
            return names.value(a).compare(names.value(b), Qt::CaseInsensitive) < 0;
        // Groups with equally many members fall through to the id, which keeps their order fixed
        // from one page request to the next.
        if (order == QLatin1String("subscribe") && members.value(a) != members.value(b))
            return members.value(a) < members.value(b);
        // Reached for the order by creation, for ties in "subscribe" and for any order text not
        // named above.
        return a < b;
    };
    // Without an order the store's own sequence stays, even when reverse is set.
    if (order.isEmpty())
        return;
    // Reversing swaps the arguments instead of turning the sorted list round, so names that
    // compare equal keep their incoming sequence both ways. By "subscribe", ids 5 and 9 with 3
    // members and 7 with 1 come out as 7, 5, 9, and reversed as 9, 5, 7.
    std::stable_sort(ids->begin(), ids->end(),
                     [&](qint64 a, qint64 b) { return reverse ? less(b, a) : less(a, b); });
}

// Picks the reply for a store result. The caller builds the success reply beforehand, even when
// the result is a refusal and the reply is thrown away, so building it must not change anything.
TestReply answerOf(DemoFeedGroupStore::Result result, const TestReply& ok)
{
    switch (result) {
    case DemoFeedGroupStore::Ok:
        return ok;
    case DemoFeedGroupStore::NotFound:
        return DemoService::notFound();
    case DemoFeedGroupStore::Forbidden:
        return DemoService::error("no_permission", 403);
    case DemoFeedGroupStore::Conflict:
        return DemoService::error("already_exists", 409);
    case DemoFeedGroupStore::TooMany:
        return DemoService::error("max_usercount", 413);
    case DemoFeedGroupStore::SizeLimit:
        return DemoService::error("size_limit_exceeded", 400);
    case DemoFeedGroupStore::BadRequest:
        // Leaves the switch for the return below, which also covers a value that no case names.
        break;
    }
    return DemoService::badRequest();
}

// As the service refuses colleagues it will not put in a group, or more
// members than it allows.
TestReply refusalOf(int limit, DemoFeedGroupStore::Result result, const QVector<qint64>& refused,
                    const TestReply& ok)
{
    // Forbidden has two meanings here: with refused ids the reply lists them, so the client can
    // name the colleagues; without any, the user lacks the right and answerOf() says
    // "no_permission".
    if (result == DemoFeedGroupStore::Forbidden && !refused.isEmpty())
        return TestReply::json(
            QJsonObject { { "error", "invalid_users" }, { "invalid_users", numbers(refused) } }, 403);
    // Unlike answerOf(), this tells the client the limit: with a limit of 50 the body holds
    // "max_usercount" both as the error and as a key with the value 50.
    if (result == DemoFeedGroupStore::TooMany)
        return TestReply::json(QJsonObject { { "error", "max_usercount" }, { "max_usercount", limit } }, 413);
    return answerOf(result, ok);
}

} // namespace

DemoFeedGroupRoutes::DemoFeedGroupRoutes(DemoService& demo) : QObject(&demo), m_demo(demo)
{
    // The groups themselves are the feed routes' (installed before these).
    auto* feeds = demo.findChild<DemoFeedRoutes*>();
    // findChild() finds the feed routes only if they are already a child of the service, and the
    // next statement uses the pointer, so the order of construction matters.
    Q_ASSERT(feeds);
    m_store = std::make_unique<DemoFeedGroupStore>(feeds->store(), demo.events());
    // The colleague hears of her invitations on her own thread.
    DemoColleague* colleague = &demo.colleague();
    // The queued call runs in the event loop of the colleague's thread, whichever thread the store
    // calls from. The ids are captured by value, because the reference may be gone by then. As she
    // is the context object, Qt drops the call if she is destroyed first.
    m_store->setInvited([colleague](qint64 group, const QVector<qint64>& users) {
        QMetaObject::invokeMethod(
            colleague,
            [colleague, group, users] {
                if (users.contains(colleague->userId()))
                    colleague->onInvited(group);
            },
            Qt::QueuedConnection);
    });
    // A seed that fails to load only leaves a warning, and construction goes on.
    QString error;
    if (!loadSeed(QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error))
        qWarning("demo service: the built-in group feeds are broken: %s", qPrintable(error));
}

bool DemoFeedGroupRoutes::loadSeed(const QJsonObject& seed, QString* error)
{
    // A seed without "feedgroups" hands the store an empty object; the store's verdict and error
    // text go back to the caller.
    return m_store->load(seed.value("feedgroups").toObject(), error);
}

// Defined here, where the store's type is complete, as unique_ptr needs that to delete it.
DemoFeedGroupRoutes::~DemoFeedGroupRoutes() = default;

void DemoFeedGroupRoutes::install()
{
    installReading();
    installWriting();
}

void DemoFeedGroupRoutes::installReading()
{
    // The handlers keep these references long after this method returns. They refer to the store
    // and the service themselves, not to local copies, so the store must not be replaced once the
    // routes are installed.
    DemoFeedGroupStore& s = *m_store;
    DemoService& demo = m_demo;
    m_demo.routeSignedIn("GET", "/v3/feedgroups/{team}",
                         [&s, &demo](qint64 user, const TestRequest& request) {
                             qint64 team = 0;
                             if (!number(request, "team", &team))
                                 return DemoService::badRequest();
                             QJsonArray list;
                             const QString host = demo.service().url().toString();
                             // Counted once per request and lent to each groupObject() call,
                             // instead of once for each group in the list.
                             const QHash<qint64, int> newCounts = s.newPostCounts(user);
                             for (qint64 g : s.groupsOf(user, team))
                                 list.append(withCoverHost(s.groupObject(g, user, false, &newCounts), host));
                             return TestReply::json(QJsonObject { { "feedgroups", list } });
                         });
    for (const char* kind : { "freeze", "star" }) {
        // Worked out while installing and captured by value, since the loop variable is gone when
        // a request arrives.
        const bool frozen = QLatin1String(kind) == QLatin1String("freeze");
        // Shared by the two paths of each kind. The path without a team passes 0 as the team.
        auto answer = [&s, frozen](qint64 user, qint64 team) {
            const QVector<qint64> ids = frozen ? s.frozenOf(user, team) : s.starredOf(user, team);
            return TestReply::json(QJsonObject { { "feedgroups", numbers(ids) } });
        };
        m_demo.routeSignedIn("GET", QStringLiteral("/v3/feedgroups/%1").arg(QLatin1String(kind)),
                             [answer](qint64 user, const TestRequest&) { return answer(user, 0); });
        m_demo.routeSignedIn("GET", QStringLiteral("/v3/feedgroups/%1/{team}").arg(QLatin1String(kind)),
                             [answer](qint64 user, const TestRequest& request) {
                                 qint64 team = 0;
                                 return number(request, "team", &team) ? answer(user, team)
                                                                       : DemoService::badRequest();
                             });
    }
    m_demo.routeSignedIn("GET", "/v3/feedgroups/star/tag", [&s](qint64 user, const TestRequest&) {
        QJsonArray infos;
        const QHash<qint64, int> newCounts = s.newPostCounts(user);
        for (const auto& folder : s.foldersOf(user)) {
            QJsonArray groups;
            for (qint64 g : folder.second) {
                const QJsonObject o = s.groupObject(g, user, false, &newCounts);
                // A folder can name a group for which the store gives no record; the group is left
                // out and the folder stays.
                if (o.isEmpty())
                    continue;
                groups.append(QJsonObject { { "team", o.value("team") },
                                            { "feedgroup", g },
                                            { "feedgroupname", o.value("groupname") },
                                            { "newfeed", o.value("newfeed") } });
            }
            // As the service does: a folder without groups carries no "feedgroups".
            QJsonObject info;
            if (!groups.isEmpty())
                info.insert("feedgroups", groups);
            // Groups outside any named folder come as an entry without "tag". A named folder "A"
            // with no groups left becomes {"tag": "A"}.
            if (!folder.first.isEmpty())
                info.insert("tag", folder.first);
            infos.append(info);
        }
        return TestReply::json(QJsonObject { { "starinfos", infos } });
    });
    m_demo.routeSignedIn(
        "GET", "/v3/feedgroups/public/{team}", [&s, &demo](qint64 user, const TestRequest& request) {
            qint64 team = 0;
            if (!number(request, "team", &team))
                return DemoService::badRequest();
            // FullyDecoded matters for text that users type: "50%25" arrives as "50%", where the
            // default decoding would keep the "%25".
            QVector<qint64> all
                = s.publicGroups(team, request.query.queryItemValue("search", QUrl::FullyDecoded));
            // Sorting has to come before the page is cut, or each page would be sorted only within
            // itself.
            sortPublic(s, request.query.queryItemValue("order"),
                       request.query.queryItemValue("reverse") == "1", &all);
            const int start = request.query.queryItemValue("start").toInt();
            // A page has 20 groups unless the client asks otherwise; a count that is not a number
            // reads as 0 and gives an empty page.
            const int count
                = request.query.hasQueryItem("count") ? request.query.queryItemValue("count").toInt() : 20;
            QJsonArray list;
            const QHash<qint64, int> newCounts = s.newPostCounts(user);
            // Both values are held at 0 or more, because mid() takes a negative length as "up to
            // the end". With 45 groups, start 40 and no count, the page holds the last 5; a start
            // past the end gives an empty list.
            for (qint64 g : all.mid(qMax(0, start), qMax(0, count))) {
                const QJsonObject o = withCoverHost(s.groupObject(g, user, true, &newCounts),
                                                    demo.service().url().toString());
                // A directory row is put together field by field instead of sending the whole
                // record; "state" tells the client whether the user already belongs to the group.
                QJsonObject row { { "team", o.value("team") },
                                  { "feedgroup", g },
                                  { "groupname", o.value("groupname") },
                                  { "state", s.isMember(g, user) ? 1 : 0 },
                                  { "description", o.value("description") },
                                  { "created", 0 } };
                if (o.contains("thumbnail"))
                    row.insert("thumbnail", o.value("thumbnail"));
                const QJsonObject counts = s.counts(g);
                row.insert("usercount", counts.value("usercount"));
                row.insert("feedcount", counts.value("feedcount"));
                list.append(row);
            }
            return TestReply::json(QJsonObject { { "feedgroups", list } });
        });
    m_demo.routeSignedIn(
        "GET", "/v3/feedgroups/public/count/{team}", [&s](qint64, const TestRequest& request) {
            qint64 team = 0;
            if (!number(request, "team", &team))
                return DemoService::badRequest();
            return TestReply::json(QJsonObject { { "count", s.publicGroups(team, QString()).size() } });
        });
    m_demo.routeSignedIn("GET", "/v3/feedgroup/{id}", [&s, &demo](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "id", &id))
            return DemoService::badRequest();
        const QJsonObject o = withCoverHost(s.groupObject(id, user, true), demo.service().url().toString());
        // The unknown group is answered first, as 404. Past this point the record exists, so a
        // missing "ispublic" reads as 0 and keeps outsiders out.
        if (o.isEmpty())
            return DemoService::notFound();
        // Members see a group; others only a public one.
        if (!s.isMember(id, user) && o.value("ispublic").toInt() != 1)
            return DemoService::error("no_permission", 403);
        return TestReply::json(o);
    });
    m_demo.routeSignedIn("GET", "/v3/feedgroup/base/{id}", [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "id", &id))
            return DemoService::badRequest();
        // Existence is checked before membership, so an unknown id answers 404 and a group the
        // user is not in answers 403.
        if (!s.exists(id))
            return DemoService::notFound();
        if (!s.isMember(id, user))
            return DemoService::error("no_permission", 403);
        return TestReply::json(s.baseObject(id));
    });
    // A cover a manager sent, as the group's record names it.
    m_demo.route("GET", "/demo/cover/{file}", [&s](const TestRequest& request) {
        const QString file = request.params.value("file");
        bool ok = false;
        // The id is the part before the first dot: "12.jpg" gives 12. A name without a number, an
        // unknown group and a group without a stored image all end in the same 404.
        const qint64 id = file.section(QLatin1Char('.'), 0, 0).toLongLong(&ok);
        const QByteArray image = ok ? s.coverImage(id) : QByteArray();
        if (image.isEmpty())
            return DemoService::notFound();
        return TestReply::raw(image, 200, "image/jpeg");
    });
    m_demo.routeSignedIn("GET", "/v3/feedgroup/autojoin/{id}", [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "id", &id))
            return DemoService::badRequest();
        if (!s.exists(id))
            return DemoService::notFound();
        if (!s.isMember(id, user))
            return DemoService::error("no_permission", 403);
        return TestReply::json(s.autojoinObject(id));
    });
    // Serves both paths below. It never reads {kind}, so the longer path returns the same full
    // list.
    auto users = [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "id", &id))
            return DemoService::badRequest();
        if (!s.exists(id))
            return DemoService::notFound();
        if (!s.isMember(id, user))
            return DemoService::error("no_permission", 403);
        return TestReply::json(QJsonObject { { "users", s.usersArray(id) } });
    };
    m_demo.routeSignedIn("GET", "/v3/feedgroup/users/{id}", users);
    m_demo.routeSignedIn("GET", "/v3/feedgroup/users/{id}/{kind}", users);
}

void DemoFeedGroupRoutes::installWriting()
{
    DemoFeedGroupStore& s = *m_store;
    m_demo.routeSignedIn("POST", "/v3/feedgroup/{team}", [&s](qint64 user, const TestRequest& request) {
        qint64 team = 0;
        QJsonObject body;
        QVector<qint64> users;
        // The types are checked here because toString() and toInt() would quietly turn a wrong
        // type into an empty name or 0. "users" may be absent, which creates the group with an
        // empty list, but a malformed one refuses the request.
        if (!number(request, "team", &team) || team <= 0 || !DemoService::readJson(request, &body)
            || !body.value("name").isString() || !body.value("ispublic").isDouble()
            || (body.contains("users") && !idList(body, "users", &users)))
            return DemoService::badRequest();
        qint64 id = 0;
        QVector<qint64> refused;
        // Kept as a statement of its own: create() fills id and refused, and both must be set
        // before the replies below are built from them.
        const auto result
            = s.create(team, user, body.value("name").toString(), body.value("description").toString(), users,
                       body.value("ispublic").toInt() == 1, &id, &refused);
        // A new group has no limit of its own to look up yet, so the general one is reported; the
        // join route reports that of the existing group.
        return refusalOf(s.maxUsers(), result, refused, TestReply::json(QJsonObject { { "feedgroup", id } }));
    });
    m_demo.routeSignedIn("POST", "/v3/feedgroup/join/{id}", [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        QJsonObject body;
        QVector<qint64> users;
        // Here the list is required and an empty one is refused, as there would be nobody to
        // invite.
        if (!number(request, "id", &id) || !DemoService::readJson(request, &body)
            || !idList(body, "users", &users) || users.isEmpty())
            return DemoService::badRequest();
        QVector<qint64> refused;
        const auto result = s.invite(id, user, users, &refused);
        return refusalOf(s.maxUsersOf(id), result, refused, TestReply::json(QJsonObject(), 201));
    });
    // Makes the handler for either direction. "on" is captured by value, as the parameter ends
    // when this outer call returns.
    auto subscription = [&s](bool on) {
        return [&s, on](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            if (!number(request, "id", &id))
                return DemoService::badRequest();
            const auto result = s.subscribe(id, user, on);
            // The counts are read after subscribe(), so the reply carries the numbers as they
            // stand after the change.
            return answerOf(result, TestReply::json(s.counts(id)));
        };
    };
    m_demo.routeSignedIn("POST", "/v3/feedgroup/public/join/{id}", subscription(true));
    m_demo.routeTunnelled("DELETE", "/v3/feedgroup/public/join/{id}", subscription(false));

    m_demo.routeTunnelled("PUT", "/v3/feedgroup/{id}", [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        QJsonObject body;
        // A body without fields is refused here, while the base and autojoin routes below leave
        // that decision to the store.
        if (!number(request, "id", &id) || !DemoService::readJson(request, &body) || body.isEmpty())
            return DemoService::badRequest();
        return answerOf(s.setMarks(id, user, body), TestReply::empty(204));
    });
    m_demo.routeTunnelled("PUT", "/v3/feedgroup/base/{id}", [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        QJsonObject body;
        if (!number(request, "id", &id) || !DemoService::readJson(request, &body))
            return DemoService::badRequest();
        return answerOf(s.setBase(id, user, body), TestReply::empty(204));
    });
    m_demo.routeTunnelled("PUT", "/v3/feedgroup/admins/{id}", [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        QJsonObject body;
        QVector<qint64> managers;
        // An empty list of managers is stopped here and never reaches the store.
        if (!number(request, "id", &id) || !DemoService::readJson(request, &body)
            || !idList(body, "users", &managers) || managers.isEmpty())
            return DemoService::badRequest();
        return answerOf(s.setManagers(id, user, managers), TestReply::empty(204));
    });
    m_demo.routeTunnelled("PUT", "/v3/feedgroup/autojoin/{id}",
                          [&s](qint64 user, const TestRequest& request) {
                              qint64 id = 0;
                              QJsonObject body;
                              if (!number(request, "id", &id) || !DemoService::readJson(request, &body))
                                  return DemoService::badRequest();
                              return answerOf(s.setAutojoin(id, user, body), TestReply::empty(204));
                          });
    m_demo.routeTunnelled("PUT", "/v3/feedgroups/star/tag", [&s](qint64 user, const TestRequest& request) {
        QJsonObject body;
        // Only the type is checked: an empty array is passed on to the store as the user's new set
        // of folders.
        if (!DemoService::readJson(request, &body) || !body.value("starinfos").isArray())
            return DemoService::badRequest();
        return answerOf(s.setFolders(user, body.value("starinfos").toArray()), TestReply::empty(204));
    });

    auto remove = [&s](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "id", &id))
            return DemoService::badRequest();
        QVector<qint64> users;
        // The ids follow the group in the path: "/v3/feedgroup/user/7/12/15" means group 7 and
        // users 12 and 15. Empty parts, as from a trailing slash, are skipped. The short path has
        // no "rest", so the store gets an empty list.
        for (const QString& part : request.params.value("rest").split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            bool ok = false;
            users.append(part.toLongLong(&ok));
            // One bad part refuses the whole request before the store is called, so no user is
            // removed from a half-read list.
            if (!ok)
                return DemoService::badRequest();
        }
        return answerOf(s.removeUsers(id, user, users), TestReply::empty(204));
    };
    m_demo.routeTunnelled("DELETE", "/v3/feedgroup/user/{id}", remove);
    m_demo.routeTunnelled("DELETE", "/v3/feedgroup/user/{id}/{*rest}", remove);
    // After the routes above, which would take "prepare" for a group id.
    m_demo.routeTunnelled(
        "DELETE", "/v3/feedgroup/user/prepare/{id}", [&s](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            if (!number(request, "id", &id))
                return DemoService::badRequest();
            // Filled by prepareLeave(). If that call stood among the arguments of answerOf(), C++
            // would leave their order open and the object could be sent still empty.
            QJsonObject answer;
            const auto result = s.prepareLeave(id, user, &answer); // before the answer is copied
            return answerOf(result, TestReply::json(answer));
        });
}

/*
 * Answers the demo service's calls for schedules, to-dos and the notices of both. Construction
 * fills m_items from the built-in seed; install() must then run to register the handlers. A
 * handler checks the request's numbers and texts, in many cases also the caller's approved
 * membership of the team, and leaves the stored data to m_items. An empty object, a zero id or
 * false from there becomes a not-found answer. The to-do box, the change logs and the notices
 * share one paging helper, which needs its list already in display order.
 */
#include "DemoScheduleRoutes.h"

#include "DemoSeed.h"
#include "DemoService.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>

namespace {

// Reads an id from the path. Zero and negative numbers are refused like text that is no number, so
// a handler can keep 0 for "none given". After a failed parse out holds 0.
bool number(const TestRequest& request, const char* name, qint64* out)
{
    bool ok = false;
    *out = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok && *out > 0;
}

// The fallback stands in for a missing key as well as for text that is no number. Negative numbers
// pass through, so a caller with a lower bound has to test it.
qint64 queryNumber(const TestRequest& request, const char* key, qint64 fallback)
{
    bool ok = false;
    const qint64 n = request.query.queryItemValue(QLatin1String(key)).toLongLong(&ok);
    return ok ? n : fallback;
}

// Decodes percent escapes fully, so a search for "a%20b" looks for "a b". A missing key gives an
// empty text, the same as a key without a value; where the difference counts, the handlers ask
// hasQueryItem() first.
QString queryText(const TestRequest& request, const char* key)
{
    return request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// The text must name a real day: 20240229 passes, 20230229 does not. The fixed width of eight
// digits is what lets the search compare days as plain text.
bool isDay(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid();
}

// Hours and minutes on the 24-hour clock: 0930 and 2359 pass, 2400 does not.
bool isClock(const QString& text)
{
    return QTime::fromString(text, QStringLiteral("HHmm")).isValid();
}

// A page of a newest-first list: the first `count`, or those after (way 1)
// or before (way 2) the entry `start`.
QJsonArray page(const QVector<QJsonObject>& list, const char* idKey, int count, int way, qint64 start)
{
    QJsonArray out;
    int from = 0;
    int to = list.size();
    // A start of 0 means no anchor entry, so the window stays the whole list.
    if (start != 0) {
        int at = -1;
        for (int i = 0; i < list.size(); ++i) {
            // Ids sit in the JSON as doubles and are turned back into whole numbers to compare.
            if (qint64(list.at(i).value(QLatin1String(idKey)).toDouble()) == start)
                at = i;
        }
        // An anchor that is no longer in the list gives an empty page. Falling back to the first
        // page would hand the client rows it already shows.
        if (at < 0)
            return out;
        if (way == 2)
            to = at;
        else
            from = at + 1;
    }
    // Going back, the page has to end right before the anchor: with the anchor at index 7 and a
    // count of 3 it holds the indexes 4 to 6, not 0 to 2.
    if (way == 2 && count > 0)
        from = qMax(from, to - count);
    // A count of 0 or less sets no limit.
    for (int i = from; i < to && (count <= 0 || out.size() < count); ++i)
        out.append(list.at(i));
    return out;
}

// The schedule as the client writes it; false when a key it always sends is missing or wrong.
bool readSchedule(const QJsonObject& body, QJsonObject* out)
{
    static const char* const kTexts[]
        = { "title", "description", "place", "startDate", "endDate", "startTime", "endTime", "repeatStatus" };
    // A missing key yields an undefined value, which is no string, so this one test covers both
    // missing and wrongly typed texts.
    for (const char* key : kTexts) {
        if (!body.value(QLatin1String(key)).isString())
            return false;
    }
    if (!isDay(body.value("startDate").toString()) || !isDay(body.value("endDate").toString())
        || !isClock(body.value("startTime").toString()) || !isClock(body.value("endTime").toString())
        || !body.value("allTime").isBool() || !body.value("attendees").isArray()
        || body.value("title").toString().trimmed().isEmpty())
        return false;
    static const QStringList kRepeats { "NONE", "DAY", "WEEK", "MONTH", "YEAR" };
    if (!kRepeats.contains(body.value("repeatStatus").toString()))
        return false;
    // Only the keys named here are copied, so anything else in the body never reaches the store.
    QJsonObject s;
    for (const char* key : { "teamSeq", "title", "description", "place", "startDate", "endDate", "startTime",
                             "endTime", "allTime", "repeatStatus", "repeatType", "repeatInfo", "repeatPeriod",
                             "repeatEndDate", "attendees" }) {
        const QJsonValue v = body.value(QLatin1String(key));
        // A key the body leaves out is written as an empty text, so a schedule that passes has
        // every one of these keys.
        s.insert(QLatin1String(key), v.isUndefined() ? QJsonValue(QString()) : v);
    }
    // The period is a number, so 0 replaces the empty text the loop has just written for it.
    if (!body.contains("repeatPeriod"))
        s.insert("repeatPeriod", 0);
    *out = s;
    return true;
}

// An empty state is accepted when a to-do is made, where it stands for PLAN, but not when one is
// changed.
bool validState(const QJsonValue& v, bool emptyAllowed)
{
    static const QStringList kStates { "PLAN", "PROGRESS", "DONE", "HOLD" };
    return v.isString() && (kStates.contains(v.toString()) || (emptyAllowed && v.toString().isEmpty()));
}

// Date and time have fixed widths, so the joined texts sort by time: "202405010930" comes before
// "202405011400", and both before "202405020000".
QString daySort(const QJsonObject& s)
{
    return s.value("startDate").toString() + s.value("startTime").toString();
}

} // namespace

DemoScheduleRoutes::DemoScheduleRoutes(DemoService& demo)
    : QObject(&demo), m_demo(demo), m_store(demo.store()), m_items(demo.clock(), demo.events())
{
    // A seed that does not load is reported in the log and nothing more; construction goes on and
    // the routes can still be installed.
    QString error;
    if (!loadSeed(QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error))
        qWarning("demo service: the built-in calendar are broken: %s", qPrintable(error));
}

bool DemoScheduleRoutes::loadSeed(const QJsonObject& seed, QString* error)
{
    // A seed without a "calendar" object hands an empty one to the loader.
    return m_items.load(seed.value("calendar").toObject(), error);
}

// Holds for an approved membership alone: an unknown user, a user outside the team and a
// membership in any other status all give false. The handlers rely on this for the caller as well
// as for the persons a request names.
bool DemoScheduleRoutes::member(qint64 user, qint64 team) const
{
    DemoUser u;
    if (!m_store.user(user, &u))
        return false;
    const DemoMembership* m = u.membership(team);
    return m && m->status == QLatin1String("approval");
}

void DemoScheduleRoutes::install()
{
    installSchedules();
    installTodos();
    installInforms(QStringLiteral("schedule"));
    installInforms(QStringLiteral("todo"));
}

void DemoScheduleRoutes::installSchedules()
{
    m_demo.routeSignedIn("GET", "/v3/schedule", [this](qint64 user, const TestRequest& request) {
        const QJsonObject s = m_items.schedule(queryNumber(request, "scheduleSeq", 0));
        // An entry that does not exist gives 404, one the user may not see gives 403. The order
        // matters, since seesSchedule() is asked about the entry found.
        if (s.isEmpty())
            return DemoService::notFound();
        if (!m_items.seesSchedule(user, s))
            return DemoService::error("permission_denied", 403);
        QJsonObject shown = s;
        // One occurrence of a series carries its own day.
        const QString day = queryText(request, "startDate");
        // A weekly entry that starts on 20240506, asked for with startDate=20240513, is answered
        // with 20240513 as both its start and its end. The change is made to a copy, so the stored
        // series keeps its own days. A missing or malformed day leaves the entry as stored.
        if (isDay(day) && shown.value("repeatStatus") != QLatin1String("NONE")) {
            shown.insert("startDate", day);
            shown.insert("endDate", day);
        }
        return TestReply::json(QJsonObject { { "result", shown } });
    });

    m_demo.routeSignedIn("GET", "/v3/schedule/holiday", [this](qint64, const TestRequest& request) {
        const qint64 year = queryNumber(request, "year", 0);
        // A missing year reads as 0 and is refused here too. The bounds also keep the value well
        // within an int for the call below.
        if (year < 1900 || year > 9999)
            return DemoService::badRequest();
        const QJsonArray list = m_items.holidays(int(year));
        // A year without holidays is a success without a body, not an empty list.
        return list.isEmpty() ? TestReply::empty(204) : TestReply::json(QJsonObject { { "result", list } });
    });

    m_demo.routeSignedIn("GET", "/v3/schedule/search", [this](qint64 user, const TestRequest& request) {
        // The keys must be present but may be empty; an empty search text or day switches that
        // filter off.
        for (const char* key : { "team", "search", "sort", "orderBy", "startDate", "endDate" }) {
            if (!request.query.hasQueryItem(QLatin1String(key)))
                return DemoService::badRequest();
        }
        const qint64 team = queryNumber(request, "team", 0);
        if (!member(user, team))
            return DemoService::error("invalid_team", 403);
        const QString text = queryText(request, "search");
        const QString from = queryText(request, "startDate");
        const QString to = queryText(request, "endDate");
        QVector<QJsonObject> hits;
        // Each entry is taken as a copy, because the keys added below belong to the answer and not
        // to the stored entry.
        for (QJsonObject s : m_items.schedulesOf(user, team)) {
            if (!text.isEmpty() && !s.value("title").toString().contains(text, Qt::CaseInsensitive))
                continue;
            // An entry stays if it overlaps the range at all: one from 20240430 to 20240502 is a
            // hit for 20240501 to 20240531. Both bounds are inclusive.
            if ((!from.isEmpty() && s.value("endDate").toString() < from)
                || (!to.isEmpty() && s.value("startDate").toString() > to))
                continue;
            s.insert("userSeq", user);
            s.insert("remindSend", "YES");
            s.insert("url", QStringLiteral("/schedule/%1").arg(qint64(s.value("scheduleSeq").toDouble())));
            hits.append(s);
        }
        const bool descending = queryText(request, "orderBy") == QLatin1String("DESC");
        // Descending order swaps the operands instead of negating the result. The comparison stays
        // strict, as the sort requires, and entries with the same start keep their order in both
        // directions.
        std::stable_sort(hits.begin(), hits.end(), [descending](const QJsonObject& a, const QJsonObject& b) {
            return descending ? daySort(b) < daySort(a) : daySort(a) < daySort(b);
        });
        QJsonArray list;
        for (const QJsonObject& s : hits)
            list.append(s);
        return TestReply::json(QJsonObject { { "result", list } });
    });

    m_demo.routeSignedIn("POST", "/v3/schedule", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        QJsonObject s;
        if (!DemoService::readJson(request, &body) || !readSchedule(body, &s))
            return DemoService::badRequest();
        const qint64 team = qint64(body.value("teamSeq").toDouble());
        if (!member(user, team))
            return DemoService::error("invalid_team", 403);
        QVector<qint64> refused;
        // The loop goes through all attendees before it answers, so the client gets every refused
        // id at once and nothing is stored if there is one.
        for (const QJsonValue& v : body.value("attendees").toArray()) {
            if (!member(qint64(v.toDouble()), team))
                refused.append(qint64(v.toDouble()));
        }
        if (!refused.isEmpty()) {
            QJsonArray ids;
            for (qint64 id : refused)
                ids.append(id);
            return TestReply::json(QJsonObject { { "error", "invalid_users" }, { "invalid_users", ids } },
                                   403);
        }
        // What a user makes, the service reminds of.
        const qint64 id = m_items.addSchedule(user, s);
        m_items.remindOf(id);
        return TestReply::json(QJsonObject { { "result", id } });
    });

    m_demo.routeTunnelled("PUT", "/v3/schedule", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        QJsonObject s;
        const qint64 id = queryNumber(request, "scheduleSeq", 0);
        // A change knows two scopes, while a removal also takes ALL. The scope is only checked:
        // with either value the entry itself is changed.
        const QString scope = queryText(request, "changeType");
        if (!DemoService::readJson(request, &body) || !readSchedule(body, &s)
            || (scope != QLatin1String("CURRENT") && scope != QLatin1String("AFTER")))
            return DemoService::badRequest();
        // The team of an entry never changes.
        s.remove("teamSeq");
        // The schedule passed on is a full set of keys apart from the team. A repeat field the
        // body leaves out arrives as an empty text, or 0 for the period, and not as a missing key.
        if (!m_items.changeSchedule(user, id, s))
            return DemoService::notFound();
        return TestReply::json(QJsonObject { { "result", id } });
    });

    m_demo.routeTunnelled("DELETE", "/v3/schedule", [this](qint64 user, const TestRequest& request) {
        // The scope is mandatory, since a missing one reads as an empty text and is not in the
        // list.
        static const QStringList kScopes { "CURRENT", "AFTER", "ALL" };
        if (!kScopes.contains(queryText(request, "changeType")))
            return DemoService::badRequest();
        // Every scope removes the whole entry here: the demo keeps no separate occurrences.
        return m_items.removeSchedule(user, queryNumber(request, "scheduleSeq", 0)) ? TestReply::empty(204)
                                                                                    : DemoService::notFound();
    });
}

void DemoScheduleRoutes::installTodos()
{
    // Registered first: the fixed paths below take precedence over "{todo}".
    m_demo.routeSignedIn("GET", "/v3/todo/{todo}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "todo", &id))
            return DemoService::badRequest();
        const QJsonObject t = m_items.todo(id);
        // Looked up first, so that 404 means no such to-do and 403 means one that exists but is
        // not the user's to see.
        if (t.isEmpty())
            return DemoService::notFound();
        if (!m_items.seesTodo(user, t))
            return DemoService::error("permission_denied", 403);
        return TestReply::json(QJsonObject { { "result", t } });
    });

    m_demo.routeTunnelled("DELETE", "/v3/todo/{todo}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "todo", &id))
            return DemoService::badRequest();
        // Any refusal by the store reaches the client as 404; success has no body.
        return m_items.removeTodo(user, id) ? TestReply::empty(204) : DemoService::notFound();
    });

    m_demo.routeSignedIn("POST", "/v3/todo", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        // The description must be sent but may be empty, whereas a title of nothing but spaces is
        // refused. The state has to be a text as well, though an empty one will do.
        if (!DemoService::readJson(request, &body) || !body.value("title").isString()
            || body.value("title").toString().trimmed().isEmpty() || !body.value("deadline").isDouble()
            || !body.value("users").isArray() || !body.value("description").isString()
            || !validState(body.value("todoType"), true))
            return DemoService::badRequest();
        const qint64 team = qint64(body.value("team").toDouble());
        if (!member(user, team))
            return DemoService::error("invalid_team", 403);
        QJsonArray users;
        // Persons come as numbers here, unlike in a change. The loop stops at the first one who is
        // no number or no approved member, so the answer names just that one, and nothing has been
        // stored yet.
        for (const QJsonValue& v : body.value("users").toArray()) {
            if (!v.isDouble() || !member(qint64(v.toDouble()), team))
                return TestReply::json(
                    QJsonObject { { "error", "invalid_users" }, { "invalid_users", QJsonArray { v } } }, 403);
            users.append(v);
        }
        const QString state = body.value("todoType").toString();
        // The request and the stored entry use different names: "team" becomes "teamSeq",
        // "description" becomes "describe" and "users" becomes "assignUsers".
        const QJsonObject t { { "teamSeq", team },
                              { "title", body.value("title") },
                              { "describe", body.value("description") },
                              { "deadline", body.value("deadline") },
                              { "assignUsers", users },
                              { "todoType", state.isEmpty() ? QStringLiteral("PLAN") : state } };
        return TestReply::json(QJsonObject { { "result", m_items.addTodo(user, t) } });
    });

    m_demo.routeTunnelled("PUT", "/v3/todo/{todo}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        QJsonObject body;
        if (!number(request, "todo", &id) || !DemoService::readJson(request, &body))
            return DemoService::badRequest();
        // Every field is optional in a change, so each is tested only if it is there. The state
        // may not be empty here, because no default is filled in.
        if ((body.contains("title") && !body.value("title").isString())
            || (body.contains("deadline") && !body.value("deadline").isDouble())
            || (body.contains("description") && !body.value("description").isString())
            || (body.contains("todoType") && !validState(body.value("todoType"), false))
            || (body.contains("users") && !body.value("users").isArray()))
            return DemoService::badRequest();
        // The stored entry is needed before the persons can be checked: its team decides who may
        // be assigned, and a team named in the body plays no part in that.
        const QJsonObject t = m_items.todo(id);
        if (t.isEmpty())
            return DemoService::notFound();
        // A change names the persons as decimal texts.
        if (body.contains("users")) {
            QJsonArray users;
            for (const QJsonValue& v : body.value("users").toArray()) {
                bool ok = false;
                // The text "12" becomes the number 12. A JSON number is refused, as toString()
                // gives an empty text for it.
                const qint64 u = v.toString().toLongLong(&ok);
                if (!v.isString() || !ok || !member(u, qint64(t.value("teamSeq").toDouble())))
                    return TestReply::json(
                        QJsonObject { { "error", "invalid_users" }, { "invalid_users", QJsonArray { v } } },
                        403);
                users.append(u);
            }
            // The checked numbers take the place of the texts, so the store gets persons as
            // numbers from both the create and the change call.
            body.insert("users", users);
        }
        // The body goes on under the request's own field names, not the stored ones that the
        // create call uses.
        return m_items.changeTodo(user, id, body) ? TestReply::json(QJsonObject {}) : DemoService::notFound();
    });

    m_demo.routeSignedIn("GET", "/v3/todo/{todo}/changelog", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "todo", &id))
            return DemoService::badRequest();
        const QJsonObject t = m_items.todo(id);
        if (t.isEmpty())
            return DemoService::notFound();
        // The log is shown to whoever may see the to-do itself.
        if (!m_items.seesTodo(user, t))
            return DemoService::error("permission_denied", 403);
        // Newest first, as the window pages back from its first row.
        QVector<QJsonObject> log = m_items.changeLog(id);
        // page() counts from the front, so the order has to be turned before the cut. With entries
        // 1 to 30 and the default count of 20, the first page holds 30 down to 11; start=11 with
        // way=1 then gives 10 down to 1.
        std::reverse(log.begin(), log.end());
        const int way = int(queryNumber(request, "way", 0));
        const QJsonArray list = page(log, "changeLogSeq", int(queryNumber(request, "count", 20)),
                                     way == 1 ? 1 : way, queryNumber(request, "start", 0));
        return TestReply::json(QJsonObject { { "result", QJsonObject { { "changeLogList", list } } } });
    });

    m_demo.routeSignedIn(
        "POST", "/v3/todo/{todo}/changelog", [this](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            QJsonObject body;
            if (!number(request, "todo", &id) || !DemoService::readJson(request, &body)
                || !body.value("detail").isString() || body.value("detail").toString().trimmed().isEmpty())
                return DemoService::badRequest();
            // The new entry's number is the answer; 0 means that nothing was added.
            const qint64 entry = m_items.addComment(user, id, body.value("detail").toString());
            return entry ? TestReply::json(QJsonObject { { "result", entry } }) : DemoService::notFound();
        });

    m_demo.routeTunnelled("PUT", "/v3/todo/{todo}/changelog/{entry}",
                          [this](qint64 user, const TestRequest& request) {
                              qint64 id = 0;
                              qint64 entry = 0;
                              QJsonObject body;
                              // Both the to-do and the entry must be named by positive numbers.
                              // The detail is tested only if it is sent.
                              if (!number(request, "todo", &id) || !number(request, "entry", &entry)
                                  || !DemoService::readJson(request, &body)
                                  || (body.contains("detail") && !body.value("detail").isString()))
                                  return DemoService::badRequest();
                              return m_items.changeComment(user, id, entry, body.value("detail").toString())
                                  ? TestReply::json(QJsonObject {})
                                  : DemoService::notFound();
                          });

    m_demo.routeTunnelled(
        "DELETE", "/v3/todo/{todo}/changelog/{entry}", [this](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            qint64 entry = 0;
            // The to-do's number goes along with the entry's, so the store can tell which log is
            // meant.
            if (!number(request, "todo", &id) || !number(request, "entry", &entry))
                return DemoService::badRequest();
            return m_items.removeComment(user, id, entry) ? TestReply::empty(204) : DemoService::notFound();
        });

    m_demo.routeSignedIn("GET", "/v3/todo/box", [this](qint64 user, const TestRequest& request) {
        static const QStringList kFilters { "ALL", "PLAN", "PROGRESS", "DONE", "HOLD" };
        static const QStringList kSorts { "TODO", "DEADLINE", "UPDATED" };
        const qint64 team = queryNumber(request, "team", 0);
        if (team != 0 && !member(user, team))
            return DemoService::error("invalid_team", 403);
        const QString filter
            = request.query.hasQueryItem("todoType") ? queryText(request, "todoType") : "ALL";
        const QString sort = request.query.hasQueryItem("sort") ? queryText(request, "sort") : "UPDATED";
        // Anything but ASC, a missing key included, sorts from the highest value down, so the
        // plain call lists the latest update first.
        const bool ascending = queryText(request, "orderBy") == QLatin1String("ASC");
        // An unknown filter or sort name is an error and does not fall back to the default, which
        // holds for a missing key only.
        if (!kFilters.contains(filter) || !kSorts.contains(sort))
            return DemoService::badRequest();
        const QString text = queryText(request, "search");
        QVector<QJsonObject> rows;
        for (const QJsonObject& t : m_items.todosOf(user, team)) {
            if ((filter == QLatin1String("ALL") || t.value("todoType") == filter)
                && (text.isEmpty() || t.value("title").toString().contains(text, Qt::CaseInsensitive)))
                rows.append(t);
        }
        const QString key = sort == QLatin1String("TODO") ? QStringLiteral("todoSeq")
            : sort == QLatin1String("DEADLINE")           ? QStringLiteral("deadline")
                                                          : QStringLiteral("lastUpdate");
        // Sorting has to come before paging, because the page starts after the row whose id is
        // given, wherever that row stands in this order. That row must still pass the same team,
        // state and search filters, or the page comes back empty. Rows with equal values keep
        // their order, so repeated calls do not shuffle them.
        std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
            const double x = a.value(key).toDouble();
            const double y = b.value(key).toDouble();
            return ascending ? x < y : y < x;
        });
        // The box pages on from its last row.
        const QJsonArray list = page(rows, "todoSeq", int(queryNumber(request, "count", 0)), 1,
                                     queryNumber(request, "start", 0));
        return TestReply::json(QJsonObject { { "result", QJsonObject { { "todoList", list } } } });
    });
}

void DemoScheduleRoutes::installInforms(const QString& kind)
{
    const QString base = QStringLiteral("/v3/%1/inform").arg(kind);
    // The kind is captured by value, as the handler runs long after this call has returned and the
    // reference would be gone.
    m_demo.routeSignedIn("GET", base, [this, kind](qint64 user, const TestRequest& request) {
        const qint64 team = queryNumber(request, "team", 0);
        const int count = int(queryNumber(request, "count", 0));
        if (!member(user, team) || count < 0)
            return DemoService::error("invalid_team", 403);
        const int way = int(queryNumber(request, "way", 0));
        QJsonArray list = page(m_items.informs(kind, user, team), "notiSeq", count, way,
                               queryNumber(request, "start", 0));
        // Both panels take their first and newer pages oldest first, each new
        // row going on top.
        if (way != 1) {
            // With notices 9 down to 1, a first page of 3 is cut as 9, 8, 7 and sent as 7, 8, 9.
            // Start 5 with way=2 and count 2 cuts 7, 6 and sends 6, 7. An older page (way=1) stays
            // newest first: after 7 come 6, 5, 4.
            QJsonArray ascending;
            for (auto it = list.constEnd(); it != list.constBegin();)
                ascending.append(*--it);
            list = ascending;
        }
        return TestReply::json(QJsonObject { { "result", QJsonObject { { "notis", list } } } });
    });

    m_demo.routeTunnelled("PUT", base, [this, kind](qint64 user, const TestRequest& request) {
        QJsonObject body;
        // All three values must be JSON numbers; a number sent as text is refused.
        if (!DemoService::readJson(request, &body) || !body.value("team").isDouble()
            || !body.value("notifySeq").isDouble() || !body.value("status").isDouble())
            return DemoService::badRequest();
        return m_items.setInformStatus(kind, user, qint64(body.value("team").toDouble()),
                                       qint64(body.value("notifySeq").toDouble()),
                                       body.value("status").toInt())
            ? TestReply::json(QJsonObject {})
            : DemoService::notFound();
    });

    // One handler serves both removal paths. noti stays 0 on the path without a number, which
    // means no single notice is named.
    const auto remove = [this, kind](qint64 user, const TestRequest& request) {
        qint64 noti = 0;
        // The parameter exists only on the longer path, so it is asked for before it is read;
        // otherwise each removal of many would be refused.
        if (request.params.contains("noti") && !number(request, "noti", &noti))
            return DemoService::badRequest();
        // The type is required on both paths, even where one notice is named.
        const QString type = queryText(request, "type");
        if (type != QLatin1String("ALL") && type != QLatin1String("READ"))
            return DemoService::badRequest();
        const int removed = m_items.removeInforms(kind, user, queryNumber(request, "team", 0), noti, type);
        // Removing a named notice that is not there is a 404. Removing many succeeds even if there
        // was nothing to remove, so the client can repeat it without an error.
        return noti != 0 && removed == 0 ? DemoService::notFound() : TestReply::empty(204);
    };
    m_demo.routeTunnelled("DELETE", base, remove);
    m_demo.routeTunnelled("DELETE", base + QStringLiteral("/{noti}"), remove);
}

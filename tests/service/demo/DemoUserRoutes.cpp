/*
 * Serves a signed-in user's settings (alert, bookmarks, links, reminders), calendar, presence and
 * unread counts as routes of the demo service, and pushes schedule reminders from a timer. The
 * constructor loads the seeded settings, looks up the schedule store and starts the timer;
 * install() then registers the routes. Handlers check the form of a request first and answer 400,
 * then the team membership and answer 403, and only then read or change anything. Settings live in
 * m_settings, people and rooms in m_store, schedules and to-dos in m_items, which is tested for
 * null before use. nthOccurrence() lays out repeating schedules for both the calendar and the
 * reminders, so the two agree on the days.
 */
#include "DemoUserRoutes.h"

#include "DemoFeedRoutes.h"
#include "DemoNoteRoutes.h"
#include "DemoScheduleRoutes.h"
#include "DemoSeed.h"
#include "DemoService.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

// JSON numbers arrive as doubles, so the round trip through qint64 finds a fraction: 3.0 comes
// back as 3.0 and passes, 3.5 comes back as 3.0 and fails. Text such as "3", true, null and a
// missing key fail at isDouble().
bool isWhole(const QJsonValue& v)
{
    return v.isDouble() && v.toDouble() == double(qint64(v.toDouble()));
}

// Parses a number from the route's path. Missing or non-numeric text clears ok, and "0" or "-4"
// parse but are refused. *out is written even on failure, so callers must go by the result and not
// by the value.
bool positiveParam(const TestRequest& request, const char* name, qint64* out)
{
    bool ok = false;
    *out = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok && *out > 0;
}

// An absent key or text of another form gives an invalid date, which the caller has to test with
// isValid().
QDate queryDay(const TestRequest& request, const char* key)
{
    return QDate::fromString(request.query.queryItemValue(QLatin1String(key)), QStringLiteral("yyyyMMdd"));
}

// The groups as the client writes them: a name and null or a list of id pairs.
bool readGroups(const QByteArray& body, QJsonArray* out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    // Collected locally and handed over only at the end, so that one bad group refuses the whole
    // body and leaves *out untouched.
    QJsonArray groups;
    for (const QJsonValue& g : doc.array()) {
        const QJsonObject o = g.toObject();
        const QJsonValue users = o.value("users");
        // An explicit null passes and becomes an empty list below, because toArray() of null is
        // empty. A missing "users" is undefined rather than null, so it is refused.
        if (!o.value("path").isString() || !(users.isNull() || users.isArray()))
            return false;
        QJsonArray ids;
        for (const QJsonValue& u : users.toArray()) {
            const QJsonObject pair = u.toObject();
            if (!isWhole(pair.value("team_idx")) || !isWhole(pair.value("user_idx")))
                return false;
            // Only the id pair is kept. Names, numbers and states a client sends along are dropped
            // here, and the bookmark reader fills them in again from the store on each read.
            ids.append(QJsonObject { { "team_idx", pair.value("team_idx") },
                                     { "user_idx", pair.value("user_idx") } });
        }
        groups.append(QJsonObject { { "path", o.value("path") }, { "users", ids } });
    }
    *out = groups;
    return true;
}

// All or nothing, like readGroups(). An empty array is valid and yields an empty list, while a
// missing "direct_urls" is refused. Fields other than the name and the URL are dropped.
bool readLinks(const QJsonObject& body, QJsonArray* out)
{
    if (!body.value("direct_urls").isArray())
        return false;
    QJsonArray links;
    for (const QJsonValue& v : body.value("direct_urls").toArray()) {
        const QJsonObject l = v.toObject();
        if (!l.value("name").isString() || !l.value("url").isString())
            return false;
        links.append(QJsonObject { { "name", l.value("name") }, { "url", l.value("url") } });
    }
    *out = links;
    return true;
}

// Accepts a non-empty list in which each entry has a known kind, YES or NO as its view and a whole
// number of minutes from 0 up; one bad entry refuses them all. An entry that carries "status" is
// refused too: remindSchedules() goes by that field, and the client may not set it here. Accepted
// entries are kept as sent, with any further fields.
bool readReminds(const QJsonObject& body, QJsonArray* out)
{
    static const QStringList kinds { "TO_DO", "SCHEDULE", "VOTE" };
    const QJsonArray list = body.value("remindInfoList").toArray();
    if (list.isEmpty())
        return false;
    QJsonArray entries;
    for (const QJsonValue& v : list) {
        const QJsonObject r = v.toObject();
        const QString view = r.value("contentView").toString();
        if (!kinds.contains(r.value("remindType").toString()) || (view != "YES" && view != "NO")
            || !isWhole(r.value("minute")) || r.value("minute").toInt() < 0 || r.contains("status"))
            return false;
        entries.append(r);
    }
    *out = entries;
    return true;
}

// The n-th occurrence of a series, counted from the start so that a monthly
// one of the 31st does not drift to the 28th; invalid past the only one of a
// schedule that does not repeat.
QDate nthOccurrence(const QString& repeat, const QDate& start, int n)
{
    if (repeat == QLatin1String("DAY"))
        return start.addDays(n);
    if (repeat == QLatin1String("WEEK"))
        return start.addDays(7 * n);
    // addMonths() cuts to the last day of a shorter month. From 31 January, n = 1 gives 28 or 29
    // February, and n = 2 gives 31 March again, since each step counts from the start and not from
    // the step before.
    if (repeat == QLatin1String("MONTH"))
        return start.addMonths(n);
    if (repeat == QLatin1String("YEAR"))
        return start.addYears(n);
    // Any other repeat text, the empty one included, means a single occurrence. The invalid date
    // for n = 1 is what ends the callers' loops and tells them that the schedule does not repeat.
    return n == 0 ? start : QDate();
}

// One occurrence of a schedule from its day on, as the calendar lists it.
QJsonObject occurrence(const QJsonObject& s, const QDate& start, int days)
{
    // A copy with only the dates moved. `days` is the distance from the first to the last day, so
    // 0 is a one-day schedule, and a schedule from the 10th to the 12th has 2: its occurrence on
    // the 17th ends on the 19th.
    QJsonObject o = s;
    o.insert("startDate", start.toString("yyyyMMdd"));
    o.insert("endDate", start.addDays(days).toString("yyyyMMdd"));
    return o;
}

} // namespace

DemoUserRoutes::DemoUserRoutes(DemoService& demo) : QObject(&demo), m_demo(demo), m_store(demo.store())
{
    // The lookup happens once, so the schedule routes must already be children of the service when
    // this object is made. The store still belongs to those routes; only its address is kept.
    for (QObject* child : demo.children()) {
        if (auto* schedules = dynamic_cast<DemoScheduleRoutes*>(child))
            m_items = &schedules->store();
    }
    QString error;
    // Broken built-in settings are logged and do not stop the service from starting.
    if (!loadSeed(QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error))
        qWarning("demo service: the built-in user settings are broken: %s", qPrintable(error));
    // One look a second, so a reminder goes out within about a second of its due time while the
    // event loop runs.
    m_remindTimer.setInterval(1000);
    QObject::connect(&m_remindTimer, &QTimer::timeout, this, [this] { remindSchedules(); });
    m_remindTimer.start();
}

// Looks at each reminded schedule for its creator and attendees, finds the occurrence that is next
// or has just begun, and pushes one "remind" event per person once that person's own lead time is
// reached. m_reminded remembers what went out, since the timer calls this every second.
void DemoUserRoutes::remindSchedules()
{
    if (!m_items)
        return;
    // An occurrence is due from its reminder time until a minute after its
    // start; a later look finds it past and leaves it.
    constexpr qint64 kGraceSecs = 60;
    // The service's clock and not the system's, so that due times follow the demo's time.
    const qint64 now = m_demo.clock().nowSecs();
    for (const QJsonObject& s : m_items->remindedSchedules()) {
        const qint64 id = qint64(s.value("scheduleSeq").toDouble());
        const qint64 team = qint64(s.value("teamSeq").toDouble());
        const QDate first = QDate::fromString(s.value("startDate").toString(), "yyyyMMdd");
        // An all-day schedule counts as starting at midnight, so a lead of 10 minutes reminds at
        // 23:50 on the day before.
        const QTime at = s.value("allTime").toBool()
            ? QTime(0, 0)
            : QTime::fromString(s.value("startTime").toString(), "HHmm");
        // Without a readable day and time there is no start to count from, so the schedule is
        // passed over. Other schedules still get their turn.
        if (!first.isValid() || !at.isValid())
            continue;
        const QString repeat = s.value("repeatStatus").toString();
        const QDate last = QDate::fromString(s.value("repeatEndDate").toString(), "yyyyMMdd");
        // The creator comes first, and the check below keeps each person in the list once, also
        // when the creator is among the attendees.
        QVector<qint64> people { qint64(s.value("creatorSeq").toDouble()) };
        for (const QJsonValue& v : s.value("attendees").toArray()) {
            if (!people.contains(qint64(v.toDouble())))
                people.append(qint64(v.toDouble()));
        }
        for (qint64 user : qAsConst(people)) {
            // The last "SCHEDULE" entry wins. A user without one keeps an empty object, whose
            // status is not YES, and so gets no reminder.
            QJsonObject setting;
            for (const QJsonValue& r : m_settings.reminds(user)) {
                if (r.toObject().value("remindType") == QLatin1String("SCHEDULE"))
                    setting = r.toObject();
            }
            if (setting.value("status").toString() != QLatin1String("YES"))
                continue;
            // Minutes to seconds, to match the clock: 10 minutes give 600.
            const qint64 lead = 60 * qint64(setting.value("minute").toDouble());
            // The first occurrence not yet over; a series is walked from its
            // start, as far as a long daily one takes.
            for (int n = 0; n < 20000; ++n) {
                // The bound of 20000 steps covers about 54 years of a daily series and keeps the
                // walk finite when a series has no end date.
                const QDate day = nthOccurrence(repeat, first, n);
                // An invalid day ends a schedule that does not repeat. The end date is inclusive
                // and is not applied to n = 0, so the first occurrence stands whatever the end
                // date says; an unreadable end date means no end.
                if (!day.isValid() || (n > 0 && last.isValid() && day > last))
                    break;
                // Day and time are taken as local time of the machine and turned into seconds
                // since the epoch, the unit of the clock above.
                const qint64 start = QDateTime(day, at).toSecsSinceEpoch();
                // With a start at 09:00 and a lead of 600 seconds, the reminder may go out from
                // 08:50:00 until just before 09:01:00. From 09:01:00 on, this occurrence is
                // skipped and the next one is looked at.
                if (start + kGraceSecs <= now)
                    continue;
                // The start is part of the key, so each occurrence of a series reminds once, and a
                // schedule moved to another time reminds again. Without the key the event would be
                // repeated every second while it is due.
                const QString key = QStringLiteral("%1/%2/%3").arg(user).arg(id).arg(start);
                if (start - lead <= now && !m_reminded.contains(key)) {
                    m_reminded.insert(key);
                    // Goes to this user alone. "startDate" is the day of this occurrence and not
                    // of the series, and "startTime" is in epoch seconds, unlike the "HHmm" text
                    // in the schedule.
                    m_demo.events().push(
                        { user },
                        DemoEvents::record(QStringLiteral("schedule"), QStringLiteral("remind"),
                                           QJsonObject { { "team", team },
                                                         { "schedule", id },
                                                         { "startDate", day.toString("yyyyMMdd") },
                                                         { "title", s.value("title") },
                                                         { "contentView", setting.value("contentView") },
                                                         { "startTime", start } }));
                }
                // Stops at the first occurrence that is not over, whether it was due or not; the
                // later ones get their turn when this one has passed.
                break;
            }
        }
    }
}

// Switches that make GET (read) and POST (write) of the reminder settings answer 500 until they
// are set back. A failed write stores nothing.
void DemoUserRoutes::setRemindFailures(bool read, bool write)
{
    m_failRemindRead = read;
    m_failRemindWrite = write;
}

// Reads only the "user_settings" part of the seed. When the key is missing, the settings are
// loaded from an empty object.
bool DemoUserRoutes::loadSeed(const QJsonObject& seed, QString* error)
{
    return m_settings.load(seed.value("user_settings").toObject(), error);
}

// The membership must be in state "approval": somebody who left or was blocked still has a
// membership record but does not count. The pointer leads into the local copy `u`, so it must not
// outlive this call.
bool DemoUserRoutes::member(qint64 user, qint64 team) const
{
    DemoUser u;
    if (!m_store.user(user, &u))
        return false;
    const DemoMembership* m = u.membership(team);
    return m && m->status == QLatin1String("approval");
}

// The constructor registers no routes, so none of them answer before this call.
void DemoUserRoutes::install()
{
    installSettings();
    installCalendar();
    installPresence();
    installNews();
}

void DemoUserRoutes::installSettings()
{
    m_demo.routeSignedIn("GET", "/v3/user/alert", [this](qint64 user, const TestRequest&) {
        return TestReply::json(
            QJsonObject { { "alert", QJsonObject { { "note", m_settings.alert(user) ? 1 : 0 } } } });
    });
    m_demo.routeTunnelled("PUT", "/v3/user/alert", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        if (!DemoService::readJson(request, &body))
            return DemoService::badRequest();
        const QJsonValue note = body.value("alert").toObject().value("note");
        // The integers 1 and 0 only.
        if (!isWhole(note) || (note.toInt() != 0 && note.toInt() != 1))
            return DemoService::badRequest();
        // Stored before the event goes out, so that a device that reads its settings on hearing it
        // gets the new value.
        m_settings.setAlert(user, note.toInt() == 1);
        // The user's other devices read their push settings again.
        m_demo.events().push({ user },
                             DemoEvents::record("user", "changepush", QJsonObject { { "user", user } }));
        return TestReply::json(QJsonObject());
    });

    // The favourites come back with the details the directory holds of each.
    const auto readBookmarks = [this](qint64 user, const TestRequest& request) {
        // One handler serves both routes. Without {path} the index stays 0, which a client cannot
        // ask for itself because a given path must be positive.
        qint64 pathIndex = 0;
        if (request.params.contains("path") && !positiveParam(request, "path", &pathIndex))
            return DemoService::badRequest();
        QJsonArray out;
        for (const QJsonValue& g : m_settings.bookmarks(user, pathIndex)) {
            QJsonArray users;
            for (const QJsonValue& v : g.toObject().value("users").toArray()) {
                QJsonObject f = v.toObject();
                const qint64 team = qint64(f.value("team_idx").toDouble());
                DemoUser u;
                // An unknown user or one without a membership of that team leaves this null, and
                // the favourite goes back with its ids only instead of vanishing from the list.
                // The pointer leads into `u` and is good for this round of the loop only.
                const DemoMembership* m
                    = m_store.user(qint64(f.value("user_idx").toDouble()), &u) ? u.membership(team) : nullptr;
                if (m) {
                    f.insert("name", u.name);
                    f.insert("account", u.account);
                    f.insert("email", m->visibleEmail ? u.email : QString());
                    f.insert("message", m->message);
                    // The numbers too: the client stores these records over its directory's.
                    f.insert("phone", m->phone);
                    // A hidden mobile number still goes to its owner; others get an empty text.
                    // The key is present either way.
                    f.insert("mobile", m->visibleMobile || user == u.index ? m->mobile : QString());
                    f.insert("profile_image", m->profileImage);
                    f.insert("status", m->status);
                    f.insert("pc_status", u.pcStatus);
                    f.insert("mobile_status", u.mobileStatus);
                    // Only the first department entry is told. A member without one gets none of
                    // these four fields.
                    if (!m->entries.isEmpty()) {
                        f.insert("organization_index", m->entries.first().index);
                        f.insert("department_index", m->entries.first().department);
                        f.insert("position", m->entries.first().position);
                        f.insert("job_title", m->entries.first().jobTitle);
                    }
                }
                users.append(f);
            }
            // The stored group is copied and only its users are replaced, so its path and any
            // other field go back unchanged.
            QJsonObject group = g.toObject();
            group.insert("users", users);
            out.append(group);
        }
        return TestReply::json(out);
    };
    m_demo.routeSignedIn("GET", "/v3/user/bookmark", readBookmarks);
    m_demo.routeSignedIn("GET", "/v3/user/bookmark/{path}", readBookmarks);
    const auto writeBookmarks = [this](qint64 user, const TestRequest& request) {
        qint64 pathIndex = 0;
        if (request.params.contains("path") && !positiveParam(request, "path", &pathIndex))
            return DemoService::badRequest();
        QJsonArray groups;
        // The whole body is checked before anything is stored, so a refused request leaves the old
        // favourites in place.
        if (!readGroups(request.body, &groups))
            return DemoService::badRequest();
        m_settings.setBookmarks(user, pathIndex, groups);
        return TestReply::json(QJsonObject());
    };
    m_demo.routeTunnelled("PUT", "/v3/user/bookmark", writeBookmarks);
    m_demo.routeTunnelled("PUT", "/v3/user/bookmark/{path}", writeBookmarks);

    m_demo.routeSignedIn(
        "GET", "/v3/user/direct-urls/{team}", [this](qint64 user, const TestRequest& request) {
            qint64 team = 0;
            if (!positiveParam(request, "team", &team))
                return DemoService::badRequest();
            if (!member(user, team))
                return DemoService::error("invalid_team", 403);
            return TestReply::json(QJsonObject { { "direct_urls", m_settings.directUrls(user, team) } });
        });
    m_demo.routeTunnelled("PUT", "/v3/user/direct-urls/{team}",
                          [this](qint64 user, const TestRequest& request) {
                              qint64 team = 0;
                              QJsonObject body;
                              QJsonArray links;
                              // Form comes before rights: a malformed request from someone outside
                              // the team gets 400, a well-formed one 403.
                              if (!positiveParam(request, "team", &team)
                                  || !DemoService::readJson(request, &body) || !readLinks(body, &links))
                                  return DemoService::badRequest();
                              if (!member(user, team))
                                  return DemoService::error("invalid_team", 403);
                              m_settings.setDirectUrls(user, team, links);
                              return TestReply::json(QJsonObject());
                          });

    m_demo.routeSignedIn("GET", "/v3/user/remind", [this](qint64 user, const TestRequest&) {
        if (m_failRemindRead)
            return DemoService::error("server_error", 500);
        return TestReply::json(QJsonObject { { "result", m_settings.reminds(user) } });
    });
    m_demo.routeSignedIn("POST", "/v3/user/remind", [this](qint64 user, const TestRequest& request) {
        // Tested before the body is read, so even a malformed request gets 500 while the switch is
        // on.
        if (m_failRemindWrite)
            return DemoService::error("server_error", 500);
        QJsonObject body;
        QJsonArray entries;
        if (!DemoService::readJson(request, &body) || !readReminds(body, &entries))
            return DemoService::badRequest();
        m_settings.setReminds(user, entries);
        return TestReply::json(QJsonObject());
    });
}

void DemoUserRoutes::installCalendar()
{
    // The user's schedules and to-dos of one team, one element per day of the
    // range that has any. Daily and weekly series are laid out over the range.
    m_demo.routeSignedIn("GET", "/v3/user/schedule", [this](qint64 user, const TestRequest& request) {
        bool ok = false;
        const qint64 team = request.query.queryItemValue("teamSeq").toLongLong(&ok);
        const QDate from = queryDay(request, "startDate");
        const QDate to = queryDay(request, "endDate");
        // `ok` tells of the team number only; the days are tested on their own. A span of 400
        // between the two ends allows 401 days, counting both, and bounds the work of laying out a
        // daily series.
        if (!ok || !from.isValid() || !to.isValid() || to < from || from.daysTo(to) > 400)
            return DemoService::badRequest();
        if (!member(user, team))
            return DemoService::error("invalid_team", 403);
        // To-dos are included unless the text is exactly "false", so also when the parameter is
        // missing.
        const bool todos = request.query.queryItemValue("todoChecked") != QLatin1String("false");
        // Keyed by day in a QMap, so that the days come out in ascending order.
        QMap<QDate, QJsonArray> schedules;
        QMap<QDate, QJsonArray> todoLists;
        if (m_items) {
            for (const QJsonObject& s : m_items->schedulesOf(user, team)) {
                const QDate start = QDate::fromString(s.value("startDate").toString(), "yyyyMMdd");
                const QDate end = QDate::fromString(s.value("endDate").toString(), "yyyyMMdd");
                // Also drops a schedule with an unreadable end, as an invalid date sorts before
                // every valid one.
                if (!start.isValid() || end < start)
                    continue;
                const int days = int(start.daysTo(end));
                const QString repeat = s.value("repeatStatus").toString();
                const auto occurrenceAt
                    = [&repeat, &start](int n) { return nthOccurrence(repeat, start, n); };
                // Asking for a second occurrence tells a series from a single schedule without
                // listing the repeat kinds again here.
                const bool repeats = occurrenceAt(1).isValid();
                QDate last = start;
                if (repeats) {
                    // The last day on which an occurrence may start: the end of the series or of
                    // the range, whichever is earlier, and the end of the range when the series
                    // has none. Without this cap an endless series would not stop.
                    last = QDate::fromString(s.value("repeatEndDate").toString(), "yyyyMMdd");
                    if (!last.isValid() || last > to)
                        last = to;
                }
                // Walks from the start of the series even when that lies before the range, since
                // an occurrence that began earlier can reach into it. A weekly schedule of 3 to 4
                // March, asked for from 11 to 20 March, gives 3-4, 10-11 and 17-18, and so the
                // days 11, 17 and 18.
                for (int n = 0; occurrenceAt(n).isValid() && occurrenceAt(n) <= last; ++n) {
                    const QDate first = occurrenceAt(n);
                    // A schedule of several days is listed under each day it covers within the
                    // range, each time with the dates of the whole occurrence: the 11th above
                    // shows a start on the 10th.
                    for (int d = 0; d <= days; ++d) {
                        const QDate day = first.addDays(d);
                        if (day >= from && day <= to)
                            schedules[day].append(occurrence(s, first, days));
                    }
                }
            }
            for (const QJsonObject& t : todos ? m_items->todosOf(user, team) : QVector<QJsonObject>()) {
                // The deadline is in epoch seconds and falls on the day it has in local time.
                const QDate day
                    = QDateTime::fromSecsSinceEpoch(qint64(t.value("deadline").toDouble())).date();
                if (day >= from && day <= to)
                    todoLists[day].append(t);
            }
        }
        // A sorted set of the days that have a schedule, a to-do or both; the bool carries
        // nothing. A day found in one map only gets an empty list for the other, as value()
        // returns an empty array there.
        QMap<QDate, bool> days;
        for (auto it = schedules.cbegin(); it != schedules.cend(); ++it)
            days.insert(it.key(), true);
        for (auto it = todoLists.cbegin(); it != todoLists.cend(); ++it)
            days.insert(it.key(), true);
        QJsonArray result;
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            result.append(QJsonObject { { "date", it.key().toString("yyyyMMdd") },
                                        { "scheduleList", schedules.value(it.key()) },
                                        { "scheduleTodoList", todoLists.value(it.key()) } });
        }
        return TestReply::json(QJsonObject { { "result", result } });
    });
}

void DemoUserRoutes::installPresence()
{
    m_demo.routeSignedIn(
        "GET", "/v1/user/pcstatus/team/{team}", [this](qint64 user, const TestRequest& request) {
            qint64 team = 0;
            if (!positiveParam(request, "team", &team))
                return DemoService::badRequest();
            if (!member(user, team))
                return DemoService::error("invalid_team", 403);
            const QStringList asked = request.query.queryItemValue("users", QUrl::FullyDecoded).split(',');
            // Counts the pieces as asked, with repeated and unreadable ones, before any lookup. A
            // missing "users" gives one empty piece, which is skipped below, so the answer then
            // has two empty objects.
            if (asked.size() > MaxPresenceUsers)
                return DemoService::badRequest();
            QJsonObject pc;
            QJsonObject mobile;
            for (const QString& text : asked) {
                bool ok = false;
                const qint64 id = text.toLongLong(&ok);
                // Any membership of the team is enough for the person asked about, whereas the one
                // asking must be an approved member. An id asked for twice appears once, since the
                // ids are the keys.
                DemoUser u;
                // Members of other teams and unknown ids are left out.
                if (!ok || !m_store.user(id, &u) || !u.membership(team))
                    continue;
                pc.insert(QString::number(id), u.pcStatus);
                mobile.insert(QString::number(id), u.mobileStatus);
            }
            return TestReply::json(QJsonObject { { "team_index", team },
                                                 { "users", pc },
                                                 { "users_mobile", mobile },
                                                 { "time", m_demo.clock().nowMs() } });
        });
    m_demo.routeTunnelled("PUT", "/v1/user/pcstatus", [this](qint64 user, const TestRequest& request) {
        static const QStringList states { "on_line", "left_seat", "off_line" };
        const QString pc = request.query.queryItemValue("pc", QUrl::FullyDecoded);
        // A missing "pc" is an empty text and is refused as well. The store is then called without
        // a mobile state, which keeps the mobile presence as it is.
        if (!states.contains(pc))
            return DemoService::badRequest();
        // Presence has no event of its own: clients read it again now and then.
        m_store.setPresence(user, pc);
        // The body is the bare word true as plain text, not a JSON object as in the other PUT
        // routes here.
        return TestReply::raw("true", 200, "text/plain");
    });
}

void DemoUserRoutes::installNews()
{
    // Every counter is the demo's own count: chat messages after the read
    // mark, unread feed notifications and notes, open votes not yet
    // answered, unread schedule and to-do notifications ("newsgroup" is
    // not kept). The answers have the service's form, so that badges read
    // them as they will read real ones.
    static const char* const counters[]
        = { "chat", "newsgroup", "informfeed", "note", "vote", "todo", "schedule" };
    // Sets every counter to 0 first, so that each key is present even when the routes that would
    // fill it are not there. The counts come from separate calls and are not one snapshot: a
    // message posted meanwhile may or may not be in.
    const auto counts = [this](qint64 user, qint64 team) {
        QJsonObject o { { "team", team } };
        for (const char* key : counters)
            o.insert(QLatin1String(key), 0);
        qint64 chat = 0;
        for (qint64 id : m_store.roomsOf(user)) {
            DemoRoom room;
            // The store's lock is not held between listing the rooms and reading one, so a room
            // may be gone by now; it is skipped, as are rooms of other teams.
            if (!m_store.room(id, &room) || room.team != team)
                continue;
            const DemoSeat seat = room.seats.value(user);
            for (const DemoMessage& m : qAsConst(room.messages)) {
                // A message must lie past both marks and be someone else's. With lastRead 10 and
                // clearedUpTo 14, messages 15 and 16 count, while 11 to 14 do not although they
                // were never read.
                if (m.index > seat.lastRead && m.index > seat.clearedUpTo && m.user != user)
                    ++chat;
            }
        }
        o.insert(QStringLiteral("chat"), chat);
        // Looked up on each request, unlike m_items, so the feed and note routes may be created
        // after this object.
        if (auto* feeds = m_demo.findChild<DemoFeedRoutes*>()) {
            qint64 inform = 0;
            // Everything but status 2 counts as unread here, whereas the schedule and to-do
            // notifications below count only with status 1.
            for (const DemoFeedNotice& n : feeds->store().notices(user))
                inform += n.team == team && n.status != 2 ? 1 : 0;
            o.insert(QStringLiteral("informfeed"), inform);
        }
        if (auto* notes = m_demo.findChild<DemoNoteRoutes*>()) {
            qint64 unread = 0;
            for (const DemoNote& n : notes->store().notesOf(user)) {
                // The user must be a recipient who has neither a read time nor a retrieve time, so
                // a note that was taken back no longer counts.
                if (n.team == team && n.recipients().contains(user) && !n.readTimes.contains(user)
                    && !n.retrieveTimes.contains(user))
                    ++unread;
            }
            o.insert(QStringLiteral("note"), unread);
            qint64 open = 0;
            // The user's own votes are left out, as are ended ones and those the user has already
            // picked in.
            for (const DemoVote& v : notes->store().votesOf(user, team))
                open += !v.ended && v.creator != user && !v.picks.contains(user) ? 1 : 0;
            o.insert(QStringLiteral("vote"), open);
        }
        if (m_items) {
            for (const char* kind : { "schedule", "todo" }) {
                qint64 unread = 0;
                for (const QJsonObject& n : m_items->informs(QLatin1String(kind), user, team))
                    unread += n.value("status").toInt() == 1 ? 1 : 0;
                o.insert(QLatin1String(kind), unread);
            }
        }
        return o;
    };
    // `counts` is captured by copy because the handler outlives this function. The list of keys it
    // uses is static, so it stays valid too.
    m_demo.routeSignedIn(
        "GET", "/v3/news/team/{mask}", [this, counts](qint64 user, const TestRequest& request) {
            QJsonArray badges;
            for (const QString& text : request.query.queryItemValue("teams", QUrl::FullyDecoded).split(',')) {
                bool ok = false;
                const qint64 team = text.toLongLong(&ok);
                // Unreadable numbers and teams the user is not an approved member of are passed
                // over without an error, so the list can be shorter than what was asked, or empty.
                if (ok && member(user, team))
                    badges.append(counts(user, team));
            }
            return TestReply::json(QJsonObject { { "badges", badges } });
        });
    m_demo.routeSignedIn("GET", "/v3/news/{mask}", [this, counts](qint64 user, const TestRequest& request) {
        bool ok = false;
        const qint64 team = request.query.queryItemValue("team").toLongLong(&ok);
        // With a single team there is nothing to leave out, so a missing or foreign team is
        // refused; a number that cannot be read also gets 403 here, not 400.
        if (!ok || !member(user, team))
            return DemoService::error("invalid_team", 403);
        QJsonObject o = counts(user, team);
        // The caller named the one team, so the answer holds the counters alone.
        o.remove(QStringLiteral("team"));
        return TestReply::json(o);
    });
}

/*
 * Keeps schedules, to-dos, change logs and notifications as JSON records in maps behind one mutex.
 * A change to a schedule or to-do takes the lock, finds the record, checks that the caller may see
 * it, alters it in place and hands it to notify, which files a notification and pushes an event
 * for the users concerned. load fills the maps from a seed and sets the id counter that later
 * additions draw from. The mutex is not recursive, so functions that lock must not call one
 * another; notify, ids, nowSecs and the two sees functions take no lock and can run while it is
 * held.
 */
#include "DemoScheduleStore.h"

#include "DemoClock.h"
#include "DemoEvents.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

const QString kRecipient = QStringLiteral("recipient"); // kept beside a notification, never sent

// Writes ids back as plain numbers, so a list that went through ids() and then here has one form
// whatever mix of numbers and texts the client sent.
QJsonArray idArray(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

// Works on its own copy: the stored notification must keep its recipient, by which setInformStatus
// and removeInforms find the owner.
QJsonObject withoutRecipient(QJsonObject o)
{
    o.remove(kRecipient);
    return o;
}

} // namespace

DemoScheduleStore::DemoScheduleStore(const DemoClock& clock, DemoEvents& events)
    : m_clock(clock), m_events(events)
{
}

qint64 DemoScheduleStore::nowSecs() const
{
    return m_clock.nowSecs();
}

// Reads a list of ids given as numbers or as texts, keeping the order and dropping repeats and
// whatever is not above 0. [7, "7", 0, "x", 9] gives 7 and 9, since a text that is no number
// converts to 0. A value that is no array gives an empty list.
QVector<qint64> DemoScheduleStore::ids(const QJsonValue& list)
{
    QVector<qint64> out;
    for (const QJsonValue& v : list.toArray()) {
        const qint64 id = v.isString() ? v.toString().toLongLong() : qint64(v.toDouble());
        if (id > 0 && !out.contains(id))
            out.append(id);
    }
    return out;
}

// Builds every map in local variables and swaps them in under the lock at the end, so a fault on
// the way leaves the store as it was. `next` follows the highest id met, whichever list it came
// from.
bool DemoScheduleStore::load(const QJsonObject& calendar, QString* error)
{
    QMap<qint64, QJsonObject> schedules;
    QMap<qint64, QJsonObject> todos;
    qint64 next = 1;
    // A missing key passes and later reads as an empty list, but a key that is there with another
    // type, null included, is refused.
    for (const char* key : { "holidays", "schedules", "todos", "scheduleInforms", "todoInforms", "todoChangeLogs" }) {
        const QJsonValue v = calendar.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isArray()) {
            *error = QStringLiteral("calendar.%1: not an array").arg(QLatin1String(key));
            return false;
        }
    }
    for (const QJsonValue& v : calendar.value("schedules").toArray()) {
        const QJsonObject o = v.toObject();
        const qint64 id = qint64(o.value("scheduleSeq").toDouble());
        // An element that is no object reads as an empty one, so its id is 0 and it is turned down
        // here too.
        if (id <= 0 || schedules.contains(id) || o.value("teamSeq").toDouble() <= 0) {
            *error = QStringLiteral("calendar.schedules: an entry without its own id or team");
            return false;
        }
        schedules.insert(id, o);
        next = qMax(next, id + 1);
    }
    for (const QJsonValue& v : calendar.value("todos").toArray()) {
        const QJsonObject o = v.toObject();
        const qint64 id = qint64(o.value("todoSeq").toDouble());
        if (id <= 0 || todos.contains(id) || o.value("teamSeq").toDouble() <= 0) {
            *error = QStringLiteral("calendar.todos: a to-do without its own id or team");
            return false;
        }
        todos.insert(id, o);
        next = qMax(next, id + 1);
    }
    // The demo account's schedule notifications, each with its recipient;
    // "minutes_ago" dates one back from the clock, so that the list stays in
    // the recent past whenever the demo runs.
    QMap<qint64, QJsonObject> scheduleInforms;
    const qint64 now = m_clock.nowSecs();
    for (const QJsonValue& v : calendar.value("scheduleInforms").toArray()) {
        QJsonObject o = v.toObject();
        const qint64 id = qint64(o.value("notiSeq").toDouble());
        if (id <= 0 || scheduleInforms.contains(id) || o.value(kRecipient).toDouble() <= 0) {
            *error = QStringLiteral("calendar.scheduleInforms: an entry without its own id or recipient");
            return false;
        }
        if (o.contains("minutes_ago")) {
            // take() removes "minutes_ago" as it reads it, so the stored record has only
            // "created". With the clock at 1000000, 30 minutes ago becomes 998200.
            o.insert("created", double(now - 60 * qint64(o.take("minutes_ago").toDouble())));
        }
        scheduleInforms.insert(id, o);
        next = qMax(next, id + 1);
    }
    // The to-do notifications likewise, and the change logs of seeded to-dos
    // (oldest first, each dated back from the clock).
    QMap<qint64, QJsonObject> todoInforms;
    for (const QJsonValue& v : calendar.value("todoInforms").toArray()) {
        QJsonObject o = v.toObject();
        const qint64 id = qint64(o.value("notiSeq").toDouble());
        // Both kinds of notification share one id series, so an id used by a schedule notification
        // is refused here as well. That check needs scheduleInforms to be read first.
        if (id <= 0 || todoInforms.contains(id) || scheduleInforms.contains(id) || o.value(kRecipient).toDouble() <= 0) {
            *error = QStringLiteral("calendar.todoInforms: an entry without its own id or recipient");
            return false;
        }
        if (o.contains("minutes_ago"))
            o.insert("created", double(now - 60 * qint64(o.take("minutes_ago").toDouble())));
        todoInforms.insert(id, o);
        next = qMax(next, id + 1);
    }
    QMap<qint64, QVector<QJsonObject>> changeLogs;
    for (const QJsonValue& v : calendar.value("todoChangeLogs").toArray()) {
        QJsonObject o = v.toObject();
        const qint64 id = qint64(o.value("changeLogSeq").toDouble());
        const qint64 todo = qint64(o.value("todoSeq").toDouble());
        // Needs the to-dos read above: a log entry has to belong to a to-do of the same seed.
        if (id <= 0 || !todos.contains(todo)) {
            *error = QStringLiteral("calendar.todoChangeLogs: an entry without its own id or to-do");
            return false;
        }
        if (o.contains("minutes_ago"))
            o.insert("created", double(now - 60 * qint64(o.take("minutes_ago").toDouble())));
        // Appending keeps the order of the seed, and changeLog hands the list out as it stands;
        // the entries are not sorted by "created".
        changeLogs[todo].append(o);
        next = qMax(next, id + 1);
    }
    QMutexLocker lock(&m_mutex);
    m_schedules = schedules;
    // The ids marked by remindOf belong to the replaced schedules; a schedule of the new seed has
    // to be marked again.
    m_reminding.clear();
    m_todos = todos;
    m_holidays = calendar.value("holidays").toArray();
    m_changeLogs = changeLogs;
    m_informs.clear();
    if (!scheduleInforms.isEmpty())
        m_informs.insert(QStringLiteral("schedule"), scheduleInforms);
    if (!todoInforms.isEmpty())
        m_informs.insert(QStringLiteral("todo"), todoInforms);
    // New ids start at 100000 or just above the highest seeded one. A highest id of 812 gives
    // 100000, one of 150000 gives 150001.
    m_nextId = qMax<qint64>(next, 100000);
    return true;
}

// Call with m_mutex held: it draws from m_nextId and writes to m_informs. `item` supplies the
// team, title and item id, so for a removal pass a copy taken before the erase. The events are
// pushed under the lock too, so nothing reached from push may call back into a locking function of
// this store.
void DemoScheduleStore::notify(const QString& kind, const QString& event, const QVector<qint64>& users,
                               qint64 by, const QJsonObject& item, const QString& informType,
                               const QJsonArray& detail)
{
    const bool isSchedule = kind == QLatin1String("schedule");
    for (qint64 user : users) {
        // Whoever made the change hears nothing of it, so callers can pass the full list of people
        // without taking `by` out.
        if (user == by)
            continue;
        QJsonObject data { { "team", item.value("teamSeq") },
                           { "user", by },
                           { "title", item.value("title") },
                           { "logType", detail },
                           { "read", 0 } };
        // Without a type only the event goes out, with no "noti" in it. With one, the event
        // carries the id of the filed notification, which is how a client can name it later in
        // setInformStatus or removeInforms.
        if (!informType.isEmpty()) {
            const qint64 noti = m_nextId++;
            QJsonObject inform { { "notiSeq", noti },
                                 { "teamSeq", item.value("teamSeq") },
                                 { "title", item.value("title") },
                                 { "type", informType },
                                 { "detailType", detail },
                                 { "status", 1 },
                                 { "created", nowSecs() },
                                 { kRecipient, user } };
            if (isSchedule) {
                inform.insert("scheduleSeq", item.value("scheduleSeq"));
                inform.insert("startDate", item.value("startDate"));
                inform.insert("userSeq", by);
                inform.insert("createdUser", by);
            } else {
                inform.insert("todoSeq", item.value("todoSeq"));
                inform.insert("createdUserSeq", by);
            }
            m_informs[kind].insert(noti, inform);
            data.insert("noti", noti);
        }
        if (isSchedule) {
            data.insert("schedule", item.value("scheduleSeq"));
            data.insert("startDate", item.value("startDate"));
            // The schedule holds its start time as a text while the event carries a number; an
            // empty or missing time becomes 0.
            data.insert("startTime", item.value("startTime").toString().toLongLong());
        } else {
            data.insert("todo", item.value("todoSeq"));
            data.insert("endTime", item.value("deadline"));
        }
        m_events.push({ user }, DemoEvents::record(kind, event, data));
    }
}

// ---------------------------------------------------------------- schedules

QJsonObject DemoScheduleStore::schedule(qint64 id) const
{
    QMutexLocker lock(&m_mutex);
    return m_schedules.value(id);
}

// Judges the record it is given and takes no lock, so it works both on the stored record inside a
// locked function and on a copy a caller got from schedule().
bool DemoScheduleStore::seesSchedule(qint64 user, const QJsonObject& schedule) const
{
    return qint64(schedule.value("creatorSeq").toDouble()) == user
        || ids(schedule.value("attendees")).contains(user);
}

QVector<QJsonObject> DemoScheduleStore::schedulesOf(qint64 user, qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    QVector<QJsonObject> list;
    // The map is ordered by id, so the list comes out in ascending id order, not by start date.
    for (const QJsonObject& s : m_schedules) {
        if (qint64(s.value("teamSeq").toDouble()) == team && seesSchedule(user, s))
            list.append(s);
    }
    return list;
}

// Overwrites the keys the store owns, whatever the caller put there, and brings the attendees into
// plain number form before the record is stored. The new id also serves as the group id. A creator
// who is among the attendees gets no notification, as notify leaves out `by`.
qint64 DemoScheduleStore::addSchedule(qint64 creator, QJsonObject schedule)
{
    QMutexLocker lock(&m_mutex);
    const qint64 id = m_nextId++;
    schedule.insert("scheduleSeq", id);
    schedule.insert("scheduleGroupSeq", id);
    schedule.insert("creatorSeq", creator);
    schedule.insert("created", nowSecs());
    schedule.insert("delete", false);
    schedule.insert("attendees", idArray(ids(schedule.value("attendees"))));
    m_schedules.insert(id, schedule);
    notify("schedule", "schedule", ids(schedule.value("attendees")), creator, schedule, "ASSIGN", {});
    return id;
}

void DemoScheduleStore::remindOf(qint64 id)
{
    QMutexLocker lock(&m_mutex);
    // An unknown id is dropped, so only schedules that exist at this moment get marked.
    if (m_schedules.contains(id))
        m_reminding.insert(id);
}

QVector<QJsonObject> DemoScheduleStore::remindedSchedules() const
{
    QMutexLocker lock(&m_mutex);
    QVector<QJsonObject> list;
    for (qint64 id : m_reminding) {
        const auto it = m_schedules.constFind(id);
        // removeSchedule does not clear the mark, so ids without a schedule are passed over here.
        // Such an id cannot come to mean another schedule, since the counter only rises between
        // loads. The set has no fixed order, and neither has the result.
        if (it != m_schedules.cend())
            list.append(*it);
    }
    return list;
}

// Works out the notification codes and the old attendees first, because both compare with the
// record as it was before the new values are written into it. Someone who neither created the
// schedule nor attends it gets the same false as for an unknown id.
bool DemoScheduleStore::changeSchedule(qint64 by, qint64 id, const QJsonObject& values)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_schedules.find(id);
    if (it == m_schedules.end() || !seesSchedule(by, *it))
        return false;
    static const QList<QPair<QString, QString>> kChanges {
        { "title", "TITLE" },         { "place", "PLACE" },          { "startDate", "DATE" },
        { "startTime", "DATE" },      { "endDate", "DATE" },         { "endTime", "DATE" },
        { "allTime", "DATE" },        { "attendees", "USER" },       { "description", "DESC" },
        { "repeatStatus", "REPEAT" }, { "repeatType", "REPEAT" },    { "repeatInfo", "REPEAT" },
        { "repeatPeriod", "REPEAT" }, { "repeatEndDate", "REPEAT" },
    };
    QJsonArray detail;
    for (const auto& change : kChanges) {
        // Several keys can share a code, and each code is listed once. A new startDate and a new
        // endTime with the title sent unchanged give just ["DATE"].
        if (values.contains(change.first) && values.value(change.first) != it->value(change.first)
            && !detail.contains(change.second))
            detail.append(change.second);
    }
    const QVector<qint64> before = ids(it->value("attendees"));
    const QVector<qint64> after = values.contains("attendees") ? ids(values.value("attendees")) : before;
    for (auto v = values.constBegin(); v != values.constEnd(); ++v)
        it->insert(v.key(), v.value());
    // Writes the cleaned list over the raw one that the loop above may have copied in.
    it->insert("attendees", idArray(after));
    QVector<qint64> gone;
    for (qint64 user : before) {
        if (!after.contains(user))
            gone.append(user);
    }
    // People who stay or are new get the update, people taken off get "USER_OUT". Going from
    // attendees 2 and 3 to 3 and 4 sends the update to 3 and 4 and the other notice to 2. The
    // creator is told only when listed as an attendee.
    notify("schedule", "edit", after, by, *it, "UPDATE", detail);
    notify("schedule", "edit", gone, by, *it, "UPDATE_USER_OUT", { "USER_OUT" });
    return true;
}

bool DemoScheduleStore::removeSchedule(qint64 by, qint64 id)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_schedules.find(id);
    if (it == m_schedules.end() || !seesSchedule(by, *it))
        return false;
    // Copied before the erase, which makes `it` invalid; notify still needs the title, team and
    // attendees.
    const QJsonObject gone = *it;
    m_schedules.erase(it);
    notify("schedule", "remove", ids(gone.value("attendees")) << qint64(gone.value("creatorSeq").toDouble()),
           by, gone, "DELETE", {});
    return true;
}

QJsonArray DemoScheduleStore::holidays(int year) const
{
    QMutexLocker lock(&m_mutex);
    QJsonArray list;
    const QString prefix = QString::number(year);
    for (const QJsonValue& h : m_holidays) {
        // Compares text, so a holiday is found only if its date begins with the four digits of the
        // year.
        if (h.toObject().value("holiday").toString().startsWith(prefix))
            list.append(h);
    }
    return list;
}

// ---------------------------------------------------------------- to-dos

QJsonObject DemoScheduleStore::todo(qint64 id) const
{
    // An unknown id gives an empty object, as with schedule().
    QMutexLocker lock(&m_mutex);
    return m_todos.value(id);
}

bool DemoScheduleStore::seesTodo(qint64 user, const QJsonObject& todo) const
{
    return qint64(todo.value("userSeq").toDouble()) == user || ids(todo.value("assignUsers")).contains(user);
}

QVector<QJsonObject> DemoScheduleStore::todosOf(qint64 user, qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    QVector<QJsonObject> list;
    for (const QJsonObject& t : m_todos) {
        // Team 0 stands for all teams here; schedulesOf has no such case and matches the team
        // exactly.
        if ((team == 0 || qint64(t.value("teamSeq").toDouble()) == team) && seesTodo(user, t))
            list.append(t);
    }
    return list;
}

qint64 DemoScheduleStore::addTodo(qint64 creator, QJsonObject todo)
{
    QMutexLocker lock(&m_mutex);
    const qint64 id = m_nextId++;
    todo.insert("todoSeq", id);
    todo.insert("userSeq", creator);
    todo.insert("created", nowSecs());
    todo.insert("lastUpdate", nowSecs());
    todo.insert("assignUsers", idArray(ids(todo.value("assignUsers"))));
    m_todos.insert(id, todo);
    m_changeLogs[id].append(QJsonObject { { "changeLogSeq", m_nextId++ },
                                          { "todoSeq", id },
                                          { "userSeq", creator },
                                          { "created", nowSecs() },
                                          { "detailType", "TODO" },
                                          { "detailTodo", todo.value("title") },
                                          { "detailStatus", todo.value("todoType") } });
    notify("todo", "todo", ids(todo.value("assignUsers")), creator, todo, "ASSIGN", {});
    return id;
}

// Each key present in `values` goes to three places: the record, one common log entry and the
// codes for the notification. Nothing is compared with the old value, so a key sent again
// unchanged is logged and announced as well.
bool DemoScheduleStore::changeTodo(qint64 by, qint64 id, const QJsonObject& values)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_todos.find(id);
    if (it == m_todos.end() || !seesTodo(by, *it))
        return false;
    // Made after the check above, so a refused call uses up no id.
    QJsonObject entry { { "changeLogSeq", m_nextId++ },
                        { "todoSeq", id },
                        { "userSeq", by },
                        { "created", nowSecs() },
                        { "detailType", "UPDATE" } };
    QJsonArray updated;
    QJsonArray informed;
    const QVector<qint64> before = ids(it->value("assignUsers"));
    QVector<qint64> after = before;
    if (values.contains("title")) {
        it->insert("title", values.value("title"));
        entry.insert("detailTitle", values.value("title"));
        updated.append("TITLE");
        informed.append("TITLE");
    }
    if (values.contains("todoType")) {
        it->insert("todoType", values.value("todoType"));
        entry.insert("detailStatus", values.value("todoType"));
        updated.append("STATUS");
        informed.append("STATUS");
    }
    if (values.contains("deadline")) {
        it->insert("deadline", values.value("deadline"));
        entry.insert("detailExpired", values.value("deadline"));
        updated.append("EXPIRED");
        informed.append("EXPIRED");
    }
    // The client's names differ from the stored ones: "users" is kept as "assignUsers", and
    // "description" further down as "describe".
    if (values.contains("users")) {
        after = ids(values.value("users"));
        it->insert("assignUsers", idArray(after));
        entry.insert("detailUser", idArray(after));
        updated.append("USER");
        informed.append("USER");
    }
    if (values.contains("description")) {
        it->insert("describe", values.value("description"));
        entry.insert("detailDesc", values.value("description"));
        updated.append("DESC");
        informed.append("DESC");
    }
    it->insert("lastUpdate", nowSecs());
    entry.insert("updateType", updated);
    m_changeLogs[id].append(entry);
    // The creator is told of an edit even when not in charge; notify leaves out whoever made it.
    QVector<qint64> concerned = after;
    concerned.append(qint64(it->value("userSeq").toDouble()));
    QVector<qint64> gone;
    for (qint64 user : before) {
        if (!after.contains(user))
            gone.append(user);
    }
    notify("todo", "edit", concerned, by, *it, "UPDATE", informed);
    notify("todo", "edit", gone, by, *it, "UPDATE_USER_OUT", { "USER_OUT" });
    return true;
}

bool DemoScheduleStore::removeTodo(qint64 by, qint64 id)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_todos.find(id);
    if (it == m_todos.end() || !seesTodo(by, *it))
        return false;
    const QJsonObject gone = *it;
    m_todos.erase(it);
    // The log goes with its to-do, but notifications filed earlier stay until removeInforms takes
    // them out.
    m_changeLogs.remove(id);
    notify("todo", "remove", ids(gone.value("assignUsers")) << qint64(gone.value("userSeq").toDouble()), by,
           gone, "DELETE", {});
    return true;
}

QVector<QJsonObject> DemoScheduleStore::changeLog(qint64 todo) const
{
    QMutexLocker lock(&m_mutex);
    return m_changeLogs.value(todo);
}

// Appends to the same log that changeTodo writes, marked "MANUAL" so that changeComment and
// removeComment can tell it from automatic entries. Returns 0 when refused, which is no valid id
// because the series starts at 1.
qint64 DemoScheduleStore::addComment(qint64 by, qint64 todo, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_todos.constFind(todo);
    if (it == m_todos.constEnd() || !seesTodo(by, *it))
        return 0;
    const qint64 id = m_nextId++;
    m_changeLogs[todo].append(QJsonObject { { "changeLogSeq", id },
                                            { "todoSeq", todo },
                                            { "userSeq", by },
                                            { "created", nowSecs() },
                                            { "detailType", "MANUAL" },
                                            { "detailManual", text } });
    return id;
}

bool DemoScheduleStore::changeComment(qint64 by, qint64 todo, qint64 entry, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    // Iterates by reference into the map, so the insert below changes the stored entry.
    for (QJsonObject& e : m_changeLogs[todo]) {
        if (qint64(e.value("changeLogSeq").toDouble()) != entry)
            continue;
        // Automatic entries cannot be edited, nor can another user's comment. Ids are unique, so
        // the search ends here instead of going on.
        if (e.value("detailType") != QLatin1String("MANUAL") || qint64(e.value("userSeq").toDouble()) != by)
            return false;
        if (!text.isEmpty())
            e.insert("detailManual", text);
        return true;
    }
    return false;
}

bool DemoScheduleStore::removeComment(qint64 by, qint64 todo, qint64 entry)
{
    QMutexLocker lock(&m_mutex);
    QVector<QJsonObject>& log = m_changeLogs[todo];
    for (int i = 0; i < log.size(); ++i) {
        const QJsonObject& e = log.at(i);
        if (qint64(e.value("changeLogSeq").toDouble()) != entry)
            continue;
        if (e.value("detailType") != QLatin1String("MANUAL") || qint64(e.value("userSeq").toDouble()) != by)
            return false;
        log.removeAt(i);
        // Returns at once: `e` refers to the element just removed and the indexes behind it have
        // moved.
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- notifications

QVector<QJsonObject> DemoScheduleStore::informs(const QString& kind, qint64 user, qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    QVector<QJsonObject> list;
    const QMap<qint64, QJsonObject> all = m_informs.value(kind);
    // Walks the id-ordered map backwards. New ids only rise, so the latest notification comes
    // first.
    for (auto it = all.constEnd(); it != all.constBegin();) {
        --it;
        if (qint64(it->value(kRecipient).toDouble()) == user
            && qint64(it->value("teamSeq").toDouble()) == team)
            list.append(withoutRecipient(*it));
    }
    return list;
}

bool DemoScheduleStore::setInformStatus(const QString& kind, qint64 user, qint64 team, qint64 noti,
                                        int status)
{
    QMutexLocker lock(&m_mutex);
    auto& all = m_informs[kind];
    const auto it = all.find(noti);
    // The id alone is not enough: the recipient and the team must match too, or the caller gets
    // the same false as for an unknown id.
    if (it == all.end() || qint64(it->value(kRecipient).toDouble()) != user
        || qint64(it->value("teamSeq").toDouble()) != team)
        return false;
    it->insert("status", status);
    const QString item
        = kind == QLatin1String("schedule") ? QStringLiteral("schedule") : QStringLiteral("todo");
    const QString itemKey
        = kind == QLatin1String("schedule") ? QStringLiteral("scheduleSeq") : QStringLiteral("todoSeq");
    m_events.push(
        { user },
        DemoEvents::record(
            kind, "informread",
            { { "team", team }, { item, it->value(itemKey) }, { "noti", noti }, { "read", status } }));
    return true;
}

// Removes one notification by id, or with noti 0 a whole group, and returns how many went. The
// single event repeats the `noti` it was asked for, so 0 there tells of a group.
int DemoScheduleStore::removeInforms(const QString& kind, qint64 user, qint64 team, qint64 noti,
                                     const QString& type)
{
    QMutexLocker lock(&m_mutex);
    auto& all = m_informs[kind];
    int removed = 0;
    for (auto it = all.begin(); it != all.end();) {
        const bool mine = qint64(it->value(kRecipient).toDouble()) == user
            && qint64(it->value("teamSeq").toDouble()) == team;
        // With an id given, `type` plays no part. Without one, "READ" picks those with status 2
        // and any other type picks all.
        const bool chosen = noti != 0 ? it.key() == noti
                                      : (type != QLatin1String("READ") || it->value("status").toInt() == 2);
        if (mine && chosen) {
            // erase() returns the next element; stepping on from the erased one would use an
            // invalid iterator.
            it = all.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    if (removed)
        m_events.push({ user },
                      DemoEvents::record(kind, "informremove", { { "team", team }, { "noti", noti } }));
    return removed;
}

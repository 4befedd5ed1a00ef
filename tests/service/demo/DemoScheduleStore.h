#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QVector>

class DemoClock;
class DemoEvents;

// The work items of the demo service: schedules, public holidays, to-dos with
// their change logs, and the notifications of both. Records are kept in the
// form the service sends them. Every change pushes its event to the users it
// concerns and files their notification. Safe from any thread; readers get
// copies.
class DemoScheduleStore
{
public:
    DemoScheduleStore(const DemoClock& clock, DemoEvents& events);

    // The "calendar" part of a seed: { "holidays": [...], "schedules": [...], "todos": [...] }.
    // All or nothing; a seed without the part empties the store.
    bool load(const QJsonObject& calendar, QString* error);

    // ---- schedules (the creator and the attendees see an entry)
    QJsonObject schedule(qint64 id) const; // empty when there is none
    bool seesSchedule(qint64 user, const QJsonObject& schedule) const;
    QVector<QJsonObject> schedulesOf(qint64 user, qint64 team) const;
    qint64 addSchedule(qint64 creator, QJsonObject schedule);
    // `values` holds the keys that change (the client sends them all); their
    // notification codes go to the attendees; false when unknown.
    bool changeSchedule(qint64 by, qint64 id, const QJsonObject& values);
    bool removeSchedule(qint64 by, qint64 id);
    // The service reminds the creator and the attendees of this schedule at
    // their reminder times (the seed's schedules and the colleague's remind
    // by her turns); remindedSchedules gives those still there.
    void remindOf(qint64 id);
    QVector<QJsonObject> remindedSchedules() const;
    QJsonArray holidays(int year) const;

    // ---- to-dos (the creator and the persons in charge see one)
    QJsonObject todo(qint64 id) const;
    bool seesTodo(qint64 user, const QJsonObject& todo) const;
    QVector<QJsonObject> todosOf(qint64 user, qint64 team) const;
    qint64 addTodo(qint64 creator, QJsonObject todo);
    // `values` holds only the keys that change, in the form the client sends.
    bool changeTodo(qint64 by, qint64 id, const QJsonObject& values);
    bool removeTodo(qint64 by, qint64 id);
    QVector<QJsonObject> changeLog(qint64 todo) const; // oldest first
    qint64 addComment(qint64 by, qint64 todo, const QString& text);
    // Only the author's own comments; an empty text keeps the text.
    bool changeComment(qint64 by, qint64 todo, qint64 entry, const QString& text);
    bool removeComment(qint64 by, qint64 todo, qint64 entry);

    // ---- notifications of either kind ("schedule" or "todo"), newest first
    QVector<QJsonObject> informs(const QString& kind, qint64 user, qint64 team) const;
    bool setInformStatus(const QString& kind, qint64 user, qint64 team, qint64 noti, int status);
    // noti 0: every one of the team, or only the read ones for "READ".
    int removeInforms(const QString& kind, qint64 user, qint64 team, qint64 noti, const QString& type);

private:
    static QVector<qint64> ids(const QJsonValue& list);
    // Files one notification for each user and pushes the event.
    void notify(const QString& kind, const QString& event, const QVector<qint64>& users, qint64 by,
                const QJsonObject& item, const QString& informType, const QJsonArray& detail);
    qint64 nowSecs() const;

    const DemoClock& m_clock;
    DemoEvents& m_events;
    mutable QMutex m_mutex;
    QMap<qint64, QJsonObject> m_schedules;
    QSet<qint64> m_reminding;
    QJsonArray m_holidays;
    QMap<qint64, QJsonObject> m_todos;
    QMap<qint64, QVector<QJsonObject>> m_changeLogs;
    QMap<QString, QMap<qint64, QJsonObject>> m_informs; // by kind, by notification id
    qint64 m_nextId = 1; // one series for everything the store makes
};

#pragma once

#include "api/records/EventType.h"
#include "api/records/common_Ret.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QVector>

class QByteArray;
class QJsonArray;
class QJsonObject;

// One answer of the event channel: the events in the order the service sent
// them. The record owns its events.
class get_events_Ret : public common_Ret
{
public:
    get_events_Ret() = default;
    ~get_events_Ret() override;
    get_events_Ret(const get_events_Ret&) = delete;
    get_events_Ret& operator=(const get_events_Ret&) = delete;

    struct Event
    {
        virtual ~Event();
        int EventType = EventType::Unknown; // a code of api/records/EventType.h
    };

    struct Event_Chat : Event
    {
        qint64 team = 0;
        qint64 room = 0;
        qint64 msg = 0;
        qint64 user = 0;
        qint64 fromuser = 0;
        QVector<qint64> tousers;
        bool alert = false;
        QString name;
    };

    struct Event_Feed : Event
    {
        qint64 team = 0;
        qint64 feedgroup = 0;
        qint64 feed = 0;
        bool push = false;
        bool bookmark = false;
        qint64 reply = 0;
        qint64 parent = 0;
        int inform = 0;
        qint64 user = 0;
    };

    struct Event_FeedGroup : Event
    {
        qint64 team = 0;
        qint64 feedgroup = 0;
        int newfeed = 0;
        bool issubscribed = false;
        int usercount = 0;
        int feedcount = 0;
        bool isgroupdeleted = false;
    };

    struct Event_Inform : Event
    {
        qint64 feedgroup = 0;
        qint64 feed = 0;
        qint64 noti = 0;
        qint64 team = 0;
        int read = 0;
    };

    struct Event_User : Event
    {
        qint64 user = 0;
        qint64 team = 0;
        QVector<qint64> users;
    };

    struct Event_Note : Event
    {
        qint64 note = 0;
        qint64 team = 0;
        qint64 user = 0;
        qint64 note_type = 0;
    };

    struct Event_Notice : Event
    {
        qint64 notice = 0;
        qint64 category = 0;
        int notice_type = 0;
    };

    struct Event_Vote : Event
    {
        qint64 team = 0;
        qint64 vote = 0;
        QSet<qint64> voteList;
        QString contentView;
        QString title;
        qint64 endTime = 0;
    };

    struct Event_Todo : Event
    {
        qint64 team = 0;
        qint64 todo = 0;
        qint64 user = 0;
        QString title;
        QString contentView;
        qint64 endTime = 0;
        QVector<int> logType;
        qint64 noti = 0;
        int read = 0;
    };

    struct Event_Schedule : Event
    {
        qint64 team = 0;
        qint64 schedule = 0;
        qint64 user = 0;
        QString title;
        QString contentView;
        QDate startDate;
        qint64 startTime = 0;
        QVector<int> logType;
        qint64 noti = 0;
        int read = 0;
    };

    struct Event_Etc : Event
    {
        QString relaykey;
    };

    // Appends the events of an answer's "events" array; malformed elements
    // are logged and skipped, never fatal.
    void ParseEvents(const QJsonArray& events);
    // The same from the whole answer's body in one pass, straight from its
    // bytes: what the poll uses. The last "events" array counts; a body
    // QJsonDocument::fromJson would refuse appends nothing and logs nothing.
    // Returns the body's top-level "error" member alone (what the reply's
    // classification reads), checked on the way.
    QJsonObject ScanReply(const QByteArray& body);

    QList<Event*> events;
};

// The argument of one long poll: the local address ("ip", left out when
// empty) and the presence state.
struct get_events_Arg : common_Arg
{
    QString ip;
    quint8 state = 0;
};

// The channel's timings.
struct get_event_base_Arg : common_Arg
{
};

class get_event_base_Ret : public common_Ret
{
public:
    QString version;
    int lp_idle_time = 0;
    int lp_wait_timeout = 0;
    get_event_base_Arg arg;
};

// Presence: 1 the user is at the PC, 0 away.
struct put_events_Arg : common_Arg
{
    int state = 0;
};

class put_events_Ret : public common_Ret
{
public:
    bool state = false;
    put_events_Arg arg;
};

// The reason is not sent: the main window carries it over from its presence request.
struct delete_events_Arg : common_Arg
{
    int reason = 0;
};

class delete_events_Ret : public common_Ret
{
public:
    delete_events_Arg arg;
};

Q_DECLARE_METATYPE(get_events_Ret::Event_Feed)
Q_DECLARE_METATYPE(get_events_Ret::Event_Note)
Q_DECLARE_METATYPE(get_events_Ret::Event_Todo)
Q_DECLARE_METATYPE(get_events_Ret::Event_Schedule)
Q_DECLARE_METATYPE(const get_events_Ret::Event*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Chat*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Feed*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_FeedGroup*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Inform*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_User*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Note*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Notice*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Vote*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Todo*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Schedule*)
Q_DECLARE_METATYPE(const get_events_Ret::Event_Etc*)

// Registers the event types for queued signals; safe to call more than once.
void RegisterEventMetaTypes();

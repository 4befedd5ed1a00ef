#pragma once

#include "api/records/common_Ret.h"
#include "api/records/todo_records.h"
#include "common/ListTexts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// One calendar entry of a team, or one occurrence of a repeated entry.
// Dates and times are local; time stamps are seconds since 1970 in 64 bits.
struct schedule_info
{
    // The entry ends on a later calendar day than it starts (times of day do not count).
    bool IsSeveralDays() const { return start.isValid() && end.isValid() && end.date() > start.date(); }

    qint64 teamSeq = 0;
    qint64 scheduleSeq = 0;
    qint64 scheduleGroupSeq = 0; // the series of a repeated entry
    QString title; // a holiday entry: the holiday's name
    QString description;
    qint64 userSeq = 0; // whose calendar lists it
    qint64 creatorSeq = 0;
    QDateTime start;
    QDateTime end;
    QString place;
    qint64 repeatSeq = 0;
    int repeatStatus = 0; // 0 none, 1 daily, 2 weekly, 3 monthly, 4 yearly
    int repeatType = 0; // as repeatStatus, and 5 a day of a month, 6 a weekday of a month
    QString repeatInfo;
    int repeatPeriod = 0;
    QDateTime repeatEndDate; // invalid: the rule has no end
    bool allTime = false;
    bool deleted = false;
    bool holiday = false; // set by the calendar for a holiday entry
    QVector<qint64> attendees;
    bool remindSend = true;
    QString url;
    qint64 created = 0;
    todo_info todo; // the to-do a calendar entry stands for
    float layoutLeft = 0; // the day timeline's layout, fractions of its width
    float layoutRight = 0;
    bool seeMore = false; // the timeline's made-up row that opens the rest of a day
};

// One public holiday.
struct holiday_info
{
    qint64 seq = 0;
    QString holiday; // the day, "yyyyMMdd"
    QString description; // the holiday's name
};

// One schedule notification.
struct schedule_inform_info
{
    qint64 notiSeq = 0;
    qint64 teamSeq = 0;
    qint64 scheduleSeq = 0;
    QString title;
    QDate startDate;
    qint64 userSeq = 0;
    qint64 createdUser = 0; // who caused it
    int type = 0; // 1 assigned, 2 deleted, 3 updated, 4 taken out
    QVector<int> detailType; // 1 title, 2 place, 3 date, 4 attendees, 5 description, 6 taken out, 7 repeat
    int status = 0;
    qint64 created = 0;

    // The sentence of a panel row or a toast: the user, then the title.
    QString MessageText(const QString& userName) const
    {
        const char* sentence = nullptr;
        if (type == 1)
            sentence = QT_TRANSLATE_NOOP("QObject", "%0 assigned %1 schedule.");
        else if (type == 2)
            sentence = QT_TRANSLATE_NOOP("QObject", "%0 deleted %1 schedule.");
        else if (type == 3 || type == 4)
            sentence = QT_TRANSLATE_NOOP("QObject", "%0 updated %1 schedule.");
        if (!sentence)
            return QString();
        // One arg() for both: a name holding "%1" is not filled again.
        return QCoreApplication::translate("QObject", sentence).arg(userName, title);
    }
    // What an update changed, joined with ", ".
    QString DetailText() const
    {
        QStringList parts;
        for (const int kind : detailType) {
            const char* text = nullptr;
            switch (kind) {
            case 1:
                text = QT_TRANSLATE_NOOP("QObject", "Schedule Modification");
                break;
            case 2:
                text = QT_TRANSLATE_NOOP("QObject", "Place Modification");
                break;
            case 3:
                text = QT_TRANSLATE_NOOP("QObject", "Date Modification");
                break;
            case 4:
            case 6:
                text = QT_TRANSLATE_NOOP("QObject", "Attendee Modification");
                break;
            case 5:
                text = QT_TRANSLATE_NOOP("QObject", "Description Modification");
                break;
            case 7:
                text = QT_TRANSLATE_NOOP("QObject", "Repeat settings Modification");
                break;
            default:
                break;
            }
            if (text)
                parts << QCoreApplication::translate("QObject", text);
        }
        return ListText(parts);
    }
};

// ---- reading and deleting

struct get_schedule_Arg : common_Arg
{
    qint64 scheduleSeq = 0;
    QString startDate; // the occurrence, "yyyyMMdd"; sent when not empty
};

class get_schedule_Ret : public common_Ret
{
public:
    schedule_info schedule;
    get_schedule_Arg arg;
};

struct get_schedule_holiday_Arg : common_Arg
{
    int year = 0;
    int month = 0; // not sent: a request covers the whole year
};

class get_schedule_holiday_Ret : public common_Ret
{
public:
    get_schedule_holiday_Arg arg;
    QVector<holiday_info> holidays;
};

struct get_schedule_inform_Arg : common_Arg
{
    qint64 team = 0;
    int count = 0;
    int way = -1; // sent when not -1
    qint64 start = 0; // sent when not 0
};

class get_schedule_inform_Ret : public common_Ret
{
public:
    get_schedule_inform_Arg arg;
    QVector<schedule_inform_info> notis;
};

// Every field is sent, also when empty.
struct get_schedule_search_Arg : common_Arg
{
    qint64 team = 0;
    QString search;
    QString sort; // the key, e.g. "STARTED"
    QString orderBy; // the direction, "ASC" or "DESC"
    QString startDate; // "yyyyMMdd"
    QString endDate;
};

class get_schedule_search_Ret : public common_Ret
{
public:
    get_schedule_search_Arg arg;
    QVector<schedule_info> schedules;
};

struct delete_schedule_Arg : common_Arg
{
    qint64 scheduleSeq = 0; // must not be 0
    QString startDate; // the occurrence's days; sent when not empty
    QString endDate;
    int changeType = 0; // 0 "CURRENT", 1 "AFTER", anything else "ALL"
};

class delete_schedule_Ret : public common_Ret
{
public:
    delete_schedule_Arg arg;
};

struct delete_schedule_inform_Arg : common_Arg
{
    qint64 team = 0;
    qint64 notifySeq = 0; // 0: the whole list
    QString type; // "ALL" or "READ"
};

class delete_schedule_inform_Ret : public common_Ret
{
public:
    delete_schedule_inform_Arg arg;
};

// ---- writing

struct post_schedule_Arg : common_Arg
{
    schedule_info schedule;
};

class post_schedule_Ret : public common_Ret
{
public:
    post_schedule_Arg arg;
};

struct put_schedule_Arg : common_Arg
{
    qint64 scheduleSeq = 0;
    int changeType = 0; // 0 "CURRENT" (this occurrence), anything else "AFTER" (and the later ones)
    schedule_info schedule;
};

class put_schedule_Ret : public common_Ret
{
public:
    put_schedule_Arg arg;
    qint64 resultSeq = 0; // the changed entry's id as the service gives it
};

struct put_schedule_inform_Arg : common_Arg
{
    qint64 team = 0; // must not be 0
    qint64 notifySeq = 0; // must not be 0
    int status = 0;
};

class put_schedule_inform_Ret : public common_Ret
{
public:
    put_schedule_inform_Arg arg;
};

#pragma once

#include "api/records/common_Ret.h"
#include "common/ListTexts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// The states of a to-do as its record holds them (todo_info::todoType); 0
// when the service named none of them.
enum TodoState {
    TodoStateNone = 0,
    TodoStatePlan = 1,
    TodoStateProgress = 2,
    TodoStateDone = 3,
    TodoStateHold = 4,
};

// One to-do. Times are seconds since 1970-01-01 UTC, kept in 64 bits.
struct todo_info
{
    qint64 teamSeq = 0;
    qint64 todoSeq = 0;
    QString title;
    qint64 deadline = 0;
    qint64 lastUpdate = 0;
    qint64 created = 0;
    qint64 userSeq = 0; // the creator
    int todoType = 0; // 1 plan, 2 progress, 3 done, 4 hold; 0 none
    QString describe; // the description
    QVector<qint64> assignUsers; // the persons in charge
};

// One entry of a to-do's change log.
struct todo_changelog_info
{
    qint64 changeLogSeq = 0;
    qint64 todoSeq = 0;
    qint64 userSeq = 0; // the author of the change
    qint64 created = 0;
    int detailType = -1; // 0 created, 1 fields changed, 2 a comment; -1 when the reply names none
    QVector<int> updateType; // 0 title, 1 state, 2 deadline, 3 persons, 4 description; ascending
    QString detailTodo;
    int detailStatus = -1; // the new state (1 to 4); -1 when the reply names none
    QVector<qint64> detailUser;
    qint64 detailExpired = 0;
    QString detailTitle;
    QString detailDesc;
    QString detailManual; // the comment text
};

// One to-do notification.
struct todo_inform_info
{
    qint64 notiSeq = 0;
    qint64 teamSeq = 0;
    qint64 todoSeq = 0;
    QString title;
    qint64 createdUserSeq = 0;
    int type = 0; // 1 assigned, 2 deleted, 3 updated, 4 taken out
    QVector<int> detailType; // 1 title, 2 state, 3 deadline, 4 persons, 5 description, 6 taken out; ascending
    int status = 0;
    qint64 created = 0;

    // The sentence of a panel row or a toast: the user, then the title.
    QString MessageText(const QString& userName) const
    {
        const char* sentence = nullptr;
        if (type == 1)
            sentence = QT_TRANSLATE_NOOP("QObject", "%0 assigned %1.");
        else if (type == 2)
            sentence = QT_TRANSLATE_NOOP("QObject", "%0 deleted %1.");
        else if (type == 3 || type == 4)
            sentence = QT_TRANSLATE_NOOP("QObject", "%0 updated %1.");
        if (!sentence)
            return QString();
        // One arg() for both: a name holding "%1" is not filled again.
        return QCoreApplication::translate("QObject", sentence).arg(userName, title);
    }
    // What an update changed, joined as every list is (ListText).
    QString DetailText() const
    {
        QStringList parts;
        for (const int kind : detailType) {
            const char* text = nullptr;
            switch (kind) {
            case 1:
                text = QT_TRANSLATE_NOOP("QObject", "Todo Modification");
                break;
            case 2:
                text = QT_TRANSLATE_NOOP("QObject", "Status Modification");
                break;
            case 3:
                text = QT_TRANSLATE_NOOP("QObject", "Deadline Modification");
                break;
            case 4:
            case 6:
                text = QT_TRANSLATE_NOOP("QObject", "User Modification");
                break;
            case 5:
                text = QT_TRANSLATE_NOOP("QObject", "Description Modification");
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

struct get_todo_Arg : common_Arg
{
    qint64 todoSeq = 0;
};

class get_todo_Ret : public common_Ret
{
public:
    todo_info todo;
    get_todo_Arg arg;
};

struct get_todo_box_Arg : common_Arg
{
    qint64 team = 0; // sent when not 0; copied into every listed to-do
    int todoType = 0; // 0 "ALL", 1 "PLAN", 2 "PROGRESS", 3 "DONE", 4 "HOLD"; other values send nothing
    int orderBy = 1; // 0 "ASC", 1 "DESC"; other values send nothing
    int sort = 2; // 0 "TODO", 1 "DEADLINE", 2 "UPDATED"; other values send nothing
    QString search; // sent when not empty
    int count = 0; // sent when not 0
    int way = 0; // sent when not -1
    qint64 start = 0; // sent when not 0
};

class get_todo_box_Ret : public common_Ret
{
public:
    QVector<todo_info> todoList;
    get_todo_box_Arg arg;
};

struct get_todo_changelog_Arg : common_Arg
{
    qint64 todoSeq = 0;
    int count = 0;
    int way = 0; // sent when not -1
    qint64 start = 0; // sent when not 0
};

class get_todo_changelog_Ret : public common_Ret
{
public:
    get_todo_changelog_Arg arg;
    QVector<todo_changelog_info> changeLogList;
};

struct get_todo_inform_Arg : common_Arg
{
    qint64 team = 0;
    int count = 0;
    int way = -1; // sent when not -1
    qint64 start = 0; // sent when not 0
};

class get_todo_inform_Ret : public common_Ret
{
public:
    get_todo_inform_Arg arg;
    QVector<todo_inform_info> notis;
};

struct delete_todo_Arg : common_Arg
{
    qint64 todoSeq = 0;
};

class delete_todo_Ret : public common_Ret
{
public:
    delete_todo_Arg arg;
};

struct delete_todo_changelog_Arg : common_Arg
{
    qint64 todoSeq = 0;
    qint64 changeLogSeq = 0;
};

class delete_todo_changelog_Ret : public common_Ret
{
public:
    delete_todo_changelog_Arg arg;
};

struct delete_todo_inform_Arg : common_Arg
{
    qint64 team = 0;
    qint64 notifySeq = 0; // 0: the whole list
    QString type; // "ALL" or "READ"
};

class delete_todo_inform_Ret : public common_Ret
{
public:
    delete_todo_inform_Arg arg;
};

// ---- writing

struct post_todo_Arg : common_Arg
{
    qint64 team = 0;
    QString title;
    qint64 deadline = 0; // seconds since 1970-01-01 UTC
    QVector<qint64> users; // the persons in charge
    QString description;
    int todoType = -1; // 1 to 4; -1 no state
};

class post_todo_Ret : public common_Ret
{
public:
    post_todo_Arg arg;
};

// Only the fields whose flag is set are sent.
struct put_todo_Arg : common_Arg
{
    qint64 todoSeq = 0;
    QString title;
    qint64 deadline = 0;
    QVector<qint64> users;
    QString description;
    int todoType = -1;
    bool titleChanged = false;
    bool deadlineChanged = false;
    bool usersChanged = false;
    bool descriptionChanged = false;
    bool todoTypeChanged = false;
};

class put_todo_Ret : public common_Ret
{
public:
    put_todo_Arg arg;
};

struct post_todo_changelog_Arg : common_Arg
{
    qint64 todoSeq = 0;
    QString detail; // the comment
};

class post_todo_changelog_Ret : public common_Ret
{
public:
    post_todo_changelog_Arg arg;
};

struct put_todo_changelog_Arg : common_Arg
{
    qint64 todoSeq = 0;
    qint64 changeLogSeq = 0;
    QString detail; // sent when not empty
};

class put_todo_changelog_Ret : public common_Ret
{
public:
    put_todo_changelog_Arg arg;
};

struct put_todo_inform_Arg : common_Arg
{
    qint64 team = 0; // must not be 0
    qint64 notifySeq = 0; // must not be 0
    int status = 0;
};

class put_todo_inform_Ret : public common_Ret
{
public:
    put_todo_inform_Arg arg;
};

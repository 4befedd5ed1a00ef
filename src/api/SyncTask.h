#pragma once

#include "api/Zentroapi.h"
#include "api/records/search_records.h"
#include "api/records/user_settings_records.h"

#include <QEventLoop>
#include <QList>
#include <QObject>

class QMetaMethod;
class QWidget;

// Runs one of five service calls as if it were blocking: the request goes out
// on the task's own client and the caller waits in a nested event loop that
// holds back user input. Logout, or the owner's window closing, cancels the
// wait. The caller reads `success` and the record of the call afterwards.
class SyncTask : public QObject
{
    Q_OBJECT
public:
    explicit SyncTask(QWidget* owner = nullptr);
    ~SyncTask() override;

    // Binds the cancellation sources: logout, and the owner's window closing.
    void Initialize(QWidget* owner);
    // The sender of the sign-in and sign-out signals that tasks bound from
    // now on follow (the main window registers itself).
    static void SetSessionSignals(QObject* source, const QMetaMethod& login, const QMetaMethod& logout);

    void get_search(get_search_Arg& arg);
    void get_team_child(get_team_child_Arg& arg);
    void post_team_child_department(post_team_child_department_Arg& arg);
    void post_user_remind(post_user_remind_Arg& arg);
    void put_user_alert(put_user_alert_Arg& arg);

    post_team_child_department_Ret postTeamChildDepartment;
    get_team_child_Ret getTeamChild;
    get_search_Ret getSearch;
    put_user_alert_Ret putUserAlert;
    bool cancelled = false;
    // True when the last call of this task received an accepted answer.
    bool success = false;
    // True when the last call was refused because one of its kind was
    // already waiting; `success` is then false.
    bool busy = false;

signals:
    void sig_finish();
    void sig_cancel();

private slots:
    void OnCancel();
    void OnLogin();
    void OnLogout();

private:
    // One waiting call: its own loop, so calls of different kinds can nest.
    struct Waiter
    {
        explicit Waiter(SyncTask* owner) : task(owner) { }
        SyncTask* task;
        QEventLoop loop;
    };

    template<class Arg, class Ret>
    void Run(bool& reentry, Arg& arg, bool (Zentroapi::*call)(Arg&, void*, void (*)(void*, Ret*)),
             void (*callback)(void*, Ret*));
    template<class Ret> static void Keep(void* waiter, Ret* reply, Ret SyncTask::*target);

    Zentroapi* client_;
    QList<Waiter*> waiting_;
};

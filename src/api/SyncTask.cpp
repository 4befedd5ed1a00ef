/*
 * Turns the client's callback-style requests into calls that return once the answer is in. Run
 * sends the request with its own Waiter as user data and spins that Waiter's loop until Keep,
 * called with the answer, stores the record and quits it. A cancel leaves another way: OnCancel
 * marks the task, resets the client and quits the waiting loops. SetSessionSignals must come
 * before Initialize for a task to follow sign-in and sign-out.
 */
#include "api/SyncTask.h"

#include "common/TraceLog.h"

#include <QDialog>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

namespace {

// One per call kind, for the whole process: a call of a kind never nests
// inside another of the same kind, in this task or in another.
bool searchWaiting = false;
bool teamChildWaiting = false;
bool childDepartmentWaiting = false;
bool remindWaiting = false;
bool alertWaiting = false;

// The sign-in and sign-out signals every task follows, and their sender.
QPointer<QObject> sessionSource;
QMetaMethod loginSignal;
QMetaMethod logoutSignal;

} // namespace

void SyncTask::SetSessionSignals(QObject* source, const QMetaMethod& login, const QMetaMethod& logout)
{
    sessionSource = source;
    loginSignal = login;
    logoutSignal = logout;
}

SyncTask::SyncTask(QWidget* owner) : QObject(owner), client_(new Zentroapi)
{
    connect(this, &SyncTask::sig_cancel, this, &SyncTask::OnCancel);
}

SyncTask::~SyncTask()
{
    delete client_;
}

void SyncTask::Initialize(QWidget* owner)
{
    if (!owner)
        return;
    if (sessionSource) {
        // The slots are looked up by signature at run time: after a rename the index is -1 and the
        // connection fails without a build error.
        const QMetaObject& self = staticMetaObject;
        connect(sessionSource, loginSignal, this, self.method(self.indexOfSlot("OnLogin()")));
        connect(sessionSource, logoutSignal, this, self.method(self.indexOfSlot("OnLogout()")));
    }
    QWidget* top = owner->window();
    if (auto* dialog = qobject_cast<QDialog*>(top))
        connect(dialog, &QDialog::finished, this, &SyncTask::sig_cancel);
    else
        connect(top, &QObject::destroyed, this, &SyncTask::sig_cancel);
}

void SyncTask::OnLogin()
{
    WriteTraceLog(2, QStringLiteral("SyncTask::Initialize"), "sig_Login");
    // Without this reset, Run would go on returning before it sends anything.
    cancelled = false;
}

void SyncTask::OnLogout()
{
    WriteTraceLog(2, QStringLiteral("SyncTask::Initialize"), "sig_Logout");
    emit sig_cancel();
}

void SyncTask::OnCancel()
{
    WriteTraceLog(2, QStringLiteral("SyncTask::OnCancel"), "sig_cancel");
    // Set before the client is reset: aborting a reply can run Keep at once, and Keep must find
    // the task cancelled.
    cancelled = true;
    client_->OnNetworkReset();
    for (Waiter* waiter : waiting_)
        waiter->loop.quit();
    emit sig_finish();
}

template<class Ret> void SyncTask::Keep(void* data, Ret* reply, Ret SyncTask::*target)
{
    auto* waiter = static_cast<Waiter*>(data);
    SyncTask* task = waiter->task;
    // A failed answer leaves the member as an earlier call filled it, so the record counts only
    // when success is true.
    if (reply->result == 0 && !task->cancelled) {
        if (target)
            task->*target = *reply;
        task->success = true;
    }
    // quit() only marks the loop: while a call nested inside this one still waits, this one cannot
    // return before it.
    waiter->loop.quit();
    emit task->sig_finish();
}

template<class Arg, class Ret>
void SyncTask::Run(bool& reentry, Arg& arg, bool (Zentroapi::*call)(Arg&, void*, void (*)(void*, Ret*)),
                   void (*callback)(void*, Ret*))
{
    // Tested before the guard exists, so a refusal leaves the flag to the call that holds it.
    if (reentry) {
        // Refused: this call did not happen, so it cannot have succeeded.
        success = false;
        busy = true;
        return;
    }
    // Cleared on every way out, exceptions included.
    struct Guard
    {
        bool& flag;
        ~Guard() { flag = false; }
    } guard { reentry };
    reentry = true;
    busy = false;
    success = false;
    // Lives on this stack frame while the client holds its address, so Run stays here until the
    // answer or a cancel ends the loop.
    Waiter waiter(this);
    if (cancelled || !(client_->*call)(arg, &waiter, callback))
        return;
    waiting_.append(&waiter);
    waiter.loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting_.removeOne(&waiter);
}

void SyncTask::get_search(get_search_Arg& arg)
{
    Run<get_search_Arg, get_search_Ret>(searchWaiting, arg, &Zentroapi::get_search,
                                        [](void* t, get_search_Ret* r) { Keep(t, r, &SyncTask::getSearch); });
}

void SyncTask::get_team_child(get_team_child_Arg& arg)
{
    Run<get_team_child_Arg, get_team_child_Ret>(
        teamChildWaiting, arg, &Zentroapi::get_team_child,
        [](void* t, get_team_child_Ret* r) { Keep(t, r, &SyncTask::getTeamChild); });
}

void SyncTask::post_team_child_department(post_team_child_department_Arg& arg)
{
    Run<post_team_child_department_Arg, post_team_child_department_Ret>(
        childDepartmentWaiting, arg, &Zentroapi::post_team_child_department,
        [](void* t, post_team_child_department_Ret* r) { Keep(t, r, &SyncTask::postTeamChildDepartment); });
}

void SyncTask::post_user_remind(post_user_remind_Arg& arg)
{
    // No member takes this record; Ret is named because it cannot be deduced from nullptr.
    Run<post_user_remind_Arg, post_user_remind_Ret>(
        remindWaiting, arg, &Zentroapi::post_user_remind,
        [](void* t, post_user_remind_Ret* r) { Keep<post_user_remind_Ret>(t, r, nullptr); });
}

void SyncTask::put_user_alert(put_user_alert_Arg& arg)
{
    Run<put_user_alert_Arg, put_user_alert_Ret>(
        alertWaiting, arg, &Zentroapi::put_user_alert,
        [](void* t, put_user_alert_Ret* r) { Keep(t, r, &SyncTask::putUserAlert); });
}

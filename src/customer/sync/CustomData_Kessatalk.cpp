#include "customer/sync/CustomData_Kessatalk.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/TraceLog.h"
#include "customer/sync/KessatalkSoapThread.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"

#include <QMutexLocker>

namespace {

const QString kClass = QStringLiteral("CustomData_Kessatalk::");

const user_info* serviceUser(qint64 team, qint64 user)
{
    return TeamPool::instance()->FindUser(quint64(team), quint64(user), 0);
}

} // namespace

CustomData_Kessatalk::CustomData_Kessatalk(const KessatalkSettings& settings)
    : settings_(settings)
{
    socket_.SetServer(settings_.statusHost);
    Header()->OnLogin(this, [this] { Connect(); });
    Header()->OnLogout(this, [this] { Disconnect(); });
}

CustomData_Kessatalk::~CustomData_Kessatalk()
{
    // A running QThread must not be destroyed: each job is told nothing
    // more reaches us, given a short while, and otherwise left to end and
    // delete itself.
    for (const QPointer<KessatalkSoapThread>& thread : threads_) {
        if (!thread)
            continue;
        thread->disconnect(this);
        thread->wait(threadWaitMs_);
    }
}

KessatalkSoapThread* CustomData_Kessatalk::NewThread(int mode)
{
    auto* thread = new KessatalkSoapThread(settings_);
    thread->SetMode(mode);
    thread->SetSession(session_);
    threads_.removeAll(nullptr);
    threads_.append(thread);
    return thread;
}

bool CustomData_Kessatalk::IsCurrent(QObject* threadPtr) const
{
    const auto* thread = qobject_cast<KessatalkSoapThread*>(threadPtr);
    return thread && thread->Session() == session_;
}

int CustomData_Kessatalk::UserCount() const
{
    QMutexLocker lock(&mutex_);
    return users_.size();
}

int CustomData_Kessatalk::RunningJobs() const
{
    int running = 0;
    for (const QPointer<KessatalkSoapThread>& thread : threads_)
        running += thread ? 1 : 0;
    return running;
}

void CustomData_Kessatalk::Connect()
{
    ++session_;
    disconnect(receiveConnection_);
    receiveConnection_ = connect(&socket_, &KessaTalkSocket::sig_ReceiveData, this,
                                 &CustomData_Kessatalk::OnSocketReceived);
}

void CustomData_Kessatalk::Disconnect()
{
    ++session_;
    calling_ = false;
    reloadPending_ = false;
    if (waitCursor_.IsActive())
        waitCursor_.Restore();
    disconnect(receiveConnection_);
    socket_.Close();
    statusReader_.Clear();
    QMutexLocker lock(&mutex_);
    users_.clear();
    hotlines_.clear();
}

void CustomData_Kessatalk::CloseSocket()
{
    socket_.Close();
    statusReader_.Clear();
}

void CustomData_Kessatalk::Refresh()
{
    StartSync();
}

custom_user_info CustomData_Kessatalk::FindUser(qint64 team, qint64 user) const
{
    const user_info* record = serviceUser(team, user);
    if (!record || record->account.isEmpty())
        return custom_user_info();
    QMutexLocker lock(&mutex_);
    return users_.value(record->account);
}

void CustomData_Kessatalk::StartSync()
{
    if (fullLoad_ && fullLoad_->Session() == session_) {
        // One full load at a time: the running one is followed by one more.
        reloadPending_ = true;
        WriteTraceLog(2, kClass + QLatin1String("StartSync"), "pending");
        return;
    }
    if (UserCount() == 0 && !waitCursor_.IsActive())
        waitCursor_.Set();
    KessatalkSoapThread* thread = NewThread(KessatalkSoapThread::st_get_user_all);
    connect(thread, &KessatalkSoapThread::sig_GetUserAllComplete, this,
            &CustomData_Kessatalk::OnUserAllSoapComplete);
    fullLoad_ = thread;
    thread->start(QThread::InheritPriority);
}

void CustomData_Kessatalk::OnUserAllSoapComplete(QObject* threadPtr)
{
    auto* thread = qobject_cast<KessatalkSoapThread*>(threadPtr);
    if (!thread)
        return;
    disconnect(thread, &KessatalkSoapThread::sig_GetUserAllComplete, this,
               &CustomData_Kessatalk::OnUserAllSoapComplete);
    if (fullLoad_ == thread)
        fullLoad_.clear();
    if (thread->Session() != session_) {
        WriteTraceLog(2, kClass + QLatin1String("OnUserAllSoapComplete"), "dropped: an older session");
        return;
    }
    if (waitCursor_.IsActive())
        waitCursor_.Restore();
    MergeDirectory(thread->records());

    custom_user_info own;
    const QVector<user_info>* mine = Header()->MyUserRecords();
    if (mine && !mine->isEmpty())
        own = FindUser(mine->first().teamIndex, Header()->MyUserId());
    QString number;
    if (!own.id.isEmpty()) {
        QMutexLocker lock(&mutex_);
        const auto it = users_.constFind(own.id);
        if (it != users_.constEnd())
            number = it->hotline;
    }
    if (!number.isEmpty())
        socket_.SetHotlineNumber(number);
    socket_.Connect();
    RefreshViews(true);

    if (reloadPending_) {
        reloadPending_ = false;
        StartSync();
    }
}

void CustomData_Kessatalk::MergeDirectory(const QList<custom_user_info>& records)
{
    QMutexLocker lock(&mutex_);
    for (const custom_user_info& record : records) {
        const QString key = record.id.toLower();
        users_[key] = record;
        if (!record.hotline.isEmpty())
            hotlines_[record.hotline] = key;
    }
}

void CustomData_Kessatalk::RequestUserInfo(qint64 team, qint64 user)
{
    const user_info* record = serviceUser(team, user);
    if (!record || record->account.isEmpty())
        return;
    KessatalkSoapThread* thread = NewThread(KessatalkSoapThread::st_get_user_info);
    thread->SetUser(team, user, record->account, QString());
    connect(thread, &KessatalkSoapThread::sig_GetUserInfoComplete, this, &CustomData_Kessatalk::OnUserInfoComplete);
    thread->start(QThread::InheritPriority);
}

void CustomData_Kessatalk::OnUserInfoComplete(custom_user_info userInfo, QObject* threadPtr)
{
    if (userInfo.teamId == 0 || userInfo.userId == 0 || !threadPtr)
        return;
    if (!IsCurrent(threadPtr))
        return;
    // A call job may deliver a second record: only a one-person job is done here.
    if (qobject_cast<KessatalkSoapThread*>(threadPtr)->Mode() == KessatalkSoapThread::st_get_user_info)
        disconnect(threadPtr, SIGNAL(sig_GetUserInfoComplete(custom_user_info, QObject*)), this,
                   SLOT(OnUserInfoComplete(custom_user_info, QObject*)));
    {
        QMutexLocker lock(&mutex_);
        auto it = users_.find(userInfo.id);
        if (it == users_.end()) {
            users_.insert(userInfo.id, userInfo);
        } else {
            it->hasManager = userInfo.hasManager;
            it->manager = userInfo.manager;
            it->managerOp = userInfo.managerOp;
        }
    }
    RefreshViews(false);
}

void CustomData_Kessatalk::RequestCallHotline(qint64 team, qint64 fromUser, qint64 toUser)
{
    RequestCall(false, team, fromUser, toUser);
}

void CustomData_Kessatalk::RequestCallMobile(qint64 team, qint64 fromUser, qint64 toUser)
{
    RequestCall(true, team, fromUser, toUser);
}

void CustomData_Kessatalk::RequestCall(bool mobile, qint64 team, qint64 fromUser, qint64 toUser)
{
    WriteTraceLog(2, kClass + QLatin1String(mobile ? "RequestCallMobile" : "RequestCallHotline"), "%d",
                  int(calling_));
    if (calling_)
        return;
    const user_info* from = serviceUser(team, fromUser);
    const user_info* to = serviceUser(team, toUser);
    if (!from || !to || from->account.isEmpty() || to->account.isEmpty())
        return;
    calling_ = true;
    waitCursor_.Set();
    const QString fromNumber = FindUser(team, fromUser).hotline;
    const custom_user_info peer = FindUser(team, toUser);
    QString toNumber;
    if (mobile)
        toNumber = !to->mobile.isEmpty() ? to->mobile : peer.mobile;
    else
        toNumber = !peer.hotline.isEmpty() ? peer.hotline : to->phone;

    KessatalkSoapThread* thread
        = NewThread(mobile ? KessatalkSoapThread::st_call_mobile : KessatalkSoapThread::st_call_user);
    thread->SetUser(team, fromUser, from->account, fromNumber);
    thread->SetPeerUser(team, toUser, to->account, toNumber);
    connect(thread, &KessatalkSoapThread::sig_GetUserInfoComplete, this, &CustomData_Kessatalk::OnUserInfoComplete);
    connect(thread, &KessatalkSoapThread::sig_CallPhoneComplete, this, &CustomData_Kessatalk::OnRespCallPhone);
    thread->start(QThread::InheritPriority);
}

void CustomData_Kessatalk::OnRespCallPhone(bool success, qint64, qint64, QObject* threadPtr)
{
    if (waitCursor_.IsActive())
        waitCursor_.Restore();
    if (threadPtr) {
        disconnect(threadPtr, SIGNAL(sig_GetUserInfoComplete(custom_user_info, QObject*)), this,
                   SLOT(OnUserInfoComplete(custom_user_info, QObject*)));
        disconnect(threadPtr, SIGNAL(sig_CallPhoneComplete(bool, qint64, qint64, QObject*)), this,
                   SLOT(OnRespCallPhone(bool, qint64, qint64, QObject*)));
    }
    // A call of an older session no longer holds the guard of this one.
    const bool current = IsCurrent(threadPtr);
    if (!success) {
        const AppConfig* config = AppConfig::instance();
        MsgBox::Information(Header()->GetChangeViewWidget(), config ? config->ApplicationName() : QString(),
                            tr("Dial failed."), QMessageBox::Ok);
    }
    if (current)
        calling_ = false;
}

void CustomData_Kessatalk::OnSocketReceived()
{
    FeedStatusBytes(socket_.TakeReceivedData(true));
    RefreshViews(true);
}

int CustomData_Kessatalk::FeedStatusBytes(const QByteArray& bytes)
{
    return ApplyStatusParts(statusReader_.Feed(bytes));
}

int CustomData_Kessatalk::ApplyStatusText(const QString& text)
{
    return ApplyStatusParts(HotlineStatusReader::Parts(text));
}

int CustomData_Kessatalk::ApplyStatusParts(const QStringList& parts)
{
    int changed = 0;
    QMutexLocker lock(&mutex_);
    for (const QString& part : parts) {
        QString number, state;
        if (!HotlineStatusReader::Split(part, &number, &state))
            continue;
        const QString id = hotlines_.value(number);
        auto it = id.isEmpty() ? users_.end() : users_.find(id);
        if (it == users_.end())
            continue;
        if (state == QLatin1String("1")) {
            it->hotlineStatus = true;
            ++changed;
        } else if (state == QLatin1String("2")) {
            it->hotlineStatus = false;
            ++changed;
        }
    }
    return changed;
}

void CustomData_Kessatalk::RefreshViews(bool userViews)
{
    if (userViews)
        Header()->RefreshUserViews();
    Header()->RefreshOpenProfiles();
}

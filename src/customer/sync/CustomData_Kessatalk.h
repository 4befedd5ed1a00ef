#pragma once

#include "app/CustomData.h"
#include "common/WaitCursor.h"
#include "customer/sync/HotlineStatusReader.h"
#include "customer/sync/KessaTalkSocket.h"
#include "customer/sync/KessatalkSettings.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>

class KessatalkSoapThread;

// The Kessatalk edition's data: the customer's own directory of staff
// (extension, mobile, absence, deputy, client managers) beside the
// service's organisation, the live line state of every extension, and the
// click-to-call requests, one at a time.
class CustomData_Kessatalk : public CustomData
{
    Q_OBJECT
public:
    explicit CustomData_Kessatalk(const KessatalkSettings& settings = KessatalkSettings::FromConfig());
    ~CustomData_Kessatalk() override;

    void Connect() override;
    void Disconnect() override;
    void CloseSocket() override;
    void Refresh() override;
    custom_user_info FindUser(qint64 team, qint64 user) const override;
    void RequestUserInfo(qint64 team, qint64 user) override;
    void StartSync() override;
    void RequestCallHotline(qint64 team, qint64 fromUser, qint64 toUser) override;
    void RequestCallMobile(qint64 team, qint64 fromUser, qint64 toUser) override;

    // A whole-directory load's records merged in: keys in lower case, every
    // line state back to free, the later row of an extension owning it.
    void MergeDirectory(const QList<custom_user_info>& records);
    // Takes bytes from the status server (HotlineStatusReader) and applies
    // the complete records; the number of records whose line changed.
    int FeedStatusBytes(const QByteArray& bytes);
    // Applies a text of status records ("1234_1,5678_2") likewise.
    int ApplyStatusText(const QString& text);

    KessaTalkSocket& Socket() { return socket_; }
    bool IsCalling() const { return calling_; }
    int UserCount() const;
    // The directory jobs still running or still to report.
    int RunningJobs() const;
    // How long the destructor waits for a running job before leaving it.
    void SetThreadWaitMs(int ms) { threadWaitMs_ = ms; }

private slots:
    void OnUserAllSoapComplete(QObject* threadPtr);
    void OnSocketReceived();
    void OnUserInfoComplete(custom_user_info userInfo, QObject* threadPtr);
    void OnRespCallPhone(bool success, qint64 team, qint64 user, QObject* threadPtr);

private:
    KessatalkSoapThread* NewThread(int mode);
    void RequestCall(bool mobile, qint64 team, qint64 fromUser, qint64 toUser);
    void RefreshViews(bool userViews);
    bool IsCurrent(QObject* threadPtr) const;
    int ApplyStatusParts(const QStringList& parts);

    const KessatalkSettings settings_;
    QMap<QString, custom_user_info> users_;
    QMap<QString, QString> hotlines_;
    mutable QMutex mutex_;
    KessaTalkSocket socket_;
    bool calling_ = false;
    WaitCursor waitCursor_ { true };

    // Every sign-in and sign-out starts a new session; a job's result of an
    // older one is dropped, so a late load cannot refill a signed-out directory.
    quint64 session_ = 1;
    QPointer<KessatalkSoapThread> fullLoad_;
    bool reloadPending_ = false;
    QList<QPointer<KessatalkSoapThread>> threads_;
    int threadWaitMs_ = 3000;
    HotlineStatusReader statusReader_;
    QMetaObject::Connection receiveConnection_;
};

#pragma once

#include "api/records/event_records.h"

#include <QList>
#include <QReadWriteLock>
#include <QStringList>
#include <QWidget>

class P2P_SessionRequest;

// The peer-to-peer transfer sessions, a process-wide singleton created on
// first use and never shown; the event channel tells it of relayed
// transfers, the chat windows register the transfers they offer, the
// transfer windows find and release their session. Its QObject signal
// destroyed tells the windows that it went.
class P2P_SessionWidget : public QWidget
{
    Q_OBJECT
public:
    enum SessionType { type_unknown = 0, type_file_sender = 1, type_file_receiver = 2 };

    static P2P_SessionWidget* instance();
    // The singleton when it was made, else null; creates nothing.
    static P2P_SessionWidget* existingInstance();
    ~P2P_SessionWidget() override;

    // Registers the session of the key, or refreshes it (the peer port and a
    // room id of 0 leave the earlier values).
    void AddSession(qint64 roomId, const QString& peerName, const QString& key, int type, const QString& inip,
                    const QString& exip, int peerPort, const QStringList& files);
    // Starts the registered session; an unknown key does nothing.
    void RequestSession(const QString& key);
    // The end of a session: a sending session reports its result (1 done)
    // for its room, then the session is forgotten.
    void EndSession(const QString& key, int result);
    // The first session registered under the key, or null. It stays found
    // after SetRequestMustRemove until it is deleted.
    P2P_SessionRequest* FindSession(const QString& key);
    // Releases the key's session: its windows are forgotten and it is marked
    // for removal. An unknown key does nothing.
    void SetRequestMustRemove(const QString& key);
    // A send's end for the room list: result 1 complete, the room, the
    // peer's name and the listing of what went.
    void ReportTransfer(int result, qint64 room, const QString& peer, const QString& listing);
    int SessionCount();

signals:
    // A sending transfer ended: result, room, peer name, the files' names.
    void sig_TransferReport(int result, qint64 room, QString peer, QString files);

public slots:
    void OnEventInfoP2P(const get_events_Ret::Event_Etc* se);

private:
    explicit P2P_SessionWidget(QWidget* parent = nullptr);
    // Under the lock.
    int indexOf(const QString& key) const;

    // Guards sessions_; taken for writing around every scan and change, and
    // never held while anything calls back into the registry.
    QReadWriteLock lock_;
    QList<P2P_SessionRequest*> sessions_;
};

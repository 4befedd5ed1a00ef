#pragma once

#include "api/records/event_records.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

// The peer-to-peer transfer sessions, a process-wide singleton created on
// first use; the event channel tells it of relayed transfers, the chat
// windows register the transfers they offer.
class P2P_SessionWidget : public QWidget
{
    Q_OBJECT
public:
    enum SessionType { type_unknown = 0, type_file_sender = 1, type_file_receiver = 2 };

    struct Session
    {
        qint64 roomId = 0;
        QString peerName;
        QString key; // the relay key: a credential, never logged
        int type = type_unknown;
        QString inip;
        QString exip;
        int peerPort = 0;
        QStringList files;
        bool requested = false;
    };

    static P2P_SessionWidget* instance();
    // The singleton when it was made, else null; creates nothing.
    static P2P_SessionWidget* existingInstance();

    // Registers the session of the key, or refreshes it (the peer port and a
    // room id of 0 leave the earlier values).
    void AddSession(qint64 roomId, const QString& peerName, const QString& key, int type, const QString& inip,
                    const QString& exip, int peerPort, const QStringList& files);
    // Starts the registered session; an unknown key does nothing.
    void RequestSession(const QString& key);
    // The end of a session: a sending session reports its result (1 done)
    // for its room, then the session is forgotten.
    void EndSession(const QString& key, int result);
    const Session* FindSession(const QString& key) const;
    int SessionCount() const { return sessions_.size(); }

signals:
    // A sending transfer ended: result, room, peer name, the files' names.
    void sig_TransferReport(int result, qint64 room, QString peer, QString files);

public slots:
    void OnEventInfoP2P(const get_events_Ret::Event_Etc* se);

private:
    explicit P2P_SessionWidget(QWidget* parent = nullptr);
    int indexOf(const QString& key) const;

    QVector<Session> sessions_;
};

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class FileRecvDlg;
class FileSendDlg;
class P2P_SessionWidget;
class QTcpSocket;

// One peer-to-peer transfer between this user and a peer, known by its
// session key (the relay key the service handed out for it; exact,
// case-sensitive text). The registry owns it; the connection machinery
// comes after these fields.
class P2P_SessionRequest : public QObject
{
    Q_OBJECT
public:
    explicit P2P_SessionRequest(QObject* parent = nullptr);
    ~P2P_SessionRequest() override;

    int type = 0; // P2P_SessionWidget::SessionType
    qint64 roomId = 0; // the room the completion notice goes to; 0 unknown
    QString peerName;
    QString p2p_sessionString; // the session key: a credential, never logged
    QString inip;
    QString exip;
    int peerPort = 0;
    QStringList files; // the local paths to send
    P2P_SessionWidget* owner = nullptr;
    QString relayHost;
    int relayPort = 0;
    bool mustRemove = false; // the registry deletes it later; never cleared
    bool connected = false;
    bool established = false;
    bool relayMode = false; // the transfer frames then go plain inside TLS
    FileRecvDlg* recvDialog = nullptr; // not owned; cleared on release
    FileSendDlg* sendDialog = nullptr;
    QTcpSocket* acceptedSocket = nullptr;
    // The connection was asked for (RequestSession).
    bool requested = false;
};

#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The running copy's side of the single-instance channel: a local server
// that reads one message per connection and reports its number.
class IpcServer : public QObject
{
    Q_OBJECT
public:
    explicit IpcServer(QObject* parent = nullptr);

    // False for an empty name or when listening fails.
    bool Listen(const QString& serverName);
    bool IsListening() const;
    // Removes a server name left behind by a copy that is gone. Only the
    // holder of the running-copy lock may call it.
    static void RemoveStaleName(const QString& serverName);

signals:
    void sig_ipcMessage(const int type);

public slots:
    void OnConnect();

private:
    static bool ReadMessage(QLocalSocket* socket, int* type);

    QLocalServer* server_ = nullptr;
};

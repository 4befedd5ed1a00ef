#pragma once

#include <QObject>
#include <QString>

class QIODevice;
class QLocalServer;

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
    // How long a connection may take to deliver its message (1000 ms);
    // tests shorten it.
    void SetMessageWaitMs(int ms) { messageWaitMs_ = ms; }
    // Reads one message (a 16-bit size, then a data-stream text) from a
    // connection; true with the text's number in type.
    static bool ReadMessage(QIODevice* device, int waitMs, int* type);

signals:
    void sig_ipcMessage(const int type);

public slots:
    void OnConnect();

private:
    QLocalServer* server_ = nullptr;
    int messageWaitMs_ = 1000;
};

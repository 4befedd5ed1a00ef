#pragma once

#include <QObject>
#include <QString>

class IpcSocket;

// The second copy's side of the single-instance channel: finds out whether a
// running copy answers and sends it one message number.
class IpcClient : public QObject
{
    Q_OBJECT
public:
    explicit IpcClient(QObject* parent = nullptr);

    // True when a server of that name accepts a connection within 1000 ms.
    bool Probe(const QString& serverName);
    // One message: a signed 16-bit size, then the number as a string (Qt 5.4
    // stream). The connection stays open until this copy ends.
    bool Send(const QString& serverName, int number);

    // The bytes Send writes for a number.
    static QByteArray Message(int number);

private:
    bool Connect(const QString& serverName);

    IpcSocket* socket_ = nullptr;
};

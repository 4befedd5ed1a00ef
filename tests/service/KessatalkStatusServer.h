#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

// The Kessatalk hotline status server as a test and demo peer: reads each
// connection's registration (the extension as bare text), its "<ALL>"
// requests and "<CHECK>" frames, answers "<ALL>" with every line's state
// and pushes changed lines to every connection.
class KessatalkStatusServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit KessatalkStatusServer(QObject* parent = nullptr);

    bool Listen(quint16 port = 0); // 127.0.0.1
    void SetLine(const QString& number, int state, bool push = true);
    void Push(const QByteArray& bytes); // raw bytes to every connection
    // Every line as "number_state" records, each ended by CR LF.
    QByteArray AllRecords() const;

    // What the clients sent, per connection in order of arrival.
    QList<QByteArray> Received() const;
    QStringList Registrations() const; // the extensions registered
    int AllRequests() const { return allRequests_; }
    int Checks() const { return checks_; }
    int Connections() const { return connections_.size(); }
    void DropConnections();

signals:
    void sig_Frame(const QByteArray& kind); // "register", "<ALL>" or "<CHECK>"

private:
    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);

    QMap<QString, int> lines_;
    QList<QPointer<QTcpSocket>> connections_;
    QMap<QTcpSocket*, QByteArray> pending_;
    QList<QByteArray> received_;
    QStringList registrations_;
    int allRequests_ = 0;
    int checks_ = 0;
};

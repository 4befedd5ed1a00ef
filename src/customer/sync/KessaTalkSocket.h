#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QTcpSocket;
class QTimer;

// The connection to the customer's hotline status server: registers the
// signed-in user's extension on every connection, asks for every line's
// state, checks the link every minute, dials again after an error and once
// a day at 06:30. It only collects the bytes it receives (raw, as they
// came); its owner takes and parses them.
class KessaTalkSocket : public QObject
{
    Q_OBJECT
public:
    explicit KessaTalkSocket(QObject* parent = nullptr);
    ~KessaTalkSocket() override;

    bool IsConnected();
    bool RequestAll();
    bool SendServerCheck();
    bool SendMyHotlineNumber();
    qint64 GetReconnectTimeMilliSEC();
    void Close();
    QByteArray TakeReceivedData(bool clear);
    void SetHotlineNumber(const QString& number) { hotlineNumber_ = number; }
    QString HotlineNumber() const { return hotlineNumber_; }

    // "host[:port]"; the port is 8080 when none is given.
    void SetServer(const QString& hostAndPort);
    QString Host() const { return host_; }
    quint16 Port() const { return port_; }

    // Tests shorten the waits and set the local time.
    struct Intervals
    {
        int connectTimeoutMs = 60000;
        int checkMs = 60000;
        int retryMs = 30000;
    };
    void SetIntervals(const Intervals& intervals) { intervals_ = intervals; }
    void SetClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    bool RetryPending() const;

    static constexpr quint16 kDefaultPort = 8080;

signals:
    void sig_ReceiveData();

public slots:
    void ReConnect();
    void Connect();

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void OnConnected();
    void OnTimeout();
    void OnRecv();
    void OnError(QAbstractSocket::SocketError socketError);

private:
    void DropSocket();
    void StopConnectTimer();
    bool WriteFrame(const QByteArray& frame);

    QString hotlineNumber_;
    QTcpSocket* socket_ = nullptr;
    QTimer* connectTimer_ = nullptr;
    int reconnectTimer_ = 0;
    int checkTimer_ = 0;
    bool connected_ = false;
    QByteArray receiveBuffer_;
    // The retry after an error; Close cancels it, so nothing dials after
    // sign-out or suspend.
    QTimer* retryTimer_ = nullptr;

    QString host_;
    quint16 port_ = kDefaultPort;
    Intervals intervals_;
    std::function<QDateTime()> now_;
};

#include "customer/sync/KessaTalkSocket.h"

#include "common/TraceLog.h"

#include <QTcpSocket>
#include <QTimer>
#include <QTimerEvent>

namespace {

const QString kClass = QStringLiteral("KessaTalkSocket::");

QString fn(const char* name)
{
    return kClass + QLatin1String(name);
}

// "10", the length of the text as 32-bit big-endian, the text.
QByteArray frame(const QByteArray& text)
{
    QByteArray bytes("10");
    const quint32 n = quint32(text.size());
    bytes.append(char((n >> 24) & 0xff)).append(char((n >> 16) & 0xff)).append(char((n >> 8) & 0xff)).append(char(n & 0xff));
    return bytes + text;
}

} // namespace

KessaTalkSocket::KessaTalkSocket(QObject* parent)
    : QObject(parent)
    , retryTimer_(new QTimer(this))
    , now_([] { return QDateTime::currentDateTime(); })
{
    retryTimer_->setSingleShot(true);
    connect(retryTimer_, &QTimer::timeout, this, &KessaTalkSocket::ReConnect);
}

KessaTalkSocket::~KessaTalkSocket()
{
    Close();
}

void KessaTalkSocket::SetServer(const QString& hostAndPort)
{
    host_ = hostAndPort;
    port_ = kDefaultPort;
    const int colon = hostAndPort.lastIndexOf(QLatin1Char(':'));
    // One colon only: an IPv6 address without brackets keeps the default port.
    if (colon > 0 && hostAndPort.indexOf(QLatin1Char(':')) == colon) {
        bool ok = false;
        const uint port = hostAndPort.mid(colon + 1).toUInt(&ok);
        if (ok && port > 0 && port <= 65535) {
            host_ = hostAndPort.left(colon);
            port_ = quint16(port);
        }
    }
}

void KessaTalkSocket::DropSocket()
{
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->disconnectFromHost();
    socket_->close();
    // Later: this may run inside one of the socket's own signals.
    socket_->deleteLater();
    socket_ = nullptr;
}

void KessaTalkSocket::StopConnectTimer()
{
    if (connectTimer_) {
        connectTimer_->stop();
        // Later: OnTimeout runs inside the timer's own signal.
        connectTimer_->deleteLater();
        connectTimer_ = nullptr;
    }
}

void KessaTalkSocket::Connect()
{
    WriteTraceLog(2, fn("Connect"), "");
    if (connected_) {
        WriteTraceLog(2, fn("Connect"), "skip");
        return;
    }
    DropSocket();
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, &KessaTalkSocket::OnConnected);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &KessaTalkSocket::OnError);
    socket_->connectToHost(host_, port_, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    WriteTraceLog(2, fn("Connect"), "%ls", qUtf16Printable(QStringLiteral("[%0:%1]").arg(host_).arg(port_)));
    StopConnectTimer();
    connectTimer_ = new QTimer(this);
    connect(connectTimer_, &QTimer::timeout, this, &KessaTalkSocket::OnTimeout);
    connectTimer_->start(intervals_.connectTimeoutMs);
}

void KessaTalkSocket::OnConnected()
{
    WriteTraceLog(2, fn("OnConnected"), "");
    StopConnectTimer();
    connected_ = true;
    connect(socket_, &QIODevice::readyRead, this, &KessaTalkSocket::OnRecv, Qt::UniqueConnection);
    SendMyHotlineNumber();
    RequestAll();
    if (reconnectTimer_)
        killTimer(reconnectTimer_);
    reconnectTimer_ = startTimer(int(GetReconnectTimeMilliSEC()), Qt::CoarseTimer);
    if (checkTimer_)
        killTimer(checkTimer_);
    checkTimer_ = startTimer(intervals_.checkMs, Qt::CoarseTimer);
}

qint64 KessaTalkSocket::GetReconnectTimeMilliSEC()
{
    const QDateTime now = now_();
    QDateTime target(now.date(), QTime(6, 30, 0, 0), now.timeSpec());
    if (target < now)
        target = target.addDays(1);
    const qint64 ms = now.msecsTo(target);
    WriteTraceLog(2, fn("GetReconnectTimeMilliSEC"), "%ls", qUtf16Printable(QString::number(ms)));
    return ms;
}

void KessaTalkSocket::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == reconnectTimer_ && reconnectTimer_ != 0) {
        ReConnect();
    } else if (event->timerId() == checkTimer_ && checkTimer_ != 0) {
        killTimer(checkTimer_);
        checkTimer_ = 0;
        if (IsConnected())
            checkTimer_ = startTimer(intervals_.checkMs, Qt::CoarseTimer);
        else
            ReConnect();
    }
    QObject::timerEvent(event);
}

void KessaTalkSocket::OnError(QAbstractSocket::SocketError)
{
    WriteTraceLog(1, fn("OnError"), "%ls",
                  qUtf16Printable(QStringLiteral("[ERROR] [%0]").arg(socket_ ? socket_->errorString() : QString())));
    StopConnectTimer();
    connected_ = false;
    retryTimer_->start(intervals_.retryMs);
}

bool KessaTalkSocket::RetryPending() const
{
    return retryTimer_->isActive();
}

void KessaTalkSocket::ReConnect()
{
    WriteTraceLog(2, fn("ReConnect"), "");
    if (reconnectTimer_)
        killTimer(reconnectTimer_);
    reconnectTimer_ = 0;
    connected_ = false;
    Connect();
}

void KessaTalkSocket::OnTimeout()
{
    WriteTraceLog(2, fn("OnTimeout"), "%ls",
                  qUtf16Printable(QStringLiteral("socket timeout [%0]").arg(intervals_.connectTimeoutMs)));
    StopConnectTimer();
    connected_ = false;
}

bool KessaTalkSocket::WriteFrame(const QByteArray& bytes)
{
    if (socket_->write(bytes) > 0)
        return socket_->flush();
    return false;
}

bool KessaTalkSocket::IsConnected()
{
    WriteTraceLog(2, fn("IsConnected"), "");
    return socket_ && connected_ && SendServerCheck();
}

bool KessaTalkSocket::SendServerCheck()
{
    WriteTraceLog(2, fn("SendServerCheck"), "");
    if (!socket_ || !connected_ || !socket_->isValid())
        return false;
    return WriteFrame(frame("<CHECK>"));
}

bool KessaTalkSocket::RequestAll()
{
    WriteTraceLog(2, fn("RequestAll"), "");
    if (!socket_ || !connected_)
        return false;
    return WriteFrame(frame("<ALL>"));
}

bool KessaTalkSocket::SendMyHotlineNumber()
{
    WriteTraceLog(2, fn("SendMyHotlineNumber"), "%ls", qUtf16Printable(hotlineNumber_));
    if (!socket_ || !connected_)
        return false;
    return WriteFrame(hotlineNumber_.toUtf8());
}

void KessaTalkSocket::OnRecv()
{
    if (!socket_ || !connected_)
        return;
    // Kept as received: a record may be split between reads, and only the
    // owner knows where records end.
    while (socket_->bytesAvailable() > 0)
        receiveBuffer_.append(socket_->readAll());
    emit sig_ReceiveData();
}

void KessaTalkSocket::Close()
{
    StopConnectTimer();
    if (reconnectTimer_)
        killTimer(reconnectTimer_);
    if (checkTimer_)
        killTimer(checkTimer_);
    reconnectTimer_ = 0;
    checkTimer_ = 0;
    retryTimer_->stop();
    connected_ = false;
    receiveBuffer_.clear();
    hotlineNumber_.clear();
    DropSocket();
}

QByteArray KessaTalkSocket::TakeReceivedData(bool clear)
{
    const QByteArray data = receiveBuffer_;
    if (clear)
        receiveBuffer_.clear();
    return data;
}

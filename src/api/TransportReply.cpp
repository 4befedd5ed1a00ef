/*
 * Serves a reply's buffered body to its reader, translates the HTTP head and status into Qt's
 * attributes and errors, and sends the closing signals. Reads consume content_, which a subclass
 * fills; SetHead publishes the head, and either EndAnswered or EndFailed ends the reply. Both set
 * the error and the finished state before the first signal, so a slot finds the reply in its final
 * state.
 */
#include "api/TransportReply.h"

#include "common/TraceLog.h"

#include <QLocale>
#include <QPointer>

#include <QUrl>
#include <cstring>

namespace {

// Read bytes are dropped from the front once they are this many and half the buffer.
constexpr qint64 kCompactBytes = 1024 * 1024;

} // namespace

qint64 TransportReply::bytesAvailable() const
{
    // QIODevice may already have moved bytes into its own buffer: the base counts those, Unread()
    // the ones still in content_.
    return QNetworkReply::bytesAvailable() + Unread();
}

qint64 TransportReply::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, Unread());
    // 0 tells the reader that more may come, -1 that the body has ended.
    if (n <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, content_.constData() + contentRead_, size_t(n));
    contentRead_ += n;
    // What was read makes room (the buffer keeps its allocation).
    if (contentRead_ == content_.size()) {
        content_.resize(0);
        contentRead_ = 0;
    } else if (contentRead_ >= kCompactBytes && contentRead_ * 2 >= content_.size()) {
        // With 3 MiB held, 1 MiB read stays in place (2 is less than 3); at 1.5 MiB read the front
        // is dropped and the other 1.5 MiB moves down. A move thus never copies more bytes than it
        // frees.
        content_.remove(0, int(contentRead_));
        contentRead_ = 0;
    }
    return n;
}

QByteArray TransportReply::ReadAll(QIODevice* reply)
{
    const qint64 here = reply->bytesAvailable();
    QByteArray body = here > 0 ? reply->read(here) : QByteArray();
    // A reply of another transport may hold more than it announced.
    if (reply->bytesAvailable() > 0)
        body += reply->readAll();
    return body;
}

QNetworkReply::NetworkError TransportReply::StatusError(int status)
{
    switch (status) {
    case 400:
    case 418:
        return ProtocolInvalidOperationError;
    case 401:
        return AuthenticationRequiredError;
    case 403:
        return ContentAccessDenied;
    case 404:
        return ContentNotFoundError;
    case 405:
        return ContentOperationNotPermittedError;
    case 407:
        return ProxyAuthenticationRequiredError;
    case 409:
        return ContentConflictError;
    case 410:
        return ContentGoneError;
    case 500:
        return InternalServerError;
    case 501:
        return OperationNotImplementedError;
    case 503:
        return ServiceUnavailableError;
    default:
        break;
    }
    // Statuses without a case of their own: 422 becomes UnknownContentError, 502
    // UnknownServerError, and 304 falls through to NoError.
    if (status >= 400 && status < 500)
        return UnknownContentError;
    if (status >= 500)
        return UnknownServerError;
    return NoError;
}

QByteArray TransportReply::AcceptLanguage()
{
    const QString locale = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (locale == QLatin1String("C"))
        return "en,*";
    if (locale.startsWith(QLatin1String("en-")))
        return locale.toLatin1() + ",*";
    // A system locale of de_DE gives "de-DE,en,*", while en_US has returned above with "en-US,*".
    return locale.toLatin1() + ",en,*";
}

void TransportReply::SetHead(int status, const QByteArray& reason,
                             const QList<QPair<QByteArray, QByteArray>>& headers)
{
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(reason));
    QByteArray location;
    for (const auto& header : headers) {
        // Cookies are joined by lines, as their dates hold commas.
        const QByteArray before = rawHeader(header.first);
        const char* glue = header.first.compare("Set-Cookie", Qt::CaseInsensitive) == 0 ? "\n" : ", ";
        setRawHeader(header.first, before.isEmpty() ? header.second : before + glue + header.second);
        // Taken from the single header, not the joined value: the first non-empty Location wins,
        // as two joined by a comma would make no usable address.
        if (location.isEmpty() && header.first.compare("Location", Qt::CaseInsensitive) == 0)
            location = header.second;
    }
    // The target is stored as it was sent, so a relative Location stays relative.
    if (status >= 300 && status < 400 && !location.isEmpty())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));
}

void TransportReply::EndAnswered(int status, const QByteArray& reason, qint64 bodyBytes, bool unread)
{
    const NetworkError code = StatusError(status);
    if (code != NoError)
        setError(code, QStringLiteral("Server replied: %1 %2").arg(status).arg(QString::fromLatin1(reason)));
    setFinished(true);
    // Any slot may delete the reply, so each further emit first checks that it still exists.
    QPointer<TransportReply> self(this);
    if (unread)
        emit readyRead();
    if (!self)
        return;
    emit downloadProgress(bodyBytes, bodyBytes);
    if (!self)
        return;
    if (code != NoError) {
        emit errorOccurred(code);
        if (!self)
            return;
    }
    emit readChannelFinished();
    if (!self)
        return;
    emit finished();
}

void TransportReply::EndFailed(NetworkError code, const QString& text, const char* transport)
{
    if (code != OperationCanceledError)
        WriteTraceLog(1, QLatin1String(transport), "[ERROR] (%d) %ls", int(code), qUtf16Printable(text));
    setError(code, text);
    setFinished(true);
    QPointer<TransportReply> self(this);
    // Unlike EndAnswered, a failure announces no readyRead, progress or end of channel, even if
    // content_ still holds bytes.
    emit errorOccurred(code);
    if (!self)
        return;
    emit finished();
}

#include "api/TransportReply.h"

#include <QLocale>
#include <QUrl>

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
        if (location.isEmpty() && header.first.compare("Location", Qt::CaseInsensitive) == 0)
            location = header.second;
    }
    if (status >= 300 && status < 400 && !location.isEmpty())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));
}

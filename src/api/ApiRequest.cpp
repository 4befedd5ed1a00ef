#include "api/ApiRequest.h"

#include "api/JsonValues.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

ApiRequest::ApiRequest(const char* name, ApiServer server, ApiMethod method, const QString& path)
    : name(name), server(server), method(method), path(path), retry(method != ApiMethod::Post)
{
}

ApiRequest& ApiRequest::Query(const char* key, const QString& value)
{
    if (!query.isEmpty())
        query += QLatin1Char('&');
    query += QLatin1String(key);
    query += QLatin1Char('=');
    query += QString::fromLatin1(QUrl::toPercentEncoding(value));
    return *this;
}

ApiRequest& ApiRequest::Query(const char* key, qint64 value)
{
    return Query(key, QString::number(value));
}

ApiRequest& ApiRequest::Json(const QJsonObject& object, bool compact)
{
    body = WriteJson(object, compact);
    return *this;
}

ApiRequest& ApiRequest::Form(const QUrlQuery& form)
{
    body = form.toString(QUrl::FullyEncoded).toUtf8();
    return *this;
}

ApiRequest& ApiRequest::Body(const QByteArray& data)
{
    body = data;
    return *this;
}

ApiRequest& ApiRequest::ContentType(const QByteArray& type)
{
    contentType = type;
    return *this;
}

ApiRequest& ApiRequest::Accept(std::initializer_list<int> codes)
{
    accepted = QList<int>(codes);
    return *this;
}

ApiRequest& ApiRequest::Accept(const QList<int>& codes)
{
    accepted = codes;
    return *this;
}

ApiRequest& ApiRequest::NoToken()
{
    needsToken = false;
    return *this;
}

ApiRequest& ApiRequest::NoAuthorization()
{
    authorization = false;
    return *this;
}

ApiRequest& ApiRequest::NoRetry()
{
    retry = false;
    return *this;
}

ApiRequest& ApiRequest::Retry()
{
    retry = true;
    return *this;
}

ApiRequest& ApiRequest::AlwaysNetwork()
{
    alwaysNetwork = true;
    return *this;
}

ApiRequest& ApiRequest::Download(const QString& path, qint64 size, void* userData, ProgressCallback callback)
{
    transfer = ApiTransfer::Download;
    downloadPath = path;
    expectedSize = size;
    progressUserData = userData;
    progress = callback;
    return *this;
}

ApiRequest& ApiRequest::Upload(MultipartFileBody* body, void* userData, ProgressCallback callback)
{
    transfer = ApiTransfer::Upload;
    multipart = body;
    progressUserData = userData;
    progress = callback;
    return *this;
}

ApiRequest& ApiRequest::LogDetail(const QString& detail)
{
    logDetail = detail;
    return *this;
}

ApiRequest& ApiRequest::LogUrl()
{
    logUrl = true;
    return *this;
}

QString Seg(qint64 id)
{
    return QString::number(quint64(id));
}

QString Seg(quint64 id)
{
    return QString::number(id);
}

QString Seg(int value)
{
    return QString::number(value);
}

QString Seg(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString ApiPath(const char* pattern, std::initializer_list<QString> segments)
{
    // Placeholders are replaced in one pass, so a segment holding "%2" stays text.
    QString out;
    const QString p = QLatin1String(pattern);
    const QList<QString> values(segments);
    for (int i = 0; i < p.size(); ++i) {
        if (p.at(i) == QLatin1Char('%') && i + 1 < p.size() && p.at(i + 1).isDigit()) {
            const int index = p.at(i + 1).digitValue() - 1;
            out += (index >= 0 && index < values.size()) ? values.at(index) : QString();
            ++i;
        } else {
            out += p.at(i);
        }
    }
    return out;
}

ApiRequest& ApiRequest::PrivateQuery()
{
    privateQuery = true;
    return *this;
}

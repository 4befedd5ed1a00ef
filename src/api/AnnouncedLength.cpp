#include "api/AnnouncedLength.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// The total of "bytes first-last/total"; -1 when there is none ("*", or
// not that form).
qint64 rangeTotal(const QByteArray& header)
{
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes "))
        return -1;
    const int slash = value.lastIndexOf('/');
    if (slash < 0)
        return -1;
    bool ok = false;
    const qint64 total = value.mid(slash + 1).trimmed().toLongLong(&ok);
    return ok && total >= 0 ? total : -1;
}

} // namespace

qint64 AnnouncedFileLength(const QNetworkReply* reply)
{
    if (!reply)
        return -1;
    const qint64 total = rangeTotal(reply->rawHeader("Content-Range"));
    if (total >= 0)
        return total;
    if (!reply->rawHeader("Content-Encoding").isEmpty())
        return -1;
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    return known && length >= 0 ? length : -1;
}

bool AnnouncesContentCoding(const QNetworkReply* reply)
{
    if (!reply)
        return false;
    // A list of codings, in the order applied; empty items are nothing.
    const QList<QByteArray> codings = reply->rawHeader("Content-Encoding").split(',');
    for (const QByteArray& coding : codings) {
        const QByteArray name = coding.trimmed();
        if (!name.isEmpty() && name.compare("identity", Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

/*
 * Turns system notice data into what can be shown or opened: shortened content, a server's link, a
 * sign-on address, a date and a new count. The functions keep no state, and input they cannot use
 * gives an empty string or a number instead of an error.
 */
#include "notify/NoticeText.h"

#include "api/records/notice_records.h"
#include "common/DateTexts.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

QString ShortenNoticeContent(const QString& content)
{
    // Cheap for every row: 1024 bytes hold at least 256 characters.
    if (content.size() <= kNoticeContentBytes / 3)
        return content;
    // Counts the UTF-8 size without encoding the text; a surrogate pair is taken as one step of 4
    // bytes, so the cut never splits it.
    int bytes = 0;
    int i = 0;
    while (i < content.size()) {
        const QChar c = content.at(i);
        int units = 1;
        int width;
        if (c.isHighSurrogate() && i + 1 < content.size() && content.at(i + 1).isLowSurrogate()) {
            units = 2;
            width = 4;
        } else if (c.unicode() < 0x80) {
            width = 1;
        } else if (c.unicode() < 0x800) {
            width = 2;
        } else {
            width = 3; // a lone surrogate too: written as the replacement character
        }
        // Tested before the character is added, so the kept part stays within the limit; the "
        // ..." comes on top of it.
        if (bytes + width > kNoticeContentBytes)
            return QStringLiteral("%0 ...").arg(content.left(i));
        bytes += width;
        i += units;
    }
    return content;
}

bool IsNoticePasswordLink(const QString& link)
{
    return link.contains(QLatin1String("password/reset")) || link.contains(QLatin1String("password/unlock"));
}

QString NoticeLink(const system_notice_info& notice, int serverIndex)
{
    if (serverIndex < 0 || serverIndex >= notice.url.size())
        return QString();
    return notice.url.at(serverIndex).link;
}

QString NoticeSsoAddress(const QString& base, const QString& token, const QString& link)
{
    if (base.isEmpty() || token.isEmpty())
        return QString();
    QString address = base;
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    // Encoding the token keeps a "/" or "?" in it from ending the path segment.
    address += QStringLiteral("/sso/") + QString::fromLatin1(QUrl::toPercentEncoding(token));
    QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return QString();
    QUrlQuery query;
    // Encoded here, so that "&", "=", "#" and "+" of the link stay its own.
    query.addQueryItem(QStringLiteral("redirect_to"), QString::fromLatin1(QUrl::toPercentEncoding(link)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString NoticeDateText(qint64 seconds)
{
    return DateTimeText(seconds);
}

int ReadNoticeNewCount(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // -1 means that the body was no JSON object, while 0 covers a missing or unusable count.
    if (!document.isObject())
        return -1;
    const QJsonValue count = document.object().value(QLatin1String("count"));
    if (!count.isDouble())
        return 0;
    // The number as JSON gives it: compared before converting, since a
    // double past the int range has no int to become.
    const double value = count.toDouble();
    // Written as a negation so that NaN fails too; 0, -3 and 2.5 all give 0.
    if (!(value >= 1) || value != std::floor(value))
        return 0;
    return value >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(value);
}

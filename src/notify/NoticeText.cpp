#include "notify/NoticeText.h"

#include "api/records/notice_records.h"
#include "common/DateTexts.h"

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

QString ShortenNoticeContent(const QString& content)
{
    // Cheap for every row: 1024 bytes hold at least 256 characters.
    if (content.size() <= kNoticeContentBytes / 3)
        return content;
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

/*
 * Turns loose text into a web address or refuses it, and passes accepted addresses on to be
 * opened. OpenWebLink() judges by the empty URL that WebLinkUrl() returns.
 */
#include "widgets/WebLinks.h"

#include "common/ShellHelpers.h"
#include "common/TraceLog.h"

QUrl WebLinkUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    const bool bareWww = trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    const QUrl url(bareWww ? QStringLiteral("http://") + trimmed : trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return QUrl();
    return url;
}

bool OpenWebLink(const QString& text)
{
    const QUrl url = WebLinkUrl(text);
    if (url.isEmpty()) {
        // The scheme alone: the address may carry anything.
        WriteTraceLog(1, QStringLiteral("OpenWebLink"), "refused [scheme:%ls]",
                      qUtf16Printable(QUrl(text.trimmed()).scheme()));
        return false;
    }
    OpenUrl(url.toString(QUrl::FullyEncoded));
    return true;
}

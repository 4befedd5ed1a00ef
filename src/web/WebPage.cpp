#include "web/WebPage.h"

#include <QNetworkRequest>

WebPage::WebPage(const WebContentHost& host, QObject* parent) : QWebPage(parent), host_(host) { }

QWebPage* WebPage::createWindow(WebWindowType)
{
    // The link that wanted a window comes back here as a navigation.
    newWindow_ = true;
    return this;
}

bool WebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    const QUrl url = request.url();
    if (newWindow_) {
        newWindow_ = false;
        if (url.toString() != QLatin1String("about:blank") && host_.openLink)
            host_.openLink(url.toString(QUrl::FullyEncoded));
        return false;
    }
    // The views show the service's web pages only.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
        && url.toString() != QLatin1String("about:blank"))
        return false;
    return QWebPage::acceptNavigationRequest(frame, request, type);
}

QString WebPage::userAgentForUrl(const QUrl&) const
{
    return host_.userAgent;
}

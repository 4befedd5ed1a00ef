#include "main/WebPage.h"

#include "api/Zentroapi.h"
#include "main/WebLinks.h"

#include <QNetworkRequest>

WebPage::WebPage(QObject* parent) : QWebPage(parent) { }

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
        if (url.toString() != QLatin1String("about:blank"))
            OpenWebLink(url.toString(QUrl::FullyEncoded));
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
    return Zentroapi::GetUserAgent();
}

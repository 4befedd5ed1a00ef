#include "web/WebPage.h"

#include <QNetworkRequest>
#include <QWebFrame>

WebPage::WebPage(const WebContentHost& host, QObject* parent) : QWebPage(parent), host_(host) { }

QWebPage* WebPage::createWindow(WebWindowType)
{
    // The link that wanted a window comes back here as a navigation.
    newWindow_ = true;
    return this;
}

void WebPage::AllowHost(const QString& host)
{
    const QString name = host.toLower();
    if (!name.isEmpty() && !openedHosts_.contains(name))
        openedHosts_ << name;
}

bool WebPage::IsAllowedHost(const QString& host) const
{
    const QString name = host.toLower();
    return !name.isEmpty() && (host_.serviceHosts.contains(name) || openedHosts_.contains(name));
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
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!web && url.toString() != QLatin1String("about:blank"))
        return false;
    // A page that leads elsewhere (a link, a redirect, a script) opens in
    // the browser: the view, which may hold the user's token, stays on the
    // service. Frames inside a page are the page's own business.
    if (web && frame == mainFrame() && !IsAllowedHost(url.host())) {
        if (host_.trace)
            host_.trace(2, QStringLiteral("WebPage::acceptNavigationRequest"),
                        QStringLiteral("to the browser [host:%1, type:%2]").arg(url.host()).arg(int(type)));
        if (host_.openLink)
            host_.openLink(url.toString(QUrl::FullyEncoded));
        return false;
    }
    return QWebPage::acceptNavigationRequest(frame, request, type);
}

QString WebPage::userAgentForUrl(const QUrl&) const
{
    return host_.userAgent;
}

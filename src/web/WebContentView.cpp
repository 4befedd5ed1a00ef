/*
 * Shows a web page in a program window and passes what happens there to the callbacks of its host.
 * Open puts the address's host on the page's list and starts the load; the load signals then
 * switch the loading state that paintEvent reads to choose between the loading screen and the
 * page. Clicks on delegated links go out through openLink.
 */
#include "web/WebContentView.h"

#include "web/WebPage.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPaintEvent>
#include <QPainter>
#include <QSslError>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebSettings>

// WebPage keeps a reference to the host it is given, so it gets the view's own copy, not the
// caller's. host_ has to stay declared before page_, since members are set up in that order.
WebContentView::WebContentView(QWidget* parent, const WebContentHost& host)
    : QWebView(parent), host_(host), page_(new WebPage(host_, this))
{
    setPage(page_);
    connect(this, &QWebView::loadStarted, this, [this] {
        loading_ = true;
        loadTimer_.start();
    });
    // The repaint replaces a loading screen that may still be showing.
    connect(this, &QWebView::loadFinished, this, [this] {
        loading_ = false;
        update();
    });
    if (host_.abortOnSslErrors)
        connect(page_->networkAccessManager(), &QNetworkAccessManager::sslErrors, this,
                &WebContentView::OnSslErrors);
    // Delegated links still leave for the browser only as web addresses.
    connect(this, &QWebView::linkClicked, this, [this](const QUrl& url) {
        if (host_.openLink)
            host_.openLink(url.toString(QUrl::FullyEncoded));
    });
}

WebContentView::~WebContentView()
{
    // The page goes with the base class and ends its load on the way; by then
    // this is no longer a WebContentView, so nothing of it may still listen.
    disconnect(this, nullptr, this, nullptr);
    // The call above covers only signals this view sends; the manager is another sender, so its
    // sslErrors connection is cut here.
    page_->networkAccessManager()->disconnect(this);
    // The memory caches belong to the whole process, so other views lose theirs too.
    QWebSettings::clearMemoryCaches();
}

void WebContentView::Open(const QUrl& url)
{
    // Must come before the load: the page sends a main-frame web address whose host is not listed
    // to the browser instead.
    page_->AllowHost(url.host());
    load(url);
}

void WebContentView::SetPreferredContentsSize(const QSize& size)
{
    page_->setPreferredContentsSize(size);
}

void WebContentView::SetLinkDelegation()
{
    page_->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
}

void WebContentView::SetScrollBarPolicy(Qt::Orientation orientation, Qt::ScrollBarPolicy policy)
{
    if (QWebFrame* frame = page_->mainFrame())
        frame->setScrollBarPolicy(orientation, policy);
}

void WebContentView::SetPrivate()
{
    QWebSettings* settings = page_->settings();
    settings->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    settings->setAttribute(QWebSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    settings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    // The limit of 0 keeps later pages out of the history; clearing removes the earlier ones.
    page_->history()->setMaximumItemCount(0);
    page_->history()->clear();
    page_->networkAccessManager()->setCache(nullptr);
}

void WebContentView::OnSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    for (const QSslError& error : errors) {
        if (host_.trace)
            host_.trace(1, QStringLiteral("WebView::sslErrorHandler"),
                        QStringLiteral("[error:%1, host:%2]").arg(int(error.error())).arg(reply->url().host()));
    }
    reply->abort();
}

void WebContentView::paintEvent(QPaintEvent* event)
{
    // With the limit at 750 ms, a paint 300 ms into a load draws the loading screen, while one at
    // 800 ms draws the page even if it is still loading.
    if (loading_ && loadTimer_.isValid() && loadTimer_.elapsed() < LoadingScreenMs) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.fillRect(event->rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(host_.loadingFont);
        // Centred in the whole view, not in the exposed part, so that partial repaints line up.
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("loading..."));
        return;
    }
    QWebView::paintEvent(event);
}

// Gives null for a null host. The view belongs to the window if there is one, otherwise to the
// caller.
extern "C" Q_DECL_EXPORT WebContent* zentro_web_create(QWidget* window, const WebContentHost* host)
{
    return host ? new WebContentView(window, *host) : nullptr;
}

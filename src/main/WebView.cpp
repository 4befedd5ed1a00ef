/*
 * Shows one web page in a window of its own, with a WebPage deciding which navigations stay in it.
 * Open() starts a load; the load signals then switch loading_ and its timer, which paintEvent()
 * reads to choose between the loading screen and the page. SetPrivate() belongs before Open(), so
 * that the first load already runs under its settings.
 */
#include "main/WebView.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "feed/AppFont.h"
#include "main/WebLinks.h"
#include "main/WebPage.h"

#include <QAction>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPaintEvent>
#include <QPainter>
#include <QSslError>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebSettings>

WebView::WebView(QWidget* parent) : QWebView(parent), page_(new WebPage(this))
{
    setPage(page_);
    resize(800, 600);
    connect(this, &QWebView::loadStarted, this, &WebView::OnLoadSatrted);
    connect(this, &QWebView::loadFinished, this, &WebView::OnLoadFinished);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    AppConfig* config = AppConfig::instance();
    // Only customType 4 logs certificate errors through the handler; without it Qt ends such a
    // request by itself, as nothing here tells it to ignore the errors.
    if (config && config->customType == 4)
        connect(page_->networkAccessManager(), &QNetworkAccessManager::sslErrors, this,
                &WebView::sslErrorHandler);
    // Delegated links still leave for the browser only as web addresses.
    connect(this, &QWebView::linkClicked, this, [](const QUrl& url) { OpenWebLink(url.toString(QUrl::FullyEncoded)); });
}

WebView::~WebView()
{
    // These caches are shared by the whole process, so closing one view empties them for the
    // others too.
    QWebSettings::clearMemoryCaches();
}

void WebView::SetPreferredContentsSize(const QSize& size)
{
    page_->setPreferredContentsSize(size);
}

void WebView::SetLinkDelegation()
{
    page_->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
}

void WebView::SetScrollBarPolicy(Qt::Orientation orientation, Qt::ScrollBarPolicy policy)
{
    if (QWebFrame* frame = page_->mainFrame())
        frame->setScrollBarPolicy(orientation, policy);
}

void WebView::SetPrivate()
{
    // One way: nothing in this class clears the flag or restores the settings.
    private_ = true;
    QWebSettings* settings = page_->settings();
    settings->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    settings->setAttribute(QWebSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    settings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    page_->history()->setMaximumItemCount(0);
    page_->history()->clear();
    page_->networkAccessManager()->setCache(nullptr);
}

void WebView::Open(const QUrl& url)
{
    opened_ = url;
    load(url);
}

void WebView::sslErrorHandler(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // One reply can bring several errors; each is logged with the host alone, not the full
    // address, before the request is dropped.
    for (const QSslError& error : errors)
        WriteTraceLog(1, QStringLiteral("WebView::sslErrorHandler"), "[error:%d, host:%ls]", int(error.error()),
                      qUtf16Printable(reply->url().host()));
    reply->abort();
}

void WebView::OnLoadSatrted()
{
    loading_ = true;
    loadTimer_.start();
}

void WebView::OnLoadFinished(bool ok)
{
    loading_ = false;
    // The address may carry a token: only the outcome is logged.
    WriteTraceLog(2, QStringLiteral("WebView::OnLoadFinished"), "[ok:%d]", int(ok));
    // Without a repaint the loading text could stay on the screen over a finished page.
    update();
}

void WebView::paintEvent(QPaintEvent* event)
{
    // Both conditions must hold: a load finished after 200 ms shows the page at once, and one
    // still running at 800 ms is painted as far as it has come.
    if (loading_ && loadTimer_.isValid() && loadTimer_.elapsed() < LoadingScreenMs) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.fillRect(event->rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(AppFont(this).SetPointSize(10, true).SetBold(true).ToFont());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("loading..."));
        return;
    }
    QWebView::paintEvent(event);
}

/*
 * Wraps the page widget that WebContent creates in a window and passes the window's calls and the
 * page's signals between the two. The constructor gathers the program's settings through host(),
 * then either lays out the page or shows a label in its place. In the second case content_ stays
 * null, so each forwarding method tests it first and does nothing.
 */
#include "widgets/WebView.h"

#include "api/ApiRequest.h"
#include "api/ServerInfo.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/TraceLog.h"
#include "widgets/WebContent.h"
#include "widgets/WebLinks.h"

#include <QAction>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

WebContentHost host(QWidget* window)
{
    WebContentHost h;
    h.userAgent = Zentroapi::GetUserAgent();
    // The result is dropped: a refused link simply does nothing, and OpenWebLink() has traced the
    // refusal.
    h.openLink = [](const QString& url) { OpenWebLink(url); };
    h.trace = [](int level, const QString& where, const QString& text) {
        WriteTraceLog(level, where, "%ls", qUtf16Printable(text));
    };
    h.loadingFont = AppFont(window).SetPointSize(10, true).SetBold(true).ToFont();
    AppConfig* config = AppConfig::instance();
    h.abortOnSslErrors = config && config->customType == 4;
    if (config)
        h.serviceHosts = config->ServiceHosts();
    // The servers the service named at sign-in.
    for (ApiServer server : { ApiServer::Auth, ApiServer::Api, ApiServer::Event, ApiServer::File }) {
        // The host may carry a port or a path, so it is parsed as an address:
        // "Files.example:8443/x" gives "files.example". The http scheme serves the parsing alone,
        // and an empty host gives an empty name, skipped below.
        const QString name
            = QUrl(QStringLiteral("http://") + Zentroapi::Server(server).host).host().toLower();
        if (!name.isEmpty() && !h.serviceHosts.contains(name))
            h.serviceHosts << name;
    }
    return h;
}

} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    content_ = WebContent::Create(this, host(this));
    if (content_) {
        QWidget* page = content_->Widget();
        layout->addWidget(page);
        setFocusProxy(page);
        // The page is known here as a plain QWidget, which has no such signals, so they are
        // matched by name at run time instead of by member pointer.
        connect(page, SIGNAL(urlChanged(QUrl)), this, SIGNAL(urlChanged(QUrl)));
        connect(page, SIGNAL(loadStarted()), this, SIGNAL(loadStarted()));
        connect(page, SIGNAL(loadFinished(bool)), this, SIGNAL(loadFinished(bool)));
        connect(this, &WebView::loadFinished, this, &WebView::OnLoadFinished);
    } else {
        auto* label = new QLabel(tr("Web pages cannot be shown here."), this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    // Window scope lets Escape work while the focus is in the page.
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
}

WebView::~WebView() = default;

void WebView::SetPreferredContentsSize(const QSize& size)
{
    if (content_)
        content_->SetPreferredContentsSize(size);
}

void WebView::SetLinkDelegation()
{
    if (content_)
        content_->SetLinkDelegation();
}

void WebView::SetScrollBarPolicy(Qt::Orientation orientation, Qt::ScrollBarPolicy policy)
{
    if (content_)
        content_->SetScrollBarPolicy(orientation, policy);
}

void WebView::SetPrivate()
{
    private_ = true;
    if (content_)
        content_->SetPrivate();
}

void WebView::Open(const QUrl& url)
{
    // Kept even without a page, so OpenedUrl() answers either way.
    opened_ = url;
    if (content_)
        content_->Open(url);
}

QWidget* WebView::Content() const
{
    return content_ ? content_->Widget() : nullptr;
}

void WebView::reload()
{
    if (content_)
        content_->Reload();
}

void WebView::OnLoadFinished(bool ok)
{
    // The address may carry a token: only the outcome is logged.
    WriteTraceLog(2, QStringLiteral("WebView::OnLoadFinished"), "[ok:%d]", int(ok));
}

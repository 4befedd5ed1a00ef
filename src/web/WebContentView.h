#pragma once

#include "widgets/WebContent.h"

#include <QElapsedTimer>
#include <QWebView>

class QNetworkReply;
class QSslError;
class WebPage;

// The web engine's view inside a program window: a short loading screen,
// delegated links to the browser, private pages.
class WebContentView : public QWebView, public WebContent
{
    Q_OBJECT
public:
    // How long the loading screen may cover a page that is still loading.
    static constexpr int LoadingScreenMs = 750;

    WebContentView(QWidget* parent, const WebContentHost& host);
    ~WebContentView() override;

    QWidget* Widget() override { return this; }
    void Open(const QUrl& url) override;
    void Reload() override { reload(); }
    void SetPrivate() override;
    void SetLinkDelegation() override;
    void SetScrollBarPolicy(Qt::Orientation orientation, Qt::ScrollBarPolicy policy) override;
    void SetPreferredContentsSize(const QSize& size) override;

    WebPage* Page() const { return page_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

    WebContentHost host_;
    WebPage* page_ = nullptr;
    bool loading_ = false;
    QElapsedTimer loadTimer_;
};

#pragma once

#include "widgets/WebContent.h"

#include <QWebPage>

// The page of the program's web views: it names the program in its
// User-Agent and sends links that ask for a new window to the browser, so
// the view keeps its own page.
class WebPage : public QWebPage
{
    Q_OBJECT
public:
    WebPage(const WebContentHost& host, QObject* parent = nullptr);

    bool NewWindowRequested() const { return newWindow_; }
    // The host of a page the program itself opens here.
    void AllowHost(const QString& host);
    bool IsAllowedHost(const QString& host) const;

protected:
    QWebPage* createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    QString userAgentForUrl(const QUrl& url) const override;

private:
    const WebContentHost& host_;
    QStringList openedHosts_;
    bool newWindow_ = false;
};

#pragma once

#include <QWebView>

// The program's web page window.
class WebView : public QWebView
{
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    void SetVerticalScrollBarAsNeeded();
    // Loads the address and keeps it, whatever the page does later.
    void Open(const QUrl& url);
    QUrl OpenedUrl() const { return opened_; }

private:
    QUrl opened_;
};

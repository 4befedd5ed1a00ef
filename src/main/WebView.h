#pragma once

#include <QWebView>

// The program's web page window.
class WebView : public QWebView
{
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    void SetVerticalScrollBarAsNeeded();
};

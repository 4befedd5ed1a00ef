#include "main/WebView.h"

#include <QWebFrame>
#include <QWebPage>

WebView::WebView(QWidget* parent) : QWebView(parent)
{
    resize(800, 600);
}

void WebView::SetVerticalScrollBarAsNeeded()
{
    page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAsNeeded);
}

void WebView::Open(const QUrl& url)
{
    opened_ = url;
    load(url);
}

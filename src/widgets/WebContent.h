#pragma once

#include <QFont>
#include <QFunctionPointer>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QSize;
class QUrl;
class QWidget;

// What the program gives the web pages' module: the module links the web
// engine and Qt only, and reaches the program through these.
struct WebContentHost
{
    QString userAgent;
    std::function<void(const QString& url)> openLink; // to the browser, when it is a web address
    // Where a view may go: the service's hosts (lower case). The host of
    // the address the program opens in a view is added to that view's own.
    // A page that leads anywhere else goes to the browser.
    QStringList serviceHosts;
    std::function<void(int level, const QString& where, const QString& text)> trace;
    QFont loadingFont; // of the short loading screen
    bool abortOnSslErrors = false; // edition 4 logs them and drops the reply
};

// The page inside a web window, made by the web pages' module. Its widget
// is a child of the window and goes with it; it sends the engine's
// urlChanged(QUrl), loadStarted() and loadFinished(bool) signals.
class WebContent
{
public:
    virtual ~WebContent() = default;
    virtual QWidget* Widget() = 0;
    virtual void Open(const QUrl& url) = 0;
    virtual void Reload() = 0;
    // For pages whose address carries the access token: no history, no
    // cache and no local storage.
    virtual void SetPrivate() = 0;
    virtual void SetLinkDelegation() = 0;
    virtual void SetScrollBarPolicy(Qt::Orientation orientation, Qt::ScrollBarPolicy policy) = 0;
    virtual void SetPreferredContentsSize(const QSize& size) = 0;

    // The page for a window; null when the module cannot be loaded. The
    // module is loaded on the first call, so a start that shows no web page
    // does not load the web engine.
    static WebContent* Create(QWidget* window, const WebContentHost& host);
    // Another entry of the module by its name (loading the module first);
    // null when the module or the entry is missing.
    static QFunctionPointer ModuleEntry(const char* name);
    static QString LoadError();
};

// The module's one entry.
using WebContentFactory = WebContent* (*)(QWidget* window, const WebContentHost* host);
#define ZENTRO_WEB_FACTORY "zentro_web_create"

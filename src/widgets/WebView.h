#pragma once

#include <QUrl>
#include <QWidget>

class WebContent;

// The program's web page window: the program's User-Agent, a short loading
// screen, Escape closes it, and links that ask for a new window go to the
// browser. Usually made without parent and deleted on close by its creator.
// The page inside comes from the web pages' module, loaded on first use;
// without it the window says that pages cannot be shown.
class WebView : public QWidget
{
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    void SetPreferredContentsSize(const QSize& size);
    // Every link click is delegated, none navigates the view.
    void SetLinkDelegation();
    void SetScrollBarPolicy(Qt::Orientation orientation, Qt::ScrollBarPolicy policy);
    void SetVerticalScrollBarAsNeeded() { SetScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAsNeeded); }
    // For pages whose address carries the access token: the view keeps no
    // history, no cache and no local storage of them.
    void SetPrivate();
    bool IsPrivate() const { return private_; }
    // Loads the address and keeps it, whatever the page does later.
    void Open(const QUrl& url);
    QUrl OpenedUrl() const { return opened_; }
    // The engine's view of the page (a QWebView), or null without the module.
    QWidget* Content() const;

public slots:
    void reload();

signals:
    void urlChanged(const QUrl& url);
    void loadStarted();
    void loadFinished(bool ok);

private:
    void OnLoadFinished(bool ok);

    WebContent* content_ = nullptr; // a child widget of this window
    bool private_ = false;
    QUrl opened_;
};

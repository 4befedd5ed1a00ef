#pragma once

#include <QElapsedTimer>
#include <QWebView>

class QNetworkReply;
class QSslError;
class WebPage;

// The program's web page window: the program's User-Agent, a short loading
// screen, Escape closes it, and links that ask for a new window go to the
// browser. Usually made without parent and deleted on close by its creator.
class WebView : public QWebView
{
    Q_OBJECT
public:
    // How long the loading screen may cover a page that is still loading.
    static constexpr int LoadingScreenMs = 750;

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    void SetPreferredContentsSize(const QSize& size);
    // Every link click is delegated (linkClicked), none navigates the view.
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
    WebPage* Page() const { return page_; }
    bool Loading() const { return loading_; }

public slots:
    void sslErrorHandler(QNetworkReply* reply, const QList<QSslError>& errors);
    void OnLoadSatrted();
    void OnLoadFinished(bool ok);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WebPage* page_ = nullptr;
    bool loading_ = false;
    bool private_ = false;
    QElapsedTimer loadTimer_;
    QUrl opened_;
};

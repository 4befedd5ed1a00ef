#pragma once

#include <QDialog>
#include <QPair>
#include <QPixmap>
#include <QVector>

#include <memory>

class QLabel;
class QMovie;
class QSkinButton;

// The QB edition's start-up window: it probes the on-premise server
// addresses with test connections on the global thread pool, accepts the
// first that answers (and, when asked, serves the version information),
// retries every 10 seconds while none does, and later shows "Login in
// progress...". The probes never block the GUI thread: each result arrives
// by a queued signal. Closing only hides it.
class LoadingSplash : public QDialog
{
    Q_OBJECT
public:
    using Address = QPair<QString, quint16>;

    static LoadingSplash* instance();
    static LoadingSplash* existingInstance();
    explicit LoadingSplash(QWidget* parent = nullptr);
    ~LoadingSplash() override;

    void SetAddressList(const QVector<Address>& list);
    bool CheckConnectAddress();
    void ShowAndWait();
    void ShowLoginProgress();
    void OnCheckConnectAddress(const QString& host, quint16 port);
    // The address answered (with its version when one is asked): the splash uses it.
    void UseAddress(const QString& host, quint16 port);
    void RetryConnect();

    bool isConnected_ = false;

    QString LoadingText() const;
    QString ButtonText() const;
    bool ButtonShown() const;
    int RetryCount() const { return retryCount_; }
    bool RetryTimerRunning() const { return retryTimer_ != 0; }
    // Milliseconds between the starts of two probes of a round.
    static void SetProbeStagger(int ms);
    // Milliseconds a probe waits for its connection.
    static void SetProbeTimeout(int ms);

signals:
    void sig_CheckConnectAddressComplete(const QString& host, quint64 port);
    void sig_HideEvent();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public slots:
    void done(int result) override;
    void accept() override;
    void reject() override;

private:
    struct Shared;
    void SetupForm();
    void SetButtonText(const QString& text);
    void StartProbe(const Address& address);
    void OnProbeResult(const QString& host, quint16 port);
    void ConsiderResults();
    void OnCloseAction();

    int dragX_ = 0;
    int dragY_ = 0;
    QWidget* titleWidget_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QWidget* logoWidget_ = nullptr;
    QLabel* loadingText_ = nullptr;
    QWidget* btnWidget_ = nullptr;
    QSkinButton* btn_ = nullptr;
    QLabel* animation_ = nullptr;
    QMovie* movie_ = nullptr;
    QPixmap background_;
    QPixmap logo_;
    QVector<Address> addrList_;
    std::shared_ptr<Shared> shared_;
    QVector<Address> pending_; // results taken from the probes, not yet considered
    bool considering_ = false;
    int retryCount_ = 0;
    int retryTimer_ = 0;
    int round_ = 0;
};

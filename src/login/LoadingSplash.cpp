#include "login/LoadingSplash.h"

#include "api/HttpTransfer.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/VorUpdater.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "widgets/QSkinButton.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QRunnable>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPointer<LoadingSplash> theSplash;
int probeStaggerMs = 300;
int probeTimeoutMs = 5000;

int edition()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

} // namespace

// What the probes share with the window: the result list and the window
// itself, which the destructor takes away so that a late probe reports to
// nobody.
struct LoadingSplash::Shared
{
    QMutex lock;
    LoadingSplash* owner = nullptr;
    QVector<Address> results;
};

namespace {

class Probe : public QRunnable
{
public:
    Probe(std::shared_ptr<void> keep, QMutex* lock, LoadingSplash** owner, QVector<LoadingSplash::Address>* results,
          const LoadingSplash::Address& address)
        : keep_(std::move(keep)), lock_(lock), owner_(owner), results_(results), address_(address)
    {
    }

    void run() override
    {
        bool connected = false;
        {
            QTcpSocket socket;
            socket.connectToHost(address_.first, address_.second, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
            connected = socket.waitForConnected(probeTimeoutMs);
            socket.close();
        }
        const QString name = QStringLiteral("LoadingSplash::CheckConnectAddress");
        if (!connected) {
            WriteTraceLog(1, name, "CheckConnectAddress Fail [%ls, %d]", qUtf16Printable(address_.first),
                          int(address_.second));
            return;
        }
        WriteTraceLog(1, name, "CheckConnectAddress Success[%ls, %d]", qUtf16Printable(address_.first),
                      int(address_.second));
        QMutexLocker locker(lock_);
        results_->append(address_);
        if (*owner_)
            emit(*owner_)->sig_CheckConnectAddressComplete(address_.first, quint64(address_.second));
    }

private:
    std::shared_ptr<void> keep_;
    QMutex* lock_;
    LoadingSplash** owner_;
    QVector<LoadingSplash::Address>* results_;
    LoadingSplash::Address address_;
};

} // namespace

LoadingSplash* LoadingSplash::instance()
{
    if (!theSplash) {
        theSplash = new LoadingSplash;
        theSplash->setAttribute(Qt::WA_DeleteOnClose);
    }
    return theSplash;
}

LoadingSplash* LoadingSplash::existingInstance()
{
    return theSplash;
}

void LoadingSplash::SetProbeStagger(int ms)
{
    probeStaggerMs = ms;
}

void LoadingSplash::SetProbeTimeout(int ms)
{
    probeTimeoutMs = ms;
}

LoadingSplash::LoadingSplash(QWidget* parent) : QDialog(parent), shared_(std::make_shared<Shared>())
{
    shared_->owner = this;
    SetupForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    AppConfig* config = AppConfig::instance();
    setWindowTitle(config ? config->ApplicationName() : QString());
    closeButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login_close.png")), false);
    connect(closeButton_, &QPushButton::clicked, this, &LoadingSplash::OnCloseAction);
    background_ = ResourcePixmap(QStringLiteral("bg_login.png"));
    logo_ = ResourcePixmap(QStringLiteral("img_logo.png"));

    animation_ = new QLabel(this);
    animation_->lower();
    movie_ = new QMovie(QStringLiteral(":Zentro/image/%1%2")
                            .arg(config ? config->ImageFolder() : QString(), QStringLiteral("QB_login.gif")),
                        QByteArray(), this);
    movie_->start();
    if (movie_->isValid()) {
        const QSize size(DpiScaled(width()), DpiScaled(height() - DpiScaled(80)));
        animation_->resize(size);
        movie_->setScaledSize(size);
        animation_->setMovie(movie_);
    }

    btn_->textVisible = true;
    const bool qb = edition() == 4;
    btn_->textColor = qb ? QColor(Qt::white) : QColor(0, 185, 255);
    btn_->hoverTextColor = qb ? QColor(Qt::white) : QColor(0, 185, 255);
    if (qb)
        btn_->disabledTextColor = Qt::lightGray;
    btn_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login.png")), false);
    connect(btn_, &QPushButton::clicked, this, [this] { CheckConnectAddress(); });
    loadingText_->setText(tr("Connect to messenger server."));

    if (!connect(this, &LoadingSplash::sig_CheckConnectAddressComplete, this,
                 [this](const QString& host, quint64 port) { OnProbeResult(host, quint16(port)); },
                 Qt::QueuedConnection))
        WriteTraceLog(1, QStringLiteral("LoadingSplash::LoadingSplash"),
                      "sig_CheckConnectAddressComplete connect failed");
    ScaleWidgetTreeForDpi(this);
}

LoadingSplash::~LoadingSplash()
{
    // Probes still running find no window to report to.
    QMutexLocker locker(&shared_->lock);
    shared_->owner = nullptr;
}

void LoadingSplash::SetupForm()
{
    setObjectName(QStringLiteral("LoadingSplash"));
    setFixedSize(320, 550);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QDialog#LoadingSplash { background-color: white; border: 1px solid gray; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 15);
    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(40);
    auto* title = new QHBoxLayout(titleWidget_);
    title->setSpacing(6);
    title->setContentsMargins(11, 11, 11, 11);
    title->addStretch();
    closeButton_ = new QSkinButton(titleWidget_);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->setFixedSize(20, 20);
    title->addWidget(closeButton_);
    layout->addWidget(titleWidget_);
    logoWidget_ = new QWidget(this);
    logoWidget_->setObjectName(QStringLiteral("logoWidget_"));
    auto* logo = new QHBoxLayout(logoWidget_);
    logo->setSpacing(0);
    logo->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(logoWidget_, 1);
    loadingText_ = new QLabel(this);
    loadingText_->setObjectName(QStringLiteral("loadingText_"));
    loadingText_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    loadingText_->setMaximumHeight(70);
    loadingText_->setStyleSheet(QStringLiteral("color: gray;"));
    loadingText_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(loadingText_);
    btnWidget_ = new QWidget(this);
    btnWidget_->setObjectName(QStringLiteral("btnWidget_"));
    btnWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    btnWidget_->setFixedHeight(40);
    auto* buttons = new QHBoxLayout(btnWidget_);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    btn_ = new QSkinButton(btnWidget_);
    btn_->setObjectName(QStringLiteral("btn_"));
    btn_->setFixedHeight(40);
    btn_->setMaximumWidth(200);
    btn_->setText(tr("Retry"));
    buttons->addWidget(btn_);
    layout->addWidget(btnWidget_);
    loadingText_->raise();
    titleWidget_->raise();
    logoWidget_->raise();
    btnWidget_->raise();
}

QString LoadingSplash::LoadingText() const
{
    return loadingText_->text();
}

QString LoadingSplash::ButtonText() const
{
    return btn_->text();
}

bool LoadingSplash::ButtonShown() const
{
    return !btn_->isHidden();
}

void LoadingSplash::SetButtonText(const QString& text)
{
    btn_->setText(text);
    btn_->setVisible(!text.isEmpty());
}

void LoadingSplash::SetAddressList(const QVector<Address>& list)
{
    addrList_ = list;
}

void LoadingSplash::StartProbe(const Address& address)
{
    std::shared_ptr<Shared> shared = shared_;
    auto* probe = new Probe(shared, &shared->lock, &shared->owner, &shared->results, address);
    probe->setAutoDelete(true);
    QThreadPool::globalInstance()->start(probe);
}

bool LoadingSplash::CheckConnectAddress()
{
    const QString name = QStringLiteral("LoadingSplash::CheckConnectAddress");
    WriteTraceLog(2, name, "addrList_[%d] isConnected_[%d]", int(addrList_.size()), int(isConnected_));
    if (addrList_.isEmpty() || isConnected_)
        return true;
    loadingText_->setText(tr("Connect to messenger server."));
    SetButtonText(QString());
    ++round_;
    QVector<Address> order;
    if (GlobalConfig* settings = GlobalConfig::instance()) {
        const Address last(settings->GetCHost(), settings->GetCPort());
        if (!last.first.isEmpty() && last.second != 0 && addrList_.contains(last))
            order.append(last);
    }
    order += addrList_;
    // The probes start one after the other without holding the GUI thread:
    // the last good address keeps its head start.
    for (int i = 0; i < order.size(); ++i) {
        const Address address = order.at(i);
        if (i == 0 || probeStaggerMs <= 0)
            StartProbe(address);
        else
            QTimer::singleShot(i * probeStaggerMs, this, [this, address] {
                if (!isConnected_)
                    StartProbe(address);
            });
    }
    if (retryTimer_)
        killTimer(retryTimer_);
    retryTimer_ = startTimer(10000, Qt::CoarseTimer);
    return isConnected_;
}

void LoadingSplash::OnProbeResult(const QString& host, quint16 port)
{
    {
        QMutexLocker locker(&shared_->lock);
        const int at = shared_->results.indexOf(Address(host, port));
        if (at < 0)
            return; // emptied by an acceptance meanwhile
        shared_->results.remove(at);
    }
    pending_.append(Address(host, port));
    ConsiderResults();
}

void LoadingSplash::ConsiderResults()
{
    // A version check runs a nested event loop, in which further results
    // arrive; they wait for their turn here.
    if (considering_)
        return;
    considering_ = true;
    while (!pending_.isEmpty() && !isConnected_) {
        const Address next = pending_.takeFirst();
        OnCheckConnectAddress(next.first, next.second);
    }
    if (isConnected_)
        pending_.clear();
    considering_ = false;
}

void LoadingSplash::OnCheckConnectAddress(const QString& host, quint16 port)
{
    const QString name = QStringLiteral("LoadingSplash::OnCheckConnectAddress");
    WriteTraceLog(2, name, "host[%ls] port[%d] isConnected_[%d]", qUtf16Printable(host), int(port),
                  int(isConnected_));
    if (isConnected_ || host.isEmpty() || port == 0)
        return;
    AppConfig* config = AppConfig::instance();
    GlobalConfig* settings = GlobalConfig::instance();
    if (settings && settings->GetGetVersionOnSplash()) {
        const QString address = config ? config->VersionInfoUrl(host, port) : QString();
        WriteTraceLog(2, name, "VersionInfo download start [%ls]", qUtf16Printable(address));
        // Each address that answers asks on its own; the first with a version wins.
        auto* transfer = new HttpTransfer(this);
        transfer->Get(address, 5000, [this, transfer, name, host, port](bool ok, const QByteArray& body) {
            transfer->deleteLater();
            if (!ok) {
                WriteTraceLog(2, name, "VersionInfo download fail host[%ls] port[%d] isConnected_[%d]",
                              qUtf16Printable(host), int(port), int(isConnected_));
                return;
            }
            if (isConnected_)
                return;
            WriteTraceLog(2, name, "[%ls, %d] VersionInfo.dat: \n%s\n", qUtf16Printable(host), int(port),
                          body.constData());
            if (QJsonDocument::fromJson(body).object().value(QStringLiteral("updateinfo")).toObject().isEmpty())
                return;
            VorUpdater::SetPendingVersionInfo(body);
            UseAddress(host, port);
        });
        return;
    }
    UseAddress(host, port);
}

void LoadingSplash::UseAddress(const QString& host, quint16 port)
{
    AppConfig* config = AppConfig::instance();
    GlobalConfig* settings = GlobalConfig::instance();
    isConnected_ = true;
    if (config) {
        config->SetOnPremiseAddresses(host, port);
        const int index = addrList_.indexOf(Address(host, port));
        if (index >= 0)
            config->serverIndex = index;
    }
    {
        QMutexLocker locker(&shared_->lock);
        shared_->results.clear();
    }
    if (settings) {
        settings->SetCHost(host);
        settings->SetCPort(port);
    }
    if (isVisible())
        accept();
}

void LoadingSplash::timerEvent(QTimerEvent* event)
{
    if (retryTimer_ && event->timerId() == retryTimer_) {
        RetryConnect();
        return;
    }
    QDialog::timerEvent(event);
}

void LoadingSplash::RetryConnect()
{
    WriteTraceLog(2, QStringLiteral("LoadingSplash::RetryConnect"), "%s", "");
    if (retryTimer_)
        killTimer(retryTimer_);
    retryTimer_ = 0;
    if (!isVisible()) {
        retryCount_ = 0;
        return;
    }
    if (retryCount_ <= 100) {
        ++retryCount_;
        CheckConnectAddress();
        return;
    }
    retryCount_ = 0;
    loadingText_->setText(tr("Could not connect the messenger system.\nPlease check your PC network configuration "
                             "and try again.\n\nDo you try again?"));
    SetButtonText(tr("Retry"));
}

void LoadingSplash::ShowAndWait()
{
    QEventLoop loop;
    const QMetaObject::Connection hidden = connect(this, &LoadingSplash::sig_HideEvent, &loop, &QEventLoop::quit);
    const QMetaObject::Connection closed = connect(closeButton_, &QPushButton::clicked, &loop, &QEventLoop::quit);
    show();
    if (isVisible())
        loop.exec();
    disconnect(hidden);
    disconnect(closed);
}

void LoadingSplash::ShowLoginProgress()
{
    if (edition() != 4)
        return;
    if (LoginDlg* login = LoginDlg::existingInstance())
        move(login->geometry().topLeft());
    FitWindowToScreen(this);
    loadingText_->setText(tr("Login in progress..."));
    SetButtonText(QString());
    show();
}

void LoadingSplash::OnCloseAction()
{
    if (SessionState::SignedIn())
        Header()->PostLogOut(HeaderLink::LogoutUser);
    close();
}

void LoadingSplash::closeEvent(QCloseEvent* event)
{
    WriteTraceLog(2, QStringLiteral("LoadingSplash::closeEvent"), "%s", "");
    hide();
    event->ignore();
}

void LoadingSplash::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit sig_HideEvent();
}

void LoadingSplash::done(int)
{
    WriteTraceLog(2, QStringLiteral("LoadingSplash::done"), "%s", "");
    hide();
}

void LoadingSplash::accept()
{
    WriteTraceLog(2, QStringLiteral("LoadingSplash::accept"), "%s", "");
    hide();
}

void LoadingSplash::reject()
{
    WriteTraceLog(2, QStringLiteral("LoadingSplash::reject"), "%s", "");
    hide();
}

void LoadingSplash::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragX_ = event->pos().x();
        dragY_ = event->pos().y();
    }
    QDialog::mousePressEvent(event);
}

void LoadingSplash::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && (dragX_ || dragY_))
        move(event->globalPos() - QPoint(dragX_, dragY_));
    QDialog::mouseMoveEvent(event);
}

void LoadingSplash::mouseReleaseEvent(QMouseEvent* event)
{
    dragX_ = 0;
    dragY_ = 0;
    QDialog::mouseReleaseEvent(event);
}

void LoadingSplash::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (background_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), background_);
}

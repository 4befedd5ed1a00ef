#include "login/TwoFactorAuthWidget.h"

#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

} // namespace

TwoFactorAuthWidget::TwoFactorAuthWidget(QWidget* parent) : QWidget(parent)
{
    SetupForm();
    background_ = ResourcePixmap(QStringLiteral("bg_login.png"));
    baseWidget_->installEventFilter(this);
    logo_ = ResourcePixmap(QStringLiteral("img_logo.png"));
    logoWidget_->installEventFilter(this);
    if (!logo_.isNull())
        logoWidget_->setFixedSize(logo_.size());

    backButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login_back.png")), false);
    connect(backButton_, &QPushButton::clicked, this, &QWidget::close);
    closeButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login_close.png")), false);
    connect(closeButton_, &QPushButton::clicked, this, &TwoFactorAuthWidget::sig_closeButton);

    SetWidgetFont(titleLabel_, 10, true, true);
    SetWidgetColors(titleLabel_, AccentColor, QColor());
    SetWidgetFont(infoLabel_, 10, false, true);
    SetWidgetColors(infoLabel_, AccentColor, QColor());
    infoLabel_->setWordWrap(true);
    infoLabel_->installEventFilter(this);
    SetWidgetFont(codeEdit_, 11, false, true);
    SetWidgetColors(codeEdit_, Qt::black, AccentColor);
    codeEdit_->setTextMargins(8, 0, 8, 0);
    codeEdit_->installEventFilter(this);

    auto* enter = new QAction(this);
    enter->setShortcuts({ QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return) });
    addAction(enter);
    connect(enter, &QAction::triggered, this, &TwoFactorAuthWidget::OnConfirmButtonClicked);

    SetWidgetFont(confirmButton_, 11, true, true);
    confirmButton_->textVisible = true;
    confirmButton_->textColor = Qt::white;
    confirmButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login.png")), false);
    connect(confirmButton_, &QPushButton::clicked, this, &TwoFactorAuthWidget::OnConfirmButtonClicked);

    SetWidgetFont(expireButton_, 10, false, true);
    expireButton_->installEventFilter(this);
    connect(expireButton_, &QPushButton::clicked, this, &TwoFactorAuthWidget::OnExpireButtonClicked);
    ScaleWidgetTreeForDpi(this);
}

TwoFactorAuthWidget::~TwoFactorAuthWidget()
{
    WipePassword();
}

void TwoFactorAuthWidget::SetupForm()
{
    setObjectName(QStringLiteral("TwoFactorAuthWidget"));
    setFixedSize(320, 480);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    baseWidget_ = new QWidget(this);
    baseWidget_->setObjectName(QStringLiteral("baseWidget_"));
    baseWidget_->setStyleSheet(
        QStringLiteral("QWidget#baseWidget_ { background-color: white; border: 1px solid gray; }"));
    outer->addWidget(baseWidget_);
    auto* base = new QVBoxLayout(baseWidget_);
    base->setSpacing(0);
    base->setContentsMargins(0, 0, 0, 0);

    widget1_ = new QWidget(baseWidget_);
    widget1_->setObjectName(QStringLiteral("widget1_"));
    widget1_->setFixedHeight(40);
    widget1_->setAutoFillBackground(false);
    auto* title = new QHBoxLayout(widget1_);
    title->setSpacing(6);
    title->setContentsMargins(10, 10, 10, 10);
    backButton_ = new QSkinButton(widget1_);
    backButton_->setObjectName(QStringLiteral("backButton_"));
    backButton_->setFixedSize(20, 20);
    titleLabel_ = new QLabel(tr("2-step verification"), widget1_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    closeButton_ = new QSkinButton(widget1_);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->setFixedSize(20, 20);
    title->addWidget(backButton_);
    title->addWidget(titleLabel_, 1);
    title->addWidget(closeButton_);
    base->addWidget(widget1_);

    widget2_ = new QWidget(baseWidget_);
    widget2_->setObjectName(QStringLiteral("widget2_"));
    auto* content = new QVBoxLayout(widget2_);
    content->setSpacing(10);
    content->setContentsMargins(30, 10, 30, 10);
    auto* logoRow = new QWidget(widget2_);
    logoRow->setObjectName(QStringLiteral("widget_2"));
    auto* logoLayout = new QHBoxLayout(logoRow);
    logoLayout->setSpacing(6);
    logoLayout->setContentsMargins(11, 11, 11, 11);
    logoWidget_ = new QWidget(logoRow);
    logoWidget_->setObjectName(QStringLiteral("logoWidget_"));
    logoWidget_->setFixedSize(260, 116);
    logoLayout->addStretch();
    logoLayout->addWidget(logoWidget_);
    logoLayout->addStretch();
    content->addWidget(logoRow);
    infoLabel_ = new QLabel(widget2_);
    infoLabel_->setObjectName(QStringLiteral("infoLabel_"));
    infoLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    infoLabel_->setFixedHeight(70);
    infoLabel_->setAlignment(Qt::AlignCenter);
    content->addWidget(infoLabel_);
    codeEdit_ = new ContextEdit(widget2_);
    codeEdit_->setObjectName(QStringLiteral("codeEdit_"));
    codeEdit_->setFixedSize(260, 40);
    codeEdit_->setFrame(false);
    codeEdit_->setAlignment(Qt::AlignCenter);
    codeEdit_->setClearButtonEnabled(false);
    content->addWidget(codeEdit_);
    content->addSpacing(15);
    confirmButton_ = new QSkinButton(tr("Confirm"), widget2_);
    confirmButton_->setObjectName(QStringLiteral("confirmButton_"));
    confirmButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    confirmButton_->setFixedSize(260, 40);
    confirmButton_->setAutoDefault(false);
    content->addWidget(confirmButton_);
    expireButton_ = new QPushButton(widget2_);
    expireButton_->setObjectName(QStringLiteral("expireButton_"));
    expireButton_->setAutoDefault(false);
    expireButton_->setFlat(true);
    content->addWidget(expireButton_, 0, Qt::AlignHCenter);
    content->addStretch(1);
    base->addWidget(widget2_, 1);
}

QString TwoFactorAuthWidget::RemainingTimeText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10,
                                                                                  QLatin1Char('0'));
}

void TwoFactorAuthWidget::SetOtpInfo(const QString& username, const QString& password, const QString& otpTo,
                                     int seconds)
{
    const QString prompt = tr("Please enter the verification code.");
    if (!otpTo.isEmpty())
        SetPlainLabelText(infoLabel_,
                          QStringLiteral("%1\n%2").arg(
                              tr("A verification code has been sent to %0.").replace("%0", otpTo), prompt));
    else
        SetPlainLabelText(infoLabel_, prompt);
    remainingSeconds_ = seconds;
    if (seconds > 0) {
        expireButton_->show();
        SetExpireText();
    } else {
        expireButton_->hide();
        expireButton_->setText(QString());
    }
    username_ = username;
    otpTo_ = otpTo;
    WipePassword();
    // Held enciphered: the clear text lives only while a request is built.
    const QByteArray cipher = crypto_.EncryptWithBuiltInKey(password.toUtf8(), 0);
    keptPassword_ = cipher.toHex();
}

void TwoFactorAuthWidget::SetExpireText()
{
    expireButton_->setText(QStringLiteral("%1 %2").arg(tr("Expiration time"), RemainingTimeText(remainingSeconds_)));
}

QString TwoFactorAuthWidget::KeptPassword() const
{
    if (keptPassword_.isEmpty())
        return QString();
    return QString::fromUtf8(crypto_.DecryptWithBuiltInKey(QByteArray::fromHex(keptPassword_), 0));
}

void TwoFactorAuthWidget::WipePassword()
{
    keptPassword_.fill('\0');
    keptPassword_.clear();
}

bool TwoFactorAuthWidget::CodeExpired() const
{
    return !expireButton_->isHidden() && remainingSeconds_ <= 0;
}

void TwoFactorAuthWidget::StartCountdown()
{
    countdownTimer_ = startTimer(1000, Qt::CoarseTimer);
}

void TwoFactorAuthWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        StartCountdown();
    }
    codeEdit_->setFocus();
    QWidget::showEvent(event);
}

void TwoFactorAuthWidget::closeEvent(QCloseEvent* event)
{
    // The password is needed only while the panel waits for the code.
    WipePassword();
    QWidget::closeEvent(event);
}

void TwoFactorAuthWidget::timerEvent(QTimerEvent* event)
{
    if (countdownTimer_ && event->timerId() == countdownTimer_) {
        CountdownTick();
        return;
    }
    QWidget::timerEvent(event);
}

void TwoFactorAuthWidget::CountdownTick()
{
    if (remainingSeconds_ > 0) {
        --remainingSeconds_;
        SetExpireText();
        return;
    }
    if (countdownTimer_)
        killTimer(countdownTimer_);
    countdownTimer_ = 0;
    expireButton_->setText(tr("Resend"));
}

void TwoFactorAuthWidget::SetControlsEnabled(bool enabled)
{
    for (QWidget* w : { static_cast<QWidget*>(backButton_), static_cast<QWidget*>(closeButton_),
                        static_cast<QWidget*>(codeEdit_), static_cast<QWidget*>(confirmButton_),
                        static_cast<QWidget*>(expireButton_) })
        w->setEnabled(enabled);
}

void TwoFactorAuthWidget::ShowMessage(const QString& text)
{
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok);
}

void TwoFactorAuthWidget::OnConfirmButtonClicked()
{
    const QString code = codeEdit_->text().trimmed();
    codeEdit_->setText(code);
    if (CodeExpired()) {
        ShowMessage(tr("The verification code has expired.\nPress the [%0] button to receive the "
                       "verification code again.")
                        .replace("%0", tr("Resend")));
        return;
    }
    if (code.isEmpty()) {
        ShowMessage(tr("Please enter the verification code."));
        return;
    }
    SetControlsEnabled(false);
    AppConfig* config = AppConfig::instance();
    post_token_otp_Arg arg;
    arg.otp = code;
    arg.username = username_;
    arg.password = KeptPassword();
    arg.client_id = config ? config->ClientId() : QString();
    arg.client_secret = config ? config->ClientSecret() : QString();
    WriteTraceLog(2, QStringLiteral("TwoFactorAuthWidget::OnConfirmButtonClicked"), "[code length:%d]",
                  int(code.size()));
    if (!client_.post_token_otp(arg, this, &TwoFactorAuthWidget::OnOtpReply)) {
        ShowMessage(tr("An error occurred while communicating with the server."));
        SetControlsEnabled(true);
    }
}

// The replies are handled once the network is done with them: a box's loop
// or the sign-in that follows may destroy this panel, and its client with
// the reply still being delivered.
void TwoFactorAuthWidget::OnOtpReply(void* self, post_token_otp_Ret* record)
{
    auto* w = static_cast<TwoFactorAuthWidget*>(self);
    WriteTraceLog(1, QStringLiteral("TwoFactorAuthWidget::OnOtpReply"), "[result:%d]", record->result);
    QTimer::singleShot(0, w, [w, reply = *record] { w->HandleOtpReply(reply); });
}

void TwoFactorAuthWidget::HandleOtpReply(const post_token_otp_Ret& record)
{
    SetControlsEnabled(true);
    if (record.result == 0 && !record.access_token.isEmpty()) {
        // The sign-in that the signal goes on with may close this panel or
        // destroy it, also from a loop of its own.
        const QPointer<TwoFactorAuthWidget> self(this);
        emit sig_otpComplete(record.arg.username, record.arg.password, record.refresh_token, false);
        if (self)
            close();
        return;
    }
    // Each box is the last step: its loop may destroy the panel.
    if (record.result == 18) {
        remainingSeconds_ = 0;
        ShowMessage(tr("The verification code has expired.\nPress the [%0] button to receive the "
                       "verification code again.")
                        .replace("%0", tr("Resend")));
        return;
    }
    if (record.result == 19) {
        ShowMessage(tr("The verification code is incorrect."));
        return;
    }
    ShowMessage(tr("An error occurred."));
}

void TwoFactorAuthWidget::OnExpireButtonClicked()
{
    if (!CodeExpired())
        return;
    SetControlsEnabled(false);
    AppConfig* config = AppConfig::instance();
    post_token_password_Arg arg;
    arg.username = username_;
    arg.password = KeptPassword();
    arg.client_id = config ? config->ClientId() : QString();
    arg.client_secret = config ? config->ClientSecret() : QString();
    if (!client_.post_token_password(arg, this, &TwoFactorAuthWidget::OnResendReply)) {
        ShowMessage(tr("An error occurred while communicating with the server."));
        SetControlsEnabled(true);
    }
}

void TwoFactorAuthWidget::OnResendReply(void* self, post_token_password_Ret* record)
{
    auto* w = static_cast<TwoFactorAuthWidget*>(self);
    WriteTraceLog(1, QStringLiteral("TwoFactorAuthWidget::OnResendReply"), "[result:%d]", record->result);
    QTimer::singleShot(0, w, [w, reply = *record] { w->HandleResendReply(reply); });
}

void TwoFactorAuthWidget::HandleResendReply(const post_token_password_Ret& record)
{
    SetControlsEnabled(true);
    if (record.result == 17) {
        SetOtpInfo(record.arg.username, record.arg.password, record.otp_to, record.expires);
        if (countdownTimer_)
            killTimer(countdownTimer_);
        StartCountdown();
        ShowMessage(tr("Verification code sent."));
        return;
    }
    ShowMessage(tr("An error occurred."));
}

bool TwoFactorAuthWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == baseWidget_ && type == QEvent::Paint) {
        if (background_.isNull())
            return false;
        QPainter painter(baseWidget_);
        painter.drawPixmap(baseWidget_->rect(), background_);
        return true;
    }
    if (watched == logoWidget_ && type == QEvent::Paint) {
        if (logo_.isNull())
            return false;
        QPainter painter(logoWidget_);
        painter.drawPixmap(0, 0, logo_);
        return true;
    }
    if (watched == codeEdit_ && type == QEvent::Paint) {
        codeEdit_->removeEventFilter(this);
        QCoreApplication::sendEvent(codeEdit_, event);
        codeEdit_->installEventFilter(this);
        QPainter painter(codeEdit_);
        const QRect r = codeEdit_->rect();
        if (!codeEdit_->isEnabled())
            painter.fillRect(r, QColor(100, 100, 100, 60));
        painter.setPen(Qt::gray);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (codeEdit_->text().trimmed().isEmpty() && compositionText_.isEmpty())
            painter.drawText(r, Qt::AlignCenter, tr("Verification code"));
        return true;
    }
    if (watched == codeEdit_ && type == QEvent::InputMethod) {
        compositionText_ = static_cast<QInputMethodEvent*>(event)->preeditString();
        return false;
    }
    if (watched == expireButton_) {
        if (type == QEvent::Paint) {
            QPainter painter(expireButton_);
            painter.setPen(AccentColor);
            painter.drawText(expireButton_->rect(), Qt::AlignCenter, expireButton_->text());
            return true;
        }
        if (type == QEvent::Enter)
            setCursor(CodeExpired() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        else if (type == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
        return false;
    }
    if (watched == infoLabel_ && type == QEvent::Paint) {
        if (otpTo_.isEmpty())
            return false;
        PaintInfoLabel();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TwoFactorAuthWidget::PaintInfoLabel()
{
    QPainter painter(infoLabel_);
    const QRect r = infoLabel_->rect();
    const QFont font = painter.font();
    const int flags = Qt::AlignCenter;
    const QString sentence = tr("A verification code has been sent to %0.").replace("%0", otpTo_);
    const QStringList words = sentence.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || TextBoundingRect(font, r, flags, words.first()).width() >= r.width()) {
        // Too wide for the own layout: the label draws its word-wrapped text.
        infoLabel_->removeEventFilter(this);
        painter.end();
        QPaintEvent paint(r);
        QCoreApplication::sendEvent(infoLabel_, &paint);
        infoLabel_->installEventFilter(this);
        return;
    }
    const int h = r.height() / 3;
    QString line;
    bool firstDrawn = false;
    for (const QString& w : words) {
        if (!firstDrawn && !line.isEmpty()
            && TextBoundingRect(font, r, flags, line + QLatin1Char(' ') + w).width() > r.width()) {
            DrawTextInRectWithFont(&painter, r.adjusted(0, 0, 0, -2 * h), flags, line, font, AccentColor, false,
                                   false);
            line.clear();
            firstDrawn = true;
        }
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += w;
    }
    if (!line.isEmpty())
        DrawTextInRectWithFont(&painter, r.adjusted(0, h, 0, -h), flags, line, font, AccentColor, true, false);
    DrawTextInRectWithFont(&painter, r.adjusted(0, 2 * h, 0, 0), flags, tr("Please enter the verification code."),
                           font, AccentColor, true, false);
}

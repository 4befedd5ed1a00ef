#include "customer/MorvPasswordResetDlg.h"

#include "api/Zentroapi.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

const char* const kBlueButton
    = "QPushButton { background-color: rgb(0,176,240); color: white; border-width: 2px; border-radius: 2px; }"
      "QPushButton:hover { color: black; }"
      "QPushButton:disabled { background-color: lightgray; color: white; }";

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// A field or button of the design's 40 pixels where there is room, lower
// (down to its text and a margin) where the screen is short, before the
// rows run into each other.
void rowHeight(QWidget* row)
{
    row->setMinimumHeight(28);
    row->setMaximumHeight(40);
    row->setSizePolicy(row->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

QLineEdit* fieldEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    rowHeight(edit);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

MorvPasswordResetDlg::MorvPasswordResetDlg(QWidget* parent) : QDialog(parent), api_(new Zentroapi)
{
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : { idEdit_, phoneNumberEdit_, codeEdit_ })
        edit->installEventFilter(this);
    connect(requestButton_, &QPushButton::clicked, this, &MorvPasswordResetDlg::OnRequestButtonClicked);
    connect(confirmButton_, &QPushButton::clicked, this, &MorvPasswordResetDlg::OnConfirmButtonClicked);
    ScaleWidgetTreeForDpi(this);
    QTimer::singleShot(1, this, [this] { setFocus(); });
}

MorvPasswordResetDlg::~MorvPasswordResetDlg()
{
    // Replies still on their way must not reach a dialog that is gone.
    api_->CancelAllRequests();
    delete api_;
}

void MorvPasswordResetDlg::SetupForm()
{
    setObjectName(QStringLiteral("MorvPasswordResetDlg"));
    resize(320, 400);
    setStyleSheet(QStringLiteral("QDialog#MorvPasswordResetDlg { background-color: white; }"));
    setWindowTitle(tr("Reissue password"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vboxLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(30, 20, 30, 20);

    titleLabel_ = new QLabel(tr("Reissue password"), this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    QFont bold = titleLabel_->font();
    bold.setWeight(75);
    titleLabel_->setFont(bold);
    titleLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(titleLabel_);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    idEdit_ = fieldEdit(this, "idEdit_");
    idEdit_->setPlaceholderText(tr("ID"));
    layout->addWidget(idEdit_);
    phoneNumberEdit_ = fieldEdit(this, "phoneNumberEdit_");
    phoneNumberEdit_->setMaxLength(11);
    phoneNumberEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), phoneNumberEdit_));
    phoneNumberEdit_->setPlaceholderText(tr("Mobile phone number"));
    layout->addWidget(phoneNumberEdit_);

    requestButton_ = new QPushButton(tr("Get a verification code"), this);
    requestButton_->setObjectName(QStringLiteral("requestButton_"));
    rowHeight(requestButton_);
    requestButton_->setFont(bold);
    requestButton_->setCursor(Qt::PointingHandCursor);
    requestButton_->setStyleSheet(QLatin1String(kBlueButton));
    requestButton_->setAutoDefault(false);
    layout->addWidget(requestButton_);

    expireButton_ = new QPushButton(this);
    expireButton_->setObjectName(QStringLiteral("expireButton_"));
    expireButton_->setEnabled(false);
    expireButton_->setFlat(true);
    expireButton_->setAutoDefault(false);
    layout->addWidget(expireButton_);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    codeEdit_ = fieldEdit(this, "codeEdit_");
    codeEdit_->setEnabled(false);
    codeEdit_->setPlaceholderText(tr("Enter verification code"));
    layout->addWidget(codeEdit_);

    confirmButton_ = new QPushButton(tr("Confirm"), this);
    confirmButton_->setObjectName(QStringLiteral("confirmButton_"));
    confirmButton_->setEnabled(false);
    rowHeight(confirmButton_);
    confirmButton_->setCursor(Qt::PointingHandCursor);
    confirmButton_->setStyleSheet(QLatin1String(kBlueButton));
    confirmButton_->setAutoDefault(false);
    layout->addWidget(confirmButton_);
}

void MorvPasswordResetDlg::Inform(const QString& text)
{
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok);
}

void MorvPasswordResetDlg::OnRequestButtonClicked()
{
    const QString id = idEdit_->text().trimmed();
    const QString phone = phoneNumberEdit_->text().trimmed();
    idEdit_->setText(id);
    phoneNumberEdit_->setText(phone);
    if (id.isEmpty() || phone.isEmpty()) {
        Inform(tr("Please enter your ID and mobile phone number."));
        return;
    }
    get_password_proxy_otp_Arg arg;
    arg.account = id;
    arg.phoneNumber = phone;
    if (!api_->get_password_proxy_otp(arg, this, &MorvPasswordResetDlg::OnOtpReply))
        Inform(tr("Unknown error has occurred."));
}

void MorvPasswordResetDlg::OnOtpReply(void* self, get_password_proxy_otp_Ret* record)
{
    auto* dlg = static_cast<MorvPasswordResetDlg*>(self);
    bool ok = false;
    const int seconds = record->otp_expire.toInt(&ok, 10);
    WriteTraceLog(1, QStringLiteral("MorvPasswordResetDlg::OnOtpReply"), "[result:%d, seconds:%d]", record->result,
                  ok ? seconds : -1);
    if (record->result == 0 && ok && seconds != 0) {
        dlg->StartCountdown(seconds);
        MsgBox::InformationWithIcon(dlg, applicationName(), tr("Certification code has been sent to your phone."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        return;
    }
    if (record->otp_expire == QLatin1String("user note found")
        || record->otp_expire == QLatin1String("phone number not match"))
        dlg->Inform(tr("ID and mobile phone number are incorrect."));
    else
        dlg->Inform(tr("Unknown error has occurred."));
}

QString MorvPasswordResetDlg::ExpiryText(int seconds)
{
    if (seconds < 1)
        return QString();
    const QString time = QStringLiteral("%0:%1")
                             .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%0 %1").arg(tr("Expiration time"), time);
}

void MorvPasswordResetDlg::RefreshExpiryText()
{
    expireButton_->setText(ExpiryText(remainingSeconds_));
}

void MorvPasswordResetDlg::StartCountdown(int seconds)
{
    remainingSeconds_ = seconds;
    RefreshExpiryText();
    expireButton_->show();
    idEdit_->setEnabled(false);
    phoneNumberEdit_->setEnabled(false);
    requestButton_->setEnabled(false);
    codeEdit_->setEnabled(true);
    confirmButton_->setEnabled(true);
    if (countdownTimerId_)
        killTimer(countdownTimerId_);
    countdownTimerId_ = startTimer(1000, Qt::CoarseTimer);
}

void MorvPasswordResetDlg::StopCountdown()
{
    if (countdownTimerId_)
        killTimer(countdownTimerId_);
    countdownTimerId_ = 0;
    RefreshExpiryText();
    expireButton_->hide();
    idEdit_->setEnabled(true);
    phoneNumberEdit_->setEnabled(true);
    requestButton_->setEnabled(true);
    codeEdit_->setEnabled(false);
    confirmButton_->setEnabled(false);
}

void MorvPasswordResetDlg::Tick()
{
    if (remainingSeconds_ > 0) {
        --remainingSeconds_;
        RefreshExpiryText();
    } else {
        StopCountdown();
    }
}

void MorvPasswordResetDlg::timerEvent(QTimerEvent* event)
{
    if (countdownTimerId_ && event->timerId() == countdownTimerId_)
        Tick();
    QDialog::timerEvent(event);
}

void MorvPasswordResetDlg::OnConfirmButtonClicked()
{
    if (expireButton_->isVisible() && remainingSeconds_ < 1) {
        Inform(tr("The verification code has expired.\nPlease receive the verification code again."));
        return;
    }
    const QString code = codeEdit_->text().trimmed();
    if (code.isEmpty()) {
        Inform(tr("Please enter the verification code."));
        return;
    }
    get_password_proxy_otp_account_Arg arg;
    arg.account = idEdit_->text().trimmed();
    arg.verificationCode = code;
    if (!api_->get_password_proxy_otp_account(arg, this, &MorvPasswordResetDlg::OnOtpAccountReply))
        Inform(tr("Unknown error has occurred."));
}

void MorvPasswordResetDlg::OnOtpAccountReply(void* self, get_password_proxy_otp_account_Ret* record)
{
    auto* dlg = static_cast<MorvPasswordResetDlg*>(self);
    // The temporary password is never written to the log.
    WriteTraceLog(1, QStringLiteral("MorvPasswordResetDlg::OnOtpAccountReply"), "[result:%d, status:%ls]",
                  record->result, qUtf16Printable(record->status));
    if (record->result == 0 && record->status == QLatin1String("success") && !record->temp_password.isEmpty()) {
        dlg->StopCountdown();
        dlg->ShowResult(record->temp_password);
        return;
    }
    const QString& status = record->status;
    if (status == QLatin1String("user note found"))
        dlg->Inform(tr("ID and mobile phone number are incorrect."));
    else if (status == QLatin1String("otp info not found") || status == QLatin1String("otp auth fail"))
        dlg->Inform(tr("The verification code is incorrect."));
    else if (status == QLatin1String("otp expired"))
        dlg->Inform(tr("The verification code has expired.\nPlease receive the verification code again."));
    else
        dlg->Inform(tr("Unknown error has occurred."));
}

void MorvPasswordResetDlg::ShowResult(const QString& password)
{
    QGuiApplication::clipboard()->setText(password);
    QDialog result(this);
    result.setObjectName(QStringLiteral("MorvPasswordResultDlg"));
    result.setWindowTitle(applicationName());
    result.setWindowFlags(result.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(&result);
    auto* message = new QLabel(tr("Your password has been reset.\nThe password is saved to the clipboard.\nPlease "
                                  "change your temporary password after logging in.")
                                   + QStringLiteral("\n"),
                               &result);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Temporary password") + QLatin1Char(':'), &result));
    auto* field = new QLineEdit(password, &result);
    field->setObjectName(QStringLiteral("passwordEdit_"));
    field->setReadOnly(true);
    field->setMinimumWidth(DpiScaled(200));
    row->addWidget(field);
    auto* copy = new QPushButton(tr("&Copy"), &result);
    copy->setObjectName(QStringLiteral("copyButton_"));
    copy->setAutoDefault(false);
    row->addWidget(copy);
    layout->addLayout(row);
    connect(copy, &QPushButton::clicked, &result, [password] {
        QGuiApplication::clipboard()->setText(password);
        Header()->ShowTrayMessage(applicationName(), tr("Copied to clipboard."));
    });
    result.setFixedSize(result.sizeHint());
    resultDialog_ = &result;
    result.exec();
    resultDialog_ = nullptr;
    close();
}

bool MorvPasswordResetDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (event->type() != QEvent::Paint || !edit
        || (edit != idEdit_ && edit != phoneNumberEdit_ && edit != codeEdit_))
        return QDialog::eventFilter(watched, event);
    // The field paints itself, then gets its shade and its bottom rule.
    edit->removeEventFilter(this);
    QCoreApplication::sendEvent(edit, event);
    edit->installEventFilter(this);
    QPainter painter(edit);
    if (!edit->isEnabled())
        painter.fillRect(edit->rect(), QColor(100, 100, 100, 60));
    painter.setPen(Qt::gray);
    const int bottom = edit->height() - 1;
    painter.drawLine(0, bottom, edit->width() - 1, bottom);
    return true;
}

#include "login/PasswordResetDlg.h"

#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/TraceLog.h"
#include "customer/QBMessengerUtil.h"
#include "image/DpiScale.h"
#include "login/PasswordResetResultDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

namespace {

void (*resultHook)(PasswordResetResultDlg*) = nullptr;

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// Fills the placeholders one after the other, lowest first.
QString fill(QString text, const QStringList& values)
{
    for (const QString& value : values) {
        int lowest = -1;
        for (int n = 0; n <= 9 && lowest < 0; ++n) {
            if (text.contains(QStringLiteral("%") + QString::number(n)))
                lowest = n;
        }
        if (lowest < 0)
            break;
        text.replace(text.indexOf(QStringLiteral("%") + QString::number(lowest)), 2, value);
    }
    return text;
}

} // namespace

PasswordResetDlg::PasswordResetDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordResetDlg"));
    resize(330, 227);
    setMinimumSize(330, 167);
    setMaximumSize(330, 227);
    setStyleSheet(QStringLiteral("QDialog#PasswordResetDlg { background-color : white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), 20, m.right(), 20);
    titleLabel_ = new QLabel(tr("Reset partner password"), this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    QFont bold = titleLabel_->font();
    bold.setWeight(75);
    titleLabel_->setFont(bold);
    layout->addWidget(titleLabel_);
    accountEdit_ = new QLineEdit(this);
    accountEdit_->setObjectName(QStringLiteral("accountEdit_"));
    accountEdit_->setPlaceholderText(tr("Enter the partner's personal number"));
    accountEdit_->setFixedHeight(30);
    layout->addWidget(accountEdit_);
    comment1_ = new QTextBrowser(this);
    comment1_->setObjectName(QStringLiteral("comment1_"));
    comment1_->setFrameShape(QFrame::NoFrame);
    comment1_->setFrameShadow(QFrame::Plain);
    comment1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comment1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comment1_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    comment1_->setFixedHeight(48);
    comment1_->setStyleSheet(QStringLiteral("color: #F13A6D; background: rgba(0, 0, 0, 0);"));
    layout->addWidget(comment1_);
    auto* gap = new QWidget(this);
    gap->setObjectName(QStringLiteral("gap1"));
    gap->setMinimumHeight(10);
    layout->addWidget(gap);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    requestBtn_ = new QSkinButton(tr("Request"), this);
    requestBtn_->setObjectName(QStringLiteral("requestBtn_"));
    requestBtn_->setFixedSize(160, 30);
    PasswordResetResultDlg::MakeButton(requestBtn_);
    row->addStretch();
    row->addWidget(requestBtn_);
    row->addStretch();
    layout->addLayout(row);
    comment2_ = new QLabel(tr("(A partner's initial password is \"pw\" followed by the first six digits of "
                              "the personal number.)"),
                           this);
    comment2_->setObjectName(QStringLiteral("comment2_"));
    comment2_->setAlignment(Qt::AlignCenter);
    comment2_->setWordWrap(true);
    layout->addWidget(comment2_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(requestBtn_, &QPushButton::clicked, this, [this] {
        if (unlockMode_)
            RequestUnlock();
        else
            RequestPartnerReset();
    });
    setWindowTitle(applicationName());
    ScaleWidgetTreeForDpi(this);
}

void PasswordResetDlg::SetResultHook(void (*hook)(PasswordResetResultDlg*))
{
    resultHook = hook;
}

void PasswordResetDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (!unlockMode_) {
        setFixedHeight(DpiScaled(227));
        comment1_->setText(tr("If you are an employee of Quobarra, log in to Wensotalk after integrated login. You "
                              "can set a password through the More button> Wensotalk password setting."));
        // A translation that wraps to more lines than the guide's place
        // holds grows the guide and the window with it.
        comment1_->document()->setTextWidth(comment1_->viewport()->width());
        const int missing = qCeil(comment1_->document()->size().height()) - comment1_->viewport()->height();
        if (missing > 0) {
            comment1_->setFixedHeight(comment1_->height() + missing);
            setMaximumHeight(QWIDGETSIZE_MAX);
            setFixedHeight(height() + missing);
        }
        return;
    }
    titleLabel_->setText(tr("Request to unlock lock password"));
    GlobalConfig* settings = GlobalConfig::instance();
    accountEdit_->setText(settings ? settings->GetId() : QString());
    accountEdit_->setEnabled(false);
    comment1_->hide();
    comment2_->hide();
    setFixedHeight(DpiScaled(167));
}

void PasswordResetDlg::ShowMessage(const QString& text)
{
    MsgBox::Information(this, applicationName(), text);
}

void PasswordResetDlg::RequestPartnerReset()
{
    const QString number = accountEdit_->text().trimmed();
    if (number.isEmpty() || !QBMessengerUtil::IsPartnerNumber(number)) {
        ShowMessage(tr("The partner's personal number is incorrect.\nPlease re-enter."));
        return;
    }
    post_user_password_reset_req_Arg arg;
    arg.account = number;
    client_.post_user_password_reset_req(arg, this, &PasswordResetDlg::OnPartnerResetReply);
}

void PasswordResetDlg::RequestUnlock()
{
    const QString account = accountEdit_->text().trimmed();
    if (account.isEmpty()) {
        ShowMessage(tr("The personal number is incorrect.\nPlease re-enter."));
        return;
    }
    post_user_password_simple_reset_req_Arg arg;
    arg.account = account;
    client_.post_user_password_simple_reset_req(arg, this, &PasswordResetDlg::OnUnlockReply);
}

void PasswordResetDlg::RunResult(PasswordResetResultDlg* result)
{
    if (resultHook)
        resultHook(result);
    result->exec();
    delete result;
    accept();
}

void PasswordResetDlg::OnPartnerResetReply(void* self, post_user_password_reset_req_Ret* record)
{
    auto* dlg = static_cast<PasswordResetDlg*>(self);
    WriteTraceLog(1, QStringLiteral("PasswordResetDlg::OnPartnerResetReply"), "[result:%d, reset:%d]",
                  record->result, record->resetResult);
    if (record->result == 404) {
        dlg->ShowMessage(tr("The partner's personal number is incorrect.\nPlease re-enter."));
        return;
    }
    if (record->result != 0) {
        dlg->ShowMessage(tr("unknown error."));
        return;
    }
    if (record->resetResult == -101) {
        dlg->ShowMessage(tr("Supplier manager is not designated.\nCannot reset password."));
        return;
    }
    auto* result = new PasswordResetResultDlg;
    result->setWindowTitle(applicationName());
    result->SetMessage(tr("You have asked your administrator to reset your password."));
    const QString request = fill(tr("1. Contents of password reset request\n  Individual number: %0\n  Password: %1"),
                                 { record->account, record->password });
    const QString manager = fill(tr("2. Information of supplier manager\n  Department: %0\n  Name/Title: %1 %2"),
                                 { record->department, record->name, record->position });
    const QString after = tr("After the person in charge of the supplier confirms the request for password "
                             "initialization by phone or other means, the password initialization process and "
                             "processing result will be notified.\n(If a lock password is set, the lock setting "
                             "is also canceled when the password is initialized.)");
    result->SetContents(fill(QStringLiteral("%0\n\n%1\n\n%2"), { request, manager, after }));
    result->SetComment(tr("When the password is reset, the messenger is automatically logged out on all devices."));
    result->setFixedHeight(DpiScaled(365));
    dlg->RunResult(result);
}

void PasswordResetDlg::OnUnlockReply(void* self, post_user_password_simple_reset_req_Ret* record)
{
    auto* dlg = static_cast<PasswordResetDlg*>(self);
    WriteTraceLog(1, QStringLiteral("PasswordResetDlg::OnUnlockReply"), "[result:%d, reset:%d]", record->result,
                  record->resetResult);
    if (record->result != 0) {
        dlg->ShowMessage(tr("unknown error."));
        return;
    }
    if (record->resetResult == -101) {
        dlg->ShowMessage(tr("There is no designated manager in charge\nCannot reset password."));
        return;
    }
    if (record->resetResult == -201) {
        dlg->ShowMessage(tr("No unlock password has been set."));
        return;
    }
    auto* result = new PasswordResetResultDlg;
    result->setWindowTitle(applicationName());
    result->SetMessage(tr("Ask the administrator to unlock the password"));
    const QString manager = fill(tr("1. Responsible Manager Information\n  Department: %0\n  Name/Title: %1 %2"),
                                 { record->department, record->name, record->position });
    const QString after = tr("After the administrator confirms the request for unlocking the lock password setting "
                             "directly to the requester by wire, etc., the lock password setting will be canceled "
                             "and the result will be notified.");
    result->SetContents(fill(QStringLiteral("%0\n\n%1"), { manager, after }));
    result->SetComment(QString());
    result->setFixedHeight(DpiScaled(250));
    dlg->RunResult(result);
}

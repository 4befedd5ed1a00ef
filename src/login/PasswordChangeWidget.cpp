/*
 * Shows a form that asks for a new password twice, checks that both entries are filled in and
 * equal, and sends the change to the service. The mode given at construction picks the explanatory
 * text and later the kind of request, while edition 4 puts its own wording over most texts. The
 * account and current password are handed in from outside and must be there before the button is
 * pressed. The reply passes through a static callback to a deferred step, which closes the form on
 * success or empties the entries for another try. Message boxes run nested event loops, so the
 * order of steps around them matters.
 */
#include "login/PasswordChangeWidget.h"

#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Serves as the title of the message boxes; it is empty while no configuration exists.
QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// Without a configuration this yields 0, so the form keeps its general texts instead of those of
// edition 4.
int edition()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

} // namespace

// SetupForm has to run first, since everything after it works on the labels, fields and button it
// creates. Modes 0 and 1 each have a description; in another mode the label stays empty unless
// edition 4 fills it below.
PasswordChangeWidget::PasswordChangeWidget(int mode, QWidget* parent) : QWidget(parent), mode_(mode)
{
    SetupForm();
    // The min/max hint stands for two buttons, so the next line takes the minimise one out again
    // and leaves maximise. Changing window flags hides a widget that is already visible, which
    // does no harm here because the form has not been shown yet.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinMaxButtonsHint);
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    if (mode == 0)
        descriptionLabel_->setText(
            tr("You cannot log in with a temporary password.\nPlease change your password and log in again."));
    else if (mode == 1)
        descriptionLabel_->setText(
            tr("You cannot log in with an expired password.\nPlease change your password and log in again."));
    // The catalogues hold the policy under its key; without one the English
    // rules stand in.
    QString policy = tr("password_policy_text");
    // tr() returns its source text when it finds no translation, so getting the key itself back
    // means there is no entry for it.
    if (policy == QLatin1String("password_policy_text"))
        policy = QStringLiteral(
            "1. The current password cannot be used again.\n"
            "2. It may neither be nor contain the ID.\n"
            "3. 8 or more of letters, digits, symbols (3 kinds).\n"
            "4. At most 3 repeated or consecutive digits.\n"
            "5. It is changed every 90 days.");
    pwPolicyLabel_->setText(policy);
    connect(changeButton_, &QPushButton::clicked, this, &PasswordChangeWidget::onClickedChangeButton);
    changeButton_->setAutoDefault(false);
    changeButton_->textColor = Qt::black;
    changeButton_->SetFontPointSize(9);
    changeButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    changeButton_->sliceWidths[0] = 15;
    changeButton_->sliceWidths[1] = 1;
    changeButton_->sliceWidths[2] = 15;
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself. The action has to be
    // added to the widget for its shortcut to work, and the window context lets it fire whichever
    // field has the focus.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    // This has to follow the general texts, because it overwrites them, including the description
    // chosen by mode. The mode keeps its effect on the request that is sent later.
    if (edition() == 4) {
        const QString title = tr("WensoTalk password setting");
        setWindowTitle(title);
        titleLabel_->setText(title);
        changeButton_->setText(title);
        descriptionLabel_->setText(tr("When logging in to WensoTalk with a regular login\nYou can set the "
                                      "WensoTalk password you enter."));
        pwLineEdit_->setPlaceholderText(tr("Enter new WensoTalk password"));
        pwAgainLineEdit_->setPlaceholderText(tr("Enter new WensoTalk password again"));
        policyTitleLabel_->setText(tr("WensoTalk Password Policy"));
        pwPolicyLabel_->setText(
            tr("1. Enter 8 to 15 digits including alphabets, numbers, and special characters (case "
               "sensitive)\n2. Limit the use of consecutive numbers/characters or the same number/character "
               "(e.g. 123,111,aaa,abc)\n3. When changing the password, the previous password (checked up to 3 "
               "times in the past) cannot be used\n4. Password change cycle is 90 days\n"));
    }
    // Scaling comes after the last text is set and before the height is measured; measured
    // earlier, the height would belong to the unscaled fonts and margins or to texts since
    // replaced.
    ScaleWidgetTreeForDpi(this);
    FitHeightToTexts();
}

// Wrapped labels need more height the narrower they are, so the layout is asked for its height at
// the form's present width. Activating it first brings in the text and size changes still pending.
void PasswordChangeWidget::FitHeightToTexts()
{
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    // With a minimum of 400, a need of 460 gives 460 and a need of 350 gives 400. Fixing the
    // height raises the minimum too, so a second call could make the form taller but not shorter.
    setFixedHeight(qMax(minimumHeight(), needed));
}

// Stacks the rows from title to button in one vertical layout. The description and policy labels
// are left empty for the constructor to fill. The widgets have parents, so Qt deletes them along
// with the form.
void PasswordChangeWidget::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PasswordChangeWidget"));
    setWindowTitle(tr("Account Password Change"));
    // The design's width; its height is the least it has, its rules wrapped
    // at that width may need more (FitHeightToTexts).
    setFixedWidth(330);
    setMinimumHeight(400);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The rule selects by object name, so child widgets do not take over the border; it stops
    // matching if the name set above changes.
    setStyleSheet(QStringLiteral("QWidget#PasswordChangeWidget {border: 1px solid lightgray;}"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 10, 0, 10);

    auto* row1 = new QWidget(this);
    row1->setObjectName(QStringLiteral("widget_1"));
    auto* h1 = new QHBoxLayout(row1);
    h1->setContentsMargins(10, 0, 10, 0);
    titleLabel_ = new QLabel(tr("Password Change"), row1);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    QFont bold = titleLabel_->font();
    bold.setPointSizeF(AppFont::PointSize(10, true));
    bold.setWeight(75);
    titleLabel_->setFont(bold);
    h1->addStretch();
    h1->addWidget(titleLabel_);
    h1->addStretch();
    outer->addWidget(row1);

    auto* block3 = new QWidget(this);
    block3->setObjectName(QStringLiteral("widget_3"));
    auto* v2 = new QVBoxLayout(block3);
    v2->setContentsMargins(10, 0, 10, 10);
    descriptionLabel_ = new QLabel(block3);
    descriptionLabel_->setObjectName(QStringLiteral("descriptionLabel_"));
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setStyleSheet(QStringLiteral("color : #7F7F7F"));
    v2->addWidget(descriptionLabel_);
    outer->addWidget(block3);

    auto* block4 = new QWidget(this);
    block4->setObjectName(QStringLiteral("widget_4"));
    auto* v4 = new QVBoxLayout(block4);
    // Just the side margins are replaced by 10; the top and bottom ones stay as the style gives
    // them.
    const QMargins m = v4->contentsMargins();
    v4->setContentsMargins(10, m.top(), 10, m.bottom());
    // Display only: the request takes the account from account_, not from this field.
    idLineEdit_ = new QLineEdit(block4);
    idLineEdit_->setObjectName(QStringLiteral("idLineEdit_"));
    idLineEdit_->setReadOnly(true);
    idLineEdit_->setContextMenuPolicy(Qt::NoContextMenu);
    idLineEdit_->setFixedHeight(30);
    idLineEdit_->setStyleSheet(QStringLiteral("border: 1px solid #DBDBDB; background: #F2F2F2"));
    pwLineEdit_ = new ContextEdit(block4);
    pwLineEdit_->setObjectName(QStringLiteral("pwLineEdit_"));
    pwLineEdit_->setEchoMode(QLineEdit::Password);
    pwLineEdit_->setPlaceholderText(tr("Enter new password"));
    pwLineEdit_->setFixedHeight(30);
    pwLineEdit_->setStyleSheet(QStringLiteral("border: 1px solid #DBDBDB"));
    pwAgainLineEdit_ = new ContextEdit(block4);
    pwAgainLineEdit_->setObjectName(QStringLiteral("pwAgainLineEdit_"));
    pwAgainLineEdit_->setEchoMode(QLineEdit::Password);
    pwAgainLineEdit_->setPlaceholderText(tr("Enter new password again"));
    pwAgainLineEdit_->setFixedHeight(30);
    pwAgainLineEdit_->setStyleSheet(QStringLiteral("border: 1px solid #DBDBDB"));
    v4->addWidget(idLineEdit_);
    v4->addWidget(pwLineEdit_);
    v4->addWidget(pwAgainLineEdit_);
    outer->addWidget(block4);

    auto* block5 = new QWidget(this);
    block5->setObjectName(QStringLiteral("widget_5"));
    auto* v3 = new QVBoxLayout(block5);
    v3->setContentsMargins(10, 10, 10, 0);
    policyTitleLabel_ = new QLabel(tr("※ Password Policy"), block5);
    policyTitleLabel_->setObjectName(QStringLiteral("policyTitleLabel_"));
    QFont policyFont = policyTitleLabel_->font();
    policyFont.setWeight(75);
    policyTitleLabel_->setFont(policyFont);
    policyTitleLabel_->setStyleSheet(QStringLiteral("color : #F13A6D"));
    pwPolicyLabel_ = new QLabel(block5);
    pwPolicyLabel_->setObjectName(QStringLiteral("pwPolicyLabel_"));
    pwPolicyLabel_->setWordWrap(true);
    QFont small = pwPolicyLabel_->font();
    small.setPointSizeF(AppFont::PointSize(8, true));
    pwPolicyLabel_->setFont(small);
    pwPolicyLabel_->setStyleSheet(QStringLiteral("color : #F13A6D"));
    v3->addWidget(policyTitleLabel_);
    v3->addWidget(pwPolicyLabel_);
    outer->addWidget(block5);

    // Takes up the spare height when the texts need less than the minimum, which keeps the line
    // and the button at the bottom edge.
    outer->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: lightgray;"));
    outer->addWidget(line);

    auto* row2 = new QWidget(this);
    row2->setObjectName(QStringLiteral("widget_2"));
    auto* h2 = new QHBoxLayout(row2);
    h2->setContentsMargins(10, 0, 10, 10);
    changeButton_ = new QSkinButton(tr("Password Change"), row2);
    changeButton_->setObjectName(QStringLiteral("changeButton_"));
    changeButton_->setFixedSize(150, 30);
    h2->addStretch();
    h2->addWidget(changeButton_);
    h2->addStretch();
    outer->addWidget(row2);
}

// Keeps the account for the request and shows it in the read-only field. Until this is called, a
// request would carry an empty account.
void PasswordChangeWidget::SetAccount(const QString& account)
{
    account_ = account;
    idLineEdit_->setText(account);
}

// Needed for the request of every mode but 2, which sends no current password.
void PasswordChangeWidget::SetCurrentPassword(const QString& password)
{
    currentPassword_ = password;
}

void PasswordChangeWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Ended before the base class gets the event, as a widget may have just one active painter at
    // a time.
    painter.end();
    QWidget::paintEvent(event);
}

void PasswordChangeWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each time the form is shown the cursor goes to the first password field, not to the
    // read-only account field above it.
    pwLineEdit_->setFocus();
}

bool PasswordChangeWidget::IsNetworkFailure(const common_Ret& record)
{
    // The service client's codes of a reply that never came: time-outs (2,
    // 11), a closed connection (7), an unknown host (8), a network error on
    // an accepted status (5), a reset (20) and no status at all (1).
    if (record.timedOut)
        return true;
    // Any other code counts as an answer from the service: a result of 3 without a time-out gives
    // false, and the user is then told about the policy.
    switch (record.result) {
    case 1:
    case 2:
    case 5:
    case 7:
    case 8:
    case 11:
    case 20:
        return true;
    default:
        return false;
    }
}

// Checks here cover just empty and differing entries; whether the password meets the policy is
// left to the service, whose refusal comes back as a non-zero result.
void PasswordChangeWidget::onClickedChangeButton()
{
    const QString name = QStringLiteral("PasswordChangeWidget::onClickedChangeButton");
    // Both texts are copied before any box opens, so the password sent is the one that was
    // compared, whatever happens to the fields meanwhile.
    const QString typed = pwLineEdit_->text();
    const QString again = pwAgainLineEdit_->text();
    if (typed.isEmpty() || again.isEmpty()) {
        MsgBox::Information(this, applicationName(), tr("Please enter the password to be changed."));
        return;
    }
    // The comparison is exact, with case and spaces counting: "Abc1" and "abc1" are refused. The
    // fields keep their contents for correction.
    if (typed != again) {
        MsgBox::Information(this, applicationName(), tr("Passwords do not match. Please re-enter your password."));
        return;
    }
    bool sent = false;
    if (mode_ == 2) {
        // Tested before anything else once the box returns; if the form is gone, the method leaves
        // without touching a member, the log line at the end included.
        const QPointer<PasswordChangeWidget> self(this);
        const int answer = MsgBox::Question(this, applicationName(),
                                            tr("You will be automatically logged out when you change your "
                                               "password.\nDo you want to change your password?"));
        // The box ran its own loop: the window may be gone.
        if (!self || answer != QMessageBox::Yes)
            return;
        put_enterprise_user_password_Arg arg;
        arg.account = account_;
        arg.password = typed;
        // The lambda captures nothing, so it can serve as a plain function pointer; the form
        // travels as the second argument and comes back as self. Both kinds of reply convert to
        // common_Ret, which lets one handler serve the two requests.
        sent = client_.put_enterprise_user_password(arg, this, [](void* self, put_enterprise_user_password_Ret* r) {
            PasswordChangeWidget::OnChangeReply(self, r);
        });
    } else {
        // Here the current password goes along with the new one, and no confirmation is asked.
        post_enterprise_password_Arg arg;
        arg.account = account_;
        arg.password = currentPassword_;
        arg.new_password = typed;
        sent = client_.post_enterprise_password(arg, this, [](void* self, post_enterprise_password_Ret* r) {
            PasswordChangeWidget::OnChangeReply(self, r);
        });
    }
    WriteTraceLog(1, name, "[mode:%d, sent:%d]", mode_, int(sent));
}

// Passes the outcome on through a zero timer with the form as context, so the call is dropped if
// the form is destroyed first. The lambda holds its own copy of the common part of the record and
// does not rely on the record after this returns.
void PasswordChangeWidget::OnChangeReply(void* self, common_Ret* record)
{
    auto* w = static_cast<PasswordChangeWidget*>(self);
    WriteTraceLog(1, QStringLiteral("PasswordChangeWidget::OnChangeReply"), "[result:%d, timedOut:%d]",
                  record->result, int(record->timedOut));
    // Answered once the network is done with the reply: a box's loop may
    // destroy this form, and its client with the reply being delivered.
    QTimer::singleShot(0, w, [w, outcome = common_Ret(*record)] { w->ShowChangeOutcome(outcome); });
}

// Any non-zero result keeps the form open with both fields emptied for another try; zero reports
// success and closes it.
void PasswordChangeWidget::ShowChangeOutcome(const common_Ret& outcome)
{
    if (outcome.result != 0) {
        // A reply that never came says nothing about the policy.
        const QString text = IsNetworkFailure(outcome)
            ? tr("The password could not be changed because the server could not be reached.\nPlease check "
                 "your network and try again.")
            : tr("Password change failed due to password policy.");
        // Cleared first: the box is the last step, its loop may destroy the form.
        pwLineEdit_->clear();
        pwAgainLineEdit_->clear();
        MsgBox::Information(this, applicationName(), text);
        return;
    }
    // Closing comes after the box here, so the form's survival has to be checked once the box's
    // loop has ended.
    const QPointer<PasswordChangeWidget> self(this);
    MsgBox::Information(this, applicationName(), tr("Password has been changed."));
    if (self)
        close();
}

#include "login/LoginDlg.h"

#include "api/ApiRequest.h"
#include "api/ServiceReach.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/DelayedCall.h"
#include "common/ImageFormats.h"
#include "common/NameTexts.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "customer/CQBSSOIntegration.h"
#include "customer/MorvPasswordResetDlg.h"
#include "customer/QBMessengerUtil.h"
#include "image/DpiScale.h"
#include "login/LoadingSplash.h"
#include "login/PasswordChangeWidget.h"
#include "login/PasswordResetDlg.h"
#include "login/TwoFactorAuthWidget.h"
#include "platform/InputMethod.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/WebView.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPointer<LoginDlg> theDialog;
bool firstShow = true;
bool loginGuard = false;

AppConfig* config()
{
    return AppConfig::instance();
}

int edition()
{
    return config() ? config()->customType : 0;
}

QString applicationName()
{
    return config() ? config()->ApplicationName() : QString();
}

GlobalConfig* settings()
{
    return GlobalConfig::instance();
}

// Lock mode re-checks the password instead of signing in again.
bool validatesOnLock()
{
    const int e = edition();
    return e == 0 || e == 3 || e == 4 || e == 5 || e == 6;
}

} // namespace

LoginDlg* LoginDlg::instance()
{
    if (!theDialog) {
        theDialog = new LoginDlg;
        theDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    return theDialog;
}

LoginDlg* LoginDlg::existingInstance()
{
    return theDialog;
}

LoginDlg::LoginDlg(QWidget* parent) : QDialog(parent)
{
    // Before the form: set later, the flags re-parent and polish every child again.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    SetupForm();
    setMaximumSize(minimumSize());
    logo_ = ResourcePixmap(QStringLiteral("img_logo.png"));
    background_ = ResourcePixmap(QStringLiteral("bg_login.png"));
    const int e = edition();
    // The blue look is white texts and fields on its edition's background
    // picture; without that picture they would stand on the window's plain
    // ground (white on grey, blue on blue), so the window takes the white look.
    whiteLook_ = e == 0 || e == 4 || e == 5 || e == 7 || e == 8 || background_.isNull();
    readableLoginSkin_ = background_.isNull() && !(e == 0 || e == 4 || e == 5 || e == 7 || e == 8);
    if (whiteLook_) {
        setStyleSheet(
            QStringLiteral("QDialog#LoginDlg { background-color: white; border: 1px solid gray; }"));
        SetSkinTextColors(this);
    }
    if (e == 1) {
        emailEdit_->setStyleSheet(QStringLiteral("QWidget {background:transparent;}"));
        passwordEdit_->setStyleSheet(QStringLiteral("QWidget {background:transparent;}"));
    }
    widget2_loginStyleWidget_->hide();

    for (ContextEdit* edit : { emailEdit_, passwordEdit_ }) {
        edit->setTextMargins(8, 0, 8, 0);
        edit->installEventFilter(this);
        SetWidgetFont(edit, 11, false, true);
        SetWidgetColors(edit, Qt::white, AccentColor);
        connect(edit, &QLineEdit::returnPressed, this, &LoginDlg::OnLoginButtonClicked);
    }
    enterAction_ = new QAction(this);
    enterAction_->setShortcuts({ QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return) });
    addAction(enterAction_);
    connect(enterAction_, &QAction::triggered, this, &LoginDlg::OnLoginButtonClicked);
    SetPlaceholders();

    inputInfoText_->installEventFilter(this);
    SetWidgetFont(inputInfoText_, 8, false, true);
    SetWidgetColors(inputInfoText_, Qt::white, QColor());
    appLockText_->installEventFilter(this);
    SetWidgetFont(appLockText_, 9, true, true);
    SetWidgetColors(appLockText_, Qt::white, QColor());

    const QPixmap loginSkin = ResourcePixmap(QStringLiteral("btn_login.png"));
    for (QSkinButton* b : { loginButton_, accountButton_ }) {
        b->installEventFilter(this);
        b->textVisible = true;
        b->textColor = QColor(0, 185, 255);
        b->SetSkinPixmap(loginSkin, false);
        b->SetFontPointSize(11);
        b->SetFontBold(true);
    }
    connect(loginButton_, &QPushButton::clicked, this, &LoginDlg::OnLoginButtonClicked);
    connect(accountButton_, &QPushButton::clicked, this, &LoginDlg::OnAccountButtonClicked);
    SetWidgetColors(bottomBtnBar_, Qt::white, QColor());

    for (QSkinButton* link : { passwordLinkButton_, homepageLinkButton_ }) {
        link->textVisible = true;
        link->textColor = Qt::white;
        link->SetSkinPixmap(QPixmap(), false);
        link->SetFontPointSize(10);
        link->SetFontBold(false);
    }
    passwordLinkButton_->textAlign = Qt::AlignLeft | Qt::AlignVCenter;
    homepageLinkButton_->textAlign = Qt::AlignRight | Qt::AlignVCenter;
    homepageLinkButton_->setText(QStringLiteral("%1 %2").arg(applicationName(), homepageLinkButton_->text()));
    // The application name before "Home page" needs more than 120 pixels:
    // the two links share the row's width.
    homepageLinkButton_->setFixedWidth(168);
    passwordLinkButton_->setFixedWidth(128);
    connect(passwordLinkButton_, &QPushButton::clicked, this, &LoginDlg::OnPasswordLinkButtonClicked);
    connect(homepageLinkButton_, &QPushButton::clicked, this, &LoginDlg::OnHomepageLinkButtonClicked);

    closeButton_->installEventFilter(this);
    closeButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login_close.png")), false);
    connect(closeButton_, &QPushButton::clicked, this, &LoginDlg::OnCloseButtonClicked);
    menuBtn_->installEventFilter(this);
    menuBtn_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login_menu.png")), false);
    connect(menuBtn_, &QPushButton::clicked, this, &LoginDlg::OnMenuButtonClicked);

    autoCheckBox_->installEventFilter(this);
    SetWidgetColors(autoCheckBox_, Qt::white, QColor());
    autoCheckBox_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_login_check.png")));
    autoCheckBox_->setChecked(false);
    SetWidgetFont(autoCheckBox_, 10, false, true);
    connect(autoCheckBox_, &QCheckBox::clicked, this, [this](bool checked) {
        autoLoginChosen_ = true;
        if (checked)
            MsgBox::InformationWithIcon(
                this, applicationName(),
                tr("For your privacy, please use only your personal PC, not a public PC."), QMessageBox::Ok,
                QMessageBox::NoButton, QPixmap());
    });

    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &LoginDlg::OnLanguageChanged);
    if (!config() || config()->HomePageUrl().isEmpty())
        homepageLinkButton_->hide();
    if (e == 1 || e == 2)
        passwordLinkButton_->hide();
    setWindowTitle(e == 0 ? tr("Zentro Login") : tr("%0 Login").replace("%0", applicationName()));
    if (e == 4) {
        connect(loginStyleIDBtn_, &QPushButton::toggled, this, [this](bool checked) {
            client_.CancelAllRequests();
            if (checked)
                RestoreInputs();
        });
        connect(loginStyleSSOBtn_, &QPushButton::toggled, this, [this](bool checked) {
            client_.CancelAllRequests();
            if (checked) {
                SetInputsDisabled(false);
                ApplyState(false);
            }
        });
        widget2_loginStyleWidget_->show();
        ssoClient_ = new CQBSSOIntegration(this);
        ssoTimer_ = new QTimer(this);
        connect(ssoTimer_, &QTimer::timeout, this, &LoginDlg::OnQBSSOCheckTimer);
    }
    ScaleWidgetTreeForDpi(this);
}

LoginDlg::~LoginDlg() = default;

void LoginDlg::SetupForm()
{
    setObjectName(QStringLiteral("LoginDlg"));
    setMinimumSize(320, 480);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(3);
    outer->setContentsMargins(0, 0, 0, 0);

    widget0_ = new QWidget(this);
    widget0_->setObjectName(QStringLiteral("widget0_"));
    widget0_->setFixedHeight(40);
    auto* top = new QHBoxLayout(widget0_);
    top->setSpacing(6);
    top->setContentsMargins(10, 10, 10, 10);
    top->addStretch();
    menuBtn_ = new QSkinButton(widget0_);
    menuBtn_->setObjectName(QStringLiteral("menuBtn_"));
    menuBtn_->setFixedSize(56, 20);
    menuBtn_->setAutoDefault(false);
    closeButton_ = new QSkinButton(widget0_);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->setFixedSize(20, 20);
    closeButton_->setAutoDefault(false);
    top->addWidget(menuBtn_);
    top->addWidget(closeButton_);
    outer->addWidget(widget0_);

    widget1_ = new QWidget(this);
    widget1_->setObjectName(QStringLiteral("widget1_"));
    auto* logoArea = new QVBoxLayout(widget1_);
    logoArea->setSpacing(0);
    logoArea->setContentsMargins(30, 0, 30, 0);
    logoWidget_ = new QWidget(widget1_);
    logoWidget_->setObjectName(QStringLiteral("logoWidget_"));
    logoWidget_->setFixedSize(260, 116);
    appLockText_ = new QLabel(widget1_);
    appLockText_->setObjectName(QStringLiteral("appLockText_"));
    appLockText_->setFixedHeight(30);
    appLockText_->setAlignment(Qt::AlignCenter);
    logoArea->addWidget(logoWidget_);
    logoArea->addWidget(appLockText_);
    outer->addWidget(widget1_);

    widget2_loginStyleWidget_ = new QWidget(this);
    widget2_loginStyleWidget_->setObjectName(QStringLiteral("widget2_loginStyleWidget_"));
    auto* style = new QHBoxLayout(widget2_loginStyleWidget_);
    style->setSpacing(0);
    style->setContentsMargins(30, 0, 30, 0);
    loginStyleBtnGroup_ = new QButtonGroup(this);
    loginStyleSSOBtn_ = new QPushButton(widget2_loginStyleWidget_);
    loginStyleSSOBtn_->setObjectName(QStringLiteral("loginStyleSSOBtn_"));
    loginStyleIDBtn_ = new QPushButton(widget2_loginStyleWidget_);
    loginStyleIDBtn_->setObjectName(QStringLiteral("loginStyleIDBtn_"));
    for (QPushButton* b : { loginStyleSSOBtn_, loginStyleIDBtn_ }) {
        b->setFixedSize(130, 30);
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        loginStyleBtnGroup_->addButton(b);
        style->addWidget(b);
    }
    loginStyleBtnGroup_->setExclusive(true);
    loginStyleIDBtn_->setChecked(true);
    widget2_loginStyleWidget_->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid #DBDBDB; color: grey; background-color: #F2F2F2; }"
                       "QPushButton:checked { color: black; font-weight: bold; background-color: white; }"
                       "QPushButton:disabled { color: grey; }"));
    outer->addWidget(widget2_loginStyleWidget_);

    widget3_ = new QWidget(this);
    widget3_->setObjectName(QStringLiteral("widget3_"));
    auto* input = new QVBoxLayout(widget3_);
    input->setSpacing(6);
    input->setContentsMargins(30, 10, 30, 5);
    emailEdit_ = new ContextEdit(widget3_);
    emailEdit_->setObjectName(QStringLiteral("emailEdit_"));
    passwordEdit_ = new ContextEdit(widget3_);
    passwordEdit_->setObjectName(QStringLiteral("passwordEdit_"));
    passwordEdit_->setEchoMode(QLineEdit::Password);
    for (ContextEdit* edit : { emailEdit_, passwordEdit_ }) {
        edit->setFixedSize(260, 40);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        input->addWidget(edit);
    }
    input->addSpacing(0);
    inputInfoText_ = new QLabel(widget3_);
    inputInfoText_->setObjectName(QStringLiteral("inputInfoText_"));
    inputInfoText_->setFixedHeight(13);
    inputInfoText_->setAlignment(Qt::AlignCenter);
    input->addWidget(inputInfoText_);
    loginButton_ = new QSkinButton(widget3_);
    loginButton_->setObjectName(QStringLiteral("loginButton_"));
    accountButton_ = new QSkinButton(widget3_);
    accountButton_->setObjectName(QStringLiteral("accountButton_"));
    for (QSkinButton* b : { loginButton_, accountButton_ }) {
        b->setFixedSize(260, 40);
        b->setAutoDefault(false);
        input->addWidget(b);
    }
    outer->addWidget(widget3_);

    widget4_ = new QWidget(this);
    widget4_->setObjectName(QStringLiteral("widget4_"));
    auto* check = new QHBoxLayout(widget4_);
    check->setSpacing(6);
    check->setContentsMargins(30, 0, 30, 0);
    autoCheckBox_ = new QSkinCheckButton(widget4_);
    autoCheckBox_->setObjectName(QStringLiteral("autoCheckBox_"));
    check->addWidget(autoCheckBox_);
    check->addStretch();
    outer->addWidget(widget4_);

    widget5_ = new QWidget(this);
    widget5_->setObjectName(QStringLiteral("widget5_"));
    auto* sso = new QHBoxLayout(widget5_);
    sso->setSpacing(6);
    // An edition's guide wraps within the fields' column.
    sso->setContentsMargins(30, 0, 30, 0);
    ssoInfoLabel_ = new QLabel(widget5_);
    ssoInfoLabel_->setObjectName(QStringLiteral("ssoInfoLabel_"));
    ssoInfoLabel_->setWordWrap(true);
    sso->addWidget(ssoInfoLabel_);
    outer->addWidget(widget5_);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    widget6_ = new QWidget(this);
    widget6_->setObjectName(QStringLiteral("widget6_"));
    auto* links = new QHBoxLayout(widget6_);
    links->setSpacing(0);
    links->setContentsMargins(5, 0, 5, 10);
    homepageLinkButton_ = new QSkinButton(widget6_);
    homepageLinkButton_->setObjectName(QStringLiteral("homepageLinkButton_"));
    homepageLinkButton_->setFixedWidth(120);
    bottomBtnBar_ = new QLabel(QStringLiteral("|"), widget6_);
    bottomBtnBar_->setObjectName(QStringLiteral("bottomBtnBar_"));
    bottomBtnBar_->setFixedWidth(13);
    bottomBtnBar_->setAlignment(Qt::AlignCenter);
    passwordLinkButton_ = new QSkinButton(widget6_);
    passwordLinkButton_->setObjectName(QStringLiteral("passwordLinkButton_"));
    passwordLinkButton_->setFixedWidth(120);
    links->addStretch();
    links->addWidget(homepageLinkButton_, 0, Qt::AlignHCenter);
    links->addWidget(bottomBtnBar_);
    links->addWidget(passwordLinkButton_, 0, Qt::AlignHCenter);
    links->addStretch();
    outer->addWidget(widget6_);

    setTabOrder(emailEdit_, passwordEdit_);
    setTabOrder(passwordEdit_, autoCheckBox_);
    setTabOrder(autoCheckBox_, loginButton_);
    setTabOrder(loginButton_, accountButton_);
    setTabOrder(accountButton_, menuBtn_);
    setTabOrder(menuBtn_, closeButton_);
    setTabOrder(closeButton_, homepageLinkButton_);
    SetFormTexts();
}

void LoginDlg::SetFormTexts()
{
    appLockText_->setText(QString());
    loginStyleSSOBtn_->setText(tr("SSO Login"));
    loginStyleIDBtn_->setText(edition() == 4 ? tr("General Login") : tr("ID Login"));
    inputInfoText_->setText(QString());
    loginButton_->setText(tr("Login"));
    accountButton_->setText(tr("Another account"));
    autoCheckBox_->setText(tr("Automatically Login"));
    ssoInfoLabel_->setText(QString());
    homepageLinkButton_->setText(tr("Home page"));
    passwordLinkButton_->setText(tr("Reissue password"));
}

// ---------------------------------------------------------------- state

void LoginDlg::SetInputsDisabled(bool disabled)
{
    emailEdit_->setDisabled(disabled || lockMode_);
    autoCheckBox_->setDisabled(disabled || lockMode_);
    for (QWidget* w : std::initializer_list<QWidget*> { passwordEdit_, loginButton_, accountButton_,
                                                        passwordLinkButton_, homepageLinkButton_, menuBtn_ })
        w->setDisabled(disabled);
}

bool LoginDlg::StoredAutoLoginUsable()
{
    GlobalConfig* s = settings();
    if (!s || !s->GetAutoLogin())
        return false;
    // A token that cannot be read (damaged file, another machine) leaves the
    // password form: nothing to sign in with, nothing to report.
    if (s->GetAutoLoginToken().isEmpty()) {
        WriteTraceLog(1, QStringLiteral("LoginDlg::StoredAutoLoginUsable"), "stored token unreadable");
        return false;
    }
    return true;
}

void LoginDlg::ApplyState(bool hideAccountButton)
{
    GlobalConfig* s = settings();
    // What the user ticked or cleared stands until the next sign-in saves it.
    if (!autoLoginChosen_)
        autoCheckBox_->setChecked(s && s->GetAutoLogin());
    ssoInfoLabel_->clear();
    const int e = edition();
    if (lockMode_) {
        menuBtn_->show();
        emailEdit_->show();
        emailEdit_->setEnabled(false);
        passwordEdit_->show();
        loginButton_->setText(tr("Unlock"));
        accountButton_->hide();
        autoCheckBox_->hide();
        if (e == 4) {
            widget2_loginStyleWidget_->hide();
            passwordEdit_->setPlaceholderText(tr("Unlock password"));
            passwordLinkButton_->setMaximumWidth(width());
            passwordLinkButton_->setText(tr("Lock password reset request"));
            passwordLinkButton_->show();
        }
    } else if (StoredAutoLoginUsable()) {
        menuBtn_->hide();
        emailEdit_->show();
        emailEdit_->setEnabled(false);
        passwordEdit_->hide();
        loginButton_->setText(tr("Login"));
        accountButton_->setVisible(!hideAccountButton);
        autoCheckBox_->show();
        autoCheckBox_->setEnabled(false);
        if (e == 4) {
            widget2_loginStyleWidget_->show();
            passwordLinkButton_->hide();
        }
    } else if (loginStyleSSOBtn_->isChecked()) {
        menuBtn_->hide();
        emailEdit_->hide();
        passwordEdit_->hide();
        loginButton_->setText(tr("QB sso login"));
        accountButton_->hide();
        autoCheckBox_->hide();
        if (e == 4) {
            widget2_loginStyleWidget_->show();
            ssoInfoLabel_->setText(
                tr("This is the employee integrated login screen.\nIf integrated login is not "
                   "supported, please log in with your account (ID)."));
            passwordLinkButton_->hide();
        }
    } else {
        menuBtn_->hide();
        emailEdit_->show();
        emailEdit_->setEnabled(true);
        passwordEdit_->show();
        loginButton_->setText(tr("Login"));
        accountButton_->hide();
        autoCheckBox_->show();
        autoCheckBox_->setEnabled(true);
        if (e == 4) {
            widget2_loginStyleWidget_->show();
            ssoInfoLabel_->setText(
                tr("WensoTalk password setting guide for employees\n1. Log in to WensoTalk "
                   "after integrated login\n2. Menu button on the top right > WensoTalk "
                   "password setting menu"));
            passwordEdit_->setPlaceholderText(tr("WensoTalk password"));
            passwordLinkButton_->setMaximumWidth(width());
            passwordLinkButton_->setText(tr("Password reset request for partner"));
            passwordLinkButton_->show();
        }
    }
    if (e == 4) {
        autoCheckBox_->hide();
        FitLinkRow();
    }
    UpdateLockText();
    UpdateInputInfo();
    FocusFirstEmptyInput();
    update();
}

void LoginDlg::FitLinkRow()
{
    // The edition's link texts outgrow the row's fixed halves in Korean:
    // each link takes its text's width, and a smaller type only when the
    // two still do not fit; still too wide (a narrow window), one stands
    // under the other. The bar stands only between two links side by side.
    // Measured first and set once: the row is laid out again at each change.
    const bool both = !homepageLinkButton_->isHidden() && !passwordLinkButton_->isHidden();
    auto* row = static_cast<QBoxLayout*>(widget6_->layout());
    const QMargins margins = row->contentsMargins();
    const int room = width() - margins.left() - margins.right() - (both ? bottomBtnBar_->width() : 0);
    const auto linkWidth = [](QSkinButton* link, int points) {
        return QFontMetrics(AppFont(link).SetPointSize(points, true).ToFont()).horizontalAdvance(link->text())
            + 4;
    };
    const auto total = [&](int points) {
        int sum = 0;
        for (QSkinButton* link : { homepageLinkButton_, passwordLinkButton_ }) {
            if (!link->isHidden())
                sum += linkWidth(link, points);
        }
        return sum;
    };
    int points = 10;
    while (points > 8 && total(points) > room)
        --points;
    const bool stacked = both && total(points) > room;
    for (QSkinButton* link : { homepageLinkButton_, passwordLinkButton_ }) {
        if (link->isHidden())
            continue;
        link->SetFontPointSize(points);
        link->setMaximumWidth(QWIDGETSIZE_MAX);
        link->setFixedWidth(linkWidth(link, points));
    }
    row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    bottomBtnBar_->setVisible(both && !stacked);
}

// The rows an edition adds (the way to sign in, its guide, its links) fit
// the screen's height too: the guide wraps within the column, and the empty
// notice under the logo, then the logo (down to half its height), then the
// fields and buttons (down to their text's height), the rest of the logo
// and last the empty line for an error give way before any row is cut: a small screen with the text
// enlarged twice over (its dpi and the text size) holds the fields whole.
namespace {

// The least height a field or button keeps: its text and a margin.
int fieldLeast(const QWidget* field)
{
    return qMin(DpiScaled(40), field->fontMetrics().height() + DpiScaled(4));
}

} // namespace

void LoginDlg::FitRowsToHeight()
{
    if (fittingRows_ || !layout())
        return;
    fittingRows_ = true;
    // The edition whose links take their texts' widths.
    if (edition() == 4)
        FitLinkRow();
    const QMargins margins = widget5_->layout()->contentsMargins();
    const int column = qMax(1, width() - margins.left() - margins.right());
    const int guide = ssoInfoLabel_->text().isEmpty() ? 0 : ssoInfoLabel_->heightForWidth(column);
    if (ssoInfoLabel_->minimumHeight() != guide)
        ssoInfoLabel_->setMinimumHeight(guide);
    // How far below their full heights the two rows must go: first the
    // notice under the logo while it is empty, then the logo.
    const int fullLogo = DpiScaled(116);
    const int fullNotice = DpiScaled(30);
    const int logo = logoWidget_->maximumHeight();
    const int notice = appLockText_->maximumHeight();
    // The rows of fields and buttons, each with its design height: the
    // edition's choice of the way to sign in is one row of two buttons.
    struct FieldRow
    {
        QList<QWidget*> widgets;
        int full;
        int least = 0;
    };
    QList<FieldRow> fields;
    for (QWidget* field :
         std::initializer_list<QWidget*> { emailEdit_, passwordEdit_, loginButton_, accountButton_ }) {
        if (!field->isHidden())
            fields.append({ { field }, DpiScaled(40) });
    }
    if (!widget2_loginStyleWidget_->isHidden())
        fields.append({ { loginStyleSSOBtn_, loginStyleIDBtn_ }, DpiScaled(30) });
    int fieldsGave = 0;
    int fieldsCanGive = 0;
    for (FieldRow& row : fields) {
        for (QWidget* field : qAsConst(row.widgets))
            row.least = qMax(row.least, qMin(row.full, fieldLeast(field)));
        fieldsGave += row.full - row.widgets.first()->maximumHeight();
        fieldsCanGive += row.full - row.least;
    }
    const int spare = height() - layout()->totalMinimumSize().height();
    // Last, the line under the fields for a sign-in's error while it is empty.
    const int fullInfo = DpiScaled(13);
    const int info = inputInfoText_->maximumHeight();
    int deficit = qMax(0, (fullLogo - logo) + (fullNotice - notice) + fieldsGave + (fullInfo - info) - spare);
    const int noticeGives = appLockText_->text().isEmpty() ? qMin(deficit, fullNotice) : 0;
    deficit -= noticeGives;
    int logoGives = qMin(deficit, fullLogo - fullLogo / 2);
    deficit -= logoGives;
    const int fieldsGive = qMin(deficit, fieldsCanGive);
    deficit -= fieldsGive;
    const int logoRest = qMin(deficit, fullLogo / 2);
    logoGives += logoRest;
    deficit -= logoRest;
    const int infoGives = inputInfoText_->text().isEmpty() ? qMin(deficit, fullInfo) : 0;
    if (info != fullInfo - infoGives)
        inputInfoText_->setFixedHeight(fullInfo - infoGives);
    if (notice != fullNotice - noticeGives)
        appLockText_->setFixedHeight(fullNotice - noticeGives);
    if (logo != fullLogo - logoGives)
        logoWidget_->setFixedHeight(fullLogo - logoGives);
    // Shared among the rows in proportion to what each can give.
    for (const FieldRow& row : qAsConst(fields)) {
        const int can = row.full - row.least;
        const int gives
            = fieldsCanGive > 0 ? int(qint64(fieldsGive) * can / fieldsCanGive + (fieldsGive > 0)) : 0;
        const int height = qMax(row.full - qMin(can, gives), row.least);
        for (QWidget* field : row.widgets) {
            if (field->maximumHeight() != height)
                field->setFixedHeight(height);
        }
    }
    fittingRows_ = false;
}

bool LoginDlg::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // Once the rows are laid out anew (shown, hidden, another text) or the
    // window has another size.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
        FitRowsToHeight();
    return handled;
}

void LoginDlg::SetPlaceholders()
{
    const int e = edition();
    const int type = config() ? config()->loginIdType : 0;
    if (e == 4) {
        emailEdit_->setPlaceholderText(tr("Individual number"));
        passwordEdit_->setPlaceholderText(tr("WensoTalk password"));
        return;
    }
    if (type == 0)
        emailEdit_->setPlaceholderText(tr("login email"));
    else if (type == 1)
        emailEdit_->setPlaceholderText(tr("Employee ID"));
    else if (type == 2)
        emailEdit_->setPlaceholderText(tr("ID"));
    if (e == 1)
        passwordEdit_->setPlaceholderText(tr("Groupware Password"));
    else if (type >= 0 && type <= 2)
        passwordEdit_->setPlaceholderText(tr("Password"));
}

void LoginDlg::UpdateLockText()
{
    // Only the fixed notice: nothing of the session (messages, rooms,
    // groups) shows on a locked screen.
    appLockText_->setText(lockMode_ ? tr("The application is locked") : QString());
}

void LoginDlg::UpdateInputInfo()
{
    inputInfoText_->setText(IsCapsLockOn() ? tr("<Caps Lock> is ON") : QString());
    if (loginStyleSSOBtn_->isChecked())
        inputInfoText_->setText(ssoTimer_ && ssoTimer_->isActive() ? tr("Trying sso login...") : QString());
}

void LoginDlg::FocusFirstEmptyInput()
{
    if (emailEdit_->isVisibleTo(this) && emailEdit_->isEnabled() && emailEdit_->text().isEmpty())
        emailEdit_->setFocus(Qt::OtherFocusReason);
    else if (passwordEdit_->isVisibleTo(this) && passwordEdit_->isEnabled())
        passwordEdit_->setFocus(Qt::OtherFocusReason);
}

void LoginDlg::ApplyLook()
{
    if (!whiteLook_)
        return;
    for (QWidget* w : std::initializer_list<QWidget*> { appLockText_, inputInfoText_, bottomBtnBar_ })
        SetWidgetColors(w, Qt::black, QColor());
    // The fields' white with their dark text, whatever the desktop's palette:
    // frameless under the window's style sheet, each needs its own rule. The
    // colours come after the rule: a new style sheet puts back the palette
    // the widget had when it was first styled, its white text of the blue
    // look.
    for (ContextEdit* edit : { emailEdit_, passwordEdit_ })
        SetLineEditStyle(edit, Qt::white, 8, 0, 8, 0, QColor());
    for (QWidget* w : std::initializer_list<QWidget*> { emailEdit_, passwordEdit_ })
        SetWidgetColors(w, Qt::black, Qt::white);
    for (ContextEdit* edit : { emailEdit_, passwordEdit_ }) {
        QPalette palette = edit->palette();
        // Dark enough to read on white (4.9 : 1), light enough to tell from typed text.
        palette.setColor(QPalette::PlaceholderText, QColor(112, 112, 112));
        edit->setPalette(palette);
    }
    for (QSkinButton* b : { loginButton_, accountButton_ }) {
        b->textColor = Qt::white;
        b->hoverTextColor = Qt::white;
        b->disabledTextColor = Qt::lightGray;
        if (readableLoginSkin_) {
            b->SetSkinPixmap(ReadableLoginSkin(), false);
            b->disabledTextColor = QColor(80, 80, 80);
        }
    }
    SetWidgetColors(autoCheckBox_, Qt::black, QColor());
    autoCheckBox_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_check.png")));
    passwordLinkButton_->textColor = Qt::black;
    homepageLinkButton_->textColor = Qt::black;
    if (edition() == 4) {
        loginStyleIDBtn_->setText(tr("General Login"));
        autoCheckBox_->hide();
        for (QSkinButton* link : { passwordLinkButton_, homepageLinkButton_ }) {
            link->SetFontBold(true);
            link->SetFontUnderline(true);
        }
    }
}

// The sign-in button's four states side by side (normal, under the pointer,
// pressed, disabled) as btn_login.png has them, in the theme's accent made
// dark enough for its white text to read (at least 4.5 : 1 on the standard
// blue), for the editions whose window takes the white look.
QPixmap LoginDlg::ReadableLoginSkin()
{
    const QPixmap standard = ResourcePixmap(QStringLiteral("btn_login.png"));
    const QSize size = standard.isNull() ? QSize(1043, 40) : standard.size();
    QPixmap skin(size);
    skin.fill(Qt::transparent);
    QPainter painter(&skin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int state = (size.width() + 1) / 4;
    const QColor fills[] = { AccentColor.darker(145), AccentColor.darker(125), AccentColor.darker(170),
                             QColor(200, 200, 200) };
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(fills[i]);
        painter.drawRoundedRect(QRectF(i * state, 0, state - 1, size.height()), 3, 3);
    }
    return skin;
}

TwoFactorAuthWidget* LoginDlg::TwoFactor() const
{
    return twoFactor_;
}

PasswordChangeWidget* LoginDlg::PasswordChange() const
{
    return passwordChange_;
}

WebView* LoginDlg::Agreement() const
{
    return agreement_;
}

bool LoginDlg::EnterActionEnabled() const
{
    return enterAction_->isEnabled();
}

void LoginDlg::SetLockMode(bool lock)
{
    WriteTraceLog(1, QStringLiteral("LoginDlg::SetLockMode"), "[lock:%d]", int(lock));
    lockMode_ = lock;
    ApplyState(false);
}

void LoginDlg::LeaveLockMode()
{
    lockMode_ = false;
    ApplyState(false);
}

void LoginDlg::RestoreInputs()
{
    if (ssoTimer_)
        ssoTimer_->stop();
    SetInputsDisabled(false);
    ApplyState(false);
}

// ---------------------------------------------------------------- window

void LoginDlg::OnRefreshLogo()
{
    update();
}

void LoginDlg::OnCloseButtonClicked()
{
    if (lockMode_) {
        WriteTraceLog(2, QStringLiteral("LoginDlg::OnCloseButtonClicked"), "refused in lock mode");
        return;
    }
    hide();
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (lockMode_) {
        // Only an unlock or a sign-out ends the lock screen.
        WriteTraceLog(2, QStringLiteral("LoginDlg::closeEvent"), "refused in lock mode");
        return;
    }
    if (loginStyleSSOBtn_->isChecked())
        RestoreInputs();
    hide();
}

void LoginDlg::reject()
{
    if (lockMode_)
        return;
    if (loginStyleSSOBtn_->isChecked())
        RestoreInputs();
    hide();
}

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    if (lockMode_
        && (event->key() == Qt::Key_Escape
            || (event->key() == Qt::Key_F4 && event->modifiers() & Qt::AltModifier))) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LoginDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CenterWindowOnScreen(this, -1);
    if (firstShow) {
        firstShow = false;
        if (!homepageLinkButton_->isVisibleTo(this)) {
            bottomBtnBar_->hide();
            passwordLinkButton_->textAlign = Qt::AlignCenter;
        }
        if (!passwordLinkButton_->isVisibleTo(this)) {
            bottomBtnBar_->hide();
            homepageLinkButton_->textAlign = Qt::AlignCenter;
        }
        if (GlobalConfig* s = settings())
            emailEdit_->setText(s->GetId());
        ApplyLook();
        ApplyState(true);
        if (autoCheckBox_->isChecked() && StoredAutoLoginUsable() && edition() != 4) {
            QTimer::singleShot(10, this, &LoginDlg::OnLoginButtonClicked);
            return;
        }
        if (edition() == 4 && ssoClient_) {
            if (!ssoClient_->IsReady())
                ssoClient_->Connect();
            if (ssoClient_->IsReady()) {
                loginStyleSSOBtn_->setChecked(true);
                ApplyState(false);
                QTimer::singleShot(10, this, &LoginDlg::OnLoginButtonClicked);
                return;
            }
        }
    }
    FitWindowToScreen(this);
    ApplyState(false);
    if (LoadingSplash* splash = LoadingSplash::existingInstance()) {
        if (splash->isVisible())
            splash->close();
    }
    QTimer::singleShot(20, this, &LoginDlg::FocusAfterShow);
}

void LoginDlg::FocusAfterShow()
{
    if (!emailEdit_->isVisibleTo(this) || !emailEdit_->isEnabled())
        return;
    emailEdit_->setFocus(Qt::OtherFocusReason);
    if (!platform::SetAlphanumericInputMode(windowHandle()))
        WriteTraceLog(3, QStringLiteral("LoginDlg::FocusAfterShow"), "input method mode not switched");
    FocusFirstEmptyInput();
}

void LoginDlg::OnLanguageChanged()
{
    SetFormTexts();
    homepageLinkButton_->setText(tr("Home page"));
    if (GlobalConfig* s = settings())
        emailEdit_->setText(s->GetId());
    SetPlaceholders();
    const int e = edition();
    setWindowTitle(e == 0 ? tr("Zentro Login") : tr("%0 Login").replace("%0", applicationName()));
}

bool LoginDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress)
        UpdateInputInfo();
    else if (type == QEvent::WindowActivate) {
        UpdateLockText();
        UpdateInputInfo();
    }
    if (watched == emailEdit_ || watched == passwordEdit_) {
        auto* edit = static_cast<ContextEdit*>(watched);
        if (type == QEvent::Paint) {
            edit->removeEventFilter(this);
            QCoreApplication::sendEvent(edit, event);
            edit->installEventFilter(this);
            QPainter painter(edit);
            const QRect r = edit->rect();
            if (!edit->isEnabled())
                painter.fillRect(r, QColor(100, 100, 100, 60));
            painter.setPen(whiteLook_ ? Qt::gray : Qt::white);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            return true;
        }
        if (watched == passwordEdit_ && type == QEvent::InputMethod) {
            // No syllable may be composed into a password through an input method.
            if (ContainsHangul(static_cast<QInputMethodEvent*>(event)->preeditString())) {
                passwordEdit_->clearFocus();
                passwordEdit_->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Read when the lock screen first shows, not with the sign-in window.
const QPixmap& LoginDlg::LockImage()
{
    if (lockImage_.isNull()) {
        const QString folder = config() ? config()->ImageFolder() : QString();
        lockImage_ = ReadIconFile(QStringLiteral(":/Zentro/image/%1/icon_lock.ico").arg(folder))
                         .pixmap(DpiScaled(128), DpiScaled(128));
        if (lockImage_.isNull())
            lockImage_ = ResourcePixmap(QStringLiteral("img_profile_lock.png"));
    }
    return lockImage_;
}

void LoginDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    if (!background_.isNull())
        painter.drawPixmap(rect(), background_);
    const QPoint centre = logoWidget_->geometry().center() + widget1_->pos();
    if (lockMode_ && SessionState::SignedIn() && !LockImage().isNull()) {
        const int side = qMin(logoWidget_->width(), logoWidget_->height());
        QRect square(0, 0, side, side);
        square.moveCenter(centre);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPixmap(square, lockImage_);
    } else if (!logo_.isNull()) {
        // Smaller where the logo's row gave way.
        const QSize own = logo_.size() / logo_.devicePixelRatio();
        const QSize box = logoWidget_->size();
        QRect r(QPoint(0, 0),
                own.width() <= box.width() && own.height() <= box.height()
                    ? own
                    : own.scaled(box, Qt::KeepAspectRatio));
        r.moveCenter(centre);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(r, logo_);
    }
}

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        dragX_ = event->pos().x();
        dragY_ = event->pos().y();
    }
    QDialog::mousePressEvent(event);
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && (dragX_ || dragY_))
        move(event->globalPos() - QPoint(dragX_, dragY_));
    QDialog::mouseMoveEvent(event);
}

void LoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    dragX_ = 0;
    dragY_ = 0;
    QDialog::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------- sign-in road

void LoginDlg::ShowMessage(const QString& text)
{
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok);
}

void LoginDlg::SetConnectionTarget(const QString& host, quint16 port)
{
    connectionHost_ = host;
    connectionPort_ = port;
    connectionTargetSet_ = true;
}

bool LoginDlg::CheckConnection()
{
    QString host = connectionHost_;
    quint16 port = connectionPort_;
    if (!connectionTargetSet_)
        Zentroapi::ServerEndpoint(ApiServer::Auth, &host, &port);
    return Header()->CheckConnection(host, port);
}

void LoginDlg::OnLoginButtonClicked()
{
    if (loginGuard)
        return;
    loginGuard = true;
    struct Release
    {
        ~Release() { loginGuard = false; }
    } release;
    const QString name = QStringLiteral("LoginDlg::OnLoginButtonClicked");

    if (!lockMode_ && loginStyleSSOBtn_->isChecked()) {
        if (ssoClient_ && !ssoClient_->IsReady())
            ssoClient_->Connect();
        if (ssoClient_ && ssoClient_->IsReady()) {
            StartSsoWait();
        } else {
            ShowMessage(tr("SSO login failed!\nPlease check your sso client."));
            SetInputsDisabled(false);
        }
        return;
    }
    if (client_.PendingRequestCount() > 0 || twoFactor_)
        return;
    // A sign-in of the user's own ends the wait for the service.
    StopWaitingForService();
    const QString account = emailEdit_->text().trimmed();
    const QString password = passwordEdit_->text().trimmed();
    const int type = config() ? config()->loginIdType : 0;
    if (account.isEmpty()) {
        ShowMessage(type == 1       ? tr("please enter your employee id.")
                        : type == 2 ? tr("please enter your id.")
                                    : tr("please enter your email address."));
        emailEdit_->setFocus();
        return;
    }
    if (type == 0 && !LooksLikeEmail(account)) {
        ShowMessage(tr("This email format is incorrect."));
        emailEdit_->setFocus();
        return;
    }
    if (password.isEmpty() && passwordEdit_->isVisibleTo(this)) {
        ShowMessage(tr("please enter your password."));
        passwordEdit_->setFocus();
        return;
    }
    WriteTraceLog(1, name, "[lock:%d, auto:%d]", int(lockMode_), int(!passwordEdit_->isVisibleTo(this)));
    SetInputsDisabled(true);
    get_server_Arg arg;
    arg.email = account;
    if (!client_.get_server(arg, this, &LoginDlg::OnGetServer)) {
        ShowMessage(tr("Can not connect to server."));
        SetInputsDisabled(false);
        FocusFirstEmptyInput();
    }
}

void LoginDlg::OnGetServer(void* self, get_server_Ret* record)
{
    auto* dlg = static_cast<LoginDlg*>(self);
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnGetServer"), "[result:%d, servers:%d]", record->result,
                  int(record->servers.size()));
    dlg->SetInputsDisabled(false);
    for (const server_info& server : qAsConst(record->servers)) {
        if (!server.check_message.isEmpty()) {
            MsgBox::InformationWithIcon(dlg, applicationName(), server.check_message, QMessageBox::Ok,
                                        QMessageBox::NoButton, QPixmap());
            return;
        }
    }
    if (dlg->lockMode_ || !dlg->loginStyleSSOBtn_->isChecked())
        dlg->RequestToken(record->arg.email);
    else
        dlg->RequestSsoToken(record->arg.email);
}

void LoginDlg::RequestToken(const QString& account)
{
    const QString password = passwordEdit_->text().trimmed();
    SetInputsDisabled(true);
    if (!CheckConnection()) {
        ShowMessage(tr("Can not connect to server."));
        SetInputsDisabled(false);
        ApplyState(false);
        return;
    }
    bool sent = false;
    if (lockMode_ && validatesOnLock()) {
        post_token_validation_Arg arg;
        arg.username = account;
        arg.password = password;
        sent = client_.post_token_validation(arg, this, &LoginDlg::OnTokenValidation);
    } else if (passwordEdit_->isVisibleTo(this)) {
        post_token_password_Arg arg;
        arg.username = account;
        arg.password = password;
        arg.client_id = config() ? config()->ClientId() : QString();
        arg.client_secret = config() ? config()->ClientSecret() : QString();
        sent = client_.post_token_password(arg, this, &LoginDlg::OnTokenPassword);
    } else {
        post_token_refresh_Arg arg;
        arg.account = account;
        arg.refresh_token = settings() ? settings()->GetAutoLoginToken() : QString();
        if (!client_.post_token_refresh(arg, this, &LoginDlg::OnTokenRefresh)) {
            // No readable token: back to the password form, without a box.
            WriteTraceLog(1, QStringLiteral("LoginDlg::RequestToken"), "no usable refresh token");
            SetInputsDisabled(false);
            ApplyState(false);
            return;
        }
        return;
    }
    if (!sent) {
        ShowMessage(tr("Can not connect to server."));
        SetInputsDisabled(false);
        ApplyState(false);
    }
}

void LoginDlg::RequestSsoToken(const QString& account)
{
    SetInputsDisabled(true);
    if (!CheckConnection()) {
        ShowMessage(tr("Can not connect to server."));
        SetInputsDisabled(false);
        return;
    }
    post_token_sso_Arg arg;
    arg.username = account;
    arg.client_id = config() ? config()->ClientId() : QString();
    arg.client_secret = config() ? config()->ClientSecret() : QString();
    if (!client_.post_token_sso(arg, this, &LoginDlg::OnTokenSso)) {
        ShowMessage(tr("Can not connect to server."));
        SetInputsDisabled(false);
    }
}

void LoginDlg::OnTokenPassword(void* self, post_token_password_Ret* record)
{
    auto* dlg = static_cast<LoginDlg*>(self);
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnTokenPassword"), "[result:%d]", record->result);
    if (record->result == 0 && !record->access_token.isEmpty()) {
        dlg->OnAfterLogin(record->arg.username, record->arg.password, record->refresh_token, false);
        dlg->SetInputsDisabled(false);
        return;
    }
    const int result = record->result;
    if (result == 17) {
        dlg->ShowTwoFactor(record->arg.username, record->arg.password, record->otp_to, record->expires);
        return;
    }
    if (result == 22) {
        dlg->ShowAgreement(record->account.isEmpty() ? record->arg.username : record->account);
        return;
    }
    const int e = edition();
    if (e == 4 && (result == 21 || result == 15) && QBMessengerUtil::IsPartnerNumber(record->arg.username)) {
        dlg->ShowPasswordChange(result, record->arg.username, record->arg.password);
        return;
    }
    if (e == 6 && result == 15) {
        dlg->ShowMessage(tr("After 90 days after password change, password change is required.\nIf you press "
                            "the OK button, go to the Change Password screen."));
        dlg->ShowPasswordChange(15, record->arg.username, record->arg.password);
        return;
    }
    if (e == 6 && result == 21) {
        dlg->ShowPasswordChange(21, record->arg.username, record->arg.password);
        return;
    }
    dlg->ShowLoginError(result);
    dlg->SetInputsDisabled(false);
    dlg->passwordEdit_->clear();
    dlg->ApplyState(false);
}

void LoginDlg::OnTokenRefresh(void* self, post_token_refresh_Ret* record)
{
    auto* dlg = static_cast<LoginDlg*>(self);
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnTokenRefresh"), "[result:%d]", record->result);
    if (record->result == 0 && !record->access_token.isEmpty()) {
        dlg->OnAfterLogin(record->arg.account, settings() ? settings()->GetData() : QString(),
                          record->refresh_token, true);
        dlg->SetInputsDisabled(false);
        return;
    }
    if (record->result == 22) {
        dlg->ShowAgreement(record->account.isEmpty() ? record->arg.account : record->account);
        return;
    }
    dlg->ShowLoginError(record->result);
    dlg->SetInputsDisabled(false);
    dlg->ApplyState(false);
}

void LoginDlg::OnTokenSso(void* self, post_token_sso_Ret* record)
{
    auto* dlg = static_cast<LoginDlg*>(self);
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnTokenSso"), "[result:%d]", record->result);
    if (record->result == 0 && !record->access_token.isEmpty()) {
        dlg->autoCheckBox_->setChecked(false);
        dlg->OnAfterLogin(record->arg.username, QString(), record->refresh_token, false);
        dlg->SetInputsDisabled(false);
        return;
    }
    if (record->result == 22) {
        dlg->ShowAgreement(record->account.isEmpty() ? record->arg.username : record->account);
        return;
    }
    dlg->ShowLoginError(record->result);
    dlg->SetInputsDisabled(false);
}

void LoginDlg::OnTokenValidation(void* self, post_token_validation_Ret* record)
{
    auto* dlg = static_cast<LoginDlg*>(self);
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnTokenValidation"), "[result:%d]", record->result);
    if (record->result == 0) {
        dlg->OnAfterLogin(record->arg.username, record->arg.password,
                          settings() ? settings()->GetAutoLoginToken() : QString(), true);
        dlg->SetInputsDisabled(false);
        return;
    }
    dlg->ShowLoginError(record->result);
    dlg->SetInputsDisabled(false);
    dlg->ApplyState(false);
    if (dlg->lockMode_ && config() && config()->useLockPassword) {
        get_enterprise_password_simple_Arg arg;
        dlg->client_.get_enterprise_password_simple(arg, dlg, &LoginDlg::OnLockPasswordFlag);
    }
}

void LoginDlg::OnLockPasswordFlag(void*, get_enterprise_password_simple_Ret* record)
{
    if (record->result != 0 || record->hasSimplePassword)
        return;
    if (GlobalConfig* s = settings()) {
        s->SetAutoLoginToken(QString());
        s->SetAutoLogin(false);
    }
    Header()->PostLogOut(HeaderLink::LogoutPasswordChanged);
}

void LoginDlg::ShowLoginError(int result)
{
    const int e = edition();
    const int type = config() ? config()->loginIdType : 0;
    const QString guide
        = tr("WensoTalk password setting guide for employees\n1. Log in to WensoTalk after "
             "integrated login\n2. Menu button on the top right > WensoTalk password setting menu");
    if (e == 4 && result == 21) {
        ShowMessage(tr("You cannot log in with the default password.\nPlease change your password and log in "
                       "again.")
                    + QStringLiteral("\n\n") + guide);
        return;
    }
    if (e == 4 && result == 15) {
        ShowMessage(
            tr("You cannot log in with a password changed 90 days ago.\nPlease change your password and "
               "log in again.")
            + QStringLiteral("\n\n") + guide);
        return;
    }
    if (e == 6 && result == 10 && !lockMode_) {
        ShowMessage(tr("The password is incorrect.\nLogin is limited during input error 5 times or more."));
        return;
    }
    if (e == 6 && result == 16) {
        ShowMessage(tr("Password input error Login is limited above 5 times.\nPlease reissue password."));
        return;
    }
    switch (result) {
    case 10:
        ShowMessage(type == 1       ? tr("the employee id or password is incorrect.")
                        : type == 2 ? tr("the ID or password is incorrect.")
                                    : tr("the email or password is incorrect."));
        return;
    case 12:
        ShowMessage(tr("Invalid Client."));
        return;
    case 13:
        if (MsgBox::Question(
                this, tr("Dormant account notice"),
                tr("Your account turned into dormant status to comply privacy policy. Would you like "
                   "to activate you account?"))
                == QMessageBox::Yes
            && config())
            OpenUrl(config()->DormantAccountPageUrl());
        return;
    case 14:
        ShowMessage(tr("Zentro service has ended and you cannot log in."));
        return;
    case 15:
    case 16:
    case 21:
        if (MsgBox::Information(this, applicationName(),
                                tr("Password reissue is required. Click 'OK' to go to the reissue page."))
            == QMessageBox::Ok)
            OnPasswordLinkButtonClicked();
        return;
    case 23: {
        const QString prefix = emailEdit_->text().trimmed().left(2);
        if (e == 4 && prefix == QLatin1String("CS"))
            ShowMessage(
                tr("Login is not possible after the account expiration date.\n(If the manager corrects the "
                   "input date in PMS team member management, it will be applied the next day.)"));
        else if (e == 4 && prefix == QLatin1String("NM"))
            ShowMessage(
                tr("Login is not possible after the account expiration date.\n(If the administrator "
                   "corrects the input date on the administrator page, it will be applied the next day.)"));
        else
            ShowMessage(tr("Login is not possible after the account expiration date."));
        return;
    }
    case 401:
        if (GlobalConfig* s = settings())
            s->SetAutoLogin(false);
        ShowMessage(tr("Session is expired. Retry login."));
        return;
    default:
        ShowMessage(tr("You can not connect to the server with an unknown error."));
        return;
    }
}

void LoginDlg::OnAfterLogin(const QString& username, const QString& password, const QString& refresh_token,
                            bool isTokenLogin)
{
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnAfterLogin"), "[token login:%d, lock:%d]", int(isTokenLogin),
                  int(lockMode_));
    if (!isTokenLogin) {
        if (Application* app = Application::instance())
            app->ClearCommandArg();
    }
    GlobalConfig* s = settings();
    autoLoginChosen_ = false;
    if (s) {
        s->SetId(username);
        s->SetData(config() && config()->savePassword ? password : QString());
        if (autoCheckBox_->isChecked()) {
            s->SetAutoLoginToken(refresh_token);
            s->SetAutoLogin(true);
        } else {
            s->SetAutoLoginToken(QString());
            s->SetAutoLogin(false);
        }
    }
    HeaderLink* window = Header();
    if (lockMode_)
        window->EndAppLock();
    else
        window->CheckLockPassword(
            username, (config() && config()->useLockPassword) || (isTokenLogin && s && s->GetAutoLogin()));
    passwordEdit_->clear();
}

void LoginDlg::ShowTwoFactor(const QString& username, const QString& password, const QString& otpTo,
                             int expires)
{
    if (twoFactor_)
        return;
    enterAction_->setEnabled(false);
    auto* overlay = new TwoFactorAuthWidget(this);
    overlay->SetOtpInfo(username, password, otpTo, expires);
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    twoFactor_ = overlay;
    connect(overlay, &TwoFactorAuthWidget::sig_closeButton, this, &QWidget::hide);
    connect(overlay, &TwoFactorAuthWidget::sig_otpComplete, this, &LoginDlg::OnAfterLogin);
    connect(overlay, &QObject::destroyed, this, [this] {
        twoFactor_.clear();
        SetInputsDisabled(false);
        FocusFirstEmptyInput();
        enterAction_->setEnabled(true);
    });
    overlay->setMinimumSize(0, 0);
    overlay->show();
    overlay->raise();
    auto* slide = new QPropertyAnimation(overlay, "geometry", overlay);
    slide->setDuration(200);
    slide->setEasingCurve(QEasingCurve::Linear);
    slide->setStartValue(QRect(0, 0, 0, height()));
    slide->setEndValue(rect());
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void LoginDlg::ShowPasswordChange(int result, const QString& username, const QString& password)
{
    if (result != 21 && result != 15)
        return;
    if (passwordChange_)
        passwordChange_->close();
    auto* form = new PasswordChangeWidget(result == 21 ? 0 : 1, this);
    form->setWindowFlags(form->windowFlags() | Qt::Dialog);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetAccount(username);
    form->SetCurrentPassword(password);
    passwordChange_ = form;
    shownPasswordChange_ = form;
    connect(form, &QObject::destroyed, this, [this](QObject* gone) {
        if (shownPasswordChange_ != gone)
            return;
        SetInputsDisabled(false);
        ApplyState(false);
        passwordEdit_->clear();
        shownPasswordChange_ = nullptr;
        passwordChange_.clear();
    });
    BringWindowToFront(form, true);
}

void LoginDlg::ShowAgreement(const QString& account)
{
    if (agreement_)
        agreement_->close();
    auto* view = new WebView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->SetVerticalScrollBarAsNeeded();
    agreement_ = view;
    shownAgreement_ = view;
    connect(view, &QObject::destroyed, this, [this](QObject* gone) {
        if (shownAgreement_ != gone)
            return;
        SetInputsDisabled(false);
        ApplyState(false);
        shownAgreement_ = nullptr;
        agreement_.clear();
    });
    connect(view, &WebView::urlChanged, this, &LoginDlg::OnAgreementLinkChanged);
    view->setWindowTitle(tr("Personal Information Collection Agreement"));
    const QString page = config() ? config()->PrivacyPageUrl() : QString();
    view->Open(
        QUrl(QStringLiteral("%1?user=%2").arg(page, QString::fromLatin1(QUrl::toPercentEncoding(account)))));
    BringWindowToFront(view, true);
}

void LoginDlg::OnAgreementLinkChanged(const QUrl& url)
{
    const QString text = url.toString();
    QString message;
    bool agreed = false;
    if (text.contains(QLatin1String("agree=true"))) {
        agreed = true;
        message = tr("Agreed. Please log in again.");
    } else if (text.contains(QLatin1String("agree=false"))) {
        message = tr("If you do not agree, you will not be able to login.");
    } else if (text.contains(QLatin1String("error=true"))) {
        message = tr("Unknown error has occurred.");
    } else {
        return;
    }
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnAgreementLinkChanged"), "[agreed:%d]", int(agreed));
    if (agreement_)
        agreement_->close();
    if (agreed)
        MsgBox::InformationWithIcon(this, applicationName(), message, QMessageBox::Ok, QMessageBox::NoButton,
                                    QPixmap());
    else
        ShowMessage(message);
}

void LoginDlg::OnAccountButtonClicked()
{
    ClearAutoLoginAndLogOut();
}

void LoginDlg::ClearAutoLoginAndLogOut()
{
    autoCheckBox_->setChecked(false);
    if (GlobalConfig* s = settings()) {
        s->SetAutoLogin(false);
        s->SetAutoLoginToken(QString());
    }
    Header()->PostLogOut(HeaderLink::LogoutUser);
    // Nobody is signed in yet: the form goes back to the password at once.
    if (!SessionState::SignedIn())
        ApplyState(false);
}

namespace {

// The pauses between the tries, growing to the last, which then repeats.
constexpr int kServicePauses[] = { 1000, 2000, 3000, 5000 };

} // namespace

void LoginDlg::WaitForService()
{
    if (lockMode_ || SessionState::SignedIn())
        return;
    WriteTraceLog(1, QStringLiteral("LoginDlg::WaitForService"), "[auto:%d]", int(StoredAutoLoginUsable()));
    StopWaitingForService();
    serviceTry_ = 0;
    serviceSeenAway_ = false;
    ProbeServiceLater();
}

void LoginDlg::StopWaitingForService()
{
    serviceTry_ = -1;
    ++serviceRound_;
    if (probing_) {
        probing_ = false;
        probe_.CancelAllRequests();
    }
}

void LoginDlg::ProbeServiceLater()
{
    const int last = int(sizeof(kServicePauses) / sizeof(kServicePauses[0])) - 1;
    const int pause = kServicePauses[qMin(serviceTry_, last)];
    ++serviceTry_;
    const int round = ++serviceRound_;
    DelayedCall::Start(pause, this, [this, round] {
        if (round == serviceRound_ && WaitingForService())
            ProbeService();
    });
}

void LoginDlg::ProbeService()
{
    if (SessionState::SignedIn() || lockMode_) {
        StopWaitingForService();
        return;
    }
    get_server_Arg arg;
    arg.email = emailEdit_->text().trimmed();
    probing_ = probe_.get_server(arg, this, &LoginDlg::OnServiceProbe);
    if (!probing_)
        ProbeServiceLater();
}

void LoginDlg::OnServiceProbe(void* self, get_server_Ret* record)
{
    auto* dlg = static_cast<LoginDlg*>(self);
    if (!dlg->probing_)
        return;
    dlg->probing_ = false;
    WriteTraceLog(1, QStringLiteral("LoginDlg::OnServiceProbe"), "[result:%d, try:%d]", record->result,
                  dlg->serviceTry_);
    if (!dlg->WaitingForService())
        return;
    if (ServiceUnreached(record->result)) {
        dlg->serviceSeenAway_ = true;
        dlg->ProbeServiceLater();
        return;
    }
    dlg->StopWaitingForService();
    if (dlg->StoredAutoLoginUsable())
        dlg->OnLoginButtonClicked();
    else if (dlg->serviceSeenAway_)
        dlg->ShowMessage(tr("The connection to the service is back. Please sign in again."));
}

void LoginDlg::TryAutoLogin()
{
    GlobalConfig* s = settings();
    if (edition() != 4) {
        if (s && !s->GetAutoLoginToken().isEmpty())
            OnLoginButtonClicked();
        return;
    }
    if (!lockMode_ && loginStyleSSOBtn_->isChecked())
        OnLoginButtonClicked();
}

void LoginDlg::StartSsoWait()
{
    if (!ssoClient_ || !ssoClient_->IsReady())
        return;
    loginStyleSSOBtn_->setChecked(true);
    ssoTimer_->start(1000);
    ApplyState(false);
    SetInputsDisabled(true);
    emailEdit_->setEnabled(false);
    autoCheckBox_->setEnabled(false);
}

void LoginDlg::OnQBSSOCheckTimer()
{
    if (!ssoClient_ || !ssoClient_->IsReady())
        return;
    QString id;
    if (ssoClient_->GetUserId(id) != 0 || id.isEmpty())
        return;
    RestoreInputs();
    emailEdit_->setText(id);
    SetInputsDisabled(true);
    emailEdit_->setEnabled(false);
    autoCheckBox_->setEnabled(false);
    get_server_Arg arg;
    arg.email = id;
    if (!client_.get_server(arg, this, &LoginDlg::OnGetServer)) {
        ShowMessage(tr("Can not connect to server."));
        SetInputsDisabled(false);
        FocusFirstEmptyInput();
    }
}

// ---------------------------------------------------------------- lock screen menu and links

void LoginDlg::OnMenuButtonClicked()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    HeaderLink* head = Header();
    head->EnsureHeader();
    QAction* notices = new QAction(tr("Notices"), menu);
    QAction* support = new QAction(tr("Customer Support"), menu);
    QAction* homepage = new QAction(tr("Homepage"), menu);
    QAction* version = new QAction(tr("Version"), menu);
    QAction* logout = new QAction(tr("Log out"), menu);
    QAction* quit = new QAction(tr("Quit"), menu);
    logout->setEnabled(lockMode_);
    connect(notices, &QAction::triggered, this, [head] { head->OnNoticeAction(); });
    connect(support, &QAction::triggered, this, [head] { head->OnSupportAction(); });
    connect(homepage, &QAction::triggered, this, [head] { head->OnHomePageAction(); });
    connect(version, &QAction::triggered, this, [head] { head->OnVersionAction(); });
    connect(logout, &QAction::triggered, this, [head] { head->OnLogOutAction(); });
    connect(quit, &QAction::triggered, this, &LoginDlg::OnQuitAction);
    if (edition() == 0) {
        menu->addAction(notices);
        menu->addAction(support);
        menu->addSeparator();
    }
    if (config() && !config()->HomePageUrl().isEmpty())
        menu->addAction(homepage);
    menu->addAction(version);
    menu->addSeparator();
    menu->addAction(logout);
    menu->addAction(quit);
    SetMenuStyle(menu);
    menu->popup(menuBtn_->mapToGlobal(menuBtn_->rect().bottomLeft()) + QPoint(0, DpiScaled(5)));
}

void LoginDlg::OnQuitAction()
{
    setEnabled(false);
    Header()->EnsureHeader();
    Header()->PostLogOut(HeaderLink::LogoutQuit);
}

void LoginDlg::OnPasswordLinkButtonClicked()
{
    const int e = edition();
    if (e == 4) {
        PasswordResetDlg reset(this);
        reset.unlockMode_ = lockMode_;
        reset.exec();
        return;
    }
    if (e == 6) {
        if (SessionState::SignedIn()) {
            if (MsgBox::Question(this, applicationName(),
                                 tr("You can reissue password after logout.\nDo you want to log out?"))
                == QMessageBox::Yes) {
                autoCheckBox_->setChecked(false);
                if (GlobalConfig* s = settings()) {
                    s->SetAutoLogin(false);
                    s->SetAutoLoginToken(QString());
                }
                Header()->PostLogOut(HeaderLink::LogoutUser);
            }
        } else {
            MorvPasswordResetDlg dialog(this);
            dialog.exec();
        }
        return;
    }
    if (config())
        OpenUrl(config()->PasswordResetPageUrl());
}

void LoginDlg::OnHomepageLinkButtonClicked()
{
    if (config())
        OpenUrl(config()->HomePageUrl());
}

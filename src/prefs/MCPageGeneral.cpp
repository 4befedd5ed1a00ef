#include "prefs/MCPageGeneral.h"

#include "api/Zentroapi.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/ThemeColors.h"
#include "app/UserConfig.h"
#include "common/DelayedCall.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/SkinPickWidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <iterator>

namespace {

using Choice = MCPage::Choice;
const char* const kContext = "MCPageGeneral";

const Choice kAutoLockTimes[] = { { QT_TRANSLATE_NOOP("MCPageGeneral", "Not used"), 0 },
                                  { QT_TRANSLATE_NOOP("MCPageGeneral", "1 min"), 1 },
                                  { QT_TRANSLATE_NOOP("MCPageGeneral", "3 min"), 3 },
                                  { QT_TRANSLATE_NOOP("MCPageGeneral", "5 min"), 5 },
                                  { QT_TRANSLATE_NOOP("MCPageGeneral", "10 min"), 10 } };

struct Language
{
    const char* source;
    const char* native; // UTF-8
    const char* code;
};

// Each language is named in its own writing in every catalogue; where a
// catalogue lacks the entry, the name in its own writing stands.
const Language kLanguages[]
    = { { QT_TRANSLATE_NOOP("MCPageGeneral", "korean"), "한국어", "ko" },
        { QT_TRANSLATE_NOOP("MCPageGeneral", "english"), "English", "en" },
        { QT_TRANSLATE_NOOP("MCPageGeneral", "japanese"), "日本語", "ja" },
        { QT_TRANSLATE_NOOP("MCPageGeneral", "simplified chinese"), "中文简体", "zh" },
        { QT_TRANSLATE_NOOP("MCPageGeneral", "traditional chinese"), "中文繁體", "zh-TW" } };

const int kTextScales[] = { 100, 125, 150 };

QString languageName(const Language& language)
{
    const QString shown = QCoreApplication::translate("MCPageGeneral", language.source);
    return shown == QLatin1String(language.source) ? QString::fromUtf8(language.native) : shown;
}

// The item whose data reads as the text, ignoring case; -1 for none.
int findDataText(const QComboBox* combo, const QString& text)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QWidget* makeRow(QWidget* page, const char* name)
{
    auto* row = new QWidget(page);
    row->setObjectName(QLatin1String(name));
    return row;
}

QHBoxLayout* plainRowLayout(QWidget* row, const char* name)
{
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

MCPageGeneral::MCPageGeneral(QWidget* parent) : MCPage(parent), api_(new Zentroapi)
{
    dropArrow_ = ResourcePixmap(QStringLiteral("icon_dropbox.png"));
    themeColor_ = CurrentMainThemeColor;
    SetupForm();
    SetTexts();

    SetRowFonts({ autoLabel_, layoutLabel_, themeSelectLabel_, quickMainLabel_, autoLockLabel_,
                  languageLabel_, textScaleLabel_ },
                { autoRunCheck_, autoLoginCheck_, viewBasicButton_, viewMiniButton_, quickMainCheck_,
                  autoLockText_ });

    GlobalConfig* global = GlobalConfig::instance();
    UserConfig* settings = UserConfig::instance();
    autoRunCheck_->setChecked(global && global->GetAutoRunOnBoot());
    autoLoginCheck_->setChecked(global && global->GetAutoLogin());
    connect(autoLoginCheck_, &QAbstractButton::clicked, this, &MCPageGeneral::OnAutoLoginOnStartCheckClicked);
    (settings && settings->GetGroupFeedMini() ? viewMiniButton_ : viewBasicButton_)->setChecked(true);
    quickMainCheck_->setChecked(settings && settings->GetEnableQuickMain());

    AddChoices(autoLockTimeCombo_, kContext, kAutoLockTimes, std::size(kAutoLockTimes));
    SelectAutoLockTime(settings ? settings->GetAutoLockTime() : 0);
    connect(autoLockTimeCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MCPageGeneral::OnAutoLockComboIndexChanged);
    autoLockTimeCombo_->installEventFilter(this);

    simplePasswordBtn_->textColor = DefaultTextColor;
    simplePasswordBtn_->SetFontPointSize(10);
    simplePasswordBtn_->sliceWidths[0] = 5;
    simplePasswordBtn_->sliceWidths[1] = 1;
    simplePasswordBtn_->sliceWidths[2] = 5;
    const QString cells = QStringLiteral("btn_line_h30.png");
    const QPixmap hover = ResourcePixmap(cells, QRect(31, 0, 30, 30));
    simplePasswordBtn_->SetSkinPixmaps(ResourcePixmap(cells, QRect(0, 0, 30, 30)), hover,
                                       ResourcePixmap(cells, QRect(62, 0, 30, 30)), hover);
    connect(simplePasswordBtn_, &QPushButton::clicked, this, &MCPageGeneral::OnSimplePasswordBtnClicked);
    simplePasswordBtn_->hide();

    AppConfig* config = AppConfig::instance();
    if (config && config->useLockPassword) {
        get_enterprise_password_simple_Arg arg;
        if (!api_->get_enterprise_password_simple(arg, this, &MCPageGeneral::OnGetSimplePassword))
            WriteTraceLog(1, QStringLiteral("MCPageGeneral::MCPageGeneral"),
                          "the password state was not asked");
    }

    UpdateThemeColorButton(themeColor_);
    connect(themeColorButton_, &QPushButton::clicked, this, &MCPageGeneral::ShowSkinPicker);

    for (const Language& language : kLanguages)
        languageCombo_->addItem(languageName(language), QString::fromLatin1(language.code));
    languageCombo_->setCurrentIndex(findDataText(languageCombo_, global ? global->GetLanguage() : QString()));
    languageCombo_->installEventFilter(this);

    for (int scale : kTextScales)
        textScaleCombo_->addItem(QStringLiteral("%1%").arg(scale), scale);
    textScaleCombo_->setCurrentIndex(
        findDataText(textScaleCombo_, QString::number(global ? global->GetTextScale() : 100)));
    textScaleCombo_->installEventFilter(this);
    // Edition 4 always draws its texts at 100 %: a choice there would never apply.
    if (config && config->customType == 4)
        findChild<QWidget*>(QStringLiteral("textScaleWidget_"))->hide();

    if (auto* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &MCPageGeneral::OnLanguageChanged);
}

MCPageGeneral::~MCPageGeneral()
{
    // Its pending replies go with it, unheard.
    delete api_;
}

SkinPickWidget* MCPageGeneral::SkinPicker() const
{
    return skinPicker_.data();
}

void MCPageGeneral::SetupForm()
{
    setObjectName(QStringLiteral("MCPageGeneral"));
    resize(560, 500);
    SetWhiteBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    QWidget* row = makeRow(this, "autoStartWidget_");
    QHBoxLayout* rowLayout = plainRowLayout(row, "horizontalLayout_2");
    auto* labelWidget = new QWidget(row);
    labelWidget->setObjectName(QStringLiteral("labelWidget1_"));
    auto* labelLayout = new QVBoxLayout(labelWidget);
    labelLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    labelLayout->setContentsMargins(0, 3, 0, 0);
    autoLabel_ = NewLabel(labelWidget, "autoLabel_", 150);
    autoLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelLayout->addWidget(autoLabel_);
    auto* checks = new QWidget(row);
    checks->setObjectName(QStringLiteral("chcekButtonsWidget_"));
    auto* checksLayout = new QVBoxLayout(checks);
    checksLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    autoRunCheck_ = NewCheck(checks, "autoRunCheck_");
    autoRunCheck_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    autoLoginCheck_ = NewCheck(checks, "autoLoginCheck_");
    autoLoginCheck_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    checksLayout->addWidget(autoRunCheck_);
    checksLayout->addWidget(autoLoginCheck_);
    rowLayout->addWidget(labelWidget);
    rowLayout->addWidget(checks);
    layout->addWidget(row);

    row = makeRow(this, "feedViewModeWidget_");
    rowLayout = plainRowLayout(row, "horizontalLayout_3");
    layoutLabel_ = NewLabel(row, "layoutLabel_", 150);
    viewBasicButton_ = new QSkinRadioButton(row);
    viewBasicButton_->setObjectName(QStringLiteral("viewBasicButton_"));
    viewBasicButton_->setFixedWidth(100);
    viewMiniButton_ = new QSkinRadioButton(row);
    viewMiniButton_->setObjectName(QStringLiteral("viewMiniButton_"));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(viewBasicButton_);
    buttonGroup->addButton(viewMiniButton_);
    rowLayout->addWidget(layoutLabel_);
    rowLayout->addWidget(viewBasicButton_);
    rowLayout->addWidget(viewMiniButton_);
    layout->addWidget(row);

    row = makeRow(this, "themeSelectWidget_");
    rowLayout = plainRowLayout(row, "horizontalLayout");
    rowLayout->setContentsMargins(0, 5, 0, 5);
    themeSelectLabel_ = NewLabel(row, "themeSelectLabel_", 145);
    themeColorButton_ = new QSkinButton(row);
    themeColorButton_->setObjectName(QStringLiteral("themeColorButton_"));
    themeColorButton_->setFixedSize(25, 25);
    themeColorButton_->setAutoDefault(false);
    rowLayout->addWidget(themeSelectLabel_);
    rowLayout->addWidget(themeColorButton_);
    rowLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(row);

    row = makeRow(this, "quickMainWidget_");
    rowLayout = plainRowLayout(row, "horizontalLayout_6");
    quickMainLabel_ = NewLabel(row, "quickMainLabel_", 150);
    quickMainCheck_ = NewCheck(row, "quickMainCheck_");
    rowLayout->addWidget(quickMainLabel_);
    rowLayout->addWidget(quickMainCheck_);
    layout->addWidget(row);

    row = makeRow(this, "autoLockWidget_");
    auto* lockLayout = new QVBoxLayout(row);
    lockLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    lockLayout->setSpacing(5);
    lockLayout->setContentsMargins(0, 0, 0, 0);
    auto* lockLabels = makeRow(row, "autoLockLabelWidget_");
    rowLayout = plainRowLayout(lockLabels, "horizontalLayout_7");
    autoLockLabel_ = NewLabel(lockLabels, "autoLockLabel_", 150);
    autoLockText_ = NewLabel(lockLabels, "autoLockText_");
    rowLayout->addWidget(autoLockLabel_);
    rowLayout->addWidget(autoLockText_);
    lockLayout->addWidget(lockLabels);
    auto* lockCombo = makeRow(row, "autoLockComboWidget_");
    rowLayout = plainRowLayout(lockCombo, "horizontalLayout_8");
    rowLayout->setSpacing(6);
    auto* indent = new QWidget(lockCombo);
    indent->setObjectName(QStringLiteral("widget_3"));
    indent->setFixedWidth(144);
    autoLockTimeCombo_ = NewCombo(lockCombo, "autoLockTimeCombo_");
    simplePasswordBtn_ = new QSkinButton(lockCombo);
    simplePasswordBtn_->setObjectName(QStringLiteral("simplePasswordBtn_"));
    simplePasswordBtn_->setFixedHeight(30);
    rowLayout->addWidget(indent);
    rowLayout->addWidget(autoLockTimeCombo_);
    rowLayout->addWidget(simplePasswordBtn_);
    rowLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lockLayout->addWidget(lockCombo);
    layout->addWidget(row);

    // A row of a label and its combo box, left-aligned.
    const auto comboRow = [this, layout](const char* rowName, const char* layoutName, const char* labelName,
                                         const char* comboName, QLabel** label, QComboBox** combo) {
        QWidget* comboRowWidget = makeRow(this, rowName);
        QHBoxLayout* comboLayout = plainRowLayout(comboRowWidget, layoutName);
        *label = NewLabel(comboRowWidget, labelName, 150);
        *combo = NewCombo(comboRowWidget, comboName);
        comboLayout->addWidget(*label);
        comboLayout->addWidget(*combo);
        comboLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addWidget(comboRowWidget);
    };
    comboRow("languageWidget_", "horizontalLayout_9", "languageLabel_", "languageCombo_", &languageLabel_,
             &languageCombo_);
    comboRow("textScaleWidget_", "horizontalLayout_10", "textScaleLabel_", "textScaleCombo_",
             &textScaleLabel_, &textScaleCombo_);

    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void MCPageGeneral::SetTexts()
{
    autoLabel_->setText(tr("AutoPlay"));
    autoRunCheck_->setText(tr("AutoPlay at Windows start up"));
    autoLoginCheck_->setText(tr("Automatically Log In at service start up"));
    layoutLabel_->setText(tr("GroupFeed ViewMode"));
    viewBasicButton_->setText(tr("basic"));
    viewMiniButton_->setText(tr("minimization"));
    themeSelectLabel_->setText(tr("Skin Color"));
    quickMainLabel_->setText(tr("Quick window"));
    quickMainCheck_->setText(tr("On(Press Pause twice)"));
    autoLockLabel_->setText(tr("Auto Lock"));
    autoLockText_->setText(tr("Application auto lock if inactive for"));
    simplePasswordBtn_->setText(tr("Change password"));
    languageLabel_->setText(tr("Language"));
    textScaleLabel_->setText(tr("Text size"));
}

void MCPageGeneral::SetAutoLockTexts()
{
    RetranslateChoices(autoLockTimeCombo_, kContext, kAutoLockTimes, std::size(kAutoLockTimes));
}

QString MCPageGeneral::ApplicationName() const
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

void MCPageGeneral::SelectAutoLockTime(int minutes)
{
    const int index = autoLockTimeCombo_->findData(minutes);
    autoLockTimeCombo_->setCurrentIndex(index >= 0 ? index : 0);
}

void MCPageGeneral::StoreAutoLockTime(int minutes)
{
    if (UserConfig* settings = UserConfig::instance())
        settings->SetAutoLockTime(minutes);
}

void MCPageGeneral::OnAutoLoginOnStartCheckClicked(bool checked)
{
    if (checked)
        MsgBox::InformationWithIcon(
            this, ApplicationName(),
            tr("For your privacy, please use only your personal PC, not a public PC."), QMessageBox::Ok,
            QMessageBox::NoButton, QPixmap());
}

void MCPageGeneral::TellTextScaleAfterRestart()
{
    MsgBox::InformationWithIcon(
        this, ApplicationName(),
        tr("Exit and restart %0 and the text size will be applied.").arg(ApplicationName()), QMessageBox::Ok,
        QMessageBox::NoButton, QPixmap());
}

void MCPageGeneral::OnAutoLockComboIndexChanged(int index)
{
    AppConfig* config = AppConfig::instance();
    if (config && config->useLockPassword)
        simplePasswordBtn_->setVisible(index != 0);
}

void MCPageGeneral::OnSimplePasswordBtnClicked()
{
    QPointer<MCPageGeneral> self(this);
    QString password;
    const int result = Header()->ExecSimplePasswordEditDlg(this, &password);
    if (self && result == QMessageBox::Ok)
        SetUnlockPassword(password);
}

void MCPageGeneral::FitToTexts()
{
    MCPage::FitToTexts();
    // One column for the labels: its longest label and a gap of 10 before
    // the controls, never narrower than the form's 150. The colour's label
    // and the lock box's indent keep their places in it (5 and 6 short).
    const int column = FitLabelColumn({ autoLabel_, layoutLabel_, themeSelectLabel_, quickMainLabel_,
                                        autoLockLabel_, languageLabel_, textScaleLabel_ },
                                      DpiScaled(10), DpiScaled(150));
    themeSelectLabel_->setFixedWidth(column - DpiScaled(5));
    if (auto* indent = findChild<QWidget*>(QStringLiteral("widget_3")))
        indent->setFixedWidth(column - DpiScaled(6));
}

void MCPageGeneral::OnLanguageChanged()
{
    SetTexts();
    SetAutoLockTexts();
}

void MCPageGeneral::UpdateThemeColorButton(const QColor& colour)
{
    QPixmap swatch(DpiScaled(25), DpiScaled(25));
    swatch.fill(Qt::white);
    const int inset = DpiScaled(5);
    const QRect circle = swatch.rect().adjusted(inset, inset, -inset, -inset);
    QPainter painter(&swatch);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawEllipse(circle);
    painter.end();
    themeColorButton_->SetSkinPixmap(swatch, true);
}

void MCPageGeneral::ShowSkinPicker()
{
    if (skinPicker_)
        return;
    auto* picker = new SkinPickWidget;
    picker->setAttribute(Qt::WA_DeleteOnClose);
    skinPicker_ = picker;
    connect(picker, &SwatchPickWidget::sig_ApplyColor, this, [this](const QColor& colour) {
        UpdateThemeColorButton(colour);
        themeColor_ = colour;
        MarkChanged();
    });
    picker->move(themeColorButton_->mapToGlobal(themeColorButton_->rect().bottomLeft()));
    picker->show();
}

bool MCPageGeneral::WaitForPasswordReply(bool* alive)
{
    QPointer<MCPageGeneral> self(this);
    QEventLoop loop;
    bool timedOut = false;
    // Ends with the wait, so a deadline left over never ends a later one.
    QObject deadline;
    connect(this, &MCPageGeneral::sig_QuitEventLoop, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    DelayedCall::Start(kPasswordWaitMs, &deadline, [&timedOut, &loop] {
        timedOut = true;
        loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    *alive = !self.isNull();
    if (!self)
        return false;
    if (timedOut) {
        // A late answer is not taken for this request's.
        api_->CancelAllRequests();
        WriteTraceLog(1, QStringLiteral("MCPageGeneral::WaitForPasswordReply"), "no answer in %d ms",
                      kPasswordWaitMs);
        return false;
    }
    return true;
}

bool MCPageGeneral::SetUnlockPassword(const QString& password)
{
    QPointer<MCPageGeneral> self(this);
    put_enterprise_password_simple_Arg arg;
    arg.password = password;
    passwordResult_ = -1;
    bool answered = false;
    if (api_->put_enterprise_password_simple(arg, this, &MCPageGeneral::OnPutSimplePassword)) {
        bool alive = true;
        answered = WaitForPasswordReply(&alive);
        if (!alive)
            return false;
    }
    if (!answered || passwordResult_ != 0) {
        WriteTraceLog(1, QStringLiteral("MCPageGeneral::SetUnlockPassword"), "[answered:%d, result:%d]",
                      int(answered), passwordResult_);
        MsgBox::Information(this, ApplicationName(), tr("unknown error."), QMessageBox::Ok);
        if (!self)
            return false;
        StoreAutoLockTime(0);
        SelectAutoLockTime(0);
        return true;
    }
    unlockPasswordSet_ = true;
    MsgBox::InformationWithIcon(this, ApplicationName(), tr("The unlock password has been set."),
                                QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
    return !self.isNull();
}

bool MCPageGeneral::DeleteUnlockPassword()
{
    QPointer<MCPageGeneral> self(this);
    delete_enterprise_password_simple_Arg arg;
    passwordResult_ = -1;
    bool answered = false;
    if (api_->delete_enterprise_password_simple(arg, this, &MCPageGeneral::OnDeleteSimplePassword)) {
        bool alive = true;
        answered = WaitForPasswordReply(&alive);
        if (!alive)
            return false;
    }
    if (answered && passwordResult_ == 0) {
        unlockPasswordSet_ = false;
        return true;
    }
    WriteTraceLog(1, QStringLiteral("MCPageGeneral::DeleteUnlockPassword"), "[answered:%d, result:%d]",
                  int(answered), passwordResult_);
    MsgBox::Information(this, ApplicationName(), tr("unknown error."), QMessageBox::Ok);
    return !self.isNull();
}

bool MCPageGeneral::CheckUnlockPassword()
{
    UserConfig* settings = UserConfig::instance();
    const int minutes = settings ? settings->GetAutoLockTime() : 0;
    if (minutes == 0 && unlockPasswordSet_)
        return DeleteUnlockPassword();
    if (minutes < 1 || unlockPasswordSet_)
        return true;
    QPointer<MCPageGeneral> self(this);
    QString password;
    const int result = Header()->ExecSimplePasswordEditDlg(this, &password);
    if (!self)
        return false;
    if (result == QMessageBox::Ok)
        return SetUnlockPassword(password);
    MsgBox::Information(this, ApplicationName(),
                        tr("If the unlock password is not set, the lock mode cannot be used."),
                        QMessageBox::Ok);
    if (!self)
        return false;
    StoreAutoLockTime(0);
    return true;
}

void MCPageGeneral::OnGetSimplePassword(void* data, get_enterprise_password_simple_Ret* record)
{
    auto* page = static_cast<MCPageGeneral*>(data);
    WriteTraceLog(2, QStringLiteral("MCPageGeneral::OnGetSimplePassword"), "[result:%d, held:%d]",
                  record->result, int(record->hasSimplePassword));
    if (record->result != 0)
        return;
    page->unlockPasswordSet_ = record->hasSimplePassword;
    if (page->unlockPasswordSet_) {
        page->simplePasswordBtn_->show();
        if (page->autoLockTimeCombo_->currentIndex() == 0) {
            page->StoreAutoLockTime(3);
            page->SelectAutoLockTime(3);
        }
    } else {
        page->StoreAutoLockTime(0);
        page->SelectAutoLockTime(0);
    }
}

void MCPageGeneral::OnPutSimplePassword(void* data, put_enterprise_password_simple_Ret* record)
{
    auto* page = static_cast<MCPageGeneral*>(data);
    emit page->sig_QuitEventLoop();
    page->passwordResult_ = record->result;
}

void MCPageGeneral::OnDeleteSimplePassword(void* data, delete_enterprise_password_simple_Ret* record)
{
    auto* page = static_cast<MCPageGeneral*>(data);
    emit page->sig_QuitEventLoop();
    page->passwordResult_ = record->result;
}

void MCPageGeneral::ApplySettings()
{
    if (firstShow_)
        return;
    const QString name = QStringLiteral("MCPageGeneral::ApplySettings");
    QPointer<MCPageGeneral> self(this);
    GlobalConfig* global = GlobalConfig::instance();
    UserConfig* settings = UserConfig::instance();
    if (global) {
        global->SetAutoRunOnBoot(autoRunCheck_->isChecked());
        // The token keeps the store's own protected form; it never reaches the log.
        const bool autoLogin = autoLoginCheck_->isChecked();
        global->SetAutoLogin(autoLogin);
        global->SetAutoLoginToken(autoLogin ? Zentroapi::RefreshToken() : QString());
    }
    if (settings) {
        settings->SetGroupFeedMini(!viewBasicButton_->isChecked());
        Header()->RelayoutFeedLists();
        settings->SetMainThemeColor(themeColor_);
        SetMainThemeColor(themeColor_);
        Header()->EmitThemeChanged();
        settings->SetEnableQuickMain(quickMainCheck_->isChecked());
        settings->SetAutoLockTime(autoLockTimeCombo_->currentData().toInt());
    }
    AppConfig* config = AppConfig::instance();
    if (config && config->useLockPassword) {
        if (!CheckUnlockPassword() || !self) {
            WriteTraceLog(1, name, "the page went during the password request");
            return;
        }
        Header()->UpdateMenuActions();
    }

    const QString language = languageCombo_->currentData().toString();
    Application* app = Application::instance();
    if (!language.isEmpty() && app && global) {
        global->SetLanguage(language);
        app->InitializeLanguage();
        Header()->RetranslateTrayMenu();
        emit app->sig_languageChanged();
        if (!self)
            return;
    }
    // A stored size the box does not offer stays until the user picks one;
    // a new one is stored now and shows after a restart, which is said once
    // it is stored.
    if (global && textScaleCombo_->currentIndex() >= 0) {
        const int scale = textScaleCombo_->currentData().toInt();
        const bool changed = scale != global->GetTextScale();
        global->SetTextScale(scale);
        if (changed)
            TellTextScaleAfterRestart();
        if (!self)
            return;
    }
    WriteTraceLog(2, name, "[language:%ls, text scale:%d]", qUtf16Printable(language),
                  textScaleCombo_->currentData().toInt());
}

bool MCPageGeneral::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint
        && (watched == autoLockTimeCombo_ || watched == languageCombo_ || watched == textScaleCombo_)) {
        PaintComboBox(static_cast<QComboBox*>(watched), dropArrow_);
        return true;
    }
    return MCPage::eventFilter(watched, event);
}

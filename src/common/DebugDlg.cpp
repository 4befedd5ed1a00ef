/*
 * Builds a dialog whose radio buttons and checkboxes act as soon as they are clicked, with no OK
 * or Apply step. The trace level and trace output go straight to the TraceLog functions; the other
 * settings go through hooks kept in one static object, which SetSettings fills and every dialog
 * shares. The constructor creates the widgets, loads their states from those same sources,
 * connects the clicks and scales the finished tree. A hook may be empty, so each use tests it
 * before the call.
 */
#include "common/DebugDlg.h"

#include "common/ConfigValues.h"
#include "common/LocalFiles.h"
#include "common/MessageBoxes.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// External linkage comes from the extern declaration in the header; a const at namespace scope
// would otherwise be private to this file.
const QString LogSendTrigger = QStringLiteral("{3C5A8E21-6D07-4F93-B2E4-9A1C0D5F7B68}");

namespace {

QFrame* sunkenLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QString applicationName()
{
    return ConfiguredApplicationName();
}

DebugDlg::Settings& settings()
{
    // Created on first use, so SetSettings may run before any dialog exists, and the hooks outlive
    // each dialog.
    static DebugDlg::Settings hooks;
    return hooks;
}

} // namespace

DebugDlg::DebugDlg(QWidget* parent) : QDialog(parent)
{
    // Has to come first: the widget pointers used below are null until the form is built.
    SetupForm();

    const int level = TraceLevel();
    // The button ids are the trace levels 0 to 3. For any other level button() returns null and no
    // radio button is checked.
    if (QAbstractButton* current = levelGroup_->button(level))
        current->setChecked(true);
    uiDebugCheck_->setChecked(settings().uiDebug && settings().uiDebug());
    outputDebugCheck_->setChecked(TraceOutput());
    const std::optional<bool> hide
        = settings().hideNoNotiGroups ? settings().hideNoNotiGroups() : std::optional<bool>();
    // Tests whether there is an answer, not what it is: a held false leaves the box enabled and
    // unchecked, while no value (nobody signed in, or no hook) disables it.
    if (hide)
        hideNoNotiGroupsCheck_->setChecked(*hide);
    else
        hideNoNotiGroupsCheck_->setEnabled(false);

    // idClicked, like clicked below, reports clicks and not setChecked, so showing a state in code
    // never writes it back.
    connect(levelGroup_, &QButtonGroup::idClicked, this, [](int id) { SetTraceLevel(id); });
    connect(uiDebugCheck_, &QCheckBox::clicked, this, [](bool checked) {
        // The hooks are looked up at the click, not captured when the dialog opens, so a later
        // SetSettings also counts for a dialog already open. Calling an empty std::function would
        // throw.
        if (settings().setUiDebug)
            settings().setUiDebug(checked);
    });
    connect(outputDebugCheck_, &QCheckBox::clicked, this, [](bool checked) { SetTraceOutput(checked); });
    connect(hideNoNotiGroupsCheck_, &QCheckBox::clicked, this, [](bool checked) {
        if (settings().setHideNoNotiGroups)
            settings().setHideNoNotiGroups(checked);
    });
    connect(logSendTextButton_, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(LogSendTrigger);
        ShowMessageBox(this, applicationName(),
                       QStringLiteral("\"%1\"\n\ncopyed to clipboard").arg(LogSendTrigger), QMessageBox::Ok);
    });
    connect(serverInfoButton_, &QPushButton::clicked, this, [this] {
        const std::optional<QString> servers = settings().serverText ? settings().serverText() : std::nullopt;
        // Tells a missing configuration from an empty text: without a value no box appears, while
        // an empty text would still be shown.
        if (!servers)
            return;
        ShowMessageBox(this, applicationName(), *servers, QMessageBox::Ok);
    });
    connect(programFolderButton_, &QPushButton::clicked, this, [this] {
        OpenFolderAndClose(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    });
    connect(settingsFolderButton_, &QPushButton::clicked, this, [this] {
        OpenFolderAndClose(settings().settingsFolder ? settings().settingsFolder() : QString());
    });
    connect(tempFolderButton_, &QPushButton::clicked, this, [this] { OpenFolderAndClose(AppTempDir()); });

    setWindowTitle(QStringLiteral("(^_^)(^-^)"));
    // Esc ends a dialog without closing it; closing is what releases it
    // (it is deleted on close) and lets its owner open a new one.
    connect(this, &QDialog::finished, this, &QWidget::close);
    // Comes last because it works on the whole widget tree, with the unscaled sizes that SetupForm
    // gave it.
    ScaleWidgetTreeForDpi(this);
}

DebugDlg::~DebugDlg() = default;

void DebugDlg::SetSettings(const Settings& hooks)
{
    // Replaces the whole set: a hook left empty in the new one is gone, even if it was set before.
    settings() = hooks;
}

void DebugDlg::SetupForm()
{
    setObjectName(QStringLiteral("DebugDlg"));
    resize(450, 350);
    setMinimumSize(450, 350);
    // Adds to the flags the dialog already has. Changing the flags of a visible window hides it,
    // so this belongs here, before the dialog is shown.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    auto* layout = new QVBoxLayout(this);
    levelGroup_ = new QButtonGroup(this);
    level0Radio_ = new QRadioButton(QStringLiteral("로그레벨 0으로 설정하기"), this);
    level1Radio_ = new QRadioButton(QStringLiteral("로그레벨 1으로 설정하기"), this);
    level2Radio_ = new QRadioButton(QStringLiteral("로그레벨 2으로 설정하기"), this);
    level3Radio_ = new QRadioButton(QStringLiteral("로그레벨 최고로 설정하기"), this);
    // The position in this list becomes the button's id, which is passed to SetTraceLevel
    // unchanged. Reordering the list would therefore make the labels set other levels; the last
    // button, labelled as the highest, sets 3.
    const QList<QRadioButton*> levels { level0Radio_, level1Radio_, level2Radio_, level3Radio_ };
    for (int i = 0; i < levels.size(); ++i) {
        levels.at(i)->setObjectName(QStringLiteral("level%1Radio_").arg(i));
        levelGroup_->addButton(levels.at(i), i);
        layout->addWidget(levels.at(i));
    }
    layout->addWidget(sunkenLine(this));

    uiDebugCheck_ = new QCheckBox(QStringLiteral("UI상에 디버그 표시하기"), this);
    uiDebugCheck_->setObjectName(QStringLiteral("uiDebugCheck_"));
    layout->addWidget(uiDebugCheck_);
    outputDebugCheck_ = new QCheckBox(QStringLiteral("아웃풋디버그로 로그 보기"), this);
    outputDebugCheck_->setObjectName(QStringLiteral("outputDebugCheck_"));
    layout->addWidget(outputDebugCheck_);
    layout->addWidget(sunkenLine(this));

    hideNoNotiGroupsCheck_
        = new QCheckBox(QStringLiteral("특정 그룹피드를 최신글 목록에서 제외할수 있는 베타기능"), this);
    hideNoNotiGroupsCheck_->setObjectName(QStringLiteral("hideNoNotiGroupsCheck_"));
    layout->addWidget(hideNoNotiGroupsCheck_);
    layout->addWidget(sunkenLine(this));
    // Takes up the spare height when the dialog grows, so the switches stay at the top and the
    // buttons at the bottom.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* infoRow = new QHBoxLayout;
    logSendTextButton_ = new QPushButton(QStringLiteral("채팅 로그전송 텍스트 보기"), this);
    logSendTextButton_->setObjectName(QStringLiteral("logSendTextButton_"));
    serverInfoButton_ = new QPushButton(QStringLiteral("서버정보 보기"), this);
    serverInfoButton_->setObjectName(QStringLiteral("serverInfoButton_"));
    infoRow->addWidget(logSendTextButton_);
    infoRow->addWidget(serverInfoButton_);
    layout->addLayout(infoRow);

    auto* folderRow = new QWidget(this);
    folderRow->setFixedHeight(50);
    auto* folderLayout = new QHBoxLayout(folderRow);
    // Without the layout's default margins the three buttons line up with the row above, whose
    // layout sits directly in the dialog's.
    folderLayout->setContentsMargins(0, 0, 0, 0);
    programFolderButton_ = new QPushButton(QStringLiteral("프로그램 경로 열기"), folderRow);
    programFolderButton_->setObjectName(QStringLiteral("programFolderButton_"));
    settingsFolderButton_ = new QPushButton(QStringLiteral("설정파일 경로 열기"), folderRow);
    settingsFolderButton_->setObjectName(QStringLiteral("settingsFolderButton_"));
    tempFolderButton_ = new QPushButton(QStringLiteral("임시파일 경로 열기"), folderRow);
    tempFolderButton_->setObjectName(QStringLiteral("tempFolderButton_"));
    folderLayout->addWidget(programFolderButton_);
    folderLayout->addWidget(settingsFolderButton_);
    folderLayout->addWidget(tempFolderButton_);
    layout->addWidget(folderRow);
}

void DebugDlg::OpenFolderAndClose(const QString& folder)
{
    // A folder that cannot be opened is not reported; the dialog closes anyway.
    OpenFolderInExplorer(folder);
    close();
}

#include "feed/AddNewFeedDlg.h"

#include "api/EdgeConfig.h"
#include "api/records/feed_response_records.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TagRange.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "composer/ComposerAttachments.h"
#include "composer/ComposerFiles.h"
#include "composer/ComposerTextTools.h"
#include "composer/ComposerVote.h"
#include "feed/AttachFilesTransferWidget.h"
#include "feed/PostTags.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "org/TeamPool.h"
#include "widgets/BoxInfoWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinColorButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinToggleButton.h"
#include "widgets/TabCountButton.h"
#include "widgets/TeamComboBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kDefaultPointSize = 10;
const QColor kBorder(217, 217, 217);

// One post is started at a time in the whole program: a second editor's
// Post during this one's message box waits its turn.
bool startWriteRunning = false;

QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

QString shortcutToolTip(const QString& text, const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return text;
    return QStringLiteral("%0 (%1)").arg(text, shortcut.toString(QKeySequence::NativeText));
}

bool driveEnabled()
{
    const AppConfig* config = AppConfig::instance();
    return !config || config->useCloudDrive;
}

QSkinButton* skinnedButton(QWidget* parent, const char* name, int size, const QPixmap& strip)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size, size);
    if (!strip.isNull())
        button->SetSkinPixmap(strip, false);
    button->textVisible = false;
    return button;
}

TabCountButton* countButton(QWidget* parent, const char* name, const QPixmap& strip)
{
    auto* button = new TabCountButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(34, 34);
    button->setCheckable(false);
    if (!strip.isNull()) {
        const auto state = [&](int i) { return strip.copy(ScaledStripCell(strip.size(), i, 4)); };
        button->SetSkinPixmaps(state(0), state(1), state(2), state(3));
    }
    return button;
}

void paintLines(QWidget* widget, bool top, bool sides, bool bottom)
{
    QPainter painter(widget);
    painter.setPen(kBorder);
    const QRect r = widget->rect();
    if (top)
        painter.drawLine(r.topLeft(), r.topRight());
    if (sides) {
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (bottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

QVector<qint64> idsOf(const QString& text)
{
    QVector<qint64> ids;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
        ids.append(part.toLongLong());
    return ids;
}

} // namespace

AddNewFeedDlg::AddNewFeedDlg(qint64 team, QWidget* parent) : QWidget(parent), teamId(team)
{
    sourceFeed.type = 1;
    ComposerAttachments::Options attach;
    attach.drivePickerOwnWindow = true;
    attach.placeDrivePicker = true;
    attachments_ = std::make_unique<ComposerAttachments>(this, this, attach);
    SetupForm();
    const AppConfig* config = AppConfig::instance();
    if (!config || config->allowFileDrop)
        setAcceptDrops(true);

    inputEdit_->teamId = teamId;
    QFont font = inputEdit_->font();
    font.setPointSize(kDefaultPointSize);
    inputEdit_->setFont(font);
    inputEdit_->SetTagPopupParent(this);
    inputEdit_->document()->setDocumentMargin(6);
    inputEdit_->setAcceptRichText(false);
    inputEdit_->setAutoFormatting(QTextEdit::AutoNone);
    inputEdit_->tagSwitches = 0xFFFF;
    inputEdit_->SetStyledMode(true);
    inputEdit_->SetAcceptImages(true);
    inputEdit_->driveAttach = true;
    inputEdit_->ClearUndoRedo();
    connect(inputEdit_, &ContentsEdit::sig_EscapeKey, this, &AddNewFeedDlg::OnEditEscape);
    connect(inputEdit_, &ContentsEdit::sig_AttachImage, this, &AddNewFeedDlg::OnCaptureImage);
    connect(inputEdit_, &ContentsEdit::sig_AttachCloud, this, &AddNewFeedDlg::OnCloudButtonClicked);

    teamCombo_->showTeamName_ = false;
    connect(teamCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddNewFeedDlg::OnGroupComboChanged);
    SetGroupList({}, 0);

    for (QWidget* panel : { inputWidget_, toolWidget_, static_cast<QWidget*>(imageWidgetToggleBtn_),
                            imageWidget_, buttonWidget_ })
        panel->installEventFilter(this);
    dividerPixmaps[0] = ResourcePixmap(QStringLiteral("divider_on.png"));
    dividerPixmaps[1] = ResourcePixmap(QStringLiteral("divider_off.png"));

    imageWidgetToggleBtn_->setChecked(false);
    connect(imageWidgetToggleBtn_, &QPushButton::clicked, this, &AddNewFeedDlg::OnImageWidgetToggled);
    connect(imageList_, &ImageAttachList::sig_NeedToAdjust, this, &AddNewFeedDlg::AdjustControl);
    connect(imageList_, &ImageAttachList::sig_Show, this, &AddNewFeedDlg::OnShowListWidget);
    imageList_->setAcceptDrops(false);

    SetupButtons();
    SetupFormatTools();

    connect(this, &AddNewFeedDlg::sig_DropFile, this, &AddNewFeedDlg::OnEditDropFile, Qt::DirectConnection);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    draftGuard_ = new DraftGuard(
        this,
        [this] {
            QStringList held { inputEdit_->toPlainText(), vote_->Attached().title };
            held << AttachListEntries(*imageList_);
            return held;
        },
        [this] { return tr("Do you cancel a post?"); }, DraftGuard::Watch::Manual);
    draftGuard_->SetKeptFields(
        QStringLiteral("post"),
        [this] {
            return QJsonObject { { QStringLiteral("team"), double(teamId) } };
        },
        [this] { return QList<QWidget*> { inputEdit_ }; });

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    SetMenuStyle(this);
    if (!driveEnabled()) {
        cloudButton_->hide();
        inputEdit_->driveAttach = false;
    }
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::sig_languageChanged, this, &AddNewFeedDlg::OnLanguageChanged);
    ScaleWidgetTreeForDpi(this);
}

// The clip pictures, the pickers, the capture and the vote editor go with
// the cores.
AddNewFeedDlg::~AddNewFeedDlg() = default;

void AddNewFeedDlg::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AddNewFeedDlg"));
    resize(639, 464);
    setMinimumSize(500, 400);
    verticalLayout_2_ = new QVBoxLayout(this);
    verticalLayout_2_->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2_->setSpacing(0);
    verticalLayout_2_->setContentsMargins(10, 10, 10, 10);

    teamCombo_ = new TeamComboBox(this);
    teamCombo_->setObjectName(QStringLiteral("teamCombo_"));
    teamCombo_->setMinimumSize(111, 30);
    teamCombo_->setFixedHeight(30);
    verticalLayout_2_->addWidget(teamCombo_);
    verticalLayout_2_->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));

    inputWidget_ = new QWidget(this);
    inputWidget_->setObjectName(QStringLiteral("inputWidget_"));
    inputWidget_->setStyleSheet(
        QStringLiteral("#inputWidget_\n{ \n\tbackground-color: rgb(255, 255, 255); \n}"));
    auto* inputLayout = new QVBoxLayout(inputWidget_);
    inputLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    inputLayout->setSpacing(0);
    inputLayout->setContentsMargins(1, 1, 1, 1);
    toolWidget_ = new QWidget(inputWidget_);
    toolWidget_->setObjectName(QStringLiteral("toolWidget_"));
    toolWidget_->setFixedHeight(38);
    auto* toolLayout = new QHBoxLayout(toolWidget_);
    toolLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    toolLayout->setSpacing(6);
    toolLayout->setContentsMargins(toolLayout->contentsMargins().left(), 0, 20, 0);
    cbSize_ = new QSkinComboBox(toolWidget_);
    cbSize_->setObjectName(QStringLiteral("cbSize_"));
    cbSize_->setFixedSize(55, 24);
    toolLayout->addWidget(cbSize_);
    btnColor_ = new QSkinColorButton(toolWidget_);
    btnColor_->setObjectName(QStringLiteral("btnColor_"));
    btnColor_->setFixedSize(40, 24);
    toolLayout->addWidget(btnColor_);
    const auto toggle = [this](const char* name) {
        auto* button = new QSkinToggleButton(toolWidget_);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(24, 24);
        button->setCheckable(true);
        return button;
    };
    btnBold_ = toggle("btnBold_");
    btnUnderLine_ = toggle("btnUnderLine_");
    btnStrikeOut_ = toggle("btnStrikeOut_");
    for (QWidget* w : { btnBold_, btnUnderLine_, btnStrikeOut_ })
        toolLayout->addWidget(w);
    emojiButton_ = new QSkinButton(toolWidget_);
    emojiButton_->setObjectName(QStringLiteral("emojiButton_"));
    emojiButton_->setFixedSize(40, 24);
    toolLayout->addWidget(emojiButton_);
    toolLayout->addStretch(1);
    clearButton_ = new QSkinButton(toolWidget_);
    clearButton_->setObjectName(QStringLiteral("clearButton_"));
    // As wide as its text needs: in English and other languages it is
    // longer than the 60 pixels of the shortest.
    clearButton_->setFixedHeight(24);
    clearButton_->setMinimumWidth(60);
    toolLayout->addWidget(clearButton_);
    inputLayout->addWidget(toolWidget_);
    inputEdit_ = new ContentsEdit(inputWidget_);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setMinimumHeight(28);
    inputEdit_->setFrameShape(QFrame::NoFrame);
    inputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    inputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputLayout->addWidget(inputEdit_, 1);
    boxInfosWidget_ = new QWidget(inputWidget_);
    boxInfosWidget_->setObjectName(QStringLiteral("boxInfosWidget_"));
    auto* boxLayout = new QVBoxLayout(boxInfosWidget_);
    boxLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    boxLayout->setSpacing(6);
    boxLayout->setContentsMargins(11, 11, 11, 11);
    voteBoxInfoWidget_ = new BoxInfoWidget(boxInfosWidget_);
    voteBoxInfoWidget_->setObjectName(QStringLiteral("voteBoxInfoWidget_"));
    boxLayout->addWidget(voteBoxInfoWidget_);
    inputLayout->addWidget(boxInfosWidget_);
    boxInfosWidget_->hide();
    verticalLayout_2_->addWidget(inputWidget_, 1);

    imageWidgetToggleBtn_ = new QSkinToggleButton(this);
    imageWidgetToggleBtn_->setObjectName(QStringLiteral("imageWidgetToggleBtn_"));
    imageWidgetToggleBtn_->setMaximumHeight(10);
    imageWidgetToggleBtn_->setMinimumHeight(10);
    imageWidgetToggleBtn_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    imageWidgetToggleBtn_->setCheckable(true);
    verticalLayout_2_->addWidget(imageWidgetToggleBtn_);

    imageWidget_ = new QWidget(this);
    imageWidget_->setObjectName(QStringLiteral("imageWidget_"));
    imageWidget_->setFixedHeight(111);
    imageWidget_->setStyleSheet(
        QStringLiteral("QWidget#fileWidget_{ background-color: rgb(255, 255, 255); }"));
    auto* imageLayout = new QVBoxLayout(imageWidget_);
    imageLayout->setObjectName(QStringLiteral("verticalLayout"));
    imageLayout->setSpacing(0);
    imageLayout->setContentsMargins(1, 0, 1, 0);
    imageList_ = new ImageAttachList(imageWidget_);
    imageList_->setObjectName(QStringLiteral("imageList_"));
    imageList_->setFrameShape(QFrame::NoFrame);
    imageList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageList_->setDropIndicatorShown(false);
    imageList_->setDragDropMode(QAbstractItemView::DragDrop);
    imageList_->setViewMode(QListView::IconMode);
    imageLayout->addWidget(imageList_);
    verticalLayout_2_->addWidget(imageWidget_);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(50);
    buttonWidget_->setStyleSheet(
        QStringLiteral("QWidget#buttonWidget_{ background-color: rgb(249, 249, 249); }"));
    buttonLayout_ = new QHBoxLayout(buttonWidget_);
    buttonLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    buttonLayout_->setSpacing(6);
    buttonLayout_->setContentsMargins(8, 0, 8, 0);
    verticalLayout_2_->addWidget(buttonWidget_);
}

void AddNewFeedDlg::SetupButtons()
{
    // One sprite holds the file, drive and capture buttons, a row of four
    // states each.
    const QString sprite = QStringLiteral("btn_file_capture.png");
    imageButton_ = countButton(buttonWidget_, "imageButton_", ResourcePixmap(sprite, QRect(0, 0, 139, 34)));
    cloudButton_ = countButton(buttonWidget_, "cloudButton_", ResourcePixmap(sprite, QRect(0, 35, 139, 34)));
    captureButton_
        = skinnedButton(buttonWidget_, "captureButton_", 34, ResourcePixmap(sprite, QRect(0, 70, 139, 34)));
    auto* line = new QFrame(buttonWidget_);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedSize(5, 8);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: #777777"));
    const QString toolbox = QStringLiteral("btn_attach_toolbox.png");
    scheduleButton_
        = skinnedButton(buttonWidget_, "scheduleButton_", 30, ResourcePixmap(toolbox, QRect(0, 0, 123, 30)));
    todoButton_
        = skinnedButton(buttonWidget_, "todoButton_", 30, ResourcePixmap(toolbox, QRect(0, 31, 123, 30)));
    voteButton_ = skinnedButton(buttonWidget_, "voteButton_", 34,
                                ResourcePixmap(QStringLiteral("btn_attach_vote.png"), QRect(0, 0, 139, 34)));
    forcingPushButton_ = new QSkinToggleButton(buttonWidget_);
    forcingPushButton_->setObjectName(QStringLiteral("forcingPushButton_"));
    forcingPushButton_->setFixedSize(16, 16);
    forcingPushButton_->setCheckable(true);
    const QPixmap alarm = ResourcePixmap(QStringLiteral("btn_alarm.png"));
    if (!alarm.isNull())
        forcingPushButton_->SetSkinPixmap(alarm);
    forcingPushButton_->setChecked(false);
    pushLabelSpacer_ = new QSpacerItem(60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    writetButton_ = new QSkinButton(buttonWidget_);
    writetButton_->setObjectName(QStringLiteral("writetButton_"));
    writetButton_->setFixedSize(70, 30);
    writetButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_blue_s.png")), false);
    writetButton_->sliceWidths[0] = 15;
    writetButton_->sliceWidths[1] = 1;
    writetButton_->sliceWidths[2] = 15;
    writetButton_->SetFontPointSize(AppFont::ScaledSize(9, true));
    writetButton_->SetFontBold(true);
    writetButton_->textColor = Qt::white;
    writetButton_->setText(tr("Post"));
    writetButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));

    for (QWidget* w : std::initializer_list<QWidget*> { imageButton_, cloudButton_, captureButton_, line,
                                                        scheduleButton_, todoButton_, voteButton_ })
        buttonLayout_->addWidget(w);
    buttonLayout_->addStretch(1);
    buttonLayout_->addWidget(forcingPushButton_);
    buttonLayout_->addItem(pushLabelSpacer_);
    buttonLayout_->addWidget(writetButton_);

    connect(imageButton_, &QPushButton::clicked, this, &AddNewFeedDlg::OnImageButtonClicked);
    connect(cloudButton_, &QPushButton::clicked, this, &AddNewFeedDlg::OnCloudButtonClicked);
    connect(captureButton_, &QPushButton::clicked, this, &AddNewFeedDlg::OnCaptureButtonClicked);
    for (QSkinButton* button : { scheduleButton_, todoButton_ }) {
        button->hide();
        connect(button, &QPushButton::clicked, button, [button] {
            button->badgeText = button->badgeText.isEmpty() ? QStringLiteral("N") : QString();
            button->update();
        });
    }
    vote_ = std::make_unique<ComposerVote>(teamId, this, boxInfosWidget_, voteBoxInfoWidget_, voteButton_,
                                           false);
    connect(voteButton_, &QPushButton::clicked, this, &AddNewFeedDlg::OpenVoteEditor);
    connect(forcingPushButton_, &QPushButton::clicked, this, &AddNewFeedDlg::OnForcingPushButtonClicked);
    connect(writetButton_, &QPushButton::clicked, this, &AddNewFeedDlg::OnWriteFeedButtonClicked);
    OnLanguageChanged();
}

void AddNewFeedDlg::SetupFormatTools()
{
    cbSize_->setFont(AppFont(cbSize_).SetPointSize(9, true).SetBold(true));
    QStringList sizes { QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"),
                        QStringLiteral("12") };
    for (int size : QFontDatabase::standardSizes()) {
        if (size > 13)
            sizes << QString::number(size);
    }
    cbSize_->addItems(sizes);
    cbSize_->setCurrentIndex(
        cbSize_->findText(QString::number(AppFont::ScaledSize(kDefaultPointSize, false))));
    ComposerTextTools::Tools tools;
    tools.editor = inputEdit_;
    tools.size = cbSize_;
    tools.color = btnColor_;
    tools.bold = btnBold_;
    tools.underline = btnUnderLine_;
    tools.strikeOut = btnStrikeOut_;
    tools.emoji = emojiButton_;
    // The picker reaches one pixel over the button's bottom edge.
    tools.emojiOverlap = 1;
    tools_ = std::make_unique<ComposerTextTools>(tools);
    clearButton_->SetFontPointSize(AppFont::ScaledSize(9, true));
    clearButton_->textColor = QColor(75, 75, 75);
    connect(clearButton_, &QPushButton::clicked, inputEdit_, &ContentsEdit::OnClearStyle);
    OnLanguageChanged();
}

// ---------------------------------------------------------------- modes and groups

void AddNewFeedDlg::SetEditMode(int mode)
{
    editMode = mode;
    UpdateTitle();
    // A changed post keeps its vote as it was.
    vote_->SetReadOnly(mode == EditModeModify);
    if (mode == EditModeModify) {
        // A stored post's changes open again over that post, not as a new one.
        if (draftGuard_)
            draftGuard_->SetKeptFields(
                QStringLiteral("post edit"),
                [this] {
                    return QJsonObject { { QStringLiteral("team"), double(teamId) },
                                         { QStringLiteral("feed"), double(sourceFeed.feed) } };
                },
                [this] { return QList<QWidget*> { inputEdit_ }; });
        connect(this, &AddNewFeedDlg::sig_PutFeed, this, &AddNewFeedDlg::RefreshAfterModify);
        teamCombo_->hide();
        forcingPushButton_->hide();
    } else {
        connect(this, &AddNewFeedDlg::sig_PostFeed, this, &AddNewFeedDlg::RefreshAfterPost);
    }
}

void AddNewFeedDlg::UpdateTitle()
{
    const QString team = TeamPool::instance()->GetTeamName(quint64(teamId));
    const QString mode = editMode == EditModeModify ? tr("Modify Feed")
        : editMode == EditModeCopy                  ? tr("Copy Feed")
                                                    : tr("Add Feed");
    setWindowTitle(mode + QStringLiteral(" [%0]").arg(team));
}

void AddNewFeedDlg::RefreshAfterPost(qlonglong group)
{
    Header()->RefreshFeedPanes(group);
}

void AddNewFeedDlg::RefreshAfterModify(qlonglong team, qulonglong group, qulonglong feed)
{
    Header()->RequestMediaFeeds(team, qint64(group), qint64(feed));
    Header()->RefreshFeedDetail(qint64(feed));
}

void AddNewFeedDlg::SetGroupList(const QVector<feedgroups_info>& groups, qint64 select)
{
    const QSignalBlocker blocker(teamCombo_);
    teamCombo_->clear();
    // The placeholder carries a value of its own (no group): a row without
    // data is not painted at all.
    teamCombo_->addItem(tr("Select group."), QVariant(0));
    teamCombo_->setCurrentIndex(0);
    for (const feedgroups_info& group : groups) {
        if (group.feedgroup == 0)
            continue;
        teamCombo_->addItem(group.groupname, QVariant::fromValue(group));
        if (select != 0 && group.feedgroup == select)
            teamCombo_->setCurrentIndex(teamCombo_->count() - 1);
    }
    if (teamCombo_->count() == 2)
        teamCombo_->setCurrentIndex(1);
    const feedgroups_info chosen = ChosenGroup();
    if (chosen.team != 0 && chosen.feedgroup != 0) {
        inputEdit_->teamId = chosen.team;
        inputEdit_->groupId = chosen.feedgroup;
    }
    UpdatePlaceholder();
    inputEdit_->update();
}

feedgroups_info AddNewFeedDlg::ChosenGroup() const
{
    const QVariant data = teamCombo_->currentData(Qt::UserRole);
    return data.canConvert<feedgroups_info>() ? data.value<feedgroups_info>() : feedgroups_info();
}

void AddNewFeedDlg::OnGroupComboChanged(int index)
{
    if (index < 0)
        return;
    UpdatePlaceholder();
    const feedgroups_info group = ChosenGroup();
    if (group.feedgroup != 0) {
        inputEdit_->teamId = group.team;
        inputEdit_->groupId = group.feedgroup;
    }
}

void AddNewFeedDlg::UpdatePlaceholder()
{
    const feedgroups_info group = ChosenGroup();
    if (group.team != 0 && group.feedgroup != 0)
        inputEdit_->setPlaceholderText(tr("Leave a message for colleagues in %0!").arg(group.groupname));
    else
        inputEdit_->setPlaceholderText(tr("After you select a group to post convey to your colleagues!"));
}

void AddNewFeedDlg::SetFeedData(const feed_info& feed)
{
    sourceFeed = feed;
    inputEdit_->teamId = feed.team;
    inputEdit_->groupId = feed.feedgroup;
}

// ---------------------------------------------------------------- format tools

void AddNewFeedDlg::OnToolSize(const QString& text)
{
    tools_->ApplySize(text);
}

void AddNewFeedDlg::OnToolBold()
{
    tools_->ApplyBold();
}

void AddNewFeedDlg::OnToolUnderline()
{
    tools_->ApplyUnderline();
}

void AddNewFeedDlg::OnToolStrikeOut()
{
    tools_->ApplyStrikeOut();
}

void AddNewFeedDlg::OnToolColor()
{
    tools_->PickColor();
}

void AddNewFeedDlg::OnApplyColor(QColor col)
{
    tools_->ApplyColor(col);
}

void AddNewFeedDlg::CurrentCharFormatChanged(const QTextCharFormat& format)
{
    tools_->FollowFormat(format);
}

void AddNewFeedDlg::OnEmojiPick()
{
    tools_->ToggleEmojiPicker();
}

void AddNewFeedDlg::OnEditEscape()
{
    inputEdit_->HideTagPopups();
}

// ---------------------------------------------------------------- the attachment area

void AddNewFeedDlg::AdjustControl()
{
    const int height = imageList_->ContentHeight();
    if (height > 0) {
        imageWidget_->setFixedHeight(qMin(height, DpiScaled(210)));
        imageList_->doItemsLayout();
    }
    if (!cloudButton_->isHidden()) {
        imageButton_->count = imageList_->CountItems();
        cloudButton_->count = imageList_->CountFiles();
    } else {
        imageButton_->count = imageList_->count();
    }
    imageButton_->update();
    cloudButton_->update();
    inputWidget_->update();
}

void AddNewFeedDlg::OnImageWidgetToggled()
{
    imageList_->doItemsLayout();
    emit imageList_->sig_NeedToAdjust();
    imageWidget_->setVisible(imageWidget_->isHidden());
    imageWidgetToggleBtn_->update();
}

void AddNewFeedDlg::OnShowListWidget()
{
    if (imageWidget_->isHidden())
        OnImageWidgetToggled();
    emit imageList_->sig_NeedToAdjust();
}

// ---------------------------------------------------------------- painting

void AddNewFeedDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(242, 242, 242));
}

bool AddNewFeedDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    if (watched == inputWidget_ || watched == imageWidget_) {
        // The white of the input panel comes from its style sheet.
        if (watched == inputWidget_) {
            QPainter fill(inputWidget_);
            fill.fillRect(inputWidget_->rect(), Qt::white);
        }
        paintLines(static_cast<QWidget*>(watched), true, true, false);
        return true;
    }
    if (watched == toolWidget_) {
        paintLines(toolWidget_, false, false, true);
        return true;
    }
    if (watched == imageWidgetToggleBtn_) {
        {
            QPainter painter(imageWidgetToggleBtn_);
            painter.fillRect(imageWidgetToggleBtn_->rect(), Qt::white);
            const QPixmap& divider = imageWidget_->isVisible() ? dividerPixmaps[1] : dividerPixmaps[0];
            const QRect r = imageWidgetToggleBtn_->rect();
            painter.drawPixmap(r.center() - QPoint(divider.width() / 2, divider.height() / 2), divider);
        }
        paintLines(imageWidgetToggleBtn_, true, true, false);
        return true;
    }
    if (watched == buttonWidget_) {
        {
            QPainter painter(buttonWidget_);
            painter.fillRect(buttonWidget_->rect(), Qt::white);
            // Painted only: its space was laid out with its text.
            const QRect label = PushLabelRect();
            if (!label.isEmpty()) {
                painter.setFont(PushLabelFont());
                painter.setPen(QColor(150, 150, 150));
                painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, pushLabel_);
            }
        }
        paintLines(buttonWidget_, true, true, true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- first show, language, close

void AddNewFeedDlg::showEvent(QShowEvent* event)
{
    if (firstShow) {
        firstShow = false;
        PrepareFirstShow();
    }
    QWidget::showEvent(event);
}

void AddNewFeedDlg::PrepareFirstShow()
{
    SetScrollBarStyle(inputEdit_);
    SetScrollBarStyle(imageList_);
    if (editMode == EditModeModify) {
        voteButton_->hide();
        LoadSourceFeed();
    } else if (editMode == EditModeCopy) {
        LoadSourceFeed();
    }
    if (imageList_->count() == 0) {
        imageList_->doItemsLayout();
        emit imageList_->sig_NeedToAdjust();
        OnImageWidgetToggled();
    }
    AdjustControl();
    inputEdit_->setFocus();
}

void AddNewFeedDlg::LoadSourceFeed()
{
    const QVector<qint64> members = idsOf(sourceFeed.tagusers);
    if (sourceFeed.type == 2)
        inputEdit_->SetContentsHtml(sourceFeed.content, &members, true);
    else
        inputEdit_->SetContentsText(sourceFeed.content, &members, true);
    inputEdit_->moveCursor(QTextCursor::End);
    inputEdit_->ResetCurrentFormat();
    if (!sourceFeed.files.isEmpty() && imageList_->AddServerFiles(sourceFeed.files))
        emit imageList_->sig_Show();
    if (sourceFeed.vote.IsValid())
        vote_->Attach(sourceFeed.vote);
}

void AddNewFeedDlg::OnLanguageChanged()
{
    if (editMode >= 0 && !windowTitle().isEmpty())
        UpdateTitle();
    if (writetButton_) {
        writetButton_->setText(busy ? tr("Cancel") : tr("Post"));
        if (!busy)
            writetButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        UpdatePostToolTip();
    }
    if (clearButton_)
        clearButton_->setText(tr("Clear Style"));
    if (teamCombo_ && teamCombo_->count() > 0)
        teamCombo_->setItemText(0, tr("Select group."));
    if (inputEdit_)
        UpdatePlaceholder();
    if (imageButton_) {
        imageButton_->setToolTip(tr("File attach button"));
        // The Tarvo edition's button opens its groupware folder, not the drive.
        cloudButton_->setToolTip(ConfiguredEdition() == 3 ? tr("Open DOVRA folder")
                                                          : tr("Attach From Drive"));
        captureButton_->setToolTip(tr("Screen Capture button"));
        scheduleButton_->setToolTip(tr("Attach Schedule"));
        todoButton_->setToolTip(tr("Attach Task"));
        voteButton_->setToolTip(tr("Attach Vote"));
        forcingPushButton_->setToolTip(tr("Compulsory notification"));
        LayOutPushLabel();
    }
    if (btnBold_ && !btnBold_->shortcut().isEmpty()) {
        btnBold_->setToolTip(shortcutToolTip(tr("bold"), btnBold_->shortcut()));
        btnUnderLine_->setToolTip(shortcutToolTip(tr("underline"), btnUnderLine_->shortcut()));
        btnStrikeOut_->setToolTip(shortcutToolTip(tr("strike through"), btnStrikeOut_->shortcut()));
    }
}

QFont AddNewFeedDlg::PushLabelFont() const
{
    return AppFont(buttonWidget_).SetPointSize(9, true).SetBold(false);
}

// The spacer behind the forcing push button takes the label's width, once
// for each text: resized from the paint, it moved the buttons while the text
// was drawn, and the text ran under the Post button until the next paint.
void AddNewFeedDlg::LayOutPushLabel()
{
    if (!pushLabelSpacer_ || !buttonLayout_)
        return;
    pushLabel_ = tr("Forcing Push");
    const int width = QFontMetrics(PushLabelFont()).horizontalAdvance(pushLabel_) + 11;
    if (pushLabelSpacer_->sizeHint().width() == width)
        return;
    pushLabelSpacer_->changeSize(width, pushLabelSpacer_->sizeHint().height(), QSizePolicy::Fixed,
                                 QSizePolicy::Minimum);
    buttonLayout_->invalidate();
}

QRect AddNewFeedDlg::PushLabelRect() const
{
    if (editMode == EditModeModify || !forcingPushButton_ || pushLabel_.isEmpty())
        return QRect();
    const QRect button = forcingPushButton_->geometry();
    const int width = QFontMetrics(PushLabelFont()).horizontalAdvance(pushLabel_);
    return QRect(button.right() + 4, button.top() - 10, width, button.height() + 20);
}

void AddNewFeedDlg::UpdatePostToolTip()
{
    writetButton_->setToolTip(shortcutToolTip(writetButton_->text(), writetButton_->shortcut()));
}

void AddNewFeedDlg::forceClose()
{
    if (CloseModalAbove(this)) {
        QTimer::singleShot(100, this, &AddNewFeedDlg::forceClose);
        return;
    }
    draftGuard_->Release();
    close();
}

void AddNewFeedDlg::closeEvent(QCloseEvent* event)
{
    if (!draftGuard_->Released()) {
        if (inputEdit_->HideTagPopups()) {
            event->ignore();
            return;
        }
        const QPointer<AddNewFeedDlg> self(this);
        askingToCancel = true;
        const bool discard = draftGuard_->MayClose();
        if (!self)
            return;
        askingToCancel = false;
        if (!discard) {
            const bool deferred = postDeferred;
            postDeferred = false;
            if (deferred)
                SendPost();
            event->ignore();
            return;
        }
        if (busy)
            SetBusy(false);
        tools_->CloseEmojiPicker();
    }
    attachments_->CloseCapture();
    vote_->CloseEditor();
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- attachments

void AddNewFeedDlg::TakeLocalFiles(const QStringList& paths)
{
    if (imageList_->AddFiles(paths))
        emit imageList_->sig_Show();
}

void AddNewFeedDlg::TakeStoredFiles(const QVector<file_info>& files)
{
    OnCloudAttach(files);
}

bool AddNewFeedDlg::HoldsLocalFile(const QString& absolutePath) const
{
    return AttachListHolds(*imageList_, absolutePath);
}

int AddNewFeedDlg::FileCount() const
{
    return imageList_->count();
}

void AddNewFeedDlg::TakePicture(const QPixmap& pixmap)
{
    OnCaptureImage(pixmap);
}

void AddNewFeedDlg::TakeDroppedUrls(QList<QUrl>& urls)
{
    emit sig_DropFile(urls);
}

bool AddNewFeedDlg::DriveTeam(qint64* team)
{
    const feedgroups_info group = ChosenGroup();
    if (group.feedgroup == 0) {
        MsgBox::InformationWithIcon(this, appTitle(), tr("Please select feed group."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return false;
    }
    *team = group.team;
    return true;
}

void AddNewFeedDlg::OnImageButtonClicked()
{
    if (!busy)
        attachments_->PickFiles();
}

void AddNewFeedDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!attachments_->DragEnter(event))
        QWidget::dragEnterEvent(event);
}

void AddNewFeedDlg::dropEvent(QDropEvent* event)
{
    if (!attachments_->Drop(event))
        QWidget::dropEvent(event);
}

void AddNewFeedDlg::OnEditDropFile(QList<QUrl>& urls)
{
    attachments_->AddDroppedUrls(urls);
}

void AddNewFeedDlg::OnCloudButtonClicked()
{
    if (!busy)
        attachments_->OpenDrive();
}

void AddNewFeedDlg::OnCloudAttach(const QVector<file_info>& files)
{
    if (busy)
        return;
    if (imageList_->AddServerFiles(files))
        emit imageList_->sig_Show();
}

void AddNewFeedDlg::OnCaptureButtonClicked()
{
    if (!busy)
        attachments_->ShowCapture();
}

void AddNewFeedDlg::OnCaptureImage(const QPixmap& pixmap)
{
    if (!pixmap.isNull())
        ShowImagePreview(pixmap);
}

void AddNewFeedDlg::ShowImagePreview(const QPixmap& pixmap)
{
    const feedgroups_info group = ChosenGroup();
    attachments_->ShowPreview(pixmap, group.groupname, group.team);
}

PreViewDlg* AddNewFeedDlg::Preview() const
{
    return attachments_->Preview();
}

MyCloudDlg* AddNewFeedDlg::DrivePicker() const
{
    return attachments_->DrivePicker();
}

QStringList AddNewFeedDlg::ClipFiles() const
{
    return attachments_->ClipFiles();
}

void AddNewFeedDlg::AttachStorageFiles(const QVector<file_info>& files)
{
    // One request for all of them: the service copies each file once.
    post_storage_files_Arg arg;
    arg.team = teamId;
    arg.files = files;
    for (const file_info& file : files) {
        if (file.feedgroup != 0) {
            storage_feed_ref_info feed;
            feed.feed = file.feed;
            feed.reply = file.reply;
            feed.ids = { file.id };
            auto group
                = std::find_if(arg.groups.begin(), arg.groups.end(),
                               [&](const storage_group_ref_info& g) { return g.group == file.feedgroup; });
            if (group == arg.groups.end()) {
                storage_group_ref_info entry;
                entry.group = file.feedgroup;
                arg.groups.append(entry);
                group = arg.groups.end() - 1;
            }
            group->feeds.append(feed);
        } else if (file.room != 0) {
            auto room = std::find_if(arg.rooms.begin(), arg.rooms.end(),
                                     [&](const storage_room_ref_info& r) { return r.room == file.room; });
            if (room == arg.rooms.end()) {
                storage_room_ref_info entry;
                entry.room = file.room;
                arg.rooms.append(entry);
                room = arg.rooms.end() - 1;
            }
            room->msgs.append(file.msg);
        } else if (file.note != 0) {
            auto note = std::find_if(arg.notes.begin(), arg.notes.end(),
                                     [&](const storage_note_ref_info& n) { return n.note == file.note; });
            if (note == arg.notes.end()) {
                storage_note_ref_info entry;
                entry.note = file.note;
                arg.notes.append(entry);
                note = arg.notes.end() - 1;
            }
            note->ids.append(file.id);
        }
    }
    if (!api.post_storage_files(arg, this, &AddNewFeedDlg::_post_storage_files_finished)) {
        MsgBox::Information(this, appTitle(), tr("It failed to save it to %0.").arg(tr("My Drive")));
        if (!isVisible())
            forceClose();
    }
}

void AddNewFeedDlg::_post_storage_files_finished(void* userData, post_storage_files_Ret* record)
{
    if (auto* self = static_cast<AddNewFeedDlg*>(userData))
        self->OnStorageFilesSaved(record);
}

void AddNewFeedDlg::OnStorageFilesSaved(post_storage_files_Ret* record)
{
    const QString title = appTitle();
    switch (record->result) {
    case 0: {
        QVector<file_info> files = record->arg.files;
        for (file_info& file : files) {
            for (const storage_upload_info& pair : qAsConst(record->files)) {
                if (pair.origin == file.id) {
                    file.id = pair.id;
                    break;
                }
            }
        }
        if (imageList_->AddServerFiles(files))
            emit imageList_->sig_Show();
        show();
        return;
    }
    case 6:
        return;
    case 9:
        MsgBox::Information(this, title,
                            tr("You can not save due to insufficient %0 space.").arg(tr("My Drive")));
        break;
    case 406:
        MsgBox::Information(this, title, tr("The original file has expired and cannot be loaded."));
        break;
    default:
        MsgBox::Information(this, title, tr("It failed to save it to %0.").arg(tr("My Drive")));
        break;
    }
    // Files forwarded into a window not yet shown: without them there is
    // nothing to show, and a hidden editor would swallow the next forward.
    if (!isVisible())
        forceClose();
}

// ---------------------------------------------------------------- the vote and the push

void AddNewFeedDlg::OpenVoteEditor()
{
    vote_->OpenEditor();
}

void AddNewFeedDlg::AttachVote(const vote_info& vote)
{
    vote_->Attach(vote);
}

const vote_info& AddNewFeedDlg::AttachedVote() const
{
    return vote_->Attached();
}

void AddNewFeedDlg::ShowVoteBox()
{
    vote_->Show();
}

void AddNewFeedDlg::RemoveVote()
{
    vote_->AskToRemove();
}

void AddNewFeedDlg::OnForcingPushButtonClicked()
{
    MsgBox::InformationWithIcon(
        this, appTitle(),
        forcingPushButton_->isChecked() ? tr("It was set the forcing push settings.")
                                        : tr("It was release the forcing push settings."),
        QMessageBox::Ok, QMessageBox::NoButton, ResourcePixmap(QStringLiteral("icon_alert_alarm.png")));
}

// ---------------------------------------------------------------- posting

void AddNewFeedDlg::OnWriteFeedButtonClicked()
{
    inputEdit_->HideTagPopups();
    if (busy) {
        SetBusy(false);
        // The transfer in flight ends now, not at its next progress report:
        // its last bytes may be out already. The row goes up anew next time.
        if (uploadApi.PendingRequestCount() > 0) {
            uploadApi.CancelAllRequests();
            uploadingRow_ = nullptr;
            attachments_->Tell(ComposerAttachments::Notice::Cancelled);
        }
        return;
    }
    if (api.PendingRequestCount() > 0 || uploadApi.PendingRequestCount() > 0)
        return;
    OnStartWrite();
}

void AddNewFeedDlg::OnStartWrite()
{
    if (startWriteRunning)
        return;
    struct Guard
    {
        Guard() { startWriteRunning = true; }
        ~Guard() { startWriteRunning = false; }
    } guard;
    const QString title = appTitle();
    const QPointer<AddNewFeedDlg> self(this);
    const bool blank = inputEdit_->toPlainText().trimmed().isEmpty();
    if (blank && !(editMode == EditModeAdd && (imageList_->count() > 0 || AttachedVote().IsValid()))) {
        MsgBox::InformationWithIcon(this, title, tr("Please input contents."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return;
    }
    const feedgroups_info group = ChosenGroup();
    if (editMode != EditModeModify && (group.team == 0 || group.feedgroup == 0)) {
        MsgBox::InformationWithIcon(this, title, tr("Please select feed group."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return;
    }
    if (editMode != EditModeModify && !group.writable) {
        MsgBox::Information(this, title, tr("Select group is no have to a permission."));
        return;
    }
    attachments_->CloseDrivePicker();
    if (HasPendingUpload()) {
        // The QB edition has the files to upload searched for personal
        // information first.
        QStringList pending;
        for (ImageAttachListItem* row : imageList_->GetAttachments()) {
            if (row->fileId.isEmpty() && !row->path.isEmpty())
                pending << row->path;
        }
        if (!attachments_->InspectFiles(pending))
            return;
        if (!attachments_->QueryStorage(api, editMode == EditModeModify ? sourceFeed.team : group.team))
            attachments_->Tell(ComposerAttachments::Notice::UnknownError);
        return;
    }
    postFiles.clear();
    for (ImageAttachListItem* row : imageList_->GetAttachments()) {
        if (!row->fileId.isEmpty()) {
            file_info file;
            file.id = row->fileId;
            postFiles.append(file);
        }
    }
    SendPost();
}

bool AddNewFeedDlg::HasPendingUpload() const
{
    for (ImageAttachListItem* row : imageList_->GetAttachments()) {
        if (row->fileId.isEmpty() && !row->path.isEmpty())
            return true;
    }
    return false;
}

void AddNewFeedDlg::StorageAnswered(int result, qint64 team, qint64 used)
{
    if (result != 0)
        return;
    if (imageList_->count() == 0) {
        SendPost();
        return;
    }
    QVector<qint64> sizes;
    for (ImageAttachListItem* row : imageList_->GetAttachments()) {
        const QFileInfo info(row->path);
        if (row->fileId.isEmpty() && !info.isSymLink() && !info.isDir())
            sizes.append(info.size());
    }
    if (!attachments_->PlanFits(team, used, sizes))
        return;
    uploadQueue = imageList_->GetAttachments();
    SetBusy(true);
    UploadNext();
}

bool AddNewFeedDlg::UploadNext()
{
    const feedgroups_info group = ChosenGroup();
    while (!uploadQueue.isEmpty()) {
        ImageAttachListItem* row = uploadQueue.first();
        auto* veil = qobject_cast<AttachFilesTransferWidget*>(imageList_->itemWidget(row));
        if (!veil) {
            veil = new AttachFilesTransferWidget(imageList_);
            imageList_->setItemWidget(row, veil);
        }
        veil->SetState(1);
        veil->cancelled = false;
        if (!row->fileId.isEmpty()) {
            // Held by the service already (a drive file, or uploaded by an
            // earlier try): nothing to send.
            veil->Progress()->hide();
            file_info file;
            file.id = row->fileId;
            postFiles.append(file);
            uploadQueue.removeFirst();
            continue;
        }
        qint64 limit = 0;
        if (!attachments_->UploadSizeAllowed(row->path, &limit)) {
            SetBusy(false);
            attachments_->TellFileTooLarge(limit);
            return false;
        }
        veil->Progress()->show();
        veil->Progress()->setRange(0, 100);
        veil->Progress()->setValue(0);
        uploadingRow_ = row;
        const qint64 team = editMode == EditModeModify ? sourceFeed.team : group.team;
        const bool sent = SendAttachmentUpload<AddNewFeedDlg, &AddNewFeedDlg::UploadFinished>(
            uploadApi, team, UploadStash::Feed, row->path, veil,
            &AttachFilesTransferWidget::UpdateTransferProgress, this);
        if (!sent) {
            SetBusy(false);
            attachments_->Tell(ComposerAttachments::Notice::UploadFailed);
            return false;
        }
        return true;
    }
    // Every file is held by the service: the post follows while still busy.
    SendPost();
    return true;
}

void AddNewFeedDlg::UploadFinished(int result, const QVector<file_info>& files)
{
    if (result == 0) {
        // A success after a cancel comes too late.
        if (!busy)
            return;
        if (files.isEmpty() || files.first().id.isEmpty() || uploadQueue.isEmpty()
            || uploadQueue.first() != uploadingRow_) {
            // The service took the file but named none: nothing to post.
            SetBusy(false);
            attachments_->Tell(ComposerAttachments::Notice::UploadFailed);
            return;
        }
        ImageAttachListItem* row = uploadQueue.takeFirst();
        uploadingRow_ = nullptr;
        // Kept on the row: a retry after a failed post does not upload it again.
        row->fileId = files.first().id;
        row->owner = Header()->MyUserId();
        uploadedRows_.insert(row);
        attachments_->ForgetClipFile(row->path);
        postFiles.append(files.first());
        UploadNext();
        return;
    }
    uploadingRow_ = nullptr;
    const QPointer<AddNewFeedDlg> self(this);
    attachments_->TellUploadResult(result);
    if (self)
        SetBusy(false);
}

void AddNewFeedDlg::SetBusy(bool on)
{
    if (on)
        postFiles.clear();
    busy = on;
    for (QWidget* w : std::initializer_list<QWidget*> { teamCombo_, inputWidget_, imageButton_, cloudButton_,
                                                        captureButton_, scheduleButton_, todoButton_,
                                                        voteButton_, forcingPushButton_ })
        w->setEnabled(!on);
    writetButton_->setText(on ? tr("Cancel") : tr("Post"));
    if (!on)
        writetButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    else
        writetButton_->setShortcut(QKeySequence());
    imageList_->locked = on;
    for (ImageAttachListItem* row : imageList_->GetAttachments()) {
        if (auto* veil = qobject_cast<AttachFilesTransferWidget*>(imageList_->itemWidget(row)))
            veil->cancelled = !on;
    }
    UpdatePostToolTip();
}

void AddNewFeedDlg::SendPost()
{
    if (askingToCancel) {
        postDeferred = true;
        return;
    }
    {
        // A text the QB edition refuses stays in the window.
        const QPointer<AddNewFeedDlg> self(this);
        if (attachments_->ContainsPersonalInfo({ inputEdit_->toPlainText() }, 0)) {
            if (self)
                SetBusy(false);
            return;
        }
    }
    bool isHtml = false;
    QVector<TagRange> tags;
    QString contents = inputEdit_->ToPostContents(&isHtml, &tags);
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    SplitTagIds(tags, &tagusers, &tagfeeds);
    const feedgroups_info group = ChosenGroup();
    QList<QString> ids;
    for (const file_info& file : qAsConst(postFiles))
        ids.append(file.id);
    WriteTraceLog(1, QStringLiteral("AddNewFeedDlg::SendPost"), "[mode:%d files:%d]", editMode, ids.size());
    if (editMode == EditModeModify) {
        put_feed_Arg arg;
        arg.team = sourceFeed.team;
        arg.feed = sourceFeed.feed;
        arg.contentFormat = isHtml ? 2 : 1;
        arg.content = contents;
        arg.ids = ids;
        arg.tagusers = tagusers;
        arg.tagfeeds = tagfeeds;
        arg.feedgroup = sourceFeed.feedgroup;
        if (!api.put_feed(arg, this, &AddNewFeedDlg::_put_feed_finished))
            MsgBox::Information(this, appTitle(), tr("Modify fail. Please try again."));
        return;
    }
    const bool blank = inputEdit_->toPlainText().trimmed().isEmpty();
    if (blank && imageList_->count() > 0)
        contents = ComposerAttachments::FilesOnlyText();
    if (blank && AttachedVote().IsValid())
        contents += ComposerVote::VoteOnlyText();
    post_feed_Arg arg;
    arg.team = group.team;
    arg.feedgroup = group.feedgroup;
    arg.contentFormat = isHtml ? 2 : 1;
    arg.content = contents;
    arg.tagusers = tagusers;
    arg.tagfeeds = tagfeeds;
    arg.ids = ids;
    arg.push = forcingPushButton_->isChecked();
    if (AttachedVote().IsValid())
        arg.vote = AttachedVote();
    if (!api.post_feed(arg, this, &AddNewFeedDlg::_post_feed_finished))
        MsgBox::Information(this, appTitle(), tr("Post fail. Please try again."));
}

void AddNewFeedDlg::_post_feed_finished(void* userData, post_feed_Ret* record)
{
    if (auto* self = static_cast<AddNewFeedDlg*>(userData))
        self->OnPostFeedFinished(record);
}

void AddNewFeedDlg::_put_feed_finished(void* userData, put_feed_Ret* record)
{
    if (auto* self = static_cast<AddNewFeedDlg*>(userData))
        self->OnPutFeedFinished(record);
}

void AddNewFeedDlg::TellRefusal(int result, int errorCode, qint64 group, const QString& otherwise)
{
    // The service's error code first, then the result.
    const bool coded = errorCode == 1019 || errorCode == 1812;
    QString text = otherwise;
    if (errorCode == 1019)
        text = tr(
            "There is a problem with the attached vote and cannot be posted.\nPlease check your vote again.");
    else if (errorCode == 1812)
        text = tr("You cannot tag post numbers without permission.");
    else if (result == 403)
        text = tr("Select group is no have to a permission.");
    else if (result == 9)
        text = tr("You can not upload capacity is insufficient.");
    else if (result == 413)
        text = tr("Cannot send because contents is too much.");
    const QPointer<AddNewFeedDlg> self(this);
    MsgBox::Information(this, appTitle(), text);
    // The group list is read again: the permission may have changed.
    if (self && result == 403 && !coded)
        Header()->RequestFeedGroups(group);
}

void AddNewFeedDlg::OnPostFeedFinished(post_feed_Ret* record)
{
    if (record->result != 0) {
        TellRefusal(record->result, record->errorCode, record->arg.feedgroup,
                    tr("Post fail. Please try again."));
        return;
    }
    const post_feed_Arg arg = record->arg;
    const QPointer<AddNewFeedDlg> self(this);
    emit sig_PostFeed(arg.feedgroup);
    if (!self)
        return;
    const QVariantMap custom { { QStringLiteral("cd1"), QString::number(arg.team) } };
    const QString category = QStringLiteral("02_Groupfeed");
    const QString action = QStringLiteral("0202_Post_Create");
    Header()->GAnalyticsSendEvent(category, action, QStringLiteral("020201_All"), custom);
    bool local = false;
    bool drive = false;
    for (ImageAttachListItem* row : imageList_->GetAttachments()) {
        if (uploadedRows_.contains(row) || (row->fileId.isEmpty() && !row->path.isEmpty()))
            local = true;
        else if (!row->fileId.isEmpty())
            drive = true;
    }
    if (local)
        Header()->GAnalyticsSendEvent(category, action, QStringLiteral("020202_Attached_Local"), custom);
    if (drive)
        Header()->GAnalyticsSendEvent(category, action, QStringLiteral("020202_Attached_Cloud"), custom);
    if (arg.vote.IsValid())
        Header()->ShowVoteBox(arg.team);
    Header()->ShowTrayMessage(tr("Notice"), tr("Feed has posted."));
    forceClose();
}

void AddNewFeedDlg::OnPutFeedFinished(put_feed_Ret* record)
{
    if (record->result != 0) {
        TellRefusal(record->result, 0, record->arg.feedgroup, tr("Modify fail. Please try again."));
        return;
    }
    const put_feed_Arg arg = record->arg;
    const QPointer<AddNewFeedDlg> self(this);
    emit sig_PutFeed(arg.team, quint64(arg.feedgroup), quint64(arg.feed));
    if (self)
        forceClose();
}

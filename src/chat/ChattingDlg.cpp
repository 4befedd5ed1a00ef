/*
 * Runs one chat room's window: it pages messages into a list, sends text and files, tracks read
 * state and carries out room operations. Requests leave through api_, uploads through uploadApi_,
 * and the replies reach static callbacks that work on the window passed as self and ignore the
 * data once closing_ is set. room_ holds the room's record with its newest known message;
 * comparing that with the list's last row decides what is fetched next. SetRoomItem must come
 * before the first show, which asks the first page; start content waits until positioned_ is true.
 */
#include "chat/ChattingDlg.h"

#include "api/EdgeBaseLimits.h"
#include "api/EdgeConfig.h"
#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "api/records/team_records.h"
#include "api/records/user_presence_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/CustomData.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "chat/BottomButtonsWidget.h"
#include "chat/MsgKind.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/MsgPageMerger.h"
#include "chat/MsgRevertDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomMenuWidget.h"
#include "chat/RoomSearchWidget.h"
#include "chat/TranslucentMsgNoticeDlg.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/DebugDlg.h"
#include "common/LocalFileName.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "customer/DovraFolder.h"
#include "customer/EditionChecks.h"
#include "customer/MorvTalkUtil.h"
#include "customer/QBMessengerUtil.h"
#include "image/AttachFiles.h"
#include "image/DpiScale.h"
#include "image/MsgAttachWidget.h"
#include "image/PreViewDlg.h"
#include "image/ScreenCaptureWidget.h"
#include "org/QBClickPhoneMgr.h"
#include "org/TeamPool.h"
#include "pickers/JoinOtherDlg.h"
#include "pickers/UserPickerDlg.h"
#include "platform/DataFolders.h"
#include "platform/PrivateFiles.h"
#include "storage/MyCloudDlg.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DatePickWidget.h"
#include "widgets/DialogPositioner.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/EmoticonPickWidget.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/RoomMembersText.h"
#include "widgets/ScrollButtonListWidget.h"
#include "widgets/ScrollButtonWidget.h"
#include "widgets/SimpleTextEditDlg.h"
#include "widgets/SplitterHandleStyle.h"
#include "widgets/SplitterPaneFit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {

// Rows asked per page, and also the yardstick for what follows: a following page that brings 20
// rows and moves the list on is taken to have more behind it, and GoToNewestMessages reloads the
// list instead of paging when 20 or more messages lie below its end.
const int kPageSize = 20;
// Least time between two presence requests for the partner, however often the window is activated.
const int kPeerRequestMs = 60000;
const int kCloseRetryMs = 500;
// Bounds the wait for pending requests in closeEvent: three closes are put off by 500 ms, about
// 1.5 seconds together, and the fourth goes through even if a request still hangs.
const int kMaxCloseRetries = 3;
// Texts of this many code points or more are shown by their head while they are being sent; the
// request itself carries the whole text.
const int kTextCut = 256;
// The chat window has no style sheet: under one every widget of the window
// would be polished through Qt's style-sheet style. The program's menu
// rules go instead to each menu, pop-up or dialog opened with the window or
// one of its parts as parent, once, before its own rules, as when it took
// them from the window's sheet.
void giveMenuRules(QObject* child)
{
    // The property marks a child that has its rules, so a second polish does not put them in front
    // again. The type test has to come first, because the cast to QWidget relies on it, and
    // isWindow leaves embedded children without a sheet.
    static const char* const kGiven = "_zentro_menu_rules";
    if (!child->isWidgetType() || !static_cast<QWidget*>(child)->isWindow()
        || child->property(kGiven).toBool())
        return;
    child->setProperty(kGiven, true);
    auto* window = static_cast<QWidget*>(child);
    // The common rules go in front: between rules of equal weight the later one wins in a style
    // sheet, so the child's own rules still override them.
    window->setStyleSheet(MenuStyleRules() + window->styleSheet());
}

// Every chat window is placed from the same shared rectangle.
QRect lastGeometry;

// One for every chat window's splitter, for the run.
QStyle* splitterStyle()
{
    // The application object owns the style. The guarded pointer turns null when that owner goes,
    // so a later application in the same process gets a new style and not a dangling pointer.
    static QPointer<SplitterHandleStyle> style;
    if (!style)
        style = new SplitterHandleStyle(Qt::white, QColor(0xDB, 0xDB, 0xDB),
                                        QStringLiteral(":/Zentro/image/divider_w.png"), qApp);
    return style;
}

QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

bool debugOn()
{
    GlobalConfig* config = GlobalConfig::instance();
    return config && config->GetDebug();
}

qint64 myUserId()
{
    return Header()->MyUserId();
}

// The job title and position as the header shows them.
QString jobText(const user_info& user)
{
    // A title "Manager" with position "Lead" gives "Manager/Lead"; with hideDuplicatePosition set,
    // two equal values give the value once; a single filled field stands alone. The two-argument
    // arg fills both places in one pass, so a title that itself contains "%1" is not taken for a
    // place to fill.
    if (!user.job_title.isEmpty() && !user.position.isEmpty()) {
        const AppConfig* config = AppConfig::instance();
        if (config && config->hideDuplicatePosition && user.job_title == user.position)
            return user.job_title;
        return QStringLiteral("%0/%1").arg(user.job_title, user.position);
    }
    return user.job_title.isEmpty() ? user.position : user.job_title;
}

QSkinButton* skinButton(QWidget* parent, const QString& name, const QSize& size)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(name);
    button->setFixedSize(size);
    // Reached by Tab (a click leaves the keyboard in the input) and pressed
    // by Space or Enter; the button draws its focus frame.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(true);
    return button;
}

// The whole text or, for a row that holds only its head, the head.
bool sameText(const msg_info& row, const QString& text)
{
    // The test for empty content matters, because every text starts with the empty string: a
    // truncated row without a head would otherwise match whatever was sent. A truncated row
    // compares by its head, so two long texts with the same head count as equal here.
    return row.content == text || (row.isTruncated && !row.content.isEmpty() && text.startsWith(row.content));
}

} // namespace

// Builds the form first and wires it afterwards, since merger_ works on the model of the list that
// BuildForm makes and the SetUp functions dress widgets that must exist. The room is not known yet
// at this point; SetRoomItem brings it, and the first page of messages is asked from showEvent.
ChattingDlg::ChattingDlg(qint64 teamId, QWidget* parent) : QWidget(parent), team_(teamId)
{
    // The window's ground is the skin's, whatever the desktop's palette.
    SetSkinPalette(this);
    // The record carries the team from the start, so what runs before SetRoomItem already sees the
    // right one.
    room_.team = teamId;
    api_ = new Zentroapi(this);
    positioner_ = new DialogPositioner(this, &lastGeometry);
    // No style sheet on the window (giveMenuRules).
    BuildForm();
    merger_ = new MsgPageMerger(msgListView_->Model());

    defaultUserPixmap_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    defaultGroupPixmap_ = ResourcePixmap(QStringLiteral("img_profile_gruop.png"));
    SetUpHeader();

    msgListView_->SetOwner(this);
    connect(msgListView_, &MsgListView::sig_ScrollEnd, this, &ChattingDlg::OnMsgListViewScrollEnd);
    connect(msgListView_, &MsgListView::sig_VerticalScrollTop, this, &ChattingDlg::OnMsgListViewScrollTop);
    connect(msgListView_, &MsgListView::sig_SendFailMsgClicked, this, &ChattingDlg::OnSendFailMsgClicked);
    connect(msgListView_, &MsgListView::sig_AnswerMsg, this, &ChattingDlg::OnAnswerMsg);
    // A sender's picture or name, a vote message's button and a post's tag
    // open the header's profile, vote and post; a deleted vote leaves the
    // vote box.
    msgListView_->ShowThroughHeader();

    SetAnswerMode(false);

    SetUpInput();
    SetUpAttachStrip();
    SetUpAttachments();

    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    const AppConfig* config = AppConfig::instance();
    setAcceptDrops(config && config->allowFileDrop);
    // Runs after the strip is set up and after setAcceptDrops, because an edition's rules take
    // buttons and file drops away from those defaults.
    ApplyEditionControls();
    SetUpTabOrder();

    // Escape reaches OnEscape by two ways: this window-wide shortcut and the input's own
    // sig_EscapeKey, connected in SetUpInput.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &ChattingDlg::OnEscape);
    addAction(escape);

    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &ChattingDlg::OnLanguageChanged);
    Header()->OnThemeChanged(titleWidget_, [this]() { titleWidget_->update(); });

    // Scales the tree built so far. The answer bar, the date picker and the bottom buttons are
    // made later and are scaled in their Ensure functions.
    ScaleWidgetTreeForDpi(this);
}

ChattingDlg::~ChattingDlg()
{
    // The scroll buttons go with the list, after this window's own part.
    if (scrollButtons_)
        disconnect(scrollButtons_, nullptr, this, nullptr);
    // The child widgets are deleted by the base class after this body has run, so the filters come
    // off here, while the pointers are good and the window can still answer for its part.
    titleWidget_->removeEventFilter(this);
    inputText_->removeEventFilter(this);
    inputText_->viewport()->removeEventFilter(this);
    inputWidget_->removeEventFilter(this);
    if (answerWidget_)
        answerWidget_->removeEventFilter(this);
    msgListView_->removeEventFilter(this);
    if (datePickWidget_)
        datePickWidget_->removeEventFilter(this);
    if (extraInputEdit_)
        extraInputEdit_->removeEventFilter(this);
    // The picker, capture and preview would tell this half-gone window of
    // their end.
    for (QPointer<QWidget>* owned : { &cloudDlg_, &captureWidget_, &previewDlg_ }) {
        if (*owned) {
            disconnect(owned->data(), nullptr, this, nullptr);
            delete owned->data();
        }
    }
    // The upload reports its progress into the list's painter: it goes first.
    delete uploadApi_;
    uploadApi_ = nullptr;
    delete merger_;
    // A window deleted without closing leaves no panel behind.
    if (roomMenu_)
        roomMenu_->close();
}

// ---- form

void ChattingDlg::BuildForm()
{
    // Lays out three bands: the header, a vertical splitter with the message list above the input
    // area, and the strip of attachment buttons. Parts that many rooms do without get no widget
    // here; their Ensure functions insert them into these layouts on first use, and they count on
    // the box layouts made here for bottomWidget_, inputWidget_ and dateWidget_.
    resize(400, 495);
    setMinimumSize(400, 440);
    setMouseTracking(true);
    auto* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(60);
    auto* horizontalLayout_2 = new QHBoxLayout(titleWidget_);
    horizontalLayout_2->setSpacing(5);
    QMargins margins = horizontalLayout_2->contentsMargins();
    margins.setRight(10);
    horizontalLayout_2->setContentsMargins(margins);
    horizontalLayout_2->addSpacerItem(new QSpacerItem(228, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    searchButton_ = skinButton(titleWidget_, QStringLiteral("searchButton_"), QSize(30, 30));
    optionButton_ = skinButton(titleWidget_, QStringLiteral("optionButton_"), QSize(30, 30));
    fileViewButton_ = skinButton(titleWidget_, QStringLiteral("fileViewButton_"), QSize(30, 30));
    horizontalLayout_2->addWidget(searchButton_);
    horizontalLayout_2->addWidget(optionButton_);
    horizontalLayout_2->addWidget(fileViewButton_);
    verticalLayout_2->addWidget(titleWidget_);

    splitter_ = new QSplitter(Qt::Vertical, this);
    SplitterPaneFit::Apply(splitter_);
    splitter_->setObjectName(QStringLiteral("splitter_"));
    splitter_->setLineWidth(0);
    splitter_->setChildrenCollapsible(false);
    // Set on the empty splitter: set later, the handle width measures every
    // child again and the sheet is passed down the whole tree below it.
    splitter_->setHandleWidth(DpiScaled(3));
    // Its handle is drawn by a style of its own, not a sheet: a sheet here
    // would put the list and the whole input under Qt's style-sheet style.
    splitter_->setStyle(splitterStyle());
    verticalLayout_2->addWidget(splitter_);

    msgListView_ = new MsgListView(splitter_);
    msgListView_->setObjectName(QStringLiteral("msgListView_"));
    msgListView_->setMinimumSize(250, 120);
    msgListView_->setMouseTracking(true);
    msgListView_->setFrameShape(QFrame::NoFrame);
    msgListView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgListView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgListView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    msgListView_->setIconSize(QSize(32, 32));
    msgListView_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    msgListView_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    splitter_->addWidget(msgListView_);

    bottomWidget_ = new QWidget(splitter_);
    bottomWidget_->setObjectName(QStringLiteral("bottomWidget_"));
    auto* verticalLayout = new QVBoxLayout(bottomWidget_);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    splitter_->addWidget(bottomWidget_);

    // The answer bar goes above the input and its arrow left of it when an
    // answer first starts (EnsureAnswerBar).
    inputWidget_ = new QWidget(bottomWidget_);
    inputWidget_->setObjectName(QStringLiteral("inputWidget_"));
    auto* horizontalLayout = new QHBoxLayout(inputWidget_);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    const QFont inputFont(QStringLiteral("맑은 고딕"));
    inputText_ = new ContentsEdit(inputWidget_);
    inputText_->setObjectName(QStringLiteral("inputText_"));
    inputText_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inputText_->setFont(inputFont);
    inputText_->setFrameShape(QFrame::NoFrame);
    inputText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalLayout->addWidget(inputText_);

    // The extras editor is a debugging aid: its place in the row is kept
    // (hidden), the editor itself is made only when debugging is on.
    extraInputSlot_ = new QWidget(inputWidget_);
    extraInputSlot_->setObjectName(QStringLiteral("extraInputEdit_"));
    extraInputSlot_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    extraInputSlot_->setVisible(false);
    horizontalLayout->addWidget(extraInputSlot_);
    if (debugOn())
        MakeExtraInputEdit(inputFont);

    sendWidget_ = new QWidget(inputWidget_);
    sendWidget_->setObjectName(QStringLiteral("sendWidget_"));
    auto* verticalLayout_3 = new QVBoxLayout(sendWidget_);
    // The expanding spacer takes the free height, so the send button stays at the bottom when the
    // splitter makes the input taller.
    verticalLayout_3->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    sendButton_ = new QSkinButton(sendWidget_);
    sendButton_->setObjectName(QStringLiteral("sendButton_"));
    sendButton_->setFixedSize(80, 60);
    sendButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    verticalLayout_3->addWidget(sendButton_);
    horizontalLayout->addWidget(sendWidget_);
    verticalLayout->addWidget(inputWidget_);

    // The bot's bottom buttons take the input's place here when a question
    // asks for them (EnsureBottomButtons).
    dateWidget_ = new QWidget(bottomWidget_);
    dateWidget_->setObjectName(QStringLiteral("dateWidget_"));
    auto* horizontalLayout_5 = new QHBoxLayout(dateWidget_);
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(dateWidget_);

    attachButtonWidget_ = new MsgAttachWidget(this);
    attachButtonWidget_->setObjectName(QStringLiteral("attachButtonWidget_"));
    attachButtonWidget_->setFixedHeight(50);
    auto* horizontalLayout_4 = new QHBoxLayout(attachButtonWidget_);
    horizontalLayout_4->setSpacing(6);
    horizontalLayout_4->setContentsMargins(8, 0, 15, 0);
    fileButton_ = skinButton(attachButtonWidget_, QStringLiteral("fileButton_"), QSize(34, 34));
    cloudButton_ = skinButton(attachButtonWidget_, QStringLiteral("cloudButton_"), QSize(34, 34));
    captureButton_ = skinButton(attachButtonWidget_, QStringLiteral("captureButton_"), QSize(34, 34));
    callBtn_ = skinButton(attachButtonWidget_, QStringLiteral("callBtn_"), QSize(34, 34));
    auto* line = new QFrame(attachButtonWidget_);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(5, 8);
    {
        QPalette palette = line->palette();
        palette.setBrush(QPalette::All, QPalette::WindowText, QColor(0x77, 0x77, 0x77));
        palette.setBrush(QPalette::All, QPalette::Text, QColor(0x77, 0x77, 0x77));
        line->setPalette(palette);
    }
    line_ = line;
    voteButton_ = skinButton(attachButtonWidget_, QStringLiteral("voteButton_"), QSize(34, 34));
    videoMeetButton_ = skinButton(attachButtonWidget_, QStringLiteral("videoMeetButton_"), QSize(34, 34));
    inputWidgetToggle_ = skinButton(attachButtonWidget_, QStringLiteral("inputWidgetToggle_"), QSize(20, 20));
    emoticonButton_ = skinButton(attachButtonWidget_, QStringLiteral("emoticonButton_"), QSize(16, 16));
    emojiButton_ = skinButton(attachButtonWidget_, QStringLiteral("emojiButton_"), QSize(16, 16));
    for (QWidget* w : { static_cast<QWidget*>(fileButton_), static_cast<QWidget*>(cloudButton_),
                        static_cast<QWidget*>(captureButton_), static_cast<QWidget*>(callBtn_), line_,
                        static_cast<QWidget*>(voteButton_), static_cast<QWidget*>(videoMeetButton_) })
        horizontalLayout_4->addWidget(w);
    // The stretch parts the strip in two: attachment buttons on the left, the input toggle and the
    // pickers on the right.
    horizontalLayout_4->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_4->addWidget(inputWidgetToggle_);
    // Kept because PlaceInputToggle later takes the toggle out of this row and puts it back in
    // front of the emoticon button.
    attachLayout_ = horizontalLayout_4;
    horizontalLayout_4->addWidget(emoticonButton_);
    horizontalLayout_4->addWidget(emojiButton_);
    verticalLayout_2->addWidget(attachButtonWidget_);
}

// Builds the bar and the arrow on the first answer and returns at once afterwards. Both start
// hidden and are shown by SetAnswerMode. Index 0 puts the bar above the input, as that layout is
// vertical, and the arrow to its left, as that one is horizontal; the casts hold because BuildForm
// gives both parents box layouts.
void ChattingDlg::EnsureAnswerBar()
{
    if (answerWidget_)
        return;
    answerWidget_ = new QWidget(bottomWidget_);
    answerWidget_->setObjectName(QStringLiteral("answerWidget_"));
    answerWidget_->hide();
    answerWidget_->setFixedHeight(50);
    auto* barLayout = new QHBoxLayout(answerWidget_);
    barLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    closeAnswerButton_ = skinButton(answerWidget_, QStringLiteral("closeAnswerButton_"), QSize(14, 14));
    barLayout->addWidget(closeAnswerButton_);
    ScaleWidgetTreeForDpi(answerWidget_);
    static_cast<QBoxLayout*>(bottomWidget_->layout())->insertWidget(0, answerWidget_);
    closeAnswerButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_close_black.png")), true);
    connect(closeAnswerButton_, &QPushButton::clicked, this, &ChattingDlg::OnCloseAsnwerButton);
    // The bar is a plain widget without paint code of its own: eventFilter catches its paint event
    // and calls PaintAnswerBar.
    answerWidget_->installEventFilter(this);

    answerArrowWidget_ = new QWidget(inputWidget_);
    answerArrowWidget_->setObjectName(QStringLiteral("answerArrowWidget_"));
    answerArrowWidget_->hide();
    answerArrowWidget_->setMinimumWidth(30);
    SetWidgetColors(answerArrowWidget_, DefaultTextColor, Qt::white);
    answerArrowWidget_->setAutoFillBackground(true);
    auto* arrowLayout = new QVBoxLayout(answerArrowWidget_);
    arrowLayout->setSpacing(0);
    arrowLayout->setContentsMargins(10, 8, 0, 0);
    arrowLabel_ = new QLabel(answerArrowWidget_);
    arrowLayout->addWidget(arrowLabel_);
    arrowLayout->addSpacerItem(new QSpacerItem(13, 124, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ScaleWidgetTreeForDpi(answerArrowWidget_);
    static_cast<QBoxLayout*>(inputWidget_->layout())->insertWidget(0, answerArrowWidget_);
    arrowLabel_->setPixmap(ResourcePixmap(QStringLiteral("icon_chat_reply.png")));
}

QWidget* ChattingDlg::AnswerWidget()
{
    EnsureAnswerBar();
    return answerWidget_;
}

// Runs from BuildForm when debugging is on. Without it extraInputEdit_ stays null, which is why
// the other users of the editor test the pointer first.
void ChattingDlg::MakeExtraInputEdit(const QFont& font)
{
    auto* layout = new QHBoxLayout(extraInputSlot_);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    extraInputEdit_ = new ContentsEdit(extraInputSlot_);
    extraInputEdit_->setFont(font);
    extraInputEdit_->setFrameShape(QFrame::Box);
    extraInputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    extraInputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont extraFont = extraInputEdit_->document()->defaultFont();
    extraFont.setPointSizeF(AppFont::PointSize(9, true));
    extraInputEdit_->document()->setDefaultFont(extraFont);
    layout->addWidget(extraInputEdit_);
    extraInputEdit_->installEventFilter(this);
    extraInputSlot_->setVisible(true);
}

// The menu and its two actions are made together, so the accessors below can call this first and
// then hand out pointers that are set.
void ChattingDlg::EnsureFailMsgMenu()
{
    if (failMsgMenu_)
        return;
    failMsgMenu_ = new QMenu(this);
    giveMenuRules(failMsgMenu_);
    resendAction_ = failMsgMenu_->addAction(tr("Resend"), this, &ChattingDlg::OnFailMsgResendAction);
    removeFailAction_ = failMsgMenu_->addAction(tr("Delete"), this, &ChattingDlg::OnRemoveFailMsgAction);
}

QMenu* ChattingDlg::FailMsgMenu()
{
    EnsureFailMsgMenu();
    return failMsgMenu_;
}

QAction* ChattingDlg::ResendAction()
{
    EnsureFailMsgMenu();
    return resendAction_;
}

QAction* ChattingDlg::RemoveFailAction()
{
    EnsureFailMsgMenu();
    return removeFailAction_;
}

// Made for the first question that asks for a date. The picker is shown and hidden through its
// holder, dateWidget_, so its own visibility is not touched again.
void ChattingDlg::EnsureDatePicker()
{
    if (datePickWidget_)
        return;
    datePickWidget_ = new DatePickWidget(dateWidget_);
    datePickWidget_->setObjectName(QStringLiteral("datePickWidget_"));
    datePickWidget_->setFixedWidth(340);
    datePickWidget_->installEventFilter(this);
    ScaleWidgetTreeForDpi(datePickWidget_);
    dateWidget_->layout()->addWidget(datePickWidget_);
    datePickWidget_->SetSendBarVisible(true);
    connect(datePickWidget_, &DatePickWidget::sig_selected, this, &ChattingDlg::OnClickedDate);
}

void ChattingDlg::EnsureBottomButtons()
{
    if (bottomButtonsWidget_)
        return;
    bottomButtonsWidget_ = new BottomButtonsWidget(bottomWidget_);
    bottomButtonsWidget_->setObjectName(QStringLiteral("bottomButtonsWidget_"));
    bottomButtonsWidget_->hide();
    ScaleWidgetTreeForDpi(bottomButtonsWidget_);
    // Between the input and the date area.
    auto* layout = static_cast<QBoxLayout*>(bottomWidget_->layout());
    layout->insertWidget(layout->indexOf(dateWidget_), bottomButtonsWidget_);
    bottomButtonsWidget_->SetChatWindow(this);
    connect(bottomButtonsWidget_, &BottomButtonsWidget::sig_ButtonClicked, this,
            &ChattingDlg::OnBottomButtonClicked);
}

// Gives the three header buttons their pictures, texts and shortcuts. Search has two keys, F3 on
// the button and Ctrl+F through an action of the window, and both end in OnRoomSearchAction.
void ChattingDlg::SetUpHeader()
{
    searchButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_chat_room.png"), QRect(0, 0, 123, 30)),
                                 false);
    searchButton_->hoverText = tr("Search chat");
    searchButton_->setShortcut(QKeySequence(Qt::Key_F3));
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    addAction(find);
    connect(find, &QAction::triggered, this, &ChattingDlg::OnRoomSearchAction);
    connect(searchButton_, &QPushButton::clicked, this, &ChattingDlg::OnRoomSearchAction);
    // Ctrl+W goes through close, so the questions and delays of closeEvent apply to it as they do
    // to the window's close button.
    auto* closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
    optionButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_chat_room.png"), QRect(0, 31, 123, 30)),
                                 false);
    optionButton_->hoverText = tr("See more menu");
    fileViewButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_chat_room.png"), QRect(0, 62, 123, 30)),
                                   false);
    // The header is painted and its mouse handled by HeaderEventFilter. Mouse tracking is needed
    // for the hand cursor over the picture: without it, move events would come only while a button
    // is held down.
    titleWidget_->installEventFilter(this);
    titleWidget_->setMouseTracking(true);
    connect(optionButton_, &QPushButton::clicked, this, &ChattingDlg::OnMenuButtonClicked);
    connect(fileViewButton_, &QPushButton::clicked, this, &ChattingDlg::OnFileViewButtonClicked);
}

void ChattingDlg::SetUpInput()
{
    inputText_->document()->setDocumentMargin(10);
    QFont font = inputText_->document()->defaultFont();
    font.setPointSizeF(AppFont::PointSize(10, true));
    inputText_->document()->setDefaultFont(font);
    inputText_->clear();
    inputText_->teamId = team_;
    inputText_->setAcceptRichText(false);
    inputText_->setAutoFormatting(QTextEdit::AutoNone);
    inputText_->tagSwitches = 2;
    inputText_->SetAcceptImages(true);
    inputText_->driveAttach = true;
    inputText_->SetTagPopupParent(this);
    // This filter catches Enter and Return for HandleInputKey. The filters on the viewport and the
    // message list serve eventFilter's first test alone, which gives the menu rules to pop-ups
    // those widgets open.
    inputText_->installEventFilter(this);
    inputText_->viewport()->installEventFilter(this);
    msgListView_->installEventFilter(this);
    // No scroll-bar sheet: its bars are always off, and under a sheet the
    // input and its viewport would be polished through Qt's style-sheet style.
    connect(inputText_, &ContentsEdit::sig_EscapeKey, this, &ChattingDlg::OnEscape);

    sendButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_okay.png")), false);
    sendButton_->textColor = Qt::white;
    sendButton_->SetFontBold(true);
    sendButton_->SetFontPointSize(10);
    connect(sendButton_, &QPushButton::clicked, this, &ChattingDlg::OnSendButtonClicked);
    // Sets the send button's text, shortcut and tool tip for the first time; the same function
    // runs again when the language changes.
    OnLanguageChanged();
    inputWidget_->installEventFilter(this);
}

// Dresses the strip's buttons and hides those that depend on something learned later: the call
// button waits for UpdateCallButton, the conference button for the edition check, and the toggle
// for a question with bottom buttons.
void ChattingDlg::SetUpAttachStrip()
{
    const QString capture = QStringLiteral("btn_file_capture.png");
    fileButton_->SetSkinPixmap(ResourcePixmap(capture, QRect(0, 0, 139, 34)), false);
    fileButton_->setToolTip(tr("File attach button"));
    cloudButton_->SetSkinPixmap(ResourcePixmap(capture, QRect(0, 35, 139, 34)), false);
    cloudButton_->setToolTip(tr("Attach From Drive"));
    captureButton_->SetSkinPixmap(ResourcePixmap(capture, QRect(0, 70, 139, 34)), false);
    captureButton_->setToolTip(tr("Screen Capture button"));
    callBtn_->hide();
    callBtn_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_chat_call.png")), false);
    callBtn_->setToolTip(tr("Call hotline"));
    connect(callBtn_, &QPushButton::clicked, this, &ChattingDlg::OnCallButtonClicked);
    voteButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_attach_vote.png"), QRect(0, 0, 139, 34)),
                               false);
    voteButton_->setToolTip(tr("Attach Vote"));
    connect(voteButton_, &QPushButton::clicked, this, &ChattingDlg::OnVoteButtonClicked);
    videoMeetButton_->SetSkinPixmap(
        ResourcePixmap(QStringLiteral("btn_attach_video.png"), QRect(0, 0, 139, 34)), false);
    videoMeetButton_->setToolTip(tr("Video conference"));
    videoMeetButton_->hide();
    connect(videoMeetButton_, &QPushButton::clicked, this, &ChattingDlg::StartVideoConference);
    toInputPixmap_ = ResourcePixmap(QStringLiteral("btn_bot_change.png"), QRect(0, 0, 83, 20));
    toButtonsPixmap_ = ResourcePixmap(QStringLiteral("btn_bot_change.png"), QRect(0, 21, 83, 20));
    inputWidgetToggle_->SetSkinPixmap(toButtonsPixmap_, false);
    inputWidgetToggle_->hide();
    connect(inputWidgetToggle_, &QPushButton::clicked, this, &ChattingDlg::OnInputWidgetToggle);
    dateWidget_->hide();
    const AppConfig* config = AppConfig::instance();
    const int edition = config ? config->customType : 0;
    emojiButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_emoticon.png")), edition == 4);
    if (edition == 4)
        emojiButton_->setFixedSize(34, 34);
    emojiButton_->hoverText = tr("emoji");
    connect(emojiButton_, &QPushButton::clicked, this, &ChattingDlg::OnEmojiPick);
    // Emoticons only where their albums are installed.
    if (QFileInfo(platform::ProgramDataPath(QStringLiteral("image/custom"))).isDir()) {
        if (edition == 4 || edition == 3) {
            emoticonButton_->setFixedSize(34, 34);
            emoticonButton_->SetSkinPixmap(ResourcePixmap(edition == 4
                                                              ? QStringLiteral("btn_emoticon_customer.png")
                                                              : QStringLiteral("btn_sticker.png")),
                                           true);
        } else {
            // A sticker of its own beside the emoji button's smiley: two
            // like pictures would not tell the two pickers apart.
            emoticonButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_sticker_s.png")), false);
        }
        emoticonButton_->hoverText = tr("emoticon");
        connect(emoticonButton_, &QPushButton::clicked, this, &ChattingDlg::OnEmoticonPick);
    } else {
        emoticonButton_->hide();
    }
    // Without the cloud drive both ways to it are closed, the button and the input's own attach
    // function.
    if (config && !config->useCloudDrive) {
        cloudButton_->hide();
        inputText_->driveAttach = false;
    }
}

void ChattingDlg::SetUpTabOrder()
{
    // Tab leaves the input (a tab character is of no use in a message).
    inputText_->setTabChangesFocus(true);
    // Top to bottom and left to right as the window shows them, round again
    // from the last toolbar button to the header; Tab skips hidden buttons.
    QList<QWidget*> order { searchButton_, optionButton_, fileViewButton_, msgListView_, inputText_ };
    if (extraInputEdit_)
        order << extraInputEdit_;
    order << sendButton_ << fileButton_ << cloudButton_ << captureButton_ << callBtn_ << voteButton_
          << videoMeetButton_ << inputWidgetToggle_ << emoticonButton_ << emojiButton_;
    // Links neighbours in sequence: first with second, then second with third. The sequence
    // matters to Qt, since a pair is placed relative to where its first widget already stands in
    // the chain.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

// Applies what differs by edition on top of the strip's defaults. In edition 4 the file, capture
// and emoticon buttons and file drops go away when attaching is not allowed; edition 6 trades the
// capture button for the conference button. An edition not named here keeps the defaults.
void ChattingDlg::ApplyEditionControls()
{
    const AppConfig* config = AppConfig::instance();
    const int edition = config ? config->customType : 0;
    if (edition == 3) {
        cloudButton_->setToolTip(tr("Open Dovra folder"));
        inputText_->driveAttach = false;
    } else if (edition == 4) {
        if (!QBMessengerUtil::IsFileAttachAllowed()) {
            fileButton_->hide();
            captureButton_->hide();
            emoticonButton_->hide();
            setAcceptDrops(false);
        }
    } else if (edition == 6) {
        videoMeetButton_->show();
        captureButton_->hide();
    }
}

// The order counts: the text comes first because setting it resets the shortcut, then the
// shortcut, then the tool tip, which reads both back and becomes, for example, "Send (Ctrl+S)".
// The picture buttons get an empty text.
void ChattingDlg::OnLanguageChanged()
{
    sendButton_->setText(tr("Send"));
    // A new text takes the button's shortcut away.
    sendButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    voteButton_->setText(QString());
    videoMeetButton_->setText(QString());
    inputWidgetToggle_->setText(QString());
    sendButton_->setToolTip(QStringLiteral("%0 (%1)").arg(
        sendButton_->text(), sendButton_->shortcut().toString(QKeySequence::PortableText)));
}

// ---- room record, title, header

void ChattingDlg::SetRoomItem(const room_item_info& row)
{
    // Takes over the room's record as a whole, where ApplyRoomUpdate merges a partial one. A
    // record that names no team leaves team_ as the constructor set it.
    room_ = row;
    team_ = row.team ? row.team : team_;
    UpdateTitle();
}

// Merges a partial record into room_. The mask is copied before it is cleared in the caller's
// record, because the tests further down still need it. A caller that passes the same update on
// afterwards has to copy it beforehand, as RefreshMembersFromRoom does.
void ChattingDlg::ApplyRoomUpdate(room_item_info& update)
{
    if (update.room == 0)
        return;
    const int mask = update.update_mask;
    room_.ApplyUpdate(update);
    update.update_mask = 0;
    if (mask & ROOM_FIELD_STATE)
        SetInputEnable(room_.state != 0 && !IsPeerBlockedOrExited());
    UpdateTitle();
    // The open side panel follows membership changes; a room left closes it.
    if (roomMenu_ && (mask & ROOM_FIELD_STATE) && room_.state == 0)
        roomMenu_->close();
    else if (roomMenu_ && (mask & ROOM_FIELD_USERS) && room_.state == 1)
        roomMenu_->SetMembers(room_.users);
}

// A room "Lunch" in the team "Sales" gets the window title "Lunch [Sales]"; a room whose team has
// no known name shows the room's name alone. The message list is given the name without the team
// and without the number added for debugging.
void ChattingDlg::UpdateTitle()
{
    const QString name = RoomMembersText(room_, this);
    const QString team = TeamPool::instance()->GetTeamName(quint64(room_.team));
    windowTitleText_ = team.isEmpty() ? name : QStringLiteral("%0 [%1]").arg(name, team);
    if (debugOn())
        windowTitleText_ += QStringLiteral(" - %0").arg(room_.room);
    setWindowTitle(windowTitleText_);
    msgListView_->SetRoomTitle(name);
}

void ChattingDlg::RefreshViews()
{
    update();
    titleWidget_->update();
    msgListView_->viewport()->update();
}

bool ChattingDlg::IsEmojiPickerShown() const
{
    return emojiPicker_ && emojiPicker_->isVisible();
}

// The other person of a one-to-one room, or 0. It relies on room_.users holding the members
// without the signed-in user, so a single entry is the partner. A one-to-one room with no member
// left gives 0, as does a group.
qint64 ChattingDlg::PeerId() const
{
    return room_.roomtype == 1 && room_.users.size() == 1 ? room_.users.first() : 0;
}

// Judges by the cached record: a partner the pool does not know counts as neither blocked nor
// gone, and a room without a single partner gives false.
bool ChattingDlg::IsPeerBlockedOrExited() const
{
    const qint64 peer = PeerId();
    if (!peer)
        return false;
    const user_info* user = TeamPool::instance()->FindUser(quint64(room_.team), quint64(peer), 0);
    return user && (user->status == QLatin1String("block") || user->status == QLatin1String("exit"));
}

// Depends on the member records being in the pool. That is why OnMessagesReply loads the room's
// members together with the senders of the first page, before RunStartContent asks this question.
bool ChattingDlg::IsPeerBot() const
{
    if (room_.roomtype != 1)
        return false;
    for (qint64 member : room_.users) {
        const user_info* user = TeamPool::instance()->FindUser(quint64(room_.team), quint64(member), 0);
        if (user && user->is_bot)
            return true;
    }
    return false;
}

// The tests run from the room to the person: a room that was left says so whatever its type, a
// group shows its size, and otherwise the text is the person's. With 4 entries in room_.users the
// group counts 5, because the signed-in user is not in that list.
QString ChattingDlg::HeaderStatusText() const
{
    if (room_.state != 1)
        return tr("chat room out.");
    if (room_.roomtype == 2)
        return MemberCountText(room_.users.size() + 1);
    // The room of type 0 has no partner, so the signed-in user's own record supplies the status
    // and, in PaintHeader, the picture.
    const qint64 person
        = room_.roomtype == 0 ? myUserId() : (room_.users.isEmpty() ? 0 : room_.users.first());
    const user_info* user
        = person ? TeamPool::instance()->FindUser(quint64(room_.team), quint64(person), 0) : nullptr;
    if (!user)
        return QString();
    if (user->status == QLatin1String("block"))
        return tr("chat room block.");
    if (!user->user_status.isEmpty() && !user->message.isEmpty())
        return QStringLiteral("%0 - %1").arg(user->user_status, user->message);
    return user->user_status.isEmpty() ? user->message : user->user_status;
}

// Collects what the header shows, draws it into headerPicture_ when something changed, and copies
// that picture to the widget. It must run inside the header's paint event, since it opens a
// painter on titleWidget_.
void ChattingDlg::PaintHeader()
{
    const QString title = RoomMembersText(room_, titleWidget_);
    const bool active = room_.state == 1;
    const bool personRoom = room_.roomtype == 0 || room_.roomtype == 1;
    const qint64 person
        = room_.roomtype == 0 ? myUserId() : (room_.users.isEmpty() ? 0 : room_.users.first());
    QPixmap picture = personRoom && person ? defaultUserPixmap_ : defaultGroupPixmap_;
    const user_info* user = personRoom && person
        ? TeamPool::instance()->FindUser(quint64(room_.team), quint64(person), 0)
        : nullptr;
    if (user && !user->profile_image.isEmpty()) {
        const QPixmap cached
            = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user->profile_image, 80));
        // A picture missing from the pool is requested from within the paint, with the header
        // passed along, and the default picture is drawn this time.
        if (!cached.isNull())
            picture = cached;
        else
            PixPool::Instance()->RequestProfileThumb(api_, user->profile_image, 80, titleWidget_);
    }
    // Kept as a member because HeaderEventFilter tests the mouse against it for the hand cursor
    // and the profile click.
    headerPictureRect_ = QRect(10, 10, DpiScaled(40), DpiScaled(40));
    QPixmap icon;
    if (active && room_.roomtype == 1 && room_.users.size() == 1)
        icon = PixPool::Instance()->StateIcon(
            TeamPool::instance()->GetUserStatus(quint64(room_.team), quint64(person)));
    // The texts end 10 pixels left of the search button. Its position is mapped into the header's
    // coordinates, as the drawing is done in those.
    const int right = searchButton_->mapTo(titleWidget_, QPoint(0, 0)).x() - 10;
    QStringList path;
    QString job;
    if (active && user && room_.roomtype != 2) {
        path = TeamPool::instance()->GetDepartmentPath(quint64(room_.team), quint64(user->department_index));
        job = jobText(*user);
    }
    const QString status = HeaderStatusText();

    // The header is painted again for every hover of its buttons and every
    // repaint of the window: the laid-out texts are kept as a picture until
    // something they show changes.
    const qreal ratio = titleWidget_->devicePixelRatioF();
    // The fields are joined with a character that does not occur in names, and the departments
    // with another one, so that "ab" and "c" cannot give the same key as "a" and "bc". The
    // pictures take part by their cache keys: a profile picture that arrives later changes the key
    // and causes a new drawing.
    const QString key = QStringList { title,
                                      path.join(QChar(1)),
                                      job,
                                      status,
                                      QString::number(picture.cacheKey()),
                                      QString::number(icon.cacheKey()),
                                      QString::number(right),
                                      QString::number(titleWidget_->width()),
                                      QString::number(titleWidget_->height()),
                                      QString::number(CurrentMainThemeColor.rgba()),
                                      QString::number(ratio),
                                      titleWidget_->font().key() }
                            .join(QChar(0));
    if (key != headerKey_ || headerPicture_.isNull()) {
        headerKey_ = key;
        // The widget's resolution, so that its fonts come out the same size.
        headerPicture_ = QImage(titleWidget_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter works in the widget's units: a header of 400 x 60 at
        // ratio 2 is an image of 800 x 120 that is drawn as 400 x 60.
        headerPicture_.setDevicePixelRatio(ratio);
        // Qt wants dots per metre here and an inch has 0.0254 metres, so 96 dots per inch become
        // 3780. Without it, point sizes would be resolved with the image's own default and not the
        // widget's.
        headerPicture_.setDotsPerMeterX(qRound(titleWidget_->logicalDpiX() / 0.0254));
        headerPicture_.setDotsPerMeterY(qRound(titleWidget_->logicalDpiY() / 0.0254));
        headerPicture_.fill(CurrentMainThemeColor);
        QPainter painter(&headerPicture_);
        painter.setFont(titleWidget_->font());
        DrawHeader(&painter, title, picture, icon, right, path, job, status);
    }
    QPainter painter(titleWidget_);
    painter.drawImage(0, 0, headerPicture_);
}

// Draws in the widget's coordinates, whatever the target. It uses headerPictureRect_, which
// PaintHeader has set before, and "right" as the limit for the texts. The title line holds the
// title, the department path and the job title; the status goes below it.
void ChattingDlg::DrawHeader(QPainter* target, const QString& title, const QPixmap& picture,
                             const QPixmap& icon, int right, const QStringList& path, const QString& job,
                             const QString& status)
{
    QPainter& painter = *target;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(titleWidget_->rect(), CurrentMainThemeColor);
    painter.drawPixmap(headerPictureRect_.topLeft(), RoundPixmap(picture, headerPictureRect_.size()));
    if (!icon.isNull())
        painter.drawPixmap(headerPictureRect_.right() - icon.width() + 1,
                           headerPictureRect_.bottom() - icon.height() + 1, icon);

    // QRect's right() is the last pixel inside, so 1 is added before the gap: a picture at 10 with
    // a width of 40 ends at pixel 49, and the texts start at 60.
    const int left = headerPictureRect_.right() + 1 + 10;
    QFont titleFont = painter.font();
    titleFont.setPointSizeF(AppFont::PointSize(10, true));
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    const QRect titleArea(left, 10, qMax(0, right - left), titleWidget_->height() - 10);
    const QString elided = painter.fontMetrics().elidedText(title, Qt::ElideRight, titleArea.width());
    const QRect titleRect = painter.boundingRect(titleArea, Qt::AlignLeft | Qt::AlignTop, elided);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignTop, elided);

    if (!path.isEmpty()) {
        QFont small = painter.font();
        small.setPointSizeF(AppFont::PointSize(8, true));
        small.setBold(false);
        painter.setFont(small);
        const QFontMetrics metrics(small);
        // Records the pieces of the line as they were cut for drawing, so the list starts empty on
        // every drawing of the path line.
        headerLineShown_.clear();
        const int from = titleRect.right() + 10;
        // The department and the job title share the line: a long title
        // does not shrink the department to a letter or two.
        const int gap = job.isEmpty() ? 0 : 10;
        const int room = right - from - gap;
        // The department's share is settled from the full widths of both texts. The job title then
        // starts behind what was really drawn, so room the department leaves unused, because it
        // was cut at a whole name, goes to the job title.
        const int pathWidth = SharedFirstWidth(
            metrics.horizontalAdvance(ElidedDepartmentPathText(small, path, QWIDGETSIZE_MAX)) + 1,
            job.isEmpty() ? 0 : metrics.horizontalAdvance(job) + 1, room);
        if (pathWidth > 10) {
            // Cut by whole department names, never inside one.
            const QString shown = ElidedDepartmentPathText(small, path, pathWidth);
            const QRect pathRect(from, titleRect.top(), pathWidth, titleRect.height());
            painter.drawText(pathRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
            headerLineShown_ << shown;
            const int jobFrom = from + metrics.horizontalAdvance(shown) + gap;
            if (!job.isEmpty() && right - jobFrom > 10) {
                const QString jobShown = metrics.elidedText(job, Qt::ElideRight, right - jobFrom);
                painter.drawText(QRect(jobFrom, titleRect.top(), right - jobFrom, titleRect.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, jobShown);
                headerLineShown_ << jobShown;
            }
        }
    }

    if (!status.isEmpty()) {
        QFont statusFont = titleFont;
        statusFont.setBold(false);
        statusFont.setPointSizeF(AppFont::PointSize(9, true));
        // The status starts 5 pixels below the title's last pixel row: bottom() is that row, 1
        // steps out of it and 4 are the gap.
        const QRect statusRect(left, titleRect.bottom() + 1 + 4, qMax(0, right - left), DpiScaled(20));
        const QString shown = QFontMetrics(statusFont).elidedText(status, Qt::ElideRight, statusRect.width());
        DrawEmojiText(&painter, statusRect, statusFont, Qt::white, shown, 16, 16, nullptr, true);
    }
}

bool ChattingDlg::HeaderEventFilter(QEvent* event)
{
    // For a one-to-one room exactly one member is required, because the release case below takes
    // the first entry of room_.users for the profile.
    const bool personRoom = room_.roomtype == 0 || (room_.roomtype == 1 && room_.users.size() == 1);
    switch (event->type()) {
    case QEvent::Paint:
        PaintHeader();
        // True keeps the widget from painting over the result with its own paint event. The mouse
        // cases return false, so the header still handles those events itself.
        return true;
    case QEvent::MouseMove:
        if (personRoom) {
            const bool over = headerPictureRect_.contains(static_cast<QMouseEvent*>(event)->pos());
            titleWidget_->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (personRoom && headerPictureRect_.contains(static_cast<QMouseEvent*>(event)->pos()))
            OnShowProfile(room_.roomtype == 0 ? myUserId() : room_.users.first());
        return false;
    default:
        return false;
    }
}

void ChattingDlg::OnShowProfile(qint64 user)
{
    Header()->ShowProfile(this, room_.team, user, 0);
}

// Takes the user back to where the jump began. A row still in the list is scrolled to; otherwise
// MoveToMessage clears the list and loads it again around that message.
void ChattingDlg::OnClicekdMsgRevertWidget(qint64 msg)
{
    if (revertStrip_ && revertStrip_->isVisible())
        revertStrip_->hide();
    if (msgListView_->Model()->IndexOfMessage(msg).isValid())
        ScrollToMessage(msg);
    else
        MoveToMessage(msg);
}

// ---- window events

bool ChattingDlg::event(QEvent* event)
{
    // Menus, pop-ups and dialogs opened with this window as parent take the
    // menu rules as they are polished (the window itself has no sheet).
    if (event->type() == QEvent::ChildPolished)
        giveMenuRules(static_cast<QChildEvent*>(event)->child());
    if (event->type() == QEvent::WindowActivate) {
        inputText_->setFocus(Qt::OtherFocusReason);
        // Asked on every activation, but RequestPeerPcStatus lets a request through at most once a
        // minute.
        if (room_.state == 1 && PeerId())
            RequestPeerPcStatus(room_.team, PeerId());
        // Before the first page is placed, nothing is positioned or confirmed: there are no rows
        // yet that the user could have seen.
        if (positioned_) {
            // The first positioning is done while the window is active. FirstPositioning does it
            // when the page comes into an active window; a window opened in the background catches
            // up here, on its first activation.
            if (!firstActivationDone_) {
                firstActivationDone_ = true;
                PositionAfterFirstLoad();
            }
            if (NewerRowsOutstanding() && (readConfirmPending_ || room_.newcount > 0)) {
                // Confirmed once the missing rows are in; a page that failed
                // is asked again.
                readConfirmPending_ = true;
                if (newerPageLost_ && !bottomPageAsked_)
                    SendNewerPage(IsListAtBottom(), true);
            } else if (readConfirmPending_ || room_.newcount > 0) {
                // Unread messages without a pending confirmation are worth a line in the log, but
                // they are confirmed all the same.
                if (!readConfirmPending_)
                    WriteTraceLog(1, QStringLiteral("ChattingDlg::event"),
                                  "IsNeedReadConfirm not matched! newcount[%d]", room_.newcount);
                readConfirmPending_ = false;
                SendReadConfirmation();
            }
        }
    }
    return QWidget::event(event);
}

// Returning false lets the watched widget go on with the event, true ends it here. Three things
// are taken over: the header's events, the keys of the input and the painting of the answer bar.
bool ChattingDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The context menus and windows of the parts that open their own.
    if (event->type() == QEvent::ChildPolished)
        giveMenuRules(static_cast<QChildEvent*>(event)->child());
    if (watched == titleWidget_)
        return HeaderEventFilter(event);
    if (watched == inputText_ && event->type() == QEvent::KeyPress)
        return HandleInputKey(static_cast<QKeyEvent*>(event));
    if (watched == answerWidget_ && answerWidget_ && event->type() == QEvent::Paint) {
        PaintAnswerBar();
        return true;
    }
    return false;
}

void ChattingDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (scrollButtons_ && scrollButtons_->isVisible())
        PlaceScrollButtons();
}

void ChattingDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first page is asked once, at the first show. Later show events, such as a return from
    // the minimised state, find the flag set. Room events are ignored as long as firstShown_ is
    // false.
    if (firstShown_)
        return;
    LoadFirstPage();
    firstShown_ = true;
}

void ChattingDlg::OnEscape()
{
    // While an answer is being written, the first Escape gives up the answer and a second one
    // closes the window.
    if (answerMsgKey_ != 0)
        SetAnswerMode(false);
    else
        close();
}

// While signed in, a close can be refused or put off by four things in turn: a running upload, a
// dialog above the window, an open tag pop-up and requests still pending. After a sign-out none of
// them is asked, so a forced sign-out closes the window at once. PrepareClose runs when nothing
// stands in the way, and it must run before the base class accepts the close.
void ChattingDlg::closeEvent(QCloseEvent* event)
{
    if (SessionState::SignedIn()) {
        if (uploading_) {
            const int answer = MsgBox::QuestionWithButtonTexts(
                this, appTitle(),
                tr("There is a file being transferred. Are you sure you want to cancel the transfer?"),
                tr("yes"), tr("no"));
            if (answer != QMessageBox::Yes) {
                event->ignore();
                return;
            }
            // Only this window's upload: those of other windows go on.
            Upload().cancelled = true;
            uploading_ = false;
        }
        // The dialog's own event loop is still on the stack here. The close is therefore refused
        // now and tried again 500 ms later, when that loop has had time to end; meanwhile the
        // input is locked.
        if (CloseModalAbove(this)) {
            SetInputEnable(false);
            event->ignore();
            QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
            return;
        }
        if (inputText_->HideTagPopups()) {
            event->ignore();
            return;
        }
        // The counter goes up only when requests are pending, as the second test is not evaluated
        // otherwise. The first three tries are put off, the fourth goes on to the close.
        if (api_->PendingRequestCount() > 0 && ++closeRetries_ <= kMaxCloseRetries) {
            SetInputEnable(false);
            event->ignore();
            QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
            return;
        }
    }
    PrepareClose();
    QWidget::closeEvent(event);
}

void ChattingDlg::PrepareClose()
{
    // Set first: closing the parts below can run handlers of this window, and the replies that
    // still come must find the flag and leave the list alone.
    closing_ = true;
    // The text typed and not sent waits for the room's next window, also
    // after a sign-out and the next sign-in of the account.
    ChatDrafts::Keep(draftKey_, inputText_->ToPostText(nullptr));
    if (roomMenu_)
        roomMenu_->close();
    if (roomSearch_)
        roomSearch_->close();
    if (emojiPicker_)
        emojiPicker_->close();
    // Cleared by hand after the close, so the pointer is null at once and does not depend on when
    // the picker is really deleted.
    emojiPicker_ = nullptr;
    if (emoticonPicker_)
        emoticonPicker_->close();
    emoticonPicker_ = nullptr;
    msgListView_->CloseImageViewer();
    if (UserConfig* config = UserConfig::instance())
        config->SetChattingDlgGeometry(saveGeometry());
    if (voteDlg_)
        Header()->CloseVoteEditor(voteDlg_);
    voteDlg_ = nullptr;
    for (QPointer<QWidget>* owned : { &cloudDlg_, &captureWidget_, &previewDlg_ })
        DropWindow(*owned, this);
    // Pictures that the window wrote to disk for sending are removed, both those still waiting and
    // the one on its way. Files the user picked are not in ownImages_ and stay.
    ForgetOwnImages(pendingUploads_);
    ForgetOwnImage(uploadPath_);
    // Messages still going out are not dropped with the window.
    if (SessionState::SignedIn() && api_->QueuedMessageCount() > 0) {
        Zentroapi* sending = api_;
        emit sig_HandOverSends(sending, room_);
        // A receiver of the signal takes the client over by giving it another parent, and that
        // change is how this window learns of it. If nobody did, the client stays a child and goes
        // with the window, its queue included.
        if (sending->parent() != this) {
            WriteTraceLog(1, QStringLiteral("ChattingDlg::PrepareClose"),
                          "sends handed over [room:%lld, queue:%d]", room_.room,
                          sending->QueuedMessageCount());
            // Late uses of the window's client stay with the window.
            api_ = new Zentroapi(this);
        }
    }
}

void ChattingDlg::PrepareFirstShow()
{
    // A room of type 0 has no other members, so vote and conference are hidden, together with the
    // line that sets them apart.
    if (room_.roomtype == 0) {
        voteButton_->hide();
        videoMeetButton_->hide();
        line_->hide();
    }
    UpdateTitle();
    SetInputEnable(room_.state != 0 && !IsPeerBlockedOrExited());
    // What the account typed in the room's last window, emoji and tags as they were.
    draftKey_ = ChatDrafts::Key { myUserId(), room_.team, room_.room };
    // Take removes the text from the store, so the draft belongs to this window until PrepareClose
    // files it again under the same key. The key is fixed here and not computed at closing time,
    // when the signed-in user may already be another or none.
    const QString draft = ChatDrafts::Take(draftKey_);
    if (!draft.isEmpty())
        inputText_->SetContentsText(draft, nullptr, true);
    // The two buttons stand in for each other: an active room offers its menu, any other state the
    // file view alone.
    optionButton_->setVisible(room_.state == 1);
    fileViewButton_->setVisible(room_.state != 1);
    UserConfig* config = UserConfig::instance();
    positioner_->Position(config ? config->GetChattingDlgGeometry() : QByteArray());
    // The input starts 80 pixels high and the list gets the rest. It comes after the positioning,
    // since that can change the window's height.
    splitter_->setSizes({ height() - 80, 80 });
}

// ---- rows

int ChattingDlg::AddNoticeRow(const QString& text, int position)
{
    return merger_->InsertLineRow(MsgKind::Notice, text, position);
}

int ChattingDlg::AddDateRow(const QString& text, int position)
{
    return merger_->InsertLineRow(MsgKind::DateLine, text, position);
}

void ChattingDlg::ClearMessageList()
{
    // Every page request carries this number in its argument and the reply brings it back. A reply
    // with an older number belongs to the list cleared here, and OnMessagesReply drops it.
    ++listGeneration_;
    msgListView_->ClearMessages();
    // The pages asked for the old list are dropped when they come; the
    // reload that follows asks afresh.
    bottomPageAsked_ = false;
    bottomGate_.Clear();
    followingNewest_ = false;
    newerRowsMissing_ = false;
    newerPageLost_ = false;
    newerPageOwed_ = false;
    owedPageScroll_ = false;
    eventOwed_ = false;
    owedEventOwn_ = false;
}

const msg_info* ChattingDlg::NewestListRow() const
{
    return msgListView_->Model()->LastMessage(false);
}

bool ChattingDlg::NewestKnownDiffers() const
{
    // With no newest message known there is nothing to fetch, so the answer is false. An empty
    // list differs from a known newest one. The callers read true as a sign that the list does not
    // end at the room's newest message.
    if (room_.msg == 0)
        return false;
    const msg_info* newest = NewestListRow();
    return !newest || newest->msg != room_.msg;
}

bool ChattingDlg::IsListAtBottom() const
{
    // Item views put off their layout, and the scroll range stays the old one until it is done.
    // Right after rows were added the answer would be wrong without this call. It is a full
    // layout, so it is not asked lightly on a long list.
    msgListView_->doItemsLayout();
    return msgListView_->IsAtBottom();
}

void ChattingDlg::ScrolltoLast()
{
    msgListView_->ScrollToBottom();
    emit msgListView_->sig_ScrollToLast();
    // The notice stays when the room's newest message is not in the list yet: the end of the list
    // is then not the message the notice announces.
    if (msgNotice_ && msgNotice_->isVisible() && !NewestKnownDiffers())
        msgNotice_->hide();
}

void ChattingDlg::RedrawListView()
{
    msgListView_->doItemsLayout();
    msgListView_->viewport()->update();
}

void ChattingDlg::SetMessageVoteDeleted(qint64 msg)
{
    msgListView_->MarkVoteRemoved(msg);
}

void ChattingDlg::SetMessageVoteEnded(qint64 msg)
{
    msgListView_->MarkVoteEnded(msg);
}

void ChattingDlg::ScrollToMessage(qint64 msg)
{
    const QModelIndex index = msgListView_->Model()->IndexOfMessage(msg);
    if (index.isValid())
        msgListView_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void ChattingDlg::SetReturnPoint(qint64 msg)
{
    returnPointMsgId_ = msg;
}

void ChattingDlg::ShowJumpBackStrip(const msg_info& message)
{
    if (!revertStrip_) {
        revertStrip_ = new MsgRevertDlg(msgListView_);
        revertStrip_->setObjectName(QStringLiteral("revertStrip_"));
        connect(revertStrip_, &MsgRevertDlg::sig_Clicked, this, &ChattingDlg::OnClicekdMsgRevertWidget);
    }
    revertStrip_->SetTargetMessage(message.msg);
    // A strip at rest is hidden so that ShowAnimated can bring it in again for the new target; one
    // that is still moving is left to finish.
    if (revertStrip_->isVisible() && !revertStrip_->AnimationState())
        revertStrip_->hide();
    // When the target row is at least partly in view, there is nothing to jump back to and no
    // strip is shown.
    const QModelIndex index = msgListView_->Model()->IndexOfMessage(message.msg);
    if (index.isValid() && msgListView_->viewport()->rect().intersects(msgListView_->visualRect(index)))
        return;
    // The height handed over keeps the strip clear of the notice; it is 0 when no notice is in
    // view.
    revertStrip_->ShowAnimated(msgNotice_ && msgNotice_->isVisible() ? msgNotice_->height() : 0);
    revertStrip_->raise();
}

bool ChattingDlg::IsJumpBackShown() const
{
    return revertStrip_ && revertStrip_->isVisible();
}

bool ChattingDlg::IsJumpBackAnimating() const
{
    return revertStrip_ && revertStrip_->AnimationState() != 0;
}

void ChattingDlg::HideJumpBack()
{
    if (revertStrip_)
        revertStrip_->hide();
}

void ChattingDlg::ShowNewMessageNotice(const msg_info& message)
{
    // Until the first positioning the list stands nowhere in particular:
    // nothing has arrived "below" the user yet.
    if (!firstActivationDone_ || IsListAtBottom())
        return;
    // Nothing for messages the user had seen before the last jump.
    if (quint64(noticeReturnPointMsgId_) >= quint64(room_.msg))
        return;
    // Here the room has moved past the message noted by MoveToMessage, so the mark is used up.
    // With 500 noted, a newest message of 500 ended above without a notice, while 501 gets here
    // and is announced.
    noticeReturnPointMsgId_ = 0;
    if (!msgNotice_) {
        msgNotice_ = new TranslucentMsgNoticeDlg(msgListView_);
        msgNotice_->setObjectName(QStringLiteral("msgNotice_"));
        connect(msgNotice_, &TranslucentMsgNoticeDlg::sig_Clicked, this,
                &ChattingDlg::OnClicekdMsgNoticeWidget);
    }
    msgNotice_->SetTeam(team_);
    msgNotice_->SetMessage(message);
    // A visible notice is refreshed in place with the new message and does not slide in again.
    if (msgNotice_->isVisible()) {
        msgNotice_->update();
        return;
    }
    // Both stay in sight: the jump-back strip moves above the notice.
    if (revertStrip_ && revertStrip_->isVisible())
        revertStrip_->move(revertStrip_->x(), revertStrip_->y() - msgNotice_->NoticeGeometry().height());
    msgNotice_->ShowAnimated();
    msgNotice_->raise();
}

// ---- loading

bool ChattingDlg::SendGetMessages(int count, int direction, qint64 anchor, bool scroll, bool first)
{
    // The one place that asks message pages for the list. Direction 0 asks the newest ones, 1
    // those older than the anchor and 2 those newer. The flag "first" picks the callback that ends
    // in FirstPositioning.
    get_messages_Arg arg;
    arg.room = room_.room;
    arg.pageSize = count;
    arg.direction = direction;
    arg.startMsg = anchor;
    arg.team = room_.team;
    // The field carries the wish to scroll through the request: it returns in the reply's
    // argument, where the merge reads it to decide whether to go to the end of the list.
    arg.readConfirm = scroll;
    arg.generation = listGeneration_;
    if (!api_->get_messages(arg, this,
                            first ? &ChattingDlg::_get_messages_first_finished_callback
                                  : &ChattingDlg::_get_messages_finished_callback))
        return false;
    // Only older pages merge at the top of a list that holds rows.
    if (first || direction != 1) {
        bottomPageAsked_ = true;
        followingNewest_ = false;
        // The gate must know that a page is under way, so that further requests wait for it. A
        // page sent on the gate's own call is already counted there, which sendingOwedPage_ tells.
        if (!sendingOwedPage_)
            bottomGate_.Began(kBottomPage);
    }
    return true;
}

// Chooses where the room opens: at a given message, at the first unread one, or at the newest
// page. With 10 unread messages the newest 20 contain them all; with 11 the page is asked around
// the first unread one, and the newer rows follow in a second request.
void ChattingDlg::LoadFirstPage()
{
    if (openAtMessageId_)
        RequestOlderMessages(openAtMessageId_, true);
    else if (room_.newmsg && room_.newcount > 10)
        RequestOlderMessages(room_.newmsg, true);
    else
        SendGetMessages(kPageSize, 0, 0, true, true);
    if (room_.state == 1 && PeerId()) {
        // Noted before the request, so that the activation that follows the opening does not ask
        // the partner's presence again within the minute.
        lastPeerRequestMs_ = QDateTime::currentMSecsSinceEpoch();
        get_user_team_Arg arg;
        arg.teamIndex = room_.team;
        arg.userIndex = PeerId();
        api_->get_user_team(arg, this, &ChattingDlg::_get_user_team_finished_callback);
    }
    // Runs after the requests have left, because the window can be prepared and shown while they
    // are on their way.
    PrepareFirstShow();
    QApplication::alert(this, 0);
}

// Asks the rows below the list's last one. The first load goes past the gate, because the list has
// to be completed before it is positioned. Otherwise a request made while a page is under way is
// noted and served by one later page, whose scroll wish is the union of those noted.
void ChattingDlg::RequestRecentMessages(bool scroll, bool first)
{
    if (first) {
        const msg_info* last = msgListView_->Model()->LastMessage(true);
        SendGetMessages(kPageSize, 2, last ? last->msg : 0, scroll, true);
        return;
    }
    if (!sendingOwedPage_ && bottomGate_.Busy(kBottomPage)) {
        // The page asked ends where this one would start: one page is asked
        // when it is in, from its last row, not one per caller from this row.
        newerPageOwed_ = true;
        owedPageScroll_ = owedPageScroll_ || scroll;
        bottomGate_.Ask(kBottomPage);
        return;
    }
    // A list that ends at the room's known newest message is treated as following the room: the
    // page is then repeated until one comes back short.
    SendNewerPage(scroll, !NewestKnownDiffers());
}

void ChattingDlg::SendNewerPage(bool scroll, bool following)
{
    const msg_info* last = msgListView_->Model()->LastMessage(true);
    // A list not loaded yet would follow the room from its first message.
    following = following && (last || firstPageLoaded_);
    // Until a following page comes back short, the room has rows below the
    // list's last one (also when this one cannot be asked now).
    if (following)
        newerRowsMissing_ = true;
    // When the request cannot be sent, a following page is marked as lost, which the next
    // activation or the next time the list's end is reached takes as the order to ask again.
    if (!SendGetMessages(kPageSize, 2, last ? last->msg : 0, scroll, false)) {
        newerPageLost_ = newerPageLost_ || following;
        return;
    }
    // Must come after SendGetMessages, which clears this flag for every page that merges at the
    // bottom. Set earlier, the value would be lost and the reply treated as a single page.
    followingNewest_ = following;
    if (following)
        newerPageLost_ = false;
    // This page serves whatever waited for one.
    newerPageOwed_ = false;
    owedPageScroll_ = false;
    eventOwed_ = false;
    owedEventOwn_ = false;
}

// Ends the bookkeeping of a page at the list's bottom and tells whether the next one is due. A
// following page with 20 rows that moved the list on gives true; one with 7 rows ends the chase
// and clears newerRowsMissing_. A failed page leaves that flag set and is marked as lost.
bool ChattingDlg::BottomPageIn(bool answered, bool fullAndAdvanced)
{
    // Read before the reset in the next lines; the outcome depends on what kind of page this was.
    const bool following = followingNewest_;
    bottomPageAsked_ = false;
    followingNewest_ = false;
    bottomGate_.Done(kBottomPage);
    if (!following)
        return false;
    if (!answered) {
        // The next event, the end of the list or an activation asks again.
        newerPageLost_ = true;
        return false;
    }
    // A full page that moved the list on ends short of the room's newest.
    if (!fullAndAdvanced)
        newerRowsMissing_ = false;
    return fullAndAdvanced;
}

void ChattingDlg::SendFollowingPage(bool scroll)
{
    // The end of the list may have asked already.
    if (closing_ || bottomPageAsked_)
        return;
    // The next page follows at once, until one is not full; it serves what
    // waited for this one.
    const bool owedScroll
        = (newerPageOwed_ && owedPageScroll_) || (eventOwed_ && EventScroll(IsListAtBottom(), owedEventOwn_));
    SendNewerPage(scroll || owedScroll, true);
}

bool ChattingDlg::SendOwedBottomPage()
{
    // With a bottom page already asked there is nothing to do: its reply comes back to the owed
    // requests.
    if (closing_ || bottomPageAsked_)
        return false;
    // The page sent here is the gate's own: no Began for it.
    sendingOwedPage_ = true;
    // The owed page goes before the owed event because it serves both: SendNewerPage clears the
    // notes of either kind, so the event's wish to scroll is put into this call.
    if (newerPageOwed_) {
        SendNewerPage(owedPageScroll_ || (eventOwed_ && owedEventOwn_), !NewestKnownDiffers());
    } else if (eventOwed_) {
        // Taken out and cleared first, so that the event counts as handled whatever
        // FollowMessageEvent decides to ask.
        const bool own = owedEventOwn_;
        eventOwed_ = false;
        owedEventOwn_ = false;
        FollowMessageEvent(own);
    }
    sendingOwedPage_ = false;
    // The event may have asked only the newest message (the list scrolled up).
    return bottomPageAsked_;
}

void ChattingDlg::RequestLatestMessages(bool scroll, bool first)
{
    SendGetMessages(kPageSize, 0, 0, scroll, first);
}

void ChattingDlg::RequestOlderMessages(qint64 anchor, bool first)
{
    // An anchor of 0 stands for the oldest row of the list. When the list is empty too, there is
    // nothing to start from and no request leaves.
    if (anchor == 0) {
        const msg_info* oldest = msgListView_->Model()->FirstMessage(true);
        anchor = oldest ? oldest->msg : 0;
    }
    if (anchor == 0)
        return;
    SendGetMessages(kPageSize, 1, anchor, false, first);
}

// Goes through a gate, so a burst of events does not turn into one request per event.
void ChattingDlg::RequestNewestMessage()
{
    newestGate_.Ask({ 0, 0 });
}

// Asks a single message, the newest, and takes the reply to another callback than the pages: it
// updates room_ and the notice, and no row is added to the list. It is therefore not counted as a
// bottom page.
bool ChattingDlg::SendNewestMessageRequest()
{
    if (closing_)
        return false;
    get_messages_Arg arg;
    arg.room = room_.room;
    arg.pageSize = 1;
    arg.direction = 0;
    arg.team = room_.team;
    arg.generation = listGeneration_;
    return api_->get_messages(arg, this, &ChattingDlg::_get_newest_message_finished_callback);
}

void ChattingDlg::OnMsgListViewScrollTop()
{
    // While the first page is being filled in, the view can stand at its top without the user
    // having scrolled there; without this test that would load older pages at once.
    if (!positioned_)
        return;
    const msg_info* oldest = msgListView_->Model()->FirstMessage(true);
    if (!oldest || !oldest->msg)
        return;
    // Taken away before the older rows are asked, which will be inserted above the selected ones.
    msgListView_->clearSelection();
    SendGetMessages(kPageSize, 1, oldest->msg, false, false);
}

// Reaching the end of the list means one of three things. Rows known to be missing are on their
// way or asked again; a newer message known from the room's record is fetched; and when the list
// really ends at the newest message, the notice and the jump-back strip have done their work and
// go.
void ChattingDlg::OnMsgListViewScrollEnd()
{
    if (!positioned_)
        return;
    if (newerRowsMissing_) {
        // They are on their way; a page that failed is asked again.
        if (newerPageLost_ && !bottomPageAsked_)
            SendNewerPage(EventScroll(true, false), true);
        return;
    }
    if (NewestKnownDiffers()) {
        msgListView_->clearSelection();
        RequestRecentMessages(false, false);
        return;
    }
    if (msgNotice_ && msgNotice_->isVisible())
        msgNotice_->hide();
    if (IsJumpBackShown() && !IsJumpBackAnimating())
        HideJumpBack();
}

// Entry point for "something was written in the room". The user id tells whether it was the
// signed-in user, perhaps from another device, since an own message moves the list to its end.
// Until the first show there is no list to update.
void ChattingDlg::OnEventUpdateRecentMsgs(quint64 user)
{
    if (!firstShown_ || closing_)
        return;
    const bool own = user != 0 && qint64(user) == myUserId();
    if (bottomGate_.Busy(kBottomPage)) {
        // Decided when the page asked is in: its last row is where the list
        // then ends. A burst of events asks one page at a time.
        eventOwed_ = true;
        owedEventOwn_ = owedEventOwn_ || own;
        bottomGate_.Ask(kBottomPage);
        return;
    }
    FollowMessageEvent(own);
}

// Whether an event's rows should pull the list down. Being at the bottom is enough in an active
// window. In an inactive one it also takes at most 3 unread messages, so that with 5 the reader
// finds the list where it was. An own message scrolls from wherever the list stands.
bool ChattingDlg::EventScroll(bool atBottom, bool own) const
{
    return (isActiveWindow() && atBottom) || (room_.newcount <= 3 && atBottom) || own;
}

// When the list already lags behind the known newest message, a reader at the bottom gets the
// missing rows, while one further up gets just the newest message for the notice, so the view does
// not move. When it does not lag, the rows after the last one are asked.
void ChattingDlg::FollowMessageEvent(bool own)
{
    const bool atBottom = IsListAtBottom();
    if (NewestKnownDiffers()) {
        if (atBottom)
            RequestRecentMessages(true, false);
        else
            RequestNewestMessage();
        return;
    }
    RequestRecentMessages(EventScroll(atBottom, own), false);
}

void ChattingDlg::RefreshAfterRoomChange()
{
    if (!firstShown_)
        return;
    const bool atBottom = IsListAtBottom();
    RequestRecentMessages(atBottom, false);
    // With the list scrolled up the new rows come without a scroll, so the newest message is asked
    // as well for the notice.
    if (!atBottom)
        RequestNewestMessage();
}

// Takes the view to the newest message by the cheapest way. If the list holds it, scrolling is
// enough. Otherwise the service is asked how many messages lie below the last row, and the reply
// chooses between paging on and loading afresh.
void ChattingDlg::GoToNewestMessages()
{
    if (!NewestKnownDiffers()) {
        ScrolltoLast();
        return;
    }
    const msg_info* last = msgListView_->Model()->LastMessage(true);
    get_messages_count_Arg arg;
    arg.room = room_.room;
    arg.msg = last ? last->msg : 0;
    api_->get_messages_count(arg, this, &ChattingDlg::_get_messages_count_finished_callback);
}

void ChattingDlg::OnClicekdMsgNoticeWidget()
{
    GoToNewestMessages();
}

void ChattingDlg::_get_messages_count_finished_callback(void* self, get_messages_count_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_ || record->result != 0)
        return;
    // With 19 messages below, one page closes the gap. With 35 one page would leave a hole before
    // the newest, so the list is cleared and the newest 20 are loaded instead.
    if (record->cnt >= kPageSize) {
        dlg->ClearMessageList();
        dlg->RequestLatestMessages(true, false);
    } else {
        dlg->RequestRecentMessages(true, false);
    }
}

// Brings a message into view, reloading the list around it if the caller allows that. A caller
// that does not gets no effect when the row is missing.
void ChattingDlg::ShowMessage(qint64 msg, bool reloadWhenMissing)
{
    if (msgListView_->Model()->IndexOfMessage(msg).isValid()) {
        ScrollToMessage(msg);
        return;
    }
    if (!reloadWhenMissing)
        return;
    ClearMessageList();
    // Both flags go back so that the coming page is treated like that of a new window:
    // PositionAfterFirstLoad then finds openAtMessageId_ and scrolls there. They have to be reset
    // before the request is made.
    positioned_ = false;
    firstActivationDone_ = false;
    // The first positioning runs again, this time at the message.
    openAtMessageId_ = msg;
    RequestOlderMessages(msg, true);
}

void ChattingDlg::MoveToMessage(qint64 msg)
{
    // Notes the newest row before the list is cleared, so that messages the user had already seen
    // are not announced as new. A mark still set from an earlier jump is kept, as that one was
    // taken from the list the user came from.
    if (noticeReturnPointMsgId_ == 0) {
        const msg_info* newest = NewestListRow();
        noticeReturnPointMsgId_ = newest ? newest->msg : 0;
    }
    // Message 0 stands for the oldest row, which also has to be read while the list still has its
    // rows.
    if (msg == 0) {
        const msg_info* oldest = msgListView_->Model()->FirstMessage(true);
        msg = oldest ? oldest->msg : 0;
    }
    ClearMessageList();
    // AfterMessagesMerged consumes this: it scrolls to the message, or says that it was deleted
    // when the loaded pages do not hold it.
    moveToMsgId_ = msg;
    SendGetMessages(kPageSize, 1, msg, false, true);
}

void ChattingDlg::_get_messages_finished_callback(void* self, get_messages_Ret* record)
{
    static_cast<ChattingDlg*>(self)->OnMessagesReply(record, false);
}

void ChattingDlg::_get_messages_first_finished_callback(void* self, get_messages_Ret* record)
{
    static_cast<ChattingDlg*>(self)->OnMessagesReply(record, true);
}

// Handles a page in three steps: drop what no longer fits the list, load the user records the rows
// refer to, then merge. The merge waits for the users because names and the bot check are read
// from the pool. It can run after this function has returned, so it works on copies and checks the
// window again.
void ChattingDlg::OnMessagesReply(get_messages_Ret* record, bool first)
{
    if (closing_)
        return;
    if (record->arg.generation != listGeneration_) {
        WriteTraceLog(2, QStringLiteral("ChattingDlg::OnMessagesReply"),
                      "page of a cleared list dropped [room:%lld]", room_.room);
        return;
    }
    const bool atBottomPage = first || record->arg.direction != 1;
    if (record->result != 0) {
        // Dropped; what waited for this page is asked once the gate's
        // gathering delay is over.
        if (atBottomPage)
            BottomPageIn(false, false);
        return;
    }
    // Thumbnails the pool already holds are handed to the list before the rows come in.
    for (const msg_info& m : qAsConst(record->msgs)) {
        if (m.type == MsgKind::File && m.file.type == 2) {
            const QString key = PixPool::ImageUrl(m.file.thumbnail.host, m.file.thumbnail.path, 500);
            const QPixmap cached = PixPool::Instance()->GetPixmap(key, false);
            if (!cached.isNull())
                msgListView_->CacheThumbnail(key, cached);
        }
    }
    // Collects the users to load: the senders, the users named in the rows and, for a first page,
    // the message owners as well.
    QVector<quint64> users;
    for (const msg_info& m : qAsConst(record->msgs)) {
        users.append(quint64(m.fromuser));
        for (qint64 u : m.users)
            users.append(quint64(u));
        if (first)
            users.append(quint64(m.user));
    }
    // The members too: whether the partner is a bot decides the greeting.
    if (first) {
        for (qint64 u : qAsConst(room_.users))
            users.append(quint64(u));
    }
    // 0 means no user. The sort is needed because unique removes equal neighbours only: 7, 3, 7
    // becomes 3, 7, 7 and then 3, 7.
    users.removeAll(0);
    std::sort(users.begin(), users.end());
    users.erase(std::unique(users.begin(), users.end()), users.end());
    // The page is copied: the continuation may run after this reply is gone.
    QVector<msg_info> page = record->msgs;
    // Changes the copied page, so the reply's own rows stay as they came.
    MorvTalkUtil::AddVideoConferenceButtons(page);
    const get_messages_Arg arg = record->arg;
    const QPointer<ChattingDlg> self(this);
    const auto merge = [self, page, arg, first]() {
        ChattingDlg* dlg = self.data();
        // Tested again, although the reply was tested above: the list may have been cleared, or
        // the window closed, while the users were loading.
        if (!dlg || dlg->closing_ || arg.generation != dlg->listGeneration_)
            return;
        const bool scroll = arg.readConfirm;
        if (arg.direction == 1) {
            const int inserted = dlg->merger_->MergeOlderPage(page, arg.pageSize);
            const QModelIndex index = dlg->msgListView_->Model()->index(inserted);
            // An empty page (the room's start reached) leaves the view where
            // the user has it: scrolling it to the top would ask again.
            if (!page.isEmpty() && index.isValid()) {
                dlg->msgListView_->doItemsLayout();
                dlg->msgListView_->scrollTo(index, QAbstractItemView::PositionAtTop);
            }
            dlg->firstPageLoaded_ = true;
            // On a first load the older page is half of the work. positioned_ stays false until
            // the newer page asked here has come, as it is that page's merge that calls
            // FirstPositioning.
            if (first) {
                // What waited for this page waits for the newer one, or, when
                // that cannot be asked, for the gate's gathering delay.
                dlg->BottomPageIn(true, false);
                dlg->RequestRecentMessages(false, true);
            }
            return;
        }
        // The last row and the scroll position are taken before the merge. Afterwards the new rows
        // stand at the end, and neither could be told any more.
        const msg_info* before = dlg->msgListView_->Model()->LastMessage(true);
        const qint64 lastBefore = before ? before->msg : 0;
        const bool wasAtBottom = dlg->IsListAtBottom();
        // The room's newest message goes to the merger by pointer, built from room_. What the
        // record holds after the merge is passed to UpdateNewestMessage, which takes it over if it
        // is newer.
        msg_info newest;
        newest.msg = dlg->room_.msg;
        newest.user = dlg->room_.user;
        newest.type = dlg->room_.msgtype;
        newest.content = dlg->room_.content;
        newest.created = dlg->room_.created;
        newest.file = dlg->room_.file;
        newest.isTruncated = dlg->room_.isTruncated;
        newest.extras = dlg->room_.extras;
        if (arg.direction == 2)
            dlg->merger_->MergeNewerPage(page, &newest, &dlg->unmatchedServerIds_);
        else
            dlg->merger_->MergeFirstPage(page, arg.pageSize, &newest, &dlg->unmatchedServerIds_);
        // Follows the merge directly, because it works on unmatchedServerIds_, which the merge has
        // just been given to fill.
        dlg->MarkStoredCopiesSent();
        dlg->firstPageLoaded_ = true;
        dlg->UpdateNewestMessage(newest);
        dlg->UpdateInputMode();
        const msg_info* after = dlg->msgListView_->Model()->LastMessage(true);
        // A full page alone does not prove progress. If it ended at the same last row, the next
        // request would start from the same anchor and the chase would go on without end.
        const bool advanced = after && quint64(after->msg) > quint64(lastBefore);
        const bool follow = dlg->BottomPageIn(true, page.size() >= arg.pageSize && advanced);
        // A first page does not scroll here, whatever was asked: FirstPositioning chooses the
        // place in the next step.
        dlg->AfterMessagesMerged(first ? false : scroll);
        if (first && self)
            dlg->FirstPositioning();
        // FirstPositioning can open boxes with event loops of their own, in which the window may
        // be deleted; dlg must not be touched after that.
        if (!self)
            return;
        // Scrolled up, the rows below are not followed page after page as
        // they come: the end of the list, an activation or an event at the
        // bottom asks them, and a burst read from above costs no page per
        // twenty of its messages. The newest is asked for the notice.
        if (follow && !wasAtBottom) {
            dlg->newerPageLost_ = true;
            dlg->RequestNewestMessage();
        }
        if (follow && wasAtBottom)
            dlg->SendFollowingPage(scroll);
    };
    // With nobody to load, the merge runs at once. Otherwise the pool calls it when the records
    // are there, with this window named as the receiver.
    if (users.isEmpty()) {
        merge();
        return;
    }
    TeamPool::LoadContext context;
    context.receiver = this;
    TeamPool::instance()->LoadUsers(quint64(room_.team), users, context,
                                    [merge](TeamPool::LoadContext&) { merge(); });
}

// Ends the first load. An empty room gets today's date line so that the list is not bare. It is
// also the moment for everything that waited for a filled list: sends taken back from a closed
// window and the start content.
void ChattingDlg::FirstPositioning()
{
    if (msgListView_->Model()->rowCount() == 0)
        AddDateRow(MsgPageMerger::DateText(QDate::currentDate()), 0);
    positioned_ = true;
    // The list is emptied before the loop, and positioned_ is true by now, so TakeBackFailedSend
    // shows each record as a row and does not store it again.
    const QVector<post_message_Ret> takenBack = std::exchange(takenBackSends_, {});
    for (const post_message_Ret& record : takenBack)
        TakeBackFailedSend(record);
    if (!firstActivationDone_ && QApplication::activeWindow() == this) {
        firstActivationDone_ = true;
        PositionAfterFirstLoad();
    }
    RunStartContent();
}

void ChattingDlg::UpdateNewestMessage(const msg_info& row)
{
    // The room's row may know the newest message without its extras; a page
    // brings them, and the input mode reads them once the list is paged back.
    if (row.msg != 0 && row.msg == room_.msg && MsgPageMerger::IsMessageRow(row.type))
        room_.extras = row.extras;
    // The record moves forward only, by message id, so a late page with older rows cannot set it
    // back. Notices and date lines do not count as messages.
    if (row.msg != 0 && row.msg > room_.msg && MsgPageMerger::IsMessageRow(row.type)) {
        room_.msg = row.msg;
        room_.user = row.user;
        room_.msgtype = row.type;
        room_.content = row.content;
        room_.created = row.created;
        room_.file = row.file;
        room_.isTruncated = row.isTruncated;
        room_.extras = row.extras;
        // The room list gets a copy whose mask names just the fields changed here; the mask of
        // room_ itself stays as it is.
        room_item_info changed = room_;
        changed.update_mask
            = ROOM_FIELD_TIME | ROOM_FIELD_LAST_MSG | ROOM_FIELD_CONTENT | ROOM_FIELD_MSG_TYPE;
        emit sig_UpdateRoomRow(changed);
    }
}

// Finishes a merge: it places the view, redraws it and settles the read state. The order of the
// cases matters. A wish to scroll wins, then a jump to a message, and without either the user is
// told about a newer message that is not in view.
void ChattingDlg::AfterMessagesMerged(bool scrollToLast)
{
    if (closing_)
        return;
    if (scrollToLast) {
        ScrolltoLast();
    } else if (!openAtMessageId_) {
        if (moveToMsgId_) {
            const qint64 target = moveToMsgId_;
            // Cleared before it is used, so that the next page does not jump again.
            moveToMsgId_ = 0;
            if (msgListView_->Model()->IndexOfMessage(target).isValid()) {
                msgListView_->doItemsLayout();
                ScrollToMessage(target);
            } else {
                // Shown after this reply's handling: the box's loop may close the window.
                const QPointer<ChattingDlg> self(this);
                QTimer::singleShot(0, this, [self]() {
                    if (self && !self->closing_)
                        MsgBox::Information(self, appTitle(),
                                            tr("The original message has been deleted and cannot be moved."),
                                            QMessageBox::Ok);
                });
            }
        } else if (NewestKnownDiffers()) {
            RequestNewestMessage();
        } else if (room_.msg && room_.user != myUserId() && !IsListAtBottom()) {
            ShowNewMessageNotice(NewestKnownMessage());
        }
    }
    RedrawListView();
    // Three ways to settle what was read. Rows still missing put the confirmation off until they
    // are in. An active window confirms at once. An inactive one just fetches the read counts and
    // leaves the confirmation to the next activation, since nobody can be assumed to have seen the
    // rows.
    if (NewerRowsOutstanding()) {
        // Confirmed once they are in.
        readConfirmPending_ = true;
    } else if (QApplication::activeWindow() == this) {
        readConfirmPending_ = false;
        SendReadConfirmation();
    } else {
        RequestReadStatus(false);
        readConfirmPending_ = true;
    }
    if (!msgListView_->VisibleRowsTimerRunning())
        msgListView_->StartVisibleRowsTimer();
}

void ChattingDlg::_get_newest_message_finished_callback(void* self, get_messages_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    if (record->result == 0 && !record->msgs.isEmpty()) {
        // The reply is used when it holds a real message. Its content goes into room_ and the
        // notice; the list itself is not changed, as the rows in between may be missing.
        const msg_info& last = record->msgs.last();
        if (last.msg != 0 && MsgPageMerger::IsMessageRow(last.type)) {
            dlg->UpdateNewestMessage(last);
            dlg->UpdateInputMode();
            dlg->ShowNewMessageNotice(last);
        }
    }
    // Reached for failed and empty replies too; otherwise the gate would go on counting this
    // request as running.
    dlg->newestGate_.Done({ 0, 0 });
}

// Puts the view where the user should start reading: at the requested message, at the first unread
// one below a marker, or at the end. It runs once per load, in an active window, and adds the
// notices that belong to the opening.
void ChattingDlg::PositionAfterFirstLoad()
{
    int position = -1;
    if (openAtMessageId_) {
        ScrollToMessage(openAtMessageId_);
        // Used up here. As long as it is set, AfterMessagesMerged leaves its jump and notice cases
        // out.
        openAtMessageId_ = 0;
    } else if (room_.newmsg) {
        bool found = false;
        const int marker = merger_->InsertReadMarker(room_.newmsg, room_.newcount, &found);
        // The first unread message can be missing from the loaded rows; then there is no marker to
        // stand at and the view goes to the end.
        if (!found) {
            ScrolltoLast();
        } else {
            msgListView_->doItemsLayout();
            ScrollToMessage(room_.newmsg);
            const int firstUnread = msgListView_->Model()->IndexOfMessage(room_.newmsg).row();
            // The later of the marker's row and the first unread row: notices are inserted there,
            // so that they stand with the unread messages.
            position = qMax(marker, firstUnread);
            // When the unread messages (and the marker above them) fit, all
            // of them show, down to the newest; else the notice names it.
            if (UnreadFitInView(marker > 0 ? marker - 1 : firstUnread))
                ScrolltoLast();
            else if (room_.msg && room_.user != myUserId())
                ShowNewMessageNotice(NewestKnownMessage());
        }
    } else {
        ScrolltoLast();
    }
    ShowAbsenceNotice(position);
    // Notifications-only use receives no chat events: the window says so
    // rather than stand still.
    if (UserConfig* settings = UserConfig::instance(); settings && settings->GetUseOnlyArimi() == 1) {
        AddNoticeAtEnd(
            tr("You are using notifications only, so new messages do not reach this window.\nTo chat, "
               "choose \"%0\" in the tray menu.")
                .arg(QCoreApplication::translate("TrayManager", "Switch to QBMessenger User")));
    }
    if (room_.team != SessionState::CurrentTeamId() && SessionState::CurrentTeamId() != 0) {
        AddNoticeRow(tr("A chat room with a user on a team other than the currently active team."), position);
    }
    if (!msgListView_->VisibleRowsTimerRunning())
        msgListView_->StartVisibleRowsTimer();
}

bool ChattingDlg::UnreadFitInView(int fromRow) const
{
    const MsgListModel* model = msgListView_->Model();
    const QModelIndex from = model->index(fromRow);
    const QModelIndex last = model->index(model->rowCount() - 1);
    if (!from.isValid() || !last.isValid())
        return false;
    // The span from the top of one row to the bottom of another, with 1 added because bottom() is
    // the last pixel inside: rows from 100 to 399 take 300 pixels. The layout has to be up to date
    // for this, which the caller sees to.
    const int height = msgListView_->visualRect(last).bottom() - msgListView_->visualRect(from).top() + 1;
    return height <= msgListView_->viewport()->height();
}

// Tells that the partner is away and who stands in. It applies to edition 2 with its custom data
// and to a single partner who is neither blocked nor a bot. Without an absence text nothing is
// shown.
void ChattingDlg::ShowAbsenceNotice(int position)
{
    const AppConfig* config = AppConfig::instance();
    const auto* custom = config ? qobject_cast<const CustomData*>(config->CustomData()) : nullptr;
    if (!custom || config->customType != 2 || IsPeerBlockedOrExited() || IsPeerBot())
        return;
    const qint64 peer = PeerId();
    const user_info* user
        = peer ? TeamPool::instance()->FindUser(quint64(room_.team), quint64(peer), 0) : nullptr;
    if (!user)
        return;
    const custom_user_info info = custom->FindUser(room_.team, peer);
    if (info.absence.isEmpty())
        return;
    QString name = user->name;
    const QString job = jobText(*user);
    if (!job.isEmpty())
        name += QStringLiteral(" %0").arg(job);
    QString text = tr("The absence information of %0 is %1.").arg(name, info.absence);
    if (!info.supporter.isEmpty())
        text += QLatin1Char('\n') + tr("The person who took over the task was %0.").arg(info.supporter);
    const MsgListModel* model = msgListView_->Model();
    // A position below 1 means the caller found no unread place, so the notice goes to the end. If
    // it would land on a date line it goes one row further, so that the date stays above it.
    if (position < 1) {
        position = model->rowCount();
    } else if (position < model->rowCount() && model->MessageAtRow(position)->type == MsgKind::DateLine) {
        ++position;
    }
    AddNoticeRow(text, position);
}

// ---- partner presence

namespace {

// The views that show presence (the main window keeps its own refresh to itself).
void RepaintPresenceViews()
{
    Header()->RepaintViews();
}

} // namespace

void ChattingDlg::_get_user_team_finished_callback(void* self, get_user_team_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_ || record->result != 0 || record->userInfo.index == 0)
        return;
    user_info user = record->userInfo;
    // The record is filed under the room's team, whatever team the reply carried, because the
    // lookups of this window use that team.
    user.teamIndex = dlg->room_.team;
    TeamPool::instance()->AddUser(user);
    TeamPool::instance()->SetUserStatus(quint64(user.teamIndex), quint64(user.index), user.pc_status,
                                        user.mobile_status);
    RepaintPresenceViews();
    Header()->EmitProfileChanged({ user });
    dlg->titleWidget_->update();
    // The call button depends on the partner's phone number, which has come with this record.
    dlg->UpdateCallButton();
}

void ChattingDlg::RequestPeerPcStatus(qint64 team, qint64 peer)
{
    if (team == 0 || peer == 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // 59,999 ms after the last request nothing is sent, at 60,000 ms the next one goes out. A
    // negative difference means that the clock was set back; without that test the window would
    // stay silent until the old time was reached again.
    const qint64 since = now - lastPeerRequestMs_;
    if (since >= 0 && since < kPeerRequestMs)
        return;
    lastPeerRequestMs_ = now;
    get_user_pcstatus_team_Arg arg;
    arg.teamIndex = team;
    arg.users = { peer };
    api_->get_user_pcstatus_team(arg, this, &ChattingDlg::_get_user_pcstatus_team_finished_callback);
}

void ChattingDlg::_get_user_pcstatus_team_finished_callback(void* self, get_user_pcstatus_team_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_ || record->result != 0)
        return;
    TeamPool::instance()->ApplyPresenceReply(*record);
    RepaintPresenceViews();
    dlg->titleWidget_->update();
}

// ---- read receipts

void ChattingDlg::SendReadConfirmation()
{
    // A room that was left is not confirmed. The reply to this request also brings the read
    // counts, so no separate status request is needed.
    if (room_.state == 0)
        return;
    get_messages_status_Arg arg;
    arg.room = room_.room;
    arg.readConfirm = true;
    // If the request cannot be sent, confirmedUpTo_ keeps its value, so later read events are not
    // mistaken for the echo of a confirmation that was not made.
    if (!api_->get_messages_status(arg, this, &ChattingDlg::_get_messages_status_finished_callback))
        return;
    // The service reads the room up to its newest: the read event that
    // follows is this window's own, and the answer tells what it would.
    confirmedUpTo_ = qMax(confirmedUpTo_, room_.msg);
    // Pairs with Done in the reply's callback, so that read events arriving in between wait for
    // this answer.
    readGate_.Began(kReadStatus);
}

void ChattingDlg::RequestReadStatus(bool read)
{
    if (read) {
        SendReadConfirmation();
        return;
    }
    // The gate hears of the request only if one has left; the room of type 0 is answered without a
    // request, and no reply would come to end the wait.
    if (SendReadStatus())
        readGate_.Began(kReadStatus);
}

bool ChattingDlg::SendReadStatus()
{
    if (room_.state == 0)
        return false;
    // Nobody else reads this room, so an empty status is applied directly. False tells the caller
    // that no reply is to be expected.
    if (room_.roomtype == 0) {
        get_messages_status_Ret empty;
        empty.arg.room = room_.room;
        ApplyReadStatus(empty, false);
        return false;
    }
    get_messages_status_Arg arg;
    arg.room = room_.room;
    return api_->get_messages_status(arg, this, &ChattingDlg::_get_messages_status_finished_callback);
}

// Tells the read event caused by this window's own confirmation from one that brings news. After a
// confirmation up to 500, the own user's event for 480 or 500 is ignored, while one for 501, read
// elsewhere, asks the counts again. Events without a user or message are not taken for an echo.
bool ChattingDlg::IsOwnReadEcho(qint64 user, qint64 msg) const
{
    return user != 0 && user == myUserId() && msg != 0 && quint64(msg) <= quint64(confirmedUpTo_);
}

void ChattingDlg::_get_messages_status_finished_callback(void* self, get_messages_status_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    // Comes before the other tests, since the request has ended whether or not its answer is used.
    dlg->readGate_.Done(kReadStatus);
    if (dlg->closing_ || record->result != 0)
        return;
    dlg->ApplyReadStatus(*record, record->arg.readConfirm);
}

void ChattingDlg::ApplyReadStatus(const get_messages_status_Ret& status, bool clearUnread)
{
    if (closing_)
        return;
    msgListView_->Painter()->SetReadStatus(status);
    // Taken when the request was a confirmation: the room has no unread messages any more, and the
    // room list learns it through a copy that names just those fields.
    if (clearUnread) {
        room_.newcount = 0;
        room_.newmsg = 0;
        room_item_info changed = room_;
        changed.update_mask = ROOM_FIELD_UNREAD;
        emit sig_UpdateRoomRow(changed);
    }
    RedrawListView();
}

void ChattingDlg::OnEventUpdateReadCount(quint64 user, quint64 msg)
{
    if (!firstShown_ || IsOwnReadEcho(qint64(user), qint64(msg)))
        return;
    // Asked through the gate: while one status request is running, further read events are
    // gathered and do not each send their own.
    readGate_.Ask(kReadStatus);
}

void ChattingDlg::OnEventRetrieveMsg(quint64 team, quint64 room, quint64 msg)
{
    if (qint64(team) != room_.team || qint64(room) != room_.room)
        return;
    msgListView_->MarkMessageDeleted(qint64(msg));
    // The deleted message may be the one whose buttons or calendar had replaced the input, so the
    // mode is worked out again.
    UpdateInputMode();
}

// ---- start content

void ChattingDlg::SetStartContent(const chat_start_param& param)
{
    // Stores what the window is to do once it is open. In a window still loading this is all that
    // happens, and FirstPositioning runs it later; in one already positioned it is carried out
    // now.
    startText_ = param.text;
    startFiles_ = param.files;
    forwardFiles_ = param.forward_files;
    openAtMessageId_ = param.msg;
    startVideoConference_ = param.video_meeting;
    if (positioned_) {
        if (openAtMessageId_) {
            const qint64 msg = openAtMessageId_;
            // Taken out of the member first: ShowMessage sets it again if it has to reload, and a
            // value left behind would keep AfterMessagesMerged from its own scrolling.
            openAtMessageId_ = 0;
            ShowMessage(msg, true);
        }
        // Tested a second time because ShowMessage may have cleared the list and reset the flag.
        // The content then waits for the new first positioning.
        if (positioned_)
            RunStartContent();
    }
}

void ChattingDlg::SetOpenedMinimized(bool minimized)
{
    // Marks the greeting as done, so a window opened minimised does not ask the bot for one.
    if (minimized)
        botInitDone_ = true;
}

void ChattingDlg::RunStartContent()
{
    // Carries out the stored start content: files, forwarded files, text, conference. A bot's room
    // gets the greeting request instead. Every item is taken out of its member before or right
    // after use, so a second run does not send it again.
    if (IsPeerBot()) {
        SendBotInit();
        return;
    }
    if (!startFiles_.isEmpty()) {
        QList<QUrl> urls;
        for (const QString& path : qAsConst(startFiles_))
            urls << QUrl::fromLocalFile(path);
        // Emptied before the files are attached, because attaching can open boxes whose loops may
        // lead back here.
        startFiles_.clear();
        OnDropFile(urls);
    }
    if (!forwardFiles_.isEmpty()) {
        const QVector<file_info> files = forwardFiles_;
        forwardFiles_.clear();
        ForwardFiles(files);
    }
    if (!startText_.isEmpty() && !IsPeerBlockedOrExited()) {
        // The text handed over goes as a message of its own; what the user
        // had typed stays in the input.
        const QString typed = inputText_->ToPostText(nullptr);
        inputText_->setPlainText(startText_);
        // An answer's extras left from earlier must not go out with this text.
        pendingExtras_ = extras_info();
        startText_.clear();
        OnSendButtonClicked();
        // The input is empty when the text was taken for sending. If the send was refused, the
        // text is still there and must not be overwritten with the user's earlier draft.
        if (!typed.isEmpty() && inputText_->document()->isEmpty())
            inputText_->SetContentsText(typed, nullptr, true);
    }
    startText_.clear();
    const bool conference = startVideoConference_;
    // Cleared before the start, which asks a question in an event loop of its own.
    startVideoConference_ = false;
    if (conference)
        StartVideoConference();
}

void ChattingDlg::StartVideoConference()
{
    // One start at a time, from any window, until the request is handed over.
    static bool busy = false;
    const AppConfig* config = AppConfig::instance();
    if (busy || !config || config->customType != 6 || room_.room == 0)
        return;
    // Set before the question and cleared on both ways out: when the user declines or the window
    // goes, and when the members have been loaded. A way out that forgot it would block the
    // conference button in every window.
    busy = true;
    const QPointer<ChattingDlg> self(this);
    const int answer = MsgBox::Question(this, appTitle(), tr("Do you want to start a video conference?"));
    if (!self || answer != QMessageBox::Yes) {
        busy = false;
        return;
    }
    QVector<quint64> members;
    for (qint64 u : qAsConst(room_.users))
        members.append(quint64(u));
    TeamPool::LoadContext context;
    context.receiver = this;
    const qint64 team = room_.team;
    TeamPool::instance()->LoadUsers(
        quint64(team), members, context, [self, team, members](TeamPool::LoadContext&) {
            busy = false;
            ChattingDlg* dlg = self.data();
            if (!dlg)
                return;
            // The service wants account names, the room knows ids: the members are loaded into the
            // pool first and looked up here. The own account comes first, and members without a
            // record are left out.
            QStringList accounts { Header()->FindMyTeamUser(team).account };
            for (quint64 u : members) {
                if (const user_info* record = TeamPool::instance()->FindUser(quint64(team), u, 0))
                    accounts << record->account;
            }
            if (!MorvTalkUtil::EnterVideoConference(dlg->api_, accounts, dlg->room_.room, dlg))
                MsgBox::Information(dlg, appTitle(), tr("unknown error."), QMessageBox::Ok);
        });
}

// ---- sending

void ChattingDlg::SetInputEnable(bool enabled)
{
    // Locks the typing and the attachments together. The button's text colour is set by hand along
    // with its state, as textColor does not follow the enabled state by itself.
    inputText_->setEnabled(enabled);
    if (extraInputEdit_)
        extraInputEdit_->setEnabled(enabled);
    sendButton_->setEnabled(enabled);
    sendButton_->textColor = enabled ? QColor(Qt::white) : QColor(173, 173, 173);
    sendButton_->update();
    attachButtonWidget_->setEnabled(enabled);
}

// Lets the newest message decide how the user answers: with a calendar, with bottom buttons, with
// a text tied to a question, or freely. A message of the signed-in user leads back to the plain
// input. It has to run after each change of the newest message, so merges, the newest-message
// reply and deletions call it.
void ChattingDlg::UpdateInputMode()
{
    const AppConfig* config = AppConfig::instance();
    const int edition = config ? config->customType : 0;
    if (room_.state == 0 || IsPeerBlockedOrExited() || (room_.roomtype != 1 && edition != 3))
        return;
    // Cleared on every run and set again below only when the deciding message asks for a text, so
    // an answer cannot be tied to a question that is no longer the newest.
    pendingResponseId_.clear();

    // The room may know a newer message than the list holds.
    msg_info known;
    const msg_info* deciding = nullptr;
    if (NewestKnownDiffers() && MsgPageMerger::IsMessageRow(room_.msgtype)) {
        // The copy lives in this function because "deciding" points to it until the end.
        known = NewestKnownMessage();
        deciding = &known;
    } else {
        deciding = msgListView_->NewestMessageNearBottom();
    }
    const bool fromOther = deciding && deciding->user != myUserId();
    // Asked only where the input gives way: a relayout of a long list costs.
    const bool atBottom = fromOther && (deciding->extras.calendar || !deciding->extras.inputButtons.isEmpty())
        && IsListAtBottom();

    // Several widgets change places below; without this the user would see the steps in between.
    // Nothing returns before updates are switched on again.
    setUpdatesEnabled(false);
    bool textMode = true;
    if (fromOther && deciding->extras.calendar) {
        textMode = false;
        inputWidget_->hide();
        attachButtonWidget_->hide();
        if (bottomButtonsWidget_)
            bottomButtonsWidget_->hide();
        EnsureDatePicker();
        datePickWidget_->Clear();
        // The question decides between a single date and a period, and its id is kept as the
        // picker's tag, which OnClickedDate sends back with the answer.
        datePickWidget_->SetPeriodMode(deciding->extras.range);
        datePickWidget_->SetTag(deciding->extras.id);
        dateWidget_->show();
        datePickWidget_->setFocus();
    } else if (fromOther && !deciding->extras.inputButtons.isEmpty()) {
        textMode = false;
        dateWidget_->hide();
        ShowBottomButtons(*deciding);
    } else if (fromOther && deciding->extras.textInput) {
        pendingResponseId_ = deciding->extras.id;
    }
    // Back to plain typing: the stored buttons and the user's choice between buttons and text
    // belong to a question that is over.
    if (textMode) {
        dateWidget_->hide();
        bottomButtons_.clear();
        bottomButtonsMsg_ = 0;
        inputChosenOverButtonsMsg_ = 0;
        ShowInputArea();
    }
    UpdateScrollButtons(fromOther ? deciding : nullptr);
    setUpdatesEnabled(true);
    // A calendar or the button strip can change the list's height, so a reader who was at the end
    // is taken there again. The position was asked before the change for that reason.
    if (atBottom)
        ScrolltoLast();
}

// Puts the strip in the input's place, or, when the user chose typing for this question, keeps the
// input and offers the toggle. It runs on every update of the mode, so the choice is remembered by
// message id and ends with the next question.
void ChattingDlg::ShowBottomButtons(const msg_info& message)
{
    bottomButtons_ = message.extras.inputButtons;
    bottomButtonsMsg_ = message.msg;
    EnsureBottomButtons();
    bottomButtonsWidget_->SetButtons(bottomButtons_, bottomButtonsMsg_);
    // The user chose to type instead for this question: the input stays,
    // with the toggle back to the buttons.
    if (inputChosenOverButtonsMsg_ == message.msg) {
        ShowInputArea();
        inputWidgetToggle_->SetSkinPixmap(toButtonsPixmap_, false);
        inputWidgetToggle_->show();
        return;
    }
    inputChosenOverButtonsMsg_ = 0;
    inputWidget_->hide();
    attachButtonWidget_->hide();
    // The toggle moves onto the strip because its usual row, the attachment strip, has just been
    // hidden and would hide it too.
    PlaceInputToggle(true);
    inputWidgetToggle_->SetSkinPixmap(toInputPixmap_, false);
    inputWidgetToggle_->show();
    bottomButtonsWidget_->show();
    bottomButtonsWidget_->setFocus();
}

void ChattingDlg::ShowInputArea()
{
    if (bottomButtonsWidget_)
        bottomButtonsWidget_->hide();
    // Hidden here in general; ShowBottomButtons shows it again after this call when there are
    // buttons to go back to.
    inputWidgetToggle_->hide();
    PlaceInputToggle(false);
    inputWidget_->show();
    attachButtonWidget_->show();
    inputText_->setFocus();
}

void ChattingDlg::PlaceInputToggle(bool onButtonStrip)
{
    // The toggle's parent tells where it stands, so no separate flag has to be kept in step.
    const bool there = inputWidgetToggle_->parentWidget() != attachButtonWidget_;
    if (there == onButtonStrip)
        return;
    // isHidden tells whether the toggle itself was hidden. isVisible would also be false when just
    // its parent is hidden, and the wrong state would be restored below.
    const bool shown = !inputWidgetToggle_->isHidden();
    if (onButtonStrip) {
        EnsureBottomButtons();
        attachLayout_->removeWidget(inputWidgetToggle_);
        bottomButtonsWidget_->SetCornerButton(inputWidgetToggle_);
    } else {
        // The strip exists in this case: the toggle can have left the attachment row only through
        // the branch above, which makes the strip.
        bottomButtonsWidget_->TakeCornerButton(inputWidgetToggle_);
        // Back before the emoticon and emoji buttons.
        attachLayout_->insertWidget(attachLayout_->indexOf(emoticonButton_), inputWidgetToggle_);
    }
    // A new parent leaves it hidden.
    inputWidgetToggle_->setVisible(shown);
}

void ChattingDlg::OnInputWidgetToggle()
{
    if (!bottomButtonsMsg_)
        return;
    // Flips the choice. With the strip in view the user wants to type, so the question's id is
    // noted; otherwise 0 is stored and the buttons come back.
    inputChosenOverButtonsMsg_
        = bottomButtonsWidget_ && bottomButtonsWidget_->isVisible() ? bottomButtonsMsg_ : 0;
    // The message is put together from the stored parts, as ShowBottomButtons reads nothing but
    // the id and the buttons.
    msg_info message;
    message.msg = bottomButtonsMsg_;
    message.extras.inputButtons = bottomButtons_;
    ShowBottomButtons(message);
}

msg_info ChattingDlg::NewestKnownMessage() const
{
    // Rebuilds the newest message from the room's record, for the cases where the list does not
    // hold it. Only what the input mode and the notice need is copied; the other fields keep their
    // defaults.
    msg_info known;
    known.msg = room_.msg;
    known.user = room_.user;
    known.type = room_.msgtype;
    known.content = room_.content;
    known.extras = room_.extras;
    return known;
}

// Fills the buttons that float over the end of the list, or clears them when the deciding message
// has none. The list gets extra space at its bottom as high as the buttons, so that its last row
// can be scrolled clear of them; that space has to go when the buttons do.
void ChattingDlg::UpdateScrollButtons(const msg_info* deciding)
{
    if (!deciding || deciding->extras.scroll_buttons.isEmpty()) {
        if (scrollButtons_) {
            scrollButtons_->hide();
            scrollButtons_->Clear();
        }
        msgListView_->SetExtraBottomSpace(0);
        return;
    }
    if (!scrollButtons_) {
        scrollButtons_ = new ScrollButtonWidget(msgListView_);
        scrollButtons_->setObjectName(QStringLiteral("scrollButtons_"));
        scrollButtons_->setMaximumHeight(DpiScaled(100));
        connect(scrollButtons_, &ScrollButtonWidget::itemClicked, this,
                &ChattingDlg::OnScrollButtonListWidgetItemClicked);
        connect(scrollButtons_, &QObject::destroyed, this, &ChattingDlg::OnScrollButtonListWidgetDestroyed);
    }
    scrollButtons_->Clear();
    for (const extra_button_info& button : deciding->extras.scroll_buttons) {
        // The item keeps the button's record with it, and the click handler reads it from there.
        auto* item = new ScrollButtonListItem<extra_button_info>(button);
        item->setText(button.button_text);
        scrollButtons_->AddItem(item);
    }
    scrollButtonsMsg_ = deciding->msg;
    scrollButtons_->show();
    scrollButtons_->raise();
    PlaceScrollButtons();
    msgListView_->SetExtraBottomSpace(scrollButtons_->height());
    // Placed again once the list has laid itself out with the space.
    const QPointer<ChattingDlg> self(this);
    QTimer::singleShot(1, this, [self]() {
        if (self && self->scrollButtons_ && self->scrollButtons_->isVisible())
            self->PlaceScrollButtons();
    });
}

ScrollButtonWidget* ChattingDlg::ScrollButtons() const
{
    return scrollButtons_;
}

void ChattingDlg::PlaceScrollButtons()
{
    if (!scrollButtons_)
        return;
    scrollButtons_->UpdateLayout();
    scrollButtons_->raise();
}

void ChattingDlg::OnScrollButtonListWidgetItemClicked(QListWidgetItem* item)
{
    const auto* button = dynamic_cast<ScrollButtonListItem<extra_button_info>*>(item);
    if (!button)
        return;
    // A copy: the click may refill the list that holds the item.
    const extra_button_info chosen = button->data;
    AnswerBotButton(scrollButtonsMsg_, chosen);
}

void ChattingDlg::OnBottomButtonClicked(qint64 msg, const extra_button_info& button)
{
    const extra_button_info chosen = button;
    AnswerBotButton(msg, chosen);
}

// Hands a click to the message list, which runs the button's action. The message may be known from
// the room's record without being in the list; then a bare record with the id stands in for the
// row.
void ChattingDlg::AnswerBotButton(qint64 msg, const extra_button_info& button)
{
    const msg_info* row = msgListView_->Model()->FindMessage(msg);
    msg_info message;
    if (row)
        message = *row;
    else
        message.msg = msg;
    msgListView_->OnExtrasButton(message, button);
}

void ChattingDlg::OnScrollButtonListWidgetDestroyed(QObject*)
{
    // Cleared so that no later call uses the widget. When the window is closing the list may be on
    // its way out as well, so it is left alone.
    scrollButtons_ = nullptr;
    if (!closing_)
        msgListView_->SetExtraBottomSpace(0);
}

// Sends the picked date as a text message. Version 2 makes OnSendButtonClicked attach these
// extras, and the tag names the question being answered. Text and extras have to be set before the
// call, as the send reads both.
void ChattingDlg::OnClickedDate(const QString& date)
{
    if (IsPeerBlockedOrExited())
        return;
    inputText_->setPlainText(date);
    pendingExtras_ = extras_info();
    pendingExtras_.version = 2;
    pendingExtras_.type = QStringLiteral("user");
    pendingExtras_.id = datePickWidget_->Tag();
    OnSendButtonClicked();
}

void ChattingDlg::SendBotInit()
{
    if (botInitDone_)
        return;
    // Set before the tests below, so the greeting is tried once per window, whatever they find.
    botInitDone_ = true;
    if (room_.state == 0 || room_.roomtype != 1 || room_.users.size() != 1 || IsPeerBlockedOrExited())
        return;
    const user_info* bot
        = TeamPool::instance()->FindUser(quint64(room_.team), quint64(room_.users.first()), 0);
    if (!bot || !bot->is_bot)
        return;
    post_message_bot_init_Arg arg;
    arg.room = room_.room;
    arg.user = room_.users.first();
    api_->post_message_bot_init(arg, this, &ChattingDlg::_post_message_bot_init_finished_callback);
}

void ChattingDlg::_post_message_bot_init_finished_callback(void*, post_message_bot_init_Ret*)
{
    // The greeting arrives as a message of its own.
}

void ChattingDlg::RefreshInputMode()
{
    UpdateInputMode();
}

// Type 0 sends on plain Enter and breaks the line with Ctrl or Shift; type 1 does it the other way
// round. False leaves the key to the editor, which then inserts the line break.
bool ChattingDlg::HandleInputKey(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    UserConfig* config = UserConfig::instance();
    const int type = config ? config->GetChatNewlineType() : 0;
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const bool send = (type == 0 && !modified) || (type == 1 && modified);
    if (!send)
        return false;
    OnSendButtonClicked();
    return true;
}

// Turns the input into a message: it reads text and tags, lets an attached vote replace the text,
// has it checked, and then adds the answered message, the vote and the extras. Other functions use
// it as the common way out: they set the input and pendingExtras_ and call it.
void ChattingDlg::OnSendButtonClicked()
{
    inputText_->HideTagPopups();
    QVector<TagRange> tags;
    QString text = inputText_->ToPostText(&tags).trimmed();
    const bool voteAttached = attachedVote_.IsValid();
    // A vote goes out with its title as the text, so a message with a vote is not stopped by the
    // empty test below.
    if (voteAttached)
        text = tr("[Vote] %0").arg(attachedVote_.title);
    if (text.isEmpty())
        return;
    if (QBMessengerUtil::ContainsPersonalInfo(this, text, 2))
        return;
    // Exactly the debug dialog's text: a near miss is an ordinary message.
    // The trigger itself never goes out, whatever the answer.
    if (text == LogSendTrigger) {
        OfferLogFiles();
        return;
    }
    // With debugging on, the text stays in the input, so the same message can be sent again.
    if (!debugOn())
        inputText_->clear();

    post_message_Arg record;
    record.room = room_.room;
    record.type = 1;
    record.content = text;
    // Only mentions of people go along as tagged users; tags of other kinds stay in the text.
    for (const TagRange& tag : qAsConst(tags)) {
        if (tag.kind == TagRange::MemberMention || tag.kind == TagRange::OtherMention)
            record.tagfeeds.append(qint64(tag.id));
    }
    if (answerMsgKey_) {
        // Read before answer mode ends, because SetAnswerMode(false) resets the key to 0.
        record.parentMsg = answerMsgKey_;
        SetAnswerMode(false);
    }
    if (voteAttached) {
        record.vote = attachedVote_;
        attachedVote_ = vote_info();
    }
    // When the newest message asked for a text answer, a plain text becomes that answer by
    // carrying the question's id. Extras set by a caller are left as they are.
    if (pendingExtras_.version == 0 && !pendingResponseId_.isEmpty()) {
        pendingExtras_.version = 2;
        pendingExtras_.type = QStringLiteral("user");
        pendingExtras_.id = pendingResponseId_;
    }
    if (pendingExtras_.version < 2) {
        if (extraInputEdit_ && extraInputEdit_->isVisible()
            && !extraInputEdit_->toPlainText().trimmed().isEmpty()) {
            const QString json = extraInputEdit_->toPlainText();
            const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
            const bool valid = (document.isObject() && !document.object().isEmpty())
                || (document.isArray() && !document.array().isEmpty());
            if (!valid) {
                MsgBox::Information(this, appTitle(), tr("invalid json obejct"), QMessageBox::Ok);
                return;
            }
            record.extras.json = json;
        }
    } else {
        record.extras = pendingExtras_;
        pendingExtras_ = extras_info();
    }
    SendMessage(record);
}

// Gives a send the key that stands in for a message id until the service names one. It is the time
// in milliseconds, pushed up by one when needed: two sends at 1000 get 1000 and 1001. The same
// rule keeps the keys rising when the clock is set back.
qint64 ChattingDlg::NextSendKey()
{
    // Two sends within one millisecond must not share a row key.
    lastSendKey_ = qMax(QDateTime::currentMSecsSinceEpoch(), lastSendKey_ + 1);
    return lastSendKey_;
}

// Shows the message at once as a row being sent and posts it. The key ties the parts together: it
// is the row's id, the entry in sendBaselines_ and the request's sendTime, by which the reply
// finds the row again.
void ChattingDlg::SendMessage(post_message_Arg record)
{
    if (room_.state == 0) {
        inputText_->clear();
        return;
    }
    if (room_.users.isEmpty() && room_.roomtype != 0) {
        AddNoticeRow(tr("can not send msg for user count."), msgListView_->Model()->rowCount());
        ScrolltoLast();
        inputText_->clear();
        return;
    }
    if (IsPeerBlockedOrExited())
        return;
    if (msgListView_->Model()->rowCount() == 0)
        AddDateRow(MsgPageMerger::DateText(QDate::currentDate()), 0);
    const qint64 key = NextSendKey();
    AddSendingRow(record, key);
    // Notes the newest message at the time of sending. If the reply gets lost, FindStoredCopy
    // takes only a row above this id for the message, so an equal text sent earlier is not
    // mistaken for it.
    const msg_info* newest = msgListView_->Model()->LastMessage(true);
    sendBaselines_.insert(key, newest ? newest->msg : 0);
    GoToNewestMessages();
    msgListView_->viewport()->update();
    record.sendTime = key;
    // A request that cannot even be queued brings no reply, so the row is marked as failed here
    // and the record kept for a resend.
    if (!api_->post_message(record, this, &ChattingDlg::_post_message_finished_callback)) {
        MarkRowFailed(key);
        failedSends_.insert(key, record);
    }
}

bool ChattingDlg::PostWithoutRow(post_message_Arg record)
{
    record.room = room_.room;
    // 0 tells the reply's callback that no row in the list waits for this message; a failure is
    // then told with a box.
    record.sendTime = 0;
    if (api_->post_message(record, this, &ChattingDlg::_post_message_finished_callback))
        return true;
    MsgBox::Information(this, appTitle(), tr("File upload is fail. Please try again."), QMessageBox::Ok);
    return false;
}

void ChattingDlg::AddSendingRow(const post_message_Arg& record, qint64 key)
{
    if (record.content.isEmpty() || key == 0)
        return;
    msg_info row;
    row.type = MsgKind::SendingText;
    row.msg = key;
    row.user = myUserId();
    row.team = room_.team;
    row.room = room_.room;
    row.created = key / 1000;
    // Counts code points, so an emoji made of a surrogate pair counts as one, while size() would
    // count two. The cut below is in UTF-16 units.
    const int codePoints = record.content.toUcs4().size();
    row.len = uint(codePoints);
    if (codePoints < kTextCut) {
        row.content = record.content;
    } else {
        row.isTruncated = true;
        // A text of 300 plain letters keeps 256. If the unit at place 256 is the first half of a
        // pair, the head ends at 255, so that no half character is shown.
        const bool splitsPair
            = record.content.size() > kTextCut && record.content.at(kTextCut - 1).isHighSurrogate();
        row.content = record.content.left(splitsPair ? kTextCut - 1 : kTextCut);
    }
    const msg_info* answered
        = record.parentMsg ? msgListView_->Model()->FindMessage(record.parentMsg) : nullptr;
    // The answered message is copied into the row for its quote, as far as the list still holds
    // it. Once the service's own row comes, that one replaces this.
    if (answered) {
        row.parentMsg.msg = answered->msg;
        row.parentMsg.user = answered->user;
        row.parentMsg.type = answered->type;
        row.parentMsg.len = answered->len;
        row.parentMsg.content = answered->content;
        row.parentMsg.created = answered->created;
        row.parentMsg.tagfeeds = answered->tagfeeds;
        row.parentMsg.existence = true;
    } else if (!record.vote.title.isEmpty()) {
        row.vote = record.vote;
    }
    msgListView_->Model()->AppendMessage(row);
}

void ChattingDlg::MarkRowFailed(qint64 key)
{
    if (merger_->MarkRowFailed(key))
        RedrawListView();
}

// Receives a failed message that another, already closed window of the room had sent. It makes the
// record look like one of this window and runs the usual reply handling, so the user can resend it
// here. Until the list is positioned, the records wait in takenBackSends_.
void ChattingDlg::TakeBackFailedSend(const post_message_Ret& record)
{
    if (closing_)
        return;
    if (!positioned_) {
        takenBackSends_.append(record);
        return;
    }
    post_message_Ret failed = record;
    // A text comes back as the failed row it would have become here; a
    // file's message as the failure its window would have shown.
    if (failed.arg.sendTime != 0 && failed.arg.type != 2)
        AddSendingRow(failed.arg, failed.arg.sendTime);
    else
        failed.arg.sendTime = 0;
    // Run with a changed copy: a sendTime of 0 leads to the box, any other value to the row just
    // added.
    _post_message_finished_callback(this, &failed);
}

void ChattingDlg::_post_message_finished_callback(void* self, post_message_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    // The key of the row that was shown while sending, or 0 for a message posted without one.
    const qint64 key = record->arg.sendTime;
    // The answer got lost, not the message: the service's row of it is
    // already in the list.
    const qint64 stored = record->result != 0 ? dlg->FindStoredCopy(record->arg, key) : 0;
    if (stored != 0) {
        WriteTraceLog(1, QStringLiteral("ChattingDlg::_post_message_finished_callback"),
                      "stored despite [result:%d, msg:%lld]", record->result, stored);
        dlg->unmatchedServerIds_.remove(stored);
        dlg->sendBaselines_.remove(key);
        if (dlg->merger_->RemovePendingRow(key))
            dlg->RedrawListView();
        return;
    }
    if (record->result != 0) {
        QString box;
        if (record->result == 413)
            box = tr("Cannot send because contents is too much.");
        else if (key == 0)
            box = tr("File upload is fail. Please try again.");
        // These results can mean that the room or the access to it has changed, so the room's
        // record is asked again.
        if (record->result == 403 || record->result == 404)
            emit dlg->sig_RefetchRoom(dlg->room_.team, dlg->room_.room);
        if (key != 0) {
            // The row turns into a failed one, and the whole record is kept under the same key for
            // the resend.
            dlg->MarkRowFailed(key);
            dlg->failedSends_.insert(key, record->arg);
        }
        if (!box.isEmpty()) {
            // After this reply's handling: the box's own loop may close the window.
            const QPointer<ChattingDlg> guard(dlg);
            QTimer::singleShot(0, dlg, [guard, box]() {
                if (guard && !guard->closing_)
                    MsgBox::Information(guard, appTitle(), box, QMessageBox::Ok);
            });
        }
        return;
    }
    if (key != 0) {
        dlg->sendBaselines_.remove(key);
        // Reply and page can arrive in either order. If a page already brought message 501, its id
        // is in the set and the row being sent is removed as a duplicate. If not, that row takes
        // the id 501, and the later page finds it there.
        if (dlg->unmatchedServerIds_.remove(record->msg))
            dlg->merger_->RemovePendingRow(key);
        else
            dlg->merger_->RekeyPendingRow(key, record->msg);
    }
    if (!record->arg.vote.title.isEmpty())
        Header()->OpenVoteBox(dlg->room_.team);
    // Fetches the message as the service stored it, together with what others wrote in between.
    dlg->RequestRecentMessages(true, false);
}

// Looks for the service's own row of a send whose reply reported a failure. A row qualifies if it
// is the user's own text, newer than the send's baseline, and equal in text, answered message and
// vote title. It returns 0 when in doubt, because a wrong match would make a failed message
// vanish.
qint64 ChattingDlg::FindStoredCopy(const post_message_Arg& record, qint64 key) const
{
    // Needs a key and a text, leaves files out, and has nothing to search when no server row is
    // unclaimed.
    if (key == 0 || record.type == 2 || record.content.isEmpty() || unmatchedServerIds_.isEmpty())
        return 0;
    const MsgListModel* model = msgListView_->Model();
    // The window's own rows stand below every server row.
    for (int i = model->rowCount() - 1; i >= 0; --i) {
        const msg_info* row = model->MessageAtRow(i);
        if (!row || !MsgPageMerger::IsPendingRow(row->type))
            break;
        // Another send with the same text is still under way: the row found could belong to that
        // one, so none is claimed.
        if (row->type == MsgKind::SendingText && row->msg != key && sameText(*row, record.content))
            return 0;
    }
    const auto baseline = sendBaselines_.constFind(key);
    const qint64 me = myUserId();
    qint64 found = 0;
    for (qint64 id : unmatchedServerIds_) {
        const msg_info* row = model->FindMessage(id);
        if (!row || row->type != MsgKind::Text || row->user != me)
            continue;
        // With the baseline 500, a row 501 is newer and 500 is not. Without a baseline the time
        // decides: the key is in milliseconds and the row's time in seconds, hence the division.
        const bool newer = baseline != sendBaselines_.constEnd()
            ? quint64(row->msg) > quint64(baseline.value())
            : row->created >= key / 1000;
        if (!newer || !sameText(*row, record.content) || row->parentMsg.msg != record.parentMsg
            || row->vote.title != record.vote.title)
            continue;
        // The oldest copy belongs to the oldest send.
        if (found == 0 || quint64(row->msg) < quint64(found))
            found = row->msg;
    }
    return found;
}

// Removes failed rows whose message turns out to be in the list after all. It runs after each
// merge and again before a resend, so that a message that did arrive is not sent twice.
void ChattingDlg::MarkStoredCopiesSent()
{
    MsgListModel* model = msgListView_->Model();
    bool changed = false;
    // Oldest send first, each copy claimed once.
    for (auto it = failedSends_.begin(); it != failedSends_.end();) {
        const qint64 key = it.key();
        const msg_info* row = model->FindMessage(key);
        const qint64 stored = row && row->type == MsgKind::FailedText ? FindStoredCopy(it.value(), key) : 0;
        if (stored == 0) {
            ++it;
            continue;
        }
        WriteTraceLog(1, QStringLiteral("ChattingDlg::MarkStoredCopiesSent"), "[key:%lld, msg:%lld]", key,
                      stored);
        // The copy's id leaves the set, so the next failed send with the same text cannot claim it
        // too.
        unmatchedServerIds_.remove(stored);
        sendBaselines_.remove(key);
        model->RemoveRowAt(model->RowOf(row));
        // erase gives the next entry, which replaces the step at the top of the loop.
        it = failedSends_.erase(it);
        changed = true;
    }
    if (changed)
        RedrawListView();
}

void ChattingDlg::OnSendFailMsgClicked(const QModelIndex& index)
{
    const msg_info* row = msgListView_->Model()->MessageAt(index);
    if (!row)
        return;
    // Not offered again when the service has the message; a copy that
    // arrives while the menu is open takes the row before a resend.
    if (row->type == MsgKind::FailedText && failedSends_.contains(row->msg)) {
        const qint64 key = row->msg;
        // Can take rows out of the list, so the row is looked up again by its key and the old
        // pointer is not used any more.
        MarkStoredCopiesSent();
        RequestRecentMessages(false, false);
        row = msgListView_->Model()->FindMessage(key);
        if (!row)
            return;
    }
    EnsureFailMsgMenu();
    // Texts can be sent again from the record kept for them; for other failed rows the menu offers
    // the removal alone.
    resendAction_->setEnabled(row->type == MsgKind::FailedText && !IsPeerBot());
    // The menu remembers the row's key and not its position, because rows can be added or removed
    // while it is open.
    failMsgMenu_->setProperty("FailMsgIndex", quint64(row->msg));
    failMsgMenu_->popup(QCursor::pos());
}

void ChattingDlg::OnFailMsgResendAction()
{
    const qint64 key = qint64(FailMsgMenu()->property("FailMsgIndex").toULongLong());
    if (key == 0)
        return;
    MarkStoredCopiesSent();
    // The row is gone if its stored copy has just been found; there is nothing left to resend
    // then.
    const msg_info* row = msgListView_->Model()->FindMessage(key);
    if (!row)
        return;
    // Worked out before the removal, after which the row pointer is no longer valid.
    const bool resend = row->type == MsgKind::FailedText && failedSends_.contains(key);
    const int at = msgListView_->Model()->RowOf(row);
    msgListView_->Model()->RemoveRowAt(at);
    if (resend) {
        // SendMessage gives the message a new key and a new baseline, so the old entries are taken
        // out of both tables. The message goes to the end of the list as a new row.
        sendBaselines_.remove(key);
        SendMessage(failedSends_.take(key));
    }
}

void ChattingDlg::OnRemoveFailMsgAction()
{
    const qint64 key = qint64(FailMsgMenu()->property("FailMsgIndex").toULongLong());
    if (key == 0)
        return;
    const msg_info* row = msgListView_->Model()->FindMessage(key);
    if (row)
        msgListView_->Model()->RemoveRowAt(msgListView_->Model()->RowOf(row));
}

void ChattingDlg::OnAnswerMsg(quint64 msg)
{
    // The key comes first: the bar shown by SetAnswerMode is painted from the message it names.
    answerMsgKey_ = qint64(msg);
    SetAnswerMode(true);
}

void ChattingDlg::OnCloseAsnwerButton()
{
    SetAnswerMode(false);
}

// Switches between writing an answer and writing freely. Turning it off also forgets the answered
// message. In answer mode the pickers and file buttons are disabled, as an answer is a text. The
// bar's widgets exist only after a first answer, hence the test.
void ChattingDlg::SetAnswerMode(bool on)
{
    if (!on)
        answerMsgKey_ = 0;
    if (on)
        EnsureAnswerBar();
    if (answerWidget_) {
        answerWidget_->setVisible(on);
        answerArrowWidget_->setVisible(on);
    }
    // The service may give the input its own hint (edition 4); else none.
    inputText_->setPlaceholderText(on ? tr("Write answer") : GetChatInputPlaceholder());
    if (on)
        inputText_->setFocus();
    for (QWidget* w : { static_cast<QWidget*>(fileButton_), static_cast<QWidget*>(cloudButton_),
                        static_cast<QWidget*>(captureButton_), static_cast<QWidget*>(inputWidgetToggle_),
                        static_cast<QWidget*>(emoticonButton_) })
        w->setEnabled(!on);
    const AppConfig* config = AppConfig::instance();
    setAcceptDrops(!on && config && config->allowFileDrop);
}

void ChattingDlg::PaintAnswerBar()
{
    QPainter painter(answerWidget_);
    painter.fillRect(answerWidget_->rect(), Qt::white);
    painter.setPen(LineColor);
    painter.drawLine(0, 0, answerWidget_->width(), 0);
    const msg_info* answered = msgListView_->Model()->FindMessage(answerMsgKey_);
    // The answered row can have left the list, for example after a jump; the bar then shows its
    // ground and line without text.
    if (!answered)
        return;
    const int left = DpiScaled(10);
    const int width = answerWidget_->width() - left - DpiScaled(50);
    QFont font = painter.font();
    font.setPointSizeF(AppFont::PointSize(9, true));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(DefaultTextColor);
    const QString who = answered->user == myUserId()
        ? tr("Answer to my message")
        : tr("Answer to %0 message")
              .arg(TeamPool::instance()->GetUserName(quint64(room_.team), quint64(answered->user)));
    painter.drawText(QRect(left, answerWidget_->height() / 2 - 18, width, 18),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(who, Qt::ElideRight, width));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(SecondaryTextColor);
    // The quote has one line, so line breaks become spaces; otherwise the text would continue
    // outside the strip it is drawn in.
    const QString line = QString(answered->content).replace(QLatin1Char('\n'), QLatin1Char(' '));
    painter.drawText(QRect(left, answerWidget_->height() / 2 + DpiScaled(15) - 18, width, 18),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(line, Qt::ElideRight, width));
}

void ChattingDlg::SendTextWithExtras(const QString& text, const extras_info& extras, qint64)
{
    if (IsPeerBlockedOrExited())
        return;
    // Takes the same way as typed text: the input is filled, the extras are laid ready and the
    // send picks up both.
    inputText_->setPlainText(text);
    pendingExtras_ = extras;
    OnSendButtonClicked();
}

void ChattingDlg::OnEmojiPick()
{
    inputText_->HideTagPopups();
    if (emojiPicker_) {
        // A second click closes the picker. It is deleted by the close, and its destroyed signal
        // then clears emojiPicker_, so that the next click makes a new one.
        emojiPicker_->close();
        return;
    }
    auto* picker = new EmojiPickWidget();
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &EmojiPickWidget::sig_InsertEmojiPixmap, inputText_, &ContentsEdit::OnInsertEmojiPixmap);
    connect(picker, &QObject::destroyed, this, &ChattingDlg::OnEmojiDlgDestroyed);
    picker->SetOpener(emojiButton_);
    emojiPicker_ = picker;
    picker->adjustSize();
    // The lower right corner of the button in screen coordinates: the picker stands 5 pixels to
    // the right of it and reaches upwards, over the chat window and not below the screen's edge.
    const QPoint corner = emojiButton_->mapToGlobal(QPoint(emojiButton_->width(), emojiButton_->height()));
    picker->move(corner.x() + 5, corner.y() - picker->height());
    picker->show();
}

void ChattingDlg::OnVoteButtonClicked()
{
    if (!voteDlg_) {
        voteDlg_ = Header()->NewVoteEditor(room_.team, this,
                                           [this](const vote_info& vote) { OnVoteCreated(vote); });
        if (!voteDlg_)
            return;
    }
    // Set on every click: the editor shows the vote attached since.
    if (!attachedVote_.title.isEmpty())
        Header()->SetVoteEditorData(voteDlg_, attachedVote_);
    voteDlg_->show();
    voteDlg_->raise();
}

// The vote is attached first, then the editor is closed, and the normal send picks the vote up.
// The editor's pointer doubles as a guard: without an open editor a late call does nothing.
void ChattingDlg::OnVoteCreated(const vote_info& vote)
{
    if (!voteDlg_)
        return;
    attachedVote_ = vote;
    Header()->CloseVoteEditor(voteDlg_);
    voteDlg_ = nullptr;
    OnSendButtonClicked();
}

// ---- emoticons

void ChattingDlg::OnEmojiDlgDestroyed(QObject*)
{
    emojiPicker_ = nullptr;
}

void ChattingDlg::OnEmoticonPick()
{
    inputText_->HideTagPopups();
    // The button closes the shown picker, as the emoji button does; a picker
    // hidden by a pick or by another window is shown again, its albums loaded.
    if (emoticonPicker_ && emoticonPicker_->isVisible()) {
        emoticonPicker_->close();
        return;
    }
    if (!emoticonPicker_) {
        auto* picker = new EmoticonPickWidget();
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->SetOpener(emoticonButton_);
        connect(picker, &EmoticonPickWidget::sig_EmoticonPixmap, this, &ChattingDlg::OnEmoticonImage);
        emoticonPicker_ = picker;
    }
    emoticonPicker_->adjustSize();
    const QPoint corner
        = emoticonButton_->mapToGlobal(QPoint(emoticonButton_->width(), emoticonButton_->height()));
    emoticonPicker_->move(corner.x() + DpiScaled(5), corner.y() - emoticonPicker_->height());
    // Shown without activation: the input keeps the keyboard.
    emoticonPicker_->show();
}

void ChattingDlg::OnEmoticonImage(const QString& path)
{
    if (!path.isEmpty())
        AttachFiles({ path });
}

// ---- files

void ChattingDlg::OnDropFile(const QList<QUrl>& urls)
{
    QStringList files;
    // Addresses that are not local files are left out; if none is left, AttachFiles returns at
    // once with its empty list.
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    AttachFiles(files);
}

// ---- the log-file trigger

void ChattingDlg::OfferLogFiles()
{
    const QPointer<ChattingDlg> self(this);
    const int answer = MsgBox::QuestionWithButtonTexts(this, appTitle(), tr("Do you want to send log files?"),
                                                       tr("yes"), tr("no"));
    // The box ran its own loop: the window may be closing or gone.
    if (!self || closing_ || answer != QMessageBox::Yes)
        return;
    inputText_->clear();
    const QString log = TraceLogFilePath();
    if (log.isEmpty() || !QFileInfo::exists(log))
        return;
    const QString folder = QFileInfo(log).absolutePath();
    // A copy is attached and not the log itself, which is still being written and holds lines that
    // must not leave unmasked. It lies beside the log under the program's name and the time, with
    // a name that is still free.
    const QString copy = UniqueFilePath(
        folder + QLatin1Char('/')
        + LocalFileName(
            QStringLiteral("%1_%2.log").arg(QCoreApplication::applicationName(), CurrentTimestampText())));
    if (CopyTraceLog(log, copy))
        OnDropFile({ QUrl::fromLocalFile(copy) });
    else
        WriteTraceLog(1, QStringLiteral("ChattingDlg::OfferLogFiles"), "log copy failed");
}

namespace {

// Values of fields that carry what people wrote, in JSON text.
const QRegularExpression& messageTextPattern()
{
    // Matches a named field with its quoted value in three parts, of which the middle one is
    // replaced: "text": "hi \"you\"" becomes "text": "***". A backslash takes the next character
    // with it, so an escaped quote does not end the value early. Being static, the expression is
    // compiled once.
    static const QRegularExpression re(
        QStringLiteral(
            R"RX(("(?:content|contents|text|title|message|comment|response_text|button_text)"\s*:\s*")((?:[^"\\]|\\.)*)("))RX"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

// Copies the log line by line with secrets and message texts masked. Reading by line keeps a long
// log out of memory. It returns true only if everything was read and written; a partial copy is
// removed.
bool ChattingDlg::CopyTraceLog(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(target);
    if (!platform::OpenPrivateFile(out, QIODevice::Truncate))
        return false;
    // The copy leaves the machine: tokens, passwords and what people wrote
    // stay behind, also in lines written before their masking existed.
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray raw = in.readLine();
        QString line = MaskTraceSecrets(QString::fromUtf8(raw));
        // The expression needs a quote to match, so lines without one are spared the search.
        if (line.contains(QLatin1Char('"')))
            line.replace(messageTextPattern(), QStringLiteral("\\1***\\3"));
        const QByteArray bytes = line.toUtf8();
        ok = out.write(bytes) == bytes.size();
    }
    // atEnd also ends the loop after a read error, so the error state is asked separately; the
    // flush brings write errors to light that buffering had hidden.
    ok = ok && in.error() == QFile::NoError && out.flush();
    out.close();
    if (!ok)
        out.remove();
    return ok;
}

// ---- attachments

namespace {

const qint64 kUploadSizePerFile = 104857600; // 100 MiB
const int kDefaultFileCount = 10;
const int kEdition3FileCount = 100;

int editionCode()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

// After the current handler: a box runs its own loop, in which the window
// may close.
void informLater(ChattingDlg* dlg, const QString& text)
{
    const QPointer<ChattingDlg> guard(dlg);
    QTimer::singleShot(0, dlg, [guard, text]() {
        if (guard && !guard->IsClosing())
            MsgBox::Information(guard, appTitle(), text, QMessageBox::Ok);
    });
}

QString storageFullText()
{
    return ChattingDlg::tr("%0 capacity is exceeded could not upload the file.")
               .arg(ChattingDlg::tr("My Drive"))
        + QStringLiteral("\n")
        + ChattingDlg::tr("Please try and clean up the capacity of the file and upload it again.")
        + QStringLiteral("\n") + ChattingDlg::tr("try to p2p transmission.");
}

} // namespace

void ChattingDlg::SetUpAttachments()
{
    // Uploads have a client of their own, so AbortUpload can cancel everything on it without
    // touching messages and page requests. It also keeps a long upload out of the pending count
    // that delays closing.
    uploadApi_ = new Zentroapi(this);
    connect(fileButton_, &QPushButton::clicked, this, &ChattingDlg::OnFileButtonClicked);
    connect(cloudButton_, &QPushButton::clicked, this, &ChattingDlg::OnCloudButtonClicked);
    connect(captureButton_, &QPushButton::clicked, this, &ChattingDlg::OnCaptureButtonClicked);
    connect(inputText_, &ContentsEdit::sig_AttachImage, this, &ChattingDlg::OnAttachImage);
    connect(inputText_, &ContentsEdit::sig_AttachCloud, this, &ChattingDlg::OnCloudButtonClicked);
    connect(msgListView_, &MsgListView::sig_FileUploadCancel, this, &ChattingDlg::OnFileUploadCancel);
}

QWidget* ChattingDlg::CloudPicker() const
{
    return cloudDlg_;
}

QWidget* ChattingDlg::CaptureWidget() const
{
    return captureWidget_;
}

QWidget* ChattingDlg::ImagePreview() const
{
    return previewDlg_;
}

void ChattingDlg::AddNoticeAtEnd(const QString& text)
{
    AddNoticeRow(text, msgListView_->Model()->rowCount());
    ScrolltoLast();
}

void ChattingDlg::SetAttachButtonsEnabled(bool enabled)
{
    fileButton_->setEnabled(enabled);
    cloudButton_->setEnabled(enabled);
    captureButton_->setEnabled(enabled);
}

void ChattingDlg::ForgetOwnImage(const QString& path)
{
    // Deletes the file only if this window wrote it: ownImages_ holds the paths made by
    // OnSendImageFile. A file the user picked is not in the set and is left on the disk.
    if (ownImages_.remove(path))
        QFile::remove(path);
}

void ChattingDlg::ForgetOwnImages(const QStringList& paths)
{
    for (const QString& path : paths)
        ForgetOwnImage(path);
}

void ChattingDlg::OnFileButtonClicked()
{
    inputText_->HideTagPopups();
    // A batch that was cancelled but has not ended yet does not block a new one; AttachFiles ends
    // it first.
    if (uploading_ && !Upload().cancelled) {
        AddNoticeAtEnd(tr("Other files are already transferred."));
        return;
    }
    if (!ConfirmUsageAgreement(this))
        return;
    const QPointer<ChattingDlg> self(this);
    const QStringList files = PickAttachFiles(this);
    // The dialog ran its own loop.
    if (!self || closing_ || files.isEmpty())
        return;
    AttachFiles(files);
}

// Common entry for picked, dropped, pasted and captured files. The checks go from cheap to costly:
// type, count, size per file, total size, and then the service is asked about the storage. The
// batch stands or falls as a whole, and nothing is uploaded from here.
void ChattingDlg::AttachFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    if (uploading_ && !Upload().cancelled) {
        AddNoticeAtEnd(tr("Other files are already transferred."));
        return;
    }
    // A cancelled upload still running ends before the new batch: its
    // answer would start the new files unchecked.
    AbortUpload(false);
    const int edition = editionCode();
    const edge_config_info edge = GetEdgeConfig();
    if (edition == 4
        && (!QBMessengerUtil::CheckAttachFileTypes(this, files, edge.file_extension_whitelist)
            || !QBMessengerUtil::InspectAttachments(this, files)))
        return;
    if (edition == 3) {
        if (files.size() > kEdition3FileCount) {
            AddNoticeAtEnd(tr("Beyond the limited number of files to transfer."));
            return;
        }
    } else {
        // A limit of -1 means that none is configured, and the default of 10 files applies.
        const int limit = edge.file_max_count == -1 ? kDefaultFileCount : edge.file_max_count;
        if (files.size() > limit) {
            OfferDirectTransfer(
                files, tr("You can attach up to %0 files at a time.").arg(limit),
                QStringLiteral("%0 %1").arg(tr("Beyond the limited number of files to transfer."),
                                            tr("try to p2p transmission.")));
            return;
        }
    }
    // Sizes of links are those of their targets.
    qint64 sum = 0;
    for (const QString& file : files) {
        const qint64 size = QFileInfo(file).size();
        // Here -1 means no limit. The test stops at the first file that is too large, and pictures
        // written for this batch are deleted with it, since no later step would.
        if (edge.file_max_size != -1 && size > edge.file_max_size && size != 0) {
            AddNoticeAtEnd(
                tr("You can upload up to %0 per file.").arg(FileSizeText(quint64(edge.file_max_size))));
            ForgetOwnImages(files);
            return;
        }
        sum += size;
    }
    if (edge.file_max_total_size != -1 && sum > edge.file_max_total_size) {
        AddNoticeAtEnd(tr("Files can be attached up to %0 at a time.")
                           .arg(FileSizeText(quint64(edge.file_max_total_size))));
        ForgetOwnImages(files);
        return;
    }
    pendingUploads_ = files;
    // Set before the reply is there, so that a second batch is refused while the storage is being
    // asked.
    uploading_ = true;
    get_storage_Arg arg;
    arg.team = room_.team;
    if (!api_->get_storage(arg, this, &ChattingDlg::_get_storage_finished_callback))
        uploading_ = false;
}

// Second round of checks, now against the user's storage and plan. The whole batch is measured
// before the first file goes up, so a batch that does not fit leaves no half of it in the room.
void ChattingDlg::_get_storage_finished_callback(void* self, get_storage_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    if (record->result != 0) {
        dlg->uploading_ = false;
        dlg->ForgetOwnImages(dlg->pendingUploads_);
        dlg->pendingUploads_.clear();
        // Result 6 is a cancelled request, which needs no message.
        if (record->result != 6)
            informLater(dlg, tr("unknown error."));
        return;
    }
    // A copy, because the lambda below empties pendingUploads_ and still needs the files for the
    // offer that follows. The lambda refers to this copy and is called within this function.
    const QStringList files = dlg->pendingUploads_;
    // A team whose plan is not known has no known capacity: nothing is
    // refused for it, rather than everything.
    const license_info plan = TeamPool::instance()->GetTeamPlan(quint64(dlg->room_.team));
    const bool planKnown = plan.team_index == dlg->room_.team && plan.team_index != 0;
    const qint64 capacity = plan.user_disk_size;
    const qint64 usage = record->usesize;
    const auto refuse = [dlg, &files](const QString& shortText, const QString& longText) {
        dlg->uploading_ = false;
        dlg->pendingUploads_.clear();
        dlg->OfferDirectTransfer(files, shortText, longText);
    };
    if (planKnown && usage > capacity) {
        refuse(tr("storage capacity is exceeded could not upload the file."), storageFullText());
        return;
    }
    const qint64 perFile = dlg->UploadLimitPerFile();
    const qint64 remaining = capacity - usage;
    qint64 sum = 0;
    for (const QString& file : files) {
        // A link is checked as what it points to.
        const QFileInfo info(file);
        if (info.isDir()) {
            refuse(tr("Folders can not be added."),
                   QStringLiteral("%0\n%1").arg(tr("Folders can not be added."),
                                                tr("try to p2p transmission.")));
            return;
        }
        if (info.size() > perFile) {
            const QString text = tr("You can upload up to %0 per file.").arg(FileSizeText(quint64(perFile)));
            refuse(text, text + QStringLiteral("\n") + tr("try to p2p transmission."));
            return;
        }
        // The sum grows file by file: with 2 MB left, files of 1 and 1.5 MB pass the first step
        // and fail at the second, and neither is uploaded.
        sum += info.size();
        if (planKnown && sum > remaining) {
            refuse(tr("storage capacity is exceeded could not upload the file."), storageFullText());
            return;
        }
    }
    dlg->UploadNextFile();
}

// The plan's limit counts in editions 1 and 3 if the plan is known and names one, the configured
// one in edition 4 if it is not -1, and in the remaining cases the general limit of 100 MiB.
qint64 ChattingDlg::UploadLimitPerFile() const
{
    const license_info plan = TeamPool::instance()->GetTeamPlan(quint64(room_.team));
    const bool planKnown = plan.team_index == room_.team && plan.team_index != 0;
    const int edition = editionCode();
    if ((edition == 1 || edition == 3) && planKnown && plan.upload_limit > 0)
        return plan.upload_limit;
    if (edition == 4 && GetEdgeConfig().file_max_size != -1)
        return GetEdgeConfig().file_max_size;
    return kUploadSizePerFile;
}

// Tells why files cannot be uploaded and, where possible, offers to send them straight to the
// members. Without a port for it, or in a room without others, it is the notice alone. It also
// takes over the window's own temporary pictures and deletes them when the way ends here.
void ChattingDlg::OfferDirectTransfer(const QStringList& files, const QString& shortText,
                                      const QString& longText)
{
    if (files.isEmpty())
        return;
    const AppConfig* config = AppConfig::instance();
    if (!config || config->p2pPort == 0 || room_.roomtype == 0) {
        AddNoticeAtEnd(shortText);
        ForgetOwnImages(files);
        return;
    }
    // Why the files do not go up; that they go directly is said once the
    // user has said yes to it. Nothing leaves for the members without it.
    // Asked after the current handler, which may be a reply's.
    AddNoticeAtEnd(shortText);
    const QPointer<ChattingDlg> guard(this);
    QTimer::singleShot(0, this, [guard, files, longText]() {
        if (!guard || guard->closing_)
            return;
        const int answer = MsgBox::QuestionWithButtonTexts(
            guard, appTitle(), tr("Do you want to send the files directly to the members of this room?"),
            tr("yes"), tr("no"));
        // The question ran its own loop: the window may be closing or gone.
        if (!guard || guard->closing_)
            return;
        if (answer != QMessageBox::Yes) {
            guard->ForgetOwnImages(files);
            return;
        }
        guard->AddNoticeAtEnd(longText);
        const qint64 me = myUserId();
        // Taken as a copy, so the loop runs over the members as they were when the user agreed.
        // Each of them gets a request of its own, and its reply starts one session.
        const QVector<qint64> members = guard->room_.users;
        for (qint64 member : members) {
            if (member == me)
                continue;
            post_relay_Arg arg;
            arg.team = guard->room_.team;
            arg.user = member;
            arg.files = files;
            if (!guard->api_->post_relay(arg, guard, &ChattingDlg::_post_relay_finished_callback))
                guard->AddNoticeAtEnd(tr("unknown error."));
        }
    });
}

void ChattingDlg::_post_relay_finished_callback(void* self, post_relay_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    // The reply can concern someone who is not in the pool; without the name neither the session
    // nor the notices can be made.
    const user_info* member
        = TeamPool::instance()->FindUser(quint64(record->arg.team), quint64(record->arg.user), 0);
    if (!member) {
        dlg->AddNoticeAtEnd(tr("can't not get other user info."));
        return;
    }
    if (record->result == 0) {
        // The request worked, but the service knows no address of the member, so no session can be
        // opened.
        if (record->others.isEmpty()) {
            dlg->AddNoticeAtEnd(tr("can't not get other ip info."));
            return;
        }
        const relay_peer_info& peer = record->others.first();
        // The relay key opens the transfer: it stays out of the log.
        WriteTraceLog(2, QStringLiteral("ChattingDlg::_post_relay_finished_callback"),
                      "[sender] [user:%ls, inip:%ls, exip:%ls]", qUtf16Printable(member->name),
                      qUtf16Printable(peer.clientip), qUtf16Printable(peer.remoteip));
        P2P_SessionWidget* sessions = P2P_SessionWidget::instance();
        sessions->AddSession(dlg->room_.room, member->name, record->relaykey,
                             P2P_SessionWidget::type_file_sender, peer.clientip, peer.remoteip,
                             sessions->PeerPort(), QStringList(record->arg.files), record->relayhost);
        // The session has to be added before it is requested, as the key given here refers to the
        // one just added.
        sessions->RequestSession(record->relaykey);
        return;
    }
    if (record->result == 403 || record->result == 404)
        dlg->AddNoticeAtEnd(tr("%0 is not logon in pc.").arg(member->name));
    else
        dlg->AddNoticeAtEnd(tr("unknown error."));
}

QModelIndex ChattingDlg::AddUploadingRow(int kind, const QString& path, qint64 key)
{
    MsgListModel* model = msgListView_->Model();
    // Returns an invalid index when the list has no row at all, which is why UploadNextFile adds a
    // date line to an empty list first. The file has to exist, since the row shows it by its local
    // path.
    if (path.isEmpty() || !QFileInfo::exists(path) || !model->LastRowMessage())
        return QModelIndex();
    msg_info row;
    row.type = kind;
    row.msg = key;
    row.user = myUserId();
    row.team = room_.team;
    row.room = room_.room;
    row.created = key / 1000;
    // For these two kinds of row the content is the local path and the id is the send key, until
    // the service's row takes over.
    row.content = path;
    return model->AppendMessage(row);
}

// Starts the next waiting file and returns; FinishUpload calls it again when that file is done, so
// one file is on its way at a time. The loop goes round only for files that cannot be started.
// When the list is empty the batch is over, and the buttons are released.
void ChattingDlg::UploadNextFile()
{
    if (closing_)
        return;
    while (!pendingUploads_.isEmpty()) {
        SetAttachButtonsEnabled(false);
        const QString path = pendingUploads_.takeFirst();
        if (!QFileInfo::exists(path)) {
            ForgetOwnImage(path);
            continue;
        }
        const bool image = FileKindFromExtension(path) == 2;
        if (image) {
            QPixmapCache::clear();
            const QPixmap picture = LoadPixmapFromFile(path);
            if (!picture.isNull()) {
                const QSize size = MsgListItemDelegate::ThumbnailSize(picture.width(), picture.height());
                // The picture is filed in the pool under the file's name, scaled to thumbnail
                // size, so the row can show it before the service has one.
                PixPool::Instance()->AddLocalPixmap(
                    QFileInfo(path).fileName(),
                    picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
        }
        if (msgListView_->Model()->rowCount() == 0)
            AddDateRow(MsgPageMerger::DateText(QDate::currentDate()), 0);
        const qint64 key = NextSendKey();
        // A new upload of this window: those of other windows keep their state.
        MsgListItemDelegate::UploadState& upload = Upload();
        upload = MsgListItemDelegate::UploadState();
        // A persistent index follows the row when others are inserted or removed during the
        // upload. The state it is stored in belongs to the list's painter and is also what the
        // progress callback writes to.
        upload.row = QPersistentModelIndex(
            AddUploadingRow(image ? MsgKind::UploadingImage : MsgKind::UploadingFile, path, key));
        GoToNewestMessages();
        // Set before the request leaves: FinishUpload accepts a reply only if its key is this one.
        uploadKey_ = key;
        uploadPath_ = path;
        bool sent = false;
        // The two calls take the same values; which one is used depends on the team's plan. Both
        // replies end in FinishUpload.
        if (TeamPool::instance()->IsNonPremiumTeam(quint64(room_.team))) {
            post_files_Arg arg;
            arg.team = room_.team;
            arg.stash = 1;
            arg.type = QStringLiteral("chat");
            arg.localPath = path;
            arg.contextId = key;
            sent = uploadApi_->post_files(arg, &upload, &MsgListItemDelegate::UploadProgressCallback, this,
                                          &ChattingDlg::_post_files_finished_callback);
        } else {
            post_files_premium_Arg arg;
            arg.team = room_.team;
            arg.stash = 1;
            arg.type = QStringLiteral("chat");
            arg.localPath = path;
            arg.contextId = key;
            sent = uploadApi_->post_files_premium(arg, &upload, &MsgListItemDelegate::UploadProgressCallback,
                                                  this, &ChattingDlg::_post_files_premium_finished_callback);
        }
        if (sent)
            return;
        uploadKey_ = 0;
        uploadPath_.clear();
        MarkRowFailed(key);
        ForgetOwnImage(path);
    }
    uploading_ = false;
    uploadKey_ = 0;
    SetAttachButtonsEnabled(true);
    const AppConfig* config = AppConfig::instance();
    // Shown once, after a batch. FinishUpload can reset the flag when a file's result calls for
    // the notice again.
    if (config && config->useDrmNotice && !drmNoticeShown_) {
        drmNoticeShown_ = true;
        const QPointer<ChattingDlg> guard(this);
        QTimer::singleShot(0, this, [guard]() {
            if (guard && !guard->closing_)
                MsgBox::InformationWithIcon(
                    guard, appTitle(),
                    tr("A DRM-free file has been uploaded.\nThe file may be restricted in the future."),
                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        });
    }
}

void ChattingDlg::_post_files_finished_callback(void* self, post_files_Ret* record)
{
    static_cast<ChattingDlg*>(self)->FinishUpload(record->result, record->files, record->arg.contextId,
                                                  record->max_filesize);
}

void ChattingDlg::_post_files_premium_finished_callback(void* self, post_files_premium_Ret* record)
{
    static_cast<ChattingDlg*>(self)->FinishUpload(record->result, record->files, record->arg.contextId,
                                                  record->max_filesize);
}

// Ends one upload, whatever its outcome, and goes on to the next file. A reply whose key is not
// the current one belongs to an upload that was aborted and is ignored, so it cannot end its
// successor.
void ChattingDlg::FinishUpload(int result, const QVector<file_info>& files, qint64 key, qint64 limit)
{
    if (closing_ || key == 0 || key != uploadKey_)
        return;
    WriteTraceLog(2, QStringLiteral("ChattingDlg::FinishUpload"), "[room:%lld, result:%d]", room_.room,
                  result);
    // Copied before the reset, because the file's name is still needed below and UploadNextFile
    // puts the next one in its place.
    const QString path = uploadPath_;
    uploadKey_ = 0;
    uploadPath_.clear();
    // A success that names no file cannot be posted as a message, so it is handled as a failure.
    if (result == 0 && files.isEmpty())
        result = -1;
    if (result == 413 || (result == 9 && limit > 0)) {
        // Too large for the service, whatever this program allows (a full
        // drive names no file size): the limit it named, else the one this
        // program holds to; the file may still go directly (which forgets a
        // pasted picture when declined).
        MarkRowFailed(key);
        const QString text = tr("%0 is too large for the service, which takes files of up to %1.")
                                 .arg(QFileInfo(path).fileName(),
                                      FileSizeText(quint64(limit > 0 ? limit : UploadLimitPerFile())));
        OfferDirectTransfer({ path }, text, text + QStringLiteral("\n") + tr("try to p2p transmission."));
        UploadNextFile();
        return;
    }
    ForgetOwnImage(path);
    if (result != 0) {
        // A cancelled upload leaves no trace in the list. After other failures the row stays,
        // marked as failed, so the user sees which file is missing.
        if (result == 6) {
            if (merger_->RemovePendingRow(key))
                RedrawListView();
        } else {
            MarkRowFailed(key);
            if (result == 9)
                informLater(this, tr("You can not upload capacity is insufficient."));
        }
        UploadNextFile();
        return;
    }
    const AppConfig* config = AppConfig::instance();
    if (config && config->useDrmNotice && files.first().isDrm == 2)
        drmNoticeShown_ = false;
    // The next file goes before this one's message is answered.
    const QString fileId = files.first().id;
    UploadNextFile();
    PostFileMessage(fileId, key);
}

// Announces an uploaded file to the room: a message of type 2 has the file's id as its content.
// The upload's key travels along, so the reply can find the row that showed the progress.
void ChattingDlg::PostFileMessage(const QString& fileId, qint64 uploadKey)
{
    post_message_Arg arg;
    arg.room = room_.room;
    arg.type = 2;
    arg.content = fileId;
    arg.uploadKey = uploadKey;
    if (!api_->post_message(arg, this, &ChattingDlg::_post_file_message_finished_callback))
        MarkRowFailed(uploadKey);
}

void ChattingDlg::_post_file_message_finished_callback(void* self, post_message_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    const qint64 key = record->arg.uploadKey;
    if (record->result != 0) {
        if (record->arg.type == 2)
            dlg->MarkRowFailed(key);
        if (record->result == 9)
            informLater(dlg, tr("You can not upload capacity is insufficient."));
        return;
    }
    // The same choice as for texts: if a page was faster than the reply, the progress row is
    // dropped, otherwise it takes the message's id.
    if (dlg->unmatchedServerIds_.remove(record->msg))
        dlg->merger_->RemovePendingRow(key);
    else
        dlg->merger_->RekeyPendingRow(key, record->msg);
    dlg->RequestRecentMessages(true, false);
}

void ChattingDlg::OnFileUploadCancel(const QModelIndex&)
{
    CancelAllUploads();
}

QPersistentModelIndex ChattingDlg::CurrentUploadRow() const
{
    return Upload().row;
}

MsgListItemDelegate::UploadState& ChattingDlg::Upload() const
{
    return msgListView_->Painter()->Upload();
}

void ChattingDlg::CancelAllUploads()
{
    // The cancel button stops the running upload of every window. The
    // request's progress reads the flag only while bytes go out; one whose
    // bytes are all sent is ended here, after the current handler. An
    // upload started since is not touched.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dlg = qobject_cast<ChattingDlg*>(w);
        if (!dlg || dlg->uploadKey_ == 0)
            continue;
        dlg->Upload().cancelled = true;
        const QPointer<ChattingDlg> guard(dlg);
        // Noted now and compared later: if this upload has ended by then and another has begun,
        // the keys differ and the new one goes on.
        const qint64 key = dlg->uploadKey_;
        QTimer::singleShot(0, dlg, [guard, key]() {
            if (guard && guard->uploadKey_ == key)
                guard->AbortUpload(true);
        });
    }
}

// Ends the running upload without waiting for its reply. With goOn it is treated like a cancelled
// reply and the next file follows. Without it the file is dropped and nothing else starts, as
// AttachFiles needs it before a new batch.
void ChattingDlg::AbortUpload(bool goOn)
{
    if (uploadKey_ == 0 || closing_)
        return;
    const qint64 key = uploadKey_;
    // Done before the bookkeeping below, and limited to uploadApi_, so messages and pages on the
    // other client are not affected.
    uploadApi_->CancelAllRequests();
    if (goOn) {
        FinishUpload(6, {}, key);
        return;
    }
    ForgetOwnImage(uploadPath_);
    uploadKey_ = 0;
    uploadPath_.clear();
    if (merger_->RemovePendingRow(key))
        RedrawListView();
}

void ChattingDlg::OnSendImageFile(const QPixmap& pixmap)
{
    const QString path = SaveClipImage(pixmap);
    if (path.isEmpty())
        return;
    // Noted before the attaching, so that a refusal there already knows the file as the window's
    // own and deletes it.
    ownImages_.insert(path);
    AttachFiles({ path });
}

void ChattingDlg::OnAttachImage(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    // There is one preview at a time: an earlier one is let go of first, so its end cannot clear
    // the pointer to the new one.
    DropWindow(previewDlg_, this);
    auto* preview = new PreViewDlg(this, pixmap);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(QStringLiteral("%0 (%1)").arg(tr("Attach Image"), RoomMembersText(room_, this)));
    connect(preview, &PreViewDlg::sig_Send, this, &ChattingDlg::OnSendImageFile);
    connect(preview, &QObject::destroyed, this, &ChattingDlg::OnPreViewDlgDestroyed);
    Header()->OnClose(preview, [preview] { preview->close(); });
    previewDlg_ = preview;
    preview->adjustSize();
    // The preview is put into the lower right corner of the chat window, frame included, after its
    // size is settled.
    const QRect frame = frameGeometry();
    preview->move(frame.right() - preview->width(), frame.bottom() - preview->height());
    preview->show();
}

void ChattingDlg::OnCaptureImage(const QPixmap& pixmap)
{
    OnAttachImage(pixmap);
}

void ChattingDlg::OnCaptureButtonClicked()
{
    inputText_->HideTagPopups();
    if (!captureWidget_) {
        // Made without a parent, so it does not go with the window's children; PrepareClose and
        // the destructor see to it.
        auto* capture = new ScreenCaptureWidget();
        capture->setAttribute(Qt::WA_DeleteOnClose);
        connect(capture, &ScreenCaptureWidget::sig_CaptureImage, this, &ChattingDlg::OnCaptureImage);
        connect(capture, &QObject::destroyed, this, &ChattingDlg::OnCaptureDestroyed);
        captureWidget_ = capture;
    }
    captureWidget_->show();
    captureWidget_->activateWindow();
}

void ChattingDlg::OnCaptureDestroyed(QObject* gone)
{
    // Only the current one is still connected (DropWindow).
    Q_UNUSED(gone)
    captureWidget_ = nullptr;
}

void ChattingDlg::OnPreViewDlgDestroyed(QObject* gone)
{
    // Only the current one is still connected (DropWindow).
    Q_UNUSED(gone)
    previewDlg_ = nullptr;
}

void ChattingDlg::OnCloudButtonClicked()
{
    if (editionCode() == 3) {
        // The Tarvo edition's folder button opens the user's groupware
        // folder, when the user's edition data grants it.
        const DovraFolderResult result = OpenDovraFolder(Header()->MyProfileInfo(), tr("DovraDefaultPath"));
        if (result != DovraFolderResult::Opened)
            MsgBox::Information(
                this, appTitle(),
                result == DovraFolderResult::NotAllowed
                    ? tr("You do not have permission.")
                    : tr("Failed to open dovra folder.\nIn Preferences Please check the path."),
                QMessageBox::Ok);
        return;
    }
    // An open picker is brought to the front, so there is one per window.
    if (cloudDlg_) {
        cloudDlg_->raise();
        cloudDlg_->activateWindow();
        return;
    }
    auto* picker = new MyCloudDlg(room_.team, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &MyCloudDlg::sig_Attach, this, &ChattingDlg::OnCloudAttach);
    connect(picker, &QObject::destroyed, this, &ChattingDlg::OnCloudDlgDestroyed);
    Header()->OnClose(picker, [picker] { picker->close(); });
    cloudDlg_ = picker;
    const int frameWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect frame = frameGeometry();
    const QScreen* screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : frame;
    // The picker goes to the side with more room: a window whose centre lies left of the screen's
    // centre gets it at its right edge, any other at its left.
    const bool leftHalf = frame.center().x() < area.center().x();
    const int x = leftHalf ? frame.right() - frameWidth : frame.left() - frameWidth - picker->width();
    const int y = frame.bottom() - frameWidth - titleHeight - picker->height();
    picker->move(x, y);
    picker->show();
}

void ChattingDlg::OnCloudAttach(const QVector<file_info>& files)
{
    // The files are in the drive already, so nothing is uploaded: each goes out as a message with
    // the file's id, without a row shown beforehand.
    for (const file_info& file : files) {
        post_message_Arg arg;
        arg.type = 2;
        arg.content = file.id;
        PostWithoutRow(arg);
    }
}

void ChattingDlg::OnCloudDlgDestroyed(QObject* gone)
{
    // Only the current one is still connected (DropWindow).
    Q_UNUSED(gone)
    cloudDlg_ = nullptr;
}

// Files the user owns are posted by their id. A file of someone else is first copied into the own
// storage, and the reply to that request posts the copy. The request has to say where the file
// comes from, which the branches below work out.
void ChattingDlg::ForwardFiles(const QVector<file_info>& files)
{
    const qint64 me = myUserId();
    for (const file_info& file : files) {
        if (file.owner == me) {
            OnCloudAttach({ file });
            continue;
        }
        post_storage_files_Arg arg;
        arg.team = room_.team;
        arg.files.append(file);
        // The first origin that is set counts, in the order message, note, feed; a file without
        // one is named by its id alone.
        if (file.msg != 0) {
            storage_room_ref_info ref;
            ref.room = file.room;
            ref.msgs.append(file.msg);
            arg.rooms.append(ref);
        } else if (file.note != 0) {
            storage_note_ref_info ref;
            ref.note = file.note;
            ref.ids.append(file.id);
            arg.notes.append(ref);
        } else if (file.feed != 0) {
            storage_feed_ref_info ref;
            ref.feed = file.feed;
            ref.reply = file.reply;
            ref.ids.append(file.id);
            if (file.feedgroup != 0) {
                storage_group_ref_info group;
                group.group = file.feedgroup;
                group.feeds.append(ref);
                arg.groups.append(group);
            } else {
                feed_info feed;
                arg.ids.append(file.id);
                arg.feeds.append(feed);
                arg.feeds.last().feed = file.feed;
            }
        } else {
            arg.ids.append(file.id);
        }
        if (!api_->post_storage_files(arg, this, &ChattingDlg::_post_storage_files_finished_callback))
            informLater(this, tr("File upload is fail. Please try again."));
    }
}

void ChattingDlg::_post_storage_files_finished_callback(void* self, post_storage_files_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    // The copy has an id of its own, and that is what the message carries.
    if (record->result == 0 && !record->files.isEmpty()) {
        post_message_Arg arg;
        arg.type = 2;
        arg.content = record->files.first().id;
        dlg->PostWithoutRow(arg);
        return;
    }
    if (record->result == 6)
        informLater(dlg, tr("It has been canceled."));
    else if (record->result == 9 || record->result == 413)
        informLater(dlg, tr("You can not upload capacity is insufficient."));
    else
        informLater(dlg, tr("File upload is fail. Please try again."));
}

void ChattingDlg::dragEnterEvent(QDragEnterEvent* event)
{
    // During an upload nothing is accepted, so the cursor already tells the user that a drop would
    // not work.
    if (uploading_ || event->proposedAction() != Qt::CopyAction) {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    const auto* picker = qobject_cast<MyCloudDlg*>(cloudDlg_.data());
    const bool fromPicker = picker && event->source() == picker->Tree();
    // Rows dragged out of a list carry a general format that any item view produces, so the source
    // is compared too: only the tree of this window's own picker counts.
    if (data->hasUrls()
        || (data->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist")) && fromPicker)) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void ChattingDlg::dropEvent(QDropEvent* event)
{
    if (event->proposedAction() != Qt::CopyAction) {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    const auto* picker = qobject_cast<MyCloudDlg*>(cloudDlg_.data());
    event->acceptProposedAction();
    if (data->hasUrls()) {
        QList<QUrl> urls = data->urls();
        // Sorted, so that a batch goes up in the same order however the file manager listed it.
        std::sort(urls.begin(), urls.end());
        OnDropFile(urls);
        return;
    }
    if (picker && event->source() == picker->Tree()) {
        bool folder = false;
        // The selection is read as a copy before the box below runs its loop, in which the picker
        // may be closed. Folders are reported and left out, and the files chosen with them are
        // still sent.
        const QVector<file_info> files = picker->SelectedFiles(&folder);
        if (folder) {
            const QPointer<ChattingDlg> self(this);
            MsgBox::InformationWithIcon(this, appTitle(), tr("Folders can not be added."), QMessageBox::Ok,
                                        QMessageBox::NoButton, QPixmap());
            if (!self || closing_)
                return;
        }
        OnCloudAttach(files);
    }
}

// ---- room operations

namespace {

// One opening of the room files per 1.5 s in the whole program.
constexpr qint64 kFileViewGapMs = 1500;
qint64 s_lastFileViewMs = 0;
bool s_fileViewOpened = false;
ChattingDlg::Clock s_fileViewClock;

qint64 fileViewNow()
{
    // A clock handed in by SetFileViewClock replaces the system's.
    return s_fileViewClock ? s_fileViewClock() : QDateTime::currentMSecsSinceEpoch();
}

// Windows whose invite or banish picker is up: a second request returns at once.
QSet<const ChattingDlg*>& inviteBusy()
{
    static QSet<const ChattingDlg*> busy;
    return busy;
}

QSet<const ChattingDlg*>& banishBusy()
{
    static QSet<const ChattingDlg*> busy;
    return busy;
}

// Holds a window's flag for one operation; the key is only compared, so it
// is safe to clear after the window has gone.
class BusyFlag
{
public:
    BusyFlag(QSet<const ChattingDlg*>& set, const ChattingDlg* key) : set_(set), key_(key)
    {
        set_.insert(key_);
    }
    ~BusyFlag() { set_.remove(key_); }
    // Not copyable: the destructor of a copy would release the flag while the operation is still
    // running.
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    QSet<const ChattingDlg*>& set_;
    const ChattingDlg* key_;
};

RoomListDlg* roomList()
{
    return Header()->GetRoomListDlg();
}

void showInfo(QWidget* parent, const QString& text)
{
    MsgBox::Information(parent, appTitle(), text, QMessageBox::Ok);
}

// The service's member list without the signed-in user.
QVector<qint64> othersOf(const QVector<qint64>& users)
{
    // Removes the own id and 0, so that counts and comparisons see the same members whether or not
    // the service listed the signed-in user.
    QVector<qint64> others = users;
    others.removeAll(myUserId());
    others.removeAll(0);
    return others;
}

} // namespace

void ChattingDlg::SetFileViewClock(const Clock& clock)
{
    // A new clock starts from nothing, so the time of an opening under the old one is forgotten.
    s_fileViewClock = clock;
    s_lastFileViewMs = 0;
    s_fileViewOpened = false;
}

qint64 ChattingDlg::LastFileViewMs()
{
    return s_lastFileViewMs;
}

RoomMenuWidget* ChattingDlg::RoomMenu() const
{
    return roomMenu_;
}

void ChattingDlg::OnMenuButtonClicked()
{
    inputText_->HideTagPopups();
    // The button works as a switch: with a panel open it closes that one and makes none.
    if (roomMenu_) {
        CloseRoomMenu();
        return;
    }
    auto* panel = new RoomMenuWidget(nullptr, this);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->SetMembers(room_.users);
    // Nobody can be added to a room whose partner is blocked or gone.
    if (IsPeerBlockedOrExited())
        panel->DisableInvite();
    connect(panel, &QObject::destroyed, this, &ChattingDlg::OnMenuDlgDestroyed);
    connect(panel, &RoomMenuWidget::sig_ShowProfile, this, &ChattingDlg::OnShowProfile);
    if (RoomListDlg* rooms = Header()->GetRoomListDlg())
        connect(panel, &RoomMenuWidget::sig_BackupRooms, rooms,
                [rooms](const QVector<room_item_info>& chosen, QWidget* owner) {
                    rooms->BackupRooms(owner, chosen);
                });
    roomMenu_ = panel;
    const int height = this->height() - DpiScaled(100);
    panel->setMinimumHeight(height);
    panel->setMaximumHeight(height);
    const QPoint corner = optionButton_->mapToGlobal(QPoint(0, 0));
    // Aligns the panel's right edge with the button's: a button at 300 with a width of 30 and a
    // panel of 200 give 131, so the panel reaches to 330.
    panel->move(corner.x() + optionButton_->width() - panel->width() + 1,
                corner.y() + optionButton_->height() - 1);
    panel->show();
    panel->activateWindow();
}

void ChattingDlg::CloseRoomMenu()
{
    if (!roomMenu_)
        return;
    // Only the current panel's end may clear the pointer: a panel let go of
    // here is no longer heard.
    disconnect(roomMenu_, &QObject::destroyed, this, &ChattingDlg::OnMenuDlgDestroyed);
    roomMenu_->close();
    roomMenu_ = nullptr;
}

void ChattingDlg::OnMenuDlgDestroyed()
{
    roomMenu_ = nullptr;
}

void ChattingDlg::OnFileViewButtonClicked()
{
    OnFileViewAction(QString());
}

void ChattingDlg::OnFileViewAction(const QString&)
{
    const qint64 now = fileViewNow();
    // After an opening at 0 ms a click at 1499 is ignored and one at 1500 opens again. The last
    // test lets the click through when the clock was set back, as the gap would otherwise seem to
    // last until the old time returns.
    if (s_fileViewOpened && now - s_lastFileViewMs < kFileViewGapMs && now >= s_lastFileViewMs)
        return;
    s_fileViewOpened = true;
    s_lastFileViewMs = now;
    Header()->ShowStorageFileView(room_.team, 0, room_.room, QString());
    Header()->GAnalyticsSendEvent(QStringLiteral("03_Conversations"), QStringLiteral("0301_Storage"),
                                  QStringLiteral("030101_SharedFiles"));
}

// ---- notifications

void ChattingDlg::OnAlertOnOffButtonClicked()
{
    // Asks the service for the opposite of the cached setting. The cache itself changes in the
    // reply, so a failed request leaves what is shown as it was.
    const bool current = GroupInfoCache::instance()->GetFlag(room_.room);
    put_room_Arg arg;
    arg.room = room_.room;
    arg.alert = current ? 0 : 1;
    api_->put_room(arg, this, &ChattingDlg::_put_room_alert_finished_callback);
}

void ChattingDlg::_put_room_alert_finished_callback(void* self, put_room_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_ || record->result != 0)
        return;
    // The cache comes first, as the room list and the panel are told to refresh right afterwards.
    GroupInfoCache::instance()->SetFlag(record->arg.room, record->arg.alert == 1);
    if (RoomListDlg* list = roomList())
        list->UpdateUnreadCounts(record->arg.room);
    if (dlg->roomMenu_)
        dlg->roomMenu_->RepaintAlertButton();
}

// ---- rename

void ChattingDlg::OnChangeNameButtonClicked()
{
    const QString display = RoomMembersText(room_, this);
    // Noted before the dialog, which runs its own loop: if the window shows another room
    // afterwards, the name is not sent.
    const qint64 room = room_.room;
    const QPointer<ChattingDlg> self(this);
    QPointer<SimpleTextEditDlg> dialog = new SimpleTextEditDlg(this);
    dialog->setWindowTitle(tr("Rename chat room"));
    dialog->placeholder = display;
    dialog->prompt = tr("Please enter a chat room name.");
    dialog->SetText(display);
    dialog->KeepAs(QStringLiteral("room name"), QJsonObject { { QStringLiteral("room"), double(room) } });
    dialog->Editor()->selectAll();
    dialog->Editor()->setFocus();
    const int answer = dialog->exec();
    // The window (and with it the dialog) may have closed meanwhile.
    if (!self || !dialog)
        return;
    QString name = dialog->GetText();
    delete dialog.data();
    if (answer != QMessageBox::Ok || room_.room != room)
        return;
    if (name.isNull())
        name = QStringLiteral("");
    put_room_Arg arg;
    arg.room = room;
    arg.name = name;
    api_->put_room(arg, this, &ChattingDlg::_put_room_name_finished_callback);
}

void ChattingDlg::_put_room_name_finished_callback(void* self, put_room_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    if (record->result == 400) {
        showInfo(dlg, tr("Invalid input."));
        return;
    }
    if (record->result != 0) {
        showInfo(dlg, tr("unknown error."));
        return;
    }
    // The reply may belong to a room this window no longer shows; its title must not change then.
    if (record->arg.room != dlg->room_.room)
        return;
    dlg->room_.name = record->arg.name;
    dlg->UpdateTitle();
    dlg->titleWidget_->update();
    if (RoomListDlg* list = roomList()) {
        room_item_info row = dlg->room_;
        row.update_mask = ROOM_FIELD_NAME;
        list->UpdateRoomRow(row);
        list->UpdateUnreadCounts(dlg->room_.room);
    }
}

// ---- inviting

void ChattingDlg::OnJoinUsers(const QVector<qint64>& users, QObject* sender)
{
    if (!users.isEmpty())
        InviteUsers(users, sender);
}

void ChattingDlg::OnDropUser(const QVector<qint64>& users)
{
    if (!users.isEmpty())
        InviteUsers(users, this);
}

bool ChattingDlg::OpenRoomWithMembers(qint64 team, const QVector<qint64>& users)
{
    RoomListDlg* list = roomList();
    if (team == 0 || users.isEmpty() || !list)
        return false;
    const room_item_info* found = list->FindGroupRoomByMembers(team, users);
    if (!found)
        return false;
    // The id is copied because the record belongs to the room list, which may change its rows
    // while it opens the window.
    const qint64 room = found->room;
    list->OpenRoomById(team, room, false, chat_start_param());
    return true;
}

// Checks an invitation before it is sent. Out of the ids 0, own, 5, 7, 7 with 5 already in the
// room, 7 remains. The sender is the picker or, for dropped users, this window; a picker is locked
// while the request is running and released when it is refused.
void ChattingDlg::InviteUsers(const QVector<qint64>& users, QObject* sender)
{
    if (room_.roomtype == 0 || !sender)
        return;
    const qint64 me = myUserId();
    QVector<qint64> fresh;
    for (qint64 id : users) {
        if (id != 0 && id != me && !room_.users.contains(id) && !fresh.contains(id))
            fresh.append(id);
    }
    if (fresh.isEmpty())
        return;
    const QVector<qint64> members = othersOf(room_.users);
    const QVector<qint64> all = members + fresh;
    const QPointer<QObject> picker(sender == this ? nullptr : sender);
    const QPointer<ChattingDlg> self(this);
    // Adding someone to a one-to-one room makes a group. If a group with the same people exists,
    // that one is opened instead of a second one being made.
    if (room_.roomtype == 1 && members.size() == 1 && OpenRoomWithMembers(room_.team, all)) {
        if (self && picker)
            FinishPicker(picker);
        return;
    }
    if (!self)
        return;
    SetPickerEnabled(picker, false);
    const int limit = GetEdgeBaseLimits().room_max_usercount;
    if (all.size() > limit) {
        showInfo(picker ? qobject_cast<QWidget*>(picker.data()) : this,
                 tr("You can not invite more than %0 people.").arg(limit));
        if (self)
            SetPickerEnabled(picker, true);
        return;
    }
    SendRoomJoin(all, sender);
}

// The request names the complete list, old members and new. The members as they are now go along
// as well, so that the reply can tell who was added even if the room has changed meanwhile.
void ChattingDlg::SendRoomJoin(const QVector<qint64>& all, QObject* sender)
{
    post_room_join_Arg arg;
    arg.team = room_.team;
    arg.room = room_.room;
    arg.users = all;
    arg.members = room_.users;
    arg.requester = sender;
    joinSender_ = sender;
    if (!api_->post_room_join(arg, this, &ChattingDlg::_post_room_join_finished_callback))
        SetPickerEnabled(sender == this ? nullptr : sender, true);
}

// Decides whether the reply still has a picker to deal with. The raw pointer from the request is
// compared and not followed, as its object may be gone; what is returned comes from the guarded
// joinSender_.
QObject* ChattingDlg::LiveJoinSender(QObject* requester) const
{
    // The picker may have gone while the request ran: only a live one counts.
    if (!requester || requester == this || joinSender_.data() != requester)
        return nullptr;
    return joinSender_.data();
}

void ChattingDlg::SetPickerEnabled(QObject* sender, bool enabled)
{
    if (auto* widget = qobject_cast<QWidget*>(sender))
        widget->setEnabled(enabled);
}

void ChattingDlg::FinishPicker(QObject* sender)
{
    if (auto* picker = qobject_cast<JoinOtherDlg*>(sender))
        emit picker->sig_Done(JoinOtherDlg::ApplyResult);
}

// Handles the reply to an invitation: a refusal because of the size, a refusal of certain people
// with the offer to go on without them, or success. Success either opens the new group or
// refreshes this room's members. Boxes belong to the picker if it is still there, otherwise to the
// window.
void ChattingDlg::_post_room_join_finished_callback(void* self, post_room_join_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    const QPointer<ChattingDlg> guard(dlg);
    const QPointer<QObject> picker = dlg->LiveJoinSender(record->arg.requester);
    dlg->SetPickerEnabled(picker, true);
    QWidget* boxParent = picker ? qobject_cast<QWidget*>(picker.data()) : dlg;
    const QVector<qint64> members = record->arg.members;
    // The people who are new are those asked for minus the members at the time of the request.
    QVector<qint64> invited;
    for (qint64 id : record->arg.users) {
        if (!members.contains(id))
            invited.append(id);
    }
    if (record->result == 413) {
        showInfo(boxParent,
                 record->max_usercount != -1
                     ? tr("You can not invite more than %0 people.").arg(record->max_usercount)
                     : tr("Too many users in room."));
        return;
    }
    if (record->result == 403) {
        if (record->invalid_users.isEmpty()) {
            showInfo(boxParent, tr("You do not have permission."));
            return;
        }
        for (qint64 id : record->invalid_users)
            invited.removeAll(id);
        if (invited.isEmpty()) {
            showInfo(boxParent, tr("This user can not be invited."));
            return;
        }
        const int answer = MsgBox::QuestionWithButtonTexts(
            boxParent, appTitle(),
            tr("Someone can not be invited. Are you sure you want to proceed except this user?"), tr("yes"),
            tr("no"));
        // The question ran its own loop: the window or the picker may be gone.
        if (!guard || dlg->closing_ || answer != QMessageBox::Yes || dlg->room_.room != record->arg.room)
            return;
        // Built from the members as they are after the question, since they may have changed while
        // it was open. The request sent with it comes back to this callback.
        const QVector<qint64> all = othersOf(dlg->room_.users) + invited;
        if (dlg->room_.roomtype == 1 && othersOf(dlg->room_.users).size() == 1
            && dlg->OpenRoomWithMembers(dlg->room_.team, all)) {
            if (guard && picker)
                dlg->FinishPicker(picker);
            return;
        }
        if (guard)
            dlg->SendRoomJoin(all, picker ? picker.data() : static_cast<QObject*>(dlg));
        return;
    }
    if (record->result != 0) {
        showInfo(boxParent, tr("Unknown error has occurred."));
        return;
    }
    if (picker)
        dlg->FinishPicker(picker);
    if (!guard || dlg->closing_)
        return;
    RoomListDlg* list = roomList();
    if (record->room != 0 && record->room != dlg->room_.room) {
        // The service made a new group out of a one-to-one room.
        room_item_info row;
        row.team = dlg->room_.team;
        row.room = record->room;
        row.roomtype = 2;
        row.state = 1;
        row.users = othersOf(members) + invited;
        if (list)
            list->OpenChatWindow(row, false, chat_start_param());
        return;
    }
    // A room the list does not know cannot be refreshed through it, so the new members are entered
    // here directly; otherwise the room's record is fetched.
    if (!list || !list->FindRoomItem(dlg->room_.room)) {
        dlg->ApplyMembers(dlg->room_.users + invited);
        return;
    }
    get_room_Arg arg;
    arg.room = dlg->room_.room;
    if (!dlg->api_->get_room(arg, dlg, &ChattingDlg::_get_room_after_join_finished_callback))
        showInfo(dlg, tr("unknown error."));
}

void ChattingDlg::ApplyMembers(const QVector<qint64>& users)
{
    // The update is a copy of the room with a mask for members and name, so it takes the same way
    // as one from outside and title, input and panel follow.
    room_item_info update = room_;
    update.users = users;
    update.update_mask = ROOM_FIELD_USERS | ROOM_FIELD_NAME;
    ApplyRoomUpdate(update);
    titleWidget_->update();
    if (roomMenu_ && room_.state == 1)
        roomMenu_->SetMembers(room_.users);
    RequestRecentMessages(false, false);
}

void ChattingDlg::_get_room_after_join_finished_callback(void* self, get_room_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    if (record->result != 0) {
        showInfo(dlg, tr("unknown error."));
        return;
    }
    dlg->RefreshMembersFromRoom(*record);
}

void ChattingDlg::RefreshMembersFromRoom(const get_room_Ret& record)
{
    room_item_info row;
    row.team = room_.team;
    row.room = room_.room;
    row.name = record.room.name;
    row.users = othersOf(record.room.users);
    row.update_mask = ROOM_FIELD_USERS | ROOM_FIELD_NAME;
    // Copied before ApplyRoomUpdate, which clears the mask of the record it is given; the room
    // list needs the mask to know what changed.
    room_item_info forList = row;
    ApplyRoomUpdate(row);
    titleWidget_->update();
    if (RoomListDlg* list = roomList())
        list->UpdateRoomRow(forList);
    if (roomMenu_ && room_.state == 1)
        roomMenu_->SetMembers(room_.users);
    RequestRecentMessages(false, false);
}

// ---- banishing

void ChattingDlg::_delete_force_room_finished_callback(void* self, delete_force_room_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_)
        return;
    if (record->result != 0) {
        showInfo(dlg, tr("Unknown error has occurred."));
        return;
    }
    if (record->arg.room != dlg->room_.room)
        return;
    RoomListDlg* list = roomList();
    // A room in the list is fetched again with its new members. Otherwise the removed ids are
    // taken out of the window's own list.
    if (list && list->FindRoomItem(dlg->room_.room)) {
        get_room_Arg arg;
        arg.room = dlg->room_.room;
        if (!dlg->api_->get_room(arg, dlg, &ChattingDlg::_get_room_after_join_finished_callback))
            showInfo(dlg, tr("unknown error."));
        return;
    }
    QVector<qint64> users = dlg->room_.users;
    for (qint64 id : record->arg.users)
        users.removeAll(id);
    dlg->ApplyMembers(users);
}

// ---- leaving

void ChattingDlg::OnExitRoomAction()
{
    const AppConfig* config = AppConfig::instance();
    delete_room_Arg arg;
    arg.room = room_.room;
    arg.name = RoomMembersText(room_, this);
    // The flag comes back in the reply's argument, where it decides whether the room leaves the
    // list or stays there as one that was left.
    arg.deleteFlag = config && config->exitOneToOneRoom ? 1 : 0;
    api_->delete_room(arg, this, &ChattingDlg::_delete_room_finished_callback);
}

// After leaving there are three ways: a room deleted with it is taken from the list; a room that
// stays is fetched, so the list can show its new state; and without a list entry the window just
// locks itself and closes.
void ChattingDlg::_delete_room_finished_callback(void* self, delete_room_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_ || record->result != 0 || record->arg.room != dlg->room_.room)
        return;
    RoomListDlg* list = roomList();
    if (list && list->FindRoomItem(dlg->room_.room)) {
        if (record->arg.deleteFlag == 1) {
            list->RemoveRoom(dlg->room_.room);
            dlg->close();
            return;
        }
        get_room_Arg arg;
        arg.room = dlg->room_.room;
        dlg->api_->get_room(arg, dlg, &ChattingDlg::_get_room_after_exit_finished_callback);
        return;
    }
    // Locked before the close, because closing can be put off and the user could otherwise go on
    // writing into a room that was left.
    dlg->DisableRoomWindow();
    dlg->close();
    if (list)
        list->RefreshRoomRows();
}

void ChattingDlg::_get_room_after_exit_finished_callback(void* self, get_room_Ret* record)
{
    auto* dlg = static_cast<ChattingDlg*>(self);
    if (dlg->closing_ || record->result != 0)
        return;
    const qint64 room = dlg->room_.room;
    if (RoomListDlg* list = roomList()) {
        room_item_info row(record->room, ROOM_FIELD_STATE | ROOM_FIELD_NAME | ROOM_FIELD_PIN);
        // The list finds its row by this id, so the window's own is used.
        row.room = room;
        list->UpdateRoomRow(row);
        list->UpdateUnreadCounts(room);
    }
    dlg->DisableRoomWindow();
    dlg->close();
    if (RoomListDlg* list = roomList())
        list->RefreshRoomRows();
}

void ChattingDlg::DisableRoomWindow()
{
    // State 0 is what the sends, the confirmations and the header test for a room that was left.
    room_.state = 0;
    SetInputEnable(false);
    CloseRoomMenu();
    titleWidget_->update();
}

void ChattingDlg::OnJoinRoomAction()
{
    if (inviteBusy().contains(this))
        return;
    // Held until the function returns, which is after the picker's loop has ended; a second
    // request in that time finds the flag and returns.
    const BusyFlag busy(inviteBusy(), this);
    const QPointer<ChattingDlg> self(this);
    QPointer<JoinOtherDlg> picker = new JoinOtherDlg(room_.team, this);
    picker->setWindowTitle(tr("Select JoinPeoples"));
    picker->setWindowModality(Qt::WindowModal);
    // The picker stays open when people are chosen and reports them by signal. It is the reply to
    // the invitation that closes it, through FinishPicker, so the choice is still there after a
    // refusal.
    picker->SetApplyBySignal(true);
    connect(picker.data(), &JoinOtherDlg::sig_JoinUsers, this,
            [this](QVector<quint64>& ids, QWidget* sender) {
                QVector<qint64> users;
                users.reserve(ids.size());
                for (quint64 id : qAsConst(ids))
                    users.append(qint64(id));
                OnJoinUsers(users, sender);
            });
    picker->exec();
    // The window (and with it the picker) may have gone while it was up.
    if (self && picker)
        delete picker.data();
}

void ChattingDlg::OnBanishRoomAction()
{
    if (banishBusy().contains(this))
        return;
    const BusyFlag busy(banishBusy(), this);
    const qint64 team = room_.team;
    const qint64 room = room_.room;
    // Sorted by name and without the signed-in user, who cannot be banished by this way.
    const QVector<qint64> ordered = RoomMenuWidget::MembersByName(team, othersOf(room_.users));

    const QPointer<ChattingDlg> self(this);
    QPointer<UserPickerDlg> picker = new UserPickerDlg(this);
    picker->SetUsers(team, ordered);
    picker->SetSelectButtonText(tr("Banish"));
    picker->setWindowTitle(tr("Banish chat room"));
    const int result = picker->exec();
    if (!self || !picker)
        return;
    // Read before the picker is deleted in the next line.
    const QVector<qint64> selected = picker->SelectedUserIds();
    delete picker.data();
    if (result != QDialog::Accepted || room_.room != room)
        return;
    if (selected.isEmpty()) {
        MsgBox::InformationWithIcon(this, appTitle(), tr("There are no members selected."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return;
    }
    const int answer = MsgBox::Question(this, appTitle(), tr("Do you want to banish selected members?"));
    // Tested again after the second question, whose loop could have closed the window or changed
    // its room.
    if (!self || answer != QMessageBox::Yes || room_.room != room)
        return;
    delete_force_room_Arg arg;
    arg.room = room;
    arg.users = selected;
    api_->delete_force_room(arg, this, &ChattingDlg::_delete_force_room_finished_callback);
}

// ---- click-to-call (call editions)

void ChattingDlg::UpdateCallButton()
{
    // Shown if the edition and its setting allow calls, the phone program is installed, the room
    // has a single partner, and that partner's record has a number. The record may come late, so
    // this runs when it arrives.
    const AppConfig* config = AppConfig::instance();
    const QVector<qint64> others = othersOf(room_.users);
    bool shown = config && config->customType == 4 && config->useClickToCall && room_.roomtype == 1
        && others.size() == 1 && QBClickPhoneMgr::IsInstalled();
    if (shown) {
        const user_info* partner
            = TeamPool::instance()->FindUser(quint64(room_.team), quint64(others.first()), 0);
        // Without a record or a number there is nothing to dial, and the button stays hidden.
        shown = partner && !partner->phone.isEmpty();
    }
    callBtn_->setVisible(shown);
}

void ChattingDlg::OnCallButtonClicked()
{
    const QVector<qint64> others = othersOf(room_.users);
    if (others.size() != 1)
        return;
    const user_info* partner
        = TeamPool::instance()->FindUser(quint64(room_.team), quint64(others.first()), 0);
    if (!partner || partner->phone.isEmpty())
        return;
    // Copied: the question runs its own loop, the cache may change meanwhile.
    const user_info record = *partner;
    const QPointer<ChattingDlg> self(this);
    const int answer
        = MsgBox::Question(this, appTitle(), tr("Are you sure you want to call %0?").arg(record.name));
    if (!self || answer != QMessageBox::Yes)
        return;
    // The manager hands the number over as an argument, digits, "+", "*" and "#" only.
    QBClickPhoneMgr::instance()->CallUser(record.teamIndex, record.index, record.organization_index,
                                          record.phone, this);
}

// ---- room message search

RoomSearchWidget* ChattingDlg::RoomSearch() const
{
    return roomSearch_.data();
}

void ChattingDlg::OnRoomSearchAction()
{
    inputText_->HideTagPopups();
    // An open search window is closed and replaced, so that each call starts with an empty search
    // for the current room.
    if (roomSearch_) {
        // The window let go of here must not clear its successor when it goes.
        disconnect(roomSearch_, &QObject::destroyed, this, &ChattingDlg::OnRoomSearchWidgetDestroyed);
        roomSearch_->close();
    }
    roomSearch_ = nullptr;
    auto* search = new RoomSearchWidget;
    AddEscapeShortcut(search);
    search->setAttribute(Qt::WA_DeleteOnClose);
    // The search gets the address of this window's own record and no copy, so it must not stay
    // open longer than the window; PrepareClose closes it.
    search->SetRoom(&room_);
    search->show();
    connect(search, &QObject::destroyed, this, &ChattingDlg::OnRoomSearchWidgetDestroyed);
    roomSearch_ = search;
}

void ChattingDlg::OnRoomSearchWidgetDestroyed()
{
    roomSearch_ = nullptr;
}

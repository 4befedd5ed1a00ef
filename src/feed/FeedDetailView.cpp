/*
 * Loads one post and shows it with its pictures, files, likes, vote and replies. A load runs in
 * steps, each started by the one before: LoadFeed, OnFeedReply, the names of the people, the
 * markup for a post of type 2, FinishLoad, then the group, whose answer lets ShowContents fill the
 * document. AdjustControl turns the data and the present width into heights and rectangles, which
 * the event filter paints and hit-tests. Requests that fill the view go through loadApi and are
 * dropped by the next load; the user's own actions go through api and survive a reload of the same
 * post.
 */
#include "feed/FeedDetailView.h"

#include "api/records/feed_response_records.h"
#include "api/records/schedule_records.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/DateTexts.h"
#include "common/DocumentHighlights.h"
#include "common/ListTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/CustomFeedWidget.h"
#include "feed/DetailReplyInput.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "feed/FeedContentsBrowser.h"
#include "feed/ReplyModificationDlg.h"
#include "files/DownloadFolder.h"
#include "files/FeedFileList.h"
#include "image/DpiScale.h"
#include "image/FeedImageViewer.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DialogPositioner.h"
#include "widgets/DraftGuard.h"
#include "widgets/FeedDetailScrollArea.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"
#include "widgets/SplitterPaneFit.h"
#include "widgets/ToolTipHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpacerItem>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// What the results of Answer and AnswerDiscard are compared with. Only this value goes ahead, so
// whatever else a box returns counts as a refusal.
constexpr int kYes = 0x4000;
const QColor kMarkColour(255, 222, 127);
const QColor kFindColour(0, 222, 127);
const QColor kHoverBg(180, 180, 180, 100);
constexpr int kMaxPins = 3;
// The side of a media tile before DPI scaling. thumbAddress puts the same number into the
// picture's address, so changing it also changes which pictures are asked for.
constexpr int kTileSide = 350;
constexpr int kClickPauseMs = 700;

// Re-entry guards shared by every view: a resize inside either must not run
// it again.
bool showContentsBusy = false;
bool adjustBusy = false;

// Holds a flag for the length of a scope. The user of it must test entered_ and leave when it is
// false. Only the holder that found the flag clear resets it, so a nested holder going out of
// scope does not open the way while the outer one is still at work.
struct Busy
{
    explicit Busy(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~Busy()
    {
        if (entered_)
            flag_ = false;
    }
    bool& flag_;
    bool entered_;
};

// The header whose history the view follows: the one it is laid in.
HeaderLink* owningHeader(const QWidget* view)
{
    // An embedded view follows the header found from its parent. A top-level view, or one whose
    // parent yields none, falls back to OfOrProgram. Callers test the result for null before they
    // use it.
    HeaderLink* head = view->parentWidget() ? HeaderLink::Of(view->parentWidget()) : nullptr;
    return head ? head : HeaderLink::OfOrProgram(view);
}

QString appName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// Gives 0 when there is no header. The code that compares it with the post's writer first makes
// sure that the writer is not 0, or a record without a writer would pass for the user's own post.
qint64 myUserId(const QWidget* view)
{
    const HeaderLink* head = owningHeader(view);
    return head ? head->MyUserId() : 0;
}

QTextCharFormat markFormat(const QColor& background)
{
    QTextCharFormat f;
    f.setFontWeight(75);
    f.setBackground(background);
    return f;
}

// These files get a tile in the image area, and type 3 is drawn with the play icon on it.
// AdjustControl and OnFeedThumbClicked both use this test, so the viewer is given the same files,
// in the same order, as the tiles show.
bool isMedia(const file_info& f)
{
    return f.type == 2 || f.type == 3;
}

bool hasVote(const feed_info& post)
{
    return post.vote.IsValid();
}

// Empty when the record lacks a host or a path. Callers read that as "no picture to ask for", so
// no request goes out for half an address.
QString thumbAddress(const file_info& f)
{
    if (f.thumbnail.host.isEmpty() || f.thumbnail.path.isEmpty())
        return QString();
    return PixPool::ImageUrl(f.thumbnail.host, f.thumbnail.path, kTileSide);
}

} // namespace

QRect FeedDetailView::lastGeometry_;
// Shared by all views of the process: a closing top-level window writes it, and the next such
// window is placed by it when it is first shown.
QByteArray FeedDetailView::savedGeometry_;

// The order of the steps counts. SetupWidgets and SetupConnections use the widgets SetupForm
// creates, and ScaleWidgetTreeForDpi comes after them because the form is given in the design's
// pixels; a fixed size set later than that has to be scaled by hand, as the splitter's handle is.
FeedDetailView::FeedDetailView(qint64 feedId, QWidget* parent) : QWidget(parent)
{
    // A marker more than a picture: it is put into thumbnails for a picture that could not be had,
    // and PaintImageArea knows it by its cache key and leaves the tile grey. It must not be
    // changed or made again once copies are in use, as that would give it another key.
    blankImage = QPixmap(500, 500);
    blankImage.fill(Qt::black);
    feed.feed.feed = feedId;
    SetupForm();
    SetupWidgets();
    SetupConnections();
    ScaleWidgetTreeForDpi(this);
    // Fitted to their texts once more: the scaling above grew the fits.
    for (QSkinButton* counter : { likeButton_, replyButton_, numberButton_ })
        FitCounterButton(counter);
    splitter_->setHandleWidth(DpiScaled(3));
    splitter_->setStyleSheet(QStringLiteral("QSplitter::handle{ background-color: white; border: 1px solid "
                                            "#DBDBDB; width: 5px; }QSplitter::handle { image: "
                                            "url(:/Zentro/image/divider_w.png); }"));
    // Nearly all of the height goes to the post. The reply box is asked to take one pixel, but a
    // splitter does not press a pane below its minimum when collapsing is off, so the box ends up
    // at its smallest usable height. FinishLoad does the same after each load.
    splitter_->setSizes({ qMax(1, height() - 1), 1 });
    // A reply being written is asked about before a sign-out takes it; the
    // view's own leaving asks through ConfirmLeave.
    auto* guard = new DraftGuard(
        this,
        [this] {
            QStringList held;
            if (!replyInput_->isHidden())
                held << replyInput_->HeldContent();
            if (replyList_->ComposerHasContent())
                held << QStringLiteral("reply in the list");
            return held;
        },
        [] { return DetailReplyInput::tr("Do you want to cancel your comment?"); },
        DraftGuard::Watch::Manual);
    // The reply to a reply goes with the reply it answers, opened under it
    // again once the post has loaded.
    guard->SetKeptFields(
        QStringLiteral("reply"),
        [this] {
            // The ids are written as doubles, the number type of JSON objects in Qt. They stay
            // exact up to 2 to the power of 53.
            return QJsonObject { { QStringLiteral("team"), double(TeamId()) },
                                 { QStringLiteral("feed"), double(FeedId()) },
                                 { QStringLiteral("reply"), double(replyList_->ComposerTarget()) } };
        },
        [this] {
            QList<QWidget*> fields { replyInput_->Editor() };
            if (replyList_->ComposerTarget() != 0)
                fields << replyList_->InlineComposer()->Editor();
            return fields;
        });
    // Only a window of its own looks after its place on the screen; embedded, the view's geometry
    // belongs to the layout around it. That is why showEvent and closeEvent test positioner before
    // they use it.
    if (!parent) {
        backButton_->hide();
        positioner = new DialogPositioner(this, &lastGeometry_);
    }
}

FeedDetailView::~FeedDetailView()
{
    // The waits are ended by hand because the requests are cancelled just below, and the callbacks
    // that would otherwise have ended them are not to run any more.
    saveWait.Restore();
    likeWait.Restore();
    readWait.Restore();
    // No reply may reach a half-destroyed view; no question is asked from
    // here, the post being edited goes with its view.
    api.CancelAllRequests();
    loadApi.CancelAllRequests();
    // This has to come before CloseChildWindows, which calls the ordinary close() on whatever
    // modifyDialog still points to.
    if (modifyDialog)
        modifyDialog->forceClose();
    CloseChildWindows();
    replyList_->Clear();
}

// ---------------------------------------------------------------- construction

void FeedDetailView::SetupForm()
{
    resize(DpiScaled(650), DpiScaled(650));
    setAutoFillBackground(true);
    setStyleSheet(QString());
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(50);
    titleWidget_->setStyleSheet(
        QStringLiteral("QWidget#titleWidget_{ background-color: rgb(255, 255, 255); }"));
    auto* title = new QHBoxLayout(titleWidget_);
    title->setSpacing(6);
    title->setContentsMargins(10, 0, 10, 0);
    backButton_ = new QSkinButton(titleWidget_);
    backButton_->setObjectName(QStringLiteral("backButton_"));
    backButton_->setFixedSize(25, 25);
    title->addWidget(backButton_);
    // The group and team names are painted between the buttons.
    title->addStretch(1);
    closeButton_ = new QSkinButton(tr("Close"), titleWidget_);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->hide();
    title->addWidget(closeButton_);
    verticalLayout->addWidget(titleWidget_);

    searchWidget_ = new QWidget(this);
    searchWidget_->setObjectName(QStringLiteral("searchWidget_"));
    auto* find = new QHBoxLayout(searchWidget_);
    find->setSpacing(6);
    find->setContentsMargins(8, 8, 8, 8);
    searchEdit_ = new SearchEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(24);
    searchEdit_->setFrame(false);
    find->addWidget(searchEdit_);
    verticalLayout->addWidget(searchWidget_);

    splitter_ = new QSplitter(Qt::Vertical, this);
    SplitterPaneFit::Apply(splitter_);
    splitter_->setObjectName(QStringLiteral("splitter_"));
    splitter_->setChildrenCollapsible(false);
    scrollArea = new FeedDetailScrollArea(splitter_);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    baseWidget_ = new QWidget;
    baseWidget_->setObjectName(QStringLiteral("baseWidget_"));
    baseWidget_->setGeometry(0, 0, 628, 592);
    baseWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    baseWidget_->setStyleSheet(
        QStringLiteral("QWidget#baseWidget_{ background-color: rgb(255, 255, 255); }"));
    auto* base = new QVBoxLayout(baseWidget_);
    base->setSpacing(0);
    base->setContentsMargins(0, 0, 0, 0);

    contentsBaseWidget_ = new QWidget(baseWidget_);
    contentsBaseWidget_->setObjectName(QStringLiteral("contentsBaseWidget_"));
    auto* contents = new QVBoxLayout(contentsBaseWidget_);
    contents->setSpacing(10);
    contents->setContentsMargins(11, 11, 11, 11);

    baseInfoWidget_ = new QWidget(contentsBaseWidget_);
    baseInfoWidget_->setObjectName(QStringLiteral("baseInfoWidget_"));
    // The avatar, and under the name the time and read count.
    // In the design's pixels, as the form is scaled once it is built (the
    // font's lines are already the screen's): scaled twice, the minimum
    // passed the row's maximum and the row ran over the post's contents.
    const int lines = 2 * QFontMetrics(AppFont().SetPointSize(9, true).ToFont()).height();
    // Two lines of 18 screen pixels make 36; at a factor of 1.5 that is 24 design pixels and a
    // minimum of 44, at a factor of 1 it is 56. The lower bound of 40 leaves room for the avatar,
    // which PaintHeader draws 40 high.
    baseInfoWidget_->setMinimumHeight(qMax(40, int(std::ceil(lines / qMax(1.0f, DpiScaleFactor()))) + 20));
    baseInfoWidget_->setMaximumHeight(65);
    auto* info = new QHBoxLayout(baseInfoWidget_);
    info->setSpacing(0);
    info->setContentsMargins(0, 0, 0, 30);
    // The writer, group, time and read count are painted; the buttons sit right.
    info->addStretch(1);
    pushButton_ = new QSkinButton(baseInfoWidget_);
    pushButton_->setObjectName(QStringLiteral("pushButton_"));
    pushButton_->setMaximumSize(16, 16);
    info->addWidget(pushButton_);
    info->addItem(new QSpacerItem(9, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    bookmarkButton_ = new QSkinButton(baseInfoWidget_);
    bookmarkButton_->setObjectName(QStringLiteral("bookmarkButton_"));
    bookmarkButton_->setMaximumSize(13, 18);
    info->addWidget(bookmarkButton_);
    menuButton_ = new QSkinButton(baseInfoWidget_);
    menuButton_->setObjectName(QStringLiteral("menuButton_"));
    menuButton_->setFixedSize(25, 25);
    info->addWidget(menuButton_);
    contents->addWidget(baseInfoWidget_);

    contentsBrowser_ = new FeedContentsBrowser(contentsBaseWidget_);
    contentsBrowser_->setObjectName(QStringLiteral("contentsBrowser_"));
    contentsBrowser_->viewport()->setCursor(Qt::ArrowCursor);
    contentsBrowser_->setFrameShape(QFrame::NoFrame);
    contentsBrowser_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentsBrowser_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentsBrowser_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    contents->addWidget(contentsBrowser_);

    boxInfoWidget_ = new QWidget(contentsBaseWidget_);
    boxInfoWidget_->setObjectName(QStringLiteral("boxInfoWidget_"));
    boxInfoWidget_->setFixedHeight(65);
    auto* box = new QVBoxLayout(boxInfoWidget_);
    box->setSpacing(3);
    box->setContentsMargins(0, 0, 0, 0);
    contents->addWidget(boxInfoWidget_);
    showBoxInfoWidget_ = new QWidget(contentsBaseWidget_);
    showBoxInfoWidget_->setObjectName(QStringLiteral("showBoxInfoWidget_"));
    auto* showBox = new QHBoxLayout(showBoxInfoWidget_);
    showBox->setSpacing(0);
    showBox->setContentsMargins(0, 0, 0, 0);
    showBox->addItem(new QSpacerItem(458, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    showVoteButton_ = new QSkinButton(showBoxInfoWidget_);
    showVoteButton_->setObjectName(QStringLiteral("showVoteButton_"));
    showVoteButton_->setFixedSize(130, 30);
    showVoteButton_->setCursor(Qt::PointingHandCursor);
    showBox->addWidget(showVoteButton_);
    contents->addWidget(showBoxInfoWidget_);

    imageBaseWidget_ = new QWidget(contentsBaseWidget_);
    imageBaseWidget_->setObjectName(QStringLiteral("imageBaseWidget_"));
    imageBaseWidget_->setStyleSheet(QString());
    contents->addWidget(imageBaseWidget_);

    fileList_ = new FeedFileList(contentsBaseWidget_);
    fileList_->setObjectName(QStringLiteral("fileList_"));
    fileList_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    fileList_->setMinimumWidth(230);
    fileList_->setFrameShape(QFrame::NoFrame);
    fileList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fileList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contents->addWidget(fileList_);

    likeButtonWidget_ = new QWidget(contentsBaseWidget_);
    likeButtonWidget_->setObjectName(QStringLiteral("likeButtonWidget_"));
    likeButtonWidget_->setFixedHeight(16);
    likeButtonWidget_->setMouseTracking(true);
    auto* likes = new QHBoxLayout(likeButtonWidget_);
    likes->setSpacing(20);
    likes->setContentsMargins(0, 0, -1, 0);
    likeButton_ = new QSkinButton(likeButtonWidget_);
    likeButton_->setObjectName(QStringLiteral("likeButton_"));
    replyButton_ = new QSkinButton(likeButtonWidget_);
    replyButton_->setObjectName(QStringLiteral("replyButton_"));
    numberButton_ = new QSkinButton(likeButtonWidget_);
    numberButton_->setObjectName(QStringLiteral("numberButton_"));
    likes->addWidget(likeButton_);
    likes->addWidget(replyButton_);
    likes->addWidget(numberButton_);
    likes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    newWindowButton_ = new QSkinButton(likeButtonWidget_);
    newWindowButton_->setObjectName(QStringLiteral("newWindowButton_"));
    newWindowButton_->setFixedSize(16, 16);
    likes->addWidget(newWindowButton_);
    contents->addWidget(likeButtonWidget_);

    likeUserWidget_ = new QWidget(contentsBaseWidget_);
    likeUserWidget_->setObjectName(QStringLiteral("likeUserWidget_"));
    likeUserWidget_->setFixedHeight(30);
    auto* likers = new QHBoxLayout(likeUserWidget_);
    likers->setSpacing(0);
    likers->setContentsMargins(0, 0, 4, 0);
    likers->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    likeDetailButton_ = new QSkinButton(likeUserWidget_);
    likeDetailButton_->setObjectName(QStringLiteral("likeDetailButton_"));
    likeDetailButton_->setFixedSize(10, 30);
    likers->addWidget(likeDetailButton_);
    contents->addWidget(likeUserWidget_);
    base->addWidget(contentsBaseWidget_);

    moreReplyButton_ = new QSkinButton(tr("More comments"), baseWidget_);
    moreReplyButton_->setObjectName(QStringLiteral("moreReplyButton_"));
    moreReplyButton_->setFixedHeight(40);
    moreReplyButton_->setStyleSheet(QStringLiteral(
        "border-width: 1px; border-color: #DDDDDD; border-top-style: solid; border-bottom-style: "
        "solid; background: #F7F7F7; color: #262626;"));
    base->addWidget(moreReplyButton_);
    replyList_ = new DetailReplyList(baseWidget_);
    replyList_->setObjectName(QStringLiteral("replyList_"));
    replyList_->setStyleSheet(QString());
    replyList_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    base->addWidget(replyList_);
    // Takes up the spare height below the replies, so a short post stays at the top of the pane
    // instead of having its parts spread over it.
    base->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // baseWidget_ was created without a parent; the scroll area owns it from here on. It is also
    // the widget whose coordinates are used for all scrolling in this class.
    scrollArea->setWidget(baseWidget_);
    splitter_->addWidget(scrollArea);

    replyInput_ = new DetailReplyInput(splitter_);
    replyInput_->setObjectName(QStringLiteral("replyInput_"));
    replyInput_->setStyleSheet(QString());
    splitter_->addWidget(replyInput_);
    verticalLayout->addWidget(splitter_);
}

// Gives the widgets their pictures, texts and first states. The contents, file list, vote box,
// counters and menu start hidden and appear once a post is there, through AdjustControl,
// ShowVoteBox and ShowContents. The reply box starts disabled and stays so until the group's
// record says whether the user may write.
void FeedDetailView::SetupWidgets()
{
    arrowImage = ResourcePixmap(QStringLiteral("img_arrow.png"));
    defaultAvatar = ResourcePixmap(QStringLiteral("img_profile.png"));
    // A rectangle made from two corner points includes both of them, so (17, 0) to (32, 15) is a
    // cut of 16 by 16 pixels out of the strip. The other cuts below are written in the same way.
    alarmImage = ResourcePixmap(QStringLiteral("btn_alarm.png"), QRect(QPoint(17, 0), QPoint(32, 15)));
    bookmarkImage = ResourcePixmap(QStringLiteral("btn_bookmark.png"), QRect(QPoint(0, 0), QPoint(12, 17)));
    bookmarkedImage
        = ResourcePixmap(QStringLiteral("btn_bookmark.png"), QRect(QPoint(14, 0), QPoint(26, 17)));
    likeImage = ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(QPoint(0, 0), QPoint(15, 15)));
    likedImage = ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(QPoint(0, 17), QPoint(15, 32)));
    noImage = ResourcePixmap(QStringLiteral("img_none.png"));
    voteImage = ResourcePixmap(QStringLiteral("img_vote.png"));
    deletedVoteImage = ResourcePixmap(QStringLiteral("img_delete_vote.png"));

    // The plain widgets filtered here and below have no drawing code of their own. eventFilter
    // catches their Paint events and draws into them, so without its filter a strip would stay
    // blank and take no clicks.
    titleWidget_->installEventFilter(this);
    titleWidget_->setMouseTracking(true);
    backButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_back.png")), false);
    menuButton_->hide();
    menuButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_menu_button.png")), false);
    menuButton_->hoverText = tr("See more menu");
    bookmarkButton_->hoverText = tr("BookMark");
    bookmarkButton_->hide();
    pushButton_->SetSkinPixmap(alarmImage, true);
    pushButton_->setFixedSize(alarmImage.size());
    pushButton_->setEnabled(false);
    pushButton_->hide();
    baseInfoWidget_->setMouseTracking(true);
    baseInfoWidget_->installEventFilter(this);

    contentsBrowser_->hide();
    contentsBrowser_->setMouseTracking(true);
    contentsBrowser_->setOpenLinks(false);
    contentsBrowser_->setOpenExternalLinks(false);
    // Its own ground with its text: the desktop's palette may give either dark.
    contentsBrowser_->setStyleSheet(QStringLiteral("color: rgb(26, 28, 32); background-color: white;"));
    if (AppConfig* config = AppConfig::instance()) {
        contentsBrowser_->scheduleEntryOn = config->useSchedule;
        contentsBrowser_->todoEntryOn = config->useTodo;
    }
    QTextDocument* doc = contentsBrowser_->document();
    doc->setDocumentMargin(0);
    doc->setDefaultFont(AppFont().SetPointSize(10, true).ToFont());
    QTextOption option = doc->defaultTextOption();
    // Inside a word only when the word is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);

    imageBaseWidget_->installEventFilter(this);
    imageBaseWidget_->setMouseTracking(true);
    boxInfoWidget_->installEventFilter(this);
    showVoteButton_->installEventFilter(this);
    boxInfoWidget_->hide();
    showBoxInfoWidget_->hide();
    fileList_->hide();

    // The look shared by the three counters under the post. imagePos is only a starting value:
    // FitCounterButton centres the icon on the line again whenever a text changes.
    auto counter = [](QSkinButton* b) {
        b->textVisible = true;
        b->textColor = Qt::black;
        b->hoverTextColor = Qt::black;
        b->SetFontPointSize(9);
        b->textAlign = 130;
        b->bgColor = Qt::white;
        b->imageSize = QSize(DpiScaled(16), DpiScaled(16));
        b->imagePos = QPoint(DpiScaled(2), 0);
    };
    counter(likeButton_);
    likeButton_->hoverBgColor = kHoverBg;
    likeButton_->SetSkinPixmap(likeImage, true);
    counter(replyButton_);
    replyButton_->hoverBgColor = Qt::white;
    replyButton_->hoverCursor = QCursor(Qt::ArrowCursor);
    replyButton_->SetSkinPixmap(
        ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(QPoint(0, 34), QPoint(15, 49))), true);
    counter(numberButton_);
    numberButton_->hoverBgColor = kHoverBg;
    numberButton_->SetSkinPixmap(
        ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(QPoint(0, 51), QPoint(15, 66))), true);
    numberButton_->hoverText = tr("Copy Feed number to clipboard");
    newWindowButton_->textVisible = true;
    newWindowButton_->SetSkinPixmap(
        ResourcePixmap(QStringLiteral("btn_popup.png"), QRect(QPoint(0, 0), QPoint(66, 15))), false);
    newWindowButton_->imageSize = QSize(DpiScaled(16), DpiScaled(16));
    newWindowButton_->hoverText = tr("Open in new window");
    // The texts are set now, with the counts still at zero, so that the constructor's later calls
    // of FitCounterButton have something to measure. The reply count is read from replyList_,
    // which must exist by this point.
    UpdateLikeCount();
    UpdateReplyCount();
    UpdateNumberText();

    likeButtonWidget_->hide();
    likeButtonWidget_->installEventFilter(this);
    likeUserWidget_->hide();
    likeUserWidget_->setMouseTracking(true);
    likeUserWidget_->installEventFilter(this);
    likeDetailButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_like_more.png")), false);
    moreReplyButton_->hide();

    replyList_->SetOwnerView(this);
    replyList_->setFixedHeight(0);
    replyInput_->SetViewMode(2);
    replyInput_->setEnabled(false);

    searchWidget_->hide();
    searchWidget_->installEventFilter(this);
    // After the magnifier: a placeholder would start under it.
    searchEdit_->guideText = tr("Please enter your search term");
    searchEdit_->update();

    backupAction = new QAction(tr("Backup"), this);
    modifyAction = new QAction(tr("Modify"), this);
    deleteAction = new QAction(tr("Delete"), this);
    pinAction = new QAction(tr("AddPin"), this);
    copyAction = new QAction(tr("Copy"), this);
    moreMenu = new QMenu(this);
    SetMenuStyle(moreMenu);
}

void FeedDetailView::SetupConnections()
{
    connect(backButton_, &QSkinButton::clicked, this, &FeedDetailView::OnPrevButtonClicked);
    connect(closeButton_, &QSkinButton::clicked, this, &QWidget::close);
    connect(menuButton_, &QSkinButton::clicked, this, &FeedDetailView::ShowMoreMenu);
    connect(bookmarkButton_, &QSkinButton::clicked, this, &FeedDetailView::OnBookmarkButtonClicked);
    connect(scrollArea, &FeedDetailScrollArea::sig_ScrollVisibleRect, this,
            &FeedDetailView::OnScrollVisibleRect);
    connect(contentsBrowser_, &QTextBrowser::anchorClicked, this, &FeedDetailView::OnContentsAnchorClicked);
    connect(contentsBrowser_, &FeedContentsBrowser::sig_TagClicked, this, &FeedDetailView::OnTagClicked);
    connect(contentsBrowser_, &FeedContentsBrowser::sig_TagOver, this, &FeedDetailView::OnTagOver);
    connect(contentsBrowser_, &ContextBrowser::sig_todo, this, &FeedDetailView::RegisterTodoFromSelection);
    connect(contentsBrowser_, &ContextBrowser::sig_schedule, this,
            &FeedDetailView::RegisterScheduleFromSelection);
    connect(fileList_, &FeedFileList::sig_saveCloudFils, this, &FeedDetailView::OnSaveCloudFiles);
    connect(likeButton_, &QSkinButton::clicked, this, &FeedDetailView::OnLikeButtonClicked);
    connect(numberButton_, &QSkinButton::clicked, this, &FeedDetailView::OnFeedNumberClicked);
    connect(newWindowButton_, &QSkinButton::clicked, this, &FeedDetailView::OnNewWindowClicked);
    connect(moreReplyButton_, &QSkinButton::clicked, this, &FeedDetailView::OnMoreReplyButtonClicked);
    connect(likeDetailButton_, &QSkinButton::clicked, this, &FeedDetailView::OnLikeNextButtonClicked);
    connect(showVoteButton_, &QSkinButton::clicked, this, &FeedDetailView::OnShowVote);
    connect(this, &FeedDetailView::sig_ShowFeedReadUsers, this, &FeedDetailView::OnShowFeedReadUsers);
    connect(this, &FeedDetailView::sig_UserIconClicked, this, &FeedDetailView::OnUserIconClicked);
    connect(this, &FeedDetailView::sig_FeedGroupNameClicked, this, &FeedDetailView::OnFeedGroupNameClicked);
    connect(this, &FeedDetailView::sig_ShowUserList, this, &FeedDetailView::OnShowUserList);
    connect(replyList_, &DetailReplyList::sig_ShowLikeUsers, this, &FeedDetailView::OnShowLikeUsers);
    connect(replyList_, &DetailReplyList::sig_DeleteButtonClicked, this,
            &FeedDetailView::OnReplyDeleteButtonClicked);
    connect(replyList_, &DetailReplyList::sig_ModificationButtonClicked, this,
            &FeedDetailView::OnReplyModificationButtonClicked);
    connect(replyList_, &DetailReplyList::sig_TagClicked, this, &FeedDetailView::OnTagClicked);
    connect(replyList_, &DetailReplyList::sig_AddedReply, this, &FeedDetailView::OnEventAddReply);
    connect(replyList_, &DetailReplyList::sig_saveCloudFils, this, &FeedDetailView::OnSaveCloudFiles);
    connect(replyList_, &DetailReplyList::sig_ShowImageViewer, this, &FeedDetailView::OnShowImageViewer);
    connect(replyList_, &DetailReplyList::sig_ReplyLikeChangeSelf, this,
            &FeedDetailView::OnReplyLikeChangeSelf);
    connect(replyList_, &DetailReplyList::sig_ReplyChangedSelf, this, &FeedDetailView::OnReplyChangedSelf);
    connect(replyList_, &DetailReplyList::sig_MoreReplyButtonClick, this,
            &FeedDetailView::OnMoreReplyButtonClicked);
    // Queued because AdjustControl emits this signal to itself: its first pass only shows the
    // browser, and the second has to run from the event loop, after the browser has been given its
    // real width.
    connect(this, &FeedDetailView::sig_AdjustControl, this, &FeedDetailView::AdjustControl,
            Qt::QueuedConnection);
    connect(this, &FeedDetailView::sig_ScrollTo, this, &FeedDetailView::OnScrollTo, Qt::QueuedConnection);
    // Queued so that the scroll runs after the handler that changed the row has ended. The place
    // is then measured with the new row in the list.
    connect(this, &FeedDetailView::sig_ScrollToReply, this, &FeedDetailView::OnScrollToReply,
            Qt::QueuedConnection);
    // Queued so that the composer's own handler has ended before the view reacts. The reply list's
    // signal of the same name, connected further up, asks for no such delay.
    connect(replyInput_, &DetailReplyInput::sig_AddedReply, this, &FeedDetailView::OnEventAddReply,
            Qt::QueuedConnection);
    connect(replyInput_, &DetailReplyInput::sig_ScrollToWidget, this, &FeedDetailView::OnScrollToWidget);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &FeedDetailView::SearchNext);

    modifyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    // Adding the action to the view makes its shortcut work while the menu is closed. The key can
    // therefore be pressed when the menu would not have offered the entry, and so
    // OnModifyMenuClicked and OnDeleteMenuClicked check the user's rights themselves.
    addAction(modifyAction);
    connect(modifyAction, &QAction::triggered, this, &FeedDetailView::OnModifyMenuClicked);
    deleteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    addAction(deleteAction);
    connect(deleteAction, &QAction::triggered, this, &FeedDetailView::OnDeleteMenuClicked);
    connect(pinAction, &QAction::triggered, this, &FeedDetailView::OnPinMenuClicked);
    connect(backupAction, &QAction::triggered, this, &FeedDetailView::OnBackupMenuClicked);
    AppConfig* config = AppConfig::instance();
    // The same condition decides in ShowMoreMenu whether the entry is offered. Without it the
    // action is still connected below, but neither a key nor the menu leads to it.
    if (config && config->useForward) {
        copyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
        addAction(copyAction);
    }
    connect(copyAction, &QAction::triggered, this, &FeedDetailView::OnCopyMenuClicked);
    if (ConfiguredEdition() == 0) {
        // This action has no text and is not put in any menu here; it exists for its shortcut
        // alone.
        auto* web = new QAction(this);
        web->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
        addAction(web);
        connect(web, &QAction::triggered, this, &FeedDetailView::CopyWebAddress);
    }
}

// ---------------------------------------------------------------- simple state

void FeedDetailView::SetGroupName(const QString& name)
{
    feed.feed.groupname = name;
    titleWidget_->update();
}

// Only notes the wish. OnScrollToTargetReply acts on it shortly after the group's answer, so it
// has to be set before the load gets that far. A reply id is served first; scrolling to the end is
// for when there is none.
void FeedDetailView::SetTargetReply(qint64 reply, bool scrollToEnd)
{
    targetReplyId = qulonglong(reply);
    scrollToTargetPending = scrollToEnd;
}

// Mode 1 shows the post for reading only: no title bar, no reply box, a read-only reply list. The
// buttons are switched off later, in ShowContents, so a mode set after the post has been shown
// takes full effect only when ShowContents runs again.
void FeedDetailView::SetViewMode(int mode)
{
    viewMode = mode;
    titleWidget_->setVisible(mode != 1);
    replyInput_->setVisible(mode != 1);
    replyList_->readOnly = mode == 1;
}

ContentsEdit* FeedDetailView::ReplyEdit() const
{
    return replyInput_->Editor();
}

bool FeedDetailView::HideReplyTagPopups()
{
    return replyInput_->Editor()->HideTagPopups();
}

QString FeedDetailView::ContentText() const
{
    return contentsBrowser_->toPlainText();
}

// ---------------------------------------------------------------- loading

bool FeedDetailView::RequestFeed(bool clearUi)
{
    // False is returned only for a view without a post id. A request that could not be sent still
    // gives true, since LoadFeed deals with it by going back.
    if (FeedId() == 0)
        return false;
    // The same post once more: one load at a time, as its events ask.
    if (!clearUi) {
        reloadGate_.AskNow({ FeedId(), 0 });
        return true;
    }
    return LoadFeed(true);
}

// Starts a load. With clearUi the view is emptied for another post and all that was asked for the
// one before is dropped. Without it the same post is fetched again while the old contents stay on
// the screen, so a refresh does not flicker.
bool FeedDetailView::LoadFeed(bool clearUi)
{
    if (clearUi) {
        replyInput_->Editor()->HideTagPopups();
        for (QWidget* w : { static_cast<QWidget*>(contentsBrowser_), static_cast<QWidget*>(fileList_),
                            likeButtonWidget_, likeUserWidget_, static_cast<QWidget*>(moreReplyButton_) })
            w->hide();
        baseInfoWidget_->update();
        contentsBrowser_->clear();
        replyList_->Clear();
        replyInput_->ResetComposer();
    }
    // Until FinishLoad sets loaded again, AdjustControl only notes that it is wanted, the like,
    // bookmark and back buttons do nothing, and TakesEvent asks for one more load instead of
    // letting an event change lists that are half filled.
    loading = true;
    loaded = false;
    // The stamp of this load. The lookup of the names and the request for the group carry it
    // along, and an answer with an older number is dropped. The post's id alone could not tell two
    // loads of the same post apart.
    ++loadNumber;
    feed.feed.files.clear();
    feed.likes.clear();
    feed.reads.clear();
    feed.replies.clear();
    group = feedgroup_info();
    get_feed_Arg arg;
    arg.feed = FeedId();
    if (!searchText.isEmpty() && ConfiguredEdition() != 2)
        arg.query = searchText;
    // A reply of an earlier load (another post, or the same one before a
    // change) must not fill this one; the load brings every reply anew.
    // What the user asked of the same post (a like, a save, the readers)
    // still gets its answer.
    loadApi.CancelAllRequests();
    thumbApi.CancelAllRequests();
    replyGate_.Clear();
    replyScrolls_.clear();
    // Another post: nothing asked for the one before is of use.
    if (clearUi) {
        api.CancelAllRequests();
        // The callbacks of the cancelled requests would have ended these waits. Left standing,
        // they would make the like button, the saving of files and the list of readers ignore the
        // user on the new post.
        saveWait.Restore();
        likeWait.Restore();
        readWait.Restore();
        reloadGate_.Clear();
    }
    loadRunning_ = loadApi.get_feed(arg, this, &FeedDetailView::OnFeedReply);
    if (!loadRunning_) {
        // Nothing was sent, so no answer will come to end this load. The flags are set before
        // GoBack, which may begin loading the previous post; set after it, they would mark that
        // new load as finished.
        loading = false;
        loaded = true;
        reloadGate_.Clear();
        GoBack();
    } else if (clearUi) {
        // A clearing load does not start from the gate, so the gate has to be told that one is
        // under way. LoadEnded reports its end with the same key.
        reloadGate_.Began({ FeedId(), 0 });
    }
    return true;
}

void FeedDetailView::RefreshFeed()
{
    if (FeedId() == 0)
        return;
    reloadGate_.Ask({ FeedId(), 0 });
}

bool FeedDetailView::SendReload(qint64 feed)
{
    // Another post is shown by now: nothing of the old one to reload.
    if (feed != FeedId())
        return false;
    // LoadFeed returns true even when the request could not be sent, so loadRunning_ is what tells
    // whether a load is on its way.
    LoadFeed(false);
    return loadRunning_;
}

// Reports the end of a load once: the first call clears loadRunning_ and a further one returns at
// the top. That matters because OnGroupReply also runs after a pin was changed, when no load is
// under way and none may be reported as done.
void FeedDetailView::LoadEnded(bool ok)
{
    if (!loadRunning_)
        return;
    loadRunning_ = false;
    // What an event asked during a failed load is not asked again: the
    // view goes back.
    if (ok)
        reloadGate_.Done({ FeedId(), 0 });
    else
        reloadGate_.Clear();
}

// True when an event may be applied to what is shown. During a load the lists are about to be
// replaced by data that may be older than the event, so one more load is asked for in place of the
// change.
bool FeedDetailView::TakesEvent()
{
    if (!loaded && loadRunning_)
        reloadGate_.Ask({ FeedId(), 0 });
    return loaded;
}

// Callers whose request could not be sent at all pass 0, which ends up at the last text like any
// other unlisted result.
void FeedDetailView::ShowLoadError(int result)
{
    const QString text = result == 403 ? tr("You do not have permission.")
        : result == 404                ? tr("the post was deleted.")
                                       : tr("unknown error.");
    MsgBox::Information(this, appName(), text);
}

void FeedDetailView::OnFeedReply(void* self, get_feed_Ret* record)
{
    auto* view = static_cast<FeedDetailView*>(self);
    if (record->arg.feed != view->FeedId())
        return;
    if (record->result != 0) {
        WriteTraceLog(1, QStringLiteral("FeedDetailView::OnFeedReply"), "[feed:%lld, result:%d]",
                      record->arg.feed, record->result);
        // loaded becomes true although nothing arrived, because the back button ignores clicks
        // while it is false. Both flags are set before GoBack, as that may start the load of
        // another post and must find the old one closed.
        view->loading = false;
        view->loaded = true;
        view->LoadEnded(false);
        // The message box runs an event loop of its own, in which the view may be closed and
        // deleted. The pointer is checked before the view is touched again.
        const QPointer<FeedDetailView> guard(view);
        view->ShowLoadError(record->result);
        if (guard)
            guard->GoBack();
        return;
    }
    // Only a window of its own has a title to set. It reads, for example, "Post: #1234 [Design]".
    if (!view->parentWidget())
        view->setWindowTitle(QStringLiteral("%0: #%1 [%2]")
                                 .arg(tr("Post"), QString::number(record->feedInfo.feed),
                                      TeamPool::instance()->GetTeamName(quint64(record->feedInfo.team))));
    view->feed.SetRecord(record->feedInfo);
    view->SetGroupName(record->feedInfo.groupname);
    view->fileList_->clear();
    view->fileList_->teamIndex = view->TeamId();
    view->fileList_->contextId = view->GroupId();
    // Stays true only while each file has the owner -1. It starts as false for a post without
    // files, so an empty list is not treated as one whose files are all gone.
    bool allDeleted = !view->feed.feed.files.isEmpty();
    for (const file_info& f : qAsConst(view->feed.feed.files)) {
        view->fileList_->AddFile(f);
        allDeleted = allDeleted && f.owner == -1;
        // A picture the pool already holds is taken at once, so its tile can be painted without
        // waiting for a scroll to look for it.
        const QString address = thumbAddress(f);
        if (!address.isEmpty() && PixPool::Instance()->Contains(address))
            view->thumbnails.insert(f.id, PixPool::Instance()->GetPixmap(address));
    }
    if (allDeleted)
        view->fileList_->DisableHeaderCheck();
    view->ShowVoteBox(hasVote(view->feed.feed));
    QVector<quint64> users;
    for (const reply_info& r : qAsConst(record->replies))
        users << quint64(r.user);
    for (const people_info& p : qAsConst(record->likes))
        users << quint64(p.user);
    users << quint64(record->feedInfo.user);
    // The lambda may run after this handler has returned, so it gets a copy of the record and not
    // the pointer. The load number goes with it, to be compared when the names are there.
    const get_feed_Ret copy = *record;
    const int number = view->loadNumber;
    const QPointer<FeedDetailView> guard(view);
    TeamPool::LoadContext context;
    context.receiver = view;
    TeamPool::instance()->LoadUsers(quint64(record->feedInfo.team), users, context,
                                    [guard, copy, number](TeamPool::LoadContext&) {
                                        // A later load (or another post) owns the view now.
                                        if (guard && guard->loadNumber == number)
                                            guard->ContinueFeedLoad(copy);
                                    });
}

// The second step of a load, run when the names of the writer, the likers and the people who
// replied can be looked up. The list's ids are set before the rows are made in SetReplies. A post
// of type 2 then needs one more request for its markup; other posts are complete.
void FeedDetailView::ContinueFeedLoad(const get_feed_Ret& record)
{
    feed.likes = record.likes;
    feed.reads = record.reads;
    replyList_->teamId = quint64(TeamId());
    replyList_->groupId = quint64(GroupId());
    replyList_->groupName = GroupName();
    replyList_->feedId = quint64(FeedId());
    // The pointers lead into record and are good only while this method runs. They are collected
    // from the back, which turns the order of the service's answer around for the list.
    QList<const reply_info*> replies;
    for (int i = record.replies.size() - 1; i >= 0; --i)
        replies << &record.replies.at(i);
    replyList_->SetReplies(replies);
    // From here on the rows of replyList_ are the replies; UpdateReplyCount counts them there, not
    // in this vector.
    feed.replies.clear();
    if (feed.feed.type == 2)
        RequestFeedMarkup();
    else
        FinishLoad();
}

void FeedDetailView::RequestFeedMarkup()
{
    get_feed_markup_Arg arg;
    arg.feed = FeedId();
    // Sent through loadApi like the first step, so a new load drops it as well and late markup
    // cannot end up in another post.
    if (!loadApi.get_feed_markup(arg, this, &FeedDetailView::OnMarkupReply)) {
        loading = false;
        loaded = true;
        LoadEnded(false);
        ShowLoadError(0);
        GoBack();
    }
}

void FeedDetailView::OnMarkupReply(void* self, get_feed_markup_Ret* record)
{
    auto* view = static_cast<FeedDetailView*>(self);
    if (record->arg.feed != view->FeedId())
        return;
    if (record->result != 0) {
        view->loading = false;
        view->loaded = true;
        view->LoadEnded(false);
        const QPointer<FeedDetailView> guard(view);
        view->ShowLoadError(record->result);
        if (guard)
            guard->GoBack();
        return;
    }
    // The markup takes the place of the record's content, so the editors opened by Modify and Copy
    // get it too. The style in front removes the margins of paragraphs, which the document would
    // otherwise add as space between the lines.
    view->feed.feed.content
        = QStringLiteral("<style type=\"text/css\"> p { margin:0 } </style>") + record->markup;
    view->FinishLoad();
}

// The post itself is complete and can be laid out. The group is still to come: the rights it
// brings are needed by ShowContents, which therefore runs from OnGroupReply, and the load counts
// as running until then.
void FeedDetailView::FinishLoad()
{
    // searchCursor points into a document that is about to be filled again, and replySearchIndex
    // into rows that have just been replaced. The search has to begin afresh.
    ClearSearch();
    splitter_->setSizes({ qMax(1, height() - 1), 1 });
    emit sig_NotifyFeedRead(TeamId(), FeedId());
    HeaderLink* head = owningHeader(this);
    if (loadedOnce) {
        if (head)
            head->RequestMediaFeeds(TeamId(), GroupId(), FeedId());
    } else {
        loadedOnce = true;
        emit sig_loadComplete();
        // The record is passed on only when its lists are as long as its own counts say, so a post
        // that arrived incomplete does not overwrite what others show of it.
        if (feed.feed.files.size() == feed.feed.filecount && feed.likes.size() == feed.feed.likecount
            && replyList_->count() == feed.feed.replycount)
            emit sig_FeedDataChanged(feed.feed, false, false);
    }
    loading = false;
    loaded = true;
    const QString writer = TeamPool::instance()->GetUserName(quint64(TeamId()), quint64(feed.feed.user));
    AdjustControl();
    titleWidget_->update();
    baseInfoWidget_->update();
    scrollArea->viewport()->update();
    if (viewMode != 1)
        scrollArea->setFocus(Qt::OtherFocusReason);
    RequestFeedGroup();
}

// Runs as the last step of each load and once more after the pin was changed. The load number
// travels as context; it changes only with a load, so the answer after a pin is still accepted
// while one from an earlier load is not.
void FeedDetailView::RequestFeedGroup()
{
    get_feedgroup_Arg arg;
    arg.feedgroup = GroupId();
    arg.pin = 1;
    arg.context = loadNumber;
    if (!loadApi.get_feedgroup(arg, this, &FeedDetailView::OnGroupReply)) {
        loaded = true;
        LoadEnded(false);
        ShowLoadError(0);
        GoBack();
    }
}

void FeedDetailView::OnGroupReply(void* self, get_feedgroup_Ret* record)
{
    auto* view = static_cast<FeedDetailView*>(self);
    if (record->arg.context.toInt() != view->loadNumber)
        return;
    // With the view as the timers' receiver they do not fire once it is gone. The short delay
    // gives the rows time to be laid out before a target reply is scrolled to, since its position
    // is measured then.
    QTimer::singleShot(1000, view, &FeedDetailView::OnCompleteRepaint);
    QTimer::singleShot(100, view, &FeedDetailView::OnScrollToTargetReply);
    if (record->result != 0) {
        // Without its group the post cannot be shown (who may reply, pin or
        // manage it): say so and leave, not a blank page.
        view->loaded = true;
        view->LoadEnded(false);
        const QPointer<FeedDetailView> guard(view);
        view->ShowLoadError(record->result);
        if (guard)
            guard->GoBack();
        return;
    }
    view->group = record->groupInfo;
    if (HeaderLink* head = owningHeader(view))
        head->SetFeedGroupNewCount(view->GroupId(), view->group.newfeed);
    // The contents come before LoadEnded. Should a waiting reload start from there, LoadFeed would
    // reset group and set loaded to false, and ShowContents needs both as they are now.
    view->ShowContents();
    view->LoadEnded(true);
}

// ---------------------------------------------------------------- contents and layout

void FeedDetailView::ShowContents()
{
    // Fills the document from the record and applies the group's rights to the buttons. It runs at
    // the end of a load and when the user's subscription changes, and starts from feed.content
    // each time, so the conversions below are not applied twice to the same text.
    Busy busy(showContentsBusy);
    if (!busy.entered_)
        return;
    QTextDocument* doc = contentsBrowser_->document();
    QVector<TagRange> tags;
    if (feed.feed.type == 2) {
        // Service markup only through the gate: it loads nothing and keeps
        // no script, frame or outside address.
        contentsBrowser_->SetContentsHtml(feed.feed.content);
        InsertEmojiImages(doc, 18, 18);
        ConvertTagMarkup(doc, feed.tagUsers, &tags);
    } else {
        contentsBrowser_->SetContentsText(feed.feed.content);
        // The emoji go in first. Replacing characters by pictures after ConvertTagMarkup would
        // shift the positions it has collected in tags, and the hit test would look in the wrong
        // place.
        InsertEmojiImages(doc, 18, 18);
        ConvertTagMarkup(doc, feed.tagUsers, &tags);
        LinkifyDocumentUrls(doc);
    }
    contentsBrowser_->SetTagRanges(tags);
    MarkTagRanges(doc, tags);
    if (!searchText.isEmpty())
        SetDocumentHighlights(contentsBrowser_->GetHighlighter(), QStringList { searchText },
                              markFormat(kMarkColour));
    ShowLikeButtonState();
    bookmarkButton_->SetSkinPixmap(feed.feed.bookmark != 0 ? bookmarkedImage : bookmarkImage, true);
    bookmarkButton_->setFixedSize(bookmarkImage.size());
    replyInput_->SetTeamIndex(TeamId());
    replyInput_->SetFeedGroup(GroupId(), GroupName());
    replyInput_->SetFeedId(FeedId());
    replyList_->teamId = quint64(TeamId());
    replyList_->groupId = quint64(GroupId());
    replyList_->groupName = GroupName();
    replyList_->feedId = quint64(FeedId());
    if (viewMode == 0)
        replyList_->SetReplyBlocked(!group.replywrite);
    // This is the only place where the reply box is enabled, so until the group has arrived nobody
    // can write into it.
    replyInput_->setEnabled(group.replywrite);
    if (!searchText.isEmpty() && ConfiguredEdition() != 2)
        replyList_->MarkSearchText(searchText);
    if (viewMode == 1) {
        bookmarkButton_->setEnabled(false);
        bookmarkButton_->hoverText.clear();
        likeButton_->setEnabled(false);
        menuButton_->setEnabled(false);
        menuButton_->hoverText.clear();
    }
    // A public group the user has not subscribed to can be read but not acted on: the push mark,
    // the menu and the bookmark are hidden. OnShowFeedReadUsers and OnShowVote use the same test
    // and explain it to the user in a message.
    if (group.ispublic && !group.issubscribed) {
        pushButton_->hide();
        menuButton_->hide();
        bookmarkButton_->hide();
    } else {
        pushButton_->setVisible(feed.feed.push);
        menuButton_->setVisible(CanManageFeed());
        bookmarkButton_->show();
    }
    AdjustControl();
}

void FeedDetailView::ShowLikeButtonState()
{
    likeButton_->SetSkinPixmap(feed.feed.liked ? likedImage : likeImage, true);
    likeButton_->update();
}

// Gives the browser, the tiles, the file list and the likers' strip their sizes from the present
// width and data. In a hidden view, or during a load, it only sets adjustPending, which the next
// showEvent acts on; FinishLoad calls it again in any case.
void FeedDetailView::AdjustControl()
{
    if (FeedId() == 0)
        return;
    if (!isVisible() || !loaded) {
        adjustPending = true;
        return;
    }
    if (!contentsBrowser_->isVisible()) {
        // A browser that has just been shown has not been laid out yet, and its width is not the
        // one the text will wrap at. This pass only shows it and queues another, which finds it
        // visible and does the work.
        contentsBrowser_->show();
        contentsBrowser_->adjustSize();
        contentsBrowser_->updateGeometry();
        adjustPending = true;
        emit sig_AdjustControl();
        return;
    }
    Busy busy(adjustBusy);
    if (!busy.entered_)
        return;
    QTextDocument* doc = contentsBrowser_->document();
    // The width has to be set first, since the document's height follows from where its lines
    // wrap. The browser then gets exactly that height, so it has nothing to scroll by itself and
    // the outer area scrolls the post as a whole.
    doc->setTextWidth(contentsBrowser_->width());
    contentsBrowser_->setFixedHeight(qRound(doc->size().height()));

    imageRects.clear();
    const int side = DpiScaled(kTileSide);
    const QRect baseRect = baseWidget_->rect();
    const int centre = (baseRect.left() + baseRect.right()) / 2;
    // Centred in baseWidget_. For a width of 628 the centre is (0 + 627) / 2 = 313, and a side of
    // 350 puts the left edge at 313 - 174 = 139. Each copy is shifted below into the coordinates
    // of imageBaseWidget_, in which it is painted and clicked.
    QRect tile(centre - (side - 1) / 2, 2, side, side);
    int areaHeight = 0;
    for (const file_info& f : qAsConst(feed.feed.files)) {
        if (!isMedia(f))
            continue;
        ImgRect img;
        img.rect = tile.translated(-imageBaseWidget_->x() - contentsBaseWidget_->x(), 0);
        img.file = f;
        img.width = f.thumbnail.width;
        img.height = f.thumbnail.height;
        imageRects << img;
        // bottom() is the last row inside the tile, so adding 5 leaves four rows free. Tiles of
        // 350 start at 2, 356 and 710, a step of 354, which is the side + 4 added to the area's
        // height below.
        tile.moveTop(tile.bottom() + 5);
        areaHeight += side + 4;
    }
    imageBaseWidget_->setVisible(!imageRects.isEmpty());
    imageBaseWidget_->setFixedHeight(areaHeight);

    if (feed.feed.filecount > 0) {
        const int h = fileList_->ContentHeight();
        if (fileList_->height() != h)
            fileList_->setFixedHeight(h);
        fileList_->show();
        fileList_->doItemsLayout();
    } else {
        fileList_->hide();
    }
    likeButtonWidget_->show();

    likeUserWidget_->setVisible(feed.feed.likecount > 0);
    if (feed.feed.likecount > 0) {
        likerRects.clear();
        const QPoint button = likeDetailButton_->mapTo(likeUserWidget_, QPoint(0, 0));
        const int limit = button.x() - likeDetailButton_->width();
        const int a = DpiScaled(30);
        const int g = DpiScaled(5);
        QRect icon(0, button.y(), a, a);
        // The first liker gets a place at any width; each further place is tested before it is
        // used. With icons of 30, gaps of 5 and a limit of 90 the right edges would be 29, 64 and
        // 99, so two icons are shown. The places match the first entries of feed.likes by index.
        for (int i = 0; i < feed.likes.size(); ++i) {
            likerRects << icon;
            icon.translate(icon.width() + g, 0);
            if (icon.right() > limit)
                break;
        }
    }
    // Asked on each layout, so the button goes away once the last hidden rows have been opened.
    moreReplyButton_->setVisible(replyList_->HasHiddenReplies());
    UpdateLikeCount();
    UpdateReplyCount();
    UpdateNumberText();
    likeButtonWidget_->update();
    likeUserWidget_->update();
    baseWidget_->updateGeometry();
    scrollArea->StartScrollTimer();
}

// Fixes a counter's width to its text plus 16 for the icon and 10 for space, both scaled: a text
// 34 wide gives 60 at a factor of 1. Minimum and maximum are both set, so the layout neither
// squeezes nor stretches it. It has to run after each change of a text, as the height of the whole
// strip is worked out here too.
void FeedDetailView::FitCounterButton(QSkinButton* button)
{
    // A button without a valid size yet is measured inside a made-up area of 500 by 16, so that
    // its text has room.
    const QRect r
        = TextBoundingRect(button->font(), button->rect().isValid() ? button->rect() : QRect(0, 0, 500, 16),
                           button->textAlign, button->text());
    const int w = r.width() + DpiScaled(16) + DpiScaled(10);
    button->setMinimumWidth(w);
    button->setMaximumWidth(w);
    button->resize(w, r.height());
    // The strip holds the counters' line as it is drawn: Korean, Japanese
    // and Chinese letters come from a fallback font whose line is taller.
    int line = DpiScaled(16);
    for (const QSkinButton* counter : { likeButton_, replyButton_, numberButton_ })
        line = qMax(line, DrawnLineHeight(counter->font(), counter->text()));
    likeButtonWidget_->setFixedHeight(line);
    // Their icons stay centred on the line.
    for (QSkinButton* counter : { likeButton_, replyButton_, numberButton_ })
        counter->imagePos = QPoint(DpiScaled(2), qMax(0, (line - counter->imageSize.height()) / 2));
}

void FeedDetailView::UpdateLikeCount()
{
    likeButton_->setText(QStringLiteral("%0 %1").arg(tr("like")).arg(feed.feed.likecount));
    likeButton_->highlightText = QStringLiteral("%0").arg(feed.feed.likecount);
    likeButton_->highlightColor = QColor(0, 168, 255);
    FitCounterButton(likeButton_);
}

void FeedDetailView::UpdateReplyCount()
{
    // The count is that of the list's rows, hidden ones included, and not the service's figure.
    // Code that adds or removes a row must come through here before it emits sig_FeedDataChanged,
    // because that signal carries feed.feed with this number in it.
    feed.feed.replycount = replyList_->count();
    replyButton_->setText(QStringLiteral("%0 %1").arg(tr("reply")).arg(feed.feed.replycount));
    replyButton_->highlightText = QStringLiteral("%0").arg(feed.feed.replycount);
    replyButton_->highlightColor = QColor(0, 168, 255);
    FitCounterButton(replyButton_);
}

void FeedDetailView::UpdateNumberText()
{
    numberButton_->setText(QStringLiteral("#%0").arg(FeedId()));
    FitCounterButton(numberButton_);
}

// One like can arrive twice, as the answer to the user's own press and as an event from the
// header, in either order. The search by user turns the second into nothing, so the count goes up
// once. An event for the signed-in user also sets the liked flag, wherever the like was given.
void FeedDetailView::AddLiker(qulonglong user)
{
    if (user == 0)
        return;
    for (const people_info& p : qAsConst(feed.likes))
        if (qulonglong(p.user) == user)
            return;
    people_info liker;
    liker.user = qint64(user);
    liker.created = QDateTime::currentSecsSinceEpoch();
    feed.likes << liker;
    ++feed.feed.likecount;
    if (qint64(user) == myUserId(this))
        feed.feed.liked = true;
    ShowLikeButtonState();
    AdjustControl();
}

// The count falls only when the user is found in the list, so a second report of the same removal
// changes nothing. The qMax keeps it at zero or above should the record's count have been smaller
// than its list.
void FeedDetailView::RemoveLiker(qulonglong user)
{
    for (int i = 0; i < feed.likes.size(); ++i) {
        if (qulonglong(feed.likes.at(i).user) == user) {
            feed.likes.remove(i);
            feed.feed.likecount = qMax(0, feed.feed.likecount - 1);
            if (qint64(user) == myUserId(this))
                feed.feed.liked = false;
            break;
        }
    }
    ShowLikeButtonState();
    AdjustControl();
}

void FeedDetailView::SetGroupSubscribed(qulonglong team, qulonglong groupId, bool subscribed)
{
    // The subscription matters to ShowContents only in a public group, so news about other groups,
    // or about one that is not public, is left aside and the document is not rebuilt for it.
    if (!group.ispublic || qulonglong(group.team) != team || qulonglong(group.feedgroup) != groupId)
        return;
    group.issubscribed = subscribed;
    ShowContents();
}

// Decides whether the menu button is shown at all. ShowMoreMenu takes the three grounds apart
// again: the writer may modify, removable allows deleting, and membertype 2 may pin. A new entry
// with a right of its own needs a place in both methods.
bool FeedDetailView::CanManageFeed() const
{
    return (feed.feed.user != 0 && feed.feed.user == myUserId(this)) || feed.feed.removable
        || group.membertype == 2;
}

void FeedDetailView::CopyWebAddress()
{
    if (FeedId() == 0)
        return;
    AppConfig* config = AppConfig::instance();
    const QString address = config ? config->FeedPageUrl(FeedId()) : QString();
    // Without an address the clipboard keeps what the user had in it.
    if (address.isEmpty())
        return;
    QApplication::clipboard()->setText(address);
    if (HeaderLink* head = owningHeader(this))
        head->ShowTrayMessage(tr("Notice"),
                              QStringLiteral("Feed web url was copied to clipboard.\n[%0]").arg(address));
}

QString FeedDetailView::SourceLine() const
{
    TeamPool* pool = TeamPool::instance();
    const user_info& who = pool->GetUser(quint64(TeamId()), quint64(feed.feed.user));
    const QString org = pool->GetTeamOrDepartmentName(quint64(TeamId()), quint64(who.department_index));
    // For example "Source: [Feed] Name_Department". Passing all four texts to one arg call
    // replaces them in a single pass, so a percent sign inside a name is not taken for a
    // placeholder.
    return QStringLiteral("%0: [%1] %2_%3").arg(tr("Source"), tr("Feed"), who.name, org);
}

void FeedDetailView::RegisterTodoFromSelection(const QString& text)
{
    todo_info entry;
    entry.title = text;
    entry.describe = SourceLine();
    ::Header()->ShowNewTodoDlg(this, TeamId(), entry);
}

void FeedDetailView::RegisterScheduleFromSelection(const QString& text)
{
    schedule_info entry;
    entry.title = text;
    entry.description = SourceLine();
    ::Header()->ShowNewScheduleDlg(this, TeamId(), entry);
}

// ---------------------------------------------------------------- the menu

bool FeedDetailView::IsPinned() const
{
    // The pins are as old as the last answer about the group, which is why the pin handler asks
    // for the group again after a change.
    for (const feedgroup_pin_info& pin : group.pins)
        if (pin.feed == FeedId())
            return true;
    return false;
}

void FeedDetailView::ShowMoreMenu()
{
    // The menu is put together at each opening, as the rights and the pin may have changed since.
    // The actions belong to the view, so clear() takes them out without deleting them, and their
    // shortcuts go on working.
    moreMenu->clear();
    AppConfig* config = AppConfig::instance();
    // Only where backups are offered; edition 1 backs up nothing but rooms.
    if (config && config->useBackup && config->customType != 1)
        moreMenu->addAction(backupAction);
    if (feed.feed.user != 0 && feed.feed.user == myUserId(this))
        moreMenu->addAction(modifyAction);
    if (feed.feed.removable)
        moreMenu->addAction(deleteAction);
    if (group.membertype == 2) {
        pinAction->setText(IsPinned() ? tr("RemovePin") : tr("AddPin"));
        moreMenu->addAction(pinAction);
    }
    if (config && config->useForward)
        moreMenu->addAction(copyAction);
    moreMenu->popup(QCursor::pos());
    FitWindowToScreen(moreMenu, QCursor::pos());
}

// Returns the button pressed, to be compared with kYes. The view may be gone by the time the box
// closes, so a caller holds a QPointer to it and checks that before it touches a member again.
int FeedDetailView::Answer(const QString& text, const QString& yesText)
{
    return MsgBox::QuestionWithButtonTexts(this, appName(), text, yesText.isEmpty() ? tr("Confirm") : yesText,
                                           tr("cancel"));
}

// For questions where going on throws away something the user has begun. In contrast to Answer it
// also passes QMessageBox::No to the box.
int FeedDetailView::AnswerDiscard(const QString& text)
{
    return MsgBox::QuestionWithButtonTexts(this, appName(), text, tr("Confirm"), tr("cancel"), false,
                                           QMessageBox::No);
}

// ---------------------------------------------------------------- leaving

bool FeedDetailView::ConfirmLeave()
{
    // Asks up to two questions, first about open windows and then about unsent text. True means
    // that the child windows are already closed and the caller may go on. False may also mean that
    // the view died while a box was up, so the caller must not use the view after it.
    const QPointer<FeedDetailView> self(this);
    // A reply box hidden by SetViewMode is left out of both questions. isHidden is true only for a
    // widget hidden itself, so the box still counts when merely the view around it is off the
    // screen.
    const bool composerShown = !replyInput_->isHidden();
    if (modifyDialog || replyModificationDialog || (composerShown && replyInput_->HasOpenWindows())
        || replyList_->ComposerHasOpenPopup()) {
        if (AnswerDiscard(tr("There is a work in progress. Do you want to continue?")) != kYes || !self)
            return false;
    }
    if ((composerShown && replyInput_->HasUnsentInput()) || replyList_->ComposerHasContent()) {
        if (AnswerDiscard(tr("There is comments in progress. Do you want to continue?")) != kYes || !self)
            return false;
    }
    CloseChildWindows();
    return true;
}

void FeedDetailView::CloseChildWindows()
{
    if (likeDetailView)
        likeDetailView->close();
    // Cleared by hand, because a window that deletes itself on closing does so only later. Until
    // then the pointer would still find it, and the next opening would take it for a live one.
    likeDetailView = nullptr;
    if (readDetailView)
        readDetailView->close();
    readDetailView = nullptr;
    if (modifyDialog)
        modifyDialog->close();
    modifyDialog = nullptr;
    if (auto* open = qobject_cast<ReplyModificationDlg*>(replyModificationDialog.data()))
        open->CloseWithoutAsking();
    replyModificationDialog = nullptr;
    if (backupDialog)
        backupDialog->close();
    backupDialog = nullptr;
    if (imageViewer)
        imageViewer->close();
    imageViewer = nullptr;
    replyInput_->ClosePopups();
    replyList_->CloseInlineComposer();
}

// Shows the post visited before this one when the header's history has one. Otherwise the header
// hides the view, if this is the header's own detail view, and any other view is closed. A
// top-level view has no history here and so simply closes. The new id is set before RequestFeed,
// which reads it.
void FeedDetailView::GoBack()
{
    HeaderLink* head = parentWidget() ? owningHeader(this) : nullptr;
    const qint64 previous = head ? head->PopFeedHistory(FeedId()) : 0;
    WriteTraceLog(1, QStringLiteral("FeedDetailView::GoBack"), "[feed:%lld, previous:%lld]", FeedId(),
                  previous);
    if (previous != 0) {
        CloseChildWindows();
        SetFeedId(previous);
        RequestFeed(true);
        return;
    }
    if (head && head->GetFeedDetailView() == this)
        head->HideFeedDetailView();
    else
        close();
}

void FeedDetailView::OnPrevButtonClicked()
{
    if (!parentWidget() || !loaded)
        return;
    if (ConfirmLeave())
        GoBack();
}

// ---------------------------------------------------------------- search

void FeedDetailView::ShowSearchBar()
{
    searchWidget_->show();
    searchEdit_->setFocus(Qt::OtherFocusReason);
    searchEdit_->selectAll();
    searchEdit_->update();
}

bool FeedDetailView::IsSearchBarVisible() const
{
    // Asked relative to the view, so the bar counts as open even while the view itself is not on
    // the screen.
    return searchWidget_->isVisibleTo(this);
}

void FeedDetailView::HideSearch()
{
    ClearSearch();
    searchWidget_->hide();
}

void FeedDetailView::ClearSearch()
{
    if (!searchCursor.isNull())
        contentsBrowser_->ClearHighlight();
    if (replySearchIndex != -1)
        replyList_->ResetSearchMarks();
    // A null cursor together with -1 means that the next search starts at the top of the contents.
    replySearchIndex = -1;
    searchCursor = QTextCursor();
}

void FeedDetailView::SearchNext()
{
    const QString text = searchEdit_->text();
    if (text.isEmpty())
        return;
    // Each Return moves on to the next hit. While replySearchIndex is -1 the contents are
    // searched; when they hold no further hit, the same key press goes on to the replies.
    if (replySearchIndex == -1) {
        QTextDocument* doc = contentsBrowser_->document();
        // position() is the end of the last hit, so that hit is not found again. With the word at
        // 10 to 14, the next search starts at 14.
        searchCursor = doc->find(text, searchCursor.isNull() ? 0 : searchCursor.position());
        if (!searchCursor.isNull()) {
            SetDocumentHighlights(contentsBrowser_->GetHighlighter(), QList<QTextCursor> { searchCursor },
                                  markFormat(kFindColour));
            const QRect r = DocumentCursorRect(doc, searchCursor);
            // The x of 0 keeps the area from moving sideways, and the margin of 100 keeps the hit
            // away from the very edge of the view.
            scrollArea->ensureVisible(0, contentsBrowser_->mapTo(baseWidget_, r.center()).y(), 0,
                                      DpiScaled(100));
            return;
        }
        contentsBrowser_->ClearHighlight();
        replySearchIndex = 0;
    }
    const QRect found = replyList_->FindText(text, replySearchIndex);
    if (found.isNull()) {
        // Past the last reply: the next Return starts in the contents again.
        replySearchIndex = -1;
        replyList_->ResetSearchMarks();
        return;
    }
    // The rectangle from the list is taken as one in screen coordinates and brought into those of
    // baseWidget_, the widget that the area scrolls.
    const QPoint inBase = baseWidget_->mapFromGlobal(found.center());
    scrollArea->ensureVisible(0, inBase.y(), 0, DpiScaled(100));
}

// ---------------------------------------------------------------- actions

void FeedDetailView::OnContentsAnchorClicked(const QUrl& link)
{
    OpenUrl(link.toString());
}

void FeedDetailView::OnTagClicked(const TagRange& tag)
{
    HeaderLink* head = owningHeader(this);
    if (!head)
        return;
    // Tags in the contents and in the replies both lead here. An id of 0 opens nothing, and
    // neither does a tag that names the post already shown.
    if ((tag.kind == TagRange::MemberMention || tag.kind == TagRange::OtherMention) && tag.id != 0)
        head->ShowProfile(nullptr, TeamId(), qint64(tag.id), 0);
    else if (tag.kind == TagRange::FeedTag && tag.id != 0 && qint64(tag.id) != FeedId())
        head->ShowFeedPage(qint64(tag.id), 0, false);
}

void FeedDetailView::OnTagOver(const QPoint& pt, const TagRange& tag)
{
    if (tag.kind != TagRange::FeedTag) {
        QToolTip::hideText();
        return;
    }
    // This runs on each mouse move over a tag. One request is out at a time, and its text is kept
    // under tipFeedId, so moving along a tag shows the kept text instead of asking the service
    // again for each pixel.
    if (tipRequestPending)
        return;
    const QPoint at = contentsBrowser_->viewport()->mapToGlobal(pt);
    if (tipFeedId == tag.id && tipFeedId != 0) {
        ShowToolTipThrottled(at, tipText);
        return;
    }
    tipRequestPending = true;
    get_feed_summary_Arg arg;
    arg.feed = qint64(tag.id);
    arg.viewPos = at;
    if (!api.get_feed_summary(arg, this, &FeedDetailView::OnSummaryReply))
        tipRequestPending = false;
}

void FeedDetailView::OnSummaryReply(void* self, get_feed_summary_Ret* record)
{
    auto* view = static_cast<FeedDetailView*>(self);
    // Cleared before the result is looked at. If an error left it set, OnTagOver would return
    // early from then on and no further tip would be asked for.
    view->tipRequestPending = false;
    const QPoint at = record->arg.viewPos;
    // A refusal is shown but not kept, so the next hover asks again. The text for a deleted post
    // is kept under its id like a summary, as the answer is not expected to change.
    if (record->result == 403) {
        ShowToolTipThrottled(at, tr("You do not have permission."));
        return;
    }
    if (record->result == 404) {
        view->tipText = tr("the post was deleted.");
        view->tipFeedId = quint64(record->arg.feed);
        ShowToolTipThrottled(at, view->tipText);
        return;
    }
    if (record->result != 0)
        return;
    const get_feed_summary_Ret summary = *record;
    TeamPool::LoadContext context;
    context.receiver = view;
    const QPointer<FeedDetailView> guard(view);
    TeamPool::instance()->LoadUsers(quint64(summary.team), { quint64(summary.user) }, context,
                                    [guard, summary, at](TeamPool::LoadContext&) {
                                        if (!guard)
                                            return;
                                        const HeaderLink* head = owningHeader(guard);
                                        // The post's words as they are: the throttled tip shows them
                                        // as text (escaping them here too would show the escapes).
                                        guard->tipText = head ? head->UserDisplayText(summary) : QString();
                                        guard->tipFeedId = quint64(summary.arg.feed);
                                        ShowToolTipThrottled(at, guard->tipText);
                                    });
}

void FeedDetailView::OnLikeButtonClicked()
{
    if (likeWait.IsActive() || !loaded || CustomFeedWidget::Debounced(likeClickMs, kClickPauseMs))
        return;
    // Held until the answer. The liked flag changes only then, so a second press in between would
    // still see the old state and send the same request twice.
    likeWait.Set();
    bool sent = false;
    if (feed.feed.liked) {
        delete_feed_like_Arg arg;
        arg.feed = FeedId();
        arg.team = TeamId();
        arg.feedgroup = GroupId();
        // The view comes back through self, so the lambda captures nothing. The wait is ended
        // before the result is looked at, and the message box is the last step, so nothing of the
        // view is used after it.
        sent = api.delete_feed_like(arg, this, [](void* self, delete_feed_like_Ret* record) {
            auto* view = static_cast<FeedDetailView*>(self);
            view->likeWait.Restore();
            if (record->result != 0) {
                MsgBox::Information(view, appName(), tr("unknown error."));
                return;
            }
            view->RemoveLiker(qulonglong(myUserId(view)));
            emit view->sig_FeedDataChanged(view->feed.feed, false, false);
        });
    } else {
        post_feed_like_Arg arg;
        arg.feed = FeedId();
        arg.team = TeamId();
        arg.feedgroup = GroupId();
        sent = api.post_feed_like(arg, this, [](void* self, post_feed_like_Ret* record) {
            auto* view = static_cast<FeedDetailView*>(self);
            view->likeWait.Restore();
            if (record->result != 0)
                return;
            view->AddLiker(qulonglong(myUserId(view)));
            emit view->sig_FeedDataChanged(view->feed.feed, false, false);
        });
    }
    // When nothing was sent no callback will come, and the wait has to end here or the button
    // would stay dead.
    if (!sent)
        likeWait.Restore();
}

void FeedDetailView::OnBookmarkButtonClicked()
{
    if (!loaded || CustomFeedWidget::Debounced(bookmarkClickMs, kClickPauseMs))
        return;
    const QPointer<FeedDetailView> self(this);
    UserConfig* settings = UserConfig::instance();
    // Decides which of the two notices is shown; marking and unmarking each have a "Do not show
    // again" setting of their own.
    const bool marked = feed.feed.bookmark != 0;
    if (settings
        && (marked ? settings->GetShowFeedUnBookmarkNotice() : settings->GetShowFeedBookmarkNotice())) {
        const QString text = marked
            ? tr("When you unmark a bookmark, you will be notified according to our general "
                 "post notification policy.")
            : tr("When you set a bookmark, you will be notified of all comments on that post.");
        const auto answer = MsgBox::ShowWithCheckBox(this, appName(), text, tr("Do not show again"),
                                                     QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        if (!self)
            return;
        if (answer.first == Qt::Checked) {
            if (marked)
                settings->SetShowFeedUnBookmarkNotice(false);
            else
                settings->SetShowFeedBookmarkNotice(false);
        }
    }
    put_feed_bookmark_Arg arg;
    arg.team = TeamId();
    arg.feed = FeedId();
    arg.feedgroup = GroupId();
    // Read from the record once more and not from marked: the box above ran an event loop, in
    // which an answer may have changed the state.
    arg.state = feed.feed.bookmark != 0 ? 0 : 1;
    api.put_feed_bookmark(arg, this, [](void* self, put_feed_bookmark_Ret* record) {
        auto* view = static_cast<FeedDetailView*>(self);
        if (record->result != 0 || record->arg.feed != view->FeedId())
            return;
        // After unmarking this is 0. After marking it is the value the service sent, or 1 if it
        // sent 0, so a bookmark that has been set does not read as unset.
        view->feed.feed.bookmark
            = record->arg.state == 0 ? 0 : (record->bookmark != 0 ? record->bookmark : 1);
        view->bookmarkButton_->SetSkinPixmap(
            view->feed.feed.bookmark != 0 ? view->bookmarkedImage : view->bookmarkImage, true);
        view->bookmarkButton_->update();
        emit view->sig_FeedDataChanged(view->feed.feed, false, false);
    });
}

void FeedDetailView::OnPinMenuClicked()
{
    const QPointer<FeedDetailView> self(this);
    int state = 1;
    // Tested before the number of pins, so that a post which is one of three pinned ones is
    // released and not counted as a fourth. With three other posts pinned, the question says that
    // the first of them will make way; the request itself is the same as for a free place.
    if (IsPinned()) {
        if (Answer(tr("Do you want to release the pin?")) != kYes || !self)
            return;
        state = 0;
    } else if (group.pins.size() == kMaxPins) {
        const QString text
            = QStringLiteral("%0 %1").arg(tr("Up to %0 pins are possible.").arg(kMaxPins),
                                          tr("Would you like to unload and apply the first fixed post?"));
        if (Answer(text) != kYes || !self)
            return;
    } else if (Answer(tr("Do you want to pin the post to the top of the group feed?")) != kYes || !self) {
        return;
    }
    put_feed_pin_Arg arg;
    arg.feed = FeedId();
    arg.state = state;
    api.put_feed_pin(arg, this, [](void* self, put_feed_pin_Ret* record) {
        auto* view = static_cast<FeedDetailView*>(self);
        if (record->result != 0)
            return;
        const QPointer<FeedDetailView> guard(view);
        MsgBox::InformationWithIcon(view, appName(),
                                    record->arg.state == 1
                                        ? tr("The setting of pinning the top of posts has been added.")
                                        : tr("The setting of pinning the top of posts has been removed."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        if (guard)
            guard->RequestFeedGroup();
    });
}

QWidget* FeedDetailView::BackupDialog() const
{
    return backupDialog;
}

void FeedDetailView::OnBackupMenuClicked()
{
    const AppConfig* config = AppConfig::instance();
    if (!config || config->customType != 3) {
        StartBackup();
        return;
    }
    // Edition 3 asks the service whether this user may back up.
    get_internal_permission_check_Arg arg;
    const bool sent = api.get_internal_permission_check(
        arg, this, [](void* self, get_internal_permission_check_Ret* record) {
            auto* view = static_cast<FeedDetailView*>(self);
            if (record->result == 0)
                view->StartBackup();
            else
                MsgBox::Information(view, appName(),
                                    record->result == 403
                                        ? tr("You do not have permission.")
                                        : tr("An error occurred while communicating with the server."));
        });
    if (!sent)
        MsgBox::Information(this, appName(), tr("An error occurred while communicating with the server."));
}

// One backup window for the view's post: brought forward while it runs.
void FeedDetailView::StartBackup()
{
    if (backupDialog) {
        if (backupDialog->isMinimized())
            backupDialog->showNormal();
        else
            backupDialog->raise();
        backupDialog->activateWindow();
        QApplication::alert(backupDialog);
        return;
    }
    const QPointer<FeedDetailView> self(this);
    QString folder;
    if (!SelectTargetDirectory(this, &folder) || !self)
        return;
    backupDialog = ::Header()->ShowBackupFeedDlg(this, FeedId(), folder);
}

void FeedDetailView::OnDeleteMenuClicked()
{
    if (!feed.feed.removable)
        return;
    const QPointer<FeedDetailView> self(this);
    const bool vote = hasVote(feed.feed);
    const QString text = vote
        ? tr("Are you sure you want to delete your vote?\nIf you delete a vote, the vote "
             "you created will be deleted and participants will not be able to vote.")
        : tr("Are you sure you want to permanently delete posts?");
    // The button names the act it confirms.
    if (Answer(text, tr("Delete")) != kYes || !self || !ConfirmLeave())
        return;
    // ConfirmLeave has closed the editors and lists by now, before the service has agreed. If it
    // refuses, the post stays on the screen without them.
    delete_feed_Arg arg;
    arg.feed = FeedId();
    api.delete_feed(arg, this, [](void* self, delete_feed_Ret* record) {
        auto* view = static_cast<FeedDetailView*>(self);
        if (record->result != 0) {
            MsgBox::Information(view, appName(),
                                record->result == 403 ? tr("You do not have permission.")
                                                      : tr("unknown error."));
            return;
        }
        const QPointer<FeedDetailView> guard(view);
        HeaderLink* head = owningHeader(view);
        if (head)
            head->GAnalyticsSendEvent(QStringLiteral("02_Groupfeed"), QStringLiteral("0203_Posts_Delete"),
                                      QStringLiteral("020301_All"));
        // The pin and the vote are looked at before GoBack, which may load another post and
        // replace the group and the record they come from.
        if (head && view->IsPinned())
            head->RequestFeedGroups(view->GroupId());
        if (hasVote(view->feed.feed)) {
            MsgBox::Information(view, appName(), tr("Vote has been removed."));
            if (!guard)
                return;
            if (head)
                head->RefreshVoteBox(view->group.team, view->feed.feed.vote.voteSeq);
        }
        // A copy on the stack, because a slot may close the view or load another post while it
        // still reads the record behind the pointer. The copy lives until the signal has been
        // dealt with.
        const feed_info gone = view->feed.feed;
        emit view->sig_FeedDeleted(&gone);
        if (guard)
            guard->GoBack();
    });
}

void FeedDetailView::OnModifyMenuClicked()
{
    if (modifyDialog) {
        modifyDialog->raise();
        modifyDialog->activateWindow();
        return;
    }
    const QPointer<FeedDetailView> self(this);
    // The right is checked before the question, so nobody confirms a change only to be refused.
    // OpenModifyEditor looks the group up once more, as the list of groups may have changed while
    // the question was up.
    if (!MayModify() || Answer(tr("Are you sure you want to modify the post?")) != kYes || !self)
        return;
    OpenModifyEditor();
}

bool FeedDetailView::MayModify()
{
    return !ModifyGroup().isEmpty();
}

bool FeedDetailView::ModifyGroupKnown()
{
    return !ModifyGroup(false).isEmpty();
}

// The post's group when the signed-in user wrote the post and may write
// there (told otherwise when asked to); none else.
QVector<feedgroups_info> FeedDetailView::ModifyGroup(bool tell)
{
    // Someone else's post gives an empty answer without a message, even with tell set; the message
    // below is for the writer who may no longer write in the group.
    if (feed.feed.user == 0 || feed.feed.user != myUserId(this))
        return {};
    HeaderLink* head = owningHeader(this);
    QVector<feedgroups_info> groups;
    if (head)
        head->CollectFeedGroups(groups);
    feedgroups_info found;
    bool have = false;
    for (const feedgroups_info& g : qAsConst(groups)) {
        if (g.feedgroup == GroupId()) {
            found = g;
            have = true;
        }
    }
    if (!have || !found.writable) {
        if (tell)
            MsgBox::Information(this, appName(), tr("Select group is no have to a permission."));
        return {};
    }
    return { found };
}

AddNewFeedDlg* FeedDetailView::OpenModifyEditor()
{
    if (modifyDialog)
        return modifyDialog;
    const QVector<feedgroups_info> groups = ModifyGroup();
    if (groups.isEmpty())
        return nullptr;
    const feedgroups_info found = groups.first();
    auto* dialog = new AddNewFeedDlg(TeamId(), this);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetEditMode(1);
    dialog->SetGroupList({ found }, found.feedgroup);
    dialog->SetFeedData(feed.feed);
    // Remembered so that a second request raises this window instead of opening another, and so
    // that ConfirmLeave asks before the post is left.
    modifyDialog = dialog;
    dialog->show();
    return dialog;
}

void FeedDetailView::OnCopyMenuClicked()
{
    HeaderLink* head = owningHeader(this);
    QVector<feedgroups_info> groups;
    if (head)
        head->CollectFeedGroups(groups);
    auto* dialog = new AddNewFeedDlg(TeamId(), this);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetEditMode(2);
    dialog->SetGroupList(groups, 0);
    // Only the team, the type and the contents are taken over. The other fields, among them the id
    // and the files, keep the values of a new record, so the editor is not handed the original
    // post's identity.
    feed_info copy;
    copy.team = TeamId();
    copy.type = feed.feed.type;
    copy.content = feed.feed.content;
    dialog->SetFeedData(copy);
    modifyDialog = dialog;
    dialog->show();
}

void FeedDetailView::OnFeedNumberClicked()
{
    if (CustomFeedWidget::Debounced(numberClickMs, kClickPauseMs))
        return;
    QApplication::clipboard()->setText(QStringLiteral("#%0").arg(FeedId()));
    if (HeaderLink* head = owningHeader(this))
        head->ShowTrayMessage(tr("Notice"), tr("Feed post number was copied."));
}

void FeedDetailView::OnNewWindowClicked()
{
    if (HeaderLink* head = owningHeader(this))
        head->ShowFeedDetail(FeedId(), 0, false);
}

void FeedDetailView::OnShowImageViewer(QVector<file_info>& files, QString fileId)
{
    // Static, and so shared by all detail views: while one is opening a viewer, a click handled in
    // the meantime, here or in another view, is ignored.
    static bool busy = false;
    if (busy || files.isEmpty())
        return;
    Busy guard(busy);
    if (imageViewer)
        imageViewer->close();
    // Stays an empty record if no file carries the id; the viewer then gets the files without a
    // chosen one.
    file_info current;
    for (const file_info& f : qAsConst(files))
        if (f.id == fileId)
            current = f;
    // The viewer has no parent and so is not deleted along with the view. It deletes itself when
    // closed, and CloseChildWindows closes it through imageViewer when the post is left.
    auto* viewer = new FeedImageViewer(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->SetFiles(TeamId(), files, current);
    imageViewer = viewer;
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void FeedDetailView::OnFeedThumbClicked(const ImgRect& img)
{
    if (!img.rect.isValid() || img.file.id.isEmpty())
        return;
    // The viewer gets all of the post's media in the order of the tiles, with the clicked file as
    // the current one.
    QVector<file_info> media;
    for (const file_info& f : qAsConst(feed.feed.files))
        if (isMedia(f))
            media << f;
    OnShowImageViewer(media, img.file.id);
    ::Header()->GAnalyticsSendScreen(QStringLiteral("FileViewer"),
                                     QVariantMap { { QStringLiteral("cd1"), QString::number(TeamId()) } });
    ::Header()->GAnalyticsSendEvent(QStringLiteral("02_Groupfeed"), QStringLiteral("0201_File_Click"),
                                    QStringLiteral("020102_Photos"));
}

void FeedDetailView::OnSaveCloudFiles(QVector<file_info>& files)
{
    if (saveWait.IsActive() || files.isEmpty())
        return;
    saveWait.Set();
    post_storage_files_Arg arg;
    arg.team = TeamId();
    storage_group_ref_info groupRef;
    groupRef.group = GroupId();
    storage_feed_ref_info feedRef;
    feedRef.feed = FeedId();
    // The post's file list and the reply list both send their files here. A single file brings the
    // id of its own reply along; for several files 0 is sent.
    feedRef.reply = files.size() == 1 ? files.first().reply : 0;
    for (const file_info& f : qAsConst(files))
        feedRef.ids << f.id;
    groupRef.feeds << feedRef;
    arg.groups << groupRef;
    const bool sent = api.post_storage_files(arg, this, [](void* self, post_storage_files_Ret* record) {
        auto* view = static_cast<FeedDetailView*>(self);
        view->saveWait.Restore();
        const QString drive = tr("My Drive");
        switch (record->result) {
        case 0:
            MsgBox::InformationWithIcon(view, appName(), tr("It was saved to %0.").arg(drive),
                                        QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
            break;
        // This result ends the wait without telling the user anything.
        case 6:
            break;
        case 9:
            MsgBox::Information(view, appName(),
                                tr("You can not save due to insufficient %0 space.").arg(drive));
            break;
        case 406:
            MsgBox::Information(view, appName(), tr("The original file has expired and cannot be loaded."));
            break;
        default:
            MsgBox::Information(view, appName(), tr("It failed to save it to %0.").arg(drive));
            break;
        }
    });
    if (!sent) {
        saveWait.Restore();
        MsgBox::Information(this, appName(), tr("An error occurred while communicating with the server."));
    }
}

void FeedDetailView::OnReplyDeleteButtonClicked(qulonglong replyIndex)
{
    const QPointer<FeedDetailView> self(this);
    if (Answer(tr("Are you sure you want to permanently delete this comment?"), tr("Delete")) != kYes
        || !self)
        return;
    delete_feed_reply_Arg arg;
    arg.reply = qint64(replyIndex);
    api.delete_feed_reply(arg, this, [](void* self, delete_feed_reply_Ret* record) {
        auto* view = static_cast<FeedDetailView*>(self);
        if (record->result != 0) {
            MsgBox::Information(view, appName(),
                                record->result == 403 ? tr("You do not have permission.")
                                                      : tr("unknown error."));
            return;
        }
        // The row is looked up again: it may have gone while the box was up.
        view->replyList_->RemoveReply(qulonglong(record->arg.reply));
        view->UpdateReplyCount();
        view->AdjustControl();
        emit view->sig_FeedDataChanged(view->feed.feed, false, false);
    });
}

void FeedDetailView::OnReplyModificationButtonClicked(reply_info& replyInfo)
{
    const reply_info reply = replyInfo; // the row may go while a box is up
    const QPointer<FeedDetailView> self(this);
    if (replyModificationDialog) {
        if (AnswerDiscard(tr("You already have a working window. Are you sure you want to cancel and go?"))
                != kYes
            || !self)
            return;
        if (auto* open = qobject_cast<ReplyModificationDlg*>(replyModificationDialog.data()))
            open->CloseWithoutAsking();
    }
    OpenReplyModificationDlg(reply);
}

void FeedDetailView::OpenReplyModificationDlg(const reply_info& reply)
{
    auto* dialog = new ReplyModificationDlg(TeamId(), GroupId(), GroupName(), FeedId(), reply, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    replyModificationDialog = dialog;
    // The post and its replies stay as they are while the reply is changed.
    baseWidget_->setEnabled(false);
    // Comes when the dialog is really gone, in whatever way it was closed. If a second dialog has
    // taken its place by then, replyModificationDialog points to that one, and the post has to
    // stay disabled until it closes as well.
    connect(dialog, &QObject::destroyed, this, [this](QObject* gone) {
        if (replyModificationDialog == gone || !replyModificationDialog)
            baseWidget_->setEnabled(true);
    });
    connect(dialog, &ReplyModificationDlg::sig_FeedReplyChanged, this, &FeedDetailView::OnEventAddReply);
    dialog->show();
}

void FeedDetailView::OnEventAddReply(qulonglong reply, bool scroll)
{
    // Edited replies come here too, through sig_FeedReplyChanged, so new and changed ones take the
    // same way: the single reply is fetched again and put into the list. The wish to scroll is
    // kept by id, because the gate is handed only the id.
    if (!TakesEvent() || reply == 0)
        return;
    if (scroll)
        replyScrolls_.insert(qint64(reply));
    replyGate_.Ask({ qint64(reply), 0 });
}

bool FeedDetailView::SendReplyRefresh(qint64 reply)
{
    get_feed_reply_Arg arg;
    arg.reply = reply;
    arg.feed = FeedId();
    arg.feedgroup = GroupId();
    // remove() tells whether the id was in the set. The wish to scroll therefore travels with this
    // one request, and a later refresh of the same reply does not move the view again.
    arg.showReply = replyScrolls_.remove(reply);
    return loadApi.get_feed_reply(arg, this, &FeedDetailView::OnReplyRefreshed);
}

void FeedDetailView::OnReplyRefreshed(void* self, get_feed_reply_Ret* record)
{
    auto* view = static_cast<FeedDetailView*>(self);
    // Reported before any check, as a failed answer ends the request too. Leaving on an error
    // without this would let the reply count as still being fetched.
    view->replyGate_.Done({ record->arg.reply, 0 });
    if (record->result != 0 || record->arg.feed != view->FeedId())
        return;
    reply_info r;
    r.reply = record->arg.reply;
    DetailReplyItemWidget::TakeFetchedReply(r, *record);
    view->replyList_->UpdateReply(r);
    // The count and the layout come before the signal, which hands out feed.feed with the new
    // number of replies in it.
    view->UpdateReplyCount();
    view->AdjustControl();
    emit view->sig_FeedDataChanged(view->feed.feed, false, false);
    if (record->arg.showReply) {
        view->baseWidget_->adjustSize();
        emit view->sig_ScrollToReply(qulonglong(r.reply));
    }
}

void FeedDetailView::OnReplyLikeChangeSelf(qulonglong reply, bool isLike)
{
    // The row has counted the press already: the list finds the flag set
    // (or cleared) and leaves the count, as it does for the service's event.
    if (!loaded)
        return;
    const qulonglong me = qulonglong(myUserId(this));
    if (isLike)
        replyList_->AddReplyLike(reply, me);
    else
        replyList_->RemoveReplyLike(reply, me);
}

void FeedDetailView::OnReplyChangedSelf(reply_info replyInfo, bool isScroll)
{
    // The changed record comes with the signal, so unlike OnReplyRefreshed this needs no request.
    // The number of replies is left as it is.
    replyList_->UpdateReply(replyInfo);
    if (isScroll) {
        baseWidget_->adjustSize();
        emit sig_ScrollToReply(qulonglong(replyInfo.reply));
    }
}

void FeedDetailView::OnCompleteRepaint()
{
    for (int i = 0; i < replyList_->count(); ++i) {
        QWidget* row = replyList_->itemWidget(replyList_->item(i));
        if (!row)
            break;
        row->update();
    }
    baseWidget_->update();
}

// ---------------------------------------------------------------- events from the header

void FeedDetailView::OnEventAddLike(qulonglong user)
{
    if (TakesEvent())
        AddLiker(user);
}

void FeedDetailView::OnEventRemoveLike(qulonglong user)
{
    if (TakesEvent())
        RemoveLiker(user);
}

void FeedDetailView::OnEventAddReplyLike(qulonglong reply, qulonglong user)
{
    if (TakesEvent())
        replyList_->AddReplyLike(reply, user);
}

void FeedDetailView::OnEventRemoveReplyLike(qulonglong reply, qulonglong user)
{
    if (TakesEvent())
        replyList_->RemoveReplyLike(reply, user);
}

void FeedDetailView::OnEventRemoveReply(qulonglong reply)
{
    // Removed at once; a load on its way may still bring it back.
    TakesEvent();
    // The answer of TakesEvent is not used, only its effect of asking for another load if one is
    // running. Taking the row out is right in both states.
    replyList_->RemoveReply(reply);
    UpdateReplyCount();
    AdjustControl();
    emit sig_FeedDataChanged(feed.feed, false, false);
}

// ---------------------------------------------------------------- scrolling and thumbnails

void FeedDetailView::OnScrollTo(QPoint pt)
{
    scrollArea->ensureVisible(pt.x(), pt.y());
}

void FeedDetailView::OnScrollToReply(qulonglong reply)
{
    DetailReplyItemWidget* row = replyList_->ItemWidgetOf(reply);
    if (!row)
        return;
    // The reply may lie among the older, hidden rows. They are opened step by step until it shows,
    // and HasHiddenReplies ends the loop when there is nothing left to open.
    const int row_ = replyList_->RowOf(reply);
    while (row_ >= 0 && replyList_->isRowHidden(row_) && replyList_->HasHiddenReplies())
        replyList_->ShowMoreReplies();
    // Opening rows and sizing the base both change where the row sits and how far the bar can go.
    // Measured earlier, the place would be wrong and the value would be cut off at the old
    // maximum.
    AdjustControl();
    baseWidget_->adjustSize();
    const QPoint top = row->mapTo(baseWidget_, QPoint(0, 0));
    scrollArea->verticalScrollBar()->setValue(top.y());
    row->StartHighlight();
}

void FeedDetailView::OnScrollToWidget(QWidget* widget)
{
    if (!widget)
        return;
    baseWidget_->adjustSize();
    // The scroll area can only bring its own descendants into view, and the reply box that sends
    // this signal stands outside baseWidget_. A widget from elsewhere is left alone.
    if (baseWidget_->isAncestorOf(widget))
        scrollArea->ensureWidgetVisible(widget);
}

void FeedDetailView::OnScrollToTargetReply()
{
    if (targetReplyId != 0) {
        const qulonglong target = targetReplyId;
        // Cleared before the scroll, so the wish is served once. The group's answer also arrives
        // after a pin was changed, and must not pull the view back to this reply then.
        targetReplyId = 0;
        OnScrollToReply(target);
    } else if (scrollToTargetPending) {
        scrollToTargetPending = false;
        baseWidget_->adjustSize();
        scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->maximum());
    }
}

void FeedDetailView::OnMoreReplyButtonClicked()
{
    // Taken before the rows open. If the list grows from 400 to 700 while the bar stands at 120,
    // the bar is set to 120 + 700 - 400 = 420.
    const int before = replyList_->height();
    const int value = scrollArea->verticalScrollBar()->value();
    replyList_->ShowMoreReplies();
    AdjustControl();
    baseWidget_->adjustSize();
    // The older rows open above: the rows the user was reading stay put.
    scrollArea->verticalScrollBar()->setValue(value + replyList_->height() - before);
}

void FeedDetailView::OnScrollVisibleRect(QRect viewRC)
{
    RequestVisibleThumbnails(viewRC);
}

void FeedDetailView::RequestVisibleThumbnails(const QRect& view)
{
    PixPool* pool = PixPool::Instance();
    // Pictures a little outside the view are fetched ahead, to be there when the user gets to
    // them. At a factor of 1, a view from 1000 to 1600 covers the band from 695 to 1905.
    const QRect band = view.adjusted(0, -DpiScaled(305), 0, DpiScaled(305));
    for (const ImgRect& img : qAsConst(imageRects)) {
        // A file with the owner -1 is painted as noImage, so there is nothing to fetch for it; one
        // found in thumbnails has been dealt with already.
        if (img.file.owner == -1 || thumbnails.contains(img.file.id))
            continue;
        // The tiles are kept in the coordinates of imageBaseWidget_ and the band in those of
        // baseWidget_, so they have to be brought together before they are compared.
        const QRect inBase(imageBaseWidget_->mapTo(baseWidget_, img.rect.topLeft()), img.rect.size());
        if (!band.intersects(inBase))
            continue;
        const QString address = thumbAddress(img.file);
        if (address.isEmpty())
            continue;
        if (pool->Contains(address)) {
            const QPixmap picture = pool->GetPixmap(address);
            // A failed or unreadable picture is kept as the blank, so it is
            // not asked for again on every scroll.
            thumbnails.insert(img.file.id, picture.isNull() ? blankImage : picture);
            continue;
        }
        // An address already on its way is not asked for again, however often the user scrolls.
        // Once it has arrived, the next scroll or PaintImageArea takes it from the pool into
        // thumbnails.
        if (!pool->IsPending(address)) {
            pendingThumbnailIds << img.file.id;
            pool->RequestThumb(&thumbApi, address, imageBaseWidget_);
        }
    }
    for (int i = 0; i < replyList_->count(); ++i) {
        auto* row = qobject_cast<DetailReplyItemWidget*>(replyList_->itemWidget(replyList_->item(i)));
        // Rows that are still hidden ask for nothing. Their pictures are looked for on the first
        // scroll or resize after they have been opened.
        if (!row || replyList_->isRowHidden(i))
            continue;
        const QRect inBase(row->mapTo(baseWidget_, QPoint(0, 0)), row->size());
        if (!band.intersects(inBase))
            continue;
        for (const file_info& f : row->PendingImageFiles()) {
            const QString address = PixPool::ImageUrl(f.thumbnail.host, f.thumbnail.path, 80);
            if (pool->Contains(address))
                row->SetImage(f.id, pool->GetPixmap(address));
            else if (!pool->IsPending(address))
                pool->RequestThumb(&thumbApi, address, row);
        }
    }
}

// ---------------------------------------------------------------- painting and Qt events

void FeedDetailView::PaintImageArea(QWidget* area)
{
    QPainter painter(area);
    PixPool* pool = PixPool::Instance();
    for (const ImgRect& img : qAsConst(imageRects)) {
        // The grey ground is drawn for each tile first and is all the user sees until a picture is
        // there, or for good if it could not be had.
        painter.fillRect(img.rect, QColor(242, 242, 242));
        QPixmap picture;
        if (img.file.owner == -1)
            picture = noImage;
        else if (thumbnails.contains(img.file.id))
            picture = thumbnails.value(img.file.id);
        else {
            const QString address = thumbAddress(img.file);
            if (!address.isEmpty() && pool->Contains(address)) {
                picture = pool->GetPixmap(address);
                thumbnails.insert(img.file.id, picture.isNull() ? blankImage : picture);
            }
        }
        // Copies of a pixmap share its cache key, so this finds the blank among the kept pictures
        // without comparing any pixels.
        if (picture.isNull() || picture.cacheKey() == blankImage.cacheKey())
            continue;
        // The picture is fitted whole into the tile and centred: one of 700 by 350 in a tile of
        // 350 becomes 350 by 175 and starts (350 - 175) / 2 = 87 below the tile's top.
        const QPixmap scaled = picture.scaled(img.rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QRect place(img.rect.x() + (img.rect.width() - scaled.width()) / 2,
                          img.rect.y() + (img.rect.height() - scaled.height()) / 2, scaled.width(),
                          scaled.height());
        painter.drawPixmap(place, scaled);
        if (img.file.type == 3)
            DrawVideoPlayIcon(&painter, place, 0, 0);
    }
}

void FeedDetailView::PaintLikersStrip(QWidget* strip)
{
    QPainter painter(strip);
    TeamPool* pool = TeamPool::instance();
    // The two lists can differ in length. Likers who do not fit have no rectangle, and LoadFeed
    // empties feed.likes while the old rectangles are still there, so both ends are tested.
    for (int i = 0; i < likerRects.size() && i < feed.likes.size(); ++i) {
        const user_info& who = pool->GetUser(quint64(TeamId()), quint64(feed.likes.at(i).user), 0, strip);
        QPixmap photo = who.profile_image.isEmpty()
            ? QPixmap()
            : PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(who.profile_image, 80));
        DrawRoundPixmap(&painter, likerRects.at(i), photo.isNull() ? defaultAvatar : photo);
    }
}

void FeedDetailView::PaintTitleBar()
{
    paintedTitle.clear();
    const QString groupName = GroupName();
    if (groupName.isEmpty())
        return;
    QPainter painter(titleWidget_);
    const QRect bar = titleWidget_->rect();
    // Embedded, the bar is white between two grey lines with black text; in a window of its own it
    // takes the theme's colour with white text.
    const bool embedded = parentWidget() != nullptr;
    if (embedded) {
        painter.fillRect(bar, Qt::white);
        painter.setPen(QColor(217, 217, 217));
        painter.drawLine(bar.topLeft(), bar.topRight());
        painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    } else {
        painter.fillRect(bar, CurrentMainThemeColor);
    }
    QRect text = bar;
    text.setLeft(backButton_->isVisible() ? backButton_->geometry().right() + DpiScaled(8)
                                          : DpiScaled(8) - 1);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const QColor ink = embedded ? QColor(Qt::black) : QColor(Qt::white);
    // The team is named only when the post belongs to another team than the current one. In that
    // case the group's name gives up 50 scaled pixels on the right, and the box with the team
    // starts 15 behind the name as it was drawn.
    if (TeamId() == SessionState::CurrentTeamId()) {
        DrawTextInRect(&painter, text, flags, groupName, 10, true, ink, true, false);
        paintedTitle << ElidedTextBySize(10, true, groupName, Qt::ElideRight, text.width());
        return;
    }
    text.setRight(text.right() - DpiScaled(50));
    const QRect drawn = DrawTextInRect(&painter, text, flags, groupName, 10, true, ink, true, true);
    paintedTitle << ElidedTextBySize(10, true, groupName, Qt::ElideRight, text.width());
    const QString team = TeamPool::instance()->GetTeamName(quint64(TeamId())).trimmed();
    if (team.isEmpty())
        return;
    QRect box(QPoint(drawn.right() + DpiScaled(15), bar.top()),
              QPoint(bar.right() - DpiScaled(10), bar.bottom()));
    const QString elided = ElidedTextBySize(8, false, team, Qt::ElideRight, box.width() - 2 * DpiScaled(5));
    DrawRoundBoxText(&painter, box, elided, 8, flags, embedded ? QColor(Qt::gray) : QColor(Qt::white));
    paintedTitle << elided;
}

// Paints the row above the contents and in the same go records in headerRects where each part has
// landed. HeaderEvent tests clicks and hovering against these rectangles, so a part moved here
// moves its click area along.
void FeedDetailView::PaintHeader()
{
    QPainter painter(baseInfoWidget_);
    const QRect w = baseInfoWidget_->rect();
    painter.fillRect(w, Qt::white);
    if (loading || !loaded)
        return;
    paintedHeader.clear();
    // A part that is not painted this time, such as the name of a missing group, keeps an empty
    // rectangle. That contains no point, so the part cannot be clicked.
    for (QRect& r : headerRects)
        r = QRect();
    const QColor hover(128, 128, 128, 100);
    const QPoint cursor = baseInfoWidget_->mapFromGlobal(QCursor::pos());
    // Whether a part is lit is decided while painting, from where the cursor is now. No hover
    // state is kept; HeaderEvent only has to ask for a repaint when the mouse moves.
    const auto overlay = [&](const QRect& r) {
        if (r.contains(cursor))
            painter.fillRect(r, hover);
    };
    TeamPool* pool = TeamPool::instance();
    const user_info& writer = pool->GetUser(quint64(TeamId()), quint64(feed.feed.user), 0, baseInfoWidget_);

    const QRect avatar(w.topLeft(), QSize(DpiScaled(40), DpiScaled(40)));
    headerRects[AvatarArea] = avatar;
    QPixmap photo = writer.profile_image.isEmpty()
        ? QPixmap()
        : PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(writer.profile_image, 80));
    DrawRoundPixmap(&painter, avatar, photo.isNull() ? defaultAvatar : photo);

    QFont nameFont = painter.font();
    nameFont.setPointSizeF(AppFont::PointSize(9, true));
    nameFont.setBold(true);
    QFont infoFont = painter.font();
    infoFont.setPointSizeF(AppFont::PointSize(8, true));
    const int topLeft = Qt::AlignLeft | Qt::AlignTop;

    const QRect nameRow(QPoint(avatar.right() + 1 + 15, w.top()), QPoint(w.right(), avatar.bottom()));
    const QRect name = TextBoundingRect(nameFont, nameRow, topLeft, writer.name);
    headerRects[NameArea] = name;
    DrawTextInRectWithFont(&painter, name, topLeft, writer.name, nameFont, Qt::black, false, false);
    paintedHeader << writer.name;
    overlay(name);

    QString department = pool->GetDepartmentName(quint64(TeamId()), quint64(writer.department_index));
    // The blank keeps the place between the name and the arrow measurable. It is recognised again
    // below, where the gap before the arrow then becomes 0 instead of 7.
    if (department.isEmpty())
        department = QStringLiteral(" ");
    const QFontMetrics infoMetrics(infoFont);
    const int departmentAdvance = infoMetrics.horizontalAdvance(department);
    // The department gets a quarter of the row at most. In a row of 400, a text of 130 is cut to
    // 100 and one of 60 keeps its 60.
    const int departmentWidth = qMin(departmentAdvance, nameRow.width() / 4);
    const QRect departmentRect(name.right() + 1 + 5, name.top() + 2, departmentWidth, infoMetrics.height());
    const QString departmentText = departmentAdvance <= departmentWidth
        ? department
        : infoMetrics.elidedText(department, Qt::ElideRight, departmentWidth);
    DrawTextInRectWithFont(&painter, departmentRect, topLeft, departmentText, infoFont, QColor(100, 100, 100),
                           false, false);
    paintedHeader << departmentText;

    const QString groupName = GroupName();
    if (!groupName.isEmpty()) {
        const int gap = department == QStringLiteral(" ") ? 0 : 7;
        const QPoint arrowAt(departmentRect.right() + 1 + gap,
                             departmentRect.center().y() - arrowImage.height() / 2);
        painter.drawPixmap(arrowAt, arrowImage);
        QRect groupRow(QPoint(arrowAt.x() + arrowImage.width() + 7, nameRow.top()), nameRow.bottomRight());
        // Ends the group's name before the push mark and the bookmark at the right edge, so that a
        // long name is cut short and does not run under them.
        groupRow.setRight(nameRow.right() - bookmarkedImage.width() - alarmImage.width() - 20);
        const QString elided = QFontMetrics(nameFont).elidedText(groupName, Qt::ElideRight, groupRow.width());
        const QRect groupRect = TextBoundingRect(nameFont, groupRow, topLeft, elided);
        headerRects[GroupNameArea] = groupRect;
        DrawTextInRectWithFont(&painter, groupRect, topLeft, elided, nameFont, Qt::black, false, false);
        paintedHeader << elided;
        overlay(groupRect);
    }

    // The number goes in twice: to tr, which picks the singular or plural form by it, and to arg,
    // which writes it into the text.
    const QString readText = tr("%0 people read", nullptr, int(feed.feed.readcount)).arg(feed.feed.readcount);
    QString timeText = RelativeTimeText(feed.feed.created) + QStringLiteral(" - ");
    const QColor grey(165, 165, 165);
    const int top = name.bottom() + 1 + 10;
    QRect timeRect(QPoint(name.left(), top), QPoint(w.right(), top + infoMetrics.height()));
    timeRect.setRight(w.right() - infoMetrics.horizontalAdvance(timeText)
                      - infoMetrics.horizontalAdvance(readText) - 20);
    timeRect.setRight(qMax(timeRect.left(), timeRect.right()));
    timeText = infoMetrics.elidedText(timeText, Qt::ElideRight, qMax(0, w.right() - timeRect.left()));
    const QRect drawnTime
        = DrawTextInRectWithFont(&painter, QRect(timeRect.topLeft(), QPoint(w.right(), timeRect.bottom())),
                                 topLeft, timeText, infoFont, grey, false, true);
    paintedHeader << timeText;
    // Starts right behind the time as it was really drawn, so the two read as one line whatever
    // the length of the time text.
    const QRect readRow(QPoint(drawnTime.right() + 1, top), QPoint(w.right(), top + infoMetrics.height()));
    const QRect readRect = TextBoundingRect(infoFont, readRow, topLeft, readText);
    headerRects[ReadCountArea] = readRect;
    DrawTextInRectWithFont(&painter, readRect, topLeft, readText, infoFont, grey, false, false);
    paintedHeader << readText;
    overlay(readRect);
}

// A click counts when press and release fall on the same part. A press sets one of four flags: 0
// for the avatar and the name, which act as one, 1 for the group, 2 for the read count and 3 for
// the members. A release that does not match clears all of them, so a press dragged off a part
// does nothing.
bool FeedDetailView::HeaderEvent(QEvent* event)
{
    const auto at = [this](HeaderArea area, const QPoint& p) { return headerRects[area].contains(p); };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        if (at(AvatarArea, p) || at(NameArea, p))
            headerPressed[0] = true;
        else if (at(GroupNameArea, p))
            headerPressed[1] = true;
        else if (at(ReadCountArea, p))
            headerPressed[2] = true;
        else if (at(MembersArea, p))
            headerPressed[3] = true;
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        if (headerPressed[0] && (at(AvatarArea, p) || at(NameArea, p))) {
            headerPressed[0] = false;
            emit sig_UserIconClicked(qulonglong(feed.feed.user));
        } else if (headerPressed[1] && at(GroupNameArea, p)) {
            headerPressed[1] = false;
            emit sig_FeedGroupNameClicked(qulonglong(GroupId()));
        } else if (headerPressed[2] && at(ReadCountArea, p)) {
            headerPressed[2] = false;
            emit sig_ShowFeedReadUsers();
        } else if (headerPressed[3] && at(MembersArea, p)) {
            headerPressed[3] = false;
            emit sig_ShowUserList();
        } else {
            for (bool& pressed : headerPressed)
                pressed = false;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        bool over = false;
        for (const QRect& r : headerRects)
            over = over || r.contains(p);
        baseInfoWidget_->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Repaints just the parts that may be lit, so the shade comes and goes with the mouse. The
        // avatar is not among them, as PaintHeader draws no shade on it.
        for (HeaderArea area : { NameArea, GroupNameArea, ReadCountArea, MembersArea })
            baseInfoWidget_->update(headerRects[area]);
        return true;
    }
    case QEvent::Paint:
        PaintHeader();
        return true;
    default:
        return false;
    }
}

void FeedDetailView::OnUserIconClicked()
{
    if (CustomFeedWidget::Debounced(profileClickMs, kClickPauseMs))
        return;
    if (HeaderLink* head = owningHeader(this))
        head->ShowProfile(this, TeamId(), qint64(feed.feed.user), 0);
}

void FeedDetailView::OnFeedGroupNameClicked()
{
    if (CustomFeedWidget::Debounced(groupClickMs, kClickPauseMs))
        return;
    if (HeaderLink* head = owningHeader(this))
        head->ShowGroupFeed(TeamId(), GroupId());
}

void FeedDetailView::OnShowUserList()
{
    if (HeaderLink* head = owningHeader(this))
        head->ShowFeedGroupUserDlg(group);
}

bool FeedDetailView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == baseInfoWidget_)
        return HeaderEvent(event);
    // Returning true keeps the widget from painting itself afterwards, over what has just been
    // drawn. The other Paint cases below do the same for their widgets.
    if (watched == titleWidget_ && event->type() == QEvent::Paint) {
        PaintTitleBar();
        return true;
    }
    if (watched == imageBaseWidget_) {
        if (event->type() == QEvent::Paint) {
            PaintImageArea(imageBaseWidget_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint p = static_cast<QMouseEvent*>(event)->pos();
            for (const ImgRect& img : qAsConst(imageRects)) {
                if (img.rect.contains(p)) {
                    OnFeedThumbClicked(img);
                    break;
                }
            }
        }
    } else if (watched == boxInfoWidget_ && event->type() == QEvent::Paint) {
        PaintVoteBox();
        return true;
    } else if (watched == showVoteButton_ && event->type() == QEvent::Paint) {
        PaintVoteButton();
        return true;
    } else if (watched == likeUserWidget_ && event->type() == QEvent::Paint) {
        PaintLikersStrip(likeUserWidget_);
        return true;
    } else if (watched == likeUserWidget_ && event->type() == QEvent::MouseButtonRelease) {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        // Any of the pictures opens the list of all who liked the post, the same as the arrow
        // button at the end of the strip.
        for (const QRect& r : qAsConst(likerRects)) {
            if (r.contains(p)) {
                OnLikeNextButtonClicked();
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FeedDetailView::InstallWindowShortcuts()
{
    // showEvent comes here each time, but the work is done once and only for a window of its own.
    // An embedded view gets neither shortcut, so it does not take Ctrl+F and Escape from the
    // window around it. Waiting for the first show lets the owner settle the parent first.
    if (shortcutsInstalled || parentWidget())
        return;
    shortcutsInstalled = true;
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    addAction(find);
    connect(find, &QAction::triggered, this, &FeedDetailView::ShowSearchBar);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escape);
    // The first Escape closes an open search bar; the window closes only when the bar is not
    // there.
    connect(escape, &QAction::triggered, this, [this] {
        if (searchEdit_->isVisible())
            HideSearch();
        else
            close();
    });
    backButton_->hide();
    newWindowButton_->hide();
}

void FeedDetailView::showEvent(QShowEvent* event)
{
    // The place is restored at the first show only. A window that was moved, hidden and shown
    // again stays where the user left it.
    if (positioner && !placed) {
        placed = true;
        positioner->Position(savedGeometry_);
    }
    QWidget::showEvent(event);
    InstallWindowShortcuts();
    // Cleared before the call, because AdjustControl may set it again when it first has to show
    // the browser and wait for the queued second pass.
    if (adjustPending) {
        adjustPending = false;
        AdjustControl();
    }
}

void FeedDetailView::closeEvent(QCloseEvent* event)
{
    CloseChildWindows();
    if (positioner)
        savedGeometry_ = saveGeometry();
    QWidget::closeEvent(event);
}

void FeedDetailView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text wraps at the new width and so needs another height. The resize this may cause in
    // turn is stopped by the guard inside AdjustControl.
    AdjustControl();
}

ReplyModificationDlg* FeedDetailView::ReplyEditor() const
{
    return qobject_cast<ReplyModificationDlg*>(replyModificationDialog.data());
}

// ---------------------------------------------------------------- the read and like lists

PeopleDetailView* FeedDetailView::ReadList() const
{
    return qobject_cast<PeopleDetailView*>(readDetailView.data());
}

PeopleDetailView* FeedDetailView::LikeList() const
{
    return qobject_cast<PeopleDetailView*>(likeDetailView.data());
}

void FeedDetailView::OnLikeNextButtonClicked()
{
    OnShowLikeUsers(QList<people_info>(feed.likes.cbegin(), feed.likes.cend()));
}

void FeedDetailView::OnShowLikeUsers(QList<people_info> likes)
{
    // Serves the likers of the post and those of a reply, which the list sends by signal. The
    // names are loaded first and the window opens afterwards, so the list is copied into the
    // lambda, as it must outlive this call.
    QVector<quint64> ids;
    for (const people_info& p : qAsConst(likes))
        ids << quint64(p.user);
    TeamPool::LoadContext context;
    context.receiver = this;
    const QPointer<FeedDetailView> guard(this);
    TeamPool::instance()->LoadUsers(quint64(TeamId()), ids, context, [guard, likes](TeamPool::LoadContext&) {
        if (guard)
            guard->ShowLikeUsersWindow(likes);
    });
}

void FeedDetailView::ShowLikeUsersWindow(const QList<people_info>& likes)
{
    // An earlier list is closed first, so a view has one window of likers at a time, whether they
    // belong to the post or to a reply.
    if (likeDetailView)
        likeDetailView->close();
    auto* window = new PeopleDetailView(TeamId(), this);
    likeDetailView = window;
    window->SetUserList(likes, {}, false);
    window->SetViewMode(false);
    window->setWindowTitle(tr("Like peoples (%0)").arg(likes.size()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void FeedDetailView::OnShowFeedReadUsers()
{
    if (readWait.IsActive() || !loaded)
        return;
    if (group.ispublic && !group.issubscribed) {
        MsgBox::Information(this, appName(),
                            tr("Subscribe to the group feed to see a list of people who have read it."));
        return;
    }
    // Who has read the post came with the load. The group's members are asked for now, because
    // those who have not read it can only be worked out by comparing the two lists.
    readWait.Set();
    get_feedgroup_users_Arg arg;
    arg.feedgroup = GroupId();
    const bool sent = api.get_feedgroup_users(arg, this, [](void* self, get_feedgroup_users_Ret* record) {
        auto* view = static_cast<FeedDetailView*>(self);
        view->readWait.Restore();
        if (record->result != 0 || record->arg.feedgroup != view->GroupId())
            return;
        view->group.usercount = record->users.size();
        QVector<quint64> ids;
        for (const feedgroup_user_info& u : qAsConst(record->users))
            ids << quint64(u.user);
        const get_feedgroup_users_Ret answer = *record;
        TeamPool::LoadContext context;
        context.receiver = view;
        const QPointer<FeedDetailView> guard(view);
        TeamPool::instance()->LoadUsers(quint64(view->TeamId()), ids, context,
                                        [guard, answer](TeamPool::LoadContext&) {
                                            if (guard)
                                                guard->ShowReadUsersWindow(answer);
                                        });
    });
    if (!sent)
        readWait.Restore();
}

void FeedDetailView::ShowReadUsersWindow(const get_feedgroup_users_Ret& answer)
{
    if (readDetailView)
        readDetailView->close();
    auto* window = new PeopleDetailView(TeamId(), this);
    readDetailView = window;
    window->setWindowTitle(tr("Readed peoples"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    const qint64 me = myUserId(this);
    QList<people_info> unread;
    for (const feedgroup_user_info& member : answer.users) {
        // The user and the writer are not listed as unread even if no read record exists for them.
        // With members 1 to 5, writer 1, user 2 and a read by 3, the unread ones are 4 and 5. Both
        // can still appear among the readers, as feed.reads is handed over whole.
        if (member.user == me || member.user == feed.feed.user)
            continue;
        bool read = false;
        for (const people_info& r : qAsConst(feed.reads))
            read = read || r.user == member.user;
        if (read)
            continue;
        people_info entry;
        entry.user = member.user;
        unread << entry;
    }
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(TeamId());
    // Only the unread list is sorted by name; the readers keep the order of the record. A stable
    // sort leaves people with equal names in the order of the service's answer.
    std::stable_sort(unread.begin(), unread.end(), [pool, team](const people_info& a, const people_info& b) {
        return pool->UserNameLessThan(team, quint64(a.user), quint64(b.user));
    });
    const QList<people_info> readers(feed.reads.cbegin(), feed.reads.cend());
    window->SetUserList(readers, unread, true);
    window->SetFirstTabText(QStringLiteral("%0 (%1)").arg(tr("Read")).arg(readers.size()));
    window->SetSecondTabText(QStringLiteral("%0 (%1)").arg(tr("Unread")).arg(unread.size()));
    window->SetCurrentTab(0);
    window->show();
}

// ---------------------------------------------------------------- the vote box

void FeedDetailView::ShowVoteBox(bool show)
{
    if (!show) {
        boxInfoWidget_->hide();
        showBoxInfoWidget_->hide();
        return;
    }
    // A vote with the status "NO" keeps its box, in which PaintVoteBox then says that it was
    // deleted, but loses the button. "END" keeps the button and only changes its text to that of
    // the results.
    const QString status = feed.feed.vote.status;
    boxInfoWidget_->show();
    showBoxInfoWidget_->setVisible(status != QLatin1String("NO"));
    showVoteButton_->setText(status == QLatin1String("END") ? tr("Check vote result") : tr("Go to vote"));
    boxInfoWidget_->update();
}

void FeedDetailView::OnShowVote()
{
    if (group.ispublic && !group.issubscribed) {
        MsgBox::Information(this, appName(),
                            tr("You can participate in voting by subscribing to the group feed."));
        return;
    }
    if (HeaderLink* head = owningHeader(this))
        head->ShowVote(feed.feed.vote);
}

void FeedDetailView::PaintVoteBox()
{
    QPainter painter(boxInfoWidget_);
    const QRect w = boxInfoWidget_->rect();
    painter.fillRect(w, QColor(244, 245, 246));
    const vote_info& vote = feed.feed.vote;
    const QColor grey(119, 119, 119);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // One of three pictures is drawn: a deleted vote gets a single line, an ended one its title
    // and a hint at the results, and a running one its title, the deadline and the options.
    if (vote.status == QLatin1String("NO")) {
        const QRect icon(
            QPoint(w.left() + DpiScaled(10), w.top() + (w.height() - deletedVoteImage.height()) / 2),
            deletedVoteImage.size());
        painter.drawPixmap(icon, deletedVoteImage);
        const QRect text(QPoint(icon.right() + DpiScaled(9) + 1, icon.top()),
                         QPoint(w.right() - DpiScaled(10) - 1, icon.bottom()));
        DrawTextInRect(&painter, text, flags, tr("Deleted votes."), 10, true, Qt::black, true, false);
        return;
    }
    const bool ended = vote.status == QLatin1String("END");
    const QRect icon(QPoint(w.left() + DpiScaled(10), w.top() + DpiScaled(10)), voteImage.size());
    painter.drawPixmap(icon, ended ? deletedVoteImage : voteImage);
    const QRect title(QPoint(icon.right() + DpiScaled(9) + 1, icon.top()),
                      QPoint(w.right() - DpiScaled(10) - 1, icon.bottom()));
    DrawTextInRect(&painter, title, flags, QStringLiteral("[Vote] %0").arg(vote.title), 10, true, Qt::black,
                   true, false);
    QRect line(icon.left(), title.bottom() + DpiScaled(5) + 1, w.width() - DpiScaled(32), title.height());
    if (ended) {
        DrawTextInRect(&painter, line, flags, tr("Vote has been ended. Check out the results."), 9, true,
                       grey, true, false);
        return;
    }
    const QRect deadline = DrawTextInRect(
        &painter, line, flags, tr("%0 deadline").arg(DateTimeText(vote.endTime)), 9, true, grey, true, true);
    QString options;
    // An option is named only while its status is "YES". A type not known here leaves text empty
    // and is passed over, so no separator stands without a word beside it. With MULTI_CHOICE and
    // ANONYMOUS on, the two texts are joined by one separator.
    for (const vote_option_info& o : vote.voteOptionInfoList) {
        if (o.status != QLatin1String("YES"))
            continue;
        QString text;
        if (o.optionType == QLatin1String("ITEM_ADD"))
            text = tr("Optional items Available");
        else if (o.optionType == QLatin1String("MULTI_CHOICE"))
            text = tr("MultiChoice");
        else if (o.optionType == QLatin1String("ANONYMOUS"))
            text = tr("AnonymousVote");
        if (!text.isEmpty())
            options += options.isEmpty() ? text : ListSeparatorText() + text;
    }
    if (options.isEmpty())
        return;
    // The dividing line is placed from where the deadline's text really ended, so the options
    // follow it at the same distance for short and long dates.
    const int x = deadline.right() + DpiScaled(10);
    painter.setPen(Qt::gray);
    painter.drawLine(x, line.top() + DpiScaled(4), x, line.bottom() - DpiScaled(4));
    const QRect rest(QPoint(x + DpiScaled(10), line.top()),
                     QPoint(w.right() - DpiScaled(10) - 1, line.bottom()));
    DrawTextInRect(&painter, rest, flags, options, 9, true, grey, true, false);
}

void FeedDetailView::PaintVoteButton()
{
    // Both pictures are made at the first paint and kept until the program ends. The arrow
    // therefore keeps the size that the scale factor gave at that moment.
    static const QPixmap background
        = ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(QPoint(31, 0), QPoint(60, 29)));
    static const QPixmap arrow = ShrinkPixmapToFit(
        ResourcePixmap(QStringLiteral("img_long_arrow.png"), QRect(QPoint(0, 30), QPoint(29, 59))),
        QSize(DpiScaled(15), DpiScaled(15)));
    QPainter painter(showVoteButton_);
    const QRect b = showVoteButton_->rect();
    DrawThreeSlicePixmap(&painter, b, background, DpiScaled(10), 1, DpiScaled(5));
    const int t = showVoteButton_->fontMetrics().horizontalAdvance(showVoteButton_->text());
    // The arrow, the gap and the text are centred as one block: an arrow of 15, a gap of 5 and a
    // text of 79 make 100 with the extra pixel, so the arrow starts 50 to the left of the centre.
    const int left = b.center().x() - (DpiScaled(5) + t + arrow.width() + 1) / 2;
    const int top = b.center().y() + DpiScaled(2) - arrow.height() / 2;
    painter.drawPixmap(left, top, arrow);
    const QRect text(QPoint(left + arrow.width() + DpiScaled(5), b.top()), b.bottomRight());
    DrawTextInRectWithFont(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, showVoteButton_->text(),
                           showVoteButton_->font(), Qt::black, false, false);
}

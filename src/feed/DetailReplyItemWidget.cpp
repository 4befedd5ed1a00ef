/*
 * Shows one reply as a row of the reply list: child widgets carry the text, files and buttons,
 * while paintEvent draws the avatar, name, time, icons and thumbnails. SetReply stores a record
 * and UpdateContents turns it into widget state; a refetched reply passes through UpdateContents
 * again. UpdateHeight adds the row's height up from its parts and has to run after a change of
 * text, width or composer. The composer is borrowed: the row holds it as a child for a while and
 * hands it on before it is destroyed. Clicks leave as signals or as service requests, whose
 * callbacks get the row back as a void pointer.
 */
#include "feed/DetailReplyItemWidget.h"

#include "api/records/feed_response_records.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/DocumentHighlights.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "feed/DetailReplyInput.h"
#include "feed/DetailReplyItem.h"
#include "feed/DetailReplyList.h"
#include "feed/Feed.h"
#include "files/FeedFileList.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/ToolTipHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

const QColor kRowColour(242, 242, 242);
const QColor kLineColour(217, 217, 217);
// Partly transparent (alpha 100 of 255): it is filled over a name or icon under the mouse, which
// must stay readable through it.
const QColor kVeilColour(128, 128, 128, 100);
// kMarkColour backs the text given to MarkText and the See more button with it; kFindColour backs
// the single hit FindText stands on.
const QColor kMarkColour(255, 222, 127);
const QColor kFindColour(0, 222, 127);
const QColor kClear(0, 0, 0, 0);
const QColor kHoverBg(180, 180, 180, 100);

// Re-entry guards shared by every row: a resize or a nested event loop inside
// one of these must not run it again for any row.
bool heightBusy = false;
bool seeMoreBusy = false;
bool likeBusy = false;
bool likeCountBusy = false;
bool imageBusy = false;
bool saveBusy = false;

// Scope guard over one of the flags above. The instance that finds the flag clear has entered and
// clears it again at the end of its scope; a nested one gets Entered() false and must return
// without doing the work.
struct Busy
{
    explicit Busy(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~Busy()
    {
        // A nested guard leaves the flag set: clearing it here would open the section while the
        // outer call is still inside.
        if (entered_)
            flag_ = false;
    }
    bool Entered() const { return entered_; }
    bool& flag_;
    bool entered_;
};

QTextCharFormat markFormat(const QColor& background)
{
    QTextCharFormat f;
    f.setFontWeight(75);
    f.setBackground(background);
    return f;
}

// Decides which files take a thumbnail button. UpdateContents, PendingImageFiles and paintEvent
// all count files with this test in record order, so the n-th match belongs to the n-th button.
// The id is needed as the key of thumbnails, host and path to build the picture's address.
bool hasThumbnail(const file_info& f)
{
    return !f.id.isEmpty() && !f.thumbnail.host.isEmpty() && !f.thumbnail.path.isEmpty()
        && f.thumbnail.width != 0 && f.thumbnail.height != 0;
}

// Types that the image viewer gets and that make the thumbnail strip visible. Type 3 is the one
// paintEvent covers with a play icon.
bool isMedia(const file_info& f)
{
    return f.type == 2 || f.type == 3;
}

// A null pixmap, for a user without a profile image or a picture the pool cannot give yet, makes
// paintEvent fall back to defaultAvatar.
QPixmap profilePixmap(const user_info& who)
{
    if (who.profile_image.isEmpty())
        return QPixmap();
    return PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(who.profile_image, 80));
}

} // namespace

DetailReplyItemWidget::DetailReplyItemWidget(QWidget* parent) : QWidget(parent)
{
    SetupForm();
    defaultAvatar = ResourcePixmap(QStringLiteral("img_profile.png"));
    deleteIcon = ResourcePixmap(QStringLiteral("btn_reply_edit.png"), QRect(12, 0, 11, 11));
    modifyIcon = ResourcePixmap(QStringLiteral("btn_reply_edit.png"), QRect(0, 0, 11, 11));
    likeIcon = ResourcePixmap(QStringLiteral("btn_reply.png"), QRect(0, 0, 51, 13));
    likedIcon = ResourcePixmap(QStringLiteral("btn_reply.png"), QRect(0, 13, 51, 13));
    nestedReplyIcon = ResourcePixmap(QStringLiteral("icon_reply.png"));
    noImage = ResourcePixmap(QStringLiteral("img_none.png"));
    nameFont = AppFont(this).SetPointSize(9, true).SetBold(true).ToFont();
    // The row filters its own events, which is how it notices the composer arriving or leaving as
    // a child. The filter goes in after SetupForm: before that, the child events would run
    // UpdateReplyButtons on buttons that do not exist yet.
    installEventFilter(this);
    // Without tracking, move events come only while a mouse button is held, and HoverAt would miss
    // plain hovering.
    setMouseTracking(true);
    SetupButtons();
    // The forms above are built in unscaled pixels, so this has to follow both setup steps.
    // Whatever is created or changed later scales its own numbers with DpiScaled.
    ScaleWidgetTreeForDpi(this);
    // The buttons under a comment hold their line as it is drawn: Korean,
    // Japanese and Chinese letters come from a fallback font whose line is
    // taller than the form's 15. The icons stay centred on it.
    int line = DpiScaled(15);
    for (const QSkinButton* b : { likeButton_, likeCountButton_, replyButton_, replyCancelButton_ })
        line = qMax(line, DrawnLineHeight(b->font(), b->text()));
    for (QSkinButton* b : { likeButton_, likeCountButton_, replyButton_, replyCancelButton_ }) {
        b->setFixedHeight(line);
        // Half of the extra height goes above the icon. Unscaled, a drawn line of 19 gives y = 1 +
        // (19 - 15) / 2 = 3. The count button sets no imagePos and is skipped.
        if (!b->imagePos.isNull())
            b->imagePos.setY(DpiScaled(1) + (line - DpiScaled(15)) / 2);
    }
}

DetailReplyItemWidget::~DetailReplyItemWidget()
{
    // The composer goes first: while it is a child of the row, Qt would delete it together with
    // the row.
    ReleaseComposer();
    if (listItem)
        listItem->widget = nullptr;
}

// Stacks the parts top to bottom: text, See more, thumbnails, buttons. EnsureFileList later slips
// the file list in below the thumbnails, and AttachComposer adds the composer at the end. The
// margins keep the left 60 pixels free for the avatar and the top 32 for the name and time, which
// paintEvent draws.
void DetailReplyItemWidget::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DetailReplyItemWidget"));
    resize(500, 300);
    setStyleSheet(QStringLiteral("border: none"));
    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(5);
    verticalLayout_2->setContentsMargins(60, 32, 20, 10);

    contentsBrowser_ = new ContentsBrowser(this);
    contentsBrowser_->setObjectName(QStringLiteral("contentsBrowser_"));
    // Fixed vertically because UpdateHeight sets the browser's height from its document; the
    // layout must not stretch it.
    contentsBrowser_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    contentsBrowser_->setMinimumSize(0, 15);
    contentsBrowser_->setMaximumSize(16777215, 16777215);
    verticalLayout_2->addWidget(contentsBrowser_);
    // The row paints its own grey: its texts are the skin's, not the palette's.
    contentsBrowser_->setStyleSheet(QStringLiteral("color: black;"));

    seemoreButton_ = new QSkinButton(this);
    seemoreButton_->setObjectName(QStringLiteral("seemoreButton_"));
    seemoreButton_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    seemoreButton_->setMinimumSize(30, 15);
    seemoreButton_->setMaximumSize(100, 15);
    seemoreButton_->setStyleSheet(QString());
    seemoreButton_->setText(tr("See more"));
    verticalLayout_2->addWidget(seemoreButton_);

    thumbnailLayout_ = new QWidget(this);
    thumbnailLayout_->setObjectName(QStringLiteral("thumbnailLayout_"));
    thumbnailLayout_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Five buttons of 80 with four gaps of 5 make the 420.
    thumbnailLayout_->setMinimumSize(420, 80);
    thumbnailLayout_->setMaximumSize(420, 80);
    horizontalLayout_2 = new QHBoxLayout(thumbnailLayout_);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(5);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 5; ++i) {
        auto* b = new QPushButton(thumbnailLayout_);
        b->setObjectName(QStringLiteral("thumbnailButton%1_").arg(i));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setMinimumSize(80, 80);
        b->setMaximumSize(80, 80);
        b->setFlat(true);
        // The buttons draw nothing of their own. They give paintEvent a place and the user
        // something to click; the picture is painted by the row beneath and shows through.
        b->setStyleSheet(QStringLiteral("background: transparent"));
        horizontalLayout_2->addWidget(b);
        thumbnailButtons << b;
    }
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(thumbnailLayout_);

    horizontalWidget = new QWidget(this);
    horizontalWidget->setObjectName(QStringLiteral("horizontalWidget"));
    horizontalWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    horizontalWidget->setStyleSheet(QString());
    horizontalLayout = new QHBoxLayout(horizontalWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(3);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto button = [this](const char* name, QSizePolicy::Policy h, QSizePolicy::Policy v, QSize least,
                         QSize most, const QString& text) {
        auto* b = new QSkinButton(horizontalWidget);
        b->setObjectName(QLatin1String(name));
        b->setSizePolicy(h, v);
        b->setMinimumSize(least);
        b->setMaximumSize(most);
        b->setStyleSheet(QString());
        b->setText(text);
        return b;
    };
    likeButton_ = button("likeButton_", QSizePolicy::Maximum, QSizePolicy::Maximum, QSize(30, 15),
                         QSize(70, 15), tr("Like"));
    likeCountButton_ = button("likeCountButton_", QSizePolicy::Minimum, QSizePolicy::Minimum, QSize(10, 15),
                              QSize(100, 15), QStringLiteral("0"));
    replyButton_ = button("replyButton_", QSizePolicy::Minimum, QSizePolicy::Minimum, QSize(30, 15),
                          QSize(100, 15), tr("Reply"));
    replyCancelButton_ = button("replyCancelButton_", QSizePolicy::Minimum, QSizePolicy::Minimum,
                                QSize(30, 15), QSize(200, 15), tr("Cancel reply"));
    horizontalLayout->addWidget(likeButton_);
    horizontalLayout->addWidget(likeCountButton_);
    horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout->addWidget(replyButton_);
    horizontalLayout->addWidget(replyCancelButton_);
    horizontalLayout->addItem(new QSpacerItem(40, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(horizontalWidget);
}

void DetailReplyItemWidget::SetupButtons()
{
    // Common look of the text buttons: the text keeps its colour under the mouse, so hovering
    // shows only as a grey background.
    auto plain = [](QSkinButton* b, const QColor& text, int align) {
        b->textVisible = true;
        b->textColor = text;
        b->hoverTextColor = text;
        b->SetFontPointSize(9);
        b->textAlign = align;
        b->bgColor = kClear;
        b->hoverBgColor = kHoverBg;
    };
    plain(seemoreButton_, AccentColor, Qt::AlignCenter);
    // Measured in a box of 1000 by 100 so that a long translation stays on one line; the result, 4
    // pixels wider, replaces the size limits set in SetupForm.
    seemoreButton_->setFixedSize(TextBoundingRect(seemoreButton_->font(), QRect(0, 0, 1000, 100),
                                                  Qt::AlignLeft | Qt::AlignTop, seemoreButton_->text())
                                     .size()
                                 + QSize(4, 0));
    connect(seemoreButton_, &QSkinButton::clicked, this, &DetailReplyItemWidget::OnSeeMoreButtonClicked);

    // Each row of the picture is a strip of four states; the buttons show
    // one state's cell at its own size.
    const QPixmap replyIcon = ResourcePixmap(QStringLiteral("btn_reply.png"), QRect(0, 26, 51, 13));
    likeButton_->SetSkinPixmap(likeIcon, false);
    replyButton_->SetSkinPixmap(replyIcon, false);
    replyCancelButton_->SetSkinPixmap(replyIcon, false);
    for (QSkinButton* b : { likeButton_, replyButton_, replyCancelButton_ }) {
        plain(b, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
        b->imageSize = b->StateRects().at(QSkinButton::Normal).size();
        b->imagePos = QPoint(DpiScaled(2), DpiScaled(1));
        b->setStyleSheet(QStringLiteral("padding-left: %0px").arg(DpiScaled(20)));
    }
    plain(likeCountButton_, AccentColor, Qt::AlignCenter);
    // Without a skin picture it is the toolkit's button, in the palette's text colour.
    likeCountButton_->setStyleSheet(QStringLiteral("color: black;"));
    connect(likeButton_, &QSkinButton::clicked, this, &DetailReplyItemWidget::OnLikeButtonClicked);
    connect(likeCountButton_, &QSkinButton::clicked, this, &DetailReplyItemWidget::OnLikeCountButtonClicked);
    connect(replyButton_, &QSkinButton::clicked, this, &DetailReplyItemWidget::OnReplyButtonClicked);
    connect(replyCancelButton_, &QSkinButton::clicked, this,
            &DetailReplyItemWidget::OnReplyCancelButtonClicked);
    replyCancelButton_->hide();

    for (QPushButton* b : qAsConst(thumbnailButtons)) {
        b->hide();
        connect(b, &QPushButton::clicked, this, &DetailReplyItemWidget::OnImageClicked);
    }

    // Without a configuration the browser keeps its own settings for the two menu entries.
    if (AppConfig* config = AppConfig::instance()) {
        contentsBrowser_->scheduleEntryOn = config->useSchedule;
        contentsBrowser_->todoEntryOn = config->useTodo;
    }
    connect(contentsBrowser_, &ContextBrowser::sig_schedule, this,
            &DetailReplyItemWidget::RegisterScheduleFromSelection);
    connect(contentsBrowser_, &ContextBrowser::sig_todo, this,
            &DetailReplyItemWidget::RegisterTodoFromSelection);
}

FeedFileList* DetailReplyItemWidget::EnsureFileList()
{
    // Most replies carry no file: the list is made for the first that does.
    if (fileList_)
        return fileList_;
    fileList_ = new FeedFileList(this);
    fileList_->setObjectName(QStringLiteral("fileList_"));
    fileList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Scaled here, since the list is made after the constructor's scaling pass over the tree.
    fileList_->setMinimumSize(DpiScaled(420), DpiScaled(50));
    fileList_->showHeader = true;
    // The ids come from the row's members, so SetReply has to store them before UpdateContents
    // asks for the list.
    fileList_->teamIndex = qint64(teamId);
    fileList_->contextId = qint64(groupId);
    verticalLayout_2->insertWidget(verticalLayout_2->indexOf(thumbnailLayout_) + 1, fileList_);
    connect(fileList_, &FeedFileList::sig_saveCloudFils, this, &DetailReplyItemWidget::OnSaveCloudFile);
    return fileList_;
}

// ---------------------------------------------------------------- contents

void DetailReplyItemWidget::SetReply(quint64 team, quint64 group, quint64 feed, const reply_info& record,
                                     bool blocked)
{
    teamId = team;
    groupId = group;
    feedId = feed;
    reply = record;
    replyBlocked = blocked;
    // Marks a shortened text once: "Hello" becomes "Hello...", and a record that already ends in
    // dots, such as one this row handed out earlier, does not get a second set.
    if (reply.isTruncated && !reply.content.endsWith(QLatin1String("...")))
        reply.content += QLatin1String("...");
    // A list made for an earlier reply is kept and pointed at the new team and group;
    // EnsureFileList sets these only when it creates one.
    if (fileList_) {
        fileList_->clear();
        fileList_->teamIndex = qint64(team);
        fileList_->contextId = qint64(group);
    }
    UpdateContents();
}

bool DetailReplyItemWidget::IsLive() const
{
    // User 0 or an empty text makes the row a deleted one: it shows one line of notice, has no hit
    // rectangles, and hides its child widgets.
    return reply.user != 0 && !reply.content.isEmpty();
}

bool DetailReplyItemWidget::IsMine() const
{
    const HeaderLink* header = HeaderLink::OfOrProgram(this);
    // With no header there is no user to compare with, and the reply counts as someone else's.
    return header && reply.user != 0 && reply.user == header->MyUserId();
}

// Rebuilds the row's widgets from reply. It may run many times for one row (a new record, the full
// text after See more), so each step either sets its state outright or, like the indent, guards
// against being applied twice.
void DetailReplyItemWidget::UpdateContents()
{
    replyButton_->setVisible(!replyBlocked);
    replyCancelButton_->hide();
    likeButton_->setEnabled(!likeDisabled);
    if (IsLive()) {
        seemoreButton_->setVisible(reply.isTruncated);
        // Starts from the raw text on each run, which drops emoji images, links and tags of the
        // previous one. The tag ranges are collected after the emoji and link passes, so their
        // positions belong to the document those passes left behind.
        contentsBrowser_->setPlainText(reply.content);
        QTextDocument* doc = contentsBrowser_->document();
        InsertEmojiImages(doc, 18, 18);
        LinkifyDocumentUrls(doc);
        QVector<TagRange> tags;
        ConvertTagMarkup(doc, Feed::SplitIdText(reply.tagusers), &tags);
        contentsBrowser_->SetTagRanges(tags);
        MarkTagRanges(doc, tags);
        if (fileList_)
            fileList_->clear();
        hasMedia = false;
        int thumbs = 0;
        for (const file_info& f : qAsConst(reply.files))
            thumbs += hasThumbnail(f);
        // With three thumbnails the first three buttons show and the other two hide; with seven,
        // all five show and the last two files appear only in the file list.
        for (int k = 0; k < thumbnailButtons.size(); ++k)
            thumbnailButtons.at(k)->setVisible(k < thumbs);
        if (!reply.files.isEmpty()) {
            EnsureFileList();
            for (const file_info& f : qAsConst(reply.files)) {
                fileList_->AddFile(f);
                hasMedia = hasMedia || isMedia(f);
            }
            fileList_->show();
            // The strip depends on hasMedia, the same flag by which UpdateHeight adds room for it.
            // Both must use one condition, or the row's height and its layout part ways.
            thumbnailLayout_->setVisible(hasMedia);
        } else {
            if (fileList_)
                fileList_->hide();
            thumbnailLayout_->hide();
        }
        ShowLikeState();
        // A reply whose parent is itself is a top-level one; others are nested and move 40 to the
        // right. The flag keeps a second run from adding another 40: the left margin goes from 60
        // to 100 once, not on to 140.
        if (reply.parent != reply.reply && !indentApplied) {
            indentApplied = true;
            QMargins m = verticalLayout_2->contentsMargins();
            m.setLeft(m.left() + DpiScaled(40));
            verticalLayout_2->setContentsMargins(m);
        }
        UpdateReplyButtons();
        // The text was just replaced, so the stored search mark is put on again.
        MarkText(markText);
        contentsBrowser_->show();
        horizontalWidget->show();
    } else {
        // A deleted reply takes no answer, so the composer is given up before the rest of the row
        // is hidden.
        if (HoldsComposer())
            ReleaseComposer();
        // The file list may never have been made, hence the null check in the loop.
        for (QWidget* w : { static_cast<QWidget*>(contentsBrowser_), static_cast<QWidget*>(fileList_),
                            horizontalWidget, thumbnailLayout_, static_cast<QWidget*>(seemoreButton_) })
            if (w)
                w->hide();
        for (QPushButton* b : qAsConst(thumbnailButtons))
            b->hide();
    }
    UpdateHeight();
    update();
}

void DetailReplyItemWidget::ShowLikeState()
{
    likeButton_->SetSkinPixmap(reply.liked ? likedIcon : likeIcon, false);
    likeButton_->update();
    likeCountButton_->setText(QString::number(reply.likecount));
}

// Picks one of three states: both buttons hidden when replies are blocked, Cancel while this row
// shows the composer, Reply otherwise. isHidden is used because it tells whether the composer
// itself was hidden; isVisible would also be false whenever the row is not on screen.
void DetailReplyItemWidget::UpdateReplyButtons()
{
    if (replyBlocked) {
        replyButton_->hide();
        replyCancelButton_->hide();
        return;
    }
    if (HoldsComposer() && !composer->isHidden()) {
        replyButton_->hide();
        replyCancelButton_->show();
        return;
    }
    replyButton_->show();
    replyCancelButton_->hide();
}

// Computes the height the row needs at its present width and resizes it. resizeEvent and child
// events lead back here, so the guard lets the outermost call finish and turns the nested ones
// away.
void DetailReplyItemWidget::UpdateHeight()
{
    Busy busy(heightBusy);
    if (!busy.Entered())
        return;
    const int w = width();
    const bool withComposer = HoldsComposer() && !composer->isHidden();
    int h = 0;
    if (IsLive()) {
        // Holds painting back while parts change size one after another. It is paired with the
        // call at the end of this branch, so a return in between would leave the row frozen.
        setUpdatesEnabled(false);
        // The text's width follows from the row's own: the layout has not
        // placed the browser at the new width yet while the row resizes.
        const QMargins m = verticalLayout_2->contentsMargins();
        QTextDocument* doc = contentsBrowser_->document();
        // An unscaled row of 500 leaves 500 - 60 - 20 = 420 for the text, a nested one 380. The
        // lower limit of 1 matters for a row narrower than its margins: QTextDocument takes a
        // negative width as no wrapping at all.
        const int textWidth = qMax(1, w - m.left() - m.right());
        if (!qFuzzyCompare(doc->textWidth(), qreal(textWidth)))
            doc->setTextWidth(textWidth);
        contentsBrowser_->setFixedHeight(qMax(int(doc->size().height()), DpiScaled(15)));
        // The list can be null although the reply has files: creating it as a child raises
        // ChildAdded, and eventFilter gets here before EnsureFileList has stored the pointer.
        if (!reply.files.isEmpty() && fileList_) {
            fileList_->setFixedHeight(fileList_->ContentHeight());
            fileList_->doItemsLayout();
            fileList_->updateGeometry();
        }
        // Unscaled, one line of text gives 65 + 15 + 8 = 88 for the bare row. Thumbnails add 84 to
        // that, and files, See more and the composer add their own heights.
        h = DpiScaled(65) + contentsBrowser_->height() + DpiScaled(8);
        if (!reply.files.isEmpty() && fileList_)
            h += fileList_->height();
        if (hasMedia)
            h += DpiScaled(4) + DpiScaled(80);
        if (reply.isTruncated)
            h += DpiScaled(4) + seemoreButton_->height();
        if (withComposer) {
            // The composer has to fit itself first, since its height is read on the next line.
            composer->FitHeight();
            h += DpiScaled(5) + composer->height();
        }
        // An unchanged size is left alone. The width passed is always the current one, so only the
        // height can differ.
        if (size() != QSize(w, h))
            resize(w, h);
        setUpdatesEnabled(true);
    } else {
        // A deleted row is a fixed 40 for its line of notice.
        h = DpiScaled(40) + (withComposer ? composer->height() : 0);
        if (size() != QSize(w, h))
            resize(w, h);
    }
}

void DetailReplyItemWidget::SetReplyBlocked(bool blocked)
{
    replyBlocked = blocked;
    replyButton_->setVisible(!blocked);
    replyCancelButton_->hide();
    UpdateHeight();
}

void DetailReplyItemWidget::AttachComposer()
{
    if (replyBlocked || !composer)
        return;
    // Adding the composer to the layout also makes it a child of this row. That raises ChildAdded,
    // through which eventFilter updates the reply buttons and the height. It is not shown here.
    verticalLayout_2->addWidget(composer);
}

// Ownership is read from the composer's parent. The pointer alone is no proof, because
// ReleaseComposer leaves it set after the composer has moved away.
bool DetailReplyItemWidget::HoldsComposer() const
{
    return composer && composer->parentWidget() == this;
}

void DetailReplyItemWidget::ReleaseComposer()
{
    if (!HoldsComposer())
        return;
    composer->hide();
    verticalLayout_2->removeWidget(composer);
    // The new owner is the row's own parent, so the composer, with the text and files in it,
    // outlives this row. The row keeps its pointer and can attach it again.
    composer->setParent(parentWidget());
}

// ---------------------------------------------------------------- "See more" and likes

void DetailReplyItemWidget::OnSeeMoreButtonClicked()
{
    Busy busy(seeMoreBusy);
    // The wait cursor doubles as the mark of a running request: See more and the like list share
    // it, so neither starts while the other waits for an answer.
    if (!busy.Entered() || waitCursor.IsActive())
        return;
    waitCursor.Set();
    get_feed_reply_Arg arg;
    arg.reply = reply.reply;
    arg.all = true;
    arg.feed = qint64(feedId);
    arg.feedgroup = qint64(groupId);
    // If the request did not start, no callback will follow, and the cursor has to be restored
    // here.
    if (!api.get_feed_reply(arg, this, &DetailReplyItemWidget::OnReplyReloaded))
        waitCursor.Restore();
}

// Copies the fetched fields into a reply the row already has. The reply's own id and its contain
// flag are not touched, so the row keeps its identity and MarkText still marks the text after a
// reload.
void DetailReplyItemWidget::TakeFetchedReply(reply_info& r, const get_feed_reply_Ret& record)
{
    r.parent = record.parent;
    r.user = record.user;
    r.len = int(record.len);
    r.isTruncated = record.isTruncated;
    r.content = record.content;
    r.removable = record.removable;
    r.liked = record.liked;
    r.likecount = int(record.likecount);
    r.tagfeeds = record.tagfeeds;
    r.tagusers = record.tagusers;
    r.created = record.created;
    r.files = record.files;
}

void DetailReplyItemWidget::OnReplyReloaded(void* self, get_feed_reply_Ret* record)
{
    auto* row = static_cast<DetailReplyItemWidget*>(self);
    // Restored before the result is looked at, so a failed request also frees the cursor and the
    // user can try again; the row then stays as it was.
    row->waitCursor.Restore();
    if (record->result != 0)
        return;
    reply_info& r = row->reply;
    TakeFetchedReply(r, *record);
    if (!r.isTruncated)
        row->seemoreButton_->hide();
    row->UpdateReplyButtons();
    row->UpdateContents();
    emit row->sig_ReplyChangedSelf(r, false);
}

// Shows the new state as soon as the request is on its way, without waiting for the answer;
// UndoLike takes it back if the service refuses. A request that could not be sent changes nothing.
void DetailReplyItemWidget::OnLikeButtonClicked()
{
    Busy busy(likeBusy);
    if (!busy.Entered())
        return;
    const bool nowLiked = !reply.liked;
    bool sent = false;
    if (reply.liked) {
        delete_feed_likereply_Arg arg;
        arg.reply = reply.reply;
        // The lambda captures nothing and gets the row through self. The request comes back in
        // record->arg, which lets UndoLike see whether the row still shows the reply the answer is
        // about.
        sent = api.delete_feed_likereply(arg, this, [](void* self, delete_feed_likereply_Ret* record) {
            if (record->result != 0)
                static_cast<DetailReplyItemWidget*>(self)->UndoLike(record->arg.reply, false);
        });
    } else {
        post_feed_likereply_Arg arg;
        arg.reply = reply.reply;
        sent = api.post_feed_likereply(arg, this, [](void* self, post_feed_likereply_Ret* record) {
            if (record->result != 0)
                static_cast<DetailReplyItemWidget*>(self)->UndoLike(record->arg.reply, true);
        });
    }
    if (!sent)
        return;
    reply.liked = nowLiked;
    // From 4 likes a like shows 5 and an unlike 3. The lower limit keeps a stale count of 0 from
    // turning into -1.
    reply.likecount = qMax(0, reply.likecount + (nowLiked ? 1 : -1));
    ShowLikeState();
    emit sig_ReplyLikeChangeSelf(qulonglong(reply.reply), nowLiked);
}

void DetailReplyItemWidget::UndoLike(qint64 replyId, bool wasLike)
{
    // The service refused: the row goes back to what it showed before,
    // unless another change has already moved it on.
    if (replyId != reply.reply || reply.liked != wasLike)
        return;
    // For a refused like on a count that went from 4 to 5, wasLike and reply.liked are both true:
    // liked goes back to false and the count to 4. The signal tells listeners of the reversal just
    // as they were told of the change.
    reply.liked = !wasLike;
    reply.likecount = qMax(0, reply.likecount + (wasLike ? -1 : 1));
    ShowLikeState();
    emit sig_ReplyLikeChangeSelf(qulonglong(reply.reply), reply.liked);
}

void DetailReplyItemWidget::OnLikeCountButtonClicked()
{
    Busy busy(likeCountBusy);
    if (!busy.Entered())
        return;
    // A count of 0 has nobody to list, so no request is made.
    if (reply.likecount > 0 && !waitCursor.IsActive()) {
        likeUsers.clear();
        GetLikes();
    }
}

void DetailReplyItemWidget::GetLikes()
{
    waitCursor.Set();
    get_feed_replylikes_Arg arg;
    arg.reply = reply.reply;
    if (!api.get_feed_replylikes(arg, this, &DetailReplyItemWidget::OnLikesLoaded))
        waitCursor.Restore();
}

void DetailReplyItemWidget::OnLikesLoaded(void* self, get_feed_replylikes_Ret* record)
{
    auto* row = static_cast<DetailReplyItemWidget*>(self);
    if (record->result != 0) {
        row->waitCursor.Restore();
        return;
    }
    // Cleared again on arrival, so the list holds the users of this answer alone.
    row->likeUsers.clear();
    for (const people_info& p : qAsConst(record->users))
        row->likeUsers << p;
    // The cursor goes back before the signal, so a slot that runs its own event loop, such as a
    // dialog, does not keep it waiting.
    row->waitCursor.Restore();
    emit row->sig_ShowLikeUsers(row->likeUsers);
}

// ---------------------------------------------------------------- images, files, reply

void DetailReplyItemWidget::OnImageClicked()
{
    Busy busy(imageBusy);
    if (!busy.Entered())
        return;
    // A sender that is not one of the thumbnail buttons gives -1, and nothing is emitted.
    const int i = thumbnailButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    QVector<file_info> media;
    for (const file_info& f : qAsConst(reply.files))
        if (isMedia(f))
            media << f;
    if (i >= 0 && i < media.size()) {
        const QString id = media.at(i).id;
        emit sig_ShowImageViewer(media, id);
    }
}

void DetailReplyItemWidget::OnSaveCloudFile(QVector<file_info>& files)
{
    Busy busy(saveBusy);
    // The guard stays set while the slots run, so a second save requested from within them is
    // dropped.
    if (busy.Entered())
        emit sig_saveCloudFils(files);
}

// The files whose thumbnails the row still lacks, limited to those that have a button. A file with
// owner -1 uses up a button but is left out, because paintEvent draws noImage for it.
QVector<file_info> DetailReplyItemWidget::PendingImageFiles() const
{
    QVector<file_info> out;
    int shown = 0;
    for (const file_info& f : reply.files) {
        if (!hasThumbnail(f))
            continue;
        // Counts each file with a thumbnail, wanted or not: the limit is about button places, not
        // about the size of the result.
        if (shown++ >= thumbnailButtons.size())
            break;
        if (f.owner != -1 && !thumbnails.contains(f.id))
            out << f;
    }
    return out;
}

// Stores the picture under its file id. Even a null picture counts as delivered, and
// PendingImageFiles no longer lists the file; paintEvent still looks for it in the picture pool.
void DetailReplyItemWidget::SetImage(const QString& fileId, const QPixmap& picture)
{
    thumbnails.insert(fileId, picture);
    update();
}

void DetailReplyItemWidget::OnReplyButtonClicked()
{
    // The row does not attach the composer itself. Changes made by a directly connected slot are
    // in place when the signal returns, and the two calls below bring the buttons and height in
    // line with them.
    emit sig_ReplyButtonClicked(this);
    UpdateReplyButtons();
    UpdateHeight();
}

void DetailReplyItemWidget::OnReplyCancelButtonClicked()
{
    emit sig_ReplyCancelButtonClicked(this);
    UpdateReplyButtons();
    UpdateHeight();
}

// ---------------------------------------------------------------- search and flash

void DetailReplyItemWidget::MarkText(const QString& text)
{
    // An unsuitable call returns before markText is stored, so the text of an earlier search stays
    // in force.
    if (!reply.contain || text.isEmpty())
        return;
    markText = text;
    // Colours See more as well, since the hit may lie in the part of the text that is cut off.
    seemoreButton_->bgColor = kMarkColour;
    SetDocumentHighlights(contentsBrowser_->GetHighlighter(), QStringList { text }, markFormat(kMarkColour));
}

// Finds the next hit and returns its rectangle in screen coordinates, or a null one when there is
// none. A found cursor stands at the end of its hit, so the next call goes on behind it; after a
// miss the cursor is null and the search starts from the top again.
QRect DetailReplyItemWidget::FindText(const QString& text)
{
    QTextDocument* doc = contentsBrowser_->document();
    const int from = findCursor.isNull() ? 0 : findCursor.position();
    findCursor = doc->find(text, from);
    if (findCursor.isNull())
        return QRect();
    SetDocumentHighlights(contentsBrowser_->GetHighlighter(), QList<QTextCursor> { findCursor },
                          markFormat(kFindColour));
    const QRect r = DocumentCursorRect(doc, findCursor);
    return QRect(contentsBrowser_->viewport()->mapToGlobal(r.topLeft()), r.size());
}

void DetailReplyItemWidget::ClearFindMark()
{
    // This drops the hit's colour together with the search mark, so the mark is put back.
    // findCursor is kept, and the next FindText goes on from the same place.
    contentsBrowser_->ClearHighlight();
    if (!markText.isEmpty())
        MarkText(markText);
}

void DetailReplyItemWidget::ResetFindMark()
{
    ClearFindMark();
    // Forgets the position too: the next FindText begins at the start of the text.
    findCursor = QTextCursor();
}

void DetailReplyItemWidget::StartHighlight()
{
    // A flash still running is stopped first. Its timer id is about to be overwritten, and nothing
    // could kill that timer afterwards.
    if (highlightTimerId)
        killTimer(highlightTimerId);
    highlightAlpha = 0;
    highlightRising = true;
    highlightTimerId = startTimer(30, Qt::CoarseTimer);
}

void DetailReplyItemWidget::timerEvent(QTimerEvent* event)
{
    // Timers that are not the flash's belong to the base class.
    if (event->timerId() != highlightTimerId || highlightTimerId == 0) {
        QWidget::timerEvent(event);
        return;
    }
    // One step each 30 ms: the alpha climbs by 3 from 0 to 72, the first value past the limit,
    // turns, and falls until it reaches -3, where the timer ends. That is 49 steps, about one and
    // a half seconds. paintEvent draws the veil only above 0, so the final value leaves no trace.
    if (highlightAlpha >= 70)
        highlightRising = false;
    highlightAlpha += highlightRising ? 3 : -3;
    if (highlightAlpha < 0) {
        killTimer(highlightTimerId);
        highlightTimerId = 0;
    }
    repaint();
}

// ---------------------------------------------------------------- schedule and to-do

QString DetailReplyItemWidget::SourceLine() const
{
    TeamPool* pool = TeamPool::instance();
    const user_info& who = pool->GetUser(teamId, quint64(reply.user));
    const QString org = pool->GetTeamOrDepartmentName(teamId, quint64(who.department_index));
    // Untranslated this reads like "Source: [Feedreply] name_department". The texts go in with a
    // single arg call, so a percent sign and digit inside a user's name are not taken for a
    // placeholder.
    return QStringLiteral("%0: [%1%2] %3_%4").arg(tr("Source"), tr("Feed"), tr("reply"), who.name, org);
}

void DetailReplyItemWidget::RegisterScheduleFromSelection(const QString& text)
{
    schedule_info entry;
    entry.title = text;
    entry.description = SourceLine();
    ::Header()->ShowNewScheduleDlg(this, qint64(teamId), entry);
}

void DetailReplyItemWidget::RegisterTodoFromSelection(const QString& text)
{
    todo_info entry;
    entry.title = text;
    entry.describe = SourceLine();
    ::Header()->ShowNewTodoDlg(this, qint64(teamId), entry);
}

// ---------------------------------------------------------------- hit rectangles

int DetailReplyItemWidget::LeftOf(const QRect& row) const
{
    // The shift of a nested reply, for the painted parts. It must equal the 40 that UpdateContents
    // adds to the layout's left margin, or the avatar and name no longer line up with the text.
    return row.x() + (reply.parent != reply.reply ? DpiScaled(40) : 0);
}

// Painting and hovering both take their places from these rectangle methods, so what lights up is
// what was drawn. A null rectangle contains no point, which is how a missing part becomes
// unreachable.
QRect DetailReplyItemWidget::AvatarRect(const QRect& row) const
{
    if (!IsLive())
        return QRect();
    return QRect(LeftOf(row) + DpiScaled(20), row.y() + DpiScaled(10), DpiScaled(30), DpiScaled(30));
}

QRect DetailReplyItemWidget::NameRect(const QRect& row)
{
    if (!IsLive())
        return QRect();
    const QRect avatar = AvatarRect(row);
    const QString name = TeamPool::instance()->GetUser(teamId, quint64(reply.user), 0, this).name;
    QRect area = row;
    // QRect::right() is the last pixel inside, hence the extra 1. Unscaled, the avatar covers 20
    // to 49 and the name starts at 60, level with the text below it.
    area.moveTopLeft(QPoint(avatar.right() + 1 + 10, avatar.top() + 2));
    return TextBoundingRect(nameFont, area, Qt::AlignLeft | Qt::AlignTop, name);
}

QRect DetailReplyItemWidget::DeleteIconRect(const QRect& row) const
{
    if (!IsLive() || !reply.removable)
        return QRect();
    const int size = DpiScaled(11);
    // In an unscaled row of 500, right() is 499 and the icon starts at 499 - 20 - 11 + 1 = 469,
    // leaving 20 free pixels behind it.
    return QRect(row.right() - DpiScaled(20) - size + 1, row.y() + DpiScaled(15), size, size);
}

QRect DetailReplyItemWidget::ModifyIconRect(const QRect& row) const
{
    // Ownership is not tested here; paintEvent and HoverAt ask IsMine themselves.
    if (!IsLive() || replyBlocked)
        return QRect();
    const int size = DpiScaled(11);
    // One icon and a gap of 5 further left: in the same row of 500 it covers 453 to 463, and the
    // delete icon follows at 469.
    return QRect(row.right() - DpiScaled(20) - size - DpiScaled(5) - size + 1, row.y() + DpiScaled(15), size,
                 size);
}

QRect DetailReplyItemWidget::TimeRect(const QRect& row) const
{
    // The time is drawn right-aligned in this area, so taking 55 off the right edge keeps it clear
    // of both icons. The room stays reserved when they are absent.
    return row.adjusted(0, DpiScaled(13), -DpiScaled(55), 0);
}

// ---------------------------------------------------------------- painting and events

int DetailReplyItemWidget::RowIndex() const
{
    // -1 for a row whose item is gone or is not in a list.
    if (!listItem || !listItem->listWidget())
        return -1;
    return listItem->listWidget()->row(listItem);
}

void DetailReplyItemWidget::paintEvent(QPaintEvent*)
{
    auto* list = listItem ? qobject_cast<DetailReplyList*>(listItem->listWidget()) : nullptr;
    const int i = RowIndex();
    // The separators depend on the row's place in the list, so a row outside one paints nothing.
    if (!list || list->count() < 1 || i < 0)
        return;
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, kRowColour);
    if (highlightAlpha > 0)
        painter.fillRect(r, QColor(100, 100, 100, highlightAlpha));
    const bool nested = reply.parent != reply.reply;
    painter.setPen(kLineColour);
    // The line above belongs to top-level replies, which keeps a thread together as one block. It
    // is left out when the row above is hidden.
    if (!nested && !(i > 0 && list->isRowHidden(i - 1)))
        painter.drawLine(r.topLeft(), r.topRight());
    // The last row also closes the list at the bottom.
    if (i == list->count() - 1)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    if (nested)
        painter.drawPixmap(r.x() + DpiScaled(27), r.y() + DpiScaled(15), nestedReplyIcon);
    if (!IsLive()) {
        painter.setPen(DefaultTextColor);
        // A deleted reply ends here with its notice, drawn on the avatar's left edge and so
        // indented like a live reply.
        painter.drawText(r.adjusted(LeftOf(r) - r.x() + DpiScaled(20), 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, tr("This comment has been deleted."));
        return;
    }
    const user_info& who = TeamPool::instance()->GetUser(teamId, quint64(reply.user), 0, this);
    QPixmap avatar = profilePixmap(who);
    if (avatar.isNull())
        avatar = defaultAvatar;
    DrawRoundPixmap(&painter, AvatarRect(r), avatar);
    // Position of the last mouse move, kept by HoverAt; underMouse rules it out once the mouse has
    // left the row.
    const QPoint cursor = hoverPos;
    const bool hoverOn = isEnabled() && underMouse();
    const QRect nameRect = NameRect(r);
    painter.setPen(Qt::black);
    painter.setFont(nameFont);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignTop, who.name);
    if (hoverOn && nameRect.contains(cursor))
        painter.fillRect(nameRect, kVeilColour);
    painter.setFont(font());
    painter.setPen(DefaultTextColor);
    painter.drawText(TimeRect(r), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%0").arg(RelativeTimeText(reply.created)));
    if (reply.removable) {
        const QRect d = DeleteIconRect(r);
        painter.drawPixmap(d, deleteIcon);
        if (hoverOn && d.contains(cursor))
            painter.fillRect(d, kVeilColour);
    }
    if (IsMine()) {
        const QRect m = ModifyIconRect(r);
        if (!m.isNull()) {
            painter.drawPixmap(m, modifyIcon);
            if (hoverOn && m.contains(cursor))
                painter.fillRect(m, kVeilColour);
        }
    }
    int button = 0;
    for (const file_info& f : qAsConst(reply.files)) {
        if (!hasThumbnail(f))
            continue;
        // More thumbnails than buttons: the remaining files have no place to be drawn.
        if (button >= thumbnailButtons.size())
            break;
        QPushButton* b = thumbnailButtons.at(button++);
        // The layout places the button inside thumbnailLayout_, so its position is mapped to the
        // row's coordinates before painting.
        QRect t(b->mapTo(this, QPoint(0, 0)), b->size());
        t.setWidth(t.height());
        painter.fillRect(t, Qt::lightGray);
        QPixmap picture = f.owner == -1 ? noImage : thumbnails.value(f.id);
        if (picture.isNull() && f.owner != -1) {
            // Fetched since the view last looked: the picture pool has it.
            const QString address = PixPool::ImageUrl(f.thumbnail.host, f.thumbnail.path, 80);
            if (PixPool::Instance()->Contains(address))
                thumbnails.insert(f.id, picture = PixPool::Instance()->GetPixmap(address));
        }
        // Not fetched yet: the grey square drawn above stays as a placeholder.
        if (picture.isNull())
            continue;
        // Large pictures shrink to fit and small ones are not enlarged. In a cell of 80 a picture
        // of 160 by 80 becomes 80 by 40 and is centred 20 below the cell's top.
        if (picture.width() > t.width() || picture.height() > t.height())
            picture = picture.scaled(t.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QRect place(t.x() + (t.width() - picture.width()) / 2,
                          t.y() + (t.height() - picture.height()) / 2, picture.width(), picture.height());
        painter.drawPixmap(place, picture);
        if (f.type == 3)
            DrawVideoPlayIcon(&painter, place, 0, 0);
    }
}

// Records the position for paintEvent, sets the cursor and tooltip, and asks for a repaint of just
// the spots that can change. The name, delete and modify areas are updated on leaving too, so an
// old veil is wiped off.
void DetailReplyItemWidget::HoverAt(const QPoint& p)
{
    hoverPos = p;
    const QRect r = rect();
    const QRect del = DeleteIconRect(r);
    const QRect mod = IsMine() ? ModifyIconRect(r) : QRect();
    const bool hot
        = AvatarRect(r).contains(p) || NameRect(r).contains(p) || del.contains(p) || mod.contains(p);
    if (hot) {
        if (isEnabled())
            setCursor(Qt::PointingHandCursor);
        if (del.contains(p))
            ShowToolTipThrottled(mapToGlobal(p), tr("delete reply"));
        else if (mod.contains(p))
            ShowToolTipThrottled(mapToGlobal(p), tr("modify reply"));
        contentsBrowser_->viewport()->update();
    } else {
        setCursor(Qt::ArrowCursor);
    }
    // One pixel more on each side covers the edge of the veil.
    update(NameRect(r).adjusted(-1, -1, 1, 1));
    update(del.adjusted(-1, -1, 1, 1));
    update(ModifyIconRect(r).adjusted(-1, -1, 1, 1));
}

bool DetailReplyItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        // The composer moving in or out arrives here as a child event, and so do other new
        // children such as the file list. Both calls work from the current state, so running them
        // more often than needed changes nothing.
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (verticalLayout_2) {
                UpdateReplyButtons();
                UpdateHeight();
            }
            break;
        case QEvent::Destroy:
            ReleaseComposer();
            break;
        case QEvent::MouseMove:
            HoverAt(static_cast<QMouseEvent*>(event)->pos());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DetailReplyItemWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // On a visible row, a resize made by UpdateHeight comes straight back here; its guard stops
    // the second round, and sig_ResizeItem goes out for the inner resize as well as the outer one.
    UpdateHeight();
    emit sig_ResizeItem(this);
}

void DetailReplyItemWidget::closeEvent(QCloseEvent* event)
{
    // A closed row would otherwise keep the composer hidden inside it.
    ReleaseComposer();
    QWidget::closeEvent(event);
}

void DetailReplyItemWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Earlier calls may have measured the text at a width the row had before it was placed, so the
    // first show measures again. After that, resizeEvent keeps the height right.
    if (!shownOnce) {
        shownOnce = true;
        UpdateHeight();
    }
}

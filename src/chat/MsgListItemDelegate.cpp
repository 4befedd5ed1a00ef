/*
 * Lays out and paints the rows of a chat's message list. A row is measured into a MsgRowGeometry
 * that stays with its record in the model; size hints, hit rectangles and painting read it, and
 * measure again only when upToDate finds an input changed. Documents, bubble skins, thumbnails and
 * round avatars sit in bounded caches, documents being tied to one measure by its serial. After a
 * width change off-screen rows may keep their old height and wait in a queue that MeasureStaleRows
 * works off in slices. Records are known by address, so removals and resets of the model must be
 * heard before the records go.
 */
#include "chat/MsgListItemDelegate.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "chat/MessageTextDocument.h"
#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/DocumentHighlights.h"
#include "common/Highlighter.h"
#include "common/ListTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <vector>

namespace {

// Distances from a bubble's four edges inward. The two constants hold them in design pixels;
// padding() returns the scaled ones, which is the form the layout and the painting work with.
struct Padding
{
    int left;
    int top;
    int right;
    int bottom;
};

// Between a bubble's edge and its content, in design pixels; the tail side
// is wider.
constexpr Padding kOwnBubblePadding { 11, 11, 14, 11 };
// Left and right add up to 25 on either side of the chat, 11 + 14 or 14 + 11, which is why
// textWidthIn can take one padding for both.
constexpr Padding kOtherBubblePadding { 14, 11, 11, 11 };

// Design pixels (those of a 96-dpi screen at 100 %): every size of a row
// grows with the DPI and text scale, as its fonts and pictures do, so that
// text keeps its distance from the bubble's edge and the time its room.
constexpr int kEmojiSize = 18;
constexpr int kStripHeight = 32;
constexpr int kSideRoom = 140; // the avatar's column and the time's, beside the widest bubble
constexpr int kNoticeSide = 75; // an invitation or leave notice's margin on either side
constexpr int kMaxButtonChars = 100;
constexpr int kKeptDocuments = 160;
// Bound for two caches: finished bubble skins, dropped one by one from the oldest, and scaled
// thumbnails, dropped all together once it is reached.
constexpr int kKeptSkins = 96;
constexpr int kTall = 100000; // a height no text reaches
// The list keeps a row's height in 16 bits: no row can be laid out taller.
constexpr int kTallestRow = 32767;
// A message's text and a quoted one stop short of that, with room for the
// rest of the row and the list's extra bottom space; a message cut so is
// read whole through its row's strip, as one the service cut.
constexpr int kTallestText = 24000;
// At their limits the two texts take 24000 + 4000 = 28000 of the 32767, which leaves 4767 for the
// name, buttons, strip and gaps.
constexpr int kTallestQuote = 4000;

const QColor kTimeColor(173, 173, 173);
const QColor kNameColor(102, 102, 102);
const QColor kSystemTextColor(150, 150, 150);
const QColor kDatePillColor(204, 204, 204);
const QColor kOtherLineColor(229, 229, 229);
const QColor kOwnButtonLineColor(188, 226, 252);
const QColor kStripTextColor(53, 62, 77);
const QColor kSizeTextColor(125, 130, 136);
const QColor kQuoteColor(0x70, 0x70, 0x70);
const QColor kSelectedRowColor(0, 0, 0, 50);
const QColor kTrackColor(219, 219, 219);
const QColor kHighlightBackground(255, 222, 127);

Padding padding(bool own)
{
    const Padding& design = own ? kOwnBubblePadding : kOtherBubblePadding;
    return { DpiScaled(design.left), DpiScaled(design.top), DpiScaled(design.right),
             DpiScaled(design.bottom) };
}

// The width a row's text may take: the widest bubble less its padding.
int textWidthIn(int viewportWidth)
{
    // At 100 % a viewport of 600 leaves 600 - 140 - 25 = 435 for the text.
    const Padding pad = padding(true);
    return viewportWidth - DpiScaled(kSideRoom) - pad.left - pad.right;
}

// These rows share one way through the code: measureTexts sizes them, the first half of
// measureInto lays them out and buildDocuments makes their documents. A failed upload belongs here
// since it is shown as text in a bubble, not as a picture or file box.
bool isTextLike(int type)
{
    return type == MsgKind::Text || type == MsgKind::Deleted || type == MsgKind::SendingText
        || type == MsgKind::FailedText || type == MsgKind::FailedUpload;
}

// Rows on their way to the service, or that did not get there. They carry a state icon beside the
// bubble and count as own whatever their user field holds.
bool isPending(int type)
{
    return type == MsgKind::SendingText || type == MsgKind::FailedText || type == MsgKind::FailedUpload;
}

bool isUpload(int type)
{
    return type == MsgKind::UploadingFile || type == MsgKind::UploadingImage;
}

// The kinds that can show an avatar and a name; measureInto gives them to such a row only when it
// is not the user's own. For these kinds a null avatar rectangle therefore marks an own row, and
// the painters go by that.
bool hasSender(int type)
{
    return type == MsgKind::Text || type == MsgKind::File || type == MsgKind::Deleted;
}

// A row whose bubble shows a vote block in place of its text.
bool showsVote(const msg_info& m)
{
    // A pending row is not asked for an end time: a title is enough, as in paintPendingRow, which
    // looks at the title alone.
    return IsVoteMessage(m) || (isPending(m.type) && !m.vote.title.isEmpty());
}

// A deleted vote keeps its block, with another icon and second line, but loses its option line and
// the strip that would lead to it.
bool voteDeleted(const msg_info& m)
{
    return m.vote.status == QLatin1String("NO");
}

bool voteEnded(const msg_info& m)
{
    return m.vote.status == QLatin1String("END");
}

// The row shows only the head of its text: the service sent no more, or
// the whole text would make the row taller than the list can lay out.
bool showsHead(const msg_info& m, const MsgRowGeometry& g)
{
    // The second half needs a measured geometry: messageHead comes from measureTexts, so g must
    // have its texts before this is asked.
    return m.isTruncated || g.texts[0].messageHead >= 0;
}

bool hasActionStrip(const msg_info& m, const MsgRowGeometry& g)
{
    return showsHead(m, g) || (showsVote(m) && !voteDeleted(m));
}

bool answers(const msg_info& m)
{
    // A deleted message loses its quoted block though the record still names the parent. The
    // measure, the documents and the painter all ask here, so they agree on it.
    return m.parentMsg.msg != 0 && m.type != MsgKind::Deleted;
}

// measureTexts, measureInto and buildDocuments all go by this, so the sizes, row heights and
// documents they make match the record's buttons one for one.
bool hasButtons(const msg_info& m)
{
    return !m.extras.msgButtons.isEmpty() && m.type != MsgKind::Deleted;
}

qint64 myUserId()
{
    return Header()->MyUserId();
}

// The texts of the free functions here, under the MsgListItemDelegate context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(MsgListItemDelegate)
};

QRect textBounds(int points, bool bold, const QRect& rect, int flags, const QString& text)
{
    return TextBoundingRectBySize(points, bold, rect, flags, text);
}

// The answer block's title font: 8 points, scaled like the other texts (the
// block never grows past a text's width: the title is elided to it).
QFont answerTitleFont()
{
    return AppFont().SetPointSize(8, true).ToFont();
}

// The inclusive-edge rectangle from (x1, y1) to (x2, y2).
QRect edges(int x1, int y1, int x2, int y2)
{
    // QRect counts its right and bottom edges as part of itself, so edges(0, 0, 9, 4) is 10 wide
    // and 5 high.
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Where a date, notice or read-marker row's text stands in its row.
QRect lineRowTextBox(const QRect& row)
{
    // Top and bottom both move down by 15, so the box keeps the row's height and only starts
    // lower. The measure adds 30 to the text's height, 15 above it and 15 below.
    const int side = DpiScaled(10);
    const int top = DpiScaled(15);
    return edges(row.left() + side, row.top() + top, row.right() - side, row.bottom() + top);
}

// The first 100 characters of a button's text, "..." when cut.
QString buttonText(const extra_button_info& button)
{
    // A text of 101 characters shows 100 and the dots; one of exactly 100 is left alone. The
    // measure and the document both take the text from here, or the height reserved would not fit
    // what is drawn.
    if (button.button_text.size() <= kMaxButtonChars)
        return button.button_text;
    return button.button_text.left(kMaxButtonChars) + QStringLiteral("...");
}

// One line that tells the vote's state. Deletion is tested first, then the end; a vote with
// neither status shows its deadline.
QString voteSecondLine(const msg_info& m)
{
    if (voteDeleted(m))
        return MsgListModel::DeletedVoteText();
    if (voteEnded(m))
        return Texts::tr("Vote has been ended. Check out the results.");
    return Texts::tr("%0 deadline").arg(DateTimeText(m.vote.endTime));
}

// Names the options switched on with YES, in the order of the record's list; an option type not
// known here adds nothing. An empty answer also decides the height: measureInto then adds no third
// line and drawVoteBlock draws none.
QString voteOptionLine(const msg_info& m)
{
    if (voteDeleted(m) || voteEnded(m))
        return QString();
    QStringList options;
    for (const vote_option_info& option : m.vote.voteOptionInfoList) {
        if (option.status != QLatin1String("YES"))
            continue;
        if (option.optionType == QLatin1String("ITEM_ADD"))
            options << Texts::tr("Optional items Available");
        else if (option.optionType == QLatin1String("MULTI_CHOICE"))
            options << Texts::tr("MultiChoice");
        else if (option.optionType == QLatin1String("ANONYMOUS"))
            options << Texts::tr("AnonymousVote");
    }
    return ListText(options);
}

using TextSize = MsgTextSize;

// Two measures of one layout: the rectangle the text really covers, which lets a bubble shrink
// round a short line, and the whole document's height, by which buttons and quotes are stacked and
// long texts are cut.
TextSize documentSize(QTextDocument* doc)
{
    return { DocumentUsedRect(doc).size(), int(doc->size().height()) };
}

// The same for a text whose document would hold nothing but the plain text:
// laid out line by line, without the document (a fraction of its cost).
TextSize plainSize(const QString& text, const QFont& font, int width)
{
    // The height is cut to a whole number as documentSize cuts it, so that 40.8 becomes 40 by
    // either route.
    const QSizeF size = PlainTextLayoutSize(text, font, width);
    return { QRectF(QPointF(0, 0), size).toRect().size(), int(size.height()) };
}

// One switch for all delegates, since it lives at file level. When on, plainText answers no for
// every text and each one is measured through a document; geometries measured before are not
// thrown away by it.
bool measureByDocuments = false;

// A text whose document is only its plain text in the row's font: no emoji
// images, and (for a message) no feed tags or addresses made into links.
bool plainText(const QString& text)
{
    return !measureByDocuments && IsPlainLayoutText(text) && !ContainsEmoji(text);
}

bool plainMessage(const QString& text)
{
    return plainText(text) && !text.contains(QLatin1String("#{")) && !text.contains(QLatin1String("://"))
        && !text.contains(QLatin1String("www."));
}

// The row's text font, as setPlainDocument gives it to a document.
QFont rowTextFont()
{
    return AppFont().ToFont();
}

// The message's text, or its first head characters (>= 0).
QString messageText(const msg_info& message, int head = -1)
{
    // The fixed text replaces a deleted message's content here, before anything else is done with
    // it. The dots are added once, whichever side cut the text, and after the cut, so head counts
    // characters of the text alone.
    QString text = message.type == MsgKind::Deleted ? MsgListModel::DeletedMessageText() : message.content;
    if (head >= 0)
        text.truncate(head);
    if (message.isTruncated || head >= 0)
        text += QStringLiteral("...");
    return text;
}

// Tag braces go before the cut, so head counts characters of the stripped text. measureTexts
// strips its own copy in the same way before it asks headWithin for a length.
QString quotedText(const msg_info& m, int head = -1)
{
    QString quoted = m.parentMsg.content;
    StripTagBraces(&quoted);
    if (head >= 0)
        quoted.truncate(head);
    if (m.parentMsg.isTruncated || head >= 0)
        quoted += QStringLiteral("...");
    return quoted;
}

// Where a text may be cut at or before length: not inside a surrogate pair
// nor inside a feed tag ("#{", digits, "}"), which would show its markup.
int cutPoint(const QString& text, int length)
{
    // For "ab#{12}cd" a length of 5 falls inside the tag, which starts at 2 and closes at 6, so
    // the cut moves back to 2. A length of 7 takes the whole tag and stays. An opening without a
    // closing brace is ordinary text and moves nothing.
    length = qBound(0, length, text.size());
    // Half a surrogate pair is no character; the cut moves one unit back and leaves the whole pair
    // out.
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    const int open = length > 0 ? text.lastIndexOf(QLatin1String("#{"), length - 1) : -1;
    if (open >= 0 && text.indexOf(QLatin1Char('}'), open) >= length)
        length = open;
    return length;
}

// The length of the text's head that, with "..." after it, lays out no
// taller than bound; -1 when the whole text (height tall) fits. Heights
// grow about as the text does, so a proportional guess or two suffices.
template<class Measure> int headWithin(const QString& text, int height, int bound, const Measure& measure)
{
    // height must be the height of the whole text as measure gives it. The usual message fits and
    // leaves here, without another measure.
    if (height <= bound)
        return -1;
    int length = text.size();
    for (int tries = 0; tries < 16 && length > 0; ++tries) {
        // A text of 10000 characters, 48000 tall, with a bound of 24000 is tried at 10000 * 24000
        // / 48000 * 0.95 = 4750. Since height is above bound, each guess is shorter than the last;
        // the 5 % off makes the first one likely to fit. The product is taken in double, as an int
        // could overflow.
        length = cutPoint(text, int(double(length) * bound / qMax(1, height) * 0.95));
        height = measure(length).height;
        if (height <= bound)
            return length;
    }
    // Reached when sixteen guesses did not fit or the cut fell back to the start, as with a tag at
    // the very head. Only the dots are shown then.
    return 0;
}

// A plain-text document in the row's text font: emoji become images, and
// nothing in the text is read as markup.
void setPlainDocument(QTextDocument* doc, const QString& text, int width)
{
    // A document has a margin of its own by default, which would shift the text from the place the
    // row gives it and add to the size measured.
    doc->setDocumentMargin(0);
    // The application's font carries the text size already.
    doc->setDefaultFont(AppFont().ToFont());
    doc->setTextWidth(width);
    doc->setPlainText(text);
    InsertEmojiImages(doc, DpiScaled(kEmojiSize), DpiScaled(kEmojiSize));
}

// Merging changes the foreground alone and leaves the rest of each character's format, emoji
// images included, as it was.
void colourDocument(QTextDocument* doc, const QColor& colour)
{
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(colour);
    all.mergeCharFormat(format);
}

void centreDocument(QTextDocument* doc)
{
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    doc->setDefaultTextOption(option);
}

// Layout inputs of a record: what the row's measure reads. Strings compare
// in constant time while they are shared with the kept copy; containers
// without a comparison compare by their shared data.
// Equal texts; the kept copy still sharing the record's text is equal
// without reading it.
bool sameText(const QString& a, const QString& b)
{
    // An unchanged record still shares its characters with the kept copy, so the first half
    // settles the usual case; the characters are compared only when pointer or length differ.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool sameInputs(const msg_info& a, const msg_info& b)
{
    // Whatever measureInto reads of a record must be listed here, or a change of it would leave
    // the old layout standing. What the painter alone reads, such as the creation time, is not
    // needed: it is read afresh at each paint. A button list rebuilt with equal content counts as
    // changed, which costs no more than one measure.
    return a.type == b.type && a.user == b.user && a.team == b.team && a.isTruncated == b.isTruncated
        && sameText(a.content, b.content) && a.fromuser == b.fromuser && a.users == b.users
        && a.file.type == b.file.type && sameText(a.file.name, b.file.name) && a.file.size == b.file.size
        && a.file.owner == b.file.owner && sameText(a.file.id, b.file.id)
        && a.file.thumbnail.width == b.file.thumbnail.width
        && a.file.thumbnail.height == b.file.thumbnail.height
        && a.extras.msgButtons.constData() == b.extras.msgButtons.constData()
        && a.extras.msgButtons.size() == b.extras.msgButtons.size() && a.parentMsg.msg == b.parentMsg.msg
        && a.parentMsg.user == b.parentMsg.user && sameText(a.parentMsg.content, b.parentMsg.content)
        && a.parentMsg.isTruncated == b.parentMsg.isTruncated && sameText(a.vote.title, b.vote.title)
        && a.vote.endTime == b.vote.endTime && sameText(a.vote.status, b.vote.status)
        && a.vote.voteOptionInfoList.constData() == b.vote.voteOptionInfoList.constData();
}

// A row being uploaded holds a local path as its content. -1 stands for a missing file or a path
// that is no file; such a row gets no bubble and is not painted.
qint64 localFileSize(const msg_info& m)
{
    const QFileInfo info(m.content);
    return info.isFile() ? info.size() : -1;
}

// Looked up under the whole path, then under the bare file name. Null when neither is known, and
// the row then falls back to a file icon in a bubble.
QPixmap localThumbnail(const msg_info& m)
{
    QPixmap pixmap = PixPool::Instance()->LocalPixmap(m.content);
    if (pixmap.isNull())
        pixmap = PixPool::Instance()->LocalPixmap(QFileInfo(m.content).fileName());
    return pixmap;
}

} // namespace

// The documents of one row as the painter lays them out.
struct MsgListItemDelegate::Documents
{
    // Serial of the geometry these were built from. Each measure takes a new number, so documents
    // of an earlier width or cut are told apart by one comparison.
    int serial = 0;
    // The colour of buttons of type "text" depends on this, so documents built for the other value
    // cannot be used again.
    bool chatOwner = false;
    std::unique_ptr<QTextDocument> message;
    // Gathered while the message's feed tags were converted, and kept so that MessageDocument can
    // hand them out without building the document again.
    QVector<TagRange> tags;
    std::unique_ptr<QTextDocument> answer;
    // One for each of the record's buttons, in the same order, so that one index fits both.
    std::vector<std::unique_ptr<QTextDocument>> buttons;
};

// The pictures are loaded once, and their sizes are part of the layout: the skins set the smallest
// bubble, the icons the widths of file boxes and the heights of buttons and votes.
MsgListItemDelegate::MsgListItemDelegate(MsgListView* view) : QStyledItemDelegate(view), view_(view)
{
    loadingImage_ = ShrinkPixmapToFit(ResourcePixmap(QStringLiteral("loading.png")),
                                      QSize(DpiScaled(20), DpiScaled(20)));
    ownSkin_ = ResourcePixmap(QStringLiteral("bg_chat_blue.png"));
    otherSkin_ = ResourcePixmap(QStringLiteral("bg_chat_white.png"));
    defaultProfile_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    fileIcon_ = ResourcePixmap(QStringLiteral("icon_chat_file.png"));
    fileErrorIcon_ = ResourcePixmap(QStringLiteral("icon_chat_file_error.png"));
    cancelImage_ = ResourcePixmap(QStringLiteral("btn_close_circle.png"));
    // With this custom type the sending icon stays null; a row being sent then shows none, and
    // paintPendingRow tests for that.
    const AppConfig* config = AppConfig::instance();
    if (!config || config->customType != 3)
        sendingIcon_ = ResourcePixmap(QStringLiteral("icon_chat_loading.png"));
    failedIcon_ = ResourcePixmap(QStringLiteral("icon_error.png"));
    deletedIcon_ = ResourcePixmap(QStringLiteral("icon_noti.png"));
    botLinkIcon_ = ResourcePixmap(QStringLiteral("icon_bot_link.png"));
    const QString reply = QStringLiteral("btn_chat_reply.png");
    // Three states side by side in one picture, each 28 wide with one column between them: 0 to
    // 27, 29 to 56 and 58 to 85.
    replyNormal_ = ResourcePixmap(reply, QRect(0, 0, 28, 28));
    replyHover_ = ResourcePixmap(reply, QRect(29, 0, 28, 28));
    replyPressed_ = ResourcePixmap(reply, QRect(58, 0, 28, 28));
    voteIcon_ = ResourcePixmap(QStringLiteral("img_vote.png"));
    endedVoteIcon_ = ResourcePixmap(QStringLiteral("img_delete_vote.png"));
}

MsgListItemDelegate::~MsgListItemDelegate() = default;

// The old model is let go first, while model_ still names it: forgetAll clears the layouts in its
// records, and the queue and the documents hold addresses of those records. Null detaches and
// leaves the delegate without a model.
void MsgListItemDelegate::AttachModel(MsgListModel* model)
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    forgetAll();
    model_ = model;
    if (!model)
        return;
    // Both signals come before the rows go. forgetRows depends on that, as it still has to read
    // the records for their addresses and stale flags.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &MsgListItemDelegate::forgetRows);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &MsgListItemDelegate::forgetAll);
}

// Records are kept by address alone, so every trace of one must be gone before it is freed.
// Another record made at the same address could otherwise meet the old one's documents.
void MsgListItemDelegate::forgetRows(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || !model_)
        return;
    // All rows go: dropping everything at once saves a search for each of them. The stale flags
    // need no clearing, since they go with the records.
    if (first == 0 && last >= model_->rowCount() - 1) {
        forgetQueueAndDocuments();
        return;
    }
    // A row's layout goes with it; the queue must not reach it after.
    const bool queued = staleHead_ < staleQueue_.size();
    // Filled only while entries wait in the queue, so that a single pass can take them all out.
    // Searching the queue for each row would cost rows times entries.
    QSet<const msg_info*> gone;
    for (int row = first; row <= last; ++row) {
        const msg_info* key = model_->MessageAtRow(row);
        if (!key)
            continue;
        // staleCount_ counts the flagged records, so it drops when one of them goes. Left too
        // high, it would make MeasureStaleRows report work to do until the queue ran out.
        if (MsgListModel::LayoutOf(*key).stale)
            --staleCount_;
        if (queued)
            gone.insert(key);
        if (documents_.remove(key))
            documentOrder_.removeOne(key);
    }
    // Entries before staleHead_ are done with and not read again. Only those from there on are
    // searched, and staleHead_ stays right because nothing before it moves.
    if (!gone.isEmpty())
        staleQueue_.erase(std::remove_if(staleQueue_.begin() + staleHead_, staleQueue_.end(),
                                         [&gone](const msg_info* r) { return gone.contains(r); }),
                          staleQueue_.end());
}

void MsgListItemDelegate::forgetAll()
{
    // Stale flags and the queue go together.
    if (model_)
        model_->ForgetRowLayouts();
    forgetQueueAndDocuments();
}

// Leaves the stale flags in the records alone. Where the records live on, the flags must be
// cleared too, as forgetAll does: sizeHint does not queue a record that is already flagged.
void MsgListItemDelegate::forgetQueueAndDocuments()
{
    staleQueue_.clear();
    staleHead_ = 0;
    staleCount_ = 0;
    documents_.clear();
    documentOrder_.clear();
}

int MsgListItemDelegate::CachedRowCount() const
{
    return model_ ? model_->MeasuredRowCount() : 0;
}

// Drops what was made from the pictures as well as the layouts; the pictures loaded by the
// constructor stay.
void MsgListItemDelegate::ClearCache()
{
    forgetAll();
    skins_.clear();
    skinOrder_.clear();
    roundAvatars_.clear();
    thumbnails_.clear();
}

// ---- state

void MsgListItemDelegate::SetReadStatus(const get_messages_status_Ret& status)
{
    readStatus_ = status;
}

// A highlight is set in a heavier weight and can move line breaks, so the new serial puts every
// kept layout out of date. Rows are measured again when they are next asked for; setting the same
// text twice costs nothing.
void MsgListItemDelegate::SetHighlightText(const QString& text)
{
    if (text == highlight_)
        return;
    highlight_ = text;
    ++highlightSerial_;
}

// The first range that holds the message's number wins, both ends included: a range of 10 to 20
// covers messages 10 and 20. In no range, the text is empty, and drawTimeAndCount then draws no
// count.
QString MsgListItemDelegate::UnreadCountText(const msg_info& message) const
{
    const quint64 id = quint64(message.msg);
    for (const message_status_info& range : readStatus_.counts) {
        if (quint64(range.msgstart) <= id && id <= quint64(range.msgend))
            return QStringLiteral("%0").arg(range.cnt);
    }
    return QString();
}

// ---- upload progress

void MsgListItemDelegate::UploadProgress(UploadState& state, const QString&, qint64 sent, qint64 total,
                                         bool* cancel)
{
    // A cancel reaches the uploader only through the next report of progress. It is tested before
    // the row, so that an upload whose row is gone can still be stopped.
    if (state.cancelled) {
        if (cancel)
            *cancel = true;
        return;
    }
    if (!state.row.isValid())
        return;
    // Zero of zero starts the count afresh; a total of 0 makes drawUploadProgress show an empty
    // track.
    if (sent == 0 && total == 0) {
        state.sent = 0;
        state.total = 0;
        return;
    }
    // Negative numbers become 0 before the change to unsigned, where -1 would turn into a huge
    // count.
    state.sent = quint64(qMax<qint64>(0, sent));
    state.total = quint64(qMax<qint64>(0, total));
    // The bar is painted by the view that is the parent of the row's model. With another parent
    // the numbers are stored and nothing is repainted.
    if (auto* view = qobject_cast<MsgListView*>(state.row.model()->parent()))
        view->viewport()->update();
    if (cancel)
        *cancel = state.cancelled;
}

void MsgListItemDelegate::UploadProgressCallback(void* data, QString name, qint64 sent, qint64 total,
                                                 bool* cancel)
{
    // data is the address of an UploadState, which must live as long as reports can come. Null is
    // passed over and leaves cancel as it was.
    if (data)
        UploadProgress(*static_cast<UploadState*>(data), name, sent, total, cancel);
}

// ---- common measures

const msg_info* MsgListItemDelegate::recordOf(const QModelIndex& index) const
{
    if (!index.isValid() || !index.model())
        return nullptr;
    // An index of the attached model takes the short way. One of another MsgListModel still gives
    // its record, and one of any other model gives null.
    const MsgListModel* own = model_.data();
    if (own && index.model() == own)
        return own->MessageAt(index);
    const auto* model = qobject_cast<const MsgListModel*>(index.model());
    return model ? model->MessageAt(index) : nullptr;
}

int MsgListItemDelegate::viewportWidth() const
{
    return view_ ? view_->viewport()->width() : 0;
}

int MsgListItemDelegate::MaxBubbleWidth() const
{
    return viewportWidth() - DpiScaled(kSideRoom);
}

// For a row being sent or uploaded the kind decides and the user field is not read. A user of 0 is
// never own, not even if the signed-in id were 0 too.
bool MsgListItemDelegate::isOwn(const msg_info& message) const
{
    if (isPending(message.type) || isUpload(message.type))
        return true;
    return message.user != 0 && message.user == myUserId();
}

QString MsgListItemDelegate::senderName(const msg_info& m) const
{
    return TeamPool::instance()->GetUserName(quint64(m.team), quint64(m.user));
}

QString MsgListItemDelegate::answerTitle(const msg_info& m) const
{
    // Both the quoted and the answering message must be the user's own. Somebody else's answer to
    // the user's message names the user like anyone else.
    const qint64 me = myUserId();
    if (me != 0 && m.parentMsg.user == me && m.user == me)
        return tr("Answer to my message");
    return tr("Answer to %0 message")
        .arg(TeamPool::instance()->GetUserName(quint64(m.team), quint64(m.parentMsg.user)));
}

// Works out the box a picture will fill from its size alone. A side under 15 after shrinking gives
// a fixed 40 x 40, which does not grow with the DPI. NormalizeThumbnail applies the same limits to
// the picture itself, so the two must change together.
QSize MsgListItemDelegate::ThumbnailSize(int width, int height)
{
    const QSize size = ShrinkSizeToFit(width, height, QSize(DpiScaled(300), DpiScaled(300)));
    if (size.width() < 15 || size.height() < 15)
        return QSize(40, 40);
    return size;
}

// Makes the picture for the box that ThumbnailSize reserves. One that ends up too thin is
// stretched to 40 x 40 and gives up its proportions.
QPixmap MsgListItemDelegate::NormalizeThumbnail(const QPixmap& pixmap)
{
    QPixmap shown = ShrinkPixmapToFit(pixmap, QSize(DpiScaled(300), DpiScaled(300)));
    if (shown.width() < 15 || shown.height() < 15)
        shown = shown.scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return shown;
}

QSize MsgListItemDelegate::thumbnailSourceSize(const msg_info& m, qint64* key) const
{
    // The cache key stands for the pixmap's content: 0 for a null one, another value once a
    // thumbnail is there. That difference is what makes upToDate ask for a new measure.
    const QPixmap pixmap = view_ ? view_->ThumbnailPixmap(m.file) : QPixmap();
    if (key)
        *key = pixmap.cacheKey();
    return pixmap.size();
}

void MsgListItemDelegate::FillMessageDocument(QTextDocument* document, const msg_info& message, int width,
                                              QVector<TagRange>* tagRanges, int head) const
{
    if (!document)
        return;
    // The measure and the painted document are both filled here, so that lines break alike in
    // both. Emoji go in with the plain text, and tags and links are then worked out on the
    // document as it stands. With head at 0 or more, only that many characters and the dots are
    // used.
    setPlainDocument(document, messageText(message, head), width);
    QVector<TagRange> tags;
    ConvertTagTokensInDocument(document, &tags);
    LinkifyDocumentUrls(document);
    MarkTagRanges(document, tags, true);
    // The heavier weight can widen a line, so the highlight has to be in place when the text is
    // measured and not only when it is painted.
    if (!highlight_.isEmpty()) {
        QTextCharFormat format;
        format.setFontWeight(75);
        format.setBackground(kHighlightBackground);
        SetDocumentHighlights(new Highlighter(document), QStringList { highlight_ }, format);
    }
    if (tagRanges)
        *tagRanges = tags;
}

// Works from the geometry's own width and heads, not from the view's present width, so the
// documents are the ones that were measured. Old parts are dropped first; a row that is not
// text-like is left with none.
void MsgListItemDelegate::buildDocuments(Documents& docs, const msg_info& m, const MsgRowGeometry& g) const
{
    const int textWidth = textWidthIn(g.width);
    docs.serial = g.serial;
    docs.chatOwner = view_ && view_->HasOwner();
    docs.tags.clear();
    docs.message.reset();
    docs.answer.reset();
    docs.buttons.clear();
    if (!isTextLike(m.type))
        return;
    docs.message = std::make_unique<MessageTextDocument>();
    FillMessageDocument(docs.message.get(), m, textWidth, &docs.tags, g.texts[0].messageHead);
    if (answers(m)) {
        // The quoted text is the answered message's own plain text: nothing
        // in it is read as markup.
        docs.answer = std::make_unique<MessageTextDocument>();
        setPlainDocument(docs.answer.get(), quotedText(m, g.texts[0].answerHead), textWidth);
        colourDocument(docs.answer.get(), kQuoteColor);
    }
    if (hasButtons(m)) {
        for (const extra_button_info& button : m.extras.msgButtons) {
            auto doc = std::make_unique<MessageTextDocument>();
            setPlainDocument(doc.get(), buttonText(button), textWidth);
            // Only buttons of type "text" are coloured and centred. The others keep the default
            // format, and a "url" button gets its icon from the painter.
            if (button.type == QLatin1String("text")) {
                colourDocument(doc.get(),
                               docs.chatOwner ? QColor(0x00, 0xa8, 0xff) : QColor(0xaa, 0xaa, 0xaa));
                centreDocument(doc.get());
            }
            docs.buttons.push_back(std::move(doc));
        }
    }
}

// ---- measuring a row

MsgTextSizes MsgListItemDelegate::measureTexts(const msg_info& m, int textWidth) const
{
    // Each text measured as its document lays it out; a document is built
    // only for a text that is more than plain text.
    MsgTextSizes sizes;
    // The three things besides the record on which the sizes depend. measureInto compares them
    // before it uses a kept set again.
    sizes.textWidth = textWidth;
    sizes.textScale = AppFont::TextScale();
    sizes.highlightSerial = highlightSerial_;
    const QFont font = rowTextFont();
    const auto measure = [&](const QString& text) {
        if (plainText(text))
            return plainSize(text, font, textWidth);
        MessageTextDocument doc;
        setPlainDocument(&doc, text, textWidth);
        return documentSize(&doc);
    };
    const auto measureMessage = [&](int head) {
        const QString text = messageText(m, head);
        if (highlight_.isEmpty() && plainMessage(text))
            return plainSize(text, font, textWidth);
        MessageTextDocument doc;
        FillMessageDocument(&doc, m, textWidth, nullptr, head);
        return documentSize(&doc);
    };
    sizes.message = measureMessage(-1);
    // A deleted message shows a fixed text and a vote shows its block in place of the text, so
    // neither is cut here.
    if (m.type != MsgKind::Deleted && !showsVote(m)) {
        sizes.messageHead = headWithin(m.content, sizes.message.height, kTallestText, measureMessage);
        // The kept size must be that of the cut text with its dots, since buildDocuments will make
        // the document from the same head.
        if (sizes.messageHead >= 0)
            sizes.message = measureMessage(sizes.messageHead);
    }
    if (hasButtons(m)) {
        for (const extra_button_info& button : m.extras.msgButtons)
            sizes.buttons.append(measure(buttonText(button)));
    }
    if (answers(m)) {
        sizes.answer = measure(quotedText(m));
        const auto measureQuote = [&](int head) { return measure(quotedText(m, head)); };
        QString quoted = m.parentMsg.content;
        StripTagBraces(&quoted);
        sizes.answerHead = headWithin(quoted, sizes.answer.height, kTallestQuote, measureQuote);
        if (sizes.answerHead >= 0)
            sizes.answer = measureQuote(sizes.answerHead);
    }
    return sizes;
}

void MsgListItemDelegate::measureInto(MsgRowGeometry& g, const msg_info& m, int width) const
{
    // The record may still stand in the queue. It is enough to count it off here, as the reset
    // below takes the flag with it and MeasureStaleRows passes over entries that are not stale.
    if (g.stale)
        --staleCount_;
    // The texts' sizes of the record as it stands outlive the measure.
    MsgTextSizes texts[2];
    // Taken out before g is reset. When the record itself has changed, both sets are worthless and
    // are left behind.
    if (sameInputs(g.inputs, m)) {
        texts[0] = std::move(g.texts[0]);
        texts[1] = std::move(g.texts[1]);
    }
    g = MsgRowGeometry();
    g.width = width;
    g.inputs = m;
    g.textScale = AppFont::TextScale();
    g.highlightSerial = highlightSerial_;
    // A new number for each measure, even one with the same outcome, so that documentsFor rebuilds
    // what belongs to an earlier one.
    g.serial = nextSerial_++;
    // Stays (-1, -1) when the row has no such block; AnswerBlockSize and ExtrasSize hand it out as
    // that answer.
    g.answerSize = QSize(-1, -1);
    g.extrasSize = QSize(-1, -1);

    const bool own = isOwn(m);
    const Padding pad = padding(own);
    const int maxBubble = width - DpiScaled(kSideRoom);
    const int rowRight = width - 1;
    const QRect viewportRect(0, 0, width, kTall);
    const QPixmap& skin = own ? ownSkin_ : otherSkin_;
    const int strip = DpiScaled(kStripHeight);
    const int rowGap = DpiScaled(15); // below every message row
    const int iconGap = DpiScaled(9); // a file's icon and its name

    int nameBlock = 0;
    // The name is kept as it was measured, for namesChanged to compare later. nameBlock, the
    // name's height and 5 more, is what it adds to the row's height above the bubble.
    if (!own && hasSender(m.type)) {
        g.senderName = senderName(m);
        g.avatar = QRect(DpiScaled(12), 0, DpiScaled(43), DpiScaled(43));
        const int flags = Qt::AlignLeft | Qt::AlignTop;
        nameBlock = textBounds(9, true, viewportRect, flags, g.senderName).height() + DpiScaled(5);
        g.name = textBounds(9, true, QRect(g.avatar.right() + DpiScaled(8), g.avatar.top(), width, kTall),
                            flags, g.senderName);
    }
    // Where a bubble of that size stands on its side.
    const auto place = [&](int w, int h) {
        // With a viewport of 600 and a bubble 200 wide, rowRight is 599 and the left edge 599 - 10
        // - 200 + 1 = 390, so the bubble ends at 589, 10 short of the row's edge.
        if (own)
            return QRect(rowRight - DpiScaled(10) - w + 1, 0, w, h);
        // At 100 % the avatar covers x = 12 to 54, so the bubble starts at 58, below the name.
        return QRect(g.avatar.right() + DpiScaled(4), g.name.bottom() + DpiScaled(5), w, h);
    };
    // The strip keeps clear of the bubble's tail.
    const auto placeStrip = [&](const QRect& bubble, int extrasHeight) {
        // The strip lies directly above the extra buttons, or at the bubble's foot when there are
        // none. The 5 kept free are on the right for an own bubble and on the left for another's.
        const int bottom = bubble.bottom() - extrasHeight;
        const int tail = DpiScaled(5);
        if (own)
            return edges(bubble.left(), bottom - strip + 1, bubble.right() - tail, bottom);
        return edges(bubble.left() + tail, bottom - strip + 1, bubble.right(), bottom);
    };

    if (isTextLike(m.type)) {
        const int textWidth = textWidthIn(width);
        const auto fits = [&](const MsgTextSizes& t) {
            return t.textWidth == textWidth && t.textScale == AppFont::TextScale()
                && t.highlightSerial == highlightSerial_;
        };
        // Two sets of text sizes are kept, the current one and the one before. A list that goes
        // back and forth between two widths, as when a scroll bar comes and goes, swaps them and
        // measures no text.
        if (fits(texts[0])) {
            g.texts[0] = std::move(texts[0]);
            g.texts[1] = std::move(texts[1]);
        } else if (fits(texts[1])) {
            g.texts[0] = std::move(texts[1]);
            g.texts[1] = std::move(texts[0]);
        } else {
            g.texts[0] = measureTexts(m, textWidth);
            // The set that was current becomes the older one; the oldest is dropped.
            g.texts[1] = std::move(texts[0]);
        }
        const MsgTextSizes& sizes = g.texts[0];
        const TextSize& message = sizes.message;
        const bool vote = showsVote(m);
        QSize content = message.used;
        if (vote) {
            // The block is as tall as its icon beside the title, and as wide
            // as the title standing beside the icon.
            const QString title = QStringLiteral("[Vote] %0").arg(m.vote.title);
            const QRect titleBox = textBounds(10, true, viewportRect, Qt::AlignLeft | Qt::AlignTop, title);
            const QRect second
                = textBounds(9, false, viewportRect, Qt::AlignLeft | Qt::AlignTop, voteSecondLine(m));
            // The title counts for at most 250 design pixels, so a long one does not widen the
            // bubble to its full length.
            const int titleWidth = voteIcon_.width() + DpiScaled(5) + qMin(titleBox.width(), DpiScaled(250));
            // With a title 16 high, an icon of 30 and a second line of 14 this gives 30 + 10 + 14
            // = 54, and 68 with an option line.
            int height = qMax(titleBox.height(), voteIcon_.height()) + DpiScaled(10) + second.height();
            if (!voteOptionLine(m).isEmpty())
                height += second.height();
            // Never wider than a text of the bubble: the painter elides
            // the lines, so a large text scale keeps the bubble in the row.
            content = QSize(qMin(qMax(second.width(), titleWidth), textWidthIn(width)), height);
            g.voteSize = content;
        }
        int w = content.width();
        int h = content.height();
        int extrasHeight = 0;
        if (hasButtons(m)) {
            int widest = 0;
            for (int i = 0; i < m.extras.msgButtons.size(); ++i) {
                const extra_button_info& button = m.extras.msgButtons.at(i);
                const TextSize& size = sizes.buttons.at(i);
                int bw = size.used.width();
                if (button.type == QLatin1String("url"))
                    bw += botLinkIcon_.width() + DpiScaled(6);
                // A button row is as high as the taller of its text and the link icon, plus 21: a
                // text of 14 and an icon of 20 give 41. The icon counts for buttons without one
                // too, so rows with short texts are equally high.
                const int bh = qMax(size.height, botLinkIcon_.height()) + DpiScaled(21);
                widest = qMax(widest, bw);
                extrasHeight += bh;
                g.extrasRowHeights.append(bh);
            }
            g.extrasSize = QSize(widest, extrasHeight);
            w = qMax(w, widest);
            h += extrasHeight;
        }
        int answerHeight = 0;
        if (answers(m)) {
            g.answerTitle = answerTitle(m);
            const QRect title = TextBoundingRect(answerTitleFont(), viewportRect,
                                                 Qt::AlignLeft | Qt::AlignTop, g.answerTitle);
            const TextSize& answer = sizes.answer;
            const QSize quoted = answer.used;
            // 20 above the quote for the title and 20 below it, with the dividing line that
            // drawAnswerBlock puts in the middle of the lower part.
            answerHeight = answer.height + DpiScaled(40);
            // Never wider than a text of the bubble: the title is elided to it.
            g.answerSize
                = QSize(qMin(qMax(title.width() + pad.left + pad.right, quoted.width()), textWidthIn(width)),
                        answerHeight);
            w = qMax(w, g.answerSize.width());
            h += answerHeight;
        }
        w += pad.left + pad.right;
        h += pad.top + pad.bottom;
        if (hasActionStrip(m, g))
            h += strip;
        QRect bubble = place(w, h);
        // A bubble is never smaller than its skin, since drawBubble sets whole corners at each
        // end. It grows away from the side it stands on: to the left for an own one, to the right
        // for another's.
        if (bubble.width() < skin.width()) {
            if (own)
                bubble.setLeft(bubble.right() - skin.width() + 1);
            else
                bubble.setRight(bubble.left() + skin.width() - 1);
        }
        if (bubble.height() < skin.height())
            bubble.setBottom(bubble.top() + skin.height() - 1);
        // The deleted mark gets its room in front of the text. The bubble widens by that amount
        // and the content starts later by as much, so the text keeps its full width.
        const int deletedMark = deletedIcon_.width() + DpiScaled(10);
        if (m.type == MsgKind::Deleted) {
            if (own)
                bubble.setLeft(bubble.left() - deletedMark);
            else
                bubble.setRight(bubble.right() + deletedMark);
        }
        g.bubble = bubble;
        g.content = bubble.adjusted(pad.left, pad.top, -pad.right, -pad.bottom);
        if (m.type == MsgKind::Deleted && !vote)
            g.content.setLeft(g.content.left() + deletedMark);
        // The quoted block stands above the message's own text, so the text starts lower by its
        // height, which is 0 without an answer.
        g.textTop = bubble.top() + pad.top + answerHeight;
        if (extrasHeight > 0)
            g.extrasRect
                = edges(bubble.left(), bubble.bottom() - extrasHeight, bubble.right(), bubble.bottom());
        g.actionStrip = placeStrip(bubble, extrasHeight);
        // The button is for messages of kind Text alone. It stands outside the bubble near its
        // foot, on the side where the time is shown otherwise.
        if (m.type == MsgKind::Text) {
            const QSize size = replyNormal_.size();
            const int bottom = bubble.bottom() - 1;
            const int left = own ? bubble.left() - DpiScaled(10) - 1 - size.width() + 1
                                 : bubble.right() + DpiScaled(10) + 1;
            g.replyButton = QRect(left, bottom - size.height() + 1, size.width(), size.height());
        }
        // Pending rows are own ones, so the icon goes to the left of the bubble.
        if (isPending(m.type)) {
            const QSize size = m.type == MsgKind::SendingText ? sendingIcon_.size() : failedIcon_.size();
            g.stateIcon
                = QRect(bubble.left() - DpiScaled(5) - size.width() + 1,
                        bubble.bottom() - DpiScaled(2) - size.height() + 1, size.width(), size.height());
        }
        const int docHeight = message.height;
        // The height is added up from the same parts as the bubble, with the name above and the
        // gap below, and is not read off the bubble. A part added to one sum must be added to the
        // other.
        if (m.type == MsgKind::Text) {
            const int actions = hasActionStrip(m, g) ? strip : 0;
            g.height = nameBlock + content.height() + pad.top + pad.bottom + actions + answerHeight
                + extrasHeight + rowGap;
        } else if (m.type == MsgKind::Deleted) {
            g.height = nameBlock + docHeight + pad.top + pad.bottom + rowGap;
        } else {
            const int body = vote ? content.height() : docHeight;
            g.height = body + pad.top + pad.bottom + (showsHead(m, g) ? strip : 0) + answerHeight
                + extrasHeight + rowGap;
        }
        return;
    }

    switch (m.type) {
    case MsgKind::File: {
        if (m.file.type == 1) {
            const int flags = Qt::AlignLeft | Qt::AlignTop;
            const QRect name = textBounds(9, true, viewportRect, flags, m.file.name);
            int nameWidth = name.width();
            // In a list 400 wide at 100 % the widest bubble is 260. With an icon of 40, a name may
            // take 260 - 25 - 40 - 9 = 186; a longer one counts as 186 here and is elided to the
            // same room by paintFileRow.
            if (maxBubble < fileIcon_.width() + pad.left + pad.right + nameWidth + iconGap)
                nameWidth = maxBubble - pad.left - pad.right - fileIcon_.width() - iconGap;
            const QRect size = textBounds(8, false, viewportRect, flags,
                                          FileSizeText(quint64(qMax<qint64>(0, m.file.size))));
            // At least 150 wide, but never past the widest bubble (a narrow list at a large scale).
            const int room = qMax(0, maxBubble - fileIcon_.width() - pad.left - pad.right - iconGap);
            const int w = qMin(qMax(qMax(nameWidth, size.width()), DpiScaled(150)), room);
            g.bubble = place(w + fileIcon_.width() + pad.left + pad.right + iconGap,
                             name.height() + size.height() + pad.top + pad.bottom + strip + DpiScaled(2));
            g.content = g.bubble.adjusted(pad.left, pad.top, -pad.right, -pad.bottom);
            g.textTop = g.content.top();
            g.actionStrip = placeStrip(g.bubble, 0);
            g.height = nameBlock + name.height() + size.height() + pad.top + pad.bottom + strip + DpiScaled(2)
                + rowGap;
        } else if (m.file.type == 2 || m.file.type == 3) {
            // The thumbnail's key is kept with the layout. When another picture takes its place,
            // upToDate sees a different key and the row gets its new size.
            const QSize source = thumbnailSourceSize(m, &g.thumbnailKey);
            QSize shown = ThumbnailSize(source.width(), source.height());
            // A narrow list shows the picture smaller, so that it stays in the row.
            if (shown.width() > maxBubble && maxBubble >= 40)
                shown = QSize(maxBubble, qMax(1, shown.height() * maxBubble / shown.width()));
            // A 300 x 200 picture in a list whose widest bubble is 260 stands at 260 x 173.
            // Bubble, thumbnail and content are one rectangle, since a picture has neither padding
            // nor skin.
            g.bubble = place(shown.width(), shown.height());
            g.thumbnail = g.bubble;
            g.content = g.bubble;
            g.height = nameBlock + shown.height() + rowGap;
        }
        return;
    }
    case MsgKind::Invite:
    case MsgKind::Exit: {
        g.noticeText
            = m.type == MsgKind::Invite ? MsgListModel::InviteNoticeText(m) : MsgListModel::ExitNoticeText(m);
        // paintNoticeRow wraps the text between the same two margins. With other ones the lines
        // would break elsewhere and the height would not fit.
        const int side = DpiScaled(kNoticeSide);
        const QRect box = textBounds(8, false, QRect(side, 0, width - 2 * side, kTall),
                                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, g.noticeText);
        g.height = box.height() + DpiScaled(27);
        return;
    }
    case MsgKind::ReadMarker:
    case MsgKind::Notice:
    case MsgKind::DateLine: {
        const int side = DpiScaled(10);
        const QRect box = textBounds(8, true, QRect(side, 0, width - 2 * side, kTall),
                                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, m.content);
        g.height = box.height() + DpiScaled(30);
        return;
    }
    case MsgKind::PagingButton:
    case MsgKind::LoadMore:
        g.height = DpiScaled(30);
        return;
    case MsgKind::UploadingFile:
    case MsgKind::UploadingImage: {
        // A file that is gone leaves the row without a bubble, and paintUploadRow draws nothing
        // for it. The size is kept so that upToDate notices when the file changes.
        g.localFileSize = localFileSize(m);
        if (g.localFileSize < 0)
            return;
        if (m.type == MsgKind::UploadingFile) {
            const int flags = Qt::AlignLeft | Qt::AlignTop;
            const QRect name = textBounds(9, true, viewportRect, flags, QFileInfo(m.content).fileName());
            int nameWidth = name.width();
            if (maxBubble < fileIcon_.width() + pad.left + pad.right + nameWidth + iconGap)
                nameWidth = maxBubble - pad.left - pad.right - fileIcon_.width() - iconGap;
            const QRect size
                = textBounds(8, false, viewportRect, flags, FileSizeText(quint64(g.localFileSize)));
            const int w = qMax(nameWidth, size.width());
            g.bubble = place(w + pad.left + pad.right + fileIcon_.width() + iconGap,
                             name.height() + size.height() + pad.top + pad.bottom + DpiScaled(2));
            g.height = name.height() + size.height() + pad.top + pad.bottom + DpiScaled(2) + rowGap;
        } else {
            // An image without a thumbnail gets a plain bubble round the file icon. g.thumbnail
            // then stays null, and by that paintUploadRow chooses between the two.
            const QPixmap thumbnail = localThumbnail(m);
            g.thumbnailKey = thumbnail.cacheKey();
            if (thumbnail.isNull()) {
                g.bubble = place(fileIcon_.width() + pad.left + pad.right,
                                 fileIcon_.height() + pad.top + pad.bottom);
                g.height = rowGap + pad.top + pad.bottom + fileIcon_.height();
            } else {
                const QSize shown = ThumbnailSize(thumbnail.width(), thumbnail.height());
                g.bubble = place(shown.width(), shown.height());
                g.thumbnail = g.bubble;
                g.height = rowGap + shown.height();
            }
        }
        g.content = g.bubble.adjusted(pad.left, pad.top, -pad.right, -pad.bottom);
        const QSize cancel = cancelImage_.size();
        const int top = (2 * g.bubble.bottom() - DpiScaled(29)) / 2 - cancel.height() / 2;
        // The 58 must match drawUploadProgress, which draws the image 4 to the left of a track
        // that begins 54 left of the bubble.
        g.uploadCancel
            = QRect(g.bubble.left() - cancel.width() - DpiScaled(58), top, cancel.width(), cancel.height());
        return;
    }
    default:
        return;
    }
}

void MsgListItemDelegate::MeasureTextsByDocuments(bool on)
{
    measureByDocuments = on;
}

MsgRowGeometry MsgListItemDelegate::MeasureRow(const msg_info& message, int viewportWidth) const
{
    // Measures into a geometry of its own and leaves the record's kept one alone. Nothing is
    // remembered, so each call pays for a whole measure.
    MsgRowGeometry g;
    measureInto(g, message, viewportWidth);
    return g;
}

int MsgListItemDelegate::RowHeightAt(const QModelIndex& index, int viewportWidth) const
{
    const msg_info* record = recordOf(index);
    if (!record)
        return -1;
    // The kept layout serves when it fits this width; otherwise the height is measured aside and
    // not stored. Asking for a width the view does not have thus leaves the rows' layouts as they
    // are.
    const MsgRowGeometry& kept = MsgListModel::LayoutOf(*record);
    int height = upToDate(kept, *record, viewportWidth) ? kept.height : MeasureRow(*record, viewportWidth).height;
    if (height < 0)
        return -1;
    // The last row carries the view's extra space below it. The kept height never includes it,
    // because a row stops being the last when another is added; sizeHint and paint add it in their
    // turn.
    const QAbstractItemModel* model = index.model();
    if (index.row() == model->rowCount() - 1 && qobject_cast<MsgListView*>(model->parent()))
        height += static_cast<MsgListView*>(model->parent())->ExtraBottomSpace();
    return height;
}

// The cheap tests come first, then the record against the copy taken at the last measure, then the
// pictures and files it refers to. Names are not looked at here; paint does that through
// namesChanged.
bool MsgListItemDelegate::upToDate(const MsgRowGeometry& g, const msg_info& m, int width) const
{
    if (g.width != width || g.textScale != AppFont::TextScale() || g.highlightSerial != highlightSerial_
        || !sameInputs(g.inputs, m))
        return false;
    // The signed-in user's own rows stand on the other side.
    if (hasSender(m.type) && g.avatar.isNull() != isOwn(m))
        return false;
    if (m.type == MsgKind::File && (m.file.type == 2 || m.file.type == 3)) {
        qint64 key = 0;
        thumbnailSourceSize(m, &key);
        return key == g.thumbnailKey;
    }
    // Asks the disk each time: a file that grew, shrank or vanished since the measure has another
    // size, -1 when it is gone.
    if (isUpload(m.type)) {
        if (localFileSize(m) != g.localFileSize)
            return false;
        return m.type != MsgKind::UploadingImage || localThumbnail(m).cacheKey() == g.thumbnailKey;
    }
    return true;
}

// Painting and hit tests get a row's layout here, measured on demand and stored with the record.
// The pointer leads to that stored layout, so the next measure of the row overwrites it. A row
// whose measure was put off is measured at once.
const MsgRowGeometry* MsgListItemDelegate::Geometry(const QModelIndex& index) const
{
    const msg_info* record = recordOf(index);
    if (!record)
        return nullptr;
    const int width = viewportWidth();
    MsgRowGeometry& g = MsgListModel::LayoutOf(*record);
    if (!upToDate(g, *record, width))
        measureInto(g, *record, width);
    return &g;
}

// While deferring is on, sizeHint still measures the rows from firstExactRow to lastExactRow, both
// included; those outside may answer with their old height.
void MsgListItemDelegate::SetDeferredMeasure(bool defer, int firstExactRow, int lastExactRow)
{
    deferMeasure_ = defer;
    firstExactRow_ = firstExactRow;
    lastExactRow_ = lastExactRow;
}

// Works off the queue that sizeHint filled, from staleHead_ on, and answers true when no stale row
// is left. After false it has to be called again, or the remaining rows keep heights of the old
// width until something else measures them.
bool MsgListItemDelegate::MeasureStaleRows(int budgetMs)
{
    // The queue holds bare addresses of the model's records, which mean nothing once the model is
    // gone.
    if (!model_)
        forgetQueueAndDocuments();
    QElapsedTimer clock;
    clock.start();
    const int width = viewportWidth();
    // A row is begun only when it would end within the budget, judged by the
    // slowest row of this slice, so that a slice never runs far past it; at
    // least one row is measured.
    const qint64 budget = qint64(budgetMs) * 1000000;
    qint64 slowest = -1;
    while (staleHead_ < staleQueue_.size()) {
        const qint64 started = clock.nsecsElapsed();
        // With a budget of 8 ms, 5.5 gone and a slowest row of 3, the next could end at 8.5, so
        // the slice stops. While slowest is -1 no row has been worked on and the test cannot stop
        // the loop.
        if (slowest >= 0 && started + slowest > budget)
            break;
        const msg_info* record = staleQueue_.at(staleHead_++);
        MsgRowGeometry& g = MsgListModel::LayoutOf(*record);
        // Measured in the meantime through Geometry or sizeHint; the entry is merely left over.
        if (!g.stale)
            continue;
        // The list may have come back to the width the row was measured for. The kept layout is
        // then right again and only the flag goes.
        if (upToDate(g, *record, width)) {
            g.stale = false;
            --staleCount_;
        } else {
            measureInto(g, *record, width);
        }
        slowest = qMax(slowest, clock.nsecsElapsed() - started);
    }
    // Either test alone means the work is done: with no stale row left, the entries still queued
    // were measured another way, and behind an exhausted queue there is nothing to count.
    if (staleCount_ == 0 || staleHead_ >= staleQueue_.size()) {
        staleQueue_.clear();
        staleHead_ = 0;
        staleCount_ = 0;
    }
    return staleCount_ == 0;
}

QSize MsgListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!option.widget || !index.isValid() || !index.model())
        return QSize(-1, -1);
    if (option.rect.right() < option.rect.left() || option.rect.bottom() < option.rect.top())
        return QSize(20, 20);
    const msg_info* record = recordOf(index);
    if (!record)
        return QSize(-1, -1);
    const int width = viewportWidth();
    MsgRowGeometry& g = MsgListModel::LayoutOf(*record);
    int height = -1;
    // Three ways to a height: the kept layout where it still holds, the old height for a row that
    // may wait, or a measure now. Only a change of width can be put off; a row whose content, text
    // scale or highlight changed is measured at once.
    if (upToDate(g, *record, width)) {
        height = g.height;
    } else if (deferMeasure_ && g.width >= 0 && g.width != width && index.model() == model_.data()
               && (index.row() < firstExactRow_ || index.row() > lastExactRow_)
               && upToDate(g, *record, g.width)) {
        // Off screen after a width change: the old height stands in until
        // the row's turn comes.
        if (!g.stale) {
            // The flag keeps a record from being queued twice, however often the list asks. The
            // layout still names its old width, so Geometry does not take it for current.
            g.stale = true;
            ++staleCount_;
            staleQueue_.append(record);
        }
        height = g.height;
    } else {
        measureInto(g, *record, width);
        height = g.height;
    }
    if (height < 0)
        return QSize(-1, -1);
    const QAbstractItemModel* model = index.model();
    if (index.row() == model->rowCount() - 1 && qobject_cast<MsgListView*>(model->parent()))
        height += static_cast<MsgListView*>(model->parent())->ExtraBottomSpace();
    return QSize(width, height);
}

// ---- geometry in viewport coordinates

QRect MsgListItemDelegate::rowRect(const QModelIndex& index) const
{
    return view_ ? view_->visualRect(index) : QRect();
}

QRect MsgListItemDelegate::placed(const QModelIndex& index, QRect MsgRowGeometry::*part) const
{
    // Parts are kept in the row's own coordinates, with the row's top left corner at (0, 0), and
    // are moved to the viewport here. They therefore stay valid while the list scrolls.
    const MsgRowGeometry* g = Geometry(index);
    if (!g || (g->*part).isNull())
        return QRect();
    return (g->*part).translated(rowRect(index).topLeft());
}

QRect MsgListItemDelegate::BubbleRect(const QModelIndex& index) const
{
    const msg_info* m = recordOf(index);
    if (!m || !(isTextLike(m->type) || m->type == MsgKind::File || isUpload(m->type)))
        return QRect();
    return placed(index, &MsgRowGeometry::bubble);
}

QRect MsgListItemDelegate::ContentRect(const QModelIndex& index, const QRect& bubble) const
{
    const MsgRowGeometry* g = Geometry(index);
    if (!g || g->bubble.isNull())
        return QRect();
    const QPoint origin = rowRect(index).topLeft();
    const QRect content = g->content.translated(origin);
    // Without a valid bubble the row's own one counts. Otherwise the insets are read off the kept
    // bubble and applied to the given one: content that starts 14 in from the left still starts 14
    // in.
    if (!bubble.isValid())
        return content;
    // The same insets from another bubble.
    const QRect own = g->bubble.translated(origin);
    return bubble.adjusted(content.left() - own.left(), content.top() - own.top(),
                           content.right() - own.right(), content.bottom() - own.bottom());
}

QRect MsgListItemDelegate::TextRect(const QModelIndex& index) const
{
    const MsgRowGeometry* g = Geometry(index);
    if (!g || g->content.isNull())
        return QRect();
    // Only the top changes: the quoted block is left out, while the lower edge remains that of the
    // content.
    QRect text = g->content;
    text.setTop(g->textTop);
    return text.translated(rowRect(index).topLeft());
}

QSize MsgListItemDelegate::AnswerBlockSize(const msg_info& message) const
{
    if (message.type == MsgKind::Deleted || message.parentMsg.msg == 0)
        return QSize(-1, -1);
    // Measured from scratch on each call; the layout kept with the record is not consulted.
    const MsgRowGeometry g = MeasureRow(message, viewportWidth());
    return g.answerSize;
}

QSize MsgListItemDelegate::VoteBlockSize(const QModelIndex& index, int) const
{
    const MsgRowGeometry* g = Geometry(index);
    return g && g->voteSize.isValid() ? g->voteSize : QSize(-1, -1);
}

QSize MsgListItemDelegate::ExtrasSize(const QModelIndex& index) const
{
    const MsgRowGeometry* g = Geometry(index);
    return g ? g->extrasSize : QSize(-1, -1);
}

QRect MsgListItemDelegate::ExtrasRect(const QModelIndex& index, const QRect& bubble) const
{
    const MsgRowGeometry* g = Geometry(index);
    if (!g || g->extrasRect.isNull())
        return QRect();
    const QRect b = bubble.isValid() ? bubble : g->bubble.translated(rowRect(index).topLeft());
    // The rows' total height is measured up from the bubble's lower edge, as in measureInto, so
    // the area follows whichever bubble is given.
    return edges(b.left(), b.bottom() - g->extrasSize.height(), b.right(), b.bottom());
}

extra_button_info MsgListItemDelegate::ExtrasButtonAt(const QModelIndex& index, const QPoint& point,
                                                      const QRect& extrasRect) const
{
    const msg_info* m = recordOf(index);
    const MsgRowGeometry* g = Geometry(index);
    if (!m || !g || !extrasRect.contains(point))
        return extra_button_info();
    int top = extrasRect.top();
    // Each row owns its upper edge and not its lower one. With the area's top at 100 and rows of
    // 41, y = 140 is the first button and 141 the second. A point in no row gives an empty button.
    for (int i = 0; i < g->extrasRowHeights.size() && i < m->extras.msgButtons.size(); ++i) {
        const int height = g->extrasRowHeights.at(i);
        if (point.y() >= top && point.y() < top + height)
            return m->extras.msgButtons.at(i);
        top += height;
    }
    return extra_button_info();
}

bool MsgListItemDelegate::ShowsHead(const QModelIndex& index) const
{
    const msg_info* m = recordOf(index);
    const MsgRowGeometry* g = Geometry(index);
    return m && g && isTextLike(m->type) && showsHead(*m, *g);
}

QRect MsgListItemDelegate::ActionStripRect(const QModelIndex& index, const QRect& bubble) const
{
    const MsgRowGeometry* g = Geometry(index);
    if (!g || g->actionStrip.isNull())
        return QRect();
    const QPoint origin = rowRect(index).topLeft();
    if (!bubble.isValid())
        return g->actionStrip.translated(origin);
    const QRect own = g->bubble.translated(origin);
    // The strip follows the given bubble's top left corner and keeps its own size, so it fits a
    // bubble moved, not one resized.
    return g->actionStrip.translated(origin + (bubble.topLeft() - own.topLeft()));
}

void MsgListItemDelegate::SplitFileActions(const QRect& strip, QRect* left, QRect* right)
{
    const AppConfig* config = AppConfig::instance();
    const bool twoHalves = config && config->useCloudDrive && config->useDriveSave;
    QRect l = strip;
    QRect r;
    if (twoHalves) {
        // A strip 201 wide from x = 0 gives 0 to 99 and 99 to 198; the halves share column 99,
        // where drawActionStrip draws the line between them. Unless both settings are on, the
        // whole strip is the left part and the right one stays null.
        const int w = strip.width();
        l = edges(strip.left(), strip.top(), strip.left() + w / 2 - 1, strip.bottom());
        r = edges(l.right(), strip.top(), l.right() + w / 2 - 1, strip.bottom());
    }
    if (left)
        *left = l;
    if (right)
        *right = r;
}

QRect MsgListItemDelegate::ReplyButtonRect(const QModelIndex& index) const
{
    return placed(index, &MsgRowGeometry::replyButton);
}

QRect MsgListItemDelegate::AvatarRect(const QModelIndex& index) const
{
    return placed(index, &MsgRowGeometry::avatar);
}

QRect MsgListItemDelegate::NameRect(const QModelIndex& index) const
{
    return placed(index, &MsgRowGeometry::name);
}

QRect MsgListItemDelegate::StateIconRect(const QModelIndex& index) const
{
    return placed(index, &MsgRowGeometry::stateIcon);
}

QRect MsgListItemDelegate::FileUploadCancelRect(const QModelIndex& index) const
{
    const msg_info* m = recordOf(index);
    return m && m->type == MsgKind::UploadingFile ? placed(index, &MsgRowGeometry::uploadCancel) : QRect();
}

QRect MsgListItemDelegate::ImageUploadCancelRect(const QModelIndex& index) const
{
    const msg_info* m = recordOf(index);
    return m && m->type == MsgKind::UploadingImage ? placed(index, &MsgRowGeometry::uploadCancel) : QRect();
}

// ---- kept documents

MsgListItemDelegate::Documents* MsgListItemDelegate::documentsFor(const msg_info* key,
                                                                  const MsgRowGeometry& g) const
{
    // Documents are used again only for the same measure and the same owner state. The pointer
    // belongs to the cache and holds until the row's documents are rebuilt, pushed out or
    // forgotten, so it is meant for immediate use.
    const bool chatOwner = view_ && view_->HasOwner();
    auto it = documents_.find(key);
    if (it != documents_.end() && (*it)->serial == g.serial && (*it)->chatOwner == chatOwner) {
        // A hit moves to the end, and rows drop out from the front. A row asked for several times
        // in a paint is at the end already and needs no search.
        if (documentOrder_.last() != key) {
            documentOrder_.removeOne(key);
            documentOrder_.append(key);
        }
        return it->get();
    }
    auto docs = std::make_shared<Documents>();
    buildDocuments(*docs, *key, g);
    // The new key is added before others are dropped and, being last, cannot be the one to go. A
    // rebuilt entry stands in the order already and must not be added twice.
    if (it == documents_.end()) {
        documentOrder_.append(key);
        while (documentOrder_.size() > kKeptDocuments)
            documents_.remove(documentOrder_.takeFirst());
    }
    documents_.insert(key, docs);
    return docs.get();
}

QTextDocument* MsgListItemDelegate::MessageDocument(const QModelIndex& index,
                                                    QVector<TagRange>* tagRanges) const
{
    const msg_info* m = recordOf(index);
    const MsgRowGeometry* g = Geometry(index);
    if (!m || !g || !isTextLike(m->type))
        return nullptr;
    Documents* docs = documentsFor(m, *g);
    if (tagRanges)
        *tagRanges = docs->tags;
    return docs->message.get();
}

bool MsgListItemDelegate::namesChanged(const MsgRowGeometry& g) const
{
    // Names come from outside the record and can arrive or change while it stays the same, so
    // sameInputs cannot notice. The names used in the measure are compared with the present ones;
    // a part the row does not have is not asked about.
    const msg_info& m = g.inputs;
    if (!g.avatar.isNull() && senderName(m) != g.senderName)
        return true;
    if (!g.answerTitle.isEmpty() && answerTitle(m) != g.answerTitle)
        return true;
    if (m.type == MsgKind::Invite)
        return MsgListModel::InviteNoticeText(m) != g.noticeText;
    if (m.type == MsgKind::Exit)
        return MsgListModel::ExitNoticeText(m) != g.noticeText;
    return false;
}

// ---- painting

void MsgListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (!painter || !index.isValid() || !index.model() || !option.widget)
        return;
    const QRect row = option.rect;
    if (row.right() < row.left() || row.bottom() < row.top())
        return;
    const msg_info* m = recordOf(index);
    // The kinds run from LoadMore, -10, to Deleted, 5, without 0. Any other value is not painted.
    if (!m || m->type == 0 || m->type < MsgKind::LoadMore || m->type > MsgKind::Deleted)
        return;
    const MsgRowGeometry* g = Geometry(index);
    if (!g)
        return;
    if (namesChanged(*g)) {
        // A name arrived since the row was measured.
        const int before = g->height;
        // g points to this same geometry, so the measure overwrites what g shows; the old height
        // had to be read first.
        MsgRowGeometry& kept = MsgListModel::LayoutOf(*m);
        measureInto(kept, *m, viewportWidth());
        g = &kept;
        if (g->height != before && view_)
            view_->ScheduleRelayout();
    }
    if (view_ && option.widget == view_ && g->height >= 0) {
        // A row measured again since the view laid it out (a thumbnail or
        // a name came) gets its new height at the next layout. The list
        // lays no row out taller than it can hold, however tall it asked.
        int wanted = g->height;
        if (index.row() == index.model()->rowCount() - 1)
            wanted += view_->ExtraBottomSpace();
        // Without the bound, a row that asks for more than 32767 would never match its height and
        // would call for a new layout at every paint.
        if (row.height() != qMin(wanted, kTallestRow))
            view_->ScheduleRelayout();
    }
    painter->save();
    switch (m->type) {
    case MsgKind::Text:
        paintTextRow(painter, row, index, *m, *g);
        break;
    case MsgKind::File:
        paintFileRow(painter, row, index, *m, *g);
        break;
    case MsgKind::Invite:
    case MsgKind::Exit:
        paintNoticeRow(painter, row, index, *m, *g);
        break;
    case MsgKind::Deleted:
        paintDeletedRow(painter, row, index, *m, *g);
        break;
    case MsgKind::ReadMarker:
    case MsgKind::Notice:
        paintLineRow(painter, row, index, *m);
        break;
    case MsgKind::PagingButton:
        placePagingButton(row, index);
        break;
    case MsgKind::UploadingFile:
    case MsgKind::UploadingImage:
        paintUploadRow(painter, row, *m, *g);
        break;
    case MsgKind::SendingText:
    case MsgKind::FailedText:
    case MsgKind::FailedUpload:
        paintPendingRow(painter, row, index, *m, *g);
        break;
    case MsgKind::DateLine:
        paintDateLineRow(painter, row, index, *m);
        break;
    case MsgKind::LoadMore:
        paintLoadMoreRow(painter, row);
        break;
    default:
        break;
    }
    painter->restore();
}

void MsgListItemDelegate::drawSender(QPainter* p, const QPoint& origin, const msg_info& m,
                                     const MsgRowGeometry& g) const
{
    // Own rows have no avatar and no name.
    if (g.avatar.isNull())
        return;
    drawAvatar(p, g.avatar.translated(origin), m);
    drawSenderName(p, g.name.translated(origin), m);
}

void MsgListItemDelegate::paintTextRow(QPainter* p, const QRect& row, const QModelIndex& index,
                                       const msg_info& m, const MsgRowGeometry& g) const
{
    const QPoint origin = row.topLeft();
    const bool own = g.avatar.isNull();
    drawSender(p, origin, m, g);
    const QRect bubble = g.bubble.translated(origin);
    drawBubble(p, own, bubble);
    Documents* docs = documentsFor(&m, g);
    const QRect content = g.content.translated(origin);
    if (IsVoteMessage(m))
        drawVoteBlock(p, content, m);
    else
        drawMessageText(p, content, index, m, g, docs);
    if (hasActionStrip(m, g))
        drawActionStrip(p, g.actionStrip.translated(origin), m, showsHead(m, g));
    if (!g.extrasRect.isNull())
        drawExtrasButtons(p, g.extrasRect.translated(origin), m, g, docs);
    // The reply button and the time share the place beside the bubble: when the button is drawn,
    // time and count give way.
    if (!drawReplyButton(p, bubble, g.replyButton.translated(origin), m))
        drawTimeAndCount(p, row, bubble, m, true);
    // Comes last, because the selection is a thin grey laid over everything the bubble holds.
    drawSelection(p, bubble, index);
}

void MsgListItemDelegate::paintFileRow(QPainter* p, const QRect& row, const QModelIndex& index,
                                       const msg_info& m, const MsgRowGeometry& g) const
{
    const QPoint origin = row.topLeft();
    const bool own = g.avatar.isNull();
    drawSender(p, origin, m, g);
    if (g.bubble.isNull())
        return;
    const QRect bubble = g.bubble.translated(origin);
    if (m.file.type == 1) {
        const Padding pad = padding(own);
        const int room = MaxBubbleWidth() - pad.left - pad.right - fileIcon_.width() - DpiScaled(9);
        QString name = m.file.name;
        if (textBounds(9, true, QRect(0, 0, kTall, kTall), Qt::AlignLeft | Qt::AlignTop, name).width() > room)
            name = ElidedTextBySize(9, true, name, Qt::ElideRight, room);
        // Either mark means the file can no longer be had, deleted or expired by the texts
        // drawActionStrip shows for them. The error icon appears on own rows alone; others keep
        // the usual one.
        const bool broken = m.file.owner == -1 || m.file.id == QLatin1String("AA");
        drawBubble(p, own, bubble);
        drawFileBox(p, bubble, name, FileSizeText(quint64(qMax<qint64>(0, m.file.size))),
                    own && broken ? fileErrorIcon_ : fileIcon_, own);
        drawActionStrip(p, g.actionStrip.translated(origin), m, m.isTruncated);
    } else {
        const QPixmap thumbnail
            = shownThumbnail(view_ ? view_->ThumbnailPixmap(m.file) : QPixmap(), bubble.size());
        // The clip rounds the picture's corners. Restoring the painter takes it away again before
        // the play icon and the time are drawn.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(bubble), DpiScaled(4), DpiScaled(4));
        p->setClipPath(clip);
        p->drawPixmap(bubble.topLeft(), thumbnail);
        p->restore();
        if (m.file.type == 3)
            DrawVideoPlayIcon(p, bubble, 0, 0);
    }
    drawTimeAndCount(p, row, bubble, m, true);
    drawSelection(p, bubble, index);
}

QPixmap MsgListItemDelegate::shownThumbnail(const QPixmap& pixmap, const QSize& size) const
{
    if (pixmap.isNull() || size.isEmpty())
        return QPixmap();
    // The size is part of the key, since the same picture is shown smaller in a narrower list.
    const quint64 key
        = quint64(pixmap.cacheKey()) ^ (quint64(size.width()) << 40) ^ (quint64(size.height()) << 52);
    auto it = thumbnails_.find(key);
    if (it != thumbnails_.end())
        return *it;
    QPixmap shown = NormalizeThumbnail(pixmap);
    // The box reserved by the measure decides: a picture narrowed with the list is brought to
    // exactly that size.
    if (shown.size() != size)
        shown = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Emptied as a whole at the bound; thumbnails still in view are made again as they are
    // painted.
    if (thumbnails_.size() >= kKeptSkins)
        thumbnails_.clear();
    return *thumbnails_.insert(key, shown);
}

void MsgListItemDelegate::paintNoticeRow(QPainter* p, const QRect& row, const QModelIndex& index,
                                         const msg_info&, const MsgRowGeometry& g) const
{
    const QRect box = row.adjusted(DpiScaled(kNoticeSide), 0, -DpiScaled(kNoticeSide), 0);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    if (view_ && view_->selectionModel() && view_->selectionModel()->isSelected(index))
        p->fillRect(textBounds(8, false, box, flags, g.noticeText), kSelectedRowColor);
    DrawTextInRect(p, box, flags, g.noticeText, 8, false, kSystemTextColor, false, false);
}

void MsgListItemDelegate::paintDeletedRow(QPainter* p, const QRect& row, const QModelIndex& index,
                                          const msg_info& m, const MsgRowGeometry& g) const
{
    const QPoint origin = row.topLeft();
    const bool own = g.avatar.isNull();
    drawSender(p, origin, m, g);
    const QRect bubble = g.bubble.translated(origin);
    drawBubble(p, own, bubble);
    const QRect content = g.content.translated(origin);
    drawMessageText(p, content, index, m, g, documentsFor(&m, g));
    drawTimeAndCount(p, row, bubble, m, false);
    // The icon stands in the room measureInto added in front of the text, its right edge 10 before
    // the text and its middle at half the content's height.
    p->drawPixmap(content.left() - DpiScaled(10) - deletedIcon_.width() + 1,
                  (content.top() + content.bottom()) / 2 - deletedIcon_.height() / 2, deletedIcon_);
    drawSelection(p, bubble, index);
}

void MsgListItemDelegate::paintLineRow(QPainter* p, const QRect& row, const QModelIndex& index,
                                       const msg_info& m) const
{
    const QRect box = lineRowTextBox(row);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;
    const QRect text = textBounds(8, true, box, flags, m.content);
    if (view_ && view_->selectionModel() && view_->selectionModel()->isSelected(index))
        p->fillRect(text, kSelectedRowColor);
    DrawTextInRect(p, box, flags, m.content, 8, true, kSystemTextColor, false, false);
    if (m.type == MsgKind::ReadMarker && !m.content.isEmpty()) {
        // The rule runs at half the text's height, from 5 inside either edge of the row to 5 short
        // of the text.
        const int y = (text.top() + text.bottom()) / 2;
        p->setPen(LineColor);
        const int gap = DpiScaled(5);
        p->drawLine(row.left() + gap, y, text.left() - gap, y);
        p->drawLine(text.right() + gap, y, row.right() - gap, y);
    }
}

void MsgListItemDelegate::paintDateLineRow(QPainter* p, const QRect& row, const QModelIndex& index,
                                           const msg_info& m) const
{
    const QRect box = lineRowTextBox(row);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;
    // The pill is the text's bounds grown by 10 at the sides and 6 above and below. The 6 fit in
    // the 15 that lineRowTextBox keeps free above the text.
    const QRect pill = textBounds(8, false, box, flags, m.content)
                           .adjusted(-DpiScaled(10), -DpiScaled(6), DpiScaled(10), DpiScaled(6));
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(kDatePillColor);
    p->drawRoundedRect(QRectF(pill), DpiScaled(15), DpiScaled(15));
    p->restore();
    DrawTextInRect(p, box, flags, m.content, 8, false, Qt::white, false, false);
    if (view_ && view_->selectionModel() && view_->selectionModel()->isSelected(index))
        p->fillRect(pill, kSelectedRowColor);
}

void MsgListItemDelegate::paintLoadMoreRow(QPainter* p, const QRect& row) const
{
    p->fillRect(row, Qt::white);
    p->drawPixmap((row.left() + row.right()) / 2 - loadingImage_.width() / 2,
                  (row.top() + row.bottom()) / 2 - loadingImage_.height() / 2 + 3, loadingImage_);
}

void MsgListItemDelegate::placePagingButton(const QRect& row, const QModelIndex& index) const
{
    // The button is a widget that paints itself; this only puts it over its row. It is moved only
    // when the row has moved, since setting a geometry during a paint can cause further paints.
    if (QWidget* button = view_ ? view_->indexWidget(index) : nullptr) {
        if (button->geometry() != row)
            button->setGeometry(row);
    }
}

void MsgListItemDelegate::paintPendingRow(QPainter* p, const QRect& row, const QModelIndex& index,
                                          const msg_info& m, const MsgRowGeometry& g) const
{
    const QPoint origin = row.topLeft();
    const QRect bubble = g.bubble.translated(origin);
    drawBubble(p, true, bubble);
    const QRect content = g.content.translated(origin);
    if (!m.vote.title.isEmpty())
        drawVoteBlock(p, content, m);
    else
        drawMessageText(p, content, index, m, g, documentsFor(&m, g));
    if (showsHead(m, g))
        drawActionStrip(p, g.actionStrip.translated(origin), m, true);
    const QPixmap& icon = m.type == MsgKind::SendingText ? sendingIcon_ : failedIcon_;
    if (!icon.isNull())
        p->drawPixmap(g.stateIcon.translated(origin).topLeft(), icon);
}

void MsgListItemDelegate::paintUploadRow(QPainter* p, const QRect& row, const msg_info& m,
                                         const MsgRowGeometry& g) const
{
    if (g.bubble.isNull() || g.localFileSize < 0)
        return;
    const QRect bubble = g.bubble.translated(row.topLeft());
    if (m.type == MsgKind::UploadingFile) {
        const Padding pad = padding(true);
        const int room = MaxBubbleWidth() - pad.left - pad.right - fileIcon_.width() - DpiScaled(9);
        QString name = QFileInfo(m.content).fileName();
        if (textBounds(9, true, QRect(0, 0, kTall, kTall), Qt::AlignLeft | Qt::AlignTop, name).width() > room)
            name = ElidedTextBySize(9, true, name, Qt::ElideRight, room);
        drawBubble(p, true, bubble);
        drawFileBox(p, bubble, name, FileSizeText(quint64(g.localFileSize)), fileIcon_, true);
    } else if (g.thumbnail.isNull()) {
        drawBubble(p, true, bubble);
        const Padding pad = padding(true);
        p->drawPixmap(bubble.left() + pad.left, bubble.top() + pad.top, fileIcon_);
    } else {
        const QPixmap thumbnail = NormalizeThumbnail(localThumbnail(m));
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(bubble), DpiScaled(4), DpiScaled(4));
        p->setClipPath(clip);
        p->drawPixmap(row.right() - 10 - thumbnail.width() + 1, row.top(), thumbnail);
        p->restore();
    }
    drawUploadProgress(p, bubble);
}

void MsgListItemDelegate::drawUploadProgress(QPainter* p, const QRect& bubble) const
{
    // At 100 % the track runs from 54 to 5 left of the bubble, 50 wide and 3 high. upload_ is a
    // single state, so whichever upload row is painted shows its numbers.
    const QRect track = edges(bubble.left() - DpiScaled(54), bubble.bottom() - DpiScaled(12),
                              bubble.left() - DpiScaled(5), bubble.bottom() - DpiScaled(10));
    p->fillRect(track, kTrackColor);
    p->drawPixmap(track.left() - cancelImage_.width() - DpiScaled(4),
                  (track.top() + track.bottom()) / 2 - cancelImage_.height() / 2, cancelImage_);
    // No total is known, or the count was reset: the track stays empty and the division below is
    // spared a zero.
    if (upload_.total == 0)
        return;
    // 1 of 300 bytes gives 0 percent and is shown as 1, so an upload that has a total always shows
    // some colour; more sent than the total is held at 100. Half way, the colour ends 50 * 50 /
    // 100 = 25 from the track's left.
    quint64 percent = upload_.sent * 100 / upload_.total;
    if (percent == 0)
        percent = 1;
    percent = qMin<quint64>(percent, 100);
    p->fillRect(
        edges(track.left(), track.top(), track.left() + int(percent * DpiScaled(50) / 100), track.bottom()),
        AccentColor);
}

void MsgListItemDelegate::drawFileBox(QPainter* p, const QRect& bubble, const QString& name,
                                      const QString& sizeText, const QPixmap& icon, bool own) const
{
    const Padding pad = padding(own);
    const QPoint iconAt(bubble.left() + pad.left, bubble.top() + DpiScaled(10));
    drawRoundedPixmap(p, iconAt, icon, 2);
    const int nameLeft = iconAt.x() + icon.width() - 1 + DpiScaled(6);
    const QRect nameBox = edges(nameLeft, bubble.top() + pad.top, bubble.right(), bubble.bottom());
    const QRect drawn = DrawTextInRect(p, nameBox, Qt::AlignLeft | Qt::AlignTop, name, 9, true,
                                       kStripTextColor, false, true);
    const QRect sizeBounds
        = textBounds(8, false, QRect(0, 0, kTall, kTall), Qt::AlignLeft | Qt::AlignTop, sizeText);
    // The size goes below the line the name was drawn on and starts at the name's left edge; when
    // no name was drawn, it starts where the name would have.
    const int top = LineBottomBySize(drawn, nameBox.top(), 9, true) + DpiScaled(5);
    const int left = drawn.isValid() ? drawn.left() : nameLeft;
    DrawTextInRect(p, QRect(left, top, sizeBounds.width(), sizeBounds.height()),
                   Qt::AlignRight | Qt::AlignTop, sizeText, 8, false, kSizeTextColor, false, false);
}

void MsgListItemDelegate::drawRoundedPixmap(QPainter* p, const QPoint& at, const QPixmap& pixmap,
                                            int radius) const
{
    if (pixmap.isNull())
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    // A pixmap's size counts device pixels. Divided by its ratio it covers what drawPixmap fills,
    // so the rounding falls on the picture's real corners.
    clip.addRoundedRect(QRectF(QRect(at, pixmap.size() / pixmap.devicePixelRatio())), radius, radius);
    p->setClipPath(clip);
    p->drawPixmap(at, pixmap);
    p->restore();
}

void MsgListItemDelegate::drawBubble(QPainter* p, bool own, const QRect& rect) const
{
    const int w = rect.width();
    const int h = rect.height();
    if (w <= 0 || h <= 0)
        return;
    // Packs the three values without overlap: the height in bits 0 to 30, the width in 31 to 61
    // and the side in bit 62. This holds because both sizes are positive ints.
    const quint64 key = (quint64(own) << 62) | (quint64(w) << 31) | quint64(h);
    auto it = skins_.find(key);
    if (it == skins_.end()) {
        const QPixmap& skin = own ? ownSkin_ : otherSkin_;
        const int sw = skin.width();
        const int sh = skin.height();
        // The corners of the skin as loaded (scaled with it): 19 x 14 design pixels.
        const int cw = DpiScaled(19);
        const int ch = DpiScaled(14);
        // Builds the bubble from the skin's four corners, unstretched, and fills what lies between
        // by repetition, so that border and tail keep their shape at any size. At 100 % a bubble
        // of 200 x 60 has corners of 19 x 14, a middle 162 wide and sides 32 high.
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter ip(&image);
            // The left column: corners kept, the row below the top corner repeated.
            ip.drawPixmap(0, 0, skin, 0, 0, cw, ch);
            if (h > 2 * ch)
                ip.drawPixmap(QRect(0, ch, cw, h - 2 * ch), skin, QRect(0, ch, cw, 1));
            ip.drawPixmap(0, h - ch, skin, 0, sh - ch, cw, ch);
            // Ended before the image is copied and painted on again, since an image takes one
            // painter at a time.
            ip.end();
            // The middle, copies of the column just drawn at its last x.
            if (w > 2 * cw) {
                const QImage column = image.copy(cw - 1, 0, 1, h);
                QPainter mp(&image);
                mp.drawImage(QRect(cw, 0, w - 2 * cw, h), column);
            }
            QPainter rp(&image);
            rp.drawPixmap(w - cw, 0, skin, sw - cw, 0, cw, ch);
            if (h > 2 * ch)
                rp.drawPixmap(QRect(w - cw, ch, cw, h - 2 * ch), skin, QRect(sw - cw, ch, cw, 1));
            rp.drawPixmap(w - cw, h - ch, skin, sw - cw, sh - ch, cw, ch);
        }
        it = skins_.insert(key, QPixmap::fromImage(image));
        skinOrder_.append(key);
        // The order is that of making, not of use: a skin in steady use can be dropped too and is
        // then made again.
        while (skinOrder_.size() > kKeptSkins)
            skins_.remove(skinOrder_.takeFirst());
    }
    p->drawPixmap(rect.topLeft(), *it);
}

void MsgListItemDelegate::drawAvatar(QPainter* p, const QRect& rect, const msg_info& m) const
{
    const user_info& user = TeamPool::instance()->GetUser(quint64(m.team), quint64(m.user));
    QPixmap picture;
    if (!user.profile_image.isEmpty())
        picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, 80), true);
    // Without a picture, or until it is there, the default one is shown. It has a cache key of its
    // own, so its round copy is not mistaken for the user's.
    if (picture.isNull())
        picture = defaultProfile_;
    // The round copy is kept per picture and size.
    const qint64 key = picture.cacheKey() ^ (qint64(rect.width()) << 48);
    auto it = roundAvatars_.find(key);
    if (it == roundAvatars_.end()) {
        QPixmap round(rect.size());
        round.fill(Qt::transparent);
        QPainter rp(&round);
        DrawRoundPixmap(&rp, QRect(QPoint(0, 0), rect.size()), picture);
        rp.end();
        if (roundAvatars_.size() > 256)
            roundAvatars_.clear();
        it = roundAvatars_.insert(key, round);
    }
    p->drawPixmap(rect.topLeft(), *it);
}

void MsgListItemDelegate::drawSenderName(QPainter* p, const QRect& rect, const msg_info& m) const
{
    QWidget* requester = view_ ? view_->viewport() : nullptr;
    const QString name = TeamPool::instance()->GetUser(quint64(m.team), quint64(m.user), 0, requester).name;
    // The measured box is widened by far, so the name is not cut at the width it had when
    // measured.
    DrawTextInRect(p, rect.adjusted(0, 0, kTall, 0), Qt::AlignLeft | Qt::AlignTop, name, 9, true, kNameColor,
                   false, false);
}

void MsgListItemDelegate::drawMessageText(QPainter* p, const QRect& content, const QModelIndex& index,
                                          const msg_info& m, const MsgRowGeometry& g, Documents* docs) const
{
    int top = content.top();
    // The text begins below the quoted block by the block's measured height, the place g.textTop
    // gives in the row's coordinates.
    if (answers(m) && docs->answer) {
        drawAnswerBlock(p, content, m, g, docs);
        top = content.top() + g.answerSize.height();
    }
    QTextDocument* doc = docs->message.get();
    if (!doc)
        return;
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    int selectedRow = -1;
    int start = -1;
    int end = -1;
    if (view_)
        view_->TextSelection(&selectedRow, &start, &end);
    // The view has one text selection, held as a row and two character positions; equal positions
    // select nothing. It may have been dragged backwards, so the ends are put in order below.
    if (selectedRow == index.row() && start >= 0 && end >= 0 && start != end) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(doc);
        // characterCount includes the closing paragraph mark, so the last position a cursor can
        // take is one less. The bounds matter when the text became shorter after it was selected:
        // a cursor does not move to a position outside its document.
        const int last = doc->characterCount() - 1;
        selection.cursor.setPosition(qBound(0, qMin(start, end), last));
        selection.cursor.setPosition(qBound(0, qMax(start, end), last), QTextCursor::KeepAnchor);
        selection.format.setBackground(QColor(0, 0, 255, 128));
        selection.format.setForeground(Qt::white);
        context.selections.append(selection);
    }
    p->save();
    // A document draws from its own (0, 0), so the painter is moved to the text's place instead.
    p->translate(content.left(), top);
    doc->documentLayout()->draw(p, context);
    p->restore();
}

void MsgListItemDelegate::drawAnswerBlock(QPainter* p, const QRect& content, const msg_info& m,
                                          const MsgRowGeometry& g, Documents* docs) const
{
    const QRect block
        = edges(content.left(), content.top(), content.right(), content.top() + g.answerSize.height() - 1);
    DrawTextInRectWithFont(
        p, edges(content.left(), content.top(), content.right(), content.top() + DpiScaled(20) - 1),
        Qt::AlignLeft, g.answerTitle, answerTitleFont(), Qt::black, true, false);
    const bool own = g.avatar.isNull();
    QColor line = own ? AccentColor : kOtherLineColor;
    if (own)
        line.setAlphaF(0.15);
    p->setPen(line);
    p->drawLine(block.left(), block.bottom() - DpiScaled(10), block.right(), block.bottom() - DpiScaled(10));
    Q_UNUSED(m)
    p->save();
    // Starts below the title's 20, the upper half of the 40 that measureInto adds to the quote's
    // height.
    p->translate(content.left(), content.top() + DpiScaled(20));
    QAbstractTextDocumentLayout::PaintContext context;
    docs->answer->documentLayout()->draw(p, context);
    p->restore();
}

void MsgListItemDelegate::drawVoteBlock(QPainter* p, const QRect& content, const msg_info& m) const
{
    const QPixmap& icon = voteDeleted(m) || voteEnded(m) ? endedVoteIcon_ : voteIcon_;
    p->drawPixmap(content.topLeft(), icon);
    // As high as the icon, on which the title is centred, and as wide as the content that is left
    // beside it.
    const QRect title(content.left() + icon.width() + DpiScaled(5), content.top(),
                      content.right() - (content.left() + icon.width() + DpiScaled(5)) + 1, icon.height());
    DrawTextInRect(p, title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("[Vote] %0").arg(m.vote.title),
                   10, true, Qt::black, true, false);
    QColor faint(Qt::black);
    faint.setAlphaF(0.6);
    QRect second = content;
    second.moveTop(content.top() + icon.height() + DpiScaled(10));
    const QRect drawn
        = DrawTextInRect(p, second, Qt::AlignLeft, voteSecondLine(m), 9, false, faint, true, true);
    const QString options = voteOptionLine(m);
    // The option line goes right below the second line, so it needs the rectangle that was really
    // drawn; if nothing was drawn, it is left out too.
    if (!options.isEmpty() && drawn.isValid()) {
        QRect below = second;
        below.setTop(drawn.bottom() + 1);
        below.setHeight(drawn.height());
        DrawTextInRect(p, below, Qt::AlignLeft, options, 9, false, faint, true, false);
    }
}

void MsgListItemDelegate::drawActionStrip(QPainter* p, const QRect& strip, const msg_info& m, bool head) const
{
    if (strip.isNull())
        return;
    const bool own = isOwn(m);
    QColor line = own ? AccentColor : kOtherLineColor;
    if (own)
        line.setAlphaF(0.15);
    p->setPen(line);
    p->drawLine(strip.left(), strip.top(), strip.right(), strip.top());
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto say = [&](const QRect& box, const QString& text) {
        DrawTextInRect(p, box, flags, text, 9, false, kStripTextColor, false, false);
    };
    // The order decides which use of the strip wins: a cut text offers the whole message first,
    // and only then come the vote's and the file's own texts.
    if (head) {
        say(strip, tr("AllView"));
    } else if (showsVote(m)) {
        say(strip, voteEnded(m) ? tr("Check vote result") : tr("Go to vote"));
    } else if (m.type == MsgKind::File && m.file.type == 1) {
        if (m.file.owner == -1) {
            say(strip, tr("The file has been deleted."));
        } else if (m.file.id == QLatin1String("AA")) {
            say(strip, tr("Files that have expired periods"));
        } else {
            QRect left;
            QRect right;
            SplitFileActions(strip, &left, &right);
            say(left, tr("Save to pc"));
            if (!right.isNull()) {
                p->setPen(line);
                p->drawLine(left.right(), strip.top(), left.right(), strip.bottom());
                say(right, tr("Save to Drive"));
            }
        }
    }
}

void MsgListItemDelegate::drawExtrasButtons(QPainter* p, const QRect& extrasRect, const msg_info& m,
                                            const MsgRowGeometry& g, Documents* docs) const
{
    const bool own = g.avatar.isNull();
    const Padding pad = padding(own);
    // Height of the rows above, so that each button starts where the last one ended. The loop
    // stops at the shortest of the three lists, which keeps every index valid.
    int acc = 0;
    for (int i = 0;
         i < m.extras.msgButtons.size() && i < int(docs->buttons.size()) && i < g.extrasRowHeights.size();
         ++i) {
        const extra_button_info& button = m.extras.msgButtons.at(i);
        const int y = extrasRect.top() + acc;
        p->setPen(own ? kOwnButtonLineColor : kOtherLineColor);
        // The dividing line stops short of the tail, on the right for an own bubble and on the
        // left for another's.
        const int tail = DpiScaled(5);
        p->drawLine(extrasRect.left() + (own ? 0 : tail), y, extrasRect.right() - (own ? tail : 0), y);
        const QRect area = extrasRect.adjusted(pad.left, pad.top + acc, -pad.right, -pad.bottom);
        int textLeft = area.left();
        if (button.type == QLatin1String("url")) {
            drawRoundedPixmap(p, area.topLeft(), botLinkIcon_, 2);
            textLeft = area.left() + botLinkIcon_.width() + DpiScaled(5);
        }
        QTextDocument* doc = docs->buttons.at(size_t(i)).get();
        // The document was built at the full text width and is set here to the room that is left,
        // beside the icon for a "url" button. This changes the kept document, and each paint sets
        // the width again. It must come before the height is read for centring.
        doc->setTextWidth(qMax(1, area.right() - textLeft + 1));
        const int rowHeight = g.extrasRowHeights.at(i);
        // A row 41 high with a text of 15 leaves 26, so the text starts 13 below the dividing
        // line.
        const int top = y + (rowHeight - int(doc->size().height())) / 2;
        p->save();
        p->translate(textLeft, top);
        QAbstractTextDocumentLayout::PaintContext context;
        doc->documentLayout()->draw(p, context);
        p->restore();
        acc += rowHeight;
    }
}

void MsgListItemDelegate::drawSelection(QPainter* p, const QRect& rect, const QModelIndex& index) const
{
    if (view_ && view_->selectionModel() && view_->selectionModel()->isSelected(index))
        p->fillRect(rect, kSelectedRowColor);
}

void MsgListItemDelegate::drawTimeAndCount(QPainter* p, const QRect& row, const QRect& bubble,
                                           const msg_info& m, bool withCount) const
{
    const bool own = isOwn(m);
    const QString time = AmPmTimeText(m.created);
    const int gap = DpiScaled(5); // from the bubble
    const int lift = DpiScaled(6); // above the bubble's bottom
    QRect box;
    int flags;
    if (own) {
        // An own bubble has its time on the left, set against the bubble; another's has it on the
        // right. At 100 % a bubble that starts at 390 leaves the time a box that ends at 385.
        box = edges(row.left(), bubble.top() - lift, bubble.left() - gap, bubble.bottom() - lift);
        flags = Qt::AlignRight | Qt::AlignBottom;
    } else {
        box = edges(bubble.right() + gap, bubble.top() - lift, row.right(), bubble.bottom() - lift);
        flags = Qt::AlignLeft | Qt::AlignBottom;
    }
    const QRect drawn = DrawTextInRect(p, box, flags, time, 7, false, kTimeColor, false, true);
    // The count is placed by the time's drawn rectangle, on the side away from the bubble, so
    // without that rectangle there is no place for it.
    if (!withCount || !drawn.isValid())
        return;
    const QString count = UnreadCountText(m);
    if (count.isEmpty())
        return;
    if (own) {
        // For a time drawn from 350 to 385, 36 wide, the count's box runs from 309 to 344 at 100
        // %, with 5 free between them.
        const QRect countBox(drawn.left() - gap - drawn.width(), drawn.top(), drawn.width(), drawn.height());
        DrawTextInRect(p, countBox, Qt::AlignRight | Qt::AlignBottom, count, 7, true, AccentColor, false,
                       false);
    } else {
        const QRect countBox(drawn.right() + 1 + gap, drawn.top(), drawn.width(), drawn.height());
        DrawTextInRect(p, countBox, Qt::AlignLeft | Qt::AlignTop, count, 7, true, AccentColor, false, false);
    }
}

bool MsgListItemDelegate::drawReplyButton(QPainter* p, const QRect& bubble, const QRect& button,
                                          const msg_info& m) const
{
    // False tells paintTextRow to draw the time instead. Every case without a visible button ends
    // so: no answers allowed, no button in the layout, or the pointer elsewhere.
    if (!view_ || view_->AnswerDisabled() || button.isNull())
        return false;
    const QPoint cursor = view_->HoverPoint();
    // The zone takes in the bubble and the place beside it, so the pointer can cross to the button
    // without making it vanish. At 100 % the button reaches 10 + 28 = 38 from the bubble, within
    // the 60 on the left or the 50 on the right.
    const QRect zone
        = isOwn(m) ? bubble.adjusted(-DpiScaled(60), 0, 0, 0) : bubble.adjusted(0, 0, DpiScaled(50), 0);
    if (!zone.contains(cursor))
        return false;
    const bool onButton = button.contains(cursor);
    const QPixmap& image = onButton ? (view_->LeftButtonDown() ? replyPressed_ : replyHover_) : replyNormal_;
    p->drawPixmap(button.topLeft(), image);
    return true;
}

/*
 * Draws one notification row top to bottom: round picture, sentence, optional content line, group
 * name and time. paint and sizeHint both resolve the row through the index, get its words from
 * Sentence and wrap them with LayoutSentence at the width SentenceRect gives, so the measured
 * height follows what is drawn. Below the sentence each part is placed from the bottom of the one
 * before it. A change to a gap or line in paint therefore needs the matching change in sizeHint's
 * sum.
 */
#include "notify/FeedInformListItemDelegate.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "notify/FeedInformList.h"
#include "notify/FeedInformListItem.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>

namespace {

// The name ties two methods together: LayoutSentence inserts a blank image under it, and paint
// searches for that name to find where the bell goes.
const QString kPushIcon = QStringLiteral("ForcingPushIcon");

FeedInformList* listOf(const QModelIndex& index)
{
    // A list widget's own model has the widget as its parent, which leads from an index back to
    // the list. An invalid index, or a model with another kind of parent, gives null.
    return index.isValid() && index.model() ? qobject_cast<FeedInformList*>(index.model()->parent())
                                            : nullptr;
}

FeedInformListItem* itemOf(const QModelIndex& index)
{
    FeedInformList* list = listOf(index);
    // The cast is unchecked, so each row put in this list must be a FeedInformListItem.
    return list ? static_cast<FeedInformListItem*>(list->item(index.row())) : nullptr;
}

qint64 myUserId(const QWidget* list)
{
    return HeaderLink::OfOrProgram(list)->MyUserId();
}

// Kinds whose row shows the post's or reply's text under the sentence.
bool hasContentLine(int kind)
{
    // paint and sizeHint both ask here, so a kind added to this test gains its line and the height
    // for it together. Kind -1 has a content line although Sentence gives it an empty text.
    return kind == 0 || kind == 1 || kind == 4 || kind == 5 || kind == -1;
}

} // namespace

FeedInformListItemDelegate::FeedInformListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    defaultPicture_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    // The bell is cut out of a wider strip: the 16 by 16 cell that starts at x 17.
    bell_ = ResourcePixmap(QStringLiteral("btn_alarm.png"), QRect(17, 0, 16, 16));
    close_ = ResourcePixmap(QStringLiteral("btn_close.png"));
    auto* widget = qobject_cast<QWidget*>(parent);
    // The bold font is for measuring in sizeHint only; paint starts from the normal font and bolds
    // single words.
    boldFont_ = AppFont(widget).SetPointSize(9, true).SetBold(true).ToFont();
    normalFont_ = AppFont(widget).SetPointSize(9, true).ToFont();
    smallFont_ = AppFont(widget).SetPointSize(8, true).ToFont();
}

QRect FeedInformListItemDelegate::CloseButtonRect(const QRect& row) const
{
    // right() is the last pixel inside the row. With a row from 0 to 299 and a picture 10 wide, x
    // is 299 - 10 - 8 = 281, so the button covers 281 to 290.
    return QRect(row.right() - close_.width() - 8, row.top() + 10, close_.width(), close_.height());
}

QRect FeedInformListItemDelegate::AvatarRect(const QModelIndex& index) const
{
    const FeedInformList* list = listOf(index);
    if (!list)
        return QRect();
    // The row's place comes from the list rather than from a paint option, so the picture's area
    // can also be asked for outside painting, in viewport coordinates.
    const QRect row = list->visualRect(index);
    return QRect(row.left() + 10, row.top() + 10, DpiScaled(40), DpiScaled(40));
}

QRect FeedInformListItemDelegate::SentenceRect(const QRect& row) const
{
    // The left edge is the picture's scaled 40 plus 10 pixels on either side, counted from x 0 and
    // not from the row's left. The 30 pixels at the right keep the text off the close button. Only
    // the width matters to sizeHint, which passes the whole viewport as the row.
    return QRect(QPoint(DpiScaled(40) + 20, row.top() + 10), QPoint(row.right() - 30, row.bottom() - 8));
}

// Returns an empty string for a kind without a sentence. The bold list may be null, as when
// sizeHint only needs the text; otherwise it is replaced, not added to.
QString FeedInformListItemDelegate::Sentence(const noti_info& n, QWidget* repaint, QStringList* bold) const
{
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(n.team);
    // A user not cached yet has no name (the cache's stand-in is blank).
    const QString actor = pool->GetUser(team, quint64(n.user), 0, repaint).name.trimmed();
    const QString author = pool->GetUser(team, quint64(n.feeduser), 0, repaint).name.trimmed();
    // The pointer may be null, for no comment author or one not found. The sentences that would
    // name that person then fall back to a wording without the name.
    const user_info* commenter = n.replyuser != 0 ? pool->FindUser(team, quint64(n.replyuser), 0) : nullptr;
    const QString commentAuthor = commenter ? commenter->name.trimmed() : QString();
    const qint64 me = myUserId(repaint);
    const bool several = n.joincount >= 2;
    // joincount includes the actor: 3 gives "2" others, while 0 or 1 selects the sentence for one
    // person.
    const QString others = QString::number(n.joincount - 1);
    // The others' count picks the catalogue's singular or plural sentence.
    const int count = int(qBound<qint64>(0, n.joincount - 1, 1 << 30));
    // A reply whose own id equals its parent's counts as made to the post; any other is treated as
    // an answer to a comment.
    const bool toPost = n.reply == n.parent;
    if (bold) {
        *bold = QStringList { actor, n.groupname, author };
        // These repeat the wording used inside the sentences, so that the count is bold with its
        // noun: "2 others" as a whole, not just "2". A translation may use either phrase, and when
        // both come out the same only one is listed.
        const QString othersText = several ? tr("%0 others", nullptr, count).arg(others) : QString();
        const QString moreText = several ? tr("%0 more", nullptr, count).arg(others) : QString();
        *bold << othersText;
        if (moreText != othersText)
            *bold << moreText;
        // Kind 10 puts the content into the sentence as a name, so it is bold like the other
        // names.
        if (n.type == 10)
            *bold << n.content;
        if (commenter)
            *bold << commentAuthor;
        // Names not cached yet and phrases that do not apply are empty; dropping them means no
        // empty word is searched for when the text is made bold.
        bold->removeAll(QString());
    }
    // Each sentence is filled in one step: a name holding "%1" stays a name.
    switch (n.type) {
    case 0:
        return several
            ? tr("%0 wrote a new post in %1 with %2 others.", nullptr, count).arg(actor, n.groupname, others)
            : tr("%0 wrote a new post in %1.").arg(actor, n.groupname);
    case 1:
        // The order of these tests matters: the user's own post comes before anybody's post, and
        // the user's own comment before a comment by a known author. Moved up, the general cases
        // would hide the "your" sentences.
        if (toPost && n.feeduser == me)
            return several
                ? tr("%0 was reply in your posting with %1 others.", nullptr, count).arg(actor, others)
                : tr("%0 was reply in your posting.").arg(actor);
        if (toPost)
            return several ? tr("%0 was reply in %1's posting with %2 others.", nullptr, count)
                                 .arg(actor, author, others)
                           : tr("%0 was reply in %1's posting.").arg(actor, author);
        if (n.replyuser == me)
            return several
                ? tr("%0 replied to your comment with %1 others.", nullptr, count).arg(actor, others)
                : tr("%0 replied to your comment.").arg(actor);
        if (commenter)
            return several ? tr("%0 replied to %1's comment with %2 others.", nullptr, count)
                                 .arg(actor, commentAuthor, others)
                           : tr("%0 replied to %1's comment.").arg(actor, commentAuthor);
        return several ? tr("%0 replied to comment with %1 others.", nullptr, count).arg(actor, others)
                       : tr("%0 replied to comment.").arg(actor);
    case 2:
        // A like is worded only for the user's own post; for another author's post the text stays
        // empty.
        if (n.feeduser != me)
            return QString();
        return several ? tr("%0 like your posting with %1 others.", nullptr, count).arg(actor, others)
                       : tr("%0 like your posting.").arg(actor);
    case 3:
        return several ? tr("%0 like your comment with %1 others.", nullptr, count).arg(actor, others)
                       : tr("%0 like your comment.").arg(actor);
    case 4:
        return tr("%0 tagged you in post.").arg(actor);
    case 5:
        if (toPost || !commenter)
            return several
                ? tr("%0 was tagging you in a reply with %1 others.", nullptr, count).arg(actor, others)
                : tr("%0 was tagging you in a reply.").arg(actor);
        return several ? tr("%0 was tagging you in a reply in %1's comment with %2 others.", nullptr, count)
                             .arg(actor, commentAuthor, others)
                       : tr("%0 was tagging you in a reply in %1's comment.").arg(actor, commentAuthor);
    case 6:
        return tr("You are automatically invited to groupfeed %0.").arg(n.groupname);
    case 7:
        return tr("%0 invite you in %1.").arg(actor, n.groupname);
    case 8:
        return tr("%0 banish you in %1.").arg(actor, n.groupname);
    case 9:
        // For this kind the content is a keyword that selects the sentence, not text to show;
        // another keyword gives an empty sentence.
        if (n.content == QLatin1String("join"))
            return tr("%0 set the manager in %1.").arg(actor, n.groupname);
        if (n.content == QLatin1String("exit"))
            return tr("%0 release the manager in %1.").arg(actor, n.groupname);
        return QString();
    case 10:
        return tr("%0 change notice board's name %1 to %2.").arg(actor, n.content, n.groupname);
    default:
        return QString();
    }
}

void FeedInformListItemDelegate::LayoutSentence(QTextDocument* document, const noti_info& info,
                                                const QString& text, const QFont& font, int width) const
{
    SetupPlainTextDocument(document, text, font);
    if (info.push) {
        // A transparent image holds the bell's place at the start of the text, so that the first
        // line wraps as if the bell were there. paint draws the real picture over it. If the bell
        // picture failed to load, 16 by 16 is reserved instead.
        QImage blank(bell_.size().isEmpty() ? QSize(16, 16) : bell_.size(), QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        document->addResource(QTextDocument::ImageResource, QUrl(kPushIcon), blank);
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::Start);
        QTextImageFormat image;
        image.setName(kPushIcon);
        image.setWidth(blank.width());
        image.setHeight(blank.height());
        cursor.insertImage(image);
        cursor.insertText(QStringLiteral(" "));
    }
    // The width is applied after the image and the space are in, so both count when the lines are
    // broken.
    document->setTextWidth(width);
}

void FeedInformListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    FeedInformList* list = listOf(index);
    const FeedInformListItem* item = itemOf(index);
    if (!option.widget || !option.rect.isValid() || !list || !item)
        return;
    const noti_info& n = *item;
    const QRect& row = option.rect;
    painter->save();
    painter->fillRect(row, n.status == 2 ? QColor(Qt::white) : QColor(235, 235, 235));

    QPixmap picture;
    // The sentence of kind 6 names no actor, so the application's icon takes the place of a user's
    // photo.
    if (n.type == 6) {
        const AppConfig* config = AppConfig::instance();
        picture = QIcon(QStringLiteral(":/Zentro/image/%1/icon_main.ico")
                            .arg(config ? config->ImageFolder() : QString()))
                      .pixmap(80, 80);
    } else {
        const user_info& actor
            = TeamPool::instance()->GetUser(quint64(n.team), quint64(n.user), 0, list->viewport());
        picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(actor.profile_image, 80));
    }
    // A picture that is not available gives a null pixmap, and the default picture stands in for
    // it.
    DrawRoundPixmap(painter, AvatarRect(index), picture.isNull() ? defaultPicture_ : picture);

    QStringList bold;
    const QString text = Sentence(n, list->viewport(), &bold);
    const QRect sentence = SentenceRect(row);
    QTextDocument document;
    LayoutSentence(&document, n, text, normalFont_, sentence.width());
    // The bold words are wider and can push text onto another line, so this must come before the
    // document's height is read for the parts below.
    for (const QString& word : qAsConst(bold))
        BoldTextOccurrences(&document, word, 0);
    painter->save();
    painter->translate(sentence.topLeft());
    DrawTextDocument(painter, &document, DefaultTextColor);
    painter->restore();
    const int documentBottom = sentence.top() + int(document.size().height());

    if (n.push) {
        // Only the first block is searched, because LayoutSentence puts the placeholder at the
        // very start of the text.
        for (QTextBlock::iterator it = document.firstBlock().begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()
                || fragment.charFormat().toImageFormat().name() != kPushIcon)
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            // The rectangle is in the document's coordinates. The painter's shift has been undone
            // by now, so the sentence's corner is added here.
            const QRect at = DocumentCursorRect(&document, cursor).translated(sentence.topLeft());
            if (!at.isNull()) {
                // Centres the bell on the text line and lowers it by 2. For a line at 100 that is
                // 20 high and a bell 16 high: 100 + 10 - 7 + 2 = 105.
                const int y = int(at.top() + at.height() * 0.5 - (bell_.height() - 1) / 2 + 2);
                painter->drawPixmap(at.left(), y, bell_);
            }
            break;
        }
    }

    int next = documentBottom;
    if (hasContentLine(n.type)) {
        // Both corner points belong to the rectangle, hence the - 1: the line is exactly the
        // scaled 20 high.
        const QRect line(QPoint(sentence.left(), documentBottom + 5),
                         QPoint(sentence.right(), documentBottom + 5 + DpiScaled(20) - 1));
        QString content = ElidedText(smallFont_, n.content, Qt::ElideRight, sentence.width());
        // Text cut to fit already ends in an ellipsis. The dots are added only when the whole text
        // fits but the record says that it was shortened earlier.
        if (content == n.content && n.isTruncated)
            content += QStringLiteral("...");
        DrawEmojiTextInRect(painter, line, smallFont_, QColor(112, 112, 112), content, 16, 16);
        next = line.bottom();
    }
    const QRect groupArea(QPoint(sentence.left(), next + 5), QSize(sentence.width(), sentence.height()));
    QRect groupLine = DrawTextInRect(painter, groupArea, Qt::AlignLeft | Qt::AlignTop, n.groupname, 8, false,
                                     QColor(150, 150, 150), true, true);
    // With no group name drawn, an empty rectangle one text line high keeps the time at its usual
    // distance instead of moving it up.
    if (groupLine.isNull())
        groupLine = QRect(groupArea.topLeft(), QSize(0, QFontMetrics(smallFont_).height()));
    const QRect timeArea(QPoint(sentence.left(), groupLine.bottom() + 5),
                         QSize(sentence.width(), sentence.height()));
    DrawTextInRect(painter, timeArea, Qt::AlignLeft | Qt::AlignTop, RelativeTimeText(n.created), 8, false,
                   QColor(150, 150, 150), false, false);

    // The pointer's real position is tested as well as the hover state, and either one is enough
    // to show the close button. Both the position and the row are in viewport coordinates.
    const QPoint cursor = list->viewport()->mapFromGlobal(QCursor::pos());
    if (row.contains(cursor) || (option.state & QStyle::State_MouseOver))
        painter->drawPixmap(CloseButtonRect(row).topLeft(), close_);
    painter->setPen(LineColor);
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

// The height depends on the viewport only: the list asks with an empty
// option rectangle too, and a row sized by it would be cut.
QSize FeedInformListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    FeedInformList* list = listOf(index);
    const FeedInformListItem* item = itemOf(index);
    // A hidden list gets an invalid size, so no text is laid out for it.
    if (!list || !item || !list->isVisible())
        return QSize(-1, -1);
    const noti_info& n = *item;
    const QRect sentence = SentenceRect(list->viewport()->rect());
    QTextDocument document;
    // Measured with the whole sentence in bold, the widest it can get, so that the words paint
    // makes bold still have room.
    LayoutSentence(&document, n, Sentence(n, list->viewport(), nullptr), boldFont_, sentence.width());
    const int h = int(document.size().height());
    const int m = QFontMetrics(smallFont_).lineSpacing();
    // The lines of small text and the gaps are added to the sentence's height. With h 30 and m 12
    // a row with content is 30 + 36 + 42 = 108 high, one without is 30 + 24 + 37 = 91. The
    // difference, m + 5, stands for the content line and the gap above it.
    return QSize(-1, hasContentLine(n.type) ? h + 3 * m + 42 : h + 2 * m + 37);
}

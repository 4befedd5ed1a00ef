/*
 * Paints the rows of an InformPanelListWidget and works out their heights. Both paint and sizeHint
 * build the message through LayoutMessage at the width TextRect gives, so the height reserved for
 * a row follows the text drawn in it. Below the message come an optional detail line and the
 * relative time, each placed under what was drawn before. The list must be the delegate's parent,
 * since rows, viewport and avatar positions are all reached through it.
 */
#include "widgets/InformPanelListItemDelegate.h"

#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/InformPanelListWidget.h"
#include "widgets/InformPanelListWidgetItem.h"
#include "widgets/PixPool.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Null when the parent is not the list; the callers then draw nothing or return an empty result.
InformPanelListWidget* listOf(const QObject* delegate)
{
    return qobject_cast<InformPanelListWidget*>(delegate->parent());
}

} // namespace

InformPanelListItemDelegate::InformPanelListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    defaultAvatar_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    close_ = ResourcePixmap(QStringLiteral("btn_close.png"));
    auto* widget = qobject_cast<QWidget*>(parent);
    messageFont_ = AppFont(widget).SetPointSize(9, true).ToFont();
    smallFont_ = AppFont(widget).SetPointSize(8, true).ToFont();
}

InformPanelListWidgetItem* InformPanelListItemDelegate::ItemOf(const QModelIndex& index) const
{
    InformPanelListWidget* list = listOf(this);
    return list && index.isValid() ? list->Row(index.row()) : nullptr;
}

QRect InformPanelListItemDelegate::AvatarRect(const QModelIndex& index) const
{
    InformPanelListWidget* list = listOf(this);
    if (!list || !index.isValid())
        return QRect();
    const QRect row = list->visualRect(index);
    // In viewport coordinates, taken from the list's own row geometry and not from a paint option.
    return QRect(row.left() + DpiScaled(10), row.top() + DpiScaled(10), DpiScaled(40), DpiScaled(40));
}

QRect InformPanelListItemDelegate::TextRect(const QRect& row) const
{
    // The left edge is the avatar's 10 margin, its 40 width and a gap of 10. At scale 1, a row 300
    // wide ending at x = 299 has text from 60 to 269, so 210 wide.
    return QRect(QPoint(DpiScaled(60), row.top() + DpiScaled(10)),
                 QPoint(row.right() - DpiScaled(30), row.bottom() - DpiScaled(10)));
}

QRect InformPanelListItemDelegate::CloseButtonRect(const QRect& row) const
{
    return QRect(row.right() - close_.width() - DpiScaled(10), row.top() + DpiScaled(10), close_.width(),
                 close_.height());
}

// Fills the document with the message wrapped at width, the title and the user's name in bold.
// False, with the document left as it was, when there is no text. The list is used without a check
// here, so callers make sure of it first.
bool InformPanelListItemDelegate::LayoutMessage(QTextDocument* document,
                                                const InformPanelListWidgetItem& item, int width) const
{
    InformPanelListWidget* list = listOf(this);
    const QString name = TeamPool::instance()
                             ->GetUser(quint64(item.TeamSeq()), quint64(item.RowUser()), 0, list->viewport())
                             .name;
    const QString text = item.MessageText(name);
    if (text.isEmpty())
        return false;
    SetupPlainTextDocument(document, text, messageFont_);
    // A word goes whole to the next line; only one longer than the line is cut.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    BoldTextOccurrences(document, item.Title(), 0);
    BoldTextOccurrences(document, name, 0);
    document->setTextWidth(width);
    return true;
}

void InformPanelListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    InformPanelListWidget* list = listOf(this);
    const InformPanelListWidgetItem* item = ItemOf(index);
    if (!list || !item)
        return;
    const QRect& row = option.rect;
    painter->save();
    // Status 2 gives a white row, any other status a grey one.
    painter->fillRect(row, item->Status() == 2 ? QColor(Qt::white) : QColor(235, 235, 235));

    const user_info& user
        = TeamPool::instance()->GetUser(quint64(item->TeamSeq()), quint64(item->RowUser()), 0, list->viewport());
    const QPixmap picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, 80));
    // The default picture stands in as long as the pool returns a null pixmap.
    DrawRoundPixmap(painter, AvatarRect(index), picture.isNull() ? defaultAvatar_ : picture);

    const QRect text = TextRect(row);
    QTextDocument document;
    LayoutMessage(&document, *item, text.width());
    painter->save();
    painter->translate(text.topLeft());
    DrawTextDocument(painter, &document, DefaultTextColor);
    painter->restore();
    // The document's height after wrapping, not the height of the text area, decides where the
    // next line goes.
    const QRect message(text.topLeft(), document.size().toSize());

    // Holds the lowest text drawn so far; without a detail line the time follows the message
    // directly.
    QRect above = message;
    if (item->Type() == 3 || item->Type() == 4) {
        const QString detail = item->DetailText();
        if (!detail.isEmpty()) {
            const QRect line(QPoint(text.left(), message.bottom() + DpiScaled(10)),
                             QSize(text.width(), QFontMetrics(smallFont_).height()));
            above = DrawTextInRectWithFont(painter, line, Qt::AlignLeft | Qt::AlignVCenter, detail,
                                           smallFont_, QColor(100, 100, 100), true, true);
        }
    }
    // Taller than one line needs, which does no harm as the text is aligned to the top.
    const QRect time(QPoint(text.left(), above.bottom() + DpiScaled(10)), QSize(text.width(), text.height()));
    DrawTextInRectWithFont(painter, time, Qt::AlignLeft | Qt::AlignTop, RelativeTimeText(item->Created()),
                           smallFont_, QColor(100, 100, 100), false, false);

    // The cursor is also looked up directly, so the close button shows under the mouse even when
    // the option carries no hover state.
    const QPoint cursor = list->viewport()->mapFromGlobal(QCursor::pos());
    if (row.contains(cursor) || (option.state & QStyle::State_MouseOver))
        painter->drawPixmap(CloseButtonRect(row).topLeft(), close_);
    painter->setPen(QColor(217, 217, 217));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

QSize InformPanelListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    InformPanelListWidget* list = listOf(this);
    const InformPanelListWidgetItem* item = ItemOf(index);
    if (!list || !item)
        return QSize(-1, -1);
    QTextDocument document;
    // The width comes from the viewport, so it matches the one in paint as long as rows span the
    // viewport.
    if (!LayoutMessage(&document, *item, TextRect(list->viewport()->rect()).width()))
        return QSize(-1, -1);
    const int h = int(document.size().height());
    const int f = QFontMetrics(smallFont_).height();
    const int gap = DpiScaled(10);
    const int type = item->Type();
    // Adds up the vertical steps of paint: margins above and below, plus a gap before each small
    // line. At scale 1 with h = 30 and f = 12, types 3 and 4 give 30 + 24 + 40 = 94 and the others
    // 30 + 12 + 30 = 72. A change to the spacing in paint or TextRect has to be made here too.
    return QSize(-1, type == 3 || type == 4 ? h + 2 * f + 4 * gap : h + f + 3 * gap);
}

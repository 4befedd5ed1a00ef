/*
 * Measures and paints the notice rows of an ArimiListWidget. The list asks sizeHint for a row's
 * height, which lays the content out once per width and stores the result in the item; paint then
 * lays the same text out again at the same width. Both need the real list behind the option, as
 * rows, keyword and viewport come from it. The close button's rectangle is computed here for
 * painting and for the list's own hit tests, so the two agree.
 */
#include "notify/ArimiListItemDelegate.h"

#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "notify/ArimiListItem.h"
#include "notify/ArimiListWidget.h"
#include "notify/NoticeText.h"
#include "org/TeamPool.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

namespace {

const QColor kUnreadBackground(235, 235, 235);
const QColor kHighlight(255, 222, 127);
const QColor kSenderColour(112, 112, 122);
const QColor kDateColour(112, 112, 112);
const QColor kContentColour(0x70, 0x70, 0x70);

// Turns a distance given for normal scaling into one for the current display.
int s(int n)
{
    return DpiScaled(n);
}

} // namespace

// Both row icons are cut from one image: rows 0 to 37 for a plain notice and rows 39 to 76 for an
// action notice.
ArimiListItemDelegate::ArimiListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      closePixmap_(ResourcePixmap(QStringLiteral("btn_close.png"))),
      noticeIcon_(ResourcePixmap(QStringLiteral("ico_arimi_noti.png"), QRect(0, 0, 38, 38))),
      actionIcon_(ResourcePixmap(QStringLiteral("ico_arimi_noti.png"), QRect(0, 39, 38, 38)))
{
    // The document serves only to build the font and ends with the constructor. The font is kept
    // so that measuring and painting use the same one.
    QTextDocument document;
    contentFont_ = AppFont(&document).SetPointSize(9, true).ToFont();
}

QRect ArimiListItemDelegate::CloseButtonRect(const QRect& row) const
{
    // QRect::right() is one less than the true edge, hence the + 1. For a row from 0 with width
    // 400 and a button 12 wide, the button starts at 400 - 12 - 8 = 380.
    return QRect(row.right() + 1 - closePixmap_.width() - 8, row.top() + 10, closePixmap_.width(),
                 closePixmap_.height());
}

void ArimiListItemDelegate::LayOutContent(QTextDocument* document, const QString& text, int width) const
{
    // A QTextDocument has a margin by default, which would add to the measured height and shift
    // the painted text.
    document->setDocumentMargin(0);
    document->setDefaultFont(contentFont_);
    // Plain text: a notice's content is never read as markup.
    document->setPlainText(text);
    document->setTextWidth(width);
}

int ArimiListItemDelegate::RowHeight(const ArimiListItem* item, int viewportWidth) const
{
    // Without content there is nothing to wrap, so the row has a fixed height and the cache isn't
    // used.
    if (item->ShownContent().isEmpty())
        return s(100);
    const int width = ContentWidth(viewportWidth);
    int height = 0;
    if (!item->CachedHeight(width, &height)) {
        QTextDocument document;
        LayOutContent(&document, item->ShownContent(), width);
        // The 120 covers what paint puts above the content. With no scaling the date ends at 98
        // and the content starts at 108, which leaves 12 below it. A text 30 high gives a row of
        // 150.
        height = s(int(document.size().height()) + 120);
        item->SetCachedHeight(width, height);
    }
    return height;
}

QSize ArimiListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = qobject_cast<const ArimiListWidget*>(option.widget);
    // In another kind of view, or for an invalid index, there is no item and an invalid size goes
    // back.
    const ArimiListItem* item = list && index.isValid() ? list->ItemAt(index.row()) : nullptr;
    if (!item)
        return QSize(-1, -1);
    // The height is taken from the viewport's width and not from the option's, because paint wraps
    // the content to the viewport too.
    return QSize(option.rect.width(), RowHeight(item, list->viewport()->width()));
}

void ArimiListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const auto* list = qobject_cast<const ArimiListWidget*>(option.widget);
    const ArimiListItem* item = list && index.isValid() ? list->ItemAt(index.row()) : nullptr;
    if (!item)
        return;
    const QRect r = option.rect;
    const QString keyword = list->SearchKeyword();

    painter->save();
    if (!item->IsRead())
        painter->fillRect(r, kUnreadBackground);
    const QPixmap& icon = item->IsActionNotice() ? actionIcon_ : noticeIcon_;
    const QRect iconRect(QPoint(r.left() + s(20), r.top() + s(13)), icon.size());
    painter->drawPixmap(iconRect, icon);

    const QRect close = CloseButtonRect(r);
    const int titleLeft = iconRect.left() + iconRect.width() + s(20);
    const QRect title(titleLeft, iconRect.top() - s(5), r.width() - close.width() - titleLeft, s(20));
    AppFont titleFont(painter);
    titleFont.SetPointSize(9, true);
    DrawSearchHighlightedText(painter, title, item->Title(), keyword, titleFont.ToFont(), Qt::black,
                              kHighlight, 16, false, false);

    QRect box = title.translated(s(9), 0);
    box.moveTop(title.bottom() + s(7));
    const QRect boxDrawn
        = DrawRoundBoxText(painter, box, item->CategoryName(), 8, Qt::AlignLeft | Qt::AlignTop, Qt::gray);
    // The sender lines up with the category box as drawn, or with its planned place if no box came
    // back.
    const int senderLeft = boxDrawn.isNull() ? box.left() : boxDrawn.left();
    const QRect sender(senderLeft, box.bottom() + s(5), r.width() - titleLeft, box.height());
    QString senderText;
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(SessionState::CurrentTeamId());
    const user_info& user = pool->GetUser(team, quint64(item->Sender()), 0, list->viewport());
    // If the pool has no such department, senderText stays empty. The three values go into one arg
    // call, so a percent sign in a name isn't read as a place marker.
    if (const department_info* department = pool->GetDepartment(team, quint64(user.department_index)))
        senderText = QStringLiteral("%0: %1 (%2)")
                         .arg(ArimiListWidget::tr("sender"), item->SenderName(), department->name);
    AppFont senderFont(painter);
    senderFont.SetPointSize(8, true);
    DrawSearchHighlightedText(painter, sender, senderText, keyword, senderFont.ToFont(), kSenderColour,
                              kHighlight, 16, false, false);

    QRect date = sender;
    date.moveTop(sender.bottom() + s(2));
    DrawTextInRect(painter, date, Qt::AlignLeft | Qt::AlignVCenter, NoticeDateText(item->Created()), 8, false,
                   kDateColour, true, false);

    if (!item->ShownContent().isEmpty()) {
        QTextDocument document;
        LayOutContent(&document, item->ShownContent(), ContentWidth(list->viewport()->width()));
        // The inner save and restore confine the shift and the clip to the content; otherwise the
        // separator and close button below would be moved and cut off.
        painter->save();
        painter->translate(date.left(), date.bottom() + 10);
        const QSizeF frame = document.rootFrame() ? document.size() : QSizeF();
        const QRect clip(0, 0, int(frame.width()), int(frame.height()) + 20);
        painter->setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, kContentColour);
        context.clip = clip;
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    painter->setPen(Qt::lightGray);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    // The cursor is asked for directly at paint time, so the list has to repaint when the mouse
    // moves or leaves for the button to follow it.
    const QPoint cursor = list->viewport()->mapFromGlobal(QCursor::pos());
    if (list->underMouse() && r.contains(cursor))
        painter->drawPixmap(close, closePixmap_);
    painter->restore();
}

/*
 * Lays out and paints an attachment cell from the item's stored fields and its ready-made picture.
 * The parent object must be the ImageAttachList itself, since the size, the button position and
 * the painting all look it up there and do nothing useful without it. Painting goes from top to
 * bottom: background, picture or icon, close button, name lines, size text. All distances pass
 * through DpiScaled except the one or two pixel text margins.
 */
#include "image/ImageAttachListItemDelegate.h"

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QFont cellFont()
{
    QFont font;
    font.setPointSizeF(AppFont::PointSize(8, true));
    return font;
}

} // namespace

ImageAttachListItemDelegate::ImageAttachListItemDelegate(QObject* list)
    : QStyledItemDelegate(list),
      errorPixmap_(ResourcePixmap(QStringLiteral("icon_chat_file_error.png"))),
      closePixmap_(ResourcePixmap(QStringLiteral("btn_opaque_close.png")))
{
}

QStringList ImageAttachListItemDelegate::NameLines(const QFont& font, const QString& name, int width,
                                                   int maxLines)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    QString rest = name;
    // Stops one line short of maxLines, because the last line is left for the elided rest. With
    // maxLines of 1 the loop never runs and the whole name is elided.
    while (lines.size() + 1 < maxLines && metrics.horizontalAdvance(rest) > width) {
        int fit = 0;
        // Grows the prefix letter by letter, measuring the whole prefix each time, so kerning
        // between letters counts.
        while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= width)
            ++fit;
        // A letter in two halves stays whole; a line holds one letter at least.
        if (fit > 0 && fit < rest.size() && rest.at(fit - 1).isHighSurrogate())
            --fit;
        // At least one letter is taken even if it is wider than the line; otherwise rest would not
        // shrink and the loop would not end.
        if (fit == 0)
            fit = rest.at(0).isHighSurrogate() && rest.size() > 1 ? 2 : 1;
        lines << rest.left(fit);
        rest = rest.mid(fit);
    }
    if (!rest.isEmpty())
        lines << metrics.elidedText(rest, Qt::ElideMiddle, width);
    return lines;
}

QSize ImageAttachListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!index.isValid() || !qobject_cast<ImageAttachList*>(parent()))
        return QSize(-1, -1);
    // At scale 1 the inset of 8 leaves 58 x 94 of the 74 x 110 cell; paint() takes 36 off the
    // bottom for the texts, which leaves a square picture of 58 x 58.
    return QSize(DpiScaled(74), DpiScaled(110));
}

// The button hangs a third of its size over the picture's corner. At scale 1, in a cell at (0, 0),
// the picture's corner is at x 65, y 8; an 18 x 18 button then has its top at 2 and its right at
// 71, so its left is 71 - 18 + 1 = 54. The list's lock is not looked at here, so callers have to
// check it themselves.
QRect ImageAttachListItemDelegate::CloseButtonRect(const QModelIndex& index) const
{
    auto* list = qobject_cast<ImageAttachList*>(parent());
    if (!index.isValid() || !list)
        return QRect(0, 0, -1, -1);
    const int inset = DpiScaled(8);
    const QRect inner = list->visualRect(index).adjusted(inset, inset, -inset, -inset);
    const QSize button = closePixmap_.size();
    const int top = inner.top() - button.height() / 3;
    const int right = inner.right() + button.width() / 3;
    return QRect(right - button.width() + 1, top, button.width(), button.height());
}

void ImageAttachListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    auto* list = qobject_cast<ImageAttachList*>(parent());
    // The item is found by row number alone; a row that is not an attachment is left unpainted.
    ImageAttachListItem* row = list ? ImageAttachListItem::From(list->item(index.row())) : nullptr;
    if (!row)
        return;
    const QRect r = option.rect;
    painter->fillRect(r,
                      option.state & QStyle::State_Selected ? QColor(218, 240, 255) : QColor(242, 242, 242));
    const int inset = DpiScaled(8);
    const QRect inner = r.adjusted(inset, inset, -inset, -inset);
    const QRect picture = inner.adjusted(0, 0, 0, -DpiScaled(36));

    // The save and restore pair keeps antialiasing to the picture; the button and the texts are
    // drawn with the caller's hints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const AppConfig* config = AppConfig::instance();
    const bool watermark = config && config->useWatermark;
    // Deletion is tested first, so a deleted image shows the error picture and not its thumbnail.
    if (row->IsDeleted())
        painter->drawPixmap(picture, errorPixmap_);
    else if (row->kind == 2 && !watermark)
        painter->drawImage(picture, row->image);
    else {
        // Type icons get a margin of 5 more on each side, 48 x 48 at scale 1, while pictures fill
        // the whole square.
        const int icon = DpiScaled(5);
        painter->drawImage(picture.adjusted(icon, icon, -icon, -icon), row->image);
    }
    painter->restore();

    if (!list->IsLocked())
        painter->drawPixmap(CloseButtonRect(index), closePixmap_);

    painter->save();
    painter->setFont(cellFont());
    const QString name = row->FileName();
    // At scale 1, in a cell at (0, 0), the picture ends at y 65, the name takes 66 to 92 and the
    // size 93 to 108. With a line height of 12 the 27 pixels hold two name lines.
    QRect nameRect(QPoint(r.left() + 2, picture.bottom() + 1),
                   QPoint(r.right() - 2, r.bottom() - DpiScaled(17)));
    if (!name.isEmpty()) {
        const int lineHeight = painter->fontMetrics().lineSpacing();
        // The inner qMax avoids a division by zero for a font without height, the outer one grants
        // a name one line even when none fits.
        const QStringList lines = NameLines(painter->font(), name, nameRect.width(),
                                            qMax(1, nameRect.height() / qMax(1, lineHeight)));
        QRect line(nameRect.topLeft(), QSize(nameRect.width(), lineHeight));
        for (const QString& text : lines) {
            DrawTextInRectWithFont(painter, line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text,
                                   painter->font(), QColor(40, 40, 40), false, false);
            line.translate(0, lineHeight);
        }
    }
    const QRect sizeRect(QPoint(r.left() + 2, nameRect.bottom() + 1), QPoint(r.right() - 2, r.bottom() - 1));
    painter->setPen(QColor(100, 100, 100));
    // A negative size is shown as 0; cast to unsigned as it is, it would become a huge number.
    const QString size = painter->fontMetrics().elidedText(FileSizeText(quint64(qMax<qint64>(0, row->size))),
                                                           Qt::ElideRight, sizeRect.width());
    painter->drawText(sizeRect, Qt::AlignHCenter | Qt::AlignTop, size);
    painter->restore();
}

/*
 * Paints flat header sections and turns clicks on sortable ones into sort requests. A section is
 * sortable when sortStates has an entry for it, even NoSort; that entry also gives it the hover
 * colour and the hand cursor. A click only emits the order wanted next: the arrow moves once
 * SetSortState is called.
 */
#include "widgets/QSkinHeaderView.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"

#include <QMouseEvent>
#include <QPainter>

QSkinHeaderView::QSkinHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    // The two cells of the image, in its own pixels (right and bottom inclusive).
    descendingArrow
        = ResourcePixmap(QStringLiteral("icon_sort_down_up.png"), QRect(QPoint(0, 0), QPoint(6, 11)));
    ascendingArrow
        = ResourcePixmap(QStringLiteral("icon_sort_down_up.png"), QRect(QPoint(8, 0), QPoint(14, 11)));
    // Hovering needs mouse moves that come without a button held.
    setMouseTracking(true);
}

void QSkinHeaderView::SetSortState(int section, SkinSortOrder order)
{
    // A section without an entry is ignored, and the present arrow stays.
    if (!sortStates.contains(section))
        return;
    // At most one section keeps an arrow. The others are set to NoSort, not removed, and so stay
    // sortable.
    for (auto it = sortStates.begin(); it != sortStates.end(); ++it)
        it.value() = it.key() == section ? order : NoSort;
    viewport()->update();
}

QSize QSkinHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(sectionHeight);
    return size;
}

void QSkinHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // QRect's right edge is inclusive: a section 0 px wide at 30 ends at 29, and there is nothing
    // to paint.
    if (rect.left() > rect.right() || rect.top() > rect.bottom())
        return;
    painter->save();
    painter->fillRect(rect, bgColor);
    const QString text
        = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    const QRect textArea = rect.adjusted(10, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;

    const auto sortable = sortStates.constFind(logicalIndex);
    if (sortable == sortStates.constEnd()) {
        DrawTextInRect(painter, textArea, flags, text, fontPointSize, bold, textColor, true, false);
        painter->restore();
        return;
    }
    if (logicalIndex == hoveredSection_)
        painter->fillRect(rect, AccentLightColor);
    const SkinSortOrder order = sortable.value();
    // A long text is elided short of the arrow, which would otherwise lie
    // beyond the section and be painted over by the next one.
    const QRect room
        = order == NoSort ? textArea : textArea.adjusted(0, 0, -(5 + descendingArrow.width()), 0);
    const QRect textBox
        = DrawTextInRect(painter, room, flags, text, fontPointSize, bold, textColor, true, true);
    if (order != NoSort) {
        const QPixmap& arrow = order == Ascending ? ascendingArrow : descendingArrow;
        // After the text; without text, where the text would start.
        const int left = (textBox.isNull() ? textArea.left() : textBox.right()) + 5;
        // Both arrows take the descending one's size. In a section from 0 to 23, an arrow 12 px
        // high starts at 11 - 6 + 1 = 6, with 6 px free on either side; the 1 makes up for the
        // halves rounded down.
        const QRect arrowRect(left, (rect.top() + rect.bottom()) / 2 - descendingArrow.height() / 2 + 1,
                              descendingArrow.width(), descendingArrow.height());
        painter->drawPixmap(arrowRect, arrow);
    }
    painter->restore();
}

void QSkinHeaderView::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        pressPos = event->pos();
}

void QSkinHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    const int section = logicalIndexAt(event->pos());
    // A drag, such as one that resizes a section, must not sort. A release 12 px right and 7 down
    // of the press (19) still counts as a click; 12 and 8 (20) does not.
    if (event->button() != Qt::LeftButton || (event->pos() - pressPos).manhattanLength() >= 20)
        return;
    const auto state = sortStates.constFind(section);
    // logicalIndexAt gives -1 beyond the last section.
    if (section < 0 || state == sortStates.constEnd())
        return;
    // The first click on an unsorted section asks for Descending; after that the two orders
    // alternate.
    const SkinSortOrder next = state.value() == Descending ? Ascending : Descending;
    emit sig_headerClicked(section, next);
}

void QSkinHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
    const int section = logicalIndexAt(event->pos());
    SetHoveredSection(section);
    viewport()->setCursor(sortStates.contains(section) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void QSkinHeaderView::leaveEvent(QEvent* event)
{
    QHeaderView::leaveEvent(event);
    SetHoveredSection(-1);
    viewport()->setCursor(Qt::ArrowCursor);
}

void QSkinHeaderView::SetHoveredSection(int section)
{
    // Mouse moves come in great numbers; only a change of section repaints. The whole viewport is
    // then updated, which covers both the section left and the one entered.
    if (section == hoveredSection_)
        return;
    hoveredSection_ = section;
    viewport()->update();
}

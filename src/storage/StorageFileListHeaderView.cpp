#include "storage/StorageFileListHeaderView.h"

StorageFileListHeaderView::StorageFileListHeaderView(QWidget* parent)
    : QSkinHeaderView(Qt::Horizontal, parent)
{
    setHighlightSections(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    fontPointSize = 10;
    textColor = Qt::gray;
    setSectionsClickable(false);
    // A stretched section takes its new size after the header's own resize.
    connect(this, &QHeaderView::sectionResized, this, [this] { RebuildSectionRects(); });
}

QRect StorageFileListHeaderView::SectionRect(const QRect& rowRect, int column) const
{
    if (column < 0 || column >= count() || column >= sectionRects_.size())
        return QRect(0, 0, -1, -1);
    QRect rect = rowRect;
    rect.setLeft(sectionRects_.at(column).left());
    rect.setRight(sectionRects_.at(column).right());
    return rect;
}

void StorageFileListHeaderView::RebuildSectionRects()
{
    sectionRects_.clear();
    for (int i = 0; i < count(); ++i) {
        QRect rect = this->rect();
        if (i > 0)
            rect.setLeft(sectionRects_.at(i - 1).right() + 1);
        rect.setRight(rect.left() + (isSectionHidden(i) ? 0 : sectionSize(i)) - 1);
        sectionRects_.append(rect);
    }
}

void StorageFileListHeaderView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    // The stretched section takes the new width now, not at the viewport's
    // own resize that follows: the extents are read right after this.
    resizeSections();
    RebuildSectionRects();
}

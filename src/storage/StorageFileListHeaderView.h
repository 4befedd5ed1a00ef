#pragma once

#include "widgets/QSkinHeaderView.h"

#include <QRect>
#include <QVector>

// The column header above the storage window's file list. It keeps each
// section's horizontal extent, rebuilt on resize, so that a row paints its
// columns under their headings without asking the header per row.
class StorageFileListHeaderView : public QSkinHeaderView
{
    Q_OBJECT
public:
    explicit StorageFileListHeaderView(QWidget* parent = nullptr);

    // rowRect with the column's cached left and right edges; (0, 0, -1, -1)
    // for a column without one.
    QRect SectionRect(const QRect& rowRect, int column) const;
    void RebuildSectionRects();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVector<QRect> sectionRects_;
};

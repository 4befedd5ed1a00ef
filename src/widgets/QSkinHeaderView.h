#pragma once

#include <QColor>
#include <QHeaderView>
#include <QMap>
#include <QPixmap>
#include <QPoint>

// The column header of the program's tables: flat sections with left-aligned
// text, an arrow on sorted columns and a highlight under the pointer on
// sortable ones. A click on a sortable section only proposes an order
// (sig_headerClicked); the owner sorts and then calls SetSortState.
class QSkinHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    enum SkinSortOrder { NoSort = 0, Ascending = 1, Descending = 2 };
    Q_ENUM(SkinSortOrder)

    explicit QSkinHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Gives the section the order and every other sortable section none; a
    // section that is not sortable changes nothing.
    void SetSortState(int section, SkinSortOrder order);
    QSize sizeHint() const override;
    // The section under the pointer, or -1.
    int HoveredSection() const { return hoveredSection_; }

    // Plain settings; owners make a section sortable by putting it into
    // sortStates with NoSort.
    QPixmap descendingArrow;
    QPixmap ascendingArrow;
    int sectionHeight = 25;
    QColor bgColor { Qt::white };
    bool bold = false;
    int fontPointSize = 9; // x the text scale
    QColor textColor { Qt::black };
    QMap<int, SkinSortOrder> sortStates;
    QPoint pressPos;

signals:
    void sig_headerClicked(int logicalIndex, QSkinHeaderView::SkinSortOrder order);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHoveredSection(int section);

    int hoveredSection_ = -1;
};

#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class PublicGroupList;
class PublicGroupListItem;

// Paints a directory row: the round cover, the name and description with the
// search highlighted, the feed and member counts, Subscribe and Tour. The two
// button rectangles come from one place for painting, clicks and the cursor.
class PublicGroupListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PublicGroupListDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect SubscribeButtonRect(const QRect& itemRect, const QModelIndex& index) const;
    QRect TourButtonRect(const QRect& itemRect, const QModelIndex& index) const;

private:
    PublicGroupListItem* ItemOf(const QModelIndex& index) const;
    QString SubscribeText(const PublicGroupListItem* item) const;
    QString TourText(const PublicGroupListItem* item) const;

    PublicGroupList* list_ = nullptr;
    QPixmap defaultCover_;
    QPixmap feedIcon_;
    QPixmap memberIcon_;
    QPixmap arrow_;
    int buttonHeight_ = 32;
    QFont textFont_;
    QFont boldButtonFont_;
    QFont buttonFont_;
};

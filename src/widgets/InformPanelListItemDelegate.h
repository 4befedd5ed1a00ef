#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class QTextDocument;
class InformPanelListWidgetItem;

// Paints a row of a notification panel (picture, sentence with the name and
// title bold, for updates what changed, the time) and gives its height,
// measured with the same user's name that is painted.
class InformPanelListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit InformPanelListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect AvatarRect(const QModelIndex& index) const;
    QRect TextRect(const QRect& row) const;
    QRect CloseButtonRect(const QRect& row) const;
    // The row's sentence set up at the width as it is painted and measured,
    // its lines broken between words; false when it has none.
    bool LayoutMessage(QTextDocument* document, const InformPanelListWidgetItem& item, int width) const;

private:
    InformPanelListWidgetItem* ItemOf(const QModelIndex& index) const;

    QPixmap defaultAvatar_;
    QPixmap close_;
    QFont messageFont_;
    QFont smallFont_;
};

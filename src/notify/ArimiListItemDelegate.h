#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class ArimiListItem;
class QTextDocument;

// Paints a notice row of the notification centre's list: the notice or
// action icon, the title, the category in its box, the sender, the date and
// the content wrapped to the list's width; the hovered row shows its close
// button. A row is as high as its content at the list's width, laid out once
// per width.
class ArimiListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ArimiListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect CloseButtonRect(const QRect& row) const;
    // The content's wrapping width in a viewport of this width.
    static int ContentWidth(int viewportWidth) { return viewportWidth - 100; }
    int RowHeight(const ArimiListItem* item, int viewportWidth) const;

private:
    void LayOutContent(QTextDocument* document, const QString& text, int width) const;

    QPixmap closePixmap_;
    QPixmap noticeIcon_;
    QPixmap actionIcon_;
    QFont contentFont_;
};

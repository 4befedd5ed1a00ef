#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class SearchRetMsgListItem;

// Paints a message-search hit: the sender's round picture, name and
// department, the excerpt with every occurrence of the keyword bold on a
// highlight, and how long ago it was written. Reads the caches only.
class SearchRetMsgListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SearchRetMsgListItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetKeyword(const QString& keyword) { keyword_ = keyword; }
    QString Keyword() const { return keyword_; }

    static constexpr int kRowHeight = 80;

private:
    SearchRetMsgListItem* ItemAt(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const SearchRetMsgListItem& row) const;

    QString keyword_;
    QPixmap defaultProfile_;
};

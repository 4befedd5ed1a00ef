#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class PeopleListWidget;

// Paints a people row: a grey group header, or a person's round avatar,
// name (with the search keyword marked), "myself" label, date and
// department. It reads the person from TeamPool and the avatar from
// PixPool's caches at every paint; nothing shows hover or selection.
class PeopleListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PeopleListItemDelegate(PeopleListWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // In the list's coordinates; null for an invalid index or a row out of view.
    QRect AvatarRect(const QModelIndex& index) const;
    QRect NameRect(const QModelIndex& index) const;

    void SetSearchKeyword(const QString& keyword) { keyword_ = keyword; }
    QString SearchKeyword() const { return keyword_; }

private:
    PeopleListWidget* List() const;

    QPixmap defaultAvatar_;
    QPixmap labelBackground_;
    QString keyword_;
};

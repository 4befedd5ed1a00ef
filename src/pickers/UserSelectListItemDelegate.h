#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class UserSelectList;

// Paints a UserSelectList row: the check box, the round photo, the name,
// the department and the job title or position. It reads the user from
// TeamPool and the photo from PixPool's caches at every paint.
class UserSelectListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UserSelectListItemDelegate(UserSelectList* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Mouse clicks toggle through the list's own check boxes only; keys as usual.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The row's check box, in the list's coordinates; null for an invalid index.
    QRect CheckBoxRect(const QModelIndex& index) const;
    // The style's own check indicator of the row, where the toolkit would put it.
    QRect StyleCheckBoxRect(const QModelIndex& index) const;
    // The row's job text as shown (without the brackets), by the user's settings.
    static QString JobText(const QString& jobTitle, const QString& position);

private:
    UserSelectList* List() const;

    QPixmap unchecked_;
    QPixmap checked_;
    QPixmap defaultPhoto_;
};

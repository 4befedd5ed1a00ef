#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class NoteListItem;
class NoteListWidget;

// Paints a row of the note box: the picture and name of the sender or the
// recipients, the title, the attachment mark and the date with, in the
// sent box, the state of a reserved sending. Unread received notes are
// grey and bold.
class NoteListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NoteListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The picture and the name of a row's first cell (cell rectangle given).
    static QRect AvatarRect(const QRect& cell);
    // The name's rectangle; elided tells whether the name had to be cut.
    static QRect NameRect(const QRect& cell, const QString& text, bool* elided);
    QPixmap AvatarPixmap(const NoteListWidget* list, const NoteListItem* item) const;

private:
    QPixmap defaultAvatar_;
    QPixmap fileIcon_;
    QPixmap groupAvatar_;
};

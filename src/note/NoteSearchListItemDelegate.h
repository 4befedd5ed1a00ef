#pragma once

#include "api/records/note_records.h"

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints a found note: the round picture and names of its sender (inbox)
// or recipients (sent box), the title with the search word marked, the date
// and, for the user's own reserved notes, the state of the sending.
class NoteSearchListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NoteSearchListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QVector<qint64> DisplayUserIds(bool sentBox, const notes_info& note);
    QPixmap AvatarPixmap(qint64 team, const QVector<qint64>& ids) const;
    static QString NamesText(qint64 team, const QVector<qint64>& ids);
    // The label and colour of a reserved sending's state; empty for none.
    static QString StatusText(int status, QColor* colour);

private:
    QPixmap defaultProfilePixmap_;
    QPixmap groupProfilePixmap_;
};

#pragma once

#include "api/records/todo_records.h"

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class ChangeLogListWidget;
class QTextDocument;

// Paints a change-log row: the writer's avatar and name, the time, a line
// per change or the comment as plain text, and Update and Delete on the
// signed-in user's own comments. The row geometry is shared with the
// list's cursor and clicks.
class ChangeLogListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ChangeLogListItemDelegate(ChangeLogListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QRect AvatarRect(const QRect& row);
    static QRect CommentRect(const QRect& row);
    static QRect TimeRect(const QRect& row);
    static QRect DeleteRect(const QRect& row);
    static QRect UpdateRect(const QRect& row);
    // The row's text lines below the name, as painted.
    QStringList ChangeLines(const todo_changelog_info& entry) const;
    QString CommentText(const todo_changelog_info& entry) const;
    // Laid out at the width with the comment font, the text plain.
    void LayoutComment(QTextDocument* document, const QString& text, int width) const;

private:
    static QRect TextColumn(const QRect& row, bool comment);
    static QRect NameLine(const QRect& row, bool comment);

    ChangeLogListWidget* list_ = nullptr;
    QPixmap defaultAvatar_;
    QFont commentFont_;
};

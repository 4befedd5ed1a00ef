#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class FeedGroupListItem;

// Paints the rows of the group-feed list, one line each: the headings as
// light-grey captions, groups as a round cover and the name with the search
// matches marked, folders with their icon. The row geometry that the list's
// clicks and cursor use comes from here, so that they match the painting.
// Never fetches a cover: a missing one shows the default until the list's
// scroll-stop handling has loaded it.
class FeedGroupListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FeedGroupListItemDelegate(QWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // In a row's rectangle; the null rectangle for an empty one.
    QRect IconRect(const QRect& row) const;
    QRect StarRect(const QRect& row) const;
    QRect EditRect(const QRect& row) const;

    // The group whose feed pane is open, painted selected; 0 for none.
    qint64 OpenFeedGroupId() const { return openGroup_; }
    void SetOpenFeedGroup(qint64 group) { openGroup_ = group; }

    static constexpr int kRowHeight = 30;

private:
    void PaintCover(QPainter* painter, const QRect& icon, const FeedGroupListItem* item) const;
    void PaintName(QPainter* painter, const QRect& rect, const QString& name, const QString& search) const;
    // The team label of another team's favourite; returns the text's right edge left of it.
    int PaintTeamLabel(QPainter* painter, const QRect& text, const QString& team) const;

    QPixmap starOn_;
    QPixmap starOff_;
    QPixmap folderClosed_;
    QPixmap folderOpen_;
    QPixmap newMark_;
    QFont font_;
    qint64 openGroup_ = 0;
};

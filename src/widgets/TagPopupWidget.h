#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPainter;
class QStyleOptionViewItem;
class QModelIndex;
class Zentroapi;

// What the mention picker and the feed-number picker share: a pop-up of
// fixed width holding one list, placed at the editor's text cursor and kept
// on the screen, with a click, Return, Escape and focus-out handled for its
// list. It owns its own service client, so replies die with it.
class TagPopupWidget : public QWidget
{
    Q_OBJECT
public:
    QListWidget* List() const { return list_; }
    Zentroapi* Client() const { return api_; }
    // The word on show and any search still under way are forgotten: the
    // same word is searched again, and a late reply is dropped.
    virtual void ForgetSearch() = 0;

    // The row painters' background and separator line.
    static void PaintRowBase(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    // A row as wide as the list's viewport; (-1, -1) for no row.
    static QSize RowSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index,
                             const QListWidget* list, int height);

signals:
    // The chosen row; the editor writes the tag and hides the picker.
    void sig_SelectTagItem(QListWidgetItem* item);
    // The picker wants to be closed.
    void sig_FocusOut();

public slots:
    // A real row is chosen; the empty row stands for a missing team and
    // only closes the picker.
    void OnItemChosen(QListWidgetItem* item);

protected:
    // The list becomes the pop-up's child; rowHeight and maxRows fit its height.
    TagPopupWidget(QWidget* parent, QListWidget* list, const QString& name, int rowHeight, int maxRows);

    virtual bool IsChoosable(const QListWidgetItem* item) const = 0;
    // The height for the rows, at most maxRows; unchanged for an empty list.
    void AdjustHeight();
    // Below the cursor's line in the upper half of the parent's part on the
    // cursor's screen, above it in the lower half (over it when there is no
    // room above); moved in from the edges of that part.
    void MoveNearCursor(const QRect& globalRect);
    // Height, place, shown on top.
    void ShowAtCursor(const QRect& globalRect);
    // Only the empty row that stands for a missing team.
    void ShowEmptyRow(QListWidgetItem* row, const QRect& globalRect);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnItemClicked(QListWidgetItem* item);
    // After a row picked by a click, the rest of a double click (the second
    // press and its release) falls where the closed picker was: it is dropped.
    bool DropsDoubleClickTail(QEvent* event);

    QListWidget* list_ = nullptr;
    Zentroapi* api_ = nullptr;
    int rowHeight_ = 0;
    int maxRows_ = 0;
    ulong releasedAt_ = 0; // the last release on the rows, as the event stamps it
    QPoint releasedAtPos_;
    bool tailArmed_ = false;
    bool tailPressed_ = false;
};

#pragma once

#include "api/records/feed_group_records.h"

#include <QList>
#include <QListWidget>

class FeedGroupOrderingListItem;
class FeedGroupOrderingListItemDelegate;

// The rows of the favourites arrangement: folders first, each followed by
// its groups, then the groups in no folder. Folders are made, renamed and
// deleted here; groups are filed by dragging them onto a folder or a group,
// or out of every folder by dropping them below the last row. Every edit
// marks the list changed; nothing is stored until the dialog saves.
class FeedGroupOrderingList : public QListWidget
{
    Q_OBJECT
public:
    explicit FeedGroupOrderingList(QWidget* parent = nullptr);
    ~FeedGroupOrderingList() override;

    qint64 TeamId() const { return team_; }
    void SetTeamId(qint64 team) { team_ = team; }
    bool IsChanged() const { return changed_; }

    FeedGroupOrderingListItem* Row(int row) const;
    FeedGroupOrderingListItem* FindFolder(const QString& name) const;
    FeedGroupOrderingListItemDelegate* Delegate() const { return delegate_; }

    // Appended at the end, as the group-feed list shows it; not a change.
    void AppendRow(bool folder, const feedgroups_info& record);
    // In front of the first group in no folder (at the end when there is
    // none), filed in no folder; a change.
    void AddGroup(const feedgroups_info& record);
    void EditFolder(FeedGroupOrderingListItem* folder);
    void DeleteFolder(FeedGroupOrderingListItem* folder);
    void RemoveGroup(FeedGroupOrderingListItem* group);
    // Hides the groups of collapsed folders, shows those of expanded ones.
    void ApplyCollapse();
    // Folders first in their order, each followed by its groups, then the
    // groups in no folder; relative orders kept.
    void Regroup();
    // What a drop does with the selected row at pos (viewport coordinates):
    // onto a folder it joins that folder, which opens; onto a group it joins
    // that group's folder, below the last row it leaves every folder. A drop
    // with no row selected changes nothing. False when nothing moved.
    bool DropSelectedAt(const QPoint& pos);

    // Where the last click was released (viewport coordinates).
    QPoint ClickPos() const { return clickPos_; }
    // The mouse over the viewport, or a point outside it.
    QPoint HoverPos() const { return hoverPos_; }

public slots:
    void OnNewFolderButtonClikced();
    void OnItemClicked(QListWidgetItem* item);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The name dialog; a name some folder has already is refused with a
    // message, and with askAgain the dialog comes back empty. False when
    // cancelled, refused or when the list went away meanwhile.
    bool AskFolderName(const QString& title, const QString& initial, bool askAgain, QString* name);
    QList<FeedGroupOrderingListItem*> TakeFolderRows();
    QList<FeedGroupOrderingListItem*> TakeGroupRows(const QString& folder);

    qint64 team_ = 0;
    bool changed_ = false;
    QPoint clickPos_;
    QPoint hoverPos_ { -1, -1 };
    FeedGroupOrderingListItemDelegate* delegate_ = nullptr;
};

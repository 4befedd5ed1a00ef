#pragma once

#include "api/records/feed_group_records.h"
#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

#include <QPixmap>
#include <QPoint>
#include <QVector>

#include <functional>

class FeedGroupListItem;
class FeedGroupListItemDelegate;

// The scroll list of the group-feed panel. One list holds every row the
// panel can show: the current team's groups (the All view), the favourites
// with their folders and the fixed groups (the Favourites view); the view
// and the search text only hide rows. The panel feeds it the three service
// replies; a click opens a group, stars it, or opens the favourites'
// ordering window through the header.
class FeedGroupListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    enum View { AllView = 0, FavoritesView = 1 };

    explicit FeedGroupListWidget(QWidget* parent = nullptr);
    ~FeedGroupListWidget() override;

    // Every row anew: the team's heading and groups in name order, the
    // favourites' and fixed headings. Groups of other teams are dropped. The
    // group of the team is opened once listed (0 = none).
    void SetFeedGroups(const QVector<feedgroups_info>& records, qint64 team, qint64 openGroup);
    // The favourites anew, in the order received: a folder row wherever the
    // star tag changes, then the group.
    void SetStarTags(const QVector<feedgroups_info>& records);
    void SetFixedFeedGroups(const QVector<qint64>& groups);
    void InsertFeedGroup(const feedgroups_info& record);
    bool CopyFeedGroup(qint64 group, feedgroups_info& out) const;
    void UpdateFeedGroup(const feedgroups_info& record);
    void SetNewFeedCount(qint64 group, int count);
    void RemoveFeedGroup(qint64 group);
    void RemoveTeam(qint64 team);

    void SetMode(int view);
    int Mode() const { return view_; }
    void SetSearchText(const QString& text);
    QString SearchText() const { return searchText_; }
    // Before a reload: no search, and no empty-state text until the
    // favourites are built again. The rows stay until then.
    void ClearForReload();
    bool FavoritesLoaded() const { return favoritesLoaded_; }

    bool HasNewFeeds() const;
    bool HasFavoriteRows() const;
    bool HasFeedGroupRows() const;

    // The favourites of teams this session does not list: not shown, but
    // part of the user's arrangement, so that saving it keeps them.
    const QVector<feedgroups_info>& UnlistedFavorites() const { return unlistedFavorites_; }

    qint64 OpenFeedGroupId() const;
    void SetOpenFeedGroup(qint64 group);
    bool HasOpenFeedGroup() const { return OpenFeedGroupId() != 0; }

    FeedGroupListItem* Row(int row) const;
    FeedGroupListItemDelegate* Delegate() const { return delegate_; }

    // Shows and hides the rows for the view, the closed folders and the search.
    void UpdateRowVisibility();

public slots:
    void OnItemClicked(QListWidgetItem* item);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplySearchFilter();
    void SaveCollapsedFolders();
    QStringList CollapsedFolders() const;
    int RowOfKind(int kind) const;
    void RemoveRowsOfKinds(const QVector<int>& kinds);
    void RemoveRowsWhere(const std::function<bool(const FeedGroupListItem*)>& drop);
    FeedGroupListItem* InsertRow(int at, int kind, const feedgroups_info& record);
    void PaintEmptyState();

    FeedGroupListItemDelegate* delegate_ = nullptr;
    QString searchText_;
    int view_ = AllView;
    bool favoritesLoaded_ = false;
    QPixmap emptyImage_;
    QVector<feedgroups_info> unlistedFavorites_;
    // Where the mouse button went up, for the click that follows; a click
    // made by the list itself has none and so never lands on a button.
    QPoint clickPos_;
    bool hasClickPos_ = false;
    ResizeLayoutGuard resizeLayout_;
};

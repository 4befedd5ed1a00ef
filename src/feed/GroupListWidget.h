#pragma once

#include "api/records/feed_group_records.h"

#include <QBasicTimer>
#include <QVector>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class SearchEdit;
class Zentroapi;
class get_feedgroups_Ret;
class get_feedgroups_freeze_Ret;
class get_feedgroups_star_tag_Ret;

// The group-feed list of the current team, with its search field. It loads
// its rows itself: the team's groups, then the favourites by star tag, then
// the fixed groups. One list holds every kind of row; the panel shows the
// team's groups.
//
// The rows are kept as plain records here; the two tabs, the painted rows
// and the folder handling grow in place of the list widget.
class GroupListWidget : public QWidget
{
    Q_OBJECT
public:
    // The kinds of rows, in the order they follow one another in the list.
    enum RowKind {
        TeamHeading = 0,
        FeedGroupRow = 1,
        FavoritesHeading = 2,
        FolderRow = 3,
        FavoriteRow = 4,
        FixedHeading = 5,
        FixedRow = 6,
    };
    struct Row
    {
        int kind = FeedGroupRow;
        feedgroups_info record;
    };

    explicit GroupListWidget(QWidget* parent = nullptr);
    ~GroupListWidget() override;

    // Asks for the current team's groups anew; the group is opened once they
    // arrive (0 = none). The rows stay until the answer replaces them.
    void RequestFeedGroups(qint64 openGroup = 0);
    void RequestStarTags();
    // Only in editions with fixed groups.
    void RequestFixedFeedGroups();
    int RequestCount() const { return requestCount_; }
    Zentroapi* Client() const { return api_; }

    // ---- the rows
    // The team's groups in name order after the team's heading; records of
    // other teams are dropped. The group to open is opened when listed.
    void SetFeedGroups(const QVector<feedgroups_info>& groups, qint64 team, qint64 openGroup);
    // The favourites section: a folder row for each new star tag, then the group.
    void SetStarTags(const QVector<feedgroups_info>& records);
    void SetFixedFeedGroups(const QVector<qint64>& groups);
    const QVector<Row>& Rows() const { return rows_; }
    // Whether a group row of the team's groups has that id.
    bool HasFeedGroup(qint64 group) const;
    // The record of the first row of any kind with that id, owned by the row; null when none.
    feedgroups_info* FindFeedGroup(qint64 group);
    // The record of the group row with that id; false when none.
    bool CopyFeedGroup(qint64 group, feedgroups_info& out) const;
    // Appends the records of the team heading and the group rows, in row order.
    void CollectFeedGroups(QVector<feedgroups_info>& out) const;
    // The folder and favourite rows in row order (what the ordering window arranges).
    QVector<Row> FavoriteRows() const;
    // A group row in name order after its team's heading; nothing without one.
    void InsertFeedGroup(const feedgroups_info& record);
    // Every row of the group takes the record (a favourite keeps its folder). Nothing for id 0.
    void UpdateFeedGroup(const feedgroups_info& record);
    void SetNewFeedCount(qint64 group, int count);
    // Every row of the group goes. Nothing for id 0.
    void RemoveFeedGroup(qint64 group);
    // Every row of the team goes, its heading too. Nothing for id 0.
    void RemoveTeam(qint64 team);
    // Some row has new posts; shown on the list's tab.
    bool HasNewMark() const { return newMark_; }
    // Every row goes; used at sign-out.
    void Reset();

    // The group shown in the group feed pane; 0 clears it.
    void SetOpenFeedGroup(qint64 group);
    qint64 OpenFeedGroupId() const { return openGroup_; }
    bool HasOpenFeedGroup() const { return openGroup_ != 0; }
    void RefreshRows();

    // The visible rows load their pictures a second after the timer starts.
    void StartVisibleRowsTimer();
    bool VisibleRowsTimerActive() const { return visibleRowsTimer_.isActive(); }

    // Return filters the rows by name; the clear button shows them all again.
    SearchEdit* GetSearchEdit() const { return searchEdit_; }
    QString SearchText() const { return searchText_; }
    // Empties the search field and shows every group again.
    void ClearSearch();
    QListWidget* List() const { return list_; }

signals:
    // A group row was clicked, or the group asked for came with the rows.
    void sig_OpenFeedGroup(qint64 team, qint64 group);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    static void OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* record);
    static void OnStarTagsLoaded(void* self, get_feedgroups_star_tag_Ret* record);
    static void OnFixedFeedGroupsLoaded(void* self, get_feedgroups_freeze_Ret* record);
    void OnItemClicked(QListWidgetItem* item);
    int IndexOfKind(int kind) const;
    void AfterRowsChanged();
    void SetSearchText(const QString& text);
    void ShowRows();

    Zentroapi* api_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QListWidget* list_ = nullptr;
    QVector<Row> rows_;
    QString searchText_;
    QBasicTimer visibleRowsTimer_;
    qint64 openGroup_ = 0;
    bool newMark_ = false;
    int requestCount_ = 0;
};

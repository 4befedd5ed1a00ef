#pragma once

#include "api/records/feed_group_records.h"
#include "common/FetchGate.h"
#include "feed/list/FeedGroupListItem.h"

#include <QModelIndex>
#include <QPair>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class FeedGroupListWidget;
class QButtonGroup;
class QPushButton;
class SearchEdit;
class Zentroapi;
class get_feedgroups_Ret;
class get_feedgroups_freeze_Ret;
class get_feedgroups_star_tag_Ret;

// The panel of the user's group feeds: the Favorites and All Feedgroups
// tabs, a search line and one list holding the rows of both tabs. It loads
// its rows itself: the team's groups, then the favourites by star tag, then
// the fixed groups; a click on a row opens the group through the header.
class GroupListWidget : public QWidget
{
    Q_OBJECT
public:
    // The kinds of rows, in the order they follow one another in the list.
    enum RowKind {
        TeamHeading = FeedGroupListItem::TeamHeading,
        FeedGroupRow = FeedGroupListItem::FeedGroupRow,
        FavoritesHeading = FeedGroupListItem::FavoritesHeading,
        FolderRow = FeedGroupListItem::FolderRow,
        FavoriteRow = FeedGroupListItem::FavoriteRow,
        FixedHeading = FeedGroupListItem::FixedHeading,
        FixedRow = FeedGroupListItem::FixedRow,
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
    // What events ask (a group joined): one request at a time (FetchGate),
    // what they ask meanwhile comes with one more after it.
    void RefreshFeedGroups();
    void RequestStarTags();
    // Only in editions with fixed groups.
    void RequestFixedFeedGroups();
    int RequestCount() const { return requestCount_; }
    Zentroapi* Client() const { return api_; }

    // ---- the rows
    // What the three replies hand to the list (FeedGroupListWidget's operations).
    void SetFeedGroups(const QVector<feedgroups_info>& groups, qint64 team, qint64 openGroup);
    void SetStarTags(const QVector<feedgroups_info>& records);
    void SetFixedFeedGroups(const QVector<qint64>& groups);
    // Every row in list order, of both tabs.
    QVector<Row> Rows() const;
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
    // The favourites of teams this session does not list, kept for the ordering's save.
    QVector<feedgroups_info> UnlistedFavorites() const;
    // The favourites have arrived since the last reload.
    bool FavoritesLoaded() const;
    // A group row in name order after its team's heading; nothing without one.
    void InsertFeedGroup(const feedgroups_info& record);
    // Every row of the group takes the record (a favourite keeps its folder). Nothing for id 0.
    void UpdateFeedGroup(const feedgroups_info& record);
    void SetNewFeedCount(qint64 group, int count);
    // Every row of the group goes. Nothing for id 0.
    void RemoveFeedGroup(qint64 group);
    // Every row of the team goes, its heading too. Nothing for id 0.
    void RemoveTeam(qint64 team);
    // Some row has new posts; a dot on the All tab.
    bool HasNewMark() const { return newMark_; }
    // Every row goes and the stored tab applies at the next show; used at sign-out.
    void Reset();

    // The group shown in the group feed pane; 0 clears it.
    void SetOpenFeedGroup(qint64 group);
    qint64 OpenFeedGroupId() const;
    bool HasOpenFeedGroup() const { return OpenFeedGroupId() != 0; }
    void RefreshRows();
    // The other tab.
    void SwitchTab();

    // The list reports its visible rows, which load their covers.
    void StartVisibleRowsTimer();
    bool VisibleRowsTimerActive() const;

    // Return filters the rows by name; the clear button shows them all again.
    SearchEdit* GetSearchEdit() const { return searchEdit_; }
    QString SearchText() const;
    // Empties the search field and shows every row of the tab again.
    void ClearSearch();
    FeedGroupListWidget* List() const { return list_; }
    QPushButton* FavoritesButton() const { return favoritesBtn_; }
    QPushButton* AllButton() const { return allFeedgroupBtn_; }

public slots:
    void OnLanguageChanged();
    void OnFeedGroupListScrollStop(const QModelIndex& first, const QModelIndex& last);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool SendFeedGroups(qint64 openGroup);
    static void OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* record);
    static void OnStarTagsLoaded(void* self, get_feedgroups_star_tag_Ret* record);
    static void OnFixedFeedGroupsLoaded(void* self, get_feedgroups_freeze_Ret* record);
    void ShowTab(bool favourites);
    void PaintTabButton(QPushButton* button);
    void UpdateNewMark();

    Zentroapi* api_ = nullptr;
    QPushButton* favoritesBtn_ = nullptr;
    QPushButton* allFeedgroupBtn_ = nullptr;
    QButtonGroup* buttonGroup_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    FeedGroupListWidget* list_ = nullptr;
    QPixmap markImage_;
    // The visible row ranges still to load, of this list only (-1 ends at the last row).
    QVector<QPair<int, int>> thumbQueue_;
    bool loadingThumbs_ = false;
    bool firstShow_ = true;
    bool newMark_ = false;
    int requestCount_ = 0;
    FetchGate refreshGate_ { this, [this](const FetchGate::Key&) { return SendFeedGroups(0); } };
};

#pragma once

#include "api/Zentroapi.h"
#include "common/FetchGate.h"
#include "widgets/QSkinHeaderView.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QSize>

class QAction;
class QActionGroup;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QSkinButton;
class QTreeWidgetItem;
class VoteBoxListWidget;
class VoteSearchDlg;
class get_vote_box_Ret;

// The vote box of one team: its votes in three status tabs, sorted by
// creation or end time, loaded a page at a time as the user scrolls. The
// header keeps an open box current through FetchNewerVotes (one request at a
// time, FetchGate: what is asked meanwhile comes with one more after it) and
// RemoveVote(s).
class VoteBoxDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VoteBoxDlg(qint64 team, QWidget* parent = nullptr);
    ~VoteBoxDlg() override;

    qint64 TeamId() const { return teamId; }
    // 0 "Not vote", 1 "Voted", 2 "Finished"; 0 when none is checked.
    int CurrentStatusTab() const;
    // 0 creation time, 1 end time.
    int SortKey() const;
    // 0 ascending, 1 descending.
    int SortOrder() const;

    void FetchNewerVotes(qint64 team);
    void RemoveVote(qint64 team, qint64 voteSeq);
    void RemoveVotes(qint64 team, const QSet<qint64>& votes);
    // The team's unread count changed: the "Not vote" tab redraws its badge.
    void RepaintBadge();

    VoteBoxListWidget* ListWidget() const { return listWidget_; }
    QLabel* NoVotesMessage() const { return noVotesMsg_; }
    QAbstractButton* StatusTabButton(int id) const;
    QSkinButton* FilterButton() const { return filterButton_; }
    QSkinButton* SearchButton() const { return searchButton_; }
    VoteSearchDlg* SearchDialog() const;
    QMenu* FilterMenu() const { return filterMenu; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnStatusTapButtonToggled(QAbstractButton* button, bool checked);
    void OnFilterButtonClicked();
    void OnFilterSort(QAction* action);
    void OnFilterSortOrder(QAction* action);
    void OnSearchButtonClicked();
    void OnHeaderSectionClicked(int logicalIndex, QSkinHeaderView::SkinSortOrder orderType);
    void OnTreeScrollEnd();
    void OnListItemActivated(QTreeWidgetItem* item, int column);

private:
    void BuildForm();
    int UnreadCount() const;
    void FitNotVoteTab();
    void ResetList();
    void RequestVotes();
    void RequestNewerVotes();
    bool SendNewerVotes();
    bool SendRequest(bool newer);
    void UpdateEmptyMessage(int tab);
    void ShowFailure();
    void Resort();
    static void OnGetVotes(void* self, get_vote_box_Ret* record);
    static void OnGetNewerVotes(void* self, get_vote_box_Ret* record);

    qint64 teamId = 0;
    Zentroapi api;
    QMenu* filterMenu = nullptr;
    QActionGroup* sortGroup = nullptr;
    QActionGroup* orderGroup = nullptr;
    QAction* sortCreated = nullptr;
    QAction* sortEnded = nullptr;
    QAction* orderAscending = nullptr;
    QAction* orderDescending = nullptr;
    QPointer<VoteSearchDlg> searchDlg;
    bool firstShow = true;
    FetchGate newerGate_ { this, [this](const FetchGate::Key&) { return SendNewerVotes(); } };
    static QSize lastSize_;

    QWidget* topWidget_ = nullptr;
    QWidget* statusTabWidget_ = nullptr;
    QButtonGroup* statusTabButtonGroup_ = nullptr;
    QPushButton* showNotVoteButton_ = nullptr;
    QPushButton* showVotedButton_ = nullptr;
    QPushButton* showFinishedButton_ = nullptr;
    QSkinButton* filterButton_ = nullptr;
    QSkinButton* searchButton_ = nullptr;
    VoteBoxListWidget* listWidget_ = nullptr;
    QLabel* noVotesMsg_ = nullptr;
};

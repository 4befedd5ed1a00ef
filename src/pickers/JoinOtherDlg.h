#pragma once

#include "api/Zentroapi.h"
#include "api/records/org_records.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QVector>

class DepartmentSearch;
class DepartmentTree;
class JoinList;
class JoinListItem;
class QListWidgetItem;
class QPushButton;
class QSkinButton;
class QTreeWidgetItem;
class QuickChatListWidget;
class SearchEdit;
struct join_user_info;

// The picker of colleagues of one team: a search bar over the team's
// organisation tree with check boxes on the left, the chosen people on the
// right. Checking a person adds them, checking a department adds everyone
// below it; a person picked from the search (Return, a double click) is
// moved to and ticked, a department only moved to. Apply with nobody ticked
// takes the person selected in the tree. Apply ends with 1024 (or, with applyBySignal, reports the ids and
// waits for sig_Done); Close ends with 0x400000, Escape with 0. The picker
// sets no upper limit: callers check their own after Apply.
//
// The tree may rebuild its rows while the picker is open (another window of
// the team loads a department, the team is refreshed): the chosen rows let
// go of a tree row as it goes and find the new row of the same person again.
class JoinOtherDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ApplyResult = 1024;
    static constexpr int CloseResult = 0x400000;

    explicit JoinOtherDlg(qint64 teamId, QWidget* parent = nullptr);
    ~JoinOtherDlg() override;

    // A picker of the team run modally over the parent: the chosen ids, empty
    // unless it was applied. The wait runs the event loop: the parent may be
    // gone when this returns (a logout meanwhile), which callers check.
    static QVector<qint64> PickUsers(qint64 teamId, QWidget* parent, const QString& title,
                                     bool includeMyself);

    // Both before the dialog is shown.
    void SetApplyBySignal(bool on) { applyBySignal = on; }
    void SetIncludeMyself(bool on) { includeMyself = on; }

    // Appends the distinct chosen user ids in row order; returns the row count.
    int GetJoinUsers(QVector<quint64>& out) const;
    // Heap copies of the rows' records; the caller deletes them.
    void GetJoinEntries(QList<join_user_info*>& out) const;

    // The three ways of moving the tree (the search's picks use them).
    void SelectTreeItem(QTreeWidgetItem* item);
    void LocateUser(const user_info& user);
    void LocateDepartment(const department_info& department, bool check, bool expand);

    // Its child widgets, for tests.
    DepartmentTree* Tree() const { return depTree_; }
    JoinList* ChosenList() const { return joinList_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    QuickChatListWidget* SearchResultList() const;
    QSkinButton* MyDepartmentButton() const { return myBtn_; }
    QSkinButton* CustomButton() const { return customButton_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CloseButton() const { return closeButton_; }
    QSkinButton* ClearButton() const { return clearButton_; }

    qint64 teamId = 0;
    bool applyBySignal = false;
    bool includeMyself = false;

signals:
    void sig_JoinUsers(QVector<quint64>& joinList, QWidget* widget);
    void sig_Done(int result);

public slots:
    void OnSearchEditReturnPressed();
    void OnTextChanged(const QString& text);
    void OnSearchListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);
    void OnSearchListItemSelected(QListWidgetItem* item);
    void OnDepartmentTreeItemChecked(QTreeWidgetItem* item);
    void OnDepartmentTreeItemUnchecked(QTreeWidgetItem* item);
    void OnJoinItemRemoveClicked(JoinListItem* item);
    void OnCustomButtonClicked();
    void OnClearButtonClicked();
    void OnApplyButtonClicked();
    void OnCloseButtonClicked();
    void OnDone(int result);
    void GoToMyDepartment();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void Initialize();
    void UpdateState();
    // Chosen rows whose tree rows came back (a rebuild, a load): bound and ticked again.
    void RetickRebuiltRows();
    // The tree item and every person item below it.
    static QVector<QTreeWidgetItem*> PersonItems(QTreeWidgetItem* item);

    bool firstShow = true;
    bool retickPending_ = false;
    Zentroapi api_;
    DepartmentSearch* search_ = nullptr;
    QWidget* searchWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSkinButton* searchBtn_ = nullptr;
    QSkinButton* myBtn_ = nullptr;
    QWidget* joinButtonWidget_ = nullptr;
    QWidget* joinListBaseWidget_ = nullptr;
    QWidget* departmentTreeBaseWidget_ = nullptr;
    QSkinButton* customButton_ = nullptr;
    QSkinButton* clearButton_ = nullptr;
    JoinList* joinList_ = nullptr;
    DepartmentTree* depTree_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

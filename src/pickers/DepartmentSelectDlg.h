#pragma once

#include <QDialog>
#include <QList>
#include <QVector>

class DepartmentTree;
class JoinList;
class QAction;
class QListWidgetItem;
class QMenu;
class QSkinButton;
class QTreeWidgetItem;
class QuickChatListWidget;
class SearchEdit;

// "Add department": the modal picker of one team's departments (no
// colleagues), with a search field over the tree, an add button under it
// and the chosen departments on the right. Chosen departments never hold
// one another: a department added with (or under) an ancestor is merged
// into it. exec() gives 0x400 after "Select", with the chosen ids in
// departmentIds, and 0x400000 after "Cancel".
class DepartmentSelectDlg : public QDialog
{
    Q_OBJECT
public:
    DepartmentSelectDlg(qint64 team, const QVector<qint64>& departments, QWidget* parent = nullptr);
    ~DepartmentSelectDlg() override;

    static constexpr int SelectResult = 0x400;
    static constexpr int CancelResult = 0x400000;

    // The chosen list less every entry that has an ancestor among the
    // others (the list in its current state); false for an empty list.
    static bool ConsolidateDepartments(QList<QTreeWidgetItem*>& list, bool& removed);
    static bool HasAncestorIn(QTreeWidgetItem* item, const QList<QTreeWidgetItem*>& list);
    void UpdateAddButtonText(int count);

    // Its child widgets, for tests.
    DepartmentTree* Tree() const { return depTreeWidget_; }
    JoinList* ChosenList() const { return joinList_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    QuickChatListWidget* ResultList() const { return resultList; }
    QSkinButton* AddButton() const { return addButton_; }
    QSkinButton* OkButton() const { return okButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    QMenu* ContextMenu() const { return contextMenu; }

    qint64 pickerTeamId = 0;
    QVector<qint64> departmentIds;

public slots:
    void OnAddButtonClicked();
    void OnSearchEditReturnPressed();
    void OnOkButtonClicked();
    void OnCancelButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void InitDepartments();
    void FillJoinList(const QList<QTreeWidgetItem*>& list);
    void SearchDepartments(const QString& text);
    void GoToSearchResult(QListWidgetItem* row);
    bool FilterSearchEditEvent(QObject* watched, QEvent* event);

    SearchEdit* searchEdit_ = nullptr;
    DepartmentTree* depTreeWidget_ = nullptr;
    QSkinButton* addButton_ = nullptr;
    JoinList* joinList_ = nullptr;
    QSkinButton* okButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    bool needsInit = true;
    QuickChatListWidget* resultList = nullptr;
    QAction* addDepartmentAction = nullptr;
    QMenu* contextMenu = nullptr;
};

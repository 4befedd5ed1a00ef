#pragma once

#include "api/Zentroapi.h"
#include "common/FetchGate.h"

#include <QDialog>
#include <QPointer>
#include <QSize>

class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QMenu;
class QSkinButton;
class QTreeWidgetItem;
class TodoBoxTreeWidget;
class TodoInformWidget;
class TodoSearchWidget;
class get_todo_box_Ret;
struct todo_info;

// The to-do box of one team: tabs by state, a sort menu and sortable header
// columns, 20 to-dos a page with the next page at the end of the list, the
// editor, the search and the notification panel behind its buttons. The
// header routes the to-do events into it; each acts only for its team.
class TodoBox : public QDialog
{
    Q_OBJECT
public:
    explicit TodoBox(const qint64& team, QWidget* parent = nullptr);
    ~TodoBox() override;

    qint64 TeamId() const { return team_; }
    void RequestTodos();
    // A new to-do of the team: the list's first page afresh, one request at
    // a time (FetchGate: what comes meanwhile, one more after it); the rows
    // shown stay until it is in.
    void RefreshTeam(qint64 team);
    void UpdateItem(const todo_info& todo);
    void RefreshItem(qint64 todo);
    void RefreshBadge(qint64 team);
    void RemoveTodo(qint64 team, qint64 todo);
    void MarkInformRead(qint64 team, qint64 todo);
    void RemoveInform(qint64 team, qint64 noti, int read);
    void OnTodoAdded(qint64 team);
    void OnTodoChanged(qint64 team);

    int CurrentSortType() const;
    int CurrentOrderType() const;
    int Filter() const { return filter_; }
    bool AtEnd() const { return end_; }
    TodoBoxTreeWidget* List() const { return todoBoxTreeWidget_; }
    QLabel* Notice() const { return noticeLabel_; }
    QMenu* SortMenu() const { return sortMenu_; }
    QSkinButton* AlarmButton() const { return alarmButton_; }
    TodoInformWidget* InformPanel() const;
    TodoSearchWidget* SearchWindow() const;

    // The size the next box of this run opens at; (-1, -1) at start.
    static QSize RememberedSize();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void KeepRowsClearOfTheButton();
    void BuildForm();
    void Reload();
    void OnTabToggled(QAbstractButton* button, bool checked);
    void OnSortTriggered();
    void OnOrderTriggered();
    void OnHeaderClicked(int column, int state);
    void OnRowActivated(QTreeWidgetItem* item);
    void OpenEditor();
    void OpenSearch();
    void OpenInformPanel();
    void ShowEmptyState();
    static void OnTodos(void* userData, get_todo_box_Ret* record);
    bool SendRefresh();
    static void OnRefreshed(void* userData, get_todo_box_Ret* record);

    qint64 team_ = 0;
    Zentroapi api_;
    QMenu* sortMenu_ = nullptr;
    QActionGroup* sortGroup_ = nullptr;
    QActionGroup* orderGroup_ = nullptr;
    QAction* ascendAction_ = nullptr;
    QAction* descendAction_ = nullptr;
    QSkinButton* addButton_ = nullptr;
    int filter_ = 0;
    bool firstShow_ = true;
    bool end_ = false;
    // Counts the list's resets: a continuation of an earlier tab, sort or
    // order adds nothing.
    int generation_ = 0;
    FetchGate refreshGate_ { this, [this](const FetchGate::Key&) { return SendRefresh(); } };
    QPointer<TodoSearchWidget> searchWidget_;
    QPointer<TodoInformWidget> informPanel_;

    QWidget* topWidget_ = nullptr;
    QWidget* tabButtonWidget_ = nullptr;
    QButtonGroup* tabButtonGroup_ = nullptr;
    QSkinButton* filterButton_ = nullptr;
    QSkinButton* searchButton_ = nullptr;
    QSkinButton* alarmButton_ = nullptr;
    TodoBoxTreeWidget* todoBoxTreeWidget_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
};

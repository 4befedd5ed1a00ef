#pragma once

#include "api/records/todo_records.h"

#include <QDate>
#include <QHeaderView>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QVector>

class TodoBoxTreeWidgetItem;

// The table of to-dos of the to-do box and the to-do search: title,
// deadline, last update, writer and state, with date rows by the sort's
// date unless it is flat. Scrolling to the end and resting there asks the
// owner for the next page (sig_scrollEnd); the list sends nothing itself.
class TodoBoxTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TodoBoxTreeWidget(QWidget* parent = nullptr);

    void SetTeamId(qint64 team) { team_ = team; }
    qint64 TeamId() const { return team_; }
    void InstallHeader(QHeaderView* header);
    // Sort 0 title, 1 deadline, 2 last update; order 0 ascending, 1 descending.
    void SetSortIndicator(int sortType, int orderType);
    void SetHeaderSortState(int column, int state);
    void AddTodos(const QVector<todo_info>& todos);
    void Clear();
    qint64 LastTodoId() const;
    void RemoveTodo(qint64 todo);
    // The row keeps its place even when its sort key changed.
    void UpdateTodo(const todo_info& todo);
    void SetSearchWord(const QString& word) { word_ = word; }
    QString SearchWord() const { return word_; }
    void SetFlat(int flat) { flat_ = flat; }
    int Grouping() const { return grouping_; }
    TodoBoxTreeWidgetItem* Row(int index) const;
    // Room under the rows (pixels), so that a button floating over the
    // list's bottom corner covers no row.
    void SetBottomClearance(int pixels);
    int BottomClearance() const { return bottomClearance_; }

    // A scroll movement is waiting for its end-of-list check.
    bool ScrollCheckPending() const { return scrollTimer_ != 0; }

    static QString StateName(int state);

signals:
    void sig_scrollEnd();

protected:
    void updateGeometries() override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    TodoBoxTreeWidgetItem* CreateItem(const todo_info& todo) const;
    void SetTexts(TodoBoxTreeWidgetItem* item, bool keepUnknownState) const;

    bool firstShow_ = true;
    qint64 team_ = 0;
    QList<int> widths_;
    QList<QHeaderView::ResizeMode> modes_;
    int grouping_ = 0;
    int scrollTimer_ = 0;
    QString word_;
    QDate lastDate_;
    int flat_ = 0;
    int bottomClearance_ = 0;
    bool settingMargins_ = false;
};

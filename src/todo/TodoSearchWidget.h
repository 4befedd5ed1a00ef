#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"

#include <QDialog>
#include <QString>

class QLabel;
class QTreeWidgetItem;
class SearchEdit;
class TodoBoxTreeWidget;
class get_todo_box_Ret;

// The to-do search of a team: a word of two characters or more finds the
// to-dos of every state, newest change first, 20 a page in a flat list with
// the word marked; the next page comes at the end of the list.
class TodoSearchWidget : public QDialog
{
    Q_OBJECT
public:
    explicit TodoSearchWidget(const qint64& team, QWidget* parent = nullptr);
    ~TodoSearchWidget() override;

    void Search();
    void RequestTodos();

    SearchEdit* SearchField() const { return searchEdit_; }
    TodoBoxTreeWidget* List() const { return todoSearchTreeWidget_; }
    QLabel* Notice() const { return noticeLabel_; }
    bool AtEnd() const { return end_; }

private:
    void ShowNotice(const QString& text);
    void ShowRows();
    void OnRowActivated(QTreeWidgetItem* item);
    static void OnTodos(void* userData, get_todo_box_Ret* record);

    qint64 team_ = 0;
    SearchEdit* searchEdit_ = nullptr;
    TodoBoxTreeWidget* todoSearchTreeWidget_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    Zentroapi api_;
    QString word_;
    bool end_ = false;
    // Counts the searches: a continuation of an earlier one adds nothing.
    int generation_ = 0;
    WaitCursor waitCursor_ { true };
};

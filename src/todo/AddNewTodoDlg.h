#pragma once

#include "api/records/todo_records.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The to-do editor. For now it holds the to-do it was given and shows its
// title, content and deadline; the to-do box's own editor grows from here.
class AddNewTodoDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AddNewTodoDlg(qint64 team, QWidget* parent = nullptr);

    // Any mode but 1 shows the create button.
    void SetMode(int mode);
    // Without a deadline the to-do is due in 7 days at 18:00.
    void SetTodo(const todo_info& todo);

    qint64 Team() const { return team_; }
    int Mode() const { return mode_; }
    const todo_info& Todo() const { return todo_; }

private:
    qint64 team_;
    int mode_ = 0;
    todo_info todo_;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* content_ = nullptr;
    QPushButton* createButton_ = nullptr;
};

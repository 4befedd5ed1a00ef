#pragma once

#include "widgets/PlaceholderWindow.h"

// One to-do's window.
class TodoWidget : public PlaceholderWindow
{
    Q_OBJECT
public:
    TodoWidget(qint64 team, qint64 todo, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    qint64 TodoId() const { return todo_; }
    // The to-do is gone: an open sub-window closes with a word to the user,
    // then the window closes.
    void OnTodoRemoved();
    void Reload();

private:
    qint64 team_ = 0;
    qint64 todo_ = 0;
};

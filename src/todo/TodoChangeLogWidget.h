#pragma once

#include "api/Zentroapi.h"

#include <QWidget>

class ChangeLogListWidget;
class ContentsEdit;
class QSkinButton;
class get_todo_changelog_Ret;
class post_todo_changelog_Ret;

// "History & Comment" of one to-do: its change log and comments, newest at
// the bottom, older pages above as the list is scrolled to its top, and an
// input that registers a comment.
class TodoChangeLogWidget : public QWidget
{
    Q_OBJECT
public:
    TodoChangeLogWidget(const qint64& team, const qint64& todo, QWidget* parent = nullptr);
    ~TodoChangeLogWidget() override;

    void Load();
    void LoadMore();
    void Register();

    ChangeLogListWidget* List() const { return listWidget_; }
    ContentsEdit* Input() const { return inputEdit_; }
    QSkinButton* RegisterButton() const { return registerButton_; }
    bool AtEnd() const { return end_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    static void OnLoaded(void* userData, get_todo_changelog_Ret* record);
    static void OnMoreLoaded(void* userData, get_todo_changelog_Ret* record);
    static void OnRegistered(void* userData, post_todo_changelog_Ret* record);

    ChangeLogListWidget* listWidget_ = nullptr;
    ContentsEdit* inputEdit_ = nullptr;
    QSkinButton* registerButton_ = nullptr;
    qint64 team_ = 0;
    qint64 todo_ = 0;
    bool firstShow_ = true;
    bool end_ = false;
    Zentroapi api_;
};

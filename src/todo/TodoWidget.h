#pragma once

#include "api/Zentroapi.h"
#include "api/records/todo_records.h"
#include "common/FetchGate.h"

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class AddNewTodoDlg;
class ContentsBrowser;
class DialogPositioner;
class PeopleDetailView;
class QLabel;
class QPushButton;
class QScrollArea;
class QSkinButton;
class TodoChangeLogWidget;
class delete_todo_Ret;
class get_todo_Ret;

// One to-do of a team: writer, title, state, deadline, persons in charge and
// description; Edit opens the editor, Delete (the writer's) removes it,
// "History & Comment" opens its change log. Reloads when the to-do changes
// (one request at a time, FetchGate: what changes meanwhile comes with one
// more after it) and closes when it is removed.
class TodoWidget : public QDialog
{
    Q_OBJECT
public:
    TodoWidget(const qint64& team, const qint64& todo, QWidget* parent = nullptr);
    ~TodoWidget() override;

    qint64 TeamId() const { return team_; }
    qint64 TodoId() const { return todo_; }
    const todo_info& Todo() const { return record_; }
    // The to-do is gone: an open editor closes with a word to the user,
    // then the window closes.
    void OnTodoRemoved();
    void Reload();

    QLabel* StatusLabel() const { return statusLabel_; }
    QLabel* DateLabel() const { return dateLabel_; }
    QPushButton* DeleteButton() const { return deleteButton_; }
    ContentsBrowser* Browser() const { return contentsBrowser_; }
    AddNewTodoDlg* Editor() const;
    TodoChangeLogWidget* HistoryWindow() const;
    PeopleDetailView* PeopleWindow() const;
    void ShowPeople();
    void ShowHistory();

    static QString StateName(int state);
    static QRect SharedRect();
    static void SetSharedRect(const QRect& rect);

public slots:
    void OnEditAction();
    void OnDeleteAction();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    bool RequestTodo();
    void Message(const QString& text);
    void PaintTitle();
    void PaintStatus();
    void PaintManagers();
    void PaintWriterBar();
    void OnAnchorClicked(const QUrl& url);
    static void OnLoaded(void* userData, get_todo_Ret* record);
    static void OnDeleted(void* userData, delete_todo_Ret* record);

    qint64 team_ = 0;
    qint64 todo_ = 0;
    todo_info record_;
    QRect avatarRect_;
    QRect nameRect_;
    QPixmap defaultAvatar_;
    bool firstShow_ = true;
    bool editing_ = false; // the editor's modal loop runs
    bool closePending_ = false; // removed while editing: close once the loop is left
    QPointer<PeopleDetailView> peopleView_;
    QPointer<TodoChangeLogWidget> historyWidget_;
    QPointer<AddNewTodoDlg> editor_;
    DialogPositioner* positioner_ = nullptr;
    Zentroapi api_;
    FetchGate reloadGate_ { this, [this](const FetchGate::Key&) { return RequestTodo(); } };

    QWidget* topWidget_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* titleWidget_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QWidget* managerWidget_ = nullptr;
    QSkinButton* morePeopleButton_ = nullptr;
    ContentsBrowser* contentsBrowser_ = nullptr;
    QPushButton* historyButton_ = nullptr;
};

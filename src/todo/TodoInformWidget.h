#pragma once

#include "api/Zentroapi.h"

#include <QModelIndex>
#include <QWidget>

class QListWidgetItem;
class TodoInformListWidget;
class TodoInformListWidgetItem;
class delete_todo_inform_Ret;
class get_todo_inform_Ret;
class put_todo_inform_Ret;

// The to-do box's pop-up of the user's to-do notifications of one team,
// paged 20 at a time, newest on top. It follows the to-do events the
// box passes on; requests wanted while it is hidden wait for its next
// show (the later one wins). Closing only hides it, except CloseForGood.
class TodoInformWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TodoInformWidget(const quint64& teamId, QWidget* parent = nullptr);

    static constexpr int kPageSize = 20;

    quint64 TeamId() const { return teamId_; }
    TodoInformListWidget* List() const { return todoInformList_; }

    void MarkTodoRead(quint64 todoId);
    void RemoveInforms(quint64 notifyId, int read);
    void RefreshInforms();
    void CloseForGood();

    void RequestFirstPage();
    void RequestNewerPage();
    void RequestOlderPage();
    void DeleteInform(TodoInformListWidgetItem* item);
    void DeleteReadInforms();
    void DeleteAllInforms();

signals:
    // After every handled get or delete reply (tests wait for it).
    void sig_ReplyHandled();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnRepaintViewPort();
    void OnLanguageChanged();
    void OnInformListItemClicked(QListWidgetItem* item);
    void OnInformListScrollVisibleUser(QModelIndex firstIndex, QModelIndex lastIndex);
    void OnInformListScrollEnd();

private:
    void RequestPage(int way, qint64 start);
    // Asks first; Yes sends the bulk deletion of the type ("READ", "ALL").
    void AskAndDelete(const QString& question, const QString& type);
    static void OnGetReply(void* userData, get_todo_inform_Ret* ret);
    static void OnDeleteReply(void* userData, delete_todo_inform_Ret* ret);
    static void OnPutReply(void* userData, put_todo_inform_Ret* ret);

    TodoInformListWidget* todoInformList_ = nullptr;
    Zentroapi api_;
    int pendingRequest_ = 1;
    bool firstShow_ = true;
    bool questionOpen_ = false;
    bool closing_ = false;
    quint64 teamId_ = 0;
};

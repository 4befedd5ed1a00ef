/*
 * Declares the to-do version of the shared notification panel, which supplies the requests, texts
 * and row type while the base keeps the common flow.
 */
#pragma once

#include "widgets/InformPanelWidget.h"

class TodoInformListWidget;
class TodoInformListWidgetItem;
class delete_todo_inform_Ret;
class get_todo_inform_Ret;
class put_todo_inform_Ret;

// The to-do box's pop-up of the user's to-do notifications of one team.
// It follows the to-do events the box passes on.
class TodoInformWidget : public InformPanelWidget
{
    Q_OBJECT
public:
    explicit TodoInformWidget(const quint64& teamId, QWidget* parent = nullptr);

    TodoInformListWidget* List() const;

    // Takes the id of the to-do, not that of a notification, so several rows may change at once.
    void MarkTodoRead(quint64 todoId);

protected:
    // These overrides are called by the base, with the paging position or the chosen row as
    // arguments.
    bool SendGet(int way, qint64 start) override;
    void SendDelete(qint64 notifySeq, const QString& type) override;
    void SendRead(qint64 team, qint64 notifySeq) override;
    void RequestNews(qint64 team) override;
    void OpenSubject(InformPanelListWidgetItem* item) override;
    QString TitleText() const override;
    QString AskDeleteReadText() const override;
    QString AskDeleteAllText() const override;

private:
    // Static because the API calls them with a plain pointer; userData must be the panel that sent
    // the request.
    static void OnGetReply(void* userData, get_todo_inform_Ret* ret);
    static void OnDeleteReply(void* userData, delete_todo_inform_Ret* ret);
    static void OnPutReply(void* userData, put_todo_inform_Ret* ret);
};

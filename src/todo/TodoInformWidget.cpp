/*
 * Connects the shared notification panel to the to-do requests. The base decides when to fetch,
 * delete, mark read or open; the overrides here fill in the to-do request or pass the call to the
 * header. Replies arrive in static functions that recover the panel from userData and mostly hand
 * the result back to the base.
 */
#include "todo/TodoInformWidget.h"

#include "api/records/todo_records.h"
#include "app/HeaderLink.h"
#include "todo/TodoInformListWidget.h"
#include "todo/TodoInformListWidgetItem.h"

namespace {

// One object for all panels of this class, since each constructor passes the same address. It
// lives as long as the program and so outlasts them.
InformPanelWidget::Guards g_guards;

} // namespace

TodoInformWidget::TodoInformWidget(const quint64& teamId, QWidget* parent)
    : InformPanelWidget(teamId, &g_guards, parent)
{
    // The list is created here and handed to the base, which is why List can use a static cast.
    SetUpList(new TodoInformListWidget(this), QStringLiteral("todoInformList_"));
}

TodoInformListWidget* TodoInformWidget::List() const
{
    return static_cast<TodoInformListWidget*>(PanelList());
}

void TodoInformWidget::MarkTodoRead(quint64 todoId)
{
    // Every unread row of the to-do: an opened to-do has been seen whole.
    MarkSubjectRead(todoId, true);
}

// The result is that of the API call, so the base learns whether the request was taken.
bool TodoInformWidget::SendGet(int way, qint64 start)
{
    get_todo_inform_Arg arg;
    arg.team = qint64(TeamId());
    arg.count = kPageSize;
    arg.way = way;
    arg.start = start;
    return Api().get_todo_inform(arg, this, &TodoInformWidget::OnGetReply);
}

void TodoInformWidget::SendDelete(qint64 notifySeq, const QString& type)
{
    delete_todo_inform_Arg arg;
    arg.team = qint64(TeamId());
    arg.notifySeq = notifySeq;
    // The id and the type come back in the reply's arg, where OnDeleteReply reads them to tell the
    // base what was deleted.
    arg.type = type;
    Api().delete_todo_inform(arg, this, &TodoInformWidget::OnDeleteReply);
}

void TodoInformWidget::SendRead(qint64 team, qint64 notifySeq)
{
    put_todo_inform_Arg arg;
    arg.team = team;
    arg.notifySeq = notifySeq;
    arg.status = 2;
    Api().put_todo_inform(arg, this, &TodoInformWidget::OnPutReply);
}

void TodoInformWidget::RequestNews(qint64 team)
{
    Header()->RequestTodoNews(team);
}

void TodoInformWidget::OpenSubject(InformPanelListWidgetItem* item)
{
    // A null item or a row of another type opens nothing. The team comes from the row itself, not
    // from the panel.
    if (const auto* row = dynamic_cast<TodoInformListWidgetItem*>(item))
        Header()->ShowTodo(row->Info().teamSeq, row->Info().todoSeq);
}

QString TodoInformWidget::TitleText() const
{
    return tr("TodoNotification");
}

QString TodoInformWidget::AskDeleteReadText() const
{
    return tr("Do you want to delete the read item in feed list?");
}

QString TodoInformWidget::AskDeleteAllText() const
{
    return tr("Do you want to delete all item in feed list?");
}

void TodoInformWidget::OnGetReply(void* userData, get_todo_inform_Ret* ret)
{
    // The template argument tells the shared handler which row class the reply is for.
    static_cast<TodoInformWidget*>(userData)->HandleGetReply<TodoInformListWidgetItem>(*ret);
}

void TodoInformWidget::OnDeleteReply(void* userData, delete_todo_inform_Ret* ret)
{
    static_cast<TodoInformWidget*>(userData)->HandleDeleteReply(ret->result, ret->arg.notifySeq, ret->arg.type);
}

void TodoInformWidget::OnPutReply(void* userData, put_todo_inform_Ret* ret)
{
    // The panel closes only once the read mark is accepted; after a failure it stays open.
    if (ret->result == 0)
        static_cast<TodoInformWidget*>(userData)->hide();
}

/*
 * Routes each to-do event to the open box, the open to-do windows and the notification centre.
 * Read marks, removed notifications and reminders are handled at once, while created, removed and
 * edited to-dos wait for their author to be loaded and continue in ContinueTodo. The box and the
 * windows are looked up when they are needed, so either may be closed at any time.
 */
#include "todo/TodoEvents.h"

#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "notify/NotificationCenter.h"
#include "org/TeamPool.h"
#include "todo/TodoBox.h"
#include "todo/TodoWidget.h"

// Both arguments are kept as references to the owner's variables, so a box or window opened later
// is seen here too. Passing a temporary would leave them dangling.
TodoEvents::TodoEvents(const QPointer<TodoBox>& box, const QMap<qint64, QPointer<TodoWidget>>& windows)
    : box_(box), windows_(windows)
{
}

void TodoEvents::OnEventTodo(const get_events_Ret::Event_Todo* e)
{
    AppConfig* config = AppConfig::instance();
    // Without a config object events still pass; only a config with to-dos switched off blocks
    // them.
    if ((config && !config->useTodo) || !e || e->team == 0)
        return;
    WriteTraceLog(2, QStringLiteral("TodoEvents::OnEventTodo"), "[type:%d, team:%lld, todo:%lld]",
                  e->EventType, e->team, e->todo);
    switch (e->EventType) {
    case EventType::TodoInformRead:
        if (box_)
            box_->MarkInformRead(e->team, e->todo);
        break;
    case EventType::TodoInformRemove:
        if (box_)
            box_->RemoveInform(e->team, e->noti, e->read);
        break;
    case EventType::TodoCreated:
    case EventType::TodoRemove:
    case EventType::TodoEdit: {
        // Continued once the author is in the organisation cache; the record
        // goes along as a copy, the event's own is gone by then.
        TeamPool::instance()->AfterUserLoaded(this, e->team, e->user, QVariant::fromValue(*e),
                                              &TodoEvents::ContinueTodo);
        break;
    }
    case EventType::TodoRemind: {
        // A reminder without a to-do, an end time or a contentView is dropped. Of the other
        // contentView values, exactly "YES" passes true and the rest pass false.
        if (e->todo == 0 || e->endTime == 0 || e->contentView.isEmpty())
            break;
        todo_info todo;
        todo.teamSeq = e->team;
        todo.todoSeq = e->todo;
        todo.title = e->title;
        todo.deadline = e->endTime;
        NotificationCenter::instance()->showTodoRemindNotify(todo, e->contentView == QLatin1String("YES"));
        break;
    }
    default:
        break;
    }
}

void TodoEvents::ContinueTodo(const QVariant& record)
{
    const auto e = record.value<get_events_Ret::Event_Todo>();
    todo_inform_info info;
    info.teamSeq = e.team;
    info.todoSeq = e.todo;
    info.createdUserSeq = e.user;
    info.title = e.title;
    // Relies on the created, remove and edit constants being consecutive in that order: an edit is
    // two above created, so 2 + 1 gives 3.
    info.type = e.EventType - EventType::TodoCreated + 1; // 1 new, 2 removed, 3 changed
    if (e.EventType == EventType::TodoEdit)
        info.detailType = e.logType;
    NotificationCenter::instance()->showTodoNotify(info);
    // Another member's new or changed to-do touches no row of the box: only
    // its notification panel asks again.
    if (box_) {
        if (e.EventType == EventType::TodoCreated)
            box_->OnTodoAdded(e.team);
        else if (e.EventType == EventType::TodoRemove)
            box_->RemoveTodo(e.team, e.todo);
        else
            box_->OnTodoChanged(e.team);
    }
    // An id without a window and a window already destroyed both give null here, so neither needs
    // its own check.
    if (TodoWidget* open = windows_.value(e.todo)) {
        if (e.EventType == EventType::TodoRemove)
            open->OnTodoRemoved();
        else if (e.EventType == EventType::TodoEdit)
            open->Reload();
    }
}

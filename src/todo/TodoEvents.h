#pragma once

#include "api/records/event_records.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

class TodoBox;
class TodoWidget;

// The to-do events of the event channel, for the header: the open box and
// the open to-dos follow them, and another member's to-do and a reminder
// are toasted. The header owns the box and the windows and outlives this.
class TodoEvents : public QObject
{
    Q_OBJECT
public:
    TodoEvents(const QPointer<TodoBox>& box, const QMap<qint64, QPointer<TodoWidget>>& windows);

public slots:
    void OnEventTodo(const get_events_Ret::Event_Todo* e);

private:
    void ContinueTodo(const QVariant& record);

    const QPointer<TodoBox>& box_;
    const QMap<qint64, QPointer<TodoWidget>>& windows_;
};

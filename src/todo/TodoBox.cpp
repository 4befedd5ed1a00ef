#include "todo/TodoBox.h"

#include "api/records/todo_records.h"

TodoBox::TodoBox(qint64 team, QWidget* parent) : PlaceholderWindow(tr("Todo"), parent), team_(team) { }

void TodoBox::RefreshItem(qint64 todo)
{
    Record(QStringLiteral("refresh [todo:%1]").arg(todo));
}

void TodoBox::RefreshBadge(qint64 team)
{
    if (team == team_)
        Record(QStringLiteral("badge [team:%1]").arg(team));
}

void TodoBox::RefreshTeam(qint64 team)
{
    if (team == team_)
        Record(QStringLiteral("reload [team:%1]").arg(team));
}

void TodoBox::RemoveTodo(qint64 team, qint64 todo)
{
    if (team == team_)
        Record(QStringLiteral("remove [todo:%1]").arg(todo));
}

void TodoBox::UpdateItem(const todo_info& todo)
{
    Record(QStringLiteral("update [todo:%1]").arg(todo.todoSeq));
}

void TodoBox::MarkInformRead(qint64 team, qint64 todo)
{
    if (team == team_)
        Record(QStringLiteral("read [todo:%1]").arg(todo));
}

void TodoBox::RemoveInform(qint64 team, qint64 noti, int read)
{
    if (team == team_)
        Record(QStringLiteral("remove inform [noti:%1, read:%2]").arg(noti).arg(read));
}

#include "todo/TodoWidget.h"

TodoWidget::TodoWidget(qint64 team, qint64 todo, QWidget* parent)
    : PlaceholderWindow(tr("Todo"), parent), team_(team), todo_(todo)
{
    Record(QStringLiteral("load [todo:%1]").arg(todo));
}

void TodoWidget::OnTodoRemoved()
{
    Record(QStringLiteral("removed [todo:%1]").arg(todo_));
    close();
}

void TodoWidget::Reload()
{
    Record(QStringLiteral("reload [todo:%1]").arg(todo_));
}

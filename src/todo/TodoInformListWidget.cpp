/*
 * Adapts the shared notification list to to-dos: it installs the to-do delegate, narrows row
 * lookups to the to-do row type and supplies the translated texts.
 */
#include "todo/TodoInformListWidget.h"

#include "todo/TodoInformListItemDelegate.h"
#include "todo/TodoInformListWidgetItem.h"

TodoInformListWidget::TodoInformListWidget(QWidget* parent) : InformPanelListWidget(parent)
{
    setItemDelegate(new TodoInformListItemDelegate(this));
    // Called from this constructor because virtual calls made in the base constructor would not
    // reach the text overrides below.
    OnLanguageChanged();
}

TodoInformListWidgetItem* TodoInformListWidget::Row(int row) const
{
    // A missing row or one of another type gives null, so callers must check.
    return dynamic_cast<TodoInformListWidgetItem*>(item(row));
}

TodoInformListWidgetItem* TodoInformListWidget::FindItem(quint64 notifyId) const
{
    return dynamic_cast<TodoInformListWidgetItem*>(InformPanelListWidget::FindItem(notifyId));
}

QString TodoInformListWidget::DeleteReadText() const
{
    return tr("DeleteRead");
}

QString TodoInformListWidget::DeleteAllText() const
{
    return tr("DeleteAll");
}

QString TodoInformListWidget::EmptyText() const
{
    return tr("No new normal notifications.");
}

/*
 * Keeps one item per team with the team id under Qt::UserRole, and leaves the drawing to its
 * delegate, which reads the id back through TeamIdOf.
 */
#include "people/ProfileTeamListWidget.h"

#include "common/StyleSheets.h"
#include "people/ProfileTeamListItemDelegate.h"

#include <QListWidgetItem>

ProfileTeamListWidget::ProfileTeamListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new ProfileTeamListItemDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetScrollBarStyle(this);
}

void ProfileTeamListWidget::AddTeam(qulonglong team)
{
    auto* item = new QListWidgetItem(this);
    item->setData(Qt::UserRole, QVariant::fromValue(team));
}

qulonglong ProfileTeamListWidget::TeamIdOf(const QListWidgetItem* item)
{
    // No item and an item without an id both give 0.
    return item ? item->data(Qt::UserRole).toULongLong() : 0;
}

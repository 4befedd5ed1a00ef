#include "pickers/UserSelectListItem.h"

#include "org/TeamPool.h"

UserSelectListItem::UserSelectListItem(qint64 team, qint64 user) : teamId(team), userId(user)
{
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    setCheckState(Qt::Unchecked);
}

UserSelectListItem::~UserSelectListItem() = default;

QVariant UserSelectListItem::data(int role) const
{
    if (role != Qt::DisplayRole)
        return QListWidgetItem::data(role);
    TeamPool* pool = TeamPool::instance();
    const user_info& user = pool->GetUser(quint64(teamId), quint64(userId));
    const QString department = pool->GetDepartmentName(quint64(teamId), quint64(user.department_index));
    return department.isEmpty() ? user.name : QStringLiteral("%1\n%2").arg(user.name, department);
}

#include "people/ProfileDlg.h"

#include "org/TeamPool.h"

ProfileDlg::ProfileDlg(qint64 team, qint64 user, qint64 department, QWidget* parent)
    : PlaceholderWindow(tr("Profile"), parent), team_(team), user_(user), department_(department)
{
    setWindowFlags(windowFlags() | Qt::Window);
    ShowUser();
}

void ProfileDlg::Refresh()
{
    ShowUser();
}

void ProfileDlg::ShowUser()
{
    const user_info* user
        = TeamPool::instance()->FindUser(quint64(team_), quint64(user_), quint64(department_));
    Record(QStringLiteral("show [team:%1, user:%2, department:%3]%4")
               .arg(team_)
               .arg(user_)
               .arg(department_)
               .arg(user ? QStringLiteral(" ") + user->name : QString()));
}

#pragma once

#include "widgets/PlaceholderWindow.h"

// A colleague's profile window, its own window also when it has a parent.
// The department id picks the user's record of that department (0: the
// main record).
class ProfileDlg : public PlaceholderWindow
{
    Q_OBJECT
public:
    ProfileDlg(qint64 team, qint64 user, qint64 department, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    qint64 UserId() const { return user_; }
    qint64 DepartmentId() const { return department_; }
    // The user's record again.
    void Refresh();

private:
    void ShowUser();

    qint64 team_ = 0;
    qint64 user_ = 0;
    qint64 department_ = 0;
};

#pragma once

#include <QtGlobal>

// The customer editions' rules for which departments and colleagues the
// organisation views may show. In the standard edition everything is shown;
// the QB edition (4) shows what its organogram relates to the user.
//
// The Morv edition (6) hides executives' departments from users who are not
// regular, except their own.
bool IsDepartmentVisible(qint64 team, qint64 department);
bool IsUserVisible(qint64 team, qint64 department, qint64 user);
bool IsDepartmentHidden(qint64 team, qint64 department);

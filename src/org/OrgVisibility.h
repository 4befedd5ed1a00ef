#pragma once

#include <QtGlobal>

// The customer editions' rules for which departments and colleagues the
// organisation views may show. In the standard edition everything is shown.
//
// The QB edition (4) filters by its organogram and the Morv edition (6)
// hides executives' departments; neither rule is built yet, so both editions
// show everything here as well.
bool IsDepartmentVisible(qint64 team, qint64 department);
bool IsUserVisible(qint64 team, qint64 department, qint64 user);
bool IsDepartmentHidden(qint64 team, qint64 department);

/*
 * Forwards each question unchanged to one edition's helper: the two visibility tests to
 * QBMessengerUtil, the hidden test to MorvTalkUtil, without combining their answers.
 */
#include "orgtree/OrgVisibility.h"

#include "customer/MorvTalkUtil.h"
#include "customer/QBMessengerUtil.h"

bool IsDepartmentVisible(qint64 team, qint64 department)
{
    return QBMessengerUtil::IsDepartmentVisible(team, department);
}

bool IsUserVisible(qint64 team, qint64 department, qint64 user)
{
    return QBMessengerUtil::IsUserVisible(team, department, user);
}

bool IsDepartmentHidden(qint64 team, qint64 department)
{
    return MorvTalkUtil::IsHiddenDepartment(team, department);
}

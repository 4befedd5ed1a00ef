/*
 * Answers each visibility question with a constant, whatever ids are passed.
 */
#include "org/OrgVisibility.h"

bool IsDepartmentVisible(qint64, qint64)
{
    return true;
}

bool IsUserVisible(qint64, qint64, qint64)
{
    return true;
}

bool IsDepartmentHidden(qint64, qint64)
{
    return false;
}

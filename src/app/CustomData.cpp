/*
 * Answers each lookup with an empty record, whatever the ids.
 */
#include "app/CustomData.h"

custom_user_info CustomData::FindUser(qint64, qint64) const
{
    return custom_user_info();
}

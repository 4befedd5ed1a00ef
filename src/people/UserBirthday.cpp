/*
 * Collects the numbers in a local array first, so a part refused halfway leaves the caller's
 * outputs untouched.
 */
#include "people/UserBirthday.h"

#include <QStringList>

bool ParseUserBirthday(const QString& birthday, bool withYear, int* year, int* month, int* day)
{
    const QStringList parts = birthday.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.size() != (withYear ? 3 : 2))
        return false;
    int values[3] = { 0, 0, 0 };
    for (int i = 0; i < parts.size(); ++i) {
        values[i] = parts[i].toInt();
        if (values[i] < 1)
            return false;
    }
    // Index of the month: "1990-05-17" gives 1990, 5, 17 and starts at 1, "05-17" gives 5, 17 and
    // starts at 0.
    const int first = withYear ? 1 : 0;
    if (year)
        *year = withYear ? values[0] : 0;
    if (month)
        *month = values[first];
    if (day)
        *day = values[first + 1];
    return true;
}

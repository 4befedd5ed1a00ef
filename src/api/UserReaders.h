#pragma once

#include <QDate>
#include <QMap>
#include <QVector>

class QJsonArray;
class QJsonObject;
struct bookmark_department_info;
struct schedule_info;

// The readers of the user's favourite groups and calendar in their
// QJsonObject form, which the scanner forms get_user_bookmark_finished and
// get_user_schedule_finished use must match: kept as the tests' reference.
namespace UserReaders {

// The favourite groups (a bare array), in the service's order.
void ReadFavourites(const QJsonArray& reply, QVector<bookmark_department_info>& groups);

// The calendar ("result"): each day's schedules and to-dos in display order.
void ReadCalendar(const QJsonObject& reply, QMap<QDate, QVector<schedule_info>>& days);

} // namespace UserReaders

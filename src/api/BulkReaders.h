#pragma once

#include <QtGlobal>
#include <QVector>

class JsonScanner;
class QJsonArray;
class QJsonObject;
struct tag_user_info;
struct user_info;

// The readers of the bulk directory replies (department levels, search hits,
// mention candidates, chosen members) in their two forms: the scanner form the calls use,
// which reads the body in one pass without a QJsonDocument, and the
// QJsonObject form it must match, kept as the tests' reference. Both read a
// reply that is no object as an empty one.
namespace BulkReaders {

// One department level: "index", "name", "time", "department" and "users",
// in the long (old tree) or short key form. Ret: get_team_child_Ret or
// post_team_child_department_Ret.
template<class Ret> void ReadLevel(const QJsonObject& reply, Ret* record, bool longKeys, qint64 askedDepartment);
template<class Ret> void ScanLevel(JsonScanner& reply, Ret* record, bool longKeys, qint64 askedDepartment);

// Search hits. Ret: get_search_Ret or post_search_Ret.
template<class Ret> void ReadHits(const QJsonObject& reply, Ret* record);
template<class Ret> void ScanHits(JsonScanner& reply, Ret* record);

// Mention candidates ("users"); "joined" only when withJoined.
void ReadCandidates(const QJsonObject& reply, QVector<tag_user_info>& users, bool withJoined);
void ScanCandidates(JsonScanner& reply, QVector<tag_user_info>& users, bool withJoined);

// Chosen members (a bare array), in the short key form, placed in team.
void ReadChosenMembers(const QJsonArray& reply, QVector<user_info>& users, qint64 team);
void ScanChosenMembers(JsonScanner& reply, QVector<user_info>& users, qint64 team);

} // namespace BulkReaders

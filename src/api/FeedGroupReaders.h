#pragma once

#include <QVector>

class JsonScanner;
class QJsonObject;
class QJsonValue;
class file_info;
struct feedgroup_info;
struct feedgroups_info;
struct feedgroups_public_info;
class get_feedgroup_base_Ret;

// The readers of the two long group-feed replies, the user's groups and the
// attachment lists (a room's, a group's and a post's files, and the two
// searches), in their two forms: the scanner form the calls use, which reads
// the body in one pass without a QJsonDocument, and the QJsonObject form it
// must match, kept as the tests' reference. Both read a reply that is no
// object as an empty one, and the last of a repeated key counts.
namespace FeedGroupReaders {

// True only for the number 1.
bool FlagValue(const QJsonValue& v);
// A group's cover ("host", "path", "width", "height"): read only from an
// object with keys; anything else leaves it as it is. Cover:
// feedgroups_info, feedgroup_info, feedgroups_public_info or
// get_feedgroup_base_Ret.
template<class Cover> void ReadCover(const QJsonValue& v, Cover& cover);

// "feedgroups", each group as the list sends it.
void ReadGroupList(const QJsonObject& reply, QVector<feedgroups_info>& groups);
void ScanGroupList(JsonScanner& reply, QVector<feedgroups_info>& groups);

// "cnt" into *count (unless count is null) and "files": every file starts as
// the context the request gives and reads the common keys and those of
// `keys` (FileKey bits).
void ReadFileList(const QJsonObject& reply, int* count, QVector<file_info>& files, const file_info& context,
                  unsigned keys);
void ScanFileList(JsonScanner& reply, int* count, QVector<file_info>& files, const file_info& context,
                  unsigned keys);

} // namespace FeedGroupReaders

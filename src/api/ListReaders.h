#pragma once

class QJsonObject;
class get_rooms_Ret;
class get_storage_files_Ret;
class get_storage_stash_Ret;

// The room list and the storage pages read from a QJsonObject: the form the
// calls' scanner readers, which read the reply's bytes without a
// QJsonDocument, must match, kept as the tests' reference. A reply that is
// no object reads as an empty one; the last of a repeated key counts.
namespace ListReaders {

// "rooms", each room with its "room" id.
void ReadRooms(const QJsonObject& reply, get_rooms_Ret* record);
// "cnt" and "files": every element takes its place, one that is not an
// object with only the request's owner.
void ReadStorageFiles(const QJsonObject& reply, get_storage_files_Ret* record);
void ReadStorageStash(const QJsonObject& reply, get_storage_stash_Ret* record);

} // namespace ListReaders

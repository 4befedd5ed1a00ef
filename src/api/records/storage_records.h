#pragma once

#include "api/records/common_Ret.h"
#include "api/records/feed_records.h"
#include "api/records/file_records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// Download of one file into a local file.
struct get_file_Arg : common_Arg
{
    qint64 team = 0;
    QString fileId;
    qint64 msg = 0;
    qint64 feed = 0;
    qint64 reply = 0;
    qint64 note = 0;
    qint64 vote = 0;
    QString savePath;
    file_info file; // its size is the expected length
    qint64 contextId = 0;
};

class get_file_Ret : public common_Ret
{
public:
    get_file_Arg arg;
};

// Fetch of a picture by its whole address, given in requestUrl.
struct get_thumb_file_Arg : common_Arg
{
    qint64 id = 0;
    file_info file;
    int row = 0;
};

class get_thumb_file_Ret : public common_Ret
{
public:
    QByteArray imageData;
    get_thumb_file_Arg arg;
};

// Upload of one local file.
struct post_files_Arg : common_Arg
{
    qint64 team = 0;
    QString subPath;
    int stash = -1;
    QString type;
    QString localPath;
    qint64 contextId = 0;
};

class post_files_Ret : public common_Ret
{
public:
    QVector<file_info> files;
    qint64 max_filesize = -1; // the largest file a refusal (413 or 9) names; -1 when none
    post_files_Arg arg;
};

struct post_files_premium_Arg : post_files_Arg
{
};

class post_files_premium_Ret : public common_Ret
{
public:
    QVector<file_info> files;
    qint64 max_filesize = -1; // as in post_files_Ret
    post_files_premium_Arg arg;
};

// ---- the team's storage drive: usage, folder pages, the stash, entries ----

// Files of one feed post or reply to copy into the storage.
struct storage_feed_ref_info
{
    qint64 feed = 0;
    qint64 reply = 0; // 0: the post itself
    QList<QString> ids;
};

// Feed posts of one feed group to copy into the storage.
struct storage_group_ref_info
{
    qint64 group = 0;
    QVector<storage_feed_ref_info> feeds;
};

// Messages of one chat room whose files are copied into the storage.
struct storage_room_ref_info
{
    qint64 room = 0;
    QVector<qint64> msgs;
};

// Files of one note to copy into the storage.
struct storage_note_ref_info
{
    qint64 note = 0;
    QList<QString> ids;
};

// One copy the storage made: its own id and the file it came from.
struct storage_upload_info
{
    QString id;
    QString origin;
};

// Usage and folder tree of a team's storage.
struct get_storage_Arg : common_Arg
{
    qint64 team = 0;
    int folders = -1; // -1: not sent
};

class get_storage_Ret : public common_Ret
{
public:
    qint64 usesize = 0;
    qint64 trashsize = 0;
    qint64 chatsize = 0;
    qint64 feedsize = 0;
    qint64 imagesize = 0;
    qint64 videosize = 0;
    QVector<folder_info> folders;
    get_storage_Arg arg;
};

// One stored file.
struct get_storage_file_Arg : common_Arg
{
    qint64 team = 0; // 0: not sent
    QString id; // empty: not sent
    qint64 owner = 0; // when set, the owner of the returned file
};

class get_storage_file_Ret : public common_Ret
{
public:
    file_info file;
    get_storage_file_Arg arg;
};

// One page of a storage folder.
struct get_storage_files_Arg : common_Arg
{
    qint64 team = 0;
    int limit = 0; // page size
    int offset = 0; // entries already loaded; 0 is left out of the path
    QString parent;
    QString type;
    QString order; // "name" or "created"
    int reverse = -1; // -1: not sent
    qint64 owner = 0; // written into every returned file
    int reload = 0; // the caller's mark, returned as it was
};

class get_storage_files_Ret : public common_Ret
{
public:
    int cnt = 0; // entries of the whole folder
    QVector<file_info> files;
    get_storage_files_Arg arg;
};

// One page of the stash, where uploads wait to be attached.
struct get_storage_stash_Arg : common_Arg
{
    qint64 team = 0;
    int limit = 0;
    int offset = 0;
    QString order;
    int reverse = -1;
    qint64 owner = 0;
    bool reload = false;
};

class get_storage_stash_Ret : public common_Ret
{
public:
    int cnt = 0;
    QVector<file_info> files;
    get_storage_stash_Arg arg;
};

// Copies of files from chats, feeds, feed groups and notes into the storage.
struct post_storage_files_Arg : common_Arg
{
    qint64 team = 0;
    QVector<file_info> files; // not sent: the caller's own files, returned
    qint64 room = 0;
    qint64 group = 0;
    QList<QString> ids;
    QVector<qint64> msgs;
    QVector<feed_info> feeds;
    int stash = -1;
    QVector<storage_group_ref_info> groups;
    QVector<storage_room_ref_info> rooms;
    QVector<storage_note_ref_info> notes;
};

class post_storage_files_Ret : public common_Ret
{
public:
    QVector<storage_upload_info> files;
    post_storage_files_Arg arg;
};

// A new folder in the storage.
struct post_storage_folder_Arg : common_Arg
{
    qint64 team = 0;
    QString parent; // empty: the top level
    QString name;
};

class post_storage_folder_Ret : public common_Ret
{
public:
    QString id;
    post_storage_folder_Arg arg;
};

// Stored files moved to the trash.
struct post_storage_trash_Arg : common_Arg
{
    qint64 team = 0;
    QList<QString> ids;
};

class post_storage_trash_Ret : public common_Ret
{
public:
    post_storage_trash_Arg arg;
};

// The trash emptied.
struct delete_storage_trash_Arg : common_Arg
{
    qint64 team = 0;
};

class delete_storage_trash_Ret : public common_Ret
{
public:
    delete_storage_trash_Arg arg;
};

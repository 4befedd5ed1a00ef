#pragma once

#include <QString>
#include <QVector>

// A thumbnail picture's place on the file server.
struct thumb_info
{
    QString host;
    QString path;
    int width = 0;
    int height = 0;
};

// A file held by the service, shared by every file list of the program.
class file_info
{
public:
    virtual ~file_info();

    QString id;
    qint64 owner = -1; // -1: the file itself was deleted or is unavailable
    int type = 0; // 1 normal, 2 image, 3 video, 4 folder
    QString name;
    qint64 size = 0;
    thumb_info thumbnail;
    qint64 created = 0;
    qint64 modified = 0;
    qint64 msg = 0;
    qint64 user = 0;
    qint64 feed = 0;
    qint64 reply = 0;
    qint64 note = 0;
    qint64 vote = 0;
    int feedcount = 0;
    int chatcount = 0;
    qint64 feedgroup = 0;
    QString groupname;
    qint64 parent = 0;
    qint64 room = 0;
    int isDrm = 0; // 1 true, 2 false, 0 not reported
    QString localPath; // a local file still to be uploaded
    // Named "folder" by a list whose kinds have none (its type stays 0):
    // the storage window still shows it as a folder.
    bool listedFolder = false;

    // The same file in the same place; the viewers find their current file by it.
    bool operator==(const file_info& other) const
    {
        return id == other.id && feed == other.feed && msg == other.msg && reply == other.reply
            && note == other.note && size == other.size;
    }
    bool operator!=(const file_info& other) const { return !(*this == other); }
};

// A storage folder with its sub-folders.
class folder_info : public file_info
{
public:
    QVector<folder_info> folders;
};

class QJsonObject;

// The "type" text of a file: "normal", "image", "video" (and "folder" where
// the storage lists allow it); 0 for anything else.
int FileTypeFromText(const QString& text, bool allowFolder);
// Reads a "thumbnail" object; its keys only when it has any.
void ReadThumbnail(const QJsonObject& object, thumb_info& thumbnail);
// "Photo", "Movie" or "File : name" (the long form names every kind's file);
// the kind alone for a file without a name.
QString AttachmentSummaryText(const file_info& file, bool shortForm);

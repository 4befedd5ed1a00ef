#pragma once

#include "api/records/common_Ret.h"
#include "api/records/file_records.h"

#include <QByteArray>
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
    post_files_Arg arg;
};

struct post_files_premium_Arg : post_files_Arg
{
};

class post_files_premium_Ret : public common_Ret
{
public:
    QVector<file_info> files;
    post_files_premium_Arg arg;
};

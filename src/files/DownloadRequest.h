#pragma once

#include "api/records/file_records.h"

#include <QVector>

// What a download window fetches: the files of one team (with the chat room
// they came from, 0 when none, handed to each download unchanged) and
// whether they are fetched only to be opened at once. The window takes
// files off pending, the next one first, and keeps those that came in
// finished.
struct DownloadRequest
{
    qint64 team = 0;
    qint64 room = 0;
    bool openAfterDownload = false;
    QVector<file_info> pending;
    QVector<file_info> finished;
};

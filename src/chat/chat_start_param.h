#pragma once

#include "api/records/file_records.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What a caller wants done in a chat window once it is open.
struct chat_start_param
{
    QString text; // a message to send into the room
    QStringList files; // local files to upload into the room
    QVector<file_info> forward_files; // service files to forward into the room
    qint64 msg = 0; // a message to show, loaded when absent
    bool video_meeting = false; // start a video conference (one customer edition acts on it)

    bool IsEmpty() const
    {
        return text.isEmpty() && files.isEmpty() && forward_files.isEmpty() && msg == 0 && !video_meeting;
    }
};

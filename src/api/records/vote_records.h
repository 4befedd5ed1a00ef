#pragma once

#include "api/records/file_records.h"

#include <QString>
#include <QVector>

// One option of a vote: its kind and its setting, as texts.
struct vote_option_info
{
    QString optionType;
    QString status;
};

// The picture attached to a vote item.
struct vote_file_info
{
    QString fileId;
    qint64 team = 0;
    QString voteFileType = QStringLiteral("ITEM");
    file_info fileInfo;
};

// One item of a vote.
struct vote_item_info
{
    int itemSeq = 0;
    qint64 userSeq = 0;
    QString itemTitle;
    vote_file_info voteFileInfo;
    int count = 0;
};

// A vote, standalone or embedded in a message, feed post or note.
struct vote_info
{
    qint64 voteSeq = 0;
    qint64 userSeq = 0;
    qint64 team = 0;
    QString title;
    qint64 endTime = 0;
    QString itemType = QStringLiteral("TEXT_TYPE");
    QString description;
    qint64 created = 0;
    QString status;
    QString shareStr;
    QVector<qint64> firstGradeItemSeqList;
    QVector<vote_item_info> voteItemInfoList;
    QVector<vote_option_info> voteOptionInfoList;

    // A vote worth sending has a title and an end.
    bool IsValid() const { return !title.isEmpty() && endTime != 0; }
};

#pragma once

#include "api/records/common_Ret.h"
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
    QString localImagePath; // the client's own: the picture on this disk, never sent
};

// One item of a vote.
struct vote_item_info
{
    qint64 itemSeq = 0; // the service's item ids are 64-bit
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

// Who took part in a vote and which items they picked.
struct vote_participant_info
{
    qint64 userSeq = 0;
    QVector<qint64> userItemInfoList; // the itemSeq values picked
};

// One entry of the vote box.
struct vote_box_info
{
    vote_info vote;
    bool isCreated = false; // "YES" in any case
    bool isParticipation = false;
};

struct delete_vote_Arg : common_Arg
{
    qint64 voteSeq = 0; // query "voteSeq" when not 0
};

class delete_vote_Ret : public common_Ret
{
public:
    delete_vote_Arg arg;
};

struct get_vote_Arg : common_Arg
{
    qint64 voteSeq = 0;
};

// A vote in full; it keeps the vote's fields flat, the request copy first.
class get_vote_Ret : public common_Ret
{
public:
    get_vote_Arg arg;
    qint64 voteSeq = 0; // the requested vote
    qint64 userSeq = 0;
    qint64 team = 0;
    QString title;
    qint64 endTime = 0;
    QString itemType;
    QString description;
    qint64 created = 0;
    QString status;
    QString shareStr;
    QVector<qint64> firstGradeItemSeqList;
    QString sendType; // where the vote was posted: a kind and two ids
    qint64 send1Seq = 0;
    qint64 send2Seq = 0;
    QVector<vote_item_info> voteItemInfoList;
    QVector<vote_option_info> voteOptionInfoList;
    QVector<vote_participant_info> participationUserList;
    QVector<qint64> nonParticipationUserList;
};

struct get_vote_box_Arg : common_Arg
{
    qint64 team = 0; // the call refuses 0
    int status = 0; // 0 "NO", 1 "YES", 2 "END", 3 "ALL"
    int sort = 0; // 0 "CREATED", 1 "ENDED"
    int orderBy = 1; // 1 "DESC", 0 "ASC"
    QString search;
    int count = 0; // sent when above 0
    qint64 start = 0;
    int way = -1; // 0 current, 1 past, 2 recent; always sent
};

class get_vote_box_Ret : public common_Ret
{
public:
    QVector<vote_box_info> votes;
    get_vote_box_Arg arg;
};

struct post_vote_item_Arg : common_Arg
{
    qint64 voteSeq = 0;
    QString itemTitle;
    vote_file_info voteFileInfo; // only "fileId" and "voteFileType" are sent
};

class post_vote_item_Ret : public common_Ret
{
public:
    qint64 resultSeq = 0;
    post_vote_item_Arg arg;
};

struct post_vote_user_pick_Arg : common_Arg
{
    qint64 voteSeq = 0;
    QVector<qint64> pickItemSeqList;
};

class post_vote_user_pick_Ret : public common_Ret
{
public:
    QString resultText;
    post_vote_user_pick_Arg arg;
};

struct put_vote_end_Arg : common_Arg
{
    qint64 voteSeq = 0;
};

class put_vote_end_Ret : public common_Ret
{
public:
    put_vote_end_Arg arg;
};

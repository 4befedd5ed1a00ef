#pragma once

#include "api/records/common_Ret.h"
#include "api/records/file_records.h"
#include "api/records/vote_records.h"

#include <QString>
#include <QVector>

// One recipient of a note.
struct note_user_info
{
    qint64 user = 0;
    qint64 readtime = 0; // 0: not read
    qint64 retrievetime = 0; // 0: not recalled
    QString name; // filled by the note editor, sent with the note
};

// A note as the lists show it.
struct notes_info
{
    qint64 team = 0;
    qint64 note = 0;
    qint64 user = 0; // the sender
    QVector<note_user_info> to;
    QVector<note_user_info> cc;
    QVector<note_user_info> bcc;
    int readcount = 0; // recipients with a read time (note lists only)
    QString title;
    qint64 created = 0;
    qint64 readtime = 0;
    qint64 sendtime = 0; // a reserved sending time in seconds since 1970 (UTC); 0 sent at once
    int status = 0;
    int filecount = 0;
    vote_info vote;

    // The people a window shows for the note: the sender, then the
    // recipients and the carbon copies (blind copies are the sender's own).
    QVector<quint64> CollectUserIds() const
    {
        QVector<quint64> ids { quint64(user) };
        for (const note_user_info& e : to)
            ids.append(quint64(e.user));
        for (const note_user_info& e : cc)
            ids.append(quint64(e.user));
        return ids;
    }
};

// A note in full.
class note_info : public notes_info
{
public:
    virtual ~note_info();

    int type = 1;
    QString content;
    QVector<qint64> tagusers; // "12|34" in the reply
    QVector<qint64> tagfeeds;
    QVector<file_info> files; // each file's note is the note's id
};

struct delete_note_Arg : common_Arg
{
    qint64 note = 0;
    qint64 team = 0; // not sent
};

class delete_note_Ret : public common_Ret
{
public:
    delete_note_Arg arg;
};

struct delete_batch_notes_Arg : common_Arg
{
    int batchType = 0; // 1 received, 2 sent, 4 reserved, 5 read received notes
};

class delete_batch_notes_Ret : public common_Ret
{
public:
    delete_batch_notes_Arg arg;
};

struct get_note_Arg : common_Arg
{
    qint64 note = 0;
};

class get_note_Ret : public common_Ret
{
public:
    note_info note;
    get_note_Arg arg;
};

struct get_note_summary_Arg : common_Arg
{
    qint64 note = 0;
};

class get_note_summary_Ret : public common_Ret
{
public:
    notes_info note;
    get_note_summary_Arg arg;
};

struct get_notes_Arg : common_Arg
{
    int limit = 0;
    int pageMode = 2; // 0 the first page, 1 the page behind cursor
    qint64 cursor = 0;
    int box = 0; // 0 "inbox", 1 "sent"
    int filtertype = 0; // 0 "all", 1 "unread", 2 "reserve"
    qint64 team = 0;
};

class get_notes_Ret : public common_Ret
{
public:
    QVector<notes_info> notes;
    get_notes_Arg arg;
};

struct get_note_search_Arg : common_Arg
{
    qint64 team = 0;
    int limit = 0;
    qint64 cursor = 0;
    QString query;
    int box = 0;
};

class get_note_search_Ret : public common_Ret
{
public:
    QVector<notes_info> notes;
    get_note_search_Arg arg;
};

struct post_note_Arg : common_Arg
{
    qint64 team = 0;
    int contentType = 1;
    qint64 parent = 0; // the note this one answers or forwards
    note_info note;
};

class post_note_Ret : public common_Ret
{
public:
    qint64 note = 0;
    QVector<qint64> invalid_users;
    post_note_Arg arg;
};

struct post_note_retrieve_Arg : common_Arg
{
    qint64 note = 0;
};

class post_note_retrieve_Ret : public common_Ret
{
public:
    int cnt = 0;
    post_note_retrieve_Arg arg;
};

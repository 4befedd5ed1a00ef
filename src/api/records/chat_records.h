#pragma once

#include "api/records/common_Ret.h"
#include "api/records/file_records.h"
#include "api/records/vote_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

class QObject;

// One button of a bot or rich message.
struct extra_button_info
{
    int version = 0;
    QString type; // "text" or "url"
    QString id; // version 2 only
    QString button_text;
    QString response_text;
    QString url;
};

// The content of a bot or rich message.
struct extras_info
{
    int version = 0; // 0 none, 1 or 2 the form that was read
    QString type;
    QVector<extra_button_info> scroll_buttons;
    QVector<extra_button_info> msgButtons;
    QVector<extra_button_info> inputButtons;
    bool calendar = false;
    bool range = false;
    bool textInput = false;
    QString id; // the bot's input request, answered as "response_id"
    QString json; // the whole "extras" object as indented JSON text
};

// The message another message answers.
struct msg_parent_info
{
    qint64 msg = 0;
    qint64 user = 0;
    int type = 0; // as read, not limited
    unsigned int len = 0;
    QString content;
    qint64 created = 0;
    QString tagfeeds;
    bool existence = false;
    bool isTruncated = false;
};

// Three texts of the chat window's own; no reply fills them.
struct msg_aux_texts
{
    QString first;
    QString second;
    QString third;
};

// One chat message.
struct msg_info
{
    qint64 msg = 0; // a row still being sent: the send time in milliseconds
    qint64 user = 0;
    int type = 0; // 1 text, 2 file, 3 invited, 4 gone, 5 deleted; negative: the window's own rows
    unsigned int len = 0; // the whole text's length in code points
    QString content;
    QString tagfeeds;
    qint64 created = 0; // seconds since 1970
    file_info file;
    extras_info extras;
    msg_parent_info parentMsg;
    qint64 fromuser = 0;
    QVector<qint64> users;
    bool isTruncated = false; // the service sent only the head of the text
    qint64 team = 0;
    qint64 room = 0;
    msg_aux_texts auxTexts;
    vote_info vote;
};
Q_DECLARE_METATYPE(msg_info)

// One chat room as the room list shows it.
struct room_info
{
    qint64 team = 0;
    qint64 room = 0;
    int roomtype = 1; // 0 own room, 1 with one other member, 2 group
    int state = 1; // 1 a member; anything else: left
    bool pinstate = false;
    bool alert = false;
    QString name;
    int msgtype = 0;
    qint64 msg = 0;
    qint64 user = 0;
    int len = 0;
    bool isTruncated = false;
    QString content;
    int newcount = 0;
    qint64 newmsg = 0;
    QVector<qint64> users;
    qint64 created = 0;
    file_info file;
    extras_info extras; // the room replies leave it empty

    // A group room the user is in with at least two members listed.
    bool IsActiveGroupRoom() const
    {
        return team != 0 && room != 0 && state != 0 && roomtype == 2 && users.size() >= 2;
    }
    // A one-to-one room the user has left, its one other member listed.
    bool IsExitedOneToOneRoom() const { return state == 0 && roomtype == 1 && users.size() == 1; }
};

// One hit of a message search.
struct msg_search_info
{
    qint64 room = 0;
    int type = 1; // the room's type
    int state = 0;
    QString name;
    qint64 msg = 0;
    qint64 user = 0;
    unsigned int len = 0;
    QString content;
    qint64 created = 0;
    bool isTruncated = false;
    qint64 team = 0; // from the search request
};

// What a chat window is to do once it has been opened or made.
struct room_invite_info
{
    room_invite_info() = default;
    room_invite_info(const QString& text, const QList<QString>& localFiles, qint64 msg, bool conference)
        : text(text), localFiles(localFiles), msg(msg), conference(conference)
    {
    }

    bool HasContent() const
    {
        return !files.isEmpty() || !localFiles.isEmpty() || !text.isEmpty() || msg != 0 || conference;
    }

    QString text;
    QList<QString> localFiles;
    QVector<file_info> files;
    qint64 msg = 0;
    bool conference = false;
};

// One range of messages and how many members have not read it.
struct message_status_info
{
    unsigned int cnt = 0;
    qint64 msgstart = 0;
    qint64 msgend = 0;
};

// One line of a room's backup.
struct room_backup_msg_info
{
    qint64 msg = 0;
    QString username;
    QString content;
    qint64 created = 0;
};

class post_message_Ret;

// One outgoing chat message; also the element of the send queue.
struct post_message_Arg : common_Arg
{
    qint64 room = 0;
    int type = 0; // 1 text, 2 file; appended to the path when not 0
    QString content;
    qint64 parentMsg = 0;
    QVector<qint64> tagfeeds;
    qint64 sendTime = 0; // milliseconds; the key of the chat window's row
    qint64 uploadKey = 0;
    extras_info extras;
    vote_info vote;
    void* userData = nullptr;
    void (*callback)(void*, post_message_Ret*) = nullptr;
};

class post_message_Ret : public common_Ret
{
public:
    qint64 msg = 0;
    post_message_Arg arg;
};

// ---- rooms

struct get_rooms_Arg : common_Arg
{
    qint64 pathId = 0; // a further path segment when not 0
    int type = -1; // 0 "active", 1 "inactive", 2 "all"; other values send nothing
};

class get_rooms_Ret : public common_Ret
{
public:
    QVector<room_info> rooms;
    get_rooms_Arg arg;
};

struct get_room_Arg : common_Arg
{
    qint64 room = 0;
};

class get_room_Ret : public common_Ret
{
public:
    room_info room;
    get_room_Arg arg;
};

struct post_room_Arg : common_Arg
{
    qint64 team = 0;
    QVector<qint64> users;
    QString name;
    room_invite_info invite; // not sent: what the new room's window is to do
};

class post_room_Ret : public common_Ret
{
public:
    qint64 room = 0;
    QVector<qint64> invalid_users; // of a 403 refusal
    post_room_Arg arg;
};

struct post_room_join_Arg : common_Arg
{
    qint64 room = 0;
    QVector<qint64> users;
    qint64 team = 0; // not sent
    QVector<qint64> members; // not sent: the members before the invitation
    QObject* requester = nullptr; // not sent: the window that asked
};

class post_room_join_Ret : public common_Ret
{
public:
    qint64 room = 0;
    QVector<qint64> invalid_users;
    post_room_join_Arg arg;
};

struct put_room_Arg : common_Arg
{
    qint64 room = 0;
    QString name; // sent when not null; an empty text renames the room to nothing
    int alert = -1; // 1 on, 0 off, -1 not sent
};

class put_room_Ret : public common_Ret
{
public:
    put_room_Arg arg;
};

struct put_room_pin_Arg : common_Arg
{
    qint64 room = 0;
    bool pin = false;
};

class put_room_pin_Ret : public common_Ret
{
public:
    put_room_pin_Arg arg;
};

struct delete_room_Arg : common_Arg
{
    qint64 room = 0;
    QString name;
    int deleteFlag = 0; // query "delete" when not 0
};

class delete_room_Ret : public common_Ret
{
public:
    delete_room_Arg arg;
};

struct delete_force_room_Arg : common_Arg
{
    qint64 room = 0;
    QVector<qint64> users; // one path segment each
};

class delete_force_room_Ret : public common_Ret
{
public:
    delete_force_room_Arg arg;
};

struct get_room_backup_Arg : common_Arg
{
    qint64 room = 0;
    int count = 0; // sent when above 0
    int way = -1;
    qint64 start = 0;
    int all = -1;
    qint64 startDate = 0; // seconds since 1970
    qint64 endDate = 0;
};

class get_room_backup_Ret : public common_Ret
{
public:
    QVector<room_backup_msg_info> msgs;
    get_room_backup_Arg arg;
};

// ---- messages

struct get_messages_Arg : common_Arg
{
    qint64 room = 0;
    int pageSize = 0;
    int direction = -1; // 0 the newest, 1 older than startMsg, 2 newer
    qint64 startMsg = 0;
    int all = -1;
    qint64 team = 0; // not sent: copied into every message
    bool readConfirm = false; // not sent
    int generation = 0; // not sent: the caller's tag, echoed with the reply
};

class get_messages_Ret : public common_Ret
{
public:
    QVector<msg_info> msgs;
    get_messages_Arg arg;
};

struct get_message_Arg : common_Arg
{
    qint64 room = 0;
    qint64 msg = 0;
    qint64 created = 0; // not sent: for showing the message
    qint64 team = 0;
    qint64 user = 0;
};

class get_message_Ret : public common_Ret
{
public:
    QString body; // the reply as text, unparsed
    get_message_Arg arg;
};

struct get_messages_count_Arg : common_Arg
{
    qint64 room = 0;
    qint64 msg = 0; // 0 counts the whole room
};

class get_messages_count_Ret : public common_Ret
{
public:
    qint64 cnt = 0;
    get_messages_count_Arg arg;
};

struct get_messages_status_Arg : common_Arg
{
    qint64 room = 0;
    bool readConfirm = false; // written as 1 or 0
};

class get_messages_status_Ret : public common_Ret
{
public:
    QVector<message_status_info> counts;
    get_messages_status_Arg arg;
};

struct get_message_search_Arg : common_Arg
{
    qint64 team = 0;
    int pageSize = 0;
    qint64 start = 0; // the last hit already shown
    QString query;
    int type = -1; // 0 "active", 1 "inactive", 2 "all"
    qint64 room = 0;
    qint64 user = 0;
    bool flag = false; // not sent
};

class get_message_search_Ret : public common_Ret
{
public:
    QVector<msg_search_info> msgs;
    get_message_search_Arg arg;
};

struct delete_message_Arg : common_Arg
{
    qint64 room = 0;
    qint64 msg = 0;
    int scope = -1; // 1 for every member, 0 the user's own view, -1 no segment
};

class delete_message_Ret : public common_Ret
{
public:
    delete_message_Arg arg;
};

struct delete_messages_all_Arg : common_Arg
{
    qint64 room = 0;
};

class delete_messages_all_Ret : public common_Ret
{
public:
    delete_messages_all_Arg arg;
};

struct post_message_bot_init_Arg : common_Arg
{
    qint64 room = 0;
    qint64 user = 0; // the bot
};

class post_message_bot_init_Ret : public common_Ret
{
public:
    post_message_bot_init_Arg arg;
};

// ---- files of rooms

struct get_room_files_Arg : common_Arg
{
    qint64 room = 0;
    int pageSize = 0;
    qint64 start = 0;
    QString type; // the image viewer asks for "media"
    QString order;
    int reverse = -1;
    int own = -1;
    qint64 msg = 0;
    file_info file; // not sent: the file the caller starts from
};

class get_room_files_Ret : public common_Ret
{
public:
    int cnt = 0; // all matching files
    QVector<file_info> files;
    get_room_files_Arg arg;
};

struct get_room_files_search_Arg : common_Arg
{
    qint64 team = 0;
    int pageSize = 0;
    qint64 start = 0;
    QString query; // at least two characters
    qint64 room = -1;
    QString type;
    QString order;
    int reverse = -1;
    int own = -1;
    qint64 msg = 0;
    file_info file;
};

class get_room_files_search_Ret : public common_Ret
{
public:
    int cnt = 0;
    QVector<file_info> files;
    get_room_files_search_Arg arg;
};

// ---- unread counters

struct get_news_Arg : common_Arg
{
    int categories = 0; // one bit per counter: 4 feed notices, 16 notes, 32 votes, 64 to-dos, 128 schedules
    qint64 team = 0;
};

class get_news_Ret : public common_Ret
{
public:
    unsigned int chat = 0;
    unsigned int newsgroup = 0;
    unsigned int informfeed = 0;
    unsigned int note = 0;
    unsigned int vote = 0;
    unsigned int todo = 0;
    unsigned int schedule = 0;
    get_news_Arg arg;
};

// The unread counters of one team.
struct news_team_info
{
    qint64 team = 0;
    unsigned int chat = 0;
    unsigned int newsgroup = 0;
    unsigned int informfeed = 0;
    unsigned int note = 0;
    unsigned int vote = 0;
    unsigned int todo = 0;
    unsigned int schedule = 0;
};

struct get_news_team_Arg : common_Arg
{
    int categories = 0;
    QVector<qint64> teams; // joined with ","
};

class get_news_team_Ret : public common_Ret
{
public:
    QVector<news_team_info> badges;
    get_news_team_Arg arg;
};

// ---- peer-to-peer transfers and the conference call

struct get_relay_user_Arg : common_Arg
{
    QString relaykey;
};

class get_relay_user_Ret : public common_Ret
{
public:
    qint64 team = 0;
    qint64 user = 0;
    QString remoteip;
    QString clientip;
    QString relayhost;
    get_relay_user_Arg arg;
};

// One address of the other side of a transfer.
struct relay_peer_info
{
    QString remoteip;
    QString clientip;
};

struct post_relay_Arg : common_Arg
{
    qint64 team = 0;
    qint64 user = 0;
    QList<QString> files; // not sent: the local files to transfer
};

class post_relay_Ret : public common_Ret
{
public:
    QString relaykey;
    QString relayhost;
    QString remoteip;
    QString clientip;
    QVector<relay_peer_info> others;
    post_relay_Arg arg;
};

struct delete_relay_Arg : common_Arg
{
    QString relaykey;
};

class delete_relay_Ret : public common_Ret
{
public:
    delete_relay_Arg arg;
};

struct post_morvtalk_conf_dir_enter_Arg : common_Arg
{
    QString serverUrl; // the edition's conference service
    QStringList userIds; // sent joined with "||"
    qint64 room = 0; // not sent
};

class post_morvtalk_conf_dir_enter_Ret : public common_Ret
{
public:
    QString code;
    QString message;
    QString results; // the "results" array as JSON text
    post_morvtalk_conf_dir_enter_Arg arg;
};

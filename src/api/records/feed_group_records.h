#pragma once

// The records of the group-feed calls: a group as the lists show it and in
// full, the public directory, members, favourites and their folders, the
// files posted in a group, and the parameter records of creating, joining,
// leaving and changing groups. "Kept" fields are not sent: the caller reads
// them back from the record's copy of its arguments.

#include "api/records/common_Ret.h"
#include "api/records/file_records.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

class QJsonObject;
class QObject;

// The notification settings of one group.
struct feedgroup_alert_info
{
    qint64 feedgroup = 0;
    int alerttype = 0; // 1 or 2: applied to every member, or the members' initial value
    bool alertfeed = false;
    bool alertreply = false;
};

// One group feed as the lists show it.
struct feedgroups_info
{
    qint64 team = 0;
    qint64 feedgroup = 0;
    QString groupname;
    QString tag; // the favourite folder (favourite folders reply only)
    bool writable = false;
    feedgroup_alert_info alert;
    bool star = false;
    bool freeze = false; // only managers may delete posts and manage who leaves
    int newfeed = 0;
    QString host; // cover image
    QString path;
    int width = 0;
    int height = 0;
};
Q_DECLARE_METATYPE(feedgroups_info)

// A post pinned in a group.
struct feedgroup_pin_info
{
    qint64 feed = 0;
    QString content;
};

// One group in full.
struct feedgroup_info : feedgroups_info
{
    int usercount = 0;
    int membertype = 1; // 2: the user is a manager of the group
    int invite = 0; // 1 all members, 2 managers only
    bool remove = false; // every member may delete posts
    bool replywrite = false;
    bool replyremove = false;
    QVector<feedgroup_pin_info> pins;
    bool ispublic = false;
    QString description;
    bool issubscribed = false;
    int feedcount = 0;
};

// One entry of the public group directory.
struct feedgroups_public_info
{
    qint64 team = 0;
    qint64 feedgroup = 0;
    QString groupname;
    bool state = false; // the user belongs to the group already
    int usercount = 0;
    int feedcount = 0;
    QString description;
    qint64 created = 0;
    QString host;
    QString path;
    int width = 0;
    int height = 0;
};

// One member of a group.
struct feedgroup_user_info
{
    qint64 user = 0;
    int membertype = 1;
    int autojoin = 0; // non-zero: joined through the automatic-join rules
};

// One line of the favourite folders as the ordering window sends them: a
// folder (feedgroup 0) or a group in the folder named by tag.
struct feedgroup_star_entry
{
    QString tag;
    qint64 feedgroup = 0;
};

// ---- group lists

struct get_feedgroups_Arg : common_Arg
{
    qint64 team = 0;
    qint64 openGroup = 0; // kept: the group to open once the list is in
};

class get_feedgroups_Ret : public common_Ret
{
public:
    QVector<feedgroups_info> feedgroups;
    get_feedgroups_Arg arg;
};

struct get_feedgroups_star_Arg : common_Arg
{
    qint64 team = 0; // 0: no path segment
};

class get_feedgroups_star_Ret : public common_Ret
{
public:
    QVector<qint64> feedgroups;
    get_feedgroups_star_Arg arg;
};

struct get_feedgroups_freeze_Arg : common_Arg
{
    qint64 team = 0; // 0: no path segment
};

class get_feedgroups_freeze_Ret : public common_Ret
{
public:
    QVector<qint64> feedgroups;
    get_feedgroups_freeze_Arg arg;
};

struct get_feedgroups_star_tag_Arg : common_Arg
{
};

class get_feedgroups_star_tag_Ret : public common_Ret
{
public:
    QVector<feedgroups_info> feedgroups;
    QVector<QString> tags;
    get_feedgroups_star_tag_Arg arg;
};

struct get_feedgroups_public_Arg : common_Arg
{
    qint64 team = 0;
    QString search;
    int count = -1; // page size
    int start = -1; // groups already listed
    QString order; // "created", "groupname" or "subscribe"
    int reverse = -1;
};

class get_feedgroups_public_Ret : public common_Ret
{
public:
    QVector<feedgroups_public_info> feedgroups;
    get_feedgroups_public_Arg arg;
};

struct get_feedgroups_public_count_Arg : common_Arg
{
    qint64 team = 0;
};

class get_feedgroups_public_count_Ret : public common_Ret
{
public:
    int count = 0;
    get_feedgroups_public_count_Arg arg;
};

// ---- one group

struct get_feedgroup_Arg : common_Arg
{
    qint64 feedgroup = 0;
    int pin = -1; // 1: fill "pins"
    QVariant context; // kept: what made the caller ask
};

class get_feedgroup_Ret : public common_Ret
{
public:
    feedgroup_info groupInfo;
    get_feedgroup_Arg arg;
};

struct get_feedgroup_base_Arg : common_Arg
{
    qint64 feedgroup = 0;
};

class get_feedgroup_base_Ret : public common_Ret
{
public:
    QString groupname;
    int write = 0; // 1 all members may, 2 managers only
    int remove = 0;
    int replywrite = 0;
    int replyremove = 0;
    int alerttype = 0;
    int invite = 0;
    bool alertfeed = false;
    bool alertreply = false;
    bool freeze = false;
    QString host;
    QString path;
    int width = 0;
    int height = 0;
    get_feedgroup_base_Arg arg;
};

struct get_feedgroup_autojoin_Arg : common_Arg
{
    qint64 feedgroup = 0;
};

class get_feedgroup_autojoin_Ret : public common_Ret
{
public:
    int auto_join = 0;
    int join_all = 0; // 1: every member of the team
    QVector<qint64> department;
    QVector<qint64> job_title;
    QVector<qint64> job_position;
    get_feedgroup_autojoin_Arg arg;
};

struct get_feedgroup_users_Arg : common_Arg
{
    qint64 feedgroup = 0;
    int userType = -1; // a further path element when set
    int autojoin = -1;
};

class get_feedgroup_users_Ret : public common_Ret
{
public:
    QVector<feedgroup_user_info> users;
    get_feedgroup_users_Arg arg;
};

// ---- files posted in groups and posts

struct get_feedgroup_files_Arg : common_Arg
{
    qint64 feedgroup = 0;
    int pageSize = 0;
    qint64 start = 0; // files the caller holds already
    QString type; // "media", "normal" or empty for all
    QString order; // "name", "created", "size" or empty
    int reverse = -1;
    int own = -1;
    int replies = -1; // 1: the files of replies too
};

class get_feedgroup_files_Ret : public common_Ret
{
public:
    int cnt = 0;
    QVector<file_info> files;
    get_feedgroup_files_Arg arg;
};

struct get_feedgroup_files_search_Arg : common_Arg
{
    qint64 team = 0;
    int pageSize = 0;
    qint64 start = 0;
    QString query; // at least two characters
    qint64 group = -1;
    QString type;
    QString order;
    int reverse = -1;
    int own = -1;
};

class get_feedgroup_files_search_Ret : public common_Ret
{
public:
    int cnt = 0;
    QVector<file_info> files;
    get_feedgroup_files_search_Arg arg;
};

struct get_feed_files_Arg : common_Arg
{
    qint64 feed = 0;
    int pageSize = 0; // sent as given
    qint64 start = 0; // sent as given
    qint64 feedgroup = 0; // kept: stamped on every file
};

class get_feed_files_Ret : public common_Ret
{
public:
    QVector<file_info> files;
    get_feed_files_Arg arg;
};

// ---- creating, joining and leaving

struct post_feedgroup_Arg : common_Arg
{
    qint64 team = 0;
    QString name;
    QString description;
    QVector<qint64> users; // the first members
    QString coverimage; // Base64 JPEG
    int invite = 0;
    bool ispublic = false;
};

class post_feedgroup_Ret : public common_Ret
{
public:
    qint64 feedgroup = 0;
    QVector<qint64> invalid_users; // on 403
    post_feedgroup_Arg arg;
};

struct post_feedgroup_join_Arg : common_Arg
{
    qint64 feedgroup = 0;
    QVector<qint64> users;
    QObject* requester = nullptr; // kept: the window the callback enables again
};

class post_feedgroup_join_Ret : public common_Ret
{
public:
    QVector<qint64> invalid_users; // on 403
    post_feedgroup_join_Arg arg;
};

struct post_feedgroup_public_join_Arg : common_Arg
{
    qint64 feedgroup = 0;
    qint64 team = 0; // kept
};

class post_feedgroup_public_join_Ret : public common_Ret
{
public:
    int usercount = 0;
    int feedcount = 0;
    post_feedgroup_public_join_Arg arg;
};

struct delete_feedgroup_public_join_Arg : common_Arg
{
    qint64 feedgroup = 0;
    qint64 team = 0; // kept
    bool removegroup = false; // kept: the preparation's answer
};

class delete_feedgroup_public_join_Ret : public common_Ret
{
public:
    int usercount = 0;
    int feedcount = 0;
    delete_feedgroup_public_join_Arg arg;
};

struct delete_feedgroup_user_prepare_Arg : common_Arg
{
    qint64 feedgroup = 0;
    qint64 team = 0; // kept
};

class delete_feedgroup_user_prepare_Ret : public common_Ret
{
public:
    int membertype = 1;
    bool needadmin = false; // the group would be left without a manager
    bool removegroup = false; // the user is the last member
    delete_feedgroup_user_prepare_Arg arg;
};

// Members are removed in requests of at most kFeedGroupUsersBatch ids each,
// so no path grows beyond a few kilobytes.
constexpr int kFeedGroupUsersBatch = 100;

struct delete_feedgroup_user_Arg : common_Arg
{
    qint64 feedgroup = 0;
    QVector<qint64> users; // empty: the signed-in user leaves
    bool removegroup = false; // kept
};

class delete_feedgroup_user_Ret : public common_Ret
{
public:
    delete_feedgroup_user_Arg arg;
};

// ---- changing settings

struct put_feedgroup_Arg : common_Arg
{
    qint64 feedgroup = 0;
    int alertfeed = -1;
    int alertreply = -1;
    int star = -1;
    int freeze = -1; // sent with the others, never alone
    feedgroup_alert_info alert; // kept
};

class put_feedgroup_Ret : public common_Ret
{
public:
    put_feedgroup_Arg arg;
};

struct put_feedgroup_base_Arg : common_Arg
{
    qint64 feedgroup = 0;
    QString name;
    QString description;
    int alerttype = 0;
    int alertfeed = -1;
    int alertreply = -1;
    int write = 0; // 1 all members, 2 managers only
    int remove = 0;
    int replywrite = 0;
    int replyremove = 0;
    int invite = 0;
    QString coverimage; // "delete_image" removes the cover
    int freeze = -1;
    bool clearDescription = false; // send "description" also when empty
};

class put_feedgroup_base_Ret : public common_Ret
{
public:
    put_feedgroup_base_Arg arg;
};

struct put_feedgroup_admins_Arg : common_Arg
{
    qint64 feedgroup = 0;
    QVector<qint64> users; // every manager after the change
};

class put_feedgroup_admins_Ret : public common_Ret
{
public:
    put_feedgroup_admins_Arg arg;
};

struct put_feedgroup_autojoin_Arg : common_Arg
{
    qint64 feedgroup = 0;
    int type = -1; // 0 off, 1 the whole team, -1 the lists
    QVector<qint64> department;
    QVector<qint64> job_title;
    QVector<qint64> job_position;
};

class put_feedgroup_autojoin_Ret : public common_Ret
{
public:
    put_feedgroup_autojoin_Arg arg;
};

struct put_feedgroups_star_Arg : common_Arg
{
    qint64 team = 0; // 0: no path segment
    QVector<qint64> feedgroups;
};

class put_feedgroups_star_Ret : public common_Ret
{
public:
    put_feedgroups_star_Arg arg;
};

struct put_feedgroups_star_tag_Arg : common_Arg
{
    QVector<feedgroup_star_entry> entries; // in display order
};

class put_feedgroups_star_tag_Ret : public common_Ret
{
public:
    put_feedgroups_star_tag_Arg arg;
};

// The bodies of the two changes whose shape depends on the values.
QJsonObject StarTagBody(const QVector<feedgroup_star_entry>& entries);
QJsonObject AutoJoinBody(const put_feedgroup_autojoin_Arg& arg);

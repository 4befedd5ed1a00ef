#pragma once

#include "api/records/common_Ret.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Records of server discovery, the service's edge settings, member counts,
// service plans, the permission check and the enterprise password and account
// calls. The event channel's own records are in event_records.h.

// ---- element records ----

// One server group entry of the discovery reply.
struct server_info
{
    qint64 group_idx = 0;
    QString serviceName; // always "Zentro"
    QString check_start_date;
    QString check_end_date;
    QString check_message; // not empty while sign-in must not proceed
};

// One footer banner.
struct config_banner_info
{
    QString company_code;
    QString image_url;
    QString url;
    int type = 0; // "all" 0, "pc" 1, anything else 2
    bool is_use = false;
    int width = 0;
    int height = 0;
};

// One company offered by the colleague search.
struct search_company_info
{
    QString company_id;
    QString name;
};

// The service pop-up notice. It is due when shown, with contents, and the
// server's time lies within [start_date, end_date].
struct popup_notice_info
{
    bool is_show = false;
    qint64 start_date = 0; // seconds since 1970, as every date here
    qint64 end_date = 0;
    QString title;
    QString contents;
    qint64 update_date = 0; // a changed stamp shows the notice again
    int view_type = 0;
    qint64 serverTime = 0; // the reply's "Date"; -1 when it had none
};

// The service configuration read at sign-in; the program keeps one copy.
struct edge_config_info
{
    int login_session_timeout = 0; // idle minutes before sign-out; 0 or less never
    QVector<config_banner_info> banner_footer;
    int file_max_count = -1; // -1: no limit given
    int reply_file_max_count = -1; // a reply without the key gives 1
    qint64 file_max_size = -1; // bytes
    qint64 file_max_total_size = -1; // bytes
    QStringList file_extension_whitelist;
    QVector<search_company_info> search_company;
    popup_notice_info popup_notice;
};

// The service plan of one team.
struct license_info
{
    qint64 team_index = 0;
    int user_count = 0;
    qint64 user_idx = 0;
    qint64 user_disk_size = 0; // bytes
    qint64 upload_limit = 0; // bytes
    QString license_type;
    QString start_date;
    QString end_date;
};

// One user's place in a customer organisation chart.
struct organogram_info
{
    qint64 user_index = 0;
    qint64 department_index = 0;
};

// ---- server discovery and edge settings ----

struct get_server_Arg : common_Arg
{
    QString email; // query "email" when not empty
};

class get_server_Ret : public common_Ret
{
public:
    QVector<server_info> servers;
    get_server_Arg arg;
};

struct get_edge_base_Arg : common_Arg
{
};

class get_edge_base_Ret : public common_Ret
{
public:
    QString version;
    int room_name_usercount = 0;
    int room_max_usercount = 0;
    int note_max_usercount = 0;
    int feed_group_max_usercount = 0;
    int todo_max_usercount = 0;
    int schedule_max_usercount = 0;
    QString room_placeholder;
    get_edge_base_Arg arg;
};

struct get_edge_config_Arg : common_Arg
{
    QString type; // comma-separated sections, such as "login,banner,file,search"
    QString key;
};

class get_edge_config_Ret : public common_Ret
{
public:
    edge_config_info data;
    get_edge_config_Arg arg;
};

struct get_status_usercount_Arg : common_Arg
{
    qint64 team = 0; // not sent while 0
};

class get_status_usercount_Ret : public common_Ret
{
public:
    qint64 team_index = 0;
    int approval = 0;
    int block = 0;
    int wait = 0;
    int exit = 0;
    get_status_usercount_Arg arg;
};

struct get_licenses_Arg : common_Arg
{
};

class get_licenses_Ret : public common_Ret
{
public:
    QVector<license_info> licenses;
    get_licenses_Arg arg;
};

struct get_internal_permission_check_Arg : common_Arg
{
    int callerData = 0; // not sent: handed back to the caller
};

// The answer is `result` alone.
class get_internal_permission_check_Ret : public common_Ret
{
public:
    get_internal_permission_check_Arg arg;
};

// ---- enterprise password policy and account ----

struct get_enterprise_organogram_Arg : common_Arg
{
    int organogramType = 0;
};

class get_enterprise_organogram_Ret : public common_Ret
{
public:
    bool is_filter_regular = false; // false: only the contractor entries apply
    QVector<organogram_info> contractor;
    QVector<organogram_info> regular;
    get_enterprise_organogram_Arg arg;
};

// Both fields are handed back to the caller, not sent.
struct get_enterprise_password_simple_Arg : common_Arg
{
    QString account;
    bool loginFlag = false;
};

class get_enterprise_password_simple_Ret : public common_Ret
{
public:
    bool hasSimplePassword = false; // the body was exactly "true"
    get_enterprise_password_simple_Arg arg;
};

struct put_enterprise_password_simple_Arg : common_Arg
{
    QString password; // the new lock password
};

class put_enterprise_password_simple_Ret : public common_Ret
{
public:
    put_enterprise_password_simple_Arg arg;
};

struct delete_enterprise_password_simple_Arg : common_Arg
{
};

class delete_enterprise_password_simple_Ret : public common_Ret
{
public:
    int replyValue = 0; // the body as a decimal integer
    delete_enterprise_password_simple_Arg arg;
};

struct put_enterprise_user_password_Arg : common_Arg
{
    QString account; // not sent
    QString password; // the new account password; empty refuses the call
};

class put_enterprise_user_password_Ret : public common_Ret
{
public:
    qint64 replyValue = 0; // the body as a decimal number
    QString error_description; // kept from a 400 reply
    put_enterprise_user_password_Arg arg;
};

struct post_enterprise_password_Arg : common_Arg
{
    QString account;
    QString password; // the current password; empty refuses the call
    QString new_password; // empty refuses the call
};

class post_enterprise_password_Ret : public common_Ret
{
public:
    qint64 replyValue = 0;
    QString error_description; // kept from a 400 reply
    post_enterprise_password_Arg arg;
};

struct get_enterprise_user_expires_Arg : common_Arg
{
};

class get_enterprise_user_expires_Ret : public common_Ret
{
public:
    qint64 serverTimeMs = 0; // the reply's "Date" in milliseconds since 1970
    qint64 expires_time = 0;
    get_enterprise_user_expires_Arg arg;
};

struct post_enterprise_log_notice_Arg : common_Arg
{
};

class post_enterprise_log_notice_Ret : public common_Ret
{
public:
    post_enterprise_log_notice_Arg arg;
};

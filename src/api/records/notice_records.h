#pragma once

#include "api/records/common_Ret.h"

#include <QString>
#include <QVector>

// Records of the system notice calls: notices the service or an administrator
// sends, grouped in categories, with a read state and links.

// One link of a notice: its caption and its address.
struct notice_link_info
{
    QString key;
    QString link;
};

// One notice. The three codes start at -1, but every reply writes them, so a
// notice read from a reply without them holds 0.
struct system_notice_info
{
    qint64 notice = 0;
    qint64 category = 0;
    QString categoryname;
    QString title;
    QString content;
    qint64 sender = 0;
    QString sendername;
    int displaytype = -1; // 1: an action notice
    int readtype = -1;
    int type = -1;
    QVector<notice_link_info> url;
    qint64 created = 0;
};

// The count of new notices of one category.
struct notice_news_info
{
    qint64 category = 0;
    QString categoryname;
    qint64 cnt = 0;
};

struct get_system_notices_Arg : common_Arg
{
    int limit = 0; // page size
    int pageMode = -1; // 0 newest page, 1 older than cursor, 2 newer than cursor
    qint64 cursor = 0;
    qint64 category = 0; // sent when not 0
    int type = -1; // read filter: 0 unread, 1 read; sent when not -1
    int displaytype = -1; // 1 action notices only; sent when not -1
};

class get_system_notices_Ret : public common_Ret
{
public:
    QVector<system_notice_info> notis;
    get_system_notices_Arg arg;
};

struct get_system_notice_search_Arg : common_Arg
{
    int limit = 0;
    qint64 cursor = 0; // the last hit listed; 0 for the first page
    QString query; // sent when not empty
    qint64 category = 0;
    int type = -1;
    int displaytype = -1;
};

class get_system_notice_search_Ret : public common_Ret
{
public:
    QVector<system_notice_info> notis;
    get_system_notice_search_Arg arg;
};

struct get_system_notice_summary_Arg : common_Arg
{
    qint64 notice = 0;
};

class get_system_notice_summary_Ret : public common_Ret
{
public:
    system_notice_info noti; // its id is the reply's, not the request's
    get_system_notice_summary_Arg arg;
};

struct get_system_notice_news_Arg : common_Arg
{
};

class get_system_notice_news_Ret : public common_Ret
{
public:
    QVector<notice_news_info> notis;
    get_system_notice_news_Arg arg;
};

struct put_system_notice_Arg : common_Arg
{
    qint64 notice = 0;
    int readtype = 0; // 2 read, 1 unread
};

class put_system_notice_Ret : public common_Ret
{
public:
    put_system_notice_Arg arg;
};

struct put_system_notices_Arg : common_Arg
{
    qint64 category = 0; // 0: the notices of every category
};

class put_system_notices_Ret : public common_Ret
{
public:
    put_system_notices_Arg arg;
};

struct delete_system_notice_Arg : common_Arg
{
    qint64 notice = 0; // 0: the notices the category and type pick
    qint64 category = 0; // sent when not 0
    int type = -1; // 0 all, 1 unread, 2 read notices of the category; sent when not -1
};

class delete_system_notice_Ret : public common_Ret
{
public:
    delete_system_notice_Arg arg;
};

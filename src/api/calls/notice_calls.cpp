// System notices: pages, search, one new notice, the counts per category,
// the read state and deletion.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/ReplyContext.h"
#include "api/ReplyObjects.h"
#include "api/records/notice_records.h"
#include "common/TraceLog.h"

#include <QByteArray>

namespace {

using NoticeFields = JsonFields<system_notice_info>;
using NF = NoticeFields::Field;

void readLinks(const QJsonValue& value, system_notice_info& n)
{
    const QJsonArray links = value.toArray();
    n.url.resize(links.size());
    auto link = n.url.begin();
    for (const QJsonValue& v : links) {
        const QJsonObject l = v.toObject();
        link->key = ReadText(l, "key");
        link->link = ReadText(l, "link");
        ++link;
    }
}

// The same from a scanner; the last of a repeated key counts.
void scanLinks(JsonScanner& s, system_notice_info& n)
{
    n.url.clear();
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        n.url.append(notice_link_info());
        auto& link = n.url.last();
        if (!s.EnterObject())
            continue;
        JsonScanner::Key key;
        while (s.NextMember(key)) {
            if (s.KeyIs(key, "key"))
                link.key = TextValue(s);
            else if (s.KeyIs(key, "link"))
                link.link = TextValue(s);
        }
    }
}

// The keys of a notice, read in one pass over its object.
#define NOTICE_ID(key, member)                                                                               \
    NF::Read(                                                                                                \
        key, [](const QJsonValue& v, system_notice_info& n) { n.member = IdReading(v); },                    \
        [](JsonScanner& s, system_notice_info& n) { n.member = IdReading(s); })

const NoticeFields kNotice {
    NOTICE_ID("notice", notice),
    NOTICE_ID("category", category),
    NF::Text("categoryname", &system_notice_info::categoryname),
    NF::Text("title", &system_notice_info::title),
    NF::Text("content", &system_notice_info::content),
    NOTICE_ID("sender", sender),
    NF::Text("sendername", &system_notice_info::sendername),
    NF::StrictInt("displaytype", &system_notice_info::displaytype),
    NF::StrictInt("readtype", &system_notice_info::readtype),
    NF::StrictInt("type", &system_notice_info::type),
    NF::Read("url", &readLinks, &scanLinks),
    NOTICE_ID("created", created),
};

#undef NOTICE_ID

// Every key is written, so the three codes read 0 when the reply leaves them out.
void readNotice(const QJsonObject& o, system_notice_info& n)
{
    n.displaytype = 0;
    n.readtype = 0;
    n.type = 0;
    kNotice.Read(o, n);
}

void scanNotices(JsonScanner& s, QVector<system_notice_info>& list)
{
    ScanListAt(
        s, { "notis" }, [&list] { list.clear(); },
        [&list](JsonScanner& element) {
            list.append(system_notice_info());
            system_notice_info& n = list.last();
            n.displaytype = 0;
            n.readtype = 0;
            n.type = 0;
            if (element.EnterObject())
                kNotice.Read(element, n);
        });
}

void readNotices(const QJsonObject& reply, QVector<system_notice_info>& list)
{
    const QJsonArray notis = ReadArray(reply, "notis");
    list.resize(notis.size());
    auto notice = list.begin();
    for (const QJsonValue& v : notis)
        readNotice(v.toObject(), *notice++);
}

template<class Arg> void addFilters(ApiRequest& r, const Arg& arg)
{
    if (arg.category != 0)
        r.Query("category", QString::number(quint64(arg.category)));
    if (arg.type != -1)
        r.Query("type", qint64(arg.type));
    if (arg.displaytype != -1)
        r.Query("displaytype", qint64(arg.displaytype));
}

// Notices may speak of the user: the log gets the size of a reply, not its text.
void logSize(const char* name, const ReplyContext& reply)
{
    WriteTraceLog(3, QLatin1String(name), "%d bytes", int(reply.Body().size()));
}

} // namespace

bool Zentroapi::get_system_notices(get_system_notices_Arg& arg, void* userData,
                                   void (*callback)(void*, get_system_notices_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/system/notices/%1/%2/%3",
                         { Seg(quint64(unsigned(arg.limit))), Seg(arg.pageMode), Seg(arg.cursor) }));
    addFilters(r, arg);
    r.LogUrl();
    return Send<&Zentroapi::get_system_notices, &Zentroapi::get_system_notices_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_system_notices_finished(const ReplyContext& reply, JsonScanner& body,
                                            get_system_notices_Ret* record)
{
    logSize("Zentroapi::get_system_notices_finished", reply);
    scanNotices(body, record->notis);
}

bool Zentroapi::get_system_notice_search(get_system_notice_search_Arg& arg, void* userData,
                                         void (*callback)(void*, get_system_notice_search_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/system/notice/search/%1/%2", { Seg(arg.limit), Seg(arg.cursor) }));
    addFilters(r, arg);
    if (!arg.query.isEmpty())
        r.Query("query", arg.query);
    // The search text is the user's own: the log gets its length.
    r.LogDetail(QStringLiteral("(query:%1 chars)").arg(arg.query.size())).PrivateQuery();
    return Send<&Zentroapi::get_system_notice_search, &Zentroapi::get_system_notice_search_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_system_notice_search_finished(const QJsonObject& reply,
                                                  get_system_notice_search_Ret* record)
{
    readNotices(reply, record->notis);
}

bool Zentroapi::get_system_notice_summary(get_system_notice_summary_Arg& arg, void* userData,
                                          void (*callback)(void*, get_system_notice_summary_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/system/notice/summary/%1", { Seg(arg.notice) }));
    return Send<&Zentroapi::get_system_notice_summary, &Zentroapi::get_system_notice_summary_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_system_notice_summary_finished(const QJsonObject& reply,
                                                   get_system_notice_summary_Ret* record)
{
    // The id is the reply's own: 0 when the service sends no notice.
    readNotice(ReadObject(reply, "noti"), record->noti);
}

bool Zentroapi::get_system_notice_news(get_system_notice_news_Arg& arg, void* userData,
                                       void (*callback)(void*, get_system_notice_news_Ret*))
{
    // The closing "/" belongs to the service's path.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/system/notice/news/"));
    r.Accept({ 200, 204 }).LogUrl();
    return Send<&Zentroapi::get_system_notice_news, &Zentroapi::get_system_notice_news_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_system_notice_news_finished(const ReplyContext& reply, get_system_notice_news_Ret* record)
{
    logSize("Zentroapi::get_system_notice_news_finished", reply);
    const QJsonArray notis = ReadArray(reply.Object(), "notis");
    record->notis.resize(notis.size());
    auto news = record->notis.begin();
    for (const QJsonValue& v : notis) {
        const QJsonObject o = v.toObject();
        news->category = ReadIdKey(o, "category");
        news->categoryname = ReadText(o, "categoryname");
        news->cnt = ReadStrictInt(o, "cnt");
        ++news;
    }
}

bool Zentroapi::put_system_notice(put_system_notice_Arg& arg, void* userData,
                                  void (*callback)(void*, put_system_notice_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/system/notice/%1/%2", { Seg(arg.notice), Seg(arg.readtype) }));
    r.Accept({ 200, 204 });
    return Send<&Zentroapi::put_system_notice>(r, arg, userData, callback);
}

bool Zentroapi::put_system_notices(put_system_notices_Arg& arg, void* userData,
                                   void (*callback)(void*, put_system_notices_Ret*))
{
    QString path = QStringLiteral("/v3/system/notices");
    if (arg.category != 0)
        path += ApiPath("/%1", { Seg(arg.category) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, path);
    r.Accept({ 200, 204 });
    return Send<&Zentroapi::put_system_notices>(r, arg, userData, callback);
}

bool Zentroapi::delete_system_notice(delete_system_notice_Arg& arg, void* userData,
                                     void (*callback)(void*, delete_system_notice_Ret*))
{
    // Notice 0 addresses the notices the category and type pick.
    QString path = QStringLiteral("/v3/system/notice");
    if (arg.notice != 0)
        path += ApiPath("/%1", { Seg(arg.notice) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, path);
    if (arg.category != 0)
        r.Query("category", QString::number(quint64(arg.category)));
    if (arg.type != -1)
        r.Query("type", qint64(arg.type));
    r.Accept({ 200, 204 });
    return Send<&Zentroapi::delete_system_notice>(r, arg, userData, callback);
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>

class ApiReply;
class MultipartFileBody;
class QJsonObject;
class QNetworkReply;
class QUrlQuery;
class Zentroapi;

// Which server a call goes to. Qb is the authentication server with "auth"
// replaced by "qb"; Url takes the whole address from the request itself.
enum class ApiServer { Auth, Api, Event, File, Proxy, Qb, Url };
enum class ApiMethod { Get, Post, Put, Delete };
enum class ApiTransfer { None, Download, Upload };

// Everything one service call sends: the shared sender turns it into a
// request. Calls describe themselves with it in a few lines.
class ApiRequest
{
public:
    ApiRequest(const char* name, ApiServer server, ApiMethod method, const QString& path);

    // Query items are added in order; the value is percent-encoded from its
    // UTF-8 bytes (all but letters, digits and "-._~").
    ApiRequest& Query(const char* key, const QString& value);
    ApiRequest& Query(const char* key, qint64 value);
    // A JSON body in indented layout, or compact when asked; ids made with
    // JsonId() are written exactly.
    ApiRequest& Json(const QJsonObject& body, bool compact = false);
    ApiRequest& Form(const QUrlQuery& body);
    ApiRequest& Body(const QByteArray& body);
    ApiRequest& ContentType(const QByteArray& type);
    ApiRequest& Accept(std::initializer_list<int> codes);
    ApiRequest& Accept(const QList<int>& codes);
    ApiRequest& NoToken(); // goes out before sign-in too
    ApiRequest& NoAuthorization(); // no "Authorization" header
    ApiRequest& NoRetry(); // never sent a second time
    ApiRequest& Retry(); // may be sent a second time (POSTs that change nothing)
    ApiRequest& AlwaysNetwork(); // never answered from a cache

    // Progress of a transfer: user data, the local file, bytes so far, total
    // (-1 when unknown), and a flag the callback sets to cancel.
    using ProgressCallback = void (*)(void*, QString, qint64, qint64, bool*);
    // The answer goes into a file at `path`, which an accepted, complete
    // answer replaces; the file is opened before anything is sent.
    ApiRequest& Download(const QString& path, qint64 expectedSize, void* progressUserData,
                         ProgressCallback progress);
    // The body is a multipart form, streamed from its file over a connection
    // of its own; the request takes it over.
    ApiRequest& Upload(MultipartFileBody* body, void* progressUserData, ProgressCallback progress);
    // Text added to the "request" line of the log; LogUrl adds the address
    // instead, at the detail level.
    ApiRequest& LogDetail(const QString& detail);
    ApiRequest& LogUrl();
    // The query holds the user's own text (a search): the log gets its size only.
    ApiRequest& PrivateQuery();

    const char* name;
    ApiServer server;
    ApiMethod method;
    QString path; // percent-encoded segments
    QString query; // "k=v&k2=v2", already encoded, without "?"
    QByteArray body;
    QByteArray contentType;
    QString url; // ApiServer::Url: the whole address
    QList<int> accepted { 200 };
    bool needsToken = true;
    bool authorization = true;
    // A POST that creates or changes something is not sent again on its own:
    // the service may hold it already.
    bool retry;
    ApiTransfer transfer = ApiTransfer::None;
    bool alwaysNetwork = false;
    MultipartFileBody* multipart = nullptr;
    QString downloadPath;
    qint64 expectedSize = -1;
    void* progressUserData = nullptr;
    ProgressCallback progress = nullptr;
    QString logDetail;
    bool logUrl = false;
    bool privateQuery = false;
    // A call that reads its answer itself (the send queue) sets its own parser.
    void (*parser)(Zentroapi*, QNetworkReply*, ApiReply*) = nullptr;
};

// Path building: ApiPath("/v3/feed/%1/reply/%2", {Seg(feed), Seg(reply)}).
// Every segment taken from outside text is percent-encoded, "/" included.
QString Seg(qint64 id);
QString Seg(quint64 id);
QString Seg(int value);
QString Seg(const QString& text);
QString ApiPath(const char* pattern, std::initializer_list<QString> segments = {});

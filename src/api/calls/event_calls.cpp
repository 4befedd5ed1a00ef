// The event channel: its timings, the long poll, presence, and removal of
// the client's registration.

#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"

#include <QJsonArray>
#include <QNetworkReply>

namespace {

// A whole JSON number, else 0.
int wholeNumber(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    return d == double(int(d)) ? int(d) : 0;
}

} // namespace

bool Zentroapi::get_event_base(get_event_base_Arg& arg, void* userData,
                               void (*callback)(void*, get_event_base_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::get_event_base"), 1000);
    ApiRequest r("get_event_base", ApiServer::Event, ApiMethod::Get, QStringLiteral("/"));
    r.NoAuthorization();
    static const ApiBindingOf<get_event_base_Arg, get_event_base_Ret> binding(
        &Zentroapi::get_event_base, &Zentroapi::get_event_base_finished);
    return Send(r, arg, userData, callback, binding);
}

void Zentroapi::get_event_base_finished(const QJsonObject& reply, get_event_base_Ret* record)
{
    record->version = ReadText(reply, "version");
    record->lp_idle_time = wholeNumber(reply, "lp_idle_time");
    record->lp_wait_timeout = wholeNumber(reply, "lp_wait_timeout");
    // A zero or missing value keeps the timing the session already has.
    const int pause = record->lp_idle_time != 0 ? record->lp_idle_time : PollPause();
    const int wait = record->lp_wait_timeout != 0 ? record->lp_wait_timeout + 10 : PollWait();
    SetPollTimings(pause, wait);
}

bool Zentroapi::get_events(get_events_Arg& arg, get_events_Ret& record)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::get_events"), 1000);
    if (AccessToken().isEmpty()) {
        record.result = 4;
        return false;
    }
    ApiRequest r("get_events", ApiServer::Event, ApiMethod::Get, QStringLiteral("/v3/events"));
    if (!arg.ip.isEmpty())
        r.Query("ip", arg.ip);
    r.Query("state", qint64(arg.state));
    r.Accept({ 200, 204 }).NoRetry();
    QJsonObject object;
    if (!SendAndWait(r, record, PollWait() * 1000, object))
        return false;
    record.ParseEvents(ReadArray(object, "events"));
    return true;
}

bool Zentroapi::put_events(put_events_Arg& arg, void* userData, void (*callback)(void*, put_events_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::put_events"), 1000);
    ApiRequest r("put_events", ApiServer::Event, ApiMethod::Put,
                 ApiPath("/v3/events/%1", { Seg(arg.state) }));
    r.Accept(AllSuccessCodes());
    static const ApiBindingOf<put_events_Arg, put_events_Ret> binding(&Zentroapi::put_events,
                                                                      &Zentroapi::put_events_finished);
    ApiReply* companion = nullptr;
    if (!Send(r, arg, userData, callback, binding, false, &companion))
        return false;
    if (companion)
        WriteTraceLog(2, QStringLiteral("Zentroapi::put_events"), "request (reply:%llx) (state:%d)",
                      quint64(quintptr(companion->reply)), arg.state);
    return true;
}

void Zentroapi::put_events_finished(const QJsonObject& reply, put_events_Ret* record)
{
    const QJsonValue state = reply.value(QLatin1String("state"));
    record->state = state.isDouble() && state.toDouble() == 1.0;
}

bool Zentroapi::delete_events(delete_events_Arg& arg, void* userData,
                              void (*callback)(void*, delete_events_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::delete_events"), 1000);
    ApiRequest r("delete_events", ApiServer::Event, ApiMethod::Delete, QStringLiteral("/v3/events"));
    r.Accept({ 204 });
    static const ApiBindingOf<delete_events_Arg, delete_events_Ret> binding(
        &Zentroapi::delete_events, ApiBindingOf<delete_events_Arg, delete_events_Ret>::Reader(nullptr));
    return Send(r, arg, userData, callback, binding);
}

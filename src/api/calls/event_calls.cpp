// The event channel: its timings, the long poll, presence, and removal of
// the client's registration.

#include "api/ApiCall.h"
#include "api/records/event_records.h"
#include "common/ScopeTimer.h"

namespace {

// A whole JSON number, else 0.
int wholeNumber(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    int n = 0;
    return DoubleToInt(d, n) && double(n) == d ? n : 0;
}

QJsonObject scanEvents(const QByteArray& body, common_Ret& record)
{
    return static_cast<get_events_Ret&>(record).ScanReply(body);
}

} // namespace

bool Zentroapi::get_event_base(get_event_base_Arg& arg, void* userData,
                               void (*callback)(void*, get_event_base_Ret*))
{
    ApiRequest r(__func__, ApiServer::Event, ApiMethod::Get, QStringLiteral("/"));
    r.NoAuthorization();
    return Send<&Zentroapi::get_event_base, &Zentroapi::get_event_base_finished>(r, arg, userData, callback);
}

void Zentroapi::get_event_base_finished(const QJsonObject& reply, get_event_base_Ret* record)
{
    record->version = ReadText(reply, "version");
    record->lp_idle_time = wholeNumber(reply, "lp_idle_time");
    record->lp_wait_timeout = wholeNumber(reply, "lp_wait_timeout");
    // A zero or missing value keeps the timing the session already has; the
    // poll's own wait is the service's plus 10 seconds. Timings beyond sense
    // are cut to what SetPollTimings takes, before the sum can overflow.
    const int pause = record->lp_idle_time != 0 ? record->lp_idle_time : PollPause();
    const int wait
        = record->lp_wait_timeout != 0 ? qBound(0, record->lp_wait_timeout, kMaxPollWait) + 10 : PollWait();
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
    // An answer of thousands of events is read straight from its bytes, in
    // the one pass that also checks it for the classification.
    if (SendAndWait(r, record, PollWait() * 1000, &scanEvents))
        return true;
    // A refused answer holds no events.
    qDeleteAll(record.events);
    record.events.clear();
    return false;
}

bool Zentroapi::put_events(put_events_Arg& arg, void* userData, void (*callback)(void*, put_events_Ret*))
{
    ApiRequest r(__func__, ApiServer::Event, ApiMethod::Put, ApiPath("/v3/events/%1", { Seg(arg.state) }));
    r.Accept(AllSuccessCodes()).LogDetail(QStringLiteral("(state:%1)").arg(arg.state));
    return Send<&Zentroapi::put_events, &Zentroapi::put_events_finished>(r, arg, userData, callback);
}

void Zentroapi::put_events_finished(const QJsonObject& reply, put_events_Ret* record)
{
    const QJsonValue state = reply.value(QLatin1String("state"));
    record->state = state.isDouble() && state.toDouble() == 1.0;
}

bool Zentroapi::delete_events(delete_events_Arg& arg, void* userData,
                              void (*callback)(void*, delete_events_Ret*))
{
    ApiRequest r(__func__, ApiServer::Event, ApiMethod::Delete, QStringLiteral("/v3/events"));
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_events>(r, arg, userData, callback);
}

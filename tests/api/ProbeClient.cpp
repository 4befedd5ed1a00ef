/*
 * Copies a probe's parameters into an ApiRequest and issues it through the client's own Send(), so
 * a test can set each property of a call from outside. The two parsing functions fill the record
 * from the reply, and Record() turns that record into a ProbeAnswer for the test to read.
 */
#include "ProbeClient.h"

#include "api/ApiCall.h"

bool ProbeClient::probe(probe_Arg& arg, void* userData, void (*callback)(void*, probe_Ret*))
{
    ApiRequest r("probe", arg.server, arg.method, arg.path);
    r.query = arg.query;
    r.body = arg.body;
    r.contentType = arg.contentType;
    r.accepted = arg.accepted;
    r.needsToken = arg.needsToken;
    r.authorization = arg.authorization;
    r.retry = arg.retry;
    r.alwaysNetwork = arg.alwaysNetwork;
    r.url = arg.url;
    return Send<&ProbeClient::probe, &ProbeClient::probe_finished, &ProbeClient::probe_error>(
        r, arg, userData, callback);
}

void ProbeClient::probe_finished(const QJsonObject& reply, probe_Ret* record)
{
    record->name = ReadText(reply, "name");
    record->id = ReadId(reply, "id");
}

void ProbeClient::probe_error(const QJsonObject& reply, probe_Ret* record)
{
    ParseInvalidUsers(reply, record->invalidUsers);
    ParseMaxUserCount(reply, record->max_usercount);
    ParseApiErrorCode(reply, record);
}

// The answer holds values, not the record's address, so it stays readable after the client has
// released the record. The user data must be a QList<ProbeAnswer> that is still alive.
void ProbeClient::Record(void* answers, probe_Ret* record)
{
    ProbeAnswer a;
    a.result = record->result;
    a.requestCount = record->arg.requestCount;
    a.requestUrl = record->arg.requestUrl;
    a.name = record->name;
    a.id = record->id;
    a.maxUserCount = record->max_usercount;
    a.errorCode = record->errorCode;
    a.timedOut = record->timedOut;
    a.invalidUsers = record->invalidUsers;
    static_cast<QList<ProbeAnswer>*>(answers)->append(a);
}

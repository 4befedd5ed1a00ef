#pragma once

#include "api/ApiRequest.h"
#include "api/Zentroapi.h"
#include "api/records/common_Ret.h"

#include <QList>
#include <QVector>

// A call of our own on the shared sender, shaped by its parameters, so that
// the core can be driven through every path a real call takes.
struct probe_Arg : common_Arg
{
    ApiMethod method = ApiMethod::Get;
    ApiServer server = ApiServer::Api;
    QString path = QStringLiteral("/v3/probe");
    QString query;
    QByteArray body;
    QByteArray contentType;
    QList<int> accepted { 200 };
    bool needsToken = true;
    bool authorization = true;
    bool retry = true;
    bool alwaysNetwork = false;
    QString url;
};

class probe_Ret : public common_Ret
{
public:
    QString name;
    qint64 id = 0;
    QVector<qint64> invalidUsers;
    probe_Arg arg;
};

// What one callback saw.
struct ProbeAnswer
{
    int result = -1;
    int requestCount = 0;
    QString requestUrl;
    QString name;
    qint64 id = 0;
    int maxUserCount = -1;
    int errorCode = 1000;
    bool timedOut = false;
    QVector<qint64> invalidUsers;
};

class ProbeClient : public Zentroapi
{
public:
    using Zentroapi::Zentroapi;

    bool probe(probe_Arg& arg, void* userData, void (*callback)(void*, probe_Ret*));

    static void probe_finished(const QJsonObject& reply, probe_Ret* record);
    static void probe_error(const QJsonObject& reply, probe_Ret* record);

    // A callback that appends what it saw to the QList<ProbeAnswer> given as user data.
    static void Record(void* answers, probe_Ret* record);
};

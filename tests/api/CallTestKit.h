#pragma once

// Small helpers shared by the service-call tests: a callback that keeps a
// copy of every record, fixture files, the trace log and server routing.

#include "TestService.h"
#include "api/ApiReply.h"
#include "api/ApiRequest.h"
#include "api/Zentroapi.h"
#include "common/TraceLog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSharedPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// What the callbacks of one test received, in order. The client releases its
// record after the callback, so a copy is kept.
struct Received
{
    QList<int> results;
    QList<QSharedPointer<common_Ret>> records;
    QStringList requestUrls; // of each record's copy of its arguments
    QList<int> requestCounts;

    template<class Ret> static void Keep(void* data, Ret* record)
    {
        auto* self = static_cast<Received*>(data);
        self->results << record->result;
        self->requestUrls << record->arg.requestUrl;
        self->requestCounts << record->arg.requestCount;
        self->records << QSharedPointer<common_Ret>(new Ret(*record));
    }

    template<class Ret> const Ret* Last() const
    {
        return records.isEmpty() ? nullptr : dynamic_cast<const Ret*>(records.last().data());
    }

    bool Wait(int count, int ms = 5000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (results.size() < count && timer.elapsed() < ms)
            QTest::qWait(10);
        return results.size() >= count;
    }
};

// One call of a table row, issued on the client with the row's arguments.
using IssueCall = std::function<bool(Zentroapi&, Received&)>;
Q_DECLARE_METATYPE(IssueCall)
Q_DECLARE_METATYPE(ApiServer)

// A table row's call: each run sends a fresh copy of the arguments.
template<class Arg, class Ret>
IssueCall Issue(bool (Zentroapi::*call)(Arg&, void*, void (*)(void*, Ret*)), const Arg& arg)
{
    return [call, arg](Zentroapi& client, Received& received) {
        Arg fresh = arg;
        return (client.*call)(fresh, &received, &Received::Keep<Ret>);
    };
}

inline QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(ZENTRO_FIXTURE_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// A JSON body in its compact form, for comparing what a call sent; an
// empty body stays empty.
inline QByteArray CompactJson(const QByteArray& body)
{
    if (body.isEmpty())
        return body;
    return QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact);
}

// A body compared byte for byte, layout and all.
inline QByteArray BodyAsSent(const QByteArray& body)
{
    return body;
}

// A JSON body with the blanks outside strings taken out: keys keep their
// order and numbers their digits, where a round trip through QJsonDocument
// would sort the one and round the other.
inline QByteArray JsonWithoutBlanks(const QByteArray& body)
{
    QByteArray out;
    bool inString = false;
    bool escaped = false;
    for (const char c : body) {
        if (inString) {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            out += c;
    }
    return out;
}

inline QByteArray ReadTraceLog()
{
    QFile file(TraceLogFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The named server goes to the service, every other one to a closed port, so
// a call sent to the wrong server never reaches the service.
inline void UseOnlyServer(ApiServer which, const TestService& service, bool tunnelling = false)
{
    const ServerInfo live { false, service.hostAndPort() };
    const ServerInfo dead { false, QStringLiteral("127.0.0.1:1") };
    auto pick = [&](ApiServer s) { return s == which ? live : dead; };
    Zentroapi::SetServers(tunnelling, pick(ApiServer::Auth), pick(ApiServer::Api), pick(ApiServer::Event),
                          pick(ApiServer::File), pick(ApiServer::Proxy));
}

// A fresh service that every server points at, plain HTTP.
inline bool StartLocalService(std::unique_ptr<TestService>& service, bool tunnelling = false)
{
    service = std::make_unique<TestService>();
    if (!service->listen())
        return false;
    const ServerInfo s { false, service->hostAndPort() };
    Zentroapi::SetServers(tunnelling, s, s, s, s, s);
    return true;
}

// The start of each test of a calls family: an empty trace log, the usual
// idle limits, a fresh local service, signed-in tokens and a new client.
inline bool StartCallTest(std::unique_ptr<TestService>& service, std::unique_ptr<Zentroapi>& client,
                          Received& received)
{
    QFile::remove(TraceLogFilePath());
    ApiReply::SetIdleTimeouts(30000, 900000);
    if (!StartLocalService(service))
        return false;
    Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
    client = std::make_unique<Zentroapi>();
    received = Received();
    return true;
}

// Waits, spinning the event loop, until the condition holds or the time is up.
// Waits in the event loop as the program does, looking again after every
// event: a request's steps between the threads take no sleep each.
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick; // wakes the wait to look at the clock
    tick.start(10);
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

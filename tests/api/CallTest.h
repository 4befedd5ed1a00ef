#pragma once

#include "CallTestKit.h"

#include <memory>

// The base of a calls family's test: a fresh local service and signed-in
// client for every test function, a kept copy of every callback's record,
// and tracing on so that what reaches the trace log can be checked.
class CallTest : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    Received received_;

    // A refusal table: the row's call and whether the client holds a session.
    static void AddRefusalColumns();
    // The current refusal row's call returns false, sends nothing and calls
    // nobody back.
    void CheckRefused();

    // A request table: the row's call, whether PUT and DELETE go as POST
    // under tunnelling, and the method, raw path, raw query, body and
    // Content-Type the service must see.
    static void AddRequestColumns();
    // Sends the current request row's call to a service that answers every
    // request with reply on the one server, and checks what it saw (the body
    // in bodyForm) and that the call came back once, accepted. Returns the
    // request for the caller's own checks (Content-Type among them); on a
    // failed check the test has failed already.
    TestRequest CheckRequest(ApiServer server, const TestReply& reply,
                             QByteArray (*bodyForm)(const QByteArray&) = CompactJson);
    // The request's Content-Type against the row's: "-" for none at all (a
    // PUT or DELETE tunnelled as POST may name a form, never JSON), else
    // exactly that one.
    static void CheckContentType(const TestRequest& request);

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

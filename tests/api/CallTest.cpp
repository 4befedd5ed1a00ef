/*
 * Gives the call tests their common frame: start a local service and a signed-in client, issue a
 * table row's call, and compare what the service saw and what the callback kept. The static column
 * methods must stay in step with the QFETCH names in the check methods, since Qt Test matches them
 * by text at run time.
 */
#include "CallTest.h"

#include "Settle.h"
#include "app/AppConfig.h"

void CallTest::initTestCase()
{
    new AppConfig(this);
    SetTraceLevel(3);
}

void CallTest::init()
{
    QVERIFY(StartCallTest(service_, client_, received_));
}

void CallTest::cleanup()
{
    // The client goes first, so none of its requests outlives the service it talks to.
    client_.reset();
    service_.reset();
}

void CallTest::AddRefusalColumns()
{
    QTest::addColumn<IssueCall>("issue");
    QTest::addColumn<bool>("signedIn");
}

void CallTest::CheckRefused()
{
    QFETCH(IssueCall, issue);
    QFETCH(bool, signedIn);
    if (!signedIn)
        Zentroapi::ClearSession();
    // Any path gets an answer, so a call that was sent after all would show in the callback record
    // as well as in the request count.
    for (const char* method : { "GET", "POST", "PUT", "DELETE" })
        service_->route(method, "/{*any}", TestReply::raw("{}"));
    QVERIFY(!issue(*client_, received_));
    // Long enough for a request that was sent after all to arrive.
    QVERIFY(testkit::settle(*service_));
    QCOMPARE(service_->requestCount(), 0);
    QVERIFY(received_.results.isEmpty());
}

void CallTest::AddRequestColumns()
{
    QTest::addColumn<IssueCall>("issue");
    QTest::addColumn<bool>("tunnelling");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
}

TestRequest CallTest::CheckRequest(ApiServer server, const TestReply& reply,
                                   QByteArray (*bodyForm)(const QByteArray&))
{
    QFETCH(IssueCall, issue);
    QFETCH(bool, tunnelling);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, body);
    TestRequest req;
    // The check macros leave with a plain return, which a function returning a TestRequest cannot
    // contain. They leave this lambda instead, and req is returned as far as it was filled.
    [&] {
        UseOnlyServer(server, *service_, tunnelling);
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(bodyForm(req.body), body);
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        // Path "/v3/a" with query "x=1" must give "/v3/a?x=1"; an empty query must add no question
        // mark.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }();
    return req;
}

void CallTest::CheckContentType(const TestRequest& request)
{
    QFETCH(QByteArray, contentType);
    QFETCH(bool, tunnelling);
    if (contentType != "-")
        QCOMPARE(request.header("Content-Type"), contentType);
    else if (tunnelling && request.method == "POST")
        QVERIFY(request.header("Content-Type") != "application/json");
    else
        QVERIFY(!request.hasHeader("Content-Type"));
}

/*
 * Checks how a client sends chat messages, by posting them to a local test service and recording
 * the callbacks. A test sets up a route, posts messages with a Sender as receiver, lets the event
 * loop run until enough callbacks have arrived, then compares results, order and request counts.
 * Service, session tokens, client and receiver are set up afresh before each test, and the client
 * goes away before the service it talks to. The last tests need no traffic: they build the JSON
 * body of a message and look at its optional parts.
 */
#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"

#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

// One callback, copied out field by field, so the checks never need the reply object after the
// callback has returned.
struct Sent
{
    int result;
    qint64 msg;
    QString content;
    // How many requests the service had seen when the callback ran, or 0 when the Sender has no
    // service. It shows whether the next message left before or after this answer.
    int requestsSeenAtCallback;
};

// The receiver handed to the client as a plain pointer, so it must stay at the same address while
// messages are outstanding.
struct Sender
{
    QList<Sent> sent;
    TestService* service = nullptr;
    // Optional hook that runs inside the first callback, before control returns to the client.
    std::function<void()> onFirst;

    // Static, so that it fits a plain function pointer; the receiver comes back through data,
    // which must therefore point to a Sender.
    static void Record(void* data, post_message_Ret* r)
    {
        auto* s = static_cast<Sender*>(data);
        // The entry is appended before the hook is tested, so a size of 1 means this is the first
        // callback.
        s->sent << Sent { r->result, r->msg, r->arg.content, s->service ? s->service->requestCount() : 0 };
        if (s->sent.size() == 1 && s->onFirst)
            s->onFirst();
    }
    // Runs the event loop in 10 ms steps until at least n callbacks are recorded, for at most
    // about 5 seconds. More than n also counts as success, so a test that needs an exact number
    // must compare the size itself.
    bool wait(int n)
    {
        QElapsedTimer t;
        t.start();
        while (sent.size() < n && t.elapsed() < 5000)
            QTest::qWait(10);
        return sent.size() >= n;
    }
};

// Room 77 and type 1 end up in the request path, as in /v3/message/77/1.
post_message_Arg message(const QString& text)
{
    post_message_Arg arg;
    arg.room = 77;
    arg.type = 1;
    arg.content = text;
    return arg;
}

// Text that does not parse as a JSON object gives an empty object here.
QJsonObject bodyOf(const post_message_Arg& arg)
{
    return QJsonDocument::fromJson(Zentroapi::PostMessageBody(arg)).object();
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, with init and cleanup around each
// test and each data row.
class TestSendQueue : public QObject
{
    Q_OBJECT
private:
    // Declared before the client, so that default destruction also takes the client down first.
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    Sender sender_;

private slots:
    void initTestCase() { new AppConfig(this); }

    void init()
    {
        // Timeouts and tokens are set through static calls, not on one client, so they are set
        // again here; one test shortens the timeout and others clear the session.
        ApiReply::SetIdleTimeouts(30000, 900000);
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-chat", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
        // Assigning a fresh Sender drops old records and any hook, while the address given to the
        // client stays the same.
        sender_ = Sender();
        sender_.service = service_.get();
    }

    void cleanup()
    {
        client_.reset();
        service_.reset();
    }

    void oneAtATimeInOrder()
    {
        int next = 100;
        // Ids are handed out as requests arrive: 100, 101, 102. The 80 ms delay keeps the first
        // message unanswered while the test checks that no other has left.
        service_->route("POST", "/v3/message/{room}/{type}", [&next](const TestRequest&) {
            return TestReply::json(QJsonObject { { "msg", next++ } }).withDelay(80);
        });
        for (const char* text : { "one", "two", "three" }) {
            post_message_Arg arg = message(text);
            QVERIFY(client_->post_message(arg, &sender_, &Sender::Record));
        }
        // The count includes the message already on its way, not only those waiting behind it.
        QCOMPARE(client_->QueuedMessageCount(), 3);
        QVERIFY(service_->waitForRequests(1));
        QVERIFY(service_->catchUp());
        QCOMPARE(service_->requestCount(), 1); // the rest wait for the first answer
        QVERIFY(sender_.wait(3));
        QCOMPARE(sender_.sent.at(0).content, QString("one"));
        QCOMPARE(sender_.sent.at(1).content, QString("two"));
        QCOMPARE(sender_.sent.at(2).content, QString("three"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sender_.sent.at(i).result, 0);
            // With ids counted from 100, the second answer (i = 1) must carry 101 and have seen 2
            // requests.
            QCOMPARE(sender_.sent.at(i).msg, qint64(100 + i));
            // The next message went out only after this one's callback.
            QCOMPARE(sender_.sent.at(i).requestsSeenAtCallback, i + 1);
        }
        const QList<TestRequest> requests = service_->requests();
        QCOMPARE(requests.at(1).json().value("content").toString(), QString("two"));
        QCOMPARE(requests.at(0).path, QString("/v3/message/77/1"));
        QCOMPARE(client_->QueuedMessageCount(), 0);
    }

    void refusalFailsTheWholeQueue()
    {
        service_->route("POST", "/v3/message/{room}/{type}", TestReply::raw("{}", 413).withDelay(50));
        for (const char* text : { "a", "b", "c" }) {
            post_message_Arg arg = message(text);
            QVERIFY(client_->post_message(arg, &sender_, &Sender::Record));
        }
        QVERIFY(sender_.wait(3));
        for (const Sent& s : sender_.sent)
            QCOMPARE(s.result, 413);
        QCOMPARE(sender_.sent.at(2).content, QString("c"));
        // One refusal ends all three messages: "b" and "c" get the same 413 without ever being
        // sent.
        QCOMPARE(service_->requestCount(), 1);
        QCOMPARE(client_->QueuedMessageCount(), 0);
        // The same pattern now answers normally, which shows that a failed queue still takes new
        // messages.
        service_->route("POST", "/v3/message/{room}/{type}", TestReply::json(QJsonObject { { "msg", 5 } }));
        post_message_Arg fourth = message("d");
        QVERIFY(client_->post_message(fourth, &sender_, &Sender::Record));
        QVERIFY(sender_.wait(4));
        QCOMPARE(sender_.sent.at(3).result, 0);
    }

    void timedOutMessageIsNotSentAgain()
    {
        // Short enough for the unanswered request to time out well within the 5 seconds that wait
        // allows.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->route("POST", "/v3/message/{room}/{type}", TestReply::never());
        post_message_Arg first = message("maybe delivered");
        post_message_Arg second = message("waiting");
        QVERIFY(client_->post_message(first, &sender_, &Sender::Record));
        QVERIFY(client_->post_message(second, &sender_, &Sender::Record));
        QVERIFY(sender_.wait(2));
        // Both end with 11, the first by its own timeout and the second because it was waiting
        // behind it.
        QCOMPARE(sender_.sent.at(0).result, 11);
        QCOMPARE(sender_.sent.at(1).result, 11);
        QVERIFY(testkit::settle(*service_));
        // The service did receive the first message, so sending it again could deliver it twice. A
        // count of 1 after settling rules out both a repeat and a late start of the second.
        QCOMPARE(service_->requestCount(), 1);
    }

    void nextThatCannotStartTellsTheWaiting()
    {
        service_->route("POST", "/v3/message/{room}/{type}", TestReply::json(QJsonObject { { "msg", 1 } }));
        // The session is cleared inside the first callback, before the next message starts. All
        // three were accepted while tokens were set, so the failure strikes the queue midway and
        // must reach both waiting messages.
        sender_.onFirst = [] { Zentroapi::ClearSession(); };
        for (const char* text : { "sent", "stuck-1", "stuck-2" }) {
            post_message_Arg arg = message(text);
            QVERIFY(client_->post_message(arg, &sender_, &Sender::Record));
        }
        QVERIFY(sender_.wait(3));
        QCOMPARE(sender_.sent.at(0).result, 0);
        QVERIFY(sender_.sent.at(1).result != 0);
        QVERIFY(sender_.sent.at(2).result != 0);
        QCOMPARE(client_->QueuedMessageCount(), 0);
    }

    void firstThatCannotStartIsNotQueued()
    {
        Zentroapi::ClearSession();
        post_message_Arg arg = message("x");
        // A message that cannot start is refused through the return value and leaves the queue
        // empty.
        QVERIFY(!client_->post_message(arg, &sender_, &Sender::Record));
        QCOMPARE(client_->QueuedMessageCount(), 0);
        Zentroapi::SetTokens("Bearer", "tok-chat", "ref", 3600);
        // Tokens are back, so the null receiver is the only reason left for a refusal.
        QVERIFY(!client_->post_message(arg, nullptr, &Sender::Record));
    }

    void cancelAndReset()
    {
        service_->route("POST", "/v3/message/{room}/{type}", TestReply::never());
        post_message_Arg a = message("a"), b = message("b");
        QVERIFY(client_->post_message(a, &sender_, &Sender::Record));
        QVERIFY(client_->post_message(b, &sender_, &Sender::Record));
        QVERIFY(service_->waitForRequests(1));
        // The callbacks run inside this call: no event loop turn lies between it and the checks on
        // the records below.
        client_->CancelAllRequests();
        // Nothing is dropped unheard: each sender learns, in queue order, that
        // its message was cancelled.
        QCOMPARE(client_->QueuedMessageCount(), 0);
        QCOMPARE(client_->PendingRequestCount(), 0);
        QCOMPARE(sender_.sent.size(), 2);
        QCOMPARE(sender_.sent.at(0).result, 6);
        QCOMPARE(sender_.sent.at(0).content, QStringLiteral("a"));
        QCOMPARE(sender_.sent.at(1).result, 6);
        QCOMPARE(sender_.sent.at(1).content, QStringLiteral("b"));
        // And nothing more comes once the traffic is quiet.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(sender_.sent.size(), 2);
        sender_.sent.clear();

        // The service keeps counting across both rounds, so the second round waits for one request
        // more than before.
        const int before = service_->requestCount();
        QVERIFY(client_->post_message(a, &sender_, &Sender::Record));
        QVERIFY(client_->post_message(b, &sender_, &Sender::Record));
        QVERIFY(service_->waitForRequests(before + 1));
        // A network reset also reports to both messages before it returns, but with 20 instead of
        // the 6 of a cancel.
        client_->OnNetworkReset();
        QCOMPARE(sender_.sent.size(), 2);
        QCOMPARE(sender_.sent.at(0).result, 20);
        QCOMPARE(sender_.sent.at(1).result, 20);
    }

    // A client deleted with messages queued tells no sender but a lasting
    // receiver, whose message ends as cancelled.
    void deletedClientTellsOnlyALastingReceiver()
    {
        service_->route("POST", "/v3/message/{room}/{type}", TestReply::never());
        Sender lasting;
        Zentroapi::AddLastingReceiver(&lasting);
        post_message_Arg a = message("a"), b = message("b");
        QVERIFY(client_->post_message(a, &sender_, &Sender::Record));
        // The lasting receiver gets the message that is still waiting, so its callback cannot come
        // from an answer of the service.
        QVERIFY(client_->post_message(b, &lasting, &Sender::Record));
        QVERIFY(service_->waitForRequests(1));
        client_.reset();
        // The receiver was registered by address, so it is removed before this local goes out of
        // scope.
        Zentroapi::RemoveLastingReceiver(&lasting);
        QVERIFY(sender_.sent.isEmpty());
        QCOMPARE(lasting.sent.size(), 1);
        QCOMPARE(lasting.sent.first().result, 6);
        QCOMPARE(lasting.sent.first().content, QStringLiteral("b"));
    }

    // Handed over, the message on its way and those waiting still go out,
    // in order, and their answers reach the new receiver; every other
    // request of the client ends.
    void handedOverMessagesStillGoOut()
    {
        int next = 500;
        service_->route("POST", "/v3/message/{room}/{type}", [&next](const TestRequest&) {
            // The id is taken when the request arrives, not when the held reply is released, so it
            // follows the order of sending.
            const int id = next++;
            return TestReply::held(
                QStringLiteral("post"), 30000, TestReply::empty(504),
                [id] {
                    return TestReply::json(QJsonObject { { "msg", id } });
                },
                [] { return false; });
        });
        service_->route("GET", "/v3/rooms", TestReply::never());
        for (const char* text : { "first", "second" }) {
            post_message_Arg arg = message(text);
            QVERIFY(client_->post_message(arg, &sender_, &Sender::Record));
        }
        get_rooms_Arg rooms;
        bool roomsAnswered = false;
        // A lambda without captures is needed for a plain function pointer, so the flag travels as
        // the receiver pointer.
        QVERIFY(client_->get_rooms(rooms, &roomsAnswered, [](void* answered, get_rooms_Ret*) {
            *static_cast<bool*>(answered) = true;
        }));
        QTRY_COMPARE_WITH_TIMEOUT(service_->heldCount(QStringLiteral("post")), 1, 5000);
        // The two are the rooms request and the first message; the second message is queued and
        // not yet a request.
        QCOMPARE(client_->PendingRequestCount(), 2);
        Sender taker;
        taker.service = service_.get();
        client_->HandOverMessages(&taker, &Sender::Record);
        // The rooms request has ended and the first message is still on its way, while both
        // messages still count as queued.
        QCOMPARE(client_->PendingRequestCount(), 1);
        QCOMPARE(client_->QueuedMessageCount(), 2);
        // Releasing the first answer lets the second message go out. It is held under the same
        // name, so it needs a wake of its own.
        QVERIFY(service_->wake(QStringLiteral("post")));
        QTRY_COMPARE_WITH_TIMEOUT(service_->heldCount(QStringLiteral("post")), 1, 5000);
        QVERIFY(service_->wake(QStringLiteral("post")));
        QVERIFY(taker.wait(2));
        QCOMPARE(taker.sent.at(0).content, QStringLiteral("first"));
        QCOMPARE(taker.sent.at(0).msg, qint64(500));
        QCOMPARE(taker.sent.at(1).content, QStringLiteral("second"));
        QCOMPARE(taker.sent.at(1).result, 0);
        QVERIFY(sender_.sent.isEmpty());
        QVERIFY(!roomsAnswered);
        QCOMPARE(client_->QueuedMessageCount(), 0);
    }

    void bodies()
    {
        post_message_Arg plain = message(QString());
        QJsonObject body = bodyOf(plain);
        QCOMPARE(body.value("content").toString(), QString());
        // The comparison above would also pass for a missing or null value, since toString then
        // gives an empty string; this check proves that a null QString goes out as "".
        QVERIFY(body.value("content").isString());
        QVERIFY(body.value("tagfeeds").isArray());
        QVERIFY(body.value("tagfeeds").toArray().isEmpty());
        QVERIFY(!body.contains("parentMsg"));
        QVERIFY(!body.contains("extras"));
        QVERIFY(!body.contains("vote"));

        post_message_Arg answer = message("re");
        answer.parentMsg = 9007199254740993LL;
        answer.tagfeeds = { 4, 9007199254740995LL };
        // The ids are looked up in the raw text, because a parser using doubles could hide or
        // cause rounding: 9007199254740993 is 2^53 + 1 and would become 9007199254740992.
        const QByteArray text = Zentroapi::PostMessageBody(answer);
        // Ids above 2^53 leave exactly as they are.
        QVERIFY(text.contains("9007199254740993"));
        QVERIFY(text.contains("9007199254740995"));
        QCOMPARE(QJsonDocument::fromJson(text).object().value("tagfeeds").toArray().size(), 2);
    }

    void extrasForms_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("bottomId");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QByteArray>("expected"); // compact JSON of "extras", empty for none
        // Ready-made JSON takes precedence over version, type and id, which are all set here too.
        QTest::newRow("json array wins") << 2 << "user"
                                         << "b"
                                         << R"([{"type":"x"}])" << QByteArray(R"([{"type":"x"}])");
        QTest::newRow("json object") << 0 << ""
                                     << ""
                                     << R"({"2":{"type":"bot"}})" << QByteArray(R"({"2":{"type":"bot"}})");
        // An empty array yields no extras at all, and there is no falling back to the version 2
        // fields.
        QTest::newRow("json empty array") << 2 << "user"
                                          << "b"
                                          << "[]" << QByteArray();
        // Version 2 gives an object keyed by "2", while version 1 below gives an array whose entry
        // carries the version. QJsonObject keeps its keys sorted, so response_id comes before
        // type.
        QTest::newRow("version 2 user")
            << 2 << "user"
            << "bottom-1"
            << "" << QByteArray(R"({"2":{"response_id":"bottom-1","type":"user"}})");
        QTest::newRow("version 1 user")
            << 1 << "user"
            << "bottom-1"
            << "" << QByteArray(R"([{"response_id":"bottom-1","type":"user","version":1}])");
        QTest::newRow("version 1 without bottom") << 1 << "user"
                                                  << ""
                                                  << "" << QByteArray(R"([{"type":"user","version":1}])");
        // The id "b" is set but left out, since only the type "user" carries a response_id.
        QTest::newRow("not user: no response id") << 2 << "bot"
                                                  << "b"
                                                  << "" << QByteArray(R"({"2":{"type":"bot"}})");
        QTest::newRow("no type") << 2 << ""
                                 << "b"
                                 << "" << QByteArray();
        QTest::newRow("no version") << 0 << "user"
                                    << "b"
                                    << "" << QByteArray();
    }

    void extrasForms()
    {
        QFETCH(int, version);
        QFETCH(QString, type);
        QFETCH(QString, bottomId);
        QFETCH(QString, json);
        QFETCH(QByteArray, expected);
        post_message_Arg arg = message("x");
        arg.extras.version = version;
        arg.extras.type = type;
        arg.extras.id = bottomId;
        arg.extras.json = json;
        const QJsonObject body = bodyOf(arg);
        if (expected.isEmpty()) {
            QVERIFY(!body.contains("extras"));
            return;
        }
        const QJsonValue extras = body.value("extras");
        // Extras may be an array or an object, and each needs its own QJsonDocument constructor.
        // The compact form allows a byte-for-byte comparison with the expected column.
        const QByteArray compact = extras.isArray()
            ? QJsonDocument(extras.toArray()).toJson(QJsonDocument::Compact)
            : QJsonDocument(extras.toObject()).toJson(QJsonDocument::Compact);
        QCOMPARE(compact, expected);
    }

    void vote()
    {
        post_message_Arg arg = message("vote");
        arg.vote.endTime = 1700000000;
        vote_item_info item;
        item.itemTitle = "lunch";
        item.voteFileInfo.fileId = "f9";
        arg.vote.voteItemInfoList = { item };
        // An end time and an item are already set, so the title alone decides whether a vote is
        // written.
        QVERIFY(!bodyOf(arg).contains("vote")); // no title: not a vote
        arg.vote.title = "Where?";
        arg.vote.voteOptionInfoList = { vote_option_info { "MULTI", "YES" } };
        const QJsonObject vote = bodyOf(arg).value("vote").toObject();
        QCOMPARE(vote.value("title").toString(), QString("Where?"));
        QCOMPARE(vote.value("endTime").toVariant().toLongLong(), 1700000000LL);
        // TEXT_TYPE here and ITEM below are never set by this test, so they are defaults that must
        // reach the body.
        QCOMPARE(vote.value("itemType").toString(), QString("TEXT_TYPE"));
        const QJsonObject first = vote.value("voteItemInfoList").toArray().first().toObject();
        QCOMPARE(first.value("itemTitle").toString(), QString("lunch"));
        QCOMPARE(first.value("voteFileInfo").toObject().value("fileId").toString(), QString("f9"));
        QCOMPARE(first.value("voteFileInfo").toObject().value("voteFileType").toString(), QString("ITEM"));
        QCOMPARE(vote.value("voteOptionInfoList").toArray().first().toObject().value("optionType").toString(),
                 QString("MULTI"));
    }
};

// The moc include has to follow because the Q_OBJECT class is defined in a source file, not in a
// header.
ZENTRO_TEST_MAIN(TestSendQueue)
#include "tst_sendqueue.moc"

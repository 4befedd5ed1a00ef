/*
 * Puts GAnalytics through its paces against a local service: hits are queued by the send methods,
 * posted after startSending, and then read back from the recorded requests as form fields. The
 * collect URL, the clock and the age limit are static and shared by all clients, so a test that
 * changes one must put it back. The client and user ids live in QSettings and outlast a client
 * object. Routes and recorded requests are cleared before each test, which is why the request
 * counts start from zero.
 */
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"

#include "app/GAnalytics.h"
#include "constants/TimeFormats.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <functional>

// Qt keeps the values of a data table as QVariant, so the function type must be known to the
// meta-type system before it can be a column.
Q_DECLARE_METATYPE(std::function<void(GAnalytics&)>)

namespace {

// Keeps the order in which the keys were sent, and any repeats, so comparing the list checks the
// layout of the whole hit.
QStringList keysOf(const TestRequest& request)
{
    QStringList keys;
    for (const auto& item : request.form().queryItems(QUrl::FullyDecoded))
        keys << item.first;
    return keys;
}

// A missing key and an empty value both give an empty string; whether a key was sent at all has to
// be asked of keysOf.
QString valueOf(const TestRequest& request, const QString& key)
{
    return request.form().queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// The analytics client's hits, form-encoded as the collect endpoint reads
// them, and its queue across failed posts.
class TestAnalytics : public QObject
{
    Q_OBJECT
private:
    TestService service_;

    QList<TestRequest> hits() const { return service_.requests("POST", "/collect"); }

private slots:
    void initTestCase()
    {
        // These names come first because they choose the QSettings store. They also show up in the
        // hits as an and av and at the start of the User-Agent.
        QCoreApplication::setOrganizationName("Qelmoor");
        QCoreApplication::setApplicationName("Zentro_qel");
        QCoreApplication::setApplicationVersion("4.1.6.4");
        QVERIFY(service_.listen());
        // The ids never go out in clear.
        QCOMPARE(GAnalytics::CollectUrl().scheme(), QString("https"));
        // The default address is checked just above, before this replaces it. From here on the
        // clients of all tests post to the local service.
        GAnalytics::SetCollectUrl(service_.url("/collect"));
    }

    void init()
    {
        service_.clearRoutes();
        service_.clearRequests();
        service_.route("POST", "/collect", TestReply::raw("", 200, "image/gif"));
        // One test stores a user id, which would add a uid key to the hits of other tests. The
        // client id is left alone, as its key is part of every hit.
        QSettings().remove("GAnalytics-uid");
    }

    // Qt calls this after a failed test too. The clock set in oldHitsAreDroppedUnsent refers to a
    // local variable of that test and must not outlive it.
    void cleanup() { GAnalytics::SetClock({}); }

    void hitForms_data()
    {
        using Send = std::function<void(GAnalytics&)>;
        QTest::addColumn<Send>("send");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values"); // key=value pairs beyond the standard ones

        // The keys are compared in order: these seven lead, the row's own keys follow, and qt
        // comes last.
        const QStringList standard { "v", "tid", "cid", "t", "ul", "vp", "sr" };
        QTest::newRow("event without label or value")
            << Send([](GAnalytics& a) { a.sendEvent("07_FileViewer", "0701_FileViewer"); })
            << standard + QStringList { "an", "av", "ec", "ea", "qt" }
            << QStringList { "t=event", "ec=07_FileViewer", "ea=0701_FileViewer", "an=Zentro_qel",
                             "av=4.1.6.4" };
        // The custom values are given as cd2 before cd1 on purpose. QVariantMap is sorted by key,
        // so cd1 goes first, and the number 42 is sent as text.
        QTest::newRow("event with label, value and custom values")
            << Send([](GAnalytics& a) {
                   a.sendEvent("02_Groupfeed", "0201_File_Click", "020102_Photos", 7,
                               QVariantMap { { "cd2", "b" }, { "cd1", 42 } });
               })
            << standard + QStringList { "an", "av", "ec", "ea", "el", "ev", "cd1", "cd2", "qt" }
            << QStringList { "el=020102_Photos", "ev=7", "cd1=42", "cd2=b" };
        QTest::newRow("screen view") << Send([](GAnalytics& a) {
            a.sendAppView("SharedFiles", QVariantMap { { "cd1", "9" } });
        }) << standard + QStringList { "cd", "an", "av", "cd1", "qt" }
                                     << QStringList { "t=screenview", "cd=SharedFiles", "cd1=9" };
        // Without a name the cd key is left out altogether, unlike vp, which is sent even when
        // empty.
        QTest::newRow("screen view without a name")
            << Send([](GAnalytics& a) { a.sendScreenView(); }) << standard + QStringList { "an", "av", "qt" }
            << QStringList { "t=screenview" };
        // Exceptions and session hits carry no an and av, and the flag false goes out as 0.
        QTest::newRow("exception, not fatal")
            << Send([](GAnalytics& a) { a.sendException("disk full", false); })
            << standard + QStringList { "exd", "exf", "qt" }
            << QStringList { "t=exception", "exd=disk full", "exf=0" };
        QTest::newRow("session start")
            << Send([](GAnalytics& a) { a.startSession(); }) << standard + QStringList { "sc", "qt" }
            << QStringList { "t=event", "sc=start" };
        QTest::newRow("session end") << Send([](GAnalytics& a) { a.endSession(); })
                                     << standard + QStringList { "sc", "qt" } << QStringList { "sc=end" };
    }

    void hitForms()
    {
        using Send = std::function<void(GAnalytics&)>;
        QFETCH(Send, send);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        GAnalytics analytics("UA-1234-5");
        send(analytics);
        // Queued, not sent: no post under way once the posted work is done.
        testkit::deliverPostedEvents();
        QVERIFY(!analytics.isSending());
        QCOMPARE(analytics.PendingHitCount(), 1);
        analytics.startSending();
        QVERIFY(service_.waitForRequests(1));
        const TestRequest hit = hits().first();
        QCOMPARE(keysOf(hit), keys);
        QCOMPARE(valueOf(hit, "v"), QString("1"));
        QCOMPARE(valueOf(hit, "tid"), QString("UA-1234-5"));
        // A system locale of en_US, for example, has to arrive as en-us.
        QCOMPARE(valueOf(hit, "ul"), QLocale::system().name().toLower().replace('_', '-'));
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(valueOf(hit, "sr"), QString("%1x%2").arg(screen.width()).arg(screen.height()));
        // Each pair is split at its first equals sign, so "ec=07_FileViewer" checks key ec for the
        // value 07_FileViewer.
        for (const QString& pair : values)
            QCOMPARE(valueOf(hit, pair.section('=', 0, 0)), pair.section('=', 1));
        QVERIFY(hit.body.contains("&vp=&")); // an empty value still goes as "key="
        QCOMPARE(hit.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(hit.header("Content-Length").toInt(), hit.body.size());
        // This hit is the only one in the queue, so the connection is not kept for another.
        QCOMPARE(hit.header("Connection"), QByteArray("close"));
        QVERIFY(hit.header("User-Agent").startsWith("Zentro_qel/4.1.6.4 (Windows; "));
        QVERIFY(hit.header("User-Agent").endsWith(") GAnalytics/1.0 (Qt/5.4.1)"));
        // Nothing that identifies the person beyond the two ids.
        QVERIFY(!hit.hasHeader("Authorization"));
        QVERIFY(!keysOf(hit).contains("uid"));
    }

    void clientIdIsKeptAndUserIdRead()
    {
        // Without a stored id the first client has to make one up and save it; the second client
        // must then find that same id.
        QSettings().remove("GAnalytics-cid");
        QString first;
        {
            GAnalytics analytics("UA-1");
            analytics.endSession();
            analytics.startSending();
            QVERIFY(service_.waitForRequests(1));
            first = valueOf(hits().last(), "cid");
        }
        QVERIFY(!QUuid(first).isNull());
        QVERIFY(first.startsWith('{') && first.endsWith('}'));
        QCOMPARE(QSettings().value("GAnalytics-cid").toString(), first);

        QSettings().setValue("GAnalytics-uid", "5e884898da28047151d0e56f8dc6292773603d0d");
        GAnalytics analytics("UA-1");
        analytics.endSession();
        analytics.startSending();
        // The service counts across both clients, so 2 means one hit from each.
        QVERIFY(service_.waitForRequests(2));
        QCOMPARE(valueOf(hits().last(), "cid"), first);
        QCOMPARE(valueOf(hits().last(), "uid"), QString("5e884898da28047151d0e56f8dc6292773603d0d"));
    }

    void failedPostStaysQueued()
    {
        service_.routeSequence("POST", "/collect",
                               { TestReply::empty(500), TestReply::raw("", 200), TestReply::raw("", 200) });
        GAnalytics analytics("UA-1");
        // The default interval is 30000, far longer than the wait for the retry below.
        analytics.setSendInterval(300);
        QSignalSpy sending(&analytics, &GAnalytics::isSendingChanged);
        analytics.sendEvent("01_Notifications", "0101_Push_Start", "010101_Push_Conversations");
        analytics.sendEvent("05_Search", "0501_Search", "050101_Colleagues");
        analytics.startSending();
        QVERIFY(service_.waitForRequests(1));
        QTRY_VERIFY(!analytics.isSending());
        // The first hit again at the next tick, older; then the second at once.
        QVERIFY(service_.waitForRequests(3, 5000));
        const QList<TestRequest> posted = hits();
        QCOMPARE(valueOf(posted.at(0), "el"), QString("010101_Push_Conversations"));
        QCOMPARE(valueOf(posted.at(1), "el"), QString("010101_Push_Conversations"));
        QCOMPARE(valueOf(posted.at(2), "el"), QString("050101_Colleagues"));
        // The qt value is the age of the hit at the time of posting, worked out anew for each try.
        // The retry must therefore show a larger number than the first post.
        QVERIFY(valueOf(posted.at(1), "qt").toLongLong() > valueOf(posted.at(0), "qt").toLongLong());
        // More hits were waiting behind the first post, so its connection is kept open. The third
        // post empties the queue and closes it.
        QCOMPARE(posted.at(0).header("Connection"), QByteArray("keep-alive"));
        QCOMPARE(posted.at(2).header("Connection"), QByteArray("close"));
        QTRY_VERIFY(!analytics.isSending());
        QCOMPARE(analytics.PendingHitCount(), 0);
        // Nothing goes again: the next hit is the next post.
        analytics.sendEvent("05_Search", "0501_Search", "050102_Rooms");
        QVERIFY(service_.waitForRequests(4, 5000));
        QTRY_VERIFY(!analytics.isSending());
        QCOMPARE(hits().size(), 4);
        QCOMPARE(valueOf(hits().last(), "el"), QString("050102_Rooms"));
        // The failed try and a later successful run each switch sending on and off, which makes
        // four signals at least.
        QVERIFY(sending.size() >= 4);
        QCOMPARE(sending.first().first().toBool(), true);
        QCOMPARE(sending.last().first().toBool(), false);
    }

    // The service's port stays the test's throughout: its posts are cut off
    // unanswered, then answered.
    void unreachableServiceKeepsTheHit()
    {
        service_.route("POST", "/collect", TestReply::dropped());
        GAnalytics analytics("UA-1");
        analytics.setSendInterval(200);
        QSignalSpy sending(&analytics, &GAnalytics::isSendingChanged);
        analytics.sendEvent("11_Main", "1101_Storage", "110101_SharedFiles");
        analytics.startSending();
        // Tried again at the ticks, kept all along.
        const auto failedTries = [&sending] {
            int n = 0;
            for (const QList<QVariant>& change : sending)
                n += change.first().toBool() ? 0 : 1;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(failedTries() >= 2, 10000);
        QCOMPARE(analytics.PendingHitCount(), 1);
        // The route is swapped while the client keeps trying, so a later tick gets through without
        // another startSending.
        service_.route("POST", "/collect", TestReply::raw("", 200));
        QTRY_COMPARE_WITH_TIMEOUT(analytics.PendingHitCount(), 0, 10000);
        QTRY_VERIFY(!analytics.isSending());
        for (const TestRequest& hit : hits())
            QCOMPARE(valueOf(hit, "el"), QString("110101_SharedFiles"));
        // Sent once it got through: the next hit is the next post.
        const int tries = hits().size();
        analytics.sendEvent("11_Main", "1101_Storage", "110102_Cloud");
        // The number of failed posts depends on timing, so the expectation is one more than the
        // count so far, not a fixed number.
        QVERIFY(service_.waitForRequests(tries + 1, 5000));
        QTRY_VERIFY(!analytics.isSending());
        QCOMPARE(hits().size(), tries + 1);
        QCOMPARE(valueOf(hits().last(), "el"), QString("110102_Cloud"));
    }

    void oldHitsAreDroppedUnsent()
    {
        QDateTime now(QDate(2026, 3, 6), QTime(10, 0));
        // The clock reads the local variable by reference. Moving that variable ages the queued
        // hits without any real waiting.
        GAnalytics::SetClock([&now] { return now; });
        GAnalytics analytics("UA-1");
        analytics.sendEvent("03_Conversations", "0301_Storage", "030101_SharedFiles");
        now = now.addMSecs(150);
        analytics.sendEvent("03_Conversations", "0301_Storage", "030102_Cloud");
        now = now.addMSecs(60);
        const qint64 maxAge = GAnalytics::MaxHitAge();
        GAnalytics::SetMaxHitAge(100);
        // 210 ms old: dropped; 60 ms old: sent, with its age.
        analytics.startSending();
        QVERIFY(service_.waitForRequests(1));
        QTRY_VERIFY(!analytics.isSending());
        // The limit applies to all clients, so it is put back once sending is over.
        GAnalytics::SetMaxHitAge(maxAge);
        QCOMPARE(analytics.PendingHitCount(), 0);
        QCOMPARE(hits().size(), 1);
        QCOMPARE(valueOf(hits().first(), "el"), QString("030102_Cloud"));
        // The exact figure can be expected because the clock stands still: the hit was queued 60
        // ms before the last step.
        QCOMPARE(valueOf(hits().first(), "qt"), QString("60"));
    }

    // The queue through a data stream: pairs of query and time, the time
    // with two colons between minute and second.
    void queueStream_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("readBack");
        const QString query = QStringLiteral("v=1&t=event&ec=03_Conversations");
        QTest::newRow("one hit") << QStringList { query, "2015,03,07-09:05::03:042" }
                                 << QStringList { query, "2015,03,07-09:05::03:042" };
        QTest::newRow("two hits in order") << QStringList { query, "2015,03,07-09:05::03:042",
                                                            "v=1&t=screenview", "2024,12,31-23:59::59:999" }
                                           << QStringList { query, "2015,03,07-09:05::03:042",
                                                            "v=1&t=screenview", "2024,12,31-23:59::59:999" };
        // Three strings make one full pair; the query left without a time cannot form a hit.
        QTest::newRow("odd list drops the last query")
            << QStringList { query, "2015,03,07-09:05::03:042", "v=1&t=orphan" }
            << QStringList { query, "2015,03,07-09:05::03:042" };
        // A time that does not parse costs only the time: the hit is still counted and is written
        // back with an empty string in its place.
        QTest::newRow("bad time keeps the hit")
            << QStringList { query, "07.03.2015 09:05" } << QStringList { query, QString() };
        QTest::newRow("one colon is a bad time")
            << QStringList { query, "2015,03,07-09:05:03:042" } << QStringList { query, QString() };
        QTest::newRow("empty") << QStringList() << QStringList();
    }

    void queueStream()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, readBack);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << written;
        }
        GAnalytics analytics("UA-1");
        QDataStream in(bytes);
        in >> analytics;
        // Each hit takes two strings of the list, so the queue holds half as many hits as there
        // are strings.
        QCOMPARE(analytics.PendingHitCount(), readBack.size() / 2);
        QByteArray again;
        {
            QDataStream out(&again, QIODevice::WriteOnly);
            out << analytics;
        }
        QStringList list;
        QDataStream back(again);
        // Reading the output as a plain string list checks the stored layout itself, not just that
        // the client can read what it wrote.
        back >> list;
        QCOMPARE(list, readBack);
    }

    // 7 March 2015, 09:05:03.042 local time, written and read back whole.
    void queueTimeRoundTrip()
    {
        const QDateTime when(QDate(2015, 3, 7), QTime(9, 5, 3, 42));
        // The milliseconds are padded to three digits: 42 becomes 042.
        QCOMPARE(when.toString(AnalyticsDateTimeFormat), QStringLiteral("2015,03,07-09:05::03:042"));
        QCOMPARE(QDateTime::fromString(QStringLiteral("2015,03,07-09:05::03:042"), AnalyticsDateTimeFormat),
                 when);
    }

    void textIsPercentEncodedUtf8()
    {
        GAnalytics analytics("UA-1");
        // Korean letters, blanks, &, + and = would each break the form or change in decoding if
        // they were sent raw.
        const QString name = QString::fromUtf8("공유 파일 & a+b=c");
        analytics.sendScreenView(name);
        analytics.startSending();
        QVERIFY(service_.waitForRequests(1));
        const TestRequest hit = hits().first();
        QCOMPARE(valueOf(hit, "cd"), name);
        QCOMPARE(hit.header("Content-Length").toInt(), hit.body.size());
        // The cast matters where char is signed: a byte of 0x80 or more would be negative and pass
        // the comparison.
        for (char c : hit.body)
            QVERIFY2(uchar(c) < 0x80 && c != ' ' && c != '+', hit.body.constData());
    }

    void postsOverVerifiedTls()
    {
        TestService tls;
        // The test authority has to be trusted before the client connects, or the first post would
        // be refused like the one to the untrusted service below.
        TestService::trustTestCa();
        QVERIFY(tls.listenTls());
        tls.route("POST", "/collect", TestReply::raw("", 200));
        GAnalytics::SetCollectUrl(tls.url("/collect"));
        GAnalytics analytics("UA-1");
        analytics.endSession();
        analytics.startSending();
        QVERIFY(tls.waitForRequests(1));
        QCOMPARE(valueOf(tls.requests().first(), "sc"), QString("end"));

        // A certificate nobody vouches for gets nothing; the hit stays queued.
        TestService untrusted;
        QVERIFY(untrusted.listenTlsUntrusted());
        untrusted.route("POST", "/collect", TestReply::raw("", 200));
        GAnalytics::SetCollectUrl(untrusted.url("/collect"));
        GAnalytics refused("UA-1");
        QSignalSpy sending(&refused, &GAnalytics::isSendingChanged);
        refused.endSession();
        refused.startSending();
        // Two changes mean that the try began and ended. Together with a request count of 0 this
        // shows that the connection failed before anything was posted.
        QTRY_COMPARE(sending.size(), 2);
        QCOMPARE(untrusted.requestCount(), 0);
        // The address is shared, and both services of this test end with it, so later tests need
        // the old one back.
        GAnalytics::SetCollectUrl(service_.url("/collect"));
    }

    void settersChangeOnlyOnChange()
    {
        GAnalytics analytics("UA-1");
        QSignalSpy viewport(&analytics, &GAnalytics::viewportSizeChanged);
        QSignalSpy tracking(&analytics, &GAnalytics::trackingIDChanged);
        analytics.setViewportSize("800x600");
        analytics.setViewportSize("800x600");
        // This repeats the id given to the constructor, so no signal may follow. The two equal
        // viewport calls above give only one.
        analytics.setTrackingID("UA-1");
        QCOMPARE(viewport.size(), 1);
        QCOMPARE(tracking.size(), 0);
        QCOMPARE(analytics.logLevel(), GAnalytics::Error);
        QCOMPARE(analytics.sendInterval(), 30000);
        analytics.sendEvent("04_Profile", "0401_Private_Chat_Start", "040101_Private_Chat");
        analytics.startSending();
        QVERIFY(service_.waitForRequests(1));
        // The size that was set takes the place of the empty vp value that a new client sends.
        QCOMPARE(valueOf(hits().first(), "vp"), QString("800x600"));
    }
};

ZENTRO_TEST_MAIN(TestAnalytics)
#include "tst_analytics.moc"

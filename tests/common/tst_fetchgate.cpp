// The gate of the fetches that events ask for: which asks go out at once,
// which wait for the gathering delay after the last fetch, and that what a
// burst asks costs one fetch per delay whatever the number of asks.

#include "TestClock.h"
#include "TestMain.h"
#include "common/FetchGate.h"

#include <QObject>
#include <QtTest>

namespace {

// A gate whose fetches only count, each going out.
struct CountingGate
{
    testkit::TestClock clock { testkit::TestClock::Manual };
    QObject context;
    int fetches = 0;
    FetchGate gate { &context, [this](const FetchGate::Key&) {
                        ++fetches;
                        return true;
                    } };
};

} // namespace

class TestFetchGate : public QObject
{
    Q_OBJECT

private slots:
    // Steps: 'a' ask, 'n' the user's own ask, 'b' a fetch sent elsewhere
    // begins, 'd' a running fetch is done, 't' the gathering delay passes,
    // 'c' the gate is cleared; sent: the gate's fetches out after each step.
    void asksAndFetches_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QVector<int>>("sent");
        QTest::newRow("an ask on a quiet key goes at once") << "a" << QVector<int> { 1 };
        QTest::newRow("asks while one runs: one more, after the delay")
            << "aaadt" << QVector<int> { 1, 1, 1, 1, 2 };
        QTest::newRow("an ask just after an answer waits for the delay")
            << "adat" << QVector<int> { 1, 1, 1, 2 };
        QTest::newRow("nothing asked after an answer: the key is quiet again")
            << "adta" << QVector<int> { 1, 1, 1, 2 };
        QTest::newRow("a cleared gate sends nothing of before") << "aadct" << QVector<int> { 1, 1, 1, 1, 1 };
        QTest::newRow("a cleared gate sends the next ask at once") << "adca" << QVector<int> { 1, 1, 1, 2 };
        QTest::newRow("the user's ask in the delay goes at once") << "adn" << QVector<int> { 1, 1, 2 };
        QTest::newRow("the user's ask while one runs: at once after its answer")
            << "anad" << QVector<int> { 1, 1, 1, 2 };
        QTest::newRow("asks while a page runs wait for it and the delay")
            << "badt" << QVector<int> { 0, 0, 0, 1 };
        QTest::newRow("the turn ends with the last of two running")
            << "abdatdt" << QVector<int> { 1, 1, 1, 1, 1, 1, 2 };
        QTest::newRow("a page in the delay holds what waits") << "adbtdt" << QVector<int> { 1, 1, 1, 1, 1, 1 };
        QTest::newRow("a page in the delay, asked meanwhile")
            << "adbatdt" << QVector<int> { 1, 1, 1, 1, 1, 1, 2 };
    }

    void asksAndFetches()
    {
        QFETCH(QString, steps);
        QFETCH(QVector<int>, sent);
        CountingGate counting;
        const FetchGate::Key key { 7, 0 };
        QVector<int> seen;
        for (const QChar step : steps) {
            if (step == 'a')
                counting.gate.Ask(key);
            else if (step == 'n')
                counting.gate.AskNow(key);
            else if (step == 'b')
                counting.gate.Began(key);
            else if (step == 'd')
                counting.gate.Done(key);
            else if (step == 't')
                counting.clock.advance(FetchGate::kGatherMs);
            else
                counting.gate.Clear();
            seen << counting.fetches;
        }
        QCOMPARE(seen, sent);
    }

    // A thousand asks, ten to each answer of the poll, each answer 10 ms
    // after the last and the running fetch answered at once: the fetches go
    // one per gathering delay (at 0, 300, 600 and 900 ms, and once after),
    // not one per answer.
    void burstCostsOneFetchPerDelay()
    {
        CountingGate counting;
        const FetchGate::Key key { 7, 0 };
        for (int answer = 0; answer < 100; ++answer) {
            for (int i = 0; i < 10; ++i)
                counting.gate.Ask(key);
            counting.gate.Done(key);
            counting.clock.advance(10);
        }
        counting.clock.advance(FetchGate::kGatherMs);
        QCOMPARE(counting.fetches, 2 + 1000 / FetchGate::kGatherMs);
        // Another key is apart: its ask goes at once.
        counting.gate.Ask({ 8, 0 });
        QCOMPARE(counting.fetches, 3 + 1000 / FetchGate::kGatherMs);
    }

    // A fetch that could not go out leaves the key quiet: the next ask tries again at once.
    void unsentFetchLeavesTheKeyQuiet()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        QObject context;
        int tries = 0;
        FetchGate gate(&context, [&tries](const FetchGate::Key&) { return ++tries > 1; });
        gate.Ask({ 1, 2 });
        QVERIFY(!gate.Busy({ 1, 2 }));
        gate.Ask({ 1, 2 });
        QCOMPARE(tries, 2);
        QVERIFY(gate.Busy({ 1, 2 }));
        QVERIFY(!gate.Busy({ 1, 3 }));
    }
};

ZENTRO_TEST_MAIN(TestFetchGate)
#include "tst_fetchgate.moc"

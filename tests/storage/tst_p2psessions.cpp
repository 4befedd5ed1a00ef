// The registry's session records as the transfer windows use them: found
// by key, released (marked for removal, windows forgotten), the room's
// report, and the registry going away under an open window.

#include "TestMain.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionRequest.h"
#include "storage/P2P_SessionWidget.h"

#include <QSignalSpy>
#include <QtTest>

// Checks the registry's bookkeeping on its own, with no transfer running. Tests register records
// through add, fetch them by key, then read the record's fields, its window pointers or the
// registry's report signal. All of them share the one registry singleton, which cleanup deletes
// after each test, so every test must add the sessions it needs.
class TestP2PSessions : public QObject
{
    Q_OBJECT

    P2P_SessionWidget* registry() { return P2P_SessionWidget::instance(); }

    // The key comes first here but third in AddSession; type, port and file path are the same for
    // every record.
    void add(const QString& key, qint64 room, const QString& peer)
    {
        registry()->AddSession(room, peer, key, P2P_SessionWidget::type_file_sender, QString(), QString(),
                               1413, { QStringLiteral("/home/x/a.txt") });
    }

private slots:
    // Qt Test also runs this after a failed test, so k1 and k2 can be reused. After
    // registryGoneUnderAWindow the registry is already deleted, and this relies on
    // existingInstance no longer returning it.
    void cleanup() { delete P2P_SessionWidget::existingInstance(); }

    void findsTheFirstOfAKey()
    {
        add(QStringLiteral("k1"), 5, QStringLiteral("First"));
        add(QStringLiteral("k2"), 6, QStringLiteral("Second"));
        // k2 was added second, so a lookup that just returned the first record would fail here.
        P2P_SessionRequest* found = registry()->FindSession(QStringLiteral("k2"));
        QVERIFY(found);
        QCOMPARE(found->peerName, QStringLiteral("Second"));
        QCOMPARE(found->owner, registry());
        QCOMPARE(found->roomId, qint64(6));
        // Keys are exact text.
        QVERIFY(!registry()->FindSession(QStringLiteral("K2")));
        QVERIFY(!registry()->FindSession(QString()));
        // A second registration refreshes, keeping a known room.
        add(QStringLiteral("k2"), 0, QStringLiteral("Renamed"));
        // Three add calls leave two records, because the third reuses k2.
        QCOMPARE(registry()->SessionCount(), 2);
        QCOMPARE(registry()->FindSession(QStringLiteral("k2"))->peerName, QStringLiteral("Renamed"));
        QCOMPARE(registry()->FindSession(QStringLiteral("k2"))->roomId, qint64(6));
    }

    void releaseMarksAndForgetsTheWindows()
    {
        add(QStringLiteral("k1"), 5, QStringLiteral("Peer"));
        P2P_SessionRequest* session = registry()->FindSession(QStringLiteral("k1"));
        FileSendDlg sending;
        FileRecvDlg receiving;
        session->sendDialog = &sending;
        session->recvDialog = &receiving;
        // Releasing a key that was never registered must not touch k1's record.
        registry()->SetRequestMustRemove(QStringLiteral("unknown"));
        QVERIFY(!session->mustRemove);
        registry()->SetRequestMustRemove(QStringLiteral("k1"));
        QVERIFY(session->mustRemove);
        QVERIFY(!session->sendDialog);
        QVERIFY(!session->recvDialog);
        // Still found until the reaper deletes it; a second release only logs.
        QCOMPARE(registry()->FindSession(QStringLiteral("k1")), session);
        registry()->SetRequestMustRemove(QStringLiteral("k1"));
        QVERIFY(session->mustRemove);
    }

    // The window stops using a registry that went, and releases nothing.
    void registryGoneUnderAWindow()
    {
        add(QStringLiteral("k1"), 5, QStringLiteral("Peer"));
        auto* window = new FileSendDlg;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<FileSendDlg> guard(window);
        window->SetSessionWidget(registry(), QStringLiteral("k1"));
        // The registry has to go after SetSessionWidget and before Abort, so that Abort runs in a
        // window whose registry is gone.
        delete P2P_SessionWidget::existingInstance();
        window->Abort();
        // WA_DeleteOnClose deletes the window through the event loop, so the check has to wait for
        // guard to turn null.
        QTRY_VERIFY(!guard);
    }

    void endOfASendReportsForTheRoom()
    {
        add(QStringLiteral("k1"), 5, QStringLiteral("Peer"));
        QSignalSpy report(registry(), &P2P_SessionWidget::sig_TransferReport);
        registry()->ReportTransfer(1, 5, QStringLiteral("Peer"), QStringLiteral("a.txt\n"));
        QCOMPARE(report.size(), 1);
        QCOMPARE(report.first().at(3).toString(), QStringLiteral("a.txt\n"));
        registry()->EndSession(QStringLiteral("k1"), 1);
        // EndSession emits a report of its own, taking the count from 1 to 2. Unlike
        // SetRequestMustRemove, it leaves no record to be found afterwards.
        QCOMPARE(report.size(), 2);
        QVERIFY(!registry()->FindSession(QStringLiteral("k1")));
    }
};

ZENTRO_TEST_MAIN(TestP2PSessions)
#include "tst_p2psessions.moc"

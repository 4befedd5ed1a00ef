// The notification state several windows share, the wait cursor's stack of
// override cursors and the notification sounds (their module loaded with
// the first).

#include "TestMain.h"
#include "common/WaitCursor.h"
#include "notify/PlayNotifySound.h"
#include "widgets/LockedStateMaps.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QtTest>

#include <utility>

namespace {

feedgroup_alert_info block(qint64 group, bool feed, bool reply)
{
    feedgroup_alert_info b;
    b.feedgroup = group;
    b.alerttype = 1;
    b.alertfeed = feed;
    b.alertreply = reply;
    return b;
}

// Whether a library of that name is mapped into this process.
bool mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// How many override cursors are pushed; the stack is emptied to count it.
int popAllCursors()
{
    int depth = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    return depth;
}

bool showsWaitCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

class TestNotifyState : public QObject
{
    Q_OBJECT
    LockedStateMaps* maps() { return GroupInfoCache::instance(); }

private slots:
    void init()
    {
        maps()->Clear();
        popAllCursors();
    }

    // ---- the group feeds' alert blocks

    void groupIdsDifferingAboveBit32AreTwoGroups()
    {
        const qint64 low = 0x100000005LL;
        const qint64 high = 0x200000005LL;
        maps()->SetValue(low, block(low, true, false));
        maps()->SetValue(high, block(high, false, true));
        QVERIFY(maps()->FindByInt(low));
        QVERIFY(maps()->FindByInt(high));
        QCOMPARE(maps()->FindByInt(low)->feedgroup, low);
        QVERIFY(maps()->FindByInt(low)->alertfeed);
        QCOMPARE(maps()->FindByInt(high)->feedgroup, high);
        QVERIFY(!maps()->FindByInt(high)->alertfeed);
        // Nor is the group whose id is only the shared low half.
        QVERIFY(!maps()->FindByInt(5));
        // A second block for the group replaces the first.
        maps()->SetValue(low, block(low, false, false));
        QVERIFY(!maps()->FindByInt(low)->alertfeed);
        QVERIFY(maps()->FindByInt(high)->alertreply);
    }

    void roomsCountAsOnUntilSwitchedOff()
    {
        QVERIFY(maps()->GetFlag(42));
        maps()->SetFlag(42, false);
        QVERIFY(!maps()->GetFlag(42));
        QVERIFY(maps()->GetFlag(0x10000002ALL));
        maps()->SetFlag(42, true);
        QVERIFY(maps()->GetFlag(42));
    }

    // What one account learned is not the next one's.
    void clearEmptiesBothMapsAndTheNoteSwitch()
    {
        maps()->SetValue(7, block(7, false, false));
        maps()->SetFlag(8, false);
        maps()->noteAlert = 1;
        maps()->Clear();
        QVERIFY(!maps()->FindByInt(7));
        QVERIFY(maps()->GetFlag(8));
        QCOMPARE(maps()->noteAlert, -1);
    }

    // ---- the wait cursor

    void automaticGuardHoldsTheCursorForItsScope()
    {
        auto work = [](bool leaveEarly) {
            WaitCursor wait(false);
            if (!showsWaitCursor())
                return false;
            if (leaveEarly)
                return true;
            return QGuiApplication::overrideCursor() != nullptr;
        };
        QVERIFY(work(true));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(work(false));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void manualGuardPushesAtMostOneCursor_data()
    {
        QTest::addColumn<QString>("steps"); // s Set, r Restore, d destroy
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("depth"); // override cursors left
        QTest::newRow("made") << "" << false << 0;
        QTest::newRow("set") << "s" << true << 1;
        QTest::newRow("set twice") << "ss" << true << 1;
        QTest::newRow("set, restore") << "sr" << false << 0;
        QTest::newRow("restore without set") << "r" << false << 0;
        QTest::newRow("set twice, restore") << "ssr" << false << 0;
        QTest::newRow("set, destroyed") << "sd" << false << 0;
    }

    // A guard never pops a cursor it did not push: another window's stays.
    void manualGuardPushesAtMostOneCursor()
    {
        QFETCH(QString, steps);
        QFETCH(bool, active);
        QFETCH(int, depth);
        QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor)); // somebody else's
        auto* guard = new WaitCursor(true);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        for (const QChar step : steps) {
            if (step == 's')
                guard->Set();
            else if (step == 'r')
                guard->Restore();
            else
                delete std::exchange(guard, nullptr);
        }
        if (guard)
            QCOMPARE(guard->IsActive(), active);
        QCOMPARE(showsWaitCursor(), depth > 0);
        // Gone, the guard leaves exactly what it found.
        delete guard;
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QCOMPARE(popAllCursors(), 1);
    }

    void anOwnersSecondActionWaitsForTheFirst()
    {
        WaitCursor inFlight(true);
        int sent = 0;
        auto action = [&] {
            if (inFlight.IsActive())
                return;
            inFlight.Set();
            ++sent;
        };
        action();
        action();
        QCOMPARE(sent, 1);
        inFlight.Restore(); // the answer came
        action();
        QCOMPARE(sent, 2);
        inFlight.Restore();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // ---- the sounds

    // The sounds' module, and with it Qt's multimedia, is loaded by the
    // first sound, not by the start; a sound after it plays through it.
    void soundModuleLoadsWithTheFirstSound()
    {
        QVERIFY(!mapped("libzentro_sound.so"));
        QVERIFY(!mapped("libQt5Multimedia.so"));
        ClearPlayedNotifySounds();
        PlayNotifySound(1);
        QVERIFY(mapped("libzentro_sound.so"));
        QVERIFY(mapped("libQt5Multimedia.so"));
        PlayNotifySound(2);
        QCOMPARE(PlayedNotifySounds(),
                 QStringList({ QCoreApplication::applicationDirPath() + "/sound/2.wav",
                               QCoreApplication::applicationDirPath() + "/sound/3.wav" }));
    }

    void soundsByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("file"); // empty: nothing is played
        QTest::newRow("0") << 0 << "/sound/1.wav";
        QTest::newRow("3") << 3 << "/sound/4.wav";
        QTest::newRow("4") << 4 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void soundsByIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, file);
        ClearPlayedNotifySounds();
        PlayNotifySound(index);
        QCOMPARE(PlayedNotifySounds(),
                 file.isEmpty() ? QStringList()
                                : QStringList { QCoreApplication::applicationDirPath() + file });
    }
};

ZENTRO_TEST_MAIN(TestNotifyState)
#include "tst_notifystate.moc"

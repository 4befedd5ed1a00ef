#include "TestMain.h"
#include "app/Application.h"
#include "org/TeamPool.h"

#include <QtTest>

// The program-wide values whose exact text carries behaviour: the name shown
// for what the directory cache does not hold, and the marker of an empty
// command block.
class TestProgramValues : public QObject
{
    Q_OBJECT

private slots:
    void missingNamesAreBlankButNotEmpty_data()
    {
        QTest::addColumn<QString>("name");
        TeamPool* pool = TeamPool::instance();
        QTest::newRow("user") << pool->GetUserName(7001, 7002);
        QTest::newRow("team") << pool->GetTeamName(7001);
        QTest::newRow("department") << pool->GetDepartmentName(7001, 7003);
        QTest::newRow("zero user record") << pool->GetUser(0, 0).name;
    }

    // A label showing the name keeps its height, and a caller that tests the
    // name for emptiness does not take the entry for missing.
    void missingNamesAreBlankButNotEmpty()
    {
        QFETCH(QString, name);
        QCOMPARE(name, QStringLiteral("   "));
        QVERIFY(!name.isEmpty());
        QVERIFY(name.trimmed().isEmpty());
    }

    void emptyCommandMarker_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("command");
        QTest::newRow("marker") << QByteArray("dummy") << false;
        QTest::newRow("other case") << QByteArray("Dummy") << true;
        QTest::newRow("upper case") << QByteArray("DUMMY") << true;
        QTest::newRow("trailing space") << QByteArray("dummy ") << true;
        QTest::newRow("chat") << QByteArray("chat/?team=5&account=mina") << true;
    }

    // Only the exact marker means "no command"; anything else is a command
    // handed over by a second copy, even one that names no known verb.
    void emptyCommandMarker()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, command);
        qint64 team = -1;
        QString account = QStringLiteral("x");
        QCOMPARE(Application::ParseCommandText(block, team, account), command);
        if (!command) {
            QCOMPARE(team, qint64(0));
            QVERIFY(account.isEmpty());
        }
    }
};

ZENTRO_TEST_MAIN(TestProgramValues)
#include "tst_programvalues.moc"

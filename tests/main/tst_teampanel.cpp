// The team panel in a session against the demo service: Enter on another
// team switches to it, and the panel, still open, then shows the team now
// current (its plan and usage asked for that team, the team left in the
// list), so a second Enter switches back.

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "main/HeadWidget.h"
#include "main/SwitchTeamDlg.h"
#include "people/ProfileTeamListWidget.h"

#include <QLabel>
#include <QPointer>

using namespace login_test;

class TestTeamPanel : public QObject
{
    Q_OBJECT
    Fixture f_;

    static QVector<qulonglong> listedTeams(const SwitchTeamDlg* panel)
    {
        QVector<qulonglong> teams;
        for (int i = 0; i < panel->teamList()->count(); ++i)
            teams << ProfileTeamListWidget::TeamIdOf(panel->teamList()->item(i));
        return teams;
    }

    int storageAsked(qint64 team) const
    {
        int n = 0;
        for (const TestRequest& r : f_.service->requests())
            n += r.path == QStringLiteral("/v3/storage/%1").arg(team) ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        f_.startSignedOut();
    }

    void cleanupTestCase() { f_.stop(); }

    void enterSwitchesAndThePanelFollows()
    {
        f_.signInToDemoSession();
        const qint64 first = MainWindow::CurrentTeamId();
        HeadWidget::instance()->ShowTeamSwitch();
        QPointer<SwitchTeamDlg> panel = HeadWidget::instance()->GetSwitchTeamDlg();
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
        QCOMPARE(panel->ShownTeam(), first);
        const QVector<qulonglong> others = listedTeams(panel);
        // The demo account's two other teams (the third has no posts).
        QCOMPARE(others.size(), 2);
        const qint64 second = qint64(others.first());
        QTRY_VERIFY_WITH_TIMEOUT(storageAsked(first) == 1, 10000);

        ProfileTeamListWidget* list = panel->teamList();
        list->setCurrentRow(0);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(MainWindow::CurrentTeamId(), second);
        QVERIFY(panel);
        QCOMPARE(panel->ShownTeam(), second);
        const QVector<qulonglong> afterSwitch = listedTeams(panel);
        QCOMPARE(afterSwitch.size(), 2);
        QVERIFY(afterSwitch.contains(qulonglong(first)));
        QVERIFY(!afterSwitch.contains(qulonglong(second)));
        QTRY_VERIFY_WITH_TIMEOUT(storageAsked(second) == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->storageUsage()->text().isEmpty(), 10000);

        // The list now offers the team left: Enter on its row goes back.
        list->setCurrentRow(afterSwitch.indexOf(qulonglong(first)));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(MainWindow::CurrentTeamId(), first);
        QVERIFY(listedTeams(panel).contains(qulonglong(second)));
        QVERIFY(!listedTeams(panel).contains(qulonglong(first)));
        panel->close();
        QTRY_VERIFY(!panel);
    }
};

ZENTRO_TEST_MAIN(TestTeamPanel)
#include "tst_teampanel.moc"

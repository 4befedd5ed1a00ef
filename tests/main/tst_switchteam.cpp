// The team switch panel against scripted routes: the 80 % usage boundary,
// a team without a plan record shown as unknown rather than as capacity 0,
// the usage snapshot reused for ten seconds through an injected clock, the
// list of the other teams; and the team combo box's painting.

#include "../widgets/SkinTestHelpers.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/org_records.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/HeadWidgetForm.h"
#include "main/MainWindow.h"
#include "main/SwitchTeamDlg.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "people/ProfileTeamListWidget.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/TeamComboBox.h"

#include "common/AppFont.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using skintest::CountColour;

namespace {

// Puts a team into the shared pool with an id and a name and no plan, so the panel treats it as
// unknown until setPlan() is called for it.
void addTeam(qint64 id, const QString& name)
{
    team_info t;
    t.index = id;
    t.name = name;
    TeamPool::instance()->AddTeam(t);
}

// Stores the plan the panel measures usage against, the disk size in bytes and the users as a
// count of seats. A second call for the same team takes the place of the first, which
// rowsWithAPlan() uses to change the seats under an open dialog.
void setPlan(qint64 team, qint64 diskBytes, int users)
{
    license_info plan;
    plan.team_index = team;
    plan.user_disk_size = diskBytes;
    plan.user_count = users;
    plan.license_type = "premium";
    TeamPool::instance()->SetTeamPlan(plan);
}

} // namespace

// Drives the panel in two ways. Some tests build a dialog on the stack and hand figures to its
// Show... methods, which checks the texts and warnings alone; others call openPanel() and let the
// panel ask the local service, which checks the requests and the snapshot. The team pool, the
// current team, the snapshot and the clock are shared by the whole process, so init() puts all but
// the clock back before each test and each data row.
class TestSwitchTeam : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;
    // The injected time in milliseconds. It moves only when a test adds to it, and init() leaves
    // it alone, since clearing the snapshot already makes its value irrelevant to the next test.
    qint64 now_ = 10000000;

    // Opens a panel that deletes itself when closed, so it must live on the heap and callers must
    // not delete it. The deletion comes later through the event loop; that is why tests wait for
    // the QPointer to turn null after close() before they go on.
    QPointer<SwitchTeamDlg> openPanel()
    {
        auto* dialog = new SwitchTeamDlg;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return dialog;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        service_ = std::make_unique<TestService>();
        service_->setRecording(true);
        QVERIFY(service_->listen());
        // The address is read after listen(), once the service has its port.
        const ServerInfo s { false, service_->hostAndPort() };
        // Every server entry points at the same local service, so whichever one a request is meant
        // for, it arrives where it can be counted.
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok-team", "ref-1", 0);
        // The lambda reads now_ at each call, so adding to the field is enough to age a snapshot
        // already taken.
        SwitchTeamDlg::SetClock([this] { return now_; });
    }

    void init()
    {
        // comboBoxPainting() ends at a scale of 2, which would otherwise double the sizes in a
        // test run after it.
        SetDpiScaleFactor(1.0f);
        TeamPool::instance()->ClearAll();
        // Without this, a snapshot from an earlier test would still be fresh, as the clock stands
        // still, and a panel for team 7 would send no request.
        SwitchTeamDlg::ResetSnapshot();
        // The routes are registered anew each time because failedStorageSkipsTheMemberCount()
        // replaces the storage reply with an error.
        service_->clearRoutes();
        QVERIFY(testkit::startCounting(*service_));
        // 1610612736 is 1.5 × 1024³, the "1.5 GB" the tests expect.
        service_->route("GET", "/v3/storage/{team}",
                        TestReply::json(QJsonObject { { "usesize", 1610612736LL } }));
        // The panel's member figure is approval plus block, 6 + 2 = 8. The 5 waiting and 9 who
        // left are there to show up as a wrong total if they were counted.
        service_->route(
            "GET", "/v3/status/usercount",
            TestReply::json(QJsonObject {
                { "team_index", 7 }, { "approval", 6 }, { "block", 2 }, { "wait", 5 }, { "exit", 9 } }));
        addTeam(7, "Design");
        MainWindow::SetCurrentTeamId(7, false);
    }

    void usageBoundary_data()
    {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("warn");
        // 10737418240 bytes are 10 GB, and 80 % of that is exactly 8589934592, so this row fails
        // if the comparison is "more than" instead of "at least".
        QTest::newRow("exactly 80 %") << qint64(8589934592LL) << qint64(10737418240LL) << true;
        // 79.9 % of the limit is 8579197173.76, cut to whole bytes; rounding the share to a whole
        // percent would make it 80 and warn wrongly.
        QTest::newRow("79.9 %") << qint64(8579197173LL) << qint64(10737418240LL) << false;
        QTest::newRow("8 of 10") << qint64(8) << qint64(10) << true;
        QTest::newRow("7 of 10") << qint64(7) << qint64(10) << false;
        QTest::newRow("over the plan") << qint64(12) << qint64(10) << true;
        // A limit of 0 means there is nothing to measure against, so even a positive usage gives
        // no warning.
        QTest::newRow("no limit") << qint64(5) << qint64(0) << false;
        QTest::newRow("4 of 5") << qint64(4) << qint64(5) << true;
    }

    void usageBoundary()
    {
        QFETCH(qint64, used);
        QFETCH(qint64, limit);
        QFETCH(bool, warn);
        QCOMPARE(SwitchTeamDlg::UsageAtLeastPercent64(80, used, limit), warn);
        // The int variant can't hold the byte counts of the first two rows, so only the small
        // rows, the zero limit among them, go through it as well.
        if (limit < 1000)
            QCOMPARE(SwitchTeamDlg::UsageAtLeastPercent(80, int(used), int(limit)), warn);
    }

    void rowsWithAPlan()
    {
        setPlan(7, 10737418240LL, 10);
        SwitchTeamDlg dialog;
        dialog.ShowStorageUsage(7, 1610612736LL);
        QCOMPARE(dialog.storageUsage()->text(), QString("1.5 GB"));
        QCOMPARE(dialog.storageTotal()->text(), QString("/10 GB"));
        QVERIFY(dialog.storageWarning()->isHidden());
        dialog.ShowStorageUsage(7, 8589934592LL);
        QVERIFY(!dialog.storageWarning()->isHidden());
        // The members beside the plan's seats read as one text.
        dialog.ShowMemberUsage(7, 8);
        QCOMPARE(dialog.memberUsage()->text(), QString("8 of 10"));
        QVERIFY(dialog.memberTotal()->text().isEmpty());
        // Only a team administrator sees the member warning.
        QVERIFY(dialog.memberWarning()->isHidden());
        // The plan is looked up at each Show... call, so the same dialog follows the new seat
        // count without being rebuilt.
        setPlan(7, 10737418240LL, 1);
        dialog.ShowMemberUsage(7, 1);
        QCOMPARE(dialog.memberUsage()->text(), QString("1 of 1"));
        setPlan(7, 10737418240LL, 10);
        dialog.ShowLicenseInfo(7);
        QCOMPARE(dialog.licenseButton()->text(), SwitchTeamDlg::tr("premium"));
    }

    // In a large type (a screen of 144 dpi whose panel keeps its width, or
    // more) each row's value and total stay whole and inside the panel, a
    // gap after the caption, which gives way instead.
    void usageRowsKeepTheirValuesWhole_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
    }

    void usageRowsKeepTheirValuesWhole()
    {
        QFETCH(int, percent);
        // The type grown, the panel's sizes not (as the fonts of a 144-dpi
        // screen beside sizes of 96).
        AppFont::SetTextScale(percent);
        // The text scale belongs to the whole program, and a failed check returns from the
        // function early; the guard resets it on that path too.
        const auto restore = qScopeGuard([] { AppFont::SetTextScale(100); });
        setPlan(7, 10737418240LL, 50);
        SwitchTeamDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Taken before any figures are filled in, so that a panel widened by its own texts is
        // noticed.
        const int width = dialog.width();
        dialog.ShowStorageUsage(7, 1610612736LL);
        dialog.ShowMemberUsage(7, 40);
        QApplication::processEvents();
        // The panel keeps the width it opened at.
        QCOMPARE(dialog.width(), width);
        QVERIFY2(dialog.minimumSizeHint().width() <= width,
                 qPrintable(QString::number(dialog.minimumSizeHint().width())));
        // memberTotal() is left out because with a plan it is empty: the seats are part of the
        // member text.
        for (QLabel* value : { dialog.storageUsage(), dialog.storageTotal(), dialog.memberUsage() }) {
            QWidget* row = value->parentWidget();
            // The geometry is relative to the row, so the value is checked against the row first,
            // and the row's right edge is then mapped into the dialog.
            const QRect inRow = value->geometry();
            QVERIFY2(inRow.right() < row->width()
                         && row->mapTo(&dialog, QPoint(row->width(), 0)).x() <= dialog.width(),
                     qPrintable(value->text()));
            // The font is rebuilt as the value is painted, 9 points, bold for the two usages and
            // regular for the total, so the width below is that of the drawn text.
            const QFont painted
                = AppFont(&dialog)
                      .SetPointSize(9, true)
                      .SetBold(value == dialog.storageUsage() || value == dialog.memberUsage())
                      .ToFont();
            QVERIFY2(QFontMetrics(painted).horizontalAdvance(value->text()) <= value->width(),
                     qPrintable(value->text()));
        }
        // The caption's words end a gap before the value.
        QLabel* caption = dialog.findChild<QLabel*>(QStringLiteral("memberLabel_"));
        QVERIFY(caption);
        QVERIFY(caption->geometry().right() < dialog.memberUsage()->geometry().left());
    }

    // With no plan there is no limit to compare with, so 8 GB and 8 members raise no warning. The
    // member total also moves to its own label here, whereas with a plan it stands in the usage
    // text.
    void teamWithoutAPlanIsUnknown()
    {
        SwitchTeamDlg dialog;
        dialog.ShowLicenseInfo(7);
        QCOMPARE(dialog.licenseButton()->text(), SwitchTeamDlg::tr("standard"));
        dialog.ShowStorageUsage(7, 8589934592LL);
        QCOMPARE(dialog.storageTotal()->text(), QStringLiteral("/") + SwitchTeamDlg::tr("unknown"));
        QVERIFY(dialog.storageWarning()->isHidden());
        dialog.ShowMemberUsage(7, 8);
        QCOMPARE(dialog.memberTotal()->text(), QStringLiteral("/") + SwitchTeamDlg::tr("unknown"));
        QVERIFY(dialog.memberWarning()->isHidden());
    }

    void usageSnapshotIsReusedForTenSeconds()
    {
        setPlan(7, 10737418240LL, 10);
        QPointer<SwitchTeamDlg> first = openPanel();
        // The member count is asked only after the storage reply has succeeded, so once it shows,
        // the storage text can be compared without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(first->memberUsage()->text(), QString("8 of 10"), 10000);
        QCOMPARE(first->storageUsage()->text(), QString("1.5 GB"));
        QCOMPARE(service_->requests("GET", "/v3/storage/{team}").size(), 1);
        QCOMPARE(service_->requests("GET", "/v3/status/usercount").size(), 1);
        first->close();
        QTRY_VERIFY(!first);
        // Within ten seconds: the snapshot, no request.
        now_ += 9999;
        QPointer<SwitchTeamDlg> second = openPanel();
        // Compared straight after opening, before the event loop could deliver a reply, so the
        // texts can only come from the snapshot.
        QCOMPARE(second->storageUsage()->text(), QString("1.5 GB"));
        QCOMPARE(second->memberUsage()->text(), QString("8 of 10"));
        // Gives a request sent by mistake the time to arrive; counting at once could miss it.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("GET", "/v3/storage/{team}").size(), 1);
        second->close();
        QTRY_VERIFY(!second);
        // Ten seconds after the reply: asked again.
        now_ += 1;
        QPointer<SwitchTeamDlg> third = openPanel();
        QTRY_COMPARE_WITH_TIMEOUT(service_->requests("GET", "/v3/status/usercount").size(), 2, 10000);
        QCOMPARE(service_->requests("GET", "/v3/storage/{team}").size(), 2);
        third->close();
        QTRY_VERIFY(!third);
        // Another team: asked again at once.
        addTeam(8, "Sales");
        // The clock hasn't moved since the third panel, so only the change of team can cause the
        // new request.
        MainWindow::SetCurrentTeamId(8, false);
        QPointer<SwitchTeamDlg> fourth = openPanel();
        QTRY_COMPARE_WITH_TIMEOUT(service_->requests("GET", "/v3/storage/{team}").size(), 3, 10000);
        fourth->close();
        QTRY_VERIFY(!fourth);
    }

    // The team's settings page opens only for a user who may manage teams.
    void teamSettingsNeedTheRight_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("may manage teams") << true;
        QTest::newRow("may not") << false;
    }

    void teamSettingsNeedTheRight()
    {
        QFETCH(bool, allowed);
        QStringList opened;
        // The recorder takes the place of the real shell and writes into a local list, so it has
        // to be removed before this function returns.
        platform::SetShellRecorder([&opened](const platform::ShellRequest& r) {
            opened << r.target;
            return true;
        });
        user_extra extra;
        extra.adminRights = allowed;
        HeadWidget::instance()->Form().profileWidget_->SetExtra(extra);
        MsgBox::ClearShownBoxes();
        // Queues the answer for the refusal's box, which would otherwise wait for a user. When the
        // right is there no box comes, and the unused answer is dropped at the end.
        MsgBox::AnswerNext(QMessageBox::Ok);
        SwitchTeamDlg dialog;
        QTest::mouseClick(dialog.findChild<QSkinButton*>("configButton_"), Qt::LeftButton);
        platform::SetShellRecorder({});
        // Put back before the checks, because a failed one returns early and would leave the right
        // set on the shared header for later tests.
        HeadWidget::instance()->Form().profileWidget_->SetExtra(user_extra());
        if (allowed) {
            QCOMPARE(opened,
                     QStringList { AppConfig::instance()->AdminPageUrl() + QStringLiteral("/team?team=7") });
            QVERIFY(MsgBox::ShownBoxes().isEmpty());
        } else {
            QVERIFY(opened.isEmpty());
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().first().text, QString("You do not have permission."));
        }
        MsgBox::ClearPendingAnswers();
    }

    void failedStorageSkipsTheMemberCount()
    {
        service_->route("GET", "/v3/storage/{team}", TestReply::json(QJsonObject { { "error", "x" } }, 500));
        QPointer<SwitchTeamDlg> dialog = openPanel();
        QTRY_COMPARE_WITH_TIMEOUT(service_->requests("GET", "/v3/storage/{team}").size(), 1, 10000);
        // The wait lets a wrongly sent member request reach the service before the count of 0 is
        // taken.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("GET", "/v3/status/usercount").size(), 0);
        QVERIFY(dialog->storageUsage()->text().isEmpty());
        dialog->close();
        QTRY_VERIFY(!dialog);
    }

    void otherTeamsAndTheRememberedSize()
    {
        // One team: no list and a fixed height of 250.
        QPointer<SwitchTeamDlg> alone = openPanel();
        QVERIFY(alone->teamList()->isHidden());
        QCOMPARE(alone->height(), 250);
        alone->close();
        QTRY_VERIFY(!alone);
        addTeam(3, "Admin");
        addTeam(9, "Support");
        QPointer<SwitchTeamDlg> dialog = openPanel();
        QCOMPARE(dialog->teamList()->count(), 2);
        QCOMPARE(ProfileTeamListWidget::TeamIdOf(dialog->teamList()->item(0)), qulonglong(3));
        QCOMPARE(ProfileTeamListWidget::TeamIdOf(dialog->teamList()->item(1)), qulonglong(9));
        QCOMPARE(dialog->teamList()->currentRow(), 0);
        // Lifts the minimum height so that it can't raise the 400 asked for next.
        dialog->setMinimumHeight(0);
        dialog->resize(300, 400);
        dialog->close();
        QTRY_VERIFY(!dialog);
        // The size is kept outside the dialog, which is already deleted here, and the next panel
        // opens with it.
        QCOMPARE(SwitchTeamDlg::LastSize(), QSize(300, 400));
        QPointer<SwitchTeamDlg> next = openPanel();
        QCOMPARE(next->size(), QSize(300, 400));
        next->close();
        QTRY_VERIFY(!next);
    }

    // Rows of the other teams: 45 pixels high and as wide as the list, the
    // id kept whole, a badge only for a team with something unread.
    void teamRows()
    {
        ProfileTeamListWidget list;
        list.resize(300, 200);
        // 2³³ + 5 needs more than 32 bits; an id cut to 32 bits on its way through the item would
        // come back as 5.
        const qulonglong big = (qulonglong(1) << 33) + 5;
        list.AddTeam(big);
        list.AddTeam(3);
        QCOMPARE(ProfileTeamListWidget::TeamIdOf(list.item(0)), big);
        QCOMPARE(ProfileTeamListWidget::TeamIdOf(nullptr), qulonglong(0));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QRect first = list.visualItemRect(list.item(0));
        QCOMPARE(first.height(), 45);
        QCOMPARE(first.width(), list.viewport()->width());
        addTeam(3, "Admin");
        TeamPool::instance()->SetRoomUnreadCount(3, 0);
        const QRect second = list.visualItemRect(list.item(1));
        // Each call paints the row afresh and counts its badge-red pixels. The list isn't told of
        // the new count, so the second call shows that the row reads it from the pool when
        // painted.
        const auto badgeInk = [&] {
            const QImage image = list.viewport()->grab(second).toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    n += skintest::IsBadgeRed(image.pixelColor(x, y)) ? 1 : 0;
            }
            return n;
        };
        QCOMPARE(badgeInk(), 0);
        TeamPool::instance()->SetRoomUnreadCount(3, 12);
        list.viewport()->update();
        QVERIFY(badgeInk() > 20);
    }

    // A usage at the warning is drawn red, under it black.
    void usageValueColour()
    {
        // With a plan of 100 bytes the usages below read as percentages: 10 stays under the 80 %
        // boundary, 90 is over it.
        setPlan(7, 100, 10);
        SwitchTeamDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto ink = [&](const QColor& colour) {
            return CountColour(dialog.storageUsage()->grab().toImage(), colour);
        };
        dialog.ShowStorageUsage(7, 10);
        QVERIFY(ink(Qt::black) > 0);
        QCOMPARE(ink(Qt::red), 0);
        dialog.ShowStorageUsage(7, 90);
        QVERIFY(!dialog.storageWarning()->isHidden());
        QVERIFY(ink(Qt::red) > 0);
        QCOMPARE(ink(Qt::black), 0);
    }

    void comboBoxPainting()
    {
        addTeam(5, "Engineering");
        TeamComboBox box;
        box.resize(300, 30);
        // An empty box paints nothing, not even its border.
        QImage empty(box.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled with a colour the box doesn't use
        // before checking that nothing was painted.
        empty.fill(Qt::magenta);
        box.render(&empty);
        QCOMPARE(CountColour(empty, QColor(217, 217, 217)), 0);
        // The placeholder: its own text in grey.
        box.addItem("Select group.", 0);
        QImage placeholder(box.size(), QImage::Format_RGB32);
        box.render(&placeholder);
        QVERIFY(CountColour(placeholder, QColor(217, 217, 217)) > 100);
        QVERIFY(CountColour(placeholder, QColor(26, 28, 32)) > 0);
        QCOMPARE(CountColour(placeholder, Qt::black), 0);
        feedgroups_info group;
        // The team's name isn't in the item; the box finds "Engineering" in the pool through this
        // id.
        group.team = 5;
        group.feedgroup = 11;
        group.groupname = "Backend";
        box.addItem("Backend", QVariant::fromValue(group));
        box.setCurrentIndex(1);
        QImage withTeam(box.size(), QImage::Format_RGB32);
        box.render(&withTeam);
        QVERIFY(CountColour(withTeam, Qt::black) > 0);
        box.showTeamName_ = false;
        QImage groupOnly(box.size(), QImage::Format_RGB32);
        box.render(&groupOnly);
        // The team's name in front takes more ink than the group name alone.
        QVERIFY(CountColour(withTeam, Qt::black) > CountColour(groupOnly, Qt::black));
        // Rows follow the display's scale.
        QStyleOptionViewItem option;
        option.widget = box.view();
        const QModelIndex index = box.model()->index(1, 0);
        QCOMPARE(box.view()->itemDelegate()->sizeHint(option, index).height(), 25);
        // The same delegate answers 25 and then 50, so the scale is read at each call and not kept
        // from when the box was built.
        SetDpiScaleFactor(2.0f);
        QCOMPARE(box.view()->itemDelegate()->sizeHint(option, index).height(), 50);
    }
};

ZENTRO_TEST_MAIN(TestSwitchTeam)
#include "tst_switchteam.moc"

// A group's settings window: which tabs a member and a manager get, the
// page shown first and on each tab, the header it paints.

#include "../main/HeaderTestKit.h"
#include "FGConfigTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "feed/FGConfigAlarmPage.h"
#include "feed/FGConfigAutoJoinPage.h"
#include "feed/FGConfigBanishPage.h"
#include "feed/FGConfigChangeNamePage.h"
#include "feed/FGConfigChangePermissionPage.h"
#include "feed/FGConfigDlg.h"
#include "feed/FGConfigQuitPage.h"
#include "feed/FGConfigSelectManagerPage.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/MsgBox.h"

#include <QImage>
#include <QtTest>

#include <memory>

using namespace fgconfig;

class TestFGConfigDlg : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;
    SettingsHeader header_;

    // Opens the window on its alarm page. The page pointer is dropped, because these tests look
    // pages up through the window itself.
    std::unique_ptr<FGConfigDlg> shown(const feedgroup_info& record)
    {
        FGConfigAlarmPage* first = nullptr;
        return shownAt(record, &first);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        // The lookup ignores which widget asks and hands out the same header. The lambda holds
        // this object, so cleanupTestCase() has to uninstall it before the object goes away.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
    }

    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Settling comes before the clearing: a request still on its way from the previous test
        // would otherwise land in the emptied log.
        QVERIFY(testkit::settle(service_));
        MsgBox::ClearShownBoxes();
        // Queued answers are static state. One left over would answer the first box of the next
        // test.
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
        header_.reset();
        // tabsByMemberType() turns this off for one of its rows, and the next test must not
        // inherit that.
        config_->autoJoinEnabled = true;
    }

    void tabsByMemberType_data()
    {
        QTest::addColumn<int>("membertype");
        QTest::addColumn<bool>("autoJoin");
        QTest::addColumn<QStringList>("tabs");
        // The order matters as well as the names, since the list is compared with the visible tabs
        // from left to right.
        const QStringList all { "alarmButton_",      "quitButton_",    "changeInfoButton_", "autoJoinButton_",
                                "permissionButton_", "managerButton_", "banishButton_" };
        QTest::newRow("manager: seven") << 2 << true << all;
        QStringList noAutoJoin = all;
        noAutoJoin.removeAll("autoJoinButton_");
        QTest::newRow("manager, no batch invitation: six") << 2 << false << noAutoJoin;
        QTest::newRow("member: two") << 1 << true << QStringList { "alarmButton_", "quitButton_" };
        // Type 0 is neither member (1) nor manager (2) and must fall back to the smaller set of
        // tabs.
        QTest::newRow("unknown member type: two")
            << 0 << true << QStringList { "alarmButton_", "quitButton_" };
    }

    void tabsByMemberType()
    {
        QFETCH(int, membertype);
        QFETCH(bool, autoJoin);
        QFETCH(QStringList, tabs);
        // Set before the window is built, so that it opens with the setting under test.
        config_->autoJoinEnabled = autoJoin;
        auto dlg = shown(group(membertype));
        QVERIFY(dlg);
        QStringList names;
        for (FGConfigTabButton* tab : dlg->VisibleTabs())
            names << tab->objectName();
        QCOMPARE(names, tabs);
        // Every visible tab has its page, every hidden one none.
        for (FGConfigTabButton* tab : dlg->Tabs())
            QCOMPARE(dlg->PageOf(tab) != nullptr, !tab->isHidden());
        QCOMPARE(dlg->FindPage<FGConfigChangePermissionPage>() != nullptr, membertype == 2);
        QCOMPARE(dlg->FindPage<FGConfigBanishPage>() != nullptr, membertype == 2);
        QCOMPARE(dlg->FindPage<FGConfigSelectManagerPage>() != nullptr, membertype == 2);
        QCOMPARE(dlg->FindPage<FGConfigChangeNamePage>() != nullptr, membertype == 2);
        // The automatic invitation page needs both conditions: a manager without the feature has
        // no such page, and neither has a member with it.
        QCOMPARE(dlg->AutoJoinPage() != nullptr, membertype == 2 && autoJoin);
        if (membertype == 2) {
            for (FGConfigTabButton* tab : dlg->VisibleTabs())
                QCOMPARE(tab->width(), 100);
        } else {
            // A member's two tabs sit at the left, narrowed to their texts.
            const QList<FGConfigTabButton*> two = dlg->VisibleTabs();
            // The second tab starts exactly where the first ends, and both stay in the left half:
            // in a window 700 wide the last one ends before x 350.
            QCOMPARE(two.first()->x(), 0);
            QVERIFY(two.first()->width() < 200);
            QCOMPARE(two.last()->x(), two.first()->width());
            QVERIFY(two.last()->geometry().right() < dlg->width() / 2);
        }
        // Seven manager tabs of 100 pixels fill the width of 700 exactly.
        QCOMPARE(dlg->size(), QSize(700, 470));
        QVERIFY(dlg->windowTitle().startsWith(FGConfigDlg::tr("GroupFeedSettings") + " ["));
    }

    void firstPageAndSwitching()
    {
        auto dlg = shown(group(2));
        QVERIFY(dlg);
        QList<FGConfigTabButton*> tabs = dlg->Tabs();
        QVERIFY(tabs.first()->isChecked());
        QCOMPARE(dlg->CurrentPage(), static_cast<QWidget*>(dlg->FindPage<FGConfigAlarmPage>()));
        QVERIFY(dlg->CurrentPage()->isVisible());
        // The round begins with the alarm tab, whose page is already open, so clicking the current
        // tab must leave its page showing too.
        for (FGConfigTabButton* tab : dlg->VisibleTabs()) {
            QTest::mouseClick(tab, Qt::LeftButton);
            QWidget* page = dlg->PageOf(tab);
            QCOMPARE(dlg->CurrentPage(), page);
            QVERIFY(page->isVisible());
            QCOMPARE(page->size(), dlg->CurrentPage()->parentWidget()->size());
            // Counts the visible pages over all visible tabs, which catches an earlier page that
            // was left showing beside the new one.
            int visible = 0;
            for (FGConfigTabButton* other : dlg->VisibleTabs())
                visible += dlg->PageOf(other)->isVisible() ? 1 : 0;
            QCOMPARE(visible, 1);
        }
    }

    // Escape on a page closes the whole window.
    void escapeOnAPageClosesTheWindow()
    {
        auto dlg = shown(group(1));
        QVERIFY(dlg);
        // The key goes to the page and not to the window, so it has to find its way up from there.
        QTest::keyClick(dlg->CurrentPage(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    void headerFollowsTheTheme()
    {
        // The colour is a global that other tests paint with, so it is kept here and put back at
        // the end.
        const QColor before = CurrentMainThemeColor;
        auto dlg = shown(group(1));
        QVERIFY(dlg);
        QWidget* header = dlg->GroupInfoWidget();
        QCOMPARE(header->grab().toImage().pixelColor(2, 2), before);
        CurrentMainThemeColor = QColor(200, 30, 60);
        // Read after the first grab, so that painting done for the grab cannot pass for the
        // reaction to the signal.
        const int paints = dlg->headerPaints;
        header_.EmitThemeChanged();
        QTRY_VERIFY_WITH_TIMEOUT(dlg->headerPaints > paints, 10000);
        QCOMPARE(header->grab().toImage().pixelColor(2, 2), QColor(200, 30, 60));
        CurrentMainThemeColor = before;
    }

    // A long name is elided before it reaches the member count.
    void longNameStaysClearOfTheCount()
    {
        feedgroup_info record = group(1);
        // 200 wide letters cannot fit into the header, which forces the name to be elided.
        record.groupname = QString(200, QLatin1Char('W'));
        auto dlg = shown(record);
        QVERIFY(dlg);
        QWidget* header = dlg->GroupInfoWidget();
        const QImage image = header->grab().toImage();
        // Works out where the count is painted, from the same font size, right margin and
        // alignment. Its left edge is the reference for both bands checked below.
        const QRect count = TextBoundingRect(AppFont(header).SetPointSize(8, true).ToFont(),
                                             header->rect().adjusted(0, 0, -20, 0),
                                             Qt::AlignRight | Qt::AlignVCenter, MemberCountText(5));
        // The 100 pixels before the count hold only the theme colour; the
        // name reaches up to them.
        bool nameSeen = false;
        // With the count starting at x 600, columns 505 to 594 must be plain, and at least one
        // pixel in columns 461 to 504 must not be. The second condition keeps a header that paints
        // no name, or cuts it far too early, from passing.
        for (int x = 0; x < count.left() - 5; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const bool plain = image.pixelColor(x, y) == CurrentMainThemeColor;
                if (x >= count.left() - 95)
                    QVERIFY2(plain, qPrintable(QString("x %1").arg(x)));
                else if (!plain && x > count.left() - 140)
                    nameSeen = true;
            }
        }
        QVERIFY(nameSeen);
    }
};

ZENTRO_TEST_MAIN(TestFGConfigDlg)
#include "tst_fgconfigdlg.moc"

// The schedule toasts in a session against the demo service: the
// colleague's assignment, change and deletion arrive as toasts with the
// badge, a click opens the schedule's detail window once, a locked toast
// tells nothing and leads to the lock screen; reminders gather in one toast
// per team that stays until clicked, and its click opens the detail or the
// calendar. Also where the toast's text starts with and without its detail
// line.

#include "../login/LoginFixture.h"
#include "TestMain.h"
#include "api/ResponseEventThread.h"
#include "api/records/org_records.h"
#include "api/records/schedule_records.h"
#include "app/UserConfig.h"
#include "demo/DemoScheduleRoutes.h"
#include "demo/DemoScheduleStore.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/HeadWidgetForm.h"
#include "notify/NotificationCenter.h"
#include "notify/Raising.h"
#include "notify/ScheduleNotifyDlg.h"
#include "notify/ScheduleRemindNotifyDlg.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleDetailDlg.h"
#include "schedule/ScheduleDlg.h"
#include "widgets/QSkinButton.h"

#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

using namespace login_test;

namespace {

const qint64 kTeam = 1;
const qint64 kMina = 1002; // the demo colleague

template<class Toast> QList<Toast*> liveToasts()
{
    QList<Toast*> list;
    for (NotifyDlg* toast : NotificationCenter::instance()->LiveToasts()) {
        if (auto* t = qobject_cast<Toast*>(toast))
            list.append(t);
    }
    return list;
}

// A left press as the window system delivers it, also to a toast already hidden.
void press(QWidget* toast)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(200, 45), toast->mapToGlobal(QPoint(200, 45)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(toast, &event);
}

// Whether any pixel of the text column (right of the photo, left of the
// close button) between the two rows is darker than the white fill.
bool inkBetween(QWidget* toast, int fromRow, int toRow)
{
    const QImage image = toast->grab().toImage();
    for (int y = DpiScaled(fromRow); y < DpiScaled(toRow); ++y) {
        for (int x = DpiScaled(100); x < DpiScaled(340); ++x) {
            if (qGray(image.pixel(x, y)) < 160)
                return true;
        }
    }
    return false;
}

} // namespace

class TestScheduleToasts : public QObject
{
    Q_OBJECT
    Fixture f_;

    DemoScheduleStore& store() { return f_.demo->findChild<DemoScheduleRoutes*>()->store(); }

    // The newest schedule toast, once one has come.
    ScheduleNotifyDlg* waitForToast(int count)
    {
        if (!QTest::qWaitFor([count] { return liveToasts<ScheduleNotifyDlg>().size() >= count; }, 10000))
            return nullptr;
        return liveToasts<ScheduleNotifyDlg>().last();
    }

    // The schedule toasts shown since the test began, gone ones too.
    static QList<NotificationCenter::ShownToast> shownScheduleToasts()
    {
        QList<NotificationCenter::ShownToast> shown;
        for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts()) {
            if (t.kind == QLatin1String("schedule"))
                shown << t;
        }
        return shown;
    }

    // The schedule the colleague assigned the demo account just now.
    qint64 assignedByMina()
    {
        qint64 newest = 0;
        for (const QJsonObject& s : store().schedulesOf(kMina, kTeam)) {
            if (s.value("title").toString() == QLatin1String("Project sync"))
                newest = qMax(newest, qint64(s.value("scheduleSeq").toDouble()));
        }
        return newest;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        ResponseEventThread::SetPauses(50, 50);
        SetDpiScaleFactor(1.0f);
    }

    void init()
    {
        // A toast stays 350 ms instead of 7 s.
        Raising::SetTimeScale(5);
        f_.startSignedOut();
        f_.signInToDemoSession();
        UserConfig::instance()->SetPushScheduleContents(true);
        NotificationCenter::ClearShownToasts();
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<ScheduleDetailDlg*>(w) || qobject_cast<ScheduleDlg*>(w))
                w->close();
        }
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!HeadWidget::instance()->EventThread(), 5000);
        Raising::SetTimeScale(100);
    }

    // Assigned: the toast names who and what, the badge counts it, and one
    // click opens the detail window at the occurrence; a second press
    // while the toast goes opens nothing.
    void assignmentOpensTheDetailOnce()
    {
        QVERIFY(f_.demo->colleague().act(QStringLiteral("schedule-assign")));
        QPointer<ScheduleNotifyDlg> toast = waitForToast(1);
        QVERIFY(toast);
        const qint64 schedule = assignedByMina();
        QVERIFY(schedule != 0);
        QCOMPARE(toast->ScheduleId(), schedule);
        QCOMPARE(toast->TeamId(), kTeam);
        QCOMPARE(toast->Message(), QString("Mina Park added you to the schedule Project sync."));
        QCOMPARE(toast->Detail(), QString());
        const NotificationCenter::ShownToast shown = NotificationCenter::ShownToasts().last();
        QCOMPARE(shown.names, (QStringList { "Project sync", "Mina Park" }));
        QCOMPARE(shown.caption, TeamPool::instance()->GetTeamName(quint64(kTeam)));

        // At once: the toast goes by itself after its short stay.
        press(toast);
        QVERIFY(toast->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->Form().scheduleButton_->count >= 1, 10000);
        HeadWidget* head = HeadWidget::instance();
        QPointer<ScheduleDetailDlg> detail = head->FindScheduleDetail(schedule);
        QVERIFY(detail);
        // The day the colleague gave it (the service's tomorrow): read back, as
        // midnight may have passed since.
        const QDate day = QDate::fromString(store().schedule(schedule).value("startDate").toString(),
                                            QStringLiteral("yyyyMMdd"));
        QVERIFY(day.isValid());
        QCOMPARE(detail->Date(), day);
        QTRY_COMPARE_WITH_TIMEOUT(detail->Schedule().title, QString("Project sync"), 10000);
        detail->close();
        QTRY_VERIFY(!head->FindScheduleDetail(schedule));
        if (toast)
            press(toast);
        QVERIFY(!head->FindScheduleDetail(schedule));
        QTRY_VERIFY(toast.isNull());
    }

    // Changed and deleted: what changed on the detail line, then the deletion.
    void changeAndDeletionSayWhatHappened()
    {
        QVERIFY(f_.demo->colleague().act(QStringLiteral("schedule-assign")));
        QVERIFY(waitForToast(1));
        const qint64 schedule = assignedByMina();
        const QJsonObject before = store().schedule(schedule);
        QVERIFY(store().changeSchedule(
            kMina, schedule,
            QJsonObject { { "place", "Room 5" }, { "attendees", before.value("attendees") } }));
        // Read from the record of shown toasts: on a slow machine one toast's
        // short stay may be over before the next comes.
        QTRY_COMPARE_WITH_TIMEOUT(shownScheduleToasts().size(), 2, 10000);
        QCOMPARE(shownScheduleToasts().last().headline,
                 QString("Mina Park updated the schedule Project sync."));
        QCOMPARE(shownScheduleToasts().last().body, QString("Place changed"));
        QVERIFY(store().removeSchedule(kMina, schedule));
        QTRY_COMPARE_WITH_TIMEOUT(shownScheduleToasts().size(), 3, 10000);
        QCOMPARE(shownScheduleToasts().last().headline,
                 QString("Mina Park deleted the schedule Project sync."));
        QCOMPARE(shownScheduleToasts().last().body, QString());
        // The notification toasts go after their stay.
        QTRY_VERIFY_WITH_TIMEOUT(liveToasts<ScheduleNotifyDlg>().isEmpty(), 10000);
    }

    // A name and a title holding "%1" reach the toast as they are, neither
    // filled again with the other.
    void namesWithPlaceholdersStayAsTheyAre()
    {
        user_info user;
        user.index = 1099;
        user.teamIndex = kTeam;
        user.name = QStringLiteral("Kim %1");
        TeamPool::instance()->AddUser(user);
        schedule_inform_info info;
        info.teamSeq = kTeam;
        info.scheduleSeq = 7001;
        info.startDate = QDate(2026, 12, 14);
        info.createdUser = user.index;
        info.type = 1;
        info.title = QStringLiteral("Plan %1");
        NotificationCenter::instance()->showScheduleNotify(info);
        QCOMPARE(shownScheduleToasts().size(), 1);
        QCOMPARE(shownScheduleToasts().last().headline, QString("Kim %1 added you to the schedule Plan %1."));
    }

    // Locked: nothing of the schedule, the lock picture, and a click that
    // brings up the lock screen instead of the detail window.
    void lockedToastLeadsToTheLockScreen()
    {
        MainWindow::instance()->OnStartAppLock();
        LoginDlg::instance()->hide();
        QVERIFY(f_.demo->colleague().act(QStringLiteral("schedule-assign")));
        ScheduleNotifyDlg* toast = waitForToast(1);
        QVERIFY(toast);
        QCOMPARE(toast->Message(), QString("There is a new schedule."));
        QCOMPARE(toast->Detail(), QString());
        QVERIFY(NotificationCenter::ShownToasts().last().names.isEmpty());
        press(toast);
        QVERIFY(LoginDlg::instance()->isVisible());
        QVERIFY(!HeadWidget::instance()->FindScheduleDetail(assignedByMina()));
    }

    // Two reminders of the team gather in one toast that outlasts a
    // notification toast's stay; its click opens the team's calendar.
    void remindersGatherAndOpenTheCalendar()
    {
        DemoColleague& mina = f_.demo->colleague();
        QVERIFY(mina.act(QStringLiteral("schedule-remind")));
        QVERIFY(mina.act(QStringLiteral("schedule-remind")));
        QTRY_VERIFY_WITH_TIMEOUT(liveToasts<ScheduleRemindNotifyDlg>().size() == 1
                                     && liveToasts<ScheduleRemindNotifyDlg>().first()->Entries().size() == 2,
                                 10000);
        QPointer<ScheduleRemindNotifyDlg> toast = liveToasts<ScheduleRemindNotifyDlg>().first();
        QCOMPARE(toast->TeamId(), kTeam);
        QCOMPARE(toast->Text(), QString("You have 2 schedule notifications."));
        // A notification toast shown now is gone after its stay; the reminder is not.
        QVERIFY(mina.act(QStringLiteral("schedule-assign")));
        QPointer<ScheduleNotifyDlg> passing = waitForToast(1);
        QVERIFY(passing);
        QTRY_VERIFY_WITH_TIMEOUT(passing.isNull(), 10000);
        QVERIFY(toast);
        QVERIFY(toast->isVisible());

        QTest::mouseClick(toast, Qt::LeftButton, Qt::NoModifier, QPoint(200, 45));
        ScheduleDlg* calendar = HeadWidget::instance()->GetScheduleDlg();
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        QTRY_VERIFY(toast.isNull());
        QVERIFY(liveToasts<ScheduleRemindNotifyDlg>().isEmpty());
    }

    // One reminder: its click opens that schedule's detail at its day.
    void oneReminderOpensItsDetail()
    {
        QVERIFY(f_.demo->colleague().act(QStringLiteral("schedule-remind")));
        QTRY_VERIFY_WITH_TIMEOUT(liveToasts<ScheduleRemindNotifyDlg>().size() == 1, 10000);
        QPointer<ScheduleRemindNotifyDlg> toast = liveToasts<ScheduleRemindNotifyDlg>().first();
        QCOMPARE(toast->Entries().size(), 1);
        const ScheduleRemindItem item = toast->Entries().first();
        QVERIFY(toast->Text().startsWith(item.title + " starts at "));
        QTest::mouseClick(toast, Qt::LeftButton, Qt::NoModifier, QPoint(200, 45));
        ScheduleDetailDlg* detail = HeadWidget::instance()->FindScheduleDetail(item.scheduleSeq);
        QVERIFY(detail);
        QCOMPARE(detail->Date(), item.startDate);
        QTRY_VERIFY(toast.isNull());
    }

    // Without a detail line the text starts 25 below the top, not 10.
    void theTextStartsLowerWithoutADetailLine_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::newRow("detail line") << "Place Modification";
        QTest::newRow("none") << "";
    }

    void theTextStartsLowerWithoutADetailLine()
    {
        QFETCH(QString, detail);
        ScheduleNotifyDlg toast(kTeam, kMina, 7001, QDate(2026, 12, 14),
                                QStringLiteral("Mina Park updated Project sync schedule."),
                                { QStringLiteral("Project sync"), QStringLiteral("Mina Park") }, detail);
        QCOMPARE(inkBetween(&toast, 10, 24), !detail.isEmpty());
        QVERIFY(inkBetween(&toast, 25, 45));
    }
};

ZENTRO_TEST_MAIN(TestScheduleToasts)
#include "tst_scheduletoasts.moc"

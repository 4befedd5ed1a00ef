// The toasts on the offscreen screen: the slide-in by the animation setting,
// the stay and the collapse, a close before the timers are done, the wander,
// the close buttons at two scales, what each toast paints and the reminder
// sentences.

#include "../main/PaintedTexts.h"
#include "NoiseCatcher.h"
#include "TestMain.h"
#include "api/records/EventType.h"
#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "notify/ArimiNotifyDlg.h"
#include "notify/FeedNotifyDlg.h"
#include "notify/MsgNotifyDlg.h"
#include "notify/NotificationCenter.h"
#include "notify/Raising.h"
#include "notify/ScheduleRemindNotifyDlg.h"
#include "notify/ToastParts.h"
#include "notify/TodoNotifyDlg.h"
#include "notify/TodoRemindNotifyDlg.h"
#include "notify/VoteRemindNotifyDlg.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

const qint64 kTeam = 1;
const qint64 kUser = 91001;
// The path stored with the user and, in photoOrLockPicture, the base of the key under which the
// picture is put into the pool.
const QString kPhoto = QStringLiteral("/profile/ada.png");

// The session the toasts look at, for one test: signed in, maybe locked.
struct Session
{
    // Writes the flags every toast shares, so it has to be constructed before the toast is shown
    // or painted.
    explicit Session(bool locked = false)
    {
        SessionState::MainWindowValues().signedIn = true;
        SessionState::MainWindowValues().appLocked = locked;
    }
    // Resets both flags to false instead of to their earlier values. Two sessions must therefore
    // not be nested: the end of the inner one would sign the outer one out.
    ~Session()
    {
        SessionState::MainWindowValues().signedIn = false;
        SessionState::MainWindowValues().appLocked = false;
    }
};

// The caller gets a bare pointer. Closing the toast deletes it, and one that is still open at the
// end of a test is deleted by cleanup(). Team and user are the ones initTestCase puts into the
// pool.
MsgNotifyDlg* chatToast(const QString& team = QStringLiteral("Bluefield Ltd"))
{
    auto* toast = new MsgNotifyDlg(kTeam, 5001, kUser, team, QStringLiteral("Ada Lovelace"),
                                   QStringLiteral("Lunch at noon?"));
    toast->setAttribute(Qt::WA_DeleteOnClose);
    return toast;
}

// As with chatToast, closing deletes the toast. A test that hands the result to a unique_ptr must
// not close it and then run the event loop, or it would be deleted twice.
FeedNotifyDlg* feedToast(const QString& sentence, bool forced, int eventType = EventType::FeedCreated)
{
    auto* toast
        = new FeedNotifyDlg(eventType, kTeam, 700, 9002, eventType == EventType::FeedReply ? 56 : 0, kUser,
                            QStringLiteral("Bluefield Ltd"), QStringLiteral("Desktop client"), sentence,
                            { QStringLiteral("Ada Lovelace") }, QStringLiteral("First line"), forced);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    return toast;
}

// Searches the toast's children at any depth and returns the first animation in the Running state.
// Null means that nothing moves: before a slide, after it, or when none was started. The tests
// that wait for the end of a slide rely on this.
QPropertyAnimation* runningAnimation(QWidget* toast)
{
    for (QPropertyAnimation* a : toast->findChildren<QPropertyAnimation*>()) {
        if (a->state() == QAbstractAnimation::Running)
            return a;
    }
    return nullptr;
}

// The screen without the space that panels and task bars reserve, which is the area the resting
// place is measured from.
QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Renders the toast without showing it and reads one pixel. At scale 1 the point (45, 45) is in
// the middle of the 90 pixel height and left of the texts, which start at x = 100. Both
// coordinates follow the scale factor.
QColor photoCentre(QWidget* toast)
{
    const QImage image = toast->grab().toImage();
    return image.pixelColor(DpiScaled(45), DpiScaled(45));
}

} // namespace

// The tests share process-wide state: the time scale, the DPI factor, the push animation setting,
// the session flags and the two pools. init() and cleanup() run around every data row and put the
// first two back, init() also drops the setting, and a Session object covers the flags for its
// scope.
class TestToasts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // The settings belong to an account, so one is created before any test reads or writes the
        // animation setting.
        UserConfig::Create(QStringLiteral("toasts@example.com"), this);
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        user_info ada;
        // These ids are the ones chatToast and feedToast pass, so the toasts can find this user
        // and the photo path in the pool.
        ada.index = kUser;
        ada.teamIndex = kTeam;
        ada.name = QStringLiteral("Ada Lovelace");
        ada.profile_image = kPhoto;
        TeamPool::instance()->AddUser(ada);
    }

    void init()
    {
        // The scale is a percentage: 100 is real speed, and at 1 the 900 ms slide takes 9 ms.
        Raising::SetTimeScale(100);
        SetDpiScaleFactor(1.0f);
        // Leaves the key absent, not at a default value. The "absent" row of
        // slideInFollowsTheSetting depends on that, and no row inherits the setting of the one
        // before.
        UserConfig::instance()->remove(QStringLiteral("MainConfig/PushAnimation"));
    }

    // Runs after a failed check too, so a toast left open by an early return does not live on into
    // the next test with its timers.
    void cleanup()
    {
        Raising::SetTimeScale(100);
        SetDpiScaleFactor(1.0f);
        // topLevelWidgets() returns a list of its own, so deleting windows does not disturb the
        // loop. The cast limits the deletion to toasts.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<NotifyDlg*>(window))
                delete window;
        }
    }

    // ---- the slide-in

    void slideInFollowsTheSetting_data()
    {
        QTest::addColumn<int>("setting"); // -1: absent
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("duration");
        // An absent key behaves like 1: from the right edge with a curve that overshoots. The
        // values 0 and 2 both give the plain linear slide from the bottom edge, so 1 is the one
        // stored value here that selects the livelier one.
        QTest::newRow("absent") << -1 << 2 << int(QEasingCurve::InOutBack) << 900;
        QTest::newRow("1") << 1 << 2 << int(QEasingCurve::InOutBack) << 900;
        QTest::newRow("0") << 0 << 3 << int(QEasingCurve::Linear) << 500;
        QTest::newRow("2") << 2 << 3 << int(QEasingCurve::Linear) << 500;
    }

    void slideInFollowsTheSetting()
    {
        QFETCH(int, setting);
        QFETCH(int, edge);
        QFETCH(int, curve);
        QFETCH(int, duration);
        // For the row with -1 nothing is written, and the key stays absent as init() left it.
        if (setting >= 0)
            UserConfig::instance()->SetPushAnimation(setting);
        // Has to exist before show(): signedOutToastStaysWhereItIs shows that without a session no
        // slide is started.
        Session session;
        MsgNotifyDlg* toast = chatToast();
        toast->show();
        const Raising& raising = toast->GetRaising();
        QCOMPARE(raising.Edge(), edge);
        // At rest 5 pixels inside the work area's bottom-right corner.
        const QRect target = raising.TargetRect();
        QCOMPARE(target.size(), QSize(380, 90));
        // QRect::right() is the last column inside the rectangle on both sides of the comparison,
        // so the difference is exactly the 5 pixel margin.
        QCOMPARE(target.right(), workArea().right() - 5);
        QCOMPARE(target.bottom(), workArea().bottom() - 5);
        // Collapsed to nothing along that edge.
        const QRect collapsed = raising.CollapsedRect();
        // A QRect built from two points has the width right - left + 1. With the second point one
        // column left of the first that is 0, while top and bottom keep the full height. The other
        // branch does the same with rows.
        if (edge == 2) {
            QCOMPARE(
                collapsed,
                QRect(QPoint(target.right(), target.top()), QPoint(target.right() - 1, target.bottom())));
            QCOMPARE(collapsed.width(), 0);
        } else {
            QCOMPARE(
                collapsed,
                QRect(QPoint(target.left(), target.bottom()), QPoint(target.right(), target.bottom() - 1)));
            QCOMPARE(collapsed.height(), 0);
        }
        // Looked up directly after show(), with no event loop run in between, so the slide is
        // still at its beginning.
        QPropertyAnimation* slide = runningAnimation(toast);
        QVERIFY(slide);
        QCOMPARE(slide->propertyName(), QByteArray("geometry"));
        QCOMPARE(slide->duration(), duration);
        QCOMPARE(int(slide->easingCurve().type()), curve);
        // The slide grows the toast out of the empty rectangle at the edge; it does not move a
        // full-sized toast in from outside the screen.
        QCOMPARE(slide->startValue().toRect(), collapsed);
        QCOMPARE(slide->endValue().toRect(), target);
    }

    // The edges are numbered 0 left, 1 top, 2 right, 3 bottom. The side named stays in place and
    // the opposite one is put one pixel beyond it, which makes that dimension 0.
    void collapsedRectanglesOfEveryEdge()
    {
        // 100 x 50 pixels. For edge 0 the left stays 10 and the right becomes 9, so the width is 9
        // - 10 + 1 = 0. For edge 3 the top becomes 69 and the bottom 68, so the height is 0.
        const QRect t(QPoint(10, 20), QPoint(109, 69));
        QCOMPARE(Raising::CollapsedAt(t, 0), QRect(QPoint(10, 20), QPoint(9, 69)));
        QCOMPARE(Raising::CollapsedAt(t, 1), QRect(QPoint(10, 20), QPoint(109, 19)));
        QCOMPARE(Raising::CollapsedAt(t, 2), QRect(QPoint(109, 20), QPoint(108, 69)));
        QCOMPARE(Raising::CollapsedAt(t, 3), QRect(QPoint(10, 69), QPoint(109, 68)));
    }

    // Without a session there is nothing to animate, and nothing closes it.
    void signedOutToastStaysWhereItIs()
    {
        // No Session is made here on purpose. The toast does not close by itself, so cleanup()
        // deletes it.
        MsgNotifyDlg* toast = chatToast();
        toast->show();
        QVERIFY(!runningAnimation(toast));
        // A null rectangle means that no resting place was worked out at all.
        QVERIFY(toast->GetRaising().TargetRect().isNull());
    }

    // ---- stay, collapse, early close

    void theWholeLifeOfAToast()
    {
        Raising::SetTimeScale(1); // 9 ms in, 70 ms stay, 5 ms out
        Session session;
        // The toast deletes itself at the end of its life, so a bare pointer would dangle. The
        // QPointer becomes null instead.
        QPointer<MsgNotifyDlg> toast = chatToast();
        toast->show();
        // The wait runs the event loop and tests the condition again and again. The null check
        // comes first because the toast may vanish between two polls.
        QTRY_VERIFY_WITH_TIMEOUT(toast && toast->geometry() == toast->GetRaising().TargetRect(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 5000);
    }

    // A toast closed by its button during the stay is gone, and its timers
    // with it; a toast shown beside it lives its own life to the end.
    void anEarlyCloseMeetsNoLaterTimer()
    {
        Raising::SetTimeScale(10); // 90 ms in, 700 ms stay, 50 ms out
        Session session;
        QPointer<MsgNotifyDlg> early = chatToast();
        QPointer<FeedNotifyDlg> companion = feedToast(QStringLiteral("Ada wrote a new post."), false);
        // Both are shown together, so their timers run over the same span and the end of the
        // companion marks the end of that span for both.
        early->show();
        companion->show();
        // The slide started by show() has to be over first, so that the click falls into the stay
        // and not into the slide-in.
        QTRY_VERIFY_WITH_TIMEOUT(!runningAnimation(early), 5000); // staying now
        QTest::mouseClick(early->CloseButton(), Qt::LeftButton);
        QTRY_VERIFY(early.isNull());
        // The marker: the companion's stay and collapse are over, and so is
        // every timer the early one had.
        QTRY_VERIFY_WITH_TIMEOUT(companion.isNull(), 10000);
    }

    // The chat toast beside it serves as the clock: once it has gone through slide, stay and
    // collapse, a reminder that closed by itself would be gone as well.
    void reminderNeverClosesByItself()
    {
        Raising::SetTimeScale(1);
        Session session;
        // WA_DeleteOnClose is not set here, so a reminder that closed would still exist but be
        // hidden. That is why its visibility is checked below and not just the pointer.
        QPointer<TodoRemindNotifyDlg> reminder = new TodoRemindNotifyDlg;
        reminder->AddRemind(kTeam, true, { 8001, 1766080800, QStringLiteral("Review the release notes") });
        QPointer<MsgNotifyDlg> companion = chatToast();
        reminder->show();
        companion->show();
        QTRY_VERIFY_WITH_TIMEOUT(companion.isNull(), 5000);
        QVERIFY(reminder);
        QVERIFY(reminder->isVisible());
        QVERIFY(!reminder->AutoClose());
        // Still at its full resting place, so no collapse has begun either.
        QCOMPARE(reminder->geometry(), reminder->GetRaising().TargetRect());
        // Shown again it stays where it is: no second slide-in.
        reminder->AddRemind(kTeam, true, { 8002, 1766253600, QStringLiteral("Book the meeting room") });
        reminder->hide();
        // A second show event arrives for a toast that is already placed. Starting the slide again
        // would make an open reminder jump to the edge whenever it is shown.
        reminder->show();
        QVERIFY(!runningAnimation(reminder));
        QCOMPARE(reminder->geometry(), reminder->GetRaising().TargetRect());
    }

    // Toasts are not stacked: each computes the same place in the corner, so the later one covers
    // the earlier one.
    void twoToastsRestAtOneSpot()
    {
        Session session;
        MsgNotifyDlg* first = chatToast();
        MsgNotifyDlg* second = chatToast();
        first->show();
        second->show();
        QCOMPARE(first->GetRaising().TargetRect(), second->GetRaising().TargetRect());
    }

    // ---- the wander of the debug text

    void wanderStaysInsideTheDesktop_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("toast");
        QTest::newRow("roomy") << QSize(1280, 800) << QSize(380, 90);
        // Here the free width is 380 - 380 = 0, so 0 is the one column allowed.
        QTest::newRow("as wide as the toast") << QSize(380, 800) << QSize(380, 90);
        QTest::newRow("smaller than the toast") << QSize(300, 60) << QSize(380, 90);
        // A default QSize is -1 x -1, which makes the room negative in both directions, as in the
        // row above it.
        QTest::newRow("no desktop") << QSize() << QSize(380, 90);
    }

    void wanderStaysInsideTheDesktop()
    {
        QFETCH(QSize, desktop);
        QFETCH(QSize, toast);
        // The limits have to hold for every position handed out, so many are drawn instead of one.
        for (int i = 0; i < 200; ++i) {
            const QPoint p = Raising::WanderPosition(desktop, toast);
            QVERIFY(p.x() >= 0 && p.y() >= 0);
            // For the roomy desktop x has to stay below 1280 - 380 = 900, which keeps the toast's
            // right edge inside. Where the difference is 0 or less, the first half of the
            // condition leaves x = 0 as the sole answer.
            QVERIFY(p.x() == 0 || p.x() < desktop.width() - toast.width());
            QVERIFY(p.y() == 0 || p.y() < desktop.height() - toast.height());
        }
    }

    void debugTextWandersThenCloses()
    {
        Raising::SetTimeScale(10); // 90 ms in, 700 ms stay, 100 ms wander, 700 ms stay
        Session session;
        // Created through the notification centre with WanderText() as the message, and the toast
        // comes back in debug mode. The path from message text to debug mode is thus covered too.
        QPointer<MsgNotifyDlg> toast = NotificationCenter::instance()->createMsgNotifyDlg(
            kTeam, 5001, kUser, QStringLiteral("Bluefield Ltd"), QStringLiteral("Ada"),
            NotificationCenter::WanderText());
        QVERIFY(toast->debugMode);
        toast->show();
        // Kept from before the wander, because the two waits below tell the phases apart by
        // comparing against it: first resting on it, then resting somewhere else.
        const QRect target = toast->GetRaising().TargetRect();
        QTRY_VERIFY_WITH_TIMEOUT(toast && !runningAnimation(toast) && toast->geometry() == target, 5000);
        // It leaves its place whole (no collapse) for a spot within the
        // desktop, rests there, and closes.
        QTRY_VERIFY_WITH_TIMEOUT(toast && !runningAnimation(toast) && toast->geometry() != target, 5000);
        // The size distinguishes the wander from the collapse, which would shrink the rectangle to
        // nothing.
        QCOMPARE(toast->size(), target.size());
        const QRect desktop(QPoint(0, 0), QGuiApplication::primaryScreen()->virtualSize());
        QVERIFY(desktop.contains(toast->geometry()));
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 5000);
    }

    // ---- forms

    void closeButtonAtTwoScales_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("button");
        for (const char* kind : { "chat", "feed", "todo", "todo-remind", "schedule-remind", "vote-remind" }) {
            // The toast's last column is 379, and 379 - 13 - 10 = 356. The doubled percent signs
            // are needed because addRow formats its name like printf.
            QTest::addRow("%s 100 %%", kind) << kind << 1.0f << QSize(380, 90) << QRect(356, 11, 13, 13);
            // 380 x 1.5 = 570, 13 x 1.5 = 19: x = 569 - 19 - 15, y = 16.
            QTest::addRow("%s 150 %%", kind) << kind << 1.5f << QSize(570, 135) << QRect(535, 16, 19, 19);
        }
    }

    void closeButtonAtTwoScales()
    {
        QFETCH(QString, kind);
        QFETCH(float, scale);
        QFETCH(QSize, size);
        QFETCH(QRect, button);
        // Comes before the toast is built. The size and the button's place are compared before
        // show(), so they have to be right from construction on.
        SetDpiScaleFactor(scale);
        NotifyDlg* toast = nullptr;
        if (kind == "chat")
            toast = chatToast();
        else if (kind == "feed")
            toast = feedToast(QStringLiteral("Ada wrote a new post."), false);
        else if (kind == "todo")
            toast = new TodoNotifyDlg(kTeam, kUser, 8001, QStringLiteral("Ada assigned Report."), {},
                                      QString());
        else if (kind == "todo-remind")
            toast = new TodoRemindNotifyDlg;
        else if (kind == "schedule-remind")
            toast = new ScheduleRemindNotifyDlg;
        else
            toast = new VoteRemindNotifyDlg;
        // Set here for all kinds alike, since those constructed directly in this test do not get
        // it from chatToast or feedToast. Without it the click would close the toast, but the
        // guard would never become null.
        toast->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<NotifyDlg> guard = toast;
        // Found by object name, which works for every kind through the base class. Renaming the
        // button's object makes the lookup return null and fails the next check.
        auto* close = toast->findChild<QSkinButton*>(QStringLiteral("xButton_"));
        QVERIFY(close);
        QCOMPARE(toast->size(), size);
        QCOMPARE(close->geometry(), button);
        toast->show();
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(guard.isNull());
    }

    // ---- what they paint

    // However long its texts, no text of a toast runs under its close
    // button: the headline ends before it.
    void textsEndBeforeTheCloseButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("scale");
        for (const char* kind :
             { "notice", "chat", "feed", "todo", "todo-remind", "schedule-remind", "vote-remind" }) {
            QTest::addRow("%s 100 %%", kind) << kind << 1.0f;
            QTest::addRow("%s 150 %%", kind) << kind << 1.5f;
        }
    }

    void textsEndBeforeTheCloseButton()
    {
        QFETCH(QString, kind);
        QFETCH(float, scale);
        SetDpiScaleFactor(scale);
        Session session;
        // 46 characters four times over, 184 in all, which is far more than one line of the toast
        // can take.
        const QString longText = QStringLiteral("Quarterly planning for the whole desktop team ").repeated(4);
        const qint64 at = QDateTime(QDate(2026, 1, 5), QTime(9, 0)).toSecsSinceEpoch();
        // Nothing is closed in this test, so the pointer owns the toast whichever branch made it.
        std::unique_ptr<NotifyDlg> toast;
        if (kind == "notice") {
            auto* notice = new ArimiNotifyDlg;
            system_notice_info entry;
            entry.notice = 1;
            entry.categoryname = QStringLiteral("Approvals and other long category names");
            entry.title = longText;
            entry.sender = kUser;
            entry.sendername = QStringLiteral("Ada Lovelace");
            entry.created = at;
            notice->SetNotice(entry);
            notice->IncreaseCount();
            toast.reset(notice);
        } else if (kind == "chat") {
            toast.reset(
                new MsgNotifyDlg(kTeam, 5001, kUser, QStringLiteral("Bluefield Ltd"), longText, longText));
        } else if (kind == "feed") {
            toast.reset(new FeedNotifyDlg(EventType::FeedCreated, kTeam, 700, 9002, 0, kUser,
                                          QStringLiteral("Bluefield Ltd"), QStringLiteral("Desktop client"),
                                          longText, { QStringLiteral("Ada Lovelace") }, longText, false));
        } else if (kind == "todo") {
            toast.reset(new TodoNotifyDlg(kTeam, kUser, 8001, longText, {}, QString()));
        } else if (kind == "todo-remind") {
            auto* reminder = new TodoRemindNotifyDlg;
            reminder->AddRemind(kTeam, true, { 8001, at, longText });
            toast.reset(reminder);
        } else if (kind == "schedule-remind") {
            auto* reminder = new ScheduleRemindNotifyDlg;
            reminder->AddReminder(kTeam, true, { 1, QDate(2026, 1, 5), at, longText });
            toast.reset(reminder);
        } else {
            auto* reminder = new VoteRemindNotifyDlg;
            reminder->SetReminder(kTeam, true, { 1, at, longText });
            toast.reset(reminder);
        }
        auto* close = toast->findChild<QSkinButton*>(QStringLiteral("xButton_"));
        QVERIFY(close);
        // The device has the toast's own size, so the recorded boxes and the button's geometry are
        // in the same coordinates and can be compared directly.
        PaintedTexts device(toast->size());
        toast->render(&device);
        // With nothing recorded the loop below would check nothing and pass.
        QVERIFY(!device.texts.isEmpty());
        for (int i = 0; i < device.texts.size(); ++i) {
            // Texts and boxes are parallel lists. Rounding outwards to whole pixels makes a text
            // that reaches even partly into the button's first column count as touching it.
            const QRect box = device.boxes.at(i).toAlignedRect();
            QVERIFY2(!box.intersects(close->geometry()),
                     qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5, the button at %6,%7")
                                    .arg(device.texts.at(i))
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(close->x())
                                    .arg(close->y())));
        }
    }

    void photoOrLockPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("locked");
        for (const char* kind : { "chat", "feed", "todo" }) {
            QTest::addRow("%s", kind) << kind << false;
            QTest::addRow("%s, locked", kind) << kind << true;
        }
    }

    void photoOrLockPicture()
    {
        QFETCH(QString, kind);
        QFETCH(bool, locked);
        QPixmap red(80, 80);
        red.fill(Qt::red);
        // Stored under the address of the 80 pixel version, not the plain photo path, because that
        // is the key the toast looks the picture up by.
        QVERIFY(PixPool::Instance()->AddPixmap(PixPool::ResizedImageUrl(kPhoto, 80), red, false, true));
        Session session(locked);
        std::unique_ptr<NotifyDlg> toast;
        if (kind == "chat")
            toast.reset(chatToast());
        else if (kind == "feed")
            toast.reset(feedToast(QStringLiteral("Ada wrote a new post."), false));
        else
            toast.reset(
                new TodoNotifyDlg(kTeam, kUser, 8001, QStringLiteral("Ada assigned Report."), {}, QString()));
        // The unique_ptr is the owner here. With the attribute still set, closing the toast would
        // delete it a second time.
        toast->setAttribute(Qt::WA_DeleteOnClose, false);
        const QColor centre = photoCentre(toast.get());
        // The pixel has to be red exactly when the app is not locked, so both a missing photo and
        // a photo shown while locked fail.
        QCOMPARE(centre == QColor(Qt::red), !locked);
        // The red picture would otherwise stay in the shared pool and show up in toasts of later
        // tests.
        PixPool::Instance()->Clear();
    }

    void feedGapsAndBell_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("firstGap");
        QTest::addColumn<int>("secondGap");
        const QString one = QStringLiteral("Ada Lovelace wrote a new post.");
        const QString two
            = QStringLiteral("Ada Lovelace was tagging you in a reply in Grace Hopper's comment on "
                             "the long post about the release.");
        // One line leaves room for 12 and 12. A second line of the sentence takes its space from
        // the gaps, which shrink to 5 and 7. Being forced changes the bell and the body's left
        // edge, not the gaps.
        QTest::newRow("one line") << one << false << 12 << 12;
        QTest::newRow("two lines") << two << false << 5 << 7;
        QTest::newRow("one line, forced") << one << true << 12 << 12;
    }

    void feedGapsAndBell()
    {
        QFETCH(QString, sentence);
        QFETCH(bool, forced);
        QFETCH(int, firstGap);
        QFETCH(int, secondGap);
        std::unique_ptr<FeedNotifyDlg> toast(feedToast(sentence, forced));
        QTextDocument document;
        // Fills the document before LayoutFor gets it, since the sentence's height, and with it
        // all that lies below, follows from what the document holds.
        toast->FillSentence(&document);
        const FeedNotifyDlg::Layout layout = toast->LayoutFor(&document);
        QCOMPARE(layout.sentence.topLeft(), QPoint(100, 10));
        // bottom() is the last row inside the rectangle, so a difference of 12 means 11 free rows
        // between sentence and body.
        QCOMPARE(layout.body.top() - layout.sentence.bottom(), firstGap);
        QCOMPARE(layout.footer.top() - layout.body.bottom(), secondGap);
        QCOMPARE(layout.footer.bottomRight(), layout.text.bottomRight());
        if (forced) {
            // The bell is 16 pixels square and followed by a gap of 2, so the body then starts at
            // 118 instead of 100.
            QCOMPARE(layout.bell, QRect(100, layout.body.top(), 16, 16));
            QCOMPARE(layout.body.left(), 100 + 16 + 2);
        } else {
            QVERIFY(layout.bell.isNull());
            QCOMPARE(layout.body.left(), 100);
        }
        // The right edge is 346 with or without a bell. The bell therefore narrows the body from
        // 247 to 229 pixels and does not push it to the right.
        QCOMPARE(layout.body.right(), 100 + 247 - 1);
        // The names in bold.
        QTextCursor cursor = document.find(QStringLiteral("Ada"));
        QVERIFY(!cursor.isNull());
        // 75 is the weight of QFont::Bold in Qt 5.
        QCOMPARE(cursor.charFormat().fontWeight(), 75);
    }

    void lockedFeedToastStartsLower()
    {
        // Constructed before the sentence is filled and laid out, as the lock decides where the
        // sentence starts: at y = 20 instead of the 10 that feedGapsAndBell expects.
        Session session(true);
        std::unique_ptr<FeedNotifyDlg> toast(feedToast(QStringLiteral("Zentro"), false));
        QTextDocument document;
        toast->FillSentence(&document);
        QCOMPARE(toast->LayoutFor(&document).sentence.topLeft(), QPoint(100, 20));
    }

    // ---- the reminder sentences

    void todoReminderText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("contentView");
        // %1 stands for the formatted time, which the test fills in, in the sentence as well as in
        // the list of bold parts.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("bold");
        const qint64 deadline = QDateTime(QDate(2026, 1, 5), QTime(15, 30)).toSecsSinceEpoch();
        Q_UNUSED(deadline)
        QTest::newRow("one, contents")
            << 1 << false << true << "The to-do Report is due at %1." << QStringList { "Report", "%1" };
        QTest::newRow("one, no contents")
            << 1 << false << false << "You have to-do notifications." << QStringList();
        QTest::newRow("two") << 2 << false << true << "You have 2 to-do notifications."
                             << QStringList { "2" };
        // Hiding contents takes away the title and the time, not the count. The lock takes away
        // the count as well, as the last row shows.
        QTest::newRow("two, no contents")
            << 2 << false << false << "You have 2 to-do notifications." << QStringList { "2" };
        // With no entry there is neither a title nor a number to show, so the general sentence is
        // used.
        QTest::newRow("none") << 0 << false << true << "You have to-do notifications." << QStringList();
        QTest::newRow("one, locked") << 1 << true << true << "You have to-do notifications." << QStringList();
        QTest::newRow("two, locked") << 2 << true << true << "You have to-do notifications." << QStringList();
    }

    void todoReminderText()
    {
        QFETCH(int, count);
        QFETCH(bool, locked);
        QFETCH(bool, contentView);
        QFETCH(QString, text);
        QFETCH(QStringList, bold);
        const qint64 deadline = QDateTime(QDate(2026, 1, 5), QTime(15, 30)).toSecsSinceEpoch();
        // Formatted by the function the reminder texts use, so the comparison does not depend on
        // how the time is written.
        const QString time = AmPmTimeText(deadline);
        QString got;
        QStringList gotBold;
        TodoRemindNotifyDlg::ReminderText(QStringLiteral("Report"), deadline, count, locked, contentView,
                                          &got, &gotBold);
        // Rows without %1 pass through arg() unchanged, so one comparison serves all of them.
        QCOMPARE(got, text.arg(time));
        for (QString& b : bold)
            b = b.arg(time);
        QCOMPARE(gotBold, bold);
    }

    // Both kinds follow the pattern of the to-do sentences: details for a single entry, a number
    // for several, and the bare sentence when locked or when contents are hidden.
    void scheduleAndVoteReminderTexts()
    {
        const qint64 at = QDateTime(QDate(2026, 1, 5), QTime(9, 0)).toSecsSinceEpoch();
        const QString time = AmPmTimeText(at);
        QString text;
        QStringList bold;
        ScheduleRemindText(QStringLiteral("Planning"), at, 1, false, true, text, bold);
        QCOMPARE(text, QString("Planning starts at %1.").arg(time));
        QCOMPARE(bold, (QStringList { "Planning", time }));
        ScheduleRemindText(QStringLiteral("Planning"), at, 1, false, false, text, bold);
        QCOMPARE(text, QString("You have schedule notifications."));
        // With more than one entry the title and time are not used, so they may be empty and 0.
        ScheduleRemindText(QString(), 0, 3, false, true, text, bold);
        QCOMPARE(text, QString("You have 3 schedule notifications."));
        // The same list is handed to every call, so this also shows that its former content is
        // replaced and not added to.
        QCOMPARE(bold, QStringList { "3" });
        ScheduleRemindText(QStringLiteral("Planning"), at, 1, true, true, text, bold);
        QCOMPARE(text, QString("You have schedule notifications."));
        // The locked sentence has to clear the "3" left by the call before it, or a stale bold
        // part would remain.
        QVERIFY(bold.isEmpty());

        VoteRemindNotifyDlg::ReminderText({ 1, at, QStringLiteral("Lunch") }, 1, false, true, &text, &bold);
        QCOMPARE(text, QString("The vote Lunch closes at %1.").arg(time));
        // An ended vote carries no time.
        VoteRemindNotifyDlg::ReminderText({ 1, 0, QStringLiteral("Lunch") }, 1, false, true, &text, &bold);
        QCOMPARE(text, QString("The vote Lunch has closed. See the results."));
        VoteRemindNotifyDlg::ReminderText({}, 2, false, true, &text, &bold);
        QCOMPARE(text, QString("You have 2 vote notifications."));
        VoteRemindNotifyDlg::ReminderText({ 1, at, QStringLiteral("Lunch") }, 1, true, true, &text, &bold);
        QCOMPARE(text, QString("You have vote notifications."));
    }

    // One entry per item: a second reminder of it replaces the first.
    void reminderEntriesByItem()
    {
        // Lives on the stack and is never shown, because the entries and the text need neither a
        // window nor a session.
        TodoRemindNotifyDlg toast;
        toast.AddRemind(kTeam, true, { 8001, 100, QStringLiteral("Old title") });
        toast.AddRemind(kTeam, true, { 8001, 200, QStringLiteral("New title") });
        QCOMPARE(toast.Entries().size(), 1);
        QCOMPARE(toast.Entries().value(8001).title, QString("New title"));
        // With the old entry replaced there is still a single one, so the sentence names it. Had
        // the second call added an entry, this would read "You have 2 to-do notifications."
        QCOMPARE(toast.Text(), QString("The to-do New title is due at %1.").arg(AmPmTimeText(200)));
        toast.AddRemind(kTeam, false, { 8002, 300, QStringLiteral("Other") });
        QCOMPARE(toast.Text(), QString("You have 2 to-do notifications."));
    }

    // A toast's line is as wide as Qt's own elision makes it: whole when it
    // fits, cut with an ellipsis inside the width when not, line breaks as spaces.
    void toastLineFitsItsWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        // 247 is the width of the toasts' text column that feedGapsAndBell also expects.
        QTest::newRow("fits") << QStringLiteral("Coffee break, anyone?") << 247;
        QTest::newRow("cut") << QStringLiteral(
            "Shall we move the review to Thursday afternoon? The room is free.")
                             << 247;
        QTest::newRow("two lines") << QStringLiteral("First line\nsecond line that goes on and on and on")
                                   << 247;
        // A width that not even the first letters fit into, to see that the result stays within it
        // all the same.
        QTest::newRow("narrow") << QStringLiteral("Mina Park") << 4;
    }

    void toastLineFitsItsWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QImage canvas(400, 60, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QFont font = painter.font();
        font.setPointSize(9);
        font.setBold(true);
        const QRect rect(10, 10, width, 20);
        const QRect drawn = DrawToastLine(&painter, rect, font, Qt::black, text);
        painter.end();
        QString oneLine = text;
        // DrawToastLine paints a line break as a space, so the expected width has to be measured
        // on the same single line.
        oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Measured against the canvas, so the point size turns into pixels at the resolution the
        // painter used. The screen may have another one.
        const QFontMetricsF metrics(font, &canvas);
        const qreal expected = metrics.horizontalAdvance(metrics.elidedText(oneLine, Qt::ElideRight, width));
        QCOMPARE(drawn.topLeft(), rect.topLeft());
        QVERIFY2(drawn.width() <= qMax(width, 0) + 1, qPrintable(QString::number(drawn.width())));
        // Painted and measured widths are rounded differently, hence the 2 pixels of tolerance.
        // The check before it is an upper limit alone, which an empty result would pass as well.
        QVERIFY2(qAbs(drawn.width() - expected) <= 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawn.width()).arg(expected)));
        // The returned height is that of the font, not the 20 pixels of the rectangle passed in.
        QCOMPARE(drawn.height(), QFontMetrics(font, &canvas).height());
    }

    // Paints without a session, a team or a photo, at both scales.
    // The team's chip, kept as a picture between paints, is the rounded box
    // drawn in place: whole at its left, top, right and bottom, at both
    // scales and for a name as wide as its room.
    void teamChipIsWhole_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("team");
        QTest::newRow("96 dpi") << 100 << "Bluefield Ltd";
        QTest::newRow("192 dpi") << 200 << "Bluefield Ltd";
        QTest::newRow("a name wider than the room") << 100 << "Bluefield Research and Development Ltd";
    }

    // Paints the chip twice onto equal white images, once through DrawToastTeamBox and once
    // directly with DrawRoundBoxText, then compares the boxes returned and the pixels inked.
    void teamChipIsWhole()
    {
        QFETCH(int, percent);
        QFETCH(QString, team);
        SetDpiScaleFactor(percent / 100.0f);
        // The room starts away from the image's borders, so ink that spills out on any side is
        // seen and not clipped.
        const QRect room(DpiScaled(30), DpiScaled(20), DpiScaled(120), DpiScaled(16));
        QImage kept(DpiScaled(200), DpiScaled(60), QImage::Format_ARGB32_Premultiplied);
        kept.fill(Qt::white);
        QPainter onKept(&kept);
        const QRect keptBox = DrawToastTeamBox(&onKept, room, team);
        onKept.end();
        QImage direct(kept.size(), QImage::Format_ARGB32_Premultiplied);
        direct.fill(Qt::white);
        QPainter onDirect(&direct);
        // The style arguments have to match those DrawToastTeamBox draws with. Whoever changes the
        // chip's look there has to change it here too.
        const QRect directBox
            = DrawRoundBoxText(&onDirect, room, team, 8, Qt::AlignLeft | Qt::AlignTop, Qt::gray);
        onDirect.end();
        SetDpiScaleFactor(1.0f);
        QCOMPARE(keptBox, directBox);
        // The same ink at the same places: the picture's blending may round
        // a shade differently, never leave an edge out.
        const auto inked = [](const QImage& image) {
            // Starts null and grows by one pixel at a time into the bounding rectangle of
            // everything darker than 235. White is 255, so the faintest edge shades do not count.
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 235)
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        QCOMPARE(inked(kept), inked(direct));
        // Equal ink alone would pass if both ways lost the same edge. The ink therefore also has
        // to reach all four sides of the box, give or take one pixel.
        QVERIFY(inked(kept).contains(directBox.adjusted(1, 1, -1, -1)));
    }

    // A headline that wraps to two lines above a detail line leaves the
    // team's chip the least room: the chip stays whole inside the toast and
    // apart from the texts. Painted on a canvas taller than the toast, so
    // what would be cut off shows below its bottom edge.
    void teamChipStaysInsideTheItemToast_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        const QString twoLines
            = QStringLiteral("Mina Park assigned you the to-do Quarterly planning review.");
        QTest::newRow("two lines and a detail, 100 %") << 1.0f << twoLines << "Status Modification";
        QTest::newRow("two lines and a detail, 150 %") << 1.5f << twoLines << "Status Modification";
        QTest::newRow("two lines, no detail") << 1.0f << twoLines << QString();
        // Breaking between words, this one would take three lines.
        const QString threeLines = QStringLiteral(
            "Mina Park assigned you the to-do Quarterly planning review of the desktop release crew "
            "and the Bluefield web team.");
        QTest::newRow("three lines' worth and a detail") << 1.0f << threeLines << "Status Modification";
        // Korean and Japanese fonts have taller lines.
        QTest::newRow("Korean, two lines and a detail")
            << 1.0f
            << QString::fromUtf8("Mina Park님이 할 일 분기 계획 검토 및 데스크톱 출시 준비 회의 자료 작성을 "
                                 "할당했습니다.")
            << QString::fromUtf8("상태 변경");
        QTest::newRow("one line and a detail") << 1.0f << "Mina Park assigned Report."
                                               << "Status Modification";
    }

    // Finds the chip by comparing two paintings, then checks its first and last rows against the
    // texts above it and the toast's lower edge.
    void teamChipStaysInsideTheItemToast()
    {
        QFETCH(float, scale);
        QFETCH(QString, headline);
        QFETCH(QString, detail);
        // Set before the sizes are computed and stays in force for both paintings. At 1.5 the
        // toast is 570 x 135.
        SetDpiScaleFactor(scale);
        // The fonts of the to-do toast.
        const QFont headlineFont = AppFont().SetPointSize(9, true).ToFont();
        const QFont detailFont = AppFont().SetPointSize(8, true).ToFont();
        const QSize toast(DpiScaled(380), DpiScaled(90));
        // The toast painted with and without its team: what differs is the
        // chip, what is the same the texts above it.
        const auto paint = [&](const QString& team) {
            QImage canvas(toast.width(), toast.height() * 2, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            DrawItemToast(&painter, QPixmap(), headline, { QStringLiteral("Mina Park") }, detail, team,
                          headlineFont, detailFont);
            return canvas;
        };
        const QImage withTeam = paint(QStringLiteral("Bluefield Ltd"));
        // The comparison relies on the texts standing at the same place without a team. Texts that
        // moved would count as part of the chip.
        const QImage withoutTeam = paint(QString());
        SetDpiScaleFactor(1.0f);
        QRect chip;
        int textBottom = -1;
        for (int y = 0; y < withTeam.height(); ++y) {
            for (int x = 0; x < withTeam.width(); ++x) {
                if (withTeam.pixel(x, y) != withoutTeam.pixel(x, y))
                    chip |= QRect(x, y, 1, 1);
                // Rows are visited from top to bottom, so the last match is the lowest inked row.
                // This holds as long as DrawItemToast itself paints nothing dark beneath the
                // texts, such as the toast's outline.
                if (qGray(withoutTeam.pixel(x, y)) < 235)
                    textBottom = y;
            }
        }
        // An empty rectangle has its bottom above its top and would pass the check of the lower
        // edge, so a chip that is left out has to be caught here.
        QVERIFY(!chip.isEmpty());
        // With the toast at 90 rows the chip may reach row 88 at most. If the texts end at row 60,
        // it may start at row 62, which leaves one row free between them.
        QVERIFY(textBottom >= 0);
        // Inside the toast, clear of its outline at the last row...
        QVERIFY2(
            chip.bottom() < toast.height() - 1,
            qPrintable(QStringLiteral("chip reaches row %1 of %2").arg(chip.bottom()).arg(toast.height())));
        // ... and apart from the texts above it.
        QVERIFY2(
            chip.top() > textBottom + 1,
            qPrintable(QStringLiteral("chip from row %1, texts to row %2").arg(chip.top()).arg(textBottom)));
    }

    void everyToastPaints_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("100 %") << 1.0f;
        QTest::newRow("150 %") << 1.5f;
    }

    // Checks no pixels, just that each toast can be painted from ids of 0, empty texts and no
    // session.
    void everyToastPaints()
    {
        QFETCH(float, scale);
        SetDpiScaleFactor(scale);
        std::vector<std::unique_ptr<QWidget>> toasts;
        // The escaped bytes are U+1F600 in UTF-8, a character outside the 16-bit range that takes
        // two QChars.
        toasts.emplace_back(new MsgNotifyDlg(0, 0, 0, QString(), QString(),
                                             QString::fromUtf8("Emoji \xF0\x9F\x98\x80 here")));
        toasts.emplace_back(
            new FeedNotifyDlg(9, 0, 0, 0, 0, 0, QString(), QString(), QString(), {}, QString(), true));
        toasts.emplace_back(new TodoNotifyDlg(0, 0, 0, QString(), {}, QStringLiteral("Status Modification")));
        auto* reminder = new VoteRemindNotifyDlg;
        // A time of 0 makes it an ended vote, so the sentence without a time is painted here.
        reminder->SetReminder(kTeam, true, { 1, 0, QStringLiteral("Lunch") });
        toasts.emplace_back(reminder);
        for (const auto& toast : toasts)
            QVERIFY(!toast->grab().isNull());
    }

    // A team's box that finds no room left under a long text is not painted
    // into an empty picture: the painter warns of nothing.
    void longTextsAndATeamPaintQuietly_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << QStringLiteral("Lunch");
        // The rows raise the text from one that leaves the team's box plenty of room to one that
        // leaves it none.
        QTest::newRow("four lines") << QStringLiteral("Quarterly planning ").repeated(5);
        QTest::newRow("more than fit") << QStringLiteral("Quarterly planning ").repeated(12);
    }

    void longTextsAndATeamPaintQuietly()
    {
        QFETCH(QString, title);
        // Created before the toasts, so it hears warnings from building as well as from painting.
        // Being declared first, it also outlives them.
        testkit::NoiseCatcher noise;
        const qint64 at = QDateTime(QDate(2026, 1, 5), QTime(9, 0)).toSecsSinceEpoch();
        std::vector<std::unique_ptr<QWidget>> toasts;
        auto* vote = new VoteRemindNotifyDlg;
        vote->SetReminder(kTeam, true, { 1, at, title });
        toasts.emplace_back(vote);
        auto* todo = new TodoRemindNotifyDlg;
        todo->AddRemind(kTeam, true, { 8001, at, title });
        toasts.emplace_back(todo);
        toasts.emplace_back(new MsgNotifyDlg(kTeam, 5001, kUser, QStringLiteral("Bluefield Ltd"),
                                             QStringLiteral("Ada Lovelace"), title));
        toasts.emplace_back(feedToast(title, false));
        for (const auto& toast : toasts)
            QVERIFY(!toast->grab().isNull());
        // A picture comes back even when the painter complained on the way, so the grabs alone
        // would miss it. The caught text is shown on failure.
        QVERIFY2(noise.quiet(), qPrintable(noise.text()));
    }
};

ZENTRO_TEST_MAIN(TestToasts)
#include "tst_toasts.moc"

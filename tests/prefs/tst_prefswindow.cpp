// The preferences window as the header opens it (F4, the menu's "config"):
// one window at a time, "General" first, Apply storing every changed page
// and the one on display, Close, Escape and the close box asking before
// changes go unstored (and closing at once without any), a language change
// reaching the open windows, a page's wait that its window does not survive, a settings
// file that cannot be written, and a switch of the notifications page
// reaching the next toast.

#include "PrefsTestKit.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "app/Application.h"
#include "common/AppFont.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "notify/NotificationCenter.h"
#include "notify/NotifyDlg.h"
#include "prefs/MCPageGeneral.h"
#include "prefs/MCPageNotice.h"
#include "prefs/MainConfigDlg.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

using namespace prefskit;

namespace {

// Clicks 6 pixels in from the left edge at half height, where the box or circle is drawn. QTest's
// default point is the widget's centre, which on a check box stretched wider than its text can
// fall outside the part that reacts. A button 20 pixels high is clicked at (6, 10).
void clickIndicator(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
}

// Gone means deleted: the window closes with Qt::WA_DeleteOnClose.
bool gone(const QPointer<MainConfigDlg>& window)
{
    // Deferred deletions wait for the event loop, so the test delivers them itself; the null
    // receiver takes in the pending ones of every object. Only then does the QPointer turn null. A
    // pointer that was null from the start counts as gone too, so callers check the opening where
    // it matters.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

// Goes through the application's top-level widgets instead of asking the header, so a second
// window the header had lost track of would be counted as well. A window already closed but not
// yet deleted is hidden and adds nothing.
int openWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<MainConfigDlg*>(w) && !w->isHidden() ? 1 : 0;
    return count;
}

} // namespace

// QtTest runs initTestCase() once, then init() and cleanup() around every test and every data row,
// in the order the slots are declared. The header and the application live through all of them,
// while the demo session is started and stopped for each run. The usual path of a test is to open
// the window with F4, change a page through its widgets, press Apply or close, wait for the
// deletion with gone(), and then read the settings file, the boxes shown or the requests counted.
class TestPrefsWindow : public QObject
{
    Q_OBJECT
    DemoSession session_;

    HeadWidget* head() const { return HeadWidget::instance(); }

    // The window the header opens for F4.
    MainConfigDlg* openWithF4()
    {
        // Activation is up to the window system and takes time, so the key is held back until the
        // header is active. A time-out only warns and the key is sent all the same; the caller's
        // own checks then decide.
        head()->activateWindow();
        if (!QTest::qWaitForWindowActive(head()))
            qWarning("the header is not active");
        QTest::keyClick(head(), Qt::Key_F4);
        // Null when F4 opened nothing. With a window already open this is that same window, which
        // the tests compare by pointer.
        MainConfigDlg* window = head()->GetMainConfigDlg();
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("the preferences did not show");
        return window;
    }

private slots:
    void initTestCase()
    {
        SetTraceLevel(2);
        // The tests compare English texts, so the language is chosen before InitializeLanguage()
        // runs and before the first window is built.
        GlobalConfig::instance()->SetLanguage("en");
        QVERIFY(Application::instance()->InitializeLanguage());
        head()->resize(1100, 650);
        head()->show();
        QVERIFY(QTest::qWaitForWindowExposed(head()));
    }

    void init()
    {
        // Runs before each data row too. Tests that expect a key to be missing count on settings
        // without leftovers from the run before, and the boxes and prepared answers are static, so
        // they would otherwise carry over.
        QVERIFY(session_.start());
        freshSettings(this);
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanup()
    {
        // A failed check returns from the test at once and can leave the window open. Deleting it
        // sends no close event, so unapplied changes raise no question here that nobody would
        // answer.
        if (MainConfigDlg* window = head()->GetMainConfigDlg())
            delete window;
        MsgBox::ClearPendingAnswers();
        session_.stop();
    }

    void opensOnceFromF4AndTheMenu()
    {
        QPointer<MainConfigDlg> window = openWithF4();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->CurrentPage(), window->Page(window->GeneralButton()));
        QVERIFY(window->GeneralButton()->isChecked());
        QTest::keyClick(head(), Qt::Key_F4);
        QCOMPARE(head()->GetMainConfigDlg(), window.data());
        // The menu's way in must lead to the window F4 opened, not to a second one.
        head()->findChild<QAction*>("configAction_")->trigger();
        QCOMPARE(head()->GetMainConfigDlg(), window.data());
        QCOMPARE(openWindows(), 1);
        // A page is asked for what the service holds only when its tab opens.
        QVERIFY(testkit::settle(*session_.service));
        // The count is read after the service has settled, so a request still under way would show
        // up. It is 0 here and 1 after the click on the tab, which ties the request to the opening
        // of that page.
        QCOMPARE(session_.count("GET", "/v3/user/remind"), 0);
        QTest::mouseClick(window->NoticeButton(), Qt::LeftButton);
        QCOMPARE(window->CurrentPage(), window->Page(window->NoticeButton()));
        QVERIFY(!window->Page(window->GeneralButton())->isVisible());
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(session_.count("GET", "/v3/user/remind"), 1);
    }

    void formOfTheWindow()
    {
        MainConfigDlg* window = openWithF4();
        QVERIFY(window);
        // 570 x 570 at 96 dpi, scaled to the screen, its width fixed; wider
        // where a page's rows need it (the reminders' in English). Never
        // taller, and lower where the screen has less room.
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY(window->height() <= DpiScaled(570));
        QVERIFY(screen.contains(window->frameGeometry()));
        // A button's own position is relative to its parent, so it is mapped to the screen first.
        // This catches a window that fits while its lower buttons are pushed out of view.
        for (QWidget* button : { window->ApplyButton(), window->CloseButton() })
            QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        QVERIFY(window->width() >= DpiScaled(570));
        // Equal minimum and maximum make the width fixed; the height keeps a range below, so that
        // the window can shrink on a low screen.
        QCOMPARE(window->minimumWidth(), window->maximumWidth());
        QCOMPARE(window->maximumHeight(), DpiScaled(570));
        QVERIFY(window->minimumHeight() < window->maximumHeight());
        QCOMPARE(window->windowTitle(), QString("Settings"));
        const QStringList tabs { window->GeneralButton()->text(), window->NoticeButton()->text(),
                                 window->ChatButton()->text(), window->FileButton()->text() };
        QCOMPARE(tabs, QStringList({ "General", "Notifications", "Chat", "Files" }));
        QCOMPARE(window->ApplyButton()->text(), QString("Apply"));
        QCOMPARE(window->CloseButton()->text(), QString("Close"));
        // The four tabs share the width; the page fills the area between the lines.
        QCOMPARE(window->GeneralButton()->width(), window->FileButton()->width());
        auto* area = window->findChild<QScrollArea*>(QStringLiteral("pageArea_"));
        QVERIFY(area);
        // Measured against the viewport, not the scroll area, whose width also includes its frame
        // and any vertical scroll bar.
        QCOMPARE(window->CurrentPage()->width(), area->viewport()->width());
        QCOMPARE(head()->findChild<QAction*>("configAction_")->text(), QString("Settings"));
    }

    // Changes on General and Notifications, Apply pressed on Files: all
    // three are stored, the untouched Chat page is not.
    void applyStoresEveryChangedPage()
    {
        QPointer<MainConfigDlg> window = openWithF4();
        clickIndicator(button(window->CurrentPage(), "viewMiniButton_"));
        QTest::mouseClick(window->NoticeButton(), Qt::LeftButton);
        auto* notice = static_cast<MCPageNotice*>(window->CurrentPage());
        // The page's reminders come from the service; the change is made only once they have
        // arrived, so the reply cannot come in between.
        QTRY_VERIFY(notice->RemindsReceived());
        clickIndicator(button(notice, "showFeedCheck_"));
        // Chat is put on display and left again without a change. Having been visited must not be
        // enough for it to be stored, which the last check of this test confirms.
        QTest::mouseClick(window->ChatButton(), Qt::LeftButton);
        QTest::mouseClick(window->FileButton(), Qt::LeftButton);
        clickIndicator(button(window->CurrentPage(), "closeDownWndCheck_"));
        QVERIFY(window->HasUnappliedChanges());
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        QVERIFY(gone(window));
        QVERIFY(shownTexts().isEmpty());
        QCOMPARE(stored("CloseDownWnd").toBool(), true);
        // A missing key gives an invalid QVariant, and that reads as false too. Without this check
        // the next one would pass even if nothing had been stored.
        QVERIFY(stored("PushFeedContents").isValid());
        QCOMPARE(stored("PushFeedContents").toBool(), false);
        QCOMPARE(stored("GroupFeedMini").toBool(), true);
        QVERIFY(!stored("ShowExitRoom").isValid());
    }

    // Every choice of the pages' boxes shows whole in the closed box
    // ("20 minutes before", not "20 minutes be…"): in bold, beside the arrow.
    void choicesFitTheirBoxes()
    {
        QPointer<MainConfigDlg> window = openWithF4();
        const QFontMetrics metrics(AppFont().SetPointSize(9, true).SetBold(true).ToFont());
        int boxes = 0;
        for (QAbstractButton* tab : { window->GeneralButton(), window->NoticeButton() }) {
            QTest::mouseClick(tab, Qt::LeftButton);
            for (QComboBox* box : window->CurrentPage()->findChildren<QComboBox*>()) {
                // Leaves out combo boxes whose object name lacks the suffix, and the language
                // list.
                if (!box->objectName().endsWith(QLatin1String("Combo_"))
                    || box->objectName() == "languageCombo_")
                    continue;
                ++boxes;
                // A text 100 pixels wide needs a box of at least 127. The box's and the item's
                // name go into the failure message, since the loop covers many.
                for (int i = 0; i < box->count(); ++i)
                    QVERIFY2(metrics.horizontalAdvance(box->itemText(i)) + 7 + 20 <= box->width(),
                             qPrintable(box->objectName() + ": " + box->itemText(i)));
            }
        }
        // Keeps the test from passing on an empty search, for instance after the boxes are
        // renamed.
        QVERIFY(boxes >= 3);
        window->close();
    }

    void applyRightAfterOpeningStoresGeneral()
    {
        QPointer<MainConfigDlg> window = openWithF4();
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        QVERIFY(gone(window));
        // Nothing was changed, yet the page on display is stored: its key is there, while keys of
        // pages that were not opened stay absent.
        QVERIFY(stored("GroupFeedMini").isValid());
        QVERIFY(!stored("CloseDownWnd").isValid());
        QVERIFY(!stored("MessageSoundOn").isValid());
        QVERIFY(shownTexts().isEmpty());
    }

    // Closing with a change not applied asks, Yes the default: Yes stores
    // it, No drops it, Cancel keeps the window with it. Without a change the
    // window closes at once.
    void closingWithChangesAsks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        const QStringList ways { "Close", "Escape", "close box" };
        for (const QString& how : ways) {
            // Three ways of closing with two rows each, and two single rows below, make eight
            // runs. The answer 0 stands for no box at all and equals none of Yes, No and Cancel,
            // so the comparisons with Yes further down come out false for it.
            QTest::newRow(qPrintable(how + ", nothing changed")) << how << false << 0;
            QTest::newRow(qPrintable(how + ", No")) << how << true << int(QMessageBox::No);
        }
        QTest::newRow("Escape, Yes") << "Escape" << true << int(QMessageBox::Yes);
        QTest::newRow("close box, Cancel") << "close box" << true << int(QMessageBox::Cancel);
    }

    void closingWithChangesAsks()
    {
        QFETCH(QString, how);
        QFETCH(bool, change);
        QFETCH(int, answer);
        // A groupware folder set by hand in the settings file stays.
        settings()->SetDovraPathTarget(QStringLiteral("/srv/dovra"));
        QPointer<MainConfigDlg> window = openWithF4();
        if (change) {
            clickIndicator(button(window->CurrentPage(), "viewMiniButton_"));
            QVERIFY(button(window->CurrentPage(), "viewMiniButton_")->isChecked());
            // Queued before the window is closed, because the question is asked and answered
            // inside the closing call itself.
            MsgBox::AnswerNext(answer);
        }
        if (how == "Close") {
            QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
        } else if (how == "Escape") {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            window->close();
        }
        // The prepared answer must have been used up; one left over would mean that the question
        // never came.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        QCOMPARE(boxes.size(), change ? 1 : 0);
        if (change) {
            QCOMPARE(boxes.first().text, MainConfigDlg::tr("Do you want to apply your changes?"));
            QCOMPARE(boxes.first().defaultButton, int(QMessageBox::Yes));
        }
        // After Cancel the window is still open with its change, and nothing is stored. The checks
        // below are for a closed window, so the test ends here and cleanup() deletes the window.
        if (answer == QMessageBox::Cancel) {
            QVERIFY(window && window->isVisible());
            QVERIFY(button(window->CurrentPage(), "viewMiniButton_")->isChecked());
            QVERIFY(!stored("GroupFeedMini").isValid());
            return;
        }
        QVERIFY(gone(window));
        // One comparison for three cases: the key exists after Yes, and is missing after No and
        // when nothing was changed.
        QCOMPARE(stored("GroupFeedMini").isValid(), answer == QMessageBox::Yes);
        QCOMPARE(stored("DovraPathTarget").toString(), QStringLiteral("/srv/dovra"));
        // The next opening shows what is stored.
        window = openWithF4();
        QCOMPARE(button(window->CurrentPage(), "viewMiniButton_")->isChecked(), answer == QMessageBox::Yes);
    }

    void languageReachesTheOpenWindows()
    {
        // Made by the test and not by the header, so it stays open when Apply closes the header's
        // window and can show that the new language reaches it.
        MainConfigDlg other;
        other.show();
        QCOMPARE(other.ApplyButton()->text(), QString("Apply"));
        QPointer<MainConfigDlg> window = openWithF4();
        QComboBox* languages = combo(window->CurrentPage(), "languageCombo_");
        QCOMPARE(languages->currentText(), QString("English"));
        // Looked up by the language code, since the visible label is written in the language's own
        // words.
        languages->setCurrentIndex(languages->findData("ko"));
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        QVERIFY(gone(window));
        QCOMPARE(GlobalConfig::instance()->GetLanguage(), QString("ko"));
        // The window left open and the main window's menu read Korean at once;
        // a language's name stays in its own words.
        QCOMPARE(other.ApplyButton()->text(), QString::fromUtf8("적용"));
        QCOMPARE(head()->findChild<QAction*>("configAction_")->text(), QString::fromUtf8("설정"));
        QCOMPARE(combo(other.Page(other.GeneralButton()), "languageCombo_")->itemText(1), QString("English"));

        // The header outlives this test and later ones compare English texts, so English is put
        // back. The test sends the signal itself, and the two checks after it confirm that the
        // open windows followed.
        GlobalConfig::instance()->SetLanguage("en");
        QVERIFY(Application::instance()->InitializeLanguage());
        emit Application::instance()->sig_languageChanged();
        QCOMPARE(other.ApplyButton()->text(), QString("Apply"));
        QCOMPARE(head()->findChild<QAction*>("configAction_")->text(), QString("Settings"));
    }

    void pageClosedDuringItsWait_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("window closed") << false;
        QTest::newRow("window deleted") << true;
    }

    void pageClosedDuringItsWait()
    {
        QFETCH(bool, deleted);
        QPointer<MainConfigDlg> window = openWithF4();
        QTest::mouseClick(window->NoticeButton(), Qt::LeftButton);
        QTRY_VERIFY(static_cast<MCPageNotice*>(window->CurrentPage())->RemindsReceived());
        // With no reply ever coming, Apply is still waiting when the request's handler closes or
        // deletes the window.
        session_.service->route("PUT", "/v3/user/alert", TestReply::never());
        // The handler keeps a QPointer, not a bare pointer, and runs while the click on Apply is
        // still being handled. After it, the code that was waiting must not touch the page again.
        onRequest(*session_.service, "PUT", "/v3/user/alert", [window, deleted] {
            if (deleted)
                delete window.data();
            else
                window->close();
        });
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        QVERIFY(gone(window));
        QVERIFY(shownTexts().isEmpty());
        // The interrupted Apply must stop there: the reminders are not sent, no box is shown, and
        // the wait cursor is taken back.
        QCOMPARE(session_.count("POST", "/v3/user/remind"), 0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void chatContentsOffReachesTheNextToast()
    {
        QPointer<MainConfigDlg> window = openWithF4();
        QTest::mouseClick(window->NoticeButton(), Qt::LeftButton);
        clickIndicator(button(window->CurrentPage(), "showChattingCheck_"));
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        QVERIFY(gone(window));
        // The list of shown toasts is static; clearing it makes the count of 1 below refer to this
        // message alone.
        NotificationCenter::ClearShownToasts();
        room_info room;
        room.team = 1;
        room.room = 2001;
        room.user = 1002;
        room.content = QStringLiteral("Lunch at noon?");
        NotificationCenter::instance()->showMessageNotify(room);
        const QList<NotificationCenter::ShownToast> toasts = NotificationCenter::ShownToasts();
        QCOMPARE(toasts.size(), 1);
        // The fixed sentence appears in place of "Lunch at noon?", so the switch took effect
        // without a restart.
        QCOMPARE(toasts.first().body, QString("You have a new message."));
        // Toasts are windows of their own and would stay on into the next test. The loop runs over
        // a list returned by value, so deleting a widget does not alter it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<NotifyDlg*>(w))
                delete w;
        }
    }

    // Last: the stores made again afterwards keep no memory of the failure.
    void unwritableSettingsAreReported()
    {
        const QString folder = QFileInfo(settings()->fileName()).absolutePath();
        const QString aside = folder + ".aside";
        QVERIFY(QDir().rename(folder, aside));
        {
            // A plain file now holds the folder's name, so the folder cannot be created again and
            // writing the settings fails. Unlike withdrawn permissions, this also works when the
            // tests run as root. The inner scope closes the file.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QPointer<MainConfigDlg> window = openWithF4();
        QTest::mouseClick(window->FileButton(), Qt::LeftButton);
        clickIndicator(button(window->CurrentPage(), "closeDownWndCheck_"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        QVERIFY(gone(window));
        const QStringList told = shownTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("The settings could not be saved:\n"), qPrintable(told.first()));
        QVERIFY(told.first().contains(settings()->fileName()));
        // The blocking file goes first, because the folder cannot be renamed back while its name
        // is taken.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(aside, folder));
        new GlobalConfig(Application::instance());
        freshSettings(this);
    }
};

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(zentro);
    // Qt reads this attribute while the application object is built, so it has to be set before
    // that.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    Application app(argc, argv);
    int result = 0;
    {
        // The scope destroys the test object, and its session with it, before the header and the
        // application go.
        TestPrefsWindow test;
        result = testkit::exec(&test, argc, argv);
    }
    // Widgets must be destroyed while the application object still exists; app itself goes only
    // when main() returns.
    delete HeadWidget::instance();
    return result;
}

#include "tst_prefswindow.moc"

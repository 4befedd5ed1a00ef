// The windows the program opens on the small screens people use, at every
// way a desktop enlarges them, on a real X display with a window manager
// (openbox, for the frames and the work area) and, where the case has one,
// a 26-pixel panel (trayer): 1280x720 at 96 dpi, 1366x768 at Text size 150 %
// and at 144 dpi (Xft.dpi), 1366x768 at QT_SCALE_FACTOR=1.5, and 1280x720 at
// 144 dpi, at Text size 150 % and at 144 dpi with QT_SCALE_FACTOR=1.5, and
// both 1280x720 and 1366x768 with the panel at 144 dpi with Text size 150 %
// and at 144 dpi with QT_SCALE_FACTOR=1.5 (two enlargements met). Each
// window the demo account opens (the main window, the sign-in, the boxes,
// the editors, Search, Profile settings, the item windows) lies, its frame
// as X has it included, inside the work area, and over the window it was
// asked from; its contents fit it (what its layout needs) and its buttons
// outside a scrolled area are whole on the screen; its drop-downs and fixed
// labels hold their words; no text is painted over another or into an
// icon; the calendar's days hold their two schedules. A window manager that
// does not frame a window in time on a loaded machine skips the row with
// its reason. With ZENTRO_FIT_SCREENSHOTS set to a folder, the screens that
// take pictures write them there.

#include "MainWindowsKit.h"
#include "TestMain.h"
#include "WindowsFitKit.h"
#include "api/records/vote_records.h"
#include "app/GlobalConfig.h"
#include "chat/RoomSearchWidget.h"
#include "chat/SearchWidget.h"
#include "common/PaintHelpers.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/FeedDetailView.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/SwitchTeamDlg.h"
#include "note/NewNoteWidget.h"
#include "note/NoteWidget.h"
#include "people/ProfileEditWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/TodoWidget.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteWidget.h"

#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace mainwindows;
using namespace windowsfit;

namespace {

const ScreenCase kScreens[] = {
    { "1280x720 with a panel", "1280x720x24", 96, 100, true, nullptr, nullptr },
    { "1366x768 at text size 150 %", "1366x768x24", 96, 150, false, nullptr, "1366x768-150" },
    { "1366x768 at 144 dpi", "1366x768x24", 144, 100, false, nullptr, nullptr },
    { "1366x768 with a panel at QT_SCALE_FACTOR=1.5", "1366x768x24", 96, 100, true, "1.5", nullptr },
    { "1280x720 with a panel at 144 dpi", "1280x720x24", 144, 100, true, nullptr, "1280x720-144" },
    { "1280x720 with a panel at text size 150 %", "1280x720x24", 96, 150, true, nullptr, nullptr },
    { "1280x720 with a panel at 144 dpi and QT_SCALE_FACTOR=1.5", "1280x720x24", 144, 100, true, "1.5",
      nullptr },
    { "1280x720 with a panel at 144 dpi and text size 150 %", "1280x720x24", 144, 150, true, nullptr,
      "1280x720-144-150" },
    { "1366x768 with a panel at 144 dpi and text size 150 %", "1366x768x24", 144, 150, true, nullptr,
      nullptr },
    { "1366x768 with a panel at 144 dpi and QT_SCALE_FACTOR=1.5", "1366x768x24", 144, 100, true, "1.5",
      nullptr },
};

// The pictures the screens that take them write: screen, window, file.
struct Picture
{
    const char* screen;
    const char* window;
    const char* file;
};

const Picture kPictures[] = {
    { "1366x768-150", "main window", "fit-main-window" },
    { "1366x768-150", "settings", "fit-settings" },
    { "1366x768-150", "new to-do", "fit-todo-editor" },
    { "1366x768-150", "new vote", "fit-vote-editor" },
    { "1280x720-144", "main window", "fit-main-window" },
    { "1280x720-144", "calendar", "fit-calendar" },
    { "1280x720-144-150", "main window", "fit-main-window" },
    { "1280x720-144-150", "sign-in", "fit-sign-in" },
    { "1280x720-144-150", "schedule editor", "fit-schedule-editor" },
    { "1280x720-144-150", "to-do box", "fit-todo-box" },
    { "1280x720-144-150", "vote box", "fit-vote-box" },
};

const ScreenCase& currentCase()
{
    return windowsfit::currentCase(kScreens);
}

// The shown window of the class, if one shows.
template<class Window> QWidget* shownOne()
{
    return shownWindow<Window>();
}

using Opener = std::function<QWidget*()>;

// The windows a window is asked from, by the rows that open it from one:
// it opens over that window (centred on it, as far as the screen lets it).
QWidget* askedFrom(const QString& window)
{
    if (window == QLatin1String("new vote"))
        return shownWindow<ChattingDlg>();
    if (window == QLatin1String("new post") || window == QLatin1String("search")
        || window == QLatin1String("profile settings"))
        return MainWindow::instance();
    if (window == QLatin1String("new to-do"))
        return shownWindow<TodoBox>();
    if (window == QLatin1String("schedule editor"))
        return shownWindow<ScheduleDlg>();
    return nullptr;
}

} // namespace

class TestWindowsFit : public QObject
{
    Q_OBJECT
private:
    screenshots::DemoSetup setup_;
    QRect area_;
    QRect xArea_;

    // Every window but the main one closed, a composer's question answered.
    static void closeAll() { closeAllBut(MainWindow::instance()); }

    void saveScreen(const QString& window)
    {
        const QString folder = qEnvironmentVariable("ZENTRO_FIT_SCREENSHOTS");
        const char* suffix = currentCase().pictures;
        const Picture* picture
            = std::find_if(std::begin(kPictures), std::end(kPictures), [&](const Picture& p) {
                  return suffix && qstrcmp(p.screen, suffix) == 0 && window == QLatin1String(p.window);
              });
        if (folder.isEmpty() || picture == std::end(kPictures))
            return;
        saveScreenPicture(folder, picture->file, suffix);
    }

    static QHash<QString, Opener> openers()
    {
        const auto fromChat = [](const std::function<QWidget*(ChattingDlg*)>& then) {
            return [then] {
                QPointer<ChattingDlg> chat = standingStill(openChat());
                return chat ? then(chat) : static_cast<QWidget*>(nullptr);
            };
        };
        return {
            { "main window", [] { return MainWindow::instance(); } },
            { "sign-in",
              [] {
                  LoginDlg* login = LoginDlg::instance();
                  login->show();
                  return shownOne<LoginDlg>();
              } },
            { "settings", [] { return openSettings(); } },
            { "profile settings",
              [] {
                  standingStill(MainWindow::instance());
                  HeadWidget::instance()->ShowProfileEdit(kTeam);
                  return shownOne<ProfileEditWidget>();
              } },
            { "search",
              [] {
                  standingStill(MainWindow::instance());
                  HeadWidget::instance()->ShowSearch(false, QString(), kTeam);
                  return shownOne<SearchWidget>();
              } },
            { "team panel",
              [] {
                  HeadWidget::instance()->ShowTeamSwitch();
                  return shownOne<SwitchTeamDlg>();
              } },
            { "chat window", [] { return openChat(); } },
            { "room search", fromChat([](ChattingDlg* chat) {
                  chat->OnRoomSearchAction();
                  return shownOne<RoomSearchWidget>();
              }) },
            { "file box", [] { return openFileBox(); } },
            { "note box", [] { return openNoteBox(); } },
            { "a note",
              [] {
                  HeadWidget::instance()->ShowNote(1);
                  return shownOne<NoteWidget>();
              } },
            { "new note",
              [] {
                  HeadWidget::instance()->ShowNewNote(kTeam, { kMina }, {}, {}, 0, nullptr);
                  return shownOne<NewNoteWidget>();
              } },
            { "new post",
              [] {
                  standingStill(MainWindow::instance());
                  MainWindow::instance()->OpenNewFeedDialog();
                  return shownOne<AddNewFeedDlg>();
              } },
            { "a post",
              [] {
                  HeadWidget::instance()->ShowFeedDetail(9002, 0, false);
                  QPointer<FeedDetailView> post = shownWindow<FeedDetailView>();
                  screenshots::waitFor([&] { return !post || post->IsLoaded(); });
                  testkit::waitClientQuiet();
                  return static_cast<QWidget*>(post.data());
              } },
            { "calendar",
              [] {
                  HeadWidget::instance()->OnScheduleAction();
                  return shownOne<ScheduleDlg>();
              } },
            { "calendar, the week", [] { return openCalendarWeek(); } },
            { "schedule editor",
              [] {
                  QPointer<ScheduleDlg> calendar = standingStill(openCalendarWeek());
                  if (!calendar)
                      return static_cast<QWidget*>(nullptr);
                  calendar->AddButton()->click();
                  return shownOne<NewScheduleDlg>();
              } },
            { "a schedule",
              [] {
                  HeadWidget::instance()->ShowScheduleDetail(kTeam, 7001, QDate(2026, 12, 14));
                  return shownOne<ScheduleDetailDlg>();
              } },
            { "to-do box", [] { return openTodoBox(); } },
            { "a to-do",
              [] {
                  HeadWidget::instance()->ShowTodo(kTeam, 8001);
                  return shownOne<TodoWidget>();
              } },
            { "new to-do",
              [] {
                  QPointer<TodoBox> todos = standingStill(openTodoBox());
                  auto* add
                      = todos ? todos->findChild<QAbstractButton*>(QStringLiteral("addButton_")) : nullptr;
                  if (!add)
                      return static_cast<QWidget*>(nullptr);
                  add->click();
                  return shownOne<AddNewTodoDlg>();
              } },
            { "vote box", [] { return openVoteBox(); } },
            { "a vote",
              [] {
                  vote_info vote;
                  vote.voteSeq = 1;
                  vote.team = kTeam;
                  HeadWidget::instance()->ShowVote(vote);
                  return shownOne<VoteWidget>();
              } },
            { "new vote", fromChat([](ChattingDlg* chat) {
                  chat->OnVoteButtonClicked();
                  return shownOne<NewVoteDlg>();
              }) },
        };
    }

private slots:
    void initTestCase()
    {
        const ScreenCase& screen = currentCase();
        ScheduleDlg::SetTodaySource([] { return QDate(2026, 12, 16); });
        // As the program starts: the screen's dpi, then the text size chosen.
        applyScreenScale(screen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(setup_.start());
        GlobalConfig::instance()->SetTextScale(screen.textScale);
        QVERIFY(signedIn());
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
        verifyWorkArea(screen, &xArea_);
    }

    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        const char* windows[] = { "main window",     "sign-in",    "settings",    "profile settings",
                                  "search",          "team panel", "chat window", "room search",
                                  "file box",        "note box",   "a note",      "new note",
                                  "new post",        "a post",     "calendar",    "calendar, the week",
                                  "schedule editor", "a schedule", "to-do box",   "a to-do",
                                  "new to-do",       "vote box",   "a vote",      "new vote" };
        for (const char* window : windows)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(currentCase().name, window)))
                << QString::fromLatin1(window);
    }

    void windowFitsTheScreen()
    {
        QFETCH(QString, window);
        static const QHash<QString, Opener> all = openers();
        QVERIFY(all.contains(window));
        closeAll();
        QPointer<QWidget> shown = all.value(window)();
        QVERIFY2(shown, "the window did not show");
        XWindowFacts facts;
        if (const QString skip = waitForFrame(shown, xArea_, &facts); !skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(shown);
        verifyFits(shown, facts, area_, xArea_);
        if (QTest::currentTestFailed())
            return;
        // The month's days hold their two schedules (3 December), not "See
        // more", at one enlargement; enlarged twice over (2.25 times on a
        // 720- or 768-pixel screen) a day's cell is as high as its date and
        // one schedule's row, and "See more" tells of the second.
        if (window == QLatin1String("calendar") && DpiScaleFactor() < 2.0f) {
            // Once the month's schedules are in and laid out.
            const auto bothShown = [&] {
                if (!shown)
                    return false;
                const QList<PaintedBox> month = paintedBoxes(shown).texts;
                const auto paintedStart = [&](const QString& start) {
                    return std::any_of(month.cbegin(), month.cend(),
                                       [&](const PaintedBox& b) { return b.text.startsWith(start); });
                };
                return paintedStart(QStringLiteral("2:00 PM")) && paintedStart(QStringLiteral("3:00 PM"));
            };
            QVERIFY2(QTest::qWaitFor(bothShown, 15000),
                     "3 December shows \"See more\" instead of its two schedules");
        }
        if (QPointer<QWidget> asking = askedFrom(window); asking && asking != shown) {
            const XWindowFacts over = xWindowFacts(asking->winId());
            QVERIFY(over.framed);
            const QRect expected = centredInside(facts.outer.size(), over.outer.center(), xArea_);
            const QPoint off = facts.outer.center() - expected.center();
            QVERIFY2(qAbs(off.x()) <= qMax(8, over.outer.width() / 10)
                         && qAbs(off.y()) <= qMax(8, over.outer.height() / 10),
                     qPrintable(QStringLiteral("frame %1, not over %2 (%3)")
                                    .arg(rectText(facts.outer), rectText(over.outer), widgetName(asking))));
        }
        // The room search's painted button holds its words.
        if (auto* total = shown->findChild<QPushButton*>(QStringLiteral("totalButton_"))) {
            const int text
                = TextBoundingRectBySize(9, false, QRect(0, 0, 10000, 100), Qt::AlignCenter, total->text())
                      .width();
            QVERIFY2(
                text < total->width(),
                qPrintable(
                    QStringLiteral("\"%1\": %2 px in %3").arg(total->text()).arg(text).arg(total->width())));
        }
        saveScreen(window);
    }

    void cleanupTestCase() { closeAll(); }
};

int main(int argc, char** argv)
{
    if (!XvfbDisplay::IsPrivateDisplayChild())
        return runEveryScreen(argc, argv, kScreens);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    testkit::installEnglish();
    TestWindowsFit test;
    return testkit::exec(&test, argc, argv);
}

#include "tst_windowsfit.moc"

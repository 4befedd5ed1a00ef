// The windows the program opens on the small screens people use, at every
// way a desktop enlarges them, on a real X display with a window manager
// (openbox, for the frames and the work area) and, where the case has one,
// a 26-pixel panel (trayer): 1280x720 at 96 dpi, 1366x768 at Text size 150 %
// and at 144 dpi (Xft.dpi), 1366x768 at QT_SCALE_FACTOR=1.5, and 1280x720 at
// 144 dpi, at Text size 150 % and at 144 dpi with QT_SCALE_FACTOR=1.5. Each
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

#include "../support/XvfbDisplay.h"
#include "MainWindowsKit.h"
#include "PaintedTexts.h"
#include "TestMain.h"
#include "api/records/vote_records.h"
#include "app/GlobalConfig.h"
#include "chat/RoomSearchWidget.h"
#include "chat/SearchWidget.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/WindowHelpers.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/FeedDetailView.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/CoachMarkWidget.h"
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
#include "widgets/MsgBox.h"
#include "widgets/QSkinComboBox.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace mainwindows;

namespace {

// One screen people use.
struct ScreenCase
{
    const char* name;
    const char* screen;
    int dpi; // the server's and Xft.dpi
    int textScale;
    bool panel;
    const char* qtScale; // QT_SCALE_FACTOR, or none
    const char* pictures; // the screenshots' suffix, or none
};

const ScreenCase kScreens[] = {
    { "1280x720 with a panel", "1280x720x24", 96, 100, true, nullptr, nullptr },
    { "1366x768 at text size 150 %", "1366x768x24", 96, 150, false, nullptr, "1366x768-150" },
    { "1366x768 at 144 dpi", "1366x768x24", 144, 100, false, nullptr, nullptr },
    { "1366x768 with a panel at QT_SCALE_FACTOR=1.5", "1366x768x24", 96, 100, true, "1.5", nullptr },
    { "1280x720 with a panel at 144 dpi", "1280x720x24", 144, 100, true, nullptr, "1280x720-144" },
    { "1280x720 with a panel at text size 150 %", "1280x720x24", 96, 150, true, nullptr, nullptr },
    { "1280x720 with a panel at 144 dpi and QT_SCALE_FACTOR=1.5", "1280x720x24", 144, 100, true, "1.5",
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
    { "1366x768-150", "main window", "fit-main-window" }, { "1366x768-150", "settings", "fit-settings" },
    { "1366x768-150", "new to-do", "fit-todo-editor" },   { "1366x768-150", "new vote", "fit-vote-editor" },
    { "1280x720-144", "main window", "fit-main-window" }, { "1280x720-144", "calendar", "fit-calendar" },
};

const char kCaseVariable[] = "ZENTRO_FIT_SCREEN";
constexpr int kPanelHeight = 26;
// How long a window manager on a loaded machine may take to frame a window
// before the row is skipped as not measurable; once one did not in time,
// the screen's later rows wait less, so that the run ends in its time.
constexpr int kFrameWaitMs = 60000;
constexpr int kFrameWaitAfterSkipMs = 15000;

const ScreenCase& currentCase()
{
    const int index = qBound(0, qEnvironmentVariableIntValue(kCaseVariable), int(std::size(kScreens)) - 1);
    return kScreens[index];
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A program run to its end on this display: its output, empty when it
// failed.
QByteArray runOnDisplay(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(3000);
        return QByteArray();
    }
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The numbers after the "=" of an xprop line.
QList<int> propertyNumbers(const QByteArray& out)
{
    QList<int> numbers;
    const int equals = out.indexOf('=');
    if (equals < 0)
        return numbers;
    for (const QByteArray& part : out.mid(equals + 1).split(',')) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return QList<int>();
        numbers << n;
    }
    return numbers;
}

// The window as X has it, in the screen's own pixels: the client window
// and the frame the window manager announced round it (none until it has
// managed the window).
struct XWindowFacts
{
    bool framed = false;
    QRect client;
    QRect outer;
};

XWindowFacts xWindowFacts(WId id)
{
    XWindowFacts facts;
    const QList<int> extents = propertyNumbers(
        runOnDisplay(QStringLiteral("xprop"),
                     { QStringLiteral("-id"), QString::number(id), QStringLiteral("_NET_FRAME_EXTENTS") }));
    if (extents.size() != 4)
        return facts;
    const QString info = QString::fromLatin1(
        runOnDisplay(QStringLiteral("xwininfo"), { QStringLiteral("-id"), QString::number(id) }));
    const auto value = [&](const char* key) {
        const QRegularExpression line(QLatin1String(key) + QStringLiteral(":\\s*(-?\\d+)"));
        const QRegularExpressionMatch m = line.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = value("Absolute upper-left X");
    const int y = value("Absolute upper-left Y");
    const int width = value("Width");
    const int height = value("Height");
    if (x == INT_MIN || y == INT_MIN || width <= 0 || height <= 0)
        return facts;
    facts.framed = true;
    facts.client = QRect(x, y, width, height);
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    facts.outer = facts.client.marginsAdded(QMargins(extents[0], extents[2], extents[1], extents[3]));
    return facts;
}

// The work area the window manager gives windows, in the screen's pixels.
QRect xWorkArea()
{
    const QList<int> area = propertyNumbers(
        runOnDisplay(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA") }));
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// The part of the widget its ancestors up to the window leave visible, in
// the window's coordinates.
QRect visibleRectIn(QWidget* widget, QWidget* window)
{
    if (widget == window)
        return window->rect();
    QRect visible(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        visible &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return visible & window->rect();
}

// Whether the widget lies inside a scrolled area of its window: reached by
// scrolling, it may be outside the screen.
bool insideScrolledArea(QWidget* widget, QWidget* window)
{
    for (QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w);
            area && area->viewport()->isAncestorOf(widget))
            return true;
    }
    return false;
}

// One text or picture as a widget of the window paints it, in the window's
// coordinates, cut to what its ancestors show; with the shapes it stands
// on.
struct PaintedBox
{
    QString text; // empty for a picture
    QRectF box;
    QWidget* widget;
    int order; // in its widget's painting
};

struct PaintedWindow
{
    QList<PaintedBox> texts;
    QList<PaintedBox> pictures;
    QList<PaintedBox> grounds;
};

PaintedWindow paintedBoxes(QWidget* window)
{
    PaintedWindow painted;
    const int dpi = window->logicalDpiY();
    // Guarded: a paint may let a widget go.
    QList<QPointer<QWidget>> widgets { window };
    for (QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QPointer<QWidget>& widget : qAsConst(widgets)) {
        if (!widget || widget->window() != window || (widget != window && !widget->isVisibleTo(window)))
            continue;
        const QRect visible = visibleRectIn(widget, window);
        if (visible.isEmpty())
            continue;
        // The widget alone: its children are rows of their own.
        PaintedTexts device(widget->size(), dpi);
        widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        const QPoint offset = widget->mapTo(window, QPoint(0, 0));
        for (int i = 0; i < device.marks.size(); ++i) {
            const PaintedTexts::Mark& mark = device.marks.at(i);
            const QRectF box = mark.box.translated(offset) & QRectF(visible);
            if (box.isEmpty())
                continue;
            if (mark.kind == PaintedTexts::Mark::Text) {
                if (!device.texts.at(mark.text).trimmed().isEmpty())
                    painted.texts << PaintedBox { device.texts.at(mark.text), box, widget, i };
            } else {
                (mark.kind == PaintedTexts::Mark::Picture ? painted.pictures : painted.grounds)
                    << PaintedBox { QString(), box, widget, i };
            }
        }
    }
    return painted;
}

QString widgetName(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString placeText(const PaintedBox& p)
{
    const QString what
        = p.text.isEmpty() ? QStringLiteral("a picture") : QLatin1Char('"') + p.text + QLatin1Char('"');
    return QStringLiteral("%1 (%2 in %3) at %4")
        .arg(what, widgetName(p.widget),
             rectText(QRect(p.widget->mapTo(p.widget->window(), QPoint()), p.widget->size())),
             rectText(p.box.toRect()));
}

// More than the pixel rounding gives of one box on the other.
bool meet(const QRectF& a, const QRectF& b, qreal slack)
{
    const QRectF common = a & b;
    return common.width() > slack && common.height() > slack;
}

// Two painted texts over one another, or a text running into a picture
// (an icon): the ink of one on the other's. One text painted twice where it
// stands (a shadow) is not that; nor a text on a picture or shape that
// holds it whole, painted between the picture and the text (its ground: a
// button's skin, a card, a count's badge over an icon).
QString overlappingTexts(const PaintedWindow& painted)
{
    // A first-run hint stands over the window's contents on purpose (its own
    // layer, closed with its button): its texts are weighed against its own.
    const auto layer = [](QWidget* widget) -> QWidget* {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (qobject_cast<CoachMarkWidget*>(w))
                return w;
        }
        return nullptr;
    };
    const QList<PaintedBox>& texts = painted.texts;
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const PaintedBox& a = texts.at(i);
            const PaintedBox& b = texts.at(j);
            if (layer(a.widget) != layer(b.widget) || !meet(a.box, b.box, 1.0))
                continue;
            if (a.text == b.text && (a.box.topLeft() - b.box.topLeft()).manhattanLength() <= 3.0)
                continue;
            return placeText(a) + QStringLiteral(" and ") + placeText(b);
        }
    }
    const auto onItsGround = [&](const PaintedBox& text, const PaintedBox& picture) {
        if (picture.box.contains(text.box))
            return true;
        for (const QList<PaintedBox>* list : { &painted.grounds, &painted.pictures }) {
            for (const PaintedBox& ground : *list) {
                if (ground.widget == text.widget && ground.order > picture.order && ground.order < text.order
                    && ground.box.contains(text.box))
                    return true;
            }
        }
        return false;
    };
    for (const PaintedBox& text : texts) {
        for (const PaintedBox& picture : painted.pictures) {
            if (layer(text.widget) == layer(picture.widget) && meet(text.box, picture.box, 2.0)
                && !onItsGround(text, picture))
                return placeText(text) + QStringLiteral(" on ") + placeText(picture);
        }
    }
    return QString();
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

// The window another is asked from, once the window manager has framed it
// and it stands still: on a loaded machine it may still be on its way to
// where it is placed (over its own parent) when the next is asked for, and
// the next then opens over where it was.
template<class Window> Window* standingStill(Window* window)
{
    QPointer<Window> kept = window;
    if (!kept || !QTest::qWaitForWindowExposed(kept, kFrameWaitMs))
        return kept;
    testkit::waitClientQuiet();
    QRect last;
    int still = 0;
    QElapsedTimer waited;
    waited.start();
    while (kept && still < 3 && waited.elapsed() < kFrameWaitMs) {
        const XWindowFacts facts = xWindowFacts(kept->winId());
        still = facts.framed && facts.outer == last ? still + 1 : 0;
        last = facts.outer;
        QTest::qWait(100);
    }
    return kept;
}

// Where a window of that outer size stands centred on the point, moved
// into the area as far as it must.
QRect centredInside(const QSize& size, const QPoint& centre, const QRect& area)
{
    QRect r(QPoint(0, 0), size);
    r.moveCenter(centre);
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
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
    static void closeAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != MainWindow::instance() && w->isVisible() && !qobject_cast<QMenu*>(w)
                && w->windowType() != Qt::ToolTip) {
                MsgBox::AnswerNext(QMessageBox::Yes);
                w->close();
                MsgBox::ClearPendingAnswers();
            }
        }
        // The windows that go on closing are gone before the next opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testkit::waitClientQuiet();
    }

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
        // After the window's first paints.
        QTest::qWait(500);
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QLatin1String(picture->file) + QLatin1Char('-')
                                                   + QLatin1String(suffix) + QStringLiteral(".png"));
        const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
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
        InitDpiScale();
        // What the program and Qt enlarge together: the larger of the two.
        const double qtScale = screen.qtScale ? QByteArray(screen.qtScale).toDouble() : 1.0;
        QCOMPARE(qRound(DpiScaleFactor() * QGuiApplication::primaryScreen()->devicePixelRatio() * 96),
                 qRound(qMax(double(screen.dpi), 96 * qtScale)));
        MultiplyDpiFactor(screen.textScale);
        AppFont::SetTextScale(screen.textScale);
        FitEveryWindowToScreen();
        QVERIFY(setup_.start());
        GlobalConfig::instance()->SetTextScale(screen.textScale);
        QVERIFY(signedIn());
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
        xArea_ = xWorkArea();
        QVERIFY(!xArea_.isEmpty());
        if (screen.panel) {
            const QSize full = QGuiApplication::primaryScreen()->size()
                * QGuiApplication::primaryScreen()->devicePixelRatio();
            QCOMPARE(xArea_.height(), full.height() - kPanelHeight);
        }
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
        static int frameWaitMs = kFrameWaitMs;
        if (!QTest::qWaitForWindowExposed(shown, frameWaitMs) && shown) {
            frameWaitMs = kFrameWaitAfterSkipMs;
            QSKIP("the window manager did not map the window in time (a loaded machine)");
        }
        QVERIFY(shown);
        // What the user sees is X's: the frame the window manager announced
        // round the window, once it has managed it.
        const WId id = shown->winId();
        XWindowFacts facts;
        QElapsedTimer waited;
        waited.start();
        while (!(facts = xWindowFacts(id)).framed && shown && waited.elapsed() < frameWaitMs)
            QTest::qWait(100);
        QVERIFY(shown);
        if (!facts.framed) {
            frameWaitMs = kFrameWaitAfterSkipMs;
            QSKIP("the window manager did not frame the window in time (a loaded machine)");
        }
        testkit::waitClientQuiet();
        // Placed again once the program knows the frame.
        (void)QTest::qWaitFor(
            [&] {
                facts = shown ? xWindowFacts(id) : XWindowFacts();
                return !shown || (facts.framed && xArea_.contains(facts.outer));
            },
            15000);
        QVERIFY(shown);
        QVERIFY2(xArea_.contains(facts.outer),
                 qPrintable(QStringLiteral("frame %1 outside %2 (minimum %3x%4, Qt's frame %5)")
                                .arg(rectText(facts.outer), rectText(xArea_))
                                .arg(shown->minimumWidth())
                                .arg(shown->minimumHeight())
                                .arg(rectText(shown->frameGeometry()))));
        const QString overlap = overlappingTexts(paintedBoxes(shown));
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        // The month's days hold their two schedules (3 December), not "See more".
        if (window == QLatin1String("calendar")) {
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
        // What the window's layout needs: smaller, the window cuts its
        // contents instead of giving way (a list narrower, a form scrolled).
        if (QLayout* layout = shown->layout()) {
            const QSize needed = layout->totalMinimumSize();
            QVERIFY2(needed.width() <= shown->width() && needed.height() <= shown->height(),
                     qPrintable(QStringLiteral("the contents need %1x%2 in %3x%4")
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(shown->width())
                                    .arg(shown->height())));
        }
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(shown) || button->window() != shown || insideScrolledArea(button, shown))
                continue;
            const QRect inWindow(button->mapTo(shown, QPoint(0, 0)), button->size());
            const QRect r(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(visibleRectIn(button, shown) == inWindow && area_.contains(r),
                     qPrintable(QStringLiteral("%1 \"%2\" at %3 cut or outside %4 (window %5)")
                                    .arg(widgetName(button), button->text(), rectText(r), rectText(area_),
                                         rectText(shown->geometry()))));
        }
        // Words cut by a width of the 96-dpi design: a drop-down's closed
        // text against its arrow, a label of the form's fixed column, the
        // room search's painted button.
        for (QSkinComboBox* box : shown->findChildren<QSkinComboBox*>()) {
            if (!box->isVisibleTo(shown))
                continue;
            const int text = box->fontMetrics().horizontalAdvance(box->currentText());
            QVERIFY2(text <= box->TextRect().width()
                         && box->TextRect().left() + text < box->ArrowRect().left(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                    .arg(box->objectName(), box->currentText())
                                    .arg(text)
                                    .arg(box->TextRect().width())));
        }
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(shown) || label->wordWrap() || label->text().isEmpty()
                || label->minimumWidth() != label->maximumWidth() || label->textFormat() == Qt::RichText
                || Qt::mightBeRichText(label->text()))
                continue;
            const int text = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(text <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(text)
                                    .arg(label->contentsRect().width())));
        }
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

namespace {

// A window manager that ends (one that found a new server not yet ready
// ends at once) is started again; it then manages the windows already
// shown.
class WindowManager
{
public:
    explicit WindowManager(const QProcessEnvironment& env) { process_.setProcessEnvironment(env); }
    ~WindowManager() { Stop(); }

    bool Start()
    {
        process_.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
        return process_.waitForStarted(5000);
    }
    // Started again when it ended; false when it could not be.
    bool KeepRunning()
    {
        if (process_.state() != QProcess::NotRunning)
            return true;
        qWarning("openbox ended (%d): started again", process_.exitCode());
        return Start();
    }
    QByteArray Errors() { return process_.readAllStandardError(); }
    void Stop() { stopProcess(process_); }

    static void stopProcess(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }

private:
    QProcess process_;
};

// Runs the test once on a display of each screen: its own server, window
// manager and, where the case has one, panel.
int runEveryScreen(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList missing = XvfbDisplay::Missing(
        { QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
          QStringLiteral("xprop"), QStringLiteral("xdotool"), QStringLiteral("xwininfo") });
    if (!missing.isEmpty()) {
        qWarning("%s needed (scripts/deps installs them); skipped", qPrintable(missing.join(", ")));
        return 77;
    }
    int failed = 0;
    int measured = 0;
    // A desktop that a loaded machine does not set up in time leaves its
    // screen unmeasured, with the reason; it fails nothing.
    const auto unmeasured = [](const ScreenCase& screen, const QString& why) {
        qWarning("%s: skipped, %s", screen.name, qPrintable(why));
    };
    // One screen alone when the variable names it (a run by hand).
    const bool one = qEnvironmentVariableIsSet(kCaseVariable);
    for (int index = 0; index < int(std::size(kScreens)); ++index) {
        if (one && index != qEnvironmentVariableIntValue(kCaseVariable))
            continue;
        const ScreenCase& screen = kScreens[index];
        XvfbDisplay display;
        if (!display.StartWith({ QStringLiteral("-screen"), QStringLiteral("0"), QLatin1String(screen.screen),
                                 QStringLiteral("-dpi"), QString::number(screen.dpi) })) {
            unmeasured(screen, display.Error());
            continue;
        }
        const QProcessEnvironment env = display.Environment();
        // Xft.dpi as a desktop sets it, in the server's resources.
        const auto setDpi = [&] {
            return display.Run(QStringLiteral("xprop"),
                               { QStringLiteral("-root"), QStringLiteral("-f"),
                                 QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
                                 QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                                 QStringLiteral("Xft.dpi:\t%1\n").arg(screen.dpi) },
                               20000)
                == 0;
        };
        if (screen.dpi != 96 && !QTest::qWaitFor(setDpi, 60000)) {
            unmeasured(screen, QStringLiteral("the server's resources could not be set"));
            continue;
        }
        WindowManager manager(env);
        QProcess panel;
        const auto stop = qScopeGuard([&] {
            WindowManager::stopProcess(panel);
            manager.Stop();
        });
        if (!manager.Start()) {
            unmeasured(screen, QStringLiteral("openbox did not start"));
            continue;
        }
        // The work area is the window manager's: once it is there, it runs.
        const auto workArea = [&] {
            QByteArray out;
            display.Run(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA") },
                        5000, &out);
            return out;
        };
        if (!QTest::qWaitFor([&] { return manager.KeepRunning() && workArea().contains("= 0, 0,"); },
                             120000)) {
            unmeasured(screen,
                       QStringLiteral("openbox gave no work area: ")
                           + QString::fromLocal8Bit(manager.Errors()));
            continue;
        }
        if (screen.panel) {
            panel.setProcessEnvironment(env);
            panel.start(QStringLiteral("trayer"),
                        { QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--SetDockType"),
                          QStringLiteral("true"), QStringLiteral("--SetPartialStrut"), QStringLiteral("true"),
                          QStringLiteral("--height"), QString::number(kPanelHeight) });
            const QByteArray reserved
                = QStringLiteral("= 0, 0, %1, %2")
                      .arg(QString::fromLatin1(screen.screen).section('x', 0, 0))
                      .arg(QString::fromLatin1(screen.screen).section('x', 1, 1).toInt() - kPanelHeight)
                      .toLatin1();
            if (!QTest::qWaitFor([&] { return manager.KeepRunning() && workArea().contains(reserved); },
                                 120000)) {
                unmeasured(screen,
                           QStringLiteral("the panel reserved no room: ") + QString::fromLatin1(workArea()));
                continue;
            }
        }
        QProcessEnvironment childEnv = env;
        childEnv.insert(QStringLiteral("ZENTRO_PRIVATE_DISPLAY_CHILD"), QStringLiteral("1"));
        childEnv.insert(QLatin1String(kCaseVariable), QString::number(index));
        childEnv.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
        childEnv.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        childEnv.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (screen.qtScale)
            childEnv.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(screen.qtScale));
        QProcess child;
        child.setProcessEnvironment(childEnv);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        // The manager is kept running while the windows are looked at.
        QElapsedTimer ran;
        ran.start();
        while (!child.waitForFinished(200)) {
            if (child.state() == QProcess::NotRunning)
                break;
            manager.KeepRunning();
            if (ran.elapsed() > 400000) {
                qWarning("the run on %s did not end in time", screen.name);
                child.kill();
                child.waitForFinished(5000);
                return 4;
            }
        }
        // Every row skipped (77): nothing measured there.
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 77)
            continue;
        ++measured;
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failed;
    }
    if (measured == 0)
        return 77;
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!XvfbDisplay::IsPrivateDisplayChild())
        return runEveryScreen(argc, argv);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    testkit::installEnglish();
    TestWindowsFit test;
    return testkit::exec(&test, argc, argv);
}

#include "tst_windowsfit.moc"

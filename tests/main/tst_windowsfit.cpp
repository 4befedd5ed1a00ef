// The windows of a fixed or minimum size on the small screens people use,
// on a real X display with a window manager (openbox, for the frames and
// the work area) and a panel (trayer): 1280x720 at 96 dpi with a 26-pixel
// panel, 1366x768 at Text size 150 %, 1366x768 at 144 dpi (Xft.dpi). Each
// window the demo account opens lies, its frame included, inside the
// screen's available area, and its buttons outside a scrolled area are on
// the screen. With ZENTRO_FIT_SCREENSHOTS set to a folder the run at 150 %
// writes the screen with the main window, Settings, New vote and New to-do.

#include "../support/XvfbDisplay.h"
#include "MainWindowsKit.h"
#include "TestMain.h"
#include "app/GlobalConfig.h"
#include "chat/RoomSearchWidget.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "note/NewNoteWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "vote/NewVoteDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinComboBox.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace mainwindows;

namespace {

// One screen people use.
struct ScreenCase
{
    const char* name;
    const char* screen;
    int dpi;
    int textScale;
    bool panel;
};

const ScreenCase kScreens[] = {
    { "1280x720 with a panel", "1280x720x24", 96, 100, true },
    { "1366x768 at text size 150 %", "1366x768x24", 96, 150, false },
    { "1366x768 at 144 dpi", "1366x768x24", 144, 100, false },
};

const char kCaseVariable[] = "ZENTRO_FIT_SCREEN";

const ScreenCase& currentCase()
{
    const int index = qBound(0, qEnvironmentVariableIntValue(kCaseVariable), int(std::size(kScreens)) - 1);
    return kScreens[index];
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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

// The shown window of the class, if one shows.
template<class Window> QWidget* shownOne()
{
    return shownWindow<Window>();
}

using Opener = std::function<QWidget*()>;

} // namespace

class TestWindowsFit : public QObject
{
    Q_OBJECT
private:
    screenshots::DemoSetup setup_;
    QRect area_;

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

    void saveScreen(const char* name)
    {
        const QString folder = qEnvironmentVariable("ZENTRO_FIT_SCREENSHOTS");
        if (folder.isEmpty() || currentCase().textScale != 150)
            return;
        QTest::qWait(500);
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"));
        const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    }

private slots:
    void initTestCase()
    {
        const ScreenCase& screen = currentCase();
        // As the program starts: the screen's dpi, then the text size chosen.
        InitDpiScale();
        QCOMPARE(qRound(DpiScaleFactor() * 96), screen.dpi);
        MultiplyDpiFactor(screen.textScale);
        AppFont::SetTextScale(screen.textScale);
        QVERIFY(setup_.start());
        GlobalConfig::instance()->SetTextScale(screen.textScale);
        QVERIFY(signedIn());
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
        if (screen.panel)
            QCOMPARE(area_.height(), QGuiApplication::primaryScreen()->geometry().height() - 26);
    }

    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        const char* windows[]
            = { "main window", "settings",        "chat window", "room search", "note box", "new note",
                "schedule",    "schedule editor", "to-do box",   "new to-do",   "vote box", "new vote" };
        for (const char* window : windows)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(currentCase().name, window)))
                << QString::fromLatin1(window);
    }

    void windowFitsTheScreen()
    {
        QFETCH(QString, window);
        const QHash<QString, Opener> openers {
            { "main window", [] { return MainWindow::instance(); } },
            { "settings", [] { return openSettings(); } },
            { "chat window", [] { return openChat(); } },
            { "room search",
              [] {
                  QPointer<ChattingDlg> chat = openChat();
                  if (!chat)
                      return static_cast<QWidget*>(nullptr);
                  chat->OnRoomSearchAction();
                  return shownOne<RoomSearchWidget>();
              } },
            { "note box", [] { return openNoteBox(); } },
            { "new note",
              [] {
                  HeadWidget::instance()->ShowNewNote(kTeam, { kMina }, {}, {}, 0, nullptr);
                  return shownOne<NewNoteWidget>();
              } },
            { "schedule", [] { return openCalendarWeek(); } },
            { "schedule editor",
              [] {
                  QPointer<ScheduleDlg> calendar = openCalendarWeek();
                  if (!calendar)
                      return static_cast<QWidget*>(nullptr);
                  calendar->AddButton()->click();
                  return shownOne<NewScheduleDlg>();
              } },
            { "to-do box", [] { return openTodoBox(); } },
            { "new to-do",
              [] {
                  QPointer<TodoBox> todos = openTodoBox();
                  auto* add
                      = todos ? todos->findChild<QAbstractButton*>(QStringLiteral("addButton_")) : nullptr;
                  if (!add)
                      return static_cast<QWidget*>(nullptr);
                  add->click();
                  return shownOne<AddNewTodoDlg>();
              } },
            { "vote box", [] { return openVoteBox(); } },
            { "new vote",
              [] {
                  QPointer<ChattingDlg> chat = openChat();
                  if (!chat)
                      return static_cast<QWidget*>(nullptr);
                  chat->OnVoteButtonClicked();
                  return shownOne<NewVoteDlg>();
              } },
        };
        closeAll();
        QPointer<QWidget> shown = openers.value(window)();
        QVERIFY2(shown, "the window did not show");
        QVERIFY(QTest::qWaitForWindowExposed(shown, 30000));
        // The window manager has framed and placed it.
        QTRY_VERIFY_WITH_TIMEOUT(!shown || shown->frameGeometry() != shown->geometry(), 30000);
        testkit::waitClientQuiet();
        QVERIFY(shown);
        // Placed again once the frame is known.
        (void)QTest::qWaitFor([&] { return !shown || area_.contains(shown->frameGeometry()); }, 12000);
        QVERIFY(shown);
        const QRect frame = shown->frameGeometry();
        QVERIFY2(area_.contains(frame),
                 qPrintable(QStringLiteral("frame %1 outside %2 (minimum %3x%4)")
                                .arg(rectText(frame), rectText(area_))
                                .arg(shown->minimumWidth())
                                .arg(shown->minimumHeight())));
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(shown) || insideScrolledArea(button, shown))
                continue;
            const QRect r(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(
                area_.contains(r),
                qPrintable(QStringLiteral("%1 \"%2\" at %3 outside %4")
                               .arg(button->objectName(), button->text(), rectText(r), rectText(area_))));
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
        if (window == QLatin1String("main window"))
            saveScreen("fit-main-window-1366x768-150");
        else if (window == QLatin1String("settings"))
            saveScreen("fit-settings-1366x768-150");
        else if (window == QLatin1String("new to-do"))
            saveScreen("fit-todo-editor-1366x768-150");
        else if (window == QLatin1String("new vote"))
            saveScreen("fit-vote-editor-1366x768-150");
    }

    void cleanupTestCase() { closeAll(); }
};

namespace {

// Runs the test once on a display of each screen: its own server, window
// manager and, where the case has one, panel.
int runEveryScreen(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList missing
        = XvfbDisplay::Missing({ QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
                                 QStringLiteral("xprop"), QStringLiteral("xdotool") });
    if (!missing.isEmpty()) {
        qWarning("%s needed (scripts/deps installs them); skipped", qPrintable(missing.join(", ")));
        return 77;
    }
    int failed = 0;
    // One screen alone when the variable names it (a run by hand).
    const bool one = qEnvironmentVariableIsSet(kCaseVariable);
    for (int index = 0; index < int(std::size(kScreens)); ++index) {
        if (one && index != qEnvironmentVariableIntValue(kCaseVariable))
            continue;
        const ScreenCase& screen = kScreens[index];
        XvfbDisplay display;
        if (!display.StartWith({ QStringLiteral("-screen"), QStringLiteral("0"), QLatin1String(screen.screen),
                                 QStringLiteral("-dpi"), QString::number(screen.dpi) })) {
            qWarning("%s", qPrintable(display.Error()));
            return 2;
        }
        const QProcessEnvironment env = display.Environment();
        // Xft.dpi as a desktop sets it, in the server's resources.
        if (screen.dpi != 96
            && display.Run(QStringLiteral("xprop"),
                           { QStringLiteral("-root"), QStringLiteral("-f"),
                             QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"), QStringLiteral("-set"),
                             QStringLiteral("RESOURCE_MANAGER"),
                             QStringLiteral("Xft.dpi:\t%1\n").arg(screen.dpi) })
                != 0) {
            qWarning("the server's resources could not be set");
            return 2;
        }
        QProcess manager;
        manager.setProcessEnvironment(env);
        manager.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
        QProcess panel;
        const auto stop = qScopeGuard([&] {
            for (QProcess* process : { &panel, &manager }) {
                if (process->state() != QProcess::NotRunning) {
                    process->terminate();
                    if (!process->waitForFinished(3000))
                        process->kill();
                    process->waitForFinished(3000);
                }
            }
        });
        if (!manager.waitForStarted(5000)) {
            qWarning("openbox did not start");
            return 2;
        }
        // The work area is the window manager's: once it is there, it runs.
        const auto workArea = [&] {
            QByteArray out;
            display.Run(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA") },
                        5000, &out);
            return out;
        };
        // A window manager that found the new server not yet ready ends at
        // once: it is started again, for as long as a loaded machine needs.
        if (!QTest::qWaitFor(
                [&] {
                    if (manager.state() == QProcess::NotRunning) {
                        qWarning("openbox ended (%d): started again", manager.exitCode());
                        manager.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
                        manager.waitForStarted(5000);
                    }
                    return workArea().contains("= 0, 0,");
                },
                120000)) {
            qWarning("openbox gave no work area: %s", manager.readAllStandardError().constData());
            return 2;
        }
        if (screen.panel) {
            panel.setProcessEnvironment(env);
            panel.start(QStringLiteral("trayer"),
                        { QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--SetDockType"),
                          QStringLiteral("true"), QStringLiteral("--SetPartialStrut"), QStringLiteral("true"),
                          QStringLiteral("--height"), QStringLiteral("26") });
            const QByteArray reserved
                = QStringLiteral("= 0, 0, %1, %2")
                      .arg(QString::fromLatin1(screen.screen).section('x', 0, 0))
                      .arg(QString::fromLatin1(screen.screen).section('x', 1, 1).toInt() - 26)
                      .toLatin1();
            if (!QTest::qWaitFor([&] { return workArea().contains(reserved); }, 120000)) {
                qWarning("the panel reserved no room: %s", workArea().constData());
                return 2;
            }
        }
        QProcessEnvironment childEnv = env;
        childEnv.insert(QStringLiteral("ZENTRO_PRIVATE_DISPLAY_CHILD"), QStringLiteral("1"));
        childEnv.insert(QLatin1String(kCaseVariable), QString::number(index));
        QProcess child;
        child.setProcessEnvironment(childEnv);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        if (!child.waitForFinished(280000)) {
            qWarning("the run on %s did not end in time", screen.name);
            child.kill();
            child.waitForFinished(5000);
            return 4;
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failed;
    }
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

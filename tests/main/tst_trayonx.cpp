// The notification-area icon on a real X display with a tray host (trayer):
// the icon keeps its slot through the session's sign-in, lock, unlock and
// logout and through every state picture.

#include "../support/XvfbDisplay.h"
#include "TestMain.h"
#include "../login/LoginFixture.h"

#include "main/HeadWidget.h"
#include "main/TrayManager.h"

#include <QAction>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSystemTrayIcon>

using namespace login_test;

namespace {

// What the X server says of a window.
struct XWindowFacts
{
    int width = -1;
    int height = -1;
    bool viewable = false;
    quint64 parent = 0;
};

XWindowFacts windowFacts(quint64 id)
{
    XWindowFacts facts;
    QProcess info;
    info.start(
        QStringLiteral("xwininfo"),
        { QStringLiteral("-tree"), QStringLiteral("-stats"), QStringLiteral("-id"), QString::number(id) });
    if (!info.waitForFinished(5000) || info.exitCode() != 0)
        return facts;
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    const auto number = [&out](const char* pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(pattern)).match(out);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    facts.width = number("\\bWidth: (\\d+)").toInt();
    facts.height = number("\\bHeight: (\\d+)").toInt();
    facts.viewable = out.contains(QLatin1String("Map State: IsViewable"));
    facts.parent = number("Parent window id: (0x[0-9a-f]+)").toULongLong(nullptr, 16);
    return facts;
}

// The tray icons' own windows: Qt's icon widget on X is a top-level of its own.
QList<QWidget*> iconWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("QSystemTrayIconSys"))
            windows << w;
    }
    return windows;
}

// The program's icon window: the one there before any probe.
QPointer<QWidget> programIcon;

QWidget* iconWindow()
{
    if (!programIcon && iconWindows().size() == 1)
        programIcon = iconWindows().first();
    return programIcon;
}

} // namespace

class TestTrayOnX : public QObject
{
    Q_OBJECT
    Fixture f_;

    QSize docked_; // the icon's size in the host as first docked

    // The icon shown in the tray host at the size it was first docked with
    // (trayer gives it 22 pixels or more each way), the host's slot as well.
    QString slotProblem() const
    {
        QWidget* icon = iconWindow();
        if (!icon)
            return QStringLiteral("no icon window");
        const XWindowFacts own = windowFacts(quint64(icon->winId()));
        if (!own.viewable)
            return QStringLiteral("the icon window is not viewable");
        if (QSize(own.width, own.height) != docked_)
            return QStringLiteral("the icon window is %1x%2, docked as %3x%4")
                .arg(own.width)
                .arg(own.height)
                .arg(docked_.width())
                .arg(docked_.height());
        const XWindowFacts slot = windowFacts(own.parent);
        if (slot.width < docked_.width() || slot.height < docked_.height())
            return QStringLiteral("the tray slot is %1x%2").arg(slot.width).arg(slot.height);
        return QString();
    }

    // A second icon docked after what is checked: the tray host handles its
    // clients' requests in order, so once the probe sits in a slot of its
    // own the host has also done whatever it does with the earlier changes.
    static void waitForTrayHost()
    {
        QVERIFY(iconWindow());
        QSystemTrayIcon probe(TrayManager::instance()->IconForState(1));
        probe.show();
        QWidget* probeWindow = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QWidget* w : iconWindows()) {
                    if (w != iconWindow())
                        probeWindow = w;
                }
                if (!probeWindow)
                    return false;
                const XWindowFacts facts = windowFacts(quint64(probeWindow->winId()));
                return facts.viewable && facts.parent != 0 && windowFacts(facts.parent).width >= 22;
            }(),
            10000);
        probe.hide();
    }

#define VERIFY_SLOT()                                                                                        \
    do {                                                                                                     \
        waitForTrayHost();                                                                                   \
        const QString problem = slotProblem();                                                               \
        QVERIFY2(problem.isEmpty(), qPrintable(problem));                                                    \
    } while (false)

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        f_.startSignedOut();
        MainWindow::instance()->Start();
        QTRY_VERIFY_WITH_TIMEOUT(iconWindow() != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(windowFacts(quint64(iconWindow()->winId())).viewable, 10000);
        waitForTrayHost();
        const XWindowFacts first = windowFacts(quint64(iconWindow()->winId()));
        docked_ = QSize(first.width, first.height);
        QVERIFY2(docked_.width() >= 22 && docked_.height() >= 22,
                 qPrintable(QStringLiteral("docked as %1x%2").arg(docked_.width()).arg(docked_.height())));
    }

    void cleanupTestCase()
    {
        f_.stop();
    }

    void keepsItsSlotThroughTheSession()
    {
        VERIFY_SLOT();
        f_.signInToDemoSession();
        QCOMPARE(TrayManager::instance()->ShownState() == 1 || TrayManager::instance()->ShownState() == 3,
                 true);
        VERIFY_SLOT();

        MainWindow* window = MainWindow::instance();
        HeadWidget::instance()->findChild<QAction*>("lockAction_")->trigger();
        QTRY_VERIFY(MainWindow::AppLocked());
        QCOMPARE(TrayManager::instance()->ShownState(), 5);
        VERIFY_SLOT();

        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::AppLocked(), 15000);
        QTRY_VERIFY(window->isVisible());
        VERIFY_SLOT();

        // Every picture in turn.
        for (int state = 0; state <= 5; ++state) {
            TrayManager::instance()->TrayIcon()->setIcon(TrayManager::instance()->IconForState(state));
            VERIFY_SLOT();
        }
        TrayManager::instance()->RefreshIcon();

        // Locked twice: the second lock finds the icon as the first left it.
        HeadWidget::instance()->findChild<QAction*>("lockAction_")->trigger();
        QTRY_VERIFY(MainWindow::AppLocked());
        VERIFY_SLOT();
        Fixture::signIn(kDemo, kDemoPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::AppLocked(), 15000);

        Fixture::signOut();
        QCOMPARE(TrayManager::instance()->ShownState(), 0);
        VERIFY_SLOT();
    }
};

int main(int argc, char** argv)
{
    return XvfbDisplay::RunOnPrivateDisplay(
        argc, argv, { QStringLiteral("trayer"), QStringLiteral("xdotool"), QStringLiteral("xwininfo") },
        [](int childArgc, char** childArgv) {
            QApplication app(childArgc, childArgv);
            testkit::installEnglish();
            TestTrayOnX test;
            return testkit::exec(&test, childArgc, childArgv);
        });
}

#include "tst_trayonx.moc"

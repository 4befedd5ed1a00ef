// The pictures of a start, on a real X display with a tray host: the
// application made as the program makes it (its window icon), the login
// window, the header built behind it, the tray icon, and the sign-in to the
// main window with the pictures the service sends and the cache keeps.
// Each is read with its format named: a read that leaves the format to be
// guessed loads every installed image plug-in (with their libraries) to ask
// it, which cost more than a third of the time to the login window.

#include "../login/LoginFixture.h"
#include "../support/XvfbDisplay.h"
#include "TestMain.h"

#include "app/Application.h"
#include "main/TrayManager.h"

#include <QDir>
#include <QSet>
#include <QSystemTrayIcon>

using namespace login_test;

namespace {

// The image plug-ins this process has loaded, by file name.
QStringList loadedPlugins()
{
    QStringList names;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1));
        if (line.contains("/imageformats/") && !names.contains(name))
            names << name;
    }
    names.sort();
    return names;
}

QSet<QString> installedPlugins()
{
    QSet<QString> names;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/imageformats"));
        for (const QString& name : folder.entryList({ QStringLiteral("*.so") }, QDir::Files))
            names << name;
    }
    return names;
}

} // namespace

class TestStartImages : public QObject
{
    Q_OBJECT
    Fixture f_;

private slots:
    void initTestCase()
    {
        // Qt's own plug-ins (GIF, ICO, JPEG, SVG) are enough to show a read
        // that guesses; with none at all there is nothing it could load.
        QSet<QString> needless = installedPlugins();
        needless.remove(QStringLiteral("libqjpeg.so"));
        if (needless.isEmpty())
            QSKIP("no image plug-in installed that a start could load in vain");
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc/self/maps");
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        QVERIFY(!qApp->windowIcon().isNull());
    }

    void cleanupTestCase() { f_.stop(); }

    void startLoadsOnlyTheFormatsItNames()
    {
        f_.startSignedOut();
        Fixture::showForm();
        // The header is built once the login window has painted.
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->centralWidget() != nullptr, 10000);
        QVERIFY(TrayManager::instance()->TrayIcon() && TrayManager::instance()->TrayIcon()->isVisible());
        QCOMPARE(loadedPlugins(), QStringList());

        // Signed in: the pictures came from the service (PNG) and went to the
        // cache as JPEG, whose plug-in is the one that may load.
        f_.signInToDemoSession();
        // The feed pane asks for its rows' pictures (the authors' and the
        // posts') once its list has said which rows show, after a pause of
        // its own: waited for, then their answers let in and decoded.
        QTRY_VERIFY_WITH_TIMEOUT(!f_.service->requests("GET", "/{size}/thumb/{file}").isEmpty(), 15000);
        QVERIFY(f_.settle());
        QStringList loaded = loadedPlugins();
        loaded.removeAll(QStringLiteral("libqjpeg.so"));
        QCOMPARE(loaded, QStringList());
    }
};

int main(int argc, char** argv)
{
    return XvfbDisplay::RunOnPrivateDisplay(argc, argv, { QStringLiteral("trayer") },
                                            [](int childArgc, char** childArgv) {
                                                Q_INIT_RESOURCE(zentro);
                                                QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
                                                Application app(childArgc, childArgv);
                                                TestStartImages test;
                                                return testkit::exec(&test, childArgc, childArgv);
                                            });
}

#include "tst_startimages.moc"

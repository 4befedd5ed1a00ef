// The windows of their own that a feature asks the header for (the
// backups of rooms, a post and a note, the new schedule and to-do editors,
// the long-message viewer) open over the window they were asked from, also
// when no window is active then (as after the folder dialog the backups
// ask for first): not at the screen's corner, nor at its middle.

#include "../backup/BackupTestKit.h"
#include "TestMain.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "chat/room_item_info.h"
#include "common/WindowHelpers.h"
#include "main/MainHeaderLink.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>

using namespace backupkit;

namespace {

using Opener = std::function<QWidget*(MainHeaderLink&, QWidget* asker, const QString& folder)>;

// Where a window of that size centred over the asker lies, kept inside the
// screen's available area as every window is.
QPoint expectedCentre(const QRect& asker, const QSize& size, const QRect& area)
{
    QRect placed(QPoint(0, 0), size.boundedTo(area.size()));
    placed.moveCenter(asker.center());
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed.center();
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestAskedFrom : public QObject
{
    Q_OBJECT

    Fixture fixture_;

private slots:
    void initTestCase()
    {
        // As the program does at its start.
        FitEveryWindowToScreen();
    }

    void init() { fixture_.start(); }
    void cleanup() { fixture_.stop(); }

    void opensOverTheAsker_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("room backup") << Opener(
            [](MainHeaderLink& link, QWidget* asker, const QString& folder) {
                room_item_info room;
                room.room = 5777;
                room.team = kTeam;
                room.name = QStringLiteral("Empty room");
                room.roomtype = 2;
                return link.ShowBackupRoomDlg(asker, { room }, folder);
            });
        QTest::newRow("post backup") << Opener(
            [](MainHeaderLink& link, QWidget* asker, const QString& folder) {
                return link.ShowBackupFeedDlg(asker, 8801, folder);
            });
        QTest::newRow("note backup") << Opener(
            [](MainHeaderLink& link, QWidget* asker, const QString& folder) {
                return link.ShowBackupNoteDlg(asker, 90, folder, QStringLiteral("Backup Note"));
            });
        QTest::newRow("new schedule") << Opener([](MainHeaderLink& link, QWidget* asker, const QString&) {
            schedule_info entry;
            entry.teamSeq = kTeam;
            entry.title = QStringLiteral("Review");
            return link.ShowNewScheduleDlg(asker, kTeam, entry, true);
        });
        QTest::newRow("new to-do") << Opener([](MainHeaderLink& link, QWidget* asker, const QString&) {
            todo_info entry;
            entry.teamSeq = kTeam;
            entry.title = QStringLiteral("Review");
            return link.ShowNewTodoDlg(asker, kTeam, entry, true);
        });
        QTest::newRow("long message") << Opener([](MainHeaderLink& link, QWidget* asker, const QString&) {
            return link.ShowLongMsgView(asker, QStringLiteral("All View"), QString(),
                                        QStringLiteral("A long text"), 0, 0, kTeam, 0, Qt::white);
        });
    }

    void opensOverTheAsker()
    {
        QFETCH(Opener, open);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The asker away from the screen's middle and its corner, and a
        // widget inside it that asks.
        QWidget asker;
        auto* inner = new QWidget(&asker);
        inner->setGeometry(20, 20, 100, 40);
        asker.setGeometry(area.left() + area.width() / 2, area.top() + area.height() / 3, area.width() / 3,
                          area.height() / 2);
        asker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asker));
        const QRect askerFrame = asker.frameGeometry();
        // As after the folder dialog: no window is active.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());
        MainHeaderLink link;
        QPointer<QWidget> window = open(link, inner, folder.path());
        QVERIFY(window);
        QVERIFY(window->isWindow());
        QTRY_VERIFY(window->isVisible());
        const QRect placed = window->frameGeometry();
        QVERIFY2(placed.topLeft() != area.topLeft(), qPrintable(QStringLiteral("at the corner")));
        const QPoint expected = expectedCentre(askerFrame, placed.size(), area);
        QVERIFY2((placed.center() - expected).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centred at %1,%2 for %3,%4 over %5,%6 %7x%8")
                                .arg(placed.center().x())
                                .arg(placed.center().y())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(askerFrame.x())
                                .arg(askerFrame.y())
                                .arg(askerFrame.width())
                                .arg(askerFrame.height())));
        QVERIFY(area.contains(placed));
        window->close();
        QTRY_VERIFY(!window);
    }

    // The asker's window, not whatever is active, even when one is.
    void askerWinsOverTheActiveWindow()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget asker;
        asker.setGeometry(area.left() + 10, area.top() + 10, area.width() / 2, area.height() / 2);
        asker.show();
        QWidget active;
        active.setGeometry(area.center().x(), area.center().y(), area.width() / 3, area.height() / 3);
        active.show();
        QVERIFY(QTest::qWaitForWindowExposed(&active));
        QApplication::setActiveWindow(&active);
        QDialog window;
        window.resize(100, 80);
        SetAskedFrom(&window, &asker);
        window.show();
        QCOMPARE(window.frameGeometry().center(),
                 expectedCentre(asker.frameGeometry(), QSize(100, 80), area));
    }
};

ZENTRO_TEST_MAIN(TestAskedFrom)
#include "tst_askedfrom.moc"

// A command URL from the desktop's scheme handler, as any web page can hand
// one over: a second copy forwards it to this one, which opens the chat it
// names only once a user is signed in and the program is not locked, and
// does nothing else with it.

#include "../login/LoginFixture.h"

#include "app/Application.h"
#include "app/IpcClient.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "main/HeadWidget.h"
#include "platform/InstanceLock.h"
#include "widgets/QSkinCheckButton.h"

#include "TestMain.h"
#include <QtTest>

using namespace login_test;

namespace {

constexpr qint64 kMinaRoom = 5001; // the demo account's room with Mina Park
const QString kMinaUrl = QStringLiteral("zentro://chat/?team=1&account=mina.park@bluefield.example");

Application* app()
{
    return Application::instance();
}

QByteArray traceLog()
{
    QFile file(TraceLogFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<qint64> openRooms()
{
    QVector<qint64> rooms;
    if (!HeadWidget::instance()->GetRoomListDlg())
        return rooms;
    for (ChattingDlg* window : HeadWidget::instance()->GetRoomListDlg()->OpenChatWindows())
        rooms << window->Room();
    return rooms;
}

} // namespace

class TestCommandUrl : public QObject
{
    Q_OBJECT
    Fixture f_;
    QString server_;

    // What a second copy started with the URL does: the command into the
    // block, message 2 to this copy.
    void handOver(const QString& url)
    {
        QString command;
        app()->WriteCommandArg({ QStringLiteral("zentro"), url }, command);
        QVERIFY(IpcClient().Send(server_, 2));
    }

    bool commandWaiting()
    {
        qint64 team = 0;
        QString account;
        return app()->ParseCommandUrl(team, account);
    }

private slots:
    void initTestCase()
    {
        SetTraceLevel(2);
        QVERIFY(!app()->IsRunning());
        server_ = platform::InstanceLock::LocalServerName(AppConfig::instance()->IpcKey());
    }

    void init() { f_.startSignedOut(); }

    void cleanup()
    {
        if (RoomListDlg* list = HeadWidget::instance()->GetRoomListDlg()) {
            for (ChattingDlg* window : list->OpenChatWindows())
                delete window;
        }
        app()->ClearCommandArg();
        f_.stop();
    }

    // A person signing in at the form did not ask for the command that came
    // before: it is dropped, and the first chat opens only from a command
    // handed over after the sign-in.
    void passwordSignInDropsAnEarlierCommand()
    {
        handOver(kMinaUrl);
        QTRY_VERIFY(traceLog().contains("Application::OnIpcMessage : [type:2]"));
        // Nobody signed in: the command waits.
        QVERIFY(!MainWindow::instance()->HandleCommandUrl());
        QVERIFY(commandWaiting());
        const int parsed = traceLog().count("Application::ParseCommandUrl : [verb:chat");
        f_.signInToDemoSession();
        // The session's first fill has run the command check: nothing to read.
        QTRY_VERIFY(traceLog().contains("MainWindow::GetZentroNotice"));
        QCOMPARE(traceLog().count("Application::ParseCommandUrl : [verb:chat"), parsed);
        QVERIFY(openRooms().isEmpty());
        handOver(kMinaUrl);
        QTRY_COMPARE_WITH_TIMEOUT(openRooms(), QVector<qint64>({ kMinaRoom }), 10000);
    }

    // The automatic sign-in with the saved token keeps it: a link clicked
    // while the program starts opens its chat once the session is up.
    void automaticSignInKeepsTheCommand()
    {
        Fixture::showForm();
        MsgBox::AnswerNext(QMessageBox::Ok); // the privacy note of the box
        QTest::mouseClick(child<QSkinCheckButton>(LoginDlg::instance(), "autoCheckBox_"), Qt::LeftButton,
                          Qt::NoModifier, QPoint(5, 5));
        f_.signInToDemoSession();
        QVERIFY(GlobalConfig::instance()->GetAutoLogin());
        Fixture::signOut();
        handOver(kMinaUrl);
        QTRY_VERIFY(commandWaiting());
        Fixture::showForm();
        LoginDlg::instance()->TryAutoLogin();
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(openRooms(), QVector<qint64>({ kMinaRoom }), 10000);
        QVERIFY(!commandWaiting());
    }

    void waitsForTheUnlock()
    {
        f_.signInToDemoSession();
        MainWindow::instance()->OnStartAppLock();
        QVERIFY(MainWindow::AppLocked());
        handOver(kMinaUrl);
        QVERIFY(!MainWindow::instance()->HandleCommandUrl());
        QVERIFY(openRooms().isEmpty());
        MainWindow::instance()->EndAppLock();
        QTRY_COMPARE_WITH_TIMEOUT(openRooms(), QVector<qint64>({ kMinaRoom }), 10000);
    }

    // Another verb, or a chat without its team, is read and dropped; the
    // chat handed over after it is the only window that opens.
    void opensNothingButAChat_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("another verb") << "zentro://open/?team=1&account=mina.park@bluefield.example";
        QTest::newRow("no team") << "zentro://chat/?account=mina.park@bluefield.example";
        QTest::newRow("no account") << "zentro://chat/?team=1";
    }
    void opensNothingButAChat()
    {
        QFETCH(QString, url);
        f_.signInToDemoSession();
        handOver(url);
        QTRY_VERIFY(!commandWaiting());
        handOver(kMinaUrl);
        QTRY_COMPARE_WITH_TIMEOUT(openRooms(), QVector<qint64>({ kMinaRoom }), 10000);
    }
};

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(zentro);
    Application app(argc, argv);
    TestCommandUrl test;
    return testkit::exec(&test, argc, argv);
}

#include "tst_commandurl.moc"

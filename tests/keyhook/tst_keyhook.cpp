// The key-hook library on a private X display: keys typed into another
// program's focused window (by xdotool, through the X server's test input)
// reach this program's window as quick-key messages, and the main window
// opens the quick chat on Caps Lock twice.

#include "../login/LoginFixture.h"
#include "../support/XvfbDisplay.h"

#include "app/UserConfig.h"
#include "chat/QuickChatWidget.h"
#include "platform/KeyHookLibrary.h"
#include "platform/QuickKeyMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include "TestMain.h"
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace login_test;

namespace {

struct Post
{
    int key;
    quint32 flags;
};

// A window of this program that the library tells of the listed keys.
class KeyTarget : public QWidget
{
public:
    QVector<Post> posts;
    QVector<int> keys() const
    {
        QVector<int> list;
        for (const Post& post : posts)
            list << post.key;
        return list;
    }

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override
    {
        int key = 0;
        quint32 flags = 0;
        if (platform::QuickKeyMessage::Read(eventType, message, &key, &flags)) {
            posts.append({ key, flags });
            return true;
        }
        return QWidget::nativeEvent(eventType, message, result);
    }
};

// The other program: this test run again as a window that takes the focus
// and prints a line for every key it gets.
class KeySink : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        std::printf("press %u\n", event->nativeScanCode());
        std::fflush(stdout);
    }
};

// Keys of a PC keyboard as xdotool names them (each one key press on the
// default X keyboard map, no modifier added) and the virtual-key codes the
// program knows them by.
struct PcKey
{
    const char* name;
    int key;
};
const PcKey pcKeys[] = {
    { "Escape", 0x1B },
    { "1", '1' },
    { "2", '2' },
    { "3", '3' },
    { "4", '4' },
    { "5", '5' },
    { "6", '6' },
    { "7", '7' },
    { "8", '8' },
    { "9", '9' },
    { "0", '0' },
    { "minus", 0xBD },
    { "equal", 0xBB },
    { "BackSpace", 0x08 },
    { "Tab", 0x09 },
    { "q", 'Q' },
    { "w", 'W' },
    { "e", 'E' },
    { "r", 'R' },
    { "t", 'T' },
    { "y", 'Y' },
    { "u", 'U' },
    { "i", 'I' },
    { "o", 'O' },
    { "p", 'P' },
    { "bracketleft", 0xDB },
    { "bracketright", 0xDD },
    { "Return", 0x0D },
    { "Control_L", 0x11 },
    { "a", 'A' },
    { "s", 'S' },
    { "d", 'D' },
    { "f", 'F' },
    { "g", 'G' },
    { "h", 'H' },
    { "j", 'J' },
    { "k", 'K' },
    { "l", 'L' },
    { "semicolon", 0xBA },
    { "apostrophe", 0xDE },
    { "grave", 0xC0 },
    { "Shift_L", 0x10 },
    { "backslash", 0xDC },
    { "z", 'Z' },
    { "x", 'X' },
    { "c", 'C' },
    { "v", 'V' },
    { "b", 'B' },
    { "n", 'N' },
    { "m", 'M' },
    { "comma", 0xBC },
    { "period", 0xBE },
    { "slash", 0xBF },
    { "KP_Multiply", 0x6A },
    { "Alt_L", 0x12 },
    { "space", 0x20 },
    { "F1", 0x70 },
    { "F2", 0x71 },
    { "F3", 0x72 },
    { "F4", 0x73 },
    { "F5", 0x74 },
    { "F6", 0x75 },
    { "F7", 0x76 },
    { "F8", 0x77 },
    { "F9", 0x78 },
    { "F10", 0x79 },
    { "KP_Home", 0x24 },
    { "KP_Up", 0x26 },
    { "KP_Prior", 0x21 },
    { "KP_Subtract", 0x6D },
    { "KP_Left", 0x25 },
    { "KP_Begin", 0x0C },
    { "KP_Right", 0x27 },
    { "KP_Add", 0x6B },
    { "KP_End", 0x23 },
    { "KP_Down", 0x28 },
    { "KP_Next", 0x22 },
    { "KP_Insert", 0x2D },
    { "KP_Delete", 0x2E },
    { "F11", 0x7A },
    { "F12", 0x7B },
    { "Henkan_Mode", 0x1C },
    { "Hiragana_Katakana", 0x15 },
    { "Muhenkan", 0x1D },
    { "KP_Divide", 0x6F },
    { "Print", 0x2C },
    { "XF86AudioMute", 0xAD },
    { "XF86AudioLowerVolume", 0xAE },
    { "XF86AudioRaiseVolume", 0xAF },
    { "Pause", 0x13 },
    { "Hangul_Hanja", 0x19 },
    { "Super_L", 0x5B },
    { "Menu", 0x5D },
    { "XF86Calculator", 0xB7 },
    { "XF86Sleep", 0x5F },
    { "XF86Mail", 0xB4 },
    { "XF86Favorites", 0xAB },
    { "XF86MyComputer", 0xB6 },
    { "XF86Back", 0xA6 },
    { "XF86Forward", 0xA7 },
    // Past the first 100: the end marker and two spare keys.
    { "XF86AudioNext", 0xB0 },
    { "XF86AudioPlay", 0xB3 },
    { "XF86AudioMedia", 0xB5 },
};
constexpr int PcKeyCount = int(sizeof pcKeys / sizeof pcKeys[0]);
const PcKey& marker = pcKeys[PcKeyCount - 1];

QStringList names(int from, int count)
{
    QStringList list;
    for (int i = from; i < from + count; ++i)
        list << QString::fromLatin1(pcKeys[i].name);
    return list;
}

QVector<int> codes(int from, int count)
{
    QVector<int> list;
    for (int i = from; i < from + count; ++i)
        list << pcKeys[i].key;
    return list;
}

// The events keep coming while xdotool runs, at the times it sends the keys.
int xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000)
        || !QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class TestKeyHook : public QObject
{
    Q_OBJECT
    platform::KeyHookLibrary& hook_ = platform::KeyHookLibrary::instance();
    KeyTarget target_;
    KeyTarget second_;
    QProcess sink_;
    QByteArray sinkOutput_;
    QString sinkWindow_;

    quintptr handle(QWidget& window) { return quintptr(window.winId()); }

    void load(const QVector<int>& keys)
    {
        const platform::KeyList list { keys.constData(), keys.constData() + keys.size(),
                                       keys.constData() + keys.size() };
        hook_.setKey(&list);
    }

    int sinkPresses()
    {
        sinkOutput_ += sink_.readAllStandardOutput();
        return sinkOutput_.count("press ");
    }

    // Presses (and releases) the keys in the focused window of the other
    // program, and waits until it got them all.
    void press(const QStringList& keys, int delayMs = 10)
    {
        const int before = sinkPresses();
        QCOMPARE(xdotool(QStringList { "key", "--delay", QString::number(delayMs) } + keys), 0);
        QTRY_VERIFY_WITH_TIMEOUT(sinkPresses() >= before + keys.size(), 10000);
    }

    // What the target got until now: the keys listed since, then the end
    // marker, which alone is listed then, pressed and waited for; a key
    // pressed before that is matched against the old list or the marker's,
    // never lost and never added.
    QVector<int> keysUntilMarker(KeyTarget& target)
    {
        load({ marker.key });
        press({ QString::fromLatin1(marker.name) });
        const bool arrived = QTest::qWaitFor(
            [&] { return !target.posts.isEmpty() && target.posts.last().key == marker.key; }, 10000);
        if (!arrived)
            return { -1 };
        QVector<int> keys = target.keys();
        keys.removeLast();
        return keys;
    }

    void focusSink() { QCOMPARE(xdotool({ "windowfocus", "--sync", sinkWindow_ }), 0); }

private slots:
    void initTestCase()
    {
        QVERIFY2(hook_.Load(QStringLiteral(DRUMLEY_DIR)), qPrintable(hook_.Error()));
        sink_.setProcessEnvironment([] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ZENTRO_KEY_SINK"), QStringLiteral("1"));
            return env;
        }());
        sink_.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(sink_.waitForStarted(5000));
        QByteArray ids;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QProcess search;
                search.start(QStringLiteral("xdotool"),
                             { "search", "--onlyvisible", "--name", "^key sink$" });
                search.waitForFinished(3000);
                ids = search.readAllStandardOutput().trimmed();
                return !ids.isEmpty();
            }(),
            10000);
        sinkWindow_ = QString::fromLatin1(ids.split('\n').first());
        focusSink();
        for (KeyTarget* target : { &target_, &second_ }) {
            target->resize(200, 100);
            target->show();
            QVERIFY(QTest::qWaitForWindowExposed(target));
        }
        target_.setWindowTitle(QStringLiteral("target"));
        second_.move(300, 300);
        focusSink();
    }

    void cleanupTestCase()
    {
        if (hook_.finalize)
            hook_.finalize();
        sink_.kill();
        sink_.waitForFinished(5000);
    }

    void init()
    {
        QCOMPARE(hook_.initialize(handle(target_)), 1);
        target_.posts.clear();
        second_.posts.clear();
    }

    void threeExports()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"),
                 { "-D", "--defined-only", QStringLiteral(DRUMLEY_DIR "/libdrumley.so") });
        QVERIFY(nm.waitForFinished(10000));
        QStringList symbols;
        for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
            if (!line.trimmed().isEmpty())
                symbols << QString::fromLatin1(line.split(' ').last());
        }
        symbols.sort();
        QCOMPARE(symbols, QStringList({ "KeyHook_Finalize", "KeyHook_Initialize", "KeyHook_SetKey" }));
    }

    // The virtual key and the keystroke flags: repeat count 1, the scan
    // code in bits 16 to 23, the extended-key bit 24, Alt in bit 29.
    void pressPostsKeyAndFlags_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("flags");
        QTest::newRow("a letter") << "a" << int('A') << quint32(0x001E0001);
        QTest::newRow("with Alt held") << "alt+a" << int('A') << quint32(0x201E0001);
        QTest::newRow("an extended key") << "Delete" << 0x2E << quint32(0x016F0001);
        QTest::newRow("the keypad's, not extended") << "KP_Delete" << 0x2E << quint32(0x00530001);
        QTest::newRow("Caps Lock") << "Caps_Lock" << 0x14 << quint32(0x003A0001);
    }
    void pressPostsKeyAndFlags()
    {
        QFETCH(QString, keys);
        QFETCH(int, key);
        QFETCH(quint32, flags);
        load({ key });
        press({ keys });
        QTRY_COMPARE(target_.posts.size(), 1);
        QCOMPARE(target_.posts.first().key, key);
        QCOMPARE(QString::number(target_.posts.first().flags, 16), QString::number(flags, 16));
        if (keys == QLatin1String("Caps_Lock"))
            press({ keys }); // the lock as it was
    }

    void pressPostsOnceReleaseNothing()
    {
        load({ 'A', marker.key });
        QCOMPARE(xdotool({ "keydown", "a" }), 0);
        QTRY_COMPARE(target_.posts.size(), 1);
        QCOMPARE(xdotool({ "keyup", "a" }), 0);
        QCOMPARE(keysUntilMarker(target_), QVector<int>({ 'A' }));
    }

    // The server repeats a key held down; each repeat is posted again, with
    // bit 30 (the key was down already).
    void heldKeyPostsAgainWithBit30()
    {
        load({ 'A' });
        QCOMPARE(xdotool({ "keydown", "a" }), 0);
        const bool repeated = QTest::qWaitFor([this] { return target_.posts.size() >= 3; }, 5000);
        QCOMPARE(xdotool({ "keyup", "a" }), 0);
        QVERIFY(repeated);
        QCOMPARE(target_.posts.first().flags & (1u << 30), 0u);
        for (int i = 1; i < target_.posts.size(); ++i) {
            QCOMPARE(target_.posts.at(i).key, int('A'));
            QCOMPARE(target_.posts.at(i).flags & (1u << 30), 1u << 30);
            QCOMPARE(target_.posts.at(i).flags & (1u << 31), 0u);
        }
    }

    // Lists loaded one after another, keys pressed (those that must not
    // post first), and what reaches the target.
    void keyTable_data()
    {
        QTest::addColumn<QVector<QVector<int>>>("loads");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QVector<int>>("posted");

        QTest::newRow("exactly 100 keys: every one matches")
            << QVector<QVector<int>> { codes(0, 100) } << names(0, 100) << codes(0, 100);
        QVector<int> tooMany;
        for (int key = 1; key <= 102; ++key) {
            if (key != 'A')
                tooMany << key;
        }
        QTest::newRow("101 keys are refused, the keys before stay")
            << QVector<QVector<int>> { { 'A' }, tooMany } << QStringList { "b", "c", "a" }
            << QVector<int> { 'A' };
        QTest::newRow("an empty list clears the table")
            << QVector<QVector<int>> { { 'A', 'B' }, {} } << QStringList { "a", "b" } << QVector<int> {};
        QTest::newRow("0 in the third place: the first two only")
            << QVector<QVector<int>> { { 'A', 'B', 0, 'C' } } << QStringList { "c", "a", "b" }
            << QVector<int> { 'A', 'B' };
        QTest::newRow("30 keys, then 25 others: the 25 only")
            << QVector<QVector<int>> { codes(0, 30), codes(30, 25) } << names(0, 55) << codes(30, 25);
        QTest::newRow("a key listed twice posts once")
            << QVector<QVector<int>> { { 'A', 'A' } } << QStringList { "a" } << QVector<int> { 'A' };
    }
    void keyTable()
    {
        QFETCH(QVector<QVector<int>>, loads);
        QFETCH(QStringList, pressed);
        QFETCH(QVector<int>, posted);
        for (const QVector<int>& keys : loads)
            load(keys);
        press(pressed, 5);
        QTRY_VERIFY_WITH_TIMEOUT(target_.posts.size() >= posted.size(), 10000);
        QCOMPARE(keysUntilMarker(target_), posted);
    }

    // A new keyboard map (another layout) is read before the next key: the
    // key that now types "y" is the virtual key Y.
    void newKeyboardMapIsFollowed()
    {
        Display* display = XOpenDisplay(nullptr);
        QVERIFY(display);
        const KeyCode code = XKeysymToKeycode(display, XK_z);
        int perKey = 0;
        KeySym* old = XGetKeyboardMapping(display, code, 1, &perKey);
        QVERIFY(old && perKey >= 2);
        QVector<KeySym> now(perKey, NoSymbol);
        now[0] = XK_y;
        now[1] = XK_Y;
        XChangeKeyboardMapping(display, code, perKey, now.data(), 1);
        XSync(display, False);
        load({ 'Y', 'Z', marker.key });
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        XSync(display, False);
        QTRY_VERIFY_WITH_TIMEOUT(!target_.posts.isEmpty(), 10000);
        XChangeKeyboardMapping(display, code, perKey, old, 1);
        XFree(old);
        XSync(display, False);
        XCloseDisplay(display);
        QCOMPARE(keysUntilMarker(target_), QVector<int>({ 'Y' }));
    }

    // The list reloaded over and over while keys arrive: the watcher never
    // matches against a half-written table, so a key in every list is never
    // lost.
    void tableRewrittenWhileKeysArrive()
    {
        const QVector<int> first { 'A', 'M' };
        const QVector<int> second { 'A', 'N' };
        load(first);
        std::atomic<bool> stop { false };
        std::thread writer([&] {
            while (!stop) {
                load(second);
                load(first);
                std::this_thread::yield();
            }
        });
        QStringList keys;
        for (int i = 0; i < 150; ++i)
            keys << "a";
        press(keys, 2);
        const bool all = QTest::qWaitFor([this] { return target_.posts.size() >= 150; }, 10000);
        stop = true;
        writer.join();
        QVERIFY2(all, qPrintable(QString::number(target_.posts.size())));
        QCOMPARE(keysUntilMarker(target_), QVector<int>(150, 'A'));
    }

    // The key goes on to the program that has the focus.
    void focusedWindowStillGetsTheKey()
    {
        load({ 'A' });
        sinkPresses();
        sinkOutput_.clear();
        press({ "a" });
        QTRY_COMPARE(target_.keys(), QVector<int>({ 'A' }));
        QCOMPARE(sinkOutput_, QByteArray("press 38\n"));
    }

    void secondInitializeRetargets()
    {
        QCOMPARE(hook_.initialize(handle(second_)), 1);
        load({ 'A', marker.key });
        press({ "a" });
        // One watcher: the key once, and to the second window alone.
        QCOMPARE(keysUntilMarker(second_), QVector<int>({ 'A' }));
        QVERIFY(target_.posts.isEmpty());
    }

    void finalizeStopsAndTwiceAnswersOne()
    {
        load({ 'A' });
        QCOMPARE(hook_.finalize(), 1);
        QCOMPARE(hook_.finalize(), 1);
        press({ "a" });
        // The keys and the target stay for the next start.
        QCOMPARE(hook_.initialize(handle(target_)), 1);
        QCOMPARE(keysUntilMarker(target_), QVector<int>());
        load({ 'A' });
        press({ "a" });
        QTRY_COMPARE(target_.keys(), QVector<int>({ marker.key, 'A' }));
    }

    void withoutDisplayNothingIsWatched()
    {
        QCOMPARE(hook_.finalize(), 1);
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        const int hooked = hook_.initialize(handle(target_));
        qputenv("DISPLAY", display);
        QCOMPARE(hooked, 0);
        QCOMPARE(hook_.finalize(), 1);
        QCOMPARE(hook_.initialize(handle(target_)), 1);
    }

    // Caps Lock twice in another program's window, 120 ms apart: the signed-in
    // main window, the library's target since it was shown, opens the quick chat.
    void capsLockTwiceOpensQuickChat()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        Fixture fixture;
        fixture.startSignedOut();
        fixture.signInToDemoSession();
        UserConfig::instance()->SetEnableQuickChat(true);
        QVERIFY(QTest::qWaitForWindowExposed(MainWindow::instance()));
        focusSink();
        QVERIFY(!QuickChatWidget::existingInstance() || !QuickChatWidget::existingInstance()->isVisible());
        const auto shown = [] {
            return QuickChatWidget::existingInstance() && QuickChatWidget::existingInstance()->isVisible();
        };
        // Under a loaded machine the key events can reach the library further
        // apart than a double press; the user would simply press again.
        for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
            press({ "Caps_Lock", "Caps_Lock" }, 120);
            if (QTest::qWaitFor(shown, 5000))
                break;
        }
        QVERIFY(shown());
        // Signed out first, as the program quits: the session's windows go with it.
        Fixture::signOut();
        fixture.stop();
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("ZENTRO_KEY_SINK")) {
        QApplication app(argc, argv);
        KeySink sink;
        sink.setWindowTitle(QStringLiteral("key sink"));
        sink.setGeometry(600, 400, 200, 150);
        sink.show();
        return app.exec();
    }
    return XvfbDisplay::RunOnPrivateDisplay(argc, argv, { QStringLiteral("xdotool"), QStringLiteral("nm") },
                                            [](int childArgc, char** childArgv) {
                                                QApplication app(childArgc, childArgv);
                                                Q_INIT_RESOURCE(zentro);
                                                testkit::installEnglish();
                                                TestKeyHook test;
                                                return testkit::exec(&test, childArgc, childArgv);
                                            });
}

#include "tst_keyhook.moc"

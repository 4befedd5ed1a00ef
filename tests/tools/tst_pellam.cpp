// The tray helper program against a scripted notification-area server: the
// argument it matches, the icons it has shown always, its trace, and its end.

#include "CNotificationCallback.h"
#include "CPellamApp.h"
#include "TrayLog.h"

#include "TestMain.h"
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

using platform::TrayNotifyItem;

namespace {

// What the scripted server saw; it outlives the server, which the program
// releases at its end.
struct ServerLog
{
    int created = 0;
    // Counts each call that hands over a callback, a refused one too.
    int registrations = 0;
    int unregistrations = 0;
    QVector<TrayNotifyItem> preferences; // what the setter was handed
};

// Reports its items (event 0) and then its last item with event 1, through
// the event loop as the desktop's server does.
class ScriptedTrayServer : public platform::TrayNotifyServer
{
public:
    ScriptedTrayServer(ServerLog& log, const QVector<TrayNotifyItem>& items, const TrayNotifyItem& last,
                       int registerError)
        : log_(log), items_(items), last_(last), registerError_(registerError)
    {
        ++log_.created;
    }

    // A null callback is the unregistration and succeeds even on a server that refuses
    // registrations. Any other call is either refused with registerError_ or answered with 0 and a
    // report that comes later.
    int RegisterCallback(platform::TrayNotifyCallback* callback) override
    {
        if (!callback) {
            ++log_.unregistrations;
            return 0;
        }
        ++log_.registrations;
        if (registerError_ != 0)
            return registerError_;
        // The timer runs the report only when an event loop turns, so RegisterCallback has
        // returned before the first Notify. With context_ as its context object, a report still
        // waiting is dropped when the server is destroyed; without it the lambda would use a dead
        // server and callback.
        QTimer::singleShot(0, &context_, [this, callback] {
            // Notify gets a copy of each item, so whatever it does to its argument leaves the
            // scripted items as they were.
            for (TrayNotifyItem item : qAsConst(items_))
                callback->Notify(0, item);
            TrayNotifyItem last = last_;
            callback->Notify(1, last);
        });
        return 0;
    }

    // Only records the call. The scripted items keep their old preference, and a test reads the
    // new one from the log.
    int SetPreference(const TrayNotifyItem& item) override
    {
        log_.preferences.append(item);
        return 0;
    }

private:
    QObject context_;
    ServerLog& log_;
    QVector<TrayNotifyItem> items_;
    TrayNotifyItem last_;
    int registerError_;
};

// Icon, window and id are fixed because iconsOfTheProgramShownAlways expects them literally in the
// trace line, as 1a2b, 3c4d and 7.
TrayNotifyItem item(const QString& path, quint32 preference, quint32 id = 7)
{
    TrayNotifyItem entry;
    entry.executablePath = path;
    entry.icon = 0x1a2b;
    entry.window = 0x3c4d;
    entry.preference = preference;
    entry.id = id;
    return entry;
}

} // namespace

// Each test drives a whole run of the program through run() and then reads two records: trace_,
// filled by the log sink, and log_, filled by the scripted server. init() empties both and sets
// the sink before each test and each data row, so counts such as one registration hold for a
// single run.
class TestPellam : public QObject
{
    Q_OBJECT
    QStringList trace_;
    ServerLog log_;

    // The program's whole run on the arguments, with the scripted server.
    void run(const QStringList& arguments, const QVector<TrayNotifyItem>& items = {},
             const TrayNotifyItem& last = TrayNotifyItem(), int registerError = 0, bool reachable = true)
    {
        // Stands in for the lookup of the desktop's server. The unreachable case returns before a
        // server is made, so log_.created stays 0 there.
        CPellamApp app([&](int* error) -> std::unique_ptr<platform::TrayNotifyServer> {
            if (!reachable) {
                *error = int(0x80040154u); // no such class
                return nullptr;
            }
            return std::make_unique<ScriptedTrayServer>(log_, items, last, registerError);
        });
        // The report is queued on the event loop, and yet the tests read its results right after
        // run(). InitInstance therefore has to turn that loop itself and return, with false, only
        // when the run is over.
        QVERIFY(!app.InitInstance(arguments));
        // The run must leave no global callback behind, or the next run would start with it. A
        // check that fails in this helper leaves run() only; the calling test still goes on to its
        // own checks.
        QVERIFY(!CNotificationCallback::Global());
    }

    // Compares whole entries, so the line has to include its closing line break.
    bool traced(const QString& line) const { return trace_.contains(line); }

private slots:
    void init()
    {
        trace_.clear();
        log_ = ServerLog();
        SetTrayLogSink([this](const QString& text) { trace_ << text; });
    }

    // The sink holds a pointer to this object, so it is taken away again after every test.
    void cleanup() { SetTrayLogSink({}); }

    void matchTextOfTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("matchText");
        // 255 letters and the 4 of ".bin" make 259, the longest text that is used; the row with
        // one more "x" has 260 and gives an empty text.
        const QString name259 = QString(255, QLatin1Char('z')) + QStringLiteral(".bin");
        QTest::newRow("the program's file name") << QStringList { "zentro" } << "zentro";
        QTest::newRow("in double quotes") << QStringList { "\"my zentro\"" } << "my zentro";
        QTest::newRow("a quote at one end only") << QStringList { "\"zentro" } << "\"zentro";
        QTest::newRow("several arguments make one text") << QStringList { "my", "zentro" } << "my zentro";
        QTest::newRow("259 characters are used") << QStringList { name259 } << name259;
        QTest::newRow("260 characters count as none") << QStringList { name259 + "x" } << QString();
        QTest::newRow("none") << QStringList() << QString();
    }
    // MatchTextOf also writes the trace. That line shows the arguments joined by blanks with their
    // quotes still on, while the result has a surrounding pair removed: "my zentro" in quotes is
    // traced with them and matched without. A text that is too long is traced as no argument.
    void matchTextOfTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, matchText);
        QCOMPARE(CPellamApp::MatchTextOf(arguments), matchText);
        if (matchText.isEmpty())
            QCOMPARE(trace_, QStringList({ "[Pellam] PellamApp InitInstance no arg\n" }));
        else
            QCOMPARE(trace_,
                     QStringList(
                         { "[Pellam] PellamApp InitInstance [m_lpCmdLine:" + arguments.join(' ') + "]\n" }));
    }

    // Each item reported, then the one reported with event 1: the preference
    // it ends with and whether the setter was handed it.
    void iconsOfTheProgramShownAlways_data()
    {
        // "result" is the preference the icon should end with, "matched" whether its path contains
        // the program's name in the same letter case. The two differ for an icon with preference
        // 1, which matches but stays as it is.
        QTest::addColumn<QString>("path");
        QTest::addColumn<quint32>("preference");
        QTest::addColumn<bool>("last");
        QTest::addColumn<quint32>("result");
        QTest::addColumn<bool>("matched");
        QTest::newRow("the program's icon, hidden: shown always")
            << "/usr/lib/zentro/zentro" << 0u << false << 2u << true;
        QTest::newRow("kept hidden by the user (1): left")
            << "/usr/lib/zentro/zentro" << 1u << false << 1u << true;
        QTest::newRow("shown already") << "/usr/lib/zentro/zentro" << 2u << false << 2u << true;
        QTest::newRow("another program's") << "/usr/bin/other" << 0u << false << 0u << false;
        QTest::newRow("the name in another letter case")
            << "/opt/Zentro/ZENTRO" << 0u << false << 0u << false;
        QTest::newRow("the name anywhere in the path")
            << "/opt/myzentro-beta/run" << 0u << false << 2u << true;
        QTest::newRow("no path") << "" << 0u << false << 0u << false;
        QTest::newRow("the item that comes with event 1")
            << "/usr/lib/zentro/zentro" << 0u << true << 2u << true;
    }
    void iconsOfTheProgramShownAlways()
    {
        QFETCH(QString, path);
        QFETCH(quint32, preference);
        QFETCH(bool, last);
        QFETCH(quint32, result);
        QFETCH(bool, matched);
        const TrayNotifyItem entry = item(path, preference);
        // With "last" the entry itself comes with event 1 and no item goes before it. Otherwise
        // event 1 brings an empty item, which must not add to the preferences.
        if (last)
            run({ "zentro" }, {}, entry);
        else
            run({ "zentro" }, { entry });
        QCOMPARE(log_.registrations, 1);
        QCOMPARE(log_.unregistrations, 1);
        // The setter is expected only for a change from 0 to 2. An icon already at 2 has the same
        // result but needs no call, and one at 1 keeps its value.
        const bool set = result == 2 && preference == 0;
        QCOMPARE(log_.preferences.size(), set ? 1 : 0);
        if (set) {
            QCOMPARE(log_.preferences.first().preference, 2u);
            QCOMPARE(log_.preferences.first().executablePath, path);
        }
        // The line shows the preference as it was reported, before any change: a hidden icon that
        // ends with 2 is still traced here with 0.
        const QString notify
            = QStringLiteral(
                  "[Pellam]  Notify [Event:%1, name:%2, icon:1a2b, wnd:3c4d, preference:%3, id:7]\n")
                  .arg(last ? 1 : 0)
                  .arg(path)
                  .arg(preference);
        QVERIFY2(traced(notify), qPrintable(trace_.join('|')));
        // "Set 2" is traced for every matching icon, also for those at 1 or 2 for which the setter
        // is not called, so it follows "matched" and not "set".
        QCOMPARE(traced("[Pellam] Set 2 [name:" + path + "]\n"), matched);
        QVERIFY(traced("[Pellam]  Notify Finish\n"));
    }

    void withoutArgumentNoServerIsAsked()
    {
        run({});
        // No server was even made: the run ends before the factory is called.
        QCOMPARE(log_.created, 0);
        QVERIFY(traced("[Pellam] PellamApp InitInstance no arg\n"));
    }

    void unreachableServerEndsAtOnce()
    {
        run({ "zentro" }, {}, TrayNotifyItem(), 0, false);
        QCOMPARE(log_.created, 0);
        // filter() looks for the text anywhere in an entry, so this counts the entries with the
        // error and wants exactly one.
        QCOMPARE(trace_.filter("[Pellam] [Error] Obtaining ITrayNotiry CoCreateInstance 0x80040154.").size(),
                 1);
    }

    void refusedCallbackEndsAtOnce()
    {
        // The item would match if it were reported, so an empty preference list shows that the
        // refusal came first. A callback that was never accepted is not unregistered either.
        run({ "zentro" }, { item("/usr/lib/zentro/zentro", 0) }, TrayNotifyItem(), int(0x80070005u));
        QCOMPARE(log_.registrations, 1);
        QCOMPARE(log_.unregistrations, 0);
        QVERIFY(log_.preferences.isEmpty());
        QCOMPARE(trace_.filter("[Pellam] [Error] Registered callback RegisterCallback 0x80070005.").size(),
                 1);
    }

    // The desktop here has no such server: it ends the report at once.
    void desktopServerReportsTheEndAtOnce()
    {
        // Built without a factory, so the program takes its own server and not the scripted one;
        // log_ plays no part here.
        CPellamApp app;
        QVERIFY(!app.InitInstance({ "zentro" }));
        QVERIFY(traced("[Pellam]  Notify Finish\n"));
    }

    // Without a sink a whole run writes to standard error only while
    // tracing is on: an ordinary start says nothing.
    void standardErrorOnlyWhileTracing_data()
    {
        QTest::addColumn<QByteArray>("trace");
        QTest::addColumn<bool>("written");
        QTest::newRow("not set") << QByteArray() << false;
        QTest::newRow("off") << QByteArray("0") << false;
        QTest::newRow("on") << QByteArray("1") << true;
    }

    void standardErrorOnlyWhileTracing()
    {
        QFETCH(QByteArray, trace);
        QFETCH(bool, written);
        // init() has set a sink that would take the lines, so it is removed for this test.
        SetTrayLogSink({});
        // A null array stands for a variable that is not set at all, which differs from one set to
        // "0".
        if (trace.isNull())
            qunsetenv("ZENTRO_PELLAM_TRACE");
        else
            qputenv("ZENTRO_PELLAM_TRACE", trace);
        // Also runs when a check below returns early, so tracing does not stay on for the tests
        // that follow.
        const auto unset = qScopeGuard([] { qunsetenv("ZENTRO_PELLAM_TRACE"); });
        QTemporaryFile capture;
        QVERIFY(capture.open());
        // Text still buffered belongs to the old target and has to leave before the descriptor is
        // redirected.
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        QVERIFY(::dup2(capture.handle(), STDERR_FILENO) >= 0);
        {
            // The inner block destroys the program while the capture is on, so anything written at
            // its end is caught as well.
            CPellamApp app;
            app.InitInstance({ "zentro" });
        }
        // Flushes into the capture file first and then puts the old descriptor back. This comes
        // before the checks on the text, so a failed one cannot leave standard error redirected.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        // The redirected descriptor shares its file position with the capture file, which now
        // stands behind the written text.
        capture.seek(0);
        const QByteArray text = capture.readAll();
        if (written) {
            QVERIFY2(text.startsWith("[Pellam] PellamApp InitInstance [m_lpCmdLine:zentro]\n"),
                     text.constData());
            QVERIFY2(text.contains("[Pellam]  Notify Finish\n"), text.constData());
        } else {
            QCOMPARE(text, QByteArray());
        }
    }

    // 5000 characters go in and 4095 come out, both in the text TrayLog returns and in the one the
    // sink receives.
    void longTraceIsCut()
    {
        const QString text = TrayLog("%s", QByteArray(5000, 'x').constData());
        QCOMPARE(text.size(), 4095);
        QCOMPARE(trace_.last().size(), 4095);
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestPellam)
#include "tst_pellam.moc"

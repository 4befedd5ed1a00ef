// The long-message window: its title, the text shown as text (emoji,
// feed tags, links), links opened only through OpenUrl, tag clicks, the
// post summary on a resting pointer (kept but for 403, and not left pending
// when the request cannot start), no resources loaded, scrolled to the top
// when first shown.

#include "ChatListKit.h"
#include "TestMain.h"
#include "app/GlobalConfig.h"
#include "chat/LongMsgView.h"
#include "common/AppFont.h"
#include "common/TagRange.h"
#include "image/DpiScale.h"
#include "widgets/ContentsBrowser.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace chatkit;

namespace {

// Fills in only the kind and the id; the other fields keep whatever a new TagRange holds. The id
// is unsigned in the tag while feeds are qint64 here, hence the cast.
TagRange feedTag(qint64 feed)
{
    TagRange tag;
    tag.kind = TagRange::FeedTag;
    tag.id = quint64(feed);
    return tag;
}

} // namespace

// The session is shared by all tests but started only in summaryOnRest(); the others build a
// LongMsgView and call its handlers directly.
class TestLongMsgView : public QObject
{
    Q_OBJECT

    DemoSession session_;

private slots:
    // Runs once, before the first test. The config objects are children of the test object and so
    // outlive every view. Fixed DPI and text scales keep layout independent of the machine.
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
    }

    // Runs before each test and each data row, so the debug flag set by the "debug id" row of
    // title() does not leak into what follows.
    void init()
    {
        TeamPool::instance()->ClearAll();
        GlobalConfig::instance()->SetDebug(false);
    }

    // Qt Test calls this even after a failed check has returned early from a test, so a started
    // session is still stopped. It also runs after tests that never started one.
    void cleanup() { session_.stop(); }

    void title_data()
    {
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("expected");
        const QDateTime at = QDateTime::fromSecsSinceEpoch(kCreated);
        // The expected date goes through DateTimeText() rather than a literal, so the row holds in
        // any time zone.
        const QString date = DateTimeText(at);
        QTest::newRow("room and date")
            << "Every kind" << kCreated << false << QStringLiteral("All View - Every kind (%1)").arg(date);
        QTest::newRow("no time") << "Every kind" << qint64(0) << false << "All View - Every kind";
        // Without a subtitle the date is dropped too, although the time is set: the date only ever
        // follows a room name.
        QTest::newRow("no subtitle") << "" << kCreated << false << "All View";
        QTest::newRow("debug id") << "Room" << qint64(0) << true << "All View - Room - [42]";
    }

    void title()
    {
        QFETCH(QString, subtitle);
        QFETCH(qint64, time);
        QFETCH(bool, debug);
        QFETCH(QString, expected);
        GlobalConfig::instance()->SetDebug(debug);
        LongMsgView view;
        view.SetMessage(QStringLiteral("All View"), subtitle, QStringLiteral("text"), 42, time, kTeam,
                        kOther);
        QCOMPARE(view.windowTitle(), expected);
        QCOMPARE(view.MessageId(), qint64(42));
    }

    void textIsShownAsText()
    {
        LongMsgView view;
        // One string mixes markup, an emoji, a feed tag and a link, so each must survive next to
        // the others.
        const QString text = QStringLiteral("<b>not bold</b> 😀 see #{9002} and https://zentro.example/x");
        view.SetMessage(QStringLiteral("All View"), QString(), text, 1, 0, kTeam, kOther);
        const QString shown = view.Browser()->toPlainText();
        // Had the text been parsed as HTML, the plain text would begin with "not bold", without
        // the angle brackets.
        QVERIFY(shown.startsWith(QStringLiteral("<b>not bold</b> ")));
        QVERIFY(shown.contains(QStringLiteral("#9002")));
        QVERIFY(!shown.contains(QStringLiteral("#{")));
        QCOMPARE(view.Browser()->TagRanges().size(), 1);
        QCOMPARE(view.Browser()->TagRanges().first().id, quint64(9002));
        QVERIFY(view.Browser()->toHtml().contains(QStringLiteral("href=\"https://zentro.example/x\"")));
        QVERIFY(!view.Browser()->toHtml().contains(QStringLiteral("<b>not")));
    }

    void noResourceIsLoaded()
    {
        // The picture really exists on disk, so an invalid result below means the document
        // declined to load it, not that the file was missing.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QPixmap red(4, 4);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        LongMsgView view;
        view.SetMessage(QStringLiteral("All View"), QString(), QStringLiteral("x"), 1, 0, kTeam, kOther);
        QVERIFY(!view.Browser()
                     ->document()
                     ->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(path))
                     .isValid());
    }

    void linksOpenOnlyThroughOpenUrl()
    {
        ShellLog shell;
        LongMsgView view;
        view.OnContentsAnchorClicked(QUrl(QStringLiteral("https://zentro.example/x")));
        view.OnContentsAnchorClicked(QUrl(QStringLiteral("mailto:alex@zentro.example")));
        view.OnContentsAnchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        view.OnContentsAnchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
        view.OnContentsAnchorClicked(QUrl());
        // Of the five clicks only https and mailto get through, in click order; file, javascript
        // and the empty URL are dropped.
        QCOMPARE(shell.targets(platform::ShellRequest::OpenUrl),
                 (QStringList { "https://zentro.example/x", "mailto:alex@zentro.example" }));
        // Counts requests of every kind, so a dropped link cannot have gone out as something other
        // than OpenUrl.
        QCOMPARE(shell.requests.size(), 2);
        // The browser itself follows nothing.
        QVERIFY(!view.Browser()->openLinks());
    }

    void tagClickOpensThePost()
    {
        LongMsgView view;
        QSignalSpy spy(&view, &LongMsgView::sig_ShowFeedPage);
        view.OnTagClicked(feedTag(9002));
        TagRange mention;
        mention.kind = TagRange::MemberMention;
        mention.id = 5;
        view.OnTagClicked(mention);
        view.OnTagClicked(feedTag(0));
        // Three clicks give one signal: the mention has the wrong kind and feed 0 is no post. A
        // wrong count returns here, before at(0) is read.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toLongLong(), qint64(9002));
    }

    void summaryOnRest()
    {
        QVERIFY(session_.start());
        signIn();
        LongMsgView view;
        view.SetMessage(QStringLiteral("All View"), QString(), QStringLiteral("#{9002}"), 1, 0, kTeam,
                        kOther);
        const QString pattern = QStringLiteral("/v3/feed/summary/{feed}/{flag}");
        // Counts summary requests for any feed since the session started, so the totals below are
        // cumulative: 1, then 3, then 4.
        const auto requests = [&] { return session_.service->requests("GET", pattern).size(); };
        view.OnTagOver(QPoint(5, 5), feedTag(9002));
        QVERIFY(view.SummaryPending());
        // Resting again on the same tag while its request is pending must not send a second one;
        // the count of 1 below covers this and the cached case.
        view.OnTagOver(QPoint(5, 5), feedTag(9002));
        QVERIFY(waitFor([&] { return view.CachedSummaryFeed() == 9002; }));
        QVERIFY(!view.CachedSummaryText().isEmpty());
        view.OnTagOver(QPoint(5, 5), feedTag(9002));
        QVERIFY(!view.SummaryPending());
        QCOMPARE(requests(), 1);
        // 403 is not kept.
        view.OnTagOver(QPoint(5, 5), feedTag(9005));
        // The cached feed does not change on a 403, so the end of the pending state is the only
        // sign that the reply has arrived.
        QVERIFY(waitFor([&] { return !view.SummaryPending(); }));
        QCOMPARE(view.CachedSummaryFeed(), qint64(9002));
        view.OnTagOver(QPoint(5, 5), feedTag(9005));
        QVERIFY(waitFor([&] { return !view.SummaryPending(); }));
        // Both rests on 9005 went to the server: 1 + 2 = 3.
        QCOMPARE(requests(), 3);
        // 404 is.
        view.OnTagOver(QPoint(5, 5), feedTag(9999));
        QVERIFY(waitFor([&] { return !view.SummaryPending(); }));
        // The 404 result takes the place of 9002 as the cached summary.
        QCOMPARE(view.CachedSummaryFeed(), qint64(9999));
        QCOMPARE(view.CachedSummaryText(), LongMsgView::tr("the post was deleted."));
        // Not a feed tag: nothing asked.
        TagRange mention;
        mention.kind = TagRange::MemberMention;
        mention.id = 1;
        view.OnTagOver(QPoint(5, 5), mention);
        QCOMPARE(requests(), 4);
    }

    // A request that cannot start leaves nothing pending.
    void summaryThatCannotStart()
    {
        const ServerInfo none { false, QString() };
        Zentroapi::SetServers(false, none, none, none, none, none);
        LongMsgView view;
        view.OnTagOver(QPoint(5, 5), feedTag(9002));
        // Checked without running the event loop, so the pending state must already be clear when
        // OnTagOver() returns.
        QVERIFY(!view.SummaryPending());
        view.OnTagOver(QPoint(5, 5), feedTag(9002));
        QVERIFY(!view.SummaryPending());
        QCOMPARE(view.CachedSummaryFeed(), qint64(0));
    }

    void firstShowScrollsToTop()
    {
        LongMsgView view;
        view.resize(300, 200);
        view.SetMessage(QStringLiteral("All View"), QString(), QStringLiteral("line\n").repeated(200), 1, 0,
                        kTeam, kOther);
        // Moves the bar to its end first, so that the 0 below comes from showing the window and
        // not from a position never changed.
        view.Browser()->verticalScrollBar()->setValue(view.Browser()->verticalScrollBar()->maximum());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.Browser()->verticalScrollBar()->value(), 0);
    }

    void background()
    {
        LongMsgView view;
        view.SetBackground(QColor(Qt::red));
        QVERIFY(view.Browser()->styleSheet().isEmpty());
        view.SetBackground(QColor(Qt::white));
        QVERIFY(view.Browser()->styleSheet().contains(QStringLiteral("#ffffff")));
    }
};

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included here, after the
// class definition.
ZENTRO_TEST_MAIN(TestLongMsgView)
#include "tst_longmsgview.moc"

// The read-only contents views: hit-testing tags on one and on several
// lines, hover and click signals, Ctrl+wheel; and the hostile markup of the
// gate's table shown in the feed contents browser and pasted into the
// editor, with nothing reaching the test service, and numbers, nesting and
// heights a layout cannot take laid out there in time.

#include "CallTestKit.h"
#include "HostileHtml.h"
#include "Settle.h"
#include "TestMain.h"
#include "TimeLimit.h"
#include "common/RichText.h"
#include "feed/FeedContentsBrowser.h"
#include "feed/FeedDetailView.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/ContentsEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>

namespace {

// Lines of a large font, each many times its height, in one paragraph: a
// few kilobytes of them reach past the height Qt's layout can take.
QString tallLines(int lines)
{
    return "<style>p { line-height: 18.75; font-size: 300px; margin: 300px }</style><p>"
        + QString("x<br>").repeated(lines) + "</p>";
}

// The markup shown in the feed contents browser and pasted into a styled
// editor, both painted.
void showAndPaste(FeedContentsBrowser* browser, ContentsEdit* edit, const QString& html)
{
    browser->resize(400, 300);
    browser->SetContentsHtml(html);
    browser->show();
    browser->grab();
    edit->resize(400, 300);
    edit->SetStyledMode(true);
    auto* mime = new QMimeData;
    mime->setHtml(html);
    QApplication::clipboard()->setMimeData(mime);
    edit->paste();
    edit->show();
    edit->grab();
}

// The whole document laid out (a view lays out a long one in steps, later),
// and its height.
qreal layOutWhole(QTextEdit* view)
{
    QTextDocument* doc = view->document();
    doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    return doc->size().height();
}

void moveTo(QWidget* viewport, const QPoint& pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

// A text whose one tag (a long name) wraps over the given number of lines.
template<class Browser> QVector<TagRange> loadTag(Browser& browser, const QString& before, int lines)
{
    browser.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextDocument* doc = browser.document();
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    doc->setDefaultTextOption(option);
    QVector<TagRange> tags;
    for (int length = 1; length < 2000; ++length) {
        doc->setPlainText(QStringLiteral("%1@{7,%2} tail").arg(before, QString(length, QLatin1Char('m'))));
        doc->setTextWidth(browser.viewport()->width());
        ConvertTagMarkup(doc, QVector<quint64>(), &tags);
        QVector<QRect> rects;
        RangeLineRects(doc, tags.first().start, tags.first().end, &rects);
        if (rects.size() == lines)
            break;
    }
    browser.SetTagRanges(tags);
    return tags;
}

// The middle of each visual line the range covers, in viewport coordinates.
QVector<QPoint> lineMiddles(QTextEdit& view, const TagRange& tag)
{
    QVector<QRect> rects;
    RangeLineRects(view.document(), tag.start, tag.end, &rects);
    QVector<QPoint> points;
    for (const QRect& r : qAsConst(rects))
        points << r.center();
    return points;
}

} // namespace

class TestContentsBrowser : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;

    QString withService(QString html) const
    {
        return html.replace(QLatin1String("{svc}"), service_->url().toString());
    }

private slots:
    void init() { QVERIFY(StartLocalService(service_)); }
    void cleanup() { service_.reset(); }

    void findTagOnLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<bool>>("hit"); // per line of the tag
        QTest::newRow("one line") << 1 << QList<bool> { true };
        QTest::newRow("two lines") << 2 << QList<bool> { true, true };
        QTest::newRow("three lines: not the middle") << 3 << QList<bool> { true, false, true };
    }

    void findTagOnLines()
    {
        QFETCH(int, lines);
        QFETCH(QList<bool>, hit);
        ContentsBrowser browser;
        browser.resize(200, 300);
        browser.show();
        const QVector<TagRange> tags = loadTag(browser, QStringLiteral("ab "), lines);
        QCOMPARE(tags.size(), 1);
        browser.document()->setTextWidth(browser.viewport()->width());
        const QVector<QPoint> middles = lineMiddles(browser, tags.first());
        QCOMPARE(middles.size(), lines);
        for (int i = 0; i < lines; ++i) {
            TagRange found;
            browser.FindTagAt(middles.at(i), &found);
            QCOMPARE(found.kind != 0, hit.at(i));
            if (hit.at(i))
                QCOMPARE(found.rects.size(), lines == 1 ? 1 : 2);
        }
        // Before the tag, on its first line: nothing.
        TagRange none;
        browser.FindTagAt(QPoint(1, middles.first().y()), &none);
        QCOMPARE(none.kind, 0);
    }

    void hoverSignals()
    {
        ContentsBrowser browser;
        browser.resize(300, 100);
        browser.show();
        const QVector<TagRange> tags = loadTag(browser, QStringLiteral("ab "), 1);
        const QPoint onTag = lineMiddles(browser, tags.first()).first();
        QList<int> kinds;
        connect(&browser, &ContentsBrowser::sig_TagOver, this,
                [&kinds](const QPoint&, const TagRange& tag) { kinds << tag.kind; });
        moveTo(browser.viewport(), onTag);
        QCOMPARE(kinds, QList<int> { 1 });
        QCOMPARE(browser.viewport()->cursor().shape(), Qt::PointingHandCursor);
        moveTo(browser.viewport(), QPoint(2, 60));
        moveTo(browser.viewport(), QPoint(3, 61));
        QCOMPARE(kinds, (QList<int> { 1, 0 }));
        QCOMPARE(browser.viewport()->cursor().shape(), Qt::IBeamCursor);

        // Without tags, moves report nothing.
        browser.SetTagRanges({});
        moveTo(browser.viewport(), onTag);
        QCOMPARE(kinds.size(), 2);
    }

    void clicks()
    {
        ContentsBrowser browser;
        browser.resize(300, 100);
        browser.show();
        const QVector<TagRange> tags = loadTag(browser, QStringLiteral("ab "), 1);
        const QPoint onTag = lineMiddles(browser, tags.first()).first();
        QStringList heard;
        connect(&browser, &ContentsBrowser::sig_TagClicked, this,
                [&heard](const TagRange& tag) { heard << QStringLiteral("tag %1").arg(tag.id); });
        connect(&browser, &ContentsBrowser::sig_TextClicked, this,
                [&heard](const QString&) { heard << "text"; });
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QCOMPARE(heard, (QStringList { "tag 7", "text" }));
        heard.clear();
        // A drag of 20 pixels or more is no click.
        QTest::mousePress(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QTest::mouseRelease(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag + QPoint(12, 8));
        QCOMPARE(heard, QStringList());
        // A press at the origin counts as none (QTest reads (0, 0) as the centre).
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(
                type, QPointF(0, 0), browser.viewport()->mapToGlobal(QPoint(0, 0)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(browser.viewport(), &event);
        }
        QCOMPARE(heard, QStringList());
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 60));
        QCOMPARE(heard, QStringList { "text" });
    }

    void ctrlWheel()
    {
        ContentsBrowser browser;
        FeedContentsBrowser feed;
        for (QTextEdit* view : { static_cast<QTextEdit*>(&browser), static_cast<QTextEdit*>(&feed) }) {
            view->setPlainText(QStringLiteral("text"));
            const qreal size = view->document()->defaultFont().pointSizeF();
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->viewport(), &wheel);
            QVERIFY(!wheel.isAccepted());
            QCOMPARE(view->document()->defaultFont().pointSizeF(), size);
        }
    }

    void feedHoverOnEveryLine()
    {
        FeedContentsBrowser browser;
        browser.resize(200, 300);
        browser.show();
        const QVector<TagRange> tags = loadTag(browser, QStringLiteral("ab "), 3);
        browser.document()->setTextWidth(browser.viewport()->width());
        const QVector<QPoint> middles = lineMiddles(browser, tags.first());
        QCOMPARE(middles.size(), 3);
        QList<QPoint> positions;
        connect(&browser, &FeedContentsBrowser::sig_TagOver, this,
                [&positions](const QPoint& pt, const TagRange& tag) {
                    if (tag.kind != 0)
                        positions << pt;
                });
        for (const QPoint& p : middles)
            moveTo(browser.viewport(), p);
        // Viewport positions, one report per line.
        QCOMPARE(positions, (QList<QPoint> { middles.at(0), middles.at(1), middles.at(2) }));
    }

    void feedClicks()
    {
        FeedContentsBrowser browser;
        browser.resize(300, 100);
        browser.show();
        const QVector<TagRange> tags = loadTag(browser, QStringLiteral("ab "), 1);
        const QPoint onTag = lineMiddles(browser, tags.first()).first();
        int clicks = 0;
        QMetaObject::Connection counting
            = connect(&browser, &FeedContentsBrowser::sig_TagClicked, this, [&clicks] { ++clicks; });
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QCOMPARE(clicks, 1);
        // One pixel between press and release, or plain text: nothing.
        QTest::mousePress(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QTest::mouseRelease(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag + QPoint(1, 0));
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 60));
        QCOMPARE(clicks, 1);

        // A release that comes while a slot still runs (its modal box) is no
        // second click.
        disconnect(counting);
        connect(&browser, &FeedContentsBrowser::sig_TagClicked, this, [&] {
            ++clicks;
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        });
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QCOMPARE(clicks, 2);
    }

    // The slot's modal loop lets the owner delete the view; the next click
    // on another view still counts.
    void feedViewGoneInSlot()
    {
        auto* browser = new FeedContentsBrowser;
        browser->resize(300, 100);
        browser->show();
        const QPoint onTag
            = lineMiddles(*browser, loadTag(*browser, QStringLiteral("ab "), 1).first()).first();
        connect(browser, &FeedContentsBrowser::sig_TagClicked, this, [browser] {
            QEventLoop modal;
            QTimer::singleShot(0, browser, [browser] { browser->deleteLater(); });
            QTimer::singleShot(20, &modal, &QEventLoop::quit);
            modal.exec();
        });
        const QPointer<FeedContentsBrowser> guard(browser);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QVERIFY(!guard);

        FeedContentsBrowser other;
        other.resize(300, 100);
        other.show();
        const QPoint point = lineMiddles(other, loadTag(other, QStringLiteral("ab "), 1).first()).first();
        int clicks = 0;
        connect(&other, &FeedContentsBrowser::sig_TagClicked, this, [&clicks] { ++clicks; });
        QTest::mouseClick(other.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(clicks, 1);
    }

    void hostileShown_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("gone");
        for (const HostileHtml& c : HostileHtmlCases())
            QTest::newRow(c.name) << c.html << c.gone;
    }

    // Shown in the feed contents browser and pasted into a styled editor:
    // nothing loads, and nothing of what the gate drops is shown.
    void hostileShown()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, gone);
        QVERIFY(testkit::startCounting(*service_));
        FeedContentsBrowser browser;
        ContentsEdit edit;
        showAndPaste(&browser, &edit, withService(html));
        for (QTextEdit* view : { static_cast<QTextEdit*>(&browser), static_cast<QTextEdit*>(&edit) }) {
            const QString shown = view->toPlainText();
            for (const QString& text : qAsConst(gone))
                QVERIFY2(!shown.contains(withService(text), Qt::CaseInsensitive), qPrintable(shown));
            QVERIFY(!view->toHtml().contains(QStringLiteral("<img")));
        }
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
    }

    // Numbers a layout cannot take, each alone or repeated until the
    // document's height overflows, and tables nested deep: before the gate
    // held them, Qt's layout looped for ever on every one, or for minutes.
    void hugeNumbersLayOutInTime_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("table spacing") << "<table cellspacing=\"99999999\"><tr><td>x</td></tr></table>";
        QTest::newRow("table spacing with an exponent")
            << "<table cellspacing=\"1e9\"><tr><td>x</td></tr></table>";
        QTest::newRow("cell padding named after a colour")
            << "<table><tr><td style=\"padding:99999999px /*color*/\">x</td></tr></table>";
        QTest::newRow("cell padding in a style sheet")
            << "<style>td { padding: 30000000px }</style><table><tr><td>x</td></tr></table>";
        QTest::newRow("line height over many lines")
            << "<style>p { line-height: 1000 }</style>" + QString("<p>x</p>").repeated(1000);
        QTest::newRow("font size over many lines")
            << "<p><span style=\"font-size:1000px\">" + QString("x<br>").repeated(8400) + "</span></p>";
        QTest::newRow("column span over many rows") << "<table><tr><td colspan=\"99999999\">x</td></tr>"
                + QString("<tr><td>y</td></tr>").repeated(200) + "</table>";
        // Each table around a cell makes the layout lay it out about twice
        // as often.
        QTest::newRow("tables twenty-four deep")
            << QString("<table><tr><td>").repeated(24) + "x" + QString("</td></tr></table>").repeated(24);
        QTest::newRow("large lines in one paragraph") << tallLines(1400);
        QTest::newRow("cells in eight tables") << QString("<table><tr><td>").repeated(8) + "x<table>"
                + QString("<tr>" + QString("<td>c</td>").repeated(10) + "</tr>").repeated(200) + "</table>"
                + QString("</td></tr></table>").repeated(8);
    }

    // Shown in the feed contents browser and pasted into the editor, each is
    // laid out whole and painted in time, to a height a layout can hold. The
    // limit catches a layout that never ends; the slowest row takes about 5 s
    // alone, so it leaves room for two loaded cores.
    void hugeNumbersLayOutInTime()
    {
        QFETCH(QString, html);
        const testkit::TimeLimit limit(90, QByteArray("the layout of \"") + QTest::currentDataTag() + "\"");
        FeedContentsBrowser browser;
        ContentsEdit edit;
        showAndPaste(&browser, &edit, html);
        for (QTextEdit* view : { static_cast<QTextEdit*>(&browser), static_cast<QTextEdit*>(&edit) }) {
            const qreal height = layOutWhole(view);
            QVERIFY2(height > 0 && height < 8388608, qPrintable(QString::number(height)));
            QVERIFY(view->toPlainText().contains(QLatin1Char('x')));
        }
    }

    // A post taller than the layout can take is shown as far as it can,
    // with a line saying so; a long one is shown whole.
    void tooTallIsCutWithANote_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<bool>("cut");
        QString paragraphs;
        QString lines;
        for (int i = 0; i < 6000; ++i) {
            const QString text
                = QStringLiteral("%1 of a long post, a line of some eighty characters to wrap.")
                      .arg(i, 6, 10, QLatin1Char('0'));
            paragraphs += "<p>" + text + "</p>";
            lines += text + '\n';
        }
        QTest::newRow("large lines") << true << tallLines(1400) << true;
        QTest::newRow("plain lines") << false << QString("x\n").repeated(250000) << true;
        QTest::newRow("plain lines, CRLF ends") << false << QString("x\r\n").repeated(250000) << true;
        QTest::newRow("long markup") << true << paragraphs << false;
        QTest::newRow("long text") << false << lines << false;
    }

    void tooTallIsCutWithANote()
    {
        QFETCH(bool, html);
        QFETCH(QString, contents);
        QFETCH(bool, cut);
        const testkit::TimeLimit limit(60, QByteArray("showing \"") + QTest::currentDataTag() + "\"");
        const QString note = QStringLiteral("The rest of this post is too large to show.");
        FeedContentsBrowser browser;
        browser.resize(400, 300);
        if (html)
            browser.SetContentsHtml(contents);
        else
            browser.SetContentsText(contents);
        browser.show();
        const qreal height = layOutWhole(&browser);
        QVERIFY2(height < 8388608, qPrintable(QString::number(height)));
        const QString shown = browser.toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("x")) || shown.startsWith(QStringLiteral("000000 of")));
        QCOMPARE(shown.endsWith(note), cut);
        // Cut where it passes the height kept (4,000,000 px), not lines before.
        if (cut)
            QVERIFY2(height > 3900000, qPrintable(QString::number(height)));
        if (!cut)
            QVERIFY(shown.contains(QStringLiteral("005999 of a long post")));
    }

    // A type-2 post from the service is shown through the gate: its tags
    // are clickable, its script and pictures never load.
    void feedDetailShowsMarkupPost()
    {
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        const QString probe = service_->url("/probe").toString();
        const QJsonObject post { { "feed", 9101 },
                                 { "type", 2 },
                                 { "user", 1010 },
                                 { "len", 10 },
                                 { "content",
                                   QStringLiteral(
                                       "<p>See #{9004} <b onclick=\"x()\">now</b></p>"
                                       "<script src=\"%1/s.js\"></script>"
                                       "<img src=\"%1/p.png\"><p style=\"background: url(%1/b.png)\">"
                                       "bg</p><a href=\"javascript:alert(1)\">j</a>")
                                       .arg(probe) },
                                 { "feedgroup", 702 },
                                 { "groupname", "Research notes" },
                                 { "team", 2 },
                                 { "created", 1700000000 } };
        // The newest matching route wins: the catch-all (users and the like) first.
        service_->route("GET", "/{*rest}", TestReply::json(QJsonObject {}));
        service_->route("GET", "/v3/feed/9101", TestReply::json(post));
        // The whole markup of a type-2 post comes on its own.
        service_->route("GET", "/v3/feed/markup/9101",
                        TestReply::raw(post.value("content").toString().toUtf8(), 200, "text/html"));
        service_->route(
            "GET", "/v3/feedgroup/702",
            TestReply::json(QJsonObject { { "feedgroup", 702 }, { "team", 2 }, { "replywrite", 1 } }));
        QVERIFY(testkit::startCounting(*service_));
        FeedDetailView view(9101);
        view.resize(500, 400);
        view.show();
        view.RequestFeed(true);
        QTRY_VERIFY(view.IsLoaded());
        QTRY_VERIFY(view.ContentText().contains(QStringLiteral("See")));
        view.grab();
        QVERIFY(testkit::settle(*service_));
        for (const TestRequest& r : service_->requests())
            QVERIFY2(!r.path.startsWith(QLatin1String("/probe")), qPrintable(r.path));
        const QString shown = view.ContentText();
        QVERIFY2(shown.contains(QStringLiteral("See #9004 now")), qPrintable(shown));
        QCOMPARE(view.ContentView()->TagRanges().size(), 1);
        QCOMPARE(view.ContentView()->TagRanges().first().id, quint64(9004));
        QVERIFY(!view.ContentView()->toHtml().contains(QStringLiteral("javascript")));
        QCOMPARE(view.ReplyEdit()->teamId, qint64(2));
        QCOMPARE(view.ReplyEdit()->groupId, qint64(702));
        Zentroapi::ClearSession();
    }

    // Only the document's own images and the program's are loaded.
    void resources()
    {
        FeedContentsBrowser browser;
        ContentsBrowser contents;
        ContentsEdit edit;
        const QString local = QDir::temp().filePath(QStringLiteral("zentro-browser-test.png"));
        QImage(4, 4, QImage::Format_RGB32).save(local);
        for (QTextEdit* view : { static_cast<QTextEdit*>(&browser), static_cast<QTextEdit*>(&contents),
                                 static_cast<QTextEdit*>(&edit) }) {
            QTextDocument* doc = view->document();
            QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(local)).isValid());
            QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(local)).isValid());
            QVERIFY(!doc->resource(QTextDocument::ImageResource, service_->url("/p.png")).isValid());
        }
        QFile::remove(local);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
    }
};

ZENTRO_TEST_MAIN(TestContentsBrowser)
#include "tst_contentsbrowser.moc"

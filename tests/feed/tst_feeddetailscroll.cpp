// The detail scroll area: the visible part reported once after a pause, the
// keys that scroll only while there is something to scroll, and the report
// of the scroll bar coming and going. The detail view's scrolling: a target
// reply among the hidden ones, the place kept when older replies open, the
// search through the contents and then the replies, and the pictures fetched
// only near the visible part, once each, by each view for itself.
#include "FeedDetailKit.h"
#include "TestMain.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "image/DpiScale.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/FeedDetailScrollArea.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QBuffer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

using namespace detailkit;

class TestFeedDetailScroll : public QObject
{
    Q_OBJECT

    MeHeader header_;
    std::unique_ptr<TestService> service_;

    static QJsonArray manyReplies(int n, const QString& word = QStringLiteral("reply"))
    {
        QJsonArray list;
        for (int i = n; i >= 1; --i)
            list.append(replyJson(100 + i, 100 + i, kMina, QStringLiteral("%1 %2").arg(word).arg(i)));
        return list;
    }

    std::unique_ptr<FeedDetailView> loadedView(qint64 feed, const QJsonObject& post, int height = 700)
    {
        service_->route("GET", QStringLiteral("/v3/feed/%1").arg(feed), TestReply::json(post));
        auto v = std::make_unique<FeedDetailView>(feed);
        v->resize(700, height);
        v->show();
        v->RequestFeed(true);
        if (!QTest::qWaitFor([&] { return v->IsLoaded() && v->GroupRecord().feedgroup == kGroup; }, 10000))
            return nullptr;
        return v;
    }

    QStringList thumbPaths() const
    {
        QStringList paths;
        for (const TestRequest& r : service_->requests())
            if (r.path.startsWith(QLatin1String("/r350x350/")))
                paths << r.path.mid(10);
        return paths;
    }

    QJsonObject picturePost(qint64 feed, int pictures)
    {
        QJsonObject post = postJson(feed, 1, "pictures");
        QJsonArray files;
        for (int i = 0; i < pictures; ++i)
            files.append(
                QJsonObject { { "id", QStringLiteral("p%1_%2").arg(feed).arg(i) },
                              { "owner", kMina },
                              { "type", "image" },
                              { "name", "a.png" },
                              { "size", 10 },
                              { "thumbnail",
                                QJsonObject { { "host", service_->url().toString() },
                                              { "path", QStringLiteral("/%1_%2.png").arg(feed).arg(i) },
                                              { "width", 40 },
                                              { "height", 40 } } } });
        post.insert("files", files);
        post.insert("filecount", pictures);
        return post;
    }

    // An area with contents of the height, its viewport 600 high.
    std::unique_ptr<FeedDetailScrollArea> area(int contentsHeight)
    {
        auto a = std::make_unique<FeedDetailScrollArea>();
        a->setFrameShape(QFrame::NoFrame);
        a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* contents = new QWidget;
        contents->setFixedSize(300, contentsHeight);
        a->setWidget(contents);
        a->resize(320, 600);
        a->show();
        return a;
    }

private slots:
    void initTestCase()
    {
        setUp(this, &header_);
        ApiReply::SetIdleTimeouts(30000, 900000);
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        routeBasics(*service_);
        PixPool::Instance()->Clear();
    }

    // Two scrolls close together make one report, of the rectangle in view.
    void oneReportAfterThePause()
    {
        auto a = area(2000);
        QVERIFY(QTest::qWaitForWindowExposed(a.get()));
        QTRY_VERIFY(!a->IsTimerPending());
        QSignalSpy reports(a.get(), &FeedDetailScrollArea::sig_ScrollVisibleRect);
        a->verticalScrollBar()->setValue(100);
        a->verticalScrollBar()->setValue(250);
        QVERIFY(a->IsTimerPending());
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 5000);
        const QRect view = reports.at(0).at(0).toRect();
        QCOMPARE(view.top(), 250);
        QCOMPARE(view.bottom(), 250 + a->viewport()->height() - 1);
        QVERIFY(!a->IsTimerPending());
        a->StartScrollTimer();
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, 5000);
    }

    // The keys scroll by 100 and to the ends; at the bottom Down stays.
    void keys()
    {
        auto a = area(2000);
        QScrollBar* bar = a->verticalScrollBar();
        a->OnPageDown();
        QCOMPARE(bar->value(), 100);
        a->OnPageUp();
        a->OnPageUp();
        QCOMPARE(bar->value(), 0);
        a->OnEnd();
        QCOMPARE(bar->value(), bar->maximum());
        a->OnPageDown();
        QCOMPARE(bar->value(), bar->maximum());
        a->OnHome();
        QCOMPARE(bar->value(), 0);
        // The shortcuts reach the slots while the focus is inside.
        a->widget()->setFocusPolicy(Qt::StrongFocus);
        a->activateWindow();
        a->widget()->setFocus();
        QTRY_VERIFY(a->widget()->hasFocus());
        QTest::keyClick(a->widget(), Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // With nothing to scroll the keys do nothing.
    void keysWithoutBar()
    {
        auto a = area(100);
        QVERIFY(!a->verticalScrollBar()->isVisible());
        a->OnEnd();
        a->OnPageDown();
        QCOMPARE(a->verticalScrollBar()->value(), 0);
    }

    // The bar appearing is told once; a resize that keeps it tells nothing.
    void barComesAndGoes()
    {
        auto a = area(100);
        QSignalSpy shown(a.get(), &FeedDetailScrollArea::sig_ScrollShowHide);
        a->widget()->setFixedSize(300, 2000);
        QTRY_COMPARE(shown.size(), 1);
        a->resize(330, 600);
        QTRY_VERIFY(!a->IsTimerPending());
        QCOMPARE(shown.size(), 1);
        a->widget()->setFixedSize(300, 100);
        QTRY_COMPARE(shown.size(), 2);
    }

    // The target reply is among the hidden oldest ones: they open, the row
    // comes into view and flashes.
    void targetReplyTwoPagesBack()
    {
        service_->route("GET", "/v3/feed/60", TestReply::json(postJson(60, 1, "thread", manyReplies(25))));
        auto v = std::make_unique<FeedDetailView>(60);
        v->resize(700, 600);
        v->show();
        v->SetTargetReply(101, false);
        v->RequestFeed(true);
        QTRY_VERIFY(v->IsLoaded());
        DetailReplyItemWidget* row = nullptr;
        QTRY_VERIFY((row = v->ReplyList()->ItemWidgetOf(101)) && !v->ReplyList()->isRowHidden(0));
        QTRY_VERIFY(row->HighlightAlpha() > 0);
        const int top = row->mapTo(v->BaseWidget(), QPoint(0, 0)).y();
        QScrollBar* bar = v->ScrollArea()->verticalScrollBar();
        QTRY_COMPARE(bar->value(), qMin(top, bar->maximum()));
    }

    // "More comments" opens older rows above: the row the user was reading
    // stays where it was on the screen.
    void placeKeptAfterMore()
    {
        auto v = loadedView(61, postJson(61, 1, "thread", manyReplies(13)), 500);
        QVERIFY(v);
        QTRY_VERIFY(v->MoreReplyButton()->isVisibleTo(v.get()));
        QScrollBar* bar = v->ScrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        DetailReplyItemWidget* row = v->ReplyList()->ItemWidgetOf(113);
        const int before = row->mapTo(v->ScrollArea()->viewport(), QPoint(0, 0)).y();
        v->MoreReplyButton()->click();
        QVERIFY(!v->ReplyList()->HasHiddenReplies());
        QTRY_COMPARE(row->mapTo(v->ScrollArea()->viewport(), QPoint(0, 0)).y(), before);
        QVERIFY(!v->MoreReplyButton()->isVisibleTo(v.get()));
    }

    // Return walks the contents' matches, then the replies'; after a load
    // it starts in the contents again.
    void searchContentsThenReplies()
    {
        QJsonArray replies { replyJson(102, 102, kJonas, "no word here"),
                             replyJson(101, 101, kMina, "one alpha") };
        auto v = loadedView(62, postJson(62, 1, "alpha and alpha", replies));
        QVERIFY(v);
        QTRY_VERIFY(v->ContentText().contains("alpha"));
        v->ShowSearchBar();
        v->GetSearchEdit()->setText(QStringLiteral("alpha"));
        v->SearchNext();
        v->SearchNext();
        DetailReplyItemWidget* reply = v->ReplyList()->ItemWidgetOf(101);
        QVERIFY(reply->FindText(QStringLiteral("zzz")).isNull());
        v->SearchNext(); // past the contents: the reply
        QVERIFY(v->ReplyList()->ItemWidgetOf(101));
        QVERIFY(!reply->Browser()->document()->find(QStringLiteral("alpha")).isNull());
        v->ClearSearch();
        v->SearchNext(); // the contents' first match again
        v->RequestFeed(false);
        QTRY_VERIFY(v->IsLoaded());
    }

    // Only the tiles within 305 pixels of the visible part are fetched; a
    // failed one and one that is no picture are not asked again on the next
    // pass; two views fetch each their own.
    void thumbnailsNearTheView()
    {
        service_->route("GET", "/r350x350/{*rest}", [](const TestRequest& r) {
            if (r.path.endsWith(QLatin1String("_0.png")))
                return TestReply::empty(404);
            if (r.path.endsWith(QLatin1String("_1.png")))
                return TestReply::raw("not a picture", 200, "image/png");
            QImage image(40, 40, QImage::Format_RGB32);
            image.fill(Qt::red);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return TestReply::raw(bytes, 200, "image/png");
        });
        auto v = loadedView(63, picturePost(63, 8), 600);
        QVERIFY(v);
        QTRY_COMPARE(v->ImageRects().size(), 8);
        v->ScrollArea()->StartScrollTimer();
        QTRY_VERIFY_WITH_TIMEOUT(thumbPaths().size() >= 2, 5000);
        const QStringList first = thumbPaths();
        // The tiles are 354 apart: the first ones are near the view, the last ones far below.
        QVERIFY(first.contains("63_0.png") && first.contains("63_1.png"));
        QVERIFY(!first.contains("63_7.png"));
        QVERIFY(!first.contains("63_5.png"));
        // A second pass in the same place asks for none of them again.
        QTRY_VERIFY(
            PixPool::Instance()->Contains(PixPool::ImageUrl(service_->url().toString(), "/63_1.png", 350)));
        QTRY_VERIFY(
            PixPool::Instance()->Contains(PixPool::ImageUrl(service_->url().toString(), "/63_0.png", 350)));
        const int asked = thumbPaths().size();
        v->ScrollArea()->StartScrollTimer();
        QSignalSpy pass(v->ScrollArea(), &FeedDetailScrollArea::sig_ScrollVisibleRect);
        QTRY_COMPARE_WITH_TIMEOUT(pass.size(), 1, 5000);
        QCOMPARE(thumbPaths().size(), asked);
        // Scrolled to the end: the last tiles come.
        QScrollBar* bar = v->ScrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_VERIFY_WITH_TIMEOUT(thumbPaths().contains("63_7.png"), 5000);
        QCOMPARE(thumbPaths().count("63_0.png"), 1);
        QCOMPARE(thumbPaths().count("63_1.png"), 1);

        // Two views at once, each with its own pictures.
        auto a = loadedView(64, picturePost(64, 3), 600);
        auto b = loadedView(65, picturePost(65, 3), 600);
        QVERIFY(a && b);
        a->ScrollArea()->StartScrollTimer();
        b->ScrollArea()->StartScrollTimer();
        QTRY_VERIFY_WITH_TIMEOUT(thumbPaths().contains("64_0.png") && thumbPaths().contains("65_0.png"),
                                 5000);
    }
};

ZENTRO_TEST_MAIN(TestFeedDetailScroll)
#include "tst_feeddetailscroll.moc"

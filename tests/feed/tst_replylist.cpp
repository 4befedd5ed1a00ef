// The reply list: the order of the two levels, the ten shown rows and
// "more", blanking and the chained removal, likes counted by me and by
// others, the composer moving between rows with its question, the clicks on
// a row's painted parts and the feed-number tips, their text shown as text.
#include "ReplyTestKit.h"
#include "TestMain.h"
#include "api/records/feed_response_records.h"
#include "feed/DetailReplyInput.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

using namespace replykit;

namespace {

// A header that words a post's summary as its text alone.
class SummaryHeader : public MeHeader
{
public:
    QString UserDisplayText(const get_feed_summary_Ret& summary) const override { return summary.content; }
};

} // namespace

class TestReplyList : public QObject
{
    Q_OBJECT

    MeHeader header_;
    std::unique_ptr<TestService> service_;

    std::unique_ptr<DetailReplyList> list()
    {
        auto l = std::make_unique<DetailReplyList>();
        l->teamId = kTeam;
        l->groupId = 7;
        l->feedId = 70;
        l->resize(600, 300);
        return l;
    }

    static QList<qint64> order(const DetailReplyList& l)
    {
        QList<qint64> ids;
        for (int i = 0; i < l.count(); ++i)
            for (qulonglong id = 1; id < 200; ++id)
                if (l.RowOf(id) == i) {
                    ids << qint64(id);
                    break;
                }
        return ids;
    }

    static void load(DetailReplyList& l, const QVector<reply_info>& replies)
    {
        QList<const reply_info*> pointers;
        for (const reply_info& r : replies)
            pointers << &r;
        l.SetReplies(pointers);
    }

    static QVector<reply_info> topLevel(int n)
    {
        QVector<reply_info> out;
        for (int i = 1; i <= n; ++i)
            out << reply(i, i, kMina);
        return out;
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
        MsgBox::ClearPendingAnswers();
    }

    // Thirteen rows show the newest ten; "more" shows the rest. Ten or
    // fewer show at once.
    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("hidden");
        QTest::addRow("13") << 13 << 3 << true;
        QTest::addRow("10") << 10 << 0 << false;
        QTest::addRow("4") << 4 << 0 << false;
        QTest::addRow("25") << 25 << 15 << true;
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(int, first);
        QFETCH(bool, hidden);
        auto l = list();
        l->show();
        load(*l, topLevel(rows));
        QCOMPARE(l->count(), rows);
        QCOMPARE(l->FirstShownRow(), first);
        QCOMPARE(l->HasHiddenReplies(), hidden);
        for (int i = 0; i < rows; ++i)
            QCOMPARE(l->isRowHidden(i), i < first);
        QCOMPARE(l->height(), l->VisibleRowsHeight());
        while (l->HasHiddenReplies())
            l->ShowMoreReplies();
        QCOMPARE(l->FirstShownRow(), 0);
        for (int i = 0; i < rows; ++i)
            QVERIFY(!l->isRowHidden(i));
        QCOMPARE(l->height(), l->VisibleRowsHeight());
    }

    // Answers follow their reply in ascending id; an answer whose reply is
    // not listed is dropped; a load refreshes rows in place.
    void order()
    {
        auto l = list();
        load(*l, { reply(1, 1, kMina), reply(5, 1, kMina), reply(9, 1, kJonas), reply(20, 20, kMe) });
        l->UpdateReply(reply(7, 1, kMe));
        QCOMPARE(order(*l), (QList<qint64> { 1, 5, 7, 9, 20 }));
        l->UpdateReply(reply(30, 99, kMe));
        QCOMPARE(l->count(), 5);
        QVERIFY(!l->ItemWidgetOf(30));
        l->UpdateReply(reply(21, 20, kMina));
        l->UpdateReply(reply(25, 25, kMina));
        QCOMPARE(order(*l), (QList<qint64> { 1, 5, 7, 9, 20, 21, 25 }));
        DetailReplyItemWidget* five = l->ItemWidgetOf(5);
        l->UpdateReply(reply(5, 1, kMina, QStringLiteral("changed")));
        QCOMPARE(l->ItemWidgetOf(5), five);
        QCOMPARE(five->Reply().content, QStringLiteral("changed"));
    }

    // An answer arriving above the shown rows keeps the same rows shown.
    void answerAboveShownRows()
    {
        auto l = list();
        load(*l, topLevel(13));
        QCOMPARE(l->FirstShownRow(), 3);
        l->UpdateReply(reply(50, 1, kJonas));
        QCOMPARE(l->RowOf(50), 1);
        QCOMPARE(l->FirstShownRow(), 4);
        QVERIFY(l->isRowHidden(1));
    }

    // A reply with answers is blanked, not removed; its last answer's
    // removal takes the blank row too. A hidden row's removal keeps the
    // shown rows.
    void blankAndChain()
    {
        auto l = list();
        l->show();
        load(*l, { reply(1, 1, kMina), reply(2, 1, kJonas), reply(3, 1, kMe), reply(4, 4, kMina) });
        l->RemoveReply(1);
        QCOMPARE(l->count(), 4);
        DetailReplyItemWidget* blank = l->ItemWidgetOf(1);
        QVERIFY(blank && !blank->IsLive());
        QCOMPARE(blank->height(), 40);
        QVERIFY(!blank->ButtonBar()->isVisibleTo(blank));
        l->RemoveReply(2);
        QCOMPARE(l->count(), 3);
        l->RemoveReply(3);
        QCOMPARE(order(*l), (QList<qint64> { 4 }));
        QCOMPARE(l->height(), l->VisibleRowsHeight());

        auto m = list();
        load(*m, topLevel(13));
        m->RemoveReply(1);
        QCOMPARE(m->FirstShownRow(), 2);
        for (int i = 0; i < m->count(); ++i)
            QCOMPARE(m->isRowHidden(i), i < 2);
        m->RemoveReply(77); // not listed
        QCOMPARE(m->count(), 12);
    }

    // Removing a shown row brings an older one into view: ten stay shown.
    void shownRowGone()
    {
        auto l = list();
        load(*l, topLevel(13));
        QSignalSpy more(l.get(), &DetailReplyList::sig_MoreReplyButtonClick);
        l->RemoveReply(13);
        QCOMPARE(l->FirstShownRow(), 2);
        QVERIFY(!l->isRowHidden(2));
        QVERIFY(l->isRowHidden(1));
        QCOMPARE(more.size(), 0);
    }

    // My like counts once; another member's always; a withdrawal never
    // takes the count below zero.
    void likeEvents_data()
    {
        QTest::addColumn<bool>("liked");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("events"); // + or - followed by m (me) or o (other)
        QTest::addColumn<int>("wantCount");
        QTest::addColumn<bool>("wantLiked");
        QTest::addRow("mine twice") << false << 1 << "+m+m" << 2 << true;
        QTest::addRow("mine on liked") << true << 1 << "+m" << 1 << true;
        QTest::addRow("others") << false << 0 << "+o+o" << 2 << false;
        QTest::addRow("withdraw mine unliked") << false << 1 << "-m" << 1 << false;
        QTest::addRow("withdraw mine") << true << 1 << "-m" << 0 << false;
        QTest::addRow("other below zero") << false << 0 << "-o-o" << 0 << false;
        QTest::addRow("mine at zero") << true << 0 << "-m" << 0 << false;
    }
    void likeEvents()
    {
        QFETCH(bool, liked);
        QFETCH(int, count);
        QFETCH(QString, events);
        QFETCH(int, wantCount);
        QFETCH(bool, wantLiked);
        auto l = list();
        reply_info r = reply(1, 1, kMina);
        r.liked = liked;
        r.likecount = count;
        l->UpdateReply(r);
        for (int i = 0; i + 1 < events.size(); i += 2) {
            const qulonglong who = events.at(i + 1) == QLatin1Char('m') ? kMe : kJonas;
            if (events.at(i) == QLatin1Char('+'))
                l->AddReplyLike(1, who);
            else
                l->RemoveReplyLike(1, who);
        }
        l->AddReplyLike(99, kMe); // not listed: nothing
        QCOMPARE(l->ReplyInfoOf(1).likecount, wantCount);
        QCOMPARE(l->ReplyInfoOf(1).liked, wantLiked);
        QCOMPARE(l->ItemWidgetOf(1)->LikeCountButton()->text(), QString::number(wantCount));
    }

    // Reply on another row while the composer holds text asks first;
    // "cancel" leaves the composer where it was.
    void composerMoves()
    {
        auto l = list();
        l->show();
        load(*l, { reply(1, 1, kMina), reply(2, 2, kJonas) });
        DetailReplyItemWidget* one = l->ItemWidgetOf(1);
        DetailReplyItemWidget* two = l->ItemWidgetOf(2);
        one->ReplyButton()->click();
        QVERIFY(one->HoldsComposer());
        QVERIFY(!l->InlineComposer()->isHidden());
        QCOMPARE(l->InlineComposer()->ParentReplyId(), qint64(1));
        l->InlineComposer()->Editor()->setPlainText(QStringLiteral("half written"));
        QVERIFY(l->ComposerHasContent());

        MsgBox::AnswerNext(0x10000); // cancel
        two->ReplyButton()->click();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        QVERIFY(one->HoldsComposer());

        MsgBox::AnswerNext(0x4000); // yes
        two->ReplyButton()->click();
        QVERIFY(two->HoldsComposer());
        QVERIFY(!one->HoldsComposer());
        QVERIFY(!l->ComposerHasContent());

        // The composer survives its row and the list's reload.
        l->RemoveReply(2);
        QVERIFY(l->InlineComposer()->parentWidget() == l.get());
        QVERIFY(l->InlineComposer()->isHidden());
        l->Clear();
        QCOMPARE(l->count(), 0);
        QVERIFY(l->InlineComposer());
    }

    // Clicks on the painted parts of a row: the writer's profile, the
    // delete icon, the modify icon of my own reply; a press on one row and
    // a release on another does nothing.
    void clicks()
    {
        auto l = list();
        reply_info mine = reply(1, 1, kMe);
        mine.removable = true;
        reply_info other = reply(2, 2, kMina);
        l->show();
        load(*l, { mine, other });
        QSignalSpy deletes(l.get(), &DetailReplyList::sig_DeleteButtonClicked);
        QList<qint64> modifies;
        connect(l.get(), &DetailReplyList::sig_ModificationButtonClicked, this,
                [&modifies](reply_info& r) { modifies << r.reply; });
        DetailReplyItemWidget* one = l->ItemWidgetOf(1);
        DetailReplyItemWidget* two = l->ItemWidgetOf(2);
        QVERIFY(QTest::qWaitForWindowExposed(l.get()));
        const QRect g1 = one->geometry();
        const QRect g2 = two->geometry();
        header_.profiles.clear();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, two->AvatarRect(g2).center());
        QCOMPARE(header_.profiles.size(), 1);
        QCOMPARE(header_.profiles.at(0).second, kMina);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, one->DeleteIconRect(g1).center());
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.at(0).at(0).toULongLong(), 1ULL);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, one->ModifyIconRect(g1).center());
        QCOMPARE(modifies, QList<qint64> { 1 });
        // Not mine: no modify.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, two->ModifyIconRect(g2).center());
        QCOMPARE(modifies.size(), 1);
        // Press on one row, release on another.
        QTest::mousePress(l->viewport(), Qt::LeftButton, {}, one->DeleteIconRect(g1).center());
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, two->AvatarRect(g2).center());
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(header_.profiles.size(), 1);

        // Blocked replies: the modify icon has no place to click.
        l->SetReplyBlocked(true);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          QRect(g1).adjusted(0, 0, 0, 0).topRight() + QPoint(-20 - 11 - 5 - 5, 20));
        QCOMPARE(modifies.size(), 1);
    }

    // A delete while the composer in that row holds text asks first: the
    // answer "cancel" sends nothing.
    void deleteAsks()
    {
        auto l = list();
        reply_info mine = reply(1, 1, kMe);
        mine.removable = true;
        l->show();
        load(*l, { mine });
        QSignalSpy deletes(l.get(), &DetailReplyList::sig_DeleteButtonClicked);
        DetailReplyItemWidget* one = l->ItemWidgetOf(1);
        one->ReplyButton()->click();
        l->InlineComposer()->Editor()->setPlainText(QStringLiteral("draft"));
        const QRect g = one->geometry();
        MsgBox::AnswerNext(0x10000);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, one->DeleteIconRect(g).center());
        QCOMPARE(deletes.size(), 0);
        MsgBox::AnswerNext(0x4000);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, one->DeleteIconRect(g).center());
        QCOMPARE(deletes.size(), 1);
    }

    // A 403 is not kept, so the next hover asks again; a 404 is kept, so
    // the hover after it asks nothing (a hover of another tag is the marker).
    void feedTips()
    {
        service_->routeSequence("GET", "/v3/feed/summary/{feed}/{flag}",
                                { TestReply::json(QJsonObject {}, 403), TestReply::json(QJsonObject {}, 404),
                                  TestReply::json(QJsonObject {}, 404) });
        auto l = list();
        l->show();
        TagRange tag;
        tag.kind = TagRange::FeedTag;
        tag.id = 321;
        const QString path = QStringLiteral("/v3/feed/summary/321/0");
        const QPoint at = l->mapToGlobal(QPoint(5, 5));
        l->OnTagOver(at, tag);
        QTRY_COMPARE(countRequests(*service_, "GET", path), 1);
        QTRY_VERIFY(l->IsTipIdle());
        l->OnTagOver(at, tag);
        QTRY_COMPARE(countRequests(*service_, "GET", path), 2);
        QTRY_VERIFY(l->IsTipIdle());
        l->OnTagOver(at, tag);
        TagRange other = tag;
        other.id = 322;
        l->OnTagOver(at, other);
        QTRY_COMPARE(countRequests(*service_, "GET", QStringLiteral("/v3/feed/summary/322/0")), 1);
        QCOMPARE(countRequests(*service_, "GET", path), 2);
    }

    // A post's words in a tag's tip are the characters they hold: markup
    // is neither read nor shown escaped twice.
    void feedTipShowsTheText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("picture") << "<img src=\"/some/local.png\">report";
        QTest::newRow("bold, entities") << "<b>plan</b> &amp; <i>notes</i>";
        QTest::newRow("plain") << "Lunch at noon";
    }
    void feedTipShowsTheText()
    {
        QFETCH(QString, content);
        SummaryHeader summaries;
        HeaderLink::Install(&summaries, [&summaries](const QWidget*) { return &summaries; });
        const auto restore = qScopeGuard(
            [this] { HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; }); });
        service_->route(
            "GET", "/v3/feed/summary/{feed}/{flag}",
            TestReply::json(QJsonObject { { "team", kTeam }, { "user", kMina }, { "content", content } }));
        auto l = list();
        l->show();
        TagRange tag;
        tag.kind = TagRange::FeedTag;
        tag.id = 321;
        l->OnTagOver(l->mapToGlobal(QPoint(5, 5)), tag);
        QTRY_VERIFY(l->IsTipIdle());
        QTRY_VERIFY(!QToolTip::text().isEmpty());
        const QString tip = QToolTip::text();
        QToolTip::hideText();
        QString shown = tip;
        if (Qt::mightBeRichText(tip)) {
            QTextDocument document;
            document.setHtml(tip);
            shown = document.toPlainText();
        }
        QCOMPARE(shown, content);
    }
};

ZENTRO_TEST_MAIN(TestReplyList)
#include "tst_replylist.moc"

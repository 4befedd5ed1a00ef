// A chat window's loading: the merge of first, older and newer pages (skipped
// ids, date rows, "load more", own rows merged once in both reply orders),
// the read marker with 10 and 11 unread, the first load and paging of a real
// window against the demo service, replies to a list that was cleared since
// (dropped), a window gone while its senders were fetched, and the read
// confirmation sent only while the window is active.

#include "ChatWindowKit.h"
#include "TestMain.h"
#include "chat/MsgPageMerger.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>

using namespace chatwin;

namespace {

// A day's offset from kCreated for each id.
msg_info at(qint64 id, int day = 0, int kind = MsgKind::Text)
{
    msg_info m = text(id, kOther, QStringLiteral("m%1").arg(id));
    m.type = kind;
    m.created = kCreated + qint64(day) * 86400;
    return m;
}

// Ids from first to last (inclusive), in the order given, all on day 0.
QVector<msg_info> run(qint64 first, qint64 last, int day = 0)
{
    QVector<msg_info> page;
    const int step = first <= last ? 1 : -1;
    for (qint64 id = first; id != last + step; id += step)
        page << at(id, day);
    return page;
}

QStringList words(const QString& s)
{
    return s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList ids(qint64 first, qint64 last)
{
    QStringList out;
    for (qint64 id = first; id <= last; ++id)
        out << QString::number(id);
    return out;
}

QJsonObject messageJson(qint64 id, qint64 user)
{
    return QJsonObject { { "msg", id }, { "user", user },
                         { "type", 1 }, { "content", QStringLiteral("old %1").arg(id) },
                         { "len", 5 },  { "created", QDateTime::currentSecsSinceEpoch() } };
}

} // namespace

class TestChatLoad : public QObject
{
    Q_OBJECT

    DemoChat chat_;
    QPointer<ChattingDlg> dlg_;

private slots:
    void initTestCase() { initApp(this); }

    void init() { QVERIFY(chat_.start()); }

    void cleanup()
    {
        delete dlg_.data();
        chat_.stop();
    }

    // ---- merges into a model, row by row

    void mergeFirstPage_data()
    {
        QTest::addColumn<QVector<msg_info>>("before");
        QTest::addColumn<QVector<msg_info>>("page");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<qint64>("newest");

        QTest::newRow("empty page") << QVector<msg_info>() << QVector<msg_info>() << QStringList()
                                    << qint64(0);
        QTest::newRow("full page: load more, one date")
            << QVector<msg_info>() << run(20, 1) << (QStringList { "L", "D" } + ids(1, 20)) << qint64(20);
        QTest::newRow("short page") << QVector<msg_info>() << run(5, 1) << (QStringList { "D" } + ids(1, 5))
                                    << qint64(5);
        QTest::newRow("two days") << QVector<msg_info>() << QVector<msg_info> { at(3, 1), at(2, 1), at(1, 0) }
                                  << words("D 1 D 2 3") << qint64(3);
        QTest::newRow("ids not newer are skipped")
            << (QVector<msg_info> { at(0, 0, MsgKind::DateLine) } + run(1, 4))
            << QVector<msg_info> { at(6), at(4), at(2) } << words("D 1 2 3 4 6") << qint64(6);
        QTest::newRow("newest ignores notices")
            << QVector<msg_info>() << QVector<msg_info> { at(3, 0, MsgKind::Invite), at(2), at(1) }
            << words("D 1 2 3") << qint64(2);
        msg_info sending = at(1700000000000);
        sending.type = MsgKind::SendingText;
        QTest::newRow("pending rows stay below")
            << QVector<msg_info> { at(0, 0, MsgKind::DateLine), at(1), sending }
            << QVector<msg_info> { at(3), at(2) } << words("D 1 2 3 S") << qint64(3);
    }

    void mergeFirstPage()
    {
        QFETCH(QVector<msg_info>, before);
        QFETCH(QVector<msg_info>, page);
        QFETCH(QStringList, after);
        QFETCH(qint64, newest);
        for (msg_info& m : before) {
            if (m.type == MsgKind::DateLine)
                m.msg = 0;
        }
        MsgListModel model;
        model.InsertMessages(0, std::move(before));
        MsgPageMerger merger(&model);
        msg_info top;
        QSet<qint64> arrived;
        merger.MergeFirstPage(page, 20, &top, &arrived);
        QCOMPARE(shape(model), after);
        QCOMPARE(top.msg, newest);
    }

    void mergeOlderPage_data()
    {
        QTest::addColumn<QVector<msg_info>>("before");
        QTest::addColumn<QVector<msg_info>>("page");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("inserted");

        const QVector<msg_info> list
            = QVector<msg_info> { at(0, 0, MsgKind::LoadMore), at(0, 1, MsgKind::DateLine) } + run(30, 34, 1);
        QTest::newRow("empty page drops load more")
            << list << QVector<msg_info>() << (QStringList { "D" } + ids(30, 34)) << 0;
        QTest::newRow("same day: one date on top")
            << list << run(29, 25, 1) << (QStringList { "D" } + ids(25, 34)) << 6;
        QTest::newRow("full page: load more again")
            << list << run(29, 10, 1) << (QStringList { "L", "D" } + ids(10, 34)) << 21;
        QTest::newRow("day change: date between")
            << list << QVector<msg_info> { at(29, 1), at(28, 0), at(27, 0) }
            << (words("D 27 28 D 29") + ids(30, 34)) << 5;
        QTest::newRow("ids not older are skipped")
            << list << QVector<msg_info> { at(31, 1), at(30, 1), at(29, 1) }
            << (QStringList { "D", "29" } + ids(30, 34)) << 2;
        QTest::newRow("into an empty list") << QVector<msg_info>() << run(3, 1) << words("D 1 2 3") << 4;
    }

    void mergeOlderPage()
    {
        QFETCH(QVector<msg_info>, before);
        QFETCH(QVector<msg_info>, page);
        QFETCH(QStringList, after);
        QFETCH(int, inserted);
        for (msg_info& m : before) {
            if (m.type < 0)
                m.msg = 0;
        }
        MsgListModel model;
        model.InsertMessages(0, std::move(before));
        MsgPageMerger merger(&model);
        QCOMPARE(merger.MergeOlderPage(page, 20), inserted);
        QCOMPARE(shape(model), after);
    }

    void mergeNewerPage()
    {
        MsgListModel model;
        MsgPageMerger merger(&model);
        msg_info newest;
        merger.MergeNewerPage(QVector<msg_info> { at(1), at(2) }, &newest, nullptr);
        // Oldest first; the next page continues after the newest row, the
        // day change gets its date and the "load more" row is not added.
        merger.MergeNewerPage(QVector<msg_info> { at(2), at(3, 1), at(4, 1) } + run(5, 22, 1), &newest,
                              nullptr);
        QCOMPARE(shape(model), words("D 1 2 D 3 4") + ids(5, 22));
        QCOMPARE(newest.msg, qint64(22));
    }

    // The window's own message comes back in a page and in its post reply;
    // whichever is first, one row stays.
    void ownRowsMergedOnce_data()
    {
        QTest::addColumn<bool>("postReplyFirst");
        QTest::newRow("post reply, then page") << true;
        QTest::newRow("page, then post reply") << false;
    }

    void ownRowsMergedOnce()
    {
        QFETCH(bool, postReplyFirst);
        const qint64 key = 1700000000123;
        const qint64 server = 41;
        MsgListModel model;
        MsgPageMerger merger(&model);
        merger.MergeFirstPage(run(40, 39), 20, nullptr, nullptr);
        msg_info sending = at(key);
        sending.type = MsgKind::SendingText;
        model.AppendMessage(sending);
        QSet<qint64> arrived;
        if (postReplyFirst) {
            QVERIFY(merger.RekeyPendingRow(key, server));
            merger.MergeNewerPage({ at(server) }, nullptr, &arrived);
            QVERIFY(arrived.isEmpty());
        } else {
            merger.MergeNewerPage({ at(server) }, nullptr, &arrived);
            QCOMPARE(arrived, QSet<qint64> { server });
            QCOMPARE(shape(model), words("D 39 40 41 S"));
            // What the post reply does when the id arrived already.
            QVERIFY(arrived.remove(server));
            QVERIFY(merger.RemovePendingRow(key));
        }
        QCOMPARE(shape(model), words("D 39 40 41"));
        QCOMPARE(countRowsOf(model, server), 1);
    }

    // Key 0 (a post without a row) and date or notice rows are never marked
    // or re-keyed.
    void onlyPendingRowsOfTheKey()
    {
        MsgListModel model;
        model.AppendMessage(at(0, 0, MsgKind::DateLine));
        model.AppendMessage(at(0, 0, MsgKind::Notice));
        MsgPageMerger merger(&model);
        QVERIFY(!merger.MarkRowFailed(0));
        QVERIFY(!merger.RekeyPendingRow(0, 5));
        QVERIFY(!merger.RemovePendingRow(0));
        model.AppendMessage(at(7));
        QVERIFY(!merger.MarkRowFailed(7)); // a server row
        QCOMPARE(shape(model), words("D N 7"));
    }

    void readMarker_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("result");
        // First unread is 15; a date row stands in front of it.
        QTest::newRow("10 unread: no marker") << 10 << words("D 13 14 D 15 16") << -1;
        QTest::newRow("11 unread: above the date") << 11 << words("D 13 14 M D 15 16") << 4;
    }

    void readMarker()
    {
        QFETCH(int, unread);
        QFETCH(QStringList, after);
        QFETCH(int, result);
        MsgListModel model;
        MsgPageMerger merger(&model);
        merger.MergeNewerPage({ at(13), at(14), at(15, 1), at(16, 1) }, nullptr, nullptr);
        bool found = false;
        QCOMPARE(merger.InsertReadMarker(15, unread, &found), result);
        QVERIFY(found);
        QCOMPARE(shape(model), after);
        if (result > 0)
            QCOMPARE(model.MessageAtRow(result - 1)->content, QStringLiteral("You've read this far."));
        QCOMPARE(merger.InsertReadMarker(99, unread, &found), -1);
        QVERIFY(!found);
    }

    // ---- a real window against the demo service

    void firstLoadShowsTheLatestPage()
    {
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room, 30);
        chat_.store().markRead(room, chat_.me, written.last());
        dlg_ = openWindow(chat_.row(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        const MsgListModel& model = *dlg_->ListView()->Model();
        QCOMPARE(model.MessageAtRow(0)->type, int(MsgKind::LoadMore));
        QCOMPARE(model.LastMessage(false)->msg, written.last());
        QCOMPARE(model.FirstMessage(false)->msg, written.at(10));
        QVERIFY(dlg_->IsListAtBottom());
        // Scrolling to the top pages back once per page; the top then has
        // no "load more" row.
        dlg_->OnMsgListViewScrollTop();
        DemoRoom stored;
        QVERIFY(chat_.store().room(room, &stored));
        qint64 oldest = 0;
        for (const DemoMessage& m : stored.messages) {
            if (MsgPageMerger::IsMessageRow(m.type)) {
                oldest = m.index;
                break;
            }
        }
        QVERIFY(oldest && oldest <= written.first());
        QTRY_COMPARE_WITH_TIMEOUT(model.FirstMessage(false)->msg, oldest, 15000);
        QVERIFY(model.MessageAtRow(0)->type != MsgKind::LoadMore);
        QCOMPARE(countRowsOf(model, written.at(10)), 1);
    }

    // Paging past the room's first message brings an empty page: the view
    // stays where it was instead of jumping to the top and asking again.
    void emptyOlderPageKeepsTheView()
    {
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room, 15);
        chat_.store().markRead(room, chat_.me, written.last());
        dlg_ = openWindow(chat_.row(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->Client()->PendingRequestCount(), 0, 15000);
        const MsgListModel& model = *dlg_->ListView()->Model();
        QVERIFY(model.MessageAtRow(0)->type != MsgKind::LoadMore);
        QVERIFY(dlg_->ListView()->verticalScrollBar()->maximum() > 0);
        dlg_->ListView()->ScrollToBottom();
        QVERIFY(dlg_->IsListAtBottom());
        const int asked = chat_.requests("GET", "/v3/messages/{room}/{count}/{direction}/{msg}");
        const int rows = model.rowCount();
        dlg_->OnMsgListViewScrollTop();
        QTRY_COMPARE_WITH_TIMEOUT(chat_.requests("GET", "/v3/messages/{room}/{count}/{direction}/{msg}"),
                                  asked + 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->Client()->PendingRequestCount(), 0, 15000);
        QCOMPARE(model.rowCount(), rows);
        QVERIFY(dlg_->IsListAtBottom());
        QCOMPARE(chat_.requests("GET", "/v3/messages/{room}/{count}/{direction}/{msg}"), asked + 1);
    }

    void firstLoadAtTheReadMarker_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<bool>("marker");
        QTest::newRow("10 unread") << 10 << false;
        QTest::newRow("11 unread") << 11 << true;
    }

    void firstLoadAtTheReadMarker()
    {
        QFETCH(int, unread);
        QFETCH(bool, marker);
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room, 60);
        chat_.store().markRead(room, chat_.me, written.at(59 - unread));
        const room_item_info row = chat_.row(room);
        QCOMPARE(row.newcount, unread);
        dlg_ = openWindow(row);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        const MsgListModel& model = *dlg_->ListView()->Model();
        const QModelIndex first = model.IndexOfMessage(row.newmsg);
        QVERIFY(first.isValid());
        const QModelIndex above = model.index(first.row() - 1);
        QCOMPARE(model.MessageAt(above)->type == MsgKind::ReadMarker, marker);
        QCOMPARE(model.LastMessage(false)->msg, written.last());
        if (marker) {
            // Paged back from the first unread message, then forward.
            QCOMPARE(model.FirstMessage(false)->msg, row.newmsg - 20);
            QCOMPARE(chat_.requests("GET", "/v3/messages/{room}/{count}/{direction}/{msg}"), 2);
        }
        // The first unread message is in view.
        const QRect shown = dlg_->ListView()->visualRect(first);
        QVERIFY(dlg_->ListView()->viewport()->rect().intersects(shown));
    }

    // A page asked before the list was cleared is dropped, not merged into
    // the new range.
    void pageOfAClearedListIsDropped()
    {
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room, 60);
        chat_.store().markRead(room, chat_.me, written.last());
        dlg_ = openWindow(chat_.row(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        const qint64 stale = written.at(10);
        QJsonArray oldPage;
        for (int i = 9; i >= 0; --i)
            oldPage.append(messageJson(written.at(i), chat_.colleague));
        const TestReply answer = TestReply::json(QJsonObject { { "msgs", oldPage } });
        chat_.session.service->route("GET", QStringLiteral("/v3/messages/%1/20/1/%2").arg(room).arg(stale),
                                     [answer](const TestRequest&) {
                                         return TestReply::held(
                                             QStringLiteral("stale"), 30000, answer,
                                             [answer] { return answer; }, [] { return false; });
                                     });
        dlg_->MoveToMessage(stale);
        QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("stale")), 1, 15000);
        const int generation = dlg_->ListGeneration();
        dlg_->MoveToMessage(written.at(50));
        QCOMPARE(dlg_->ListGeneration(), generation + 1);
        const MsgListModel& model = *dlg_->ListView()->Model();
        QTRY_VERIFY_WITH_TIMEOUT(model.LastMessage(false) && model.LastMessage(false)->msg == written.last(),
                                 15000);
        QVERIFY(chat_.session.service->wake(QStringLiteral("stale")));
        QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("stale")), 0, 15000);
        // The stale reply has arrived and been handled.
        QVERIFY(chat_.settle());
        QCOMPARE(model.FirstMessage(false)->msg, written.at(30));
        QCOMPARE(countRowsOf(model, written.at(0)), 0);
    }

    // The senders of a page are fetched first; a window closed meanwhile
    // merges nothing and does not crash.
    void windowGoneWhileSendersAreFetched()
    {
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        chat_.write(room, 3);
        TeamPool::instance()->ClearAll();
        chat_.session.service->route("POST", QStringLiteral("/v3/team/{team}/users/summary"),
                                     [](const TestRequest&) {
                                         return TestReply::held(
                                             QStringLiteral("users"), 30000, TestReply::empty(404),
                                             [] { return TestReply::empty(404); }, [] { return false; });
                                     });
        dlg_ = openWindow(chat_.row(room));
        QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("users")), 1, 15000);
        QCOMPARE(dlg_->ListView()->Model()->rowCount(), 0);
        delete dlg_.data();
        QVERIFY(chat_.session.service->wake(QStringLiteral("users")));
        QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("users")), 0, 15000);
        QVERIFY(chat_.settle());
    }

    // A window first shown inactive confirms nothing until activated; an
    // activation with nothing unread and nothing owed confirms nothing.
    void readConfirmationOnlyWhenActive()
    {
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room, 5);
        // The first page waits until another window is active.
        QJsonArray page;
        for (int i = written.size() - 1; i >= 0; --i)
            page.append(messageJson(written.at(i), chat_.colleague));
        const TestReply answer = TestReply::json(QJsonObject { { "msgs", page } });
        chat_.session.service->route("GET", QStringLiteral("/v3/messages/%1/20/0/0").arg(room),
                                     [answer](const TestRequest&) {
                                         return TestReply::held(
                                             QStringLiteral("first"), 30000, answer,
                                             [answer] { return answer; }, [] { return false; });
                                     });
        const QString confirm = QStringLiteral("/v3/messages/status/{room}/{flag}");
        auto confirmations = [&] {
            int n = 0;
            for (const TestRequest& r : chat_.session.service->requests("GET", confirm))
                n += r.params.value(QStringLiteral("flag")) == QLatin1String("1") ? 1 : 0;
            return n;
        };
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        dlg_ = openWindow(chat_.row(room), false);
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("first")), 1, 15000);
        QVERIFY(chat_.session.service->wake(QStringLiteral("first")));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->ReadConfirmPending(), 15000);
        QVERIFY(chat_.settle());
        QCOMPARE(confirmations(), 0);
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_));
        QTRY_COMPARE_WITH_TIMEOUT(confirmations(), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->RoomItem().newcount, 0, 15000);
        QVERIFY(!dlg_->ReadConfirmPending());
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_));
        QVERIFY(chat_.settle());
        QCOMPARE(confirmations(), 1);
    }

    // More events than a page holds come while the first newer page is on
    // its way: one newer page is asked at a time, each from the last row the
    // one before brought, until the list ends at the room's newest; neither
    // a merge nor an activation confirms the room read while rows are missing.
    void burstOfEventsFollowsToTheNewest_data()
    {
        QTest::addColumn<bool>("awayDuringBurst");
        QTest::newRow("window active") << false;
        QTest::newRow("window activated during the burst") << true;
    }

    void burstOfEventsFollowsToTheNewest()
    {
        QFETCH(bool, awayDuringBurst);
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> earlier = chat_.write(room, 5);
        chat_.store().markRead(room, chat_.me, earlier.last());
        dlg_ = openWindow(chat_.row(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QVERIFY(chat_.settle());
        QVERIFY(dlg_->IsListAtBottom());

        // Newer pages from the store as it stands when they are answered;
        // the first one waits for wake("newer").
        TestService& service = *chat_.session.service;
        DemoStore* store = &chat_.store();
        const auto newer = [store, room](qint64 anchor) {
            DemoRoom stored;
            store->room(room, &stored);
            QJsonArray page;
            for (const DemoMessage& m : qAsConst(stored.messages)) {
                if (m.index > anchor && page.size() < 20)
                    page.prepend(messageJson(m.index, m.user));
            }
            return TestReply::json(QJsonObject { { "msgs", page } });
        };
        auto held = std::make_shared<bool>(false);
        const QString newerPath = QStringLiteral("/v3/messages/%1/20/2/{msg}").arg(room);
        service.route("GET", newerPath, [newer, held](const TestRequest& request) {
            const qint64 anchor = request.params.value(QStringLiteral("msg")).toLongLong();
            if (std::exchange(*held, true))
                return newer(anchor);
            return TestReply::held(
                QStringLiteral("newer"), 30000, TestReply::empty(504),
                [newer, anchor] { return newer(anchor); }, [] { return false; });
        });
        const auto confirmations = [&service] {
            int n = 0;
            for (const TestRequest& r :
                 service.requests("GET", QStringLiteral("/v3/messages/status/{room}/{flag}")))
                n += r.params.value(QStringLiteral("flag")) == QLatin1String("1") ? 1 : 0;
            return n;
        };
        QWidget other;
        if (awayDuringBurst) {
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        QVERIFY(testkit::startCounting(service));

        const QVector<qint64> burst = chat_.write(room, 45);
        for (int i = 0; i < burst.size(); ++i)
            dlg_->OnEventUpdateRecentMsgs(quint64(chat_.colleague));
        QTRY_COMPARE_WITH_TIMEOUT(service.heldCount(QStringLiteral("newer")), 1, 15000);
        if (awayDuringBurst) {
            // The room list counts them unread, then the user comes back.
            room_item_info unread;
            unread.room = room;
            unread.newcount = burst.size();
            unread.newmsg = burst.first();
            unread.update_mask = ROOM_FIELD_UNREAD;
            dlg_->ApplyRoomUpdate(unread);
            dlg_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg_));
        }
        QVERIFY(testkit::settle(service, 10000, 1));
        QCOMPARE(service.requests("GET", newerPath).size(), 1);
        QCOMPARE(confirmations(), 0);

        QVERIFY(service.wake(QStringLiteral("newer")));
        const MsgListModel& model = *dlg_->ListView()->Model();
        QTRY_COMPARE_WITH_TIMEOUT(model.LastMessage(false)->msg, burst.last(), 15000);
        QVERIFY(chat_.settle());
        QStringList anchors;
        for (const TestRequest& r : service.requests("GET", newerPath))
            anchors << r.params.value(QStringLiteral("msg"));
        QCOMPARE(anchors,
                 (QStringList { QString::number(earlier.last()), QString::number(burst.at(19)),
                                QString::number(burst.at(39)) }));
        for (qint64 id : burst)
            QCOMPARE(countRowsOf(model, id), 1);
        QVERIFY(dlg_->IsListAtBottom());
        // Confirmed once, with every row in.
        QCOMPARE(confirmations(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->RoomItem().newcount, 0, 15000);
        QVERIFY(!dlg_->ReadConfirmPending());
    }

    // The partner's record is fetched with the first page; activations
    // within the minute after it ask nothing more about the partner.
    void partnerPresenceAtMostOncePerMinute()
    {
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        chat_.write(room, 1);
        auto count = [&](const QString& path) {
            int n = 0;
            for (const TestRequest& r : chat_.session.service->requests())
                n += r.path == path ? 1 : 0;
            return n;
        };
        const QString record = QStringLiteral("/v1/user/%1/team/%2").arg(chat_.colleague).arg(chat_.team);
        const QString presence = QStringLiteral("/v1/user/pcstatus/team/%1").arg(chat_.team);
        dlg_ = openWindow(chat_.row(room));
        QTRY_COMPARE_WITH_TIMEOUT(count(record), 1, 15000);
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        for (int i = 0; i < 2; ++i) {
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            dlg_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg_));
        }
        QVERIFY(chat_.settle());
        QCOMPARE(count(presence), 0);
        QCOMPARE(count(record), 1);
    }

    // Read events ask one request at a time: the first at once, those that
    // come while it is out or within the gathering delay after it once more.
    // The echo of the window's own confirmation asks nothing; the own room
    // never asks.
    void readCountsCoalesce()
    {
        const qint64 room = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room, 2);
        dlg_ = openWindow(chat_.row(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        const QString status = QStringLiteral("/v3/messages/status/{room}/{flag}");
        QTRY_VERIFY_WITH_TIMEOUT(chat_.requests("GET", status) >= 1, 15000);
        QVERIFY(chat_.settle());
        const int before = chat_.requests("GET", status);
        for (int i = 0; i < 3; ++i)
            dlg_->OnEventUpdateReadCount(quint64(chat_.colleague), quint64(written.last()));
        QVERIFY(chat_.settle());
        QCOMPARE(chat_.requests("GET", status), before + 1);
        dlg_->OnEventUpdateReadCount(quint64(chat_.colleague), quint64(written.last()));
        QVERIFY(chat_.settle());
        QCOMPARE(chat_.requests("GET", status), before + 2);
        // The window, active, confirmed the room read up to its newest: the
        // event that tells so asks nothing more.
        QVERIFY(dlg_->IsOwnReadEcho(chat_.me, written.last()));
        dlg_->OnEventUpdateReadCount(quint64(chat_.me), quint64(written.last()));
        QVERIFY(chat_.settle());
        QCOMPARE(chat_.requests("GET", status), before + 2);
        delete dlg_.data();

        // The own room's read status is never asked (a confirmation may be).
        const qint64 own = chat_.makeRoom({});
        chat_.write(own, 2, chat_.me);
        room_item_info row = chat_.row(own);
        row.roomtype = 0;
        auto asks = [&] {
            int n = 0;
            for (const TestRequest& r : chat_.session.service->requests("GET", status))
                n += r.params.value(QStringLiteral("flag")) == QLatin1String("0") ? 1 : 0;
            return n;
        };
        const int asked = asks();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        dlg_ = openWindow(row, false);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->FirstPageLoaded(), 15000);
        // The read status of the own room is made here once its wait is over.
        dlg_->ListView()->Painter()->SetReadStatus(get_messages_status_Ret());
        dlg_->OnEventUpdateReadCount();
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->ListView()->Painter()->ReadStatus().arg.room, own, 15000);
        QVERIFY(chat_.settle());
        QCOMPARE(asks(), asked);
    }
};

ZENTRO_TEST_MAIN(TestChatLoad)
#include "tst_chatload.moc"

// The demo service's note, vote and notice routes against the real client
// calls: a write is seen by the next read and pushes its event to the users
// it concerns.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/note_records.h"
#include "api/records/notice_records.h"
#include "api/records/storage_records.h"
#include "api/records/vote_records.h"
#include "demo/DemoColleague.h"
#include "demo/DemoNoteRoutes.h"
#include "demo/DemoSeed.h"
#include "demo/DemoService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 1;
// A user the service refuses as a recipient in kTeam; refusedRecipients expects 403 and this id in
// invalid_users.
constexpr qint64 kOtherTeamUser = 1031;

// Keeps the order of the reply, so comparing the result with a list checks the sorting as well as
// the contents. It is a template so that it takes whatever list type a reply holds, as long as the
// elements are notes_info.
template<class List> QVector<qint64> noteIds(const List& notes)
{
    QVector<qint64> ids;
    for (const notes_info& n : notes)
        ids << n.note;
    return ids;
}

// Makes a recipient from an id alone: to(1002) gives user 1002 with the made-up name "User 1002".
note_user_info to(qint64 user)
{
    note_user_info u;
    u.user = user;
    u.name = QStringLiteral("User %1").arg(user);
    return u;
}

} // namespace

class TestDemoNotes : public DemoClientTest
{
    Q_OBJECT
public:
    // The client acts as 1001: the boxes read below are that user's, and the events its calls
    // cause are looked up in the queues of these users.
    TestDemoNotes() : DemoClientTest({ 1001, 1002, 1011, 1012 }) { }

private:
    // The box's notes but the ninety the seed holds for paging the note box
    // (5001 to 5090), page after page.
    QVector<qint64> box(int box)
    {
        get_notes_Arg arg;
        arg.limit = 20;
        // The first page is asked for with mode 0 and no cursor; each later one with mode 1 and
        // the last note of the page before as cursor.
        arg.pageMode = 0;
        arg.box = box;
        arg.team = kTeam;
        QVector<qint64> ids;
        for (;;) {
            const get_notes_Ret r = answer(*client_, &Zentroapi::get_notes, arg);
            // A failed call gives the single id -1 instead of an empty list, so it cannot pass for
            // an empty box in a comparison.
            if (r.result != 0)
                return { -1 };
            for (qint64 id : noteIds(r.notes))
                if (id < 5001 || id > 5090)
                    ids << id;
            // The end is judged by the unfiltered page, since the filter above can strip a full
            // page of its ids. With 40 notes and a limit of 20 there are two full pages, then a
            // third empty one that returns here, before last() could be called on an empty list.
            if (r.notes.size() < arg.limit)
                return ids;
            arg.pageMode = 1;
            arg.cursor = r.notes.last().note;
        }
    }

    // Posts a note from the client's user to kTeam. The title is fixed as "Demo", which the
    // colleague's answer later shows as "Re: Demo". With withVote set the note carries a vote of
    // two items, Coffee and Tea. Like the other helpers it sits outside the private slots, so
    // QtTest does not run it as a test.
    post_note_Ret send(const QVector<note_user_info>& recipients, const QString& content,
                       bool withVote = false)
    {
        post_note_Arg arg;
        arg.team = kTeam;
        arg.note.title = "Demo";
        arg.note.content = content;
        arg.note.to = recipients;
        if (withVote) {
            arg.note.vote.title = "Coffee or tea?";
            arg.note.vote.endTime = 4102444800;
            vote_item_info a;
            a.itemTitle = "Coffee";
            vote_item_info b;
            b.itemTitle = "Tea";
            arg.note.vote.voteItemInfoList = { a, b };
        }
        return answer(*client_, &Zentroapi::post_note, arg);
    }

    // A vote item's original through the vote, into a picture that decodes.
    int download(const file_info& file, qint64 voteSeq)
    {
        // The callback captures nothing and gets its context as a void pointer, so the outcome
        // travels through this struct. The starting result of -1 cannot be mistaken for success.
        struct Kept
        {
            bool done = false;
            int result = -1;
        } kept;
        // The directory and the saved picture are deleted when this goes out of scope, so the
        // picture has to be decoded before the method returns.
        QTemporaryDir dir;
        get_file_Arg arg;
        arg.team = kTeam;
        arg.fileId = file.id;
        arg.vote = voteSeq;
        arg.savePath = dir.filePath("original");
        // The return values tell the stages apart: -1 when the call does not start, -2 when no
        // answer comes within 20 seconds, -3 when the call succeeds but the saved file does not
        // decode as a picture, and otherwise the service's own result, such as 404.
        if (!client_->get_file(
                arg, nullptr, [](void*, QString, qint64, qint64, bool*) {}, &kept,
                [](void* data, get_file_Ret* r) {
                    // The result is stored before done is set, because done is what the wait below
                    // looks at.
                    static_cast<Kept*>(data)->result = r->result;
                    static_cast<Kept*>(data)->done = true;
                }))
            return -1;
        if (!QTest::qWaitFor([&kept] { return kept.done; }, 20000))
            return -2;
        // Decoding is tried only after a success, so that a refusal comes back as its own code and
        // not as -3.
        if (kept.result == 0 && QImage(arg.savePath).isNull())
            return -3;
        return kept.result;
    }

    get_vote_Ret vote(qint64 id)
    {
        get_vote_Arg arg;
        arg.voteSeq = id;
        return answer(*client_, &Zentroapi::get_vote, arg);
    }

    // Reads one page of at most 20 votes and does not go on to the next. As votes() shows, status
    // 0 lists the open votes the user has not picked in, 1 those the user has picked in, whether
    // open or ended, 2 the ended ones and 3 all of them. A failed call gives the single id -1.
    QVector<qint64> voteBox(int status)
    {
        get_vote_box_Arg arg;
        arg.team = kTeam;
        arg.status = status;
        arg.count = 20;
        arg.way = 0;
        QVector<qint64> ids;
        const get_vote_box_Ret r = answer(*client_, &Zentroapi::get_vote_box, arg);
        for (const vote_box_info& v : r.votes)
            ids << v.vote.voteSeq;
        return r.result == 0 ? ids : QVector<qint64> { -1 };
    }

    // The box without the seed's paging polls (votes 9 to 33, older than the
    // rest, so they follow them) and the votes of the note box's notes (34 to 36).
    QVector<qint64> voteBoxBeforePolls(int status)
    {
        // This relies on the votes under test landing in the first page of 20. For status 3 that
        // page holds votes 1 to 8, the note votes 34 and 35, and the ten newest polls; the filter
        // leaves the first eight.
        QVector<qint64> ids = voteBox(status);
        ids.erase(std::remove_if(ids.begin(), ids.end(), [](qint64 id) { return id >= 9 && id <= 36; }),
                  ids.end());
        return ids;
    }

    // Maps each notice category to its count of unread notices, so a test can compare the whole
    // state at once.
    QMap<qint64, qint64> news()
    {
        QMap<qint64, qint64> counts;
        const get_system_notice_news_Ret r
            = answer(*client_, &Zentroapi::get_system_notice_news, get_system_notice_news_Arg());
        for (const notice_news_info& n : r.notis)
            counts.insert(n.category, n.cnt);
        // A failure is added under the key -1, which makes the map differ from every expected one.
        // An empty map therefore means both that the call succeeded and that nothing is new.
        if (r.result != 0)
            counts.insert(-1, r.result);
        return counts;
    }

    // The filter is passed on as the request's type: -1 lists read and unread notices, 0 the
    // unread ones only. It reads a single page, newest first, and gives the single id -1 on
    // failure.
    QVector<qint64> notices(int readFilter)
    {
        get_system_notices_Arg arg;
        arg.limit = 20;
        arg.pageMode = 0;
        arg.type = readFilter;
        QVector<qint64> ids;
        const get_system_notices_Ret r = answer(*client_, &Zentroapi::get_system_notices, arg);
        for (const system_notice_info& n : r.notis)
            ids << n.notice;
        return r.result == 0 ? ids : QVector<qint64> { -1 };
    }

private slots:
    // These lists are the seed's state. Later tests again expect box(1) to hold only note 2,
    // although tests before them have sent notes, so each test has to start from a freshly seeded
    // service.
    void seededBoxes()
    {
        // 90 to 92 are the backups' notes: a hundred and 101 readers, a reserved one.
        QCOMPARE(box(0), (QVector<qint64> { 92, 91, 90, 3, 1 }));
        // The parentheses around the braced list are needed: the preprocessor would otherwise
        // split a list at its commas and hand QCOMPARE too many arguments.
        QCOMPARE(box(1), (QVector<qint64> { 2 }));
        // Fetching the note is also what marks it read, which the event check further down depends
        // on.
        get_note_Arg arg;
        arg.note = 1;
        const get_note_Ret r = answer(*client_, &Zentroapi::get_note, arg);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.note.user, qint64(1002));
        QVERIFY(r.note.content.startsWith("Hi, the plan"));
        QCOMPARE(r.note.cc.at(0).user, qint64(1011));
        QVERIFY(r.note.cc.at(0).readtime != 0);
        // Reading it tells the sender.
        QCOMPARE(TypesOf(demo_->events().queued(1002)), QStringList { "note.read" });
        // The sent note carries its vote.
        arg.note = 2;
        QCOMPARE(answer(*client_, &Zentroapi::get_note, arg).note.vote.voteSeq, qint64(1));
    }

    void sendReadRecallDelete()
    {
        // The blanks around the text are deliberate: the stored note is expected without them.
        const post_note_Ret sent = send({ to(1002), to(1011) }, "  See you at ten.  ");
        QCOMPARE(sent.result, 0);
        QVERIFY(sent.note > 3);
        // The boxes list the newest note first. As box() leaves out ids 5001 to 5090, this also
        // shows that a new note's id falls outside that range.
        QCOMPARE(box(1).first(), sent.note);
        QCOMPARE(TypesOf(demo_->events().queued(1002)), QStringList { "note.note" });
        QCOMPARE(TypesOf(demo_->events().queued(1011)), QStringList { "note.note" });
        get_note_Arg read;
        read.note = sent.note;
        // The sender opens its own sent note here. That must not count as a recipient's reading,
        // or the recall below would bring back fewer than two copies.
        const get_note_Ret full = answer(*client_, &Zentroapi::get_note, read);
        QCOMPARE(full.note.content, QString("See you at ten."));
        QCOMPARE(full.note.to.size(), 2);

        // Neither has read it: both copies come back.
        post_note_retrieve_Arg recall;
        recall.note = sent.note;
        const post_note_retrieve_Ret back = answer(*client_, &Zentroapi::post_note_retrieve, recall);
        QCOMPARE(back.result, 0);
        QCOMPARE(back.cnt, 2);
        QVERIFY(TypesOf(demo_->events().queued(1002)).contains("note.removenote"));
        // The second recall still finds the note but has no copy left to take back, so the count
        // is 0. The sender's copy goes on listing its recipients, each with the time of the
        // recall.
        QCOMPARE(answer(*client_, &Zentroapi::post_note_retrieve, recall).cnt, 0);
        QVERIFY(answer(*client_, &Zentroapi::get_note, read).note.to.at(0).retrievetime != 0);

        delete_note_Arg removal;
        removal.note = sent.note;
        QCOMPARE(answer(*client_, &Zentroapi::delete_note, removal).result, 0);
        QVERIFY(!box(1).contains(sent.note));
        // Deleting is not repeatable: the sender's copy is gone after the first call, so the
        // second one gets 404.
        QCOMPARE(answer(*client_, &Zentroapi::delete_note, removal).result, 404);
    }

    void theColleagueAnswersItsNotes()
    {
        // Without a delay the answer arrives well inside the five seconds that QTRY_COMPARE waits
        // by default.
        demo_->colleague().setAnswerDelay(0);
        const QVector<qint64> before = box(0);
        QCOMPARE(send({ to(1002) }, "Lunch?").result, 0);
        // The answer is a separate note that comes after the send has returned, so the box is
        // polled until it has grown by one.
        QTRY_COMPARE(box(0).size(), before.size() + 1);
        get_note_Arg read;
        read.note = box(0).first();
        const get_note_Ret reply = answer(*client_, &Zentroapi::get_note, read);
        QCOMPARE(reply.note.user, qint64(1002));
        QCOMPARE(reply.note.title, QString("Re: Demo"));
        // A note to somebody else gets no answer from it.
        QCOMPARE(send({ to(1011) }, "Only Kenji").result, 0);
        // Settling comes first because this checks that something does not happen: read too early,
        // the box would look right even if an answer were still on its way. The one extra note is
        // the answer to "Lunch?".
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(box(0).size(), before.size() + 1);
    }

    void reservedNotesAreHeldBack()
    {
        auto* routes = demo_->findChild<DemoNoteRoutes*>();
        QVERIFY(routes);
        demo_->colleague().setAnswerDelay(0);
        const qint64 colleague = demo_->colleague().userId();
        const qint64 start = demo_->clock().nowMs();
        // Pins the demo clock, so that the reservation falls due only when the test moves the time
        // on.
        demo_->clock().setMs(start);
        const QVector<qint64> before = box(0);
        const auto told
            = [this, colleague] { return TypesOf(demo_->events().queued(colleague)).count("note.note"); };
        // The queue may already hold note events for the colleague, so the checks below compare
        // against this count and not against zero.
        const int toldBefore = told();
        post_note_Arg arg;
        arg.team = kTeam;
        arg.note.title = "Later";
        arg.note.content = "At noon";
        arg.note.to = { to(colleague) };
        // The clock counts milliseconds and sendtime whole seconds. The division rounds down, so
        // advancing by 60 seconds is sure to reach the time: a start of 5,700 ms gives 5 + 60 = 65
        // s, and the clock then stands at 65,700 ms.
        arg.note.sendtime = start / 1000 + 60;
        const post_note_Ret sent = answer(*client_, &Zentroapi::post_note, arg);
        QCOMPARE(sent.result, 0);
        // Looks into the store directly, as the client can only read its own user's boxes. The
        // recipient's copy carries the same index as the id returned to the sender.
        const auto seen = [routes, colleague, &sent] {
            for (const DemoNote& n : routes->store().notesOf(colleague)) {
                if (n.index == sent.note)
                    return true;
            }
            return false;
        };
        // Before its time the colleague neither sees it nor hears of it.
        routes->deliverReserved();
        QCOMPARE(told(), toldBefore);
        QVERIFY(!seen());
        QVERIFY(testkit::settle(*service_));
        // No answer has come either, while the sender already finds the reserved note at the top
        // of its sent box.
        QCOMPARE(box(0), before);
        QCOMPARE(box(1).first(), sent.note);
        // At its time it goes, once, and is answered.
        demo_->clock().advanceMs(60 * 1000);
        routes->deliverReserved();
        // The second call has nothing left to deliver; were the note not marked as gone, the
        // colleague would be told twice.
        routes->deliverReserved();
        QCOMPARE(told(), toldBefore + 1);
        QVERIFY(seen());
        QTRY_COMPARE(box(0).size(), before.size() + 1);
        demo_->clock().useRealTime();
    }

    void refusedRecipients()
    {
        // One recipient is allowed and one is not. The whole note is refused, and invalid_users
        // names only the one at fault.
        const post_note_Ret r = send({ to(1002), to(kOtherTeamUser) }, "x");
        QCOMPARE(r.result, 403);
        QCOMPARE(r.invalid_users, QVector<qint64> { kOtherTeamUser });
        QCOMPARE(box(1), (QVector<qint64> { 2 })); // nothing was sent
        QVector<note_user_info> many;
        // The loop includes its upper bound and so adds one recipient more than the limit. All of
        // them are the same user, which shows that the limit counts entries and not distinct
        // users.
        for (int i = 0; i <= DemoNoteRoutes::MaxRecipients; ++i)
            many << to(1002);
        const post_note_Ret tooMany = send(many, "x");
        QCOMPARE(tooMany.result, 413);
        QCOMPARE(tooMany.max_usercount, DemoNoteRoutes::MaxRecipients);
    }

    void searchAndBatchDelete()
    {
        get_note_search_Arg arg;
        arg.team = kTeam;
        arg.limit = 20;
        arg.query = "release";
        const get_note_search_Ret hits = answer(*client_, &Zentroapi::get_note_search, arg);
        QCOMPARE(hits.result, 0);
        QCOMPARE(noteIds(hits.notes), QVector<qint64> { 3 });
        QCOMPARE(hits.notes.at(0).team, kTeam);

        delete_batch_notes_Arg all;
        all.batchType = 1; // the whole received box
        QCOMPARE(answer(*client_, &Zentroapi::delete_batch_notes, all).result, 0);
        QCOMPARE(box(0), QVector<qint64>());
        // Emptying the received box must leave the sent one alone.
        QCOMPARE(box(1), (QVector<qint64> { 2 }));
    }

    // Each batch kind tells the user's sessions which box of which team emptied.
    void batchDeletesPushTheirKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("received") << 1;
        QTest::newRow("sent") << 2;
        QTest::newRow("reserved") << 4;
        QTest::newRow("read") << 5;
    }

    void batchDeletesPushTheirKind()
    {
        QFETCH(int, kind);
        // Kinds 4 and 5 first get a note of their own to work on: a reservation an hour ahead,
        // which cannot fall due during the test, and a received note that has been read.
        if (kind == 4) {
            post_note_Arg later;
            later.team = kTeam;
            later.note.title = "Later";
            later.note.content = "At noon";
            later.note.to = { to(1002) };
            later.note.sendtime = demo_->clock().nowSecs() + 3600;
            QCOMPARE(answer(*client_, &Zentroapi::post_note, later).result, 0);
        }
        if (kind == 5) {
            get_note_Arg read;
            read.note = 1;
            QCOMPARE(answer(*client_, &Zentroapi::get_note, read).result, 0);
        }
        // Marks where the user's queue ends now. If it holds two events and five after the call,
        // mid(2) gives the three new ones, so events from the preparation above are left out.
        const int before = demo_->events().queued(1001).size();
        delete_batch_notes_Arg batch;
        batch.batchType = kind;
        QCOMPARE(answer(*client_, &Zentroapi::delete_batch_notes, batch).result, 0);
        QList<QJsonObject> told;
        for (const QJsonObject& e : demo_->events().queued(1001).mid(before)) {
            if (e.value("type").toString() == "note.removenoteall")
                told << e.value("note").toObject();
        }
        // Exactly one event is expected for the whole batch, not one for each note removed.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).value("type").toInt(), kind);
        QCOMPARE(told.at(0).value("team").toInt(), int(kTeam));
        QCOMPARE(told.at(0).value("user").toInt(), 1001);
        // Nobody else hears of it.
        QVERIFY(!TypesOf(demo_->events().queued(1002)).contains("note.removenoteall"));
    }

    void batchDeleteRefusesOtherKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("3") << 3;
        QTest::newRow("6") << 6;
        QTest::newRow("-1") << -1;
    }

    void batchDeleteRefusesOtherKinds()
    {
        QFETCH(int, kind);
        // Taken before the call, to show that a refused kind removes nothing from the received
        // box.
        const QVector<qint64> inbox = box(0);
        delete_batch_notes_Arg batch;
        batch.batchType = kind;
        QCOMPARE(answer(*client_, &Zentroapi::delete_batch_notes, batch).result, 400);
        QCOMPARE(box(0), inbox);
    }

    // A deleted reservation is cancelled: its time comes and nothing goes.
    void deletedReservationsNeverGo_data()
    {
        // Both ways of deleting are tried: the single note by its id, and all reservations through
        // batch kind 4.
        QTest::addColumn<bool>("batch");
        QTest::newRow("one") << false;
        QTest::newRow("reserved notes") << true;
    }

    void deletedReservationsNeverGo()
    {
        QFETCH(bool, batch);
        auto* routes = demo_->findChild<DemoNoteRoutes*>();
        QVERIFY(routes);
        const qint64 start = demo_->clock().nowMs();
        demo_->clock().setMs(start);
        post_note_Arg later;
        later.team = kTeam;
        later.note.title = "Later";
        later.note.content = "At noon";
        later.note.to = { to(1011) };
        later.note.sendtime = start / 1000 + 60;
        const post_note_Ret sent = answer(*client_, &Zentroapi::post_note, later);
        QCOMPARE(sent.result, 0);
        if (batch) {
            delete_batch_notes_Arg reserved;
            reserved.batchType = 4;
            QCOMPARE(answer(*client_, &Zentroapi::delete_batch_notes, reserved).result, 0);
        } else {
            delete_note_Arg one;
            one.note = sent.note;
            QCOMPARE(answer(*client_, &Zentroapi::delete_note, one).result, 0);
        }
        // Goes twice as far as the 60 seconds of the reservation, so a note still waiting would be
        // delivered by the next call.
        demo_->clock().advanceMs(120 * 1000);
        routes->deliverReserved();
        QVERIFY(!TypesOf(demo_->events().queued(1011)).contains("note.note"));
        // Only a place for the lookup to write to; what counts is that it finds no copy for 1011.
        DemoNote n;
        QVERIFY(!routes->store().note(sent.note, 1011, &n));
        demo_->clock().useRealTime();
    }

    void votes()
    {
        // Newest created first.
        QCOMPARE(voteBoxBeforePolls(3), (QVector<qint64> { 7, 6, 5, 1, 3, 2, 4, 8 }));
        QCOMPARE(voteBox(3).size(), 20);
        // Vote 1 belongs to the sent note 2: sendType names the kind of its source and send1Seq
        // the note's id.
        get_vote_Ret v = vote(1);
        QCOMPARE(v.result, 0);
        QCOMPARE(v.voteItemInfoList.size(), 3);
        QCOMPARE(v.sendType, QString("NOTE"));
        QCOMPARE(v.send1Seq, qint64(2));

        post_vote_item_Arg item;
        item.voteSeq = 1;
        item.itemTitle = "Curry house";
        const post_vote_item_Ret added = answer(*client_, &Zentroapi::post_vote_item, item);
        QCOMPARE(added.result, 0);
        // The vote had three items, so the added one gets number 4 and sits at index 3 in the list
        // read back below.
        QCOMPARE(added.resultSeq, qint64(4));
        QCOMPARE(TypesOf(demo_->events().queued(1012)), QStringList { "vote.itemadd" });

        post_vote_user_pick_Arg picks;
        picks.voteSeq = 1;
        picks.pickItemSeqList = { 4 };
        QCOMPARE(answer(*client_, &Zentroapi::post_vote_user_pick, picks).resultText, QString("SUCCESS"));
        v = vote(1);
        QCOMPARE(v.voteItemInfoList.size(), 4);
        QCOMPARE(v.voteItemInfoList.at(3).count, 1);
        // With a single pick cast, item 4 leads alone. The user moves to the participants, which
        // leaves 1002 and 1012 as the ones yet to pick.
        QCOMPARE(v.firstGradeItemSeqList, QVector<qint64> { 4 });
        QCOMPARE(v.participationUserList.size(), 1);
        QCOMPARE(v.participationUserList.at(0).userItemInfoList, QVector<qint64> { 4 });
        QCOMPARE(v.nonParticipationUserList, (QVector<qint64> { 1002, 1012 }));
        // The pick has moved vote 1 from the unpicked list to the picked one. Vote 8 is in
        // neither, having ended without a pick of this user; vote 4 has ended too but stays here,
        // because this user picked in it.
        QCOMPARE(voteBoxBeforePolls(1), (QVector<qint64> { 1, 3, 4 }));
        QCOMPARE(voteBoxBeforePolls(0), (QVector<qint64> { 7, 6, 5, 2 }));

        put_vote_end_Arg end;
        end.voteSeq = 1;
        QCOMPARE(answer(*client_, &Zentroapi::put_vote_end, end).result, 0);
        QCOMPARE(vote(1).status, QString("END"));
        QCOMPARE(voteBoxBeforePolls(2), (QVector<qint64> { 1, 4, 8 }));
        QVERIFY(TypesOf(demo_->events().queued(1002)).contains("vote.end"));
        // An ended vote takes no more picks; a vote of someone else cannot be ended.
        QCOMPARE(answer(*client_, &Zentroapi::post_vote_user_pick, picks).result, 404);
        end.voteSeq = 2;
        QCOMPARE(answer(*client_, &Zentroapi::put_vote_end, end).result, 404);

        // Deleting goes further than ending: the ended vote could still be read, the deleted one
        // gets 404 and leaves the full list as well.
        delete_vote_Arg removal;
        removal.voteSeq = 1;
        QCOMPARE(answer(*client_, &Zentroapi::delete_vote, removal).result, 0);
        QCOMPARE(vote(1).result, 404);
        QCOMPARE(voteBoxBeforePolls(3), (QVector<qint64> { 7, 6, 5, 3, 2, 4, 8 }));
    }

    // The note box's notes carry an open vote, an ended one and a deleted one;
    // the deleted one stays out of the vote calls and the vote box.
    void seededNoteVotes_data()
    {
        // The status is what the note shows for its vote, the result is what asking for the vote
        // itself returns. For the deleted vote the two differ: the note still shows it as "NO",
        // the vote call gives 404.
        QTest::addColumn<qint64>("note");
        QTest::addColumn<qint64>("vote");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("open") << qint64(5009) << qint64(34) << "YES" << 0;
        QTest::newRow("ended") << qint64(5018) << qint64(35) << "END" << 0;
        QTest::newRow("deleted") << qint64(5055) << qint64(36) << "NO" << 404;
    }

    void seededNoteVotes()
    {
        QFETCH(qint64, note);
        QFETCH(qint64, vote);
        QFETCH(QString, status);
        QFETCH(int, result);
        get_note_Arg read;
        read.note = note;
        const get_note_Ret r = answer(*client_, &Zentroapi::get_note, read);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.note.vote.voteSeq, vote);
        QCOMPARE(r.note.vote.status, status);
        QVERIFY(!r.note.vote.title.isEmpty());
        QVERIFY(r.note.vote.endTime != 0);
        // The fetched value named vote hides the method of the same name, so the call needs this.
        QCOMPARE(this->vote(vote).result, result);
        // The first page is enough here, as votes 34 and 35 are newer than the paging polls.
        QCOMPARE(voteBox(3).contains(vote), result == 0);
    }

    // The Friday vote's items carry pictures: their thumbnails and originals
    // are served, the originals only by the vote the picture belongs to.
    void votePictures()
    {
        const get_vote_Ret v = vote(34);
        QCOMPARE(v.result, 0);
        QCOMPARE(v.voteItemInfoList.size(), 2);
        for (const vote_item_info& item : v.voteItemInfoList) {
            const file_info& f = item.voteFileInfo.fileInfo;
            // The file's id is given twice, in the item and in its file details, and the two must
            // agree.
            QCOMPARE(f.id, item.voteFileInfo.fileId);
            QCOMPARE(f.type, 2);
            QCOMPARE(f.vote, qint64(34));
            QCOMPARE(f.owner, qint64(1002));
            QVERIFY(!f.name.isEmpty());
            QCOMPARE(f.thumbnail.host, demo_->service().url().toString());

            get_thumb_file_Arg thumb;
            // Passing both values in one arg() call replaces them in a single pass. With two
            // chained calls, a percent sign followed by a digit inside the host could be taken for
            // the second placeholder.
            thumb.requestUrl = QStringLiteral("%1/r300x300%2").arg(f.thumbnail.host, f.thumbnail.path);
            const get_thumb_file_Ret t = answer(*client_, &Zentroapi::get_thumb_file, thumb);
            QCOMPARE(t.result, 0);
            QImage small;
            QVERIFY(small.loadFromData(t.imageData));
            QVERIFY(qMax(small.width(), small.height()) <= 300);

            QCOMPARE(download(f, 34), 0);
            // The same file asked for through vote 1, which exists but does not own the picture.
            QCOMPARE(download(f, 1), 404);
        }
        // The other votes' items have none.
        QVERIFY(vote(1).voteItemInfoList.first().voteFileInfo.fileInfo.id.isEmpty());
    }

    // Deleting a note's vote leaves the note showing it deleted.
    void aDeletedVoteStaysOnItsNote()
    {
        const post_note_Ret sent = send({ to(1002) }, "Quick poll", true);
        QCOMPARE(sent.result, 0);
        get_note_Arg read;
        read.note = sent.note;
        // The vote's id is read from the note, as the sent note's id is what the test has to start
        // from.
        const qint64 id = answer(*client_, &Zentroapi::get_note, read).note.vote.voteSeq;
        delete_vote_Arg removal;
        removal.voteSeq = id;
        QCOMPARE(answer(*client_, &Zentroapi::delete_vote, removal).result, 0);
        QCOMPARE(vote(id).result, 404);
        const get_note_Ret after = answer(*client_, &Zentroapi::get_note, read);
        QCOMPARE(after.note.vote.voteSeq, id);
        QCOMPARE(after.note.vote.status, QString("NO"));
        // A new vote never takes its id.
        const post_note_Ret next = send({ to(1002) }, "Another poll", true);
        read.note = next.note;
        // Were the id given out again, the first note, which still refers to it, would show the
        // new note's vote as its own.
        QVERIFY(answer(*client_, &Zentroapi::get_note, read).note.vote.voteSeq > id);
    }

    void voteInANote()
    {
        const post_note_Ret sent = send({ to(1002) }, "Quick poll", true);
        QCOMPARE(sent.result, 0);
        get_note_Arg read;
        read.note = sent.note;
        const qint64 id = answer(*client_, &Zentroapi::get_note, read).note.vote.voteSeq;
        QVERIFY(id > 2);
        const get_vote_Ret v = vote(id);
        QCOMPARE(v.title, QString("Coffee or tea?"));
        QCOMPARE(v.voteItemInfoList.size(), 2);
        // The link holds both ways: the note names its vote and the vote names its note. The
        // sender may vote too, so 1001 is listed with the recipient.
        QCOMPARE(v.send1Seq, sent.note);
        QCOMPARE(v.nonParticipationUserList, (QVector<qint64> { 1001, 1002 }));
    }

    void noticeReadState()
    {
        // The seed's notice list is long: these checks take its last three alone.
        QJsonObject root = QJsonDocument::fromJson(DemoSeed::builtIn()).object();
        // toObject() and toArray() return copies, so a change does not reach the document by
        // itself: the shortened array is put back into its part, and the part back into the root.
        QJsonObject part = root.value("notes_votes_notices").toObject();
        QJsonArray three;
        for (const QJsonValue& v : part.value("notices").toArray()) {
            if (v.toObject().value("notice").toInt() >= 46)
                three.append(v);
        }
        // Stops the test here if the seed's notices from 46 on are no longer exactly three.
        QCOMPARE(three.size(), 3);
        part.insert("notices", three);
        root.insert("notes_votes_notices", part);
        QString error;
        // Loading replaces the notices already held, as the list read next has just these three.
        QVERIFY2(demo_->findChild<DemoNoteRoutes*>()->loadSeed(root, &error), qPrintable(error));

        QCOMPARE(notices(-1), (QVector<qint64> { 48, 47, 46 }));
        // Notice 48 is already read. Of the two unread ones 46 is in category 1 and 47 in category
        // 2, hence one new notice for each.
        QCOMPARE(notices(0), (QVector<qint64> { 47, 46 }));
        QCOMPARE(news(), (QMap<qint64, qint64> { { 1, 1 }, { 2, 1 } }));

        get_system_notice_summary_Arg one;
        one.notice = 47;
        const get_system_notice_summary_Ret s = answer(*client_, &Zentroapi::get_system_notice_summary, one);
        QCOMPARE(s.noti.title, QString("Expense report approved"));
        QCOMPARE(s.noti.displaytype, 1);

        put_system_notice_Arg read;
        read.notice = 47;
        // Read type 2 marks the notice as read, which takes category 2 out of the news.
        read.readtype = 2;
        QCOMPARE(answer(*client_, &Zentroapi::put_system_notice, read).result, 0);
        QCOMPARE(news(), (QMap<qint64, qint64> { { 1, 1 } }));
        QCOMPARE(TypesOf(demo_->events().queued(1001)), QStringList { "notice.readnotice" });

        get_system_notice_search_Arg search;
        search.limit = 20;
        search.query = "maintenance";
        QCOMPARE(answer(*client_, &Zentroapi::get_system_notice_search, search).notis.size(), 1);

        delete_system_notice_Arg removal;
        removal.notice = 46;
        QCOMPARE(answer(*client_, &Zentroapi::delete_system_notice, removal).result, 0);
        QCOMPARE(notices(-1), (QVector<qint64> { 48, 47 }));

        QCOMPARE(answer(*client_, &Zentroapi::put_system_notices, put_system_notices_Arg()).result, 0);
        QCOMPARE(news(), (QMap<qint64, qint64>())); // 204: nothing new
        // The read notices of category 1 go; category 2 keeps its one.
        removal.notice = 0;
        removal.category = 1;
        removal.type = 2;
        QCOMPARE(answer(*client_, &Zentroapi::delete_system_notice, removal).result, 0);
        QCOMPARE(notices(-1), QVector<qint64> { 47 });
    }

    void badRequests()
    {
        // Bad input gets the service's error replies, never a crash.
        QVERIFY(testkit::startCounting(*service_));
        get_note_Arg missing;
        missing.note = 999;
        QCOMPARE(answer(*client_, &Zentroapi::get_note, missing).result, 404);
        put_system_notice_Arg bad;
        // The notice exists in the seed, so the refusal is about the read type: a bad value gives
        // 400, an unknown id 404.
        bad.notice = 47;
        bad.readtype = 7;
        QCOMPARE(answer(*client_, &Zentroapi::put_system_notice, bad).result, 400);
        post_vote_user_pick_Arg unknownItem;
        unknownItem.voteSeq = 1;
        // Vote 1 is there and open but has no item 99; an unknown item is answered like an unknown
        // vote.
        unknownItem.pickItemSeqList = { 99 };
        QCOMPARE(answer(*client_, &Zentroapi::post_vote_user_pick, unknownItem).result, 404);
    }
};

// The moc file has to be included after the class, because a Q_OBJECT class defined in a source
// file has its meta-object code compiled along with it.
ZENTRO_TEST_MAIN(TestDemoNotes)
#include "tst_demonotes.moc"

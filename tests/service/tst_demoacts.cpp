// The demo colleague's turns that raise the client's toasts, one at a time
// through "POST /demo/act": each pushes its event to the demo account, the
// reminders two of a team at a time, with and without their contents.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/vote_records.h"
#include "demo/DemoColleague.h"
#include "demo/DemoEvents.h"
#include "demo/DemoFeedRoutes.h"
#include "demo/DemoNoteRoutes.h"
#include "demo/DemoNoteStore.h"
#include "demo/DemoFeedStore.h"
#include "demo/DemoScheduleRoutes.h"
#include "demo/DemoScheduleStore.h"
#include "demo/DemoService.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {

constexpr qint64 kDemoId = 1001;
constexpr qint64 kOther = 1003; // in the shared group, not in the colleague's room
constexpr qint64 kColleagueVote = 2; // the colleague's, open, nobody has answered

} // namespace

class TestDemoActs : public DemoClientTest
{
    Q_OBJECT
public:
    TestDemoActs() : DemoClientTest({ kDemoId, kOther }) { }

private:
    // POST /demo/act?kind=..: the status and the answer.
    QPair<int, QJsonObject> act(const QString& kind)
    {
        return post(QStringLiteral("/demo/act?kind=") + kind);
    }

    QPair<int, QJsonObject> post(const QString& pathAndQuery)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://%1%2").arg(service_->hostAndPort(), pathAndQuery)));
        QNetworkReply* reply = manager.post(request, QByteArray());
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return { status, body };
    }

    // The demo account's events of that type after the turn of the kind.
    QList<QJsonObject> eventsAfter(const QString& kind, const QString& type)
    {
        const int before = demo_->events().queued(kDemoId).size();
        const auto answer = act(kind);
        if (answer.first != 200)
            return {};
        // The turn runs on the colleague's thread after the answer.
        QList<QJsonObject> found;
        (void)QTest::qWaitFor(
            [&] {
                found.clear();
                const QList<QJsonObject> all = demo_->events().queued(kDemoId);
                for (int i = before; i < all.size(); ++i) {
                    if (all.at(i).value("type").toString() == type)
                        found.append(all.at(i));
                }
                return !found.isEmpty();
            },
            5000);
        return found;
    }

private slots:
    void everyKindRaisesItsEvent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::newRow("two-lines") << "two-lines"
                                   << "chat.message";
        QTest::newRow("file") << "file"
                              << "chat.message";
        QTest::newRow("tag-post") << "tag-post"
                                  << "feed.tagfeed";
        QTest::newRow("forced") << "forced"
                                << "feed.feed";
        QTest::newRow("tag") << "tag"
                             << "feed.tagreply";
        QTest::newRow("todo") << "todo"
                              << "todo.todo";
        QTest::newRow("todo-change") << "todo-change"
                                     << "todo.edit";
        QTest::newRow("todo-remind") << "todo-remind"
                                     << "todo.remind";
        QTest::newRow("schedule-remind") << "schedule-remind"
                                         << "schedule.remind";
        QTest::newRow("vote-remind") << "vote-remind"
                                     << "vote.remind";
        QTest::newRow("vote-end") << "vote-end"
                                  << "vote.end";
        QTest::newRow("schedule-assign") << "schedule-assign"
                                         << "schedule.schedule";
        QTest::newRow("shared-file") << "shared-file"
                                     << "feed.feed";
        QTest::newRow("todo-answer") << "todo-answer"
                                     << "todo.edit";
        QTest::newRow("note-retrieve") << "note-retrieve"
                                       << "note.removenote";
        QTest::newRow("picture") << "picture"
                                 << "chat.message";
    }

    void everyKindRaisesItsEvent()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        const QList<QJsonObject> events = eventsAfter(kind, type);
        QCOMPARE(events.size(), 1);
        const QJsonObject data = events.first().value(type.section('.', 0, 0)).toObject();
        if (kind == "forced")
            QCOMPARE(data.value("push").toInt(), 1);
        if (kind == "todo-change") {
            QCOMPARE(data.value("logType").toArray(), (QJsonArray { "STATUS", "EXPIRED", "USER" }));
        }
        if (kind.endsWith("remind") || kind == "vote-end") {
            QVERIFY(data.value("team").toDouble() != 0);
            QCOMPARE(data.value("contentView").toString(), QString("YES"));
            QVERIFY(!data.value("title").toString().isEmpty());
        }
    }

    // She takes back her newest unread note; once all are read, she sends
    // one by mistake and takes that back.
    void noteRetrieveTakesBackAnUnreadNote()
    {
        auto* notes = demo_->findChild<DemoNoteRoutes*>();
        QVERIFY(notes);
        const qint64 colleague = demo_->colleague().userId();
        qint64 unread = 0;
        for (const DemoNote& n : notes->store().notesOf(kDemoId)) {
            if (n.sender == colleague && !n.readTimes.contains(kDemoId)) {
                unread = n.index;
                break;
            }
        }
        QVERIFY(unread);
        const QList<QJsonObject> first = eventsAfter("note-retrieve", "note.removenote");
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.at(0).value("note").toObject().value("note").toVariant().toLongLong(), unread);
        DemoNote gone;
        QVERIFY(!notes->store().note(unread, kDemoId, &gone));

        DemoNote read;
        for (const DemoNote& n : notes->store().notesOf(kDemoId)) {
            if (n.sender == colleague)
                QVERIFY(notes->store().readNote(n.index, kDemoId, &read));
        }
        demo_->colleague().setAnswerDelay(0);
        const int before = demo_->events().queued(kDemoId).size();
        QCOMPARE(act("note-retrieve").first, 200);
        QStringList types;
        QTRY_VERIFY_WITH_TIMEOUT(
            (types = TypesOf(demo_->events().queued(kDemoId).mid(before))).contains("note.removenote"), 10000);
        QCOMPARE(types.filter("note.").first(), QString("note.note"));
        const auto noteOf = [&](const QString& type) {
            for (const QJsonObject& e : demo_->events().queued(kDemoId).mid(before)) {
                if (e.value("type").toString() == type)
                    return e.value("note").toObject().value("note").toVariant().toLongLong();
            }
            return qint64(0);
        };
        const qint64 sent = noteOf("note.note");
        QVERIFY(sent);
        QCOMPARE(noteOf("note.removenote"), sent);
        QVERIFY(!notes->store().note(sent, kDemoId, &gone));
    }

    // Two of a team, contents shown and then not; then the other team's.
    void remindersTakeTurns()
    {
        QList<QJsonObject> seen;
        for (int i = 0; i < 4; ++i)
            seen += eventsAfter("todo-remind", "todo.remind");
        QCOMPARE(seen.size(), 4);
        auto at = [&](int i) { return seen.at(i).value("todo").toObject(); };
        QCOMPARE(at(0).value("team").toInt(), 1);
        QCOMPARE(at(1).value("team").toInt(), 1);
        QCOMPARE(at(2).value("team").toInt(), 2);
        QCOMPARE(at(3).value("team").toInt(), 2);
        QCOMPARE(at(0).value("contentView").toString(), QString("YES"));
        QCOMPARE(at(1).value("contentView").toString(), QString("NO"));
        QVERIFY(at(0).value("todo") != at(1).value("todo"));
        QVERIFY(at(0).value("endTime").toDouble() > 0);
    }

    // A schedule reminder names a schedule that starts ten minutes from the
    // service's now, at the minute; a second round of the same schedule
    // moves it along with the clock, and nobody hears of the move.
    void scheduleRemindersComeTenMinutesAhead()
    {
        DemoScheduleStore& items = demo_->findChild<DemoScheduleRoutes*>()->store();
        const QDateTime now(QDate(2026, 12, 31), QTime(23, 55, 30));
        demo_->clock().setMs(now.toMSecsSinceEpoch());
        const QList<QJsonObject> first = eventsAfter("schedule-remind", "schedule.remind");
        QCOMPARE(first.size(), 1);
        const QJsonObject data = first.first().value("schedule").toObject();
        const QDateTime start(QDate(2027, 1, 1), QTime(0, 5));
        QCOMPARE(qint64(data.value("startTime").toDouble()), start.toSecsSinceEpoch());
        QCOMPARE(data.value("startDate").toString(), QString("20270101"));
        const QJsonObject schedule = items.schedule(qint64(data.value("schedule").toDouble()));
        QCOMPARE(schedule.value("startTime").toString(), QString("0005"));
        QCOMPARE(schedule.value("title"), data.value("title"));
        QVERIFY(schedule.value("attendees").toArray().isEmpty());

        // Then the team's other schedule and two of each other team (three
        // teams); six rounds on, this schedule again.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(eventsAfter("schedule-remind", "schedule.remind").size(), 1);
        demo_->clock().setMs(now.addSecs(3600).toMSecsSinceEpoch());
        const int before = demo_->events().queued(kDemoId).size();
        const QList<QJsonObject> again = eventsAfter("schedule-remind", "schedule.remind");
        QCOMPARE(again.size(), 1);
        const QJsonObject later = again.first().value("schedule").toObject();
        QCOMPARE(later.value("schedule"), data.value("schedule"));
        QCOMPARE(qint64(later.value("startTime").toDouble()), start.addSecs(3600).toSecsSinceEpoch());
        QCOMPARE(TypesOf(demo_->events().queued(kDemoId).mid(before)), QStringList { "schedule.remind" });
        demo_->clock().useRealTime();
    }

    // A reply to the user's post tells them; the group's others only see
    // it counted, and only the tagged hear of a tag.
    void repliesInformTheWriterAndTagTheTagged()
    {
        DemoFeedRoutes* feeds = demo_->findChild<DemoFeedRoutes*>();
        QVERIFY(feeds);
        QVERIFY(feeds->store().addPost(700, kDemoId, 1, QStringLiteral("Who reviews the installer?"), false,
                                       {}, {}, {}));
        const int otherBefore = demo_->events().queued(kOther).size();
        const QList<QJsonObject> replies = eventsAfter("reply", "feed.reply");
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first().value("feed").toObject().value("inform").toInt(), 1);
        QTRY_VERIFY(demo_->events().queued(kOther).size() > otherBefore);
        const QJsonObject toOther = demo_->events().queued(kOther).last();
        QCOMPARE(toOther.value("type").toString(), QString("feed.reply"));
        QVERIFY(!toOther.value("feed").toObject().contains("inform"));

        const int otherBeforeTag = demo_->events().queued(kOther).size();
        QCOMPARE(eventsAfter("tag", "feed.tagreply").size(), 1);
        // The others' reply event is the marker: no tag came with it.
        QTRY_VERIFY(demo_->events().queued(kOther).size() > otherBeforeTag);
        QCOMPARE(TypesOf(demo_->events().queued(kOther).mid(otherBeforeTag)), QStringList { "feed.reply" });
    }

    // When the demo account answers a vote, the colleague gives the same
    // answer after it, so the vote read again shows both voters.
    void colleagueVotesAfterTheUser()
    {
        demo_->colleague().setAnswerDelay(0);
        const qint64 mina = demo_->colleague().userId();
        QVERIFY(mina != 0);
        get_vote_Arg read;
        read.voteSeq = kColleagueVote;
        const get_vote_Ret before = answer(*client_, &Zentroapi::get_vote, read);
        QCOMPARE(before.result, 0);
        QVERIFY(before.voteItemInfoList.size() >= 2);
        QVERIFY(before.participationUserList.isEmpty());
        post_vote_user_pick_Arg pick;
        pick.voteSeq = kColleagueVote;
        pick.pickItemSeqList = { before.voteItemInfoList.at(1).itemSeq };
        QCOMPARE(answer(*client_, &Zentroapi::post_vote_user_pick, pick).result, 0);
        QMap<qint64, QVector<qint64>> voters;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                voters.clear();
                for (const vote_participant_info& p :
                     answer(*client_, &Zentroapi::get_vote, read).participationUserList)
                    voters.insert(p.userSeq, p.userItemInfoList);
                return voters.size() >= 2;
            }(),
            5000);
        QCOMPARE(voters.keys(), (QList<qint64> { kDemoId, mina }));
        QCOMPARE(voters.value(mina), pick.pickItemSeqList);
        QCOMPARE(voters.value(kDemoId), pick.pickItemSeqList);
        demo_->colleague().setAnswerDelay(3600000);
    }

    // The kind may come as the path's last part; the demo's own turns under
    // that path (a transfer offer) stay theirs.
    void thePathNamesTheKindToo()
    {
        const int before = demo_->events().queued(kDemoId).size();
        const auto answer = post(QStringLiteral("/demo/act/schedule-assign"));
        QCOMPARE(answer.first, 200);
        QCOMPARE(answer.second.value("acted").toString(), QString("schedule-assign"));
        QTRY_VERIFY(TypesOf(demo_->events().queued(kDemoId).mid(before)).contains("schedule.schedule"));
        QCOMPARE(post(QStringLiteral("/demo/act/dance")).first, 400);
        // An account nobody has: the offer's own refusal, not an unknown kind.
        QCOMPARE(post(QStringLiteral("/demo/act/p2p-offer?account=nobody@zentro.example")).first, 404);
    }

    void unknownKindIsRefused()
    {
        const auto answer = act(QStringLiteral("dance"));
        QCOMPARE(answer.first, 400);
        QVERIFY(answer.second.value("kinds").toArray().contains(QJsonValue("todo-remind")));
    }
};

ZENTRO_TEST_MAIN(TestDemoActs)
#include "tst_demoacts.moc"

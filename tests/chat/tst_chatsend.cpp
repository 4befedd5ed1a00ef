// A chat window's sending: Enter by "ChatNewlineType", the 256-code-point
// cut of the sending row, a message from sending to sent and merged once,
// 413/403/404 and other failures, resend and remove, keys of quick sends, a
// post without a row, answer mode, and rooms that cannot take a message;
// the input modes a bot's newest message asks for (calendar, bottom buttons,
// typed answer, scroll buttons), the bot's greeting, the personal-information
// check of edition 4, the hidden log-file trigger and its scrubbed copy, the
// files waiting for the upload and the emoticon picker.

#include "../widgets/DesktopInput.h"
#include "ChatWindowKit.h"
#include "TestMain.h"
#include "api/EdgeConfig.h"
#include "chat/MsgListView.h"
#include "chat/MsgPageMerger.h"
#include "common/DebugDlg.h"
#include "common/TraceLog.h"
#include "image/MsgAttachWidget.h"
#include "platform/DataFolders.h"
#include "platform/PrivateFiles.h"
#include "widgets/CalendarWidget.h"
#include "widgets/DatePickWidget.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/EmoticonPickWidget.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/ScrollButtonListWidget.h"
#include "widgets/ScrollButtonWidget.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Both indexes have to match the demo's own data, because the bot tests use this room as they find
// it and do not create it. botInits builds the greeting's path from the two, and takeBotAnswer
// compares a message's author with kBot.
constexpr qint64 kBotRoom = 5010;
constexpr qint64 kBot = 1050;

// Wraps one bot description the way a message's extras carry it, under the key "2" and marked as a
// bot's. So bottom({type: text, id: minutes}) becomes {"2": {"bottom": {"type": "text", "id":
// "minutes"}, "type": "bot"}}. responseIdOf reads the answer back from under the same key "2".
QJsonObject botExtras(const QJsonObject& bot)
{
    QJsonObject v2 = bot;
    v2.insert(QStringLiteral("type"), QStringLiteral("bot"));
    return QJsonObject { { "2", v2 } };
}

// The part is nested one level down, so its own "type" (calendar, button, text) is not overwritten
// by the "type" that botExtras inserts beside it.
QJsonObject bottom(const QJsonObject& part)
{
    return QJsonObject { { "bottom", part } };
}

} // namespace

using namespace chatwin;

// Each test function and each data row gets a freshly started chat_ from init and gives it back in
// cleanup. A test that uses the window sets room_ first and then dlg_: the post paths are built
// from room_, and model() reads through dlg_. The helpers look at two sides, the window's rows and
// the service's recorded requests or store, so a test can tell what is shown from what went out.
class TestChatSend : public QObject
{
    Q_OBJECT

    DemoChat chat_;
    // Turns null when the window is deleted, be it by the test or by the window's own closing.
    // That is why cleanup can delete it unconditionally and answerMode can ask whether it is gone.
    QPointer<ChattingDlg> dlg_;
    qint64 room_ = 0;

    // Reads through dlg_ without a null check, so call it, and the row helpers built on it, while
    // a window is open.
    const MsgListModel& model() const { return *dlg_->ListView()->Model(); }

    // Counts rows whose type is exactly kind. A wait for the SendingText count to reach 0 shows
    // that no send is pending, not that it succeeded: a failure also takes the row out of that
    // kind, so tests check the outcome separately.
    int rowsOfKind(int kind) const
    {
        int n = 0;
        for (int i = 0; i < model().rowCount(); ++i)
            n += model().MessageAtRow(i)->type == kind ? 1 : 0;
        return n;
    }

    // Searches upwards from the bottom row, so with several rows of a kind the newest one wins;
    // null when there is none. The pointer comes straight from the model, so read it before the
    // event loop can change the list.
    const msg_info* lastOfKind(int kind) const
    {
        for (int i = model().rowCount() - 1; i >= 0; --i) {
            if (model().MessageAtRow(i)->type == kind)
                return model().MessageAtRow(i);
        }
        return nullptr;
    }

    // Gives an empty text while no box has been shown, so it can be polled in a QTRY comparison
    // until the expected box appears.
    QString lastBoxText() const
    {
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        return boxes.isEmpty() ? QString() : boxes.last().text;
    }

    // The text posts to the room, answered by the demo or by a failing route.
    QList<TestRequest> posts() const
    {
        QList<TestRequest> out;
        // The comparison is on the whole path. For room 5010 a post to "/v3/message/5010/1"
        // counts, while the greeting to "/v3/message/bot/init/5010/1050" does not, so bot tests
        // can count the user's answers alone. The list keeps the order of the service's record:
        // first() is the oldest post.
        const QString path = QStringLiteral("/v3/message/%1/1").arg(room_);
        for (const TestRequest& r : chat_.session.service->requests()) {
            if (r.method == "POST" && r.path == path)
                out << r;
        }
        return out;
    }

    // The room's posts answer with status; 0 gives the demo's own answer back.
    void failPosts(int status)
    {
        // The route covers the current room's path alone, so room_ must be set before the call,
        // which openRoom does. Removing the route with 0 is what lets a resend succeed after a
        // forced failure.
        const QString path = QStringLiteral("/v3/message/%1/1").arg(room_);
        if (status == 0)
            chat_.session.service->removeRoute("POST", path);
        else
            chat_.session.service->route("POST", path, TestReply::empty(status));
    }

    // The answer id a post carried back to the bot; empty without one.
    static QString responseIdOf(const TestRequest& post)
    {
        // A missing step reads as an empty object in Qt's JSON classes, so a body without extras,
        // without the "2" entry or without a response_id all give an empty string and need no
        // checks of their own.
        const QJsonObject body = QJsonDocument::fromJson(post.body).object();
        return body.value(QStringLiteral("extras"))
            .toObject()
            .value(QStringLiteral("2"))
            .toObject()
            .value(QStringLiteral("response_id"))
            .toString();
    }

    static QString contentOf(const TestRequest& post)
    {
        return QJsonDocument::fromJson(post.body).object().value(QStringLiteral("content")).toString();
    }

    // Counts the recorded greeting requests, not the bot's messages, so a second request would
    // show even if the bot answered just once.
    int botInits() const
    {
        int n = 0;
        const QString path = QStringLiteral("/v3/message/bot/init/%1/%2").arg(kBotRoom).arg(kBot);
        for (const TestRequest& r : chat_.session.service->requests())
            n += r.method == "POST" && r.path == path ? 1 : 0;
        return n;
    }

    // Looks into the demo's store rather than the window's list, so it sees a bot's answer that
    // the window has yet to fetch. A room without messages gives a default DemoMessage.
    DemoMessage newestStored() const
    {
        DemoRoom r;
        chat_.session.demo->store().room(room_, &r);
        return r.messages.isEmpty() ? DemoMessage() : r.messages.last();
    }

    // Waits for the bot to answer after the post, then lets the window fetch
    // it as the event channel would.
    void takeBotAnswer()
    {
        // The post was answered and merged: the own message is stored.
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        DemoRoom r;
        chat_.session.demo->store().room(room_, &r);
        // Ends up as the index of the last own message in the room, or 0 without one, since later
        // matches replace earlier ones.
        qint64 own = 0;
        for (const DemoMessage& m : qAsConst(r.messages))
            own = m.user == chat_.me ? m.index : own;
        // The author alone would not do, because the question before the own message is the bot's
        // too. With question 10, own answer 11 and reply 12, own is 11 and the wait ends at 12.
        QTRY_VERIFY_WITH_TIMEOUT(newestStored().user == kBot && newestStored().index > own, 20000);
        dlg_->OnEventUpdateRecentMsgs(quint64(kBot));
    }

    // A null pointer counts as not shown. Tests can therefore pass the result of findChild, or a
    // widget the window has not created, without a check before it.
    static bool shown(QWidget* w) { return w && w->isVisible(); }

    // A click on the day in the window's calendar.
    void pickDate(const QDate& date) { emit dlg_->DatePicker()->Calendar()->clicked(date); }

    // The usual start of a test: a room with the colleague and three messages, read by the user up
    // to the last one. It returns once paging is enabled, which the tests take as the sign that
    // the first page is in; acting earlier would mix the test's own rows with that page's arrival.
    void openRoom()
    {
        room_ = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room_, 3);
        chat_.store().markRead(room_, chat_.me, written.last());
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
    }

    // Replaces the whole input at once without key events, so it cannot trigger a send by itself.
    // Qt puts the cursor at the start of the new text, which matters to a test that presses a key
    // afterwards.
    void type(const QString& text)
    {
        dlg_->InputEdit()->setFocus();
        dlg_->InputEdit()->setPlainText(text);
    }

private slots:
    void initTestCase() { initApp(this); }

    // Runs before each test function and data row. When it fails, Qt Test skips that function, so
    // no test works on a chat that did not start.
    void init() { QVERIFY(chat_.start()); }

    void cleanup()
    {
        // The window goes before the session it talks to is stopped. The newline type and the
        // edition live in singletons that outlast a test, so they are put back here even after a
        // failed check; settings that just one test touches are restored by that test's own scope
        // guard.
        delete dlg_.data();
        chat_.stop();
        UserConfig::instance()->SetChatNewlineType(0);
        AppConfig::instance()->customType = 0;
    }

    void enterByNewlineType_data()
    {
        // Under 0 the bare Enter sends and a modifier breaks the line; under 1 it is the other way
        // round. For 2 the key tried is Shift+Enter, which would send under 1. The modifiers
        // travel as int and are turned back into Qt::KeyboardModifiers at the key click.
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sends");
        QTest::newRow("0, Enter sends") << 0 << int(Qt::NoModifier) << true;
        QTest::newRow("0, Shift+Enter breaks the line") << 0 << int(Qt::ShiftModifier) << false;
        QTest::newRow("0, Ctrl+Enter breaks the line") << 0 << int(Qt::ControlModifier) << false;
        QTest::newRow("1, Enter breaks the line") << 1 << int(Qt::NoModifier) << false;
        QTest::newRow("1, Shift+Enter sends") << 1 << int(Qt::ShiftModifier) << true;
        QTest::newRow("1, Ctrl+Enter sends") << 1 << int(Qt::ControlModifier) << true;
        QTest::newRow("2, never sends") << 2 << int(Qt::ShiftModifier) << false;
    }

    void enterByNewlineType()
    {
        QFETCH(int, setting);
        QFETCH(int, modifiers);
        QFETCH(bool, sends);
        // Set before the window opens, so the result does not depend on whether the window reads
        // the setting as it opens or at each key.
        UserConfig::instance()->SetChatNewlineType(setting);
        openRoom();
        type(QStringLiteral("hello"));
        QTextCursor cursor = dlg_->InputEdit()->textCursor();
        // The cursor stands at the start after setPlainText. Left there, a line break would give
        // "\nhello" and not the "hello\n" expected below.
        cursor.movePosition(QTextCursor::End);
        dlg_->InputEdit()->setTextCursor(cursor);
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        if (sends) {
            QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
            QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        } else {
            // A zero count proves something only after waiting: a post that went out a little
            // later would be missed by an immediate check.
            QVERIFY(chat_.settle());
            QCOMPARE(posts().size(), 0);
            QCOMPARE(dlg_->InputEdit()->toPlainText(), QStringLiteral("hello\n"));
        }
    }

    void sendingRowCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("units");
        // The emoji is one code point but two UTF-16 units, and the units column counts the
        // latter, as QString::size() does. With 255 letters in front, the pair fills units 256 and
        // 257, so a cut after 256 units would split it; the row expects 255 units instead.
        const QString smile = QString::fromUcs4(U"😀");
        QTest::newRow("255 code points") << QString(255, QLatin1Char('a')) << false << 255;
        // Reaching 256 already sets the flag, although all 256 letters are still in the row. One
        // letter fewer, in the row above, leaves it unset.
        QTest::newRow("256 code points") << QString(256, QLatin1Char('a')) << true << 256;
        QTest::newRow("longer") << QString(400, QLatin1Char('a')) << true << 256;
        // 255 letters and an emoji: the pair is not split.
        QTest::newRow("pair at the cut")
            << QString(255, QLatin1Char('a')) + smile + QStringLiteral("bc") << true << 255;
        // 120 letters and 135 emoji make 255 code points, just below the limit, but 120 + 270 =
        // 390 units. A limit counted in units would wrongly cut this text.
        QTest::newRow("emoji count as one")
            << QString(120, QLatin1Char('x')) + smile.repeated(135) << false << 120 + 270;
    }

    void sendingRowCut()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        QFETCH(int, units);
        openRoom();
        post_message_Arg record;
        record.content = text;
        const qint64 key = dlg_->NextSendKey();
        // Adds the row directly, without a post, so the cut is looked at before any reply can
        // replace the row. The key doubles as the row's message id, which is how FindMessage finds
        // it.
        dlg_->AddSendingRow(record, key);
        const msg_info* row = model().FindMessage(key);
        QVERIFY(row);
        QCOMPARE(row->type, int(MsgKind::SendingText));
        QCOMPARE(row->isTruncated, cut);
        QCOMPARE(row->content.size(), units);
        // len keeps the size of the whole text in code points, whatever the row shows. For the 400
        // letters, content has 256 units and len is 400; for the text with the pair at the cut
        // they are 255 and 258.
        QCOMPARE(int(row->len), text.toUcs4().size());
        QVERIFY(text.startsWith(row->content));
    }

    // "hello" goes from sending to sent and stays one row.
    void sendingThenSent()
    {
        openRoom();
        type(QStringLiteral("hello"));
        QTest::mouseClick(dlg_->SendButton(), Qt::LeftButton);
        // Checked without waiting: the sending row has to be there when the click returns, before
        // the service's reply can be handled.
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        const msg_info* sent = model().LastMessage(false);
        QVERIFY(sent);
        QCOMPARE(sent->content, QStringLiteral("hello"));
        QCOMPARE(sent->user, chat_.me);
        // Counted by the id the service gave. Both the post reply and a fetched page can bring the
        // message, and together they must leave one row.
        QCOMPARE(countRowsOf(model(), sent->msg), 1);
        QVERIFY(dlg_->ArrivedIds().isEmpty() || !dlg_->ArrivedIds().contains(sent->msg));
        QVERIFY(dlg_->FailedSends().isEmpty());
    }

    // The page with the own message can come back before the post reply.
    void pageBeforePostReply()
    {
        openRoom();
        // The post waits; meanwhile the message is in the store and a page brings it.
        chat_.session.service->route(
            "POST", QStringLiteral("/v3/message/%1/1").arg(room_), [this](const TestRequest&) {
                // The message is stored before the reply is held, so the store is ahead of what
                // the window knows. The reply stays back under the name "post" until wake() lets
                // it go.
                const qint64 id = chat_.store().postMessage(room_, chat_.me, QStringLiteral("early"));
                const TestReply answer = TestReply::json(QJsonObject { { "msg", id } });
                return TestReply::held(
                    QStringLiteral("post"), 30000, answer, [answer] { return answer; }, [] { return false; });
            });
        type(QStringLiteral("early"));
        dlg_->OnSendButtonClicked();
        // One held request proves that the handler has run, so the message is in the store and
        // last() below is the own one. Read earlier, it would give one of the messages openRoom
        // wrote.
        QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("post")), 1, 15000);
        DemoRoom stored;
        QVERIFY(chat_.store().room(room_, &stored));
        const qint64 id = stored.messages.last().index;
        dlg_->RequestRecentMessages(true, false);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->ArrivedIds().contains(id), 15000);
        QCOMPARE(countRowsOf(model(), id), 1);
        // For a while the text stands in the list twice, as the page's row and as the sending row.
        // Nothing ties the two together until the post reply names the id.
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 1);
        QVERIFY(chat_.session.service->wake(QStringLiteral("post")));
        // The reply removes the sending row and keeps the page's. The id also leaves ArrivedIds,
        // which held it for as long as the page was ahead of the reply.
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        QVERIFY(chat_.settle());
        QCOMPARE(countRowsOf(model(), id), 1);
        QVERIFY(!dlg_->ArrivedIds().contains(id));
    }

    void failures_data()
    {
        // An empty box text means that no box may appear; refetch says whether the window asks,
        // exactly once, for the room to be fetched again. In these rows the two do not occur
        // together: 413 explains itself in a box, 403 and 404 refetch, and 500 does neither.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("refetch");
        QTest::newRow("413") << 413 << ChattingDlg::tr("Cannot send because contents is too much.") << false;
        QTest::newRow("403") << 403 << QString() << true;
        QTest::newRow("404") << 404 << QString() << true;
        QTest::newRow("500") << 500 << QString() << false;
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, box);
        QFETCH(bool, refetch);
        openRoom();
        // A spy records just the emissions after its creation, so it has to exist before the send.
        QSignalSpy refetches(dlg_.data(), &ChattingDlg::sig_RefetchRoom);
        failPosts(status);
        if (!box.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        type(QStringLiteral("will fail"));
        dlg_->OnSendButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), 1, 15000);
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
        // The failed send keeps its record with the full text, and that record is what a later
        // resend works from. The kind of failure changes the box and the refetch, not this.
        QCOMPARE(dlg_->FailedSends().size(), 1);
        QCOMPARE(dlg_->FailedSends().first().content, QStringLiteral("will fail"));
        QCOMPARE(refetches.count(), refetch ? 1 : 0);
        if (!box.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(lastBoxText(), box, 15000);
        } else {
            // The absence of a box is checked after things have settled, so one that opens late
            // still fails the test.
            QVERIFY(chat_.settle());
            QVERIFY(MsgBox::ShownBoxes().isEmpty());
        }
    }

    // A failed row is sent again with a new key, or removed (its record kept).
    void resendAndRemove()
    {
        openRoom();
        failPosts(500);
        type(QStringLiteral("first"));
        dlg_->OnSendButtonClicked();
        type(QStringLiteral("second"));
        // Sent without waiting for the first, so it queues behind it. One 500 reply is then enough
        // to turn both rows into failed ones.
        dlg_->OnSendButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), 2, 15000);
        failPosts(0);
        // The failed sends are ordered by key and keys grow with each send, so firstKey() belongs
        // to "first" and lastKey() to "second".
        const qint64 firstKey = dlg_->FailedSends().firstKey();
        QVERIFY(firstKey < dlg_->FailedSends().lastKey());

        const QModelIndex first = model().IndexOfMessage(firstKey);
        dlg_->OnSendFailMsgClicked(first);
        QVERIFY(dlg_->ResendAction()->isEnabled());
        // The menu remembers the clicked row by its message key, not by its row number, so the
        // actions still mean the same message when rows move in the meantime.
        QCOMPARE(dlg_->FailMsgMenu()->property("FailMsgIndex").toULongLong(), quint64(firstKey));
        dlg_->FailMsgMenu()->hide();
        dlg_->ResendAction()->trigger();
        // The old row goes as soon as the action runs; the resend stands under a key of its own.
        // After the reply "first" is therefore the last message, although it was typed before
        // "second".
        QVERIFY(!model().IndexOfMessage(firstKey).isValid());
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        QCOMPARE(model().LastMessage(false)->content, QStringLiteral("first"));
        QCOMPARE(dlg_->FailedSends().size(), 1);

        // With "first" resent, a single record is left, so firstKey() now belongs to "second".
        const qint64 secondKey = dlg_->FailedSends().firstKey();
        dlg_->OnSendFailMsgClicked(model().IndexOfMessage(secondKey));
        dlg_->FailMsgMenu()->hide();
        dlg_->RemoveFailAction()->trigger();
        QCOMPARE(rowsOfKind(MsgKind::FailedText), 0);
        // Removing takes the row out of the list but leaves the record: the failed rows drop to 0
        // while the count here stays at 1.
        QCOMPARE(dlg_->FailedSends().size(), 1);
        QVERIFY(chat_.settle());
        // The failed head of the queue fails the waiting one with it: one
        // failed post went out, then the resend.
        QCOMPARE(posts().size(), 2);
        QCOMPARE(posts().last().body.contains("first"), true);
    }

    // A post whose answer fails though the service stored the message: once
    // the service's row of it is in, the failed row is the sent message and
    // no second send is offered. A copy older than the send, or another
    // user's, leaves the row to be resent; one copy settles one send.
    void storedDespiteAFailedAnswer_data()
    {
        QTest::addColumn<bool>("stored"); // the service keeps the message though it answers 504
        QTest::addColumn<bool>("pageFirst"); // its row arrives before the failed answer
        QTest::addColumn<QString>(
            "other"); // "own": an older own message of the text; "colleague": theirs, newer
        // The failed column follows from one copy settling one send: with two sends and one stored
        // message, 2 - 1 = 1 failed row stays.
        QTest::addColumn<int>("sends"); // sends of the text, queued together
        QTest::addColumn<int>("failed"); // failed rows left
        QTest::newRow("stored, its row after the failure") << true << false << "" << 1 << 0;
        QTest::newRow("stored, its row before the failure") << true << true << "" << 1 << 0;
        QTest::newRow("not stored") << false << false << "" << 1 << 1;
        QTest::newRow("not stored, an older own message of the text") << false << false << "own" << 1 << 1;
        QTest::newRow("not stored, the colleague's message of the text")
            << false << false << "colleague" << 1 << 1;
        QTest::newRow("two sends, one stored") << true << false << "" << 2 << 1;
    }

    void storedDespiteAFailedAnswer()
    {
        QFETCH(bool, stored);
        QFETCH(bool, pageFirst);
        QFETCH(QString, other);
        QFETCH(int, sends);
        QFETCH(int, failed);
        openRoom();
        const QString text = QStringLiteral("stored or not");
        // Each page asked here is known to be merged once the colleague's next probe is in.
        int probes = 0;
        // Brings the window up to date with the store. The probe is the newest message when the
        // page is asked for, so once it has arrived, the messages stored before it have been
        // merged too. The counter gives each probe its own text, different from the one under
        // test.
        const auto mergeNewer = [&] {
            const qint64 probe
                = chat_.store().postMessage(room_, chat_.colleague, QStringLiteral("probe %1").arg(++probes));
            dlg_->RequestRecentMessages(true, false);
            QTRY_VERIFY_WITH_TIMEOUT(dlg_->ArrivedIds().contains(probe), 15000);
        };
        // Merged before the send, so this copy is older than it. Author and text match, and the
        // age is all that keeps it from settling the failed row.
        if (other == QLatin1String("own")) {
            chat_.store().postMessage(room_, chat_.me, text);
            mergeNewer();
        }
        chat_.session.service->route("POST", QStringLiteral("/v3/message/%1/1").arg(room_),
                                     [this, stored, pageFirst, text](const TestRequest&) {
                                         if (stored)
                                             chat_.store().postMessage(room_, chat_.me, text);
                                         // Without pageFirst the 504 goes back at once and the row
                                         // fails before any page is asked for. With it the answer
                                         // is held, so the page with the stored message can come
                                         // in first.
                                         if (!pageFirst)
                                             return TestReply::empty(504);
                                         return TestReply::held(
                                             QStringLiteral("post"), 30000, TestReply::empty(504),
                                             [] { return TestReply::empty(504); }, [] { return false; });
                                     });
        // No wait between the sends, so the second is queued while the first is still on its way,
        // and it fails with it without a post of its own.
        for (int i = 0; i < sends; ++i) {
            type(text);
            dlg_->OnSendButtonClicked();
        }
        if (pageFirst) {
            QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("post")), 1, 15000);
            // The held post means the message is stored, so this page brings it while the sending
            // row still waits. The 504 released next must then find the message present and leave
            // no failed row.
            mergeNewer();
            QVERIFY(chat_.session.service->wake(QStringLiteral("post")));
            QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        } else {
            // All sends have to be failed rows before the next page is merged; otherwise the page
            // might arrive first, which is the other case.
            QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), sends, 15000);
            // Posted after the failure, so it is newer than the send and has the same text. The
            // author is all that tells it from a stored copy.
            if (other == QLatin1String("colleague"))
                chat_.store().postMessage(room_, chat_.colleague, text);
            mergeNewer();
        }
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
        QCOMPARE(rowsOfKind(MsgKind::FailedText), failed);
        QCOMPARE(dlg_->FailedSends().size(), failed);
        int ownRows = 0;
        for (int i = 0; i < model().rowCount(); ++i) {
            const msg_info* m = model().MessageAtRow(i);
            ownRows += m->type == MsgKind::Text && m->user == chat_.me && m->content == text;
        }
        // Counts the real text rows, not the sending or failed ones. A stored send adds one and
        // the older own message another; a failed row that was settled and yet added a row of its
        // own would make it one too many.
        QCOMPARE(ownRows, (stored ? 1 : 0) + (other == QLatin1String("own") ? 1 : 0));
        // One post even for two sends: the second failed in the queue, and merging a page does not
        // send anything.
        QCOMPARE(posts().size(), 1);
        if (failed == 0)
            return;
        // What is left is offered for a resend.
        const msg_info* row = lastOfKind(MsgKind::FailedText);
        QVERIFY(row);
        dlg_->OnSendFailMsgClicked(model().IndexOfMessage(row->msg));
        dlg_->FailMsgMenu()->hide();
        QVERIFY(dlg_->ResendAction()->isEnabled());
        QCOMPARE(rowsOfKind(MsgKind::FailedText), failed);
    }

    // A copy that arrives after the failed row was offered takes the row
    // before the resend goes: nothing is posted twice.
    void storedCopyArrivingBeforeTheResend()
    {
        openRoom();
        const QString text = QStringLiteral("late copy");
        chat_.session.service->route("POST", QStringLiteral("/v3/message/%1/1").arg(room_),
                                     [this, text](const TestRequest&) {
                                         chat_.store().postMessage(room_, chat_.me, text);
                                         return TestReply::empty(504);
                                     });
        type(text);
        dlg_->OnSendButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), 1, 15000);
        // Read before the click, since the record may be gone as soon as the copy arrives.
        const qint64 key = dlg_->FailedSends().firstKey();
        // Offered: the window asks for newer messages at once, which bring the copy.
        dlg_->OnSendFailMsgClicked(model().IndexOfMessage(key));
        dlg_->FailMsgMenu()->hide();
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), 0, 15000);
        // The menu still carries the key of a row that no longer exists. Triggering the action
        // must then do nothing: no sending row, no second post.
        dlg_->ResendAction()->trigger();
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
        QCOMPARE(posts().size(), 1);
        QVERIFY(dlg_->FailedSends().isEmpty());
    }

    // Two sends in one millisecond get two keys, and their rows stay apart.
    void quickSendsHaveTheirOwnKeys()
    {
        openRoom();
        QSet<qint64> keys;
        qint64 previous = 0;
        for (int i = 0; i < 50; ++i) {
            const qint64 key = dlg_->NextSendKey();
            // Strictly greater, not merely different. Many of these 50 calls fall into the same
            // millisecond, so the bare clock time would repeat, and the order of the failed sends
            // relies on growing keys.
            QVERIFY(key > previous);
            previous = key;
            keys.insert(key);
        }
        failPosts(500);
        for (int i = 0; i < 3; ++i) {
            type(QStringLiteral("quick %1").arg(i));
            dlg_->OnSendButtonClicked();
        }
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), 3, 15000);
        // The records are kept by key, so two sends with the same key would leave fewer than three
        // here.
        QCOMPARE(dlg_->FailedSends().size(), 3);
    }

    // A post without a row (key 0) never touches date or notice rows; its
    // failure says so in a box.
    void postWithoutRowFails()
    {
        openRoom();
        dlg_->AddNoticeRow(QStringLiteral("a notice"), -1);
        // Taken after the notice is in, so the comparison at the end covers the notice as well as
        // the rows of the first page.
        const QStringList before = shape(model());
        failPosts(500);
        post_message_Arg record;
        record.type = 1;
        record.content = QStringLiteral("forwarded");
        MsgBox::AnswerNext(QMessageBox::Ok);
        // True says that the post was accepted, not that it succeeded; the failure comes back
        // later, which is why the answer to its box is set beforehand.
        QVERIFY(dlg_->PostWithoutRow(record));
        QTRY_COMPARE_WITH_TIMEOUT(lastBoxText(), ChattingDlg::tr("File upload is fail. Please try again."),
                                  15000);
        QCOMPARE(shape(model()), before);
        QVERIFY(dlg_->FailedSends().isEmpty());
    }

    void answerMode()
    {
        openRoom();
        const qint64 answered = model().LastMessage(false)->msg;
        dlg_->OnAnswerMsg(quint64(answered));
        QVERIFY(dlg_->AnswerWidget()->isVisible());
        QCOMPARE(dlg_->InputEdit()->placeholderText(), ChattingDlg::tr("Write answer"));
        QVERIFY(!dlg_->findChild<QWidget*>(QStringLiteral("fileButton_"))->isEnabled());
        // Escape leaves answer mode and keeps the window.
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Escape);
        QVERIFY(!dlg_->AnswerWidget()->isVisible());
        // 0 stands for no message being answered. Sending has to read the key before the mode is
        // left, or the answer would lose its parent.
        QCOMPARE(dlg_->AnswerMsgKey(), qint64(0));
        QVERIFY(dlg_->isVisible());
        QVERIFY(dlg_->findChild<QWidget*>(QStringLiteral("fileButton_"))->isEnabled());

        dlg_->OnAnswerMsg(quint64(answered));
        type(QStringLiteral("my answer"));
        dlg_->OnSendButtonClicked();
        // Answer mode ends with the send itself, not with the reply. The sending row already
        // carries the parent by then, so the text typed next is an ordinary message again.
        QVERIFY(!dlg_->AnswerWidget()->isVisible());
        const msg_info* sending = lastOfKind(MsgKind::SendingText);
        QVERIFY(sending);
        QCOMPARE(sending->parentMsg.msg, answered);
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        const QJsonObject body = QJsonDocument::fromJson(posts().first().body).object();
        // Going through QVariant reads the id whether the body holds it as a number or as a string
        // of digits.
        QCOMPARE(body.value(QStringLiteral("parentMsg")).toVariant().toLongLong(), answered);
        // Escape outside answer mode closes the window.
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Escape);
        // The null check comes first, because closing may already have deleted the window and
        // reading isVisible() through dlg_ would then crash.
        QTRY_VERIFY(dlg_.isNull() || !dlg_->isVisible());
    }

    // A text handed over by the room list is sent once the first page is in;
    // a message to show, handed to an open window, reloads the list around it;
    // a text handed to an open window leaves the typed text in the input.
    void startContent()
    {
        room_ = chat_.makeRoom({ chat_.colleague });
        // 50 messages are more than the first page brings, which leaves an early one outside the
        // list for the second part of the test.
        const QVector<qint64> written = chat_.write(room_, 50);
        chat_.store().markRead(room_, chat_.me, written.last());
        chat_start_param start;
        start.text = QStringLiteral("from the room list");
        dlg_ = openWindow(chat_.row(room_), true, start);
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        QCOMPARE(QJsonDocument::fromJson(posts().first().body)
                     .object()
                     .value(QStringLiteral("content"))
                     .toString(),
                 start.text);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);

        chat_start_param show;
        show.msg = written.at(5);
        // Makes sure that the message is really outside the loaded list. Were it there already,
        // finding it after SetStartContent would not prove a reload.
        QVERIFY(!model().IndexOfMessage(show.msg).isValid());
        dlg_->SetStartContent(show);
        QTRY_VERIFY_WITH_TIMEOUT(model().IndexOfMessage(show.msg).isValid(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        // Showing a message must not send anything, nor send the first start text again: the count
        // stays at the one post from the opening.
        QCOMPARE(posts().size(), 1);

        // A text handed over goes as a message of its own: what the user had
        // typed stays in the input, unsent.
        type(QStringLiteral("half typed"));
        chat_start_param more;
        more.text = QStringLiteral("handed over");
        dlg_->SetStartContent(more);
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 2, 15000);
        QCOMPARE(contentOf(posts().last()), more.text);
        QCOMPARE(dlg_->InputEdit()->toPlainText(), QStringLiteral("half typed"));
    }

    // The emoji button opens the picker beside it and closes it again; a
    // picked emoji goes into the input.
    void emojiPicker()
    {
        openRoom();
        QVERIFY(!dlg_->IsEmojiPickerShown());
        dlg_->OnEmojiPick();
        QVERIFY(dlg_->IsEmojiPickerShown());
        dlg_->OnEmojiPick();
        // Opening is checked at once, closing with a wait, since the picker may need turns of the
        // event loop to go.
        QTRY_VERIFY(!dlg_->IsEmojiPickerShown());
    }

    // Clicked as on a desktop, the emoji button opens the picker and closes
    // it again; with an emoji picked, what is typed next and Return go to
    // the input: the message is sent, and the picker stays open.
    void typingOnAfterAnEmoji()
    {
        using desktopinput::ShownPopups;
        // The pictures come from a folder written for this test, so the picker's content does not
        // depend on what is installed. The test relies on list 1 holding a single emoji, as
        // checked further down.
        QTemporaryDir emoji;
        QVERIFY(desktopinput::WriteEmojiFolder(emoji.path()));
        PixPool::Instance()->LoadEmojiFrom(emoji.path());
        openRoom();
        dlg_->InputEdit()->setFocus();
        // Guarded: kept across turns of the event loop.
        QPointer<QSkinButton> button = dlg_->findChild<QSkinButton*>(QStringLiteral("emojiButton_"));
        QVERIFY(button);
        desktopinput::Click(button);
        QCOMPARE(ShownPopups<EmojiPickWidget>().size(), 1);
        QVERIFY(button);
        desktopinput::Click(button);
        // The click has to leave no picker at all. One that closed the open picker and opened
        // another in the same click would leave the count at 1.
        QTRY_COMPARE(ShownPopups<EmojiPickWidget>().size(), 0);
        QVERIFY(button);
        desktopinput::Click(button);
        QCOMPARE(ShownPopups<EmojiPickWidget>().size(), 1);

        QListWidget* list = ShownPopups<EmojiPickWidget>().first()->CategoryList(1);
        QCOMPARE(list->count(), 1);
        desktopinput::Click(list->viewport(), list->visualItemRect(list->item(0)).center());
        // Typed to whatever has the keyboard, not sent to the input directly. If the picker had
        // kept the focus after the pick, the letters and Return would miss the input and the post
        // below would lack "hi" or not go out.
        QVERIFY(desktopinput::Type(QStringLiteral("hi")));
        QVERIFY(desktopinput::Key(Qt::Key_Return));
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        const QJsonObject body = QJsonDocument::fromJson(posts().first().body).object();
        QCOMPARE(body.value(QStringLiteral("content")).toString(),
                 QString::fromUcs4(U"\U0001F600") + QStringLiteral("hi"));
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        QCOMPARE(ShownPopups<EmojiPickWidget>().size(), 1);
    }

    void roomsThatTakeNoMessage()
    {
        // A group whose other members all left.
        room_ = chat_.makeRoom({ chat_.colleague });
        room_item_info row = chat_.row(room_);
        // Changes just the copy of the row that is handed to the window. The store still has both
        // members, so the refusal must come from the window's own look at the room's users.
        row.roomtype = 2;
        row.users.clear();
        dlg_ = openWindow(row);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        type(QStringLiteral("anyone?"));
        dlg_->OnSendButtonClicked();
        QCOMPARE(lastOfKind(MsgKind::Notice)->content, ChattingDlg::tr("can not send msg for user count."));
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        // The first window is deleted before dlg_ takes the second; otherwise cleanup would no
        // longer reach it and it would outlive its session.
        delete dlg_.data();

        // A partner who blocked the user: nothing is sent, the text is cleared.
        user_info blocked = TeamPool::instance()->GetUser(quint64(chat_.team), quint64(chat_.colleague));
        blocked.status = QStringLiteral("block");
        // Put into the pool before the window opens, because the disabled input and the header
        // text are checked as soon as it is ready.
        TeamPool::instance()->AddUser(blocked);
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QVERIFY(!dlg_->InputEdit()->isEnabled());
        QCOMPARE(dlg_->HeaderStatusText(), ChattingDlg::tr("chat room block."));
        type(QStringLiteral("hello?"));
        dlg_->OnSendButtonClicked();
        // type() fills the input although it is disabled, and the send slot is called directly.
        // The refusal therefore has to come from the send itself, not from the greyed input.
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        QVERIFY(chat_.settle());
        // Both windows were on the same room, so this zero covers the empty group as well as the
        // blocked partner.
        QCOMPARE(posts().size(), 0);
    }

    // The newest message decides the input: a calendar, the bottom buttons
    // or a typed answer from someone else; nothing from the user himself, and
    // nothing in a group room of the standard edition.
    void inputModes_data()
    {
        QTest::addColumn<QJsonObject>("extras");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("group");
        QTest::addColumn<QString>("mode");
        // The id the answer must carry back; empty means that the normal text input stays and the
        // test ends after the layout checks. Calendar and typed answer have one id for the whole
        // question, the buttons one each, so the strip's row expects "well", the id of the first
        // button.
        QTest::addColumn<QString>("answerId");
        const QJsonObject calendar
            = botExtras(bottom({ { "type", "calendar" }, { "range", false }, { "id", "day" } }));
        const QJsonObject period
            = botExtras(bottom({ { "type", "calendar" }, { "range", true }, { "id", "span" } }));
        const QJsonArray buttons { QJsonObject { { "id", "well" },
                                                 { "type", "text" },
                                                 { "button_text", "Well" },
                                                 { "response_text", "It went well." } },
                                   QJsonObject { { "id", "badly" },
                                                 { "type", "text" },
                                                 { "button_text", "Badly" },
                                                 { "response_text", "Not so well." } } };
        const QJsonObject strip = botExtras(bottom({ { "type", "button" }, { "buttons", buttons } }));
        const QJsonObject typed = botExtras(bottom({ { "type", "text" }, { "id", "minutes" } }));
        QTest::newRow("calendar") << calendar << false << false << "calendar"
                                  << "day";
        QTest::newRow("period") << period << false << false << "period"
                                << "span";
        QTest::newRow("bottom buttons") << strip << false << false << "buttons"
                                        << "well";
        QTest::newRow("typed answer") << typed << false << false << "typed"
                                      << "minutes";
        QTest::newRow("plain text") << QJsonObject() << false << false << "text"
                                    << "";
        // The same extras as in the calendar row, so nothing but the author, or in the next row
        // the kind of room, makes the difference.
        QTest::newRow("own calendar") << calendar << true << false << "text"
                                      << "";
        QTest::newRow("group room") << calendar << false << true << "text"
                                    << "";
    }

    void inputModes()
    {
        QFETCH(QJsonObject, extras);
        QFETCH(bool, own);
        QFETCH(bool, group);
        QFETCH(QString, mode);
        QFETCH(QString, answerId);
        QVector<qint64> others { chat_.colleague };
        if (group) {
            // Takes the first team member who is neither the user, the colleague nor a bot, which
            // makes a group of three with the user. The size check after the loop stops the test
            // if the demo's team has no such member.
            for (const DemoUser& u : chat_.store().members(chat_.team)) {
                if (u.index != chat_.me && u.index != chat_.colleague && !u.bot) {
                    others << u.index;
                    break;
                }
            }
            QCOMPARE(others.size(), 2);
        }
        room_ = chat_.makeRoom(others);
        chat_.write(room_, 2);
        DemoMessage asking;
        asking.content = QStringLiteral("Which one?");
        // Plain text leaves the key out altogether instead of attaching an empty object.
        if (!extras.isEmpty())
            asking.attached.insert(QStringLiteral("extras"), extras);
        const qint64 asked = chat_.store().postMessage(room_, own ? chat_.me : chat_.colleague, asking);
        chat_.store().markRead(room_, chat_.me, asked);
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);

        const bool calendar = mode == QLatin1String("calendar") || mode == QLatin1String("period");
        QCOMPARE(shown(dlg_->DateArea()), calendar);
        // The input gives way to the calendar and to the buttons, and stays for a typed answer.
        // The attach strip has to follow it in each mode.
        QCOMPARE(shown(dlg_->InputArea()), !calendar && mode != QLatin1String("buttons"));
        QCOMPARE(shown(dlg_->AttachStrip()), shown(dlg_->InputArea()));
        // Just the typed answer needs an id kept by the window until the send. A calendar's id is
        // the date picker's tag, and a button brings its own.
        QCOMPARE(dlg_->PendingResponseId(), mode == QLatin1String("typed") ? answerId : QString());
        QCOMPARE(dlg_->BottomButtons().size(), mode == QLatin1String("buttons") ? 2 : 0);
        if (calendar) {
            QCOMPARE(dlg_->DatePicker()->Tag(), answerId);
            QCOMPARE(dlg_->DatePicker()->IsPeriodMode(), mode == QLatin1String("period"));
        }
        if (answerId.isEmpty())
            return;

        // The answer goes back with the id the bot gave.
        if (calendar) {
            // One click answers a single day. A period needs two, its start and its end, and goes
            // out as one text: "2026-12-22 ~ 2026-12-24".
            pickDate(QDate(2026, 12, 22));
            if (mode == QLatin1String("period"))
                pickDate(QDate(2026, 12, 24));
            auto* send = dlg_->DatePicker()->findChild<QSkinButton*>(QStringLiteral("sendButton_"));
            QVERIFY(shown(send) && send->isEnabled());
            QTest::mouseClick(send, Qt::LeftButton);
        } else if (mode == QLatin1String("buttons")) {
            QCOMPARE(dlg_->BottomButtonsMsg(), asked);
            // What the bottom strip does with a click.
            dlg_->ListView()->OnExtrasButton(*model().FindMessage(asked), dlg_->BottomButtons().first());
        } else {
            type(QStringLiteral("nothing to add"));
            QTest::mouseClick(dlg_->SendButton(), Qt::LeftButton);
        }
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        QCOMPARE(responseIdOf(posts().first()), answerId);
        if (mode == QLatin1String("period"))
            QCOMPARE(contentOf(posts().first()), QStringLiteral("2026-12-22 ~ 2026-12-24"));
        // The own answer is now the newest message: back to the text input.
        QTRY_VERIFY_WITH_TIMEOUT(
            rowsOfKind(MsgKind::SendingText) == 0 && model().LastMessage(false)->msg > asked, 15000);
        QCOMPARE(model().LastMessage(false)->user, chat_.me);
        QVERIFY(shown(dlg_->InputArea()));
        QVERIFY(!shown(dlg_->DateArea()));
        QVERIFY(dlg_->PendingResponseId().isEmpty());
        QVERIFY(dlg_->BottomButtons().isEmpty());
    }

    // Paged back, the list lacks the newest message: the room's own copy of
    // it still decides the input.
    void inputModeWhenPagedBack()
    {
        room_ = chat_.makeRoom({ chat_.colleague });
        // 60 messages and the question after them: far enough apart that a page around the sixth
        // does not reach the end of the room.
        const QVector<qint64> written = chat_.write(room_, 60);
        DemoMessage asking;
        asking.content = QStringLiteral("Which day?");
        asking.attached.insert(
            QStringLiteral("extras"),
            botExtras(bottom({ { "type", "calendar" }, { "range", false }, { "id", "day" } })));
        const qint64 asked = chat_.store().postMessage(room_, chat_.colleague, asking);
        chat_.store().markRead(room_, chat_.me, asked);
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QVERIFY(shown(dlg_->DateArea()));
        dlg_->MoveToMessage(written.at(5));
        QTRY_VERIFY_WITH_TIMEOUT(model().IndexOfMessage(written.at(5)).isValid()
                                     && model().IndexOfMessage(written.at(10)).isValid(),
                                 15000);
        // The precondition of the test: the question has left the list. Without this the calendar
        // checked below could still come from a loaded row.
        QVERIFY(!model().IndexOfMessage(asked).isValid());
        QVERIFY(shown(dlg_->DateArea()));
        QVERIFY(!shown(dlg_->InputArea()));
        QCOMPARE(dlg_->DatePicker()->Tag(), QStringLiteral("day"));
    }

    // The demo's bot asks in turn for a date, a button and a typed answer.
    void botRoomAsksInTurn()
    {
        // No delay for the answers, so the three rounds stay well inside the waits. The room comes
        // with the first question already in it, as the checks after opening show.
        chat_.session.demo->colleague().setAnswerDelay(0);
        room_ = kBotRoom;
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QVERIFY(shown(dlg_->DateArea()));
        QVERIFY(!shown(dlg_->InputArea()));
        QCOMPARE(dlg_->DatePicker()->Tag(), QStringLiteral("meeting-day"));

        pickDate(QDate(2026, 12, 22));
        QTest::mouseClick(dlg_->DatePicker()->findChild<QSkinButton*>(QStringLiteral("sendButton_")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        QCOMPARE(contentOf(posts().last()), QStringLiteral("2026-12-22"));
        QCOMPARE(responseIdOf(posts().last()), QStringLiteral("meeting-day"));
        takeBotAnswer();
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->BottomButtons().size(), 2, 15000);
        QVERIFY(!shown(dlg_->InputArea()));
        QVERIFY(!shown(dlg_->DateArea()));

        // The id of the message the buttons belong to. The click needs that message as well as the
        // button, and FindMessage takes it from the loaded list.
        const qint64 buttonsMsg = dlg_->BottomButtonsMsg();
        dlg_->ListView()->OnExtrasButton(*model().FindMessage(buttonsMsg), dlg_->BottomButtons().first());
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 2, 15000);
        QCOMPARE(responseIdOf(posts().last()), QStringLiteral("well"));
        takeBotAnswer();
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->PendingResponseId(), QStringLiteral("minutes"), 15000);
        QVERIFY(shown(dlg_->InputArea()));

        type(QStringLiteral("Nothing more."));
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 3, 15000);
        QCOMPARE(responseIdOf(posts().last()), QStringLiteral("minutes"));
        takeBotAnswer();
        // After the typed answer the bot asks for a date again, so the turns go round: date,
        // buttons, typed answer, date.
        QTRY_VERIFY_WITH_TIMEOUT(shown(dlg_->DateArea()), 15000);
        QVERIFY(!shown(dlg_->InputArea()));
    }

    // The bot greets once per window, not in a window opened minimised; its
    // greeting's scroll buttons lie over the list's bottom edge, keep there
    // when the window grows, and answer for the user.
    void botGreetingAndScrollButtons()
    {
        room_ = kBotRoom;
        auto* minimised = new ChattingDlg(chat_.team);
        minimised->setAttribute(Qt::WA_DeleteOnClose);
        minimised->SetRoomItem(chat_.row(room_));
        // Told before it is shown, so the window knows its state when the first page arrives. It
        // is kept out of dlg_ and therefore has to be deleted by hand.
        minimised->SetOpenedMinimized(true);
        minimised->showMinimized();
        // In the visible window below the greeting is marked done by the time paging is enabled.
        // Waiting for the same point here gives the count of 0 its meaning.
        QTRY_VERIFY_WITH_TIMEOUT(minimised->PagingEnabled(), 15000);
        delete minimised;
        QCOMPARE(botInits(), 0);

        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QVERIFY(dlg_->BotGreetingDone());
        QTRY_COMPARE_WITH_TIMEOUT(botInits(), 1, 15000);
        // A second call in the same window must not send another request; the count is looked at
        // again once the greeting has been shown.
        dlg_->SendBotInit();
        QTRY_COMPARE_WITH_TIMEOUT(newestStored().user, kBot, 15000);
        const qint64 greeting = newestStored().index;
        dlg_->OnEventUpdateRecentMsgs(quint64(kBot));
        QTRY_VERIFY_WITH_TIMEOUT(shown(dlg_->ScrollButtons()), 15000);
        QCOMPARE(botInits(), 1);
        // The greeting asks for no bottom input: the text input stays.
        QVERIFY(shown(dlg_->InputArea()));
        ScrollButtonWidget* strip = dlg_->ScrollButtons();
        QCOMPARE(strip->parentWidget(), static_cast<QWidget*>(dlg_->ListView()));
        ScrollButtonListWidget* list = strip->List();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Meeting minutes"));
        QVERIFY(strip->height() > 0);
        // The list keeps exactly the strip's height free at its end, so its last rows can be
        // scrolled clear of the buttons that lie over it.
        QCOMPARE(dlg_->ListView()->ExtraBottomSpace(), strip->height());
        // QRect::bottom() is y + height - 1. A strip 40 high at y 360 in a list 400 high ends at
        // 399, which is the list's height less 1.
        QTRY_COMPARE_WITH_TIMEOUT(strip->geometry().bottom(), dlg_->ListView()->height() - 1, 15000);
        const int width = strip->width();
        dlg_->resize(dlg_->width() + 120, dlg_->height() + 60);
        QTRY_COMPARE_WITH_TIMEOUT(strip->geometry().bottom(), dlg_->ListView()->height() - 1, 15000);
        // The window grew by 120; asking for at least 100 more leaves the layout some room and
        // still shows that the strip follows.
        QTRY_VERIFY_WITH_TIMEOUT(strip->width() >= width + 100, 15000);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        QCOMPARE(contentOf(posts().first()), QStringLiteral("Meeting minutes"));
        QCOMPARE(responseIdOf(posts().first()), QStringLiteral("meeting-minutes"));
        // Once the own answer is the newest message the buttons go.
        QTRY_VERIFY_WITH_TIMEOUT(model().LastMessage(false)->msg > greeting, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(dlg_->ScrollButtons()), 15000);
        // The space has to go with the strip, or the list would keep an empty band at its end.
        QCOMPARE(dlg_->ListView()->ExtraBottomSpace(), 0);
    }

    // Edition 4 keeps registration and passport numbers in; the standard
    // edition sends them.
    void personalInformation_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");
        QTest::newRow("resident number") << 4 << "mine is 900101-1234567" << false;
        // The two halves may be parted by a space as well as by a hyphen. The phone number further
        // down has digits and hyphens too and must still go out.
        QTest::newRow("foreign number") << 4 << "900101 5234567" << false;
        QTest::newRow("passport") << 4 << "passport M12345678 ok" << false;
        QTest::newRow("phone number") << 4 << "call 010-1234-5678" << true;
        QTest::newRow("standard edition") << 0 << "mine is 900101-1234567" << true;
    }

    void personalInformation()
    {
        QFETCH(int, edition);
        QFETCH(QString, text);
        QFETCH(bool, sent);
        AppConfig::instance()->customType = edition;
        openRoom();
        if (!sent)
            MsgBox::AnswerNext(QMessageBox::Ok);
        type(text);
        dlg_->OnSendButtonClicked();
        // Checked right after the click: the refusal comes before a row is added, not after a
        // reply.
        QCOMPARE(rowsOfKind(MsgKind::SendingText), sent ? 1 : 0);
        if (sent) {
            QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
            QVERIFY(MsgBox::ShownBoxes().isEmpty());
        } else {
            QCOMPARE(lastBoxText(), QStringLiteral("Can't send because it contains personal information."));
            // Unlike in a room that takes no message, the text stays, so the user can take the
            // number out and send the rest.
            QCOMPARE(dlg_->InputEdit()->toPlainText(), text);
            QCOMPARE(posts().size(), 0);
        }
    }

    // In the QB edition's notifications-only use no chat event reaches the
    // window: it says so as it opens.
    void notificationsOnlySaysChatsStop_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("notificationsOnly");
        QTest::addColumn<bool>("told");
        // The notice needs both the edition and the setting; each of the other two rows takes one
        // of them away.
        QTest::newRow("notifications only") << 4 << true << true;
        QTest::newRow("full service") << 4 << false << false;
        QTest::newRow("standard edition") << 0 << true << false;
    }

    void notificationsOnlySaysChatsStop()
    {
        QFETCH(int, edition);
        QFETCH(bool, notificationsOnly);
        QFETCH(bool, told);
        AppConfig::instance()->customType = edition;
        UserConfig::instance()->SetUseOnlyArimi(notificationsOnly);
        // Removes the stored key instead of writing false, so later tests find the setting
        // untouched. The guard also runs when a failed check returns early.
        auto forget
            = qScopeGuard([] { UserConfig::instance()->remove(QStringLiteral("MainConfig/UseOnlyArimi")); });
        openRoom();
        const msg_info* notice = lastOfKind(MsgKind::Notice);
        // The null test comes first because a room without the notice may have no notice row at
        // all. When told is set, passing this comparison proves that notice is not null, which the
        // check below relies on.
        QCOMPARE(notice && notice->content.startsWith(QStringLiteral("You are using notifications only")),
                 told);
        if (told)
            QVERIFY2(notice->content.contains(QStringLiteral("\"Switch to QBMessenger\"")),
                     qPrintable(notice->content));
    }

    // The service's hint for the input, when it gave one, is the input's
    // placeholder; none leaves the window's own (no hint).
    void inputPlaceholder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("none") << QString();
        QTest::newRow("given") << QStringLiteral("Say hello");
    }

    void inputPlaceholder()
    {
        QFETCH(QString, given);
        SetChatInputPlaceholder(given);
        // The hint is global and would show up in the windows of later tests, so it is cleared
        // however this one ends.
        const auto restore = qScopeGuard([] { SetChatInputPlaceholder(QString()); });
        openRoom();
        QCOMPARE(dlg_->InputEdit()->placeholderText(), given);
    }

    // The debug dialog's hidden text, exactly, offers the trace log and is
    // never sent: "yes" attaches a scrubbed copy beside the log, "no" leaves
    // the text in the input. One letter in another case is an ordinary
    // message.
    void logFileTrigger_data()
    {
        QTest::addColumn<QString>("text");
        // The button that answers the box. -1 stands for no box at all, and the test branches on
        // that sign.
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << LogSendTrigger << int(QMessageBox::Yes);
        QTest::newRow("no") << LogSendTrigger << int(QMessageBox::No);
        QString lower = LogSendTrigger;
        // Finds the first letter, since the text may begin with some other character whose case
        // cannot change. Lowering this one letter gives the closest miss.
        const int letter
            = int(std::find_if(lower.cbegin(), lower.cend(), [](QChar c) { return c.isLetter(); })
                  - lower.cbegin());
        lower[letter] = lower.at(letter).toLower();
        QTest::newRow("one letter lower case") << lower << -1;
        QTest::newRow("all lower case") << LogSendTrigger.toLower() << -1;
    }

    void logFileTrigger()
    {
        QFETCH(QString, text);
        QFETCH(int, answer);
        QCOMPARE(LogSendTrigger.size(), 38);
        const QString log = TraceLogFilePath();
        QVERIFY(!log.isEmpty());
        {
            QFile file(log);
            // Appended, so what the log already holds stays. The block closes the file before the
            // window copies it; otherwise the lines might still be in the buffer.
            QVERIFY(platform::OpenPrivateFile(file, QIODevice::Append));
            // Three kinds of line: a token, a chat text next to a harmless field, and plain trace
            // output. The copy must lose the first two secrets and keep the rest.
            file.write("[t] Zentroapi::send : Authorization: Bearer tok.en-9f8e7d\r\n"
                       "[t] Zentroapi::reply : {\"content\":\"lunch at noon?\",\"room\":5}\r\n"
                       "[t] ChattingDlg::OnMessagesReply : page of a cleared list dropped [room:5]\r\n");
        }
        openRoom();
        const int boxesBefore = MsgBox::ShownBoxes().size();
        if (answer >= 0)
            MsgBox::AnswerNext(answer);
        // The blanks around the text show that it is compared after trimming. Inside, it has to
        // match exactly.
        type(QStringLiteral("  %1 ").arg(text));
        dlg_->OnSendButtonClicked();
        if (answer < 0) {
            QCOMPARE(MsgBox::ShownBoxes().size(), boxesBefore);
            QCOMPARE(rowsOfKind(MsgKind::SendingText), 1);
            QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
            QVERIFY(posts().first().body.contains(text.toUtf8()));
            return;
        }
        QCOMPARE(lastBoxText(), ChattingDlg::tr("Do you want to send log files?"));
        QCOMPARE(MsgBox::ShownBoxes().last().buttonTexts,
                 QStringList({ ChattingDlg::tr("yes"), ChattingDlg::tr("no") }));
        if (answer == QMessageBox::No) {
            // Nothing goes out: the text stays in the input.
            QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
            QVERIFY(dlg_->PendingUploads().isEmpty());
            QCOMPARE(dlg_->InputEdit()->toPlainText().trimmed(), text);
            QVERIFY(chat_.settle());
            QCOMPARE(posts().size(), 0);
            return;
        }
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        QCOMPARE(dlg_->PendingUploads().size(), 1);
        const QString copy = dlg_->PendingUploads().first();
        // With the log in /tmp/x and the application named app, a copy may be called
        // /tmp/x/app_20261222_093005_7.log, or the same with (1) before .log. Folder and name are
        // escaped, as they may contain characters with a meaning in the pattern.
        const QString expected = QStringLiteral("^%1/%2_\\d{8}_\\d{6}_\\d{1,3}(\\(\\d+\\))?\\.log$")
                                     .arg(QRegularExpression::escape(QFileInfo(log).absolutePath()),
                                          QRegularExpression::escape(QCoreApplication::applicationName()));
        QVERIFY2(QRegularExpression(expected).match(copy).hasMatch(), qPrintable(copy));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        // The copy is as private as the log: no reading by the group or by others.
        QVERIFY(!(file.permissions() & (QFile::ReadGroup | QFile::ReadOther)));
        QVERIFY(written.contains(QStringLiteral("page of a cleared list dropped [room:5]")));
        QVERIFY(!written.contains(QStringLiteral("tok.en-9f8e7d")));
        QVERIFY(!written.contains(QStringLiteral("lunch at noon?")));
        // From the same line as the chat text, so the scrubbing takes out the value and not the
        // line.
        QVERIFY(written.contains(QStringLiteral("\"room\":5")));
        QVERIFY(chat_.settle());
        QCOMPARE(posts().size(), 0);
    }

    // What the copy keeps back, line by line.
    void logCopyScrubbed_data()
    {
        QTest::addColumn<QString>("line");
        // gone must be missing from the copied line and kept must still be in it, so a copy that
        // dropped the whole line would fail as well. An empty gone, as in the plain line, means
        // that nothing is to be taken out.
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("kept");
        QTest::newRow("bearer") << "send : Authorization: Bearer eyJhbGc.payload.sig"
                                << "eyJhbGc.payload.sig"
                                << "Authorization: Bearer";
        QTest::newRow("json password") << R"(body : {"username":"a@b.example","password":"hunter22"})"
                                       << "hunter22"
                                       << "a@b.example";
        QTest::newRow("form password") << "body : grant_type=password&password=hunter22&scope=all"
                                       << "hunter22"
                                       << "scope=all";
        QTest::newRow("json token") << R"(reply : {"access_token":"tok-123456","expires_in":3600})"
                                    << "tok-123456"
                                    << "\"expires_in\":3600";
        QTest::newRow("chat text") << R"(reply : {"content":"meet me at noon","msg":42})"
                                   << "meet me at noon"
                                   << "\"msg\":42";
        QTest::newRow("bot button") << R"(reply : {"button_text":"Well","response_text":"It went well."})"
                                    << "It went well."
                                    << "button_text";
        QTest::newRow("code request")
            << "get_password_proxy_otp : request /otp?account=kim%40b.example&phoneNumber=010"
            << "kim%40b.example"
            << "account=***&phoneNumber=***";
        QTest::newRow("plain line") << "RoomListDlg::OnEventUpdateRoomMsg : [room:5, msg:7]"
                                    << ""
                                    << "RoomListDlg::OnEventUpdateRoomMsg : [room:5, msg:7]";
    }

    void logCopyScrubbed()
    {
        QFETCH(QString, line);
        QFETCH(QString, gone);
        QFETCH(QString, kept);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("Zentro.log"));
        const QString target = dir.filePath(QStringLiteral("copy.log"));
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The line under test stands between two others, which shows that the scrubbing does
            // not reach into its neighbours.
            file.write(QStringLiteral("first : kept\r\n%1\r\nlast : kept\r\n").arg(line).toUtf8());
        }
        QVERIFY(ChattingDlg::CopyTraceLog(source, target));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        // Three lines, each ended by a line break, split into four parts, the last one empty.
        // Another number would mean a lost or added line or changed line ends.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.first(), QStringLiteral("first : kept"));
        QCOMPARE(lines.at(2), QStringLiteral("last : kept"));
        QVERIFY2(lines.at(1).contains(kept), qPrintable(lines.at(1)));
        if (!gone.isEmpty())
            QVERIFY2(!lines.at(1).contains(gone), qPrintable(lines.at(1)));
        // A log that cannot be read gives no copy.
        QVERIFY(!ChattingDlg::CopyTraceLog(dir.filePath(QStringLiteral("missing.log")),
                                           target + QStringLiteral("2")));
        // The failed call must not leave an empty target behind either.
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("2")));
    }

    // Files handed over by the room list go to the upload; a drop while it
    // runs is refused with a notice.
    void startFilesWaitForTheUpload()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // "slow": the demo answers its upload late, so it is still running.
        const QString path = dir.filePath(QStringLiteral("slow report.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("report");
        }
        room_ = chat_.makeRoom({ chat_.colleague });
        chat_start_param start;
        start.files = QStringList { path };
        dlg_ = openWindow(chat_.row(room_), true, start);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::UploadingFile), 1, 15000);
        // While the upload runs, the row's content is the full local path.
        QCOMPARE(lastOfKind(MsgKind::UploadingFile)->content, path);
        // A mix of a new local file, the one being uploaded and a web address. The drop is refused
        // as a whole, so not even the new file joins the waiting list.
        dlg_->OnDropFile({ QUrl::fromLocalFile(dir.filePath(QStringLiteral("b.png"))),
                           QUrl::fromLocalFile(path), QUrl(QStringLiteral("https://zentro.example/c.png")) });
        QCOMPARE(lastOfKind(MsgKind::Notice)->content,
                 ChattingDlg::tr("Other files are already transferred."));
        QVERIFY(dlg_->PendingUploads().isEmpty());
        QCOMPARE(posts().size(), 0);
    }

    // With albums installed the emoticon button opens one picker beside it
    // and closes it again, as the emoji button does: clicked as on a
    // desktop, the input keeps the keyboard, and Esc there closes the picker,
    // not the window. A picked picture waits for the upload.
    void emoticonPicker()
    {
        const QString folder = platform::ProgramDataPath(QStringLiteral("image/custom"));
        // Remembers whether the folder was there before. The guard removes it just when the test
        // made it, so installed albums survive.
        const bool made = !QFileInfo::exists(folder);
        const auto removeMade = qScopeGuard([folder, made] {
            if (made)
                QDir(folder).removeRecursively();
        });
        if (made)
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/album")));
        openRoom();
        dlg_->InputEdit()->setFocus();
        // Guarded: kept across turns of the event loop.
        const QPointer<QSkinButton> button = dlg_->EmoticonButton();
        QVERIFY(shown(button));
        QCOMPARE(button->hoverText, ChattingDlg::tr("emoticon"));
        // Its picture is not the emoji button's beside it.
        auto* emoji = dlg_->findChild<QSkinButton*>(QStringLiteral("emojiButton_"));
        QVERIFY(shown(emoji));
        QCOMPARE(button->size(), emoji->size());
        QVERIFY(button->grab().toImage() != emoji->grab().toImage());
        desktopinput::Click(button);
        QPointer<QWidget> picker = dlg_->EmoticonPicker();
        QVERIFY(shown(picker));
        const QPoint corner = button->mapToGlobal(QPoint(button->width(), button->height()));
        // The picker opens 5 pixels to the right of the button's right edge: a button 24 wide at
        // screen x 300 gives 329.
        QCOMPARE(picker->x(), corner.x() + 5);
        // Goes to the widget with the keyboard, so it fails if the open picker has taken the focus
        // from the input.
        QVERIFY(desktopinput::Type(QStringLiteral("hi")));
        QCOMPARE(dlg_->InputEdit()->toPlainText(), QStringLiteral("hi"));
        QVERIFY(button);
        desktopinput::Click(button);
        QTRY_VERIFY(!shown(picker));
        QVERIFY(button);
        desktopinput::Click(button);
        picker = dlg_->EmoticonPicker();
        QVERIFY(shown(picker));
        // One key press must close just the picker. The checks after it make sure that the window
        // and the typed "hi" are still there.
        QVERIFY(desktopinput::Key(Qt::Key_Escape));
        QTRY_VERIFY(!shown(picker));
        QVERIFY(shown(dlg_));
        QCOMPARE(dlg_->InputEdit()->toPlainText(), QStringLiteral("hi"));

        dlg_->OnEmoticonPick();
        picker = dlg_->EmoticonPicker();
        QVERIFY(shown(picker));
        // Stands in for a click on a picture. The test does not create a.png, so the check is on
        // the path that joins the waiting list, not on a loaded picture.
        emit static_cast<EmoticonPickWidget*>(picker.data())
            ->sig_EmoticonPixmap(folder + QStringLiteral("/album/a.png"));
        QCOMPARE(dlg_->PendingUploads(), QStringList { folder + QStringLiteral("/album/a.png") });
        dlg_->InputEdit()->clear();
        dlg_->close();
        // The picker must not stay on the screen after its window; deleted or merely hidden both
        // count.
        QTRY_VERIFY(picker.isNull() || !picker->isVisible());
    }
};

ZENTRO_TEST_MAIN(TestChatSend)
#include "tst_chatsend.moc"

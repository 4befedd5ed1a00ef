// A chat window's sending: Enter by "ChatNewlineType", the 256-code-point
// cut of the sending row, a message from sending to sent and merged once,
// 413/403/404 and other failures, resend and remove, keys of quick sends, a
// post without a row, answer mode, and rooms that cannot take a message.

#include "ChatWindowKit.h"
#include "chat/MsgPageMerger.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSignalSpy>

using namespace chatwin;

class TestChatSend : public QObject
{
    Q_OBJECT

    DemoChat chat_;
    QPointer<ChattingDlg> dlg_;
    qint64 room_ = 0;

    const MsgListModel& model() const { return *dlg_->ListView()->Model(); }

    int rowsOfKind(int kind) const
    {
        int n = 0;
        for (int i = 0; i < model().rowCount(); ++i)
            n += model().MessageAtRow(i)->type == kind ? 1 : 0;
        return n;
    }

    const msg_info* lastOfKind(int kind) const
    {
        for (int i = model().rowCount() - 1; i >= 0; --i) {
            if (model().MessageAtRow(i)->type == kind)
                return model().MessageAtRow(i);
        }
        return nullptr;
    }

    QString lastBoxText() const
    {
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        return boxes.isEmpty() ? QString() : boxes.last().text;
    }

    // The text posts to the room, answered by the demo or by a failing route.
    QList<TestRequest> posts() const
    {
        QList<TestRequest> out;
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
        const QString path = QStringLiteral("/v3/message/%1/1").arg(room_);
        if (status == 0)
            chat_.session.service->removeRoute("POST", path);
        else
            chat_.session.service->route("POST", path, TestReply::empty(status));
    }

    void openRoom()
    {
        room_ = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room_, 3);
        chat_.store().markRead(room_, chat_.me, written.last());
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
    }

    void type(const QString& text)
    {
        dlg_->InputEdit()->setFocus();
        dlg_->InputEdit()->setPlainText(text);
    }

private slots:
    void initTestCase()
    {
        initApp(this);
    }

    void init() { QVERIFY(chat_.start()); }

    void cleanup()
    {
        delete dlg_.data();
        chat_.stop();
        UserConfig::instance()->SetChatNewlineType(0);
    }

    void enterByNewlineType_data()
    {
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
        UserConfig::instance()->SetChatNewlineType(setting);
        openRoom();
        type(QStringLiteral("hello"));
        QTextCursor cursor = dlg_->InputEdit()->textCursor();
        cursor.movePosition(QTextCursor::End);
        dlg_->InputEdit()->setTextCursor(cursor);
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        if (sends) {
            QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
            QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        } else {
            QTest::qWait(100);
            QCOMPARE(posts().size(), 0);
            QCOMPARE(dlg_->InputEdit()->toPlainText(), QStringLiteral("hello\n"));
        }
    }

    void sendingRowCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("units");
        const QString smile = QString::fromUcs4(U"😀");
        QTest::newRow("255 code points") << QString(255, QLatin1Char('a')) << false << 255;
        QTest::newRow("256 code points") << QString(256, QLatin1Char('a')) << true << 256;
        QTest::newRow("longer") << QString(400, QLatin1Char('a')) << true << 256;
        // 255 letters and an emoji: the pair is not split.
        QTest::newRow("pair at the cut") << QString(255, QLatin1Char('a')) + smile + QStringLiteral("bc") << true
                                         << 255;
        QTest::newRow("emoji count as one") << QString(120, QLatin1Char('x')) + smile.repeated(135)
                                            << false << 120 + 270;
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
        dlg_->AddSendingRow(record, key);
        const msg_info* row = model().FindMessage(key);
        QVERIFY(row);
        QCOMPARE(row->type, int(MsgKind::SendingText));
        QCOMPARE(row->isTruncated, cut);
        QCOMPARE(row->content.size(), units);
        QCOMPARE(int(row->len), text.toUcs4().size());
        QVERIFY(text.startsWith(row->content));
    }

    // "hello" goes from sending to sent and stays one row.
    void sendingThenSent()
    {
        openRoom();
        type(QStringLiteral("hello"));
        QTest::mouseClick(dlg_->SendButton(), Qt::LeftButton);
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        const msg_info* sent = model().LastMessage(false);
        QVERIFY(sent);
        QCOMPARE(sent->content, QStringLiteral("hello"));
        QCOMPARE(sent->user, chat_.me);
        QCOMPARE(countRowsOf(model(), sent->msg), 1);
        QVERIFY(dlg_->ArrivedIds().isEmpty() || !dlg_->ArrivedIds().contains(sent->msg));
        QVERIFY(dlg_->FailedSends().isEmpty());
    }

    // The page with the own message can come back before the post reply.
    void pageBeforePostReply()
    {
        openRoom();
        // The post waits; meanwhile the message is in the store and a page brings it.
        chat_.session.service->route("POST", QStringLiteral("/v3/message/%1/1").arg(room_), [this](const TestRequest&) {
            const qint64 id = chat_.store().postMessage(room_, chat_.me, QStringLiteral("early"));
            const TestReply answer = TestReply::json(QJsonObject { { "msg", id } });
            return TestReply::held(QStringLiteral("post"), 30000, answer, [answer] { return answer; },
                                   [] { return false; });
        });
        type(QStringLiteral("early"));
        dlg_->OnSendButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(chat_.session.service->heldCount(QStringLiteral("post")), 1, 15000);
        DemoRoom stored;
        QVERIFY(chat_.store().room(room_, &stored));
        const qint64 id = stored.messages.last().index;
        dlg_->RequestRecentMessages(true, false);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->ArrivedIds().contains(id), 15000);
        QCOMPARE(countRowsOf(model(), id), 1);
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 1);
        QVERIFY(chat_.session.service->wake(QStringLiteral("post")));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        QTest::qWait(200);
        QCOMPARE(countRowsOf(model(), id), 1);
        QVERIFY(!dlg_->ArrivedIds().contains(id));
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("refetch");
        QTest::newRow("413") << 413 << QStringLiteral("Cannot send because contents is too much.") << false;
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
        QSignalSpy refetches(dlg_.data(), &ChattingDlg::sig_RefetchRoom);
        failPosts(status);
        if (!box.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        type(QStringLiteral("will fail"));
        dlg_->OnSendButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), 1, 15000);
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
        QCOMPARE(dlg_->FailedSends().size(), 1);
        QCOMPARE(dlg_->FailedSends().first().content, QStringLiteral("will fail"));
        QCOMPARE(refetches.count(), refetch ? 1 : 0);
        if (!box.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(lastBoxText(), box, 15000);
        } else {
            QTest::qWait(100);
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
        dlg_->OnSendButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::FailedText), 2, 15000);
        failPosts(0);
        const qint64 firstKey = dlg_->FailedSends().firstKey();
        QVERIFY(firstKey < dlg_->FailedSends().lastKey());

        const QModelIndex first = model().IndexOfMessage(firstKey);
        dlg_->OnSendFailMsgClicked(first);
        QVERIFY(dlg_->ResendAction()->isEnabled());
        QCOMPARE(dlg_->FailMsgMenu()->property("FailMsgIndex").toULongLong(), quint64(firstKey));
        dlg_->FailMsgMenu()->hide();
        dlg_->ResendAction()->trigger();
        QVERIFY(!model().IndexOfMessage(firstKey).isValid());
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);
        QCOMPARE(model().LastMessage(false)->content, QStringLiteral("first"));
        QCOMPARE(dlg_->FailedSends().size(), 1);

        const qint64 secondKey = dlg_->FailedSends().firstKey();
        dlg_->OnSendFailMsgClicked(model().IndexOfMessage(secondKey));
        dlg_->FailMsgMenu()->hide();
        dlg_->RemoveFailAction()->trigger();
        QCOMPARE(rowsOfKind(MsgKind::FailedText), 0);
        QCOMPARE(dlg_->FailedSends().size(), 1);
        QTest::qWait(200);
        // The failed head of the queue fails the waiting one with it: one
        // failed post went out, then the resend.
        QCOMPARE(posts().size(), 2);
        QCOMPARE(posts().last().body.contains("first"), true);
    }

    // Two sends in one millisecond get two keys, and their rows stay apart.
    void quickSendsHaveTheirOwnKeys()
    {
        openRoom();
        QSet<qint64> keys;
        qint64 previous = 0;
        for (int i = 0; i < 50; ++i) {
            const qint64 key = dlg_->NextSendKey();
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
        QCOMPARE(dlg_->FailedSends().size(), 3);
    }

    // A post without a row (key 0) never touches date or notice rows; its
    // failure says so in a box.
    void postWithoutRowFails()
    {
        openRoom();
        dlg_->AddNoticeRow(QStringLiteral("a notice"), -1);
        const QStringList before = shape(model());
        failPosts(500);
        post_message_Arg record;
        record.type = 1;
        record.content = QStringLiteral("forwarded");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(dlg_->PostWithoutRow(record));
        QTRY_COMPARE_WITH_TIMEOUT(lastBoxText(), QStringLiteral("File upload is fail. Please try again."), 15000);
        QCOMPARE(shape(model()), before);
        QVERIFY(dlg_->FailedSends().isEmpty());
    }

    void answerMode()
    {
        openRoom();
        const qint64 answered = model().LastMessage(false)->msg;
        dlg_->OnAnswerMsg(quint64(answered));
        QVERIFY(dlg_->AnswerWidget()->isVisible());
        QCOMPARE(dlg_->InputEdit()->placeholderText(), QStringLiteral("Write answer"));
        QVERIFY(!dlg_->findChild<QWidget*>(QStringLiteral("fileButton_"))->isEnabled());
        // Escape leaves answer mode and keeps the window.
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Escape);
        QVERIFY(!dlg_->AnswerWidget()->isVisible());
        QCOMPARE(dlg_->AnswerMsgKey(), qint64(0));
        QVERIFY(dlg_->isVisible());
        QVERIFY(dlg_->findChild<QWidget*>(QStringLiteral("fileButton_"))->isEnabled());

        dlg_->OnAnswerMsg(quint64(answered));
        type(QStringLiteral("my answer"));
        dlg_->OnSendButtonClicked();
        QVERIFY(!dlg_->AnswerWidget()->isVisible());
        const msg_info* sending = lastOfKind(MsgKind::SendingText);
        QVERIFY(sending);
        QCOMPARE(sending->parentMsg.msg, answered);
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        const QJsonObject body = QJsonDocument::fromJson(posts().first().body).object();
        QCOMPARE(body.value(QStringLiteral("parentMsg")).toVariant().toLongLong(), answered);
        // Escape outside answer mode closes the window.
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Escape);
        QTRY_VERIFY(dlg_.isNull() || !dlg_->isVisible());
    }

    // A text handed over by the room list is sent once the first page is in;
    // a message to show, handed to an open window, reloads the list around it.
    void startContent()
    {
        room_ = chat_.makeRoom({ chat_.colleague });
        const QVector<qint64> written = chat_.write(room_, 50);
        chat_.store().markRead(room_, chat_.me, written.last());
        chat_start_param start;
        start.text = QStringLiteral("from the room list");
        dlg_ = openWindow(chat_.row(room_), true, start);
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 1, 15000);
        QCOMPARE(QJsonDocument::fromJson(posts().first().body).object().value(QStringLiteral("content")).toString(),
                 start.text);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::SendingText), 0, 15000);

        chat_start_param show;
        show.msg = written.at(5);
        QVERIFY(!model().IndexOfMessage(show.msg).isValid());
        dlg_->SetStartContent(show);
        QTRY_VERIFY_WITH_TIMEOUT(model().IndexOfMessage(show.msg).isValid(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QCOMPARE(posts().size(), 1);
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
        QTRY_VERIFY(!dlg_->IsEmojiPickerShown());
    }

    void roomsThatTakeNoMessage()
    {
        // A group whose other members all left.
        room_ = chat_.makeRoom({ chat_.colleague });
        room_item_info row = chat_.row(room_);
        row.roomtype = 2;
        row.users.clear();
        dlg_ = openWindow(row);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        type(QStringLiteral("anyone?"));
        dlg_->OnSendButtonClicked();
        QCOMPARE(lastOfKind(MsgKind::Notice)->content, QStringLiteral("can not send msg for user count."));
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        delete dlg_.data();

        // A partner who blocked the user: nothing is sent, the text is cleared.
        user_info blocked = TeamPool::instance()->GetUser(quint64(chat_.team), quint64(chat_.colleague));
        blocked.status = QStringLiteral("block");
        TeamPool::instance()->AddUser(blocked);
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QVERIFY(!dlg_->InputEdit()->isEnabled());
        QCOMPARE(dlg_->HeaderStatusText(), QStringLiteral("chat room block."));
        type(QStringLiteral("hello?"));
        dlg_->OnSendButtonClicked();
        QCOMPARE(rowsOfKind(MsgKind::SendingText), 0);
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        QTest::qWait(100);
        QCOMPARE(posts().size(), 0);
    }
};

QTEST_MAIN(TestChatSend)
#include "tst_chatsend.moc"

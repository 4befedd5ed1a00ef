// The chat window as an object, signed in to the demo service through the
// real login window: its form, title and header lines, room updates pushed
// by the room list, the language change, the close guards (pending replies
// postpone closing at most three times) and the saved geometry.

#include "../login/LoginFixture.h"
#include "api/ResponseEventThread.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/MsgListView.h"
#include "org/TeamPool.h"
#include "widgets/ContentsEdit.h"
#include "widgets/QSkinButton.h"
#include "widgets/RoomMembersText.h"

#include <QPointer>
#include <QSplitter>

using namespace login_test;

class TestChatWindow : public QObject
{
    Q_OBJECT

    Fixture fixture_;
    qint64 me_ = 0;
    qint64 colleague_ = 0;
    qint64 team_ = 0;
    QPointer<ChattingDlg> dlg_;
    QString heldPath_; // a route of this case only (one-to-one rooms are shared by the cases)

    DemoStore& store() { return fixture_.demo->store(); }

    qint64 makeRoom(const QVector<qint64>& others, const QString& name = QString())
    {
        QVector<qint64> refused;
        return store().createRoom(team_, me_, others, name, &refused);
    }

    room_item_info row(qint64 room, int type, const QVector<qint64>& users)
    {
        room_item_info item;
        item.team = team_;
        item.room = room;
        item.roomtype = type;
        item.users = users;
        return item;
    }

    ChattingDlg* open(const room_item_info& item, bool show = true)
    {
        dlg_ = new ChattingDlg(item.team);
        dlg_->setAttribute(Qt::WA_DeleteOnClose);
        dlg_->SetRoomItem(item);
        if (show) {
            dlg_->show();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(dlg_)); }();
        }
        return dlg_;
    }

    template<class T>
    T* part(const char* name) const
    {
        return dlg_->findChild<T*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        ResponseEventThread::SetPauses(20, 20);
        fixture_.startSignedOut();
        fixture_.signInToDemoSession();
        me_ = store().userIdByAccount(kDemo);
        colleague_ = store().colleague();
        team_ = MainWindow::CurrentTeamId();
        QVERIFY(me_ && colleague_ && team_);
    }

    void cleanupTestCase() { fixture_.stop(); }

    void cleanup()
    {
        delete dlg_.data();
        if (!heldPath_.isEmpty())
            fixture_.service->removeRoute("GET", heldPath_);
        heldPath_.clear();
        GlobalConfig::instance()->SetDebug(false);
        MsgBox::ClearPendingAnswers();
        AppConfig::instance()->customType = 0;
    }

    void form()
    {
        const qint64 room = makeRoom({ colleague_ });
        open(row(room, 1, { colleague_ }), false);
        QCOMPARE(dlg_->minimumSize(), QSize(400, 440));
        QCOMPARE(dlg_->TitleWidget()->height(), 60);
        QCOMPARE(dlg_->SendButton()->size(), QSize(80, 60));
        QCOMPARE(dlg_->SendButton()->text(), QStringLiteral("Send"));
        QCOMPARE(dlg_->SendButton()->toolTip(), QStringLiteral("Send (Ctrl+S)"));
        QVERIFY(dlg_->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(dlg_->Splitter()->orientation() == Qt::Vertical);
        QVERIFY(!dlg_->Splitter()->childrenCollapsible());
        QVERIFY(dlg_->ListView()->Owner() == dlg_);
        // Nothing is asked before the first show.
        QCOMPARE(dlg_->Client()->PendingRequestCount(), 0);
        dlg_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg_));
        QVERIFY(!dlg_->AnswerWidget()->isVisible());
        QVERIFY(!part<QWidget>("extraInputEdit_")->isVisible());
        QVERIFY(!part<QWidget>("callBtn_")->isVisible());
        QVERIFY(!part<QWidget>("videoMeetButton_")->isVisible());
        QVERIFY(part<QWidget>("voteButton_")->isVisible());
        QVERIFY(part<QWidget>("optionButton_")->isVisible());
        QVERIFY(!part<QWidget>("fileViewButton_")->isVisible());
        QVERIFY(dlg_->InputEdit()->isEnabled());
        // 80 of the window's height, scaled to the splitter's own.
        const int bottom = dlg_->Splitter()->sizes().last();
        QVERIFY2(bottom > 60 && bottom <= 80, qPrintable(QString::number(bottom)));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
    }

    void ownAndLeftRooms()
    {
        const qint64 own = makeRoom({});
        open(row(own, 0, {}));
        QVERIFY(!part<QWidget>("voteButton_")->isVisible());
        QVERIFY(!part<QWidget>("line")->isVisible());
        delete dlg_.data();

        room_item_info left = row(makeRoom({ colleague_ }), 1, { colleague_ });
        left.state = 0;
        open(left);
        QVERIFY(!part<QWidget>("optionButton_")->isVisible());
        QVERIFY(part<QWidget>("fileViewButton_")->isVisible());
        QVERIFY(!dlg_->InputEdit()->isEnabled());
        QCOMPARE(dlg_->HeaderStatusText(), QStringLiteral("chat room out."));
    }

    void titleAndStatus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("status");
        QTest::newRow("named group") << 2 << 3 << QStringLiteral("Design") << false << QStringLiteral("Total 4Count");
        QTest::newRow("debug adds the room id") << 2 << 1 << QStringLiteral("Ops") << true
                                                << QStringLiteral("Total 2Count");
        QTest::newRow("one-to-one") << 1 << 1 << QString() << false << QString();
    }

    void titleAndStatus()
    {
        QFETCH(int, type);
        QFETCH(int, members);
        QFETCH(QString, name);
        QFETCH(bool, debug);
        QFETCH(QString, status);
        GlobalConfig::instance()->SetDebug(debug);
        QVector<qint64> users;
        for (int i = 0; i < members; ++i)
            users << colleague_ + i;
        room_item_info item = row(makeRoom({ colleague_ }), type, users);
        item.name = name;
        open(item, false);
        const QString members_ = RoomMembersText(item, nullptr);
        const QString team = TeamPool::instance()->GetTeamName(quint64(team_));
        QVERIFY(!team.isEmpty());
        QString title = QStringLiteral("%0 [%1]").arg(members_, team);
        if (debug)
            title += QStringLiteral(" - %0").arg(item.room);
        QCOMPARE(dlg_->windowTitle(), title);
        QCOMPARE(dlg_->ListView()->RoomTitle(), members_);
        if (!status.isEmpty())
            QCOMPARE(dlg_->HeaderStatusText(), status);
        QVERIFY(!part<QWidget>("extraInputEdit_")->isHidden() == debug);
    }

    void roomUpdates()
    {
        room_item_info item = row(makeRoom({ colleague_ }), 2, { colleague_ });
        item.name = QStringLiteral("Before");
        open(item, false);
        room_item_info none;
        none.name = QStringLiteral("ignored");
        none.update_mask = ROOM_FIELD_NAME;
        dlg_->ApplyRoomUpdate(none);
        QCOMPARE(dlg_->RoomItem().name, QStringLiteral("Before"));

        room_item_info update = item;
        update.name = QStringLiteral("After");
        update.newcount = 7;
        update.update_mask = 0;
        dlg_->ApplyRoomUpdate(update);
        QCOMPARE(dlg_->RoomItem().name, QStringLiteral("Before"));

        update.update_mask = ROOM_FIELD_NAME;
        dlg_->ApplyRoomUpdate(update);
        QCOMPARE(update.update_mask, 0);
        QCOMPARE(dlg_->RoomItem().name, QStringLiteral("After"));
        QCOMPARE(dlg_->RoomItem().newcount, 0);
        QVERIFY(dlg_->windowTitle().startsWith(QStringLiteral("After")));

        update.state = 0;
        update.update_mask = ROOM_FIELD_STATE;
        dlg_->ApplyRoomUpdate(update);
        QVERIFY(!dlg_->InputEdit()->isEnabled());
        QVERIFY(!dlg_->SendButton()->isEnabled());
        QCOMPARE(dlg_->HeaderStatusText(), QStringLiteral("chat room out."));
    }

    // The picture shows the pointing hand in rooms of one person only.
    void headerPictureHover_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("hand");
        QTest::newRow("own room") << 0 << 0 << true;
        QTest::newRow("one-to-one") << 1 << 1 << true;
        QTest::newRow("one-to-one with two ids") << 1 << 2 << false;
        QTest::newRow("group") << 2 << 3 << false;
    }

    void headerPictureHover()
    {
        QFETCH(int, type);
        QFETCH(int, members);
        QFETCH(bool, hand);
        QVector<qint64> users;
        for (int i = 0; i < members; ++i)
            users << colleague_ + i;
        open(row(makeRoom(users.isEmpty() ? QVector<qint64>() : QVector<qint64> { colleague_ }), type, users));
        QTRY_VERIFY(dlg_->HeaderPictureRect().isValid());
        QWidget* header = dlg_->TitleWidget();
        header->setCursor(Qt::ArrowCursor);
        auto moveTo = [header](const QPoint& point) {
            QMouseEvent move(QEvent::MouseMove, point, header->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(header, &move);
        };
        moveTo(dlg_->HeaderPictureRect().center());
        QCOMPARE(header->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        moveTo(QPoint(dlg_->HeaderPictureRect().right() + 30, 30));
        QCOMPARE(header->cursor().shape(), Qt::ArrowCursor);
    }

    // Closing waits for pending replies three times, 500 ms each; the
    // fourth close goes through.
    void closeWaitsForPendingReplies()
    {
        const qint64 room = makeRoom({ colleague_ });
        heldPath_ = QStringLiteral("/v3/messages/%1/20/0/0").arg(room);
        fixture_.service->route("GET", heldPath_, [](const TestRequest&) {
            return TestReply::held(QStringLiteral("page"), 30000, TestReply::empty(204),
                                   [] { return TestReply::empty(204); }, [] { return false; });
        });
        open(row(room, 1, { colleague_ }));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.service->heldCount(QStringLiteral("page")), 1, 15000);
        QVERIFY(dlg_->Client()->PendingRequestCount() > 0);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!dlg_->close());
            QVERIFY(dlg_->isVisible());
            QVERIFY(!dlg_->InputEdit()->isEnabled());
        }
        QVERIFY(dlg_->close());
        QVERIFY(dlg_->IsClosing());
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
        fixture_.service->wake(QStringLiteral("page"));
    }

    // One close with a reply pending is tried again after 500 ms, and goes
    // through once the reply is in.
    void closeRetriedLater()
    {
        const qint64 room = makeRoom({ colleague_ });
        heldPath_ = QStringLiteral("/v3/messages/%1/20/0/0").arg(room);
        fixture_.service->route("GET", heldPath_, [](const TestRequest&) {
            return TestReply::held(QStringLiteral("later"), 30000, TestReply::empty(204),
                                   [] { return TestReply::empty(204); }, [] { return false; });
        });
        open(row(room, 1, { colleague_ }));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.service->heldCount(QStringLiteral("later")), 1, 15000);
        QVERIFY(!dlg_->close());
        QVERIFY(fixture_.service->wake(QStringLiteral("later")));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
    }

    // Every chat window shares one saved geometry; it is saved at close and
    // restored at the next first show.
    void geometry()
    {
        const qint64 room = makeRoom({ colleague_ });
        open(row(room, 1, { colleague_ }));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        dlg_->setGeometry(120, 90, 520, 610);
        QTRY_COMPARE(dlg_->size(), QSize(520, 610));
        const QRect placed = dlg_->geometry();
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->Client()->PendingRequestCount() == 0, 15000);
        QVERIFY(dlg_->close());
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
        const QByteArray saved = UserConfig::instance()->GetChattingDlgGeometry();
        QVERIFY(!saved.isEmpty());
        QWidget probe;
        QVERIFY(probe.restoreGeometry(saved));
        QCOMPARE(probe.geometry().size(), placed.size());

        open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        QCOMPARE(dlg_->size(), placed.size());
    }

    void escapeClosesTheWindow()
    {
        open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->Client()->PendingRequestCount() == 0, 15000);
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_));
        QTest::keyClick(dlg_->InputEdit(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
    }

    // What the editions change in the attach strip and the input.
    void editionControls_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("cloudTip");
        QTest::addColumn<bool>("driveAttach");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("capture");
        QTest::addColumn<QSize>("emoji");
        QTest::newRow("standard") << 0 << "Attach From Drive" << true << false << true << QSize(16, 16);
        QTest::newRow("3") << 3 << "Open Dovra folder" << false << false << true << QSize(16, 16);
        QTest::newRow("4") << 4 << "Attach From Drive" << true << false << true << QSize(34, 34);
        QTest::newRow("6") << 6 << "Attach From Drive" << true << true << false << QSize(16, 16);
    }

    void editionControls()
    {
        QFETCH(int, edition);
        QFETCH(QString, cloudTip);
        QFETCH(bool, driveAttach);
        QFETCH(bool, video);
        QFETCH(bool, capture);
        QFETCH(QSize, emoji);
        AppConfig::instance()->customType = edition;
        const qint64 room = makeRoom({ colleague_ });
        open(row(room, 1, { colleague_ }), false);
        QCOMPARE(part<QWidget>("cloudButton_")->toolTip(), cloudTip);
        QCOMPARE(dlg_->InputEdit()->driveAttachAction, driveAttach);
        QCOMPARE(part<QWidget>("videoMeetButton_")->isVisibleTo(dlg_), video);
        QCOMPARE(part<QWidget>("captureButton_")->isVisibleTo(dlg_), capture);
        QCOMPARE(part<QWidget>("fileButton_")->isVisibleTo(dlg_), true);
        QCOMPARE(part<QWidget>("emojiButton_")->size(), emoji);
        QVERIFY(dlg_->acceptDrops());
    }
};

QTEST_MAIN(TestChatWindow)
#include "tst_chatwindow.moc"

// The chat window as an object, signed in to the demo service through the
// real login window: its form, title and header lines, room updates pushed
// by the room list, the language change, the close guards (pending replies
// postpone closing at most three times; messages still going out are sent
// on by the room list, and one that fails comes back in its room's window;
// closing during an upload stops only that window's upload) and the saved
// geometry.

#include "../customer/KessatalkTestKit.h"
#include "../login/LoginFixture.h"
#include "ListClickKit.h"
#include "TestMain.h"
#include "api/ResponseEventThread.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/LongMsgView.h"
#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/RoomListDlg.h"
#include "customer/sync/CustomData_Kessatalk.h"
#include "customer/user_extra.h"
#include "main/HeadWidget.h"
#include "main/MainHeaderLink.h"
#include "org/TeamPool.h"
#include "platform/Shell.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteBoxDlg.h"
#include "vote/VoteBoxListWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/QSkinButton.h"
#include "widgets/RoomMembersText.h"

#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>
#include <QTemporaryDir>

#include <memory>

using namespace login_test;

namespace {

// A vote of the demo seed's, made by the demo account.
constexpr qint64 kDemoVote = 1;
// A post of the demo seed's in the account's team.
constexpr qint64 kDemoPost = 9003;

} // namespace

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

    // A post route of one room whose answers wait for wake("post").
    void holdPosts(qint64 room, int status)
    {
        auto next = std::make_shared<int>(900000);
        fixture_.service->route("POST", QStringLiteral("/v3/message/%1/1").arg(room),
                                [next, status](const TestRequest&) {
                                    const int id = (*next)++;
                                    return TestReply::held(
                                        QStringLiteral("post"), 30000, TestReply::empty(504),
                                        [id, status] {
                                            return TestReply::json(QJsonObject { { "msg", id } }, status);
                                        },
                                        [] { return false; });
                                });
    }

    QStringList postedTexts(qint64 room) const
    {
        QStringList texts;
        for (const TestRequest& r :
             fixture_.service->requests("POST", QStringLiteral("/v3/message/%1/1").arg(room)))
            texts << r.json().value("content").toString();
        return texts;
    }

    // A window of the room list (the owner of the windows in the program).
    // The list closes its windows at a sign-out: a wait on one checks dlg_
    // first, so that such a close fails the case instead of crashing the run.
    ChattingDlg* openListed(qint64 room)
    {
        dlg_ = HeadWidget::instance()->GetRoomListDlg()->OpenChatWindow(row(room, 1, { colleague_ }), false,
                                                                        chat_start_param());
        return dlg_;
    }

    void send(const QString& text)
    {
        dlg_->InputEdit()->setPlainText(text);
        dlg_->OnSendButtonClicked();
    }

    int clientsOfTheList() const
    {
        return HeadWidget::instance()
            ->GetRoomListDlg()
            ->findChildren<Zentroapi*>(QString(), Qt::FindDirectChildrenOnly)
            .size();
    }

    template<class T> T* part(const char* name) const { return dlg_->findChild<T*>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        ResponseEventThread::SetPauses(20, 20);
        fixture_.startSignedOut();
        // The demo colleague answers the account's messages (a vote message, an
        // upload) after two seconds of the wall clock: the room list would open
        // a window of its own for the answer in whichever case is running then.
        fixture_.demo->colleague().setAnswerDelay(3600000);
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
        // A window left open takes the replies meant for the next cases'
        // windows of its room, held ones among them.
        QList<ChattingDlg*> left;
        if (RoomListDlg* list = HeadWidget::instance()->GetRoomListDlg())
            left = list->OpenChatWindows();
        qDeleteAll(left);
        if (!heldPath_.isEmpty())
            fixture_.service->removeRoute("GET", heldPath_);
        heldPath_.clear();
        GlobalConfig::instance()->SetDebug(false);
        MsgBox::ClearPendingAnswers();
        AppConfig::instance()->customType = 0;
        QVERIFY2(left.isEmpty(), "a chat window outlived its case");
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

    // The vote button opens one vote editor of the room's team, however often
    // it is pressed; closing the window closes the editor.
    void oneVoteEditorOfTheRoom()
    {
        open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        const auto editors = [] {
            QList<NewVoteDlg*> shown;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* editor = qobject_cast<NewVoteDlg*>(w);
                if (editor && editor->isVisible())
                    shown << editor;
            }
            return shown;
        };
        QVERIFY(editors().isEmpty());
        auto* button = part<QAbstractButton>("voteButton_");
        QVERIFY(button);
        button->click();
        QCOMPARE(editors().size(), 1);
        QPointer<NewVoteDlg> editor = editors().first();
        QCOMPARE(editor->Team(), team_);
        button->click();
        QCOMPARE(editors(), QList<NewVoteDlg*> { editor.data() });
        dlg_->close();
        QTRY_VERIFY(!editor);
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
        QCOMPARE(dlg_->HeaderStatusText(), ChattingDlg::tr("chat room out."));
    }

    void titleAndStatus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("status");
        // The members and the user, counted as English writes it.
        QTest::newRow("named group") << 2 << 3 << QStringLiteral("Design") << false
                                     << QStringLiteral("4 members");
        QTest::newRow("debug adds the room id")
            << 2 << 1 << QStringLiteral("Ops") << true << QStringLiteral("2 members");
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
        QCOMPARE(dlg_->HeaderStatusText(), ChattingDlg::tr("chat room out."));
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
        open(
            row(makeRoom(users.isEmpty() ? QVector<qint64>() : QVector<qint64> { colleague_ }), type, users));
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

    // The header's second line: the colleague's department and job title
    // share it, the department never cut to a few letters by a long title.
    void headerDepartmentKeepsItsShare_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("a short title") << QStringLiteral("Lead");
        QTest::newRow("a long title")
            << QStringLiteral("Principal Engineer for Desktop Clients, Platform Integration and Tooling");
    }

    void headerDepartmentKeepsItsShare()
    {
        QFETCH(QString, job);
        TeamPool* pool = TeamPool::instance();
        user_info user = pool->GetUser(quint64(team_), quint64(colleague_), 0, nullptr);
        QVERIFY(!user.name.isEmpty());
        const user_info before = user;
        const auto restore = qScopeGuard([&] {
            user_info back = before;
            TeamPool::instance()->AddUser(back);
        });
        user.job_title = job;
        user.position.clear();
        pool->AddUser(user);
        const QString path = pool->GetDepartmentPathText(quint64(team_), quint64(user.department_index));
        QVERIFY(!path.isEmpty());
        open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        QTRY_COMPARE(dlg_->HeaderLineShown().size(), 2);
        const QStringList shown = dlg_->HeaderLineShown();
        QFont small = dlg_->TitleWidget()->font();
        small.setPointSize(8);
        small.setBold(false);
        const QFontMetrics metrics(small);
        const int department = metrics.horizontalAdvance(shown.at(0));
        const int line = department + metrics.horizontalAdvance(shown.at(1));
        // The whole path, its share of the line, or at least the colleague's
        // own department whole.
        const QStringList names = pool->GetDepartmentPath(quint64(team_), quint64(user.department_index));
        QVERIFY2(shown.at(0) == path || department * 5 >= line * 2 || shown.at(0).endsWith(names.last()),
                 qPrintable(shown.join(QStringLiteral(" | "))));
        // Cut by whole department names ("..." for those left out), never
        // inside a name.
        for (const QString& part : shown.at(0).split(QStringLiteral(" > ")))
            QVERIFY2(part == QLatin1String("...") || names.contains(part), qPrintable(shown.at(0)));
        if (job.size() < 10)
            QCOMPARE(shown.at(1), job);
    }

    // In the message list a colleague's picture and name open the
    // colleague's profile, and a vote message's button the vote's window.
    void listClicksOpenProfileAndVote()
    {
        // The colleague's messages go to a room of the case's own, its alert
        // off: the room list, which does not know this window, would open one
        // of its own for them, and that one would outlive the case.
        const qint64 room = makeRoom({ colleague_ }, QStringLiteral("Lunch"));
        QVERIFY(store().changeRoom(room, me_, QString(), 0));
        const qint64 said = store().postMessage(room, colleague_, QStringLiteral("Friday lunch?"));
        // A vote of the demo's: its window has something to load.
        const qint64 voteMsg = store().postMessage(
            room, colleague_,
            listclicks::VoteMessage(kDemoVote, colleague_, QStringLiteral("Where do we have lunch?")));
        open(row(room, 2, { colleague_ }));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        MsgListView* list = dlg_->ListView();
        const MsgListModel* model = list->Model();
        QTRY_VERIFY_WITH_TIMEOUT(model->IndexOfMessage(voteMsg).isValid(), 15000);
        QVERIFY(IsVoteMessage(*model->FindMessage(voteMsg)));
        HeadWidget* head = HeadWidget::instance();
        const auto profiles = [head] { return listclicks::OpenProfiles(*head); };
        const auto clickAt = [list](const QRect& rect) {
            QVERIFY(!rect.isEmpty());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        };
        const QVector<QPair<qint64, qint64>> colleague { qMakePair(team_, colleague_) };
        for (int i = 0; i < 2; ++i) {
            const QModelIndex index = model->IndexOfMessage(said);
            list->scrollTo(index);
            clickAt(i == 0 ? list->Painter()->AvatarRect(index) : list->Painter()->NameRect(index));
            QTRY_COMPARE_WITH_TIMEOUT(profiles(), colleague, 15000);
            head->CloseProfileDlgs();
            QTRY_VERIFY(head->ProfileDlgs().isEmpty());
        }
        const auto voteWindows = [] { return listclicks::OpenVoteWindows(); };
        QVERIFY(voteWindows().isEmpty());
        const QModelIndex index = model->IndexOfMessage(voteMsg);
        list->scrollTo(index);
        clickAt(list->Painter()->ActionStripRect(index, list->Painter()->BubbleRect(index)));
        QTRY_COMPARE_WITH_TIMEOUT(voteWindows(), QVector<qint64> { kDemoVote }, 15000);
        QVERIFY(head->ProfileDlgs().isEmpty());
        listclicks::CloseVoteWindows();
        QTRY_VERIFY(voteWindows().isEmpty());
    }

    // A post's tag opens the post over the main window's feed panes, in
    // the list and in the long-message window; deleting a vote message
    // takes its vote out of the open vote box.
    void postTagsAndDeletedVoteReachTheHeader()
    {
        HeadWidget* head = HeadWidget::instance();
        const qint64 room = makeRoom({ colleague_ });
        const QString tag = QStringLiteral("#{%1}").arg(kDemoPost);
        const qint64 tagged = store().postMessage(room, colleague_, QStringLiteral("Read %1 first").arg(tag));
        DemoMessage cut;
        cut.content = QStringLiteral("The plan, see %1").arg(tag);
        cut.whole = cut.content + QStringLiteral(" and the rest of it.").repeated(40);
        const qint64 longMsg = store().postMessage(room, colleague_, cut);
        const qint64 voteMsg = store().postMessage(
            room, me_, listclicks::VoteMessage(kDemoVote, me_, QStringLiteral("Where do we have lunch?")));
        open(row(room, 2, { colleague_ }));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        MsgListView* list = dlg_->ListView();
        const MsgListModel* model = list->Model();
        QTRY_VERIFY_WITH_TIMEOUT(model->IndexOfMessage(voteMsg).isValid(), 15000);
        const auto closeDetail = qScopeGuard([head] { head->CloseFeedDetailView(); });

        // In the list.
        QModelIndex index = model->IndexOfMessage(tagged);
        list->scrollTo(index);
        const QPoint onTag = listclicks::FeedTagInRow(*list, index);
        QVERIFY(onTag.x() >= 0);
        QVERIFY(!head->IsFeedShownInDetail(kDemoPost));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QTRY_VERIFY_WITH_TIMEOUT(head->IsFeedShownInDetail(kDemoPost), 15000);
        QVERIFY(head->CloseFeedDetailView());

        // In the long-message window of a message shown cut.
        index = model->IndexOfMessage(longMsg);
        QVERIFY(model->FindMessage(longMsg)->isTruncated);
        list->scrollTo(index);
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->Painter()->ActionStripRect(index, list->Painter()->BubbleRect(index)).center());
        QTRY_COMPARE_WITH_TIMEOUT(list->LongMessageWindows().size(), 1, 15000);
        QPointer<LongMsgView> window = list->LongMessageWindows().first().data();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint inWindow = listclicks::FeedTagInBrowser(*window->Browser());
        QVERIFY(inWindow.x() >= 0);
        QTest::mouseClick(window->Browser()->viewport(), Qt::LeftButton, Qt::NoModifier, inWindow);
        QTRY_VERIFY_WITH_TIMEOUT(head->IsFeedShownInDetail(kDemoPost), 15000);
        window->close();

        // The vote box lists the vote until its message is deleted.
        head->OpenVoteBox(team_);
        QPointer<VoteBoxDlg> box = head->GetVoteBoxDlg();
        QVERIFY(box);
        const auto closeBox = qScopeGuard([box] {
            if (box)
                box->close();
        });
        QTRY_VERIFY_WITH_TIMEOUT(box->ListWidget()->IndexOfVote(kDemoVote) >= 0, 15000);
        index = model->IndexOfMessage(voteMsg);
        list->scrollTo(index);
        const QPoint bubble = list->Painter()->BubbleRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, bubble);
        QMenu* menu = list->ContextMenu();
        QAction* remove = list->MenuAction("OnDeleteMyRoomMsg");
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(remove && remove->isEnabled());
        MsgBox::AnswerNext(QMessageBox::Yes); // the vote's question
        MsgBox::AnswerNext(QMessageBox::Ok); // "Vote has been removed."
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(remove).center());
        QTRY_VERIFY_WITH_TIMEOUT(!model->IndexOfMessage(voteMsg).isValid(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(box->ListWidget()->IndexOfVote(kDemoVote), -1, 15000);
        // The room's last message is the colleague's again. The room list,
        // which does not know this case's own window, opens one of its own
        // for it once its fetch (gathered with the deletion's) is in: that
        // one goes with the case.
        QVERIFY(fixture_.settle());
        for (ChattingDlg* listed : HeadWidget::instance()->GetRoomListDlg()->OpenChatWindows()) {
            if (listed->RoomItem().room == room)
                delete listed;
        }
    }

    // Closing waits for pending replies three times, 500 ms each; the
    // fourth close goes through.
    void closeWaitsForPendingReplies()
    {
        const qint64 room = makeRoom({ colleague_ });
        heldPath_ = QStringLiteral("/v3/messages/%1/20/0/0").arg(room);
        fixture_.service->route("GET", heldPath_, [](const TestRequest&) {
            return TestReply::held(
                QStringLiteral("page"), 30000, TestReply::empty(204), [] { return TestReply::empty(204); },
                [] { return false; });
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
            return TestReply::held(
                QStringLiteral("later"), 30000, TestReply::empty(204), [] { return TestReply::empty(204); },
                [] { return false; });
        });
        open(row(room, 1, { colleague_ }));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.service->heldCount(QStringLiteral("later")), 1, 15000);
        QVERIFY(!dlg_->close());
        QVERIFY(fixture_.service->wake(QStringLiteral("later")));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
    }

    // Messages still going out when the window closes go out after it, in
    // order: the room list sends them on, and nothing is shown.
    void pendingMessagesGoOutAfterTheWindowCloses()
    {
        const qint64 room = makeRoom({ colleague_ });
        holdPosts(room, 200);
        // One-to-one rooms are shared by the cases: only this case's posts count.
        const int before = postedTexts(room).size();
        const int clients = clientsOfTheList();
        QVERIFY(openListed(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_ && dlg_->PagingEnabled(), 15000);
        MsgBox::ClearShownBoxes();
        send(QStringLiteral("first words"));
        send(QStringLiteral("second words"));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.service->heldCount(QStringLiteral("post")), 1, 15000);
        QVERIFY(!dlg_->close());
        // Tried again until it goes through, the replies still pending.
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
        // The quit waits on what the room list still sends.
        RoomListDlg* list = HeadWidget::instance()->GetRoomListDlg();
        QSignalSpy done(list, &RoomListDlg::sig_HandedOverSendsDone);
        QCOMPARE(list->HandedOverSendCount(), 2);
        QVERIFY(fixture_.service->wake(QStringLiteral("post")));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.service->heldCount(QStringLiteral("post")), 1, 15000);
        QCOMPARE(list->HandedOverSendCount(), 1);
        QCOMPARE(done.count(), 0);
        QVERIFY(fixture_.service->wake(QStringLiteral("post")));
        // The sending client goes once its last message is answered.
        QTRY_COMPARE_WITH_TIMEOUT(clientsOfTheList(), clients, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
        QCOMPARE(list->HandedOverSendCount(), 0);
        QCOMPARE(postedTexts(room).mid(before), (QStringList { "first words", "second words" }));
        QVERIFY(!HeadWidget::instance()->GetRoomListDlg()->FindChattingDlg(room));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        fixture_.service->removeRoute("POST", QStringLiteral("/v3/message/%1/1").arg(room));
    }

    // A message that fails after its window closed comes back: its room's
    // window opens again with the failed row, from which it can be resent.
    void aMessageFailingAfterTheCloseComesBack()
    {
        const qint64 room = makeRoom({ colleague_ });
        holdPosts(room, 500);
        const int before = postedTexts(room).size();
        QVERIFY(openListed(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_ && dlg_->PagingEnabled(), 15000);
        send(QStringLiteral("words that fail"));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.service->heldCount(QStringLiteral("post")), 1, 15000);
        QVERIFY(!dlg_->close());
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
        QVERIFY(fixture_.service->wake(QStringLiteral("post")));
        RoomListDlg* list = HeadWidget::instance()->GetRoomListDlg();
        QTRY_VERIFY_WITH_TIMEOUT(list->FindChattingDlg(room), 15000);
        dlg_ = list->FindChattingDlg(room);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_ && dlg_->PagingEnabled(), 15000);
        QCOMPARE(dlg_->FailedSends().size(), 1);
        const qint64 key = dlg_->FailedSends().firstKey();
        const msg_info* failed = dlg_->ListView()->Model()->FindMessage(key);
        QVERIFY(failed);
        QCOMPARE(failed->type, int(MsgKind::FailedText));
        QCOMPARE(failed->content, QStringLiteral("words that fail"));
        // Resent from the new window.
        fixture_.service->route("POST", QStringLiteral("/v3/message/%1/1").arg(room),
                                TestReply::json(QJsonObject { { "msg", 990001 } }));
        dlg_->FailMsgMenu()->setProperty("FailMsgIndex", quint64(key));
        dlg_->OnFailMsgResendAction();
        QTRY_COMPARE_WITH_TIMEOUT(postedTexts(room).size(), before + 2, 15000);
        QCOMPARE(postedTexts(room).mid(before), (QStringList { "words that fail", "words that fail" }));
        fixture_.service->removeRoute("POST", QStringLiteral("/v3/message/%1/1").arg(room));
    }

    // Refused because the room is gone for the user (403 or 404), such a
    // message brings back no window: the room list asks for the room again.
    void aMessageRefusedForAGoneRoomOpensNothing()
    {
        const qint64 room = makeRoom({ colleague_ });
        holdPosts(room, 403);
        QVERIFY(openListed(room));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_ && dlg_->PagingEnabled(), 15000);
        send(QStringLiteral("to a gone room"));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.service->heldCount(QStringLiteral("post")), 1, 15000);
        dlg_->close();
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
        const QString roomPath = QStringLiteral("/v3/room/%1").arg(room);
        const auto roomFetches = [&] {
            int n = 0;
            for (const TestRequest& r : fixture_.service->requests())
                n += r.method == "GET" && r.path == roomPath;
            return n;
        };
        const int fetchesBefore = roomFetches();
        QVERIFY(fixture_.service->wake(QStringLiteral("post")));
        QTRY_VERIFY_WITH_TIMEOUT(roomFetches() > fetchesBefore, 15000);
        QVERIFY(!HeadWidget::instance()->GetRoomListDlg()->FindChattingDlg(room));
        fixture_.service->removeRoute("POST", QStringLiteral("/v3/message/%1/1").arg(room));
    }

    // Closing a window during its upload, with yes, stops only that window's
    // upload: another window's goes on, and that window still refuses a
    // second batch while it runs rather than ending the running one for it.
    void closingDuringAnUploadLeavesOtherWindowsAlone()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* name : { "slow-one.txt", "slow-two.txt", "more.txt" }) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("some bytes") == 10);
        }
        qint64 third = 0;
        for (const DemoUser& user : store().members(team_)) {
            if (user.index != me_ && user.index != colleague_) {
                third = user.index;
                break;
            }
        }
        QVERIFY(third != 0);
        QPointer<ChattingDlg> first = open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        const auto closeFirst = qScopeGuard([&first] { delete first.data(); });
        ChattingDlg* other
            = open(row(makeRoom({ colleague_, third }, QStringLiteral("Uploads")), 2, { colleague_, third }));
        QTRY_VERIFY_WITH_TIMEOUT(first->PagingEnabled() && other->PagingEnabled(), 15000);
        first->AttachFiles({ dir.filePath(QStringLiteral("slow-one.txt")) });
        other->AttachFiles({ dir.filePath(QStringLiteral("slow-two.txt")) });
        QTRY_VERIFY_WITH_TIMEOUT(first->CurrentUploadKey() != 0 && other->CurrentUploadKey() != 0, 15000);
        const qint64 key = other->CurrentUploadKey();
        MsgBox::AnswerNext(QMessageBox::Yes);
        first->close();
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 15000);
        QVERIFY(!other->Upload().cancelled);
        other->OnDropFile({ QUrl::fromLocalFile(dir.filePath(QStringLiteral("more.txt"))) });
        const MsgListModel& rows = *other->ListView()->Model();
        QString notice;
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.MessageAtRow(i)->type == MsgKind::Notice)
                notice = rows.MessageAtRow(i)->content;
        }
        QCOMPARE(notice, ChattingDlg::tr("Other files are already transferred."));
        QVERIFY(other->IsUploading());
        QCOMPARE(other->CurrentUploadKey(), key);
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

    // Text typed and not sent outlives its window however the window is
    // closed: the room's next window shows it again, once.
    void typedTextKeptForTheRoom_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "escape";
        QTest::newRow("Ctrl+W") << "ctrl+w";
        QTest::newRow("close event") << "close"; // as the frame's close button sends it
    }

    void typedTextKeptForTheRoom()
    {
        QFETCH(QString, how);
        const qint64 room = makeRoom({ colleague_ });
        open(row(room, 1, { colleague_ }));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->Client()->PendingRequestCount() == 0, 15000);
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_));
        dlg_->InputEdit()->setFocus();
        QTest::keyClicks(dlg_->InputEdit(), QStringLiteral("see you at 3"));
        if (how == QLatin1String("escape"))
            QTest::keyClick(dlg_->InputEdit(), Qt::Key_Escape);
        else if (how == QLatin1String("ctrl+w"))
            QTest::keyClick(dlg_->InputEdit(), Qt::Key_W, Qt::ControlModifier);
        else
            QVERIFY(dlg_->close());
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);

        // Another room's window (the account's own room) starts empty.
        const qint64 own = makeRoom({});
        QVERIFY(own != room);
        open(row(own, 0, {}));
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
        delete dlg_.data();

        open(row(room, 1, { colleague_ }));
        QCOMPARE(dlg_->InputEdit()->toPlainText(), QStringLiteral("see you at 3"));
        // Taken back: a window closed without text leaves none behind.
        dlg_->InputEdit()->clear();
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->Client()->PendingRequestCount() == 0, 15000);
        QVERIFY(dlg_->close());
        QTRY_VERIFY_WITH_TIMEOUT(dlg_.isNull(), 15000);
        open(row(room, 1, { colleague_ }));
        QVERIFY(dlg_->InputEdit()->toPlainText().isEmpty());
    }

    // Tab goes from the input through the send button, the attach strip and
    // the header's buttons, as the window shows them, and back; Space
    // presses the button that has the focus.
    void toolbarReachedByTab()
    {
        open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_));
        dlg_->InputEdit()->setFocus();
        QStringList reached;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == dlg_->InputEdit())
                break;
            reached << QApplication::focusWidget()->objectName();
        }
        const QStringList expected { QStringLiteral("sendButton_"),   QStringLiteral("fileButton_"),
                                     QStringLiteral("cloudButton_"),  QStringLiteral("captureButton_"),
                                     QStringLiteral("voteButton_"),   QStringLiteral("emojiButton_"),
                                     QStringLiteral("searchButton_"), QStringLiteral("optionButton_"),
                                     QStringLiteral("msgListView_") };
        QCOMPARE(reached, expected);
        QVERIFY(!dlg_->IsEmojiPickerShown());
        auto* emoji = part<QWidget>("emojiButton_");
        emoji->setFocus();
        QTest::keyClick(emoji, Qt::Key_Space);
        QVERIFY(dlg_->IsEmojiPickerShown());
    }

    // The Tarvo edition's folder button opens the user's groupware folder
    // when the user's data grants it, as the header does, and says why not
    // otherwise.
    void tarvoFolderButton_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::newRow("granted") << true;
        QTest::newRow("not granted") << false;
    }

    void tarvoFolderButton()
    {
        QFETCH(bool, granted);
        struct GrantingLink : MainHeaderLink
        {
            user_extra extra;
            const user_extra* MyProfileInfo() const override { return &extra; }
        } link;
        link.extra.dovraFolder = granted;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        UserConfig::instance()->SetDovraPathTarget(dir.path());
        QStringList opened;
        platform::SetShellRecorder([&opened](const platform::ShellRequest& r) {
            opened << r.target;
            return true;
        });
        HeaderLink::Install(&link, {});
        const auto restore = qScopeGuard([] {
            MainHeaderLink::InstallForProgram();
            platform::SetShellRecorder({});
            UserConfig::instance()->SetDovraPathTarget(QString());
        });
        AppConfig::instance()->customType = 3;
        open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        MsgBox::ClearShownBoxes();
        if (!granted)
            MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(part<QPushButton>("cloudButton_"), Qt::LeftButton);
        QCOMPARE(opened, granted ? QStringList { dir.path() } : QStringList());
        const QStringList refused { ChattingDlg::tr("You do not have permission.") };
        QStringList shown;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            shown << box.text;
        QCOMPARE(shown, granted ? QStringList() : refused);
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
        const QString drive = ChattingDlg::tr("Attach From Drive");
        QTest::newRow("standard") << 0 << drive << true << false << true << QSize(16, 16);
        QTest::newRow("3") << 3 << ChattingDlg::tr("Open Dovra folder") << false << false << true
                           << QSize(16, 16);
        QTest::newRow("4") << 4 << drive << true << false << true << QSize(34, 34);
        QTest::newRow("6") << 6 << drive << true << true << false << QSize(16, 16);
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
        QCOMPARE(dlg_->InputEdit()->driveAttach, driveAttach);
        QCOMPARE(part<QWidget>("videoMeetButton_")->isVisibleTo(dlg_), video);
        QCOMPARE(part<QWidget>("captureButton_")->isVisibleTo(dlg_), capture);
        QCOMPARE(part<QWidget>("fileButton_")->isVisibleTo(dlg_), true);
        QCOMPARE(part<QWidget>("emojiButton_")->size(), emoji);
        QVERIFY(dlg_->acceptDrops());
    }

    // The Kessatalk edition: a colleague the customer's directory lists as
    // absent gets the notice of the absence and of the deputy.
    void kessatalkAbsenceNotice()
    {
        TestService soap;
        QVERIFY(soap.listenTls());
        const user_info* colleague = TeamPool::instance()->FindUser(quint64(team_), quint64(colleague_), 0);
        QVERIFY(colleague && !colleague->account.isEmpty());
        KessatalkDirectory::Row absent = kessatalk::row(colleague->account.toLower(), QStringLiteral("4102"));
        absent.insert(QStringLiteral("부재"), QStringLiteral("on leave"));
        absent.insert(QStringLiteral("인수인계자"), QStringLiteral("Jonas Weber"));
        KessatalkDirectory directory;
        directory.SetRows({ absent });
        directory.Install(soap);
        QTemporaryDir certs;
        auto* data = new CustomData_Kessatalk(kessatalk::settingsFor(soap, kessatalk::writeCaFile(certs)));
        AppConfig::instance()->SetCustomData(data);
        AppConfig::instance()->customType = 2;
        const auto restore = qScopeGuard([] { AppConfig::instance()->SetCustomData(nullptr); });
        data->StartSync();
        QTRY_COMPARE_WITH_TIMEOUT(data->FindUser(team_, colleague_).absence, QStringLiteral("on leave"),
                                  20000);
        open(row(makeRoom({ colleague_ }), 1, { colleague_ }));
        const auto notices = [this] {
            const MsgListModel& rows = *dlg_->ListView()->Model();
            QString text;
            for (int i = 0; i < rows.rowCount(); ++i) {
                if (rows.MessageAtRow(i)->type == MsgKind::Notice)
                    text += rows.MessageAtRow(i)->content;
            }
            return text;
        };
        // The absence after the colleague's name and job, then the deputy.
        const QString absence = ChattingDlg::tr("The absence information of %0 is %1.");
        const QString afterName = absence.mid(absence.indexOf(QLatin1String("%0")) + 2)
                                      .replace(QLatin1String("%1"), QLatin1String("on leave"));
        QTRY_VERIFY_WITH_TIMEOUT(notices().contains(afterName), 15000);
        QVERIFY2(notices().contains(ChattingDlg::tr("The person who took over the task was %0.")
                                        .arg(QStringLiteral("Jonas Weber"))),
                 qPrintable(notices()));
        delete dlg_.data();
        data->Disconnect();
    }
};

ZENTRO_TEST_MAIN(TestChatWindow)
#include "tst_chatwindow.moc"

// The forward dialog in the signed-in demo session: the kind buttons and
// their one-second throttle, the group feeds in name order, a group without
// the right to post, a group feed (the post editor gets the files, a refused
// copy leaves none behind), a room (its chat window gets the files), the question's
// No, and the dialog closed while the people picker runs.

#include "../chat/RoomListSession.h"
#include "TestMain.h"
#include "api/records/feed_group_records.h"
#include "app/HeaderLink.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "feed/AddNewFeedDlg.h"
#include "files/FileForwardDlg.h"
#include "image/ImageAttachList.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/ChannelSelectListItem.h"
#include "widgets/ChannelSelectListWidget.h"
#include "widgets/MsgBox.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

qint64 fakeNow = 1000000;

QString lastBoxText()
{
    const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

ChannelSelectListItem* row(FileForwardDlg* d, int i)
{
    return dynamic_cast<ChannelSelectListItem*>(d->TargetList()->item(i));
}

} // namespace

class TestFileForward : public QObject
{
    Q_OBJECT

    login_test::Fixture f_;
    qint64 team_ = 0;

    RoomListDlg* list() const { return HeadWidget::instance()->GetRoomListDlg(); }

    file_info demoFile() const
    {
        file_info f;
        f.id = QStringLiteral("att-crash");
        f.name = QStringLiteral("Crash screenshot.png");
        f.type = 2;
        f.owner = HeadWidget::instance()->MyUserId();
        f.size = 254000;
        return f;
    }

    feedgroups_info writableGroup() const
    {
        QVector<feedgroups_info> groups;
        Header()->CollectFeedGroups(groups);
        for (const feedgroups_info& g : qAsConst(groups)) {
            if (g.writable && g.team == team_)
                return g;
        }
        return feedgroups_info();
    }

    static AddNewFeedDlg* openEditor()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* editor = qobject_cast<AddNewFeedDlg*>(w))
                return editor;
        }
        return nullptr;
    }

    // A dialog with the Chatroom kind chosen a second after it opened.
    FileForwardDlg* onRooms()
    {
        auto* d = new FileForwardDlg(team_, nullptr);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->SetFiles({ demoFile() });
        d->show();
        fakeNow += 1000;
        d->ChatroomButton()->click();
        return d;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        roomkit::startRoomListSession(f_, this);
        if (QTest::currentTestFailed())
            return;
        team_ = MainWindow::CurrentTeamId();
        FileForwardDlg::SetClock([] { return fakeNow; });
    }

    void cleanupTestCase()
    {
        FileForwardDlg::SetClock({});
        f_.stop();
    }

    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        FileForwardDlg::ResetThrottle();
        fakeNow += 5000;
    }

    void cleanup()
    {
        for (ChattingDlg* window : list()->OpenChatWindows())
            window->close();
        QTRY_VERIFY_WITH_TIMEOUT(list()->OpenChatWindows().isEmpty(), 10000);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FileForwardDlg*>(w))
                delete w;
        }
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void opensOnGroupFeedsInNameOrder()
    {
        FileForwardDlg d(team_);
        d.show();
        QVERIFY(!d.GroupfeedButton()->isEnabled());
        QVERIFY(d.ChatroomButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(d.TargetList()->count() > 1, 15000);
        QStringList names;
        for (int i = 0; i < d.TargetList()->count(); ++i) {
            QCOMPARE(row(&d, i)->Kind(), int(ChannelSelectListItem::GroupFeed));
            names << row(&d, i)->Name();
        }
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        QCOMPARE(d.TargetList()->currentRow(), -1);
    }

    void kindButtonsThrottled()
    {
        FileForwardDlg d(team_);
        d.show();
        // Within a second of opening (which counts as a click): ignored.
        fakeNow += 999;
        d.ChatroomButton()->click();
        QVERIFY(d.ChatroomButton()->isEnabled());
        fakeNow += 1;
        d.ChatroomButton()->click();
        QVERIFY(!d.ChatroomButton()->isEnabled());
        QVERIFY(d.GroupfeedButton()->isEnabled());
        // "Create chat" first, the first room current.
        QVERIFY(d.TargetList()->count() > 1);
        QCOMPARE(row(&d, 0)->Kind(), int(ChannelSelectListItem::CreateChat));
        QCOMPARE(d.TargetList()->currentRow(), 1);
        // The throttle is shared: another dialog's opening click within the
        // second is ignored too, so it starts with no kind chosen.
        FileForwardDlg other(team_);
        QVERIFY(other.GroupfeedButton()->isEnabled());
        QCOMPARE(other.TargetList()->count(), 0);
    }

    void groupWithoutPermission()
    {
        FileForwardDlg d(team_);
        MsgBox::AnswerNext(QMessageBox::Ok);
        d.OnForwardFeedgroup(987654321);
        QCOMPARE(lastBoxText(), FileForwardDlg::tr("Select group is no have to a permission."));
        QVector<feedgroups_info> groups;
        Header()->CollectFeedGroups(groups);
        for (const feedgroups_info& g : qAsConst(groups)) {
            if (g.writable)
                continue;
            MsgBox::AnswerNext(QMessageBox::Ok);
            d.OnForwardFeedgroup(quint64(g.feedgroup));
            QCOMPARE(MsgBox::ShownBoxes().size(), 2);
            break;
        }
    }

    // A writable group opens the post editor on that group with the files
    // copied in; forwarding again raises the same editor, and its post
    // closes the forward dialog.
    void toAGroupFeed()
    {
        const feedgroups_info group = writableGroup();
        QVERIFY(group.feedgroup != 0);
        QPointer<FileForwardDlg> d = new FileForwardDlg(team_, nullptr);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->SetFiles({ demoFile() });
        d->show();
        d->OnForwardFeedgroup(quint64(group.feedgroup));
        QPointer<AddNewFeedDlg> editor;
        QTRY_VERIFY_WITH_TIMEOUT((editor = openEditor()) && editor->isVisible(), 15000);
        QCOMPARE(editor->AttachList()->CountFiles(), 1);
        QCOMPARE(editor->ChosenGroup().feedgroup, group.feedgroup);

        d->OnForwardFeedgroup(quint64(group.feedgroup));
        int editors = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            editors += qobject_cast<AddNewFeedDlg*>(w) != nullptr;
        QCOMPARE(editors, 1);

        emit editor->sig_PostFeed(group.feedgroup);
        QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), 10000);
        editor->forceClose();
        QTRY_VERIFY_WITH_TIMEOUT(editor.isNull(), 10000);
    }

    // A file the service refuses to copy leaves no hidden editor behind: the
    // next forward opens a new one.
    void toAGroupFeedRefused()
    {
        const feedgroups_info group = writableGroup();
        QVERIFY(group.feedgroup != 0);
        file_info expired = demoFile();
        expired.id = QStringLiteral("AA");
        expired.feedgroup = group.feedgroup;
        expired.feed = 1;
        FileForwardDlg d(team_);
        d.SetFiles({ expired });
        MsgBox::AnswerNext(QMessageBox::Ok);
        d.OnForwardFeedgroup(quint64(group.feedgroup));
        QTRY_COMPARE_WITH_TIMEOUT(lastBoxText(), AddNewFeedDlg::tr("The original file has expired and cannot be loaded."),
                                  15000);
        QTRY_VERIFY_WITH_TIMEOUT(!openEditor(), 10000);

        d.SetFiles({ demoFile() });
        d.OnForwardFeedgroup(quint64(group.feedgroup));
        QPointer<AddNewFeedDlg> editor;
        QTRY_VERIFY_WITH_TIMEOUT((editor = openEditor()) && editor->isVisible(), 15000);
        editor->forceClose();
        QTRY_VERIFY_WITH_TIMEOUT(editor.isNull(), 10000);
    }

    void toARoom()
    {
        QPointer<FileForwardDlg> d = onRooms();
        ChannelSelectListItem* first = row(d, 1);
        QVERIFY(first);
        const qint64 room = first->Id();
        // No: nothing happens.
        MsgBox::AnswerNext(QMessageBox::No);
        emit d->TargetList()->itemDoubleClicked(first);
        QCOMPARE(lastBoxText(), FileForwardDlg::tr("Would you like to forward the file?"));
        QVERIFY(d);
        QVERIFY(!list()->FindChattingDlg(room));
        // Yes: the room's chat window gets the files and the dialog closes.
        MsgBox::AnswerNext(QMessageBox::Yes);
        emit d->TargetList()->itemDoubleClicked(row(d, 1));
        QTRY_VERIFY(!d);
        QVERIFY(list()->FindChattingDlg(room));
    }

    void closedDuringThePicker()
    {
        QPointer<FileForwardDlg> d = onRooms();
        QCOMPARE(row(d, 0)->Kind(), int(ChannelSelectListItem::CreateChat));
        // While the picker runs, a logout closes everything: the dialog goes first.
        // It goes once the picker waits for its user (built, its wait cursor gone),
        // not at a fixed time that a slow machine may reach while the picker's
        // tree is still loading.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, poll, [d, poll] {
            JoinOtherDlg* picker = d ? d->findChild<JoinOtherDlg*>() : nullptr;
            if (d && !(picker && picker->isVisible() && !QGuiApplication::overrideCursor()))
                return;
            poll->deleteLater();
            poll->stop();
            if (d)
                delete d.data();
        });
        poll->start(10);
        emit d->TargetList()->itemClicked(row(d, 0));
        QVERIFY(!d);
        QVERIFY(list()->OpenChatWindows().isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestFileForward)
#include "tst_fileforward.moc"

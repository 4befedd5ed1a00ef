// The demo team's members in each state (approved, blocked, invited and
// waiting, left) as the profile dialog shows them from the demo service:
// the state in place of the status message, and which actions stay open;
// a blocked member's one-to-one room is the only way to talk on. And the
// demo user's own records: the primary one in the first team offers the
// photo controls, the visiting post in the second team does not.

#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "chat/RoomListDlg.h"
#include "chat/room_item_info.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "people/ProfileDlg.h"
#include "people/ProfileEditWidget.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QPointer>
#include <QtTest>

using namespace treekit;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kBlockedRoom = 5090; // the demo user and the blocked member, one to one

} // namespace

class TestMemberStates : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;

    QPointer<ProfileDlg> open(qint64 user)
    {
        auto* dlg = new ProfileDlg(kTeam, user, 0);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->show();
        QPointer<ProfileDlg> guard(dlg);
        if (!testkit::settle(*org_.service))
            return nullptr;
        return guard;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg();
        QVERIFY(rooms);
        room_item_info room;
        room.team = kTeam;
        room.room = kBlockedRoom;
        room.roomtype = 1;
        room.users = { DemoOrganisation::kMe, 1051 };
        rooms->AddRoom(room);
    }

    // Members who are not approved stay out of the team's lists (the dialogs
    // below add the ones they show).
    void onlyApprovedMembersAreListed()
    {
        for (qint64 user : { 1051, 1052, 1053 })
            QVERIFY2(!TeamPool::instance()->FindUser(quint64(kTeam), quint64(user), 0),
                     qPrintable(QString::number(user)));
        QVERIFY(TeamPool::instance()->FindUser(quint64(kTeam), 1002, 0));
    }

    void theStateShowsAndClosesTheActions_data()
    {
        QTest::addColumn<qint64>("user");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("note");
        QTest::newRow("approved") << qint64(1002) << "approval" << true << true;
        QTest::newRow("blocked, with a room") << qint64(1051) << "block" << true << false;
        QTest::newRow("waiting") << qint64(1052) << "waiting" << false << false;
        QTest::newRow("left") << qint64(1053) << "exit" << false << false;
    }

    void theStateShowsAndClosesTheActions()
    {
        QFETCH(qint64, user);
        QFETCH(QString, state);
        QFETCH(bool, chat);
        QFETCH(bool, note);
        QPointer<ProfileDlg> dlg = open(user);
        QVERIFY(dlg);
        QCOMPARE(dlg->Shown().status, state);
        const QString message = dlg->MessageValue()->toPlainText();
        if (state == QLatin1String("approval")) {
            QCOMPARE(message, dlg->Shown().message);
        } else {
            QCOMPARE(message, QCoreApplication::translate("ProfileDlg", state.toLatin1().constData()));
            QVERIFY(!message.contains(QStringLiteral("Not shown while blocked")));
        }
        QCOMPARE(dlg->ChatButton()->isEnabled(), chat);
        QCOMPARE(dlg->NoteButton()->isEnabled(), note);
        dlg->close();
    }

    void onlyThePrimaryOwnRecordOffersThePhotoControls_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<bool>("controls");
        QTest::newRow("first team, primary") << qint64(1) << true;
        QTest::newRow("second team, visiting") << qint64(2) << false;
    }

    void onlyThePrimaryOwnRecordOffersThePhotoControls()
    {
        QFETCH(qint64, team);
        QFETCH(bool, controls);
        user_info mine;
        mine.teamIndex = team;
        mine.index = DemoOrganisation::kMe;
        auto* editor = new ProfileEditWidget(mine);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<ProfileEditWidget> guard(editor);
        editor->show();
        QVERIFY(testkit::settle(*org_.service));
        QVERIFY(guard);
        QCOMPARE(editor->UserInfo().is_primary, controls);
        QCOMPARE(!editor->DeletePhotoButtonRect().isEmpty(), controls);
        QCOMPARE(!editor->ChangePhotoButtonRect().isEmpty(), controls);
        editor->close();
    }
};

ZENTRO_TEST_MAIN(TestMemberStates)
#include "tst_memberstates.moc"

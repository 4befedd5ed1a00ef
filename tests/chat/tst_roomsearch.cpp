// The room list's search field signed in to the demo service, the rooms
// scripted on the service's own route: which rooms a text finds and in which
// order, the pop-up under the field, its clear icon, Up and Down into the
// pop-up and Return opening a room, a composition followed before it is
// committed, and the pictures of the one-to-one results.

#include "RoomListSession.h"
#include "RoomListKit.h"
#include "Settle.h"
#include "TestMain.h"

#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "widgets/ContextEdit.h"
#include "widgets/PixPool.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonObject>

using namespace login_test;
using namespace roomkit;

namespace {

// Rooms of the scripted list.
constexpr qint64 kGroupAbc = 801; // named "Abc"
constexpr qint64 kTwelve = 802; // unnamed, twelve members, "Xab" the last by name
constexpr qint64 kOwnPlain = 803; // own room without a name
constexpr qint64 kOwnNamed = 804; // own room named "Lab notes"
constexpr qint64 kOtherTeam = 805; // named "Abc elsewhere", another team
constexpr qint64 kLeft = 806; // left, named "Abandoned"
constexpr qint64 kPinned = 807; // pinned group "Cab pinned"
constexpr qint64 kDirectNew = 808; // one-to-one with "Tabitha Lee", newer
constexpr qint64 kDirectOld = 809; // one-to-one with "Abe Stone", older

constexpr qint64 kTabitha = 6101;
constexpr qint64 kAbe = 6102;
constexpr qint64 kXab = 6113;

QVector<qint64> ids(const QVector<room_info>& rooms)
{
    QVector<qint64> out;
    for (const room_info& r : rooms)
        out << r.room;
    return out;
}

} // namespace

class TestRoomSearch : public QObject
{
    Q_OBJECT

    Fixture f_;
    qint64 team_ = 0;
    qint64 otherTeam_ = 0;
    QString myName_;

    RoomListDlg* list() const { return HeadWidget::instance()->GetRoomListDlg(); }
    ContextEdit* field() const { return list()->SearchEdit(); }
    QuickChatListWidget* popup() const { return list()->SearchList(); }
    TestService& service() const { return *f_.service; }

    void addUser(qint64 id, const QString& name, const QString& image = QString())
    {
        user_info u;
        u.teamIndex = team_;
        u.index = id;
        u.name = name;
        u.profile_image = image;
        u.status = QStringLiteral("approval");
        TeamPool::instance()->AddUser(u);
    }

    QVector<room_item_info> rooms() const
    {
        const qint64 me = HeadWidget::instance()->MyUserId();
        room_item_info abc = room(team_, kGroupAbc, 2, { kTabitha, kAbe }, 1500);
        abc.name = QStringLiteral("Abc");
        QVector<qint64> twelve { kAbe };
        for (int i = 3; i <= 13; ++i)
            twelve << 6100 + i;
        room_item_info many = room(team_, kTwelve, 2, twelve, 2500);
        room_item_info ownPlain = room(team_, kOwnPlain, 0, { me }, 1200);
        room_item_info ownNamed = room(team_, kOwnNamed, 0, { me }, 1300);
        ownNamed.name = QStringLiteral("Lab notes");
        room_item_info elsewhere = room(otherTeam_ ? otherTeam_ : team_ + 1000, kOtherTeam, 2, { kAbe }, 9000);
        elsewhere.name = QStringLiteral("Abc elsewhere");
        room_item_info left = room(team_, kLeft, 2, { kAbe, kTabitha }, 8000);
        left.name = QStringLiteral("Abandoned");
        left.state = 0;
        room_item_info pinned = room(team_, kPinned, 2, { kAbe, kTabitha }, 100);
        pinned.name = QStringLiteral("Cab pinned");
        pinned.pinstate = true;
        room_item_info directNew = room(team_, kDirectNew, 1, { kTabitha }, 3000);
        room_item_info directOld = room(team_, kDirectOld, 1, { kAbe }, 2000);
        return { abc, many, ownPlain, ownNamed, elsewhere, left, pinned, directNew, directOld };
    }

    bool load(const QVector<room_item_info>& rows)
    {
        QJsonArray array;
        for (const room_item_info& r : rows)
            array.append(roomJson(r));
        service().route("GET", "/v3/rooms", TestReply::json(QJsonObject { { "rooms", array } }));
        list()->LoadRooms();
        QElapsedTimer timer;
        timer.start();
        while (list()->View()->loading && timer.elapsed() < 15000)
            QTest::qWait(10);
        list()->View()->doItemsLayout();
        return !list()->View()->loading && list()->Model()->rowCount() == rows.size();
    }

    QVector<qint64> popupRooms() const
    {
        QVector<qint64> out;
        for (int i = 0; i < popup()->count(); ++i) {
            const QuickChatListItem* row = QuickChatListItem::From(popup()->item(i));
            out << (row && row->kind == QuickChatListItem::Room ? row->room.room : -1);
        }
        return out;
    }

    // Focus needs the active window.
    void activate() const
    {
        QApplication::setActiveWindow(list()->window());
        QVERIFY(QTest::qWaitForWindowActive(list()->window()));
    }

    void typeIntoField(const QString& text)
    {
        activate();
        field()->setFocus();
        field()->clear();
        QTest::keyClicks(field(), text);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        roomkit::startRoomListSession(f_, this);
        if (QTest::currentTestFailed())
            return;
        team_ = MainWindow::CurrentTeamId();
        myName_ = HeadWidget::instance()->FindMyTeamUser(team_).name;
        QVERIFY(!myName_.isEmpty());
        QVector<team_info> teams;
        TeamPool::instance()->GetTeams(teams);
        for (const team_info& t : teams) {
            if (t.index != team_)
                otherTeam_ = t.index;
        }
        addUser(kTabitha, QStringLiteral("Tabitha Lee"), QStringLiteral("/profile/tabitha.png"));
        addUser(kAbe, QStringLiteral("Abe Stone"), QStringLiteral("/profile/abe.png"));
        // With Abe, eleven names sort before "Xab": it is past the ten of the title.
        for (int i = 3; i <= 12; ++i)
            addUser(6100 + i, QStringLiteral("Member %1").arg(i, 2, 10, QLatin1Char('0')));
        addUser(kXab, QStringLiteral("Xab"));
        QVERIFY(list());
        // The chat pane shown in the main window, its first load over.
        MainWindow::instance()->show();
        if (auto* views = HeadWidget::instance()->findChild<ChangeViewWidget*>())
            views->OnSelectView(1);
        QTRY_VERIFY_WITH_TIMEOUT(list()->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(list()->window()));
        QTRY_VERIFY_WITH_TIMEOUT(!list()->View()->loading, 15000);
        QVERIFY(load(rooms()));
    }

    void cleanupTestCase() { f_.stop(); }

    void init()
    {
        if (list()->Model()->rowCount() != rooms().size())
            QVERIFY(load(rooms()));
        UserConfig::instance()->SetShowExitRoom(true);
        MsgBox::ClearShownBoxes();
        QVERIFY(testkit::startCounting(service()));
    }

    void cleanup()
    {
        field()->clear();
        for (ChattingDlg* window : list()->OpenChatWindows())
            window->close();
        QTRY_VERIFY_WITH_TIMEOUT(list()->OpenChatWindows().isEmpty(), 10000);
    }

    // ---- which rooms, in which order

    void searchRooms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showLeft");
        QTest::addColumn<QVector<qint64>>("expected");
        QTest::addColumn<bool>("ordered");
        // Pinned, own, active one-to-one newest first, active groups newest
        // first, then left rooms.
        QTest::newRow("title and members, the five keys")
            << "ab" << true
            << QVector<qint64> { kPinned, kOwnNamed, kDirectNew, kDirectOld, kTwelve, kGroupAbc, kLeft } << true;
        QTest::newRow("left rooms hidden") << "ab" << false
                                           << QVector<qint64> { kPinned, kOwnNamed, kDirectNew, kDirectOld,
                                                                kTwelve, kGroupAbc }
                                           << true;
        QTest::newRow("eleventh member, not in the title") << "xAB" << true << QVector<qint64> { kTwelve } << true;
        QTest::newRow("other team never") << "abc" << true << QVector<qint64> { kGroupAbc } << true;
        QTest::newRow("own room's own name ignores case")
            << "LAB NOTES" << true << QVector<qint64> { kOwnNamed } << true;
        QTest::newRow("nothing") << "qqzz" << true << QVector<qint64> {} << true;
    }

    void searchRooms()
    {
        QFETCH(QString, text);
        QFETCH(bool, showLeft);
        QFETCH(QVector<qint64>, expected);
        QFETCH(bool, ordered);
        UserConfig::instance()->SetShowExitRoom(showLeft);
        list()->View()->doItemsLayout();
        QVector<room_info> found;
        list()->SearchRooms(text, found);
        QVector<qint64> got = ids(found);
        if (got != expected)
            qWarning() << "found" << got << "rows" << list()->Model()->rowCount();
        if (!ordered) {
            std::sort(got.begin(), got.end());
            std::sort(expected.begin(), expected.end());
        }
        QCOMPARE(got, expected);
    }

    // The own room's title is the user's name, found ignoring case; the named
    // own room is found by the user's name only with its case.
    void ownName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<qint64>>("expected");
        const QString first = myName_.section(QLatin1Char(' '), 0, 0);
        QTest::newRow("exact case finds both") << first << QVector<qint64> { kOwnNamed, kOwnPlain };
        QTest::newRow("upper case finds the plain one") << first.toUpper() << QVector<qint64> { kOwnPlain };
        QTest::newRow("lower case finds the plain one") << first.toLower() << QVector<qint64> { kOwnPlain };
    }

    void ownName()
    {
        QFETCH(QString, text);
        QFETCH(QVector<qint64>, expected);
        QVector<room_info> found;
        list()->SearchRooms(text, found);
        QVector<qint64> got = ids(found);
        // Two own rooms are equal in the order: compare as sets.
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(got, expected);
    }

    // The members' names are kept from one keystroke to the next: a room
    // whose members change, or a colleague whose name changes, is found by
    // the new names at once and no longer by the old ones.
    void memberTextsFollowChanges()
    {
        const auto found = [this](const QString& text) {
            QVector<room_info> rooms;
            list()->SearchRooms(text, rooms);
            return ids(rooms);
        };
        QCOMPARE(found(QStringLiteral("xab")), QVector<qint64> { kTwelve });
        room_item_info* twelve = list()->Model()->FindRoom(kTwelve);
        QVERIFY(twelve);
        const QVector<qint64> members = twelve->users;
        twelve->users.removeAll(kXab);
        twelve->users.append(kTabitha);
        QCOMPARE(found(QStringLiteral("xab")), QVector<qint64> {});
        QVERIFY(found(QStringLiteral("tabitha")).contains(kTwelve));
        list()->Model()->FindRoom(kTwelve)->users = members;
        QCOMPARE(found(QStringLiteral("xab")), QVector<qint64> { kTwelve });

        addUser(kXab, QStringLiteral("Yannick"));
        QCOMPARE(found(QStringLiteral("xab")), QVector<qint64> {});
        QCOMPARE(found(QStringLiteral("yannick")), QVector<qint64> { kTwelve });
        addUser(kXab, QStringLiteral("Xab"));
        QCOMPARE(found(QStringLiteral("xab")), QVector<qint64> { kTwelve });
    }

    // ---- the field and its pop-up

    void typingShowsPopupBelowField()
    {
        typeIntoField(QStringLiteral("ab"));
        QTRY_VERIFY(popup()->isVisible());
        QCOMPARE(popupRooms(), (QVector<qint64> { kPinned, kOwnNamed, kDirectNew, kDirectOld, kTwelve, kGroupAbc,
                                                  kLeft }));
        QCOMPARE(popup()->currentRow(), 0);
        QCOMPARE(popup()->parentWidget(), static_cast<QWidget*>(list()));
        const QPoint below = field()->mapTo(list(), QPoint(0, field()->height()));
        QCOMPARE(popup()->pos(), below);
        QCOMPARE(popup()->width(), field()->width());
        QCOMPARE(popup()->height(), popup()->ContentHeight(list()));
        typeIntoField(QStringLiteral("qqzz"));
        QVERIFY(!popup()->isVisible());
        QCOMPARE(popup()->count(), 0);
    }

    void popupHidesOnDeactivation()
    {
        typeIntoField(QStringLiteral("ab"));
        QTRY_VERIFY(popup()->isVisible());
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(popup(), &deactivate);
        QVERIFY(!popup()->isVisible());
    }

    void clearIcon_data()
    {
        QTest::addColumn<bool>("releaseOnIcon");
        QTest::newRow("press and release on the icon") << true;
        QTest::newRow("released elsewhere") << false;
    }

    void clearIcon()
    {
        QFETCH(bool, releaseOnIcon);
        typeIntoField(QStringLiteral("ab"));
        QTRY_VERIFY(popup()->isVisible());
        field()->repaint();
        const QRect icon = list()->SearchClearIconRect();
        QVERIFY(icon.isValid());
        QCOMPARE(icon.right(), field()->rect().right() - 10);
        QTest::mousePress(field(), Qt::LeftButton, Qt::NoModifier, icon.center());
        QTest::mouseRelease(field(), Qt::LeftButton, Qt::NoModifier,
                            releaseOnIcon ? icon.center() : QPoint(5, icon.center().y()));
        QCOMPARE(field()->text().isEmpty(), releaseOnIcon);
        QCOMPARE(popup()->isVisible(), !releaseOnIcon);
    }

    // Blank text shows neither the hint nor the clear icon: it paints as the
    // plain field does, unlike the empty one.
    void hintOnlyWhenEmpty()
    {
        field()->clear();
        const QImage empty = field()->grab().toImage();
        field()->setText(QStringLiteral("  "));
        const QImage blank = field()->grab().toImage();
        QVERIFY(empty != blank);
        QVERIFY(!popup()->isVisible());
    }

    // Down from the field lands on the first hit, each further Down on the
    // next; Return opens the one it is on.
    void downMovesIntoPopupAndReturnOpens_data()
    {
        QTest::addColumn<int>("downs");
        QTest::newRow("one Down: the first hit") << 1;
        QTest::newRow("two: the second") << 2;
    }

    void downMovesIntoPopupAndReturnOpens()
    {
        QFETCH(int, downs);
        typeIntoField(QStringLiteral("ab"));
        QTRY_VERIFY(popup()->isVisible());
        QCOMPARE(popup()->currentRow(), 0);
        const QVector<qint64> rooms = popupRooms();
        QVERIFY(rooms.size() >= 2);
        QTest::keyClick(field(), Qt::Key_Down);
        QTRY_VERIFY(popup()->hasFocus());
        for (int i = 1; i < downs; ++i)
            QTest::keyClick(popup(), Qt::Key_Down);
        // The posted copy of a key, were there one, is in before Return.
        testkit::deliverPostedEvents();
        QCOMPARE(popup()->currentRow(), downs - 1);
        QTest::keyClick(popup(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(list()->FindChattingDlg(rooms.at(downs - 1)) != nullptr, 15000);
        QVERIFY(!popup()->isVisible());
        for (int i = 0; i < rooms.size(); ++i) {
            if (i != downs - 1)
                QVERIFY(!list()->FindChattingDlg(rooms.at(i)));
        }
    }

    void downWithoutPopupGoesToRoomList()
    {
        activate();
        field()->clear();
        field()->setFocus();
        QVERIFY(!popup()->isVisible());
        QTest::keyClick(field(), Qt::Key_Down);
        QTRY_VERIFY(list()->View()->hasFocus());
    }

    void returnInFieldOpensSelectedRoom()
    {
        typeIntoField(QStringLiteral("xab"));
        QTRY_VERIFY(popup()->isVisible());
        QTest::keyClick(field(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(list()->FindChattingDlg(kTwelve) != nullptr, 15000);
    }

    // The pop-up follows the text being composed before it is committed.
    void composition()
    {
        activate();
        field()->clear();
        field()->setFocus();
        QList<QInputMethodEvent::Attribute> attributes;
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 2, 1, QVariant());
        QInputMethodEvent composing(QStringLiteral("xa"), attributes);
        QCoreApplication::sendEvent(field(), &composing);
        QVERIFY(field()->text().isEmpty());
        QTRY_VERIFY(popup()->isVisible());
        QCOMPARE(popupRooms(), QVector<qint64> { kTwelve });
        // Composing with text already typed searches the two together.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("a"));
        QCoreApplication::sendEvent(field(), &commit);
        QCOMPARE(field()->text(), QStringLiteral("a"));
        QInputMethodEvent more(QStringLiteral("bc"), attributes);
        QCoreApplication::sendEvent(field(), &more);
        QCOMPARE(popupRooms(), QVector<qint64> { kGroupAbc });
        QInputMethodEvent done;
        done.setCommitString(QString());
        QCoreApplication::sendEvent(field(), &done);
    }

    // Group and own rooms in between do not stop the pictures of the
    // one-to-one rooms below them.
    void picturesOfOneToOneRows()
    {
        // Fresh addresses: the room list's own pass may have asked for the others.
        addUser(kTabitha, QStringLiteral("Tabitha Lee"), QStringLiteral("/profile/tabitha-2.png"));
        addUser(kAbe, QStringLiteral("Abe Stone"), QStringLiteral("/profile/abe-2.png"));
        QStringList fetched;
        PixPool::SetProfileFetch([&fetched](Zentroapi*, const QString& address) {
            fetched << address;
            return true;
        });
        typeIntoField(QStringLiteral("ab"));
        QTRY_VERIFY(popup()->isVisible());
        list()->OnSearchListScrollStop(popup()->model()->index(0, 0), QModelIndex());
        PixPool::SetProfileFetch({});
        QCOMPARE(fetched.filter(QStringLiteral("tabitha-2")).size(), 1);
        QCOMPARE(fetched.filter(QStringLiteral("abe-2")).size(), 1);
    }

    void profileClickOnOneToOnePhoto_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emits");
        QTest::newRow("one-to-one room") << "tabitha" << true;
        QTest::newRow("group room") << "xab" << false;
    }

    void profileClickOnOneToOnePhoto()
    {
        QFETCH(QString, text);
        QFETCH(bool, emits);
        typeIntoField(text);
        QTRY_VERIFY(popup()->isVisible());
        const int at = popupRooms().indexOf(emits ? kDirectNew : kTwelve);
        QVERIFY(at >= 0);
        popup()->scrollToItem(popup()->item(at));
        QSignalSpy spy(popup(), &QuickChatListWidget::sig_ProfileClicked);
        const QRect photo = popup()->AvatarRect(popup()->model()->index(at, 0));
        QTest::mouseClick(popup()->viewport(), Qt::LeftButton, Qt::NoModifier, photo.center());
        QCOMPARE(spy.count(), emits ? 1 : 0);
        // The profile that opened is not this test's subject.
        HeadWidget::instance()->CloseProfileDlgs();
        QTRY_VERIFY(HeadWidget::instance()->ProfileDlgs().isEmpty());
        // The profile took the activation; the next search needs the list's window active again.
        list()->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list()->window()));
        if (emits)
            QCOMPARE(spy.at(0).at(1).toLongLong(), kTabitha);
    }
};

ZENTRO_TEST_MAIN(TestRoomSearch)
#include "tst_roomsearch.moc"

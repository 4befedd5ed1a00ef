// The quick chat signed in to the demo service: made at sign-in, opened from
// the header's menu action, Enter searching the favourites, the service's
// colleagues and the rooms, the rows it lists (a colleague twice, never
// oneself nor one-to-one rooms), Enter and double-click opening a chat,
// Down into the list, Escape and the close button hiding, the refusals, and
// the blocking colleague search outliving a favourites change and the
// pop-up's own destruction.

#include "RoomListSession.h"
#include "Settle.h"
#include "TestMain.h"

#include "app/Application.h"
#include "chat/ChattingDlg.h"
#include "chat/QuickChatWidget.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListItemDelegate.h"
#include "orgtree/QuickChatListWidget.h"
#include "widgets/ContextEdit.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

using namespace login_test;

namespace {

constexpr qint64 kMina = 1002;
constexpr qint64 kJonas = 1003;
constexpr qint64 kDirectWithMina = 5001;
constexpr qint64 kDesktopTeam = 5002;
constexpr qint64 kOwnRoom = 5005;
const QString kCrew = QStringLiteral("Release crew");

struct Row
{
    int kind = 0;
    qint64 id = 0; // user or room
    QStringList path;
};

} // namespace

class TestQuickChat : public QObject
{
    Q_OBJECT

    Fixture f_;
    qint64 team_ = 0;
    qint64 me_ = 0;

    static QuickChatWidget* popup() { return QuickChatWidget::existingInstance(); }
    static ContextEdit* input() { return popup()->InputEdit(); }
    static QuickChatListWidget* results() { return popup()->ResultList(); }
    RoomListDlg* roomList() const { return HeadWidget::instance()->GetRoomListDlg(); }
    DepartmentTree* tree() const { return DepartmentDlg::Existing()->Tree(); }
    TestService& service() const { return *f_.service; }

    static QVector<Row> rows()
    {
        QVector<Row> out;
        for (int i = 0; i < results()->count(); ++i) {
            const QuickChatListItem* item = QuickChatListItem::From(results()->item(i));
            if (!item)
                continue;
            const qint64 id = item->kind == QuickChatListItem::Room ? item->room.room : item->user.index;
            out.append({ item->kind, id, item->path });
        }
        return out;
    }

    static int count(const QVector<Row>& list, int kind, qint64 id)
    {
        return int(std::count_if(list.cbegin(), list.cend(),
                                 [&](const Row& r) { return r.kind == kind && r.id == id; }));
    }

    static int rowOf(int kind, qint64 id)
    {
        const QVector<Row> list = rows();
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).kind == kind && list.at(i).id == id)
                return i;
        }
        return -1;
    }

    static QSize scaled(int w, int h) { return QSize(DpiScaled(w), DpiScaled(h)); }

    // Types the text and presses Enter in the field; true once rows came.
    static bool search(const QString& text)
    {
        input()->setFocus();
        QTest::keyClicks(input(), text);
        QTest::keyClick(input(), Qt::Key_Return);
        return QTest::qWaitFor([] { return results()->isVisible() && results()->count() > 0; }, 15000);
    }

    bool boxShown(const QString& text) const
    {
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes()) {
            if (box.text == text)
                return true;
        }
        return false;
    }

    // The colleague search answers late with nobody, so that the test can act
    // while the pop-up waits for it.
    void delaySearch()
    {
        TestReply reply = TestReply::json(QJsonObject {
            { "index", double(team_) }, { "users", QJsonArray() }, { "department", QJsonArray() } });
        reply.delayMs = 800;
        service().route("GET", "/v3/search/{team}/{limit}", reply);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        roomkit::startRoomListSession(f_, this);
        if (QTest::currentTestFailed())
            return;
        team_ = MainWindow::CurrentTeamId();
        me_ = HeadWidget::instance()->MyUserId();
        MainWindow::instance()->show();
        if (auto* views = HeadWidget::instance()->findChild<ChangeViewWidget*>())
            views->OnSelectView(1);
        QTRY_VERIFY_WITH_TIMEOUT(roomList()->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!roomList()->View()->loading && roomList()->Model()->rowCount() > 0, 15000);
        roomList()->View()->doItemsLayout();
        QVERIFY(DepartmentDlg::Existing());
        QTRY_VERIFY_WITH_TIMEOUT(DepartmentDlg::Existing()->FavoritesInitialized(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(tree()->FindFavoritesGroup(kCrew, tree()->FavoritesRoot()) != nullptr,
                                 15000);
    }

    void cleanupTestCase() { f_.stop(); }

    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        QVERIFY(popup());
        HeadWidget::instance()->OnQuickChattAction();
        QTRY_VERIFY(popup()->isVisible());
        // Focus needs the active window.
        QApplication::setActiveWindow(popup());
        QVERIFY(QTest::qWaitForWindowActive(popup()));
    }

    void cleanup()
    {
        if (popup())
            popup()->HideAndReset();
        for (ChattingDlg* window : roomList()->OpenChatWindows())
            window->close();
        QTRY_VERIFY_WITH_TIMEOUT(roomList()->OpenChatWindows().isEmpty(), 10000);
    }

    // ---- opening

    // A colleague's row holds its four lines of text (name, e-mail,
    // department, phones) at every text size: the phones are not cut.
    void colleagueRowsHoldFourLines_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
    }

    void colleagueRowsHoldFourLines()
    {
        QFETCH(int, scale);
        // In the family the program takes where it is installed (Noto Sans
        // CJK KR here), whose lines are taller than most.
        const QFont before = QApplication::font();
        QFont font = before;
        if (!Application::PreferredFontFamily().isEmpty())
            font.setFamily(Application::PreferredFontFamily());
        QApplication::setFont(font);
        auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        SetDpiScaleFactor(float(scale) / 100.0f);
        AppFont::SetTextScale(scale);
        const int line = QFontMetrics(AppFont().SetPointSize(9, true).ToFont()).height();
        // The first line starts 4 down; each line is followed by a gap of 4.
        const int needed = DpiScaled(4) + 4 * (line + DpiScaled(4));
        const int height = QuickChatListItemDelegate::RowHeight(QuickChatListItem::User);
        AppFont::SetTextScale(100);
        SetDpiScaleFactor(1.0f);
        QVERIFY2(height >= needed, qPrintable(QStringLiteral("%1 for lines of %2").arg(height).arg(line)));
    }

    void madeAtSignInAndOpenedFromTheMenu()
    {
        QVERIFY(popup()->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(popup()->InfoLabel()->text(), QuickChatWidget::tr("please enter a search term."));
        QVERIFY(input()->hasFocus());
        QVERIFY(!results()->isVisible());
        QCOMPARE(popup()->size(), scaled(400, 90));
        const QString team = TeamPool::instance()->GetTeamName(quint64(team_));
        QVERIFY(popup()->windowTitle().endsWith(QStringLiteral(" [%1]").arg(team)));
        QVERIFY(popup()->windowTitle().contains(
            QCoreApplication::translate("QuickChatWidget", "QuickChatWidget")));
        QCOMPARE(popup()->PlaceholderText(), QCoreApplication::translate("DepartmentDlg", "Fellow search"));
    }

    void nothingWithoutACurrentTeam()
    {
        popup()->HideAndReset();
        MainWindow::SetCurrentTeamId(0, false);
        const int shown = popup()->ShowPopup();
        MainWindow::SetCurrentTeamId(team_, false);
        QCOMPARE(shown, 0);
        QVERIFY(!popup()->isVisible());
    }

    // ---- searching

    // Favourites first with their group path, then the service's colleagues
    // (a favourite again among them), then the group rooms.
    void enterSearchesFavoritesColleaguesAndRooms()
    {
        QVERIFY(search(QStringLiteral("Jonas")));
        const QVector<Row> list = rows();
        QCOMPARE(count(list, QuickChatListItem::User, kJonas), 2);
        QCOMPARE(list.first().kind, int(QuickChatListItem::User));
        QCOMPARE(list.first().id, kJonas);
        QVERIFY(list.first().path.contains(kCrew));
        QVERIFY(list.at(1).path.isEmpty());
        QVERIFY(count(list, QuickChatListItem::Room, 5004) == 1); // "Every kind", Jonas a member
        QCOMPARE(results()->currentRow(), 0);
        QCOMPARE(popup()->size(), scaled(400, 400));
        // Users before rooms.
        bool roomSeen = false;
        for (const Row& r : list) {
            roomSeen = roomSeen || r.kind == QuickChatListItem::Room;
            QVERIFY(!(roomSeen && r.kind == QuickChatListItem::User));
        }
    }

    void neverOneselfNorOneToOneRooms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("groupRoom");
        QTest::addColumn<qint64>("absentRoom");
        QTest::newRow("colleague with a one-to-one room") << "Mina" << kDesktopTeam << kDirectWithMina;
        QTest::newRow("oneself, the own room listed") << "Alex Morgan" << kOwnRoom << qint64(-1);
    }

    void neverOneselfNorOneToOneRooms()
    {
        QFETCH(QString, text);
        QFETCH(qint64, groupRoom);
        QFETCH(qint64, absentRoom);
        QVERIFY(search(text));
        const QVector<Row> list = rows();
        QCOMPARE(count(list, QuickChatListItem::User, me_), 0);
        QCOMPARE(count(list, QuickChatListItem::Room, groupRoom), 1);
        if (absentRoom > 0)
            QCOMPARE(count(list, QuickChatListItem::Room, absentRoom), 0);
        for (int i = 0; i < results()->count(); ++i) {
            const QuickChatListItem* item = QuickChatListItem::From(results()->item(i));
            QVERIFY(item->kind != QuickChatListItem::Department);
            QVERIFY(item->kind != QuickChatListItem::Room || item->room.roomtype != 1);
        }
    }

    void typingClearsRowsAndEnterSearchesAgain()
    {
        QVERIFY(search(QStringLiteral("Jonas")));
        QTest::keyClick(input(), Qt::Key_Backspace);
        QCOMPARE(results()->count(), 0);
        QVERIFY(results()->isVisible());
        QCOMPARE(popup()->size(), scaled(400, 400));
        QTest::keyClick(input(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(results()->count() > 0, 15000);
        QCOMPARE(input()->text(), QStringLiteral("Jona"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The organisation search refuses one character; the pop-up says when nothing is found.
        QTest::newRow("one character")
            << "J" << DepartmentTree::tr("One character searches are not supported.");
        QTest::newRow("nothing found")
            << "qqzzxy" << QuickChatWidget::tr("No results were found for your search.");
    }

    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::keyClicks(input(), text);
        QTest::keyClick(input(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(message), 15000);
        QVERIFY(!results()->isVisible());
        QCOMPARE(results()->count(), 0);
        QCOMPARE(popup()->size(), scaled(400, 90));
    }

    // ---- keys

    void enterOpensTheOneSelectedRow()
    {
        QVERIFY(search(QStringLiteral("Desktop team")));
        const int at = rowOf(QuickChatListItem::Room, kDesktopTeam);
        QVERIFY(at >= 0);
        results()->setCurrentRow(at);
        QTest::keyClick(input(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(roomList()->FindChattingDlg(kDesktopTeam) != nullptr, 15000);
        QVERIFY(!popup()->isVisible());
        QVERIFY(input()->text().isEmpty());
    }

    void enterWithoutSelectionDoesNothing()
    {
        QVERIFY(search(QStringLiteral("Jonas")));
        const int rowsBefore = results()->count();
        results()->clearSelection();
        QTest::keyClick(input(), Qt::Key_Return);
        QVERIFY(testkit::settle(service()));
        QVERIFY(popup()->isVisible());
        QCOMPARE(results()->count(), rowsBefore);
        QVERIFY(roomList()->OpenChatWindows().isEmpty());
    }

    void downThenDown()
    {
        QVERIFY(search(QStringLiteral("Jonas")));
        QVERIFY(results()->count() >= 2);
        results()->clearSelection();
        QTest::keyClick(input(), Qt::Key_Down);
        QCOMPARE(results()->selectedItems().size(), 1);
        QCOMPARE(results()->currentRow(), 0);
        QVERIFY(input()->hasFocus());
        QTest::keyClick(input(), Qt::Key_Down);
        QTRY_COMPARE(results()->currentRow(), 1);
        QVERIFY(results()->hasFocus());
    }

    void doubleClickOpensRoom()
    {
        QVERIFY(search(QStringLiteral("Desktop team")));
        const int at = rowOf(QuickChatListItem::Room, kDesktopTeam);
        QVERIFY(at >= 0);
        results()->scrollToItem(results()->item(at));
        const QRect rect = results()->visualItemRect(results()->item(at));
        // The item views take a double click as the second click of a pair.
        QTest::mouseClick(results()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(results()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTRY_VERIFY_WITH_TIMEOUT(roomList()->FindChattingDlg(kDesktopTeam) != nullptr, 15000);
        QVERIFY(!popup()->isVisible());
    }

    // A click on a colleague's photo asks for the profile and hides the pop-up.
    void photoClickOpensProfile()
    {
        QVERIFY(search(QStringLiteral("Jonas")));
        QSignalSpy spy(results(), &QuickChatListWidget::sig_ProfileClicked);
        const QRect photo = results()->AvatarRect(results()->model()->index(0, 0));
        QTest::mouseClick(results()->viewport(), Qt::LeftButton, Qt::NoModifier, photo.center());
        QCOMPARE(spy.count(), 1);
        // The profile that opened is not this test's subject.
        HeadWidget::instance()->CloseProfileDlgs();
        QTRY_VERIFY(HeadWidget::instance()->ProfileDlgs().isEmpty());
        QCOMPARE(spy.at(0).at(1).toLongLong(), kJonas);
        QVERIFY(!popup()->isVisible());
        QVERIFY(input()->text().isEmpty());
    }

    void hiding_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }

    void hiding()
    {
        QFETCH(bool, escape);
        QVERIFY(search(QStringLiteral("Jonas")));
        QPointer<QuickChatWidget> before(popup());
        if (escape)
            QTest::keyClick(input(), Qt::Key_Escape);
        else
            popup()->close();
        QVERIFY(before);
        QCOMPARE(popup(), before.data());
        QVERIFY(!popup()->isVisible());
        QVERIFY(input()->text().isEmpty());
        QCOMPARE(results()->count(), 0);
    }

    void clearIconNeedsPressAndReleaseOnIt()
    {
        QTest::keyClicks(input(), QStringLiteral("Jonas"));
        input()->repaint();
        const QRect icon = popup()->ClearIconRect();
        QVERIFY(icon.isValid());
        QTest::mousePress(input(), Qt::LeftButton, Qt::NoModifier, icon.center());
        QTest::mouseRelease(input(), Qt::LeftButton, Qt::NoModifier, QPoint(5, icon.center().y()));
        QCOMPARE(input()->text(), QStringLiteral("Jonas"));
        QTest::mousePress(input(), Qt::LeftButton, Qt::NoModifier, icon.center());
        QTest::mouseRelease(input(), Qt::LeftButton, Qt::NoModifier, icon.center());
        QVERIFY(input()->text().isEmpty());
    }

    // ---- the blocking colleague search (these replace the demo's search route)

    // A favourite removed while the service is asked is not listed, and the
    // rows of the others keep their paths.
    void favoritesChangedDuringTheSearch()
    {
        delaySearch();
        DepartmentTreeItem* crew = tree()->FindFavoritesGroup(kCrew, tree()->FavoritesRoot());
        QVERIFY(crew);
        QVERIFY(tree()->FindFavoritesMember(team_, kJonas, crew));
        bool removedWhileSearching = false;
        QTimer::singleShot(200, this, [&] {
            removedWhileSearching = popup()->Searching();
            tree()->RemoveFavoritesItem(tree()->FindFavoritesMember(team_, kJonas, crew));
        });
        // "na": Jonas and Mina both.
        QVERIFY(search(QStringLiteral("na")));
        QVERIFY(removedWhileSearching);
        const QVector<Row> list = rows();
        QCOMPARE(count(list, QuickChatListItem::User, kJonas), 0);
        QCOMPARE(count(list, QuickChatListItem::User, kMina), 1);
        QVERIFY(list.first().path.contains(kCrew));
        tree()->AddFavoritesMember(team_, kJonas, crew, 0);
    }

    // Only a one-to-one room matches ("Helper Bot", the service finding
    // nobody): nothing would be listed, so the pop-up says so.
    void onlyOneToOneRoomsFound()
    {
        QVector<room_info> rooms;
        roomList()->SearchRooms(QStringLiteral("Helper"), rooms);
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(rooms.first().roomtype, 1);
        delaySearch();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::keyClicks(input(), QStringLiteral("Helper"));
        QTest::keyClick(input(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(boxShown(QuickChatWidget::tr("No results were found for your search.")),
                                 15000);
        QVERIFY(!results()->isVisible());
        QCOMPARE(popup()->size(), scaled(400, 90));
    }

    // Sign-out destroys the pop-up while its search waits: it goes once the
    // search has returned, without a message, and the next one is new.
    void destroyedDuringTheSearch()
    {
        delaySearch();
        QPointer<QuickChatWidget> old(popup());
        bool aliveAfterDestroy = false;
        QTimer::singleShot(200, this, [&] {
            QVERIFY(old->Searching());
            QuickChatWidget::DestroyInstance();
            aliveAfterDestroy = !old.isNull();
        });
        QTest::keyClicks(input(), QStringLiteral("na"));
        QTest::keyClick(input(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), 15000);
        QVERIFY(aliveAfterDestroy);
        QVERIFY(!QuickChatWidget::existingInstance());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QVERIFY(QuickChatWidget::instance() != nullptr);
    }

    // After a team switch the pop-up lists that team's colleagues and group
    // rooms, none of the team left.
    void teamSwitchListsTheNewTeam()
    {
        QVector<team_info> teams;
        TeamPool::instance()->GetTeams(teams);
        qint64 other = 0;
        for (const team_info& t : qAsConst(teams))
            other = t.index != team_ ? t.index : other;
        QVERIFY(other != 0);
        // The organisation view in front: the room list is not on screen.
        // Guarded: it is kept across turns of the event loop below.
        QPointer<ChangeViewWidget> views = HeadWidget::instance()->findChild<ChangeViewWidget*>();
        QVERIFY(views);
        views->OnSelectView(0);
        MainWindow::instance()->SwitchTeam(other);
        QVERIFY(!popup()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tree()->TeamId() == other && tree()->topLevelItemCount() > 0, 15000);
        HeadWidget::instance()->OnQuickChattAction();
        QTRY_VERIFY(popup()->isVisible());
        QApplication::setActiveWindow(popup());
        QVERIFY(QTest::qWaitForWindowActive(popup()));
        const bool found = search(QStringLiteral("an"));
        QVector<qint64> foreign;
        for (int i = 0; i < results()->count(); ++i) {
            const QuickChatListItem* item = QuickChatListItem::From(results()->item(i));
            // Favourites span the teams: they come with their group path.
            if (!item || !item->path.isEmpty())
                continue;
            const qint64 team
                = item->kind == QuickChatListItem::Room ? item->room.team : item->user.teamIndex;
            if (team != other)
                foreign.append(item->kind == QuickChatListItem::Room ? item->room.room : item->user.index);
        }
        popup()->HideAndReset();
        MainWindow::instance()->SwitchTeam(team_);
        QTRY_VERIFY_WITH_TIMEOUT(tree()->TeamId() == team_ && tree()->topLevelItemCount() > 0, 15000);
        QVERIFY(views);
        views->OnSelectView(1);
        QVERIFY(found);
        QVERIFY2(foreign.isEmpty(),
                 qPrintable(QStringLiteral("%1 rows of the other team").arg(foreign.size())));
    }

    // The whole sign-out (the organisation tree and cache cleared too) while
    // the search waits: the search lists nothing and the pop-up goes.
    void signOutDuringTheSearch()
    {
        delaySearch();
        QPointer<QuickChatWidget> old(popup());
        bool signedOutWhileSearching = false;
        QTimer::singleShot(200, this, [&] {
            signedOutWhileSearching = old && old->Searching();
            MainWindow::instance()->ClearSession();
        });
        QTest::keyClicks(input(), QStringLiteral("na"));
        QTest::keyClick(input(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), 15000);
        QVERIFY(signedOutWhileSearching);
        QVERIFY(!MainWindow::SignedIn());
        QVERIFY(!QuickChatWidget::existingInstance());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestQuickChat)
#include "tst_quickchat.moc"

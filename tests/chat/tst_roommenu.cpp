// The room side panel of a chat window against the demo service: which
// buttons a room type shows, the member list (the user first, the others by
// name, a member without a record fetched once the list rests), where the
// panel hangs from the menu button, the leave question (no, no choice, the
// panel kept open while it is up) and a click on a member's picture.

#include "ChatWindowKit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "chat/RoomMenuWidget.h"
#include "chat/UserListItemDelegate.h"
#include "chat/UserListWidget.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace chatwin;

// Each test function, and each data row, gets its own run of the demo service and its own window:
// init starts the service, the test opens a window through open() and the panel through
// openPanel(), and cleanup takes both down.
class TestRoomMenu : public QObject
{
    Q_OBJECT

    DemoChat chat_;
    // Turns null when the window is destroyed, so a test may delete the window itself and the
    // delete in cleanup() then does nothing.
    QPointer<ChattingDlg> dlg_;

    // A room of the demo account and the given team members.
    ChattingDlg* open(const QVector<qint64>& others, int state = 1, const QString& name = QString())
    {
        // The state is changed in the local copy of the row that the window gets, which is how a
        // test opens a room in state 0.
        const qint64 room = chat_.makeRoom(others, name);
        room_item_info row = chat_.row(room);
        row.state = state;
        dlg_ = openWindow(row);
        return dlg_;
    }

    // Goes through the menu button's handler, which also closes an open panel, so call it once per
    // window. It does not wait for the panel to be on screen; a test that clicks in the panel by
    // position waits for that itself.
    RoomMenuWidget* openPanel()
    {
        if (!dlg_)
            return nullptr;
        dlg_->OnMenuButtonClicked();
        return dlg_->RoomMenu();
    }

    // Team members other than the demo account and the colleague.
    QVector<qint64> members(int count)
    {
        // Up to count ids in the store's order, fewer if the team is smaller. A count of zero or
        // below gives an empty list, which buttonsByRoomType relies on.
        QVector<qint64> ids;
        for (const DemoUser& user : chat_.store().members(chat_.team)) {
            if (user.index != chat_.me && user.index != chat_.colleague && ids.size() < count)
                ids << user.index;
        }
        return ids;
    }

private slots:
    void initTestCase() { initApp(this); }

    void init() { QVERIFY(chat_.start()); }

    void cleanup()
    {
        // The window goes first and pending deferred deletions are run next, so that nothing
        // belonging to it is still alive when the service stops.
        delete dlg_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        chat_.stop();
        // The configuration is shared by the whole process; without the reset, a row that turned a
        // flag on would change the buttons in later tests.
        AppConfig::instance()->useBackup = false;
        AppConfig::instance()->exitOneToOneRoom = false;
    }

    void buttonsByRoomType_data()
    {
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("useBackup");
        QTest::addColumn<bool>("exitOneToOne");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("outText"); // the panel's source text
        // f file, a alert, r rename, i invite, n new, b backup, x banish, o out
        QTest::newRow("own room") << 0 << 1 << false << false << "far"
                                  << "";
        QTest::newRow("own room, backup on") << 0 << 1 << true << false << "farb"
                                             << "";
        QTest::newRow("one-to-one") << 1 << 1 << false << false << "fario"
                                    << "Hide";
        QTest::newRow("one-to-one, leaving allowed") << 1 << 1 << false << true << "fario"
                                                     << "Exit";
        QTest::newRow("group of three") << 2 << 1 << false << false << "farinxo"
                                        << "Exit";
        QTest::newRow("group of three, backup on") << 2 << 1 << true << false << "farinbxo"
                                                   << "Exit";
        // State 0 with the same members as the plain group of three: only the new button (n) goes,
        // and the out button stays.
        QTest::newRow("group the user left") << 2 << 0 << false << false << "farixo"
                                             << "Exit";
    }

    void buttonsByRoomType()
    {
        QFETCH(int, others);
        QFETCH(int, state);
        QFETCH(bool, useBackup);
        QFETCH(bool, exitOneToOne);
        QFETCH(QString, shown);
        QFETCH(QString, outText);
        // Set before the window and the panel exist, so both are built with the row's values.
        AppConfig::instance()->useBackup = useBackup;
        AppConfig::instance()->exitOneToOneRoom = exitOneToOne;
        QVector<qint64> ids;
        if (others >= 1)
            ids << chat_.colleague;
        // With others at 2 this adds one member to the colleague; at 1 it asks for 0 and at 0 for
        // -1, both of which add nothing.
        ids += members(others - 1);
        QVERIFY(open(ids, state));
        RoomMenuWidget* panel = openPanel();
        QVERIFY(panel);
        // The order here is the order of the letters in the "shown" column, so a button added or
        // moved here needs the same change in the rows. With f, a, r and b visible the result is
        // "farb".
        const QVector<QPair<QChar, QPushButton*>> buttons {
            { 'f', panel->FileButton() },   { 'a', panel->AlertButton() }, { 'r', panel->NameButton() },
            { 'i', panel->InviteButton() }, { 'n', panel->NewButton() },   { 'b', panel->BackupButton() },
            { 'x', panel->BanishButton() }, { 'o', panel->OutButton() },
        };
        QString visible;
        for (const auto& b : buttons) {
            // Asks whether the button would show if the panel did, so the result does not depend
            // on the panel being on screen yet.
            if (b.second->isVisibleTo(panel))
                visible += b.first;
        }
        QCOMPARE(visible, shown);
        if (!outText.isEmpty())
            QCOMPARE(panel->OutButton()->text(), RoomMenuWidget::tr(outText.toUtf8().constData()));
        if (others == 0)
            QCOMPARE(panel->ListedUsers(), QVector<qint64> { chat_.me });
    }

    // Enlarged (Text size 150 %, 144 dpi), each button shows its own cell of
    // the strip: the part of the scaled strip at the scaled offsets, not one
    // cut at the offsets of the 96-dpi design from the scaled image.
    void iconsAtScaleAreTheScaledStripsCells_data()
    {
        QTest::addColumn<QChar>("button");
        QTest::addColumn<QString>("strip");
        // The cell in the strip's own pixels; the bell's is the one its state shows.
        QTest::addColumn<QRect>("cell");
        const QString menu = QStringLiteral("btn_chat_room_menu.png");
        QTest::newRow("file box") << QChar('f') << menu << QRect(0, 0, 30, 30);
        // The empty cell is a placeholder: which bell is painted depends on the room's
        // notification flag, known only once the room is open.
        QTest::newRow("notifications") << QChar('a') << menu << QRect();
        QTest::newRow("rename") << QChar('r') << menu << QRect(93, 0, 30, 30);
        QTest::newRow("invite") << QChar('i') << QStringLiteral("btn_chat_invitation.png") << QRect(0, 0, 40, 40);
    }

    void iconsAtScaleAreTheScaledStripsCells()
    {
        QFETCH(QChar, button);
        QFETCH(QString, strip);
        QFETCH(QRect, cell);
        SetDpiScaleFactor(1.5f);
        // QVERIFY returns from the function when it fails, so the factor is put back by a guard;
        // otherwise later tests would run enlarged.
        const auto restore = qScopeGuard([] { SetDpiScaleFactor(1.0f); });
        QVERIFY(open({ chat_.colleague, members(1).first() }));
        RoomMenuWidget* panel = openPanel();
        QVERIFY(panel);
        QPushButton* shown = button == 'f' ? panel->FileButton()
            : button == 'a'               ? panel->AlertButton()
            : button == 'r'               ? panel->NameButton()
                                          : panel->InviteButton();
        QVERIFY(shown->isVisibleTo(panel));
        if (button == 'a')
            cell = GroupInfoCache::instance()->GetFlag(dlg_->RoomItem().room) ? QRect(31, 0, 30, 30)
                                                                               : QRect(62, 0, 30, 30);
        // The strip as the skin scales it, and the cell's place in it.
        const QImage own(QStringLiteral(":/Zentro/image/") + strip);
        // Also keeps the two divisions below from dividing by a width or height of zero.
        QVERIFY(!own.isNull());
        const QImage scaled = ResourcePixmap(strip).toImage();
        // The factors are measured from the two images instead of taken as 1.5, since a scaled
        // size is rounded to whole pixels. At exactly 1.5 the rename cell (93, 0, 30, 30) becomes
        // (140, 0, 45, 45), while a cut at 93 would land in another part of the strip.
        const qreal sx = qreal(scaled.width()) / own.width();
        const qreal sy = qreal(scaled.height()) / own.height();
        const QRect part(qRound(cell.x() * sx), qRound(cell.y() * sy), qRound(cell.width() * sx),
                         qRound(cell.height() * sy));
        // Where the button paints its picture (PaintStripButton, PaintInviteButton).
        const QImage painted = shown->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The invite picture sits 10 pixels from the left and is centred vertically; the others
        // are centred horizontally, 10 pixels from the top. The 10 is not scaled.
        const QPoint at = button == 'i' ? QPoint(10, (painted.height() - part.height()) / 2)
                                        : QPoint((painted.width() - part.width()) / 2, 10);
        QImage expected(part.size(), QImage::Format_ARGB32);
        // Transparent pixels of the cell must blend with the same background as in the grabbed
        // button, so the colour is taken from a corner the picture does not reach.
        expected.fill(painted.pixelColor(1, 1));
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&expected);
            painter.drawImage(0, 0, scaled.copy(part));
        }
        double difference = 0;
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                const QColor a = painted.pixelColor(at + QPoint(x, y));
                const QColor b = expected.pixelColor(x, y);
                difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            }
        }
        // The mean of a channel's difference: a scaled cell and the scaled
        // strip's cell differ at their edges only.
        difference /= 3.0 * part.width() * part.height();
        QVERIFY2(difference < 4.0, qPrintable(QStringLiteral("the picture differs by %1 a channel").arg(difference)));
    }

    void membersStartWithTheUserThenByName()
    {
        const QVector<qint64> ids = members(4);
        QCOMPARE(ids.size(), 4);
        // Case-sensitive order: upper-case letters before lower-case ones.
        addUser(ids[0], QStringLiteral("zoe"), chat_.team);
        addUser(ids[1], QStringLiteral("Anna"), chat_.team);
        addUser(ids[2], QStringLiteral("Zed"), chat_.team);
        addUser(ids[3], QStringLiteral("anna"), chat_.team);
        QVERIFY(open({ ids[0], ids[1], ids[2], ids[3] }));
        RoomMenuWidget* panel = openPanel();
        QVERIFY(panel);
        // By character code the names run Anna, Zed, anna, zoe. Ignoring case would put anna
        // before Zed, so this order tells the two ways of sorting apart.
        QCOMPARE(panel->ListedUsers(), (QVector<qint64> { chat_.me, ids[1], ids[2], ids[3], ids[0] }));
        // A member change while the panel is open reaches it.
        room_item_info update = dlg_->RoomItem();
        // Given out of name order and without the user: the panel has to sort again and still put
        // the user first.
        update.users = { ids[3], ids[2] };
        // The update is a full copy of the room's row; the mask marks the member list as the part
        // that changed.
        update.update_mask = ROOM_FIELD_USERS;
        dlg_->ApplyRoomUpdate(update);
        QCOMPARE(panel->ListedUsers(), (QVector<qint64> { chat_.me, ids[2], ids[3] }));
    }

    void memberWithoutRecordIsFetchedAtRest()
    {
        const QVector<qint64> ids = members(1);
        // A named room: its header asks for no member records.
        QVERIFY(open({ chat_.colleague, ids[0] }, 1, QStringLiteral("Named")));
        // Only the user and the colleague are known when the panel opens; the
        // title's own fetch of the names is let in first.
        const bool titleFetched = QTest::qWaitFor(
            [&]() {
                return TeamPool::instance()->FindUser(quint64(chat_.team), quint64(ids[0]), 0) != nullptr;
            },
            5000);
        // Either outcome will do, so the result is not checked. The wait only keeps a late answer
        // from putting the record back after the pool is cleared.
        Q_UNUSED(titleFetched)
        TeamPool::instance()->ClearAll();
        // Clearing the pool dropped the user and the colleague too. Both are put back, which
        // leaves ids[0] as the one member without a record.
        DemoUser me;
        chat_.store().user(chat_.me, &me);
        signIn(chat_.me, me.name, chat_.team);
        addUser(chat_.colleague, QStringLiteral("Colleague"), chat_.team);
        // Counting starts after the title's fetch, so the single request expected below is the
        // panel's own.
        QVERIFY(testkit::startCounting(*chat_.session.service));
        // Tall enough for every member row to be in sight.
        dlg_->resize(dlg_->width(), 700);
        RoomMenuWidget* panel = openPanel();
        QVERIFY(panel);
        QCOMPARE(panel->ListedUsers().size(), 3);
        // The member is listed at once although the record is missing; opening the panel does not
        // wait for the fetch.
        QVERIFY(!TeamPool::instance()->FindUser(quint64(chat_.team), quint64(ids[0]), 0));
        QPointer<RoomMenuWidget> alive = panel;
        // The wait also ends if the panel is destroyed, and the next check then reports that
        // instead of a missing request.
        QTRY_VERIFY_WITH_TIMEOUT(
            chat_.requests("GET", QStringLiteral("/v3/team/{team}/users")) >= 1 || !alive, 10000);
        QVERIFY(alive);
        QCOMPARE(chat_.requests("GET", QStringLiteral("/v3/team/{team}/users")), 1);
        const TestRequest request
            = chat_.session.service->requests("GET", QStringLiteral("/v3/team/{team}/users")).first();
        const QString asked = QUrl::fromPercentEncoding(request.rawQuery);
        QVERIFY2(asked.contains(QString::number(ids[0])), qPrintable(asked));
        DemoUser stranger;
        chat_.store().user(ids[0], &stranger);
        // The name has to be the one in the service's store, which this test never put into the
        // pool itself.
        QTRY_COMPARE_WITH_TIMEOUT(TeamPool::instance()->GetUserName(quint64(chat_.team), quint64(ids[0])),
                                  stranger.name, 10000);
    }

    void panelHangsFromTheMenuButtonAndTheSecondClickClosesIt()
    {
        QVERIFY(open({ chat_.colleague }));
        QSkinButton* button = dlg_->OptionButton();
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<RoomMenuWidget> panel = dlg_->RoomMenu();
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QCOMPARE(panel->height(), dlg_->height() - 100);
        const QPoint corner = button->mapToGlobal(QPoint(0, 0));
        const QRect frame = panel->geometry();
        // QRect::right() is the last column inside the rectangle. A button at x 500 and 30 wide
        // covers 500 to 529, so the panel ends at 530, one pixel beyond it. Vertically the panel's
        // first row lies on the button's last one.
        QCOMPARE(frame.right(), corner.x() + button->width());
        QCOMPARE(frame.top(), corner.y() + button->height() - 1);
        QTest::mouseClick(button, Qt::LeftButton);
        // The panel must be destroyed, not just hidden, and that may happen only after the click
        // has returned.
        QTRY_VERIFY_WITH_TIMEOUT(!panel, 5000);
        QVERIFY(!dlg_->RoomMenu());
    }

    void panelGoesWithItsWindow()
    {
        QVERIFY(open({ chat_.colleague }));
        QPointer<RoomMenuWidget> panel = openPanel();
        QVERIFY(panel);
        delete dlg_.data();
        QTRY_VERIFY_WITH_TIMEOUT(!panel, 5000);
    }

    void leaveQuestionWithoutYesOnlyClosesThePanel_data()
    {
        QTest::addColumn<bool>("answerNo");
        QTest::newRow("no") << true;
        QTest::newRow("closed without a choice") << false;
    }

    void leaveQuestionWithoutYesOnlyClosesThePanel()
    {
        QFETCH(bool, answerNo);
        QVERIFY(open({ chat_.colleague, members(1).first() }));
        QPointer<RoomMenuWidget> panel = openPanel();
        QVERIFY(panel);
        bool openWhileAsked = false;
        // Queued before the click because the click does not return until the question is
        // answered; the timer fires in the message box's own event loop. The captured locals are
        // still alive then.
        QTimer::singleShot(0, this, [&]() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<MsgBox*>(QApplication::activeModalWidget()), 10000);
            auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
            openWhileAsked = panel && panel->isVisible() && panel->modalOpen;
            if (answerNo)
                box->Button(QMessageBox::No)->click();
            else
                box->close();
        });
        QTest::mouseClick(panel->OutButton(), Qt::LeftButton);
        // Stays false if no question came up, so this also proves that the box was shown.
        QVERIFY(openWhileAsked);
        QCOMPARE(
            MsgBox::ShownBoxes().last().text,
            RoomMenuWidget::tr("change to the exit room and conversations are not deleted.\nDo you exit the "
                               "chatting room?"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel, 5000);
        // A count of zero means something only after a request under way has had time to arrive.
        QVERIFY(chat_.settle());
        QCOMPARE(chat_.requests("DELETE", QStringLiteral("/v3/room/{room}")), 0);
        QVERIFY(dlg_->isVisible());
    }

    void clickOnMemberPictureAsksForProfile()
    {
        QVERIFY(open({ chat_.colleague }));
        RoomMenuWidget* panel = openPanel();
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        UserListWidget* list = panel->UserList();
        QCOMPARE(list->count(), 2);
        // Cuts the window off from the signal, so the click is only recorded by the spy and the
        // window does not act on it.
        disconnect(panel, &RoomMenuWidget::sig_ShowProfile, dlg_, nullptr);
        QSignalSpy spy(panel, &RoomMenuWidget::sig_ShowProfile);
        // Row 0 is the user, so row 1 is the colleague.
        const QRect row = list->visualItemRect(list->item(1));
        // Beside the picture nothing is asked.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(row.center().x(), row.center().y()));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          UserListItemDelegate::AvatarRect(row).center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toLongLong(), chat_.colleague);
        QVERIFY(!panel->modalOpen);
    }
};

ZENTRO_TEST_MAIN(TestRoomMenu)
#include "tst_roommenu.moc"

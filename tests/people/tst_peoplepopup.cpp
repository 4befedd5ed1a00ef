// The people pop-up and its lists: what each setter makes of the rows and
// tabs, the first show, the name search with group headers, avatar clicks
// opening one profile, the avatar requests of the rows in view, and the row
// geometry and cursor of the people list.

#include "TestMain.h"
#include "TreeTestKit.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "people/ProfileDlg.h"
#include "pickers/PeopleDetailView.h"
#include "pickers/PeopleListItem.h"
#include "pickers/PeopleListItemDelegate.h"
#include "pickers/PeopleListWidget.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace treekit;

namespace {

// The ids shared by the fixture and the tests: popup() opens its view for kTeam, member() stamps
// its rows with it, and initTestCase() stores the users under it. kMe lies outside the 901 to 904
// range given to kNames, so the signed-in user is never one of the named colleagues.
constexpr qint64 kTeam = 9;
constexpr qint64 kDepartment = 90;
constexpr qint64 kMe = 900;

// Users 901.. by these names; the ids run against the names' order.
const QStringList kNames { QStringLiteral("Dora"), QStringLiteral("Carl"), QStringLiteral("Bea"),
                           QStringLiteral("Abe") };

// Input for SetUserList(). The time goes into created, and the setter copies it to the row's time
// only when called with its last argument true.
people_info person(qint64 user, qint64 time)
{
    people_info p;
    p.user = user;
    p.created = time;
    return p;
}

// Input for the two note setters. A time left at 0 means it did not happen: noteUser(904) has
// neither read nor retrieved, while noteUser(902, 0, 77) retrieved without reading.
note_user_info noteUser(qint64 user, qint64 read = 0, qint64 retrieved = 0)
{
    note_user_info u;
    u.user = user;
    u.readtime = read;
    u.retrievetime = retrieved;
    return u;
}

// Sets no user id. Its group_text is the same text the member() rows below it carry, and tests put
// a header directly before its members.
people_row_info header(const QString& text)
{
    people_row_info row;
    row.is_header = 1;
    row.group_text = text;
    return row;
}

people_row_info member(qint64 user, const QString& group)
{
    people_row_info row;
    row.team_id = kTeam;
    row.user_id = user;
    row.group_text = group;
    return row;
}

// Reads the entry lists a setter filled, which exist before the pop-up is shown; shownRows() reads
// the widget's rows instead and needs a shown pop-up.
QVector<qint64> usersOf(const QList<people_row_info>& rows)
{
    QVector<qint64> users;
    for (const people_row_info& row : rows)
        users << row.user_id;
    return users;
}

// The rows a list shows, as user ids (a header as -1).
QVector<qint64> shownRows(PeopleListWidget* list)
{
    QVector<qint64> rows;
    for (int i = 0; i < list->count(); ++i) {
        // Items that are no PeopleListItem and hidden rows are both left out, so the result holds
        // whether a filter hides rows or takes them out.
        const PeopleListItem* row = PeopleListItem::From(list->item(i));
        if (row && !row->isHidden())
            rows << (row->info.is_header ? -1 : row->info.user_id);
    }
    return rows;
}

// The address stored as the user's profile_image. Tests build it again and pass it through
// PixPool::ResizedImageUrl() to get the address they expect in photos_.
QString photoOf(qint64 user)
{
    return QStringLiteral("/photos/%1.jpg").arg(user);
}

} // namespace

// Each slot builds its own pop-up, but the picture pool, the profile dialogs of HeadWidget, the
// text scale and the translator are shared by the whole process. init() and cleanup() reset the
// first two; a test that changes the others must put them back itself.
class TestPeoplePopup : public QObject
{
    Q_OBJECT
    QStringList photos_;
    // Runs once, from inside the next picture fetch, so that a test can act while a load is under
    // way. The fetch clears it before calling it.
    std::function<void()> onFetch_;
    // A member because QCoreApplication does not take ownership of an installed translator, and
    // because dateShowsWhole() takes this one out and puts it back.
    QTranslator english_;

    // Owned by the caller, so the view goes at the end of the test, or earlier with reset().
    // Signals must not be emitted through a saved list pointer after that.
    static std::unique_ptr<PeopleDetailView> popup() { return std::make_unique<PeopleDetailView>(kTeam); }

    // setText() replaces what an earlier search left, where key clicks would add to it. The Return
    // key starts the search; changed text alone does not.
    static void search(PeopleDetailView* view, const QString& text)
    {
        view->SearchField()->setText(text);
        QTest::keyClick(view->SearchField(), Qt::Key_Return);
    }

    static QModelIndex indexOf(PeopleListWidget* list, int row) { return list->model()->index(row, 0); }

    // Takes the position from the same painter that lays out the row, so it follows changes in
    // geometry. The click goes to the viewport because item views receive their mouse events
    // there, and the rectangle is in viewport coordinates.
    static void clickAvatar(PeopleListWidget* list, int row)
    {
        const QRect avatar = list->Painter()->AvatarRect(indexOf(list, row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, avatar.center());
    }

private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources; the ":/" path of the next line can only be read
        // after this.
        Q_INIT_RESOURCE(zentro);
        QVERIFY(english_.load(QStringLiteral(":/Zentro/Zentro_en.qm")));
        QCoreApplication::installTranslator(&english_);
        startDemoUserTreeTests(this);
        addTeam(kTeam, QStringLiteral("Popups"));
        store(department(kTeam, kDepartment, 0, QStringLiteral("Harbour")));
        for (int i = 0; i < kNames.size(); ++i) {
            // Index and id run together: i = 0 gives 901 Dora and i = 3 gives 904 Abe. Order by id
            // is therefore the reverse of order by name, and a test can tell the two apart.
            user_info u = colleague(kTeam, 901 + i, kDepartment, kNames[i]);
            u.profile_image = photoOf(901 + i);
            store(u);
        }
        // Stored without a photo address here, unlike the named colleagues.
        store(colleague(kTeam, kMe, kDepartment, QStringLiteral("Me")));
        signInAs(kMe, { kTeam });
        // The photos asked for, never downloaded.
        PixPool::SetProfileFetch([this](Zentroapi*, const QString& address) {
            // Recorded before the hook runs, so requests made from within the hook come after this
            // one.
            photos_ << address;
            // The hook is copied and cleared before the call. A fetch started from within it would
            // otherwise run it again without end, and clearing the member during its own call
            // would destroy the running function.
            if (onFetch_) {
                auto again = onFetch_;
                onFetch_ = nullptr;
                again();
            }
            return false;
        });
    }

    // The fetch function captures this, so it must leave the pool before the test object is
    // destroyed.
    void cleanupTestCase() { PixPool::SetProfileFetch(nullptr); }

    // The pool does not ask twice for a picture it knows, so a photo requested in one test would
    // be missing from photos_ in the next unless the pool is emptied as well.
    void init()
    {
        photos_.clear();
        PixPool::Instance()->Clear();
    }

    // Dialogs may only disappear once the event loop runs, hence the retrying check.
    // avatarClickOpensOneProfile() counts the open dialogs from zero and depends on this.
    void cleanup()
    {
        HeadWidget::instance()->CloseProfileDlgs();
        QTRY_VERIFY(HeadWidget::instance()->ProfileDlgs().isEmpty());
    }

    // ---- filling

    void setUserListKeepsOrderAndTimeWhenAsked_data()
    {
        QTest::addColumn<bool>("withTime");
        QTest::newRow("readers with times") << true;
        QTest::newRow("likers without") << false;
    }

    void setUserListKeepsOrderAndTimeWhenAsked()
    {
        QFETCH(bool, withTime);
        auto view = popup();
        // 903 before 901 is neither id order nor rising time order, so sorting by either would
        // show up in the comparison below.
        view->SetUserList({ person(903, 30), person(901, 10) }, { person(902, 20) }, withTime);
        QCOMPARE(usersOf(view->FirstEntries()), (QVector<qint64> { 903, 901 }));
        QCOMPARE(usersOf(view->SecondEntries()), (QVector<qint64> { 902 }));
        // For 903 that is 30 when times are asked for; otherwise the created value is dropped and
        // the row keeps 0.
        QCOMPARE(view->FirstEntries()[0].time, withTime ? 30 : 0);
        QCOMPARE(view->SecondEntries()[0].time, withTime ? 20 : 0);
        QCOMPARE(view->FirstEntries()[0].team_id, kTeam);
    }

    // The input has a read time of 50 and a retrieve time of 60, and both are dropped:
    // SetNoteUsers() takes the users alone. SetNoteReadLists() is the setter that turns these
    // times into row fields.
    void noteUsersCarryNoTime()
    {
        auto view = popup();
        view->SetNoteUsers({ noteUser(902, 50, 60) }, { noteUser(903, 70) });
        QCOMPARE(usersOf(view->FirstEntries()), (QVector<qint64> { 902 }));
        QCOMPARE(usersOf(view->SecondEntries()), (QVector<qint64> { 903 }));
        QCOMPARE(view->FirstEntries()[0].time, 0);
        QCOMPARE(view->FirstEntries()[0].retrieved, 0);
    }

    void noteReadListsSortNonReadersAndMarkRetrieved()
    {
        auto view = popup();
        // An unknown user sorts after the known ones.
        view->SetNoteReadLists({ noteUser(903, 40), noteUser(901, 30) },
                               { noteUser(99999), noteUser(901 + 0), noteUser(902, 0, 77), noteUser(904) });
        // Readers keep the order given. User 901 is passed in both arguments and stays in both
        // lists, as neither list is filtered by the other.
        QCOMPARE(usersOf(view->FirstEntries()), (QVector<qint64> { 903, 901 }));
        QCOMPARE(view->FirstEntries()[0].time, 40);
        // Abe, Carl, Dora by name, then the unknown.
        QCOMPARE(usersOf(view->SecondEntries()), (QVector<qint64> { 904, 902, 901, 99999 }));
        // Carl's retrieve time of 77 becomes the row's time, and retrieved is set to 1 so that the
        // time is not taken for a read time. Abe before him has no retrieve time and keeps
        // retrieved at 0.
        const people_row_info& carl = view->SecondEntries()[1];
        QCOMPARE(carl.time, 77);
        QCOMPARE(carl.retrieved, 1);
        QCOMPARE(view->SecondEntries()[0].retrieved, 0);
    }

    // The eight uses as the openers set them up: which list is shown, tabs or not.
    void usesShowTheirListAndTabs_data()
    {
        // A tab of -1 means that SetCurrentTab() is not called at all, which must end up the same
        // as tab 0.
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("tabsShown");
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<bool>("secondChecked");
        QTest::newRow("schedule attendees, one list") << 0 << false << true << false;
        QTest::newRow("to-do managers, one list") << 0 << false << true << false;
        QTest::newRow("note recipients, one list") << -1 << false << true << false;
        QTest::newRow("cc, one list") << -1 << false << true << false;
        // The one case that needs both calls to work together: with tab 1 chosen and the tabs
        // hidden, the second list is still the one on view.
        QTest::newRow("bcc asked for") << 1 << true << false << true;
        QTest::newRow("note readers") << 0 << true << true << false;
        QTest::newRow("post readers") << 0 << true << true << false;
        QTest::newRow("vote participants") << 0 << true << true << false;
    }

    void usesShowTheirListAndTabs()
    {
        QFETCH(int, tab);
        QFETCH(bool, tabsShown);
        QFETCH(bool, firstShown);
        QFETCH(bool, secondChecked);
        auto view = popup();
        // One person in each list, so the row counts below show that both lists are filled, the
        // one out of view too.
        view->SetUserList({ person(901, 0) }, { person(902, 0) }, false);
        view->SetFirstTabText(QStringLiteral("Read (1)"));
        view->SetSecondTabText(QStringLiteral("Unread (1)"));
        if (tab >= 0)
            view->SetCurrentTab(tab);
        // Called after the tab is chosen: hiding the tabs must leave the chosen tab as it is.
        if (!tabsShown)
            view->SetViewMode(false);
        view->setWindowTitle(QStringLiteral("People"));
        // Nothing is a row before the first show.
        QCOMPARE(view->FirstList()->count(), 0);
        view->show();
        // The rows are made by the first show, so the counts are read only after the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(view->FirstList()->count(), 1);
        QCOMPARE(view->SecondList()->count(), 1);
        QCOMPARE(view->TabHeader()->isVisible(), tabsShown);
        QCOMPARE(view->FirstList()->isVisible(), firstShown);
        // Exactly one of the two lists is visible in each case.
        QCOMPARE(view->SecondList()->isVisible(), !firstShown);
        QCOMPARE(view->SecondButton()->isChecked(), secondChecked);
        QCOMPARE(view->FirstButton()->text(), QStringLiteral("Read (1)"));
        QCOMPARE(view->CurrentTab(), secondChecked ? 1 : 0);
    }

    void formTextsAndTabClicks()
    {
        auto view = popup();
        // The texts a pop-up has before SetFirstTabText() or SetSecondTabText() is called, as they
        // read with english_ installed.
        QCOMPARE(view->FirstButton()->text(), QStringLiteral("Read"));
        QCOMPARE(view->SecondButton()->text(), QStringLiteral("Unread"));
        QCOMPARE(view->SearchField()->guideText, QStringLiteral("Search by name"));
        QVERIFY(!(view->windowFlags() & Qt::WindowContextHelpButtonHint));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY(view->FirstButton()->isChecked());
        QTest::mouseClick(view->SecondButton(), Qt::LeftButton);
        QCOMPARE(view->CurrentTab(), 1);
        QVERIFY(view->SecondList()->isVisible());
        QVERIFY(!view->FirstList()->isVisible());
        // Another tab value is kept and shows nothing else.
        view->SetCurrentTab(5);
        QCOMPARE(view->CurrentTab(), 5);
        // Still checked from the click above: the value 5 changes what CurrentTab() returns, but
        // neither button nor list.
        QVERIFY(view->SecondButton()->isChecked());
    }

    // The rows are built once, by the first show. The hide and second show make sure that a later
    // show does not fill the list again: appending 902 would give a count of 2.
    void settersAfterTheFirstShowChangeNothingShown()
    {
        auto view = popup();
        view->SetUserList({ person(901, 0) }, {}, false);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->SetUserList({ person(902, 0) }, {}, false);
        view->hide();
        view->show();
        QCOMPARE(view->FirstList()->count(), 1);
    }

    // ---- search

    void searchShowsMatchesWithTheirHeaders_data()
    {
        // The expected columns hold what shownRows() returns, so -1 stands for a header. "abe"
        // gives { -1, 904 } in the first list: the "Yes" header and Abe, without Dora and without
        // the "No" group.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QVector<qint64>>("first");
        QTest::addColumn<QVector<qint64>>("second");
        // First list: "Yes" with Dora and Abe, "No" with Bea; second: "Not join" with Carl and Abe.
        QTest::newRow("a voter under both items")
            << QStringLiteral("abe") << QVector<qint64> { -1, 904 } << QVector<qint64> { -1, 904 };
        // The blanks are trimmed and case is ignored, so this finds Carl, 902, in the second list.
        // The first list has no Carl and ends up empty, as a header without a match goes too.
        QTest::newRow("case and blanks")
            << QStringLiteral("  CARL ") << QVector<qint64> {} << QVector<qint64> { -1, 902 };
        QTest::newRow("nobody, headers too")
            << QStringLiteral("zed") << QVector<qint64> {} << QVector<qint64> {};
        // Trimmed, the keyword is empty, which brings back all rows and headers in their first
        // order.
        QTest::newRow("blank shows all") << QStringLiteral("   ") << QVector<qint64> { -1, 901, 904, -1, 903 }
                                         << QVector<qint64> { -1, 902, 904 };
    }

    void searchShowsMatchesWithTheirHeaders()
    {
        QFETCH(QString, keyword);
        QFETCH(QVector<qint64>, first);
        QFETCH(QVector<qint64>, second);
        auto view = popup();
        view->SetEntries({ header(QStringLiteral("Yes")), member(901, QStringLiteral("Yes")),
                           member(904, QStringLiteral("Yes")), header(QStringLiteral("No")),
                           member(903, QStringLiteral("No")) },
                         { header(QStringLiteral("Not join")), member(902, QStringLiteral("Not join")),
                           member(904, QStringLiteral("Not join")) });
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Empties both lists first, so the keyword's search has to bring rows back. A search that
        // only looked at the rows still shown would find nothing here.
        search(view.get(), QStringLiteral("zed"));
        search(view.get(), keyword);
        QCOMPARE(shownRows(view->FirstList()), first);
        QCOMPARE(shownRows(view->SecondList()), second);
        // The painter of each list gets the keyword trimmed but in the case it was typed: "  CARL
        // " arrives as "CARL".
        QCOMPARE(view->FirstList()->Painter()->SearchKeyword(), keyword.trimmed());
        QCOMPARE(view->SecondList()->Painter()->SearchKeyword(), keyword.trimmed());
    }

    void typingAloneDoesNotSearchAndClearingShowsAll()
    {
        auto view = popup();
        view->SetUserList({ person(901, 0), person(902, 0) }, {}, false);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTest::keyClicks(view->SearchField(), QStringLiteral("dora"));
        // Both rows are still there after typing; the filter runs with the Return key that
        // follows.
        QCOMPARE(shownRows(view->FirstList()).size(), 2);
        QTest::keyClick(view->SearchField(), Qt::Key_Return);
        QCOMPARE(shownRows(view->FirstList()), (QVector<qint64> { 901 }));
        // The delete signal is sent once with the text still in the field and once after the field
        // is emptied. The checks look at the end state: all rows back and no keyword left in the
        // painter.
        emit view->SearchField()->sig_deleteClicked();
        view->SearchField()->clear();
        emit view->SearchField()->sig_deleteClicked();
        QCOMPARE(shownRows(view->FirstList()).size(), 2);
        QVERIFY(view->FirstList()->Painter()->SearchKeyword().isEmpty());
    }

    // ---- opening profiles

    void avatarClickOpensOneProfile()
    {
        auto view = popup();
        view->SetEntries({ header(QStringLiteral("Yes")), member(902, QStringLiteral("Yes")) }, {});
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        PeopleListWidget* list = view->FirstList();
        QSignalSpy clicks(list, &PeopleListWidget::sig_UserIconClicked);
        // The name is no avatar.
        const QRect name = list->Painter()->NameRect(indexOf(list, 1));
        // The name starts 10 pixels right of the avatar's right edge, so this point is 15 pixels
        // beyond it and still in the same row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, name.topLeft() + QPoint(5, 5));
        QCOMPARE(clicks.count(), 0);
        // A header's avatar square is reported, and opens nobody.
        clickAvatar(list, 0);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(HeadWidget::instance()->ProfileDlgs().isEmpty());
        clickAvatar(list, 1);
        QCOMPARE(HeadWidget::instance()->ProfileDlgs().size(), 1);
        // A QPointer turns null when its dialog is destroyed. With the count still 1 after the
        // second click, the last check tells a kept dialog from one that was closed and opened
        // anew.
        QPointer<ProfileDlg> shown = HeadWidget::instance()->ProfileDlgs().first();
        QCOMPARE(shown->UserId(), 902);
        QCOMPARE(shown->TeamId(), kTeam);
        // A second click raises the same dialog.
        clickAvatar(list, 1);
        QCOMPARE(HeadWidget::instance()->ProfileDlgs().size(), 1);
        QVERIFY(shown);
    }

    void pointerTurnsToHandOverTheAvatarOnly()
    {
        auto view = popup();
        view->SetUserList({ person(901, 0) }, {}, false);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        PeopleListWidget* list = view->FirstList();
        const QRect avatar = list->Painter()->AvatarRect(indexOf(list, 0));
        QTest::mouseMove(list->viewport(), avatar.center());
        // The cursor changes when the move event is handled, so the shape is polled rather than
        // read at once.
        QTRY_COMPARE(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // The avatar is 40 pixels wide, so this moves 80 to the right of its centre, about 60 past
        // its edge, at the same height and so in the same row.
        QTest::mouseMove(list->viewport(), avatar.center() + QPoint(avatar.width() + 40, 0));
        QTRY_COMPARE(list->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    // ---- avatars of the rows in view

    void rowsInViewRequestTheirAvatarsOnce()
    {
        auto view = popup();
        view->SetUserList({ person(901, 0), person(902, 0), person(903, 0) }, { person(904, 0) }, false);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const QString pic = PixPool::ResizedImageUrl(photoOf(901), 80);
        // The requests follow the show through the event loop. The address asked for is the
        // resized one, not the one stored with the user.
        QTRY_VERIFY(photos_.contains(pic));
        // The list of the current tab only, and each picture once.
        QVERIFY(!photos_.contains(PixPool::ResizedImageUrl(photoOf(904), 80)));
        // Announces the same rows again, as the end of a scroll does. Their pictures have been
        // asked for already, so photos_ must not grow.
        emit view->FirstList()->sig_scrollStop(indexOf(view->FirstList(), 0), QModelIndex());
        QCOMPARE(photos_.count(pic), 1);
        // One request each for 901, 902 and 903; 904 is in the second list, which is not on view.
        QCOMPARE(photos_.size(), 3);
    }

    // A range queued while a load runs waits in its own pop-up: a later
    // pop-up never works through it.
    void aQueuedRangeStaysWithItsPopup()
    {
        auto first = popup();
        first->SetUserList({ person(901, 0), person(902, 0) }, {}, false);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        PeopleListWidget* list = first->FirstList();
        // Both requests of the first show must be in before photos_ is cleared, or a late one
        // would mix with those counted below.
        QTRY_COMPARE(photos_.size(), 2);
        // Makes the pool forget 901 and 902, so that the next range asks for them again.
        PixPool::Instance()->Clear();
        photos_.clear();
        // During the load, an invalid range (which stops the loop) and a valid one.
        onFetch_ = [list] {
            emit list->sig_scrollStop(QModelIndex(), QModelIndex());
            emit list->sig_scrollStop(list->model()->index(1, 0), QModelIndex());
        };
        // Row 0 only. Its fetch runs the hook, which sends two more ranges while this load is
        // still going on. The hook is used up by this, so its list pointer is not touched after
        // first is gone.
        emit list->sig_scrollStop(list->model()->index(0, 0), list->model()->index(0, 0));
        // Only 901 was asked for: the invalid range ended the loop before row 1, and the range for
        // 902 is still queued when the pop-up is destroyed.
        QCOMPARE(photos_, QStringList { PixPool::ResizedImageUrl(photoOf(901), 80) });
        first.reset();

        PixPool::Instance()->Clear();
        photos_.clear();
        auto second = popup();
        second->SetUserList({ person(903, 0) }, {}, false);
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second.get()));
        // An exact comparison: a range left over from the first pop-up would add a further address
        // or take the place of this one.
        QTRY_COMPARE(photos_, QStringList { PixPool::ResizedImageUrl(photoOf(903), 80) });
    }

    // ---- the people list

    void rowHeightsAndGeometry()
    {
        auto view = popup();
        view->SetEntries({ header(QStringLiteral("Yes")), member(901, QStringLiteral("Yes")) }, {});
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        PeopleListWidget* list = view->FirstList();
        const QRect head = list->visualRect(indexOf(list, 0));
        const QRect row = list->visualRect(indexOf(list, 1));
        // Headers and people have different fixed heights, and the delegate has to tell them apart
        // by row.
        QCOMPARE(head.height(), 35);
        QCOMPARE(row.height(), 54);
        QCOMPARE(row.width(), list->viewport()->width());
        const QRect avatar = list->Painter()->AvatarRect(indexOf(list, 1));
        QCOMPARE(avatar, QRect(row.left() + 10, row.top() + 5, 40, 40));
        const QRect name = list->Painter()->NameRect(indexOf(list, 1));
        // QRect::right() is the last pixel inside, so with the avatar from 10 to 49 the name
        // starts at row.left() + 59.
        QCOMPARE(name.left(), avatar.right() + 10);
        // The name box is as wide as the whole row although it starts at 59, so it reaches past
        // the row's right edge.
        QCOMPARE(name.width(), row.width());
        // With a height of 54 the box ends 27 above the row's bottom, which leaves the lower half
        // to the date.
        QCOMPARE(name.bottom(), row.bottom() - row.height() / 2);
        QVERIFY(list->Painter()->AvatarRect(QModelIndex()).isNull());
        // A wider pop-up widens the rows.
        view->resize(view->width() + 60, view->height());
        // The list is laid out again after the resize, possibly some events later, hence the
        // retry.
        QTRY_COMPARE(list->visualRect(indexOf(list, 1)).width(), list->viewport()->width());
    }

    // The own row carries the label, a retrieved row its mark and date: the
    // painted row differs from the same row without them.
    void ownRowAndRetrievedRowPaintTheirMarks()
    {
        auto view = popup();
        people_row_info plain = member(901, QString());
        people_row_info retrieved = plain;
        retrieved.time = 1700000000;
        retrieved.retrieved = 1;
        people_row_info dated = plain;
        dated.time = 1700000000;
        people_row_info mine = member(kMe, QString());
        // The rows by index, as the helpers below use them: 0 plain, 1 retrieved with a time, 2
        // with a time only, 3 the signed-in user.
        view->SetEntries({ plain, retrieved, dated, mine }, {});
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        PeopleListWidget* list = view->FirstList();
        // One picture for all comparisons, cut with the rectangles visualRect() gives in viewport
        // coordinates.
        const QImage shot = list->viewport()->grab().toImage();
        // A strip 78 wide at the right end of the upper half: for a row of 54 it starts 2 below
        // the top and is 25 high. Every row gives the same size, so the pieces can be compared
        // directly.
        auto topRight = [&](int row) {
            const QRect r = list->visualRect(indexOf(list, row));
            return shot.copy(QRect(r.right() - 80, r.top() + 2, 78, r.height() / 2 - 2));
        };
        auto bottomRight = [&](int row) {
            const QRect r = list->visualRect(indexOf(list, row));
            return shot.copy(QRect(r.right() - 120, r.top() + r.height() / 2, 118, r.height() / 2 - 2));
        };
        QVERIFY(topRight(1) != topRight(0));
        // The row with a time but no retrieved flag looks like the plain one here, so the mark
        // checked before comes from the flag and not from the time.
        QVERIFY(topRight(2) == topRight(0));
        // The date is painted in the lower half, so the row with a time must differ from the plain
        // one there.
        QVERIFY(bottomRight(2) != bottomRight(0));
        // "myself" sits right of the name: the own row has green where the plain row has none.
        auto greenIn = [&](int row) {
            const QRect r = list->visualRect(indexOf(list, row));
            for (int y = r.top() + 5; y < r.top() + r.height() / 2; ++y) {
                for (int x = r.left(); x < r.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    // Green has to lead red by more than 40 and blue by more than 20, so grey text
                    // edges, where the three are about equal, do not count.
                    if (c.green() > c.red() + 40 && c.green() > c.blue() + 20)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(greenIn(3));
        // The counter-check: the avatar and name of a plain row hold no such green, so what was
        // found in row 3 belongs to the label.
        QVERIFY(!greenIn(0));
    }

    // A row's date shows whole, its first figure too: it is not cut by a
    // box only as wide as the text's ink.
    void dateShowsWhole_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("source keys") << false;
        QTest::newRow("English") << true;
    }

    void dateShowsWhole()
    {
        QFETCH(bool, english);
        if (!english)
            QCoreApplication::removeTranslator(&english_);
        // Large: the glyphs' bearings are whole pixels.
        AppFont::SetTextScale(200);
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the shared scale and
        // translator are restored by a guard. It is made before the view, which is therefore
        // destroyed first.
        auto restore = qScopeGuard([&] {
            AppFont::SetTextScale(100);
            QCoreApplication::installTranslator(&english_);
        });
        auto view = popup();
        people_row_info dated = member(901, QString());
        // Built from local time, so the text shows 28 December, 18:16 in whatever time zone the
        // test runs.
        dated.time = QDateTime(QDate(2026, 12, 28), QTime(18, 16)).toSecsSinceEpoch();
        view->SetEntries({ dated }, {});
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        PeopleListWidget* list = view->FirstList();
        const QImage shot = list->viewport()->grab().toImage();
        const QRect r = list->visualRect(indexOf(list, 0));
        const QString date = DateTimeText(dated.time);
        // Has to be the font the list paints its dates with, and has to be made after the scale is
        // set; with another size the two texts would not line up.
        const QFont font = AppFont(list->viewport()).SetPointSize(8, true).SetBold(false).ToFont();
        // The same text alone and unclipped, right and bottom where the row has it.
        QImage alone(shot.size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::white);
        // At the list's resolution, which sizes its fonts.
        alone.setDotsPerMeterX(qRound(list->viewport()->logicalDpiX() / 0.0254));
        alone.setDotsPerMeterY(qRound(list->viewport()->logicalDpiY() / 0.0254));
        QPainter painter(&alone);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The insets must match those of the date in the list, or the column compared at the end
        // would be a different part of the text.
        const QPoint corner(r.right() - DpiScaled(15), r.bottom() - DpiScaled(10));
        painter.drawText(QRect(r.topLeft(), corner), Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip,
                         date);
        painter.end();
        const int advance = QFontMetrics(font).horizontalAdvance(date);
        // Limits the search to the row's lower half and to the width of the date plus 3 pixels, so
        // that the avatar and the name are not taken for ink of the date. It never starts left of
        // the row.
        const QRect band(QPoint(qMax(r.left(), corner.x() - advance - 3), r.top() + r.height() / 2),
                         r.bottomRight());
        // Goes column by column from the left and returns the first with a pixel darker than 200
        // on the grey scale, where white is 255. Returns -1 if the band has no ink.
        const auto leftmostInk = [&](const QImage& image) {
            for (int x = band.left(); x <= band.right(); ++x) {
                for (int y = band.top(); y <= band.bottom(); ++y) {
                    if (qGray(image.pixel(x, y)) < 200)
                        return x;
                }
            }
            return -1;
        };
        // The first glyph's leftmost ink, where the text alone has it.
        const int first = leftmostInk(alone);
        // Without ink the column would be -1, outside the image, and the check below would mean
        // nothing.
        QVERIFY(first >= 0);
        // Looks at a single column. If the list cut off the start of the first figure, that column
        // would be blank in the shot although the text drawn alone has ink there.
        const auto inkAt = [&](const QImage& image, int x) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                if (qGray(image.pixel(x, y)) < 200)
                    return true;
            }
            return false;
        };
        QVERIFY(inkAt(shot, first));
    }

    // The readers' pop-up of a note, for docs/screenshots when
    // ZENTRO_PEOPLE_SCREENSHOTS names a folder.
    void readersPicture()
    {
        const QString folder = qEnvironmentVariable("ZENTRO_PEOPLE_SCREENSHOTS");
        // Without the variable the slot is skipped, not failed, so ordinary runs write no file.
        if (folder.isEmpty())
            QSKIP("ZENTRO_PEOPLE_SCREENSHOTS not set");
        PeopleDetailView view(kTeam);
        // The second reader is 3600 seconds, one hour, after the first. The others are sorted by
        // name when shown: Abe, Bea, then Carl with his retrieved mark, although Carl is given
        // before Bea.
        view.SetNoteReadLists({ noteUser(kMe, 1700000000), noteUser(901, 1700003600) },
                              { noteUser(904), noteUser(902, 0, 1700007200), noteUser(903) });
        view.SetFirstTabText(QStringLiteral("Read (2)"));
        view.SetSecondTabText(QStringLiteral("Unread (3)"));
        view.SetCurrentTab(0);
        view.setWindowTitle(QStringLiteral("People who read"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // save() does not create the folder; if it is missing or cannot be written to, it returns
        // false and the test fails.
        QVERIFY(view.grab().save(QDir(folder).filePath(QStringLiteral("people-popup.png"))));
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header; without it the class's meta-object code would be missing at link time.
ZENTRO_TEST_MAIN(TestPeoplePopup)
#include "tst_peoplepopup.moc"

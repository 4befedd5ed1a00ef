// The room list's search. On 10,000 rooms with their member names, the
// search as it runs on every keystroke beside a bare case-insensitive
// QString::contains over the same rooms' titles and member texts made
// beforehand (what any filter must at least do). On 1,000 rooms, one
// keystroke in the search field until its pop-up is painted, beside a bare
// QLineEdit whose keystroke filters a QSortFilterProxyModel over the same
// rows (title and member texts, newest first) with the same hits, shown in
// a QListView. Both are PairedRuns rows; the keystrokes go round "dev" and
// "kim", one letter after the other.

#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "orgtree/QuickChatListWidget.h"
#include "people/MyProfileWidget.h"
#include "widgets/ContextEdit.h"
#include "widgets/RoomMembersText.h"

#include "BareTextModel.h"
#include "PairedRuns.h"

#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kOtherTeam = 2;
constexpr qint64 kMe = 1001;
constexpr int kRooms = 10000;
constexpr int kTypedRooms = 1000;
// Equals the 20 first names times the 20 last names below, so each colleague gets a different full
// name.
constexpr int kColleagues = 400;

const char* const kFirst[]
    = { "Mina",  "Jonas", "Priya", "Lucas",  "Hana", "Omar", "Grace", "Tomas", "Elena",  "Kenji",
        "Sofia", "Mateo", "Aisha", "Daniel", "Yuki", "Noah", "Chloe", "Ravi",  "Isabel", "Ethan" };
const char* const kLast[] = { "Park",     "Weber",   "Natarajan", "Moreau",    "Sato",   "Haddad", "Okafor",
                              "Novak",    "Rossi",   "Tanaka",    "Lindqvist", "Garcia", "Bello",  "Kim",
                              "Yamamoto", "Fischer", "Martin",    "Sharma",    "Costa",  "Brooks" };
const char* const kNames[] = { "Desktop team", "Quarter plan",  "Release crew", "Support requests",
                               "Lab notes",    "Design review", "Lunch",        "Sales North" };

qint64 colleague(int n)
{
    // Wraps any number onto the ids 2000 to 2399, the ones initTestCase adds to the pool for both
    // teams. Room 60 asks for 420 and gets 2020.
    return 2000 + n % kColleagues;
}

// A third one-to-one, most groups of 3 to 14 without a name, some named.
room_item_info roomRow(int i)
{
    room_item_info r;
    // Rooms 9, 19, 29 and so on go to the other team: 1,000 of 10,000. The list holds them too,
    // but the baselines leave them out, so a search that returned them would break the hit counts
    // compared in the tests.
    r.team = i % 10 == 9 ? kOtherTeam : kTeam;
    r.room = 100000 + i;
    r.roomtype = i == 0 ? 0 : i % 3 == 0 ? 1 : 2;
    r.state = i % 25 == 0 ? 0 : 1;
    r.alert = true;
    r.pinstate = i % 500 == 0;
    // Each branch puts at least one user in the room, which the call to first() below relies on.
    if (r.roomtype == 0) {
        r.users = { kMe };
    } else if (r.roomtype == 1) {
        r.users = { colleague(i * 7) };
    } else {
        // Room 1 has 3 + 1 = 4 members: 2013, 2044, 2075 and 2106. As 31 and 400 share no factor,
        // no member comes twice in a room.
        const int members = 3 + i % 12;
        for (int m = 0; m < members; ++m)
            r.users.append(colleague(i * 13 + m * 31));
        // Rooms divisible by 3 never get here, so the named groups are 5, 10, 20, 25 and so on.
        // Room 5 is "Design review 5", room 10 "Release crew 10".
        if (i % 5 == 0)
            r.name = QString::fromLatin1(kNames[i % 8]) + QStringLiteral(" %1").arg(i);
    }
    r.user = r.users.first();
    r.msg = 1 + i;
    r.msgtype = 1;
    r.content = QStringLiteral("Shall we move the review to Thursday?");
    // Times grow with the room number, so rows are appended oldest first and no two are equal,
    // which leaves newest first with a single possible order by time.
    r.created = 1700000000 + i * 37;
    return r;
}

// The keystrokes: the text before, and the letter typed.
struct Keystroke
{
    const char* before;
    char key;
};
const Keystroke kKeystrokes[]
    = { { "", 'd' }, { "d", 'e' }, { "de", 'v' }, { "", 'k' }, { "k", 'i' }, { "ki", 'm' } };

} // namespace

// Times the search on two sizes of list, each against a plain Qt counterpart. Both tests call
// makeList first, as it replaces list_ and refills texts_; makeBareSearch then copies the rows of
// that list. Hit counts are compared before the clock starts, so both sides are known to find the
// same number of rooms.
class BenchRoomSearch : public QObject
{
    Q_OBJECT

    RoomListDlg* list_ = nullptr;
    // The baseline's input: each current-team room's title and all-members
    // text, made once.
    QVector<QPair<QString, QString>> texts_;
    // The keystroke's twin: a search field over a filtered list.
    BareTextModel bareModel_;
    QSortFilterProxyModel bareFilter_;
    // Declared after the model and the proxy, so it is destroyed before them and the view inside
    // never outlives what it shows. It also owns the field and the pop-up, which are kept as plain
    // pointers below.
    std::unique_ptr<QWidget> bareWindow_;
    QLineEdit* bareEdit_ = nullptr;
    QListView* barePopup_ = nullptr;

    int searchRooms(const QString& text) const
    {
        // A fresh vector for each call, so its growth is part of the time measured.
        QVector<room_info> found;
        list_->SearchRooms(text, found);
        return found.size();
    }

    int bareContains(const QString& text) const
    {
        // The || makes one hit of a room whose title and member text both match, so the result
        // counts rooms, not matches.
        int hits = 0;
        for (const auto& t : texts_)
            hits += t.first.contains(text, Qt::CaseInsensitive)
                || t.second.contains(text, Qt::CaseInsensitive);
        return hits;
    }

    void makeList(int rooms)
    {
        // Null on the first call, where delete does nothing. Pointers to the old dialog's field or
        // pop-up are dead after this.
        delete list_;
        list_ = new RoomListDlg;
        list_->resize(350, 760);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        QTRY_VERIFY(!list_->View()->loading);
        for (int i = 0; i < rooms; ++i)
            list_->Model()->AppendRoom(roomRow(i));
        list_->AfterRoomsLoaded(kTeam);
        QCOMPARE(list_->Model()->rowCount(), rooms);
        list_->View()->doItemsLayout();
        texts_.clear();
        for (const room_item_info& r : list_->Model()->Rows()) {
            if (r.team == kTeam)
                texts_.append({ RoomMembersText(r, nullptr), RoomAllMembersText(r.team, r.users) });
        }
    }

    void makeBareSearch()
    {
        // The three lists run in parallel, one entry a room: what is shown, what is searched and
        // what is sorted by. The line break between title and members keeps a typed text from
        // matching across the two.
        QVector<QString> titles;
        QVector<QString> filterTexts;
        QVector<qint64> times;
        for (const room_item_info& r : list_->Model()->Rows()) {
            if (r.team == kTeam) {
                titles.append(RoomMembersText(r, nullptr));
                filterTexts.append(titles.last() + QLatin1Char('\n') + RoomAllMembersText(r.team, r.users));
                times.append(r.created);
            }
        }
        bareModel_.Reset(titles, times, filterTexts);
        bareFilter_.setSourceModel(&bareModel_);
        bareFilter_.setFilterRole(BareTextModel::FilterRole);
        bareFilter_.setFilterCaseSensitivity(Qt::CaseInsensitive);
        bareFilter_.setSortRole(BareTextModel::SortRole);
        bareFilter_.setDynamicSortFilter(true);
        bareFilter_.sort(0, Qt::DescendingOrder);
        // The pop-up floats over the window under the field, as the room list's does.
        bareWindow_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(bareWindow_.get());
        bareEdit_ = new QLineEdit(bareWindow_.get());
        layout->addWidget(bareEdit_);
        layout->addStretch();
        // A child of the window but not in its layout, so the layout neither makes room for it nor
        // overrides the geometry set on each keystroke.
        barePopup_ = new QListView(bareWindow_.get());
        barePopup_->setModel(&bareFilter_);
        // One line a room.
        barePopup_->setUniformItemSizes(true);
        barePopup_->hide();
        connect(bareEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
            // The filter must be set before the row count is read. An empty text lets every row
            // through, so it needs its own test to hide the pop-up.
            bareFilter_.setFilterFixedString(text);
            if (text.isEmpty() || bareFilter_.rowCount() == 0) {
                barePopup_->hide();
                return;
            }
            barePopup_->scrollToTop();
            barePopup_->setCurrentIndex(bareFilter_.index(0, 0));
            barePopup_->setGeometry(
                QRect(bareEdit_->geometry().bottomLeft(), QSize(bareEdit_->width(), 400)));
            barePopup_->show();
            barePopup_->raise();
        });
        bareWindow_->resize(list_->size());
        bareWindow_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bareWindow_.get()));
    }

    // One keystroke and its pop-up painted, the field holding `before` first.
    static double type(QLineEdit* edit, QWidget* popup, const Keystroke& k)
    {
        // Outside the timed part. Within a word the field already holds this text, so nothing
        // changes; going from "dev" to "k" it clears the field first, and that cost is not
        // counted.
        edit->setText(QString::fromLatin1(k.before));
        QCoreApplication::sendPostedEvents();
        return PairedRuns::TimeMs([&] {
            // The key is handled before keyClick returns; work it posted runs in the next call,
            // and repaint() paints at once instead of waiting for the event loop. A hidden pop-up
            // has nothing to paint.
            QTest::keyClick(edit, k.key);
            QCoreApplication::sendPostedEvents();
            if (popup->isVisible())
                popup->repaint();
        });
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("bench@zentro.example"), this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        MainWindow::SetCurrentTeamId(kTeam, false);
        user_info me;
        me.teamIndex = kTeam;
        me.index = kMe;
        me.name = QStringLiteral("Alex Morgan");
        me.is_primary = true;
        HeadWidget::instance()->Form().profileWidget_->SetRecords({ me });
        // Room 0 has this user as its only member, so the pool gets it beside the colleagues.
        TeamPool::instance()->AddUser(me);
        for (qint64 team : { kTeam, kOtherTeam }) {
            for (int u = 0; u < kColleagues; ++u) {
                user_info user;
                user.teamIndex = team;
                user.index = 2000 + u;
                // The first name changes with each colleague, the last name after every 20. For u
                // = 45 that is kFirst[5] and kLast[2]: Omar Natarajan.
                user.name = QStringLiteral("%1 %2").arg(QString::fromLatin1(kFirst[u % 20]),
                                                        QString::fromLatin1(kLast[(u / 20) % 20]));
                user.status = QStringLiteral("approval");
                TeamPool::instance()->AddUser(user);
            }
        }
    }

    void cleanupTestCase()
    {
        delete list_;
        list_ = nullptr;
    }

    void searchOn10000Rooms()
    {
        makeList(kRooms);
        // The same rooms are found either way (left rooms are shown here).
        QCOMPARE(searchRooms(QStringLiteral("de")), bareContains(QStringLiteral("de")));
        // A mix of short texts with many hits, a whole group name, and "zzq", which is in none of
        // the names made here, so the bare side has to look through both texts of every room.
        const QStringList texts { "d", "de", "dev", "k", "ki", "kim", "Release crew", "zzq" };
        int ours = 0;
        int bare = 0;
        PairedRuns runs(QStringLiteral("room search: SearchRooms on 10,000 rooms, beside a bare contains"),
                        QStringLiteral("under 50 ms"));
        // Each side has its own counter, so both go through the texts in the same order from the
        // first one, however the calls are interleaved.
        runs.Run(
            48, [&] { return PairedRuns::TimeMs([&] { searchRooms(texts.at(ours++ % texts.size())); }); },
            [&] { return PairedRuns::TimeMs([&] { bareContains(texts.at(bare++ % texts.size())); }); });
        runs.Report();
    }

    void keystrokeOn1000Rooms()
    {
        makeList(kTypedRooms);
        makeBareSearch();
        // Taken only after makeList, which deletes the dialog that owned the earlier ones.
        ContextEdit* edit = list_->SearchEdit();
        QWidget* popup = list_->SearchList();
        // The same hits on both sides, for every text typed.
        for (const Keystroke& k : kKeystrokes) {
            const QString text = QString::fromLatin1(k.before) + QLatin1Char(k.key);
            // Setting the text runs the bare field's filter before the call returns, so its row
            // count can be compared straight away.
            edit->setText(text);
            bareEdit_->setText(text);
            QCOMPARE(list_->SearchList()->count(), bareFilter_.rowCount());
            QCOMPARE(searchRooms(text), bareFilter_.rowCount());
        }
        int ours = 0;
        int bare = 0;
        const int strokes = int(std::size(kKeystrokes));
        PairedRuns runs(QStringLiteral("room search: one keystroke on 1,000 rooms, pop-up painted, beside a "
                                       "QSortFilterProxyModel"),
                        QStringLiteral("within 1.5x"));
        runs.Run(
            60, [&] { return type(edit, popup, kKeystrokes[ours++ % strokes]); },
            [&] { return type(bareEdit_, barePopup_, kKeystrokes[bare++ % strokes]); });
        runs.Report();
    }
};

QTEST_MAIN(BenchRoomSearch)
#include "bench_roomsearch.moc"

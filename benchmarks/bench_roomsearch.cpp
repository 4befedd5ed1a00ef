// The room list's search on 10,000 rooms with their member names, as it runs
// on every keystroke of the search field, beside a bare case-insensitive
// QString::contains over the same rooms' titles and member texts made
// beforehand (what any filter must at least do).
//
// Both are QBENCHMARK results; under -callgrind they count instructions.
// The lines "FIGURE ..." give the median of 50 hand-timed runs per text
// beside the budget (50 ms), with the load average.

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
#include "people/MyProfileWidget.h"
#include "widgets/RoomMembersText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <algorithm>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kOtherTeam = 2;
constexpr qint64 kMe = 1001;
constexpr int kRooms = 10000;
constexpr int kColleagues = 400;

const char* const kFirst[] = { "Mina", "Jonas", "Priya", "Lucas", "Hana", "Omar", "Grace", "Tomas", "Elena", "Kenji",
                               "Sofia", "Mateo", "Aisha", "Daniel", "Yuki", "Noah", "Chloe", "Ravi", "Isabel",
                               "Ethan" };
const char* const kLast[] = { "Park", "Weber", "Natarajan", "Moreau", "Sato", "Haddad", "Okafor", "Novak", "Rossi",
                              "Tanaka", "Lindqvist", "Garcia", "Bello", "Kim", "Yamamoto", "Fischer", "Martin",
                              "Sharma", "Costa", "Brooks" };
const char* const kNames[] = { "Desktop team", "Quarter plan", "Release crew", "Support requests", "Lab notes",
                               "Design review", "Lunch", "Sales North" };

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

qint64 colleague(int n)
{
    return 2000 + n % kColleagues;
}

// A third one-to-one, most groups of 3 to 14 without a name, some named.
room_item_info roomRow(int i)
{
    room_item_info r;
    r.team = i % 10 == 9 ? kOtherTeam : kTeam;
    r.room = 100000 + i;
    r.roomtype = i == 0 ? 0 : i % 3 == 0 ? 1 : 2;
    r.state = i % 25 == 0 ? 0 : 1;
    r.alert = true;
    r.pinstate = i % 500 == 0;
    if (r.roomtype == 0) {
        r.users = { kMe };
    } else if (r.roomtype == 1) {
        r.users = { colleague(i * 7) };
    } else {
        const int members = 3 + i % 12;
        for (int m = 0; m < members; ++m)
            r.users.append(colleague(i * 13 + m * 31));
        if (i % 5 == 0)
            r.name = QString::fromLatin1(kNames[i % 8]) + QStringLiteral(" %1").arg(i);
    }
    r.user = r.users.first();
    r.msg = 1 + i;
    r.msgtype = 1;
    r.content = QStringLiteral("Shall we move the review to Thursday?");
    r.created = 1700000000 + i * 37;
    return r;
}

template<class F> double medianMs(int runs, F&& run)
{
    QVector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        run();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

class BenchRoomSearch : public QObject
{
    Q_OBJECT

    RoomListDlg* list_ = nullptr;
    // The baseline's input: each current-team room's title and all-members
    // text, made once.
    QVector<QPair<QString, QString>> texts_;

    int searchRooms(const QString& text) const
    {
        QVector<room_info> found;
        list_->SearchRooms(text, found);
        return found.size();
    }

    int bareContains(const QString& text) const
    {
        int hits = 0;
        for (const auto& t : texts_)
            hits += t.first.contains(text, Qt::CaseInsensitive) || t.second.contains(text, Qt::CaseInsensitive);
        return hits;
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
        TeamPool::instance()->AddUser(me);
        for (qint64 team : { kTeam, kOtherTeam }) {
            for (int u = 0; u < kColleagues; ++u) {
                user_info user;
                user.teamIndex = team;
                user.index = 2000 + u;
                user.name = QStringLiteral("%1 %2").arg(QString::fromLatin1(kFirst[u % 20]),
                                                        QString::fromLatin1(kLast[(u / 20) % 20]));
                user.status = QStringLiteral("approval");
                TeamPool::instance()->AddUser(user);
            }
        }
        list_ = new RoomListDlg;
        list_->resize(350, 760);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        QTRY_VERIFY(!list_->View()->loading);
        for (int i = 0; i < kRooms; ++i)
            list_->Model()->AppendRoom(roomRow(i));
        list_->AfterRoomsLoaded(kTeam);
        QCOMPARE(list_->Model()->rowCount(), kRooms);
        list_->View()->doItemsLayout();
        for (const room_item_info& r : list_->Model()->Rows()) {
            if (r.team == kTeam)
                texts_.append({ RoomMembersText(r, nullptr), RoomAllMembersText(r.team, r.users) });
        }
        // The same rooms are found either way (left rooms are shown here).
        QCOMPARE(searchRooms(QStringLiteral("de")), bareContains(QStringLiteral("de")));
    }

    void cleanupTestCase()
    {
        delete list_;
        list_ = nullptr;
    }

    void searchRooms_data()
    {
        QTest::addColumn<QString>("text");
        // Keystrokes of "dev" and "kim", a name and a miss.
        for (const char* text : { "d", "de", "dev", "k", "ki", "kim", "Release crew", "zzq" })
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void searchRooms()
    {
        QFETCH(QString, text);
        QBENCHMARK {
            searchRooms(text);
        }
    }

    void bareContains_data() { searchRooms_data(); }

    void bareContains()
    {
        QFETCH(QString, text);
        QBENCHMARK {
            bareContains(text);
        }
    }

    void figures()
    {
        double worst = 0;
        for (const char* raw : { "d", "de", "dev", "k", "ki", "kim", "Release crew", "zzq" }) {
            const QString text = QString::fromLatin1(raw);
            const double search = medianMs(50, [&] { searchRooms(text); });
            const double bare = medianMs(50, [&] { bareContains(text); });
            worst = std::max(worst, search);
            qInfo("FIGURE SearchRooms \"%s\" on %d rooms: %.3f ms median, bare contains %.3f ms, ratio %.2f "
                  "(%d found)",
                  raw, kRooms, search, bare, bare > 0 ? search / bare : 0.0, searchRooms(text));
        }
        qInfo("FIGURE SearchRooms worst median per keystroke: %.3f ms (budget 50 ms)", worst);
        qInfo("FIGURE load average: %s", qPrintable(loadAverage()));
    }
};

QTEST_MAIN(BenchRoomSearch)
#include "bench_roomsearch.moc"

// The people pop-up over 10,000 non-readers of a note, offscreen: the
// readers' lists set (the non-readers sorted by name) and built at the
// first show, a name search over both lists, and one screen of rows
// painted. Targets: the first two within 2x their bare twins in the same
// run (std::sort of the names and 10,000 items added to a shown
// QListWidget; a setRowHidden pass over 10,000 items with
// QString::contains), the screen within a quarter of a 16 ms frame.

#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "pickers/PeopleListWidget.h"
#include "widgets/SearchEdit.h"

#include "OrgBenchPeople.h"
#include "PairedRuns.h"

#include <QListWidget>
#include <QPixmap>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Fills the shared TeamPool once with a made-up team of 10,000 people, then measures
// PeopleDetailView objects whose second list holds them all. The views are handed user ids without
// names, so the pool is filled before the first view exists. The first two tests give PairedRuns
// one closure for the view and one for a plain QListWidget; each does its setup outside TimeMs and
// returns only the milliseconds of the step under test. The painting test has no twin and sets a
// median against a fixed budget.
constexpr qint64 kTeam = 78;
constexpr qint64 kDepartment = 2;
constexpr int kPeople = 10000;
constexpr qint64 kFirstUser = 200000;
// Lies outside the made-up ids, 200000 to 209999, so the signed-in user is not among the people
// listed.
constexpr qint64 kMe = 99;
constexpr int kPairs = 11;

// A scattered order, so that the sort has work to do.
int scattered(int i)
{
    // 7919 shares no factor with 10,000, so the indexes 0 to 9,999 each come out exactly once: 0,
    // 1, 2, 3 give 0, 7919, 5838, 3757. With a multiplier that shared a factor, some people would
    // be listed twice and others not at all.
    return int((qint64(i) * 7919) % kPeople);
}

void fillPool()
{
    TeamPool* pool = TeamPool::instance();
    pool->ClearAll();
    team_info team;
    team.index = kTeam;
    team.name = QStringLiteral("Vorlane");
    pool->AddTeam(team);
    department_info dep;
    dep.teamIndex = kTeam;
    dep.index = kDepartment;
    dep.name = QStringLiteral("Sales");
    QVector<user_info> users;
    for (int i = 0; i < kPeople; ++i) {
        user_info u;
        u.teamIndex = kTeam;
        u.index = kFirstUser + i;
        u.organization_index = kFirstUser + i;
        u.department_index = kDepartment;
        u.name = benchfig::OrgColleagueName(i);
        u.status = QStringLiteral("approval");
        users.append(u);
    }
    pool->SetTeamOrganization(quint64(kTeam), team.name, users, { dep });
}

QVector<note_user_info> nonReaders()
{
    QVector<note_user_info> list;
    for (int i = 0; i < kPeople; ++i) {
        note_user_info u;
        // Only the id is set here. It points at the user that fillPool() stored under the same
        // number, whose name is OrgColleagueName(scattered(i)).
        u.user = kFirstUser + scattered(i);
        list.append(u);
    }
    return list;
}

int shownRows(QListWidget* list)
{
    int n = 0;
    for (int i = 0; i < list->count(); ++i)
        n += list->item(i)->isHidden() ? 0 : 1;
    return n;
}

// Sets every row's state, hidden or shown, whatever it was before. An empty query is contained in
// any text, so it brings all rows back.
void bareFilter(QListWidget& list, const QString& query)
{
    for (int i = 0; i < list.count(); ++i)
        list.setRowHidden(i, !list.item(i)->text().contains(query, Qt::CaseInsensitive));
}

} // namespace

class BenchPeoplePopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        benchfig::SignInOrgUser(kTeam, kMe);
        fillPool();
    }

    void setTheReadersAndShow()
    {
        const QVector<note_user_info> people = nonReaders();
        QStringList names;
        for (int i = 0; i < kPeople; ++i)
            names.append(benchfig::OrgColleagueName(scattered(i)));
        PairedRuns runs(QStringLiteral("people pop-up: 10,000 non-readers sorted by name and built"),
                        QStringLiteral("within 2x"));
        runs.Run(
            kPairs,
            [&] {
                // A new view for each run, because the lists are built at the first show. It is
                // made before the clock starts and destroyed after the time is taken, so neither
                // cost is counted.
                auto view = std::make_unique<PeopleDetailView>(kTeam);
                const double ms = PairedRuns::TimeMs([&] {
                    view->SetNoteReadLists({}, people);
                    view->SetCurrentTab(1);
                    view->show();
                });
                if (view->SecondList()->count() != kPeople)
                    qFatal("%d rows", view->SecondList()->count());
                return ms;
            },
            [&] {
                auto bare = std::make_unique<QListWidget>();
                return PairedRuns::TimeMs([&] {
                    // The copy shares its data until std::sort asks for a writable iterator. The
                    // names are then copied within the timed part, and `names` stays unsorted for
                    // the next run.
                    QStringList sorted = names;
                    std::sort(sorted.begin(), sorted.end());
                    for (const QString& name : qAsConst(sorted))
                        bare->addItem(name);
                    bare->show();
                });
            });
        runs.Report();
    }

    void searchByName()
    {
        PeopleDetailView view(kTeam);
        view.SetNoteReadLists({}, nonReaders());
        view.SetCurrentTab(1);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QListWidget bare;
        for (int i = 0; i < kPeople; ++i)
            bare.addItem(benchfig::OrgColleagueName(i));
        // A name's first word: some of the rows keep showing.
        const QString query = benchfig::OrgColleagueName(0).section(QLatin1Char(' '), 0, 0);
        SearchEdit* field = view.SearchField();
        PairedRuns runs(QStringLiteral("people pop-up: a name search over 10,000 rows"),
                        QStringLiteral("within 2x"));
        runs.Run(
            kPairs,
            [&] {
                // Undoes the previous run's filter by searching for nothing. The query is also
                // typed in untimed, which leaves only the Return key's search on the clock.
                field->clear();
                QTest::keyClick(field, Qt::Key_Return);
                field->setText(query);
                const double ms = PairedRuns::TimeMs([&] { QTest::keyClick(field, Qt::Key_Return); });
                // A search that hid everything or nothing would make the timing meaningless.
                // qFatal stands in for QVERIFY, whose plain return does not compile in a closure
                // that returns a double.
                if (shownRows(view.SecondList()) == 0 || shownRows(view.SecondList()) == kPeople)
                    qFatal("%d rows shown", shownRows(view.SecondList()));
                return ms;
            },
            [&] {
                bareFilter(bare, QString());
                return PairedRuns::TimeMs([&] { bareFilter(bare, query); });
            });
        runs.Report();
    }

    // One screen of the pop-up's list (380 x 450 window, 7 rows) painted.
    void paintOneScreen()
    {
        PeopleDetailView view(kTeam);
        view.SetNoteReadLists({}, nonReaders());
        view.SetCurrentTab(1);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PeopleListWidget* list = view.SecondList();
        list->scrollToItem(list->item(kPeople / 2), QAbstractItemView::PositionAtCenter);
        // Lets events still pending from the scroll run now, not during the first timed paint.
        QCoreApplication::processEvents();
        QPixmap screen(list->viewport()->size());
        QVector<double> times;
        for (int i = 0; i < 50; ++i)
            times.append(PairedRuns::TimeMs([&] { list->viewport()->render(&screen); }));
        // Sorted so that the middle element, index 25 of 50, is the median; a few slow paints then
        // do not move the figure.
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("people pop-up: one screen painted"), times.at(times.size() / 2), 4.0,
            QStringLiteral("ms"), QStringLiteral("within a quarter of a 16 ms frame"), int(times.size()));
    }
};

QTEST_MAIN(BenchPeoplePopup)
#include "bench_peoplepopup.moc"

// The people pickers on a department of 5,000 colleagues, offscreen:
// checking the department in the member picker adds its 5,000 chosen rows
// (the tree's load is not in the time), filtering 5,000 rows of the member
// list editor and of the user picker, and one screen of the selectable user
// list painted. Targets: the first three within 2x their bare twins in the
// same run (5,000 items added to a QListWidget; a setRowHidden pass over
// 5,000 items with QString::contains), the screen within a quarter of a
// 16 ms frame. PairedRuns rows.

#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "pickers/AddUserDlg.h"
#include "pickers/JoinList.h"
#include "pickers/JoinOtherDlg.h"
#include "pickers/UserPickerDlg.h"
#include "pickers/UserSelectList.h"
#include "widgets/SearchEdit.h"

#include "OrgBenchPeople.h"
#include "PairedRuns.h"

#include <QListWidget>
#include <QPixmap>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 77;
constexpr qint64 kBig = 2;
constexpr int kColleagues = 5000;
constexpr qint64 kFirstUser = 100000;
constexpr qint64 kMe = 99;
constexpr int kPairs = 15;

QString nameOf(int i)
{
    return benchfig::OrgColleagueName(i);
}

// Half of them are engineers: the filter's text hides the other half.
user_info colleague(int i)
{
    user_info u;
    u.teamIndex = kTeam;
    u.index = kFirstUser + i;
    u.organization_index = 500000 + i;
    u.department_index = kBig;
    u.name = nameOf(i);
    u.status = QStringLiteral("approval");
    u.position = i % 2 ? QStringLiteral("Manager") : QStringLiteral("Staff");
    u.job_title = i % 2 ? QStringLiteral("Engineer") : QStringLiteral("Designer");
    return u;
}

QVector<qint64> userIds()
{
    QVector<qint64> ids;
    for (int i = 0; i < kColleagues; ++i)
        ids.append(kFirstUser + i);
    return ids;
}

void fillPool()
{
    TeamPool* pool = TeamPool::instance();
    pool->ClearAll();
    team_info team;
    team.index = kTeam;
    team.name = QStringLiteral("Vorlane");
    pool->AddTeam(team);
    QVector<department_info> departments;
    for (qint64 d : { qint64(1), kBig }) {
        department_info dep;
        dep.teamIndex = kTeam;
        dep.index = d;
        dep.parent = d == 1 ? 0 : 1;
        dep.name = d == 1 ? QStringLiteral("Headquarters") : QStringLiteral("Sales");
        departments.append(dep);
    }
    QVector<user_info> users;
    for (int i = 0; i < kColleagues; ++i)
        users.append(colleague(i));
    pool->SetTeamOrganization(quint64(kTeam), team.name, users, departments);
}

// The bare filter: every row's text against the query, hidden or shown.
void bareFilter(QListWidget& list, const QString& query)
{
    for (int i = 0; i < list.count(); ++i)
        list.setRowHidden(i, !list.item(i)->text().contains(query, Qt::CaseInsensitive));
}

int visibleRows(QListWidget* list)
{
    int n = 0;
    for (int i = 0; i < list->count(); ++i)
        n += list->item(i)->isHidden() ? 0 : 1;
    return n;
}

QListWidget* bareListOfNames(QListWidget& list)
{
    for (int i = 0; i < kColleagues; ++i)
        list.addItem(nameOf(i) + QStringLiteral(" Sales ") + colleague(i).job_title);
    return &list;
}

} // namespace

class BenchPeoplePickers : public QObject
{
    Q_OBJECT

    // A picker's filter of the field's text over its list, beside the bare pass.
    static void filterRows(const QString& figure, SearchEdit* field, QListWidget* list,
                           const std::function<void()>& filter)
    {
        QListWidget bare;
        bareListOfNames(bare);
        const QString query = QStringLiteral("engineer");
        PairedRuns runs(figure, QStringLiteral("within 2x"));
        runs.Run(
            kPairs,
            [&] {
                field->clear();
                filter();
                field->setText(query);
                const double ms = PairedRuns::TimeMs(filter);
                if (visibleRows(list) != kColleagues / 2)
                    qFatal("%d rows shown", visibleRows(list));
                return ms;
            },
            [&] {
                bareFilter(bare, QString());
                return PairedRuns::TimeMs([&] { bareFilter(bare, query); });
            });
        runs.Report();
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        benchfig::SignInOrgUser(kTeam, kMe);
        fillPool();
    }

    // The department checked in the tree: its 5,000 colleagues become rows of
    // the chosen list. The tree has its rows already; its own load is not timed.
    void checkADepartment()
    {
        JoinOtherDlg picker(kTeam);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTreeWidgetItem* big = picker.Tree()->FindDepartmentItem(kBig);
        QVERIFY(big && big->childCount() == kColleagues);
        QListWidget bare;
        PairedRuns runs(QStringLiteral("member picker: a department of 5,000 checked, its rows added"),
                        QStringLiteral("within 2x"));
        runs.Run(
            kPairs,
            [&] {
                picker.OnClearButtonClicked();
                const double ms = PairedRuns::TimeMs([&] { picker.OnDepartmentTreeItemChecked(big); });
                if (picker.ChosenList()->count() != kColleagues)
                    qFatal("the chosen list has %d rows", picker.ChosenList()->count());
                return ms;
            },
            [&] {
                bare.clear();
                return PairedRuns::TimeMs([&] {
                    for (int i = 0; i < kColleagues; ++i)
                        bare.addItem(nameOf(i));
                });
            });
        runs.Report();
    }

    // The editor's name filter over 5,000 rows, half of them left shown.
    void filterTheMemberListEditor()
    {
        AddUserDlg editor;
        editor.SetUsers(kTeam, userIds());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        filterRows(QStringLiteral("member list editor: 5,000 rows filtered"), editor.SearchField(),
                   editor.List(), [&] { editor.FilterList(); });
    }

    void filterTheUserPicker()
    {
        UserPickerDlg picker;
        picker.SetUsers(kTeam, userIds());
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        filterRows(QStringLiteral("user picker: 5,000 rows filtered"), picker.SearchField(),
                   picker.Candidates(), [&] { picker.OnSearchUser(); });
    }

    // One screen of the user picker's list (345 x 400, 13 rows) painted.
    void paintOneScreenOfUsers()
    {
        UserSelectList list;
        list.resize(345, 400);
        for (int i = 0; i < kColleagues; ++i)
            list.AddUser(kTeam, kFirstUser + i);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.scrollToItem(list.item(kColleagues / 2), QAbstractItemView::PositionAtCenter);
        QCoreApplication::processEvents();
        QPixmap screen(list.viewport()->size());
        QVector<double> times;
        for (int i = 0; i < 50; ++i)
            times.append(PairedRuns::TimeMs([&] { list.viewport()->render(&screen); }));
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("selectable user list: one screen painted (345 x 400)"),
            times.at(times.size() / 2), 4.0, QStringLiteral("ms"),
            QStringLiteral("within a quarter of a 16 ms frame"), int(times.size()));
    }
};

QTEST_MAIN(BenchPeoplePickers)
#include "bench_peoplepickers.moc"

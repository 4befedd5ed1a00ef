// The organisation tree of a 10,000-colleague team: the whole tree built
// from the cache, its largest department (2,000 colleagues) opened and loaded
// from the test service, the same rows built without the service, and one
// screen of the tree painted. Targets: under 100 ms to open the department,
// under 4 ms for a screen.

#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "org/DepartmentTree.h"
#include "org/DepartmentTreeItem.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScrollBar>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kTeam = 77;
constexpr int kColleagues = 10000;
constexpr int kLargest = 2000; // in department kBig
constexpr int kDepartments = 500;
constexpr qint64 kBig = 2;
constexpr qint64 kFirstUser = 100000;
constexpr qint64 kMe = 99;
constexpr int kRuns = 9;

const char* const kFirst[] = { "Mina", "Joon", "Sora", "Hana", "Tae", "Yuri", "Dae", "Eun", "Kyung", "Seo" };
const char* const kLast[] = { "Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim" };

qint64 departmentOf(int i)
{
    // The first 2,000 in the big department, the rest spread over the others.
    return i < kLargest ? kBig : 3 + (i - kLargest) % (kDepartments - 2);
}

QString nameOf(int i)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kFirst[i % 10]), QLatin1String(kLast[(i / 10) % 10])).arg(i);
}

user_info colleague(int i)
{
    user_info u;
    u.teamIndex = kTeam;
    u.index = kFirstUser + i;
    u.organization_index = 500000 + i;
    u.department_index = departmentOf(i);
    u.name = nameOf(i);
    u.status = QStringLiteral("approval");
    u.position = QStringLiteral("Manager");
    u.job_title = QStringLiteral("Engineer");
    u.pc_status = i % 3 ? QStringLiteral("on_line") : QStringLiteral("off_line");
    return u;
}

// Headquarters (1), under it Sales (2, the big one) and 19 divisions, the
// others under the divisions.
QVector<department_info> departments()
{
    QVector<department_info> list;
    for (int d = 1; d <= kDepartments; ++d) {
        department_info dep;
        dep.teamIndex = kTeam;
        dep.index = d;
        dep.parent = d == 1 ? 0 : d <= 21 ? 1 : 2 + (d % 20);
        if (dep.parent == kBig)
            dep.parent = 3;
        dep.name = d == 1 ? QStringLiteral("Headquarters")
            : d == kBig  ? QStringLiteral("Sales")
                         : QStringLiteral("Department %1").arg(d);
        list.append(dep);
    }
    return list;
}

// The service's answer for the big department, in the short key form.
QByteArray bigDepartmentReply()
{
    QJsonArray users;
    for (int i = 0; i < kLargest; ++i) {
        const user_info u = colleague(i);
        users.append(QJsonObject { { "id", u.index },
                                   { "nm", u.name },
                                   { "eml", QStringLiteral("user%1@vorlane.example").arg(i) },
                                   { "pimg", QString() },
                                   { "msg", i % 4 ? QString() : QStringLiteral("In a meeting") },
                                   { "mn", QStringLiteral("010-1%1").arg(i, 6, 10, QLatin1Char('0')) },
                                   { "oid", u.organization_index },
                                   { "stat", u.status },
                                   { "pstat", u.pc_status },
                                   { "mstat", QStringLiteral("installed") },
                                   { "jp", u.position },
                                   { "jt", u.job_title },
                                   { "did", kBig } });
    }
    return QJsonDocument(QJsonObject { { "index", kTeam },
                                       { "name", "Vorlane" },
                                       { "time", 1700000000123LL },
                                       { "department", QJsonArray() },
                                       { "users", users } })
        .toJson(QJsonDocument::Compact);
}

void fillPool(bool withBig)
{
    TeamPool* pool = TeamPool::instance();
    pool->ClearAll();
    team_info team;
    team.index = kTeam;
    team.name = QStringLiteral("Vorlane");
    pool->AddTeam(team);
    QVector<user_info> users;
    for (int i = withBig ? 0 : kLargest; i < kColleagues; ++i)
        users.append(colleague(i));
    pool->SetTeamOrganization(quint64(kTeam), team.name, users, departments());
}

int userRows(QTreeWidgetItem* item)
{
    int n = 0;
    for (int i = 0; i < item->childCount(); ++i)
        n += DepartmentTreeItem::KindOf(item->child(i)) == DepartmentTreeItem::User;
    return n;
}

double medianMs(QVector<qint64> ns)
{
    if (ns.isEmpty())
        return 0;
    std::sort(ns.begin(), ns.end());
    return double(ns.at(ns.size() / 2)) / 1e6;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

class BenchOrgTree : public QObject
{
    Q_OBJECT
    TestService service_;
    QVector<qint64> buildNs_, expandNs_, constructNs_, paintNs_;
    QString loadBefore_;

    // The big department closed, unloaded and without rows, and the pause
    // the loader keeps between two requests over.
    static void resetBig(DepartmentTree& tree)
    {
        DepartmentTreeItem* big = tree.FindDepartmentItem(kBig);
        big->setExpanded(false);
        tree.RemoveUserItems({ kBig });
        DepartmentTree::ClearLoadedDepartments();
        QTest::qWait(200);
    }

    void expandOnce(DepartmentTree& tree, bool record)
    {
        DepartmentTreeItem* big = tree.FindDepartmentItem(kBig);
        QElapsedTimer t;
        t.start();
        big->setExpanded(true);
        const qint64 ns = t.nsecsElapsed();
        QCOMPARE(userRows(big), kLargest);
        if (record)
            expandNs_ << ns;
    }

private slots:
    void initTestCase()
    {
        loadBefore_ = loadAverage();
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        user_info me;
        me.index = kMe;
        me.teamIndex = kTeam;
        me.name = QStringLiteral("Me");
        HeadWidget::instance()->Form().profileWidget_->SetRecords({ me });
        service_.route("GET", QStringLiteral("/v3/team/child/%1/%2").arg(kTeam).arg(kBig),
                       TestReply::raw(bigDepartmentReply(), 200, "application/json"));
        service_.setRecording(false);
        service_.moveToOwnThread();
        QVERIFY(service_.listen());
        const ServerInfo s { false, service_.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
    }

    // All 10,000 colleagues and 500 departments from the cache.
    void buildWholeTree()
    {
        fillPool(true);
        DepartmentTree tree;
        QBENCHMARK
        {
            QElapsedTimer t;
            t.start();
            tree.InitAllDepartment(kTeam);
            buildNs_ << t.nsecsElapsed();
        }
        QCOMPARE(userRows(tree.FindDepartmentItem(kBig)), kLargest);
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            tree.InitAllDepartment(kTeam);
            buildNs_ << t.nsecsElapsed();
        }
    }

    // Opening the 2,000-colleague department: the request, its reply read,
    // the cache filled and the rows built.
    void expandLargestDepartment()
    {
        fillPool(false);
        DepartmentTree tree;
        tree.InitAllDepartment(kTeam);
        tree.RootItem()->setExpanded(true);
        tree.FindDepartmentItem(1)->setExpanded(true);
        resetBig(tree);
        QBENCHMARK_ONCE
        {
            expandOnce(tree, true);
        }
        for (int i = 0; i < kRuns; ++i) {
            resetBig(tree);
            expandOnce(tree, true);
        }
    }

    // The tree's own share of that: the 2,000 rows built from records.
    void constructLargestDepartment()
    {
        fillPool(false);
        QVector<user_info> users;
        for (int i = 0; i < kLargest; ++i)
            users.append(colleague(i));
        DepartmentTree tree;
        tree.InitAllDepartment(kTeam);
        QBENCHMARK
        {
            tree.RemoveUserItems({ kBig });
            QElapsedTimer t;
            t.start();
            tree.ConstructUser(kTeam, users);
            constructNs_ << t.nsecsElapsed();
        }
        QCOMPARE(userRows(tree.FindDepartmentItem(kBig)), kLargest);
    }

    // One screen (400 x 900) in the middle of the open big department.
    void paintOneScreen()
    {
        fillPool(true);
        DepartmentTree tree;
        tree.resize(400, 900);
        tree.setHeaderHidden(true);
        tree.InitAllDepartment(kTeam);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.RootItem()->setExpanded(true);
        tree.FindDepartmentItem(1)->setExpanded(true);
        DepartmentTreeItem* big = tree.FindDepartmentItem(kBig);
        big->setExpanded(true);
        tree.scrollToItem(big->child(kLargest / 2), QAbstractItemView::PositionAtCenter);
        QTest::qWait(50);
        QPixmap screen(tree.viewport()->size());
        tree.viewport()->render(&screen);
        QBENCHMARK
        {
            QElapsedTimer t;
            t.start();
            tree.viewport()->render(&screen);
            paintNs_ << t.nsecsElapsed();
        }
    }

    void cleanupTestCase()
    {
        const QString loadAfter = loadAverage();
        std::printf("\nOrganisation tree, %d colleagues in %d departments, the largest %d; medians\n", kColleagues,
                    kDepartments, kLargest);
        std::printf("%-52s %10.2f ms\n", "whole tree built from the cache", medianMs(buildNs_));
        std::printf("%-52s %10.2f ms   (target < 100)\n", "largest department opened (service, read, rows)",
                    medianMs(expandNs_));
        std::printf("%-52s %10.2f ms\n", "largest department's rows built from records", medianMs(constructNs_));
        std::printf("%-52s %10.3f ms   (target < 4)\n", "one screen painted (400 x 900)", medianMs(paintNs_));
        std::printf("%d cores; load average before: %s, after: %s\n", QThread::idealThreadCount(),
                    qPrintable(loadBefore_), qPrintable(loadAfter));
        QFile table(qEnvironmentVariable("ZENTRO_BENCH_TABLE"));
        if (!table.fileName().isEmpty() && table.open(QIODevice::Append | QIODevice::Text)) {
            table.write(QStringLiteral("orgtree\tbuild %1 ms\texpand %2 ms\tconstruct %3 ms\tpaint %4 ms\n")
                            .arg(medianMs(buildNs_), 0, 'f', 2)
                            .arg(medianMs(expandNs_), 0, 'f', 2)
                            .arg(medianMs(constructNs_), 0, 'f', 2)
                            .arg(medianMs(paintNs_), 0, 'f', 3)
                            .toUtf8());
        }
    }
};

QTEST_MAIN(BenchOrgTree)
#include "bench_orgtree.moc"

// The organisation tree of a 10,000-colleague team: the whole tree built
// from the cache, its largest department (2,000 colleagues) opened and loaded
// from the test service, the same rows built without the service, and one
// screen of the tree painted. Targets: under 100 ms to open the department,
// under 4 ms for a screen. Each beside its bare Qt twin in the same run: a
// QTreeWidget of the same departments and names, whose largest department
// is opened by a bare QNetworkAccessManager GET of the same reply, a
// QJsonDocument parse and its rows added. PairedRuns rows.

#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "customer/QBMessengerUtil.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"

#include "OrgBenchPeople.h"
#include "PairedRuns.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

namespace {

constexpr qint64 kTeam = 77;
constexpr int kColleagues = 10000;
constexpr int kLargest = 2000; // in department kBig
constexpr int kDepartments = 500;
constexpr qint64 kBig = 2;
constexpr qint64 kFirstUser = 100000;
constexpr qint64 kMe = 99;

qint64 departmentOf(int i)
{
    // The first 2,000 in the big department, the rest spread over the others.
    return i < kLargest ? kBig : 3 + (i - kLargest) % (kDepartments - 2);
}

QString nameOf(int i)
{
    return benchfig::OrgColleagueName(i);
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
            : d == kBig   ? QStringLiteral("Sales")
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

// The bare tree: every department under its parent, every colleague under
// a department (those of `skipped` left out, as an unloaded department is).
QTreeWidgetItem* buildBareTree(QTreeWidget& tree, qint64 skipped)
{
    tree.clear();
    QHash<qint64, QTreeWidgetItem*> items;
    const QVector<department_info> list = departments();
    for (const department_info& d : list)
        items.insert(d.index, new QTreeWidgetItem(QStringList { d.name }));
    for (const department_info& d : list) {
        if (d.parent == 0)
            tree.addTopLevelItem(items.value(d.index));
        else
            items.value(d.parent)->addChild(items.value(d.index));
    }
    for (int i = 0; i < kColleagues; ++i) {
        const qint64 department = departmentOf(i);
        if (department != skipped)
            items.value(department)->addChild(new QTreeWidgetItem(QStringList { nameOf(i) }));
    }
    return items.value(kBig);
}

void addBareRows(QTreeWidgetItem* department, const QVector<QString>& names)
{
    QList<QTreeWidgetItem*> rows;
    rows.reserve(names.size());
    for (const QString& name : names)
        rows.append(new QTreeWidgetItem(QStringList { name }));
    department->addChildren(rows);
}

} // namespace

class BenchOrgTree : public QObject
{
    Q_OBJECT
    TestService service_;
    QNetworkAccessManager bareClient_;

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

    // The twin's opening: the reply fetched and read, its rows added.
    void bareExpand(QTreeWidgetItem* big)
    {
        QNetworkRequest request(service_.url(QStringLiteral("/v3/team/child/%1/%2").arg(kTeam).arg(kBig)));
        request.setRawHeader("Authorization", "Bearer tok");
        QNetworkReply* reply = bareClient_.get(request);
        while (!reply->isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const QJsonArray users = QJsonDocument::fromJson(reply->readAll()).object().value("users").toArray();
        delete reply;
        QVector<QString> names;
        names.reserve(users.size());
        for (const QJsonValue& u : users)
            names.append(u.toObject().value("nm").toString());
        addBareRows(big, names);
        big->setExpanded(true);
        if (big->childCount() != kLargest)
            qFatal("the twin's department has %d rows", big->childCount());
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        benchfig::SignInOrgUser(kTeam, kMe);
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
        QTreeWidget bare;
        PairedRuns runs(QStringLiteral("organisation tree: 10,000 colleagues in 500 departments built"));
        runs.Run(
            9, [&] { return PairedRuns::TimeMs([&] { tree.InitAllDepartment(kTeam); }); },
            [&] { return PairedRuns::TimeMs([&] { buildBareTree(bare, 0); }); });
        runs.Report();
        QCOMPARE(userRows(tree.FindDepartmentItem(kBig)), kLargest);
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
        QTreeWidget bare;
        QTreeWidgetItem* bareBig = buildBareTree(bare, kBig);
        PairedRuns runs(
            QStringLiteral("organisation tree: the 2,000-colleague department opened from the service"),
            QStringLiteral("under 100 ms"));
        runs.Run(
            9,
            [&] {
                resetBig(tree);
                DepartmentTreeItem* big = tree.FindDepartmentItem(kBig);
                const double ms = PairedRuns::TimeMs([&] { big->setExpanded(true); });
                if (userRows(big) != kLargest)
                    qFatal("the department has %d rows", userRows(big));
                return ms;
            },
            [&] {
                bareBig->setExpanded(false);
                qDeleteAll(bareBig->takeChildren());
                return PairedRuns::TimeMs([&] { bareExpand(bareBig); });
            });
        runs.Report();
    }

    // The tree's own share of that: the 2,000 rows built from records.
    void constructLargestDepartment()
    {
        fillPool(false);
        QVector<user_info> users;
        QVector<QString> names;
        for (int i = 0; i < kLargest; ++i) {
            users.append(colleague(i));
            names.append(users.last().name);
        }
        DepartmentTree tree;
        tree.InitAllDepartment(kTeam);
        QTreeWidget bare;
        QTreeWidgetItem* bareBig = buildBareTree(bare, kBig);
        PairedRuns runs(QStringLiteral("organisation tree: the 2,000-colleague department's rows built"));
        runs.Run(
            15,
            [&] {
                tree.RemoveUserItems({ kBig });
                return PairedRuns::TimeMs([&] { tree.ConstructUser(kTeam, users); });
            },
            [&] {
                qDeleteAll(bareBig->takeChildren());
                return PairedRuns::TimeMs([&] { addBareRows(bareBig, names); });
            });
        runs.Report();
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

        QTreeWidget bare;
        bare.resize(400, 900);
        bare.setHeaderHidden(true);
        QTreeWidgetItem* bareBig = buildBareTree(bare, 0);
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        bare.topLevelItem(0)->setExpanded(true);
        bareBig->setExpanded(true);
        bare.scrollToItem(bareBig->child(kLargest / 2), QAbstractItemView::PositionAtCenter);
        QCoreApplication::processEvents();

        QPixmap screen(tree.viewport()->size());
        QPixmap bareScreen(bare.viewport()->size());
        PairedRuns runs(QStringLiteral("organisation tree: one screen painted (400 x 900)"),
                        QStringLiteral("under 4 ms"));
        runs.Run(
            50, [&] { return PairedRuns::TimeMs([&] { tree.viewport()->render(&screen); }); },
            [&] { return PairedRuns::TimeMs([&] { bare.viewport()->render(&bareScreen); }); });
        runs.Report();
    }

    // The QB edition's two questions (may the department show, may the
    // colleague show under it) for every node of the tree, as a user who is
    // not regular staff asks them: the hardest path, the organogram
    // relating 250 colleagues. Within one 16 ms frame.
    void qbVisibilityOfEveryNode()
    {
        AppConfig* config = AppConfig::instance();
        config->customType = 4;
        fillPool(true);
        TeamPool* pool = TeamPool::instance();
        QVector<department_info> list = departments();
        for (department_info& d : list) {
            if (d.index % 5 == 0) {
                d.extra = QJsonObject { { "qb", QJsonObject { { "contractor", 1 } } } };
                pool->AddDepartment(d);
            }
        }
        user_extra extra;
        extra.regularUser = false;
        HeadWidget::instance()->Form().profileWidget_->SetExtra(extra);
        SessionState::MainWindowValues().currentTeam = kTeam;
        QVector<organogram_info> regular;
        QVector<organogram_info> contractor;
        for (int i = 0; i < 250; ++i) {
            const int colleague = (i * 37) % kColleagues;
            (i % 5 ? regular : contractor).append({ kFirstUser + colleague, departmentOf(colleague) });
        }
        QBMessengerUtil::SetOrganogramInfos(true, contractor, regular);
        QBMessengerUtil::InitRelatedInfos();

        QVector<user_info> users;
        pool->GetUsers(quint64(kTeam), users);
        QVector<double> times;
        int shown = 0;
        for (int run = 0; run < 15; ++run) {
            shown = 0;
            times.append(PairedRuns::TimeMs([&] {
                for (const department_info& d : qAsConst(list))
                    shown += QBMessengerUtil::IsDepartmentVisible(kTeam, d.index);
                for (const user_info& u : qAsConst(users))
                    shown += QBMessengerUtil::IsUserVisible(kTeam, u.department_index, u.index);
            }));
        }
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral(
                "QB edition: both visibility questions for 10,000 colleagues in 500 departments, median"),
            times.at(times.size() / 2), 16.0, QStringLiteral("ms"), QStringLiteral("one 16 ms frame"),
            int(times.size()));
        QVERIFY(shown > 0 && shown < int(list.size() + users.size()));
        QBMessengerUtil::ClearRelatedInfos();
        config->customType = 0;
    }

    // The personal-information test on a 10,000-character text that holds
    // none (every pattern tried), beside one bare match of one prebuilt
    // expression on the same text. Within 2x.
    void personalInfoOfLongText()
    {
        AppConfig* config = AppConfig::instance();
        config->customType = 4;
        QString text;
        while (text.size() < 10000)
            text += QStringLiteral("Call 010-1234-5678 about order 20261219 before 5 pm, room B12. ");
        text.truncate(10000);
        const QRegularExpression bare(QStringLiteral("([0-9]{6})[- ,~]([1-4][0-9]{6})"));
        bool found = false;
        PairedRuns runs(QStringLiteral("QB edition: personal information in 10,000 characters"),
                        QStringLiteral("within 2x"));
        runs.Run(
            31,
            [&] {
                return PairedRuns::TimeMs(
                    [&] { found |= QBMessengerUtil::ContainsPersonalInfo(nullptr, text, 2); });
            },
            [&] { return PairedRuns::TimeMs([&] { found |= bare.match(text).hasMatch(); }); });
        runs.Report();
        QVERIFY(!found);
        config->customType = 0;
    }
};

QTEST_MAIN(BenchOrgTree)
#include "bench_orgtree.moc"

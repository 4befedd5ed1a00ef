#pragma once

// Shared pieces of the organisation tree tests: records for the cache, the
// signed-in user in the header, a few lookups of rows, and the demo service
// with a generated organisation.

#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/signin_records.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/TraceLog.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "people/MyProfileWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>

// The tree's signals carry rows; the spies of the tests keep them.
Q_DECLARE_METATYPE(QTreeWidgetItem*)

namespace treekit {

// The start of every tree test: the row type for the spies, the
// configuration, scale 1 and the trace log at its most detailed.
inline void startTreeTests(QObject* owner)
{
    qRegisterMetaType<QTreeWidgetItem*>();
    new AppConfig(owner);
    SetDpiScaleFactor(1.0f);
    SetTraceLevel(3);
}

// The start of the tests that read the demo user's own settings as well.
inline void startDemoUserTreeTests(QObject* owner)
{
    startTreeTests(owner);
    new GlobalConfig(owner);
    UserConfig::Create(QStringLiteral("demo@zentro.example"), owner);
}

inline TeamPool* pool()
{
    return TeamPool::instance();
}

inline void addTeam(qint64 team, const QString& name)
{
    team_info t;
    t.index = team;
    t.name = name;
    pool()->AddTeam(t);
}

inline department_info department(qint64 team, qint64 id, qint64 parent, const QString& name)
{
    department_info d;
    d.teamIndex = team;
    d.index = id;
    d.parent = parent;
    d.name = name;
    return d;
}

inline user_info colleague(qint64 team, qint64 id, qint64 department, const QString& name, qint64 org = 0)
{
    user_info u;
    u.teamIndex = team;
    u.index = id;
    u.department_index = department;
    u.name = name;
    u.organization_index = org ? org : id;
    u.status = QStringLiteral("approval");
    return u;
}

inline void store(const department_info& d)
{
    department_info copy = d;
    pool()->AddDepartment(copy);
}

inline void store(const user_info& u)
{
    user_info copy = u;
    pool()->AddUser(copy);
}

// The signed-in user as the header knows it: one record per team.
inline void signInAs(qint64 user, const QVector<qint64>& teams, const QStringList& roles = {})
{
    QVector<user_info> records;
    for (qint64 team : teams) {
        user_info me;
        me.index = user;
        me.teamIndex = team;
        me.name = QStringLiteral("Me");
        me.role = roles;
        records.append(me);
    }
    HeadWidget::instance()->Form().profileWidget_->SetRecords(records);
}

inline QStringList childNames(QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; item && i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

// The model index of a row (the tree's own lookup is protected).
inline QModelIndex indexOf(QTreeWidget& tree, QTreeWidgetItem* item)
{
    if (!item)
        return {};
    QTreeWidgetItem* up = item->parent();
    const int row = up ? up->indexOfChild(item) : tree.indexOfTopLevelItem(item);
    return tree.model()->index(row, 0, up ? indexOf(tree, up) : QModelIndex());
}

inline const tree_item_info& infoOf(QTreeWidgetItem* item)
{
    return DepartmentTreeItem::From(item)->info;
}

inline QVector<DepartmentTreeItem*> rowsOf(DepartmentTree& tree, int kind, bool favorite)
{
    QVector<DepartmentTreeItem*> rows;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        DepartmentTreeItem* row = DepartmentTreeItem::From(*it);
        if (row && row->info.kind == kind && row->info.favorite == favorite)
            rows.append(row);
    }
    return rows;
}

inline QByteArray readTraceLog()
{
    QFile file(TraceLogFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool waitUntil(const std::function<bool()>& condition, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

// The demo service in-process with a generated organisation beside the
// seed's two teams, the demo account signed in with a token and known to
// the header.
class DemoOrganisation
{
public:
    static constexpr qint64 kMe = 1001;

    bool Start(int colleagues)
    {
        service = std::make_unique<TestService>();
        demo = new DemoService(*service, service.get());
        demo->colleague().setActInterval(0);
        demo->setLog([](const QString&) {}, false);
        QString error;
        if (colleagues > 0 && !demo->addOrganisation(colleagues, &error))
            return false;
        if (!service->listen())
            return false;
        const ServerInfo s { false, service->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::ClearSession();
        for (const DemoTeam& t : demo->store().teams()) {
            if (t.name.startsWith(QLatin1String("Generated")))
                generatedTeam = t.index;
        }
        Zentroapi client;
        post_token_password_Arg arg;
        arg.username = QStringLiteral("demo@zentro.example");
        arg.password = QStringLiteral("zentro-demo-1");
        arg.client_id = AppConfig::instance()->ClientId();
        arg.client_secret = AppConfig::instance()->ClientSecret();
        int result = -1;
        if (!client.post_token_password(arg, &result, [](void* r, post_token_password_Ret* reply) {
                *static_cast<int*>(r) = reply->result;
            }))
            return false;
        if (!waitUntil([&] { return result != -1; }) || result != 0)
            return false;
        QVector<qint64> teams;
        for (const DemoTeam& t : demo->store().teams())
            teams.append(t.index);
        signInAs(kMe, teams);
        return true;
    }

    // The whole sign-in fill: every team's organisation in the cache.
    bool FillPool()
    {
        int done = -1;
        if (!pool()->LoadMyTeams([&done](bool ok) { done = ok ? 1 : 0; }))
            return false;
        return waitUntil([&] { return done != -1; }, 60000) && done == 1;
    }

    // The team and its departments in the cache, but none of its colleagues:
    // what a tree must fetch when a department opens.
    void DepartmentsOnly(qint64 team)
    {
        DemoTeam t;
        demo->store().team(team, &t);
        addTeam(team, t.name);
        QVector<department_info> list;
        for (const DemoDepartment& d : demo->store().departments(team))
            list.append(department(team, d.index, d.parent, d.name));
        pool()->SetTeamOrganization(quint64(team), t.name, {}, list);
    }

    int Requests(const QByteArray& method, const QString& pattern) const
    {
        return service->requests(method, pattern).size();
    }

    // The generated team's department of that name, 0 when there is none.
    qint64 DepartmentId(const QString& name) const
    {
        for (const DemoDepartment& d : demo->store().departments(generatedTeam)) {
            if (d.name == name)
                return d.index;
        }
        return 0;
    }

    // The generated team's colleagues with an entry in the department.
    QVector<DemoUser> MembersOf(qint64 department) const
    {
        QVector<DemoUser> found;
        for (const DemoUser& u : demo->store().members(generatedTeam)) {
            const DemoMembership* m = u.membership(generatedTeam);
            if (!m || m->status != QLatin1String("approval"))
                continue;
            for (const DemoOrgEntry& e : m->entries) {
                if (e.department == department) {
                    found.append(u);
                    break;
                }
            }
        }
        return found;
    }

    // The department and every department below it.
    QVector<qint64> Subtree(qint64 department) const
    {
        QVector<qint64> ids { department };
        const QVector<DemoDepartment> all = demo->store().departments(generatedTeam);
        for (int i = 0; i < ids.size(); ++i) {
            for (const DemoDepartment& d : all) {
                if (d.parent == ids.at(i) && !ids.contains(d.index))
                    ids.append(d.index);
            }
        }
        return ids;
    }

    std::unique_ptr<TestService> service;
    DemoService* demo = nullptr;
    qint64 generatedTeam = 0;
};

} // namespace treekit

// What the QB edition's organisation views may show: the organogram's
// related users and departments, contractor departments, the signed-in
// user's own departments, and walks up a tree that loops or has gaps.

#include "TestMain.h"

#include "api/records/org_records.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "customer/QBMessengerUtil.h"
#include "customer/user_extra.h"
#include "org/TeamPool.h"
#include "orgtree/OrgVisibility.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const qint64 kTeam = 1;
const qint64 kMe = 100;

// The signed-in user as the rules ask for him.
class MeHeader : public HeaderLink
{
public:
    QVector<user_info> records;
    user_extra extra;
    user_info FindMyTeamUser(qint64 team) const override
    {
        for (const user_info& r : records) {
            if (r.teamIndex == team && r.is_primary)
                return r;
        }
        return user_info();
    }
    const QVector<user_info>* MyUserRecords() const override { return &records; }
    const user_extra* MyProfileInfo() const override { return &extra; }
};

void addDepartment(qint64 index, qint64 parent, bool contractor = false)
{
    department_info d;
    d.teamIndex = kTeam;
    d.index = index;
    d.parent = parent;
    d.name = QStringLiteral("d%1").arg(index);
    if (contractor)
        d.extra = QJsonDocument::fromJson(R"({"qb":{"contractor":1}})").object();
    TeamPool::instance()->AddDepartment(d);
}

void addUser(qint64 index, qint64 department, qint64 organization, const QString& account, bool primary)
{
    user_info u;
    u.teamIndex = kTeam;
    u.index = index;
    u.department_index = department;
    u.organization_index = organization;
    u.account = account;
    u.is_primary = primary;
    u.name = QStringLiteral("u%1").arg(index);
    TeamPool::instance()->AddUser(u);
}

user_info me(qint64 department, const QStringList& roles = { "member" })
{
    user_info r;
    r.teamIndex = kTeam;
    r.index = kMe;
    r.department_index = department;
    r.role = roles;
    return r;
}

QVector<organogram_info> entries(std::initializer_list<std::pair<qint64, qint64>> list)
{
    QVector<organogram_info> out;
    for (const auto& e : list)
        out.append(organogram_info { e.first, e.second });
    return out;
}

QList<qint64> sorted(const QSet<qint64>& set)
{
    QList<qint64> list = set.values();
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestQbVisibility : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    MeHeader header_;

    // The organogram stored and the related sets built.
    void organogram(bool filterRegular, const QVector<organogram_info>& contractor,
                    const QVector<organogram_info>& regular)
    {
        QBMessengerUtil::SetOrganogramInfos(filterRegular, contractor, regular);
        QBMessengerUtil::InitRelatedInfos();
    }

private slots:
    void initTestCase()
    {
        config_ = new AppConfig(this);
        config_->customType = 4;
        HeaderLink::Install(&header_, {});
        SessionState::MainWindowValues().currentTeam = kTeam;
        // 10 ─┬─ 11 ── 12 ── 13 (contractor)
        //     ├─ 20 (contractor)
        //     ├─ 30 (mine) ── 31
        //     └─ 50
        // 40 ⇄ 41 (each the other's parent); 60 under 99, which is missing.
        addDepartment(10, 0);
        addDepartment(11, 10);
        addDepartment(12, 11);
        addDepartment(13, 12, true);
        addDepartment(20, 10, true);
        addDepartment(30, 10);
        addDepartment(31, 30);
        addDepartment(50, 10);
        addDepartment(40, 41);
        addDepartment(41, 40);
        addDepartment(60, 99);
        addUser(300, 20, 1, "CS0300", true);
        addUser(300, 13, 2, "CS0300", false);
        addUser(301, 20, 3, "KB0301", false);
    }

    void init()
    {
        config_->customType = 4;
        header_.records = { me(30) };
        header_.extra = user_extra();
        QBMessengerUtil::ClearRelatedInfos();
    }

    void standardEditionShowsEverything()
    {
        config_->customType = 0;
        QVERIFY(IsDepartmentVisible(kTeam, 20));
        QVERIFY(IsDepartmentVisible(kTeam, 99));
        QVERIFY(IsUserVisible(kTeam, 20, 301));
        QVERIFY(!QBMessengerUtil::IsPartnerNumber("CS01"));
        QVERIFY(!QBMessengerUtil::IsContractor(kTeam, 300, 2));
        // Nothing is kept outside edition 4.
        QBMessengerUtil::SetOrganogramInfos(true, {}, {});
        QVERIFY(!QBMessengerUtil::IsOrganogramSet());
    }

    void nothingBeforeTheOrganogram()
    {
        QVERIFY(!IsDepartmentVisible(kTeam, 30));
        QVERIFY(!IsDepartmentVisible(kTeam, 10));
        QVERIFY(!IsUserVisible(kTeam, 30, kMe));
        header_.records = { me(30, { "system_admin" }) };
        QVERIFY(!IsDepartmentVisible(kTeam, 50));
    }

    void visibility_data()
    {
        QTest::addColumn<bool>("regularStaff");
        QTest::addColumn<bool>("filterRegular");
        QTest::addColumn<qint64>("department");
        QTest::addColumn<qint64>("user"); // 0: the department's node
        QTest::addColumn<bool>("shown");

        // Regular staff see the open departments, and what is related.
        QTest::newRow("staff: open") << true << true << qint64(50) << qint64(0) << true;
        QTest::newRow("staff: contractor, related") << true << true << qint64(20) << qint64(0) << true;
        QTest::newRow("staff: contractor, related colleague")
            << true << true << qint64(20) << qint64(300) << true;
        QTest::newRow("staff: contractor, other colleague")
            << true << true << qint64(20) << qint64(301) << false;
        // Related, but the cache does not hold it.
        QTest::newRow("staff: unknown department") << true << true << qint64(99) << qint64(0) << false;
        QTest::newRow("staff: colleague in unknown") << true << true << qint64(98) << qint64(5) << false;
        QTest::newRow("staff: root") << true << true << qint64(0) << qint64(0) << true;
        // Others see only what is related, unless the regular filter is off.
        QTest::newRow("other: own") << false << true << qint64(30) << qint64(0) << true;
        QTest::newRow("other: own, anyone in it") << false << true << qint64(30) << qint64(7) << true;
        QTest::newRow("other: below own") << false << true << qint64(31) << qint64(0) << false;
        QTest::newRow("other: ancestor of related") << false << true << qint64(11) << qint64(0) << true;
        QTest::newRow("other: unrelated open") << false << true << qint64(50) << qint64(0) << false;
        QTest::newRow("other: unrelated open, filter off")
            << false << false << qint64(50) << qint64(0) << true;
        QTest::newRow("other: unrelated contractor, filter off")
            << false << false << qint64(13) << qint64(301) << false;
        QTest::newRow("other: related colleague") << false << true << qint64(13) << qint64(300) << true;
    }

    void visibility()
    {
        QFETCH(bool, regularStaff);
        QFETCH(bool, filterRegular);
        QFETCH(qint64, department);
        QFETCH(qint64, user);
        QFETCH(bool, shown);
        header_.extra.regularUser = regularStaff;
        // 300 is a contractor colleague of 20; a regular entry sits in 13,
        // and one in 60, under a department the cache does not hold.
        organogram(filterRegular, entries({ { 300, 20 } }), entries({ { 300, 13 }, { 400, 60 } }));
        if (user == 0)
            QCOMPARE(IsDepartmentVisible(kTeam, department), shown);
        else
            QCOMPARE(IsUserVisible(kTeam, department, user), shown);
    }

    void systemAdministratorSeesAll()
    {
        header_.records = { me(30, { "member", "system_admin" }) };
        header_.extra.regularUser = false;
        organogram(true, {}, {});
        QVERIFY(IsDepartmentVisible(kTeam, 20));
        QVERIFY(IsDepartmentVisible(kTeam, 98));
        QVERIFY(IsUserVisible(kTeam, 13, 301));
    }

    void relatedSets()
    {
        organogram(true, entries({ { 300, 20 } }), entries({ { 200, 13 }, { 400, 60 } }));
        QCOMPARE(sorted(QBMessengerUtil::RelatedUsers()), (QList<qint64> { 100, 200, 300, 400 }));
        // 13 walks to the root; 60 stops at 99, which the cache lacks.
        QCOMPARE(sorted(QBMessengerUtil::RelatedDepartments()),
                 (QList<qint64> { 10, 11, 12, 13, 20, 30, 60, 99 }));
    }

    void parentLoopEnds()
    {
        organogram(true, {}, entries({ { 200, 40 } }));
        QCOMPARE(sorted(QBMessengerUtil::RelatedDepartments()), (QList<qint64> { 10, 30, 40, 41 }));
    }

    void unfilteredOrganogramKeepsTheRegularList()
    {
        organogram(true, {}, entries({ { 200, 13 } }));
        organogram(false, {}, entries({ { 500, 50 } }));
        QVERIFY(QBMessengerUtil::RelatedUsers().contains(200));
        QVERIFY(!QBMessengerUtil::RelatedUsers().contains(500));
    }

    void noTeamChangesNothing()
    {
        organogram(true, {}, entries({ { 200, 13 } }));
        SessionState::MainWindowValues().currentTeam = 0;
        QBMessengerUtil::SetOrganogramInfos(true, {}, entries({ { 500, 50 } }));
        QBMessengerUtil::InitRelatedInfos();
        SessionState::MainWindowValues().currentTeam = kTeam;
        QVERIFY(QBMessengerUtil::RelatedUsers().contains(200));
        QVERIFY(!QBMessengerUtil::RelatedUsers().contains(500));
    }

    void logoutClearsEverything()
    {
        organogram(true, {}, entries({ { 200, 13 } }));
        QBMessengerUtil::ClearRelatedInfos();
        QVERIFY(!QBMessengerUtil::IsOrganogramSet());
        QVERIFY(QBMessengerUtil::RelatedUsers().isEmpty());
        QVERIFY(!IsDepartmentVisible(kTeam, 30));
    }

    void partnerNumber_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("partner");
        QTest::newRow("CS12345") << "CS12345" << true;
        QTest::newRow("NM1") << "NM1" << true;
        QTest::newRow("cs12345") << "cs12345" << false;
        QTest::newRow("XCS1") << "XCS1" << false;
        QTest::newRow("empty") << "" << false;
    }

    void partnerNumber()
    {
        QFETCH(QString, account);
        QFETCH(bool, partner);
        QCOMPARE(QBMessengerUtil::IsPartnerNumber(account), partner);
    }

    void contractor()
    {
        QVERIFY(!QBMessengerUtil::IsContractor(kTeam, 300, 1)); // the partner's main record
        QVERIFY(QBMessengerUtil::IsContractor(kTeam, 300, 2)); // his record elsewhere
        QVERIFY(!QBMessengerUtil::IsContractor(kTeam, 300, 0)); // main record picked
        QVERIFY(!QBMessengerUtil::IsContractor(kTeam, 301, 3)); // no partner account
        QVERIFY(!QBMessengerUtil::IsContractor(kTeam, 999, 0)); // unknown
    }
};

ZENTRO_TEST_MAIN(TestQbVisibility)
#include "tst_qbvisibility.moc"

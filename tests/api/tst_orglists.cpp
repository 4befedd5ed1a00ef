#include "CallTestKit.h"
#include "TestMain.h"
#include "api/records/team_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

QString yesNo(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

constexpr int kV1 = 1;
constexpr int kV3 = 2;

QJsonValue json(const QByteArray& text)
{
    // Wrapped so that any JSON value, not only objects and arrays, can be written.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]");
    if (!doc.isArray())
        qFatal("bad test JSON: %s", text.constData());
    return doc.array().first();
}

QJsonObject fixtureObject(const char* name)
{
    const QJsonDocument doc = QJsonDocument::fromJson(Fixture(name));
    if (!doc.isObject())
        qFatal("fixture %s is no JSON object", name);
    return doc.object();
}

std::unique_ptr<get_team_all_Ret> record(int selector, qint64 team = 77)
{
    std::unique_ptr<get_team_all_Ret> r(new get_team_all_Ret);
    r->index = team;
    r->arg.version = selector;
    return r;
}

// What the reply parser does once the team index is in the record.
std::unique_ptr<get_team_all_Ret> parseReply(const QJsonObject& reply, int selector)
{
    auto r = record(selector, reply.value("index").toVariant().toLongLong());
    Zentroapi::ParseDepartmentList(reply.value("department").toArray(), r.get());
    Zentroapi::ParseUserList(reply.value("users").toArray(), 0, r.get());
    return r;
}

// Every field the parsers fill, as one comparable line.
QString userLine(const user_info& u)
{
    return QStringLiteral("index=%1 team=%2 department=%3 name=%4 email=%5 account=%6 message=%7 label=%8 "
                          "label_idx=%9 ")
               .arg(u.index)
               .arg(u.teamIndex)
               .arg(u.department_index)
               .arg(u.name, u.email, u.account, u.message, u.label)
               .arg(u.label_idx)
        + QStringLiteral("mobile=%1 primary=%2 organization=%3 status=%4 pc=%5 mobile_status=%6 phone=%7 ")
              .arg(u.mobile)
              .arg(yesNo(u.is_primary))
              .arg(u.organization_index)
              .arg(u.status, u.pc_status, u.mobile_status, u.phone)
        + QStringLiteral("position=%1 job=%2 user_status=%3 active=%4 image=%5")
              .arg(u.position, u.job_title, u.user_status)
              .arg(yesNo(u.is_active))
              .arg(u.profile_image);
}

QStringList userLines(const QVector<user_info>& users)
{
    QStringList lines;
    for (const user_info& u : users)
        lines << userLine(u);
    return lines;
}

QString departmentLine(const department_info& d)
{
    return QStringLiteral("index=%1 team=%2 name=%3 parent=%4 phone=%5 email=%6 extra=%7")
        .arg(d.index)
        .arg(d.teamIndex)
        .arg(d.name)
        .arg(d.parent)
        .arg(d.phone, d.email, QString::fromUtf8(QJsonDocument(d.extra).toJson(QJsonDocument::Compact)));
}

QStringList departmentLines(const QVector<department_info>& departments)
{
    QStringList lines;
    for (const department_info& d : departments)
        lines << departmentLine(d);
    return lines;
}

// The organisation both fixtures describe.
const QStringList kDepartments {
    "index=1 team=77 name=Head office parent=0 phone=02-100-0000 email=office@vorlane.example "
    "extra={\"qb\":{\"contractor\":1}}",
    "index=2 team=77 name=Sales parent=1 phone=02-200-0000 email=sales extra={}",
    "index=4 team=77 name=Sales East parent=2 phone= email= extra={}",
    "index=9007199254740993 team=77 name=Research parent=1 phone= email= extra={\"hidden_tree\":true}",
};
const QStringList kUsers {
    "index=1001 team=77 department=1 name=Kim Minji email=kim@vorlane.example account=kim.minji "
    "message=Back at three label=Lead label_idx=2 mobile=010-1111-0001 primary=true organization=5001 "
    "status=approval pc=online mobile_status=offline phone=02-100-0001 position=Director "
    "job=Head of office user_status=Busy active=true image=/profile/kim.png",
    "index=1002 team=77 department=2 name=Lee Jun email= account=lee.jun "
    "message= label= label_idx=0 mobile= primary=false organization=5002 "
    "status=approval pc=away mobile_status= phone= position= "
    "job= user_status= active=true image=/profile/lee.png",
    "index=1003 team=77 department=2 name=Park Sora email=sora@vorlane.example account= "
    "message= label=Half-day label_idx=1 mobile= primary=true organization=5003 "
    "status= pc= mobile_status= phone= position=Manager "
    "job= user_status= active=true image=",
    "index=1003 team=77 department=4 name=Park Sora email=sora@vorlane.example account= "
    "message= label=Half-day label_idx=1 mobile= primary=false organization=5004 "
    "status= pc= mobile_status= phone= position=Team lead "
    "job= user_status= active=true image=",
    "index=9007199254740995 team=77 department=9007199254740993 name=Choi Hana email= account=choi "
    "message= label= label_idx=0 mobile=010-3333-0005 primary=true organization=0 "
    "status= pc= mobile_status=online phone= position= "
    "job=Researcher user_status=On leave active=true image=/profile/choi.png",
    "index=1006 team=77 department=0 name=Jung Bot email=bot@vorlane.example account= "
    "message= label= label_idx=0 mobile= primary=true organization=0 "
    "status=approval pc= mobile_status= phone= position= "
    "job= user_status= active=true image=",
};

} // namespace

class TestOrgLists : public QObject
{
    Q_OBJECT

private slots:
    // Depth-first: each department before its members and its sub-departments;
    // the reply's own members last, with department 0.
    void nestedForm()
    {
        const auto r = parseReply(fixtureObject("org_v1.json"), kV1);
        QCOMPARE(departmentLines(r->department), kDepartments);
        QCOMPARE(userLines(r->users), kUsers);
    }

    void flatForm()
    {
        const auto r = parseReply(fixtureObject("org_v3.json"), kV3);
        QCOMPARE(departmentLines(r->department), kDepartments);
        QCOMPARE(userLines(r->users), kUsers);
    }

    void bothFormsGiveTheSameOrganisation()
    {
        const auto nested = parseReply(fixtureObject("org_v1.json"), kV1);
        const auto flat = parseReply(fixtureObject("org_v3.json"), kV3);
        QCOMPARE(departmentLines(nested->department), departmentLines(flat->department));
        QCOMPARE(userLines(nested->users), userLines(flat->users));
        QVERIFY(!nested->users.isEmpty());
    }

    // In the flat form nothing inside a department object is followed.
    void flatFormIgnoresNesting_data()
    {
        QTest::addColumn<int>("selector");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
    }

    void flatFormIgnoresNesting()
    {
        QFETCH(int, selector);
        const auto r = parseReply(fixtureObject("org_v1.json"), selector);
        QCOMPARE(r->department.size(), 1);
        QCOMPARE(r->department.first().index, qint64(1));
        // The reply's own "users" are still read, in the short-key form.
        QCOMPARE(r->users.size(), 1);
        QCOMPARE(r->users.first().index, qint64(0));
        QVERIFY(r->users.first().name.isEmpty());
    }

    void departmentOfMembers()
    {
        const QJsonArray members = json(R"([{"index":1,"id":11,"did":42},{"index":2,"id":12}])").toArray();
        auto nested = record(kV1);
        Zentroapi::ParseUserList(members, 55, nested.get());
        QCOMPARE(nested->users.size(), 2);
        QCOMPARE(nested->users.at(0).department_index, qint64(55));
        QCOMPARE(nested->users.at(1).department_index, qint64(55));

        auto flat = record(kV3);
        Zentroapi::ParseUserList(members, 55, flat.get());
        QCOMPARE(flat->users.size(), 2);
        QCOMPARE(flat->users.at(0).department_index, qint64(42));
        QCOMPARE(flat->users.at(1).department_index, qint64(0));
    }

    void flags_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<bool>("primary");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("image");
        const QString image = "/p.png";
        QTest::newRow("v1 no flags") << kV1 << QByteArray(R"({"index":1,"profile_image":"/p.png"})") << true
                                     << false << QString();
        QTest::newRow("v1 active") << kV1
                                   << QByteArray(R"({"index":1,"is_active":true,"profile_image":"/p.png"})")
                                   << true << true << image;
        QTest::newRow("v1 inactive") << kV1
                                     << QByteArray(
                                            R"({"index":1,"is_active":false,"profile_image":"/p.png"})")
                                     << true << false << QString();
        QTest::newRow("v1 active as number")
            << kV1 << QByteArray(R"({"index":1,"is_active":1,"profile_image":"/p.png"})") << true << false
            << QString();
        QTest::newRow("v1 not primary")
            << kV1 << QByteArray(R"({"index":1,"is_primary":false,"is_active":true})") << false << true
            << QString();
        QTest::newRow("v1 primary as number")
            << kV1 << QByteArray(R"({"index":1,"is_primary":0,"is_active":true})") << true << true
            << QString();
        QTest::newRow("v1 short keys unread")
            << kV1 << QByteArray(R"({"index":1,"is_active":true,"is_p":0,"pimg":"/p.png"})") << true << true
            << QString();
        QTest::newRow("v3 no flags") << kV3 << QByteArray(R"({"id":1,"pimg":"/p.png"})") << false << true
                                     << image;
        QTest::newRow("v3 primary") << kV3 << QByteArray(R"({"id":1,"is_p":1})") << true << true << QString();
        QTest::newRow("v3 primary 2")
            << kV3 << QByteArray(R"({"id":1,"is_p":2})") << true << true << QString();
        QTest::newRow("v3 primary 0")
            << kV3 << QByteArray(R"({"id":1,"is_p":0})") << false << true << QString();
        QTest::newRow("v3 primary as boolean")
            << kV3 << QByteArray(R"({"id":1,"is_p":true})") << false << true << QString();
        QTest::newRow("v3 primary as text")
            << kV3 << QByteArray(R"({"id":1,"is_p":"1"})") << false << true << QString();
        QTest::newRow("v3 inactive is not read")
            << kV3 << QByteArray(R"({"id":1,"is_active":false,"pimg":"/p.png"})") << false << true << image;
        QTest::newRow("v3 long keys unread")
            << kV3 << QByteArray(R"({"id":1,"is_primary":true,"profile_image":"/p.png"})") << false << true
            << QString();
    }

    void flags()
    {
        QFETCH(int, selector);
        QFETCH(QByteArray, member);
        QFETCH(bool, primary);
        QFETCH(bool, active);
        QFETCH(QString, image);
        auto r = record(selector);
        Zentroapi::ParseUserList(QJsonArray { json(member) }, 3, r.get());
        QCOMPARE(r->users.size(), 1);
        QCOMPARE(r->users.first().is_primary, primary);
        QCOMPARE(r->users.first().is_active, active);
        QCOMPARE(r->users.first().profile_image, image);
    }

    void email_data()
    {
        QTest::addColumn<QJsonValue>("email");
        QTest::addColumn<QString>("kept");
        QTest::newRow("address") << QJsonValue("kim@vorlane.example") << "kim@vorlane.example";
        QTest::newRow("at sign only") << QJsonValue("@") << "@";
        QTest::newRow("account") << QJsonValue("kim.minji") << QString();
        QTest::newRow("empty") << QJsonValue("") << QString();
        QTest::newRow("not a text") << QJsonValue(5) << QString();
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString();
    }

    void email()
    {
        QFETCH(QJsonValue, email);
        QFETCH(QString, kept);
        for (int selector : { kV1, kV3 }) {
            QJsonObject member { { "index", 1 }, { "id", 1 } };
            if (!email.isUndefined())
                member.insert(selector == kV1 ? "email" : "eml", email);
            auto r = record(selector);
            Zentroapi::ParseUserList(QJsonArray { member }, 0, r.get());
            QCOMPARE(r->users.size(), 1);
            QCOMPARE(r->users.first().email, kept);
        }
    }

    void ids_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("number") << QJsonValue(42) << qint64(42);
        QTest::newRow("decimal text") << QJsonValue("42") << qint64(42);
        QTest::newRow("long decimal text") << QJsonValue("9007199254740993") << qint64(9007199254740993LL);
        QTest::newRow("word") << QJsonValue("abc") << qint64(0);
        QTest::newRow("object") << QJsonValue(QJsonObject { { "id", 42 } }) << qint64(0);
        QTest::newRow("array") << QJsonValue(QJsonArray { 42 }) << qint64(0);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(0);
    }

    // Every 64-bit id of both forms by the same rule.
    void ids()
    {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, expected);
        auto nested = record(kV1);
        const QJsonObject member { { "index", value }, { "organization_index", value }, { "name", "m" } };
        Zentroapi::ParseDepartmentList(QJsonArray { QJsonObject { { "index", value },
                                                                  { "parent", value },
                                                                  { "name", "d" },
                                                                  { "users", QJsonArray { member } } } },
                                       nested.get());
        QCOMPARE(nested->department.size(), 1);
        QCOMPARE(nested->department.first().index, expected);
        QCOMPARE(nested->department.first().parent, expected);
        QCOMPARE(nested->users.size(), 1);
        QCOMPARE(nested->users.first().index, expected);
        QCOMPARE(nested->users.first().organization_index, expected);
        QCOMPARE(nested->users.first().department_index, expected);

        auto flat = record(kV3);
        Zentroapi::ParseUserList(
            QJsonArray { QJsonObject { { "id", value }, { "oid", value }, { "did", value }, { "nm", "m" } } },
            0, flat.get());
        QCOMPARE(flat->users.size(), 1);
        QCOMPARE(flat->users.first().index, expected);
        QCOMPARE(flat->users.first().organization_index, expected);
        QCOMPARE(flat->users.first().department_index, expected);
    }

    void departmentFields_data()
    {
        QTest::addColumn<QByteArray>("department");
        QTest::addColumn<QString>("line");
        QTest::newRow("every key") << QByteArray(
            R"({"index":3,"name":"Ops","parent":1,"phone":"02","email":"ops","extra":{"a":1}})")
                                   << "index=3 team=9 name=Ops parent=1 phone=02 email=ops extra={\"a\":1}";
        QTest::newRow("extra not an object") << QByteArray(R"({"index":3,"extra":[1],"name":5,"phone":null})")
                                             << "index=3 team=9 name= parent=0 phone= email= extra={}";
        QTest::newRow("short keys are not department keys")
            << QByteArray(R"({"id":3,"nm":"Ops","index":4})")
            << "index=4 team=9 name= parent=0 phone= email= extra={}";
    }

    void departmentFields()
    {
        QFETCH(QByteArray, department);
        QFETCH(QString, line);
        for (int selector : { kV1, kV3 }) {
            auto r = record(selector, 9);
            Zentroapi::ParseDepartmentList(QJsonArray { json(department) }, r.get());
            QCOMPARE(departmentLines(r->department), QStringList { line });
            QVERIFY(!r->department.first().hidden);
            QVERIFY(!r->department.first().extraFlags.contractor);
        }
    }

    // Keys of one form mean nothing in the other, and fields the lists do not
    // fill keep their construction values.
    void unreadKeys_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<QByteArray>("member");
        QTest::newRow("v1 reading short keys")
            << kV1
            << QByteArray(
                   R"({"id":1,"nm":"n","eml":"a@b","ac":"a","msg":"m","stat":"s","pn":"p","mn":"m","jp":"j",)"
                   R"("jt":"t","ustat":"u","pimg":"i","oid":2,"pstat":"p","mstat":"m","did":3,"is_active":true})");
        QTest::newRow("v3 reading long keys")
            << kV3
            << QByteArray(R"({"index":1,"name":"n","email":"a@b","account":"a","message":"m","status":"s",)"
                          R"("phone":"p","mobile":"m","position":"j","job_title":"t","user_status":"u",)"
                          R"("profile_image":"i","organization_index":2,"pc_status":"p","mobile_status":"m",)"
                          R"("department":3,"is_p":1})");
    }

    void unreadKeys()
    {
        QFETCH(int, selector);
        QFETCH(QByteArray, member);
        QJsonObject object = json(member).toObject();
        const QJsonObject others
            = json(R"({"birthday":"0101","etc":"e","duty":"d","is_delete":true,"is_bot":true,
                                            "role":["admin"],"is_profile":true,"visible_mobile":false,
                                            "visible_email":false,"extra":{"a":1},"team":5,"teamIndex":5})")
                  .toObject();
        for (auto it = others.begin(); it != others.end(); ++it)
            object.insert(it.key(), it.value());
        auto r = record(selector);
        Zentroapi::ParseUserList(QJsonArray { object }, 0, r.get());
        QCOMPARE(r->users.size(), 1);
        const user_info& u = r->users.first();
        QCOMPARE(
            userLine(u),
            QString("index=0 team=77 department=0 name= email= account= message= label= label_idx=0 mobile= "
                    "primary=true organization=0 status= pc= mobile_status= phone= position= job= "
                    "user_status= active=true image="));
        QVERIFY(u.birthday.isEmpty() && u.etc.isEmpty() && u.duty.isEmpty());
        QVERIFY(!u.is_delete && !u.is_bot && !u.is_profile);
        QVERIFY(u.role.isEmpty());
        QVERIFY(u.visible_mobile && u.visible_email);
        QVERIFY(u.extra.isEmpty());
        QCOMPARE(u.insertSerial, qint64(0));
    }

    void emptyElementsAreSkipped_data()
    {
        QTest::addColumn<int>("selector");
        QTest::newRow("v1") << kV1;
        QTest::newRow("v3") << kV3;
    }

    void emptyElementsAreSkipped()
    {
        QFETCH(int, selector);
        auto r = record(selector);
        const QJsonArray departments = json(R"([{}, 5, "x", null, [], {"index":3,
            "users":[{}, 7, {"index":30,"is_active":true}],
            "department":[{}, {"index":4}, []]}])")
                                           .toArray();
        Zentroapi::ParseDepartmentList(departments, r.get());
        Zentroapi::ParseUserList(json(R"([{}, null, {"id":31,"index":31}, "u", {}])").toArray(), 0, r.get());

        QVector<qint64> departmentIds, userIds;
        for (const department_info& d : r->department)
            departmentIds << d.index;
        for (const user_info& u : r->users)
            userIds << u.index;
        if (selector == kV1) {
            QCOMPARE(departmentIds, (QVector<qint64> { 3, 4 }));
            QCOMPARE(userIds, (QVector<qint64> { 30, 31 }));
        } else {
            QCOMPARE(departmentIds, (QVector<qint64> { 3 }));
            QCOMPARE(userIds, (QVector<qint64> { 31 }));
        }
    }

    // The lists grow; records already there stay in front.
    void parsersAppend()
    {
        auto r = record(kV3);
        r->department.append(department_info());
        r->department.first().name = "earlier";
        r->users.append(user_info());
        r->users.first().name = "earlier";
        Zentroapi::ParseDepartmentList(json(R"([{"index":8}])").toArray(), r.get());
        Zentroapi::ParseUserList(json(R"([{"id":9}])").toArray(), 0, r.get());
        QCOMPARE(r->department.size(), 2);
        QCOMPARE(r->department.first().name, QString("earlier"));
        QCOMPARE(r->department.last().index, qint64(8));
        QCOMPARE(r->users.size(), 2);
        QCOMPARE(r->users.first().name, QString("earlier"));
        QCOMPARE(r->users.last().index, qint64(9));
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestOrgLists)
#include "tst_orglists.moc"

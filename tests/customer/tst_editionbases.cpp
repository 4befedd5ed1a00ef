// The editions' objects: what each edition code makes, the user's edition
// data read from the service's "extra" object, the edition-5 administrator
// test and the Tarvo edition's groupware button.

#include "TestMain.h"

#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/CustomData.h"
#include "app/HeaderLink.h"
#include "customer/CustomerAdmin.h"
#include "customer/EditionObjects.h"
#include "customer/HCustomBtnController_tarvotalk.h"
#include "customer/user_extra.h"
#include "platform/Shell.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <memory>

namespace {

// The header as far as the controller asks: the signed-in user's record.
class ProfileHeader : public HeaderLink
{
public:
    user_extra extra;
    bool hasExtra = true;
    // A null record is how the header says that no profile has arrived yet.
    const user_extra* MyProfileInfo() const override { return hasExtra ? &extra : nullptr; }
};

// Fills just the team and the roles; the other fields keep their defaults.
user_info record(qint64 team, const QStringList& roles)
{
    user_info r;
    r.teamIndex = team;
    r.role = roles;
    return r;
}

// The fields of a record by short names, for comparing records.
QMap<QString, QString> fields(const user_extra& e)
{
    // A flag reads "1" or "0", the same form the expected texts of recordsByEdition_data use.
    const auto flag = [](bool b) { return QString::number(int(b)); };
    // These keys are the vocabulary of the expected texts. A field of user_extra without an entry
    // here would escape both the comparison of fresh and cleared records and the one by edition.
    return { { "loaded", flag(e.loaded) },
             { "limit", QString::number(e.uploadLimit) },
             { "regular", flag(e.regularUser) },
             { "admin", flag(e.adminRights) },
             { "web", flag(e.webPageAccess) },
             { "group", flag(e.makeGroup) },
             { "public", flag(e.publicGroupFeed) },
             { "bot", flag(e.botAccount) },
             { "dovra", flag(e.dovraFolder) },
             { "company", e.companyCode },
             { "host", e.companyHost },
             { "eng", e.englishName },
             { "link", e.messengerLink },
             { "cu", flag(e.cu) },
             { "cn", e.cn },
             { "dn", e.dn },
             { "insa", e.photoInsa },
             { "office", e.photoOffice } };
}

} // namespace

// One AppConfig and one header serve the whole run, because the code under test reads the edition
// and the profile from them and not from parameters. init() puts both back, so a test states just
// what differs from the standard edition.
class TestEditionBases : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    // Installed by address in initTestCase, so it has to be a member that lives as long as the
    // tests run.
    ProfileHeader header_;
    QList<platform::ShellRequest> shell_;

private slots:
    void initTestCase()
    {
        config_ = new AppConfig(this);
        // A build without ZENTRO_EDITION is the standard edition.
        QCOMPARE(config_->customType, 0);
        HeaderLink::Install(&header_, {});
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            shell_ << request;
            return true;
        });
    }

    void cleanupTestCase() { platform::SetShellRecorder({}); }

    // Qt Test calls this before each data row as well, so no row sees the edition, the objects,
    // the profile or the shell requests of the row before it.
    void init()
    {
        config_->customType = 0;
        config_->SetButtonController(nullptr);
        config_->SetCustomData(nullptr);
        header_.extra = user_extra();
        header_.hasExtra = true;
        shell_.clear();
    }

    // One row per edition code. Only edition 2 gets a data object, and editions 0, 2, 5 and 7 get
    // no controller, which the empty class name stands for.
    void objectsByEdition_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("tarvoController");
        QTest::addColumn<bool>("data");
        QTest::addColumn<QString>("controllerClass");
        QTest::newRow("0 standard") << 0 << false << false << "";
        QTest::newRow("1 rosbi") << 1 << false << false << "HCustomBtnController_rosbi";
        QTest::newRow("2 data object") << 2 << false << true << "";
        QTest::newRow("3 Tarvo") << 3 << true << false << "HCustomBtnController_tarvotalk";
        QTest::newRow("4 QB") << 4 << false << false << "HCustomBtnController_qbmessenger";
        QTest::newRow("5") << 5 << false << false << "";
        QTest::newRow("6 Morv") << 6 << false << false << "HCustomBtnController_morvtalk";
        QTest::newRow("7") << 7 << false << false << "";
    }

    void objectsByEdition()
    {
        QFETCH(int, edition);
        QFETCH(bool, tarvoController);
        QFETCH(bool, data);
        QFETCH(QString, controllerClass);
        // What an earlier edition left is replaced, not kept.
        config_->SetButtonController(new HCustomBtnController_tarvotalk);
        config_->SetCustomData(new CustomData);
        // The edition is set before the call because CreateEditionObjects takes it from the
        // configuration. For edition 0 both objects placed above have to be gone afterwards, so
        // the call must also clear what it doesn't replace.
        config_->customType = edition;
        CreateEditionObjects(*config_);
        // qobject_cast gives null for a null pointer, so rows without a controller compare false
        // with false.
        QCOMPARE(qobject_cast<HCustomBtnController_tarvotalk*>(config_->ButtonController()) != nullptr,
                 tarvoController);
        // metaObject() is virtual and names the class the object was made as, so a controller of
        // another edition fails here even where the cast above only says "not Tarvo".
        QCOMPARE(config_->ButtonController() ? QString(config_->ButtonController()->metaObject()->className())
                                             : QString(),
                 controllerClass);
        QCOMPARE(config_->CustomData() != nullptr, data);
    }

    // The base class holds no directory: a lookup answers with an empty record instead of failing,
    // so callers can read the result without asking first whether the person is known.
    void baseDataKnowsNobody()
    {
        const custom_user_info user = CustomData().FindUser(1, 2);
        QCOMPARE(user.teamId, qint64(0));
        QCOMPARE(user.userId, qint64(0));
        QVERIFY(user.id.isEmpty() && user.hotline.isEmpty() && user.manager.isEmpty());
        QVERIFY(!user.hotlineStatus && !user.hasManager);
    }

    // Clear() has to bring a used record back to the state of a new one. The compare goes through
    // fields(), so a default changed in one of the two places shows up here.
    void freshAndClearedRecordsAreEqual()
    {
        user_extra fresh;
        user_extra used;
        used.loaded = true;
        used.uploadLimit = 5;
        used.regularUser = used.adminRights = used.cu = false;
        used.cn = QStringLiteral("x");
        used.Clear();
        QCOMPARE(fields(used), fields(fresh));
        QVERIFY(!fresh.loaded);
        // -1 means that no limit was received; the parser rows below leave it in place when the
        // limit is missing or too large.
        QCOMPARE(fresh.uploadLimit, qint64(-1));
        // The permissions start as granted and cu as false, so the parser's work is mostly to take
        // permissions away.
        QVERIFY(fresh.regularUser && fresh.adminRights && fresh.webPageAccess && fresh.makeGroup
                && fresh.publicGroupFeed && fresh.botAccount && fresh.dovraFolder && !fresh.cu);
    }

    void recordsByEdition_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("expected"); // the fields that differ from a fresh record, "k=v;..."

        // One object with a section for several editions, so the rows also prove that an edition
        // reads its own section: edition 1 must end with company V1, not TV01 or QB7.
        const QByteArray all
            = R"({"tarvo":{"company_cd":"TV01","eng_name":"Mina","upload_limit":10,)"
              R"("user_type":0,"auth_type":0,"bot_type":0},)"
              R"("qb":{"company_cd":"QB7","user_type":"0","cu":1,"cn":"Mina Park","dn":"ou=sales",)"
              R"("photo":{"insa":"i.png","office":"o.png"}},)"
              R"("vesk":{"company_id":"V1","company_host":"v.example","feyla_talk":"feyla://x"},)"
              R"("morv":{"user_type":1}})";
        // loaded is set even when nothing is read, which tells a parsed record from a fresh one.
        QTest::newRow("0 reads nothing") << 0 << all << "loaded=1";
        // Without its "tarvo" section, edition 3 treats the user as not regular and withdraws the
        // permissions that go with it. The bot flag stays set, since it is not in the list.
        QTest::newRow("3, empty object")
            << 3 << QByteArray("{}") << "loaded=1;regular=0;admin=0;web=0;group=0;public=0;dovra=0";
        QTest::newRow("1 vesk") << 1 << all << "loaded=1;company=V1;host=v.example;link=feyla://x";
        // The service sends the limit in MiB and the record keeps bytes: 10 * 1048576 = 10485760.
        QTest::newRow("3 tarvo, 10 MiB")
            << 3 << all << "loaded=1;limit=10485760;company=TV01;eng=Mina;bot=0;public=0";
        // 4096 * 1048576 = 4294967296, one more than 32 unsigned bits can hold, so the product has
        // to be made in 64 bits.
        QTest::newRow("3 tarvo, 4096 MiB") << 3 << QByteArray(R"({"tarvo":{"upload_limit":4096}})")
                                           << "loaded=1;limit=4294967296;bot=0;public=0";
        QTest::newRow("3 tarvo, limit missing")
            << 3 << QByteArray(R"({"tarvo":{"user_type":0}})") << "loaded=1;bot=0;public=0";
        // 1e300 fits no 64-bit integer, and converting such a double is undefined in C++. The
        // limit has to stay at -1, as if it had not been sent.
        QTest::newRow("3 tarvo, limit too large")
            << 3 << QByteArray(R"({"tarvo":{"upload_limit":1e300}})") << "loaded=1;bot=0;public=0";
        // bot_type 1 keeps the bot flag set, whereas the rows with bot_type 0 or none clear it.
        QTest::newRow("3 tarvo, not regular staff")
            << 3 << QByteArray(R"({"tarvo":{"user_type":1,"bot_type":1}})")
            << "loaded=1;regular=0;admin=0;web=0;group=0;public=0;dovra=0";
        // A missing admin right takes group making with it, but the web page and the shared folder
        // stay, as they depend on user_type.
        QTest::newRow("3 tarvo, no admin right")
            << 3 << QByteArray(R"({"tarvo":{"user_type":0,"auth_type":1}})")
            << "loaded=1;admin=0;group=0;bot=0;public=0";
        QTest::newRow("3 without tarvo")
            << 3 << QByteArray(R"({"qb":{}})") << "loaded=1;regular=0;admin=0;web=0;group=0;public=0;dovra=0";
        // user_type comes as the string "0" here and as a number in the next row; both forms have
        // to be read. The admin flag is cleared in both rows, whatever the user type.
        QTest::newRow("4 qb")
            << 4 << all
            << "loaded=1;admin=0;company=QB7;cu=1;cn=Mina Park;dn=ou=sales;insa=i.png;office=o.png";
        QTest::newRow("4 qb, contractor")
            << 4 << QByteArray(R"({"qb":{"user_type":1}})") << "loaded=1;regular=0;admin=0;group=0;public=0";
        // Editions 5 and 7 take no value from the sections; they just lower the admin flag.
        QTest::newRow("5 no admin right yet") << 5 << all << "loaded=1;admin=0";
        // user_type 1 clears the regular flag and the public feed here, while the admin flag
        // stays, unlike in edition 3.
        QTest::newRow("6 morv") << 6 << all << "loaded=1;regular=0;public=0";
        QTest::newRow("7 no admin right yet") << 7 << all << "loaded=1;admin=0";
    }

    void recordsByEdition()
    {
        QFETCH(int, edition);
        QFETCH(QByteArray, extra);
        QFETCH(QString, expected);
        // Set before parsing: ParseUserExtraJson gets no edition parameter, yet its result depends
        // on the edition.
        config_->customType = edition;
        user_extra record;
        ParseUserExtraJson(record, QJsonDocument::fromJson(extra).object());

        // The expected record: a fresh one with the listed fields changed.
        QMap<QString, QString> want = fields(user_extra());
        for (const QString& change : expected.split(';')) {
            // Splits at the first "=" so that a value may contain more of them: "dn=ou=sales"
            // gives the key "dn" and the value "ou=sales".
            const int equals = change.indexOf('=');
            // A misspelt key stops here; the assignment below would otherwise add it to the map as
            // a new entry.
            QVERIFY(want.contains(change.left(equals)));
            want[change.left(equals)] = change.mid(equals + 1);
        }
        // Compares the whole map, so a field that the row doesn't list must still hold its
        // default.
        QCOMPARE(fields(record), want);
    }

    void customerAdmin_data()
    {
        // The user's records as "team:role,role".
        QTest::addColumn<int>("edition");
        // Team and role must come together in one record: "admin" in team 12 plus "member" in team
        // 8418 is not enough. Roles compare with case, so "Admin" fails, and the same "8418:admin"
        // counts for nothing in editions 0 and 7.
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<bool>("admin");
        QTest::newRow("5, admin in 8418") << 5 << QStringList { "8418:admin" } << true;
        QTest::newRow("5, super_admin alone") << 5 << QStringList { "8418:super_admin" } << true;
        QTest::newRow("5, admin elsewhere") << 5 << QStringList { "12:admin", "8418:member" } << false;
        QTest::newRow("5, Admin") << 5 << QStringList { "8418:Admin" } << false;
        QTest::newRow("5, no records") << 5 << QStringList() << false;
        QTest::newRow("0") << 0 << QStringList { "8418:admin" } << false;
        QTest::newRow("7") << 7 << QStringList { "8418:admin" } << false;
    }

    void customerAdmin()
    {
        QFETCH(int, edition);
        QFETCH(QStringList, records);
        QFETCH(bool, admin);
        config_->customType = edition;
        QVector<user_info> list;
        // "12:admin" gives team 12 and the role list { "admin" }; a comma would separate further
        // roles.
        for (const QString& r : records)
            list << record(r.section(':', 0, 0).toLongLong(), r.section(':', 1).split(','));
        QCOMPARE(IsCustomerAdmin(list), admin);
    }

    void tarvoButton_data()
    {
        QTest::addColumn<bool>("hasExtra");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("shown");
        QTest::newRow("regular staff") << true << QByteArray(R"({"tarvo":{"user_type":0}})") << true;
        QTest::newRow("not regular") << true << QByteArray(R"({"tarvo":{"user_type":1}})") << false;
        // In edition 3 a "qb" section is not looked at, so its user_type 0 doesn't make the user
        // regular and the button stays hidden.
        QTest::newRow("no tarvo object") << true << QByteArray(R"({"qb":{"user_type":0}})") << false;
        QTest::newRow("no profile yet") << false << QByteArray("{}") << false;
    }

    void tarvoButton()
    {
        QFETCH(bool, hasExtra);
        QFETCH(QByteArray, extra);
        QFETCH(bool, shown);
        config_->customType = 3;
        header_.hasExtra = hasExtra;
        // Parsed straight into the header's record, since that is where the controller gets the
        // profile from. With hasExtra false the header answers null whatever was parsed.
        ParseUserExtraJson(header_.extra, QJsonDocument::fromJson(extra).object());

        QWidget bar;
        QVector<QPushButton*> buttons;
        for (int i = 0; i < 6; ++i)
            buttons << new QPushButton(&bar);
        // isVisible() is true only while the parents are shown too, so without this the rows that
        // expect a button would fail. It also shows the six children, which means the controller
        // has to hide the first one itself.
        bar.show();
        HCustomBtnController_tarvotalk controller;
        controller.SetButtons(buttons);
        controller.ShowButtons();
        // 1 stands for regular staff and 2 for everyone else, a missing profile included.
        QCOMPARE(controller.MemberType(), shown ? 1 : 2);
        QCOMPARE(buttons.first()->isVisible(), shown);
        QCOMPARE(buttons.first()->toolTip(), QString("Groupware"));

        // Only the first button acts: it opens the groupware in the browser.
        for (int index : { 1, 5, 6, -1 })
            controller.OnClickButton(index);
        // With six buttons, 5 is the last valid index, 6 lies just past the end and -1 before the
        // start; none of them may reach the shell.
        QVERIFY(shell_.isEmpty());
        // Rows with a hidden button come through here too: the click handler goes by the index,
        // not by visibility.
        controller.OnClickButton(0);
        QCOMPARE(shell_.size(), 1);
        QCOMPARE(shell_.first().action, platform::ShellRequest::OpenUrl);
        QCOMPARE(shell_.first().target, config_->TarvoGroupwareUrl());
    }

    // The buttons belong to the bar and are deleted with it at the end of the inner block, while
    // the controller lives on.
    void controllerOutlivesItsButtons()
    {
        config_->customType = 3;
        HCustomBtnController_tarvotalk controller;
        {
            QWidget bar;
            controller.SetButtons({ new QPushButton(&bar), new QPushButton(&bar) });
            QVERIFY(controller.Button(0));
        }
        // The slots stay when their buttons die, so the count is still 2 and the lookup gives
        // null. An index out of range gives null as well, so one null test covers both cases.
        QCOMPARE(controller.ButtonCount(), 2);
        QCOMPARE(controller.Button(0), nullptr);
        QCOMPARE(controller.Button(7), nullptr);
        // Nothing left to touch: no crash.
        controller.ShowButtons();
        controller.OnClickButton(0);
    }
};

ZENTRO_TEST_MAIN(TestEditionBases)
#include "tst_editionbases.moc"

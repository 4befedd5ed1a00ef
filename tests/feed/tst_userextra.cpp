// A user's extra data read by edition: what each edition's sub-object sets,
// the defaults an empty or missing one leaves, an upload limit that needs 64
// bits, and the two edition flags of a user record.

#include "TestMain.h"
#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "customer/user_extra.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Malformed text gives a null document whose object() is empty, so a typing slip in a literal
// reads as "no data" rather than failing here.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// The seven permission flags in order, as one text: "1111111".
QString flags(const user_extra& e)
{
    QString s;
    // The order of this list fixes what each digit in the expected texts stands for: "1011111"
    // means that just adminRights is off, "0000010" that just botAccount is on. Reordering it
    // breaks every expected text below.
    for (bool f : { e.regularUser, e.adminRights, e.webPageAccess, e.makeGroup, e.publicGroupFeed,
                    e.botAccount, e.dovraFolder })
        s += f ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

} // namespace

// The parsers take no edition argument, so each test writes the edition to config_->customType
// before it parses. That value outlives a row and a test, so a new test must set it too and not
// count on what the last one left.
class TestUserExtra : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;

private slots:
    // Made once and parented to the test object, so the one configuration serves every case and is
    // deleted with the test.
    void initTestCase() { config_ = new AppConfig(this); }

    void readByEdition_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("company");
        QTest::addColumn<qint64>("uploadLimit");
        // Edition 0 reads neither the sub-object nor the top-level upload_limit: all flags stay on
        // and the limit stays at -1, although both keys are there.
        QTest::newRow("standard: only loaded")
            << 0 << QByteArray(R"({"tarvo":{"user_type":1},"upload_limit":3})") << "1111111"
            << "" << qint64(-1);
        QTest::newRow("1 with vesk")
            << 1 << QByteArray(R"({"vesk":{"company_id":"C1","company_host":"h","feyla_talk":"t"}})")
            << "1111111"
            << "C1" << qint64(-1);
        // Without its sub-object, edition 3 turns off every flag but botAccount. The editions
        // further down start from a far more generous state when theirs is missing.
        QTest::newRow("3 without tarvo") << 3 << QByteArray(R"({"other":1})") << "0000010"
                                         << "" << qint64(-1);
        // The limit arrives in megabytes and is kept in bytes: 10 * 1048576 = 10485760.
        QTest::newRow("3 regular, 10 MB")
            << 3 << QByteArray(R"({"tarvo":{"company_cd":"T","upload_limit":10}})") << "1111001"
            << "T" << qint64(10485760);
        // 4096 * 1048576 is 4294967296, one more than 32 unsigned bits can hold. The qint64 on the
        // left makes this multiplication 64 bits wide as well. Against the row above, bot_type 1
        // turns botAccount on and dovraFolder off.
        QTest::newRow("3 regular, 4096 MB")
            << 3 << QByteArray(R"({"tarvo":{"upload_limit":4096,"bot_type":1}})") << "1111010"
            << "" << qint64(4096) * 1048576;
        QTest::newRow("3 user type 1") << 3 << QByteArray(R"({"tarvo":{"user_type":1}})") << "0000001"
                                       << "" << qint64(-1);
        // auth_type matters even for user_type 0: the user stays regular, but adminRights and
        // makeGroup go off.
        QTest::newRow("3 auth type 1")
            << 3 << QByteArray(R"({"tarvo":{"user_type":0,"auth_type":1}})") << "1010001"
            << "" << qint64(-1);
        // In edition 3 the text "1" does not count as the number 1: the flags are those of a
        // regular user, not the "0000001" of the row before the last.
        QTest::newRow("3 user type as text") << 3 << QByteArray(R"({"tarvo":{"user_type":"1"}})") << "1111001"
                                             << "" << qint64(-1);
        QTest::newRow("4 regular") << 4 << QByteArray(R"({"qb":{"company_cd":"Q","user_type":0}})")
                                   << "1011111"
                                   << "Q" << qint64(-1);
        // Edition 4 does accept a number written as text: "2" takes away regularUser, makeGroup
        // and publicGroupFeed compared with the regular row.
        QTest::newRow("4 contractor as text") << 4 << QByteArray(R"({"qb":{"user_type":"2"}})") << "0010011"
                                              << "" << qint64(-1);
        // adminRights stays on here, while a qb object with user_type 0 turns it off.
        QTest::newRow("4 without qb") << 4 << QByteArray(R"({"x":1})") << "1111111"
                                      << "" << qint64(-1);
        // Edition 5 turns adminRights off whatever the data holds; the empty object at the end of
        // the table gives the same.
        QTest::newRow("5") << 5 << QByteArray(R"({"x":1})") << "1011111"
                           << "" << qint64(-1);
        // For edition 6 a user_type of 1 clears regularUser and publicGroupFeed only.
        QTest::newRow("6 not regular") << 6 << QByteArray(R"({"morv":{"user_type":1}})") << "0111011"
                                       << "" << qint64(-1);
        QTest::newRow("6 without morv") << 6 << QByteArray(R"({"x":1})") << "1111111"
                                        << "" << qint64(-1);
        QTest::newRow("3, empty object") << 3 << QByteArray("{}") << "0000010"
                                         << "" << qint64(-1);
        QTest::newRow("1, empty object") << 1 << QByteArray("{}") << "1111111"
                                         << "" << qint64(-1);
        QTest::newRow("5, empty object") << 5 << QByteArray("{}") << "1011111"
                                         << "" << qint64(-1);
    }

    void readByEdition()
    {
        QFETCH(int, edition);
        QFETCH(QByteArray, extra);
        QFETCH(QString, flags);
        QFETCH(QString, company);
        QFETCH(qint64, uploadLimit);
        config_->customType = edition;
        user_extra e;
        ParseUserExtraJson(e, QJsonDocument::fromJson(extra).object());
        // Holds for every row, the empty objects included: parsing marks the record as loaded even
        // when it found nothing to read.
        QVERIFY(e.loaded);
        // The fetched column hides the helper of the same name, so the helper needs the leading
        // "::".
        QCOMPARE(::flags(e), flags);
        QCOMPARE(e.companyCode, company);
        QCOMPARE(e.uploadLimit, uploadLimit);
    }

    // The Tarvo rights only regular staff have: the header's "Groupware"
    // button, "New group feed" and the public group feeds.
    void tarvoStaffRights_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("groupware");
        QTest::addColumn<bool>("newGroupFeed");
        QTest::addColumn<bool>("publicGroupFeeds");
        QTest::newRow("no extra data") << QByteArray(R"({"index":1003})") << false << false << false;
        QTest::newRow("empty extra data")
            << QByteArray(R"({"index":1003,"extra":{}})") << false << false << false;
        QTest::newRow("other editions' data only")
            << QByteArray(R"({"index":1003,"extra":{"qb":{"user_type":0}}})") << false << false << false;
        // Even a regular user gets no public group feeds here, so this flag does not simply follow
        // regularUser.
        QTest::newRow("user type 0") << QByteArray(
            R"({"index":1001,"extra":{"tarvo":{"user_type":0,"auth_type":0}}})")
                                     << true << true << false;
        QTest::newRow("user type 1") << QByteArray(
            R"({"index":1001,"extra":{"tarvo":{"user_type":1,"auth_type":0}}})")
                                     << false << false << false;
    }

    void tarvoStaffRights()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, groupware);
        QFETCH(bool, newGroupFeed);
        QFETCH(bool, publicGroupFeeds);
        config_->customType = 3;
        // The extra data as a user record brings it: absent reads as empty.
        const QJsonObject user = json(record.constData());
        user_extra e;
        ParseUserExtraJson(e, user.value(QLatin1String("extra")).toObject());
        QCOMPARE(e.regularUser, groupware);
        QCOMPARE(e.makeGroup, newGroupFeed);
        QCOMPARE(e.publicGroupFeed, publicGroupFeeds);
    }

    void qbTextsAndPhotos()
    {
        config_->customType = 4;
        user_extra e;
        ParseUserExtraJson(
            e, json(R"({"qb":{"cu":1,"cn":"010-1","dn":"02-2","photo":{"insa":"a.png","office":"b.png"}}})"));
        QVERIFY(e.cu);
        QCOMPARE(e.cn, QString("010-1"));
        QCOMPARE(e.dn, QString("02-2"));
        QCOMPARE(e.photoInsa, QString("a.png"));
        QCOMPARE(e.photoOffice, QString("b.png"));
        // The same record is used for a second edition below, so Clear() must drop the texts and
        // bring back the defaults, which are all seven flags on, not off.
        e.Clear();
        QVERIFY(!e.loaded && !e.cu && e.cn.isEmpty());
        QCOMPARE(flags(e), QString("1111111"));
        config_->customType = 1;
        ParseUserExtraJson(e, json(R"({"vesk":{"company_host":"h.example","feyla_talk":"talk"}})"));
        QCOMPARE(e.companyHost, QString("h.example"));
        QCOMPARE(e.messengerLink, QString("talk"));
    }

    void editionFlagsOfAUser_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("contractor");
        QTest::addColumn<bool>("executives");
        // Both keys are set to 1 in one object, so the row also shows that edition 4 ignores the
        // morv part. The edition 6 row does the reverse.
        QTest::newRow("4 contractor")
            << 4 << QByteArray(R"({"qb":{"contractor":1},"morv":{"executives":1}})") << true << false;
        // Only 1 makes a contractor in these rows; another non-zero number such as 2 does not.
        QTest::newRow("4 not") << 4 << QByteArray(R"({"qb":{"contractor":2}})") << false << false;
        QTest::newRow("6 executives")
            << 6 << QByteArray(R"({"morv":{"executives":1},"qb":{"contractor":1}})") << false << true;
        QTest::newRow("standard") << 0 << QByteArray(R"({"qb":{"contractor":1},"morv":{"executives":1}})")
                                  << false << false;
    }

    void editionFlagsOfAUser()
    {
        QFETCH(int, edition);
        QFETCH(QByteArray, extra);
        QFETCH(bool, contractor);
        QFETCH(bool, executives);
        config_->customType = edition;
        user_info u;
        ParseUserExtraFlags(u, QJsonDocument::fromJson(extra).object());
        QCOMPARE(u.contractor, contractor);
        QCOMPARE(u.executives, executives);
    }
};

ZENTRO_TEST_MAIN(TestUserExtra)
#include "tst_userextra.moc"

// The file of what the editors held at a sign-out the program made by
// itself: written for the user alone, read back as outside input (a broken
// entry is left out, the rest still opens; a broken file is set aside, not
// lost), and taken out once read.

#include "TestMain.h"
#include "widgets/KeptDrafts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An entry of the shape Parse takes whole: a string for the kind, a context whose value is a plain
// number, and a list of strings. It carries no owner, so the rows built from it also show that an
// owner may be absent.
QJsonObject entry(const QString& kind, const QStringList& texts)
{
    return QJsonObject { { "kind", kind },
                         { "context", QJsonObject { { "team", 245 } } },
                         { "texts", QJsonArray::fromStringList(texts) } };
}

} // namespace

class TestKeptDrafts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs parse() once for each row added here. The error column is independent of the
    // count: a file can give entries and still report an error.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("error");
        // Serialise's own output goes back through Parse, so the two must agree on the format.
        const QByteArray good = KeptDrafts::Serialise({ entry("note", { "Lunch", "at noon" }) });
        QTest::newRow("ours") << good << 1 << false;
        QTest::newRow("empty list") << QByteArray(R"({"drafts":[]})") << 0 << false;
        QTest::newRow("not JSON") << QByteArray("{\"drafts\":[") << 0 << true;
        QTest::newRow("empty bytes") << QByteArray() << 0 << true;
        QTest::newRow("a list at the top") << QByteArray("[]") << 0 << true;
        QTest::newRow("drafts not a list") << QByteArray(R"({"drafts":{}})") << 0 << true;
        // Of three entries the second has a number for its kind and is left out, so 2 remain and
        // the error is set. The first has no context, which is no fault.
        QTest::newRow("one broken among good ones")
            << QByteArray(R"({"drafts":[{"kind":"note","texts":["a"]},{"kind":7,"texts":["b"]},)"
                          R"({"kind":"todo","texts":["c"],"context":{"team":1}}]})")
            << 2 << true;
        QTest::newRow("a text not a text")
            << QByteArray(R"({"drafts":[{"kind":"note","texts":[1]}]})") << 0 << true;
        QTest::newRow("a context of objects")
            << QByteArray(R"({"drafts":[{"kind":"note","texts":[],"context":{"team":{}}}]})") << 0 << true;
        QTest::newRow("an owner out of range")
            << QByteArray(R"({"drafts":[{"kind":"vote","texts":["a"],"owner":-3}]})") << 0 << true;
        QTest::newRow("a kind too long")
            << QByteArray(R"({"drafts":[{"kind":")" + QByteArray(65, 'k') + R"(","texts":["a"]}]})") << 0
            << true;
        // One text over the limit costs the whole entry: it is not cut down to kMaxTexts.
        QByteArray many = R"({"drafts":[{"kind":"note","texts":[)";
        for (int i = 0; i < KeptDrafts::kMaxTexts + 1; ++i)
            many += (i ? ",\"t\"" : "\"t\"");
        QTest::newRow("too many texts") << QByteArray(many + "]}]}") << 0 << true;
        QByteArray entries = R"({"drafts":[)";
        for (int i = 0; i < KeptDrafts::kMaxEntries + 5; ++i)
            entries += QByteArray(i ? "," : "") + R"({"kind":"note","texts":["x"]})";
        // Here the list is cut instead: of kMaxEntries + 5 good entries kMaxEntries come back, and
        // the error tells that some were left out.
        QTest::newRow("too many entries") << QByteArray(entries + "]}") << KeptDrafts::kMaxEntries << true;
        // The text alone fills kMaxBytes, so the JSON around it takes the data over the bound
        // although it is well formed.
        QTest::newRow("past the size bound") << QByteArray(
            R"({"drafts":[{"kind":"note","texts":[")" + QByteArray(KeptDrafts::kMaxBytes, 'a') + R"("]}]})")
                                             << 0 << true;
    }

    void parse()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, entries);
        QFETCH(bool, error);
        QString message;
        const QJsonArray drafts = KeptDrafts::Parse(data, &message);
        QCOMPARE(drafts.size(), entries);
        QCOMPARE(!message.isEmpty(), error);
    }

    // Written for the user alone, added to what is there, taken out once
    // read; a broken file is set aside with what it held.
    void appendAndTake()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder "account" does not exist in the fresh temporary directory, so the first
        // Append has to make it.
        const QString file = dir.filePath("account/zentro_a.drafts.json");
        QVERIFY(KeptDrafts::Append(file, { entry("note", { "first" }) }));
        QVERIFY(KeptDrafts::Append(file, { entry("todo", { "second" }) }));
        // The mask drops the owner bits, which Qt reports apart from the user bits, and keeps
        // user, group and other. The comparison is exact, so one bit for group or others fails it.
        QCOMPARE(QFileInfo(file).permissions() & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QString error;
        const QJsonArray drafts = KeptDrafts::Take(file, &error);
        QVERIFY(error.isEmpty());
        QCOMPARE(drafts.size(), 2);
        QCOMPARE(drafts.at(0).toObject().value("texts").toArray().first().toString(), QString("first"));
        QCOMPARE(drafts.at(1).toObject().value("kind").toString(), QString("todo"));
        QVERIFY(!QFile::exists(file));
        // A file that is not there is the normal case after a Take: an empty list and no error.
        QVERIFY(KeptDrafts::Take(file, &error).isEmpty());
        QVERIFY(error.isEmpty());

        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The list and the outer object are never closed, as in a file cut off while it was
        // written.
        broken.write("{\"drafts\":[{\"kind\":\"note\",\"texts\":[\"half\"]}");
        broken.close();
        QVERIFY(KeptDrafts::Take(file, &error).isEmpty());
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(file));
        // The bytes must survive under the new name, so that the user's text can still be
        // recovered by hand.
        QFile aside(file + ".damaged");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QVERIFY(aside.readAll().contains("half"));
    }

    // An entry whose editor cannot be opened now is given back, the rest
    // open.
    void reopenGivesBackWhatCannotOpen()
    {
        // Starts at -1, so that the 0 below proves Reopen set it.
        int opened = -1;
        const QJsonArray left = KeptDrafts::Reopen({ entry("no such editor", { "kept" }) }, &opened);
        QCOMPARE(opened, 0);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().toObject().value("texts").toArray().first().toString(), QString("kept"));
    }
};

ZENTRO_TEST_MAIN(TestKeptDrafts)
#include "tst_keptdrafts.moc"

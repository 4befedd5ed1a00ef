/*
 * Exercises writing a new file in three calls: OpenNewFile starts it in a folder without a final
 * name, the caller writes to it, and then PublishNewFile gives it a free name or DiscardNewFile
 * drops it. WriteNewFile does the whole sequence in one call. After each run the tests compare the
 * complete folder listing and the bytes of each planted file, so a leftover or an overwritten
 * neighbour shows up. Failing writes are provoked with a file size limit that holds only during
 * the writing.
 */
#include "FileSizeLimit.h"
#include "TestMain.h"
#include "common/LocalFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

// What a file that stood in the folder before holds: it must stay so.
const QByteArray kStanding("standing file, kept byte for byte\r\n\xff\x00", 37);

// Hidden entries are listed so that an unfinished file with a leading dot cannot go unnoticed, and
// QDir::System brings in broken links. The listing is sorted by name, so expected lists must be
// sorted too.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Fills the file with known bytes, among them a line ending, 0xff and a zero byte, so that a text
// conversion or a cut at the zero would show in a later comparison.
void plant(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kStanding), qint64(kStanding.size()));
}

// A file that cannot be opened gives a marker instead of an empty array, which would look the same
// as an existing empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Enough lines that a write goes past a small limit in several steps.
QByteArray lines()
{
    // Gives 228890 bytes: seven fixed characters in each of the 20000 lines, plus 88890 digits.
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data += "line " + QByteArray::number(i) + "\r\n";
    return data;
}

} // namespace

// A file written in a folder takes its name only once it is whole, never
// replaces what stands there, and leaves nothing behind when it fails or is
// given up.
class TestNewFiles : public QObject
{
    Q_OBJECT
private slots:
    void written_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("standing"); // there before the write starts
        QTest::addColumn<QStringList>("appearing"); // made while it is written
        QTest::addColumn<bool>("failHalfway");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("expected"); // the final name; empty: no file

        const QStringList none;
        QTest::newRow("free name") << "room.txt" << none << none << false << false << "room.txt";
        QTest::newRow("non-Latin name")
            << QStringLiteral("회의록.txt") << none << none << false << false << QStringLiteral("회의록.txt");
        // Without an extension the number goes at the end of the name.
        QTest::newRow("no extension")
            << "room" << QStringList { "room" } << none << false << false << "room(1)";
        QTest::newRow("name taken") << "room.txt" << QStringList { "room.txt" } << none << false << false
                                    << "room(1).txt";
        QTest::newRow("two taken") << "room.txt" << QStringList { "room.txt", "room(1).txt" } << none << false
                                   << false << "room(2).txt";
        // The name is free when the file is opened and taken by the time it is published, so the
        // choice has to be made at publishing.
        QTest::newRow("taken while writing")
            << "room.txt" << none << QStringList { "room.txt" } << false << false << "room(1).txt";
        QTest::newRow("write fails halfway") << "room.txt" << none << none << true << false << "";
        QTest::newRow("fails beside a taken name")
            << "room.txt" << QStringList { "room.txt" } << none << true << false << "";
        QTest::newRow("cancelled") << "room.txt" << none << none << false << true << "";
        // From here on the names themselves are refused. They are not cleaned up into something
        // usable: no file appears, and a reason is given.
        QTest::newRow("slash") << "a/b.txt" << none << none << false << false << "";
        QTest::newRow("parent") << ".." << none << none << false << false << "";
        QTest::newRow("parent path") << "../room.txt" << none << none << false << false << "";
        QTest::newRow("dot") << "." << none << none << false << false << "";
        QTest::newRow("empty") << "" << none << none << false << false << "";
        QTest::newRow("control character") << "a\nb.txt" << none << none << false << false << "";
        QTest::newRow("leading dot") << ".room.txt" << none << none << false << false << "";
    }

    void written()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, standing);
        QFETCH(QStringList, appearing);
        QFETCH(bool, failHalfway);
        QFETCH(bool, cancel);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The folder beside it shows a name that escaped.
        const QString folder = root.path() + QStringLiteral("/target");
        QVERIFY(QDir().mkpath(folder));
        for (const QString& entry : standing)
            plant(folder + QLatin1Char('/') + entry);

        const QByteArray data = lines();
        QFile file;
        QString why;
        // Only the folder is given here; the wanted name first comes into play in PublishNewFile.
        QVERIFY2(OpenNewFile(file, folder, &why), qPrintable(why));
        QVERIFY(file.isOpen());
        {
            // Set only for the failing rows and lifted at the end of the block, so that planting
            // and publishing below are not limited. A third of the data is 76296 bytes, far more
            // than one 4096 byte piece, so the failure comes in the middle.
            std::unique_ptr<testkit::FileSizeLimit> limit;
            if (failHalfway)
                limit = std::make_unique<testkit::FileSizeLimit>(rlim_t(data.size() / 3));
            // Written in pieces, each result ignored, as a stream writes:
            // the failure must still be caught when the file is published.
            for (int at = 0; at < data.size(); at += 4096)
                file.write(data.mid(at, 4096));
            // QFile buffers what it is given. Without the flush the last bytes could reach the
            // disk after the limit is gone.
            file.flush();
        }
        for (const QString& entry : appearing)
            plant(folder + QLatin1Char('/') + entry);

        QString path;
        if (cancel) {
            DiscardNewFile(file);
        } else {
            path = PublishNewFile(file, folder, name, &why);
        }
        // Publishing and discarding both close the file, and so does a failed or refused publish.
        QVERIFY(!file.isOpen());

        QStringList expectedEntries = standing + appearing;
        if (!expected.isEmpty()) {
            QCOMPARE(path, folder + QLatin1Char('/') + expected);
            QCOMPARE(contents(path), data);
            expectedEntries << expected;
        } else {
            QVERIFY(path.isEmpty());
            // DiscardNewFile takes no reason, so there is none to expect after a cancel.
            if (!cancel)
                QVERIFY(!why.isEmpty());
        }
        expectedEntries.sort();
        QCOMPARE(entries(folder), expectedEntries);
        // If "../room.txt" had been accepted, the file would appear here beside the target folder.
        QCOMPARE(entries(root.path()), QStringList { "target" });
        for (const QString& entry : standing + appearing)
            QCOMPARE(contents(folder + QLatin1Char('/') + entry), kStanding);
    }

    // Whatever stands at the name counts as taken, a dangling link too,
    // and is not written through.
    void linksAreNotFollowed()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString outside = root.path() + QStringLiteral("/outside.txt");
        const QString folder = root.path() + QStringLiteral("/target");
        QVERIFY(QDir().mkpath(folder));
        // The target does not exist, so QFileInfo::exists() on the link would say false and make
        // the name look free. Writing through it would create outside.txt, which is checked below.
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/room.txt")));
        QString why;
        const QString path = WriteNewFile(folder, QStringLiteral("room.txt"), "text", &why);
        QCOMPARE(path, folder + QStringLiteral("/room(1).txt"));
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(QFileInfo(folder + QStringLiteral("/room.txt")).isSymLink());
    }

    void writeAtOnce_data()
    {
        QTest::addColumn<QByteArray>("data");
        // No data is still a successful write: an empty file is made and its path returned.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("a,b\r\n1,2\r\n");
    }

    void writeAtOnce()
    {
        QFETCH(QByteArray, data);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString why;
        const QString first = WriteNewFile(folder.path(), QStringLiteral("result.csv"), data, &why);
        QVERIFY2(!first.isEmpty(), qPrintable(why));
        const QString second = WriteNewFile(folder.path(), QStringLiteral("result.csv"), data, &why);
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("result(1).csv"));
        QCOMPARE(contents(first), data);
        QCOMPARE(contents(second), data);
        // The numbered name comes first because "(" sorts before ".".
        QCOMPARE(entries(folder.path()), (QStringList { "result(1).csv", "result.csv" }));
    }

    void missingFolder()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QFile file;
        QString why;
        // The folder must exist already; it is not created on the way, as the empty listing below
        // confirms.
        QVERIFY(!OpenNewFile(file, root.path() + QStringLiteral("/missing"), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(
            WriteNewFile(root.path() + QStringLiteral("/missing"), QStringLiteral("a.txt"), "x").isEmpty());
        QVERIFY(entries(root.path()).isEmpty());
        // A file given for the folder is not written beside.
        plant(root.path() + QStringLiteral("/plain"));
        QVERIFY(!OpenNewFile(file, root.path() + QStringLiteral("/plain"), &why));
        QCOMPARE(entries(root.path()), QStringList { "plain" });
    }

    // A file made for another that was published or discarded is not
    // touched by a second discard.
    void discardAfterPublish()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file;
        QVERIFY(OpenNewFile(file, folder.path()));
        file.write("x");
        const QString path = PublishNewFile(file, folder.path(), QStringLiteral("a.txt"));
        QVERIFY(!path.isEmpty());
        DiscardNewFile(file);
        QCOMPARE(contents(path), QByteArray("x"));
        // Once finished, the file object cannot be published again: the result is an empty path,
        // and b.txt never appears.
        QVERIFY(PublishNewFile(file, folder.path(), QStringLiteral("b.txt")).isEmpty());
        QCOMPARE(entries(folder.path()), QStringList { "a.txt" });
    }
};

ZENTRO_TEST_MAIN(TestNewFiles)
#include "tst_newfiles.moc"

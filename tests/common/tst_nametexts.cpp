/*
 * Checks the text helpers mostly against tables of exact strings: Qt Test runs each slot once per
 * row of the slot that shares its name plus "_data". Where a helper's text is translated, the same
 * call is compared twice, first in the source form while a testkit::SourceTexts object is alive,
 * then in English once it has gone. The file name tests create real files in a temporary folder of
 * their own, because the helpers look at the disk to see what is taken. Widths are measured at run
 * time with the scale pinned in initTestCase, so no pixel count depends on the installed fonts.
 */
#include "SourceTexts.h"
#include "TestMain.h"
#include "api/records/file_records.h"
#include "api/records/todo_records.h"
#include "common/AppFont.h"
#include "common/ListTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Leaves an empty file at the path, so that the name counts as taken. A failing QVERIFY in here
// returns from this helper only; the calling test is marked as failed but runs on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Measures with the same 9 and false that departmentPath hands to ElidedDepartmentPathText. If the
// two drifted apart, the widths given to that function would no longer fit the expected texts.
int widthOf(const QString& text)
{
    return TextBoundingRectBySize(9, false, QRect(0, 0, 1000, 9), Qt::AlignLeft | Qt::AlignVCenter, text)
        .width();
}

} // namespace

// Sizes, phone numbers, file names, identifiers and text tests.
class TestNameTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt needs this explicit call when a resource file is compiled into a static library,
        // where the linker may otherwise drop its registration.
        Q_INIT_RESOURCE(zentro);
        // Both settings are global to the process, so they are fixed here once for all the tests
        // below.
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
    }

    void fileSize_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        // The source form keeps two decimals and no space, even for whole bytes. English drops a
        // decimal that would be zero, and has a singular for exactly one byte.
        QTest::newRow("zero") << quint64(0) << "0.00bytes"
                              << "0 bytes";
        QTest::newRow("one byte") << quint64(1) << "1.00bytes"
                                  << "1 byte";
        QTest::newRow("72") << quint64(72) << "72.00bytes"
                            << "72 bytes";
        QTest::newRow("1023") << quint64(1023) << "1023.00bytes"
                              << "1023 bytes";
        QTest::newRow("1024") << quint64(1024) << "1.00KB"
                              << "1 KB";
        QTest::newRow("1536") << quint64(1536) << "1.50KB"
                              << "1.5 KB";
        // 47851 / 1024 is 46.7295, so the same value rounds to 46.73 with two decimals and to 46.7
        // with one.
        QTest::newRow("cache") << quint64(47851) << "46.73KB"
                               << "46.7 KB";
        QTest::newRow("5 MB") << quint64(5) * 1024 * 1024 << "5.00MB"
                              << "5 MB";
        QTest::newRow("a film") << quint64(52501463) << "50.07MB"
                                << "50.1 MB";
        QTest::newRow("1.4 GB") << quint64(1503238554) << "1.40GB"
                                << "1.4 GB";
        // TB is the largest unit: 2000 TB is past 1024 of them, yet the number grows instead of
        // the unit changing.
        QTest::newRow("2000 TB stays in TB") << quint64(2000) * (quint64(1) << 40) << "2000.00TB"
                                             << "2000 TB";
        // What is left of a 1 GB plan after 35.1 KB: one decimal would
        // round it up to "1024 MB".
        QTest::newRow("just under 1 GB") << quint64(1073741824 - 35942) << "1023.97MB"
                                         << "1 GB";
        // 1048556 / 1024 is 1023.98. With two decimals that stays below 1024, but with one it
        // would round to 1024.0, so the English text moves up to the next unit.
        QTest::newRow("just under 1 MB") << quint64(1048576 - 20) << "1023.98KB"
                                         << "1 MB";
        // The counterpart to the two rows above: this value is 1023.9 MB to one decimal, which
        // does not reach 1024, so the unit must not change.
        QTest::newRow("1023.9 MB stays") << quint64(1073636966) << "1023.90MB"
                                         << "1023.9 MB";
    }

    // In the source form, and as the English catalogue writes it.
    void fileSize()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QFETCH(QString, english);
        {
            // Lives until the end of the block. The second comparison has to stand outside it,
            // since it expects the English text for the very same call.
            const testkit::SourceTexts sourceTexts;
            QCOMPARE(FileSizeText(bytes), text);
        }
        QCOMPARE(FileSizeText(bytes), english);
    }

    // Digits are grouped by their count and their prefix. A leading 02 is a two digit area code,
    // so ten digits split 2-4-4 there but 3-3-4 for 031, and eight digits without a leading zero
    // split 4-4.
    void phone_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "12345"
                               << "12345";
        QTest::newRow("six") << "123456"
                             << "123-456";
        QTest::newRow("Seoul nine") << "021234567"
                                    << "02-123-4567";
        QTest::newRow("Seoul ten") << "0212345678"
                                   << "02-1234-5678";
        QTest::newRow("eight without zero") << "15881234"
                                            << "1588-1234";
        QTest::newRow("mobile eleven") << "01012345678"
                                       << "010-1234-5678";
        QTest::newRow("area ten") << "0311234567"
                                  << "031-123-4567";
        // Seven digits get no grouping of their own: they are cut after the third and the sixth,
        // which leaves a single digit at the end.
        QTest::newRow("seven") << "1234567"
                               << "123-456-7";
        // A number that already holds a plus sign, a dash or brackets comes back unchanged, so
        // formatting a formatted number does no harm.
        QTest::newRow("international") << "+821012345678"
                                       << "+821012345678";
        QTest::newRow("already dashed") << "010-1234-5678"
                                        << "010-1234-5678";
        QTest::newRow("bracketed") << "(02)1234567"
                                   << "(02)1234567";
    }

    void phone()
    {
        QFETCH(QString, number);
        QFETCH(QString, shown);
        QCOMPARE(FormatPhoneNumber(number), shown);
    }

    void uniqueFilePath()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        // An empty path stays empty and is not turned into a numbered name.
        QCOMPARE(UniqueFilePath(QString()), QString());
        // A free name is returned as given, forbidden characters and all.
        QCOMPARE(UniqueFilePath(folder + QStringLiteral("new?.txt")), folder + QStringLiteral("new?.txt"));

        // The number goes before the last dot only, so "a.b" counts as the stem. Once a.b(1).txt
        // exists as well, the same request moves on to (2).
        touch(folder + QStringLiteral("a.b.txt"));
        QCOMPARE(UniqueFilePath(folder + QStringLiteral("a.b.txt")), folder + QStringLiteral("a.b(1).txt"));
        touch(folder + QStringLiteral("a.b(1).txt"));
        QCOMPARE(UniqueFilePath(folder + QStringLiteral("a.b.txt")), folder + QStringLiteral("a.b(2).txt"));

        // Without a dot there is no extension to keep, and the number goes at the very end.
        touch(folder + QStringLiteral("plain"));
        QCOMPARE(UniqueFilePath(folder + QStringLiteral("plain")), folder + QStringLiteral("plain(1)"));

        // Forbidden characters are replaced only once a number has to be added: each of < > | and
        // the backslash becomes one underscore. The free name further up kept its question mark.
        // Creating this file needs a file system that allows such characters, as those on Linux
        // do.
        touch(folder + QStringLiteral("x<y>|z\\.log"));
        QCOMPARE(UniqueFilePath(folder + QStringLiteral("x<y>|z\\.log")),
                 folder + QStringLiteral("x_y__z_(1).log"));

        // A name at the longest the disk takes makes room for the number.
        const QString longest = QString(123, QChar(0x00e9)) + QStringLiteral("xabcd.pdf");
        // 123 letters of two UTF-8 bytes make 246, and the nine ASCII characters bring it to 255.
        // Appending "(1)" would make 258, so the stem has to give up at least three bytes. The
        // limit counts bytes, not characters, which is why the sizes are taken from toUtf8().
        QCOMPARE(longest.toUtf8().size(), 255);
        touch(folder + longest);
        const QString next = UniqueFilePath(folder + longest);
        const QString nextName = next.mid(folder.length());
        QVERIFY2(nextName.toUtf8().size() <= 255, qPrintable(QString::number(nextName.toUtf8().size())));
        QVERIFY(nextName.endsWith(QStringLiteral("(1).pdf")));
        // Creating the file proves that the disk really accepts the shortened name, not just that
        // its length looks right.
        touch(next);
        QVERIFY(QFileInfo::exists(next));
    }

    // The name is built from the part before the first dot, an underscore, digits and the
    // extension passed in: "shot.tar.gz" with "png" gives "shot_<digits>.png".
    void uniqueTimedFileName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(UniqueTimedFileName(QString(), QStringLiteral("png")).isEmpty());
        const QRegularExpression form(QStringLiteral("^shot_\\d+\\.png$"));
        QStringList names;
        // Each path is created before the next is asked for. Three calls in quick succession must
        // therefore still give three different names, even if the clock has not moved between
        // them.
        for (int i = 0; i < 3; ++i) {
            const QString path
                = UniqueTimedFileName(folder + QStringLiteral("shot.tar.gz"), QStringLiteral("png"));
            QVERIFY(path.startsWith(folder));
            const QString name = path.mid(folder.length());
            QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
            QVERIFY(!QFile::exists(path));
            touch(path);
            names << name;
        }
        names.removeDuplicates();
        QCOMPARE(names.size(), 3);
    }

    // Kinds are 1 for a document, 2 for an image and 3 for a video. The extension is returned in
    // the case it was written in, while the kind ignores case: "JPG" is still an image.
    void extensionsAndKinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("kind");
        QTest::newRow("image") << "/a/b/photo.JPG"
                               << "JPG" << 2;
        QTest::newRow("video") << "clip.mp4"
                               << "mp4" << 3;
        QTest::newRow("mpeg") << "x.tar.MPEG"
                              << "MPEG" << 3;
        QTest::newRow("document") << "report.pdf"
                                  << "pdf" << 1;
        // The dot in the folder name must not count; only the part after the last slash is
        // searched. With no known extension the kind falls back to 1.
        QTest::newRow("no dot") << "/a.dir/README"
                                << "" << 1;
        // The two functions differ on purpose here: with no dot there is no extension, yet the
        // kind is judged from the whole name, so "gif" counts as an image.
        QTest::newRow("name is an extension") << "gif"
                                              << "" << 2;
    }

    void extensionsAndKinds()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(int, kind);
        QCOMPARE(FileExtension(path), extension);
        QCOMPARE(FileKindFromExtension(path), kind);
    }

    // The short form leaves out the name for images and videos but keeps it for other files, where
    // the kind alone would say little. A type outside 1 to 3 is worded like a file.
    void attachmentSummary_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shortForm");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        QTest::newRow("image short") << 2 << true << "image"
                                     << "Picture";
        QTest::newRow("video short") << 3 << true << "video"
                                     << "Video";
        QTest::newRow("file short") << 1 << true << "file : a.pdf"
                                    << "File: a.pdf";
        QTest::newRow("image long") << 2 << false << "image : a.pdf"
                                    << "Picture: a.pdf";
        QTest::newRow("unknown kind") << 9 << false << "file : a.pdf"
                                      << "File: a.pdf";
    }

    void attachmentSummary()
    {
        QFETCH(int, type);
        QFETCH(bool, shortForm);
        QFETCH(QString, source);
        QFETCH(QString, english);
        file_info file;
        file.type = type;
        file.name = QStringLiteral("a.pdf");
        {
            const testkit::SourceTexts sourceTexts;
            QCOMPARE(AttachmentSummaryText(file, shortForm), source);
        }
        QCOMPARE(AttachmentSummaryText(file, shortForm), english);
    }

    // The path is shortened in stages: names are dropped from the middle, nearest the end first,
    // then the first name is cut, and at last only the final name is left. The last department is
    // kept the longest.
    void departmentPath()
    {
        QVERIFY(ElidedDepartmentPathText(9, false, {}, 100).isEmpty());
        const QStringList path { QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                                 QStringLiteral("Delta"), QStringLiteral("Echo") };
        const QString whole = path.join(QStringLiteral(" > "));
        // A width equal to the text's own is enough; nothing is shortened until it is really too
        // wide.
        QCOMPARE(ElidedDepartmentPathText(9, false, path, widthOf(whole)), whole);

        // Each step is the first one that fits.
        const QStringList steps { QStringLiteral("Alpha > Bravo > Charlie > ... > Echo"),
                                  QStringLiteral("Alpha > Bravo > ... > Echo"),
                                  QStringLiteral("Alpha > ... > Echo"), QStringLiteral("Alph... > Echo") };
        // The extra pixel lets the step itself fit while the longer step before it still does not,
        // so each width picks out exactly one stage.
        for (const QString& step : steps)
            QCOMPARE(ElidedDepartmentPathText(9, false, path, widthOf(step) + 1), step);

        // Too narrow even for "Alph... > Echo", so the last name stands alone and is itself
        // elided, just as ElidedTextBySize would do it.
        const int narrow = widthOf(QStringLiteral("Ec"));
        QCOMPARE(ElidedDepartmentPathText(9, false, path, narrow),
                 ElidedTextBySize(9, false, QStringLiteral("Echo"), Qt::ElideRight, narrow));
        const QString longName = QString(60, QLatin1Char('x'));
        // A path of one name has no middle to drop. The ellipsis may come as one character or as
        // three dots, so both are accepted.
        const QString single = ElidedDepartmentPathText(9, false, { longName }, 80);
        QVERIFY(single.size() < longName.size());
        QVERIFY(single.endsWith(QChar(0x2026)) || single.endsWith(QStringLiteral("...")));
    }

    // The dots mean that text was left out. "one\ntwo\n" with two lines wanted gets none, because
    // nothing follows its last line feed.
    void firstLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("head");
        QTest::newRow("three lines, two wanted") << "one\ntwo\nthree" << 2 << "one\ntwo...";
        QTest::newRow("fewer line feeds") << "one\ntwo" << 2 << "one\ntwo";
        QTest::newRow("nothing after the feed") << "one\ntwo\n" << 2 << "one\ntwo";
        QTest::newRow("first line") << "one\ntwo" << 1 << "one...";
    }

    void firstLines()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, head);
        QCOMPARE(FirstLinesText(text, count), head);
    }

    void identifiers()
    {
        // The published SHA-256 example for "abc", in lower case hex. It also settles that the
        // text is hashed as three single bytes and not as UTF-16.
        QCOMPARE(HashHexText(QStringLiteral("abc"), QCryptographicHash::Sha256),
                 QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        // Empty input gives an empty result, not the digest of zero bytes, so callers can tell
        // that there was nothing to hash.
        QVERIFY(HashHexText(QString(), QCryptographicHash::Md5).isEmpty());
        const QString uuid = NewUuidText();
        // 32 hex digits, four hyphens and two braces make 38.
        QCOMPARE(uuid.size(), 38);
        QVERIFY(uuid.startsWith(QLatin1Char('{')) && uuid.endsWith(QLatin1Char('}')));
        QCOMPARE(uuid, uuid.toLower());
        QVERIFY(NewUuidText() != uuid);

        // SplitIds appends, so the 5 already there stays first. Empty pieces, also the one after
        // the last comma, are skipped, whereas "x" is kept as 0. The long number is the largest a
        // quint64 holds.
        QVector<quint64> ids { 5 };
        SplitIds(QStringLiteral("1,,22,x,18446744073709551615,"), QStringLiteral(","), &ids);
        QCOMPARE(ids, (QVector<quint64> { 5, 1, 22, 0, 18446744073709551615ull }));

        QString joined;
        JoinIds({ 1, 2, 3 }, QStringLiteral(","), &joined);
        QCOMPARE(joined, QStringLiteral("1,2,3"));
        // JoinIds appends too, and puts a separator before the first id only when the string
        // already holds something.
        QString appended = QStringLiteral("9");
        JoinIds({ 1, 2, 3 }, QStringLiteral(","), &appended);
        QCOMPARE(appended, QStringLiteral("9,1,2,3"));
    }

    void textTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hangul");
        QTest::addColumn<bool>("email");
        QTest::newRow("syllable") << QString::fromUtf8("abc\xea\xb0\x80") << true << false;
        QTest::newRow("jamo") << QString(QChar(0x3131)) << true << false;
        QTest::newRow("last syllable") << QString(QChar(0xD7A3)) << true << false;
        QTest::newRow("vertical bar is in the class") << "|" << true << false;
        // Together with U+318D below, this shows that not every character of the jamo block
        // counts, although U+3131 does.
        QTest::newRow("filler jamo") << QString(QChar(0x3164)) << false << false;
        QTest::newRow("old jamo") << QString(QChar(0x318D)) << false << false;
        QTest::newRow("address") << "kim@example.com" << false << true;
        QTest::newRow("no dot") << "kim@example" << false << false;
    }

    void textTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, hangul);
        QFETCH(bool, email);
        QCOMPARE(ContainsHangul(text), hangul);
        QCOMPARE(LooksLikeEmail(text), email);
    }

    // Every list is joined with the catalogue's separator: the names of a
    // room's members and an update's kinds alike, in each language.
    void listsInTheCatalogueSeparator_data()
    {
        QTest::addColumn<QString>("language"); // empty: the English catalogue the tests run with
        QTest::addColumn<QString>("separator");
        QTest::newRow("en") << ""
                            << ", ";
        QTest::newRow("ko") << "ko"
                            << ", ";
        // The ideographic comma brings its own spacing, so no blank follows it, unlike the comma
        // of the first two rows.
        QTest::newRow("ja") << "ja" << QStringLiteral("\u3001");
        QTest::newRow("zh") << "zh" << QStringLiteral("\u3001");
        QTest::newRow("zh-TW") << "zh-TW" << QStringLiteral("\u3001");
    }

    void listsInTheCatalogueSeparator()
    {
        QFETCH(QString, language);
        QFETCH(QString, separator);
        QTranslator own;
        if (!language.isEmpty()) {
            // Qt asks the translator installed last first, so this catalogue overrides the English
            // one while it is installed.
            QVERIFY(own.load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&own);
        }
        // Declared after the translator and so run before it is destroyed, on a failed comparison
        // as well; otherwise later rows would see this language. In the "en" row nothing was
        // installed, and removeTranslator then just returns false.
        const auto removed = qScopeGuard([&own] { QCoreApplication::removeTranslator(&own); });
        QCOMPARE(ListSeparatorText(), separator);
        QCOMPARE(ListText({ "Aisha Bello", "Chloe Martin", "Mina Park" }),
                 QStringList({ "Aisha Bello", "Chloe Martin", "Mina Park" }).join(separator));
        QCOMPARE(ListText({ "Aisha Bello" }), QStringLiteral("Aisha Bello"));
        QCOMPARE(ListText({}), QString());
        // A name holding the placeholders stays as it is.
        QCOMPARE(ListText({ "%1", "%0" }), QStringLiteral("%1") + separator + QStringLiteral("%0"));
        // Detail types 1 and 2 stand for the two kinds named below. The expected words go through
        // translate() so that they follow the row's language.
        todo_inform_info update;
        update.detailType = { 1, 2 };
        QCOMPARE(update.DetailText(),
                 QCoreApplication::translate("QObject", "Todo Modification") + separator
                     + QCoreApplication::translate("QObject", "Status Modification"));
    }

    // The match is case sensitive, and an empty list matches nothing.
    void containsAnyOf()
    {
        QVERIFY(ContainsAnyOf(QStringLiteral("report.PDF"), { QStringLiteral("x"), QStringLiteral("PDF") }));
        QVERIFY(!ContainsAnyOf(QStringLiteral("report.PDF"), { QStringLiteral("pdf") }));
        QVERIFY(!ContainsAnyOf(QStringLiteral("report"), {}));
    }
};

// The moc file included below carries the meta-object of the class. It is needed because a
// Q_OBJECT class is declared in a source file here, not in a header.
ZENTRO_TEST_MAIN(TestNameTexts)
#include "tst_nametexts.moc"

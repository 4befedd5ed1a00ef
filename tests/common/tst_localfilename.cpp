/*
 * Feeds outside names through LocalFileName and checks the results against a table and against
 * what a disk accepts, then checks CutToUtf8Bytes on its own. The rows of names_data serve two
 * tests: names() compares each result with the expected one, and madeNamesStay() puts the result
 * through a second time. Long names have a table of their own, where the properties of the result
 * are checked rather than its exact text.
 */
#include "common/LocalFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestMain.h"
#include <QtTest>

namespace {

// Counts bytes, not QChars, since the limit on a file name is in bytes: 120 Hangul syllables are
// 120 QChars but 360 bytes.
int utf8Size(const QString& text)
{
    return text.toUtf8().size();
}

} // namespace

// Outside names made into local file names: one component that stays in
// its folder, short enough for the disk, its extension kept.
class TestLocalFileName : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("local");
        QTest::newRow("ordinary") << "Quarterly report.pdf"
                                  << "Quarterly report.pdf";
        QTest::newRow("non-Latin") << QStringLiteral("회의록 2024.docx")
                                   << QStringLiteral("회의록 2024.docx");
        // The slashes become underscores, giving ".._.._.bashrc", and then the leading dots go,
        // leaving "_.._.bashrc".
        QTest::newRow("parent path") << "../../.bashrc"
                                     << "_.._.bashrc";
        QTest::newRow("absolute path") << "/etc/passwd"
                                       << "_etc_passwd";
        QTest::newRow("backslashes") << "..\\..\\boot.ini"
                                     << "_.._boot.ini";
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("dot") << "."
                             << "_";
        QTest::newRow("dot dot") << ".."
                                 << "_";
        // Nothing is left once dots and spaces are dropped from the ends, and an empty name cannot
        // be a file, so "_" stands in.
        QTest::newRow("dots and spaces only") << " . .. "
                                              << "_";
        QTest::newRow("hidden file") << ".profile"
                                     << "profile";
        QTest::newRow("trailing dots and spaces") << "notes.txt. . "
                                                  << "notes.txt";
        QTest::newRow("leading spaces") << "   plan.xlsx"
                                        << "plan.xlsx";
        // The literal is split because a hex escape takes in every hex digit that follows: "\x01e"
        // would be the one character 0x1e.
        QTest::newRow("control characters") << QStringLiteral("a\nb\rc\td\x01"
                                                              "e\x7f"
                                                              "f.txt")
                                            << "a_b_c_d_e_f.txt";
        // The length of 7 is given because the text would otherwise end at the zero.
        QTest::newRow("a zero character") << QString::fromUtf8("a\0b.txt", 7) << "a_b.txt";
        QTest::newRow("C1 controls") << QStringLiteral("a\u0085b\u009bc") << "a_b_c";
        QTest::newRow("other systems' characters") << "a:b*c?d\"e<f>g|h"
                                                   << "a_b_c_d_e_f_g_h";
        // Half a pair has no UTF-8 form, so it is replaced; the emoji in the next row is a whole
        // pair and stays.
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + QStringLiteral("x") << "_x";
        QTest::newRow("emoji kept") << QStringLiteral("\U0001F600.png") << QStringLiteral("\U0001F600.png");
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, local);
        QCOMPARE(LocalFileName(name), local);
    }

    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("ASCII") << QString(300, QLatin1Char('a')) + QStringLiteral(".pdf") << ".pdf";
        // Only 124 QChars but 364 bytes, so a limit counted in QChars would let it through.
        QTest::newRow("three-byte characters")
            << QString(120, QChar(0xd55c)) + QStringLiteral(".hwp") << ".hwp";
        QTest::newRow("four-byte characters")
            << QStringLiteral("\U0001F600").repeated(80) + QStringLiteral(".png") << ".png";
        QTest::newRow("no extension") << QString(400, QLatin1Char('b')) << "";
        // An empty extension here means that none is expected to survive; the name is cut like one
        // without an extension.
        QTest::newRow("an extension too long to keep")
            << QStringLiteral("a.") + QString(300, QLatin1Char('c')) << "";
        // With ".txt" kept, 255 bytes leave 251 for the rest: the 250 letters and one of the
        // spaces.
        QTest::newRow("spaces at the cut") << QString(250, QLatin1Char('a')) + QString(20, QLatin1Char(' '))
                + QStringLiteral("x.txt") << ".txt";
    }

    void longNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        const QString local = LocalFileName(name);
        QVERIFY2(utf8Size(local) <= 255, qPrintable(QString::number(utf8Size(local))));
        // The lower bound catches a cut that throws away far more than it must.
        QVERIFY(utf8Size(local) > 200);
        QVERIFY(local.endsWith(extension));
        QVERIFY(!local.endsWith(QLatin1Char(' ')) && !local.endsWith(QLatin1Char('.')));
        // No character is cut in two.
        QCOMPARE(QString::fromUtf8(local.toUtf8()), local);
        // What stands before the extension has to be the beginning of the given name, so the cut
        // is made at the end and nothing is put in its place.
        QVERIFY(name.startsWith(local.left(local.size() - extension.size()).trimmed()));
        // The disk takes it.
        QTemporaryDir dir;
        QFile file(dir.filePath(local));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }

    // Once made, a name is left as it is.
    void madeNamesStay_data() { names_data(); }
    void madeNamesStay()
    {
        QFETCH(QString, name);
        const QString local = LocalFileName(name);
        QCOMPARE(LocalFileName(local), local);
    }

    void cutKeepsCharactersWhole()
    {
        const QString text = QStringLiteral("a\u00e9\U0001F600b");
        QCOMPARE(CutToUtf8Bytes(text, 0), QString());
        QCOMPARE(CutToUtf8Bytes(text, 1), QStringLiteral("a"));
        QCOMPARE(CutToUtf8Bytes(text, 2), QStringLiteral("a"));
        QCOMPARE(CutToUtf8Bytes(text, 3), QStringLiteral("a\u00e9"));
        QCOMPARE(CutToUtf8Bytes(text, 6), QStringLiteral("a\u00e9"));
        QCOMPARE(CutToUtf8Bytes(text, 7), QStringLiteral("a\u00e9\U0001F600"));
        QCOMPARE(CutToUtf8Bytes(text, 100), text);
    }
};

ZENTRO_TEST_MAIN(TestLocalFileName)
#include "tst_localfilename.moc"

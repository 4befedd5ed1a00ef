/*
 * Builds small Qt translation trees as text, runs a copy of the catalogue script in them, and
 * judges it by its exit code and merged output. message() and countMessage() give the entries,
 * catalogue() wraps them, and makeTree() writes them around the copied script in a numbered folder
 * of one temporary directory. The data-driven tests go through runIn(), with --record ahead of
 * --check except where a case tests a missing record. initTestCase() has to come first, since the
 * runs start the interpreter it stores in python_.
 */
#include "RunScript.h"
#include "TestMain.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// makeTree() writes one catalogue for each code here, named after it, such as Zentro_zh_TW.ts. A
// case with a language outside the list would have its messages written nowhere.
const QStringList kLanguages { QStringLiteral("en"), QStringLiteral("ko"), QStringLiteral("ja"),
                               QStringLiteral("zh"), QStringLiteral("zh_TW") };

// A catalogue of one context holding the given messages.
QByteArray catalogue(const QString& language, const QByteArray& messages)
{
    // The messages go in without XML escaping, so a text with an ampersand or angle bracket has to
    // come escaped. Empty messages give a context that holds none, which is how a case drops a
    // source from the English catalogue.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\""
        + language.toUtf8() + "\">\n<context>\n    <name>NoteWidget</name>\n" + messages
        + "</context>\n</TS>\n";
}

QByteArray message(const QByteArray& source, const QByteArray& translation)
{
    return "    <message>\n        <source>" + source + "</source>\n        <translation>" + translation
        + "</translation>\n    </message>\n";
}

QByteArray countMessage(const QByteArray& source, const QByteArray& singular, const QByteArray& plural)
{
    // Two forms, the singular first. The script judges them one by one: the singular may say "one
    // file" without %0, while the plural "files" is refused.
    return "    <message numerus=\"yes\">\n        <source>" + source
        + "</source>\n        <translation>\n            <numerusform>" + singular
        + "</numerusform>\n            <numerusform>" + plural
        + "</numerusform>\n        </translation>\n    </message>\n";
}

bool writeFile(const QString& path, const QByteArray& text)
{
    // Opening empties an existing file, so a second call replaces an earlier catalogue whole. The
    // QFile goes out of scope at the return, which flushes and closes it before the script is
    // started.
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(text) == text.size();
}

} // namespace

// scripts/catalogue --check, on the committed catalogues and on small trees
// of its own: the script with five catalogues beside it, one holding the
// case's messages, and a source file where a case gives one. A
// translation must fill the placeholders its source fills, no more, no
// fewer, and be made from the English its source reads as now.
class TestCatalogueCheck : public QObject
{
    Q_OBJECT
private:
    QString python_;
    QTemporaryDir scratch_;
    // Counts up over both data-driven tests, so no case finds the catalogues or the record of an
    // earlier one. A reused number would also stop QFile::copy(), which does not overwrite.
    int trees_ = 0;

    int run(const QString& script, QByteArray* output)
    {
        return runScript(python_, { script, QStringLiteral("--check") }, output);
    }

private slots:
    void initTestCase()
    {
        python_ = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // A QSKIP in initTestCase() skips all tests of the class, so a machine without Python
        // reports no failure.
        if (python_.isEmpty())
            QSKIP("python3 is needed (scripts/deps installs it)");
        QVERIFY(scratch_.isValid());
    }

    // The check changes nothing, so it reads the repository itself.
    void committedCataloguesPass()
    {
        QByteArray output;
        QCOMPARE(run(QStringLiteral(ZENTRO_SOURCE_DIR "/scripts/catalogue"), &output), 0);
        QVERIFY2(!output.contains("problems"), output.constData());
    }

    void check_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("sourceFile"); // relative to the tree; none when empty
        QTest::addColumn<QByteArray>("sourceText");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected"); // in the output

        // The source fills %1 and %2. Their order in a translation is free, as the Korean row has
        // %2 first; what counts is the set of numbers, so 2 alone and 1, 2, 3 both fail against 1,
        // 2.
        const QByteArray sent = "Sent to %1 on %2";
        QTest::newRow("clean") << "ko" << message(sent, "%2에 %1에게 보냄") << QString() << QByteArray() << 0
                               << QByteArray("ko: 1 of 1 texts translated");
        QTest::newRow("a translation missing its %1")
            << "zh_TW" << message(sent, "於 %2 傳送") << QString() << QByteArray() << 1
            << QByteArray(
                   "zh_TW: NoteWidget 'Sent to %1 on %2' -> '於 %2 傳送': placeholders ['2'], the code "
                   "fills ['1', '2']");
        QTest::newRow("a placeholder the code never fills")
            << "ja" << message(sent, "%3 %2 に %1 へ送信") << QString() << QByteArray() << 1
            << QByteArray("placeholders ['1', '2', '3'], the code fills ['1', '2']");
        // The empty translation lacks both placeholders and the run still passes; the count of 0
        // of 1 shows that the entry was passed over.
        QTest::newRow("an unfinished translation is not read")
            << "ko" << message(sent, "").replace("<translation>", "<translation type=\"unfinished\">")
            << QString() << QByteArray() << 0 << QByteArray("ko: 0 of 1 texts translated");
        QTest::newRow("a count's singular in words")
            << "en" << countMessage("%0 files", "one file", "%0 files") << QString() << QByteArray() << 0
            << QByteArray("en: 1 of 1 texts translated");
        QTest::newRow("a count's plural without the count")
            << "en" << countMessage("%0 files", "%0 file", "files") << QString() << QByteArray() << 1
            << QByteArray("'%0 files' -> 'files': placeholders [], the code fills ['0']");
        // The catalogue of this row is in order, its translation equal to its source, so the exit
        // code of 1 comes from the source file, which uses the key "%0KB" outside the file that
        // fills it.
        QTest::newRow("a helper's key outside its helper")
            << "en" << message("Sent to %1 on %2", "Sent to %1 on %2") << "src/note/NoteWidget.cpp"
            << QByteArray("QString size = tr(\"%0KB\");\n") << 1
            << QByteArray("src/note/NoteWidget.cpp uses \"%0KB\" of QObject, which only "
                          "src/common/NameTexts.cpp fills");
    }

    void check()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, messages);
        QFETCH(QString, sourceFile);
        QFETCH(QByteArray, sourceText);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);

        const QString root = makeTree(language, messages);
        QVERIFY(!root.isEmpty());
        if (!sourceFile.isEmpty())
            QVERIFY(writeFile(root + QLatin1Char('/') + sourceFile, sourceText));
        // Each translation recorded as made from the English as it reads.
        QByteArray output;
        // Recording comes first because a translation without a record fails the check by itself.
        // It has to succeed for the rows with wrong placeholders too. The next run overwrites
        // output, so the expected text is looked for in what --check printed.
        QCOMPARE(runIn(root, QStringLiteral("--record"), &output), 0);
        QCOMPARE(runIn(root, QStringLiteral("--check"), &output), exitCode);
        QVERIFY2(output.contains(expected), output.constData());
    }

    // A translation is kept only as long as the English it was made from:
    // once the English catalogue words its source otherwise, or drops it,
    // the check names the translation until it is made again and recorded.
    void translationsOfChangedEnglish_data()
    {
        QTest::addColumn<QByteArray>("englishThen"); // when the Korean was recorded
        QTest::addColumn<QByteArray>("englishNow");
        QTest::addColumn<QByteArray>("koreanNow"); // empty: as it was
        QTest::addColumn<bool>("recorded"); // the Korean was recorded at all
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray korean = message("basic", "기본");
        const QByteArray then = message("basic", "Default");
        const QByteArray now = message("basic", "Slide up");
        QTest::newRow("the English as it was")
            << then << then << QByteArray() << true << 0 << QByteArray("ko: 1 of 1 texts translated");
        QTest::newRow("the English reworded since")
            << then << now << QByteArray() << true << 1
            << QByteArray("ko: NoteWidget 'basic' -> '기본': translated from 'Default', but the English now "
                          "reads 'Slide up': translate it again");
        // With its English translation unfinished, the text reads as its own source, so "Default"
        // is compared with "basic".
        QTest::newRow("a source the English catalogue translates no more, read as it is")
            << then << message("basic", "").replace("<translation>", "<translation type=\"unfinished\">")
            << QByteArray() << true << 1
            << QByteArray("translated from 'Default', but the English now reads 'basic'");
        QTest::newRow("a source no longer in the English catalogue")
            << then << QByteArray() << QByteArray() << true << 1
            << QByteArray(
                   "ko: NoteWidget 'basic' -> '기본': its source is no longer in the English catalogue");
        QTest::newRow("translated again after the rewording")
            << then << now << message("basic", "위로 밀기") << true << 0
            << QByteArray("ko: 1 of 1 texts translated");
        QTest::newRow("never recorded")
            << then << then << QByteArray() << false << 1
            << QByteArray("ko: NoteWidget 'basic' -> '기본': no record of the English "
                          "it was translated from");
    }

    void translationsOfChangedEnglish()
    {
        QFETCH(QByteArray, englishThen);
        QFETCH(QByteArray, englishNow);
        QFETCH(QByteArray, koreanNow);
        QFETCH(bool, recorded);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);
        const QString root = makeTree(QStringLiteral("ko"), message("basic", "기본"));
        QVERIFY(!root.isEmpty());
        const QString translations = root + QStringLiteral("/resources/translations/");
        // makeTree() left the English entry unfinished, which would read as "basic"; it is
        // overwritten before the recording so that the record holds the wording of englishThen.
        QVERIFY(writeFile(translations + QStringLiteral("Zentro_en.ts"),
                          catalogue(QStringLiteral("en"), englishThen)));
        QByteArray output;
        if (recorded)
            QCOMPARE(runIn(root, QStringLiteral("--record"), &output), 0);
        // This has to follow the recording: written earlier, the new wording would be the one
        // recorded and the check would find no change.
        QVERIFY(writeFile(translations + QStringLiteral("Zentro_en.ts"),
                          catalogue(QStringLiteral("en"), englishNow)));
        if (!koreanNow.isEmpty()) {
            // The translator's new words, recorded by the script's next run.
            QVERIFY(writeFile(translations + QStringLiteral("Zentro_ko.ts"),
                              catalogue(QStringLiteral("ko"), koreanNow)));
            QCOMPARE(runIn(root, QStringLiteral("--record"), &output), 0);
        }
        QCOMPARE(runIn(root, QStringLiteral("--check"), &output), exitCode);
        QVERIFY2(output.contains(expected), output.constData());
    }

private:
    // A tree of its own: the script with five catalogues beside it, the
    // language's holding the messages and the English one their sources,
    // untranslated (shown as written). Empty when it could not be made.
    QString makeTree(const QString& language, const QByteArray& messages)
    {
        const QString root = scratch_.filePath(QStringLiteral("tree-%1").arg(++trees_));
        // The script is copied because runIn() passes it a mode and no root; the one in the
        // repository's scripts folder works on the committed catalogues.
        if (!QDir().mkpath(root + QStringLiteral("/scripts"))
            || !QFile::copy(QStringLiteral(ZENTRO_SOURCE_DIR "/scripts/catalogue"),
                            root + QStringLiteral("/scripts/catalogue")))
            return QString();
        for (const QString& lang : kLanguages) {
            // Stays empty for languages other than the case's own and English. For English the
            // pattern turns each translation element into an empty unfinished one and keeps the
            // sources. The lazy .*? stops at the first closing tag, so neighbouring messages do
            // not merge, and the dot has to match line breaks because countMessage() spreads its
            // forms over several lines. When the case's language is English, the first branch wins
            // and the messages stay as given.
            QByteArray held;
            if (lang == language)
                held = messages;
            else if (lang == QLatin1String("en"))
                held = QString::fromUtf8(messages)
                           .replace(QRegularExpression(QStringLiteral("<translation[^>]*>.*?</translation>"),
                                                       QRegularExpression::DotMatchesEverythingOption),
                                    QStringLiteral("<translation type=\"unfinished\"></translation>"))
                           .toUtf8();
            if (!writeFile(root + QStringLiteral("/resources/translations/Zentro_%1.ts").arg(lang),
                           catalogue(lang, held)))
                return QString();
        }
        return root;
    }

    int runIn(const QString& root, const QString& mode, QByteArray* output)
    {
        return runScript(python_, { root + QStringLiteral("/scripts/catalogue"), mode }, output);
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestCatalogueCheck)
#include "tst_cataloguecheck.moc"

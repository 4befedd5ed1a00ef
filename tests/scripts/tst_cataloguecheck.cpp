#include "RunScript.h"
#include "TestMain.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList kLanguages { QStringLiteral("en"), QStringLiteral("ko"), QStringLiteral("ja"),
                               QStringLiteral("zh"), QStringLiteral("zh_TW") };

// A catalogue of one context holding the given messages.
QByteArray catalogue(const QString& language, const QByteArray& messages)
{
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
    return "    <message numerus=\"yes\">\n        <source>" + source
        + "</source>\n        <translation>\n            <numerusform>" + singular
        + "</numerusform>\n            <numerusform>" + plural
        + "</numerusform>\n        </translation>\n    </message>\n";
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(text) == text.size();
}

} // namespace

// scripts/catalogue --check, on the committed catalogues and on small trees
// of its own: the script with five catalogues beside it, one holding the
// case's messages, and a source file where a case gives one. A
// translation must fill the placeholders its source fills, no more, no
// fewer.
class TestCatalogueCheck : public QObject
{
    Q_OBJECT
private:
    QString python_;
    QTemporaryDir scratch_;
    int trees_ = 0;

    int run(const QString& script, QByteArray* output)
    {
        return runScript(python_, { script, QStringLiteral("--check") }, output);
    }

private slots:
    void initTestCase()
    {
        python_ = QStandardPaths::findExecutable(QStringLiteral("python3"));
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
        QTest::newRow("an unfinished translation is not read")
            << "ko" << message(sent, "").replace("<translation>", "<translation type=\"unfinished\">")
            << QString() << QByteArray() << 0 << QByteArray("ko: 0 of 1 texts translated");
        QTest::newRow("a count's singular in words")
            << "en" << countMessage("%0 files", "one file", "%0 files") << QString() << QByteArray() << 0
            << QByteArray("en: 1 of 1 texts translated");
        QTest::newRow("a count's plural without the count")
            << "en" << countMessage("%0 files", "%0 file", "files") << QString() << QByteArray() << 1
            << QByteArray("'%0 files' -> 'files': placeholders [], the code fills ['0']");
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

        const QString root = scratch_.filePath(QStringLiteral("tree-%1").arg(++trees_));
        const QString script = root + QStringLiteral("/scripts/catalogue");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/scripts")));
        QVERIFY(QFile::copy(QStringLiteral(ZENTRO_SOURCE_DIR "/scripts/catalogue"), script));
        for (const QString& lang : kLanguages)
            QVERIFY(writeFile(root + QStringLiteral("/resources/translations/Zentro_%1.ts").arg(lang),
                              catalogue(lang, lang == language ? messages : QByteArray())));
        if (!sourceFile.isEmpty())
            QVERIFY(writeFile(root + QLatin1Char('/') + sourceFile, sourceText));
        QByteArray output;
        QCOMPARE(run(script, &output), exitCode);
        QVERIFY2(output.contains(expected), output.constData());
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestCatalogueCheck)
#include "tst_cataloguecheck.moc"

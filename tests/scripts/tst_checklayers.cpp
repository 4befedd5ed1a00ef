#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestMain.h"
#include <QtTest>

namespace {

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

bool appendLine(const QString& path, const QByteArray& line)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(line + '\n') == line.size() + 1;
}

bool replaceText(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();
    if (!text.contains(from))
        return false;
    text.replace(from, to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

// scripts/check-layers on a scratch copy of the sources: it passes on the
// tree as committed and names the file and line of each include or source
// that breaks the layer table of the README. Each case changes one file of
// the copy and puts it back afterwards.
class TestCheckLayers : public QObject
{
    Q_OBJECT
private:
    QString python_;
    QTemporaryDir scratch_;
    QString root_;

    int run(QByteArray* output)
    {
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(python_, { QStringLiteral(ZENTRO_SOURCE_DIR "/scripts/check-layers"), root_ });
        if (!script.waitForFinished(120000))
            return -1;
        *output = script.readAll();
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        python_ = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python_.isEmpty())
            QSKIP("python3 is needed (scripts/deps installs it)");
        QVERIFY(scratch_.isValid());
        // What the script reads.
        root_ = scratch_.filePath(QStringLiteral("tree"));
        const QString source = QStringLiteral(ZENTRO_SOURCE_DIR);
        QVERIFY(copyTree(source + QStringLiteral("/src"), root_ + QStringLiteral("/src")));
        QVERIFY(copyTree(source + QStringLiteral("/platform"), root_ + QStringLiteral("/platform")));
        QVERIFY(QFile::copy(source + QStringLiteral("/README.md"), root_ + QStringLiteral("/README.md")));
    }

    void committedTreePasses()
    {
        QByteArray output;
        QCOMPARE(run(&output), 0);
        QVERIFY2(output.isEmpty(), output.constData());
    }

    void brokenTreeFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected");

        // An empty "from" appends "to" as the file's last line.
        QTest::newRow("common includes a widget")
            << "src/common/DateTexts.cpp" << QByteArray() << QByteArray("#include \"widgets/MsgBox.h\"") << 1
            << QByteArray("src/common/DateTexts.cpp:");
        QTest::newRow("api includes a settings singleton")
            << "src/api/JsonValues.cpp" << QByteArray() << QByteArray("#include \"app/UserConfig.h\"") << 1
            << QByteArray("goes up from layer 3 (src/api/) to layer 4 (src/app/)");
        QTest::newRow("a feature includes the header")
            << "src/vote/VoteWidget.cpp" << QByteArray() << QByteArray("#include \"main/HeadWidget.h\"") << 1
            << QByteArray("src/vote/VoteWidget.cpp:");
        QTest::newRow("a shared model includes a feature window")
            << "src/org/TeamPool.cpp" << QByteArray() << QByteArray("#include \"org/DepartmentDlg.h\"") << 1
            << QByteArray("goes up from layer 5 (src/org/TeamPool.*) to layer 6 (src/org/)");
        QTest::newRow("features cross without a crossing")
            << "src/vote/VoteWidget.cpp" << QByteArray() << QByteArray("#include \"todo/TodoBox.h\"") << 1
            << QByteArray("crosses from the feature folder src/vote/ to src/todo/");
        QTest::newRow("a listed crossing")
            << "src/chat/LongMsgView.cpp" << QByteArray() << QByteArray("#include \"vote/NewVoteDlg.h\"") << 0
            << QByteArray();
        QTest::newRow("a source in another layer's library")
            << "src/org/CMakeLists.txt" << QByteArray()
            << QByteArray("target_sources(zentro_features PRIVATE TeamPool.h TeamPool.cpp)") << 1
            << QByteArray("TeamPool.h goes into zentro_features, but its layer's library is zentro_widgets");
        QTest::newRow("a source in the static core only")
            << "src/vote/CMakeLists.txt" << QByteArray()
            << QByteArray("target_sources(zentro_core PRIVATE VoteWidget.h VoteWidget.cpp)") << 1
            << QByteArray("VoteWidget.cpp goes into zentro_core, but its layer's library is zentro_features");
        QTest::newRow("a folder the table does not name")
            << "src/gadgets/Gadget.h" << QByteArray() << QByteArray("#pragma once") << 1
            << QByteArray("src/gadgets/Gadget.h:1: not in the layer table");
        QTest::newRow("a README without the table")
            << "README.md" << QByteArray("## Layout\n") << QByteArray("## Files\n") << 2
            << QByteArray("no section \"## Layout\"");
    }

    void brokenTreeFails()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);

        const QString path = root_ + QLatin1Char('/') + file;
        QFile original(path);
        const bool existed = original.exists();
        QByteArray kept;
        if (existed) {
            QVERIFY(original.open(QIODevice::ReadOnly));
            kept = original.readAll();
            original.close();
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(from.isEmpty() ? appendLine(path, to) : replaceText(path, from, to));
        QByteArray output;
        const int code = run(&output);
        if (existed) {
            QVERIFY(original.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(original.write(kept), kept.size());
            original.close();
        } else {
            QVERIFY(QFile::remove(path));
            QDir().rmdir(QFileInfo(path).absolutePath());
        }
        QCOMPARE(code, exitCode);
        QVERIFY2(output.contains(expected), output.constData());
    }

    // The README and the other scripts start them by their names, so each
    // one with a "#!" line is executable as it is checked out.
    void scriptsAreExecutable_data()
    {
        QTest::addColumn<QString>("script");
        const QDir scripts(QStringLiteral(ZENTRO_SOURCE_DIR "/scripts"));
        for (const QString& name : scripts.entryList(QDir::Files, QDir::Name)) {
            QFile file(scripts.filePath(name));
            if (file.open(QIODevice::ReadOnly) && file.read(2) == "#!")
                QTest::newRow(qPrintable(name)) << file.fileName();
        }
    }
    void scriptsAreExecutable()
    {
        QFETCH(QString, script);
        QVERIFY(QFileInfo(script).permissions() & QFileDevice::ExeOwner);
    }

    // Every case put its file back.
    void treeIsCommittedAgain()
    {
        QByteArray output;
        QCOMPARE(run(&output), 0);
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestCheckLayers)
#include "tst_checklayers.moc"

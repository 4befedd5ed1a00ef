/*
 * Runs the repository's check-layers script on scratch trees and compares its exit code and output
 * with what each case expects. One tree is a copy of the real sources, made in initTestCase() and
 * shared by committedTreePasses(), brokenTreeFails() and treeIsCommittedAgain(); the others come
 * from featureTree(), edited in memory and written to a new folder for each case of
 * featureOrder(). The shared copy has to be put back after each change, and the last test checks
 * that, relying on Qt Test to run the slots in the order they are declared. scriptsAreExecutable()
 * looks at the repository's own scripts folder.
 */
#include "RunScript.h"
#include "TestMain.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Cutting off the length of "from" keeps the leading slash: with "/z/src", the file
        // "/z/src/vote/Vote.cpp" becomes "/vote/Vote.cpp" behind "to". Neither path may therefore
        // end in a slash of its own. QFile::copy() does not overwrite, so the target tree has to
        // be new.
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

bool appendLine(const QString& path, const QByteArray& line)
{
    QFile file(path);
    // Append mode creates a missing file, which is how a case adds src/gadgets/Gadget.h, but not a
    // missing folder. The line feed goes after the text, so the file's present last line has to
    // end in one already; it is counted in the + 1.
    return file.open(QIODevice::Append) && file.write(line + '\n') == line.size() + 1;
}

bool replaceText(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();
    // A text that is not there is an error, so a case whose wording has gone from the file fails
    // at once and does not test an unchanged tree. Where it is there, every occurrence is
    // replaced.
    if (!text.contains(from))
        return false;
    text.replace(from, to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A small tree in the feature-folder order: five folders, each built on the
// ones below it that its files include, the vote folder reaching the
// customer folder only through the organisation tree's header.
QMap<QString, QByteArray> featureTree()
{
    QMap<QString, QByteArray> tree;
    tree[QStringLiteral("README.md")]
        = "# Sample\n\n## Layout\n\nLayers, lowest first.\n\n"
          "| layer | library | folders and files |\n"
          "|---|---|---|\n"
          "| 1 | `zentro_platform` | `platform/` |\n"
          "| 2 | `zentro_common` | `src/common/` |\n"
          "| 5 | `zentro_widgets` | `src/widgets/`, `src/org/TeamPool.*` |\n"
          "| 6 | `zentro_<folder>` | the folders below, each a unit of its own |\n"
          "| 7 | `zentro_main` | `src/main/` |\n"
          "\nFeature folders, lowest first:\n\n"
          "| # | folder | library | builds on |\n"
          "|---|---|---|---|\n"
          "| 1 | `src/web/` | `zentro_web` (module, loaded at run time) | — |\n"
          "| 2 | `src/customer/` | `zentro_customer` | — |\n"
          "| 3 | `src/org/` | `zentro_org` | `customer` |\n"
          "| 4 | `src/chat/` | `zentro_chat` | `customer`, `org` |\n"
          "| 5 | `src/vote/` | `zentro_vote` | `org` |\n"
          "\n## Next\n";
    tree[QStringLiteral("platform/Platform.h")] = "#pragma once\n";
    tree[QStringLiteral("src/common/Text.h")] = "#pragma once\n#include \"platform/Platform.h\"\n";
    tree[QStringLiteral("src/widgets/Button.h")] = "#pragma once\n#include \"common/Text.h\"\n";
    tree[QStringLiteral("src/web/Page.cpp")] = "#include <QString>\n";
    tree[QStringLiteral("src/customer/Edition.h")] = "#pragma once\n#include \"widgets/Button.h\"\n";
    tree[QStringLiteral("src/customer/Edition.cpp")] = "#include \"customer/Edition.h\"\n";
    tree[QStringLiteral("src/org/TeamPool.h")] = "#pragma once\n#include \"widgets/Button.h\"\n";
    tree[QStringLiteral("src/org/Tree.h")] = "#pragma once\n#include \"customer/Edition.h\"\n";
    tree[QStringLiteral("src/org/Tree.cpp")] = "#include \"org/Tree.h\"\n#include \"org/TeamPool.h\"\n";
    // One folder feeds two libraries: TeamPool.h has a pattern of its own in layer 5, the other
    // sources here go to zentro_org. Tree.cpp may include TeamPool.h, but not the other way round.
    tree[QStringLiteral("src/org/CMakeLists.txt")] = "target_sources(zentro_org PRIVATE Tree.h Tree.cpp)\n"
                                                     "target_sources(zentro_widgets PRIVATE TeamPool.h)\n";
    tree[QStringLiteral("src/chat/Room.h")] = "#pragma once\n#include \"customer/Edition.h\"\n";
    tree[QStringLiteral("src/chat/Room.cpp")] = "#include \"chat/Room.h\"\n#include \"org/Tree.h\"\n";
    tree[QStringLiteral("src/vote/Vote.h")] = "#pragma once\n";
    // Through org/Tree.h this file also reaches customer/Edition.h. The vote row passes with org
    // alone, and a case below shows that it passes with customer added as well.
    tree[QStringLiteral("src/vote/Vote.cpp")] = "#include \"vote/Vote.h\"\n#include \"org/Tree.h\"\n";
    tree[QStringLiteral("src/vote/CMakeLists.txt")] = "target_sources(zentro_vote PRIVATE Vote.h Vote.cpp)\n";
    tree[QStringLiteral("src/main/Main.cpp")] = "#include \"chat/Room.h\"\n#include \"vote/Vote.h\"\n";
    tree[QStringLiteral("src/CMakeLists.txt")] = "zentro_add_feature(customer)\n"
                                                 "zentro_add_feature(org BUILDS_ON customer)\n"
                                                 "# the rooms\n"
                                                 "zentro_add_feature(chat BUILDS_ON customer org)\n"
                                                 "zentro_add_feature(vote BUILDS_ON org)\n";
    return tree;
}

// One change to a file of featureTree(): "from" replaced by "to", or "to"
// appended as the last line where "from" is empty.
struct TreeEdit
{
    QString file;
    QByteArray from;
    // Left empty beside a "from" that is set, it deletes that text. A "from" that takes in the
    // line feed removes the whole line; without it a blank line stays and the later line numbers
    // hold.
    QByteArray to;
};
using TreeEdits = QVector<TreeEdit>;

} // namespace

// Makes the list a type that Qt's meta-type system knows, for the test data column that carries
// it. The macro specialises a template of Qt's, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TreeEdits)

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
    int featureTrees_ = 0;

    int run(QByteArray* output) { return run(root_, output); }
    int run(const QString& root, QByteArray* output)
    {
        // The script is run from the repository and gets the tree as its argument, so the trees
        // need no copy of it.
        return runScript(python_, { QStringLiteral(ZENTRO_SOURCE_DIR "/scripts/check-layers"), root },
                         output);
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
        QTest::newRow("platform includes a widget")
            << "platform/Autostart.cpp" << QByteArray() << QByteArray("#include \"widgets/MsgBox.h\"") << 1
            << QByteArray("goes up from layer 1 (platform/) to layer 5 (src/widgets/)");
        QTest::newRow("api includes a settings singleton")
            << "src/api/JsonValues.cpp" << QByteArray() << QByteArray("#include \"app/UserConfig.h\"") << 1
            << QByteArray("goes up from layer 3 (src/api/) to layer 4 (src/app/)");
        QTest::newRow("a feature includes the header")
            << "src/vote/VoteWidget.cpp" << QByteArray() << QByteArray("#include \"main/HeadWidget.h\"") << 1
            << QByteArray("src/vote/VoteWidget.cpp:");
        // Both files lie in src/org/, but the pattern TeamPool.* puts one of them in layer 5, so
        // the include goes up a layer within one folder.
        QTest::newRow("a shared model includes a feature window")
            << "src/org/TeamPool.cpp" << QByteArray() << QByteArray("#include \"org/DepartmentDlg.h\"") << 1
            << QByteArray("goes up from layer 5 (src/org/TeamPool.*) to layer 6 (src/org/)");
        QTest::newRow("a feature reaches one it does not build on")
            << "src/vote/VoteWidget.cpp" << QByteArray() << QByteArray("#include \"todo/TodoBox.h\"") << 1
            << QByteArray("reaches sideways from src/vote/ to src/todo/, which it does not build on");
        // The one allowed include among these rows. An empty expected text is found in any output,
        // so here the exit code alone decides.
        QTest::newRow("a feature reaches one it builds on")
            << "src/chat/ChattingDlg.cpp" << QByteArray() << QByteArray("#include \"storage/MyCloudDlg.h\"")
            << 0 << QByteArray();
        QTest::newRow("a source in another layer's library")
            << "src/org/CMakeLists.txt" << QByteArray()
            << QByteArray("target_sources(zentro_org PRIVATE TeamPool.h TeamPool.cpp)") << 1
            << QByteArray("TeamPool.h goes into zentro_org, but its layer's library is zentro_widgets");
        QTest::newRow("a source in the static core only")
            << "src/vote/CMakeLists.txt" << QByteArray()
            << QByteArray("target_sources(zentro_core PRIVATE VoteWidget.h VoteWidget.cpp)") << 1
            << QByteArray("VoteWidget.cpp goes into zentro_core, but its folder's library is zentro_vote");
        QTest::newRow("a folder the table does not name")
            << "src/gadgets/Gadget.h" << QByteArray() << QByteArray("#pragma once") << 1
            << QByteArray("src/gadgets/Gadget.h:1: not in the layer table");
        // Exit code 2 is for a README whose tables cannot be read, as with the cell without
        // backticks in featureOrder_data(); a tree that breaks a rule gives 1.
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
        // Decides how the case is undone: an existing file gets its bytes back, a new one is
        // deleted, and its folder with it if that is then empty.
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
        // The result is kept and compared after the tree is put back. QCOMPARE returns from the
        // function when it fails, so comparing here would leave this change in the shared copy for
        // the cases that follow.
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

    void featureOrder_data()
    {
        QTest::addColumn<TreeEdits>("edits");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected");

        const QString readme = QStringLiteral("README.md");
        const QString cmake = QStringLiteral("src/CMakeLists.txt");
        // The row texts leave out the number cell, so a replaced row keeps its number. They have
        // to match featureTree() to the letter, or featureOrder() stops at its contains() check.
        const QByteArray orgRow = "| `src/org/` | `zentro_org` | `customer` |";
        const QByteArray chatRow = "| `src/chat/` | `zentro_chat` | `customer`, `org` |";
        const QByteArray voteRow = "| `src/vote/` | `zentro_vote` | `org` |";
        const QByteArray voteCall = "zentro_add_feature(vote BUILDS_ON org)";

        QTest::newRow("the tree as written") << TreeEdits() << 0 << QByteArray();
        QTest::newRow("a folder includes one it builds on")
            << TreeEdits { { "src/chat/Room.cpp", {}, "#include \"customer/Edition.h\"" } } << 0
            << QByteArray();
        QTest::newRow("a folder reaches up")
            << TreeEdits { { "src/customer/Edition.cpp", {}, "#include \"chat/Room.h\"" } } << 1
            << QByteArray(
                   "src/customer/Edition.cpp:2: #include \"chat/Room.h\" reaches up from src/customer/ (#2) "
                   "to src/chat/ (#4)");
        QTest::newRow("a module reaches a feature")
            << TreeEdits { { "src/web/Page.cpp", {}, "#include \"customer/Edition.h\"" } } << 1
            << QByteArray("reaches up from src/web/ (#1) to src/customer/ (#2)");
        QTest::newRow("a folder reaches sideways")
            << TreeEdits { { "src/vote/Vote.cpp", {}, "#include \"chat/Room.h\"" } } << 1
            << QByteArray("src/vote/Vote.cpp:3: #include \"chat/Room.h\" reaches sideways from src/vote/ to "
                          "src/chat/, which it does not build on");
        QTest::newRow("a shared model in a feature folder includes its windows")
            << TreeEdits { { "src/org/TeamPool.h", {}, "#include \"org/Tree.h\"" } } << 1
            << QByteArray("goes up from layer 5 (src/org/TeamPool.*) to layer 6 (src/org/)");
        // The README row and the BUILDS_ON call change together, so the two agree and what is
        // wrong is the order: chat is row 4 and vote row 5.
        QTest::newRow("a row builds on a later row")
            << TreeEdits { { readme, chatRow, "| `src/chat/` | `zentro_chat` | `customer`, `org`, `vote` |" },
                           { cmake, "chat BUILDS_ON customer org", "chat BUILDS_ON customer org vote" } }
            << 1 << QByteArray("README.md:22: src/chat/ builds on src/vote/, which is not below it");
        QTest::newRow("a row builds on a folder of no row")
            << TreeEdits { { readme, voteRow, "| `src/vote/` | `zentro_vote` | `org`, `src/todo/` |" } } << 1
            << QByteArray("src/vote/ builds on src/todo/, which is not below it");
        QTest::newRow("a cycle") << TreeEdits { { readme, orgRow,
                                                  "| `src/org/` | `zentro_org` | `customer`, `chat` |" } }
                                 << 1 << QByteArray("in a cycle: src/org/ -> src/chat/ -> src/org/");
        QTest::newRow("a folder listed twice")
            << TreeEdits { { readme, voteRow, voteRow + "\n| 6 | `src/org/` | `zentro_org` | — |" } } << 1
            << QByteArray("README.md:24: src/org/ is listed twice in the feature table (#3 and #6)");
        // Vote.cpp reaches org and, through its header, customer, but nothing of chat, so the
        // entry is refused even though chat stands below vote.
        QTest::newRow("a builds-on no file uses")
            << TreeEdits { { readme, voteRow, "| `src/vote/` | `zentro_vote` | `org`, `chat` |" },
                           { cmake, voteCall, "zentro_add_feature(vote BUILDS_ON org chat)" } }
            << 1
            << QByteArray("README.md:23: src/vote/ builds on src/chat/, but no file of src/vote/ reaches it");
        // vote/Vote.cpp -> org/Tree.h -> customer/Edition.h: the inline code
        // of the organisation's header may call into the customer folder.
        QTest::newRow("a builds-on reached through a header")
            << TreeEdits { { readme, voteRow, "| `src/vote/` | `zentro_vote` | `org`, `customer` |" },
                           { cmake, voteCall, "zentro_add_feature(vote BUILDS_ON org customer)" } }
            << 0 << QByteArray();
        QTest::newRow("CMake builds on more than the row")
            << TreeEdits { { cmake, voteCall, "zentro_add_feature(vote BUILDS_ON org customer)" } } << 1
            << QByteArray(
                   "src/CMakeLists.txt:5: zentro_add_feature(vote): BUILDS_ON adds customer, unlike row #5");
        QTest::newRow("CMake builds on less than the row")
            << TreeEdits { { cmake, "chat BUILDS_ON customer org", "chat BUILDS_ON org" } } << 1
            << QByteArray(
                   "src/CMakeLists.txt:4: zentro_add_feature(chat): BUILDS_ON lacks customer, unlike row #4");
        QTest::newRow("CMake in another order")
            << TreeEdits { { cmake, "zentro_add_feature(customer)\n", {} },
                           { cmake, {}, "zentro_add_feature(customer)" } }
            << 1
            << QByteArray(
                   "src/CMakeLists.txt:5: zentro_add_feature(customer) comes after zentro_add_feature(vote)");
        QTest::newRow("a row without its library") << TreeEdits { { cmake, voteCall, {} } } << 1
                                                   << QByteArray("no zentro_add_feature(vote) for row #5");
        QTest::newRow("a library without its row")
            << TreeEdits { { cmake, {}, "zentro_add_feature(todo BUILDS_ON org)" } } << 1
            << QByteArray("src/CMakeLists.txt:6: zentro_add_feature(todo): src/todo/ has no row of its own");
        QTest::newRow("a source added to another folder's library")
            << TreeEdits { { "src/vote/CMakeLists.txt", "zentro_vote", "zentro_chat" } } << 1
            << QByteArray("src/vote/CMakeLists.txt:1: Vote.h goes into zentro_chat, but its folder's library "
                          "is zentro_vote");
        QTest::newRow("a builds-on cell without backticks")
            << TreeEdits { { readme, voteRow, "| `src/vote/` | `zentro_vote` | org |" } } << 2
            << QByteArray("feature row 5: the folders it builds on go in backticks");
    }

    // The feature folders in one order, on a small tree written afresh for
    // each case.
    void featureOrder()
    {
        QFETCH(TreeEdits, edits);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);

        QMap<QString, QByteArray> tree = featureTree();
        for (const TreeEdit& edit : edits) {
            // The operator adds an empty text for a file the tree does not have, so an edit with
            // an empty "from" can create one. Being a reference, text changes the map itself, and
            // several edits of one file apply in turn, each to the result of the one before.
            QByteArray& text = tree[edit.file];
            if (edit.from.isEmpty()) {
                text += edit.to + '\n';
            } else {
                // Replacing an absent text would change nothing, and the script would then judge a
                // tree other than the one the case describes; the message names the text that was
                // not found.
                QVERIFY2(text.contains(edit.from), edit.from.constData());
                text.replace(edit.from, edit.to);
            }
        }
        // A new number for each case keeps files written by an earlier case out of this tree.
        const QString root = scratch_.filePath(QStringLiteral("features-%1").arg(++featureTrees_));
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            const QString path = root + QLatin1Char('/') + it.key();
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(it.value()), it.value().size());
        }
        QByteArray output;
        QCOMPARE(run(root, &output), exitCode);
        // An empty text is contained in any output, so a case that expects silence has to ask for
        // empty output outright.
        if (expected.isEmpty())
            QVERIFY2(output.isEmpty(), output.constData());
        else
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
            // A file without these two bytes gets no row, so it may lie in the folder without
            // being executable. The row carries the full path; the bare name is its label.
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
        // This has to stay behind brokenTreeFails(), which changes the shared copy. A failure here
        // after committedTreePasses() has passed points to a case that was not undone.
        QCOMPARE(run(&output), 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output is included here, after
// the class.
ZENTRO_TEST_GUILESS_MAIN(TestCheckLayers)
#include "tst_checklayers.moc"

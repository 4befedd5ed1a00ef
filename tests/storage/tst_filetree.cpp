// A transfer's files and folders: the list the sender collects from its
// paths and the listing of its notice, the list parts a receiver reads from
// a peer, and the tree both windows show and walk.

#include "P2PTestKit.h"
#include "TestMain.h"
#include "common/NameTexts.h"
#include "storage/FileListPart.h"
#include "storage/FileTreeList.h"
#include "storage/FileTreeWidget.h"
#include "storage/FileTreeWidgetItem.h"
#include "widgets/FileTypeIcon.h"

#include <QtTest>

using namespace p2ptest;

// Builds real folders in a temporary directory and checks what FileTreeList collects from them,
// feeds hand-written list parts to FileListPart, and fills FileTreeWidget to compare its items,
// cursors and icons. Qt Test runs the private slots in the order they are declared, and a slot
// with a _data partner once per row of that partner. The tests that touch the disk share dir_ but
// each writes under top-level names of its own (one, tree, target and link, many), so that one
// walk does not count another's files. A new test on the disk needs a fresh name as well.
class TestFileTree : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    // Only joins the names and creates nothing. A trailing slash in the argument is kept, which
    // folderWalk relies on.
    QString path(const QString& relative) const { return dir_.filePath(relative); }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip all the test functions, so a missing
        // temporary directory is reported once, here.
        QVERIFY(dir_.isValid());
        // Registers the compiled-in resource by hand, which Qt needs when it is linked from a
        // static library. It comes before the icons are set up and before a widget is made.
        Q_INIT_RESOURCE(zentro);
        InitFileTypeIcons();
    }

    void singleFile()
    {
        // The five bytes written here are the 5 expected below, both for the entry and for the
        // total.
        QVERIFY(writeFile(path("one/b.txt"), "12345"));
        FileTreeList list;
        // The sender's own separators may be back-slashes.
        QString chosen = path("one/b.txt");
        // The path handed over has back-slashes throughout, yet the folder is expected with
        // forward slashes and a closing one. AddPath therefore has to convert the separators
        // before it splits the name off.
        chosen.replace(QLatin1Char('/'), QLatin1Char('\\'));
        list.AddPath(chosen, 0, 0);
        // QCOMPARE leaves the function when it fails, so first() below is not reached with an
        // empty list.
        QCOMPARE(list.entries.size(), 1);
        const FileTreeEntry entry = list.entries.first();
        QCOMPARE(entry.folder, path("one/"));
        QCOMPARE(entry.name, QStringLiteral("b.txt"));
        // Indexes start at 1, because 0 as a parent stands for the top level.
        QCOMPARE(entry.index, 1);
        QCOMPARE(entry.parent, 0);
        QCOMPARE(entry.depth, 0);
        QCOMPARE(entry.size, qint64(5));
        QVERIFY(entry.isFile);
        QCOMPARE(list.totalSize, qint64(5));
        // A file at depth 0 gets neither indent nor brackets, and the last line ends with a
        // newline too.
        QCOMPARE(list.ListingText(), QStringLiteral("b.txt\n"));
    }

    // A folder before its contents; inside it sub-folders (with theirs)
    // before its files; a folder counts 0 bytes, hidden entries nothing.
    void folderWalk()
    {
        // One call makes both tree and the folder inside it. The empty folder must still become an
        // entry of its own.
        QVERIFY(QDir().mkpath(path("tree/empty sub")));
        QVERIFY(writeFile(path("tree/sub/inner.txt"), "abc"));
        QVERIFY(writeFile(path("tree/z.txt"), "12"));
        QVERIFY(writeFile(path("tree/.hidden"), "secret"));
        FileTreeList list;
        // The trailing slash must not leave the entry with an empty name: it is looked up as
        // "tree" below.
        list.AddPath(path("tree/"), 0, 0);
        // The five are tree, sub, empty sub, inner.txt and z.txt.
        QCOMPARE(list.entries.size(), 5);
        // Looking entries up by name keeps the test independent of the order in which the file
        // system returns the two sub-folders. It works because no name occurs twice in this tree.
        QHash<QString, FileTreeEntry> byName;
        for (const FileTreeEntry& e : list.entries)
            byName.insert(e.name, e);
        QCOMPARE(byName.value("tree").index, 1);
        QCOMPARE(byName.value("tree").size, qint64(0));
        // Both sub-folders (in the file system's order) before the file.
        QCOMPARE(byName.value("sub").parent, 1);
        QCOMPARE(byName.value("empty sub").parent, 1);
        QCOMPARE(byName.value("inner.txt").parent, byName.value("sub").index);
        // A folder's contents follow it at once. With sub first the indexes are sub 2, inner.txt
        // 3, empty sub 4; with empty sub first they are empty sub 2, sub 3, inner.txt 4. In both
        // cases z.txt gets 5.
        QCOMPARE(byName.value("inner.txt").index, byName.value("sub").index + 1);
        QCOMPARE(byName.value("inner.txt").depth, 2);
        QCOMPARE(byName.value("z.txt").index, 5);
        QCOMPARE(byName.value("z.txt").depth, 1);
        // 3 bytes of inner.txt and 2 of z.txt. Counting .hidden would add 6 more.
        QCOMPARE(list.totalSize, qint64(5));
        const QString listing = list.ListingText();
        QVERIFY(listing.startsWith(QStringLiteral("[tree]\n")));
        // The indent is four blanks a level, so depth 2 gives eight; z.txt at depth 1 has four.
        // Folders stand in brackets, files do not.
        QVERIFY(listing.contains(QStringLiteral("\n        inner.txt\n")));
        QVERIFY(listing.endsWith(QStringLiteral("    z.txt\n")));
        QVERIFY(!listing.contains(QStringLiteral(".hidden")));
    }

    void pathEdges_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<int>("entries");
        QTest::newRow("missing path: an empty folder") << "nowhere" << false << 1;
        QTest::newRow("link to a folder: listed, not entered") << "link" << false << 1;
        QTest::newRow("empty path") << "" << false << 0;
    }

    void pathEdges()
    {
        QFETCH(QString, relative);
        QFETCH(bool, isFile);
        QFETCH(int, entries);
        // Runs for each row. If the walk entered the link, inside.txt would appear as a second
        // entry.
        QVERIFY(writeFile(path("target/inside.txt"), "x"));
        // The link stays in dir_ from the first row on; for later rows QFile::link finds it there
        // and returns false, which is not checked.
        QFile::link(path("target"), path("link"));
        FileTreeList list;
        // path("") would name the temporary directory itself and list everything in it, so the
        // empty row passes an empty string instead.
        list.AddPath(relative.isEmpty() ? QString() : path(relative), 0, 0);
        QCOMPARE(list.entries.size(), entries);
        // With no entries there is no first one to look at.
        if (entries == 0)
            return;
        QCOMPARE(list.entries.first().isFile, isFile);
        QCOMPARE(list.entries.first().size, qint64(0));
    }

    void stopEndsTheWalk()
    {
        // Without the stop, the walk would list 21 entries: the folder and its 20 files.
        for (int i = 0; i < 20; ++i)
            QVERIFY(writeFile(path("many/%1.txt").arg(i), "x"));
        // Already set when the walk begins, so the outcome does not depend on timing. Being
        // atomic, the flag could also be set from another thread during a walk.
        std::atomic<bool> stop { true };
        FileTreeList list;
        list.AddPath(path("many"), 0, 0, &stop);
        // Not even the folder itself is listed, so the flag is looked at before the first entry is
        // added.
        QCOMPARE(list.entries.size(), 0);
    }

    // What a peer's list part becomes: names as one local name each, only
    // entries of five fields, parents that are folders listed before.
    void readPart_data()
    {
        // The fields in the text are name, size, file flag, index and parent, while the expected
        // entries put index and parent first. "?a|10|1|1|0" is thus expected as "a:1:0:10:1".
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("entries"); // name:index:parent:size:file
        QTest::addColumn<QStringList>("leftOut");
        QTest::newRow("plain") << "?a|10|1|1|0?b|0|0|2|0?c|3|1|3|2" << true
                               << QStringList { "a:1:0:10:1", "b:2:0:0:0", "c:3:2:3:1" } << QStringList();
        // A name that is nothing but ".." becomes "_". Inside a longer name the dots stay and only
        // the separators are replaced, as the next row shows.
        QTest::newRow("dot dot") << "?..|0|0|1|0" << true << QStringList { "_:1:0:0:0" } << QStringList();
        QTest::newRow("path in a name")
            << "?a/../../x|1|1|1|0" << true << QStringList { "a_.._.._x:1:0:1:1" } << QStringList();
        QTest::newRow("root") << "?/etc/x|1|1|1|0" << true << QStringList { "_etc_x:1:0:1:1" }
                              << QStringList();
        // The colon and the back-slash are replaced one by one, hence two underscores.
        QTest::newRow("drive") << "?C:\\x|1|1|1|0" << true << QStringList { "C__x:1:0:1:1" } << QStringList();
        QTest::newRow("control characters")
            << QStringLiteral("?a\nb\x01|1|1|1|0") << true << QStringList { "a_b_:1:0:1:1" } << QStringList();
        QTest::newRow("empty name") << "?|1|1|1|0" << true << QStringList { "_:1:0:1:1" } << QStringList();
        QTest::newRow("a folder's size counts nothing")
            << "?d|4096|0|1|0" << true << QStringList { "d:1:0:0:0" } << QStringList();
        // a has four fields and b six. Both are dropped without failing the read and without being
        // named in leftOut, and c after them is still taken.
        QTest::newRow("other field counts skipped")
            << "?a|1|1|1?b|1|1|2|0|x?c|1|1|3|0" << true << QStringList { "c:3:0:1:1" } << QStringList();
        // f is listed with index 1, but as a file it cannot hold g.
        QTest::newRow("parent a file")
            << "?f|1|1|1|0?g|1|1|2|1" << true << QStringList { "f:1:0:1:1" } << QStringList { "g" };
        QTest::newRow("parent unknown") << "?g|1|1|2|9" << true << QStringList() << QStringList { "g" };
        // The entries are read once, front to back. At a, index 6 is not known yet; at b, index 5
        // was left out. So a cycle cannot enter the list.
        QTest::newRow("parent cycle")
            << "?a|0|0|5|6?b|0|0|6|5" << true << QStringList() << QStringList { "a", "b" };
        // Here the parent does come first in the text, but its index 6 is above the child's 5. A
        // parent needs the lower index, so that a walk in index order meets folders before their
        // contents.
        QTest::newRow("parent after the child")
            << "?b|0|0|6|0?a|1|1|5|6" << true << QStringList { "b:6:0:0:0" } << QStringList { "a" };
        QTest::newRow("own parent") << "?a|0|0|5|5" << true << QStringList() << QStringList { "a" };
        // a is left out for its unknown parent 1, which makes index 2 unknown to b.
        QTest::newRow("below a left-out folder")
            << "?a|0|0|2|1?b|1|1|3|2" << true << QStringList() << QStringList { "a", "b" };
        // From here on the rows fail the whole read instead of leaving an entry out.
        QTest::newRow("negative size") << "?a|-1|1|1|0" << false << QStringList() << QStringList();
        QTest::newRow("size not digits") << "?a|1e3|1|1|0" << false << QStringList() << QStringList();
        // 2 to the power of 63, one more than a qint64 holds.
        QTest::newRow("size past 63 bits")
            << "?a|9223372036854775808|1|1|0" << false << QStringList() << QStringList();
        // Each size fits alone, but the total would overflow at b. What was read before the fault
        // stays in the list, so a is still expected.
        QTest::newRow("sizes summing past 63 bits")
            << "?a|9223372036854775807|1|1|0?b|1|1|2|0" << false
            << QStringList { "a:1:0:9223372036854775807:1" } << QStringList();
        // An entry with index 0 could not be told from the top level when named as a parent.
        QTest::newRow("index 0") << "?a|1|1|0|0" << false << QStringList() << QStringList();
        QTest::newRow("index past 31 bits")
            << "?a|1|1|2147483648|0" << false << QStringList() << QStringList();
        QTest::newRow("index twice") << "?a|1|1|1|0?b|1|1|1|0" << false << QStringList { "a:1:0:1:1" }
                                     << QStringList();
        QTest::newRow("file flag not digits") << "?a|1|yes|1|0" << false << QStringList() << QStringList();
        QTest::newRow("parent not digits") << "?a|1|1|1|-1" << false << QStringList() << QStringList();
        QTest::newRow("blank in a number") << "?a| 1|1|1|0" << false << QStringList() << QStringList();
    }

    void readPart()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, leftOut);
        FileTreeList list;
        QStringList out;
        QString why;
        // Read hands back three things besides its result: the entries, the names left out and a
        // reason.
        QCOMPARE(FileListPart::Read(text, &list, &out, &why), read);
        // The reason is empty exactly when the read succeeds; leaving entries out does not set it.
        QCOMPARE(why.isEmpty(), read);
        QStringList got;
        // The name is filled in first, so a "%2" inside it would be replaced by the next arg().
        // Names in the rows must do without percent signs.
        for (const FileTreeEntry& e : list.entries)
            got << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(e.name)
                       .arg(e.index)
                       .arg(e.parent)
                       .arg(e.size)
                       .arg(int(e.isFile));
        QCOMPARE(got, entries);
        QCOMPARE(out, leftOut);
    }

    // What the sender writes, the receiver reads back.
    void entryTextRoundTrip()
    {
        const QString text = FileListPart::EntryText(QStringLiteral("보고서 final.pdf"), 1234567, true, 3, 1)
            + FileListPart::EntryText(QStringLiteral("Folder"), 0, false, 1, 0);
        // Each entry brings its own leading "?", so entries are joined by plain appending.
        QCOMPARE(text, QStringLiteral("?보고서 final.pdf|1234567|1|3|1?Folder|0|0|1|0"));
        // "?" and "|" separate entries and fields and have no escape: "a?b" would be read back as
        // an entry "a" and another beginning with "b".
        QVERIFY(!FileListPart::HasListableName(QStringLiteral("a?b")));
        QVERIFY(!FileListPart::HasListableName(QStringLiteral("a|b")));
        QVERIFY(FileListPart::HasListableName(QStringLiteral("a b")));
    }

    void treeItems()
    {
        FileTreeWidget tree;
        tree.SetupColumns();
        QCOMPARE(tree.headerItem()->text(FileTreeWidget::ProgressColumn), FileTreeWidget::tr("Progress"));
        FileTreeWidgetItem* one
            = tree.AddItem(nullptr, true, QStringLiteral("a.pdf"), QStringLiteral("/x/a.pdf"), 1234567, 0);
        // The index argument above was 0, so the tree numbered the item itself, starting at 1.
        QCOMPARE(one->index, 1);
        QCOMPARE(one->parentIndex, 0);
        QCOMPARE(one->text(FileTreeWidget::ProgressColumn), QStringLiteral("0%"));
        QCOMPARE(one->text(FileTreeWidget::SizeColumn), FileSizeText(1234567));
        // An explicit index is kept as given and does not move the tree's counter: after 7, 8 and
        // 9 the next item added with 0 still gets 2.
        FileTreeWidgetItem* folder = tree.AddItem(nullptr, false, QStringLiteral("docs"), QString(), 0, 7);
        QVERIFY(folder->text(FileTreeWidget::ProgressColumn).isEmpty());
        QVERIFY(folder->text(FileTreeWidget::SizeColumn).isEmpty());
        FileTreeWidgetItem* first = tree.AddItem(folder, true, QStringLiteral("b.txt"), QString(), 1, 8);
        FileTreeWidgetItem* second = tree.AddItem(folder, true, QStringLiteral("c.txt"), QString(), 1, 9);
        QCOMPARE(second->parentIndex, 7);
        QCOMPARE(folder->child(1), second);
        QCOMPARE(folder->child(0), first);
        QVERIFY(folder->isExpanded());
        // The names run from the outermost folder down to the item itself.
        QCOMPARE(second->RelativeNames(), QStringList({ "docs", "c.txt" }));
        // Index 0 takes the tree's own counter.
        QCOMPARE(tree.AddItem(nullptr, true, QStringLiteral("d"), QString(), 0, 0)->index, 2);
        QCOMPARE(tree.FindItem(8), first);
        QVERIFY(!tree.FindItem(99));
        // Icons by type: a folder's, the suffix's, "etc" for an unknown one.
        QVERIFY(!folder->icon(0).isNull());
        // Equal cache keys mean that both icons share the same data, a stricter test than looking
        // alike.
        QCOMPARE(folder->icon(0).cacheKey(), FileTypeIcon(QString(), 1).cacheKey());
        QCOMPARE(one->icon(0).cacheKey(), FileTypeIcon(QStringLiteral("x.PDF"), 0).cacheKey());
    }

    void cursorsWalkInIndexOrder()
    {
        FileTreeList list;
        // The child is added before its folder, so BuildTree has to cope with a parent that comes
        // later in the list.
        list.AddEntry(QString(), QStringLiteral("c"), 1, true, 1, 3);
        list.AddEntry(QString(), QStringLiteral("top"), 0, false, 0, 1);
        list.AddEntry(QString(), QStringLiteral("b"), 1, true, 0, 2);
        FileTreeWidget tree;
        tree.BuildTree(list);
        QCOMPARE(tree.topLevelItemCount(), 2);
        QCOMPARE(tree.FindItem(3)->parent(), tree.FindItem(1));
        QStringList walked;
        // A null item ends the walk.
        while (FileTreeWidgetItem* item = tree.NextListItem())
            walked << item->Name();
        // Index order is not the order on screen: c lies inside top and is shown above b, but its
        // index 3 puts it last.
        QCOMPARE(walked, QStringList({ "top", "b", "c" }));
        // Asked twice, because a cursor at its end must stay there and not start over.
        QVERIFY(!tree.NextListItem());
        QVERIFY(!tree.NextListItem());
        // The other cursor starts on its own.
        QCOMPARE(tree.NextTransferItem()->Name(), QStringLiteral("top"));
    }

    void fileTypeIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("same");
        QTest::newRow("capitals") << "REPORT.PDF" << 0 << "a.pdf";
        QTest::newRow("last suffix only") << "a.tar.gz" << 0 << "b.gz";
        // A name without a dot and one with an unknown suffix share the fallback icon.
        QTest::newRow("no dot") << "README" << 0 << "x.unknownsuffix";
        QTest::newRow("folder whatever the name") << "a.pdf" << 1 << "";
    }

    void fileTypeIcons()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, same);
        const QIcon icon = FileTypeIcon(name, kind);
        QVERIFY(!icon.isNull());
        // For a folder the name plays no part, so the icon is compared with the one registered as
        // "folder".
        const QIcon expected = kind == 1 ? FileIconByName(QStringLiteral("folder")) : FileTypeIcon(same, 0);
        QCOMPARE(icon.cacheKey(), expected.cacheKey());
        // Looking up by name has no fallback, unlike looking up by type.
        QVERIFY(FileIconByName(QStringLiteral("nothing")).isNull());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
ZENTRO_TEST_MAIN(TestFileTree)
#include "tst_filetree.moc"

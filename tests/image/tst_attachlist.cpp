/*
 * Fills an attachment grid with small files made in a temporary folder and with hand-built records
 * of stored files, then checks cells, return values, signals and message boxes. Limits and boxes
 * are process-wide state: setLimits() writes the limits, boxesDuring() collects the boxes one call
 * shows, and cleanup() resets both after every case. Painting is checked through grabbed pixels
 * and recorded texts, and clicks are sent straight to the grid's viewport. The last case composes
 * a picture for people to look at and runs only when an environment variable names a folder.
 */
#include "../main/PaintedTexts.h"
#include "TestMain.h"
#include "api/EdgeConfig.h"
#include "app/AppConfig.h"
#include "common/NameTexts.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "image/ImageAttachListItemDelegate.h"
#include "image/MsgAttachWidget.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The attachment grid of the composers (limits, duplicates, stored files,
// close buttons, the locked state) and the chat window's attach strip.
class TestAttachList : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns an empty path when the file can't be opened. AddFiles() passes over empty paths
    // silently, so such a failure shows up later as a missing cell. An existing file of the same
    // name is overwritten.
    QString makeFile(const QString& name, qint64 bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(QByteArray(int(bytes), 'x'));
        return path;
    }

    // A value of -1 switches a limit off, while 0 is a real limit, as the zero-byte row of
    // limits_data() shows. The whole configuration is replaced, so its other fields go back to
    // their defaults.
    static void setLimits(int count, qint64 size, qint64 total)
    {
        edge_config_info edge;
        edge.file_max_count = count;
        edge.file_max_size = size;
        edge.file_max_total_size = total;
        SetEdgeConfig(edge);
    }

    // Builds a record without any file on disk. The default owner stands for a file that still
    // exists; the records expected to show as deleted pass -1.
    static file_info stored(const QString& id, const QString& name, qint64 size, qint64 owner = 7,
                            int type = 1)
    {
        file_info file;
        file.id = id;
        file.name = name;
        file.size = size;
        file.owner = owner;
        file.type = type;
        return file;
    }

    // Runs the call with an answer ready for a box; the texts of the boxes it showed.
    template<typename Call> static QStringList boxesDuring(Call call)
    {
        // Boxes left by an earlier call would otherwise be counted as this one's.
        MsgBox::ClearShownBoxes();
        // Two answers are queued although the tests expect one box at most, so a second box is
        // answered too and turns up in the returned texts, where the comparison catches it.
        MsgBox::AnswerNext(QMessageBox::Ok);
        MsgBox::AnswerNext(QMessageBox::Ok);
        call();
        // An answer nobody used must not be taken by a box of a later call. The list of shown
        // boxes is not touched by this and is read next.
        MsgBox::ClearPendingAnswers();
        QStringList texts;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            texts << box.text;
        return texts;
    }

    // Item views receive mouse events on their viewport, so positions are in viewport coordinates,
    // the same ones visualRect() and the close button's rectangle use.
    static void click(ImageAttachList& list, const QPoint& at)
    {
        QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Fixes the scale, since later cases compare exact pixel sizes such as 74 by 110 for a
        // cell and 60 by 60 for its picture.
        SetDpiScaleFactor(1.0f);
        InitFileTypeIcons();
        QVERIFY(dir_.isValid());
    }

    // Runs after every data row as well. limits() depends on it: the files already present are
    // added before that row's limits are set, and a limit left by the row before could refuse
    // them.
    void cleanup()
    {
        SetEdgeConfig(edge_config_info());
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
    }

    void limits_data()
    {
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<qint64>("maxTotal");
        QTest::addColumn<QList<qint64>>("present"); // local files already in the grid
        QTest::addColumn<QList<qint64>>("added");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("message");
        const QList<qint64> seven { 1, 1, 1, 1, 1, 1, 1 };
        // In each row, cells is the count after the second call. A refused batch adds nothing at
        // all, so cells then equals the number of present files.
        QTest::newRow("no limits") << -1 << qint64(-1) << qint64(-1) << QList<qint64> {}
                                   << QList<qint64> { 10, 20 } << 2 << QString();
        // 7 present and 3 added make 10, which is still allowed; the next row's 7 + 4 = 11 is not,
        // and none of its four files gets in.
        QTest::newRow("count reached exactly")
            << 10 << qint64(-1) << qint64(-1) << seven << QList<qint64> { 1, 1, 1 } << 10 << QString();
        QTest::newRow("count over") << 10 << qint64(-1) << qint64(-1) << seven << QList<qint64> { 1, 1, 1, 1 }
                                    << 7 << QStringLiteral("You can attach up to 10 files at a time.");
        QTest::newRow("size exactly the maximum")
            << -1 << qint64(100) << qint64(-1) << QList<qint64> {} << QList<qint64> { 100 } << 1 << QString();
        // One file of 101 bytes is enough to turn the whole batch away, including the 10-byte file
        // that comes before it.
        QTest::newRow("second of three too large")
            << -1 << qint64(100) << qint64(-1) << QList<qint64> {} << QList<qint64> { 10, 101, 10 } << 0
            << QStringLiteral("Each file can be at most %1.").arg(FileSizeText(100));
        QTest::newRow("zero bytes under a zero maximum")
            << -1 << qint64(0) << qint64(-1) << QList<qint64> {} << QList<qint64> { 0 } << 1 << QString();
        // 40 + 30 + 30 = 100 just fits. In the next row 40 + 30 + 31 = 101 is one byte over, so
        // only the present cell remains.
        QTest::newRow("total exactly the maximum") << -1 << qint64(-1) << qint64(100) << QList<qint64> { 40 }
                                                   << QList<qint64> { 30, 30 } << 3 << QString();
        QTest::newRow("total over with the present cells")
            << -1 << qint64(-1) << qint64(100) << QList<qint64> { 40 } << QList<qint64> { 30, 31 } << 1
            << QStringLiteral("The files attached at one time can total at most %1.").arg(FileSizeText(100));
    }

    void limits()
    {
        QFETCH(int, maxCount);
        QFETCH(qint64, maxSize);
        QFETCH(qint64, maxTotal);
        QFETCH(QList<qint64>, present);
        QFETCH(QList<qint64>, added);
        QFETCH(int, cells);
        QFETCH(QString, message);
        // All rows share one folder, so the row's name goes into the file names to keep them
        // apart.
        const QString tag
            = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        ImageAttachList list;
        QStringList first;
        for (int i = 0; i < present.size(); ++i)
            first << makeFile(QStringLiteral("%1-present-%2.bin").arg(tag).arg(i), present.at(i));
        QStringList second;
        for (int i = 0; i < added.size(); ++i)
            second << makeFile(QStringLiteral("%1-added-%2.bin").arg(tag).arg(i), added.at(i));
        // Must come before setLimits(), so that the limits under test judge only the second call,
        // though they count these cells too.
        if (!first.isEmpty())
            QVERIFY(list.AddFiles(first));
        setLimits(maxCount, maxSize, maxTotal);
        QSignalSpy adjust(&list, &ImageAttachList::sig_NeedToAdjust);
        bool result = false;
        const QStringList boxes = boxesDuring([&] { result = list.AddFiles(second); });
        QCOMPARE(list.count(), cells);
        // AddFiles() returns true exactly when the grid has grown.
        QCOMPARE(result, cells != present.size());
        QCOMPARE(boxes, message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(adjust.count(), 0); // the callers adjust
    }

    // A stored file counts with the size the service recorded, not with
    // whatever a file of its name in the working folder holds.
    void storedFilesCountByRecordedSize()
    {
        const QString oldCwd = QDir::currentPath();
        // With the folder changed, the bare name report.bin leads to a real file of 5000 bytes. If
        // the grid measured that file, the 1000-byte total would be exceeded before anything is
        // added.
        QVERIFY(QDir::setCurrent(dir_.path()));
        makeFile(QStringLiteral("report.bin"), 5000);
        ImageAttachList list;
        QVERIFY(list.AddServerFiles({ stored(QStringLiteral("f1"), QStringLiteral("report.bin"), 900) }));
        setLimits(-1, -1, 1000);
        // 900 recorded bytes + 100 = 1000, exactly the maximum. The single byte added next makes
        // 1001 and is refused.
        const QString small = makeFile(QStringLiteral("small.bin"), 100);
        QVERIFY(boxesDuring([&] { QVERIFY(list.AddFiles({ small })); }).isEmpty());
        const QString more = makeFile(QStringLiteral("more.bin"), 1);
        const QStringList boxes = boxesDuring([&] { QVERIFY(!list.AddFiles({ more })); });
        QCOMPARE(boxes,
                 QStringList { QStringLiteral("The files attached at one time can total at most %1.")
                                   .arg(FileSizeText(1000)) });
        // CountFiles() counts the stored files and CountItems() the local ones; storedFiles()
        // below checks the same split with 2 and 0.
        QCOMPARE(list.CountFiles(), 1);
        QCOMPARE(list.CountItems(), 1);
        // The working folder belongs to the whole process, so it is put back for the cases that
        // follow.
        QDir::setCurrent(oldCwd);
    }

    void duplicatesAreToldOnce()
    {
        ImageAttachList list;
        const QString a = makeFile(QStringLiteral("dup-a.txt"), 3);
        const QString b = makeFile(QStringLiteral("dup-b.txt"), 3);
        // Two of the four paths repeat an earlier one in the same call. The new files still go in,
        // and one box covers both repeats.
        QStringList boxes = boxesDuring([&] { QVERIFY(list.AddFiles({ a, a, b, a })); });
        QCOMPARE(list.count(), 2);
        QCOMPARE(boxes, QStringList { ImageAttachList::tr("The same file already exists.") });
        // Only duplicates: nothing changes, told once more.
        boxes = boxesDuring([&] { QVERIFY(!list.AddFiles({ b, a })); });
        QCOMPARE(boxes, QStringList { ImageAttachList::tr("The same file already exists.") });
        // Missing and empty paths are passed over silently.
        boxes = boxesDuring([&] {
            QVERIFY(!list.AddFiles({ QString(), dir_.filePath(QStringLiteral("none.txt")) }));
        });
        QVERIFY(boxes.isEmpty());
        QCOMPARE(list.GetLocalFiles().size(), 2);
        QCOMPARE(list.GetLocalFiles().first()->Size(), qint64(3));
        QCOMPARE(list.GetLocalFiles().first()->FileName(), QStringLiteral("dup-a.txt"));
        // Kind 1 is a plain file; a picture gives 2, as localPictureIsTheCellPicture() checks.
        QCOMPARE(list.GetLocalFiles().first()->Kind(), 1);
    }

    void storedFiles()
    {
        ImageAttachList list;
        QSignalSpy adjust(&list, &ImageAttachList::sig_NeedToAdjust);
        // An empty list is the one case here where AddServerFiles() returns false and sends no
        // signal.
        QVERIFY(!list.AddServerFiles({}));
        QCOMPARE(adjust.count(), 0);

        // Only the first two can become cells: a record without an id or without a name is skipped
        // with no box and no failure.
        const QVector<file_info> files { stored(QStringLiteral("f1"), QStringLiteral("a.pdf"), 10),
                                         stored(QStringLiteral("f2"), QStringLiteral("gone.png"), 20, -1, 2),
                                         stored(QString(), QStringLiteral("no-id.txt"), 5),
                                         stored(QStringLiteral("f3"), QString(), 5) };
        QVERIFY(list.AddServerFiles(files));
        QCOMPARE(adjust.count(), 1);
        QCOMPARE(list.count(), 2);
        auto* gone = ImageAttachListItem::From(list.item(1));
        QVERIFY(gone->IsDeleted());
        QCOMPARE(gone->toolTip(), QStringLiteral("gone.png (Deleted file)"));
        QVERIFY(!ImageAttachListItem::From(list.item(0))->IsDeleted());
        QVERIFY(!ImageAttachListItem::From(list.item(0))->Image().isNull()); // the type icon

        // A repeated stored file still returns true and sends the signal once more, although no
        // cell is added. AddFiles() differs: it returns false for a batch of duplicates and leaves
        // the signal to its callers.
        const QStringList boxes = boxesDuring([&] { QVERIFY(list.AddServerFiles({ files.first() })); });
        QCOMPARE(boxes, QStringList { ImageAttachList::tr("The same file already exists.") });
        QCOMPARE(adjust.count(), 2);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.CountFiles(), 2);
        QCOMPARE(list.CountItems(), 0);
    }

    void localPictureIsTheCellPicture()
    {
        // Deliberately not square, to show that the cell picture is 60 by 60 whatever the shape of
        // the source. PNG keeps colours exactly, so the middle pixel can be compared with pure
        // blue.
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString path = dir_.filePath(QStringLiteral("blue.png"));
        QVERIFY(picture.save(path));
        ImageAttachList list;
        QVERIFY(list.AddFiles({ path }));
        auto* row = ImageAttachListItem::From(list.item(0));
        QCOMPARE(row->Kind(), 2);
        QCOMPARE(row->Image().size(), QSize(60, 60));
        QCOMPARE(row->Image().pixelColor(30, 30), QColor(Qt::blue));
    }

    // A tile's file name: lines as full as they go, never cut at a hyphen
    // with room left, the last elided in the middle so the suffix shows.
    void nameLines_data()
    {
        QTest::addColumn<QString>("name");
        // The width is given in letters and turned into pixels with the font in use, so the rows
        // don't depend on which font the machine has.
        QTest::addColumn<int>("widthInLetters"); // of "x"
        QTest::addColumn<int>("maxLines");
        QTest::newRow("fits") << "a.pdf" << 20 << 2;
        QTest::newRow("hyphens, two lines") << "quarterly-plan-final-v2-approved.pdf" << 12 << 2;
        QTest::newRow("hyphens, room for all") << "quarterly-plan-final.pdf" << 12 << 3;
        QTest::newRow("one line") << "quarterly-plan-final.pdf" << 12 << 1;
        QTest::newRow("no break offered") << "Quarterlyplanningfinalapproved.xlsx" << 10 << 2;
        QTest::newRow("Korean") << QStringLiteral("분기별-계획-최종-승인본-자료.pdf") << 10 << 2;
    }

    void nameLines()
    {
        QFETCH(QString, name);
        QFETCH(int, widthInLetters);
        QFETCH(int, maxLines);
        QFont font;
        font.setPointSize(8);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(QString(widthInLetters, QLatin1Char('x')));
        const QStringList lines = ImageAttachListItemDelegate::NameLines(font, name, width, maxLines);
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.size() <= maxLines);
        // Position in the name of the first letter not yet covered by a line. Each line but the
        // last must be an unchanged piece of the name starting there.
        int at = 0;
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(metrics.horizontalAdvance(lines.at(i)) <= width, qPrintable(lines.at(i)));
            if (i + 1 == lines.size())
                break;
            // Full: the name's next letter would not have fitted.
            QVERIFY(name.mid(at).startsWith(lines.at(i)));
            at += lines.at(i).size();
            // Adding the next letter would go past the width. Reading name.at(at) needs a letter
            // to be left, which holds as long as another line follows.
            QVERIFY2(metrics.horizontalAdvance(lines.at(i) + name.at(at)) > width, qPrintable(lines.at(i)));
        }
        // If the lines joined give the name, nothing was cut. Otherwise the last line was elided,
        // and for a .pdf name it must still end in "df".
        if (lines.join(QString()) != name) {
            // Cut short: an ellipsis, and the name's end kept.
            QVERIFY2(lines.last().contains(QChar(0x2026)), qPrintable(lines.join('|')));
            QVERIFY2(lines.last().endsWith(name.right(2)), qPrintable(lines.join('|')));
        }
    }

    // As a composer shows it: the name's lines as painted on the tile.
    void tileShowsTheNameOnTwoLines()
    {
        ImageAttachList list;
        const QString name = QStringLiteral("quarterly-plan-final-v2-approved.pdf");
        QVERIFY(list.AddServerFiles({ stored(QStringLiteral("f1"), name, 10) }));
        list.resize(400, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // A paint device that records the texts drawn on it, so the lines can be compared as
        // strings instead of pixels.
        PaintedTexts device(list.size());
        list.render(&device);
        QStringList lines = device.texts;
        // The tile also paints the file size; without it only the lines of the name are left.
        lines.removeAll(FileSizeText(10));
        QVERIFY2(lines.size() == 2, qPrintable(lines.join('|')));
        QVERIFY2(name.startsWith(lines.first()), qPrintable(lines.join('|')));
        QVERIFY2(lines.last().contains(QChar(0x2026)) && lines.last().endsWith(QLatin1String(".pdf")),
                 qPrintable(lines.join('|')));
    }

    void closeButtons()
    {
        ImageAttachList list;
        list.resize(400, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(
            list.AddFiles({ makeFile(QStringLiteral("c1.txt"), 1), makeFile(QStringLiteral("c2.txt"), 1) }));
        // Views put their layout off until later; doing it now gives the new cells valid
        // rectangles to aim at.
        list.doItemsLayout();
        const QModelIndex first = list.model()->index(0, 0);
        QCOMPARE(list.Delegate()->sizeHint(QStyleOptionViewItem(), first), QSize(74, 110));
        // Not the same as a default QRect(), whose width and height are 0, so the exact value
        // matters in this comparison.
        QCOMPARE(list.Delegate()->CloseButtonRect(QModelIndex()), QRect(0, 0, -1, -1));
        const QRect button = list.Delegate()->CloseButtonRect(first);
        QVERIFY(button.isValid());
        // The cell without its margin of 8 pixels on each side. The button has to reach above and
        // to the right of it.
        const QRect inner = list.visualRect(first).adjusted(8, 8, -8, -8);
        QVERIFY(button.top() < inner.top() && button.right() > inner.right()); // over the corner
        // Created after the files were added, so it counts only what the clicks below cause.
        QSignalSpy adjust(&list, &ImageAttachList::sig_NeedToAdjust);

        // Locked: the button neither answers nor shows the hand.
        list.locked = true;
        // Sent directly to the viewport, which works without moving the real pointer. The same
        // event is sent again after unlocking, so the lock is the only difference between the two
        // cursor checks.
        QMouseEvent over(QEvent::MouseMove, button.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &over);
        QCOMPARE(list.viewport()->cursor().shape(), Qt::ArrowCursor);
        click(list, button.center());
        QCOMPARE(list.count(), 2);

        list.locked = false;
        QCoreApplication::sendEvent(list.viewport(), &over);
        QCOMPARE(list.viewport()->cursor().shape(), Qt::PointingHandCursor);
        // A press and a release apart is no click.
        QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
        // Three pixels to the right of the press is already enough for the button not to fire.
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, button.center() + QPoint(3, 0));
        QCOMPARE(list.count(), 2);
        // Elsewhere on the cell: nothing, and no selection either.
        click(list, list.visualRect(first).center());
        QCOMPARE(list.count(), 2);
        QVERIFY(list.selectedItems().isEmpty());
        click(list, button.center());
        QCOMPARE(list.count(), 1);
        QCOMPARE(ImageAttachListItem::From(list.item(0))->FileName(), QStringLiteral("c2.txt"));
        // One signal for the whole sequence: the locked click, the split press and the click on
        // the cell's middle sent none.
        QCOMPARE(adjust.count(), 1);
    }

    void contentHeight()
    {
        ImageAttachList list;
        // Room for three cells of 74 pixels and a little over, so that four files need a second
        // row.
        list.resize(74 * 3 + 40, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.ContentHeight(), 0);
        QStringList files;
        for (int i = 0; i < 4; ++i)
            files << makeFile(QStringLiteral("h%1.txt").arg(i), 1);
        QVERIFY(list.AddFiles(files));
        // The scroll bar's width is taken off whether or not it shows. With a viewport of 262 and
        // a bar of 16 pixels, (262 - 16 - 1) / 74 gives 3 cells a row.
        const int perRow
            = (list.viewport()->width() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 1) / 74;
        // Division rounded up: 4 files at 3 a row give (4 + 3 - 1) / 3 = 2 rows, hence a height of
        // 222. Each row takes 111 pixels, one more than the cell's own height of 110.
        const int rows = (4 + perRow - 1) / perRow;
        QCOMPARE(list.ContentHeight(), rows * 111);
        // Makes sure the case really covers wrapping and not just a single row.
        QVERIFY(rows >= 2);
    }

    void emptyListShowsTheHint()
    {
        ImageAttachList list;
        list.resize(400, 120);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage shot = list.viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(2, 2), QColor(242, 242, 242));
        // Looks for any pixel that isn't background along two lines, 8 pixels above and below the
        // middle. This shows that something is painted there without depending on font or
        // language.
        bool text = false;
        for (int x = 0; x < shot.width() && !text; ++x)
            text = shot.pixelColor(x, shot.height() / 2 - 8) != QColor(242, 242, 242)
                || shot.pixelColor(x, shot.height() / 2 + 8) != QColor(242, 242, 242);
        QVERIFY(text);
    }

    // The chat window's strip: its own grey with a light line along the top.
    void attachStripPaintsItsBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 40;
        QTest::newRow("wide") << 700;
    }

    void attachStripPaintsItsBar()
    {
        QFETCH(int, width);
        QWidget holder;
        auto* strip = new MsgAttachWidget(&holder);
        strip->setGeometry(0, 0, width, 50);
        // grab() paints the widget without showing it, so no window has to be waited for.
        const QImage shot = strip->grab().toImage();
        QCOMPARE(shot.pixelColor(0, 0), QColor(217, 217, 217));
        QCOMPARE(shot.pixelColor(width - 1, 0), QColor(217, 217, 217));
        // The light line is one pixel high: row 0 has its colour, and row 1 already has the
        // strip's grey.
        QCOMPARE(shot.pixelColor(width / 2, 1), QColor(223, 226, 228));
        QCOMPARE(shot.pixelColor(width - 1, 49), QColor(223, 226, 228));
        // With no height there is nothing to paint. The grab may then be a null pixmap or one of
        // height 0, and either is accepted.
        strip->setGeometry(0, 0, width, 0);
        QVERIFY(strip->grab().isNull() || strip->grab().height() == 0);
    }

    void screenshot()
    {
        // Off by default: without the variable the case is skipped, not failed.
        const QString shots = qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR");
        if (shots.isEmpty())
            QSKIP("ZENTRO_SCREENSHOT_DIR is not set");
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: white"));
        auto* layout = new QHBoxLayout(&window);
        auto* list = new ImageAttachList(&window);
        list->setFixedSize(74 * 4 + 24, 240);
        layout->addWidget(list);
        QImage picture(300, 200, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(90, 160, 220));
        painter.fillRect(QRect(0, 130, 300, 70), QColor(60, 140, 60));
        // Painting must be finished before the image is saved.
        painter.end();
        const QString photo = dir_.filePath(QStringLiteral("harbour.png"));
        QVERIFY(picture.save(photo));
        QVERIFY(list->AddFiles({ photo, makeFile(QStringLiteral("minutes-2026.docx"), 48000),
                                 makeFile(QStringLiteral("budget.xlsx"), 132000) }));
        list->AddServerFiles({ stored(QStringLiteral("s1"), QStringLiteral("plan.pdf"), 2400000),
                               stored(QStringLiteral("s2"), QStringLiteral("old-photo.jpg"), 90000, -1, 2) });
        // Set after the five cells are in, so it plays no part in adding them.
        setLimits(5, -1, -1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The box the next file would bring, beside the grid.
        MsgBox box;
        // Modeless, so the call returns and the box can be grabbed while it stands.
        box.ShowModeless(QStringLiteral("Zentro"),
                         ImageAttachList::tr("You can attach up to %0 files at a time.").arg(5));
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(200);
        const QPixmap grid = window.grab();
        const QPixmap message = box.grab();
        // The extra 30 pixels of width are three gaps of 10: left of the grid, between the two
        // pictures and right of the box. The 20 of height are the gaps above and below the taller
        // one.
        QPixmap shot(grid.width() + message.width() + 30, qMax(grid.height(), message.height()) + 20);
        shot.fill(QColor(200, 204, 208));
        QPainter compose(&shot);
        compose.drawPixmap(10, 10, grid);
        compose.drawPixmap(grid.width() + 20, 10, message);
        compose.end();
        // save() doesn't create folders, so the target is made first if needed.
        QDir().mkpath(shots);
        QVERIFY(shot.save(shots + QStringLiteral("/attach-grid-limit.png")));
    }
};

ZENTRO_TEST_MAIN(TestAttachList)
#include "tst_attachlist.moc"

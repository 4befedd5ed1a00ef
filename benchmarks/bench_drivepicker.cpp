// The drive picker's list on 10,000 rows (folders, files, pictures and films,
// a third of the pictures with their thumbnail in the pool): one screen of
// the picker (700 x 520) painted, beside a bare QTreeWidget of the same
// three texts painted by Qt's own delegate in the same run, and against its
// budget of 4 ms.

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "storage/MyCloudTreeWidget.h"
#include "storage/MyCloudTreeWidgetItemDelegate.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/PixPool.h"

#include "PairedRuns.h"

#include <QHeaderView>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kRows = 10000;

file_info row(int i)
{
    static const char* const names[] = { "Folder %1", "Minutes %1.pdf", "Photo %1.jpg", "Clip %1.mp4" };
    file_info f;
    f.id = QStringLiteral("drive-%1").arg(i);
    // The remainder picks the type here and the name below, so the two agree: row 4 is type 4,
    // "Folder 4"; row 5 is type 1, "Minutes 5.pdf"; row 6 is type 2, "Photo 6.jpg"; row 7 is type
    // 3, "Clip 7.mp4".
    f.type = i % 4 == 0 ? 4 : i % 4;
    f.name = QString::fromLatin1(names[i % 4]).arg(i);
    f.size = 4096 * (i % 900);
    f.created = 1700000000 + qint64(i) * 3600;
    if (f.type == 2 || f.type == 3) {
        f.thumbnail.host = QStringLiteral("http://127.0.0.1:9");
        f.thumbnail.path = QStringLiteral("/thumb/drive%1-300x225.png").arg(i);
        f.thumbnail.width = 300;
        f.thumbnail.height = 225;
    }
    return f;
}

} // namespace

class BenchDrivePicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Scale and text size are pinned before any widget exists, so that row heights, and with
        // them the rows on a screen, do not follow the machine's settings.
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        InitFileTypeIcons();
    }

    void paintScreen()
    {
        MyCloudTreeWidget tree;
        tree.setColumnCount(3);
        tree.setRootIsDecorated(false);
        tree.setHeaderLabels({ "name", "date", "size" });
        QTreeWidget bare;
        bare.setColumnCount(3);
        bare.setRootIsDecorated(false);
        bare.setUniformRowHeights(true);
        bare.setHeaderLabels({ "name", "date", "size" });
        QPixmap thumbnail(300, 225);
        thumbnail.fill(QColor(90, 140, 200));
        QList<QTreeWidgetItem*> bareRows;
        for (int i = 0; i < kRows; ++i) {
            const file_info f = row(i);
            tree.AddFile(f);
            // Of every twelve rows, those with remainder 3 (a film) and 6 (a picture) pass both
            // tests, a third of the six that name a thumbnail. The key comes from the delegate
            // itself, so pool entries match the rows it paints.
            if ((f.type == 2 || f.type == 3) && i % 3 == 0)
                PixPool::Instance()->AddPixmap(MyCloudTreeWidgetItemDelegate::ThumbnailKey(f), thumbnail, false, true);
            // Date and size are read back from the row just added, so both trees show the same
            // strings. This needs AddFile to leave row i at top-level index i.
            bareRows << new QTreeWidgetItem(
                QStringList { f.name, tree.topLevelItem(i)->text(1), tree.topLevelItem(i)->text(2) });
        }
        bare.addTopLevelItems(bareRows);
        // Both trees get the same size and columns: 180 and 100 pixels are fixed and the name
        // takes what is left of the 700.
        for (QTreeWidget* t : { static_cast<QTreeWidget*>(&tree), &bare }) {
            t->header()->setStretchLastSection(false);
            t->header()->setSectionResizeMode(0, QHeaderView::Stretch);
            t->header()->resizeSection(1, 180);
            t->header()->resizeSection(2, 100);
            t->resize(700, 410);
            t->show();
            QVERIFY(QTest::qWaitForWindowExposed(t));
        }
        tree.displayState = MyCloudTreeWidget::ListState;
        // The middle of the list, as after scrolling.
        tree.scrollToItem(tree.topLevelItem(kRows / 2), QAbstractItemView::PositionAtTop);
        bare.scrollToItem(bare.topLevelItem(kRows / 2), QAbstractItemView::PositionAtTop);
        // Pending layout and paint events are handled here, so that they do not fall into the
        // first timed repaint.
        QCoreApplication::processEvents();

        PairedRuns runs(QStringLiteral("drive picker: a 700 x 410 screen of 10,000 rows painted"),
                        QStringLiteral("under 4 ms"));
        QVector<double> ours;
        runs.Run(
            300,
            [&] {
                // repaint() paints before it returns, where update() would only schedule the work
                // and leave it outside the timing.
                const double ms = PairedRuns::TimeMs([&] { tree.viewport()->repaint(); });
                ours << ms;
                return ms;
            },
            [&] { return PairedRuns::TimeMs([&] { bare.viewport()->repaint(); }); });
        runs.Report();
        std::sort(ours.begin(), ours.end());
        // The times are sorted first; with 300 of them, index 150 is the upper of the two middle
        // values.
        PairedRuns::ReportAgainstBudget(QStringLiteral("drive picker: a screen of 10,000 rows painted, median"),
                                        ours.at(ours.size() / 2), 4.0, QStringLiteral("ms"),
                                        QStringLiteral("under 4 ms"), ours.size());
    }
};

QTEST_MAIN(BenchDrivePicker)
#include "bench_drivepicker.moc"

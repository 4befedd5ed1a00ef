// The storage window's file list on 10,000 files (one name in ten with an
// emoji) that come in pages of 100:
// a page appended with its duplicate check, one 1000 x 600 screen of rows
// and of tiles painted, and the pictures of a screen's rows prepared. Each
// beside its bare Qt twin in the same run: a plain list model appending the
// same records without a check, a QListView over the names painted by Qt's
// own delegate, and a walk over the same rows reading their records.

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "storage/StorageFileListHeaderView.h"
#include "storage/StorageFileListView.h"
#include "storage/StorageFileModel.h"

#include "PairedRuns.h"

#include <QListView>
#include <QStringListModel>
#include <QtTest>

namespace {

// Must be a multiple of kPage, as page() makes whole pages: 10,000 files give 100 of them.
constexpr int kFiles = 10000;
constexpr int kPage = 100;

// Builds the kPage records that start at the absolute index first: page(200) holds file-200 to
// file-299. No id comes twice over the pages, so the duplicate check has nothing to drop.
QVector<file_info> page(int first)
{
    QVector<file_info> files;
    for (int i = first; i < first + kPage; ++i) {
        file_info f;
        f.id = QStringLiteral("file-%1").arg(i);
        // One name in ten carries an emoji, which takes the document path.
        f.name = i % 10 == 0 ? QStringLiteral("Quarterly report %1 \U0001F4C4.pdf").arg(i)
                             : QStringLiteral("Quarterly report %1.pdf").arg(i);
        f.owner = 1000 + i % 40;
        f.type = i % 3 == 0 ? 2 : 1;
        // Sizes start again at 0 every 700 files, so files 0 and 700 have size 0.
        f.size = 1024 * (i % 700);
        f.created = 1700000000 + i * 60;
        f.feed = 9000 + i / 4;
        // A loopback host, so a request for a picture would stay on this machine.
        f.thumbnail.host = QStringLiteral("http://127.0.0.1:9");
        f.thumbnail.path = QStringLiteral("/thumb/%1.jpg").arg(i);
        files << f;
    }
    return files;
}

// The same records in a list model that only appends.
class BareFileModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& = QModelIndex()) const override { return files_.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(files_.at(index.row()).name) : QVariant();
    }
    void append(const QVector<file_info>& files)
    {
        // The last row is inclusive: 100 files added to 200 rows announce rows 200 to 299. The
        // list must not be empty, or the last row would lie before the first.
        beginInsertRows(QModelIndex(), files_.size(), files_.size() + files.size() - 1);
        files_ += files;
        endInsertRows();
    }
    void clear()
    {
        beginResetModel();
        files_.clear();
        endResetModel();
    }

private:
    QVector<file_info> files_;
};

} // namespace

// Qt Test runs the slots in the order they are declared, and visibleRange works on the model and
// view that paintScreens leaves behind.
class BenchStorageView : public QObject
{
    Q_OBJECT

    QVector<QVector<file_info>> pages_;
    // Members are destroyed in reverse order, so each view goes before the model it shows, and
    // view_ before the header it points to.
    std::unique_ptr<StorageFileModel> model_;
    std::unique_ptr<StorageFileListHeaderView> header_;
    std::unique_ptr<StorageFileListView> view_;
    std::unique_ptr<QStringListModel> names_;
    std::unique_ptr<QListView> bare_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Scale and text size are fixed, so the painted screens do not depend on a setting.
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        for (int first = 0; first < kFiles; first += kPage)
            pages_ << page(first);
    }

    void appendPages()
    {
        PairedRuns runs(QStringLiteral("storage list: a page of 100 appended with its duplicate check"),
                        QStringLiteral("under 1 ms"));
        StorageFileModel model;
        BareFileModel bare;
        // Three rounds of 100 pages give 300 pairs, timed on lists that grow from 0 to 9,900 rows.
        // Both models are emptied first, otherwise the second round would bring only ids the model
        // already has.
        for (int round = 0; round < 3; ++round) {
            model.Clear();
            bare.clear();
            for (int i = 0; i < pages_.size(); ++i) {
                // Taken outside the timer. QVector shares its data until one side writes, so a
                // change to this copy leaves pages_ whole for the next round.
                QVector<file_info> ours = pages_.at(i);
                const QVector<file_info>& theirs = pages_.at(i);
                const double o = PairedRuns::TimeMs([&] { model.AppendFiles(i * kPage, ours, kFiles); });
                const double b = PairedRuns::TimeMs([&] { bare.append(theirs); });
                runs.Add(o, b);
            }
        }
        QCOMPARE(model.rowCount(), kFiles);
        runs.Report();
    }

    void paintScreens()
    {
        model_ = std::make_unique<StorageFileModel>();
        for (int i = 0; i < pages_.size(); ++i) {
            QVector<file_info> files = pages_.at(i);
            model_->AppendFiles(i * kPage, files, kFiles);
        }
        header_ = std::make_unique<StorageFileListHeaderView>();
        // The model comes first because the sections exist only once it is set, and the calls
        // below address them by number. Sections 1 to 3 take 450 of the 1000 pixels and section 0
        // stretches over the rest.
        header_->setModel(model_.get());
        header_->setSectionResizeMode(QHeaderView::Fixed);
        header_->setSectionResizeMode(0, QHeaderView::Stretch);
        header_->resizeSection(1, 150);
        header_->resizeSection(2, 200);
        header_->resizeSection(3, 100);
        header_->resize(1000, 40);
        header_->show();
        view_ = std::make_unique<StorageFileListView>();
        view_->headerView = header_.get();
        view_->setModel(model_.get());
        view_->SetViewMode(QListView::ListMode);
        view_->displayState = StorageFileListView::Files;
        view_->resize(1000, 600);
        view_->show();
        // repaint() does nothing on a widget that is not visible, so the timing waits until the
        // window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));

        QStringList names;
        for (const file_info& f : model_->Files())
            names << f.name;
        names_ = std::make_unique<QStringListModel>(names);
        bare_ = std::make_unique<QListView>();
        bare_->setModel(names_.get());
        // Lets the bare list measure one item and use that size for all 10,000.
        bare_->setUniformItemSizes(true);
        bare_->resize(1000, 600);
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));

        PairedRuns rows(QStringLiteral("storage list: a 1000 x 600 screen of rows painted"),
                        QStringLiteral("under 4 ms"));
        // repaint() paints before it returns, so the timer holds the whole paint; update() would
        // only post an event.
        rows.Run(
            200, [this] { return PairedRuns::TimeMs([this] { view_->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        rows.Report();

        view_->SetViewMode(QListView::IconMode);
        bare_->setViewMode(QListView::IconMode);
        // A 190 pixel grid puts five tiles in a row of 1000 pixels and cuts off the fourth row at
        // a height of 600.
        bare_->setGridSize(QSize(190, 190));
        PairedRuns tiles(QStringLiteral("storage list: a 1000 x 600 screen of tiles painted"),
                         QStringLiteral("under 8 ms"));
        tiles.Run(
            200, [this] { return PairedRuns::TimeMs([this] { view_->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        tiles.Report();
    }

    void visibleRange()
    {
        // Run without paintScreens before it, this test ends here with a failure.
        QVERIFY(view_);
        // paintScreens left the view showing tiles; the range wanted is that of a screen of rows.
        view_->SetViewMode(QListView::ListMode);
        int first = 0;
        int count = 0;
        view_->VisibleRange(first, count);
        QVERIFY(count > 0);
        PairedRuns runs(QStringLiteral("storage list: a screen's pictures prepared"),
                        QStringLiteral("under 1 ms"));
        qint64 sum = 0;
        runs.Run(
            200,
            [&] {
                // Cleared before each run and outside the timer, so no run finds the pictures of
                // the one before it.
                model_->ClearThumbnails();
                return PairedRuns::TimeMs([&] { model_->SetVisibleRange(first, count, nullptr); });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    // The sum is checked after the runs, which keeps the reads from being
                    // optimised away. File 0 has size 0, so a range that starts there needs a
                    // second row for the sum to exceed zero.
                    for (int row = first; row < first + count; ++row)
                        sum += model_->FileAt(row).size;
                });
            });
        runs.Report();
        QVERIFY(sum > 0);
    }
};

QTEST_MAIN(BenchStorageView)
#include "bench_storageview.moc"

// The preferences. The window with its four pages built, shown and painted
// (on "General", as every opening starts), beside a bare QDialog holding the
// same controls (as many labels, check boxes, radio buttons, combo boxes,
// push buttons and line edits on four stacked pages, counted from the
// window itself) shown and painted the same way. And the size of the
// caches the File page shows, on 20,000 cached files in the four cache
// folders, beside a bare QDirIterator walk over the same folders that adds
// up the files' sizes. Both are PairedRuns rows.

#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/LocalFiles.h"
#include "image/DpiScale.h"
#include "prefs/MCPage.h"
#include "prefs/MainConfigDlg.h"

#include "PairedRuns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Measures the preferences window and the cache size count against plain Qt twins, in a temporary
// home set up before any configuration object is made. The window test first takes a census of a
// real MainConfigDlg, page by page, and keeps it in the members from which the twin dialog is
// built. Both windows then go through the same build, show, paint and delete routine. The cache
// test writes files of a known size and checks that both ways of counting give the exact total
// before it times them.
constexpr int kCachedFiles = 20000;
// Appended directly to the root, hence the leading slashes. cacheSize() picks an entry with i % 4,
// so the number of entries and that divisor have to change together.
const char* const kCaches[] = { "/thumb", "/image", "/clip", "/team" };

// How many of each control one page holds.
struct Controls
{
    int labels = 0;
    int checks = 0;
    int radios = 0;
    int combos = 0;
    int buttons = 0;
    int edits = 0;

    int total() const { return labels + checks + radios + combos + buttons + edits; }
};

// findChildren searches the whole tree below the widget, not just its direct children, and also
// matches subclasses. A control nested in a group box is therefore counted, and so is the line
// edit inside an editable combo box. The widget passed in is not counted itself.
Controls countControls(const QWidget* page)
{
    Controls c;
    c.labels = page->findChildren<QLabel*>().size();
    c.checks = page->findChildren<QCheckBox*>().size();
    c.radios = page->findChildren<QRadioButton*>().size();
    c.combos = page->findChildren<QComboBox*>().size();
    c.buttons = page->findChildren<QPushButton*>().size();
    c.edits = page->findChildren<QLineEdit*>().size();
    return c;
}

// A page of the bare twin: the controls in rows of a label and its control.
void fillPage(QWidget* page, const Controls& c)
{
    auto* layout = new QVBoxLayout(page);
    // Puts each control on a horizontal line of its own. The controls are created with the page as
    // parent, so the page deletes them.
    const auto row = [page, layout](QWidget* control) {
        auto* line = new QHBoxLayout;
        line->addWidget(control);
        layout->addLayout(line);
    };
    for (int i = 0; i < c.labels; ++i)
        row(new QLabel(QStringLiteral("Label %1").arg(i), page));
    for (int i = 0; i < c.checks; ++i)
        row(new QCheckBox(QStringLiteral("Check %1").arg(i), page));
    for (int i = 0; i < c.radios; ++i)
        row(new QRadioButton(QStringLiteral("Choice %1").arg(i), page));
    for (int i = 0; i < c.combos; ++i) {
        auto* combo = new QComboBox(page);
        for (int item = 0; item < 5; ++item)
            combo->addItem(QStringLiteral("Item %1").arg(item), item);
        row(combo);
    }
    for (int i = 0; i < c.buttons; ++i)
        row(new QPushButton(QStringLiteral("Button %1").arg(i), page));
    for (int i = 0; i < c.edits; ++i)
        row(new QLineEdit(QStringLiteral("/home/user/Downloads"), page));
    layout->addStretch();
}

// Built, shown and painted; the time of that, the window deleted after.
template<class Make> double shownAndPainted(Make&& make)
{
    // Declared outside the timed closure so that the window outlives it and its deletion is not
    // measured.
    QWidget* window = nullptr;
    const double ms = PairedRuns::TimeMs([&] {
        window = make();
        window->show();
        // Paints at once instead of queueing a paint as update() would; the events that showing
        // the window left behind are then handled, still on the clock.
        window->repaint();
        QCoreApplication::processEvents();
    });
    delete window;
    // processEvents() does not by itself carry out deleteLater() calls made at this level. Asking
    // for them here keeps leftovers of one run from piling up and slowing the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

quint64 bareWalk(const QString& root)
{
    quint64 total = 0;
    for (const char* cache : kCaches) {
        // Hidden files count and symbolic links do not. A cache folder that does not exist simply
        // adds nothing.
        QDirIterator it(root + QLatin1String(cache), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += quint64(it.fileInfo().size());
        }
    }
    return total;
}

} // namespace

class BenchPrefs : public QObject
{
    Q_OBJECT
    QTemporaryDir home_;
    // Filled by windowShown() in the order General, Notice, Chat, File; the twin's stack relies on
    // that order.
    QVector<Controls> pages_;
    Controls frame_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY(home_.isValid());
        // The caches and the settings files in a folder of the run's own.
        qputenv("XDG_RUNTIME_DIR", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
        new AppConfig(this);
        new GlobalConfig(this);
        UserConfig::Create(QStringLiteral("bench@zentro.example"), this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
    }

    void windowShown()
    {
        {
            MainConfigDlg window;
            // Taken before the pages are asked for, while frame_ starts from a second count taken
            // afterwards. With 60 controls and pages of 10, 12, 8 and 20, both ways leave 10 for
            // the frame. If fetching a page created controls, the two counts would differ and the
            // comparison below would fail.
            int all = countControls(&window).total();
            for (QAbstractButton* tab : { window.GeneralButton(), window.NoticeButton(), window.ChatButton(),
                                          window.FileButton() }) {
                pages_.append(countControls(window.Page(tab)));
                all -= pages_.last().total();
            }
            frame_ = countControls(&window);
            for (const Controls& page : qAsConst(pages_)) {
                frame_.labels -= page.labels;
                frame_.checks -= page.checks;
                frame_.radios -= page.radios;
                frame_.combos -= page.combos;
                frame_.buttons -= page.buttons;
                frame_.edits -= page.edits;
            }
            QCOMPARE(frame_.total(), all);
            qInfo("controls: window %d, pages %d %d %d %d", frame_.total(), pages_[0].total(),
                  pages_[1].total(), pages_[2].total(), pages_[3].total());
        }
        const auto bare = [this] {
            auto* dialog = new QDialog;
            dialog->resize(570, 570);
            auto* layout = new QVBoxLayout(dialog);
            auto* tabs = new QWidget(dialog);
            auto* tabRow = new QHBoxLayout(tabs);
            for (int i = 0; i < frame_.radios; ++i)
                tabRow->addWidget(new QRadioButton(QStringLiteral("Tab %1").arg(i), tabs));
            layout->addWidget(tabs);
            // A stacked widget shows the first page added to it, here General. The other pages are
            // built but stay hidden, so the twin paints one page only.
            auto* stack = new QStackedWidget(dialog);
            for (const Controls& c : qAsConst(pages_)) {
                auto* page = new QWidget(stack);
                fillPage(page, c);
                stack->addWidget(page);
            }
            layout->addWidget(stack, 1);
            auto* buttons = new QWidget(dialog);
            auto* buttonRow = new QHBoxLayout(buttons);
            for (int i = 0; i < frame_.buttons; ++i)
                buttonRow->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i), buttons));
            layout->addWidget(buttons);
            // Has no parent; shownAndPainted() takes it over and deletes it.
            return dialog;
        };
        PairedRuns runs(
            QStringLiteral("preferences: the window with its four pages built, shown and painted, "
                           "beside a bare QDialog of the same controls"),
            QStringLiteral("within 2x"));
        runs.Run(
            40, [] { return shownAndPainted([] { return new MainConfigDlg; }); },
            [&] { return shownAndPainted(bare); });
        runs.Report();
    }

    void cacheSize()
    {
        const QString root = AppTempDir();
        QVERIFY(!root.isEmpty());
        const QByteArray bytes(700, 'x');
        for (int i = 0; i < kCachedFiles; ++i) {
            // Spreads the files over 4 caches with 50 subfolders each, 100 files in every
            // subfolder. File 5 goes to /image/01 and file 199 to /team/49; file 200 is back at
            // /thumb/00. The first 200 files thus meet every folder once, which is why mkpath is
            // called only for them.
            const QString folder = root + QLatin1String(kCaches[i % 4])
                + QStringLiteral("/%1").arg((i / 4) % 50, 2, 10, QChar('0'));
            if (i < 200)
                QVERIFY(QDir().mkpath(folder));
            QFile file(folder + QStringLiteral("/%1.png").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The QFile is closed at the end of each pass of the loop, which flushes it, so the
            // full 700 bytes are in place before anything is counted.
            file.write(bytes);
        }
        const quint64 expected = quint64(kCachedFiles) * quint64(bytes.size());
        // 20,000 files of 700 bytes make 14,000,000. Exact equality shows that both counts cover
        // the same files and that the folders held nothing else. It also means that each has
        // walked the tree once before timing starts.
        QCOMPARE(TempFoldersSize(), expected);
        QCOMPARE(bareWalk(root), expected);
        PairedRuns runs(QStringLiteral("preferences: the cache size on 20,000 cached files, beside a bare "
                                       "QDirIterator walk"),
                        QStringLiteral("within 1.5x"));
        runs.Run(
            30, [] { return PairedRuns::TimeMs([] { TempFoldersSize(); }); },
            [&] { return PairedRuns::TimeMs([&] { bareWalk(root); }); });
        runs.Report();
    }
};

QTEST_MAIN(BenchPrefs)
#include "bench_prefs.moc"

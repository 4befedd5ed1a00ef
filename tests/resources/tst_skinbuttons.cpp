/*
 * Checks the pictures of the skinned buttons against the manifest that lists their rows and cells.
 * Some tests work on the images alone: cells are cropped from the resources, compared with the cut
 * a button makes, and compared with one another. Others drive real QSkinButton objects through
 * SkinnedButton and renderInState(), then hold the rendered pixels against the manifest's cell for
 * that state. The manifest is read once and shared by the whole run. The skin folder and the scale
 * factor are global state, so a test that changes either relies on its reset before the next one
 * starts.
 */
#include "../widgets/SkinTestHelpers.h"
#include "SkinManifest.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/HCustomBtnController_base.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "customer/EditionObjects.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Read on the first call and kept for the run, so the entries and cells that tests point into stay
// valid. A failed read shows in error, which initTestCase() checks before any other test runs.
const SkinManifest& manifest()
{
    static const SkinManifest m = SkinManifest::Read(QStringLiteral(ZENTRO_SKIN_MANIFEST));
    return m;
}

// The four state cells of a strip as the skinned button cuts it: cells of
// (width - 3) / 4 with a one-pixel gap, as high as the strip.
QVector<QRect> cutStrip(const QRect& strip)
{
    // A strip 123 wide gives (123 - 3) / 4 = 30, so cells start at 0, 31, 62 and 93. The division
    // drops a remainder, leaving spare pixels at the right unused.
    const int cell = (strip.width() - 3) / 4;
    QVector<QRect> cells;
    for (int i = 0; i < 4; ++i)
        cells.append(QRect(strip.left() + i * (cell + 1), strip.top(), cell, strip.height()));
    return cells;
}

// Covers the row from x 0 to the end of its last cell, whatever x the first cell starts at,
// because that is the crop handed to the button. right() is the last pixel inside the rectangle,
// hence the + 1: a last cell from 93 to 122 gives a width of 123.
QRect rowSpan(const QVector<QRect>& row)
{
    QRect span;
    for (const QRect& r : row)
        span = span.united(r);
    return QRect(0, span.top(), span.right() + 1, span.height());
}

// The picture stretched to width as the program's three-slice drawing does it.
QImage stretched(const QPixmap& pixmap, int width, int left, int middle, int right)
{
    QImage image(width, pixmap.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawThreeSlicePixmap(&painter, image.rect(), pixmap, left, middle, right);
    // The painter must let go of the image before it is converted and returned. The result is
    // ARGB32, as in cellImage(), because images of different formats do not compare equal.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage cellImage(const QString& name, const QRect& cell)
{
    return ResourcePixmap(name, cell).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A program button holding one row of the image as its state strip, put
// into the state by the events a person would cause.
struct SkinnedButton
{
    QString name;
    int row;
    QSize size;
    int slice; // the width of both ends; 0 for a picture drawn whole
    QString text;

    void SetUp(QSkinButton* button) const
    {
        const SkinEntry* e = manifest().Find(name);
        button->SetSkinPixmap(ResourcePixmap(name, rowSpan(e->cells.at(row))), false);
        if (slice > 0) {
            // The ends keep their width and the one-pixel middle is stretched: with slice 15 on a
            // button 120 wide, it fills 90 pixels. Slice 0 leaves the button's own widths alone.
            button->sliceWidths[0] = slice;
            button->sliceWidths[1] = 1;
            button->sliceWidths[2] = slice;
        }
        button->setText(text);
        button->textColor = name.contains(QLatin1String("white")) ? Qt::black : Qt::white;
        button->hoverTextColor = button->textColor;
        button->disabledTextColor = Qt::gray;
        button->setFixedSize(size);
    }
};

// The state is a QSkinButton::State value as an int. What the button itself reports goes into
// shown, so callers can check that the events led to the state they meant before they use the
// picture.
QImage renderInState(const SkinnedButton& b, int state, QSkinButton::State* shown)
{
    QSkinButton button;
    b.SetUp(&button);
    if (state == QSkinButton::Disabled)
        button.setEnabled(false);
    // A press is preceded by the pointer entering, as with a real mouse, and is not released, so
    // the button is still down when rendered. The point (2, 2) lies inside every size used here.
    if (state == QSkinButton::Hover || state == QSkinButton::Pressed)
        skintest::Enter(&button);
    if (state == QSkinButton::Pressed)
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(2, 2));
    *shown = button.CurrentState();
    return skintest::Render(&button);
}

} // namespace

// The skinned buttons' state strips: the cut of the skinned button lands on
// the manifest's cells, and every state looks different.
class TestSkinButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY2(manifest().error.isEmpty(), qPrintable(manifest().error));
    }

    // Runs after each test function and data row, also when a check has failed, so the 1.5 set in
    // cropThenScale() does not reach the next test.
    void cleanup() { SetDpiScaleFactor(1.0f); }

    void fourStateStrips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        for (const SkinEntry& e : manifest().entries) {
            if (!e.isResource() || e.states.size() != 4 || e.states.first() != QLatin1String("normal"))
                continue;
            const QVector<int> blank = e.blankCells();
            // Blank cells are numbered through the whole picture, four to a row, so row 2 has
            // cells 8 to 11. A row is left out when its first and last cells are both blank; one
            // blank cell alone does not hide it from the test.
            for (int r = 0; r < e.cells.size(); ++r) {
                // A row the layout keeps empty is no button.
                if (blank.contains(r * 4) && blank.contains(r * 4 + 3))
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 row %2").arg(e.path).arg(r))) << e.path << r;
            }
        }
    }

    // Each row, cropped from x 0 and given to the button as a strip.
    void fourStateStrips()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        const SkinEntry* e = manifest().Find(name);
        QVERIFY(e);
        const QVector<QRect>& cells = e->cells[row];
        QCOMPARE(cells.size(), 4);
        // Compares positions, tops and heights too, so cells of uneven width, with another gap or
        // not starting at x 0 fail here.
        QCOMPARE(cutStrip(rowSpan(cells)), cells);
        QVector<QImage> images;
        for (const QRect& cell : cells) {
            const QImage image = ResourcePixmap(name, cell).toImage();
            QCOMPARE(image.size(), cell.size());
            images.append(image);
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                QVERIFY2(
                    images[a] != images[b],
                    qPrintable(QStringLiteral("%1 and %2 look the same").arg(e->states[a], e->states[b])));
    }

    // Each edition's side buttons draw what they do: the edition's own copy
    // of the header's strip, whose rows name what its controller's buttons
    // do, one picture per button in every state, no two alike and none of
    // them the standard copy's numbered circles; the rows no button uses
    // stay empty.
    void editionSideButtons_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("rosbi") << 1;
        QTest::newRow("Tarvo") << 3;
        QTest::newRow("QB") << 4;
        QTest::newRow("Morv") << 6;
    }

    void editionSideButtons()
    {
        QFETCH(int, edition);
        AppConfig config;
        config.customType = edition;
        CreateEditionObjects(config);
        QVERIFY(config.ButtonController());
        const QStringList purposes = config.ButtonController()->ButtonPurposes();
        QVERIFY(!purposes.isEmpty());
        const QString strip = QStringLiteral("btn_head_menu_customer.png");
        const QString folder = AppConfig::ImageFolderOf(edition);
        QVERIFY(!folder.isEmpty());
        const SkinEntry* own = manifest().Find(folder + strip);
        const SkinEntry* standard = manifest().Find(strip);
        QVERIFY(own && standard);
        QCOMPARE(own->cells.size(), standard->cells.size());
        // mid() returns fewer names when the picture has fewer than the controller has purposes,
        // so a short list fails the comparison instead of being read past its end. Order counts:
        // button r draws row r.
        QCOMPARE(own->rowNames.mid(0, purposes.size()), purposes);

        // Collected before SetSkinFolder(), while the plain file name still means the standard
        // copy. After it, the same name gives the edition's, and the check below would compare
        // that copy with itself.
        QVector<QImage> circles;
        for (const QVector<QRect>& row : standard->cells)
            for (const QRect& cell : row)
                circles << cellImage(strip, cell);
        SetSkinFolder(folder);
        // A failed check returns from the middle of the function; the guard resets the folder even
        // then, so later tests read the standard pictures.
        const auto standardFolder = qScopeGuard([] { SetSkinFolder(QString()); });
        QVector<QImage> normals;
        for (int r = 0; r < purposes.size(); ++r) {
            QVERIFY2(!own->glyphAt(r, 0).startsWith(QLatin1String("circle-number")),
                     qPrintable(purposes.at(r)));
            for (int c = 0; c < 4; ++c) {
                const QImage picture = cellImage(strip, own->cells.at(r).at(c));
                QVERIFY2(!circles.contains(picture),
                         qPrintable(QStringLiteral("%1, %2").arg(purposes.at(r), own->states.at(c))));
                if (c == 0)
                    normals << picture;
            }
        }
        for (int a = 0; a < normals.size(); ++a)
            for (int b = a + 1; b < normals.size(); ++b)
                QVERIFY2(normals.at(a) != normals.at(b),
                         qPrintable(
                             QStringLiteral("%1 and %2 look the same").arg(purposes.at(a), purposes.at(b))));
        const QVector<int> blank = own->blankCells();
        for (int cell = purposes.size() * 4; cell < own->cellCount(); ++cell)
            QVERIFY2(blank.contains(cell),
                     qPrintable(QStringLiteral("cell %1 drawn for no button").arg(cell)));
    }

    void buttonsInEachState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("slice");
        QTest::addColumn<QString>("text");
        // A picture drawn whole is compared with its cell pixel for pixel, so the size given here
        // has to be the cell's own size.
        QTest::newRow("sign-in button") << "btn_login.png" << 0 << QSize(260, 40) << 0 << QString();
        QTest::newRow("message box button") << "btn_round_white_s.png" << 0 << QSize(120, 30) << 15 << "OK";
        QTest::newRow("header notification button")
            << "btn_head_menu.png" << 1 << QSize(30, 30) << 0 << QString();
    }

    // The program's skinned button, rendered offscreen in each state, shows
    // that state's cell of the image and looks different in every state.
    void buttonsInEachState()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QSize, size);
        QFETCH(int, slice);
        QFETCH(QString, text);
        const SkinEntry* e = manifest().Find(name);
        QVERIFY(e);
        const SkinnedButton b { name, row, size, slice, text };
        QVector<QImage> shown;
        // The numbers 0 to 3 serve both as button state and as column of the manifest's row, so
        // the enum and the strips must keep the same order.
        for (int state = 0; state < 4; ++state) {
            QSkinButton::State buttonState = QSkinButton::Normal;
            const QImage image = renderInState(b, state, &buttonState);
            QCOMPARE(int(buttonState), state);
            const QImage cell = cellImage(name, e->cells.at(row).at(state));
            if (slice == 0) {
                QCOMPARE(image, cell);
            } else {
                // The ends are the cell's own, whatever the text in between.
                const QImage expected = stretched(QPixmap::fromImage(cell), size.width(), slice, 1, slice);
                // With slice 15 and a width of 120, columns 0 to 14 and 105 to 119 are compared
                // and the 90 between them are left out.
                QCOMPARE(image.copy(0, 0, slice, size.height()), expected.copy(0, 0, slice, size.height()));
                QCOMPARE(image.copy(size.width() - slice, 0, slice, size.height()),
                         expected.copy(size.width() - slice, 0, slice, size.height()));
            }
            shown.append(image);
        }
        for (int a = 0; a < 4; ++a)
            for (int c = a + 1; c < 4; ++c)
                QVERIFY2(shown[a] != shown[c],
                         qPrintable(QStringLiteral("%1 and %2 look the same")
                                        .arg(e->states.value(a), e->states.value(c))));
    }

    // Callers stretch the same cells with different end widths: each cell is
    // drawn so that every stretch its callers use gives the same picture.
    void stretchedEndWidths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("ends"); // left, right pairs
        const QList<int> round { 15, 15, 20, 20 };
        for (const char* n : { "btn_round_blue.png", "btn_round_blue_s.png", "btn_round_white.png",
                                  "btn_round_white_s.png", "btn_round_red.png" })
            QTest::newRow(qPrintable(n)) << n << round;
        QTest::newRow("btn_line_h30.png") << "btn_line_h30.png" << QList<int> { 5, 5, 10, 5, 3, 3 };
    }

    void stretchedEndWidths()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, ends);
        const SkinEntry* e = manifest().Find(name);
        QVERIFY(e);
        for (const QRect& cell : e->cells.first()) {
            const QPixmap pixmap = ResourcePixmap(name, cell);
            // The first pair sets the reference; each later pair is held against it, which is
            // enough to prove them all alike. Ends of 15 leave 150 of the 180 pixels to the
            // middle, ends of 20 leave 140.
            const QImage first = stretched(pixmap, 180, ends[0], 1, ends[1]);
            for (int i = 2; i + 1 < ends.size(); i += 2)
                QVERIFY2(stretched(pixmap, 180, ends[i], 1, ends[i + 1]) == first,
                         qPrintable(QStringLiteral("cell at %1 with ends %2, %3")
                                        .arg(cell.x())
                                        .arg(ends[i])
                                        .arg(ends[i + 1])));
        }
    }

    // Crops are in the image's own pixels and scaled afterwards.
    void cropThenScale()
    {
        SetDpiScaleFactor(1.5f);
        // Cell 1 is 30 × 30 at x 31; times 1.5 gives 45 × 45. Were the rectangle applied to an
        // already scaled picture, the result would be 30 × 30.
        const QVector<QRect> cells = cutStrip(QRect(0, 0, 123, 30));
        QCOMPARE(ResourcePixmap(QStringLiteral("btn_search.png"), cells[1]).size(), QSize(45, 45));
    }

    // Pictures for the notes: the images the sign-in windows name, and the
    // skinned buttons in all their states (written only when
    // ZENTRO_SKIN_SCREENSHOTS names a folder).
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("ZENTRO_SKIN_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("ZENTRO_SKIN_SCREENSHOTS not set");
        QWidget sheet;
        sheet.setStyleSheet(QStringLiteral("background: #e8e8e8; font-size: 11px;"));
        auto* grid = new QGridLayout(&sheet);
        const QStringList names = { "img_logo.png",
                                    "btn_login.png",
                                    "btn_login_close.png",
                                    "btn_login_menu.png",
                                    "btn_login_back.png",
                                    "btn_login_check.png",
                                    "btn_check.png",
                                    "btn_round_white_s.png",
                                    "img_profile_lock.png",
                                    "icon_lock.ico",
                                    "customer/qbmessenger/bg_login.png",
                                    "customer/qbmessenger/img_logo.png" };
        int i = 0;
        for (const QString& n : names) {
            auto* picture = new QLabel;
            QPixmap pixmap = n.endsWith(QLatin1String(".ico"))
                ? QIcon(QStringLiteral(":/Zentro/image/") + n).pixmap(128, 128)
                : ResourcePixmap(n);
            if (pixmap.height() > 200)
                pixmap = pixmap.scaledToHeight(200, Qt::SmoothTransformation);
            picture->setPixmap(pixmap);
            auto* caption = new QLabel(n);
            // Three pictures to a line, each with its caption in the grid row below: with i at 4
            // the picture goes to row 2, column 1, and its caption to row 3.
            grid->addWidget(picture, (i / 3) * 2, i % 3, Qt::AlignCenter);
            grid->addWidget(caption, (i / 3) * 2 + 1, i % 3, Qt::AlignCenter);
            ++i;
        }
        // grab() lays out and draws the sheet without showing it. save() returns false when the
        // folder does not exist, which fails the test.
        QVERIFY(sheet.grab().save(folder + QStringLiteral("/skin-login-images.png")));

        QWidget states;
        states.setStyleSheet(QStringLiteral("background: white;"));
        auto* table = new QGridLayout(&states);
        const char* stateNames[] = { "normal", "hover", "pressed", "disabled" };
        const SkinnedButton buttons[] = { { "btn_login.png", 0, QSize(200, 40), 0, "Login" },
                                          { "btn_round_white_s.png", 0, QSize(120, 30), 15, "OK" },
                                          { "btn_round_blue.png", 0, QSize(160, 40), 20, "Confirm" },
                                          { "btn_head_menu.png", 1, QSize(30, 30), 0, QString() } };
        int r = 0;
        for (const SkinnedButton& b : buttons) {
            for (int s = 0; s < 4; ++s) {
                QSkinButton::State shown = QSkinButton::Normal;
                auto* label = new QLabel;
                // The header's buttons are white on the header's accent strip.
                if (b.name.startsWith(QLatin1String("btn_head_menu")))
                    label->setStyleSheet(QStringLiteral("background: #00A8FF; padding: 6px;"));
                label->setPixmap(QPixmap::fromImage(renderInState(b, s, &shown)));
                QCOMPARE(int(shown), s);
                table->addWidget(label, r * 2, s, Qt::AlignCenter);
                table->addWidget(new QLabel(QStringLiteral("%1 %2").arg(b.name, stateNames[s])), r * 2 + 1, s,
                                 Qt::AlignCenter);
            }
            ++r;
        }
        QVERIFY(states.grab().save(folder + QStringLiteral("/skin-button-states.png")));
    }
};

// Stands in for a hand-written main(). The moc output is included after the class because Q_OBJECT
// is used in a .cpp file, and the generated code needs the full class definition before it.
ZENTRO_TEST_MAIN(TestSkinButtons)
#include "tst_skinbuttons.moc"

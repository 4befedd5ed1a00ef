// The picture preview: its tools and colour, the drawing burnt into the sent
// picture, the eraser, undo and redo by key, and the choices kept for the
// next preview, and the Send button's picture.
#include "../widgets/SkinTestHelpers.h"
#include "TestMain.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/SkinImages.h"
#include "image/PaintView.h"
#include "image/PreViewDlg.h"
#include "widgets/ColorPickWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinColorButton.h"
#include "widgets/QSkinToggleButton.h"

#include <QButtonGroup>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The plain white 200 by 150 picture is the baseline for the pixel checks: a sampled point that is
// no longer white must have been drawn on. Points in the tests are given in this picture's
// coordinates.
QPixmap whitePicture()
{
    QPixmap picture(200, 150);
    picture.fill(Qt::white);
    return picture;
}

// Allows some blending at a stroke's edge instead of asking for exact red. Pure red (255, 0, 0)
// passes, while white (255, 255, 255) fails on green and blue.
bool reddish(const QColor& c)
{
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}

} // namespace

// The tests share one dialog through a QPointer, which turns null by itself when the dialog is
// destroyed. That lets them wait for a closed preview to be gone, and makes deleting it again
// harmless.
class TestImagePreview : public QObject
{
    Q_OBJECT

    QPointer<PreViewDlg> dlg_;

    PreViewDlg* open()
    {
        delete dlg_;
        dlg_ = new PreViewDlg(nullptr, whitePicture());
        // With this attribute an accepted close also deletes the dialog, though not at once, so
        // the tests wait with QTRY_VERIFY(!dlg_). It also means the dialog must be on the heap.
        dlg_->setAttribute(Qt::WA_DeleteOnClose);
        dlg_->show();
        dlg_->activateWindow();
        // A failed activation only warns and the dialog is still returned, so the tests that need
        // no keyboard can go on. The key tests are the ones likely to suffer, since Qt's window
        // shortcuts need an active window.
        if (!QTest::qWaitForWindowActive(dlg_))
            qWarning("preview not active");
        return dlg_;
    }

    // Drags with the left button over the canvas between two picture points.
    void drag(const QPointF& from, const QPointF& to)
    {
        PaintView* canvas = dlg_->Canvas();
        QWidget* port = canvas->viewport();
        // Scene points are mapped to viewport pixels because the mouse events go to the viewport.
        // The moves are built by hand so that they report the left button as held. The first stops
        // halfway, so (20, 20) to (120, 100) passes about (70, 60).
        const QPoint a = canvas->mapFromScene(from);
        const QPoint b = canvas->mapFromScene(to);
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, a);
        QMouseEvent move(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QMouseEvent end(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &end);
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, b);
    }

    QImage sendAndTake()
    {
        // The spy has to exist before the click to catch the signal. Unless exactly one signal
        // arrives, the result is a null image, which fails the callers' size and colour checks.
        // The image is a value of its own and stays usable after the dialog is gone.
        QSignalSpy sent(dlg_.data(), &PreViewDlg::sig_Send);
        QTest::mouseClick(dlg_->SendButton(), Qt::LeftButton);
        if (sent.size() != 1)
            return QImage();
        return sent.at(0).at(0).value<QPixmap>().toImage();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new GlobalConfig(this);
        UserConfig::Create(QStringLiteral("preview@example.com"), this);
    }

    // QtTest calls this after each test function and each data row, so a dialog left open by a
    // failed check does not reach the next one.
    void cleanup() { delete dlg_; }

    void defaultsAndStoredTool_data()
    {
        // The column is a QVariant so that "nothing stored" (invalid) differs from a stored 0,
        // which is the eraser. Stored values 9 and -2 must fall back to tool 1, the same as with
        // nothing stored.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("tool");
        QTest::newRow("none") << QVariant() << 1;
        QTest::newRow("eraser") << QVariant(0) << 0;
        QTest::newRow("arrow") << QVariant(3) << 3;
        QTest::newRow("ellipse") << QVariant(5) << 5;
        QTest::newRow("out of range") << QVariant(9) << 1;
        QTest::newRow("negative") << QVariant(-2) << 1;
    }
    void defaultsAndStoredTool()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, tool);
        UserConfig* config = UserConfig::instance();
        {
            // A fresh account's file: nothing stored yet.
            QSettings file(config->fileName(), config->format());
            // The keys are removed through a separate QSettings whose scope ends before
            // config->sync(), so the removal is written out first and the sync then picks it up.
            // The colour goes too, since each row expects the default red.
            file.remove(QStringLiteral("MainConfig/PreviewPaintShape"));
            file.remove(QStringLiteral("MainConfig/PreviewPaintColor"));
        }
        config->sync();
        if (stored.isValid())
            config->SetPreviewPaintShape(stored.toInt());
        open();
        QCOMPARE(dlg_->ToolGroup()->checkedButton(), dlg_->ToolButton(tool));
        QCOMPARE(dlg_->Canvas()->CurrentTool(), tool);
        QCOMPARE(dlg_->ColorButton()->Color(), QColor(Qt::red));
        QCOMPARE(dlg_->Canvas()->Color(), QColor(Qt::red));
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("Preview picture"));
        QCOMPARE(dlg_->ToolButton(4)->toolTip(), QStringLiteral("Rectangle"));
        QVERIFY(!dlg_->ToolButton(4)->SkinPixmap().isNull());
    }

    // A drawn rectangle is in the sent picture at the picture's own size;
    // a click without a drag makes no shape.
    void drawnShapeIsSent()
    {
        open();
        dlg_->ToolButton(PaintView::Rectangle)->click();
        QCOMPARE(dlg_->Canvas()->CurrentTool(), 4);
        // The click is made at (150, 20), well outside the rectangle dragged next, so the same
        // point can later be checked in the sent picture for a stray mark.
        QTest::mouseClick(dlg_->Canvas()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dlg_->Canvas()->mapFromScene(QPointF(150, 20)));
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 0);
        drag(QPointF(20, 20), QPointF(120, 100));
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 1);
        const QImage image = sendAndTake();
        QCOMPARE(image.size(), QSize(200, 150));
        // The drag spans (20, 20) to (120, 100), so (20, 60) lies on the left edge and (70, 100)
        // on the bottom edge. The centre (70, 60) must stay white, which shows that the rectangle
        // is an outline and not filled.
        QVERIFY(reddish(image.pixelColor(20, 60)));
        QVERIFY(reddish(image.pixelColor(70, 100)));
        QCOMPARE(image.pixelColor(70, 60), QColor(Qt::white));
        QCOMPARE(image.pixelColor(150, 20), QColor(Qt::white));
        QTRY_VERIFY(!dlg_);
    }

    // The eraser takes a shape away; Ctrl+Z brings it back, Ctrl+Y and
    // Ctrl+Shift+Z take it away again.
    void eraseUndoRedo()
    {
        open();
        dlg_->ToolButton(PaintView::Line)->click();
        drag(QPointF(10, 75), QPointF(190, 75));
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 1);
        dlg_->ToolButton(PaintView::Eraser)->click();
        QCOMPARE(dlg_->Canvas()->viewport()->cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseClick(dlg_->Canvas()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dlg_->Canvas()->mapFromScene(QPointF(100, 75)));
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 0);

        // The history now holds two steps, drawing and erasing. Undo gives 1 shape, redo 0, undo
        // 1, and one more undo 0. The first 0 means erased and the last means never drawn, so the
        // count alone does not tell the two apart.
        QTest::keyClick(dlg_, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(dlg_->Canvas()->ShapeCount(), 1);
        QTest::keyClick(dlg_, Qt::Key_Y, Qt::ControlModifier);
        QTRY_COMPARE(dlg_->Canvas()->ShapeCount(), 0);
        QTest::keyClick(dlg_, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(dlg_->Canvas()->ShapeCount(), 1);
        QTest::keyClick(dlg_, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(dlg_->Canvas()->ShapeCount(), 0); // the line undone too
        // Both steps are already undone, so a further undo must change nothing. The redo after it
        // has to bring back the drawing first (1 shape), and the next redo the erasure (0 shapes).
        dlg_->OnUndo();
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 0);
        QTest::keyClick(dlg_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(dlg_->Canvas()->ShapeCount(), 1);
        // Redo past the end does nothing.
        dlg_->OnRedo();
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 0);
        dlg_->OnRedo();
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 0);

        // Sent after erasing: without the line; after undoing the erasure: with it.
        QCOMPARE(dlg_->Canvas()->ExportImage().toImage().pixelColor(100, 75), QColor(Qt::white));
        dlg_->OnUndo();
        QCOMPARE(dlg_->Canvas()->ShapeCount(), 1);
        QVERIFY(reddish(sendAndTake().pixelColor(100, 75)));
    }

    // One picker at a time; the chosen colour draws, and it and the tool are
    // the next preview's.
    void colourPickerAndKeptChoices()
    {
        open();
        QTest::mouseClick(dlg_->ColorButton(), Qt::LeftButton);
        QPointer<ColorPickWidget> picker = dlg_->ColorPicker();
        QVERIFY(picker);
        QTest::mouseClick(dlg_->ColorButton(), Qt::LeftButton);
        QCOMPARE(dlg_->ColorPicker(), picker.data());
        // value(5) gives a null pointer when there are fewer than six swatches, so the check below
        // fails cleanly instead of the test reading past the end.
        QSkinButton* swatch = picker->Swatches().value(5);
        QVERIFY(swatch);
        QSignalSpy applied(picker.data(), &SwatchPickWidget::sig_ApplyColor);
        swatch->click();
        QCOMPARE(applied.size(), 1);
        const QColor chosen = applied.at(0).at(0).value<QColor>();
        QCOMPARE(dlg_->ColorButton()->Color(), chosen);
        QCOMPARE(dlg_->Canvas()->Color(), chosen);
        // Choosing a swatch must also destroy the picker. The wait allows for a deferred deletion,
        // and the click that follows shows that a new picker can be opened once the old one is
        // gone.
        QTRY_VERIFY(!picker);
        QVERIFY(!dlg_->ColorPicker());
        QTest::mouseClick(dlg_->ColorButton(), Qt::LeftButton);
        QVERIFY(dlg_->ColorPicker());
        delete dlg_->ColorPicker();

        dlg_->ToolButton(PaintView::Ellipse)->click();
        dlg_->close();
        // The old preview has to be gone before the next one opens, so the tool and colour seen
        // there can only come from what was kept. The colour is compared with the copy taken from
        // the signal.
        QTRY_VERIFY(!dlg_);
        open();
        QCOMPARE(dlg_->Canvas()->CurrentTool(), 5);
        QCOMPARE(dlg_->ToolGroup()->checkedButton(), dlg_->ToolButton(5));
        QCOMPARE(dlg_->ColorButton()->Color(), chosen);
        QCOMPARE(dlg_->Canvas()->Color(), chosen);
    }

    // Closing without send hands nothing back.
    void closeSendsNothing()
    {
        open();
        // The spy keeps its own record, so its count can still be read after the dialog that it
        // watched has been deleted.
        QSignalSpy sent(dlg_.data(), &PreViewDlg::sig_Send);
        dlg_->close();
        QTRY_VERIFY(!dlg_);
        QCOMPARE(sent.size(), 0);
    }

    void nullPicture()
    {
        // This dialog sits on the stack and is never shown, so it does not go through open(),
        // whose delete-on-close would not suit it. A null picture must export as null and not as a
        // blank image.
        PreViewDlg dlg(nullptr, QPixmap());
        QVERIFY(dlg.Canvas()->ExportImage().isNull());
    }

    // The Send button shows the normal cell of its four-state strip,
    // stretched: not one pixel of the disabled cell's grey, which the
    // normal cell has none of.
    void sendButtonShowsOneCell()
    {
        open();
        QSkinButton* send = dlg_->SendButton();
        QVERIFY(send->isEnabled());
        const QImage strip = ResourcePixmap(QStringLiteral("btn_round_blue_s.png")).toImage();
        const QRect normal(0, 0, 50, 30);
        // The disabled cell is the fourth: 153 is 3 x 51, three steps of a 50-pixel cell and one
        // column between cells.
        const QRect disabled(153, 0, 50, 30);
        // Checks the premise first: if the normal cell itself held the disabled fill, a count of 0
        // on the rendered button could not be expected. The last check, over half of the button's
        // area in the normal fill, keeps an empty rendering from passing.
        QCOMPARE(skintest::CellFillPixels(strip.copy(normal), strip, disabled), 0);
        const QImage shown = skintest::Render(send);
        QCOMPARE(skintest::CellFillPixels(shown, strip, disabled), 0);
        QVERIFY(skintest::CellFillPixels(shown, strip, normal) > send->width() * send->height() / 2);
    }
};

ZENTRO_TEST_MAIN(TestImagePreview)
#include "tst_imagepreview.moc"

// The viewers' base window: layout by mode, zoom bounds, rotation, keys and
// wheel, the tool bar's visibility, the cards and the "Open" label, copy.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "image/ImageViewer.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QtTest>

namespace {

// A viewer with nothing behind it, counting what the derived classes do.
class TestViewer : public ImageViewer
{
public:
    using ImageViewer::SetImage;
    // The counters start at zero with each new viewer and only grow, so a test that checks one
    // twice compares running totals.
    int opened = 0;
    int next = 0;
    int prev = 0;
    int updates = 0;

protected:
    // The overrides only count, so paging or opening leaves the picture and the canvas as they
    // were.
    void UpdateView() override { ++updates; }
    void OpenCurrentFile() override { ++opened; }
    void OnNextClicked() override { ++next; }
    void OnPrevClicked() override { ++prev; }
};

QPixmap picture(int w, int h, const QColor& colour = Qt::red)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    // A mark in the top-left corner shows which way up the picture is.
    QPainter p(&image);
    // The mark covers a quarter of each side, at least one pixel: 100 x 50 in a 400 x 200 picture.
    // The rest keeps the given colour, so two corner pixels are enough to tell a turn.
    p.fillRect(0, 0, std::max(1, w / 4), std::max(1, h / 4), Qt::blue);
    return QPixmap::fromImage(image);
}

// The defaults describe a picture that is still available. The tests pass type 1 for a plain file,
// type 3 for a video and owner -1 for a file that is gone.
file_info imageFile(const QString& id = QStringLiteral("img-1"), int type = 2, qint64 owner = 1001)
{
    file_info f;
    f.id = id;
    f.type = type;
    f.owner = owner;
    f.name = QStringLiteral("harbour.png");
    f.size = 2048;
    f.created = 1709631000;
    return f;
}

void sendWheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers)
{
    // The event is aimed at the middle of the widget. The pixel delta stays empty and the turn is
    // given as an angle delta, where 120 is one notch of a common mouse wheel and a positive value
    // means up.
    const QPointF pos(w->width() / 2, w->height() / 2);
    QWheelEvent e(pos, w->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void sendMove(QWidget* w, const QPoint& pos)
{
    // No button is held, so the viewer sees a plain hover and not a drag. Sending the event
    // directly leaves the real mouse pointer out of the test.
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestImageViewerBase : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestViewer> viewer_;

    // Makes a fresh viewer and destroys the one before it, so a pointer from an earlier call is
    // dead after the next. The fixture keeps ownership. A null result means the window never came
    // up; callers check it with QVERIFY, which cannot be used in a function that returns a value.
    TestViewer* shown(const QSize& size = QSize(1000, 700))
    {
        viewer_ = std::make_unique<TestViewer>();
        viewer_->show();
        viewer_->resize(size);
        if (!QTest::qWaitForWindowExposed(viewer_.get()))
            return nullptr;
        return viewer_.get();
    }

    // repaint() paints at once, while update() would wait for the event loop. The tests call this
    // after a change of size and before they read Scale() or take the next zoom step. It needs a
    // viewer from shown().
    void paintCanvas() { viewer_->Canvas()->repaint(); }

private slots:
    void initTestCase()
    {
        // Runs once before all tests, so the resources and the configuration are there when the
        // first viewer is built.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
    }
    // The last size is static and outlives a viewer. Without this reset, a window closed in one
    // test or data row could decide the opening size of the next.
    void init() { ImageViewer::ResetLastSize(); }
    // Called after each test and each data row, also when a check failed halfway, so no viewer
    // stays open into the next one.
    void cleanup() { viewer_.reset(); }

    void fitAndOriginalSize_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QRect>("canvas");
        // Window 1000 x 700.
        QTest::newRow("small picture fitted: own size, centred")
            << QSize(400, 300) << true << QRect(300, 200, 400, 300);
        // 1000 - 2 * 2 = 996 and 700 - 2 * 2 = 696. The canvas takes that whole area, although a
        // 3:2 picture does not fill it exactly.
        QTest::newRow("large picture fitted: window less 2 a side")
            << QSize(3000, 2000) << true << QRect(2, 2, 996, 696);
        // Centring gives (1000 - 400) / 2 = 300 and (700 - 300) / 2 = 200, the same place as in
        // fit mode, since a small picture is not enlarged there.
        QTest::newRow("small picture at own size") << QSize(400, 300) << false << QRect(300, 200, 400, 300);
        // The same formula goes negative for a picture larger than the window: (1000 - 3000) / 2 =
        // -1000 and (700 - 2000) / 2 = -650.
        QTest::newRow("large picture at own size, centred over the edges")
            << QSize(3000, 2000) << false << QRect(-1000, -650, 3000, 2000);
    }
    void fitAndOriginalSize()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(bool, fit);
        QFETCH(QRect, canvas);
        TestViewer* v = shown();
        QVERIFY(v);
        // A new viewer starts in fit mode, so only the other mode has to be chosen. It is chosen
        // before the picture arrives, which shows that SetImage() keeps the mode.
        if (!fit)
            v->OnButtonViewOriginal();
        v->SetImage(imageFile(), picture(pictureSize.width(), pictureSize.height()));
        QCOMPARE(v->IsFitMode(), fit);
        QCOMPARE(v->Canvas()->geometry(), canvas);
        paintCanvas();
        // The picture is never enlarged in fit mode; it keeps its aspect ratio.
        if (fit && pictureSize.width() <= 996)
            QCOMPARE(v->Scale(), 1.0);
        // Only a canvas that reaches past the window can be dragged: 3000 wide at its own size,
        // but not the same picture fitted into 996.
        QCOMPARE(v->IsDraggable(), !fit && pictureSize.width() > 1000);
    }

    void zoomSteps()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        v->SetImage(imageFile(), picture(400, 300));
        paintCanvas();
        QCOMPARE(v->Scale(), 1.0);
        // Each step adds 140 pixels to both sides whatever the aspect ratio.
        v->OnImageZoomIn();
        QCOMPARE(v->Canvas()->size(), QSize(540, 440));
        paintCanvas();
        // The scale is the smaller of the two ratios: 540 / 400 = 1.35 against 440 / 300 = 1.47.
        QCOMPARE(v->Scale(), 1.35);
        v->OnImageZoomIn();
        paintCanvas();
        v->OnImageZoomIn();
        QCOMPARE(v->Canvas()->size(), QSize(820, 720));
        QVERIFY(v->IsDraggable()); // higher than the window's interior
        paintCanvas();
        // The third step gives 820 / 400 = 2.05 and 720 / 300 = 2.4. The smaller one, 2.05, has
        // just passed the limit, so the limit stops the next step and does not cut this one short.
        QVERIFY(v->Scale() > 2.0);
        QVERIFY(!v->ZoomInButton()->isEnabled());
        // Past a scale of 2.0 zooming in stops.
        v->OnImageZoomIn();
        QCOMPARE(v->Canvas()->size(), QSize(820, 720));

        // Choosing fit again drops the zoom steps taken so far and goes back to the picture's own
        // size.
        v->OnButtonViewFit();
        QCOMPARE(v->Canvas()->size(), QSize(400, 300));
        paintCanvas();
        v->OnImageZoomOut();
        QCOMPARE(v->Canvas()->size(), QSize(260, 160));
        // The canvas shrinks around the middle of the window, not towards its top-left corner.
        QCOMPARE(v->Canvas()->geometry().center(), v->rect().center());
        paintCanvas();
        v->OnImageZoomOut();
        QCOMPARE(v->Canvas()->size(), QSize(120, 20));
        paintCanvas();
        // 400 x 300 in 120 x 20 is drawn at a scale under 0.1: zooming out stops.
        QVERIFY(v->Scale() < 0.1);
        QVERIFY(!v->ZoomOutButton()->isEnabled());
        v->OnImageZoomOut();
        QCOMPARE(v->Canvas()->size(), QSize(120, 20));
    }

    void zoomOutStopsUnderTenPixels()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        // 140 x 148: one step leaves a canvas 8 pixels wide.
        v->SetImage(imageFile(), picture(148, 148));
        v->OnImageZoomOut();
        QCOMPARE(v->Canvas()->size(), QSize(8, 8));
        paintCanvas();
        v->OnImageZoomOut();
        QCOMPARE(v->Canvas()->size(), QSize(8, 8));
    }

    void zoomOnlyForPictures()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        v->SetImage(imageFile(QStringLiteral("doc"), 1), picture(80, 80));
        // A plain file is shown as a card whose size is not that of the 80 x 80 picture, so the
        // starting size is read and not written out.
        const QSize before = v->Canvas()->size();
        v->OnImageZoomIn();
        v->OnImageZoomOut();
        QCOMPARE(v->Canvas()->size(), before);
    }

    void rotationResetsOnNextFile()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        const QPixmap upright = picture(400, 200);
        v->SetImage(imageFile(), upright);
        v->OnImageRotate();
        QCOMPARE(v->Pixmap().size(), QSize(200, 400));
        // Turned clockwise: the top-left mark is now top-right.
        const QImage turned = v->Pixmap().toImage();
        // The 100 x 50 mark becomes 50 wide and 100 high and ends at the last column, x = 199. The
        // pixel at (0, 0) was the bottom-left corner before the turn.
        QCOMPARE(QColor(turned.pixel(199, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(turned.pixel(0, 0)), QColor(Qt::red));
        v->OnImageRotate();
        v->OnImageRotate();
        v->OnImageRotate();
        // Quarter turns only move pixels, so after four of them the picture must match the first
        // one exactly, not just in size.
        QCOMPARE(v->Pixmap().toImage(), upright.toImage());
        // Leaves one turn in place, so that the next SetImage() has something to reset. If it were
        // carried over, the new picture would measure 200 x 400.
        v->OnImageRotate();
        v->SetImage(imageFile(QStringLiteral("img-2")), upright);
        QCOMPARE(v->Pixmap().size(), QSize(400, 200));
        // Nothing to turn while loading.
        v->SetImage(file_info(), QPixmap());
        v->OnImageRotate();
        QVERIFY(v->Pixmap().isNull());
    }

    void wheelWithModifiers_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ctrl up zooms in") << int(Qt::ControlModifier) << 120 << "in";
        QTest::newRow("ctrl down zooms out") << int(Qt::ControlModifier) << -120 << "out";
        QTest::newRow("up pages back") << int(Qt::NoModifier) << 120 << "prev";
        QTest::newRow("down pages on") << int(Qt::NoModifier) << -120 << "next";
        // The modifiers must match exactly: Ctrl together with Shift neither zooms nor pages.
        QTest::newRow("ctrl and shift: nothing") << int(Qt::ControlModifier | Qt::ShiftModifier) << 120 << "";
        QTest::newRow("shift: nothing") << int(Qt::ShiftModifier) << -120 << "";
        QTest::newRow("alt: nothing") << int(Qt::AltModifier) << 120 << "";
    }
    void wheelWithModifiers()
    {
        QFETCH(int, modifiers);
        QFETCH(int, delta);
        QFETCH(QString, expected);
        TestViewer* v = shown();
        QVERIFY(v);
        v->SetImage(imageFile(), picture(400, 300));
        paintCanvas();
        sendWheel(v, delta, Qt::KeyboardModifiers(modifiers));
        // Zooming shows in the canvas, which starts 400 wide, and paging shows in the counters. An
        // empty result means that neither happened.
        const QSize size = v->Canvas()->size();
        QString happened;
        if (size.width() > 400)
            happened = QStringLiteral("in");
        else if (size.width() < 400)
            happened = QStringLiteral("out");
        else if (v->prev)
            happened = QStringLiteral("prev");
        else if (v->next)
            happened = QStringLiteral("next");
        QCOMPARE(happened, expected);
        // The sum also catches a wheel turn that pages twice, or that pages while it zooms.
        QCOMPARE(v->prev + v->next,
                 expected == QLatin1String("prev") || expected == QLatin1String("next") ? 1 : 0);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("startFit");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<bool>("fit");
        // Zooming by key changes the size but does not leave fit mode, hence true in the last
        // column.
        QTest::newRow("plus") << int(Qt::Key_Plus) << int(Qt::NoModifier) << true << QSize(540, 440) << true;
        QTest::newRow("ctrl equal") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << true
                                    << QSize(540, 440) << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << int(Qt::NoModifier) << true << QSize(260, 160)
                               << true;
        QTest::newRow("ctrl minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << true
                                    << QSize(260, 160) << true;
        // At 400 x 300 both modes give the same canvas, so only the mode flag in the last column
        // shows that this key and the one below did anything.
        QTest::newRow("ctrl 1: own size")
            << int(Qt::Key_1) << int(Qt::ControlModifier) << true << QSize(400, 300) << false;
        QTest::newRow("ctrl 0: fitted")
            << int(Qt::Key_0) << int(Qt::ControlModifier) << false << QSize(400, 300) << true;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, startFit);
        QFETCH(QSize, canvas);
        QFETCH(bool, fit);
        TestViewer* v = shown();
        QVERIFY(v);
        v->activateWindow();
        // Qt matches window shortcuts only while their window is active, so the key has to wait
        // for the activation.
        QVERIFY(QTest::qWaitForWindowActive(v));
        if (startFit)
            v->OnButtonViewFit();
        else
            v->OnButtonViewOriginal();
        v->SetImage(imageFile(), picture(400, 300));
        paintCanvas();
        QTest::keyClick(v, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(v->Canvas()->size(), canvas);
        QCOMPARE(v->IsFitMode(), fit);
    }

    void showAlways()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        v->SetImage(imageFile(), picture(400, 300));
        // Without a stored choice the tool bar always shows.
        QVERIFY(v->ShowAlwaysBox()->isChecked());
        QVERIFY(v->ToolBar()->isVisible());
        // The leave event is made by hand, as the real pointer may be anywhere on the screen.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(v, &leave);
        QVERIFY(v->ToolBar()->isVisible());
        QVERIFY(v->PrevButton()->isVisible());

        v->ShowAlwaysBox()->setChecked(false);
        // The middle of the 1000 x 700 window lies outside all the strips, so a move there hides
        // the controls at once.
        sendMove(v, QPoint(500, 300));
        QVERIFY(!v->ToolBar()->isVisible());
        QVERIFY(!v->NextButton()->isVisible());
        // Over the left strip, the right strip or the bottom strip they come back.
        sendMove(v, QPoint(5, 300));
        QVERIFY(v->ToolBar()->isVisible());
        QVERIFY(v->PrevButton()->isVisible());
        // Back to the middle first, so that the next check starts with the controls hidden and
        // cannot pass on what the left strip showed.
        sendMove(v, QPoint(500, 300));
        QVERIFY(!v->PrevButton()->isVisible());
        sendMove(v, QPoint(500, 695));
        QVERIFY(v->ToolBar()->isVisible());
        // With the box unchecked, leaving the window hides the tool bar even though the last
        // position was over the bottom strip.
        QApplication::sendEvent(v, &leave);
        QVERIFY(!v->ToolBar()->isVisible());
        sendMove(v, QPoint(995, 300));
        QVERIFY(v->NextButton()->isVisible());
    }

    void cardTexts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("owner");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("openLabel");
        QTest::addColumn<bool>("asIs");
        // Owner -1 is used for files that are gone. The empty id then selects a different text
        // from the two rows below, which have an id.
        QTest::newRow("gone, no id") << "" << 2 << qint64(-1)
                                     << ImageViewer::tr("This item does not have an attached image.") << false
                                     << false;
        QTest::newRow("gone plain file")
            << "doc-1" << 1 << qint64(-1) << ImageViewer::tr("The original file is deleted or unavailable.")
            << false << false;
        QTest::newRow("gone picture")
            << "img-1" << 2 << qint64(-1) << ImageViewer::tr("The original file is deleted or unavailable.")
            << false << false;
        // The id alone makes this card: type and owner are those of the plain file further down,
        // which gets the "Open" label instead of a message.
        QTest::newRow("expired") << "AA" << 1 << qint64(1001)
                                 << ImageViewer::tr("The original file has expired and cannot be loaded.")
                                 << false << false;
        QTest::newRow("video") << "vid-1" << 3 << qint64(1001)
                               << ImageViewer::tr("Please play in a separate player after you save the file.")
                               << false << false;
        QTest::newRow("plain file") << "doc-1" << 1 << qint64(1001) << "" << true << false;
        QTest::newRow("picture") << "img-1" << 2 << qint64(1001) << "" << false << true;
    }
    void cardTexts()
    {
        QFETCH(QString, id);
        QFETCH(int, type);
        QFETCH(qint64, owner);
        QFETCH(QString, message);
        QFETCH(bool, openLabel);
        QFETCH(bool, asIs);
        TestViewer* v = shown();
        QVERIFY(v);
        // The source is 300 wide, below the 400 that a card has at least, so a picture passed
        // through unchanged cannot be taken for a card.
        const QPixmap source = picture(300, 200);
        v->SetImage(imageFile(id, type, owner), source);
        QCOMPARE(v->CardMessage(), message);
        QCOMPARE(v->HasOpenLabel(), openLabel);
        if (asIs) {
            QCOMPARE(v->Pixmap().size(), source.size());
        } else {
            // A card: at least 400 wide and 150 higher than its picture.
            QVERIFY(v->Pixmap().width() >= 400);
            QVERIFY(v->Pixmap().height() > 150);
        }
        // Painted at once, so that the label has been drawn before its rectangle is read. The
        // rectangle stays null for everything without a label.
        v->repaint();
        QCOMPARE(v->OpenRect().isNull(), !openLabel);
        QVERIFY(v->updates > 0);
    }

    void openPressAndRelease()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        v->SetImage(imageFile(QStringLiteral("doc-1"), 1), picture(80, 80));
        v->repaint();
        // Taken once after painting and reused for all the clicks below, so nothing in between may
        // change the layout.
        const QRect label = v->OpenRect();
        QVERIFY(!label.isNull());
        QVERIFY(label.bottom() < v->height());
        // Pressed and released on the label: opened.
        QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, label.center());
        QCOMPARE(v->opened, 1);
        // Released 30 pixels away: nothing.
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, label.center());
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, label.center() + QPoint(30, 0));
        QCOMPARE(v->opened, 1);
        // Pressed outside, released on it: nothing.
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, label.center());
        QCOMPARE(v->opened, 1);
        // A right click on the label opens no menu; elsewhere it does.
        QTest::mouseClick(v, Qt::RightButton, Qt::NoModifier, label.center());
        QVERIFY(!v->ContextMenu()->isVisible());
        QTest::mouseClick(v, Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
        // The menu is given time to appear, and is hidden afterwards because an open pop-up would
        // go on taking the mouse input.
        QTRY_VERIFY(v->ContextMenu()->isVisible());
        v->ContextMenu()->hide();
    }

    void contextMenuOfTheBase()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        QStringList texts;
        for (QAction* a : v->ContextMenu()->actions())
            texts << a->text();
        // The whole list is compared, order included. A separator would show up as an empty text,
        // so the base menu has none.
        QCOMPARE(texts,
                 QStringList({ ImageViewer::tr("Zoom In"), ImageViewer::tr("Zoom Out"),
                               ImageViewer::tr("Rotate"), ImageViewer::tr("Copy") }));
    }

    void copyPutsTheShownPicture()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        // The clipboard is shared with the whole desktop, so it is emptied first. With no picture
        // set, copying must leave it without an image.
        QApplication::clipboard()->clear();
        v->OnImageCopy();
        QVERIFY(QApplication::clipboard()->image().isNull());
        v->SetImage(imageFile(), picture(300, 100));
        v->OnImageRotate();
        v->OnImageCopy();
        // 300 x 100 turned once is 100 x 300: the copy takes the picture as it is shown, not as it
        // was set.
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(100, 300));
        // A card is copied as shown.
        v->SetImage(imageFile(QStringLiteral("vid"), 3), picture(300, 100));
        v->OnImageCopy();
        QCOMPARE(QApplication::clipboard()->image().size(), v->Pixmap().size());
    }

    void loadingShowsPercent()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        v->SetImage(file_info(), QPixmap());
        // The viewer comes in as the first argument of a static function. 250 of 1000 gives 25
        // percent.
        ImageViewer::OnDownloadProgress(v, QString(), 250, 1000, nullptr);
        QCOMPARE(v->Percent(), 25);
        // A total of 0 gives no percentage and must not be divided by, so the 25 stays.
        ImageViewer::OnDownloadProgress(v, QString(), 5, 0, nullptr);
        QCOMPARE(v->Percent(), 25);
        // A null viewer is ignored, so the call has no effect and must not crash.
        ImageViewer::OnDownloadProgress(nullptr, QString(), 5, 10, nullptr);
        QVERIFY(v->Canvas()->width() <= 100);
    }

    void nextViewerOpensAtLastSize()
    {
        TestViewer* v = shown();
        QVERIFY(v);
        v->resize(1000, 700);
        // Closing is what stores the size. It is kept outside the viewer, which is how the second
        // one can pick it up.
        v->close();
        QCOMPARE(ImageViewer::LastSize(), QSize(1000, 700));
        TestViewer second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(second.size(), QSize(1000, 700));
        second.showMaximized();
        QTRY_VERIFY(second.isMaximized());
        second.close();
        // The maximized size is not stored, so the value is still the one from the first viewer.
        QCOMPARE(ImageViewer::LastSize(), QSize(1000, 700));
    }

    // Two viewers drag apart: a grab in one never moves the other's canvas.
    void dragIsPerViewer()
    {
        TestViewer* a = shown();
        QVERIFY(a);
        a->OnButtonViewOriginal();
        a->SetImage(imageFile(), picture(3000, 2000));
        // The second viewer is a local object because another call of shown() would destroy the
        // first.
        TestViewer b;
        b.show();
        b.resize(1000, 700);
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        b.OnButtonViewOriginal();
        b.SetImage(imageFile(), picture(3000, 2000));
        QVERIFY(a->IsDraggable() && b.IsDraggable());
        const QPoint bBefore = b.Canvas()->pos();
        QTest::mousePress(a->Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(1500, 1000));
        // The event claims a held left button, but this canvas was never pressed. If the grab were
        // shared between viewers, it would move here.
        QMouseEvent moveB(QEvent::MouseMove, QPoint(1400, 900), b.Canvas()->mapToGlobal(QPoint(1400, 900)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b.Canvas(), &moveB);
        QCOMPARE(b.Canvas()->pos(), bBefore);
        // The grabbed one follows the mouse, never opening a gap at the edges.
        const QPoint aBefore = a->Canvas()->pos();
        QMouseEvent moveA(QEvent::MouseMove, QPoint(1400, 900), a->Canvas()->mapToGlobal(QPoint(1400, 900)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(a->Canvas(), &moveA);
        // The mouse went from (1500, 1000) to (1400, 900) on the canvas, so the canvas moves by
        // (-100, -100): from (-1000, -650) to (-1100, -750).
        QCOMPARE(a->Canvas()->pos(), aBefore - QPoint(100, 100));
        QMouseEvent far(QEvent::MouseMove, QPoint(0, 0), a->Canvas()->mapToGlobal(QPoint(-5000, -5000)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(a->Canvas(), &far);
        // However far the mouse goes, the canvas stops with its edge 2 pixels inside the window.
        // QRect counts the last pixel, so 997 is 1000 - 2 - 1, and the left side rests at 998 -
        // 3000 = -2002.
        QCOMPARE(a->Canvas()->geometry().bottomRight(), QPoint(997, 697));
    }
};

ZENTRO_TEST_MAIN(TestImageViewerBase)
#include "tst_imageviewerbase.moc"

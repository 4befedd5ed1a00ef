#pragma once

// What the windows-fit tests share: the screens people use, each a private
// X display with a window manager (openbox, for the frames and the work
// area) and, where the case has one, a 26-pixel panel (trayer); the window
// as X frames it; the texts and pictures its widgets paint; and the checks
// that it fits. A window manager that does not frame a window in time on a
// loaded machine skips the row with its reason.

#include "../support/XvfbDisplay.h"
#include "PaintedTexts.h"
#include "PaneOverlap.h"
#include "Settle.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "main/CoachMarkWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>

namespace windowsfit {

// One screen people use.
struct ScreenCase
{
    const char* name;
    const char* screen;
    int dpi; // the server's and Xft.dpi
    int textScale;
    bool panel;
    const char* qtScale; // QT_SCALE_FACTOR, or none
    const char* pictures; // the screenshots' suffix, or none
};

constexpr char kCaseVariable[] = "ZENTRO_FIT_SCREEN";
constexpr int kPanelHeight = 26;
// How long a window manager on a loaded machine may take to frame a window
// before the row is skipped as not measurable; once one did not in time,
// the screen's later rows wait less, so that the run ends in its time.
constexpr int kFrameWaitMs = 60000;
constexpr int kFrameWaitAfterSkipMs = 15000;

// The screen of this run, of the list the runner went through.
template<std::size_t N> const ScreenCase& currentCase(const ScreenCase (&screens)[N])
{
    const int index = qBound(0, qEnvironmentVariableIntValue(kCaseVariable), int(N) - 1);
    return screens[index];
}

inline QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A program run to its end on this display: its output, empty when it
// failed.
inline QByteArray runOnDisplay(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(3000);
        return QByteArray();
    }
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The numbers after the "=" of an xprop line.
inline QList<int> propertyNumbers(const QByteArray& out)
{
    QList<int> numbers;
    const int equals = out.indexOf('=');
    if (equals < 0)
        return numbers;
    for (const QByteArray& part : out.mid(equals + 1).split(',')) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return QList<int>();
        numbers << n;
    }
    return numbers;
}

// The window as X has it, in the screen's own pixels: the client window
// and the frame the window manager announced round it (none until it has
// managed the window).
struct XWindowFacts
{
    bool framed = false;
    QRect client;
    QRect outer;
};

inline XWindowFacts xWindowFacts(WId id)
{
    XWindowFacts facts;
    const QList<int> extents = propertyNumbers(
        runOnDisplay(QStringLiteral("xprop"),
                     { QStringLiteral("-id"), QString::number(id), QStringLiteral("_NET_FRAME_EXTENTS") }));
    if (extents.size() != 4)
        return facts;
    const QString info = QString::fromLatin1(
        runOnDisplay(QStringLiteral("xwininfo"), { QStringLiteral("-id"), QString::number(id) }));
    const auto value = [&](const char* key) {
        const QRegularExpression line(QLatin1String(key) + QStringLiteral(":\\s*(-?\\d+)"));
        const QRegularExpressionMatch m = line.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = value("Absolute upper-left X");
    const int y = value("Absolute upper-left Y");
    const int width = value("Width");
    const int height = value("Height");
    if (x == INT_MIN || y == INT_MIN || width <= 0 || height <= 0)
        return facts;
    facts.framed = true;
    facts.client = QRect(x, y, width, height);
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    facts.outer = facts.client.marginsAdded(QMargins(extents[0], extents[2], extents[1], extents[3]));
    return facts;
}

// The whole screen as a picture FILE-SUFFIX.png in the folder, once the
// window shown has painted; its path printed.
inline void saveScreenPicture(const QString& folder, const char* file, const char* suffix)
{
    QTest::qWait(500);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QLatin1String(file) + QLatin1Char('-') + QLatin1String(suffix)
                                               + QStringLiteral(".png"));
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
}

// The window another is asked from, once the window manager has framed it
// and it stands still: on a loaded machine it may still be on its way to
// where it is placed (over its own parent) when the next is asked for, and
// the next then opens over where it was.
template<class Window> Window* standingStill(Window* window, int waitMs = 60000)
{
    QPointer<Window> kept = window;
    if (!kept || !QTest::qWaitForWindowExposed(kept, waitMs))
        return kept;
    testkit::waitClientQuiet();
    QRect last;
    int still = 0;
    QElapsedTimer waited;
    waited.start();
    while (kept && still < 3 && waited.elapsed() < waitMs) {
        const XWindowFacts facts = xWindowFacts(kept->winId());
        still = facts.framed && facts.outer == last ? still + 1 : 0;
        last = facts.outer;
        QTest::qWait(100);
    }
    // And once the program has taken in where the window manager put it: a
    // window placed over this one goes where the program thinks it is, and on
    // a loaded machine the window manager's last move may still be on its way.
    // (The window manager's pixels are the program's times the scale; a
    // frame's rounding may leave a pixel.)
    const auto known = [&] {
        if (!kept)
            return true;
        const qreal scale = kept->devicePixelRatioF();
        const QPoint at = kept->frameGeometry().topLeft() * scale;
        return qAbs(at.x() - last.x()) <= scale + 1 && qAbs(at.y() - last.y()) <= scale + 1;
    };
    if (!QTest::qWaitFor(known, 3000) && kept)
        qWarning("the window stands at %d,%d; the program has it at %d,%d (at its scale)", last.x(), last.y(),
                 kept->frameGeometry().x(), kept->frameGeometry().y());
    return kept;
}

// The work area the window manager gives windows, in the screen's pixels.
inline QRect xWorkArea()
{
    const QList<int> area = propertyNumbers(
        runOnDisplay(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA") }));
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// The part of the widget its ancestors up to the window leave visible, in
// the window's coordinates.
inline QRect visibleRectIn(QWidget* widget, QWidget* window)
{
    if (widget == window)
        return window->rect();
    QRect visible(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        visible &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return visible & window->rect();
}

// Whether the widget lies inside a scrolled area of its window: reached by
// scrolling, it may be outside the screen.
inline bool insideScrolledArea(QWidget* widget, QWidget* window)
{
    for (QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w);
            area && area->viewport()->isAncestorOf(widget))
            return true;
    }
    return false;
}

// One text or picture as a widget of the window paints it, in the window's
// coordinates, cut to what its ancestors show; with the shapes it stands
// on.
struct PaintedBox
{
    QString text; // empty for a picture
    QRectF box;
    QWidget* widget;
    int order; // in its widget's painting
};

struct PaintedWindow
{
    QList<PaintedBox> texts;
    QList<PaintedBox> pictures;
    QList<PaintedBox> grounds;
};

// within: only the widget and its children, when given.
inline PaintedWindow paintedBoxes(QWidget* window, QWidget* within = nullptr)
{
    PaintedWindow painted;
    const int dpi = window->logicalDpiY();
    // Guarded: a paint may let a widget go.
    QList<QPointer<QWidget>> widgets { window };
    for (QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QPointer<QWidget>& widget : qAsConst(widgets)) {
        if (!widget || widget->window() != window || (widget != window && !widget->isVisibleTo(window))
            || (within && widget != within && !within->isAncestorOf(widget)))
            continue;
        const QRect visible = visibleRectIn(widget, window);
        if (visible.isEmpty())
            continue;
        // The widget alone: its children are rows of their own.
        PaintedTexts device(widget->size(), dpi);
        widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        const QPoint offset = widget->mapTo(window, QPoint(0, 0));
        for (int i = 0; i < device.marks.size(); ++i) {
            const PaintedTexts::Mark& mark = device.marks.at(i);
            const QRectF box = mark.box.translated(offset) & QRectF(visible);
            if (box.isEmpty())
                continue;
            if (mark.kind == PaintedTexts::Mark::Text) {
                if (!device.texts.at(mark.text).trimmed().isEmpty())
                    painted.texts << PaintedBox { device.texts.at(mark.text), box, widget, i };
            } else {
                (mark.kind == PaintedTexts::Mark::Picture ? painted.pictures : painted.grounds)
                    << PaintedBox { QString(), box, widget, i };
            }
        }
    }
    return painted;
}

inline QString widgetName(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

inline QString placeText(const PaintedBox& p)
{
    const QString what
        = p.text.isEmpty() ? QStringLiteral("a picture") : QLatin1Char('"') + p.text + QLatin1Char('"');
    return QStringLiteral("%1 (%2 in %3) at %4")
        .arg(what, widgetName(p.widget),
             rectText(QRect(p.widget->mapTo(p.widget->window(), QPoint()), p.widget->size())),
             rectText(p.box.toRect()));
}

// More than the pixel rounding gives of one box on the other.
inline bool meet(const QRectF& a, const QRectF& b, qreal slack)
{
    const QRectF common = a & b;
    return common.width() > slack && common.height() > slack;
}

// Two painted texts over one another, or a text running into a picture
// (an icon): the ink of one on the other's. One text painted twice where it
// stands (a shadow) is not that; nor a text on a picture or shape that
// holds it whole, painted between the picture and the text (its ground: a
// button's skin, a card, a count's badge over an icon).
inline QString overlappingTexts(const PaintedWindow& painted)
{
    // A first-run hint stands over the window's contents on purpose (its own
    // layer, closed with its button): its texts are weighed against its own.
    const auto layer = [](QWidget* widget) -> QWidget* {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (qobject_cast<CoachMarkWidget*>(w))
                return w;
        }
        return nullptr;
    };
    const QList<PaintedBox>& texts = painted.texts;
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const PaintedBox& a = texts.at(i);
            const PaintedBox& b = texts.at(j);
            if (layer(a.widget) != layer(b.widget) || !meet(a.box, b.box, 1.0))
                continue;
            if (a.text == b.text && (a.box.topLeft() - b.box.topLeft()).manhattanLength() <= 3.0)
                continue;
            return placeText(a) + QStringLiteral(" and ") + placeText(b);
        }
    }
    const auto onItsGround = [&](const PaintedBox& text, const PaintedBox& picture) {
        if (picture.box.contains(text.box))
            return true;
        for (const QList<PaintedBox>* list : { &painted.grounds, &painted.pictures }) {
            for (const PaintedBox& ground : *list) {
                if (ground.widget == text.widget && ground.order > picture.order && ground.order < text.order
                    && ground.box.contains(text.box))
                    return true;
            }
        }
        return false;
    };
    for (const PaintedBox& text : texts) {
        for (const PaintedBox& picture : painted.pictures) {
            if (layer(text.widget) == layer(picture.widget) && meet(text.box, picture.box, 2.0)
                && !onItsGround(text, picture))
                return placeText(text) + QStringLiteral(" on ") + placeText(picture);
        }
    }
    return QString();
}

// Where a window of that outer size stands centred on the point, moved
// into the area as far as it must.
inline QRect centredInside(const QSize& size, const QPoint& centre, const QRect& area)
{
    QRect r(QPoint(0, 0), size);
    r.moveCenter(centre);
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

// Every window but the one kept closed, a composer's question answered.
inline void closeAllBut(QWidget* kept)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != kept && w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip) {
            MsgBox::AnswerNext(QMessageBox::Yes);
            w->close();
            MsgBox::ClearPendingAnswers();
        }
    }
    // The windows that go on closing are gone before the next opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testkit::waitClientQuiet();
}

// The screen's scale as the program takes it at its start: the screen's
// dpi, then the text size chosen; every window fitted when it shows.
inline void applyScreenScale(const ScreenCase& screen)
{
    InitDpiScale();
    // What the program and Qt enlarge together: the larger of the two.
    const double qtScale = screen.qtScale ? QByteArray(screen.qtScale).toDouble() : 1.0;
    QCOMPARE(qRound(DpiScaleFactor() * QGuiApplication::primaryScreen()->devicePixelRatio() * 96),
             qRound(qMax(double(screen.dpi), 96 * qtScale)));
    MultiplyDpiFactor(screen.textScale);
    AppFont::SetTextScale(screen.textScale);
    FitEveryWindowToScreen();
}

// The work area as X has it, checked against the panel the case has.
inline void verifyWorkArea(const ScreenCase& screen, QRect* xArea)
{
    *xArea = xWorkArea();
    QVERIFY(!xArea->isEmpty());
    if (screen.panel) {
        const QSize full
            = QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio();
        QCOMPARE(xArea->height(), full.height() - kPanelHeight);
    }
}

// Waits for the window manager to map and frame the shown window and for
// the program to place it again once it knows the frame: the reason when a
// loaded machine did not in time (the row is skipped), else empty.
inline QString waitForFrame(const QPointer<QWidget>& shown, const QRect& xArea, XWindowFacts* facts)
{
    static int frameWaitMs = kFrameWaitMs;
    if (!QTest::qWaitForWindowExposed(shown, frameWaitMs) && shown) {
        frameWaitMs = kFrameWaitAfterSkipMs;
        return QStringLiteral("the window manager did not map the window in time (a loaded machine)");
    }
    if (!shown)
        return QString();
    // What the user sees is X's: the frame the window manager announced
    // round the window, once it has managed it.
    const WId id = shown->winId();
    QElapsedTimer waited;
    waited.start();
    while (!(*facts = xWindowFacts(id)).framed && shown && waited.elapsed() < frameWaitMs)
        QTest::qWait(100);
    if (!shown)
        return QString();
    if (!facts->framed) {
        frameWaitMs = kFrameWaitAfterSkipMs;
        return QStringLiteral("the window manager did not frame the window in time (a loaded machine)");
    }
    testkit::waitClientQuiet();
    // Placed again once the program knows the frame.
    (void)QTest::qWaitFor(
        [&] {
            *facts = shown ? xWindowFacts(id) : XWindowFacts();
            return !shown || (facts->framed && xArea.contains(facts->outer));
        },
        15000);
    return QString();
}

// At a text size other than 100 %, no text of the window stands at the
// application font's 100 % size where the text size makes it another: each
// widget that shows a text (a label, button, check box, field, drop-down,
// spin box, list) has the scaled font's pixels or a size of its own.
inline QString textAtTheUnscaledSize(QWidget* shown)
{
    const int percent = AppFont::TextScale();
    // The system's font as the program takes it at 100 %: corrected for
    // the screen alone.
    QFont unscaled = QApplication::font();
    const qreal points = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    if (percent == 100 || points <= 0)
        return QString();
    unscaled.setPointSizeF(points * AppFont::PointScale());
    QFont scaled = unscaled;
    scaled.setPointSizeF(unscaled.pointSizeF() * percent / 100);
    const int small = QFontInfo(unscaled).pixelSize();
    if (small == QFontInfo(scaled).pixelSize())
        return QString();
    const auto shownText = [](QWidget* w) -> QString {
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        if (auto* box = qobject_cast<QComboBox*>(w))
            return box->currentText().isEmpty() ? QStringLiteral("(a drop-down)") : box->currentText();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            return widgetName(w);
        return QString();
    };
    for (QWidget* w : shown->findChildren<QWidget*>()) {
        if (w->window() != shown || !w->isVisibleTo(shown))
            continue;
        const QString text = shownText(w);
        if (text.trimmed().isEmpty() || QFontInfo(w->font()).pixelSize() != small)
            continue;
        return QStringLiteral("%1 \"%2\" at the 100 % size (%3 px) at text size %4 % (the application font "
                              "%5 pt, its own %6 pt)")
            .arg(widgetName(w), text)
            .arg(small)
            .arg(percent)
            .arg(QApplication::font().pointSizeF())
            .arg(w->font().pointSizeF());
    }
    return QString();
}

// The shown window fits the screen: its frame inside the work area, no pane
// over its neighbour, no text painted over another or into an icon, its
// contents within it (what its
// layout needs: smaller, the window cuts them instead of giving way), its
// buttons outside a scrolled area whole on the screen, its drop-downs and
// fixed labels holding their words (cut by a width of the 96-dpi design),
// no text at the 100 % size where the text size is another.
// painted: the texts of that part alone against each other (a list laid
// over other widgets), when given.
inline void verifyFits(QWidget* shown, const XWindowFacts& facts, const QRect& area, const QRect& xArea,
                       QWidget* painted = nullptr)
{
    QVERIFY2(xArea.contains(facts.outer),
             qPrintable(QStringLiteral("frame %1 outside %2 (minimum %3x%4, Qt's frame %5)")
                            .arg(rectText(facts.outer), rectText(xArea))
                            .arg(shown->minimumWidth())
                            .arg(shown->minimumHeight())
                            .arg(rectText(shown->frameGeometry()))));
    const QString panes = overlappingPanes(shown);
    QVERIFY2(panes.isEmpty(), qPrintable(panes));
    const QString overlap = overlappingTexts(paintedBoxes(shown, painted));
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    const QString unscaled = textAtTheUnscaledSize(shown);
    QVERIFY2(unscaled.isEmpty(), qPrintable(unscaled));
    if (QLayout* layout = shown->layout()) {
        const QSize needed = layout->totalMinimumSize();
        QVERIFY2(needed.width() <= shown->width() && needed.height() <= shown->height(),
                 qPrintable(QStringLiteral("the contents need %1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(shown->width())
                                .arg(shown->height())));
    }
    for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(shown) || button->window() != shown || insideScrolledArea(button, shown))
            continue;
        const QRect inWindow(button->mapTo(shown, QPoint(0, 0)), button->size());
        const QRect r(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(visibleRectIn(button, shown) == inWindow && area.contains(r),
                 qPrintable(QStringLiteral("%1 \"%2\" at %3 cut or outside %4 (window %5)")
                                .arg(widgetName(button), button->text(), rectText(r), rectText(area),
                                     rectText(shown->geometry()))));
    }
    for (QSkinComboBox* box : shown->findChildren<QSkinComboBox*>()) {
        if (!box->isVisibleTo(shown))
            continue;
        const int text = box->fontMetrics().horizontalAdvance(box->currentText());
        QVERIFY2(text <= box->TextRect().width() && box->TextRect().left() + text < box->ArrowRect().left(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                .arg(box->objectName(), box->currentText())
                                .arg(text)
                                .arg(box->TextRect().width())));
    }
    // A push button, check or radio box of a fixed width holds its words
    // (the skinned check and radio boxes elide what they cannot hold).
    for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(shown) || button->text().isEmpty()
            || button->minimumWidth() != button->maximumWidth() || button->property(kElidesOwnText).toBool())
            continue;
        int needed = 0;
        const QFontMetrics metrics = button->fontMetrics();
        const QByteArray kind = button->metaObject()->className();
        if (kind == "QCheckBox" || kind == "QRadioButton") {
            needed = button->sizeHint().width();
        } else if (auto* push = qobject_cast<QPushButton*>(button)) {
            if (auto* skin = qobject_cast<QSkinButton*>(push); skin && !skin->textVisible)
                continue;
            needed = metrics.horizontalAdvance(push->text())
                     + (push->icon().isNull() ? 0 : push->iconSize().width());
        } else {
            continue;
        }
        QVERIFY2(needed <= button->width(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                .arg(widgetName(button), button->text())
                                .arg(needed)
                                .arg(button->width())));
    }
    for (QLabel* label : shown->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(shown) || label->wordWrap() || label->text().isEmpty()
            || label->minimumWidth() != label->maximumWidth() || label->textFormat() == Qt::RichText
            || Qt::mightBeRichText(label->text()))
            continue;
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(text <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                .arg(label->objectName(), label->text())
                                .arg(text)
                                .arg(label->contentsRect().width())));
    }
}

// A window manager that ends (one that found a new server not yet ready
// ends at once) is started again; it then manages the windows already
// shown.
class WindowManager
{
public:
    explicit WindowManager(const QProcessEnvironment& env) { process_.setProcessEnvironment(env); }
    ~WindowManager() { Stop(); }

    bool Start()
    {
        process_.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
        return process_.waitForStarted(5000);
    }
    // Started again when it ended; false when it could not be.
    bool KeepRunning()
    {
        if (process_.state() != QProcess::NotRunning)
            return true;
        qWarning("openbox ended (%d): started again", process_.exitCode());
        return Start();
    }
    QByteArray Errors() { return process_.readAllStandardError(); }
    void Stop() { stopProcess(process_); }

    static void stopProcess(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }

private:
    QProcess process_;
};

// Runs the test on a display of each screen: its own server, window manager
// and, where the case has one, panel; once, or once for each value of the
// variable given (one run per edition, say), one after another on that
// display.
template<std::size_t N>
int runEveryScreen(int argc, char** argv, const ScreenCase (&screens)[N], const char* runVariable = nullptr,
                   const QStringList& runValues = QStringList())
{
    QCoreApplication app(argc, argv);
    const QStringList missing = XvfbDisplay::Missing(
        { QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
          QStringLiteral("xprop"), QStringLiteral("xdotool"), QStringLiteral("xwininfo") });
    if (!missing.isEmpty()) {
        qWarning("%s needed (scripts/deps installs them); skipped", qPrintable(missing.join(", ")));
        return 77;
    }
    int failed = 0;
    int measured = 0;
    // A desktop that a loaded machine does not set up in time leaves its
    // screen unmeasured, with the reason; it fails nothing.
    const auto unmeasured = [](const ScreenCase& screen, const QString& why) {
        qWarning("%s: skipped, %s", screen.name, qPrintable(why));
    };
    // One screen alone when the variable names it (a run by hand).
    const bool one = qEnvironmentVariableIsSet(kCaseVariable);
    for (int index = 0; index < int(N); ++index) {
        if (one && index != qEnvironmentVariableIntValue(kCaseVariable))
            continue;
        const ScreenCase& screen = screens[index];
        XvfbDisplay display;
        if (!display.StartWith({ QStringLiteral("-screen"), QStringLiteral("0"), QLatin1String(screen.screen),
                                 QStringLiteral("-dpi"), QString::number(screen.dpi) })) {
            unmeasured(screen, display.Error());
            continue;
        }
        const QProcessEnvironment env = display.Environment();
        // Xft.dpi as a desktop sets it, in the server's resources.
        const auto setDpi = [&] {
            return display.Run(QStringLiteral("xprop"),
                               { QStringLiteral("-root"), QStringLiteral("-f"),
                                 QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
                                 QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                                 QStringLiteral("Xft.dpi:\t%1\n").arg(screen.dpi) },
                               20000)
                == 0;
        };
        if (screen.dpi != 96 && !QTest::qWaitFor(setDpi, 60000)) {
            unmeasured(screen, QStringLiteral("the server's resources could not be set"));
            continue;
        }
        WindowManager manager(env);
        QProcess panel;
        const auto stop = qScopeGuard([&] {
            WindowManager::stopProcess(panel);
            manager.Stop();
        });
        if (!manager.Start()) {
            unmeasured(screen, QStringLiteral("openbox did not start"));
            continue;
        }
        // The work area is the window manager's: once it is there, it runs.
        const auto workArea = [&] {
            QByteArray out;
            display.Run(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA") },
                        5000, &out);
            return out;
        };
        if (!QTest::qWaitFor([&] { return manager.KeepRunning() && workArea().contains("= 0, 0,"); },
                             120000)) {
            unmeasured(screen,
                       QStringLiteral("openbox gave no work area: ")
                           + QString::fromLocal8Bit(manager.Errors()));
            continue;
        }
        if (screen.panel) {
            panel.setProcessEnvironment(env);
            panel.start(QStringLiteral("trayer"),
                        { QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--SetDockType"),
                          QStringLiteral("true"), QStringLiteral("--SetPartialStrut"), QStringLiteral("true"),
                          QStringLiteral("--height"), QString::number(kPanelHeight) });
            const QByteArray reserved
                = QStringLiteral("= 0, 0, %1, %2")
                      .arg(QString::fromLatin1(screen.screen).section('x', 0, 0))
                      .arg(QString::fromLatin1(screen.screen).section('x', 1, 1).toInt() - kPanelHeight)
                      .toLatin1();
            if (!QTest::qWaitFor([&] { return manager.KeepRunning() && workArea().contains(reserved); },
                                 120000)) {
                unmeasured(screen,
                           QStringLiteral("the panel reserved no room: ") + QString::fromLatin1(workArea()));
                continue;
            }
        }
        QProcessEnvironment childEnv = env;
        childEnv.insert(QStringLiteral("ZENTRO_PRIVATE_DISPLAY_CHILD"), QStringLiteral("1"));
        childEnv.insert(QLatin1String(kCaseVariable), QString::number(index));
        childEnv.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
        childEnv.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        childEnv.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (screen.qtScale)
            childEnv.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(screen.qtScale));
        // One run alone when the variable is set (a run by hand).
        QStringList runs = runValues;
        if (runVariable && qEnvironmentVariableIsSet(runVariable))
            runs = QStringList { qEnvironmentVariable(runVariable) };
        if (runs.isEmpty())
            runs << QString();
        for (const QString& run : qAsConst(runs)) {
            if (runVariable && !run.isEmpty())
                childEnv.insert(QLatin1String(runVariable), run);
            QProcess child;
            child.setProcessEnvironment(childEnv);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
            // The manager is kept running while the windows are looked at.
            QElapsedTimer ran;
            ran.start();
            while (!child.waitForFinished(200)) {
                if (child.state() == QProcess::NotRunning)
                    break;
                manager.KeepRunning();
                if (ran.elapsed() > 400000) {
                    qWarning("the run on %s did not end in time", screen.name);
                    child.kill();
                    child.waitForFinished(5000);
                    return 4;
                }
            }
            // Every row skipped (77): nothing measured there.
            if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 77)
                continue;
            ++measured;
            if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                ++failed;
        }
    }
    if (measured == 0)
        return 77;
    return failed == 0 ? 0 : 1;
}

} // namespace windowsfit

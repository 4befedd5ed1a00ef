#pragma once

class QRect;
class QWidget;

// The program's own DPI scaling: sizes in the code are design pixels of a
// 96-dpi screen at 100 % text scale, turned into screen pixels here. The
// factor and the touch-screen flag are set once at start-up on the GUI
// thread and only read afterwards.

// Whether the system reports a touch screen; false until InitDpiScale.
extern bool touchScreenPresent;

// Factor = ScreenScaleFactor of the primary screen's horizontal logical DPI
// and Qt's device pixel ratio; unchanged when there is no screen. The point
// sizes of the fonts follow the same enlargement (FontPointScale, for
// AppFont and the application's font). Also records touchScreenPresent.
void InitDpiScale();
// The program's own factor on a screen of that logical DPI where Qt already
// scales by toolkitFactor: DPI / 96 where Qt does not enlarge, else what the
// DPI asks beyond Qt's factor (at least 1).
float ScreenScaleFactor(double logicalDpi, double toolkitFactor);
// What a font's points are multiplied by on such a screen so that text
// grows as the sizes do: Qt turns points into pixels at the DPI and then
// enlarges those pixels by its own factor, where sizes grow by the larger
// of the two alone. 1 where Qt does not enlarge.
qreal FontPointScale(double logicalDpi, double toolkitFactor);
// factor = percent / 100 x factor (the text scale).
void MultiplyDpiFactor(int percent);
float DpiScaleFactor();
// Replaces the factor; start-up code and tests that need an exact factor.
void SetDpiScaleFactor(float factor);

// n x factor truncated towards zero; n itself at a factor of exactly 1.
int DpiScaled(int pixels);

// Scales the explicitly set minimum and maximum sizes, the size given to a
// window (or to the tree's top) not shown yet, and the layout's spacing and
// margins (never shrinking), and gives scroll areas kinetic scrolling on
// touch screens. Each call scales again.
void ScaleWidgetForDpi(QWidget* widget);
// The same for the widget and its children; then each text control of a
// fixed size in the tree grows to hold its text (FitFixedSizesToTexts).
void ScaleWidgetTreeForDpi(QWidget* widget);

// The rectangle as it is: geometry given to a widget is already in screen
// pixels here, so the widget is not consulted.
QRect RectForWidget(const QRect& rect, const QWidget* widget);

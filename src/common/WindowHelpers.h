#pragma once

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// Window placement and focus helpers. GUI thread only; an absent widget is
// left alone.

// Shows, restores, raises and (when asked) activates the widget, then puts
// its window on top when it is not the focused one.
void BringWindowToFront(QWidget* widget, bool activate);
// Closes the active modal widget when it lies above the widget.
bool CloseModalAbove(QWidget* widget);
QWidget* TopLevelParent(QWidget* widget);
// Visible and not minimised.
bool IsWidgetShown(QWidget* widget);
// Keeps the window, its frame included, inside the available area of the
// screen at screenPoint, or of its own screen: shrunk to the area and moved
// into it. A minimum size larger than the area is lowered to it: the screen
// wins. With (0, 0) a window whose four frame corners are all on some
// screen is left as it is.
void FitWindowToScreen(QWidget* widget, const QPoint& screenPoint = QPoint(0, 0));
// The same each time the window shows, after it has taken its place, and
// once more when the window manager has framed it.
void FitWindowToScreenWhenShown(QWidget* window);
// Whether the shown window has been fitted with the frame it has now (no
// fitting to a newly reported frame is owed); true for a window without
// that fitting.
bool FittedToItsFrame(const QWidget* window);
// A window without a parent, asked for from the asker (a widget of the
// window the user asked in): it first opens over the asker's window, not
// over whatever is active then (nothing, after a folder dialog), and is
// fitted as FitWindowToScreenWhenShown does. Before it is first shown.
void SetAskedFrom(QWidget* window, QWidget* asker);
// FitWindowToScreenWhenShown for every framed top-level window of the
// program, from its first show on. Once at start-up.
void FitEveryWindowToScreen();
// Centres a top-level window over its parent's window and keeps it whole
// inside the available area of the screen that holds the parent, shrunk to
// that area (below its minimum size too) when it is larger; without a
// parent, on the primary screen. Before the window is first shown.
void PlaceOverParent(QWidget* window, QWidget* parent);
// The labels of one column of a form, each a line in its own font: all as
// wide as the widest of them with the gap before the fields, never
// narrower than they are nor than the minimum. Returns that width.
int FitLabelColumn(const QList<QLabel*>& labels, int gap = 4, int minimum = 0);
// A control given a fixed width or height (a label, a button, a check or
// radio box) grown where its text in its own font needs more: a label that
// wraps its words as high as its lines at its width, a push button as wide
// as its text and icon with half a character's room each side, any other
// as its size hint. Never made smaller. Once it has its text, its font and
// its scale. A control that elides the text it paints (its property
// kElidesOwnText set) keeps its size.
constexpr char kElidesOwnText[] = "elidesOwnText";
void FitFixedSizeToText(QWidget* control);
// FitFixedSizeToText for the widget and each such control inside it; a
// control of a fixed size is fitted again each time its text or font
// changes after (FixedSizeTextWatch).
void FitFixedSizesToTexts(QWidget* widget);
// A negative number means the widget's own screen.
void CenterWindowOnScreen(QWidget* widget, int screenNumber);
bool IsOnLeftHalfOfScreen(QWidget* widget);
// Restores a saved geometry only when it is less than 500 pixels larger
// than the desktop each way.
void RestoreGeometryIfOnScreen(QWidget* widget, const QByteArray& geometry);
void FadeInWidget(QWidget* widget, int durationMs);
void FadeOutWidget(QWidget* widget, int durationMs);
// Type 0 information, 1 warning, 2 a Yes/No question with the given texts.
QMessageBox::StandardButton SimpleMessageBox(int type, const QString& title, const QString& text,
                                             const QString& yesText, const QString& noText);
bool IsCapsLockOn();
// Closes a child window and forgets it at once. Its destruction comes later
// (or with its owner, half destroyed by then) and must neither clear the
// window that replaced it nor call back into the owner, so the owner's
// slots are disconnected from its end first: the owner's destroyed handler
// need not compare a half-destroyed object with the current one.
template<typename Window> void DropWindow(QPointer<Window>& window, const QObject* owner)
{
    if (window) {
        QObject::disconnect(window.data(), &QObject::destroyed, owner, nullptr);
        window->close();
    }
    window = nullptr;
}

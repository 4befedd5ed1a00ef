#pragma once

class QColor;
class QString;
class QLineEdit;
class QSplitter;
class QWidget;

// The program's look for menus, scroll bars, splitters and line edits, built
// at run time because every size is DPI-scaled and every image comes from
// the edition's skin. Called once when a window builds its widgets; an
// absent widget is left alone.

// The menu rules (selected items in AccentLightColor).
const QString& MenuStyleRules();
// Appends the menu rules.
void SetMenuStyle(QWidget* widget);
// Appends the scroll-bar rules.
void SetScrollBarStyle(QWidget* widget);
// Replaces the style sheet with the splitter-handle rules.
void SetSplitterStyle(QSplitter* splitter);
// Replaces the style sheet with the background (and, when valid, a 1-px
// border) and sets the text margins.
void SetLineEditStyle(QLineEdit* edit, const QColor& background, int left, int top, int right, int bottom,
                      const QColor& border);
void SetBaseColorAndMargins(QWidget* widget, const QColor& colour, int left, int top, int right, int bottom);
// The widget's font at point size x text scale (a size of 0 or less keeps
// the size), weight 75 or 50, optionally preferring antialiasing.
void SetWidgetFont(QWidget* widget, int pointSize, bool bold, bool preferAntialias);
// The widget's foreground and background roles in every colour group.
void SetWidgetColors(QWidget* widget, const QColor& foreground, const QColor& background);
// The widget's foreground role in every colour group; a label's or a
// button's text colour goes into its own style sheet too, where neither a
// window's rules nor a polish again can take it.
void SetTextColor(QWidget* widget, const QColor& colour);
// The text colour of a widget that paints its own text and was given no
// colour: its palette's when that was set (by a caller or a style sheet's
// rule), else the skin's dark text (light grey while disabled), as under a
// light desktop palette: a dark desktop's palette gives light text.
QColor SkinTextColor(const QWidget* widget);
// Appends the skin's text colours for the labels, check boxes, radio buttons
// and push buttons of a window or panel of the program's light look: the
// desktop's palette, which gives them light text in a dark theme, is not
// inherited under a style sheet. A child whose own style sheet names a
// colour keeps it; a colour set in a child's palette gives way.
void SetSkinTextColors(QWidget* widget);
// The light palette the program is drawn against, every role, on one field,
// list or control the toolkit draws from its palette (a style sheet's
// parent passes no palette on): under a dark desktop palette it keeps the
// skin's white ground and dark text. Set it where the widget is made,
// before it is first shown, so that a style sheet's polish keeps it.
void SetSkinPalette(QWidget* widget);
// The skin's light tip (dark text on a pale ground) for every tool tip of the
// application, set once at start: a tip is drawn on the desktop's tool-tip
// palette, which a dark theme makes dark, while the skin's text rules of the
// window it explains give it dark text.
void SetSkinToolTipPalette();

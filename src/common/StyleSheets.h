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

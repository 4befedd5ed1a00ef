#pragma once

#include <QString>

class QEvent;
class QLabel;
class QWidget;

// Text that came from outside (names, posts, file names, service messages)
// on the screen. Qt's labels and tool tips read a text as HTML when it
// looks like HTML, so a post "<img src=file:///...>" would load a local
// file and a name with "<a>" would become a link: such text reaches a
// label or a tool tip only through these.

// The text as a tool tip that shows exactly these characters: a text that
// Qt would take for HTML comes escaped inside the program's own paragraph,
// with its line feeds and spaces kept; any other text is returned as it is.
QString PlainToolTip(const QString& text);
// The text escaped for a place in the program's own HTML: "<", ">", "&"
// and quotes as entities, line feeds as "<br>".
QString EscapedHtmlText(const QString& text);
// Turns the label to plain text (it never reads markup again) and sets the
// text.
void SetPlainLabelText(QLabel* label, const QString& text);
// The widget's tool tip, shown as the text.
void SetPlainToolTip(QWidget* widget, const QString& text);
// A tool-tip event over a widget that paints its text elided where it
// lacks room: with cut, the whole text is shown and the event taken;
// without, no tip shows (the text is whole on the widget).
bool ShowCutTextTip(QWidget* widget, QEvent* event, const QString& text, bool cut);

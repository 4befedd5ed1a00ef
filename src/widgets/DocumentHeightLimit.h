#pragma once

#include <QString>

class QTextDocument;

// Qt's layout of a document a view shows loops for ever once the document
// grows past 8,388,607 pixels (the height of the one page it gives a view):
// a few kilobytes of large lines do that, and so do enough plain ones. These
// give a view the text it can take: the text as it came when, laid out at a
// narrow width, it stays well below that height; otherwise the part that
// does, then note in a paragraph of its own. like is the view's document:
// its font, margin, style sheet and options are the layout's. GUI thread.
QString HtmlWithinLayoutHeight(const QString& html, const QString& note, const QTextDocument* like);
QString PlainTextWithinLayoutHeight(const QString& text, const QString& note, const QTextDocument* like);

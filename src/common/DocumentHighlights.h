#pragma once

#include <QList>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>

class Highlighter;

// Replaces the highlighter's rules by the items, each with the format, and
// highlights the document again; nothing without a document. Words are
// matched literally: what the user searched for is never read as a pattern.
void SetDocumentHighlights(Highlighter* highlighter, const QStringList& words, const QTextCharFormat& format);
void SetDocumentHighlights(Highlighter* highlighter, const QList<QTextCursor>& ranges,
                           const QTextCharFormat& format);

/*
 * Keeps a list of pattern rules and a list of range rules, which QSyntaxHighlighter applies block
 * by block through highlightBlock. Appending and clearing change the lists only, so a caller runs
 * rehighlight afterwards to make the marks follow. Ranges are applied after patterns, and a later
 * format replaces an earlier one where they overlap.
 */
#include "common/Highlighter.h"

#include <QTextDocument>

Highlighter::Highlighter(QTextDocument* document) : QSyntaxHighlighter(document) { }

bool Highlighter::AppendHighlight(const QRegularExpression& pattern, const QTextCharFormat& format)
{
    patternRules_.append({ pattern, format });
    return true;
}

bool Highlighter::AppendHighlight(const QString& word, const QTextCharFormat& format)
{
    // Escaping turns "a.b" into "a\.b", which finds "A.B" but not "axb".
    return AppendHighlight(
        QRegularExpression(QRegularExpression::escape(word), QRegularExpression::CaseInsensitiveOption), format);
}

bool Highlighter::AppendHighlight(const QTextCursor& range, const QTextCharFormat& format)
{
    if (range.document() != document())
        return false;
    rangeRules_.append({ range, format });
    return true;
}

void Highlighter::ClearHighlights()
{
    patternRules_.clear();
    rangeRules_.clear();
}

void Highlighter::highlightBlock(const QString& text)
{
    for (const PatternRule& rule : qAsConst(patternRules_)) {
        if (!rule.pattern.isValid() || rule.pattern.pattern().isEmpty())
            continue;
        // Matches are sought within one block's text, so a match cannot run across paragraphs.
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength() > 0)
                setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }
    // A range is taken to end at its cursor's position, as the cursors that
    // QTextDocument::find returns do.
    for (const RangeRule& rule : qAsConst(rangeRules_)) {
        if (rule.range.block() != currentBlock())
            continue;
        const int length = rule.range.selectedText().length();
        // A cursor at position 9 of its block with 4 characters selected marks from 5 up to and
        // including 8.
        setFormat(rule.range.positionInBlock() - length, length, rule.format);
    }
}

void ClearDocumentHighlights(Highlighter* highlighter)
{
    if (!highlighter || !highlighter->document())
        return;
    highlighter->ClearHighlights();
    highlighter->rehighlight();
}

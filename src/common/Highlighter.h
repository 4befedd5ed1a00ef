#pragma once

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVector>

// Marks search words and fixed ranges of a text document with the formats
// its owner gives; it chooses no colours of its own. The document is its
// Qt parent.
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit Highlighter(QTextDocument* document);

    // Every match of the pattern. Always true.
    bool AppendHighlight(const QRegularExpression& pattern, const QTextCharFormat& format);
    // Every occurrence of the word, matched literally and without regard to
    // case: what the user typed is never read as a pattern. Always true.
    bool AppendHighlight(const QString& word, const QTextCharFormat& format);
    // The range's characters; false (nothing added) for a cursor of another document.
    bool AppendHighlight(const QTextCursor& range, const QTextCharFormat& format);
    // Drops every rule; the document is not highlighted again.
    void ClearHighlights();

protected:
    void highlightBlock(const QString& text) override;

private:
    struct PatternRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    struct RangeRule
    {
        QTextCursor range;
        QTextCharFormat format;
    };

    QVector<PatternRule> patternRules_;
    QVector<RangeRule> rangeRules_;
};

// Empties the highlighter's rules and highlights its document again;
// nothing without a highlighter or a document.
void ClearDocumentHighlights(Highlighter* highlighter);

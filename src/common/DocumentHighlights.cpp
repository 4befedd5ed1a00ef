/*
 * Both overloads share one template, in which the item type picks the AppendHighlight overload.
 * The document is rehighlighted once, after the last item, and also for an empty list, which
 * removes the old marks.
 */
#include "common/DocumentHighlights.h"

#include "common/Highlighter.h"
#include "common/TraceLog.h"

namespace {

template<typename Item>
void setHighlights(Highlighter* highlighter, const QList<Item>& items, const QTextCharFormat& format)
{
    if (!highlighter || !highlighter->document())
        return;
    highlighter->ClearHighlights();
    for (const Item& item : items) {
        // Only a range can fail, when its cursor belongs to another document; a word is always
        // accepted.
        if (!highlighter->AppendHighlight(item, format)) {
            WriteTraceLog(1, QStringLiteral("SetDocumentHighlights"), "Failed to AppendHighlight");
            highlighter->ClearHighlights();
        }
    }
    highlighter->rehighlight();
}

} // namespace

void SetDocumentHighlights(Highlighter* highlighter, const QStringList& words, const QTextCharFormat& format)
{
    setHighlights(highlighter, words, format);
}

void SetDocumentHighlights(Highlighter* highlighter, const QList<QTextCursor>& ranges,
                           const QTextCharFormat& format)
{
    setHighlights(highlighter, ranges, format);
}

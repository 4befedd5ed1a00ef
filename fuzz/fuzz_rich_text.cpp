// The mention "@{id,name}" and feed-number "#{n}" token readers, on plain
// texts and in documents, the feed list's copy of a changed post, and the
// contents editor's load and post. The first byte picks the reader, the
// second whether the member list is empty (for the list copy: whether the
// text is HTML); the rest is the stored text. Every range a reader reports
// must lie inside what it rendered; a list copy holds at most 100 units and
// 5 lines and ends in no half pair; what the editor posts, loaded again,
// posts the same.

#include "FuzzKit.h"
#include "common/RichText.h"
#include "feed/list/FeedListItemDelegate.h"
#include "widgets/ContentsEdit.h"

#include <QTextDocument>
#include <cstdio>
#include <cstdlib>

namespace {

void checkTextRanges(const QString& out, const QVector<TagRange>& ranges)
{
    for (const TagRange& r : ranges) {
        if (r.start < 0 || r.end < r.start - 1 || r.end >= out.size()) {
            std::fprintf(stderr, "range %d..%d outside the rendered text of %d characters\n", r.start, r.end,
                         int(out.size()));
            std::abort();
        }
    }
}

void checkDocumentRanges(const QTextDocument& document, const QVector<TagRange>& ranges)
{
    const int last = document.characterCount() - 1;
    for (const TagRange& r : ranges) {
        if (r.start < 0 || r.end < r.start || r.end > last) {
            std::fprintf(stderr, "range %d..%d outside the document of %d positions\n", r.start, r.end, last);
            std::abort();
        }
    }
}

void checkListCopy(const QString& text, bool html)
{
    QString out;
    const bool shortened = FeedListItemDelegate::ShortenContent(html ? 2 : 1, text, &out);
    if (out.size() > 100 || out.count(QLatin1Char('\n')) > 4
        || (!out.isEmpty() && out.at(out.size() - 1).isHighSurrogate())
        || (!shortened && !html && out != text)) {
        std::fprintf(stderr, "list copy of %d units: %d units, %d lines, shortened %d\n", int(text.size()),
                     int(out.size()), int(out.count(QLatin1Char('\n'))) + 1, int(shortened));
        std::abort();
    }
}

// Loaded and posted, the text's tokens come back as tokens: posting it once
// more gives the same text, and as contents it is plain text.
void checkEditorRoundTrip(const QString& text, const QVector<qint64>* members)
{
    static ContentsEdit* first = nullptr;
    static ContentsEdit* second = nullptr;
    if (!first) {
        first = new ContentsEdit;
        first->tagSwitches = 0xFFFF;
        second = new ContentsEdit;
        second->tagSwitches = 0xFFFF;
    }
    first->SetContentsText(text, members, true);
    QVector<TagRange> tags;
    const QString posted = first->ToPostText(&tags);
    for (const TagRange& tag : qAsConst(tags)) {
        if (tag.kind < 1 || tag.kind > 3) {
            std::fprintf(stderr, "a listed tag of kind %d\n", tag.kind);
            std::abort();
        }
    }
    bool html = true;
    const QString contents = first->ToPostContents(&html, nullptr);
    if (html || contents != posted) {
        std::fprintf(stderr, "plain contents posted as %s:\n%s\n%s\n", html ? "HTML" : "other text",
                     qPrintable(posted), qPrintable(contents));
        std::abort();
    }
    second->SetContentsText(posted, members, true);
    const QString again = second->ToPostText(nullptr);
    if (again != posted) {
        std::fprintf(stderr, "posted twice differently:\n%s\n%s\n", qPrintable(posted), qPrintable(again));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), int(size - 2));
    const QVector<quint64> members
        = (data[1] & 1) ? QVector<quint64> { 1, 2, 42, 1000000007 } : QVector<quint64>();
    QString out;
    QVector<TagRange> ranges;
    switch (data[0] % 10) {
    case 0:
        MentionTokensToText(text, members, &out, &ranges);
        checkTextRanges(out, ranges);
        break;
    case 1:
        TagTokensToText(text, &out, &ranges);
        checkTextRanges(out, ranges);
        break;
    case 2:
    case 3:
        MarkupTokensToText(text, members, &out, &ranges, data[0] % 10 == 2);
        checkTextRanges(out, ranges);
        break;
    case 4:
        out = text;
        StripTagBraces(&out);
        break;
    case 7:
        checkListCopy(text, data[1] & 1);
        break;
    case 8:
    case 9: {
        QVector<qint64> list;
        for (quint64 id : members)
            list.append(qint64(id));
        checkEditorRoundTrip(text, data[0] % 10 == 8 ? nullptr : &list);
        break;
    }
    default: {
        QTextDocument document;
        document.setPlainText(text);
        if (data[0] % 10 == 5)
            ConvertTagMarkup(&document, members, &ranges);
        else
            ConvertTagTokensInDocument(&document, &ranges);
        checkDocumentRanges(document, ranges);
        break;
    }
    }
    return 0;
}

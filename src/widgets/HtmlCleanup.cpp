#include "widgets/HtmlCleanup.h"

#include "common/TraceLog.h"
#include "constants/HtmlWhitelists.h"
#include "constants/TextPatterns.h"
#include "widgets/HtmlCleanupRules.h"
#include "widgets/WebContent.h"

#include <QApplication>
#include <QRegularExpression>
#include <QThread>

namespace {

// "h[1-6]" and the like become their names.
QStringList tagNames(const QString& alternation)
{
    static const QRegularExpression range(QStringLiteral("^([a-z]*)\\[([0-9])-([0-9])\\]$"));
    QStringList names;
    for (const QString& part : alternation.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = range.match(part);
        if (!m.hasMatch()) {
            names << part;
            continue;
        }
        for (int digit = m.captured(2).toInt(); digit <= m.captured(3).toInt(); ++digit)
            names << m.captured(1) + QString::number(digit);
    }
    return names;
}

// What Qt's rich-text layout is given of a post at most. One value of some
// 20,000,000 pixels (a table's spacing, a cell's padding) makes it loop for
// ever, and so does a document taller than about 8,000,000, so a length a
// few bytes can repeat is held well below: 300 px keeps every size the
// editors write (72 pt at twice the scale) and asks for over 100 KB of
// markup to reach that height. A span widens the table's grid, whose layout
// takes time with rows times columns (row spans that overlap: with the
// span's square): 50 columns or 30 rows keep a 64 KB table of spans within
// a few seconds, as a table of plain cells of that size takes. A font's size
// is HTML's 1 to 7.
constexpr int kLengthLimit = 300;
constexpr int kColumnSpanLimit = 50;
constexpr int kRowSpanLimit = 30;
constexpr int kFontSizeLimit = 7;
// Each table around a table's content makes Qt's layout lay it out about
// twice as often: 16 empty tables one in the other took 1.3 s, 20 over 30 s,
// and 5 KB of cells in 8 took 10 s. Eight levels keep the nesting of mail
// and web page layouts; what the nesting adds beyond is held to about what
// 400,000 characters of markup take (a second here; a cell counts as 32, a
// paragraph as 8).
constexpr int kTableDepthLimit = 8;
constexpr qint64 kNestedTableBudget = 400000;
constexpr int kTableCellWeight = 32;
constexpr int kTableBlockWeight = 8;
// What the page writes out of markup stays within a few times its size
// (the tags it closes, the quotes of values, the formatting it opens again
// within the pass's budget). Past this much, whatever made it grow, the
// content is shown as its text: what the gate gives a view is never more
// than a small multiple of what it read.
constexpr qint64 kOutputGrowth = 8;
constexpr qint64 kOutputSlack = 4096;

bool withinGrowth(const QString& out, const QString& in)
{
    return out.size() <= kOutputGrowth * in.size() + kOutputSlack;
}

} // namespace

const HtmlCleanupRules& OutsideHtmlRules()
{
    static const HtmlCleanupRules r {
        tagNames(HtmlTagWhitelist),
        { QStringLiteral("script"),   QStringLiteral("iframe"),   QStringLiteral("frame"),
          QStringLiteral("frameset"), QStringLiteral("noframes"), QStringLiteral("object"),
          QStringLiteral("embed"),    QStringLiteral("applet"),   QStringLiteral("param"),
          QStringLiteral("svg"),      QStringLiteral("math"),     QStringLiteral("template"),
          QStringLiteral("form"),     QStringLiteral("input"),    QStringLiteral("button"),
          QStringLiteral("select"),   QStringLiteral("option"),   QStringLiteral("optgroup"),
          QStringLiteral("textarea"), QStringLiteral("datalist"), QStringLiteral("keygen"),
          QStringLiteral("output"),   QStringLiteral("meta"),     QStringLiteral("link"),
          QStringLiteral("base"),     QStringLiteral("title"),    QStringLiteral("xml"),
          QStringLiteral("noscript"), QStringLiteral("noembed"),  QStringLiteral("img"),
          QStringLiteral("picture"),  QStringLiteral("audio"),    QStringLiteral("video"),
          QStringLiteral("source"),   QStringLiteral("track"),    QStringLiteral("canvas") },
        HtmlAttributeWhitelist,
        { QStringLiteral("color"), QStringLiteral("face"), QStringLiteral("size") },
        HtmlStylePropertyWhitelist,
        { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto") },
        { { QStringLiteral("border"), kLengthLimit },
          { QStringLiteral("cellspacing"), kLengthLimit },
          { QStringLiteral("colspan"), kColumnSpanLimit },
          { QStringLiteral("rowspan"), kRowSpanLimit },
          { QStringLiteral("size"), kFontSizeLimit } },
        kLengthLimit,
        kTableDepthLimit,
        kNestedTableBudget,
        kTableCellWeight,
        kTableBlockWeight,
    };
    return r;
}

namespace {

const HtmlCleanupRules& rules()
{
    return OutsideHtmlRules();
}

// One element pass on the module's page; false when it could not run.
bool runElementPass(const QString& html, bool final, QString* out)
{
    // The page needs the widgets application and its thread.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        WriteTraceLog(1, QStringLiteral("CleanOutsideHtml"),
                      "[ERROR] not on the GUI thread of a widgets program");
        return false;
    }
    static const auto entry
        = reinterpret_cast<HtmlCleanupEntry>(WebContent::ModuleEntry(ZENTRO_WEB_HTML_CLEANUP));
    if (!entry) {
        WriteTraceLog(1, QStringLiteral("CleanOutsideHtml"), "[ERROR] no clean-up in the web module: %ls",
                      qUtf16Printable(WebContent::LoadError()));
        return false;
    }
    if (!entry(&rules(), &html, final, out)) {
        WriteTraceLog(1, QStringLiteral("CleanOutsideHtml"), "[ERROR] refused [final:%d, length:%d]",
                      int(final), int(html.size()));
        return false;
    }
    return true;
}

} // namespace

QString StripHtmlFormatting(const QString& html)
{
    QString out;
    return runElementPass(html, false, &out) && withinGrowth(out, html) ? out : HtmlAsEscapedText(html);
}

QString RemoveHtmlBlocks(const QString& text, const QString& start, const QString& end)
{
    const QRegularExpression open(start, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression close(end, QRegularExpression::CaseInsensitiveOption);
    // One pass: each search goes on from where the last one ended, and the
    // text is checked once (each search would check all of it again).
    const QRegularExpression::MatchOptions checked = text.isValidUtf16()
        ? QRegularExpression::DontCheckSubjectStringMatchOption
        : QRegularExpression::NoMatchOption;
    QString out;
    int copied = 0;
    QRegularExpressionMatch first = open.match(text, 0, QRegularExpression::NormalMatch, checked);
    while (first.hasMatch()) {
        const QRegularExpressionMatch last
            = close.match(text, first.capturedStart(), QRegularExpression::NormalMatch, checked);
        if (!last.hasMatch())
            break;
        out += text.midRef(copied, first.capturedStart() - copied);
        copied = last.capturedEnd();
        first = open.match(text, copied, QRegularExpression::NormalMatch, checked);
    }
    if (copied == 0)
        return text;
    out += text.midRef(copied);
    return out;
}

QString StripHtmlTags(const QString& html)
{
    static const QRegularExpression tags(HtmlTagStripPattern.arg(HtmlTagWhitelist),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = RemoveHtmlBlocks(html, QStringLiteral("<xml>"), QStringLiteral("<\\/xml>"));
    text = RemoveHtmlBlocks(text, QStringLiteral("<title>"), QStringLiteral("<\\/title>"));
    text = RemoveHtmlBlocks(text, QStringLiteral("<script"), QStringLiteral("<\\/script>"));
    return text.remove(tags);
}

QString CleanOutsideHtml(const QString& html)
{
    if (html.isEmpty())
        return QString();
    QString page;
    if (!runElementPass(html, false, &page))
        return HtmlAsEscapedText(html);
    if (!withinGrowth(page, html)) {
        WriteTraceLog(1, QStringLiteral("CleanOutsideHtml"), "[ERROR] grew past its bound [length:%d, grown:%d]",
                      int(html.size()), int(page.size()));
        return HtmlAsEscapedText(html);
    }
    QString checked;
    if (!runElementPass(StripHtmlTags(page), true, &checked) || !withinGrowth(checked, html))
        return HtmlAsEscapedText(html);
    return checked;
}

QString HtmlAsEscapedText(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    QString text = html;
    for (const char* name : { "script", "style", "title", "xml" })
        text = RemoveHtmlBlocks(text, QStringLiteral("<%1").arg(QLatin1String(name)),
                                QStringLiteral("<\\/%1>").arg(QLatin1String(name)));
    return text.remove(tag).toHtmlEscaped();
}

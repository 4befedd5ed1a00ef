#pragma once

// Outside markup whose cost to the HTML gate once grew with the square of
// its size, for the gate's test and benchmark: a style sheet in which each
// removal joins the next unsafe token, elements nested one in the other,
// a select checked at each of its options, one element with thousands of
// attributes, a block of the text pass repeated inside another, formatting
// elements the page opens again in every block, comments and elements the
// page acts on wherever they stand, the text of a field. Each at about
// `bytes` characters, beside plain markup of the same size, and each also
// behind every prefix that changes how the page reads what follows.

#include <QList>
#include <QString>
#include <QTest>

#include <functional>

struct CostlyHtml
{
    const char* name;
    std::function<QString(int bytes)> make;
    QString kept; // a text the gate's output holds
    QString gone; // and one it must not (empty: none)
    int bytes; // the size the gate's test reads it at
    // Markup of the same size without what made it costly, where plain
    // markup is not its like (blocks of one letter cost the page several
    // times what paragraphs of words do); empty: plain markup.
    std::function<QString(int bytes)> alike = {};
};

namespace costlyhtml {

// head, then unit as often as fits, then tail.
inline QString repeated(const QString& head, const QString& unit, const QString& tail, int bytes)
{
    const int count = qMax(1, (bytes - int(head.size() + tail.size())) / int(unit.size()));
    return head + unit.repeated(count) + tail;
}

// open as often as fits, the middle, close as often.
inline QString nested(const QString& open, const QString& middle, const QString& close, int bytes)
{
    const int count = qMax(1, (bytes - int(middle.size())) / int(open.size() + close.size()));
    return open.repeated(count) + middle + close.repeated(count);
}

// A style sheet of k halves around the token: removing the token joins
// the two halves nearest to it into the next one.
inline QString joinedSheet(const QString& before, const QString& token, const QString& after, int bytes)
{
    return QStringLiteral("<p>before</p><style>") + nested(before, token, after, bytes)
        + QStringLiteral("</style><p>after</p>");
}

// Distinct formatting elements (distinct as the page compares them: by
// their attributes) in half of the size, then blocks of one letter, in each
// of which the page would open them all again.
inline QString reopened(const QString& head, const QString& formatting, const QString& block, int bytes)
{
    QString open = head;
    for (int i = 0; i < qMax(1, bytes / 2 / int(formatting.size() + 4)); ++i)
        open += formatting.arg(i, 6, 16, QLatin1Char('0'));
    return repeated(open, block, QStringLiteral("<p>after</p>"), bytes);
}

// The blocks of one letter alone.
inline QString blocks(const QString& head, const QString& block, int bytes)
{
    return repeated(head, block, QStringLiteral("<p>after</p>"), bytes);
}

inline QString plain(int bytes)
{
    return repeated(QString(), QStringLiteral("<p>Plain words of a post, one line of it.</p>"), QString(),
                    bytes);
}

// What a shape's cost is weighed against.
inline QString alike(const CostlyHtml& shape, int bytes)
{
    return shape.alike ? shape.alike(bytes) : plain(bytes);
}

inline QList<CostlyHtml> shapes()
{
    const QString after = QStringLiteral("after");
    const QString deep = QStringLiteral("deep");
    return {
        { "style sheet, url(",
          [](int n) {
              return joinedSheet(QStringLiteral("u"), QStringLiteral("url()"), QStringLiteral("rl()"), n);
          },
          after, QStringLiteral("url"), 20000 },
        { "style sheet, @import",
          [](int n) {
              return joinedSheet(QStringLiteral("@i"), QStringLiteral("@import;"), QStringLiteral("mport;"),
                                 n);
          },
          after, QStringLiteral("import"), 20000 },
        { "style sheet, expression(",
          [](int n) {
              return joinedSheet(QStringLiteral("e"), QStringLiteral("expression("),
                                 QStringLiteral("xpression("), n);
          },
          after, QStringLiteral("xpression"), 20000 },
        { "style sheet, javascript:",
          [](int n) {
              return joinedSheet(QStringLiteral("j"), QStringLiteral("javascript:"),
                                 QStringLiteral("avascript:"), n);
          },
          after, QStringLiteral("avascript"), 20000 },
        { "style sheet, url( in full-width letters",
          [](int n) {
              return joinedSheet(QString::fromUtf8("\xef\xbd\x95"),
                                 QString::fromUtf8("\xef\xbd\x95\xef\xbd\x92\xef\xbd\x8c()"),
                                 QString::fromUtf8("\xef\xbd\x92\xef\xbd\x8c()"), n);
          },
          after, QString::fromUtf8("\xef\xbd\x92\xef\xbd\x8c"), 20000 },
        { "style sheet, url( with escapes",
          [](int n) {
              return joinedSheet(QStringLiteral("u"), QStringLiteral("u\\rl()"), QStringLiteral("\\rl()"), n);
          },
          after, QStringLiteral("rl("), 20000 },
        { "style sheet, url( with comments",
          [](int n) {
              return joinedSheet(QStringLiteral("u"), QStringLiteral("u/**/rl()"), QStringLiteral("r/**/l()"),
                                 n);
          },
          after, QStringLiteral("rl("), 20000 },
        { "unclosed <b>",
          [](int n) { return repeated(QString(), QStringLiteral("<b>"), QStringLiteral("deep"), n); }, deep,
          QString(), 60000 },
        { "unclosed <span>t",
          [](int n) { return repeated(QString(), QStringLiteral("<span>t"), QStringLiteral("deep"), n); },
          deep, QString(), 60000 },
        { "unclosed <font color>",
          [](int n) {
              return repeated(QString(), QStringLiteral("<font color=red>"), QStringLiteral("deep"), n);
          },
          deep, QString(), 480000 },
        { "unclosed custom elements <a-x>",
          [](int n) { return repeated(QString(), QStringLiteral("<a-x>"), QStringLiteral("deep"), n); }, deep,
          QStringLiteral("a-x"), 120000 },
        { "unclosed <div>",
          [](int n) { return repeated(QString(), QStringLiteral("<div>"), QStringLiteral("deep"), n); }, deep,
          QString(), 60000 },
        { "closed <div>",
          [](int n) {
              return nested(QStringLiteral("<div>"), QStringLiteral("deep"), QStringLiteral("</div>"), n)
                  + QStringLiteral("<p>after</p>");
          },
          after, QString(), 240000 },
        { "<select required> of selected options",
          [](int n) {
              return repeated(QStringLiteral("<select required>"), QStringLiteral("<option selected>o"),
                              QStringLiteral("</select><p>after</p>"), n);
          },
          after, QStringLiteral("option"), 200000 },
        { "<select multiple> of selected options",
          [](int n) {
              return repeated(QStringLiteral("<select multiple>"), QStringLiteral("<option selected>o"),
                              QStringLiteral("</select><p>after</p>"), n);
          },
          after, QStringLiteral("option"), 200000 },
        { "attributes on one element",
          [](int n) {
              QString html = QStringLiteral("<p class=\"kept\"");
              for (int i = 0; html.size() < n; ++i)
                  html += QStringLiteral(" data-a%1=\"v\"").arg(i);
              return html + QStringLiteral(">after</p>");
          },
          after, QStringLiteral("data-a"), 400000 },
        { "<xmp> of script blocks",
          [](int n) {
              return repeated(QStringLiteral("<xmp>"), QStringLiteral("<script></script>"),
                              QStringLiteral("</xmp><p>after</p>"), n);
          },
          after, QStringLiteral("<script"), 272000 },
        { "distinct <font color> opened again in each <p>",
          [](int n) {
              return reopened(QStringLiteral("<p>"), QStringLiteral("<font color=#%1>"), QStringLiteral("<p>x"),
                              n);
          },
          after, QString(), 72000, [](int n) { return blocks(QStringLiteral("<p>"), QStringLiteral("<p>x"), n); } },
        { "distinct <b class> opened again in each <p>",
          [](int n) {
              return reopened(QStringLiteral("<p>"), QStringLiteral("<b class=c%1>"), QStringLiteral("<p>x"), n);
          },
          after, QString(), 72000, [](int n) { return blocks(QStringLiteral("<p>"), QStringLiteral("<p>x"), n); } },
        { "distinct <font color> opened again in each </div><div>",
          [](int n) {
              return reopened(QStringLiteral("<div>"), QStringLiteral("<font color=#%1>"),
                              QStringLiteral("</div><div>x"), n);
          },
          after, QString(), 72000, [](int n) { return blocks(QStringLiteral("<div>"), QStringLiteral("</div><div>x"), n); } },
        { "distinct <i class> opened again in each <li>",
          [](int n) {
              return reopened(QStringLiteral("<ul><li>"), QStringLiteral("<i class=c%1>"), QStringLiteral("<li>x"),
                              n);
          },
          after, QString(), 72000, [](int n) { return blocks(QStringLiteral("<ul><li>"), QStringLiteral("<li>x"), n); } },
        { "36 alike <b> opened again in each <p>",
          [](int n) {
              return repeated(QStringLiteral("<p>") + QStringLiteral("<b>").repeated(36), QStringLiteral("<p>x"),
                              QStringLiteral("<p>after</p>"), n);
          },
          after, QString(), 72000, [](int n) { return blocks(QStringLiteral("<p>"), QStringLiteral("<p>x"), n); } },
        { "<link> elements",
          [](int n) {
              return repeated(QStringLiteral("<p>before</p>"), QStringLiteral("<link rel=stylesheet>"),
                              QStringLiteral("<p>after</p>"), n);
          },
          after, QStringLiteral("link"), 240000 },
        { "empty <style> elements",
          [](int n) {
              return repeated(QStringLiteral("<p>before</p>"), QStringLiteral("<style></style>"),
                              QStringLiteral("<p>after</p>"), n);
          },
          after, QString(), 240000 },
        { "text and empty comments",
          [](int n) {
              return repeated(QStringLiteral("<p>before</p>"), QStringLiteral("x<!---->"),
                              QStringLiteral("<p>after</p>"), n);
          },
          after, QStringLiteral("<!--"), 240000 },
        { "CDATA in <math><mi>",
          [](int n) {
              return repeated(QStringLiteral("<math><mi>"), QStringLiteral("<![CDATA[x]]>y"),
                              QStringLiteral("</mi></math><p>after</p>"), n);
          },
          after, QStringLiteral("CDATA"), 112000 },
        { "markup in a <textarea>",
          [](int n) {
              return repeated(QStringLiteral("<textarea>"), QStringLiteral("x<b>y</b>&amp; "),
                              QStringLiteral("</textarea><p>after</p>"), n);
          },
          after, QStringLiteral("&amp;"), 480000 },
        { "<xmp> elements",
          [](int n) {
              return repeated(QStringLiteral("<p>before</p>"), QStringLiteral("<xmp><b>x</b></xmp>"),
                              QStringLiteral("<p>after</p>"), n);
          },
          after, QStringLiteral("<xmp"), 240000,
          // The same blocks as pre elements of their markup.
          [](int n) { return blocks(QStringLiteral("<p>before</p>"), QStringLiteral("<pre><b>x</b></pre>"), n); } },
        { "<frameset> in a body",
          [](int n) {
              return repeated(QStringLiteral("<p>before</p>"), QStringLiteral("<frameset>"),
                              QStringLiteral("<b>after</b>"), n);
          },
          QStringLiteral("<b>after</b>"), QStringLiteral("frameset"), 60000 },
    };
}

// What may stand before a shape and changes how the page reads it: content
// the page reads as markup (a noembed, plug-ins being off), a table's,
// foreign content, a template's, a select's.
inline QStringList prefixes()
{
    return { QString(),
             QStringLiteral("<noembed>"),
             QStringLiteral("<table>"),
             QStringLiteral("<svg>"),
             QStringLiteral("<math>"),
             QStringLiteral("<template>"),
             QStringLiteral("<select>") };
}

// A shape behind a prefix.
inline QString make(const CostlyHtml& shape, const QString& prefix, int bytes)
{
    return prefix + shape.make(bytes - int(prefix.size()));
}

// The output keeps the shape's text behind a prefix that keeps it.
inline bool keepsText(const QString& prefix)
{
    return prefix.isEmpty() || prefix == QLatin1String("<table>");
}

// Behind svg or math the elements of raw text are foreign ones, whose
// content is markup: what the shape leaves out may show.
inline bool readsAsHtml(const QString& prefix)
{
    return prefix != QLatin1String("<svg>") && prefix != QLatin1String("<math>");
}

// The shapes as the rows of a data function: a column "shape", each one's
// index, and a column "prefix", the prefix's; with prefixed, each shape
// behind every prefix too.
inline void addShapeRows(bool prefixed = true)
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("prefix");
    const QList<CostlyHtml> all = shapes();
    const QStringList before = prefixes();
    for (int p = 0; p < (prefixed ? before.size() : 1); ++p) {
        for (int i = 0; i < all.size(); ++i) {
            const QString name = before.at(p).isEmpty()
                ? QString::fromUtf8(all.at(i).name)
                : QStringLiteral("%1 behind %2").arg(QString::fromUtf8(all.at(i).name), before.at(p));
            QTest::newRow(qPrintable(name)) << i << p;
        }
    }
}

} // namespace costlyhtml

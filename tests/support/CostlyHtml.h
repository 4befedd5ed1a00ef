#pragma once

// Outside markup whose cost to the HTML gate once grew with the square of
// its size, for the gate's test and benchmark: a style sheet in which each
// removal joins the next unsafe token, elements nested one in the other,
// a select checked at each of its options, one element with thousands of
// attributes, a block of the text pass repeated inside another. Each at
// about `bytes` characters, beside plain markup of the same size.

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

inline QString plain(int bytes)
{
    return repeated(QString(), QStringLiteral("<p>Plain words of a post, one line of it.</p>"), QString(),
                    bytes);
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
          after, QStringLiteral("script"), 272000 },
    };
}

// The shapes as the rows of a data function: a column "shape", each one's index.
inline void addShapeRows()
{
    QTest::addColumn<int>("shape");
    const QList<CostlyHtml> all = shapes();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).name) << i;
}

} // namespace costlyhtml

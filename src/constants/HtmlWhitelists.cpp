/*
 * Defines the lists of attributes, style properties and tags that rich text may keep.
 */
#include "constants/HtmlWhitelists.h"

const QStringList HtmlAttributeWhitelist { QStringLiteral("bgcolor"),     QStringLiteral("border"),
                                           QStringLiteral("cellspacing"), QStringLiteral("class"),
                                           QStringLiteral("colspan"),     QStringLiteral("href"),
                                           QStringLiteral("rowspan"),     QStringLiteral("style") };
const QStringList HtmlStylePropertyWhitelist {
    QStringLiteral("background-color"), QStringLiteral("color"),
    QStringLiteral("font-size"),        QStringLiteral("font-weight"),
    QStringLiteral("text-decoration"),  QStringLiteral("-qt-paragraph-type:empty")
};
// Short names do not admit longer ones, because the pattern demands a word boundary after the
// name: "s" matches a strike-out tag but not "script", which is stripped.
const QString HtmlTagWhitelist = QStringLiteral(
    "a|b|br|font|h[1-6]|p|s|span|strike|strong|style|table|tbody|td|tfoot|th|thead|tr|u|div");

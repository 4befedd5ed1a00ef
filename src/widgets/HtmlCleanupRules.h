#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the web pages' module keeps of outside HTML. The program passes its
// own lists, so the module (which links the web engine and Qt only) holds
// none of them.
struct HtmlCleanupRules
{
    QStringList allowedTags; // lower-case element names that stay
    QStringList droppedTags; // go together with everything inside them
    QStringList allowedAttributes; // on every element, compared without regard to case
    QStringList fontAttributes; // further ones on font elements
    QStringList styleProperties; // a declaration of one of these properties stays (case-sensitive)
    QStringList linkSchemes; // of an href that stays, lower case
    // Kept attributes that hold a number (lower-case names), each with the
    // largest value the layout is given: a larger one becomes this, a value
    // that is not a plain number goes.
    QHash<QString, int> numberAttributes;
    // The largest length, in pixels, a style gives the layout (in any unit);
    // 0 for none.
    int lengthLimit = 0;
    // Tables nested deeper than this (one in no other table is at depth 1)
    // lose their structure: the content of each of their cells stays, as a
    // div. 0 for none.
    int tableDepthLimit = 0;
    // Qt's layout lays a table's content out again for every table around
    // it, about twice per level. The work nesting adds, counted as a table's
    // own markup (without the tables inside it; each of its cells as
    // tableCellWeight characters more, each other block, a paragraph, line
    // break, division or heading, as tableBlockWeight more) times
    // 2^(depth - 1) - 1 and summed over the tables, is held to this: while
    // it is larger, the deepest tables lose their structure. 0 for none.
    qint64 nestedTableBudget = 0;
    int tableCellWeight = 0;
    int tableBlockWeight = 0;
};

// The module's element pass: parses html in a page that loads and runs
// nothing, drops the dropped elements with their content and the attributes,
// style declarations and links the rules do not keep, flattens the tables
// nested too deep or at too great a cost, and writes out the page. With
// final set it also unwraps every element the rules do not allow, checks
// that nothing else is left, and writes out only the head's style elements
// and the body's content. False (out untouched) when the page has no
// document element or, with final, the check fails.
using HtmlCleanupEntry
    = bool (*)(const HtmlCleanupRules* rules, const QString* html, bool final, QString* out);
#define ZENTRO_WEB_HTML_CLEANUP "zentro_web_clean_html"

#pragma once

#include "widgets/HtmlCleanupRules.h"

#include <QString>

// The markup as the clean-up's page is handed it: read once, as the page's
// own reader would read it, so that nothing of it costs the page more than
// its size.
// - The tags of elements that would run something of the text while the
//   page reads them are renamed (input and isindex become keygen), wherever
//   they stand.
// - A start tag keeps only the attributes the rules keep (the first of each
//   name), an end tag none: the page compares every attribute of a tag with
//   every other, and removes them one by one.
// - An option or option group inside a select is left out: the page checks
//   the whole select at each one (the select goes with its content).
// - Style sheets past the style limit are left out with their text: the
//   page goes over all it holds at each new one.
// - Comments are left out (the gate keeps none), open ones to the end, and
//   so are the base, link, meta and title elements the rules drop: the page
//   acts on them (going over all others of their kind) wherever they stand.
//   So is the text of a raw text element the rules drop (a text field's, a
//   title's, a script's, a frame's).
// - Elements open deeper than the depth limit are left out with their end
//   tags, their content kept: the page's cost for each element grows with
//   the elements open around it.
// - Formatting elements past kPageFormattingLimit on the page's list lose
//   their tags (their text stays), and those the page would open again in
//   each new block are ended once the pass's budget for them is spent (in
//   proportion to the markup's size): what the page builds stays in
//   proportion to what it reads.
// - Whatever is left out leaves the page's reading of the rest as it was:
//   a character reference before it is written closed, the foreign content
//   a left-out tag would have ended is ended, a select a left-out field
//   would have closed is closed, text on either side stays apart where the
//   page keeps it apart (in a table, after a pre). Past a frameset that
//   takes the body's place nothing is shown, and nothing is handed on.
// How the page reads each element is in PageReading.h, beside the page's
// settings that decide it.
QString MarkupForPage(const QString& html, const HtmlCleanupRules& rules);

// Elements open one in the other beyond this many lose their tags: the page
// nests no deeper than 512 itself, its html and body elements included.
constexpr int kPageDepthLimit = 510;
// Style sheets beyond this many go.
constexpr int kPageStyleLimit = 64;

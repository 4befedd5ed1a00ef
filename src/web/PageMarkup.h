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
// - Comments are left out (the gate keeps none), and so are the base,
//   link, meta and title elements the rules drop: the page acts on them
//   (going over all others of their kind) wherever they stand.
// - Elements open deeper than the depth limit are left out with their end
//   tags, their content kept: the page's cost for each element grows with
//   the elements open around it.
QString MarkupForPage(const QString& html, const HtmlCleanupRules& rules);

// Elements open one in the other beyond this many lose their tags: the page
// nests no deeper than 512 itself, its html and body elements included.
constexpr int kPageDepthLimit = 510;
// Style sheets beyond this many go.
constexpr int kPageStyleLimit = 64;

#pragma once

#include <QString>

struct HtmlCleanupRules;

// The one way HTML from outside (pasted, posted, sent by the service)
// reaches a document: its elements are cleaned on an off-screen page of the
// web pages' module that loads and runs nothing, its tags by text, and the
// result parsed and checked once more. GUI thread only.

// Elements of a dropped kind (scripts, frames, objects, forms, ...) go with
// their content; every element keeps only the allowed attributes, style
// declarations and web or mail links; links whose text is their address
// lose it. The whole page comes back. Escaped text (see HtmlAsEscapedText)
// when the module or a document is missing.
QString StripHtmlFormatting(const QString& html);
// The xml, title and script blocks, then every tag but the allowed ones,
// removed from the text; what stood between tags stays.
QString StripHtmlTags(const QString& html);
// Every block from a match of start to the next match of end (regular
// expressions, case ignored) removed; an opening match without an end
// after it ends the removal.
QString RemoveHtmlBlocks(const QString& text, const QString& start, const QString& end);
// The gate: both passes and the final parse and check. What comes out holds
// only allowed tags, attributes, declarations and link schemes, or is
// escaped text, never the input as it came; and it is never more than a
// small multiple of the input's size (past that, escaped text).
QString CleanOutsideHtml(const QString& html);
// The text of html with its tags and its script, style and title blocks
// taken out, escaped so that it reads as text.
QString HtmlAsEscapedText(const QString& html);
// What the gate keeps, as it hands it to the web module.
const HtmlCleanupRules& OutsideHtmlRules();

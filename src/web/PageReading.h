#pragma once

#include <QString>

class QWebSettings;

// How the clean-up's page reads markup: the settings of the page that change
// its reading, and what its reader and tree builder make of each HTML
// element's tag under them. The one-pass reading of the markup
// (PageMarkup) and the page are set from here, so that the two read alike.

// The page runs no scripts: a noscript element's content is markup.
constexpr bool kPageRunsScripts = false;
// The page runs no plug-ins: a noembed element's content is markup.
constexpr bool kPageRunsPlugins = false;

// The page's settings that decide how it reads markup, as above.
void ApplyPageReadingSettings(QWebSettings* settings);

// What the page makes of an HTML element's start or end tag, in body
// content (a lower-case name; 0 for an element it knows nothing of).
enum PageElementKind : unsigned {
    PageVoid = 1u << 0,
    PageRawText = 1u << 1, // its content is text up to its end tag
    PageEscapableText = 1u << 2, // the same, with character references
    PageScriptText = 1u << 3,
    PagePlainText = 1u << 4, // the rest of the markup is text
    PageClosesParagraph = 1u << 5,
    PageHeading = 1u << 6,
    PageScopeBoundary = 1u << 7,
    PageFormattingMarker = 1u << 8, // opens a level of the list of active formatting elements
    PageTablePart = 1u << 9,
    PageLeavesForeign = 1u << 10, // ends svg or math content
    PageMerged = 1u << 11, // html, head and body: never a new element
    PageSpecial = 1u << 12,
    PageFormatting = 1u << 13, // kept on the list of active formatting elements
    PageBlockEnd = 1u << 14, // its end tag closes it when in scope
    PageKeepsFormatting = 1u << 15, // its start tag does not reopen the formatting elements
    PageEndsFrameset = 1u << 16, // after its start tag a frameset no longer replaces the body
    PageHeadElement = 1u << 17, // read with the head's rules wherever it stands
    PageImpliedEnd = 1u << 18, // closed by the end of the element around it
};

unsigned PageElementKindOf(const QString& name);

// Formatting elements past this many on the page's list (after its last
// level) lose their tags: the page opens every one of them again in each
// new block, as many times as there are blocks.
constexpr int kPageFormattingLimit = 8;

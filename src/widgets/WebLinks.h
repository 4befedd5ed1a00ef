#pragma once

#include <QUrl>

// Links that leave the program's web pages (a page's new-window link, a
// banner, a web shortcut) go to the browser only when they are web
// addresses: http or https, or a bare "www." address taken as http.
// Everything else (file:, a custom scheme, mailto:) is refused, so a page
// cannot make the program open a local file or start a program.

// The web address of the text, or an empty URL when it is refused.
QUrl WebLinkUrl(const QString& text);
// Opens the web address in the browser; false when it was refused.
bool OpenWebLink(const QString& text);

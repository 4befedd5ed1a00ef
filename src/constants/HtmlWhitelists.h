#pragma once

#include <QString>
#include <QStringList>

// What of a rich text survives the clean-up of outside HTML.

// Attribute names an element may keep, compared without regard to case.
extern const QStringList HtmlAttributeWhitelist;
// A style declaration stays when it holds one of these (case-sensitive
// substrings, not parsed property names).
extern const QStringList HtmlStylePropertyWhitelist;
// The allowed tag names as one alternation, for HtmlTagStripPattern's "%0".
extern const QString HtmlTagWhitelist;

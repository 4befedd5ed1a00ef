#pragma once

#include <QString>
#include <QStringList>

// What of a rich text survives the clean-up of outside HTML.

// Attribute names an element may keep, compared without regard to case.
extern const QStringList HtmlAttributeWhitelist;
// A style declaration stays when its property is one of these, compared
// case-sensitively once comments are removed ("border-color" is not
// "color"); "-qt-paragraph-type:empty" is a whole declaration, the marker
// Qt writes on an empty paragraph.
extern const QStringList HtmlStylePropertyWhitelist;
// The allowed tag names as one alternation, for HtmlTagStripPattern's "%0".
extern const QString HtmlTagWhitelist;

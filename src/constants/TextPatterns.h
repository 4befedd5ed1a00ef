#pragma once

#include <QString>

// Patterns in QRegExp's default syntax, matched case-sensitively. Readers
// build their own expression from the text at each use.

// "@{" user id "," name "}"; the one group is the name.
extern const QString MentionMarkupPattern;
// "#{" feed number "}".
extern const QString FeedTagMarkupPattern;
// A web address from its lower-case scheme or "www." up to the first
// character an address cannot hold; Hangul syllables are allowed in it.
extern const QString UrlPattern;
// One Hangul compatibility jamo or syllable (or "|", which the class holds too).
extern const QString HangulPattern;
// One of the nine characters a Windows file name cannot hold.
extern const QString FileNameForbiddenCharsPattern;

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
// One of the 26 characters that end a mention search after "@".
extern const QString SpecialCharsPattern;
// One character that is neither a digit nor a parenthesis: a "#" word with
// none of them is a feed number.
extern const QString NonDigitPattern;
// Every tag but the start and end tags of the names put in place of "%0"
// (HtmlTagWhitelist); matched without regard to case.
extern const QString HtmlTagStripPattern;
// One of the punctuation characters of phone numbers: "-", "(", ")", "<", ">".
extern const QString PhoneNumberPunctuationPattern;
// The host of the Tarvo edition's groupware, whose file links come as chat
// messages.
extern const QString SsoFileLinkHost;
// A Tarvo file-link message, whole: a title line, the download address, a
// bracketed line and the address that opens the file for reading, both on
// SsoFileLinkHost (matched literally). Without regard to case; "." also
// matches line breaks. ReadSsoFileLink applies it line by line.
extern const QString SsoFileLinkPattern;

/*
 * Defines the text patterns, written for QRegExp, and builds the file-link pattern from the host
 * defined just before it.
 */
#include "constants/TextPatterns.h"

#include "DeploymentConfig.h"

#include <QRegExp>

const QString MentionMarkupPattern = QStringLiteral("@\\{[0-9]+,([^\\}]+)\\}");
const QString FeedTagMarkupPattern = QStringLiteral("#\\{[0-9]+\\}");
// QRegExp reads four hex digits after "\x", so \xac00 is one character; QRegularExpression would
// take only two of them.
const QString UrlPattern = QStringLiteral(
    "(http://|https://|file://|ftp://|www\\.)[0-9a-zA-Z./\\xac00-\\xd7a3\\-_:~?=#&;+%!\\{\\}\\|\\[\\],@]+");
const QString HangulPattern = QStringLiteral("[\\x3131-\\x314e|\\x314f-\\x3163|\\xac00-\\xd7a3]");
const QString FileNameForbiddenCharsPattern = QStringLiteral("[\\\\/:*?\"<>|]");
const QString SpecialCharsPattern = QStringLiteral("[~`!/\\#$%<>^&*\\()\\-=+_\\|?.,\\{\\}\\[\\]]");
const QString NonDigitPattern = QStringLiteral("[^(0-9)]");
const QString HtmlTagStripPattern = QStringLiteral("<(?!\\s*\\/?(%0)\\b)[^>]+>");
const QString PhoneNumberPunctuationPattern = QStringLiteral("[-()<>]");
// Must stay above SsoFileLinkPattern: globals of one source file are built in order, and that
// pattern reads this host.
const QString SsoFileLinkHost = QStringLiteral(ZENTRO_TARVO_SSO_HOST);
// The host escaped: its dots as any character let a look-alike host pass.
const QString SsoFileLinkPattern = QStringLiteral(".*(\\r\\n|\\r|\\n)https?://")
    + QRegExp::escape(SsoFileLinkHost)
    + QStringLiteral("/sso/fileDown_sso.jsp.*(\\r\\n|\\r|\\n)\\[.*\\](\\r\\n|\\r|\\n)https?://")
    + QRegExp::escape(SsoFileLinkHost) + QStringLiteral("/sso/fileReadOpen_sso.jsp.*");

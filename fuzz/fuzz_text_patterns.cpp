// The text patterns that run on text from outside (messages, pasted HTML,
// search words), each the way its reader uses it: the file-link reader of
// the Tarvo edition, the phone-number clean-up of the department search,
// the feed-number test of the feed search, the Hangul test of the password
// field and the tag removal of the HTML clean-up. The input is UTF-8 text;
// each must end quickly (the run's time-out is one second) and keep its
// promise.

#include "FuzzKit.h"
#include "common/SsoFileLink.h"
#include "constants/HtmlWhitelists.h"
#include "constants/TextPatterns.h"

#include <QRegExp>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: [%s]\n", what, text.toUtf8().toHex().constData());
    std::abort();
}

void checkFileLink(const QString& text)
{
    SsoFileLink link;
    if (!ReadSsoFileLink(text, &link))
        return;
    if (text.count(QLatin1Char('\n')) != 3)
        fail("link not of four lines", text);
    if (link.title.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || link.title.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        fail("link titled with an address", text);
    const QString host = QStringLiteral("://") + SsoFileLinkHost + QStringLiteral("/sso/");
    if (!link.downloadUrl.contains(host, Qt::CaseInsensitive)
        || !link.readOpenUrl.contains(host, Qt::CaseInsensitive))
        fail("link off the groupware's host", text);
    if (link.title.contains(QLatin1Char('\n')) || link.downloadUrl.contains(QLatin1Char('\n'))
        || link.readOpenUrl.contains(QLatin1Char('\n')))
        fail("line break inside a part", text);
}

void checkPhone(const QString& text)
{
    static const QRegularExpression punctuation(PhoneNumberPunctuationPattern);
    QString cleaned = text;
    cleaned.remove(punctuation);
    for (const QChar c : cleaned) {
        if (QStringLiteral("-()<>").contains(c))
            fail("punctuation left in a number", text);
    }
}

void checkFeedNumber(const QString& text)
{
    static const QRegularExpression other(NonDigitPattern);
    const bool digitsOnly = !text.contains(other);
    for (const QChar c : text) {
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('(')
            || c == QLatin1Char(')');
        if (digitsOnly && !allowed)
            fail("feed number with another character", text);
    }
}

void checkTags(const QString& text)
{
    static const QRegularExpression tags(HtmlTagStripPattern.arg(HtmlTagWhitelist),
                                         QRegularExpression::CaseInsensitiveOption);
    QString stripped = text;
    stripped.remove(tags);
    if (stripped.size() > text.size())
        fail("tag removal grew the text", text);
    // Only markup goes: text without an angle bracket stays as it is. (One
    // pass may join what is left into a new tag; the clean-up's final parse
    // deals with that, not this pattern.)
    if (!text.contains(QLatin1Char('<')) && stripped != text)
        fail("tag removal changed text without markup", text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    checkFileLink(text);
    checkPhone(text);
    checkFeedNumber(text);
    checkTags(text);
    QRegExp(HangulPattern).indexIn(text);
    return 0;
}

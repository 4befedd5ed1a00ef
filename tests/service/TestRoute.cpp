/*
 * Matches request paths against route patterns segment by segment. Both are split at '/' before
 * anything is decoded, so an encoded %2F stays inside its segment. The pattern is split once, in
 * the constructor.
 */
#include "TestRoute.h"

#include <QUrl>

namespace {

// "/a/b" -> ["a", "b"]; "/" -> [""], so "/" only matches "/".
QByteArrayList splitPath(const QByteArray& path)
{
    return path.mid(path.startsWith('/') ? 1 : 0).split('/');
}

bool isPlaceholder(const QByteArray& segment)
{
    // A bare "{}" has no name and is compared as ordinary text.
    return segment.size() > 2 && segment.startsWith('{') && segment.endsWith('}');
}

} // namespace

TestRoute::TestRoute(const QByteArray& method, const QString& pattern)
    : method(method), pattern(pattern), m_segments(splitPath(pattern.toUtf8()))
{
}

bool TestRoute::match(const QByteArray& rawPath, QHash<QString, QString>* params) const
{
    const QByteArrayList segments = splitPath(rawPath);
    QHash<QString, QString> values;
    for (int i = 0; i < m_segments.size(); ++i) {
        const QByteArray& expected = m_segments.at(i);
        const bool last = i == m_segments.size() - 1;
        // A last segment such as "{*path}" takes everything that is left: "/files/{*path}" on
        // "/files/a/b%20c" gives path = "a/b c". It needs at least one character, so "/files/"
        // does not match.
        if (last && isPlaceholder(expected) && expected.at(1) == '*') {
            const QByteArray rest = segments.mid(i).join('/');
            if (i >= segments.size() || rest.isEmpty())
                return false;
            values.insert(QString::fromUtf8(expected.mid(2, expected.size() - 3)),
                          QUrl::fromPercentEncoding(rest));
            break;
        }
        if (i >= segments.size())
            return false;
        const QByteArray& actual = segments.at(i);
        if (isPlaceholder(expected)) {
            if (actual.isEmpty())
                return false;
            values.insert(QString::fromUtf8(expected.mid(1, expected.size() - 2)),
                          QUrl::fromPercentEncoding(actual));
        } else if (expected != actual) {
            return false;
        }
        // Refuses a path longer than the pattern; a trailing slash counts as one more, empty
        // segment.
        if (last && segments.size() != m_segments.size())
            return false;
    }
    // Written only after a full match, so a route that fails leaves the caller's hash as it was.
    // Null serves callers that need just the yes or no.
    if (params)
        *params = values;
    return true;
}

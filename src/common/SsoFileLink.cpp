#include "common/SsoFileLink.h"

#include "constants/TextPatterns.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

namespace {

// SsoFileLinkPattern taken apart at its three line breaks, each piece
// anchored to one line: matched whole over a message its ".*" runs backtrack
// without bound on a long one. The line breaks are the split's.
const QVector<QRegularExpression>& linePatterns()
{
    static const QVector<QRegularExpression> patterns = [] {
        const QString host = QRegularExpression::escape(SsoFileLinkHost);
        const QRegularExpression::PatternOptions options
            = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
        QVector<QRegularExpression> out {
            QRegularExpression(QStringLiteral("\\Ahttps?://%1/sso/fileDown_sso.jsp").arg(host), options),
            QRegularExpression(QStringLiteral("\\A\\[.*\\]\\z"), options),
            QRegularExpression(QStringLiteral("\\Ahttps?://%1/sso/fileReadOpen_sso.jsp").arg(host), options),
        };
        for (QRegularExpression& re : out)
            re.optimize();
        return out;
    }();
    return patterns;
}

// A line without the carriage return of a CR LF break.
QString withoutBreak(const QString& line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.left(line.size() - 1) : line;
}

} // namespace

bool ReadSsoFileLink(const QString& content, SsoFileLink* link)
{
    // The split first: it bounds the work, and most messages fail it.
    if (content.count(QLatin1Char('\n')) != 3)
        return false;
    const QStringList lines = content.split(QLatin1Char('\n'));
    const QString first = withoutBreak(lines.at(0));
    if (first.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || first.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    const QVector<QRegularExpression>& patterns = linePatterns();
    const QString download = withoutBreak(lines.at(1));
    const QString bracket = withoutBreak(lines.at(2));
    const QString readOpen = lines.at(3);
    if (!patterns.at(0).match(download).hasMatch() || !patterns.at(1).match(bracket).hasMatch()
        || !patterns.at(2).match(readOpen).hasMatch())
        return false;
    if (link) {
        link->title = first;
        link->downloadUrl = download;
        link->readOpenUrl = readOpen;
    }
    return true;
}

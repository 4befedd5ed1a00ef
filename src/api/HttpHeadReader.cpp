/*
 * Parses an HTTP/1.x answer head piece by piece, however the network splits it. Feed() gathers
 * bytes up to a line feed and hands each full line on, first as the status line, then as headers,
 * until a blank line ends the head. An interim 1xx head starts the reading over, while a final one
 * goes through the framing check, which settles the body length before the state becomes Done.
 * Done and Failed are both final: further bytes are ignored.
 */
#include "api/HttpHeadReader.h"

#include <cstring>

namespace {

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

// Empty text is no token, which is how a header line without a colon, or starting with one, comes
// to be refused.
bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// A decimal length as sent; -1 when it is not one.
qint64 decimalLength(const QByteArray& text)
{
    // Eighteen digits at most: 999999999999999999 still fits a qint64, so the sum below cannot
    // overflow.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

// When a header is repeated, the first one sent is returned.
QByteArray HttpHeadReader::Header(const QByteArray& name) const
{
    for (const auto& header : headers_) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

// Leaving the Head state is what stops Feed(); the partial line is dropped, as nothing will
// complete it.
HttpHeadReader::State HttpHeadReader::Fail(const QString& text)
{
    state_ = Failed;
    error_ = text;
    pending_.clear();
    return state_;
}

HttpHeadReader::State HttpHeadReader::Feed(const char* data, qint64 size)
{
    while (size > 0 && state_ == Head) {
        const void* end = std::memchr(data, '\n', size_t(size));
        const qint64 take = end ? static_cast<const char*>(end) - data + 1 : size;
        // The amount added is capped at one byte over the limit, so a huge piece still trips the
        // check below without overflowing the int.
        headBytes_ += int(qMin<qint64>(take, kMaxHeadBytes + 1));
        if (headBytes_ > kMaxHeadBytes || pending_.size() + take > kMaxHeadBytes)
            return Fail(QStringLiteral("answer head too large"));
        pending_.append(data, int(take));
        data += take;
        size -= take;
        // No line feed yet: the piece stays in pending_ and the next call continues it.
        if (!end)
            break;
        QByteArray line;
        TakeLine(line);
        if (!ReadLine(line))
            return state_;
    }
    return state_;
}

void HttpHeadReader::TakeLine(QByteArray& line)
{
    line = pending_;
    pending_.clear();
    line.chop(1); // "\n"
    if (line.endsWith('\r'))
        line.chop(1);
}

bool HttpHeadReader::ReadLine(const QByteArray& line)
{
    if (!statusRead_) {
        if (line.isEmpty())
            return true; // stray blank lines before the status line
        // "HTTP/1.1 200 OK"
        const int space = line.indexOf(' ');
        const QByteArray version = line.left(space);
        const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1);
        const QByteArray code = rest.left(3);
        const qint64 status = decimalLength(code);
        // For "HTTP/1.1 200 OK" the version has 8 characters, the code is "200" and a space
        // follows it. "HTTP/1.1 2000" fails because a digit stands where the space belongs, and a
        // line without any space fails on its empty code.
        if (!version.startsWith("HTTP/1.") || version.size() != 8 || code.size() != 3 || status < 100
            || (rest.size() > 3 && rest.at(3) != ' ')) {
            Fail(QStringLiteral("malformed status line"));
            return false;
        }
        status_ = int(status);
        // The reason may be missing: mid() past the end gives an empty array.
        reason_ = rest.mid(4).trimmed();
        statusRead_ = true;
        return true;
    }
    if (line.isEmpty()) {
        if (status_ >= 100 && status_ < 200) {
            if (status_ == 101) {
                Fail(QStringLiteral("protocol switch refused"));
                return false;
            }
            // An interim answer ("100 Continue", "103 Early Hints"): the real one follows.
            statusRead_ = false;
            // The interim head's headers must not mix with those of the final answer, which also
            // gets the full byte limit for itself.
            headers_.clear();
            headBytes_ = 0;
            return true;
        }
        return CheckFraming();
    }
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // A folded line continues the previous header.
        if (headers_.isEmpty()) {
            Fail(QStringLiteral("malformed header"));
            return false;
        }
        headers_.last().second += ' ' + line.trimmed();
        return true;
    }
    // A space before the colon stays in the name and makes it fail the token test.
    const int colon = line.indexOf(':');
    const QByteArray name = colon > 0 ? line.left(colon) : QByteArray();
    if (!isToken(name)) {
        Fail(QStringLiteral("malformed header"));
        return false;
    }
    headers_.append({ name, line.mid(colon + 1).trimmed() });
    return true;
}

bool HttpHeadReader::CheckFraming()
{
    // These two statuses end at the head, whatever lengths their headers announce.
    hasBody_ = status_ != 204 && status_ != 304;
    QByteArray codings;
    qint64 length = -1;
    for (const auto& header : qAsConst(headers_)) {
        if (header.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            // Several such headers count as one comma-separated list, in the order sent.
            codings += (codings.isEmpty() ? "" : ",") + header.second;
        } else if (header.first.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Repeated lengths must agree, or the body's end is a guess.
            for (const QByteArray& item : header.second.split(',')) {
                // "10, 10" is accepted as 10, while "10, 12" or an empty item fails the answer.
                const qint64 value = decimalLength(item.trimmed());
                if (value < 0 || (length >= 0 && value != length)) {
                    Fail(QStringLiteral("malformed Content-Length"));
                    return false;
                }
                length = value;
            }
        }
    }
    if (!codings.isEmpty()) {
        const QList<QByteArray> list = codings.split(',');
        // Chunked has to come last, because only its closing chunk shows where the body ends.
        if (list.last().trimmed().compare("chunked", Qt::CaseInsensitive) != 0) {
            Fail(QStringLiteral("unsupported transfer coding"));
            return false;
        }
        length = -1; // the chunks frame the body, not a length beside them
    }
    // A length sent with a 304 is still checked for sense but not reported, since no such body
    // follows.
    length_ = hasBody_ ? length : -1;
    state_ = Done;
    return true;
}

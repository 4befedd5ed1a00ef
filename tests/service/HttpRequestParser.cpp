/*
 * Turns bytes that arrive in arbitrary pieces into TestRequest records, one at a time. parse runs
 * a state machine over m_buffer: the head, then a body of known length or a series of chunks and
 * trailers, then Done, where finish decodes path, query and form parts. A step short of bytes
 * returns NeedMore and keeps its state, so the next parse after a feed resumes there. A finished
 * request stays until takeRequest moves it out and returns the state to Head; bytes behind it wait
 * in the buffer.
 */
#include "HttpRequestParser.h"

#include <QUrl>

namespace {

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArray("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(const QByteArray& s)
{
    if (s.isEmpty())
        return false;
    for (char c : s) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// The limit of 18 digits keeps the value inside qint64, whose maximum has 19 digits, so the later
// toLongLong cannot overflow.
bool isDigits(const QByteArray& s)
{
    if (s.isEmpty() || s.size() > 18)
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Matches whole list items regardless of case: "Keep-Alive, Upgrade" has the token "keep-alive",
// but "keep-alive2" does not.
bool hasToken(const QByteArray& list, const QByteArray& token)
{
    for (const QByteArray& item : list.split(',')) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Splits `value; key=value; key="quoted; value"` into its first item and
// parameters (keys lower-cased). Quotes protect ';' and backslash escapes.
QByteArray splitParams(const QByteArray& value, QHash<QByteArray, QByteArray>* params)
{
    QByteArrayList items { QByteArray() };
    bool quoted = false;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        // Inside quotes a backslash makes the next character literal, so \" adds a quote to the
        // value instead of closing it.
        if (quoted && c == '\\' && i + 1 < value.size()) {
            items.last() += value.at(++i);
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            items.append(QByteArray());
        else
            items.last() += c;
    }
    for (int i = 1; i < items.size(); ++i) {
        // Items without a name before '=' are dropped, and a repeated key keeps its last value.
        // From `form-data; name="a;b"` comes the key name with the value a;b.
        const int eq = items.at(i).indexOf('=');
        if (eq > 0)
            params->insert(items.at(i).left(eq).trimmed().toLower(), items.at(i).mid(eq + 1).trimmed());
    }
    return items.first().trimmed();
}

// The first header of that name wins; without one the result is empty.
QByteArray headerOf(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return h.second;
    }
    return QByteArray();
}

QList<TestRequest::Part> parseMultipart(const QByteArray& body, const QByteArray& boundary)
{
    QList<TestRequest::Part> parts;
    const QByteArray delimiter = "--" + boundary;
    const QByteArray separator = "\r\n" + delimiter;
    // The first boundary may open the body with no line break before it; otherwise any text ahead
    // of it is skipped. Later boundaries need the line break, which belongs to the separator and
    // not to the part's data.
    int pos = body.startsWith(delimiter) ? 0 : body.indexOf(separator);
    if (pos < 0)
        return parts;
    pos = body.indexOf(delimiter, pos) + delimiter.size();
    // Here pos is just past a boundary, where "--" marks the closing one. A body cut off early
    // ends the loop as well, and the parts completed so far are returned.
    while (body.mid(pos, 2) != "--") {
        int lineEnd = body.indexOf('\n', pos);
        if (lineEnd < 0)
            break;
        pos = lineEnd + 1;
        TestRequest::Part part;
        for (;;) {
            lineEnd = body.indexOf('\n', pos);
            if (lineEnd < 0)
                return parts;
            QByteArray line = body.mid(pos, lineEnd - pos);
            pos = lineEnd + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                break;
            const int colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
        }
        const int end = body.indexOf(separator, pos);
        if (end < 0)
            break;
        part.data = body.mid(pos, end - pos);
        // Moves past the boundary that ended this part, to where the loop condition looks for the
        // closing "--".
        pos = end + separator.size();

        QHash<QByteArray, QByteArray> params;
        splitParams(headerOf(part.headers, "Content-Disposition"), &params);
        part.name = params.value("name");
        part.fileName = params.value("filename");
        part.contentType = headerOf(part.headers, "Content-Type");
        parts.append(part);
    }
    return parts;
}

} // namespace

void HttpRequestParser::feed(const QByteArray& data)
{
    m_buffer += data;
}

bool HttpRequestParser::takeContinueRequest()
{
    const bool pending = m_continue;
    m_continue = false;
    return pending;
}

TestRequest HttpRequestParser::takeRequest()
{
    // Only the request and the state are reset. m_buffer stays, since it may already hold the
    // start of the next request on the same connection.
    TestRequest request = std::move(m_request);
    m_request = TestRequest();
    m_state = Head;
    return request;
}

TestRequest HttpRequestParser::takeUnfinished()
{
    // Fills in path and query even though the body is incomplete. The Error state set below makes
    // every later parse return Failed.
    finish();
    TestRequest request = std::move(m_request);
    m_request = TestRequest();
    m_state = Error;
    m_keepAlive = false;
    m_buffer.clear();
    return request;
}

HttpRequestParser::Status HttpRequestParser::fail(int status)
{
    m_state = Error;
    m_errorStatus = status;
    m_keepAlive = false;
    m_buffer.clear();
    return Failed;
}

// Takes one line without its line break, accepting both CRLF and a bare LF. With no line break yet
// the buffer is left untouched, so the caller can try again after the next feed.
bool HttpRequestParser::takeLine(QByteArray* line)
{
    const int nl = m_buffer.indexOf('\n');
    if (nl < 0)
        return false;
    *line = m_buffer.left(nl);
    if (line->endsWith('\r'))
        line->chop(1);
    m_buffer.remove(0, nl + 1);
    return true;
}

void HttpRequestParser::takeBodyBytes()
{
    // Takes no more than the body or chunk still needs; what follows in the buffer belongs to the
    // next chunk or request. The result fits an int because the buffer's size does.
    const int n = int(qMin<qint64>(m_remaining, m_buffer.size()));
    if (m_sink) {
        // Only the first kSinkHeadBytes of a sink's body are stored, while all of it is counted.
        // With room for 10 more bytes and 50 arriving, 10 are kept, sinkBytes grows by 50 and all
        // 50 leave the buffer.
        const int keep = qMax(0, qMin(n, TestRequest::kSinkHeadBytes - int(m_request.body.size())));
        if (keep > 0)
            m_request.body += m_buffer.left(keep);
        m_request.sinkBytes += n;
        m_buffer.remove(0, n);
        m_remaining -= n;
        return;
    }
    if (n == m_buffer.size()) {
        m_request.body += m_buffer;
        m_buffer.clear();
    } else {
        m_request.body += m_buffer.left(n);
        m_buffer.remove(0, n);
    }
    m_remaining -= n;
}

HttpRequestParser::Status HttpRequestParser::parse()
{
    // Each pass handles one state, and a break from the switch goes straight on to the next, so a
    // request that is fully buffered is finished in a single call.
    for (;;) {
        switch (m_state) {
        case Head: {
            // Stray line breaks between requests are allowed before a request line.
            while (m_buffer.startsWith("\r\n") || m_buffer.startsWith('\n'))
                m_buffer.remove(0, m_buffer.startsWith('\n') ? 1 : 2);
            // Resume the search where the last one stopped, so a head sent a byte
            // at a time costs linear, not quadratic, time.
            const int from = qMax(0, m_scanned - 2);
            // Takes the earlier of the two terminators, since a body after the head could contain
            // the other one. The search steps back two bytes because a three-byte terminator may
            // have been split between two feeds.
            int end = -1;
            for (const char* terminator : { "\n\r\n", "\n\n" }) {
                const int at = m_buffer.indexOf(terminator, from);
                if (at >= 0 && (end < 0 || at < end))
                    end = at + int(qstrlen(terminator));
            }
            if (end < 0) {
                m_scanned = m_buffer.size();
                return m_buffer.size() > MaxHeaderBytes ? fail(431) : NeedMore;
            }
            m_scanned = 0;
            // Checked again here because an oversized head can arrive complete in one feed and
            // never pass through the check above.
            if (end > MaxHeaderBytes)
                return fail(431);
            const QByteArray head = m_buffer.left(end);
            m_buffer.remove(0, end);
            if (!parseHead(head))
                return fail(400);
            if (!startBody())
                return fail(m_errorStatus);
            break;
        }
        case Body:
            takeBodyBytes();
            if (m_remaining > 0)
                return NeedMore;
            m_state = Done;
            break;
        case ChunkSize: {
            QByteArray line;
            if (!takeLine(&line))
                return m_buffer.size() > 1024 ? fail(400) : NeedMore;
            // Anything after ';' is a chunk extension and is ignored. The size is hexadecimal, so
            // "1a" means 26 bytes; at most 15 digits make 60 bits, which fit in qint64.
            const int semicolon = line.indexOf(';');
            line = (semicolon >= 0 ? line.left(semicolon) : line).trimmed();
            bool ok = !line.isEmpty() && line.size() <= 15;
            for (char c : line)
                ok = ok && isxdigit(uchar(c));
            if (!ok)
                return fail(400);
            m_remaining = line.toLongLong(nullptr, 16);
            // Chunked bodies announce no total, so the bound is tested against what is stored plus
            // the chunk about to come, before any of it is read.
            if (!m_sink && m_request.body.size() + m_remaining > MaxBodyBytes)
                return fail(413);
            // A chunk of size zero ends the data; trailer lines follow, up to an empty one.
            m_state = m_remaining == 0 ? Trailer : ChunkData;
            break;
        }
        case ChunkData:
            takeBodyBytes();
            if (m_remaining > 0)
                return NeedMore;
            m_state = ChunkEnd;
            break;
        case ChunkEnd:
            if (m_buffer.startsWith("\r\n") || m_buffer.startsWith('\n')) {
                m_buffer.remove(0, m_buffer.startsWith('\n') ? 1 : 2);
                m_state = ChunkSize;
                break;
            }
            // A lone "\r" may be the first half of a line break still on its way, so it is not an
            // error yet.
            return m_buffer.isEmpty() || m_buffer == "\r" ? NeedMore : fail(400);
        case Trailer: {
            QByteArray line;
            if (!takeLine(&line))
                return m_trailerBytes + m_buffer.size() > MaxHeaderBytes ? fail(431) : NeedMore;
            // The 2 stands for the line break that takeLine removed. The sum bounds all trailer
            // lines together, not each one. Their content is discarded.
            m_trailerBytes += line.size() + 2;
            if (m_trailerBytes > MaxHeaderBytes)
                return fail(431);
            if (line.isEmpty())
                m_state = Done;
            break;
        }
        case Done:
            finish();
            return Ready;
        case Error:
            return Failed;
        }
    }
}

bool HttpRequestParser::parseHead(const QByteArray& head)
{
    QByteArrayList lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Exactly three items are required, so a doubled space, which splits into an extra empty item,
    // is refused.
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine.at(0)))
        return false;
    const QByteArray& version = requestLine.at(2);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return false;
    m_http11 = version == "HTTP/1.1";

    QByteArray target = requestLine.at(1);
    for (char c : target) {
        if (uchar(c) <= 0x20 || uchar(c) == 0x7f)
            return false;
    }
    // Absolute form, as a proxy client would send it: keep only the path.
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const int slash = target.indexOf('/', target.indexOf("//") + 2);
        target = slash < 0 ? QByteArray("/") : target.mid(slash);
        m_request.absoluteForm = true;
    }
    if (!target.startsWith('/') && target != "*")
        return false;
    // The fragment is cut before the query is split off, so "/a?x=1#f" gives the path "/a" and the
    // query "x=1".
    const int hash = target.indexOf('#');
    if (hash >= 0)
        target.truncate(hash);
    const int question = target.indexOf('?');
    m_request.method = requestLine.at(0);
    m_request.rawPath = question < 0 ? target : target.left(question);
    m_request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);

    for (const QByteArray& line : qAsConst(lines)) {
        if (line.isEmpty())
            continue; // the blank line that ended the head
        // Folded continuation lines are obsolete and a classic smuggling vector.
        if (line.startsWith(' ') || line.startsWith('\t'))
            return false;
        // The name must be a token right up to the colon, so "Host : a" is refused for its space.
        const int colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon)))
            return false;
        m_request.headers.append({ line.left(colon), line.mid(colon + 1).trimmed() });
    }
    return true;
}

bool HttpRequestParser::startBody()
{
    const QByteArray connection = m_request.header("Connection");
    // HTTP/1.1 connections stay open unless told to close; HTTP/1.0 connections close unless asked
    // to stay open.
    m_keepAlive = m_http11 ? !hasToken(connection, "close") : hasToken(connection, "keep-alive");

    m_remaining = 0;
    m_trailerBytes = 0;
    // The check runs once the method, path and headers are set but before the decoded path and
    // query are, so it has to use the raw ones. It must precede the size tests, from which a sink
    // is exempt.
    m_sink = m_sinkCheck && m_sinkCheck(m_request);
    if (m_sink)
        m_request.sinkBytes = 0;
    const QByteArray transferEncoding = m_request.header("Transfer-Encoding");
    if (!transferEncoding.isEmpty()) {
        // Only chunked tells where the body ends; anything else cannot be framed.
        if (transferEncoding.split(',').last().trimmed().compare("chunked", Qt::CaseInsensitive) != 0) {
            m_errorStatus = 400;
            return false;
        }
        m_state = ChunkSize;
    } else {
        QByteArray length;
        for (const auto& h : qAsConst(m_request.headers)) {
            if (qstricmp(h.first.constData(), "Content-Length") != 0)
                continue;
            // A repeated Content-Length is accepted only if its text is identical: "5" with "5"
            // passes, "5" with "6" ends in 400.
            if (!isDigits(h.second) || (!length.isEmpty() && length != h.second)) {
                m_errorStatus = 400;
                return false;
            }
            length = h.second;
        }
        // Without the header length is empty and converts to 0, so the request is complete with no
        // body.
        m_remaining = length.toLongLong();
        if (m_remaining > MaxBodyBytes && !m_sink) {
            m_errorStatus = 413;
            return false;
        }
        m_state = m_remaining > 0 ? Body : Done;
    }
    m_continue = m_http11 && m_state != Done
        && m_request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0;
    // Reserves for the announced length, but at most 16 MiB, so that a header alone cannot claim
    // the full limit; beyond that the body grows as data arrives.
    if (m_state == Body && !m_sink)
        m_request.body.reserve(int(qMin<qint64>(m_remaining, 16 * 1024 * 1024)));
    return true;
}

void HttpRequestParser::finish()
{
    // Once the whole body is in, nobody needs to be told to continue, so an unclaimed request for
    // it is dropped.
    m_continue = false;
    m_request.path = QUrl::fromPercentEncoding(m_request.rawPath);
    m_request.query = QUrlQuery(QString::fromUtf8(m_request.rawQuery));
    QHash<QByteArray, QByteArray> params;
    const QByteArray type = splitParams(m_request.header("Content-Type"), &params);
    // A sink keeps only the start of its body, so its parts are not parsed.
    if (!m_sink && type.toLower().startsWith("multipart/") && !params.value("boundary").isEmpty())
        m_request.parts = parseMultipart(m_request.body, params.value("boundary"));
}

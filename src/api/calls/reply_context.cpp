// The shared parser with its reply and client at hand, for the few readers
// that need more than the reply's body: the token readers send a presence
// update on the session they replace, and two readers take the service's
// clock from the "Date" header.

#include "api/Zentroapi.h"

#include <QNetworkReply>

namespace {

struct ParsingContext
{
    Zentroapi* client = nullptr;
    QNetworkReply* reply = nullptr;
};

// Per thread: a client parses on the thread that owns it.
thread_local ParsingContext current;

} // namespace

void Zentroapi::ParseWithContext(Zentroapi* client, QNetworkReply* reply, ApiReply* companion)
{
    // A callback may spin a nested event loop in which another reply is read:
    // the outer context comes back afterwards.
    const ParsingContext outer = current;
    current = ParsingContext { client, reply };
    StandardParser(client, reply, companion);
    current = outer;
}

Zentroapi* Zentroapi::ParsingClient()
{
    return current.client;
}

QDateTime Zentroapi::ParsingReplyDate()
{
    if (!current.reply || !current.reply->hasRawHeader("Date"))
        return QDateTime();
    return QDateTime::fromString(QString::fromLatin1(current.reply->rawHeader("Date")).trimmed(),
                                 Qt::RFC2822Date);
}

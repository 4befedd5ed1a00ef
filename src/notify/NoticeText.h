#pragma once

#include <QByteArray>
#include <QString>

struct system_notice_info;

// What the notification centre reads out of a notice before showing or
// opening it. Pure functions, safe on any thread.

// The content as a row shows it: a text of more than 1024 bytes in UTF-8
// keeps the whole characters that fit in 1024 bytes, followed by " ...".
QString ShortenNoticeContent(const QString& content);
constexpr int kNoticeContentBytes = 1024;

// A link of the service's password pages ("password/reset",
// "password/unlock", case-sensitive), which open signed on.
bool IsNoticePasswordLink(const QString& link);

// The link of the notice for the server address with this index: empty
// for an index outside its links (-1 before an address is accepted).
QString NoticeLink(const system_notice_info& notice, int serverIndex);

// The web sign-on address "base/sso/token?redirect_to=link", the token a
// path segment and the link a query value, both percent-encoded, so neither
// can add a segment or a parameter; empty for an empty base or token.
QString NoticeSsoAddress(const QString& base, const QString& token, const QString& link);

// The local date and time of a notice's creation (64-bit seconds).
QString NoticeDateText(qint64 seconds);

// The count of new notices in the service's reply to the notice-count ask
// ({"count": n}): -1 for a reply that is no JSON object; a count that is
// missing, negative, fractional or no number reads as 0, one past the
// largest int as the largest.
int ReadNoticeNewCount(const QByteArray& body);

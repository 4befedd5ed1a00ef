#pragma once

class JsonScanner;
class QJsonObject;
struct extras_info;
struct get_messages_Ret;

// The reader of a page of chat messages in its two forms: the scanner form
// get_messages_finished uses, which reads the reply's bytes without a
// QJsonDocument, and the QJsonObject form it must match, kept as the tests'
// reference.
namespace MessageReaders {

// A page of messages ("msgs"), with the request's team, room and direction.
void ReadPage(const QJsonObject& reply, get_messages_Ret* record);

// A message's "extras" from a scanner standing at its value, filled as
// Zentroapi::ParseMessageExtras fills it from the message object.
void ScanExtras(JsonScanner& s, extras_info& extras);

} // namespace MessageReaders

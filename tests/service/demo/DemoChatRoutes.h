#pragma once

#include "DemoRecords.h"

#include <QJsonObject>

class DemoService;
class DemoStore;
struct TestReply;
struct TestRequest;

// The chat calls: the room list and one room, making, joining, renaming,
// pinning, leaving and pruning rooms, a room's backup, message pages, counts,
// read ranges, search, sending and deleting messages, and the bot start.
// Every answer is what the signed-in user sees of the store.
class DemoChatRoutes
{
public:
    explicit DemoChatRoutes(DemoService& demo);
    void install();

    // The service allows this many members in one room; more is refused with 413.
    static constexpr int MaxRoomUsers = 100;
    // A message longer than this, in code points, is refused with 413.
    static constexpr int MaxMessageLength = 10000;

private:
    void installRooms();
    void installMessages();
    QJsonObject roomObject(const DemoRoom& room, qint64 user) const;
    // With wholeText a message delivered cut carries its whole text.
    QJsonObject messageObject(const DemoRoom& room, const DemoMessage& message, bool wholeText = false) const;
    // A message's "file", "extras" or "vote" member as a reader gets it.
    QJsonValue attachedPart(const QJsonValue& part) const;
    // The messages the user may see, ascending.
    static QVector<DemoMessage> visible(const DemoRoom& room, qint64 user);
    // The message of that id in an ascending list, or null.
    static const DemoMessage* find(const QVector<DemoMessage>& messages, qint64 id);

    DemoService& m_demo;
    DemoStore& m_store;
};

#pragma once

#include <QJsonObject>

#include "DemoUserStore.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <atomic>

class DemoScheduleStore;
class DemoService;
class DemoStore;

// The signed-in user's own calls: the note notification switch, favourite
// groups, link shortcuts, reminder settings, the user's calendar over the
// work items' store, and presence (a team's members and the user's own).
// Profile pictures are DemoPictureRoutes'. Made as a child of the
// DemoService, after the schedule routes, whose store it reads; it loads
// its part of the built-in seed.
class DemoUserRoutes : public QObject
{
public:
    static constexpr int MaxPresenceUsers = 200; // more in one request is refused

    explicit DemoUserRoutes(DemoService& demo);
    void install();
    // Replaces this family's data with the seed's (its part of the whole seed object).
    bool loadSeed(const QJsonObject& seed, QString* error);

    DemoUserStore& store() { return m_settings; }
    // Test switches: the reminder settings' read or write answers 500.
    void setRemindFailures(bool read, bool write);
    // Reminds the creator and the attendees of each schedule a user made of
    // the occurrence whose reminder time (the person's own lead time before
    // its start) has come, once each, with the "schedule.remind" event, as
    // their reminder settings say; a timer calls it every second.
    void remindSchedules();

private:
    void installSettings();
    void installCalendar();
    void installPresence();
    void installNews();
    bool member(qint64 user, qint64 team) const;

    DemoService& m_demo;
    DemoStore& m_store;
    DemoScheduleStore* m_items = nullptr; // null when the schedule routes are not installed
    DemoUserStore m_settings;
    std::atomic<bool> m_failRemindRead { false };
    std::atomic<bool> m_failRemindWrite { false };
    QTimer m_remindTimer;
    QSet<QString> m_reminded; // "user/schedule/start": the occurrences reminded of
};

#pragma once

#include "DemoRecords.h"

#include <QByteArray>
#include <QString>

// Reads a seed document into the store's records, and makes up large
// organisations. A seed is one JSON object (tests/service/demo/seed.json is
// the built-in one and shows every key):
//   "teams": [{ "index", "name", "invite_user", "user_statuses": [...],
//               "license": {...}, "departments": [{ "index", "name", "parent", ... }] }]
//   "users": [{ "index", "account", "name", "password", "mobile", "code",
//               "two_step", "active", "password_expired", "pc_status", ...,
//               "teams": [{ "team", "role", "message", "phone",
//                           "department", "position", "job_title"   (one entry)
//                           or "departments": [{ "department", "primary", ... }] }] }]
//   "rooms": [{ "room", "team", "roomtype", "name", "users", "left_by", "pinned_by", "read_by",
//               "messages": [{ "user", "content", "minutes_ago" }],
//               "generate": { "count", "senders", "minutes_ago", "kinds", "read": { "<user>": n } } }]
//   "colleague": { "user", "room" }, "group_writer": { "user", "room" },
//   "password_manager": { "name", "department", "position" }
// Ids are the seed's own; everything made later gets ids from the store.
class DemoSeed
{
public:
    // The seed compiled into the service.
    static QByteArray builtIn();

    // All or nothing: on a fault `error` names the place ("users[3].teams[0]:
    // team 7 is not in the seed") and `out` is left as it was.
    static bool read(const QByteArray& json, qint64 nowSecs, DemoContents* out, QString* error);

    // A further team of `colleagues` made-up members in colleagues / 20
    // departments, three levels deep, which the first user of the contents
    // joins as well. False with `error` when the count is out of range.
    static bool addOrganisation(DemoContents* contents, int colleagues, QString* error);

    static constexpr int MaxOrganisation = 100000;
    static constexpr int MaxGenerated = 1000000; // messages of one room's "generate"
};

#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QVector>

// The signed-in users' own settings in the demo service: the note
// notification switch, the favourite colleague groups, each team's link
// shortcuts and the reminder settings. Kept in the form the service sends
// them. Safe from any thread; readers get copies.
class DemoUserStore
{
public:
    // The "user_settings" part of a seed: { "<user>": { "alert": 0|1,
    // "bookmarks": [...], "direct_urls": { "<team>": [...] }, "reminds": [...] } }.
    // All or nothing; a seed without the part empties the store.
    bool load(const QJsonObject& settings, QString* error);

    bool alert(qint64 user) const; // on until switched off
    void setAlert(qint64 user, bool on);

    // Groups of {"path", "users": [{"team_idx", "user_idx"}]}, in the order stored.
    QJsonArray bookmarks(qint64 user, qint64 pathIndex) const;
    void setBookmarks(qint64 user, qint64 pathIndex, const QJsonArray& groups);

    QJsonArray directUrls(qint64 user, qint64 team) const;
    void setDirectUrls(qint64 user, qint64 team, const QJsonArray& links);

    // One entry per kind ("TO_DO", "SCHEDULE", "VOTE"), in that order.
    QJsonArray reminds(qint64 user) const;
    // Replaces the entries of the kinds given; the others stay.
    void setReminds(qint64 user, const QJsonArray& entries);

private:
    struct Settings
    {
        bool alert = true;
        QMap<qint64, QJsonArray> bookmarks; // by path index
        QMap<qint64, QJsonArray> directUrls; // by team
        QMap<QString, QJsonObject> reminds; // by kind
    };

    mutable QMutex m_mutex;
    QHash<qint64, Settings> m_users;
};

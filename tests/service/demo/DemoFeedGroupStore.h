#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class DemoEvents;
class DemoFeedStore;

// What a group feed has beyond its members and posts (which the feed store
// keeps): description, public flag, managers, shared settings and rules.
struct DemoGroupSettings
{
    QString description;
    bool ispublic = false;
    QVector<qint64> managers;
    int write = 1; // 1 all members, 2 managers only
    int remove = 2;
    int replywrite = 1;
    int replyremove = 2;
    int invite = 1;
    int alerttype = 1;
    bool freeze = false;
    QString cover; // "" none
    QVector<qint64> pins; // pinned posts, in their order
    int maxUsers = -1; // the group's own member limit; -1 the service's
    int autojoin = 0; // 0 off, 1 the whole team, 2 the lists
    QVector<qint64> departments;
    QVector<qint64> titles;
    QVector<qint64> positions;
    QSet<qint64> subscribers; // members who joined from the public directory
    QSet<qint64> autojoined; // members the batch invitation brought in
    QByteArray coverImage; // the last cover a manager sent, served at cover
};

// One user's own marks on a group.
struct DemoGroupMarks
{
    bool star = false;
    bool alertfeed = true;
    bool alertreply = true;
};

// The group-feed side of the demo service: settings, managers, each user's
// favourites and favourite folders, the public directory and membership
// changes. Membership itself lives in the feed store, so a group made or
// joined here is read there at once. Every change pushes its "feedgroup"
// event to the users it concerns. Safe from any thread.
class DemoFeedGroupStore
{
public:
    DemoFeedGroupStore(DemoFeedStore& feeds, DemoEvents& events);

    // The "feedgroups" key of a seed: {"settings": [{"feedgroup", "description",
    // "ispublic", "managers", "freeze"}], "stars": [{"user", "feedgroup"}]}.
    bool load(const QJsonObject& seed, QString* error);

    enum Result { Ok = 0, NotFound = 404, Forbidden = 403, Conflict = 409, BadRequest = 400, TooMany = 413, SizeLimit = 9 };

    // Colleagues the service will not put in a group ("invalid_users"), and
    // the most members a group may have (-1: no limit), from the seed.
    QVector<qint64> refusedUsers() const;
    int maxUsers() const;
    // The group's own limit, else the service's.
    int maxUsersOf(qint64 group) const;

    // The group as the lists (whole false) or the single group (whole true)
    // show it. A list of many groups passes the new-post counts of
    // newPostCounts, read once for all of them; without them the group's
    // own are counted.
    QJsonObject groupObject(qint64 group, qint64 user, bool whole,
                            const QHash<qint64, int>* newCounts = nullptr) const;
    // Per group, its posts by others the user may read and has not opened.
    QHash<qint64, int> newPostCounts(qint64 user) const;
    QVector<qint64> groupsOf(qint64 user, qint64 team) const;
    QVector<qint64> publicGroups(qint64 team, const QString& search) const;
    QVector<qint64> frozenOf(qint64 user, qint64 team) const;
    QVector<qint64> starredOf(qint64 user, qint64 team) const;
    QJsonObject baseObject(qint64 group) const;
    QJsonObject autojoinObject(qint64 group) const;
    QJsonArray usersArray(qint64 group) const;
    // The user's folders in order: each a name and its groups.
    QVector<QPair<QString, QVector<qint64>>> foldersOf(qint64 user) const;
    bool isMember(qint64 group, qint64 user) const;
    bool isManager(qint64 group, qint64 user) const;
    bool exists(qint64 group) const;

    // Writes; each answers Ok or the refusal's status.
    // A refusal of some of the users answers Forbidden with them in refused.
    Result create(qint64 team, qint64 user, const QString& name, const QString& description,
                  const QVector<qint64>& users, bool isPublic, qint64* id,
                  QVector<qint64>* refused = nullptr);
    Result invite(qint64 group, qint64 user, const QVector<qint64>& users,
                  QVector<qint64>* refused = nullptr);
    Result subscribe(qint64 group, qint64 user, bool on);
    Result setMarks(qint64 group, qint64 user, const QJsonObject& body);
    Result setBase(qint64 group, qint64 user, const QJsonObject& body);
    // The cover a manager sent for the group; empty when none.
    QByteArray coverImage(qint64 group) const;
    // A sent cover larger than this is refused as over the size limit.
    static constexpr int MaxCoverBytes = 4 * 1024 * 1024;
    Result setManagers(qint64 group, qint64 user, const QVector<qint64>& managers);
    Result setAutojoin(qint64 group, qint64 user, const QJsonObject& body);
    // The leave preparation: {"membertype", "needadmin", "removegroup"}.
    Result prepareLeave(qint64 group, qint64 user, QJsonObject* answer) const;
    // `users` empty: the user leaves; else a manager removes them.
    Result removeUsers(qint64 group, qint64 user, const QVector<qint64>& users);
    Result setFolders(qint64 user, const QJsonArray& starinfos);
    // Told of the users a creation or an invitation put in a group (on the
    // service's thread).
    using Invited = std::function<void(qint64 group, const QVector<qint64>& users)>;
    void setInvited(const Invited& callback) { m_invited = callback; }
    // Member and post counts for the directory's answers.
    QJsonObject counts(qint64 group) const;

private:
    QVector<qint64> membersLocked(qint64 group) const;
    void push(const QVector<qint64>& to, const QString& name, qint64 group, const QJsonObject& extra = {});

    DemoFeedStore& m_feeds;
    DemoEvents& m_events;
    mutable QMutex m_mutex;
    QMap<qint64, DemoGroupSettings> m_settings;
    QMap<QPair<qint64, qint64>, DemoGroupMarks> m_marks; // (user, group)
    QMap<qint64, QVector<QPair<QString, QVector<qint64>>>> m_folders; // per user
    QVector<qint64> m_refused;
    Invited m_invited;
    int m_maxUsers = -1;
};

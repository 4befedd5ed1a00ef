/*
 * Holds per-user settings in one hash guarded by one mutex, filled in bulk by load and then
 * changed one setting at a time. Getters look users up with value(), so an unknown user reads as a
 * default Settings and is not added; setters use operator[], which creates the user on first
 * write. Reminder entries are completed from defaultRemind both when read and when written.
 */
#include "DemoUserStore.h"

#include <QMutexLocker>

namespace {

const char* const kRemindKinds[] = { "TO_DO", "SCHEDULE", "VOTE" };

// Stands in for a kind the user has no entry for: shown, 10 minutes ahead, status "YES".
QJsonObject defaultRemind(const QString& kind)
{
    return QJsonObject { { "remindType", kind }, { "contentView", "YES" }, { "minute", 10 }, { "status", "YES" } };
}

// Returns false in all cases, so a caller can report and leave in one statement; a null error just
// drops the text.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool DemoUserStore::load(const QJsonObject& settings, QString* error)
{
    // Built aside without the lock and swapped in at the end, so a bad key halfway, such as "abc"
    // or "0", returns with the old settings still in place.
    QHash<qint64, Settings> users;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        bool ok = false;
        const qint64 user = it.key().toLongLong(&ok);
        if (!ok || user <= 0 || !it.value().isObject())
            return fail(error, QStringLiteral("user_settings: \"%1\" is no user's settings").arg(it.key()));
        const QJsonObject o = it.value().toObject();
        Settings s;
        s.alert = o.value("alert").toInt(1) == 1;
        // The seed has one plain list of groups per user; it becomes the list of path index 0, and
        // other indexes start empty.
        s.bookmarks.insert(0, o.value("bookmarks").toArray());
        const QJsonObject links = o.value("direct_urls").toObject();
        for (auto l = links.constBegin(); l != links.constEnd(); ++l)
            s.directUrls.insert(l.key().toLongLong(), l.value().toArray());
        for (const QJsonValue& r : o.value("reminds").toArray())
            s.reminds.insert(r.toObject().value("remindType").toString(), r.toObject());
        users.insert(user, s);
    }
    QMutexLocker lock(&m_mutex);
    m_users = users;
    return true;
}

bool DemoUserStore::alert(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    return m_users.value(user).alert;
}

void DemoUserStore::setAlert(qint64 user, bool on)
{
    QMutexLocker lock(&m_mutex);
    m_users[user].alert = on;
}

QJsonArray DemoUserStore::bookmarks(qint64 user, qint64 pathIndex) const
{
    QMutexLocker lock(&m_mutex);
    return m_users.value(user).bookmarks.value(pathIndex);
}

void DemoUserStore::setBookmarks(qint64 user, qint64 pathIndex, const QJsonArray& groups)
{
    QMutexLocker lock(&m_mutex);
    m_users[user].bookmarks.insert(pathIndex, groups);
}

QJsonArray DemoUserStore::directUrls(qint64 user, qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    return m_users.value(user).directUrls.value(team);
}

void DemoUserStore::setDirectUrls(qint64 user, qint64 team, const QJsonArray& links)
{
    QMutexLocker lock(&m_mutex);
    m_users[user].directUrls.insert(team, links);
}

QJsonArray DemoUserStore::reminds(qint64 user) const
{
    QMutexLocker lock(&m_mutex);
    const Settings s = m_users.value(user);
    QJsonArray out;
    // Walking the fixed list gives the order and fills gaps with defaults; an entry stored under
    // another kind is kept but not returned.
    for (const char* kind : kRemindKinds)
        out.append(s.reminds.value(QLatin1String(kind), defaultRemind(QLatin1String(kind))));
    return out;
}

void DemoUserStore::setReminds(qint64 user, const QJsonArray& entries)
{
    QMutexLocker lock(&m_mutex);
    Settings& s = m_users[user];
    for (const QJsonValue& v : entries) {
        QJsonObject e = v.toObject();
        const QString kind = e.value("remindType").toString();
        // The service keeps its own status.
        e.insert("status", s.reminds.value(kind, defaultRemind(kind)).value("status"));
        // The entry replaces the stored one whole, apart from the status carried over above. With
        // nothing stored, a "VOTE" entry of minute 30 and status "NO" is kept with minute 30 and
        // status "YES".
        s.reminds.insert(kind, e);
    }
}

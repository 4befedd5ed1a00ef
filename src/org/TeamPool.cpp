/*
 * Keeps an in-memory cache of teams, colleagues, departments, plans, presence and unread counts,
 * and fills it from the service. The data sits in one process-wide set of tables, while the pool
 * object holds the client and the running requests. After sign-in, LoadMyTeams fetches the team
 * list, then the plans and each listed team's organisation; a colleague missing later is fetched
 * on demand through a Fetch. Each request carries the session it began in, so a reply arriving
 * after ClearAll stores nothing. There is no locking, so everything is expected to run on one
 * thread.
 */
#include "org/TeamPool.h"

#include "api/Zentroapi.h"
#include "api/records/department_extra_json.h"
#include "api/records/server_records.h"
#include "api/records/user_presence_records.h"
#include "app/AppConfig.h"
#include "common/ListTexts.h"
#include "common/TraceLog.h"
#include "constants/FeatureConstants.h"
#include "customer/user_extra.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {

// The cache keys by (team, id). Lookups hash the pair itself; the key text
// of MakeKey is formed only where its order matters.
struct PoolKey
{
    quint64 team = 0;
    quint64 id = 0;
    bool operator==(const PoolKey& o) const { return team == o.team && id == o.id; }
};

// QHash and QSet find this through argument-dependent lookup, so it must stay in the namespace of
// PoolKey. Keys that compare equal must hash alike: whatever is hashed here must also take part in
// operator==.
inline uint qHash(const PoolKey& k, uint seed = 0) noexcept
{
    // Ids are small and dense: mixing the halves keeps neighbours apart.
    const quint64 mixed = (k.team * 0x9E3779B97F4A7C15ull) ^ k.id;
    return ::qHash(mixed, seed);
}

// The process-wide tables: one set per process, emptied only by ClearAll.
struct Tables
{
    std::map<quint64, team_info> teams;
    std::map<quint64, license_info> plans;
    std::map<quint64, team_unread_info> unread;
    QHash<PoolKey, department_info> departments;
    // A colleague has one record per department, told apart by organization_index, so the vector
    // holds several entries for someone who sits in several departments.
    QHash<PoolKey, QVector<user_info>> users;
    // Keyed by the user id alone: a status set through one team is also the one read through
    // another.
    QHash<quint64, int> presence;
    // The pending key set is the keys being fetched (with the fetch that asks
    // for them) and the keys fetched in this session.
    QHash<PoolKey, void*> fetching;
    // Holds every key whose request succeeded, even if no record came back, so an unknown user is
    // not requested again at every paint.
    QSet<PoolKey> fetched;
    // Serials give lists their order, since the hash tables have none. The first one handed out
    // after ClearAll is 1.
    quint32 userSerial = 0;
    quint32 departmentSerial = 0;
    quint64 session = 1; // a new one at every ClearAll
    quint64 usersRevision = 0; // a new one at every write of a colleague's record
};

// Built at first use and kept until the process ends, so the cached data outlives DestroyInstance
// and a later pool finds it again.
Tables& tables()
{
    static Tables t;
    return t;
}

user_info& emptyUser()
{
    static user_info empty;
    return empty;
}

TeamPool* theInstance = nullptr;

quint64 nextUserSerial()
{
    return ++tables().userSerial;
}

quint64 nextDepartmentSerial()
{
    return ++tables().departmentSerial;
}

// Turns the two status texts into one code. The mobile text matters only for off_line: with
// not_installed it gives 3, with installed 4. Any other combination gives 0, which SetUserStatus
// takes as nothing to store.
int presenceCode(const QString& pc, const QString& mobile)
{
    if (pc == QLatin1String("on_line"))
        return 1;
    if (pc == QLatin1String("left_seat"))
        return 2;
    if (pc == QLatin1String("on_notice"))
        return 5;
    if (pc == QLatin1String("off_line")) {
        if (mobile == QLatin1String("not_installed"))
            return 3;
        if (mobile == QLatin1String("installed"))
            return 4;
    }
    return 0;
}

} // namespace

// One request of the cache's own fetches: the keys it asks for, the painters
// to repaint and the LoadUsers callers that wait for it.
struct TeamPool::Fetch
{
    // Shared by every fetch that one LoadUsers call depends on. Each finished fetch lowers
    // remaining, and the one that brings it to 0 runs the callback, so the caller hears once
    // however many requests were involved.
    struct Waiter
    {
        int remaining = 0; // fetches still to answer
        LoadContext context;
        LoadCallback callback;
    };

    TeamPool* owner = nullptr;
    quint64 session = 0;
    QVector<PoolKey> keys;
    // Guarded pointers, because a widget may be destroyed before the reply comes; finishFetch
    // skips those that have become null.
    QVector<QPointer<QWidget>> requesters;
    std::vector<std::shared_ptr<Waiter>> waiters;
};

// The sign-in fill: the teams, then each team's organisation and the plans.
struct TeamPool::Fill
{
    TeamPool* owner = nullptr;
    quint64 session = 0;
    QElapsedTimer timer;
    // Requests not yet answered, plus the step that is still sending them. The fill ends when this
    // reaches 0.
    int outstanding = 0;
    // Turns false at the first failed step and is never set back, so done reports true only if
    // every step worked.
    bool ok = true;
    std::function<void(bool)> done;
    QString name; // the function named in its log lines
};

TeamPool* TeamPool::instance()
{
    if (!theInstance)
        theInstance = new TeamPool;
    return theInstance;
}

// Leaves the tables as they are; ClearAll is what empties them. The pointer is reset so that the
// next instance() call builds a new pool.
void TeamPool::DestroyInstance()
{
    delete theInstance;
    theInstance = nullptr;
}

TeamPool::TeamPool() : client_(new Zentroapi)
{
    emptyUser().name = MissingNamePlaceholder;
}

TeamPool::~TeamPool()
{
    // No reply reaches a fetch once the client is gone; its keys must not stay pending.
    delete client_;
    // The tables outlive this object while its fetches do not. A key left in fetching would point
    // to a destroyed Fetch, which a later GetUser or LoadUsers would cast and use.
    Tables& t = tables();
    for (const auto& fetch : fetches_) {
        for (const PoolKey& key : fetch->keys) {
            auto it = t.fetching.find(key);
            // After a ClearAll the same key may have been asked for again by another fetch, so
            // only an entry that still points to this one is removed.
            if (it != t.fetching.end() && it.value() == fetch.get())
                t.fetching.erase(it);
        }
    }
}

// Empties the cache but leaves running requests in fetches_ and fills_, because their replies
// still carry pointers to them. Raising the session makes those replies store nothing when they
// arrive.
void TeamPool::ClearAll()
{
    Tables& t = tables();
    t.teams.clear();
    t.unread.clear();
    t.plans.clear();
    t.departments.clear();
    t.users.clear();
    // The revision is raised, not reset, so a reader that remembered an earlier value sees a
    // change.
    ++t.usersRevision;
    t.presence.clear();
    t.fetching.clear();
    t.fetched.clear();
    t.userSerial = 0;
    t.departmentSerial = 0;
    ++t.session;
    WriteTraceLog(2, QStringLiteral("TeamPool::ClearAll"), "session:%llu, fetches:%d", t.session,
                  int(fetches_.size()));
}

bool TeamPool::IsPrimaryRecord(const user_info& user)
{
    return user.is_primary;
}

bool TeamPool::IsDepartmentRecord(const user_info& user, quint64 department)
{
    return quint64(user.organization_index) == department;
}

QString TeamPool::MakeKey(quint64 first, quint64 second)
{
    return QStringLiteral("%1|%2").arg(first).arg(second);
}

// ---------------------------------------------------------------- colleagues

const user_info* TeamPool::FindUser(quint64 team, quint64 user, quint64 orgIndex) const
{
    // With orgIndex 0 a lone record is returned whatever its department, otherwise the primary
    // one. If none is primary, the last loop looks for a record whose organization_index is itself
    // 0. For records in departments 5 and 9 with 9 primary, orgIndex 0 gives 9, 5 gives 5 and 7
    // gives null. The pointer leads into the table, so use it before the next write to the users.
    const Tables& t = tables();
    const auto it = t.users.constFind(PoolKey { team, user });
    if (it == t.users.constEnd())
        return nullptr;
    const QVector<user_info>& records = it.value();
    if (orgIndex == 0) {
        if (records.size() == 1)
            return &records.front();
        for (const user_info& u : records) {
            if (IsPrimaryRecord(u))
                return &u;
        }
    }
    for (const user_info& u : records) {
        if (IsDepartmentRecord(u, orgIndex))
            return &u;
    }
    return nullptr;
}

// Never blocks: on a miss it returns the placeholder at once and asks the service, and the
// requester is repainted when the record arrives. Without a requester it only looks up. The
// reference may lead into the cache, so do not keep it across a write.
const user_info& TeamPool::GetUser(quint64 team, quint64 user, quint64 orgIndex, QWidget* requester)
{
    if (team == 0 || user == 0)
        return emptyUser();
    if (const user_info* found = FindUser(team, user, orgIndex))
        return *found;
    if (!requester)
        return emptyUser();
    Tables& t = tables();
    const PoolKey key { team, user };
    // Already answered in this session, so the record either does not exist or does not match
    // orgIndex. Asking again would lead to a repaint, a new miss and another request without end.
    if (t.fetched.contains(key))
        return emptyUser();
    if (void* running = t.fetching.value(key)) {
        // Every painter that waits for the user is repainted with it.
        auto* fetch = static_cast<Fetch*>(running);
        if (!fetch->requesters.contains(requester))
            fetch->requesters.append(requester);
        return emptyUser();
    }
    Fetch* fetch = newFetch();
    fetch->keys.append(key);
    fetch->requesters.append(requester);
    // The key is registered before sending, so further paints of the same user join this fetch
    // instead of starting their own.
    t.fetching.insert(key, fetch);
    get_user_team_Arg arg;
    arg.teamIndex = qint64(team);
    arg.userIndex = qint64(user);
    arg.departmentIndex = qint64(orgIndex);
    arg.requester = requester;
    if (!client_->get_user_team(arg, fetch, &TeamPool::OnUserTeam)) {
        WriteTraceLog(1, QStringLiteral("TeamPool::GetUser"), "[ERROR] not sent (team:%llu, user:%llu)", team,
                      user);
        // Removes the key from fetching without adding it to fetched, so the next paint may try
        // again. The fetch is destroyed by this call.
        finishFetch(fetch, false, false);
    }
    return emptyUser();
}

QString TeamPool::GetUserName(quint64 team, quint64 user) const
{
    const user_info* u = FindUser(team, user, 0);
    return u ? u->name : MissingNamePlaceholder;
}

// Appends to the list and then sorts all of it, so entries the caller already had there are
// ordered by serial too. A colleague appears once for each department record.
void TeamPool::GetUsers(quint64 team, QVector<user_info>& list) const
{
    for (const QVector<user_info>& records : tables().users) {
        for (const user_info& u : records) {
            if (quint64(u.teamIndex) == team)
                list.append(u);
        }
    }
    // Serials are distinct, so the table's own order does not show.
    std::sort(list.begin(), list.end(), [](const user_info& a, const user_info& b) {
        return quint64(a.insertSerial) < quint64(b.insertSerial);
    });
}

// Returns 0 when nobody matches. Keys compare as text, not as numbers: if users 5 and 12 of team
// 10 share an account, "10|5" sorts after "10|12", so 5 is returned. This makes the result
// independent of hash order.
quint64 TeamPool::FindUserIdByAccount(quint64 team, const QString& account) const
{
    // The match whose key text sorts last wins.
    QString bestKey;
    quint64 best = 0;
    const Tables& t = tables();
    for (auto it = t.users.constBegin(); it != t.users.constEnd(); ++it) {
        for (const user_info& u : it.value()) {
            if (quint64(u.teamIndex) != team || u.account != account)
                continue;
            const QString key = MakeKey(it.key().team, it.key().id);
            if (best == 0 || bestKey < key) {
                bestKey = key;
                best = quint64(u.index);
            }
            // The other records of this entry share the same key text, so they could not change
            // the outcome.
            break;
        }
    }
    return best;
}

// Usable as a sort predicate: known users come first by name, unknown ones follow by id. Two users
// with equal names are equivalent, as neither is less than the other.
bool TeamPool::UserNameLessThan(quint64 team, quint64 a, quint64 b) const
{
    const user_info* ua = FindUser(team, a, 0);
    const user_info* ub = FindUser(team, b, 0);
    if (ua && ub)
        return ua->name < ub->name;
    if (ua)
        return true;
    if (ub)
        return false;
    return a < b;
}

QString TeamPool::GetUserNames(quint64 team, const QVector<quint64>& ids, int max) const
{
    QStringList names;
    bool more = false;
    int count = 0;
    for (quint64 id : ids) {
        const user_info* u = FindUser(team, id, 0);
        // Unknown and nameless users are passed over before counting, so they neither use up max
        // nor cause the dots.
        if (!u || u->name.isEmpty())
            continue;
        // The count goes one past max to learn that something was left out. With max 2 and three
        // known names, two are listed and the dots follow; with exactly two there are no dots.
        if (++count > max) {
            more = true;
            break;
        }
        names.append(u->name);
    }
    QString text = ListText(names);
    if (more)
        text += QStringLiteral("...");
    return text;
}

// Adds the record, or replaces the one for the same department. The caller's record is changed
// too: it receives its serial and, if its own account is empty, the stored one. Records without an
// id or a name are ignored.
void TeamPool::AddUser(user_info& user)
{
    if (user.index == 0 || user.name.isEmpty())
        return;
    user.ClearNonEmailAccount();
    ++tables().usersRevision;
    ParseUserExtraFlags(user, user.extra);
    QVector<user_info>& records = tables().users[PoolKey { quint64(user.teamIndex), quint64(user.index) }];
    for (user_info& stored : records) {
        if (!IsDepartmentRecord(stored, quint64(user.organization_index)))
            continue;
        // A replaced record keeps its serial, so an update does not move the colleague in lists
        // sorted by it.
        user.insertSerial = stored.insertSerial;
        if (user.account.isEmpty())
            user.account = stored.account;
        stored = user;
        return;
    }
    user.insertSerial = qint64(nextUserSerial());
    records.append(user);
}

// AddUser for a record the caller no longer needs.
void TeamPool::addUser(user_info&& user)
{
    // Must follow the same rules as AddUser; the difference is that the record is moved into the
    // table, so the caller may not read it afterwards.
    if (user.index == 0 || user.name.isEmpty())
        return;
    user.ClearNonEmailAccount();
    ++tables().usersRevision;
    ParseUserExtraFlags(user, user.extra);
    QVector<user_info>& records = tables().users[PoolKey { quint64(user.teamIndex), quint64(user.index) }];
    for (user_info& stored : records) {
        if (!IsDepartmentRecord(stored, quint64(user.organization_index)))
            continue;
        // The serial and the account have to be taken from the stored record before the move below
        // overwrites it.
        user.insertSerial = stored.insertSerial;
        if (user.account.isEmpty())
            user.account = stored.account;
        stored = std::move(user);
        return;
    }
    user.insertSerial = qint64(nextUserSerial());
    records.append(std::move(user));
}

quint64 TeamPool::UsersRevision() const
{
    return tables().usersRevision;
}

// Gives the listed records new serials in the order of the list, which moves them behind all
// others in GetUsers. Only the record of the listed department is renumbered, and users not in the
// cache are skipped.
void TeamPool::TouchUsers(quint64 team, const QVector<user_info>& users)
{
    if (team == 0)
        return;
    Tables& t = tables();
    for (const user_info& listed : users) {
        auto it = t.users.find(PoolKey { team, quint64(listed.index) });
        if (it == t.users.end())
            continue;
        for (user_info& stored : it.value()) {
            if (IsDepartmentRecord(stored, quint64(listed.organization_index))) {
                stored.insertSerial = qint64(nextUserSerial());
                break;
            }
        }
    }
}

// Asks in one request for the ids that are neither cached, nor fetched, nor under way, and runs
// the callback when everything it depends on has finished. For ids 5, 6 and 7 with 5 cached and 6
// under way, only 7 is requested and the callback waits for two fetches. With team 0 it returns
// without a callback.
void TeamPool::LoadUsers(quint64 team, const QVector<quint64>& ids, LoadContext& context,
                         const LoadCallback& callback)
{
    if (team == 0)
        return;
    Tables& t = tables();
    Fetch* fetch = newFetch();
    QVector<qint64> wanted;
    std::vector<Fetch*> running; // earlier fetches this call waits for
    for (quint64 id : ids) {
        if (id == 0 || FindUser(team, id, 0))
            continue;
        const PoolKey key { team, id };
        if (t.fetched.contains(key))
            continue;
        if (void* other = t.fetching.value(key)) {
            auto* f = static_cast<Fetch*>(other);
            // An id listed twice finds this very fetch the second time, which must not count as an
            // earlier one. Each earlier fetch is kept once, as it lowers the waiter's count only
            // once.
            if (f != fetch && std::find(running.begin(), running.end(), f) == running.end())
                running.push_back(f);
            continue;
        }
        t.fetching.insert(key, fetch);
        fetch->keys.append(key);
        wanted.append(qint64(id));
    }
    auto waiter = std::make_shared<Fetch::Waiter>();
    waiter->context = context;
    waiter->callback = callback;
    for (Fetch* f : running) {
        f->waiters.push_back(waiter);
        ++waiter->remaining;
    }
    // Nothing to request, so the empty fetch is dropped again. If no earlier fetch is awaited
    // either, the callback runs right here, before LoadUsers returns; callers must be ready for
    // that.
    if (wanted.isEmpty()) {
        finishFetch(fetch, true, false);
        if (waiter->remaining == 0 && waiter->context.receiver && waiter->callback)
            waiter->callback(waiter->context);
        return;
    }
    // The waiter joins its own fetch before sending, so a request that cannot be sent also counts
    // down through finishFetch and the caller is still told.
    fetch->waiters.push_back(waiter);
    ++waiter->remaining;
    post_team_users_summay_Arg arg;
    arg.teamIndex = qint64(team);
    arg.users = wanted;
    arg.callbackArgs = context;
    arg.callback = callback;
    if (!client_->post_team_users_summay(arg, fetch, &TeamPool::OnUsersSummary)) {
        WriteTraceLog(1, QStringLiteral("TeamPool::LoadUsers"), "[ERROR] not sent (team:%llu, users:%d)",
                      team, int(wanted.size()));
        finishFetch(fetch, false, false);
    }
}

// The pool owns the fetch through fetches_, and the returned pointer stays valid until finishFetch
// erases it. Because unique_ptr holds it, growth of the vector does not move the object.
TeamPool::Fetch* TeamPool::newFetch()
{
    auto fetch = std::make_unique<Fetch>();
    fetch->owner = this;
    fetch->session = tables().session;
    fetches_.push_back(std::move(fetch));
    return fetches_.back().get();
}

// The one way a fetch ends, whether it was answered, failed, was not sent or belongs to an older
// session. It settles the keys, repaints, counts down the waiters and destroys the fetch, so
// callers must not touch the pointer afterwards.
void TeamPool::finishFetch(Fetch* fetch, bool ok, bool repaint)
{
    Tables& t = tables();
    // A fetch from before ClearAll leaves the key tables alone, since they now describe the new
    // session.
    const bool current = fetch->session == t.session;
    if (current) {
        for (const PoolKey& key : fetch->keys) {
            auto it = t.fetching.find(key);
            if (it != t.fetching.end() && it.value() == fetch)
                t.fetching.erase(it);
            // A failed key may be asked for again; a fetched one is not, also
            // when the service did not know the user.
            if (ok)
                t.fetched.insert(key);
        }
    }
    if (current && ok && repaint) {
        for (const QPointer<QWidget>& w : fetch->requesters) {
            if (w)
                w->update();
        }
    }
    // Waiters are counted down after failures as well, so a callback means that the requests are
    // over, not that the users were loaded. They are collected here because the fetch that lists
    // them is erased before they run.
    std::vector<std::shared_ptr<Fetch::Waiter>> ready;
    for (const auto& w : fetch->waiters) {
        if (--w->remaining == 0)
            ready.push_back(w);
    }
    const auto it = std::find_if(fetches_.begin(), fetches_.end(),
                                 [fetch](const std::unique_ptr<Fetch>& f) { return f.get() == fetch; });
    if (it != fetches_.end())
        fetches_.erase(it);
    // Last: a callback may call the cache again.
    for (const auto& w : ready) {
        if (w->context.receiver && w->callback)
            w->callback(w->context);
    }
}

void TeamPool::OnUserTeam(void* data, get_user_team_Ret* reply)
{
    auto* fetch = static_cast<Fetch*>(data);
    TeamPool* self = fetch->owner;
    const quint64 team = quint64(reply->arg.teamIndex);
    const quint64 user = quint64(reply->arg.userIndex);
    if (fetch->session != tables().session) {
        WriteTraceLog(2, QStringLiteral("TeamPool::OnUserTeam"),
                      "dropped: older session (team:%llu, user:%llu)", team, user);
        self->finishFetch(fetch, false, false);
        return;
    }
    if (reply->result != 0) {
        WriteTraceLog(1, QStringLiteral("TeamPool::OnUserTeam"), "[ERROR] result:%d (team:%llu, user:%llu)",
                      reply->result, team, user);
        self->finishFetch(fetch, false, false);
        return;
    }
    // The team comes from the request, so the record lands under the key that was asked for. The
    // status texts are copied first because the record is moved into the cache before they are
    // used.
    user_info record = reply->userInfo;
    record.teamIndex = qint64(team);
    const QString pc = record.pc_status;
    const QString mobile = record.mobile_status;
    self->addUser(std::move(record));
    self->SetUserStatus(team, user, pc, mobile);
    self->finishFetch(fetch, true, true);
}

void TeamPool::OnUsersSummary(void* data, post_team_users_summay_Ret* reply)
{
    auto* fetch = static_cast<Fetch*>(data);
    TeamPool* self = fetch->owner;
    // Taken once, before finishFetch destroys the fetch whose session it reads.
    const bool current = fetch->session == tables().session;
    if (current && reply->result == 0) {
        for (user_info& u : reply->users) {
            u.teamIndex = reply->arg.teamIndex;
            self->addUser(std::move(u));
        }
    } else {
        WriteTraceLog(1, QStringLiteral("TeamPool::OnUsersSummary"), "nothing stored (result:%d, current:%d)",
                      reply->result, int(current));
    }
    self->finishFetch(fetch, current && reply->result == 0, false);
}

int TeamPool::PendingFetchCount() const
{
    // Counts requests from before a ClearAll too, until their replies arrive. A whole fill counts
    // as one, however many requests it has sent.
    return int(fetches_.size() + fills_.size());
}

// ---------------------------------------------------------------- teams

void TeamPool::AddTeam(const team_info& team)
{
    tables().teams[quint64(team.index)] = team;
}

void TeamPool::RemoveTeam(quint64 team)
{
    // Only the team entry goes; records in the other tables stay. From then on SetUserStatus and
    // SetTeamOrganization ignore the team.
    tables().teams.erase(team);
}

// Together with GetRemovedTeams this compares a listing with the cache without changing it. With
// teams 2 and 3 cached and 1 and 2 listed, this one appends 1 and the other appends 3.
void TeamPool::GetAddedTeams(const QVector<team_info>& listed, QVector<quint64>& added) const
{
    for (const team_info& team : listed) {
        if (!HasTeam(quint64(team.index)))
            added.append(quint64(team.index));
    }
}

void TeamPool::GetRemovedTeams(const QVector<team_info>& listed, QVector<quint64>& removed) const
{
    QSet<quint64> ids;
    for (const team_info& team : listed)
        ids.insert(quint64(team.index));
    for (const auto& entry : tables().teams) {
        if (!ids.contains(entry.first))
            removed.append(entry.first);
    }
}

bool TeamPool::HasTeam(quint64 team) const
{
    return tables().teams.count(team) != 0;
}

bool TeamPool::HasTeams() const
{
    return !tables().teams.empty();
}

int TeamPool::GetTeamCount() const
{
    return int(tables().teams.size());
}

// Returns null for an unknown team. The pointer leads into the map, where it survives changes to
// other teams but not RemoveTeam for this one or ClearAll.
team_info* TeamPool::GetTeam(quint64 team)
{
    auto& teams = tables().teams;
    const auto it = teams.find(team);
    return it == teams.end() ? nullptr : &it->second;
}

QString TeamPool::GetTeamName(quint64 team) const
{
    const auto& teams = tables().teams;
    const auto it = teams.find(team);
    return it == teams.end() ? MissingNamePlaceholder : it->second.name;
}

void TeamPool::GetTeams(QVector<team_info>& list) const
{
    for (const auto& entry : tables().teams)
        list.append(entry.second);
    const AppConfig* config = AppConfig::instance();
    // Both sorts are stable and the map is walked by id, so with an initially empty list teams of
    // the same name stay in id order.
    if (config && config->customType == 3) {
        std::stable_sort(list.begin(), list.end(), [](const team_info& a, const team_info& b) {
            return quint64(a.index) < quint64(b.index);
        });
    } else {
        std::stable_sort(list.begin(), list.end(),
                         [](const team_info& a, const team_info& b) { return a.name < b.name; });
    }
}

void TeamPool::SetTeamPlan(const license_info& plan)
{
    tables().plans[quint64(plan.team_index)] = plan;
}

license_info TeamPool::GetTeamPlan(quint64 team) const
{
    const auto& plans = tables().plans;
    const auto it = plans.find(team);
    return it == plans.end() ? license_info() : it->second;
}

// A team without a stored plan is judged by a default license_info, as GetTeamPlan returns one in
// that case.
bool TeamPool::IsNonPremiumTeam(quint64 team) const
{
    return GetTeamPlan(team).license_type != QLatin1String("premium");
}

// ---------------------------------------------------------------- unread counts

namespace {
// The member pointer picks the counter, so one lookup serves all six kinds. Reading an unknown
// team gives 0 and creates no entry.
int unreadOf(quint64 team, int team_unread_info::*counter)
{
    const auto& unread = tables().unread;
    const auto it = unread.find(team);
    return it == unread.end() ? 0 : it->second.*counter;
}

void setUnread(quint64 team, int team_unread_info::*counter, int count)
{
    // Creates the entry on the first write for a team; its other counters then hold their
    // defaults.
    tables().unread[team].*counter = count;
}
} // namespace

int TeamPool::GetRoomUnreadCount(quint64 team) const
{
    return unreadOf(team, &team_unread_info::room);
}
int TeamPool::GetInformFeedUnreadCount(quint64 team) const
{
    return unreadOf(team, &team_unread_info::informFeed);
}
int TeamPool::GetNoteUnreadCount(quint64 team) const
{
    return unreadOf(team, &team_unread_info::note);
}
int TeamPool::GetVoteUnreadCount(quint64 team) const
{
    return unreadOf(team, &team_unread_info::vote);
}
int TeamPool::GetTodoUnreadCount(quint64 team) const
{
    return unreadOf(team, &team_unread_info::todo);
}
int TeamPool::GetScheduleUnreadCount(quint64 team) const
{
    return unreadOf(team, &team_unread_info::schedule);
}
void TeamPool::SetRoomUnreadCount(quint64 team, int count)
{
    setUnread(team, &team_unread_info::room, count);
}
void TeamPool::SetInformFeedUnreadCount(quint64 team, int count)
{
    setUnread(team, &team_unread_info::informFeed, count);
}
void TeamPool::SetNoteUnreadCount(quint64 team, int count)
{
    setUnread(team, &team_unread_info::note, count);
}
void TeamPool::SetVoteUnreadCount(quint64 team, int count)
{
    setUnread(team, &team_unread_info::vote, count);
}
void TeamPool::SetTodoUnreadCount(quint64 team, int count)
{
    setUnread(team, &team_unread_info::todo, count);
}
void TeamPool::SetScheduleUnreadCount(quint64 team, int count)
{
    setUnread(team, &team_unread_info::schedule, count);
}

int TeamPool::GetTeamUnreadTotal(quint64 team) const
{
    const auto& unread = tables().unread;
    const auto it = unread.find(team);
    return it == unread.end() ? 0 : it->second.Total();
}

// ---------------------------------------------------------------- departments

void TeamPool::AddDepartment(department_info& department)
{
    // A department already cached is replaced in place and keeps its serial, so its position in
    // GetDepartments does not change. The flags are parsed before the copy, so both the stored
    // record and the caller's hold them.
    if (department.index == 0)
        return;
    ParseDepartmentExtraJson(department.extraFlags, department.extra);
    Tables& t = tables();
    const PoolKey key { quint64(department.teamIndex), quint64(department.index) };
    const auto it = t.departments.find(key);
    if (it != t.departments.end()) {
        department.insertSerial = it.value().insertSerial;
        it.value() = department;
        return;
    }
    department.insertSerial = qint64(nextDepartmentSerial());
    t.departments.insert(key, department);
}

// Moves the listed departments behind the others, in list order. With A, B and C at serials 1, 2
// and 3, touching C and then A gives them 4 and 5, and the order becomes B, C, A.
void TeamPool::TouchDepartments(quint64 team, const QVector<department_info>& departments)
{
    if (team == 0)
        return;
    Tables& t = tables();
    for (const department_info& listed : departments) {
        const auto it = t.departments.find(PoolKey { team, quint64(listed.index) });
        if (it != t.departments.end())
            it.value().insertSerial = qint64(nextDepartmentSerial());
    }
}

void TeamPool::SetTeamOrganization(quint64 team, const QString& name, QVector<user_info> users,
                                   QVector<department_info> departments)
{
    // Does nothing for a team that is not cached, so the team has to be added first, as OnMyTeams
    // does.
    team_info* stored = GetTeam(team);
    if (!stored)
        return;
    stored->name = name;
    Tables& t = tables();
    // An upper bound taken once, to avoid repeated rehashing while a large organisation is added.
    t.users.reserve(t.users.size() + users.size());
    // Everything in a team's organisation belongs to that team, whatever the reader set.
    for (user_info& u : users) {
        u.teamIndex = qint64(team);
        addUser(std::move(u));
    }
    // The team's departments are replaced as a whole: the ones missing from the new list vanish,
    // and the rest get new serials in reply order. Users, in contrast, are merged into those
    // already stored.
    for (auto it = t.departments.begin(); it != t.departments.end();) {
        if (quint64(it.value().teamIndex) == team)
            it = t.departments.erase(it);
        else
            ++it;
    }
    t.departments.reserve(t.departments.size() + departments.size());
    for (department_info& d : departments) {
        d.teamIndex = qint64(team);
        if (d.index == 0)
            continue;
        ParseDepartmentExtraJson(d.extraFlags, d.extra);
        const PoolKey key { quint64(d.teamIndex), quint64(d.index) };
        auto it = t.departments.find(key);
        if (it != t.departments.end()) {
            // A department listed twice keeps its first serial, as AddDepartment does.
            d.insertSerial = it.value().insertSerial;
            it.value() = std::move(d);
        } else {
            d.insertSerial = qint64(nextDepartmentSerial());
            t.departments.insert(key, std::move(d));
        }
    }
}

// The pointer leads into the table and must not be kept across a change to the departments;
// SetTeamOrganization erases and reinserts them.
const department_info* TeamPool::GetDepartment(quint64 team, quint64 department) const
{
    const Tables& t = tables();
    const auto it = t.departments.constFind(PoolKey { team, department });
    return it == t.departments.constEnd() ? nullptr : &it.value();
}

QString TeamPool::GetDepartmentName(quint64 team, quint64 department) const
{
    const department_info* d = GetDepartment(team, department);
    return d ? d->name : MissingNamePlaceholder;
}

QString TeamPool::GetTeamOrDepartmentName(quint64 team, quint64 department) const
{
    return department != 0 ? GetDepartmentName(team, department) : GetTeamName(team);
}

void TeamPool::GetDepartments(quint64 team, QVector<department_info>& list) const
{
    for (const department_info& d : tables().departments) {
        if (quint64(d.teamIndex) == team)
            list.append(d);
    }
    std::sort(list.begin(), list.end(), [](const department_info& a, const department_info& b) {
        return quint64(a.insertSerial) < quint64(b.insertSerial);
    });
}

// Walks from the department up to the root and puts each name in front. If 7 "Sales" lies under 3
// "Asia" and 3 has parent 0, the result is Asia, Sales. An unknown department gives an empty list.
QStringList TeamPool::GetDepartmentPath(quint64 team, quint64 department) const
{
    QStringList path;
    const department_info* d = GetDepartment(team, department);
    if (!d)
        return path;
    // Parent ids come from the service: a cycle ends the walk at the first repeat.
    QSet<quint64> visited { department };
    path.prepend(d->name);
    while (d->parent != 0) {
        const quint64 parent = quint64(d->parent);
        if (visited.contains(parent))
            break;
        const department_info* up = GetDepartment(team, parent);
        // A parent that is not cached ends the walk, and the part of the path found so far is
        // returned.
        if (!up)
            break;
        visited.insert(parent);
        path.prepend(up->name);
        d = up;
    }
    return path;
}

QString TeamPool::GetDepartmentPathText(quint64 team, quint64 department) const
{
    return GetDepartmentPath(team, department).join(QStringLiteral(" > "));
}

// Appends the ids below a department, not the department itself. If 1 has children 2 and 3, and 2
// has child 4, the recursive result is 2, 4, 3 and the plain one 2, 3. Passing 0 starts from the
// departments without a parent.
void TeamPool::GetSubDepartmentIds(quint64 team, quint64 department, bool recursive,
                                   QVector<quint64>& out) const
{
    QVector<department_info> list;
    GetDepartments(team, list);
    // Children of each parent in serial order, then a depth-first walk. A
    // department already reached is never listed again, so a cycle in the
    // service's parent ids neither loops nor puts a department under its
    // own descendant.
    QHash<quint64, QVector<quint64>> children;
    for (const department_info& d : list)
        children[quint64(d.parent)].append(quint64(d.index));
    QSet<quint64> visited { department };
    // Each entry is a list of siblings and the position of the next one to visit. The pointers
    // stay valid because children is not changed once the walk begins.
    std::vector<std::pair<const QVector<quint64>*, int>> stack;
    const auto top = children.constFind(department);
    if (top == children.constEnd())
        return;
    stack.emplace_back(&top.value(), 0);
    while (!stack.empty()) {
        auto& level = stack.back();
        if (level.second >= level.first->size()) {
            stack.pop_back();
            continue;
        }
        // The position moves on before any descent, so the walk resumes with the next sibling. The
        // level reference must not be used after the emplace_back below, which may reallocate the
        // stack.
        const quint64 id = level.first->at(level.second++);
        if (visited.contains(id))
            continue;
        visited.insert(id);
        out.append(id);
        if (!recursive)
            continue;
        const auto below = children.constFind(id);
        if (below != children.constEnd())
            stack.emplace_back(&below.value(), 0);
    }
}

// ---------------------------------------------------------------- presence

void TeamPool::SetUserStatus(quint64 team, quint64 user, const QString& pc, const QString& mobile)
{
    // Ignores teams that are not cached. Texts that give no code leave the earlier status in place
    // instead of clearing it.
    if (team == 0 || user == 0 || !HasTeam(team) || (pc.isEmpty() && mobile.isEmpty()))
        return;
    const int code = presenceCode(pc, mobile);
    if (code != 0)
        tables().presence.insert(user, code);
}

// The two maps are expected to cover the same users, and if their sizes differ nothing is applied.
// A user missing from the mobile map gets an empty mobile text.
void TeamPool::SetUserStatuses(quint64 team, const QMap<quint64, QString>& pcTexts,
                               const QMap<quint64, QString>& mobileTexts)
{
    if (pcTexts.size() != mobileTexts.size())
        return;
    for (auto it = pcTexts.constBegin(); it != pcTexts.constEnd(); ++it)
        SetUserStatus(team, it.key(), it.value(), mobileTexts.value(it.key()));
}

// Returns false for a failed reply and for one that lists no pc statuses.
bool TeamPool::ApplyPresenceReply(const get_user_pcstatus_team_Ret& record)
{
    if (record.result != 0)
        return false;
    QMap<quint64, QString> pc;
    QMap<quint64, QString> mobile;
    for (auto it = record.users.cbegin(); it != record.users.cend(); ++it)
        pc.insert(quint64(it.key()), it.value());
    for (auto it = record.users_mobile.cbegin(); it != record.users_mobile.cend(); ++it)
        mobile.insert(quint64(it.key()), it.value());
    SetUserStatuses(quint64(record.arg.teamIndex), pc, mobile);
    return !pc.isEmpty();
}

// Returns 0 for a user who is not in this team's cache or whose record is not in the approval
// state, even if a code is stored for that id.
int TeamPool::GetUserStatus(quint64 team, quint64 user) const
{
    const user_info* u = FindUser(team, user, 0);
    if (!u || u->status != QLatin1String("approval"))
        return 0;
    return tables().presence.value(user, 0);
}

// ---------------------------------------------------------------- filling after sign-in

std::unique_ptr<TeamPool::Fill> TeamPool::newFill(const std::function<void(bool)>& done, const QString& name)
{
    auto fill = std::make_unique<Fill>();
    fill->owner = this;
    fill->session = tables().session;
    fill->timer.start();
    fill->done = done;
    // Stands for the first request, whose reply handler takes it back through fillStep.
    fill->outstanding = 1;
    fill->name = name;
    return fill;
}

// Returns true once the request is sent, and done then reports the outcome. If it returns false,
// the fill is dropped and done is never called.
bool TeamPool::LoadMyTeams(const std::function<void(bool)>& done)
{
    auto fill = newFill(done, QStringLiteral("TeamPool::LoadMyTeams"));
    get_my_teams_Arg arg;
    if (!client_->get_my_teams(arg, fill.get(), &TeamPool::OnMyTeams)) {
        WriteTraceLog(1, QStringLiteral("TeamPool::LoadMyTeams"), "[ERROR] %s", "not sent");
        return false;
    }
    fills_.push_back(std::move(fill));
    return true;
}

// Reloads one cached team. The fill consists of a single request, so OnTeamAll finishes it
// directly.
bool TeamPool::LoadTeam(quint64 team, const std::function<void(bool)>& done)
{
    if (!HasTeam(team))
        return false;
    auto fill = newFill(done, QStringLiteral("TeamPool::LoadTeam"));
    get_team_all_Arg arg;
    arg.teamIndex = qint64(team);
    if (!client_->get_team_all(arg, fill.get(), &TeamPool::OnTeamAll)) {
        WriteTraceLog(1, fill->name, "[ERROR] not sent (team:%llu)", team);
        return false;
    }
    fills_.push_back(std::move(fill));
    return true;
}

void TeamPool::OnMyTeams(void* data, get_my_teams_Ret* reply)
{
    auto* fill = static_cast<Fill*>(data);
    TeamPool* self = fill->owner;
    if (fill->session != tables().session || reply->result != 0) {
        self->fillStep(fill, false);
        return;
    }
    QVector<quint64> added;
    QVector<quint64> removed;
    // The new teams are worked out before the table changes. A team already cached keeps its
    // record here, and its name is refreshed later by OnTeamAll.
    self->GetAddedTeams(reply->teams, added);
    self->GetRemovedTeams(reply->teams, removed);
    for (quint64 id : removed)
        self->RemoveTeam(id);
    for (const team_info& team : reply->teams) {
        if (added.contains(quint64(team.index)))
            self->AddTeam(team);
    }
    // Every request that is sent adds one to outstanding; one that cannot be sent only marks the
    // fill as failed, since no reply would ever count it down.
    get_licenses_Arg licenses;
    if (self->client_->get_licenses(licenses, fill, &TeamPool::OnLicenses))
        ++fill->outstanding;
    else
        fill->ok = false;
    for (const team_info& team : reply->teams) {
        get_team_all_Arg arg;
        arg.teamIndex = team.index;
        if (self->client_->get_team_all(arg, fill, &TeamPool::OnTeamAll))
            ++fill->outstanding;
        else
            fill->ok = false;
    }
    // Gives back the count held since newFill. Holding it until now keeps the fill alive while
    // requests are still being sent. With three teams it goes from 1 up to 5, then to 4 here, and
    // the last of the four replies ends the fill.
    self->fillStep(fill, true);
}

void TeamPool::OnLicenses(void* data, get_licenses_Ret* reply)
{
    auto* fill = static_cast<Fill*>(data);
    TeamPool* self = fill->owner;
    const bool ok = fill->session == tables().session && reply->result == 0;
    if (ok) {
        for (const license_info& plan : reply->licenses)
            self->SetTeamPlan(plan);
    }
    self->fillStep(fill, ok);
}

void TeamPool::OnTeamAll(void* data, get_team_all_Ret* reply)
{
    auto* fill = static_cast<Fill*>(data);
    TeamPool* self = fill->owner;
    const quint64 team = quint64(reply->arg.teamIndex);
    const bool ok = fill->session == tables().session && reply->result == 0;
    if (ok) {
        // Statuses are read before the users are moved away below. The code is stored by id, so it
        // need not wait for the user's record.
        for (const user_info& u : reply->users)
            self->SetUserStatus(team, quint64(u.index), u.pc_status, u.mobile_status);
        // An empty name in the reply keeps the name the team already has.
        const QString name = reply->name.isEmpty() ? self->GetTeamName(team) : reply->name;
        self->SetTeamOrganization(team, name, std::move(reply->users), std::move(reply->department));
    } else {
        WriteTraceLog(1, QStringLiteral("TeamPool::OnTeamAll"), "nothing stored (team:%llu, result:%d)", team,
                      reply->result);
    }
    self->fillStep(fill, ok);
}

// Counts one step as done, including failed ones, so that a single failure cannot leave the fill
// waiting. The step that reaches 0 writes the log line, destroys the fill and reports.
void TeamPool::fillStep(Fill* fill, bool ok)
{
    if (!ok)
        fill->ok = false;
    if (--fill->outstanding > 0)
        return;
    const Tables& t = tables();
    int records = 0;
    // Can exceed the number of users, as someone in two departments has two records.
    for (const QVector<user_info>& entry : t.users)
        records += entry.size();
    WriteTraceLog(1, fill->name,
                  "filled (teams:%d, departments:%d, users:%d, records:%d, ms:%lld, ok:%d)",
                  int(t.teams.size()), int(t.departments.size()), int(t.users.size()), records,
                  fill->timer.elapsed(), int(fill->ok));
    // Copied out because the erase below destroys the fill. The callback runs last, so it may
    // start another load.
    const std::function<void(bool)> done = fill->done;
    const bool allOk = fill->ok;
    const auto it = std::find_if(fills_.begin(), fills_.end(),
                                 [fill](const std::unique_ptr<Fill>& f) { return f.get() == fill; });
    if (it != fills_.end())
        fills_.erase(it);
    if (done)
        done(allOk);
}

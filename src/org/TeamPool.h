#pragma once

#include "api/records/team_records.h"
#include "org/team_unread_info.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class Zentroapi;
class get_licenses_Ret;
class get_user_pcstatus_team_Ret;
struct license_info;

// The process-wide cache of what the signed-in user may see of the
// organisation: teams, their plans and unread counts, departments, colleagues
// and their presence. Every window reads it on the GUI thread through
// instance(). The tables outlive the object; only ClearAll empties them.
//
// Pointers and references handed out stay valid only until the next write to
// the same table: callers copy what they keep.
class TeamPool : public QObject
{
public:
    using LoadContext = post_team_users_summay_Arg::callback_ret;
    using LoadCallback = std::function<void(LoadContext&)>;

    static TeamPool* instance();
    static void DestroyInstance();

    // Logout: empties every table and the pending keys, restarts the serials
    // and begins a new session, so replies of fetches still under way are dropped.
    void ClearAll();

    static QString MakeKey(quint64 first, quint64 second);

    // ---- colleagues
    // A user has one record per department: the record of the user's
    // primary department, and the record of a department (all 64 bits).
    static bool IsPrimaryRecord(const user_info& user);
    static bool IsDepartmentRecord(const user_info& user, quint64 department);
    const user_info* FindUser(quint64 team, quint64 user, quint64 orgIndex) const;
    // A miss gives the shared empty record; with a requester it also fetches
    // the user once and repaints the requester when it arrives.
    const user_info& GetUser(quint64 team, quint64 user, quint64 orgIndex = 0, QWidget* requester = nullptr);
    QString GetUserName(quint64 team, quint64 user) const;
    void GetUsers(quint64 team, QVector<user_info>& list) const;
    quint64 FindUserIdByAccount(quint64 team, const QString& account) const;
    bool UserNameLessThan(quint64 team, quint64 a, quint64 b) const;
    QString GetUserNames(quint64 team, const QVector<quint64>& ids, int max) const;

    void AddUser(user_info& user);
    // Changes at every write of a colleague's record (a name among them):
    // texts made from the records hold while it stays.
    quint64 UsersRevision() const;
    void TouchUsers(quint64 team, const QVector<user_info>& users);
    // Fetches the listed users that are neither cached nor being fetched, in
    // one request, and calls back (when the context's receiver still exists)
    // once every user it waits for has been answered, also on failure.
    void LoadUsers(quint64 team, const QVector<quint64>& ids, LoadContext& context,
                   const LoadCallback& callback);
    // LoadUsers for one author: `then` runs on `receiver` with `data` once
    // the user has been answered, unless `receiver` is gone by then.
    template<class Receiver>
    void AfterUserLoaded(Receiver* receiver, qint64 team, qint64 user, const QVariant& data,
                         void (Receiver::*then)(const QVariant& data))
    {
        LoadContext context;
        context.data = data;
        context.receiver = receiver;
        LoadUsers(quint64(team), { quint64(user) }, context, [receiver, then](LoadContext& done) {
            // Called only while the context's receiver exists.
            (receiver->*then)(done.data);
        });
    }

    // ---- teams, plans, unread counts
    void AddTeam(const team_info& team);
    void RemoveTeam(quint64 team);
    void GetAddedTeams(const QVector<team_info>& listed, QVector<quint64>& added) const;
    void GetRemovedTeams(const QVector<team_info>& listed, QVector<quint64>& removed) const;
    bool HasTeam(quint64 team) const;
    bool HasTeams() const;
    int GetTeamCount() const;
    team_info* GetTeam(quint64 team);
    QString GetTeamName(quint64 team) const;
    void GetTeams(QVector<team_info>& list) const;

    void SetTeamPlan(const license_info& plan);
    license_info GetTeamPlan(quint64 team) const;
    bool IsNonPremiumTeam(quint64 team) const;

    int GetRoomUnreadCount(quint64 team) const;
    int GetInformFeedUnreadCount(quint64 team) const;
    int GetNoteUnreadCount(quint64 team) const;
    int GetVoteUnreadCount(quint64 team) const;
    int GetTodoUnreadCount(quint64 team) const;
    int GetScheduleUnreadCount(quint64 team) const;
    void SetRoomUnreadCount(quint64 team, int count);
    void SetInformFeedUnreadCount(quint64 team, int count);
    void SetNoteUnreadCount(quint64 team, int count);
    void SetVoteUnreadCount(quint64 team, int count);
    void SetTodoUnreadCount(quint64 team, int count);
    void SetScheduleUnreadCount(quint64 team, int count);
    int GetTeamUnreadTotal(quint64 team) const;

    // ---- departments and presence
    void AddDepartment(department_info& department);
    void TouchDepartments(quint64 team, const QVector<department_info>& departments);
    // Replaces a cached team's name and departments and adds its users; the
    // lists are taken by value so a caller done with them can move them in.
    void SetTeamOrganization(quint64 team, const QString& name, QVector<user_info> users,
                             QVector<department_info> departments);

    const department_info* GetDepartment(quint64 team, quint64 department) const;
    QString GetDepartmentName(quint64 team, quint64 department) const;
    QString GetTeamOrDepartmentName(quint64 team, quint64 department) const;
    void GetDepartments(quint64 team, QVector<department_info>& list) const;
    QStringList GetDepartmentPath(quint64 team, quint64 department) const;
    QString GetDepartmentPathText(quint64 team, quint64 department) const;
    void GetSubDepartmentIds(quint64 team, quint64 department, bool recursive, QVector<quint64>& out) const;

    void SetUserStatus(quint64 team, quint64 user, const QString& pc, const QString& mobile);
    void SetUserStatuses(quint64 team, const QMap<quint64, QString>& pcTexts,
                         const QMap<quint64, QString>& mobileTexts);
    int GetUserStatus(quint64 team, quint64 user) const;
    // A presence reply: on success stores its statuses for the asked team.
    // True when it succeeded and carried any user (the callers then repaint).
    bool ApplyPresenceReply(const get_user_pcstatus_team_Ret& record);

    // ---- filling after sign-in
    // The sign-in hand-over: fetches the user's teams, their plans and each
    // team's whole organisation into the cache, logs the counts and the time
    // it took, and calls done (true when every reply came without error).
    // Replies that come after a logout fill nothing.
    bool LoadMyTeams(const std::function<void(bool)>& done = {});
    // One known team's whole organisation again, as the sign-in fill stores
    // it; done(true) once it is stored. False when nothing was sent.
    bool LoadTeam(quint64 team, const std::function<void(bool)>& done = {});

    // Requests of this object's own fetches still waiting for their reply.
    int PendingFetchCount() const;

private:
    struct Fetch;
    struct Fill;

    TeamPool();
    ~TeamPool() override;
    Q_DISABLE_COPY(TeamPool)

    void addUser(user_info&& user);
    Fetch* newFetch();
    // Takes the fetch's keys out of the pending set (keeping them as fetched
    // when ok), repaints its requesters when asked, then calls back every
    // waiter that heard its last answer, and frees the fetch.
    void finishFetch(Fetch* fetch, bool ok, bool repaint);
    static void OnUserTeam(void* data, get_user_team_Ret* reply);
    static void OnUsersSummary(void* data, post_team_users_summay_Ret* reply);
    static void OnMyTeams(void* data, get_my_teams_Ret* reply);
    static void OnTeamAll(void* data, get_team_all_Ret* reply);
    static void OnLicenses(void* data, get_licenses_Ret* reply);
    void fillStep(Fill* fill, bool ok);
    std::unique_ptr<Fill> newFill(const std::function<void(bool)>& done, const QString& name);

    Zentroapi* client_;
    std::vector<std::unique_ptr<Fetch>> fetches_;
    std::vector<std::unique_ptr<Fill>> fills_;
};

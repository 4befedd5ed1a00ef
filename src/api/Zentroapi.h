#pragma once

#include "api/ServerInfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class ApiBinding;
class ApiReply;
class ApiRequest;
class DownloadFile;
class JsonScanner;
class ReplyContext;
class common_Ret;
class QDateTime;
class QJsonArray;
class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;
enum class ApiServer;

// The records of every call, declared here and defined in their family's
// header (src/api/records/), so that a change to one family's records
// rebuilds only the code that uses that family.
struct extras_info;
// files
struct get_file_Arg;
class get_file_Ret;
struct get_thumb_file_Arg;
class get_thumb_file_Ret;
struct post_files_Arg;
class post_files_Ret;
struct post_files_premium_Arg;
class post_files_premium_Ret;
// storage drive
struct get_storage_Arg;
class get_storage_Ret;
struct get_storage_file_Arg;
class get_storage_file_Ret;
struct get_storage_files_Arg;
class get_storage_files_Ret;
struct get_storage_stash_Arg;
class get_storage_stash_Ret;
struct delete_storage_trash_Arg;
class delete_storage_trash_Ret;
struct post_storage_files_Arg;
class post_storage_files_Ret;
struct post_storage_folder_Arg;
class post_storage_folder_Ret;
struct post_storage_trash_Arg;
class post_storage_trash_Ret;
class folder_info;
// event channel
struct get_event_base_Arg;
class get_event_base_Ret;
struct get_events_Arg;
class get_events_Ret;
struct put_events_Arg;
class put_events_Ret;
struct delete_events_Arg;
class delete_events_Ret;
// chat rooms
struct get_rooms_Arg;
class get_rooms_Ret;
struct get_room_Arg;
class get_room_Ret;
struct post_room_Arg;
class post_room_Ret;
struct post_room_join_Arg;
class post_room_join_Ret;
struct put_room_Arg;
class put_room_Ret;
struct put_room_pin_Arg;
class put_room_pin_Ret;
struct delete_room_Arg;
class delete_room_Ret;
struct delete_force_room_Arg;
class delete_force_room_Ret;
struct get_room_backup_Arg;
class get_room_backup_Ret;
// chat messages
struct post_message_Arg;
class post_message_Ret;
struct get_messages_Arg;
class get_messages_Ret;
struct get_message_Arg;
class get_message_Ret;
struct get_messages_count_Arg;
class get_messages_count_Ret;
struct get_messages_status_Arg;
class get_messages_status_Ret;
struct get_message_search_Arg;
class get_message_search_Ret;
struct delete_message_Arg;
class delete_message_Ret;
struct delete_messages_all_Arg;
class delete_messages_all_Ret;
struct post_message_bot_init_Arg;
class post_message_bot_init_Ret;
// feeds: posts, replies, likes, summaries, searches and notifications
struct get_feeds_Arg;
class get_feeds_Ret;
struct get_feeds_bookmark_Arg;
class get_feeds_bookmark_Ret;
struct get_feed_Arg;
class get_feed_Ret;
struct get_feed_replies_Arg;
class get_feed_replies_Ret;
struct get_feed_replies_count_Arg;
class get_feed_replies_count_Ret;
struct get_feed_reply_Arg;
class get_feed_reply_Ret;
struct get_feed_reply_summary_Arg;
class get_feed_reply_summary_Ret;
struct get_feed_summary_Arg;
class get_feed_summary_Ret;
struct get_feed_markup_Arg;
class get_feed_markup_Ret;
struct get_feed_search_Arg;
class get_feed_search_Ret;
struct get_tag_feeds_Arg;
class get_tag_feeds_Ret;
struct get_inform_feeds_Arg;
class get_inform_feeds_Ret;
struct delete_inform_feeds_Arg;
class delete_inform_feeds_Ret;
struct post_feed_Arg;
class post_feed_Ret;
struct put_feed_Arg;
class put_feed_Ret;
struct delete_feed_Arg;
class delete_feed_Ret;
struct put_feed_bookmark_Arg;
class put_feed_bookmark_Ret;
struct put_feed_pin_Arg;
class put_feed_pin_Ret;
struct post_feed_like_Arg;
class post_feed_like_Ret;
struct delete_feed_like_Arg;
class delete_feed_like_Ret;
struct post_feed_reply_Arg;
class post_feed_reply_Ret;
struct put_feed_reply_Arg;
class put_feed_reply_Ret;
struct delete_feed_reply_Arg;
class delete_feed_reply_Ret;
struct post_feed_likereply_Arg;
class post_feed_likereply_Ret;
struct delete_feed_likereply_Arg;
class delete_feed_likereply_Ret;
struct get_feed_likes_Arg;
class get_feed_likes_Ret;
struct get_feed_replylikes_Arg;
class get_feed_replylikes_Ret;
// feed groups: lists, one group, membership, settings, favourites and their folders
struct get_feedgroups_Arg;
class get_feedgroups_Ret;
struct get_feedgroup_Arg;
class get_feedgroup_Ret;
struct get_feedgroup_base_Arg;
class get_feedgroup_base_Ret;
struct get_feedgroup_autojoin_Arg;
class get_feedgroup_autojoin_Ret;
struct get_feedgroup_users_Arg;
class get_feedgroup_users_Ret;
struct get_feedgroups_public_Arg;
class get_feedgroups_public_Ret;
struct get_feedgroups_public_count_Arg;
class get_feedgroups_public_count_Ret;
struct get_feedgroups_freeze_Arg;
class get_feedgroups_freeze_Ret;
struct post_feedgroup_Arg;
class post_feedgroup_Ret;
struct post_feedgroup_join_Arg;
class post_feedgroup_join_Ret;
struct post_feedgroup_public_join_Arg;
class post_feedgroup_public_join_Ret;
struct put_feedgroup_Arg;
class put_feedgroup_Ret;
struct put_feedgroup_base_Arg;
class put_feedgroup_base_Ret;
struct put_feedgroup_admins_Arg;
class put_feedgroup_admins_Ret;
struct put_feedgroup_autojoin_Arg;
class put_feedgroup_autojoin_Ret;
struct delete_feedgroup_user_prepare_Arg;
class delete_feedgroup_user_prepare_Ret;
struct delete_feedgroup_user_Arg;
class delete_feedgroup_user_Ret;
struct delete_feedgroup_public_join_Arg;
class delete_feedgroup_public_join_Ret;
struct get_feedgroups_star_Arg;
class get_feedgroups_star_Ret;
struct get_feedgroups_star_tag_Arg;
class get_feedgroups_star_tag_Ret;
struct put_feedgroups_star_Arg;
class put_feedgroups_star_Ret;
struct put_feedgroups_star_tag_Arg;
class put_feedgroups_star_tag_Ret;
// attachment lists of rooms, groups and posts
struct get_room_files_Arg;
class get_room_files_Ret;
struct get_room_files_search_Arg;
class get_room_files_search_Ret;
struct get_feedgroup_files_Arg;
class get_feedgroup_files_Ret;
struct get_feedgroup_files_search_Arg;
class get_feedgroup_files_search_Ret;
struct get_feed_files_Arg;
class get_feed_files_Ret;
// unread counters
struct get_news_Arg;
class get_news_Ret;
struct get_news_team_Arg;
class get_news_team_Ret;
// transfer relays and the conference call of one edition
struct post_relay_Arg;
class post_relay_Ret;
struct get_relay_user_Arg;
class get_relay_user_Ret;
struct delete_relay_Arg;
class delete_relay_Ret;
struct post_morvtalk_conf_dir_enter_Arg;
class post_morvtalk_conf_dir_enter_Ret;
// the signed-in user, teams and team members
struct get_my_teams_Arg;
class get_my_teams_Ret;
struct get_my_user_Arg;
class get_my_user_Ret;
struct get_my_user_team_Arg;
class get_my_user_team_Ret;
struct put_my_user_team_Arg;
class put_my_user_team_Ret;
struct get_user_team_Arg;
class get_user_team_Ret;
struct get_team_all_Arg;
class get_team_all_Ret;
struct get_team_users_Arg;
class get_team_users_Ret;
struct get_team_userstatus_Arg;
class get_team_userstatus_Ret;
struct post_team_users_summay_Arg;
class post_team_users_summay_Ret;
// department tree and ranks
struct get_team_child_Arg;
class get_team_child_Ret;
struct post_team_child_department_Arg;
class post_team_child_department_Ret;
struct get_team_jobtitle_Arg;
class get_team_jobtitle_Ret;
struct get_team_position_Arg;
class get_team_position_Ret;
// search and mention candidates
struct get_search_Arg;
class get_search_Ret;
struct post_search_Arg;
class post_search_Ret;
struct get_tag_users_Arg;
class get_tag_users_Ret;
struct get_tag_team_users_Arg;
class get_tag_team_users_Ret;
// user settings
struct get_user_alert_Arg;
class get_user_alert_Ret;
struct put_user_alert_Arg;
class put_user_alert_Ret;
struct get_user_bookmark_Arg;
class get_user_bookmark_Ret;
struct put_user_bookmark_Arg;
class put_user_bookmark_Ret;
struct get_user_direct_urls_Arg;
class get_user_direct_urls_Ret;
struct put_user_direct_urls_Arg;
class put_user_direct_urls_Ret;
struct get_user_remind_Arg;
class get_user_remind_Ret;
struct post_user_remind_Arg;
class post_user_remind_Ret;
// the user's calendar, presence and profile pictures
struct get_user_schedule_Arg;
class get_user_schedule_Ret;
struct get_user_pcstatus_team_Arg;
class get_user_pcstatus_team_Ret;
struct put_user_pcstatus_Arg;
class put_user_pcstatus_Ret;
struct get_thumb_profile_Arg;
class get_thumb_profile_Ret;
struct post_qb_user_profile_photo_Arg;
class post_qb_user_profile_photo_Ret;
// tokens
struct post_token_password_Arg;
class post_token_password_Ret;
struct post_token_otp_Arg;
class post_token_otp_Ret;
struct post_token_sso_Arg;
class post_token_sso_Ret;
struct post_token_refresh_Arg;
class post_token_refresh_Ret;
struct post_token_validation_Arg;
class post_token_validation_Ret;
struct get_token_Arg;
class get_token_Ret;
struct get_sso_token_Arg;
class get_sso_token_Ret;
// servers, edge settings, counts and plans
struct get_server_Arg;
class get_server_Ret;
struct get_edge_base_Arg;
class get_edge_base_Ret;
struct get_edge_config_Arg;
class get_edge_config_Ret;
struct get_status_usercount_Arg;
class get_status_usercount_Ret;
struct get_licenses_Arg;
class get_licenses_Ret;
struct get_internal_permission_check_Arg;
class get_internal_permission_check_Ret;
// passwords and enterprise calls
struct post_user_password_reset_req_Arg;
class post_user_password_reset_req_Ret;
struct post_user_password_simple_reset_req_Arg;
class post_user_password_simple_reset_req_Ret;
struct get_password_proxy_otp_Arg;
class get_password_proxy_otp_Ret;
struct get_password_proxy_otp_account_Arg;
class get_password_proxy_otp_account_Ret;
struct get_enterprise_organogram_Arg;
class get_enterprise_organogram_Ret;
struct get_enterprise_password_simple_Arg;
class get_enterprise_password_simple_Ret;
struct put_enterprise_password_simple_Arg;
class put_enterprise_password_simple_Ret;
struct delete_enterprise_password_simple_Arg;
class delete_enterprise_password_simple_Ret;
struct put_enterprise_user_password_Arg;
class put_enterprise_user_password_Ret;
struct post_enterprise_password_Arg;
class post_enterprise_password_Ret;
struct get_enterprise_user_expires_Arg;
class get_enterprise_user_expires_Ret;
struct post_enterprise_log_notice_Arg;
class post_enterprise_log_notice_Ret;
// schedules, holidays and schedule notifications
struct get_schedule_Arg;
class get_schedule_Ret;
struct get_schedule_holiday_Arg;
class get_schedule_holiday_Ret;
struct get_schedule_inform_Arg;
class get_schedule_inform_Ret;
struct get_schedule_search_Arg;
class get_schedule_search_Ret;
struct delete_schedule_Arg;
class delete_schedule_Ret;
struct delete_schedule_inform_Arg;
class delete_schedule_inform_Ret;
struct post_schedule_Arg;
class post_schedule_Ret;
struct put_schedule_Arg;
class put_schedule_Ret;
struct put_schedule_inform_Arg;
class put_schedule_inform_Ret;
// to-dos, change logs and to-do notifications
struct get_todo_Arg;
class get_todo_Ret;
struct get_todo_box_Arg;
class get_todo_box_Ret;
struct get_todo_changelog_Arg;
class get_todo_changelog_Ret;
struct get_todo_inform_Arg;
class get_todo_inform_Ret;
struct delete_todo_Arg;
class delete_todo_Ret;
struct delete_todo_changelog_Arg;
class delete_todo_changelog_Ret;
struct delete_todo_inform_Arg;
class delete_todo_inform_Ret;
struct post_todo_Arg;
class post_todo_Ret;
struct put_todo_Arg;
class put_todo_Ret;
struct post_todo_changelog_Arg;
class post_todo_changelog_Ret;
struct put_todo_changelog_Arg;
class put_todo_changelog_Ret;
struct put_todo_inform_Arg;
class put_todo_inform_Ret;
// notes, votes and system notices
struct get_notes_Arg;
class get_notes_Ret;
struct get_note_Arg;
class get_note_Ret;
struct get_note_summary_Arg;
class get_note_summary_Ret;
struct get_note_search_Arg;
class get_note_search_Ret;
struct delete_note_Arg;
class delete_note_Ret;
struct delete_batch_notes_Arg;
class delete_batch_notes_Ret;
struct post_note_Arg;
class post_note_Ret;
struct post_note_retrieve_Arg;
class post_note_retrieve_Ret;
struct get_vote_Arg;
class get_vote_Ret;
struct get_vote_box_Arg;
class get_vote_box_Ret;
struct delete_vote_Arg;
class delete_vote_Ret;
struct post_vote_item_Arg;
class post_vote_item_Ret;
struct post_vote_user_pick_Arg;
class post_vote_user_pick_Ret;
struct put_vote_end_Arg;
class put_vote_end_Ret;
struct get_system_notices_Arg;
class get_system_notices_Ret;
struct get_system_notice_search_Arg;
class get_system_notice_search_Ret;
struct get_system_notice_summary_Arg;
class get_system_notice_summary_Ret;
struct get_system_notice_news_Arg;
class get_system_notice_news_Ret;
struct put_system_notice_Arg;
class put_system_notice_Ret;
struct put_system_notices_Arg;
class put_system_notices_Ret;
struct delete_system_notice_Arg;
class delete_system_notice_Ret;

// The operating-system text of the User-Agent: "product kernel ; arch".
QString GetSystemDescription();

// The client of the service's REST/JSON protocol. Every window that talks to
// the service owns one; every service call is a method of it. The servers,
// tokens, timings and User-Agent are shared by every object on every thread
// and are read through accessors that copy them under a lock.
class Zentroapi : public QObject
{
    Q_OBJECT
public:
    using ProgressCallback = void (*)(void*, QString, qint64, qint64, bool*);

    explicit Zentroapi(QObject* parent = nullptr);
    ~Zentroapi() override;

    // ---- class-wide state ----
    static void SetServers(bool tunnelling, const ServerInfo& auth, const ServerInfo& api,
                           const ServerInfo& event, const ServerInfo& file, const ServerInfo& proxy);
    static ServerInfo Server(ApiServer which);
    static bool Tunnelling();
    static QString TokenType();
    static QString AccessToken();
    static QString RefreshToken();
    static int TokenLifetime();
    static void SetTokens(const QString& tokenType, const QString& accessToken, const QString& refreshToken,
                          int lifetimeSeconds);
    // Logout: empties the User-Agent, the tokens and the token lifetime.
    static void ClearSession();
    // This client's calls carry their own tokens in place of the shared
    // ones (a second user beside the program's sign-in); empty goes back to
    // the shared ones.
    void SetOwnTokens(const QString& tokenType, const QString& accessToken);
    // The access token this client's calls carry.
    QString CallAccessToken() const;
    static bool Suspended();
    static void SetSuspended(bool suspended);
    static int PollPause();
    static int PollWait();
    // Taken as given within sense: a pause of 0 to kMaxPollWait seconds and a
    // wait of 1 to kMaxPollWait + 10 seconds; anything else is cut to those.
    static void SetPollTimings(int pauseSeconds, int waitSeconds);
    static constexpr int kMaxPollWait = 3600;
    static QObject* EventReceiver();
    static void SetEventReceiver(QObject* receiver);
    // The local address of the connection to the service (the poll's "ip").
    static QString LocalAddress();
    static void SetLocalAddress(const QString& address);

    static QUrl MakeServerUrl(const ServerInfo& server);
    // The host and port a server's requests connect to: the port its address
    // ("host[:port][/prefix]") names, else its scheme's (443, 80); false when
    // the address makes no URL.
    static bool ServerEndpoint(ApiServer which, QString* host, quint16* port);
    static QNetworkRequest BuildRequest(const QUrl& base, const QString& pathAndQuery);
    static void SetContentType(QNetworkRequest& request, const QByteArray& type);
    static void SetAuthorization(QNetworkRequest& request);
    static void SetUserAgent(QNetworkRequest& request);
    static QString GetUserAgent();
    static void SetApplicationNameForUserAgent(const QString& name);
    // True when the address is one of the configured servers (scheme, host
    // and port), the only places the bearer token may go.
    static bool IsServiceUrl(const QUrl& url);

    // ---- results and retry ----
    static const QList<int>& AllSuccessCodes();
    static bool ClassifyReply(const QString& name, const QJsonObject& object, QNetworkReply* reply,
                              bool timedOut, const QList<int>& accepted, int& result);
    static bool NeedRetryCall(const QString& name, int result, int requestCount);
    // A gateway on the way answered for a service it could not reach (502,
    // 503, 504): the service itself was not heard.
    static bool GatewayFailure(int result);
    // Called with every answer a request of any client has from one of the
    // service's servers (a gateway's failure is none), on the thread that
    // read it; nullptr for none. The event channel takes it as a sign that
    // the service is there again.
    using AnsweredHook = void (*)();
    static void SetAnsweredHook(AnsweredHook hook);
    // Ends the blocking call this client waits in, if any, as cancelled
    // (result 6). Its own thread only.
    void CancelWait();
    static void ParseApiErrorCode(const QJsonObject& object, common_Ret* record);
    static void ParseInvalidUsers(const QJsonObject& object, QVector<qint64>& users);
    static void ParseMaxUserCount(const QJsonObject& object, int& count);

    // Ends every pending request without its answer and empties the chat
    // send queue. The queued messages' senders hear of each as cancelled
    // (result 6), in queue order; other requests end unheard, as their owner
    // asked, except those of a lasting receiver (below). A download whose
    // file is being put in place ends so too: its file is not put in place
    // unless it is there already, and PendingRequestCount() is 0 at once.
    void CancelAllRequests();
    // The requests whose callers have not heard yet: also a download whose
    // file is still being put in place.
    int PendingRequestCount() const;
    // A receiver that outlives the clients it is handed (the image cache):
    // each of its requests ends in its callback, with result 6 when its
    // client cancels it or is deleted, so that it never waits for good. The
    // callback must not use that client. Any thread.
    static void AddLastingReceiver(void* userData);
    static void RemoveLastingReceiver(void* userData);
    static bool IsLastingReceiver(void* userData);
    // Gives the chat messages of this client to another receiver, so that
    // they still go out when their window closes: every queued message, the
    // one on its way included, is answered to the new user data and
    // callback. Every other pending request ends as CancelAllRequests ends
    // it.
    void HandOverMessages(void* userData, void (*callback)(void*, post_message_Ret*));
    // Requests of every client in the process that were sent without
    // waiting for their answer and have not finished yet: 0 once the
    // program's service traffic has gone quiet (what a test waits for).
    static int RequestsInFlight();

    // ---- file transfer calls ----
    bool get_file(get_file_Arg& arg, void* progressUserData, ProgressCallback progress, void* userData,
                  void (*callback)(void*, get_file_Ret*));
    bool get_thumb_file(get_thumb_file_Arg& arg, void* userData,
                        void (*callback)(void*, get_thumb_file_Ret*));
    bool post_files(post_files_Arg& arg, void* progressUserData, ProgressCallback progress, void* userData,
                    void (*callback)(void*, post_files_Ret*));
    bool post_files_premium(post_files_premium_Arg& arg, void* progressUserData, ProgressCallback progress,
                            void* userData, void (*callback)(void*, post_files_premium_Ret*));
    static void get_thumb_file_finished(const QByteArray& body, get_thumb_file_Ret* record);
    static void post_files_finished(const QJsonObject& reply, post_files_Ret* record);
    static void post_files_premium_finished(const QJsonObject& reply, post_files_premium_Ret* record);

    // ---- storage drive: usage, folder pages, the stash, entries, trash ----
    bool get_storage(get_storage_Arg& arg, void* userData, void (*callback)(void*, get_storage_Ret*));
    bool get_storage_file(get_storage_file_Arg& arg, void* userData,
                          void (*callback)(void*, get_storage_file_Ret*));
    bool get_storage_files(get_storage_files_Arg& arg, void* userData,
                           void (*callback)(void*, get_storage_files_Ret*));
    bool get_storage_stash(get_storage_stash_Arg& arg, void* userData,
                           void (*callback)(void*, get_storage_stash_Ret*));
    bool delete_storage_trash(delete_storage_trash_Arg& arg, void* userData,
                              void (*callback)(void*, delete_storage_trash_Ret*));
    bool post_storage_files(post_storage_files_Arg& arg, void* userData,
                            void (*callback)(void*, post_storage_files_Ret*));
    bool post_storage_folder(post_storage_folder_Arg& arg, void* userData,
                             void (*callback)(void*, post_storage_folder_Ret*));
    bool post_storage_trash(post_storage_trash_Arg& arg, void* userData,
                            void (*callback)(void*, post_storage_trash_Ret*));
    static void get_storage_finished(const ReplyContext& reply, get_storage_Ret* record);
    static void get_storage_file_finished(const QJsonObject& reply, get_storage_file_Ret* record);
    static void get_storage_files_finished(JsonScanner& reply, get_storage_files_Ret* record);
    static void get_storage_stash_finished(JsonScanner& reply, get_storage_stash_Ret* record);
    static void post_storage_files_finished(const QJsonObject& reply, post_storage_files_Ret* record);
    static void post_storage_folder_finished(const QJsonObject& reply, post_storage_folder_Ret* record);
    // The folder tree of a storage reply, to any depth; empty elements are skipped.
    static void ParseStorageFolders(const QJsonArray& list, QVector<folder_info>& folders);

    // ---- event channel ----
    bool get_event_base(get_event_base_Arg& arg, void* userData,
                        void (*callback)(void*, get_event_base_Ret*));
    // One long poll, blocking its thread; true when an answer was accepted.
    bool get_events(get_events_Arg& arg, get_events_Ret& record);
    bool put_events(put_events_Arg& arg, void* userData, void (*callback)(void*, put_events_Ret*));
    bool delete_events(delete_events_Arg& arg, void* userData, void (*callback)(void*, delete_events_Ret*));
    static void get_event_base_finished(const QJsonObject& reply, get_event_base_Ret* record);
    static void put_events_finished(const QJsonObject& reply, put_events_Ret* record);

    // ---- chat rooms ----
    bool get_rooms(get_rooms_Arg& arg, void* userData, void (*callback)(void*, get_rooms_Ret*));
    bool get_room(get_room_Arg& arg, void* userData, void (*callback)(void*, get_room_Ret*));
    bool post_room(post_room_Arg& arg, void* userData, void (*callback)(void*, post_room_Ret*));
    bool post_room_join(post_room_join_Arg& arg, void* userData,
                        void (*callback)(void*, post_room_join_Ret*));
    bool put_room(put_room_Arg& arg, void* userData, void (*callback)(void*, put_room_Ret*));
    bool put_room_pin(put_room_pin_Arg& arg, void* userData, void (*callback)(void*, put_room_pin_Ret*));
    bool delete_room(delete_room_Arg& arg, void* userData, void (*callback)(void*, delete_room_Ret*));
    bool delete_force_room(delete_force_room_Arg& arg, void* userData,
                           void (*callback)(void*, delete_force_room_Ret*));
    bool get_room_backup(get_room_backup_Arg& arg, void* userData,
                         void (*callback)(void*, get_room_backup_Ret*));
    static void get_rooms_finished(JsonScanner& reply, get_rooms_Ret* record);
    static void get_room_finished(const QJsonObject& reply, get_room_Ret* record);
    static void post_room_finished(const QJsonObject& reply, post_room_Ret* record);
    static void post_room_join_finished(const QJsonObject& reply, post_room_join_Ret* record);
    static void get_room_backup_finished(const QJsonObject& reply, get_room_backup_Ret* record);

    // ---- chat messages: pages, counts, search, deletion ----
    bool get_messages(get_messages_Arg& arg, void* userData, void (*callback)(void*, get_messages_Ret*));
    bool get_message(get_message_Arg& arg, void* userData, void (*callback)(void*, get_message_Ret*));
    bool get_messages_count(get_messages_count_Arg& arg, void* userData,
                            void (*callback)(void*, get_messages_count_Ret*));
    bool get_messages_status(get_messages_status_Arg& arg, void* userData,
                             void (*callback)(void*, get_messages_status_Ret*));
    bool get_message_search(get_message_search_Arg& arg, void* userData,
                            void (*callback)(void*, get_message_search_Ret*));
    bool delete_message(delete_message_Arg& arg, void* userData,
                        void (*callback)(void*, delete_message_Ret*));
    bool delete_messages_all(delete_messages_all_Arg& arg, void* userData,
                             void (*callback)(void*, delete_messages_all_Ret*));
    bool post_message_bot_init(post_message_bot_init_Arg& arg, void* userData,
                               void (*callback)(void*, post_message_bot_init_Ret*));
    static void get_messages_finished(JsonScanner& reply, get_messages_Ret* record);
    static void get_message_finished(const QByteArray& body, get_message_Ret* record);
    static void get_messages_count_finished(const QJsonObject& reply, get_messages_count_Ret* record);
    static void get_messages_status_finished(const QJsonObject& reply, get_messages_status_Ret* record);
    static void get_message_search_finished(const QJsonObject& reply, get_message_search_Ret* record);

    // ---- chat messages: the send queue and message extras ----
    bool post_message(post_message_Arg& arg, void* userData, void (*callback)(void*, post_message_Ret*));
    bool _post_message(post_message_Arg& arg, void* userData, void (*callback)(void*, post_message_Ret*));
    static void post_message_finished(Zentroapi* client, QNetworkReply* reply, ApiReply* companion);
    static QByteArray PostMessageBody(const post_message_Arg& arg);
    int QueuedMessageCount() const;
    static void ParseMessageExtras(const QJsonObject& message, extras_info* extras);
    static void ParseMessageExtraV1(const QJsonObject& object, extras_info* extras);
    static void ParseMessageExtraV2(const QJsonObject& object, extras_info* extras);

    // ---- feeds: pages of posts, one post with its replies, likers, short forms, notifications ----
    bool get_feeds(get_feeds_Arg& arg, void* userData, void (*callback)(void*, get_feeds_Ret*));
    bool get_feeds_bookmark(get_feeds_bookmark_Arg& arg, void* userData,
                            void (*callback)(void*, get_feeds_bookmark_Ret*));
    bool get_feed(get_feed_Arg& arg, void* userData, void (*callback)(void*, get_feed_Ret*));
    bool get_feed_replies(get_feed_replies_Arg& arg, void* userData,
                          void (*callback)(void*, get_feed_replies_Ret*));
    bool get_feed_replies_count(get_feed_replies_count_Arg& arg, void* userData,
                                void (*callback)(void*, get_feed_replies_count_Ret*));
    bool get_feed_reply(get_feed_reply_Arg& arg, void* userData,
                        void (*callback)(void*, get_feed_reply_Ret*));
    bool get_feed_reply_summary(get_feed_reply_summary_Arg& arg, void* userData,
                                void (*callback)(void*, get_feed_reply_summary_Ret*));
    bool get_feed_summary(get_feed_summary_Arg& arg, void* userData,
                          void (*callback)(void*, get_feed_summary_Ret*));
    bool get_feed_markup(get_feed_markup_Arg& arg, void* userData,
                         void (*callback)(void*, get_feed_markup_Ret*));
    bool get_feed_search(get_feed_search_Arg& arg, void* userData,
                         void (*callback)(void*, get_feed_search_Ret*));
    bool get_tag_feeds(get_tag_feeds_Arg& arg, void* userData, void (*callback)(void*, get_tag_feeds_Ret*));
    bool get_inform_feeds(get_inform_feeds_Arg& arg, void* userData,
                          void (*callback)(void*, get_inform_feeds_Ret*));
    bool delete_inform_feeds(delete_inform_feeds_Arg& arg, void* userData,
                             void (*callback)(void*, delete_inform_feeds_Ret*));
    bool get_feed_likes(get_feed_likes_Arg& arg, void* userData,
                        void (*callback)(void*, get_feed_likes_Ret*));
    bool get_feed_replylikes(get_feed_replylikes_Arg& arg, void* userData,
                             void (*callback)(void*, get_feed_replylikes_Ret*));
    static void get_feeds_finished(JsonScanner& reply, get_feeds_Ret* record);
    static void get_feeds_bookmark_finished(const QJsonObject& reply, get_feeds_bookmark_Ret* record);
    static void get_feed_finished(const QJsonObject& reply, get_feed_Ret* record);
    static void get_feed_replies_finished(const QJsonObject& reply, get_feed_replies_Ret* record);
    static void get_feed_replies_count_finished(const QJsonObject& reply, get_feed_replies_count_Ret* record);
    static void get_feed_reply_finished(const QJsonObject& reply, get_feed_reply_Ret* record);
    static void get_feed_reply_summary_finished(const QJsonObject& reply, get_feed_reply_summary_Ret* record);
    static void get_feed_summary_finished(const QJsonObject& reply, get_feed_summary_Ret* record);
    static void get_feed_markup_finished(const QByteArray& body, get_feed_markup_Ret* record);
    static void get_feed_search_finished(const QJsonObject& reply, get_feed_search_Ret* record);
    static void get_tag_feeds_finished(const QJsonObject& reply, get_tag_feeds_Ret* record);
    static void get_inform_feeds_finished(const QJsonObject& reply, get_inform_feeds_Ret* record);
    static void get_feed_likes_finished(const QJsonObject& reply, get_feed_likes_Ret* record);
    static void get_feed_replylikes_finished(const QJsonObject& reply, get_feed_replylikes_Ret* record);
    // A post asked for with search words the service refuses is asked for again without them.
    static void get_feed_answered(Zentroapi* client, QNetworkReply* reply, ApiReply* companion);

    // ---- feeds: writing posts and replies, bookmarks, pins, likes ----
    bool post_feed(post_feed_Arg& arg, void* userData, void (*callback)(void*, post_feed_Ret*));
    bool put_feed(put_feed_Arg& arg, void* userData, void (*callback)(void*, put_feed_Ret*));
    bool delete_feed(delete_feed_Arg& arg, void* userData, void (*callback)(void*, delete_feed_Ret*));
    bool put_feed_bookmark(put_feed_bookmark_Arg& arg, void* userData,
                           void (*callback)(void*, put_feed_bookmark_Ret*));
    bool put_feed_pin(put_feed_pin_Arg& arg, void* userData, void (*callback)(void*, put_feed_pin_Ret*));
    bool post_feed_like(post_feed_like_Arg& arg, void* userData,
                        void (*callback)(void*, post_feed_like_Ret*));
    bool delete_feed_like(delete_feed_like_Arg& arg, void* userData,
                          void (*callback)(void*, delete_feed_like_Ret*));
    bool post_feed_reply(post_feed_reply_Arg& arg, void* userData,
                         void (*callback)(void*, post_feed_reply_Ret*));
    bool put_feed_reply(put_feed_reply_Arg& arg, void* userData,
                        void (*callback)(void*, put_feed_reply_Ret*));
    bool delete_feed_reply(delete_feed_reply_Arg& arg, void* userData,
                           void (*callback)(void*, delete_feed_reply_Ret*));
    bool post_feed_likereply(post_feed_likereply_Arg& arg, void* userData,
                             void (*callback)(void*, post_feed_likereply_Ret*));
    bool delete_feed_likereply(delete_feed_likereply_Arg& arg, void* userData,
                               void (*callback)(void*, delete_feed_likereply_Ret*));
    static void post_feed_finished(const QJsonObject& reply, post_feed_Ret* record);
    static void put_feed_bookmark_finished(const QJsonObject& reply, put_feed_bookmark_Ret* record);
    static void post_feed_reply_finished(const QJsonObject& reply, post_feed_reply_Ret* record);
    static void post_feed_refused(const QJsonObject& reply, post_feed_Ret* record);

    // ---- feed groups: lists, one group, its members and rules ----
    bool get_feedgroups(get_feedgroups_Arg& arg, void* userData,
                        void (*callback)(void*, get_feedgroups_Ret*));
    bool get_feedgroup(get_feedgroup_Arg& arg, void* userData, void (*callback)(void*, get_feedgroup_Ret*));
    bool get_feedgroup_base(get_feedgroup_base_Arg& arg, void* userData,
                            void (*callback)(void*, get_feedgroup_base_Ret*));
    bool get_feedgroup_autojoin(get_feedgroup_autojoin_Arg& arg, void* userData,
                                void (*callback)(void*, get_feedgroup_autojoin_Ret*));
    bool get_feedgroup_users(get_feedgroup_users_Arg& arg, void* userData,
                             void (*callback)(void*, get_feedgroup_users_Ret*));
    bool get_feedgroups_public(get_feedgroups_public_Arg& arg, void* userData,
                               void (*callback)(void*, get_feedgroups_public_Ret*));
    bool get_feedgroups_public_count(get_feedgroups_public_count_Arg& arg, void* userData,
                                     void (*callback)(void*, get_feedgroups_public_count_Ret*));
    bool get_feedgroups_freeze(get_feedgroups_freeze_Arg& arg, void* userData,
                               void (*callback)(void*, get_feedgroups_freeze_Ret*));
    static void get_feedgroups_finished(JsonScanner& reply, get_feedgroups_Ret* record);
    static void get_feedgroup_finished(const QJsonObject& reply, get_feedgroup_Ret* record);
    static void get_feedgroup_base_finished(const QJsonObject& reply, get_feedgroup_base_Ret* record);
    static void get_feedgroup_autojoin_finished(const QJsonObject& reply, get_feedgroup_autojoin_Ret* record);
    static void get_feedgroup_users_finished(const QJsonObject& reply, get_feedgroup_users_Ret* record);
    static void get_feedgroups_public_finished(const QJsonObject& reply, get_feedgroups_public_Ret* record);
    static void get_feedgroups_public_count_finished(const QJsonObject& reply,
                                                     get_feedgroups_public_count_Ret* record);
    static void get_feedgroups_freeze_finished(const QJsonObject& reply, get_feedgroups_freeze_Ret* record);

    // ---- feed groups: creating, membership and settings ----
    bool post_feedgroup(post_feedgroup_Arg& arg, void* userData,
                        void (*callback)(void*, post_feedgroup_Ret*));
    bool post_feedgroup_join(post_feedgroup_join_Arg& arg, void* userData,
                             void (*callback)(void*, post_feedgroup_join_Ret*));
    bool post_feedgroup_public_join(post_feedgroup_public_join_Arg& arg, void* userData,
                                    void (*callback)(void*, post_feedgroup_public_join_Ret*));
    bool put_feedgroup(put_feedgroup_Arg& arg, void* userData, void (*callback)(void*, put_feedgroup_Ret*));
    bool put_feedgroup_base(put_feedgroup_base_Arg& arg, void* userData,
                            void (*callback)(void*, put_feedgroup_base_Ret*));
    bool put_feedgroup_admins(put_feedgroup_admins_Arg& arg, void* userData,
                              void (*callback)(void*, put_feedgroup_admins_Ret*));
    bool put_feedgroup_autojoin(put_feedgroup_autojoin_Arg& arg, void* userData,
                                void (*callback)(void*, put_feedgroup_autojoin_Ret*));
    bool delete_feedgroup_user_prepare(delete_feedgroup_user_prepare_Arg& arg, void* userData,
                                       void (*callback)(void*, delete_feedgroup_user_prepare_Ret*));
    // Any number of members, in requests of at most kFeedGroupUsersBatch ids;
    // the caller hears once, with the first failure if any.
    bool delete_feedgroup_user(delete_feedgroup_user_Arg& arg, void* userData,
                               void (*callback)(void*, delete_feedgroup_user_Ret*));
    bool delete_feedgroup_public_join(delete_feedgroup_public_join_Arg& arg, void* userData,
                                      void (*callback)(void*, delete_feedgroup_public_join_Ret*));
    static void post_feedgroup_finished(const QJsonObject& reply, post_feedgroup_Ret* record);
    static void post_feedgroup_public_join_finished(const QJsonObject& reply,
                                                    post_feedgroup_public_join_Ret* record);
    static void delete_feedgroup_user_prepare_finished(const QJsonObject& reply,
                                                       delete_feedgroup_user_prepare_Ret* record);
    static void delete_feedgroup_public_join_finished(const QJsonObject& reply,
                                                      delete_feedgroup_public_join_Ret* record);

    // ---- feed groups: favourites and their folders ----
    bool get_feedgroups_star(get_feedgroups_star_Arg& arg, void* userData,
                             void (*callback)(void*, get_feedgroups_star_Ret*));
    bool get_feedgroups_star_tag(get_feedgroups_star_tag_Arg& arg, void* userData,
                                 void (*callback)(void*, get_feedgroups_star_tag_Ret*));
    bool put_feedgroups_star(put_feedgroups_star_Arg& arg, void* userData,
                             void (*callback)(void*, put_feedgroups_star_Ret*));
    bool put_feedgroups_star_tag(put_feedgroups_star_tag_Arg& arg, void* userData,
                                 void (*callback)(void*, put_feedgroups_star_tag_Ret*));
    static void get_feedgroups_star_finished(const QJsonObject& reply, get_feedgroups_star_Ret* record);
    static void get_feedgroups_star_tag_finished(const QJsonObject& reply,
                                                 get_feedgroups_star_tag_Ret* record);

    // ---- attachment lists of rooms, groups and posts ----
    bool get_room_files(get_room_files_Arg& arg, void* userData,
                        void (*callback)(void*, get_room_files_Ret*));
    bool get_room_files_search(get_room_files_search_Arg& arg, void* userData,
                               void (*callback)(void*, get_room_files_search_Ret*));
    bool get_feedgroup_files(get_feedgroup_files_Arg& arg, void* userData,
                             void (*callback)(void*, get_feedgroup_files_Ret*));
    bool get_feedgroup_files_search(get_feedgroup_files_search_Arg& arg, void* userData,
                                    void (*callback)(void*, get_feedgroup_files_search_Ret*));
    bool get_feed_files(get_feed_files_Arg& arg, void* userData,
                        void (*callback)(void*, get_feed_files_Ret*));
    static void get_room_files_finished(JsonScanner& reply, get_room_files_Ret* record);
    static void get_room_files_search_finished(JsonScanner& reply, get_room_files_search_Ret* record);
    static void get_feedgroup_files_finished(JsonScanner& reply, get_feedgroup_files_Ret* record);
    static void get_feedgroup_files_search_finished(JsonScanner& reply,
                                                    get_feedgroup_files_search_Ret* record);
    static void get_feed_files_finished(JsonScanner& reply, get_feed_files_Ret* record);

    // ---- unread counters ----
    bool get_news(get_news_Arg& arg, void* userData, void (*callback)(void*, get_news_Ret*));
    bool get_news_team(get_news_team_Arg& arg, void* userData, void (*callback)(void*, get_news_team_Ret*));
    static void get_news_finished(const QJsonObject& reply, get_news_Ret* record);
    static void get_news_team_finished(const QJsonObject& reply, get_news_team_Ret* record);

    // ---- transfer relays and the conference call of one edition ----
    bool post_relay(post_relay_Arg& arg, void* userData, void (*callback)(void*, post_relay_Ret*));
    bool get_relay_user(get_relay_user_Arg& arg, void* userData,
                        void (*callback)(void*, get_relay_user_Ret*));
    bool delete_relay(delete_relay_Arg& arg, void* userData, void (*callback)(void*, delete_relay_Ret*));
    bool post_morvtalk_conf_dir_enter(post_morvtalk_conf_dir_enter_Arg& arg, void* userData,
                                      void (*callback)(void*, post_morvtalk_conf_dir_enter_Ret*));
    static void post_relay_finished(const QJsonObject& reply, post_relay_Ret* record);
    static void get_relay_user_finished(const QJsonObject& reply, get_relay_user_Ret* record);
    static void post_morvtalk_conf_dir_enter_finished(const ReplyContext& reply,
                                                      post_morvtalk_conf_dir_enter_Ret* record);

    // ---- the signed-in user and its teams ----
    bool get_my_teams(get_my_teams_Arg& arg, void* userData, void (*callback)(void*, get_my_teams_Ret*));
    bool get_my_user(get_my_user_Arg& arg, void* userData, void (*callback)(void*, get_my_user_Ret*));
    bool get_my_user_team(get_my_user_team_Arg& arg, void* userData,
                          void (*callback)(void*, get_my_user_team_Ret*));
    bool put_my_user_team(put_my_user_team_Arg& arg, void* userData,
                          void (*callback)(void*, put_my_user_team_Ret*));
    bool get_user_team(get_user_team_Arg& arg, void* userData, void (*callback)(void*, get_user_team_Ret*));
    // Blocks up to 3 s for the answer; true only when it was accepted and
    // read into the caller's record. Never sent a second time.
    bool get_user_team(get_user_team_Arg& arg, get_user_team_Ret* record);
    static void get_my_teams_finished(const QJsonArray& reply, get_my_teams_Ret* record);
    static void get_my_user_finished(const ReplyContext& reply, get_my_user_Ret* record);
    static void get_my_user_team_finished(const QJsonObject& reply, get_my_user_team_Ret* record);
    static void get_user_team_finished(const ReplyContext& reply, get_user_team_Ret* record);

    // ---- team members: a team's whole organisation, in its two forms ----
    bool get_team_all(get_team_all_Arg& arg, void* userData, void (*callback)(void*, get_team_all_Ret*));
    // Any number of ids, in requests of at most 200; the caller hears once,
    // with every batch's users, or with the first failure.
    bool get_team_users(get_team_users_Arg& arg, void* userData,
                        void (*callback)(void*, get_team_users_Ret*));
    bool get_team_userstatus(get_team_userstatus_Arg& arg, void* userData,
                             void (*callback)(void*, get_team_userstatus_Ret*));
    bool post_team_users_summay(post_team_users_summay_Arg& arg, void* userData,
                                void (*callback)(void*, post_team_users_summay_Ret*));
    static void get_team_all_finished(JsonScanner& reply, get_team_all_Ret* record);
    static void get_team_users_finished(JsonScanner& reply, get_team_users_Ret* record);
    static void get_team_userstatus_finished(const QJsonArray& reply, get_team_userstatus_Ret* record);
    static void post_team_users_summay_finished(const QJsonArray& reply, post_team_users_summay_Ret* record);
    static void ParseDepartmentList(const QJsonArray& list, get_team_all_Ret* record);
    static void ParseUserList(const QJsonArray& list, qint64 departmentId, get_team_all_Ret* record);
    // Both lists of the answer in one pass over the body, as the two above read them.
    static void ScanOrganisation(JsonScanner& reply, get_team_all_Ret* record);

    // ---- department tree, job titles and positions ----
    bool get_team_child(get_team_child_Arg& arg, void* userData,
                        void (*callback)(void*, get_team_child_Ret*));
    bool post_team_child_department(post_team_child_department_Arg& arg, void* userData,
                                    void (*callback)(void*, post_team_child_department_Ret*));
    bool get_team_jobtitle(get_team_jobtitle_Arg& arg, void* userData,
                           void (*callback)(void*, get_team_jobtitle_Ret*));
    bool get_team_position(get_team_position_Arg& arg, void* userData,
                           void (*callback)(void*, get_team_position_Ret*));
    static void get_team_child_finished(JsonScanner& reply, get_team_child_Ret* record);
    static void post_team_child_department_finished(JsonScanner& reply,
                                                    post_team_child_department_Ret* record);
    static void get_team_jobtitle_finished(const QJsonArray& reply, get_team_jobtitle_Ret* record);
    static void get_team_position_finished(const QJsonArray& reply, get_team_position_Ret* record);

    // ---- directory search and mention candidates ----
    bool get_search(get_search_Arg& arg, void* userData, void (*callback)(void*, get_search_Ret*));
    bool post_search(post_search_Arg& arg, void* userData, void (*callback)(void*, post_search_Ret*));
    bool get_tag_users(get_tag_users_Arg& arg, void* userData, void (*callback)(void*, get_tag_users_Ret*));
    bool get_tag_team_users(get_tag_team_users_Arg& arg, void* userData,
                            void (*callback)(void*, get_tag_team_users_Ret*));
    static void get_search_finished(JsonScanner& reply, get_search_Ret* record);
    static void post_search_finished(JsonScanner& reply, post_search_Ret* record);
    static void get_tag_users_finished(JsonScanner& reply, get_tag_users_Ret* record);
    static void get_tag_team_users_finished(JsonScanner& reply, get_tag_team_users_Ret* record);

    // ---- user settings: note notification, favourite groups, link shortcuts and reminders ----
    bool get_user_alert(get_user_alert_Arg& arg, void* userData,
                        void (*callback)(void*, get_user_alert_Ret*));
    bool put_user_alert(put_user_alert_Arg& arg, void* userData,
                        void (*callback)(void*, put_user_alert_Ret*));
    bool get_user_bookmark(get_user_bookmark_Arg& arg, void* userData,
                           void (*callback)(void*, get_user_bookmark_Ret*));
    bool put_user_bookmark(put_user_bookmark_Arg& arg, void* userData,
                           void (*callback)(void*, put_user_bookmark_Ret*));
    bool get_user_direct_urls(get_user_direct_urls_Arg& arg, void* userData,
                              void (*callback)(void*, get_user_direct_urls_Ret*));
    bool put_user_direct_urls(put_user_direct_urls_Arg& arg, void* userData,
                              void (*callback)(void*, put_user_direct_urls_Ret*));
    bool get_user_remind(get_user_remind_Arg& arg, void* userData,
                         void (*callback)(void*, get_user_remind_Ret*));
    bool post_user_remind(post_user_remind_Arg& arg, void* userData,
                          void (*callback)(void*, post_user_remind_Ret*));
    static void get_user_alert_finished(const QJsonObject& reply, get_user_alert_Ret* record);
    static void put_user_alert_finished(const QJsonObject& reply, put_user_alert_Ret* record);
    static void get_user_bookmark_finished(JsonScanner& reply, get_user_bookmark_Ret* record);
    static void put_user_bookmark_finished(const QJsonObject& reply, put_user_bookmark_Ret* record);
    static void get_user_direct_urls_finished(const QJsonObject& reply, get_user_direct_urls_Ret* record);
    static void put_user_direct_urls_finished(const QJsonObject& reply, put_user_direct_urls_Ret* record);
    static void get_user_remind_finished(const QJsonObject& reply, get_user_remind_Ret* record);
    static void post_user_remind_finished(const QJsonObject& reply, post_user_remind_Ret* record);

    // ---- the user's calendar, presence and profile pictures ----
    // Goes out also without a token.
    bool get_user_schedule(get_user_schedule_Arg& arg, void* userData,
                           void (*callback)(void*, get_user_schedule_Ret*));
    // Any number of users, asked kPresenceBatch at a time; the caller hears once.
    bool get_user_pcstatus_team(get_user_pcstatus_team_Arg& arg, void* userData,
                                void (*callback)(void*, get_user_pcstatus_team_Ret*));
    bool put_user_pcstatus(put_user_pcstatus_Arg& arg, void* userData,
                           void (*callback)(void*, put_user_pcstatus_Ret*));
    // The token goes only to a service host over HTTPS; never sent twice.
    bool get_thumb_profile(get_thumb_profile_Arg& arg, void* userData,
                           void (*callback)(void*, get_thumb_profile_Ret*));
    // QB edition; blocks up to 3000 ms. True only when the service took the picture.
    bool post_qb_user_profile_photo(post_qb_user_profile_photo_Arg& arg,
                                    post_qb_user_profile_photo_Ret* record);
    static void get_user_schedule_finished(const ReplyContext& reply, JsonScanner& s,
                                           get_user_schedule_Ret* record);
    static void get_user_pcstatus_team_finished(const QJsonObject& reply, get_user_pcstatus_team_Ret* record);
    static void put_user_pcstatus_finished(const QByteArray& body, put_user_pcstatus_Ret* record);
    static void get_thumb_profile_finished(const QByteArray& body, get_thumb_profile_Ret* record);

    // ---- sign-in tokens ----
    bool post_token_password(post_token_password_Arg& arg, void* userData,
                             void (*callback)(void*, post_token_password_Ret*));
    bool post_token_otp(post_token_otp_Arg& arg, void* userData,
                        void (*callback)(void*, post_token_otp_Ret*));
    // Edition 4 (QB) only; its host is the authentication host with "auth" replaced by "qb".
    bool post_token_sso(post_token_sso_Arg& arg, void* userData,
                        void (*callback)(void*, post_token_sso_Ret*));
    bool post_token_refresh(post_token_refresh_Arg& arg, void* userData,
                            void (*callback)(void*, post_token_refresh_Ret*));
    bool post_token_validation(post_token_validation_Arg& arg, void* userData,
                               void (*callback)(void*, post_token_validation_Ret*));
    bool get_token(get_token_Arg& arg, void* userData, void (*callback)(void*, get_token_Ret*));
    bool get_sso_token(get_sso_token_Arg& arg, void* userData, void (*callback)(void*, get_sso_token_Ret*));
    static void post_token_password_finished(const ReplyContext& reply, post_token_password_Ret* record);
    static void post_token_otp_finished(const QJsonObject& reply, post_token_otp_Ret* record);
    static void post_token_sso_finished(const ReplyContext& reply, post_token_sso_Ret* record);
    static void post_token_refresh_finished(const QJsonObject& reply, post_token_refresh_Ret* record);
    static void post_token_validation_finished(const QByteArray& body, post_token_validation_Ret* record);
    static void get_token_finished(const QJsonObject& reply, get_token_Ret* record);
    static void get_sso_token_finished(const QJsonObject& reply, get_sso_token_Ret* record);

    // ---- server discovery, edge settings, member counts and plans ----
    bool get_server(get_server_Arg& arg, void* userData, void (*callback)(void*, get_server_Ret*));
    bool get_edge_base(get_edge_base_Arg& arg, void* userData, void (*callback)(void*, get_edge_base_Ret*));
    bool get_edge_config(get_edge_config_Arg& arg, void* userData,
                         void (*callback)(void*, get_edge_config_Ret*));
    bool get_status_usercount(get_status_usercount_Arg& arg, void* userData,
                              void (*callback)(void*, get_status_usercount_Ret*));
    bool get_licenses(get_licenses_Arg& arg, void* userData, void (*callback)(void*, get_licenses_Ret*));
    bool get_internal_permission_check(get_internal_permission_check_Arg& arg, void* userData,
                                       void (*callback)(void*, get_internal_permission_check_Ret*));
    static void get_server_finished(const QJsonArray& reply, get_server_Ret* record);
    static void get_edge_base_finished(const QJsonObject& reply, get_edge_base_Ret* record);
    static void get_edge_config_finished(const ReplyContext& reply, get_edge_config_Ret* record);
    static void get_status_usercount_finished(const QJsonObject& reply, get_status_usercount_Ret* record);
    static void get_licenses_finished(const QJsonArray& reply, get_licenses_Ret* record);

    // ---- password reset, one-time-code proxy, enterprise password and account ----
    bool post_user_password_reset_req(post_user_password_reset_req_Arg& arg, void* userData,
                                      void (*callback)(void*, post_user_password_reset_req_Ret*));
    bool post_user_password_simple_reset_req(post_user_password_simple_reset_req_Arg& arg, void* userData,
                                             void (*callback)(void*,
                                                              post_user_password_simple_reset_req_Ret*));
    bool get_password_proxy_otp(get_password_proxy_otp_Arg& arg, void* userData,
                                void (*callback)(void*, get_password_proxy_otp_Ret*));
    bool get_password_proxy_otp_account(get_password_proxy_otp_account_Arg& arg, void* userData,
                                        void (*callback)(void*, get_password_proxy_otp_account_Ret*));
    bool get_enterprise_organogram(get_enterprise_organogram_Arg& arg, void* userData,
                                   void (*callback)(void*, get_enterprise_organogram_Ret*));
    bool get_enterprise_password_simple(get_enterprise_password_simple_Arg& arg, void* userData,
                                        void (*callback)(void*, get_enterprise_password_simple_Ret*));
    bool put_enterprise_password_simple(put_enterprise_password_simple_Arg& arg, void* userData,
                                        void (*callback)(void*, put_enterprise_password_simple_Ret*));
    bool delete_enterprise_password_simple(delete_enterprise_password_simple_Arg& arg, void* userData,
                                           void (*callback)(void*, delete_enterprise_password_simple_Ret*));
    bool put_enterprise_user_password(put_enterprise_user_password_Arg& arg, void* userData,
                                      void (*callback)(void*, put_enterprise_user_password_Ret*));
    bool post_enterprise_password(post_enterprise_password_Arg& arg, void* userData,
                                  void (*callback)(void*, post_enterprise_password_Ret*));
    bool get_enterprise_user_expires(get_enterprise_user_expires_Arg& arg, void* userData,
                                     void (*callback)(void*, get_enterprise_user_expires_Ret*));
    bool post_enterprise_log_notice(post_enterprise_log_notice_Arg& arg, void* userData,
                                    void (*callback)(void*, post_enterprise_log_notice_Ret*));
    static void post_user_password_reset_req_finished(const QJsonObject& reply,
                                                      post_user_password_reset_req_Ret* record);
    static void post_user_password_simple_reset_req_finished(const QJsonObject& reply,
                                                             post_user_password_simple_reset_req_Ret* record);
    static void get_password_proxy_otp_finished(const QJsonObject& reply, get_password_proxy_otp_Ret* record);
    static void get_password_proxy_otp_account_finished(const QJsonObject& reply,
                                                        get_password_proxy_otp_account_Ret* record);
    static void get_enterprise_organogram_finished(const ReplyContext& reply,
                                                   get_enterprise_organogram_Ret* record);
    static void get_enterprise_password_simple_finished(const QByteArray& body,
                                                        get_enterprise_password_simple_Ret* record);
    static void delete_enterprise_password_simple_finished(const QByteArray& body,
                                                           delete_enterprise_password_simple_Ret* record);
    static void put_enterprise_user_password_finished(const QByteArray& body,
                                                      put_enterprise_user_password_Ret* record);
    static void post_enterprise_password_finished(const QByteArray& body,
                                                  post_enterprise_password_Ret* record);
    static void get_enterprise_user_expires_finished(const ReplyContext& reply,
                                                     get_enterprise_user_expires_Ret* record);

    // ---- schedules, public holidays and schedule notifications ----
    bool get_schedule(get_schedule_Arg& arg, void* userData, void (*callback)(void*, get_schedule_Ret*));
    bool get_schedule_holiday(get_schedule_holiday_Arg& arg, void* userData,
                              void (*callback)(void*, get_schedule_holiday_Ret*));
    bool get_schedule_inform(get_schedule_inform_Arg& arg, void* userData,
                             void (*callback)(void*, get_schedule_inform_Ret*));
    bool get_schedule_search(get_schedule_search_Arg& arg, void* userData,
                             void (*callback)(void*, get_schedule_search_Ret*));
    bool delete_schedule(delete_schedule_Arg& arg, void* userData,
                         void (*callback)(void*, delete_schedule_Ret*));
    bool delete_schedule_inform(delete_schedule_inform_Arg& arg, void* userData,
                                void (*callback)(void*, delete_schedule_inform_Ret*));
    bool post_schedule(post_schedule_Arg& arg, void* userData, void (*callback)(void*, post_schedule_Ret*));
    bool put_schedule(put_schedule_Arg& arg, void* userData, void (*callback)(void*, put_schedule_Ret*));
    bool put_schedule_inform(put_schedule_inform_Arg& arg, void* userData,
                             void (*callback)(void*, put_schedule_inform_Ret*));
    static void get_schedule_finished(const ReplyContext& reply, get_schedule_Ret* record);
    static void get_schedule_holiday_finished(const ReplyContext& reply, get_schedule_holiday_Ret* record);
    static void get_schedule_inform_finished(const QJsonObject& reply, get_schedule_inform_Ret* record);
    static void get_schedule_search_finished(const ReplyContext& reply, JsonScanner& body,
                                             get_schedule_search_Ret* record);
    static void put_schedule_finished(const QJsonObject& reply, put_schedule_Ret* record);

    // ---- to-dos, their change logs and to-do notifications ----
    bool get_todo(get_todo_Arg& arg, void* userData, void (*callback)(void*, get_todo_Ret*));
    bool get_todo_box(get_todo_box_Arg& arg, void* userData, void (*callback)(void*, get_todo_box_Ret*));
    bool get_todo_changelog(get_todo_changelog_Arg& arg, void* userData,
                            void (*callback)(void*, get_todo_changelog_Ret*));
    bool get_todo_inform(get_todo_inform_Arg& arg, void* userData,
                         void (*callback)(void*, get_todo_inform_Ret*));
    bool delete_todo(delete_todo_Arg& arg, void* userData, void (*callback)(void*, delete_todo_Ret*));
    bool delete_todo_changelog(delete_todo_changelog_Arg& arg, void* userData,
                               void (*callback)(void*, delete_todo_changelog_Ret*));
    bool delete_todo_inform(delete_todo_inform_Arg& arg, void* userData,
                            void (*callback)(void*, delete_todo_inform_Ret*));
    bool post_todo(post_todo_Arg& arg, void* userData, void (*callback)(void*, post_todo_Ret*));
    bool put_todo(put_todo_Arg& arg, void* userData, void (*callback)(void*, put_todo_Ret*));
    bool post_todo_changelog(post_todo_changelog_Arg& arg, void* userData,
                             void (*callback)(void*, post_todo_changelog_Ret*));
    bool put_todo_changelog(put_todo_changelog_Arg& arg, void* userData,
                            void (*callback)(void*, put_todo_changelog_Ret*));
    bool put_todo_inform(put_todo_inform_Arg& arg, void* userData,
                         void (*callback)(void*, put_todo_inform_Ret*));
    static void get_todo_finished(const QJsonObject& reply, get_todo_Ret* record);
    static void get_todo_box_finished(JsonScanner& reply, get_todo_box_Ret* record);
    static void get_todo_changelog_finished(const QJsonObject& reply, get_todo_changelog_Ret* record);
    static void get_todo_inform_finished(const QJsonObject& reply, get_todo_inform_Ret* record);
    // ---- notes: pages, one note, search, deletion, sending and recall ----
    bool get_notes(get_notes_Arg& arg, void* userData, void (*callback)(void*, get_notes_Ret*));
    bool get_note(get_note_Arg& arg, void* userData, void (*callback)(void*, get_note_Ret*));
    bool get_note_summary(get_note_summary_Arg& arg, void* userData,
                          void (*callback)(void*, get_note_summary_Ret*));
    bool get_note_search(get_note_search_Arg& arg, void* userData,
                         void (*callback)(void*, get_note_search_Ret*));
    bool delete_note(delete_note_Arg& arg, void* userData, void (*callback)(void*, delete_note_Ret*));
    bool delete_batch_notes(delete_batch_notes_Arg& arg, void* userData,
                            void (*callback)(void*, delete_batch_notes_Ret*));
    // Never sent a second time on its own: a duplicate would reach every recipient.
    bool post_note(post_note_Arg& arg, void* userData, void (*callback)(void*, post_note_Ret*));
    bool post_note_retrieve(post_note_retrieve_Arg& arg, void* userData,
                            void (*callback)(void*, post_note_retrieve_Ret*));
    static void get_notes_finished(const ReplyContext& reply, get_notes_Ret* record);
    static void get_note_finished(const QJsonObject& reply, get_note_Ret* record);
    static void get_note_summary_finished(const QJsonObject& reply, get_note_summary_Ret* record);
    static void get_note_search_finished(const QJsonObject& reply, get_note_search_Ret* record);
    static void post_note_finished(const QJsonObject& reply, post_note_Ret* record);
    static void post_note_retrieve_finished(const QJsonObject& reply, post_note_retrieve_Ret* record);
    static QByteArray PostNoteBody(const post_note_Arg& arg);

    // ---- votes: one vote, the vote box, items, picks, ending and deletion ----
    bool get_vote(get_vote_Arg& arg, void* userData, void (*callback)(void*, get_vote_Ret*));
    bool get_vote_box(get_vote_box_Arg& arg, void* userData, void (*callback)(void*, get_vote_box_Ret*));
    bool delete_vote(delete_vote_Arg& arg, void* userData, void (*callback)(void*, delete_vote_Ret*));
    bool post_vote_item(post_vote_item_Arg& arg, void* userData,
                        void (*callback)(void*, post_vote_item_Ret*));
    bool post_vote_user_pick(post_vote_user_pick_Arg& arg, void* userData,
                             void (*callback)(void*, post_vote_user_pick_Ret*));
    bool put_vote_end(put_vote_end_Arg& arg, void* userData, void (*callback)(void*, put_vote_end_Ret*));
    static void get_vote_finished(const QJsonObject& reply, get_vote_Ret* record);
    static void get_vote_box_finished(const QJsonObject& reply, get_vote_box_Ret* record);
    static void post_vote_item_finished(const QJsonObject& reply, post_vote_item_Ret* record);
    static void post_vote_user_pick_finished(const QJsonObject& reply, post_vote_user_pick_Ret* record);

    // ---- system notices: pages, search, one notice, counts, read state, deletion ----
    bool get_system_notices(get_system_notices_Arg& arg, void* userData,
                            void (*callback)(void*, get_system_notices_Ret*));
    bool get_system_notice_search(get_system_notice_search_Arg& arg, void* userData,
                                  void (*callback)(void*, get_system_notice_search_Ret*));
    bool get_system_notice_summary(get_system_notice_summary_Arg& arg, void* userData,
                                   void (*callback)(void*, get_system_notice_summary_Ret*));
    bool get_system_notice_news(get_system_notice_news_Arg& arg, void* userData,
                                void (*callback)(void*, get_system_notice_news_Ret*));
    bool put_system_notice(put_system_notice_Arg& arg, void* userData,
                           void (*callback)(void*, put_system_notice_Ret*));
    bool put_system_notices(put_system_notices_Arg& arg, void* userData,
                            void (*callback)(void*, put_system_notices_Ret*));
    bool delete_system_notice(delete_system_notice_Arg& arg, void* userData,
                              void (*callback)(void*, delete_system_notice_Ret*));
    static void get_system_notices_finished(const ReplyContext& reply, JsonScanner& body,
                                            get_system_notices_Ret* record);
    static void get_system_notice_search_finished(const QJsonObject& reply,
                                                  get_system_notice_search_Ret* record);
    static void get_system_notice_summary_finished(const QJsonObject& reply,
                                                   get_system_notice_summary_Ret* record);
    static void get_system_notice_news_finished(const ReplyContext& reply,
                                                get_system_notice_news_Ret* record);

public slots:
    void async_request_finished(QNetworkReply* reply);
    void OnNetworkReset();

protected:
    // The shared sender: builds and sends the request the call describes
    // and, when the caller wants an answer (transfers always), tracks it.
    // Call is the call itself, sent once more after a lost answer (nullptr
    // for calls never sent again); Reader fills the record from an accepted
    // answer, Extras from a refusal (see RunReplyReader for what each may
    // take). Defined in api/ApiCall.h, which the calls include.
    template<auto Call, auto Reader = nullptr, auto Extras = nullptr, class Arg, class Ret>
    bool Send(ApiRequest& request, Arg& arg, void* userData, void (*callback)(void*, Ret*));

private:
    bool SendTracked(ApiRequest& request, const void* arg, void* userData, void (*callback)(),
                     const ApiBinding& binding);
    // The caller of a download whose file cannot be opened hears of it at once.
    static void FailBeforeSending(const ApiBinding& binding, const void* arg, void* userData,
                                  void (*callback)(), int result);
    // A blocking call: waits on this thread up to waitMs for the answer and
    // classifies it; true when it was accepted.
    bool SendAndWait(ApiRequest& request, common_Ret& record, int waitMs, QJsonObject& object);
    // The same for a reader that takes the body in one pass: no document is
    // built, and the reader, which fills the record from any answer, gives
    // back the body's top-level "error" alone for the classification. What
    // it read of a refused answer is the caller's to drop.
    bool SendAndWait(ApiRequest& request, common_Ret& record, int waitMs,
                     QJsonObject (*scan)(const QByteArray& body, common_Ret& record));
    bool SendAndWait(ApiRequest& request, common_Ret& record, int waitMs,
                     QJsonObject (*scan)(const QByteArray& body, common_Ret& record), QJsonObject* object);
    void SendNextMessage();
    void FailMessageQueue(int result);
    // Ends the pending requests (with the message on its way when
    // keepMessage is false), the downloads whose files are being put in
    // place too; the lasting receivers among their senders hear of them as
    // cancelled. The replies go at once.
    void AbandonRequests(bool keepMessage);
    // idleLimitMs: the transport's own idle limit for the request; 0 for the usual one.
    QNetworkReply* Dispatch(ApiRequest& request, QNetworkAccessManager* manager, int idleLimitMs = 0);
    static void StandardParser(Zentroapi* client, QNetworkReply* reply, ApiReply* companion);
    // The manager every request of this client goes out on: its thread's,
    // shared with the other clients there (ThreadNetworkManager).
    static QNetworkAccessManager* NetworkManager();
    // Ends the untracked requests on their way: they go with the client.
    void DropUntracked();

    QMap<QNetworkReply*, ApiReply*> replyMap_;
    // Downloads answered whose files are being put in place, with their files.
    QHash<ApiReply*, std::shared_ptr<DownloadFile>> committing_;
    // Sent without a callback: no companion, only their finish is logged.
    QSet<QNetworkReply*> untracked_;
    QString ownTokenType_;
    QString ownAccessToken_;
    QNetworkReply* currentSyncReply_ = nullptr;
    // The chat send queue: the head is on its way, the rest wait their turn.
    std::unique_ptr<QList<post_message_Arg>> postMessageQueue_;
};

#pragma once

// The readers of refused answers that say why: the members or recipients the
// service would not take, a limit, the service's own reason. The shared
// parser runs them on an answer it did not accept; each is defined beside
// its calls and instantiated there for their records, and declared here so
// that the fuzz targets run them on the same answers.

class QJsonObject;
class ReplyContext;
struct post_enterprise_password_Ret;
struct post_feedgroup_Ret;
struct post_feedgroup_join_Ret;
struct post_note_Ret;
struct post_room_Ret;
struct post_room_join_Ret;
struct post_todo_Ret;
struct post_token_password_Ret;
struct post_token_refresh_Ret;
struct post_token_sso_Ret;
class get_room_backup_Ret;
class post_files_Ret;
class post_files_premium_Ret;
struct put_enterprise_user_password_Ret;
struct put_feedgroup_autojoin_Ret;
struct put_todo_Ret;

namespace RefusalReaders {

// post_room, post_room_join: 403 names the members, 413 the room's limit.
template<class Ret> void Room(const ReplyContext& reply, Ret* record);
// post_feedgroup, post_feedgroup_join: the same for a group.
template<class Ret> void Invite(const ReplyContext& reply, Ret* record);
// get_room_backup: the service's code says which period it refused.
void RoomBackup(const QJsonObject& reply, get_room_backup_Ret* record);
// put_feedgroup_autojoin: 413 names the group's limit.
void MemberLimit(const ReplyContext& reply, put_feedgroup_autojoin_Ret* record);
// post_note: 403 recipients, 413 limit, 400 the service's code.
void Note(const QJsonObject& reply, post_note_Ret* record);
// The password changes: 400 with the policy's description.
template<class Ret> void PasswordPolicy(const QJsonObject& reply, Ret* record);
// post_files, post_files_premium: 413 (or 9) names the largest file taken.
template<class Ret> void Upload(const QJsonObject& reply, Ret* record);
// post_todo, put_todo: 413 with the service's code.
template<class Ret> void Todo(const QJsonObject& reply, Ret* record);
// The sign-in and renewal: 22 names the account that must accept the policy.
template<class Ret> void PolicyAccount(const QJsonObject& reply, Ret* record);
// The sign-in: 17 says where the one-time code went, and 22 as above.
template<class Ret> void SignIn(const QJsonObject& reply, Ret* record);

} // namespace RefusalReaders

#pragma once

// The type codes of the event channel's records (get_events_Ret::Event::EventType),
// one name per "category.event" type text. The codes travel as plain ints through
// the records, queued signals and reply arguments, so they are named constants, not
// an enum: a switch on the int stays as it is, and every code is written once here.
// The values are the channel's own; never renumber them.
namespace EventType {

constexpr int Unknown = 0; // an event name that was not recognised

// "chat.*"
constexpr int ChatMessage = 1;
constexpr int ChatRead = 2;
constexpr int ChatDetach = 3;
constexpr int ChatForceDetach = 4;
constexpr int ChatJoin = 5;
constexpr int ChatRoom = 6;
constexpr int ChatRetrieve = 7;

// "feed.*"
constexpr int FeedCreated = 8; // "feed.feed"
constexpr int FeedReply = 9;
constexpr int FeedLike = 10;
constexpr int FeedLikeReply = 11;
constexpr int FeedTagFeed = 12;
constexpr int FeedTagReply = 13;
constexpr int FeedRemoveFeed = 14;
constexpr int FeedRemoveReply = 15;
constexpr int FeedRemoveLike = 16;
constexpr int FeedRemoveLikeReply = 17;
constexpr int FeedChangeFeed = 18;
constexpr int FeedChangeReply = 19;
constexpr int FeedBookmark = 20;

// "feedgroup.*"
constexpr int FeedGroupJoin = 21;
constexpr int FeedGroupAutoJoin = 22;
constexpr int FeedGroupPublicJoin = 23;
constexpr int FeedGroupDetach = 24;
constexpr int FeedGroupAdmin = 25;
constexpr int FeedGroupConfig = 26;
constexpr int FeedGroupNewFeed = 27;

// "inform.*"
constexpr int InformReadFeed = 28;
constexpr int InformRemoveFeed = 29;

// "user.*"
constexpr int UserPassword = 30;
constexpr int UserMultiLogin = 31;
constexpr int UserApproval = 32;
constexpr int UserExit = 33;
constexpr int UserBlock = 34;
constexpr int UserDrop = 35;
constexpr int UserChangePush = 36;

// "note.*"
constexpr int NoteCreated = 37; // "note.note"
constexpr int NoteRead = 38;
constexpr int NoteRemoveNote = 39;
constexpr int NoteRemoveNoteAll = 40;

// "notice.*"
constexpr int NoticeCreated = 41; // "notice.notice"
constexpr int NoticeRemoveNotice = 42;
constexpr int NoticeReadNotice = 43;

// "vote.*"
constexpr int VoteCreated = 44; // "vote.vote"
constexpr int VoteDetach = 45;
constexpr int VoteDetachAll = 46;
constexpr int VoteJoin = 47;
constexpr int VoteEnd = 48;
constexpr int VoteItemAdd = 49;
constexpr int VotePick = 50;
constexpr int VoteRemind = 51;

// "todo.*"
constexpr int TodoInformRead = 52;
constexpr int TodoInformRemove = 53;
constexpr int TodoCreated = 54; // "todo.todo"
constexpr int TodoRemove = 55;
constexpr int TodoEdit = 56;
constexpr int TodoRemind = 57;

// "schedule.*"
constexpr int ScheduleInformRead = 58;
constexpr int ScheduleInformRemove = 59;
constexpr int ScheduleCreated = 60; // "schedule.schedule"
constexpr int ScheduleRemove = 61;
constexpr int ScheduleEdit = 62;
constexpr int ScheduleRemind = 63;

// "etc.*"
constexpr int EtcTransfer = 64;

} // namespace EventType

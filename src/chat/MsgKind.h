#pragma once

struct msg_info;

// The kinds of the rows of a chat message list (msg_info::type): 1 to 5 come
// from the service, the negative ones are rows the client makes itself.
namespace MsgKind {
enum : int {
    Text = 1, // also a bot message with extras and a vote message
    File = 2, // file, image or video
    Invite = 3, // notice: user invited users
    Exit = 4, // notice: user left, or fromuser banished users
    Deleted = 5, // deleted for everybody
    ReadMarker = -1, // "You've read this far."
    Notice = -2, // a centred notice line of the client
    PagingButton = -3, // a row carrying a button widget
    UploadingFile = -4,
    UploadingImage = -5,
    SendingText = -6,
    FailedText = -7,
    FailedUpload = -8,
    DateLine = -9,
    LoadMore = -10, // older messages exist
};
} // namespace MsgKind

// A text row carrying a vote: it has a vote title and an end time.
bool IsVoteMessage(const msg_info& message);

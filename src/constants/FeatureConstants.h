#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QVector>

// Single-owner constants that other parts compare with or store.

// The command block's content once its command has been taken.
extern const QString EmptyCommandMarker;
// Joins the tag names of the per-user setting "FovoritesCollapsedTags".
extern const QString CollapsedTagsSeparator;

// The colleague search's six column widths in logical pixels, in column
// order; the dialog rewrites them when it is closed, for the run only.
extern QVector<int> ColleagueSearchColumnWidths;
// The name of a team, department or user the directory cache does not hold:
// three blanks, so a label showing it is not empty.
extern const QString MissingNamePlaceholder;

// Behind the annotation dialog and around the picture on its canvas.
extern const QColor PaintBackgroundColor;
// The image cropper: a new crop frame, the smallest frame, the widget.
extern const QSize CropFrameInitialSize;
extern const QSize CropFrameMinimumSize;
extern const QSize CropperMinimumSize;

// The vote window's display modes; VoteModeEnd is also the status the
// service gives an ended vote.
extern const QString VoteModeYes;
extern const QString VoteModePick;
extern const QString VoteModeEnd;
// The place label's background for a vote in a chat, a group feed, a note.
extern const QColor VotePlaceChatColor;
extern const QColor VotePlaceFeedColor;
extern const QColor VotePlaceNoteColor;
// Sizes that follow the display factor: computed at each use, never before
// start-up has set the factor.
int VoteAvatarSize(); // the creator's avatar square; the attachments' thumbnails
int VoteItemRowHeight(); // the row for entering a new vote item

// The "type" of the video-conference entry in a chat message's extras
// (Morv edition).
extern const QString VideoConferenceExtraType;

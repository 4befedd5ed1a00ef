/*
 * Defines fixed values shared by several features, plus one vector of column widths that stays
 * writable. The two vote sizes are functions because globals are built before main runs, when no
 * display factor has been set; a constant would freeze a size computed too early.
 */
#include "constants/FeatureConstants.h"

#include "image/DpiScale.h"

const QString EmptyCommandMarker = QStringLiteral("dummy");
const QString CollapsedTagsSeparator = QStringLiteral("||");

QVector<int> ColleagueSearchColumnWidths { 200, 200, 100, 100, 150, 150 };
const QString MissingNamePlaceholder = QStringLiteral("   ");

const QColor PaintBackgroundColor(Qt::gray);
const QSize CropFrameInitialSize(170, 170);
const QSize CropFrameMinimumSize(50, 50);
const QSize CropperMinimumSize(350, 350);

const QString VoteModeYes = QStringLiteral("YES");
const QString VoteModePick = QStringLiteral("PICK");
const QString VoteModeEnd = QStringLiteral("END");
const QColor VotePlaceChatColor(251, 238, 204);
const QColor VotePlaceFeedColor(204, 231, 225);
const QColor VotePlaceNoteColor(204, 228, 248);

int VoteAvatarSize()
{
    return DpiScaled(40);
}

int VoteItemRowHeight()
{
    return DpiScaled(50);
}

const QString VideoConferenceExtraType = QStringLiteral("videooffice");

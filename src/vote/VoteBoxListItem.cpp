/*
 * Turns one vote record into the five texts of a table row and keeps a copy of the record, so that
 * code handling the row can test the raw status and participation instead of the translated cell
 * texts.
 */
#include "vote/VoteBoxListItem.h"

#include "common/DateTexts.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

QString listText(const char* text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup falls
    // back to the English text.
    return QCoreApplication::translate("VoteBoxListWidget", text);
}

QString timeText(qint64 seconds)
{
    return DateTimeText(seconds);
}

} // namespace

VoteBoxListItem::VoteBoxListItem(const vote_box_info& record) : info(record)
{
    setText(0, info.vote.title);
    setText(1, timeText(info.vote.created));
    setText(2, timeText(info.vote.endTime));
    setText(3,
            info.vote.status == QLatin1String("END")
                ? listText(QT_TRANSLATE_NOOP("VoteBoxListWidget", "end"))
                : listText(QT_TRANSLATE_NOOP("VoteBoxListWidget", "progress")));
    setText(4,
            info.isParticipation ? listText(QT_TRANSLATE_NOOP("VoteBoxListWidget", "voted"))
                                 : listText(QT_TRANSLATE_NOOP("VoteBoxListWidget", "not vote")));
}

VoteBoxListItem::~VoteBoxListItem() = default;

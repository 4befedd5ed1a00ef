/*
 * Routes vote events to the open windows and the toasts. Each handler drops a null event and
 * traces the rest, then acts on the vote box, an open vote window, the notification center or the
 * new-vote callback. The box and the window map are held by reference, so every event sees the
 * owner's current windows.
 */
#include "vote/VoteEvents.h"

#include "api/records/vote_records.h"
#include "common/TraceLog.h"
#include "notify/NotificationCenter.h"
#include "vote/VoteBoxDlg.h"
#include "vote/VoteWidget.h"

#include <utility>

namespace {

void logVoteEvent(const char* slot, const get_events_Ret::Event_Vote* e)
{
    WriteTraceLog(2, QStringLiteral("VoteEvents::%1").arg(QLatin1String(slot)),
                  "[type:%d, team:%lld, vote:%lld]", e->EventType, e->team, e->vote);
}

vote_info voteRecord(const get_events_Ret::Event_Vote* e)
{
    vote_info vote;
    vote.team = e->team;
    vote.voteSeq = e->vote;
    vote.title = e->title;
    vote.endTime = e->endTime;
    return vote;
}

} // namespace

// Pass the owner's own variables, not temporaries: only references to box and windows are kept.
VoteEvents::VoteEvents(const QPointer<VoteBoxDlg>& box, const QMap<qint64, QPointer<VoteWidget>>& windows,
                       FetchNewVote fetchNewVote)
    : box_(box), windows_(windows), fetchNewVote_(std::move(fetchNewVote))
{
}

void VoteEvents::OnEventNewVote(const get_events_Ret::Event_Vote* e)
{
    if (!e)
        return;
    logVoteEvent("OnEventNewVote", e);
    fetchNewVote_(e->team);
}

void VoteEvents::OnEventNewVoteItemAdd(const get_events_Ret::Event_Vote* e)
{
    if (!e)
        return;
    logVoteEvent("OnEventNewVoteItemAdd", e);
    if (e->vote == 0)
        return;
    // value() gives null for a vote without a window and adds nothing to the map.
    if (VoteWidget* open = windows_.value(e->vote))
        open->Reload();
}

void VoteEvents::OnEventPickVote(const get_events_Ret::Event_Vote* e)
{
    if (!e)
        return;
    logVoteEvent("OnEventPickVote", e);
    // The row goes only while tab 0 is showing; OnEventRemoveVote ignores the tab.
    if (box_ && box_->CurrentStatusTab() == 0)
        box_->RemoveVote(e->team, e->vote);
}

void VoteEvents::OnEventRemoveVote(const get_events_Ret::Event_Vote* e)
{
    if (!e)
        return;
    logVoteEvent("OnEventRemoveVote", e);
    if (box_)
        box_->RemoveVote(e->team, e->vote);
}

void VoteEvents::OnEventRemoveVotes(const get_events_Ret::Event_Vote* e)
{
    if (!e)
        return;
    logVoteEvent("OnEventRemoveVotes", e);
    // The loop walks the event's list, so a window that leaves the map on closing cannot disturb
    // it.
    for (qint64 vote : e->voteList) {
        if (VoteWidget* open = windows_.value(vote))
            open->close();
    }
    if (box_)
        box_->RemoveVotes(e->team, e->voteList);
}

void VoteEvents::OnEventVoteEnd(const get_events_Ret::Event_Vote* e)
{
    if (!e)
        return;
    logVoteEvent("OnEventVoteEnd", e);
    // An incomplete event also leaves the box as it is.
    if (e->team == 0 || e->vote == 0 || e->contentView.isEmpty() || e->title.isEmpty())
        return;
    vote_info vote = voteRecord(e);
    vote.status = QStringLiteral("END");
    NotificationCenter::instance()->showVoteRemindNotify(vote, true, e->contentView == QLatin1String("YES"));
    if (box_ && box_->CurrentStatusTab() == 0)
        box_->RemoveVote(e->team, e->vote);
}

void VoteEvents::OnEventVoteRemind(const get_events_Ret::Event_Vote* e)
{
    if (!e)
        return;
    logVoteEvent("OnEventVoteRemind", e);
    // Any other non-empty value hides the content, and only then may the title be empty.
    const bool show = e->contentView == QLatin1String("YES");
    if (e->team == 0 || e->vote == 0 || e->contentView.isEmpty() || e->endTime == 0
        || (show && e->title.isEmpty()))
        return;
    NotificationCenter::instance()->showVoteRemindNotify(voteRecord(e), false, show);
}

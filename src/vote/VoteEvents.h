#pragma once

#include "api/records/event_records.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>

class VoteBoxDlg;
class VoteWidget;

// The vote events of the event channel, for the header: the open box and
// the open votes follow them, and an ending or a reminder is toasted. The
// header owns the box and the windows and outlives this.
class VoteEvents : public QObject
{
    Q_OBJECT
public:
    // The header's step for a new vote of the team: the open box may fetch it.
    using FetchNewVote = std::function<void(qint64 team)>;

    VoteEvents(const QPointer<VoteBoxDlg>& box, const QMap<qint64, QPointer<VoteWidget>>& windows,
               FetchNewVote fetchNewVote);

public slots:
    void OnEventNewVote(const get_events_Ret::Event_Vote* e);
    void OnEventRemoveVote(const get_events_Ret::Event_Vote* e);
    void OnEventRemoveVotes(const get_events_Ret::Event_Vote* e);
    void OnEventPickVote(const get_events_Ret::Event_Vote* e);
    void OnEventVoteEnd(const get_events_Ret::Event_Vote* e);
    void OnEventNewVoteItemAdd(const get_events_Ret::Event_Vote* e);
    void OnEventVoteRemind(const get_events_Ret::Event_Vote* e);

private:
    const QPointer<VoteBoxDlg>& box_;
    const QMap<qint64, QPointer<VoteWidget>>& windows_;
    FetchNewVote fetchNewVote_;
};

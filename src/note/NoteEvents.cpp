/*
 * Passes each note event on to the open note box, if there is one, after dropping null events and
 * those that come while nobody is signed in. Read and remove events are handled at once. A new
 * note takes up to two asynchronous steps: its author is loaded first, then the summary is fetched
 * and handed to the toast callback.
 */
#include "note/NoteEvents.h"

#include "api/Zentroapi.h"
#include "api/records/note_records.h"
#include "app/SessionState.h"
#include "common/TraceLog.h"
#include "note/NoteBoxDlg.h"
#include "note/NoteWidget.h"
#include "org/TeamPool.h"
#include "widgets/LockedStateMaps.h"

#include <utility>

// box and windows are kept as references, so later changes by the owner are seen here; a temporary
// passed in would leave them dangling.
NoteEvents::NoteEvents(const QPointer<NoteBoxDlg>& box, const QMap<qint64, QPointer<NoteWidget>>& windows,
                       Zentroapi* api, IsMine isMine, ShowNotify showNotify)
    : box_(box), windows_(windows), api_(api), isMine_(std::move(isMine)), showNotify_(std::move(showNotify))
{
}

void NoteEvents::OnEventNewNote(const get_events_Ret::Event_Note* e)
{
    if (!e || !SessionState::SignedIn())
        return;
    WriteTraceLog(2, QStringLiteral("NoteEvents::OnEventNewNote"), "[note:%lld, team:%lld, user:%lld]",
                  e->note, e->team, e->user);
    // Continued once the author is in the organisation cache; the record
    // goes along as a copy, the event's own is gone by then.
    TeamPool::instance()->AfterUserLoaded(this, e->team, e->user, QVariant::fromValue(*e),
                                          &NoteEvents::ContinueNewNote);
}

void NoteEvents::ContinueNewNote(const QVariant& record)
{
    const auto e = record.value<get_events_Ret::Event_Note>();
    // Comes before the alert test, so the box also gets the user's own notes and those that raise
    // no toast.
    if (box_)
        box_->OnEventNewNote(&e);
    if (GroupInfoCache::instance()->noteAlert != 1 || isMine_(e.user))
        return;
    get_note_summary_Arg arg;
    arg.note = e.note;
    api_->get_note_summary(arg, this, &NoteEvents::OnNoteSummary);
}

void NoteEvents::OnNoteSummary(void* self, get_note_summary_Ret* record)
{
    // A result other than 0 ends here without a toast; the box was told of the note earlier and
    // does not depend on this answer.
    if (record->result == 0)
        static_cast<NoteEvents*>(self)->showNotify_(record);
}

void NoteEvents::OnEventReadNote(const get_events_Ret::Event_Note* e)
{
    if (!e || !SessionState::SignedIn())
        return;
    WriteTraceLog(2, QStringLiteral("NoteEvents::OnEventReadNote"), "[note:%lld]", e->note);
    if (box_)
        box_->OnEventReadNote(e);
}

void NoteEvents::OnEventRemoveNote(const get_events_Ret::Event_Note* e)
{
    if (!e || !SessionState::SignedIn())
        return;
    WriteTraceLog(2, QStringLiteral("NoteEvents::OnEventRemoveNote"), "[note:%lld]", e->note);
    // Null both for a note without an entry and for a window already destroyed, which its QPointer
    // reports.
    if (NoteWidget* open = windows_.value(e->note))
        open->close();
    if (box_)
        box_->OnEventRemoveNote(e);
}

void NoteEvents::OnEventRemoveNoteAll(const get_events_Ret::Event_Note* e)
{
    if (!e || !SessionState::SignedIn())
        return;
    WriteTraceLog(2, QStringLiteral("NoteEvents::OnEventRemoveNoteAll"), "[box:%lld]", e->note_type);
    if (box_)
        box_->OnEventRemoveNoteAll(e);
}

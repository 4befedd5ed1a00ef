#pragma once

#include "api/records/event_records.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class NoteBoxDlg;
class NoteWidget;
class Zentroapi;
class get_note_summary_Ret;

// The note events of the event channel, for the header: the open box and
// the open notes follow them, and another member's new note is toasted once
// its author is known and its summary is in. The header owns the box, the
// windows and the client, and outlives this.
class NoteEvents : public QObject
{
    Q_OBJECT
public:
    using IsMine = std::function<bool(qint64 user)>;
    // The summary's toast, which the header shows.
    using ShowNotify = std::function<void(const get_note_summary_Ret* summary)>;

    NoteEvents(const QPointer<NoteBoxDlg>& box, const QMap<qint64, QPointer<NoteWidget>>& windows,
               Zentroapi* api, IsMine isMine, ShowNotify showNotify);

public slots:
    void OnEventNewNote(const get_events_Ret::Event_Note* e);
    void OnEventReadNote(const get_events_Ret::Event_Note* e);
    void OnEventRemoveNote(const get_events_Ret::Event_Note* e);
    void OnEventRemoveNoteAll(const get_events_Ret::Event_Note* e);

private:
    void ContinueNewNote(const QVariant& record);
    static void OnNoteSummary(void* self, get_note_summary_Ret* record);

    const QPointer<NoteBoxDlg>& box_;
    const QMap<qint64, QPointer<NoteWidget>>& windows_;
    Zentroapi* api_;
    IsMine isMine_;
    ShowNotify showNotify_;
};

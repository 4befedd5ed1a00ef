#pragma once

#include "api/records/event_records.h"
#include "widgets/PlaceholderWindow.h"

// The note box of one team. It follows the note events the header passes
// on: a new note reloads the box when it shows the note's team, a read note
// is marked, a removed one leaves the list, an emptied box reloads.
class NoteBoxDlg : public PlaceholderWindow
{
    Q_OBJECT
public:
    explicit NoteBoxDlg(qint64 team, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    // box: the "type" of the remove-all event (which box was emptied).
    void RemoveAllNotes(qint64 box);

public slots:
    void OnEventNewNote(const get_events_Ret::Event_Note* event);
    void OnEventReadNote(const get_events_Ret::Event_Note* event);
    void OnEventRemoveNote(const get_events_Ret::Event_Note* event);

private:
    qint64 team_ = 0;
};

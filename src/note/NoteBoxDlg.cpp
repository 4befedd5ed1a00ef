#include "note/NoteBoxDlg.h"

NoteBoxDlg::NoteBoxDlg(qint64 team, QWidget* parent) : PlaceholderWindow(tr("NoteBox"), parent), team_(team) { }

void NoteBoxDlg::OnEventNewNote(const get_events_Ret::Event_Note* e)
{
    if (e && e->team == team_)
        Record(QStringLiteral("reload [team:%1]").arg(e->team));
}

void NoteBoxDlg::OnEventReadNote(const get_events_Ret::Event_Note* e)
{
    if (e)
        Record(QStringLiteral("read [note:%1]").arg(e->note));
}

void NoteBoxDlg::OnEventRemoveNote(const get_events_Ret::Event_Note* e)
{
    if (e)
        Record(QStringLiteral("remove [note:%1]").arg(e->note));
}

void NoteBoxDlg::RemoveAllNotes(qint64 box)
{
    Record(QStringLiteral("reload [box:%1]").arg(box));
}

#include "note/NoteBoxDlg.h"

NoteBoxDlg::NoteBoxDlg(qint64 team, QWidget* parent) : PlaceholderWindow(tr("NoteBox"), parent), team_(team) { }

void NoteBoxDlg::NewNote(qint64 team)
{
    if (team == team_)
        Record(QStringLiteral("reload [team:%1]").arg(team));
}

void NoteBoxDlg::ReadNote(qint64 note)
{
    Record(QStringLiteral("read [note:%1]").arg(note));
}

void NoteBoxDlg::RemoveNote(qint64 note)
{
    Record(QStringLiteral("remove [note:%1]").arg(note));
}

void NoteBoxDlg::RemoveAllNotes(qint64 box)
{
    Record(QStringLiteral("reload [box:%1]").arg(box));
}

void NoteBoxDlg::OnNoteDeleted(qint64 note)
{
    Record(QStringLiteral("deleted [note:%1]").arg(note));
}

#include "note/NoteWidget.h"

#include "api/records/note_records.h"

NoteWidget::NoteWidget(QWidget* parent) : PlaceholderWindow(tr("Note"), parent) { }

void NoteWidget::LoadNote(qint64 note)
{
    note_ = note;
    Record(QStringLiteral("load [note:%1]").arg(note));
}

void NoteWidget::SetNote(const notes_info& note)
{
    note_ = note.note;
    setWindowTitle(note.title);
    Record(QStringLiteral("show [note:%1]").arg(note.note));
}

/*
 * Holds the found notes as list items and answers questions about them by row or id. The delegate
 * reads the notes, box kind and search word back from here while painting.
 */
#include "note/NoteSearchListWidget.h"

#include "common/StyleSheets.h"
#include "note/NoteSearchListItemDelegate.h"
#include "note/NoteSearchListWidgetItem.h"

NoteSearchListWidget::NoteSearchListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new NoteSearchListItemDelegate(this));
    SetScrollBarStyle(this);
}

void NoteSearchListWidget::AddNotes(bool sentBox, const QString& query, const QVector<notes_info>& notes)
{
    // Box kind and word hold for the whole list, so rows from earlier pages are painted with the
    // newest values too.
    sentBox_ = sentBox;
    query_ = query;
    // Constructing an item with the list appends it and gives the list its ownership.
    for (const notes_info& note : notes)
        new NoteSearchListWidgetItem(note, this);
}

const notes_info* NoteSearchListWidget::NoteAt(int row) const
{
    const auto* it = dynamic_cast<const NoteSearchListWidgetItem*>(item(row));
    return it ? &it->note : nullptr;
}

void NoteSearchListWidget::RemoveNote(qint64 note)
{
    for (int row = 0; row < count(); ++row) {
        const notes_info* found = NoteAt(row);
        if (found && found->note == note) {
            // Taking the item out ends the list's ownership, so it is deleted here.
            delete takeItem(row);
            return;
        }
    }
}

qint64 NoteSearchListWidget::LastNoteId() const
{
    // An empty list asks for row -1, gets null and returns 0.
    const notes_info* last = NoteAt(count() - 1);
    return last ? last->note : 0;
}

qint64 NoteSearchListWidget::SelectedNoteId() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.size() != 1)
        return 0;
    const auto* it = dynamic_cast<const NoteSearchListWidgetItem*>(selected.first());
    return it ? it->note.note : 0;
}

/*
 * Copies the note into an item that joins the list.
 */
#include "note/NoteSearchListWidgetItem.h"

NoteSearchListWidgetItem::NoteSearchListWidgetItem(const notes_info& record, QListWidget* list)
    : QListWidgetItem(list), note(record)
{
}

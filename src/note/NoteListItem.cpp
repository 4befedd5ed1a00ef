/*
 * Keeps a copy of a note record in a tree item and picks the recipient list that stands for it.
 */
#include "note/NoteListItem.h"

NoteListItem::NoteListItem(const notes_info& record) : QTreeWidgetItem(0), note(record) { }

NoteListItem::~NoteListItem() = default;

// The reference points into note, so it must not outlive the item; with no recipients it is the
// empty bcc list.
const QVector<note_user_info>& NoteListItem::DisplayedRecipients() const
{
    if (!note.to.isEmpty())
        return note.to;
    if (!note.cc.isEmpty())
        return note.cc;
    return note.bcc;
}

QVector<qint64> NoteListItem::DisplayedRecipientIds() const
{
    QVector<qint64> ids;
    for (const note_user_info& e : DisplayedRecipients())
        ids.append(e.user);
    return ids;
}

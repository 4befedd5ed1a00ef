#pragma once

#include "api/records/note_records.h"

#include <QTreeWidgetItem>

// One note of the note box: the record, and the names of its recipients
// for the tool tip of a sent note.
class NoteListItem : public QTreeWidgetItem
{
public:
    explicit NoteListItem(const notes_info& note);
    ~NoteListItem() override;

    // The "to" list, else the "cc" list, else the "bcc" list.
    const QVector<note_user_info>& DisplayedRecipients() const;
    QVector<qint64> DisplayedRecipientIds() const;

    notes_info note;
    QString recipientsToolTip;
};

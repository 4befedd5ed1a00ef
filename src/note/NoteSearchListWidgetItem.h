#pragma once

#include "api/records/note_records.h"

#include <QListWidgetItem>

// One found note of the note search's result list.
class NoteSearchListWidgetItem : public QListWidgetItem
{
public:
    explicit NoteSearchListWidgetItem(const notes_info& note, QListWidget* list = nullptr);

    notes_info note;
};

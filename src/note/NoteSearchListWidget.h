#pragma once

#include "api/records/note_records.h"
#include "widgets/ScrollListWidget.h"

// The note search's results in the service's order; it only shows them:
// the search window fills it page by page and takes deleted notes out.
class NoteSearchListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit NoteSearchListWidget(QWidget* parent = nullptr);

    void AddNotes(bool sentBox, const QString& query, const QVector<notes_info>& notes);
    void RemoveNote(qint64 note);
    qint64 LastNoteId() const;
    // The one selected row's note; 0 unless exactly one row is selected.
    qint64 SelectedNoteId() const;
    bool IsSentBox() const { return sentBox_; }
    QString Query() const { return query_; }
    const notes_info* NoteAt(int row) const;

private:
    bool sentBox_ = false;
    QString query_;
};

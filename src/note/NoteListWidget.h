#pragma once

#include "api/Zentroapi.h"
#include "api/records/event_records.h"
#include "api/records/note_records.h"

#include <QTreeWidget>

class NoteListItem;
class QAction;
class QHeaderView;
class QMenu;
class delete_batch_notes_Ret;
class delete_note_Ret;

// The rows of the note box, newest first: older pages go below, newer ones
// above without moving what the user reads. Rows follow the read and
// removal events; the context menu deletes one note, the read or reserved
// ones, or all; the picture or name opens the person's profile. Half a
// second after scrolling stops it reports the visible rows and whether it
// stands at its top or end.
class NoteListWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit NoteListWidget(QWidget* parent = nullptr);

    void SetupColumns(QHeaderView* header);
    void SetBox(int box);
    int Box() const { return box_; }
    void AppendNotes(const QVector<notes_info>& notes);
    void PrependNotes(const QVector<notes_info>& notes);
    qint64 FirstNoteId() const;
    qint64 LastNoteId() const;
    int FindRow(qint64 note) const;
    NoteListItem* CreateNoteItem(const notes_info& note) const;
    NoteListItem* ItemAt(int row) const;
    // Whether a row's name and picture open a profile.
    bool IsNameClickable(const NoteListItem* item) const;
    // The menu of a right click over the chosen rows; the caller owns it.
    QMenu* CreateContextMenu();

    QAction* DeleteNoteAction() const { return noteAction_; }
    QAction* DeleteReadAction() const { return readAction_; }
    QAction* DeleteReservedAction() const { return reserveAction_; }
    QAction* DeleteAllAction() const { return allAction_; }

signals:
    void sig_scrollStop(const QModelIndex& first, const QModelIndex& last);
    void sig_scrollTop();
    void sig_scrollEnd();

public slots:
    void OnEventReadNote(const get_events_Ret::Event_Note* e);
    void OnEventRemoveNote(const get_events_Ret::Event_Note* e);
    void OnDeleteAllNotes();
    void OnDeleteReadNotes();
    void OnDeleteReserveNotes();
    void OnDeleteNote();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int DateColumnWidth() const;
    void StartScrollTimer();
    void RemoveRow(qint64 note);
    bool Ask(const QString& question);
    void DeleteBatch(int kind);
    static void OnDeleteNoteFinished(void* self, delete_note_Ret* ret);
    static void OnDeleteBatchFinished(void* self, delete_batch_notes_Ret* ret);

    int scrollTimer_ = 0;
    int box_ = 0;
    QAction* readAction_ = nullptr;
    QAction* allAction_ = nullptr;
    QAction* reserveAction_ = nullptr;
    QAction* noteAction_ = nullptr;
    Zentroapi api_;
};

#pragma once

#include "widgets/PlaceholderWindow.h"

struct notes_info;

// One note's window.
class NoteWidget : public PlaceholderWindow
{
    Q_OBJECT
public:
    explicit NoteWidget(QWidget* parent = nullptr);

    qint64 NoteId() const { return note_; }
    void LoadNote(qint64 note);
    void SetNote(const notes_info& note);

signals:
    void sig_NoteDeleted(qint64 note);

private:
    qint64 note_ = 0;
};

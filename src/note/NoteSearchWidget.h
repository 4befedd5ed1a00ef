/*
 * Declares a dialog that runs a paged search through its own api_ object. StartSearch begins
 * afresh and RequestSearchPage adds a page; OnSearchReply and OnUsersLoaded then turn the reply
 * into rows, in that order.
 */
#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"

#include <QDialog>
#include <QModelIndex>

class NoteSearchListWidget;
class NoteWidget;
class QPushButton;
class QSplitter;
class SearchEdit;
class get_note_search_Ret;

// The note search of one team: a word searched in the inbox or the sent
// box, the found notes in pages of 20 and, beside them, the chosen note
// with the word marked.
class NoteSearchWidget : public QDialog
{
    Q_OBJECT
public:
    explicit NoteSearchWidget(qint64 team, QWidget* parent = nullptr);
    ~NoteSearchWidget() override;

    qint64 TeamId() const { return teamId_; }
    QString Query() const { return query_; }
    bool EndReached() const { return endReached_; }
    void StartSearch();
    void ResetResults();
    void RequestSearchPage(const QString& query);

    SearchEdit* SearchField() const { return searchEdit_; }
    QPushButton* InboxButton() const { return inboxButton_; }
    QPushButton* SentButton() const { return sentButton_; }
    NoteSearchListWidget* ResultList() const { return noteListWidget_; }
    NoteWidget* Viewer() const { return noteWidget_; }

public slots:
    void OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    static void OnSearchReply(void* userData, get_note_search_Ret* record);
    void OnUsersLoaded(const get_note_search_Ret& record);
    void ShowSelectedNote();

    qint64 teamId_ = 0;
    // The trimmed text of the last StartSearch. Later pages and the viewer's highlighting use
    // this, not the current text of the field.
    QString query_;
    bool firstShow_ = true;
    // Set once a page comes back with fewer notes than were asked for. It stops further page
    // requests until StartSearch begins a search with a usable query.
    bool endReached_ = false;
    Zentroapi api_;
    WaitCursor waitCursor_ { true };

    SearchEdit* searchEdit_ = nullptr;
    QPushButton* inboxButton_ = nullptr;
    QPushButton* sentButton_ = nullptr;
    QSplitter* splitter_ = nullptr;
    NoteSearchListWidget* noteListWidget_ = nullptr;
    NoteWidget* noteWidget_ = nullptr;
};

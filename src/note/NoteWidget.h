/*
 * Declares the note viewer as a dialog that holds one note record by value and draws its form from
 * it. The public part takes a note in, hands out the form's widgets and the state of running
 * requests, and builds recipient lists through static helpers that need no window. Server replies
 * come in through static functions that take an untyped pointer beside the reply, since a static
 * function has no object of its own. Thumbnails and feed summaries are cached in the widget, while
 * the last window position is shared by all viewers.
 */
#pragma once

#include "api/Zentroapi.h"
#include "api/records/event_records.h"
#include "api/records/note_records.h"
#include "common/TagRange.h"

#include <QDialog>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>

// These types appear below only as pointers, references or function parameters, so their names are
// enough here. A source file that calls into one of them must include its header itself. Types
// held by value, such as Zentroapi and note_info, need the full includes above.
class BoxInfoWidget;
class ContentImageListWidget;
class ContentsBrowser;
class ContextBrowser;
class DialogPositioner;
class FeedDetailScrollArea;
class FeedFileList;
class Highlighter;
class QAction;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QSkinButton;
class delete_note_Ret;
class get_feed_summary_Ret;
class get_note_Ret;
class get_thumb_file_Ret;
class post_note_retrieve_Ret;
class post_storage_files_Ret;

// One note: its sender, date and state in a coloured header, the title, the
// three recipient rows, the contents with their mentions, feed tags and
// links, an attached vote, the pictures and the files, and the actions on
// it. Mode 0 is a window of its own; mode 1 the pane of the note search,
// which marks its keyword and keeps the pane when the note is deleted.
class NoteWidget : public QDialog
{
    Q_OBJECT
public:
    explicit NoteWidget(QWidget* parent = nullptr);
    ~NoteWidget() override;

    void LoadNote(qint64 noteId);
    void SetMode(int mode);
    int Mode() const { return mode_; }
    void SetEmptyText(const QString& text);
    void SetNoteSummary(const notes_info& summary);
    // Shows a note whose people the organisation cache holds (what a load
    // ends with).
    void SetLoadedNote(const note_info& note);
    // Read from the held record, so it tells which note is stored, not which one has been asked
    // for.
    qint64 NoteId() const { return note_.note; }
    // A reference to the live member: its contents change when another note is stored, so copy it
    // if it must outlast that.
    const note_info& Note() const { return note_; }
    bool NoteRequested() const { return noteRequested_; }

    // Written by the search window before it loads a note.
    QString keyword_;

    // Distinct people over the three lists.
    static int UniqueRecipientCount(const notes_info& note);
    // Readers counted once each, whichever lists they are in.
    static int ReadCount(const notes_info& note);
    // The recipients, then the copies of anybody not among them.
    QVector<note_user_info> AllRecipients() const;
    // This filter and the next work on whatever list they are given and return new vectors, so the
    // same code can serve the to, cc and bcc lists and the source list stays untouched.
    static QVector<note_user_info> ReadRecipients(const QVector<note_user_info>& entries);
    static QVector<note_user_info> UnreadRecipients(const QVector<note_user_info>& entries);
    static QString UserNamesText(qint64 team, const QVector<qint64>& ids, int maximum);
    // Who each hand-over to the composer passes (to, cc, bcc) and its mode.
    struct HandOver
    {
        // Plain user ids, not the note_user_info entries of the note, so the read state of a
        // recipient does not travel with them.
        QVector<qint64> to, cc, bcc;
        // The composer's mode, a separate value from the viewer's own mode_.
        int mode = 0;
    };
    // The four builders are static and get the note as an argument, so a test can check who would
    // be addressed without building a window. Reply-all is the one that also needs the id of the
    // current user.
    static HandOver ReplyHandOver(const note_info& note);
    static HandOver ReplyAllHandOver(const note_info& note, qint64 myUser);
    static HandOver ForwardHandOver(const note_info& note);
    static HandOver ResendHandOver(const note_info& note);

    // The form's parts, for the windows that hold a viewer and for tests.
    QWidget* BaseWidget() const { return baseWidget_; }
    // The form's getters hand out the stored pointers as they are. These start as null, so a
    // caller gets null until the form's parts have been assigned.
    QLabel* ErrorLabel() const { return errorMsgLabel_; }
    QPushButton* NameButton() const { return nameWidget_; }
    QLabel* DateLabel() const { return dateWidget_; }
    QLabel* StatusLabel() const { return statusWidget_; }
    QPushButton* ReadButton() const { return readWidget_; }
    QPushButton* GoButton() const { return goButton_; }
    QPushButton* BackupButton() const { return backupButton_; }
    QPushButton* DeleteButton() const { return deleteButton_; }
    ContextBrowser* TitleView() const { return title_; }
    QPushButton* ToButton() const { return toWidget_; }
    QPushButton* CcButton() const { return ccWidget_; }
    QPushButton* BccButton() const { return bccWidget_; }
    QWidget* ToRow() const { return toBaseWidget_; }
    QWidget* CcRow() const { return ccBaseWidget_; }
    QWidget* BccRow() const { return bccBaseWidget_; }
    ContentsBrowser* ContentsView() const { return contentsBrowser_; }
    QWidget* VoteBox() const { return boxInfoWidget_; }
    QSkinButton* ShowVoteButton() const { return showVoteButton_; }
    ContentImageListWidget* ImageStrip() const { return imageListWidget_; }
    FeedFileList* FileList() const { return fileListWidget_; }
    FeedDetailScrollArea* ScrollArea() const { return scrollArea_; }
    QWidget* ButtonBar() const { return bottomButtonWidget_; }
    QSkinButton* ReserveCancelButton() const { return reserveCancelButton_; }
    QSkinButton* RetrieveButton() const { return retrieveButton_; }
    QSkinButton* ResendButton() const { return resendButton_; }
    QSkinButton* ReplyAllButton() const { return replyAllButton_; }
    QSkinButton* ReplyButton() const { return replyButton_; }
    QSkinButton* ForwardButton() const { return forwardButton_; }
    // The popups, the image viewer and the backup dialog are kept in QPointers, so these getters
    // return null once the window in question has been destroyed, and a caller has to check on
    // each use.
    QWidget* ReadersPopup() const { return readersPopup_; }
    QWidget* RecipientsPopup() const { return recipientsPopup_; }
    QWidget* CcPopup() const { return ccPopup_; }
    QWidget* ImageViewer() const { return imageViewer_; }
    QWidget* BackupDialog() const { return backupDialog_; }
    const QStringList& PendingThumbs() const { return pendingThumbs_; }
    // Tests for the key alone: an id stored with an empty pixmap counts as present too.
    bool HasThumbnail(const QString& fileId) const { return thumbnails_.contains(fileId); }
    const QPixmap& ThumbPlaceholder() const { return thumbPlaceholder_; }
    bool FeedSummaryPending() const { return feedSummaryPending_; }
    QString CachedFeedSummary() const { return cachedFeedSummary_; }
    // The text of the last feed-tag tool tip asked to show (tests read it).
    QString LastToolTip() const { return lastToolTip_; }

    // What runs the two modal windows of selected text; a test replaces
    // showing them (null: the windows are shown).
    using SourceRunner = std::function<void(QDialog* dialog, const QString& title, const QString& source)>;
    // Static, so the runner applies to the class and not to one viewer. A test that sets it has to
    // pass null again afterwards, or later viewers go on using it.
    static void SetSourceRunner(const SourceRunner& runner);
    // The folder choice of a backup; a test answers it (null: the dialog).
    using FolderChooser = std::function<bool(QWidget* parent, QString* folder)>;
    // Class-wide like the source runner, with the same need to reset it after a test.
    static void SetFolderChooser(const FolderChooser& chooser);

    void RegisterScheduleFromText(const QString& text);
    void RegisterTodoFromText(const QString& text);
    QString SourceLine() const;
    void StartBackup();

signals:
    // The event goes out as a bare pointer. A direct connection reads it during the emit; a queued
    // one would need the event to live until the slot runs.
    void sig_NoteDeleted(const get_events_Ret::Event_Note* event);

public slots:
    void OnUserProfileClicked();
    void OnContentsAnchorClicked(const QUrl& link);
    void OnTagClicked(const TagRange& tag);
    void OnTagOver(const QPoint& pos, const TagRange& tag);
    void OnScrollVisibleRect(const QRect& viewRC);
    void OnImageClicked(QListWidgetItem* item);
    // Takes the list by non-const reference, so the slot may change the caller's vector. Qt can't
    // queue such an argument, which limits this slot to direct calls and direct connections.
    void OnSaveCloudFiles(QVector<file_info>& files);
    void OnShowReadUsersWidget();
    void OnShowToWidget();
    // Because of the bool parameter, a button's clicked(bool) connected straight to this slot
    // would pass its checked state as bccSelect. Connect through a lambda or call it without an
    // argument to get the default.
    void OnShowCCWidget(bool bccSelect = false);
    void OnRetrieveButtonClicked();
    void OnResendButtonClicked();
    void OnReplyAllButtonClicked();
    void OnReplyButtonClicked();
    void OnForwardButtonClicked();
    void OnReserveCancelButtonClicked();
    void OnShowVote();

protected:
    bool event(QEvent* event) override;
    // Qt calls this only for objects on which the viewer was installed as a filter, so a new child
    // that needs it must be registered first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void ApplyTheme();
    void ResetView();
    void UpdateView();
    void UpdateTitle();
    void UpdateToRow();
    void UpdateCcRow();
    void UpdateBccRow();
    // Gets the button, label and entries as arguments, so one body can fill any of the three
    // recipient rows.
    void UpdateRow(QPushButton* button, QWidget* label, const QVector<note_user_info>& entries);
    void ShowVoteBox();
    void FillContents();
    void FillFiles();
    void FitContentsHeight();
    void FitImageStrip();
    void FitFileList();
    void PaintProfile();
    void PaintVoteButton();
    bool HasVote() const;
    bool IsSender() const;
    // Takes the result of one of the static builders, which keeps choosing the people apart from
    // opening the composer.
    void HandOverToComposer(const HandOver& handOver);
    void AskAndDelete();
    void DeleteNote();
    void LoadThumbnail(const file_info& file);
    void AddPendingThumb(const QString& id);
    bool IsThumbPending(const QString& id) const;
    void RemovePendingThumb(const QString& id);
    void ShowFeedToolTip(const QPoint& pos, const QString& text);
    void NotifyRemoved(qint64 noteId);
    QString Title() const;

    // The finish functions are static so that they can be passed as plain function pointers; the
    // first argument has to lead back to the viewer.
    static void OnNoteFinished(void* self, get_note_Ret* ret);
    // An ordinary member, unlike its static neighbours. SetLoadedNote needs the note's people in
    // the organisation cache, so the reply alone is not enough to show the note.
    void OnNoteUsersLoaded(const get_note_Ret& ret);
    static void OnDeleteNoteFinished(void* self, delete_note_Ret* ret);
    static void OnRetrieveFinished(void* self, post_note_retrieve_Ret* ret);
    static void OnThumbnailFinished(void* self, get_thumb_file_Ret* ret);
    static void OnSaveToDriveFinished(void* self, post_storage_files_Ret* ret);
    static void OnFeedSummaryFinished(void* self, get_feed_summary_Ret* ret);

    Highlighter* titleHighlighter_ = nullptr;
    bool firstShown_ = false;
    bool noteRequested_ = false;
    note_info note_;
    // Members are destroyed in reverse order of declaration: the thumbnails and pending ids below
    // are gone before this object is, while note_ still exists. Keep that in mind when moving
    // fields.
    Zentroapi api_;
    int mode_ = 0;
    QAction* closeAction_ = nullptr;
    QPixmap defaultAvatar_;
    QPixmap thumbPlaceholder_;
    // Pictures by file id, the same key HasThumbnail looks up.
    QMap<QString, QPixmap> thumbnails_;
    QPointer<QWidget> imageViewer_;
    QPointer<QWidget> readersPopup_;
    QPointer<QWidget> recipientsPopup_;
    QPointer<QWidget> ccPopup_;
    bool feedSummaryPending_ = false;
    // The number and the text below belong together and have room for one feed, so a summary for
    // another feed replaces both.
    qint64 cachedFeedNumber_ = 0;
    QString cachedFeedSummary_;
    QPointer<QWidget> backupDialog_;
    DialogPositioner* positioner_ = nullptr;
    // A list and not a set, so each lookup walks it and an id added twice would be there twice.
    QStringList pendingThumbs_;
    QString lastToolTip_;

    // Static, so it outlives each viewer and is shared by all of them. Like lastGeometry_ it needs
    // one definition in a source file.
    static QRect lastRect_;
    static QByteArray lastGeometry_;

    // Bare pointers with null as the start value; as usual in Qt, a widget with a parent is
    // deleted by that parent.
    QWidget* baseWidget_ = nullptr;
    QWidget* topWidget_ = nullptr;
    QPushButton* profile_ = nullptr;
    QPushButton* nameWidget_ = nullptr;
    QLabel* departmentLabel_ = nullptr;
    QLabel* dateWidget_ = nullptr;
    QLabel* statusWidget_ = nullptr;
    QLabel* readWidgetBar_ = nullptr;
    QPushButton* readWidget_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* backupButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    FeedDetailScrollArea* scrollArea_ = nullptr;
    ContextBrowser* title_ = nullptr;
    // Each recipient row has three parts: a base widget that can be hidden as a whole, a label and
    // a button.
    QWidget* toBaseWidget_ = nullptr;
    QWidget* ccBaseWidget_ = nullptr;
    QWidget* bccBaseWidget_ = nullptr;
    QLabel* toLabel_ = nullptr;
    QLabel* ccLabel_ = nullptr;
    QLabel* bccLabel_ = nullptr;
    QPushButton* toWidget_ = nullptr;
    QPushButton* ccWidget_ = nullptr;
    QPushButton* bccWidget_ = nullptr;
    ContentsBrowser* contentsBrowser_ = nullptr;
    QWidget* boxInfoWidget_ = nullptr;
    BoxInfoWidget* voteBoxInfoWidget_ = nullptr;
    QSkinButton* showVoteButton_ = nullptr;
    ContentImageListWidget* imageListWidget_ = nullptr;
    FeedFileList* fileListWidget_ = nullptr;
    QWidget* bottomButtonWidget_ = nullptr;
    QSkinButton* reserveCancelButton_ = nullptr;
    QSkinButton* retrieveButton_ = nullptr;
    QSkinButton* resendButton_ = nullptr;
    QSkinButton* replyAllButton_ = nullptr;
    QSkinButton* replyButton_ = nullptr;
    QSkinButton* forwardButton_ = nullptr;
    QLabel* errorMsgLabel_ = nullptr;
};

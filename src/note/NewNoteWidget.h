#pragma once

#include "api/Zentroapi.h"
#include "api/records/note_records.h"
#include "composer/ComposerHost.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTextCharFormat>
#include <QUrl>
#include <QVector>

#include <memory>

class BoxInfoWidget;
class ComposerAttachments;
class ComposerTextTools;
class ComposerVote;
class DraftGuard;
class ContentsEdit;
class DateTimePickWidget;
class ImageAttachList;
class ImageAttachListItem;
class MyCloudDlg;
class PreViewDlg;
class QLabel;
class QPushButton;
class QSkinButton;
class QSkinColorButton;
class QSkinComboBox;
class QSkinToggleButton;
class QDropEvent;
class QVBoxLayout;

// The note composer of one team: the recipient, cc and bcc rows, the title,
// the formatted contents with their text tools, and the sending. The header
// opens a new one for every note written.
class NewNoteWidget : public QDialog, public ComposerHost
{
    Q_OBJECT
public:
    explicit NewNoteWidget(qint64 team, QWidget* parent = nullptr);
    ~NewNoteWidget() override;

    qint64 TeamId() const { return teamId_; }
    int Mode() const { return mode_; }
    const QVector<qint64>& ToUsers() const { return toUsers_; }
    const QVector<qint64>& CcUsers() const { return ccUsers_; }
    const QVector<qint64>& BccUsers() const { return bccUsers_; }
    const note_info& SourceNote() const { return sourceNote_; }
    bool IsBusy() const { return busy_; }

    // Each id but the signed-in user's is appended, in order.
    void SetRecipients(const QVector<qint64>& users);
    void SetCcBcc(const QVector<qint64>& cc, const QVector<qint64>& bcc);
    // The note replied to, re-sent (1), answered (2) or forwarded (3);
    // nothing for no note, note 0 or mode 0. The note's team is taken.
    void SetSourceNote(const note_info* note, int mode);
    // The quoted header of the source note for replies and forwards.
    QString BuildQuoteHeader() const;

    // The row's text: the recipients' names (the first 50), and their count;
    // the hint while the row is empty.
    QString RowText(int row) const;
    QString RowCountText(int row) const;
    QString RowHint(int row) const;
    // The painted button of a row, and the row around it.
    QSkinButton* RowButton(int row) const;
    QWidget* RowWidget(int row) const;
    QPushButton* BccOpenButton() const { return bccOpenButton_; }
    QSkinButton* ScheduleButton() const { return scheduleButton_; }
    QSkinButton* TaskButton() const { return taskButton_; }
    ContentsEdit* TitleEdit() const { return titleEdit_; }
    ContentsEdit* InputEdit() const { return inputEdit_; }
    QSkinButton* SendButton() const { return sendButton_; }
    QSkinComboBox* SizeBox() const { return cbSize_; }
    QSkinToggleButton* BoldButton() const { return btnBold_; }
    QSkinToggleButton* UnderlineButton() const { return btnUnderLine_; }
    QSkinToggleButton* StrikeOutButton() const { return btnStrikeOut_; }
    ImageAttachList* FileList() const { return fileListWidget_; }
    QSkinButton* FileButton() const { return fileButton_; }
    QSkinButton* CloudButton() const { return cloudButton_; }
    QSkinButton* CaptureButton() const { return captureButton_; }
    PreViewDlg* PreviewDialog() const;
    QPushButton* ReserveButton() const { return reserveButton_; }
    QPushButton* ReserveDateButton() const { return reserveDateButton_; }
    QPushButton* CancelReserveButton() const { return cancelReserveButton_; }
    DateTimePickWidget* ReservePicker() const;
    QSkinButton* VoteButton() const { return voteButton_; }
    BoxInfoWidget* VoteStrip() const { return voteBoxInfoWidget_; }
    QDialog* VoteEditor() const;
    const vote_info& AttachedVote() const;
    // The vote the editor carries and its editor.
    ComposerVote* Vote() const { return vote_.get(); }
    // A reservation is in force while its time is shown.
    bool IsReserved() const;

    // ---- the attached vote
    void AttachVote(const vote_info& vote);
    void OpenVoteEditor();
    void ShowAttachedVote();
    // The pictures this window wrote for upload that are still on disk.
    QStringList ClipFiles() const;

    // ---- attachments
    // Local files dropped, in the order given: links are skipped, a folder
    // is named once.
    void AddDroppedUrls(const QList<QUrl>& urls);
    void AddDriveFiles(const QVector<file_info>& files);
    // The drive picker's selected files, as a drag of its rows brings them;
    // a folder among them is named and left out.
    void AttachDriveSelection();
    MyCloudDlg* DrivePicker() const;
    void AddLocalFiles(const QStringList& paths);
    // The strip rows the upload run must handle (local and foreign files).
    QVector<ImageAttachListItem*> CollectUploadItems() const;

    // The upload run's state: the inputs locked and Send reading "Cancel".
    void SetBusy(bool on);
    // Builds and posts the note once every recipient is in the team cache.
    void SendNote();

    static void _post_note_finished_callback(void* userData, post_note_Ret* record);
    static void _post_storage_files_finished_callback(void* userData, post_storage_files_Ret* record);

public slots:
    // Log-out and the end of a send: no question, an open box closed first.
    void forceClose();
    // A click on a row: the organisation picker while the row is empty, the
    // member list editor once it holds someone.
    void OnAddUserButtonClicked();
    void OnAddCcButtonClicked();
    void OnAddBccButtonClicked();
    void OnToolSize(const QString& text);
    void OnToolColor();
    void OnToolBold();
    void OnToolUnderline();
    void OnToolStrikeOut();
    void CurrentCharFormatChanged(const QTextCharFormat& format);
    void OnSendButtonClicked();
    void OnFileButtonClicked();
    void ShowCloudDlg();
    void ShowCaptureWidget();
    void OnAttatchImage(const QPixmap& image);
    void ShowPreviewDlg(const QPixmap& image);
    void OnSendImageFile(const QPixmap& image);
    void AdjustSizeFilelist();
    void OnShowFileListWidget();
    void OnClickedReserveButton();
    void OnSelectedReserveDateTime(const QDateTime& moment);
    void OnClickedCancelReserveButton();
    void OnClickedReserveDateButton();
    void OnVoteButtonClicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // ---- what the attachment core asks of the composer
    void TakeLocalFiles(const QStringList& paths) override;
    void TakeStoredFiles(const QVector<file_info>& files) override;
    bool HoldsLocalFile(const QString& absolutePath) const override;
    int FileCount() const override;
    void TakePicture(const QPixmap& pixmap) override;
    void TakeDroppedUrls(QList<QUrl>& urls) override;
    bool DriveTeam(qint64* team) override;
    bool Busy() const override { return busy_; }
    void StorageAnswered(int result, qint64 team, qint64 used) override;

private:
    void BuildRows(QVBoxLayout* layout);
    void BuildToolStrip(QWidget* strip);
    const QVector<qint64>& RowUsers(int row) const;
    void ShowRows();
    void PickRecipients(int row);
    void PostRecord(post_note_Arg& arg);
    void PostLoadedNote();
    void HandlePostResult(post_note_Ret* record);
    void RefuseInvalidUsers(post_note_Ret* record);
    void ClosePopups();
    void BuildSendBox(QWidget* box);
    void UploadNextFile();
    // The upload or copy of the queue's first row ended.
    void UploadFinished(int result, const QVector<file_info>& files);
    void FailRun();
    void CancelRun();
    void PlaceReservePicker();
    void OnReservePickerClosed();
    void UpdateSendToolTip();

    bool firstShown_ = false;
    DraftGuard* draftGuard_ = nullptr;
    bool closeQuestionOpen_ = false;
    qint64 teamId_ = 0;
    int mode_ = 0;
    note_info sourceNote_;
    QVector<qint64> toUsers_;
    QVector<qint64> ccUsers_;
    QVector<qint64> bccUsers_;
    QDateTime reserveMoment_; // local time
    bool busy_ = false;
    bool loadingRecipients_ = false; // SendNote waits for the team cache
    QPixmap peopleAddPixmap_;
    QWidget* rowWidgets_[3] = {}; // toBaseWidet_, ccBaseWidget_, bccBaseWidget_
    QSkinButton* rowButtons_[3] = {}; // addUserButton_, addCcButton_, addBccButton_
    QPushButton* bccOpenButton_ = nullptr;
    ContentsEdit* titleEdit_ = nullptr;
    QSkinComboBox* cbSize_ = nullptr;
    QSkinColorButton* btnColor_ = nullptr;
    QSkinToggleButton* btnBold_ = nullptr;
    QSkinToggleButton* btnUnderLine_ = nullptr;
    QSkinToggleButton* btnStrikeOut_ = nullptr;
    QSkinButton* emojiButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    ContentsEdit* inputEdit_ = nullptr;
    QPushButton* fileListWidgetToggleBtn_ = nullptr;
    ImageAttachList* fileListWidget_ = nullptr;
    QSkinButton* fileButton_ = nullptr;
    QSkinButton* cloudButton_ = nullptr;
    QSkinButton* captureButton_ = nullptr;
    QSkinButton* scheduleButton_ = nullptr;
    QSkinButton* taskButton_ = nullptr;
    QWidget* editBaseWidget_ = nullptr;
    QWidget* boxInfosWidget_ = nullptr;
    BoxInfoWidget* voteBoxInfoWidget_ = nullptr;
    QSkinButton* voteButton_ = nullptr;
    QPushButton* reserveDateButton_ = nullptr;
    QPushButton* reserveButton_ = nullptr;
    QPushButton* cancelReserveButton_ = nullptr;
    QSkinButton* sendButton_ = nullptr;
    QPointer<DateTimePickWidget> reservePicker_;
    QList<ImageAttachListItem*> uploadQueue_; // the run's rows still to do; the first is in work
    Zentroapi api_;
    Zentroapi uploadApi_;
    // Last: they go first, while the window is whole.
    std::unique_ptr<ComposerAttachments> attachments_;
    std::unique_ptr<ComposerVote> vote_;
    std::unique_ptr<ComposerTextTools> tools_;
};

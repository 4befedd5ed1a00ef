#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/feed_records.h"
#include "api/records/file_records.h"
#include "api/records/vote_records.h"
#include "composer/ComposerHost.h"

#include <QPixmap>
#include <QSet>
#include <QTextCharFormat>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <memory>

class BoxInfoWidget;
class ComposerAttachments;
class ComposerTextTools;
class ComposerVote;
class DraftGuard;
class ContentsEdit;
class ImageAttachList;
class ImageAttachListItem;
class MyCloudDlg;
class PreViewDlg;
class QFrame;
class QHBoxLayout;
class QSkinButton;
class QSkinColorButton;
class QSkinComboBox;
class QSkinToggleButton;
class QSpacerItem;
class QVBoxLayout;
class TabCountButton;
class TeamComboBox;
class get_storage_Ret;
class post_feed_Ret;
class post_storage_files_Ret;
class put_feed_Ret;

// The window in which a post of a group feed is written, changed or copied:
// the group, the styled text with mentions and feed numbers, attachments
// from disk, the drive, a capture or a pasted picture, a vote and the forced
// push. Post checks the text, the group and the drive's room, uploads the
// local files one after another and sends the post; a failed post keeps
// the window and the uploaded files, so a retry does not upload them again.
class AddNewFeedDlg : public QWidget, public ComposerHost
{
    Q_OBJECT
public:
    enum EditMode { EditModeAdd = 0, EditModeModify = 1, EditModeCopy = 2 };

    AddNewFeedDlg(qint64 team, QWidget* parent = nullptr);
    ~AddNewFeedDlg() override;

    void SetEditMode(int mode);
    void SetGroupList(const QVector<feedgroups_info>& groups, qint64 select);
    void SetFeedData(const feed_info& feed);
    // Storage files to forward, copied for the post in one request; the
    // window shows itself once they are attached.
    void AttachStorageFiles(const QVector<file_info>& files);

    int EditModeValue() const { return editMode; }
    bool IsBusy() const { return busy; }
    feedgroups_info ChosenGroup() const;
    // The clip pictures written for this post and not yet uploaded.
    QStringList ClipFiles() const;

    ContentsEdit* Editor() const { return inputEdit_; }
    TeamComboBox* GroupCombo() const { return teamCombo_; }
    ImageAttachList* AttachList() const { return imageList_; }
    QWidget* AttachArea() const { return imageWidget_; }
    QSkinButton* PostButton() const { return writetButton_; }
    QSkinToggleButton* PushButton() const { return forcingPushButton_; }
    // Where the "Forcing Push" label is painted, in the button row's
    // coordinates: beside the forcing push button, in the space laid out for
    // it (empty in modify mode).
    QRect PushLabelRect() const;
    QSkinToggleButton* BoldButton() const { return btnBold_; }
    QSkinComboBox* SizeCombo() const { return cbSize_; }
    QSkinButton* VoteButton() const { return voteButton_; }
    TabCountButton* FileButton() const { return imageButton_; }
    TabCountButton* DriveButton() const { return cloudButton_; }
    BoxInfoWidget* VoteStrip() const { return voteBoxInfoWidget_; }
    PreViewDlg* Preview() const;
    MyCloudDlg* DrivePicker() const;
    const vote_info& AttachedVote() const;
    // The vote the editor carries and its editor.
    ComposerVote* Vote() const { return vote_.get(); }
    void AttachVote(const vote_info& vote);

signals:
    void sig_PostFeed(qlonglong groupIndex);
    void sig_PutFeed(qlonglong team, qulonglong group, qulonglong feed);
    void sig_DropFile(QList<QUrl>& urls);

public slots:
    void AdjustControl();
    void OnEditDropFile(QList<QUrl>& urls);
    void OnEditEscape();
    void OnWriteFeedButtonClicked();
    void OnStartWrite();
    void OnApplyColor(QColor col);
    void OnToolSize(const QString& text);
    void OnToolColor();
    void OnToolBold();
    void OnToolUnderline();
    void OnToolStrikeOut();
    void CurrentCharFormatChanged(const QTextCharFormat& format);
    void OnEmojiPick();
    void OnShowListWidget();
    void OnImageWidgetToggled();
    void OnImageButtonClicked();
    void OnCloudButtonClicked();
    void OnCloudAttach(const QVector<file_info>& files);
    void OnCaptureButtonClicked();
    void OnForcingPushButtonClicked();
    void OnGroupComboChanged(int index);
    void OnCaptureImage(const QPixmap& pixmap);
    void OnLanguageChanged();
    void forceClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // ---- what the attachment core asks of the editor
    void TakeLocalFiles(const QStringList& paths) override;
    void TakeStoredFiles(const QVector<file_info>& files) override;
    bool HoldsLocalFile(const QString& absolutePath) const override;
    int FileCount() const override;
    void TakePicture(const QPixmap& pixmap) override;
    void TakeDroppedUrls(QList<QUrl>& urls) override;
    bool DriveTeam(qint64* team) override;
    bool Busy() const override { return busy; }
    void StorageAnswered(int result, qint64 team, qint64 used) override;

private:
    void SetupForm();
    void SetupButtons();
    void SetupFormatTools();
    void UpdatePlaceholder();
    void UpdateTitle();
    void UpdatePostToolTip();
    void LayOutPushLabel();
    QFont PushLabelFont() const;
    void PrepareFirstShow();
    void LoadSourceFeed();
    void ShowVoteBox();
    void OpenVoteEditor();
    void RemoveVote();
    void ShowImagePreview(const QPixmap& pixmap);
    void RefreshAfterPost(qlonglong group);
    void RefreshAfterModify(qlonglong team, qulonglong group, qulonglong feed);

    bool HasPendingUpload() const;
    void SetBusy(bool on);
    bool UploadNext();
    void UploadFinished(int result, const QVector<file_info>& files);
    void SendPost();
    // A post or a change the service refused: its message (otherwise when
    // no other fits); a 403 reloads the group list.
    void TellRefusal(int result, int errorCode, qint64 group, const QString& otherwise);
    void OnStorageFilesSaved(post_storage_files_Ret* record);
    void OnPostFeedFinished(post_feed_Ret* record);
    void OnPutFeedFinished(put_feed_Ret* record);
    static void _post_storage_files_finished(void* userData, post_storage_files_Ret* record);
    static void _post_feed_finished(void* userData, post_feed_Ret* record);
    static void _put_feed_finished(void* userData, put_feed_Ret* record);

    QVBoxLayout* verticalLayout_2_ = nullptr;
    TeamComboBox* teamCombo_ = nullptr;
    QWidget* inputWidget_ = nullptr;
    QWidget* toolWidget_ = nullptr;
    QSkinComboBox* cbSize_ = nullptr;
    QSkinColorButton* btnColor_ = nullptr;
    QSkinToggleButton* btnBold_ = nullptr;
    QSkinToggleButton* btnUnderLine_ = nullptr;
    QSkinToggleButton* btnStrikeOut_ = nullptr;
    QSkinButton* emojiButton_ = nullptr;
    QSkinButton* clearButton_ = nullptr;
    ContentsEdit* inputEdit_ = nullptr;
    QWidget* boxInfosWidget_ = nullptr;
    BoxInfoWidget* voteBoxInfoWidget_ = nullptr;
    QSkinToggleButton* imageWidgetToggleBtn_ = nullptr;
    QWidget* imageWidget_ = nullptr;
    ImageAttachList* imageList_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QHBoxLayout* buttonLayout_ = nullptr;
    TabCountButton* imageButton_ = nullptr;
    TabCountButton* cloudButton_ = nullptr;
    QSkinButton* captureButton_ = nullptr;
    QSkinButton* scheduleButton_ = nullptr;
    QSkinButton* todoButton_ = nullptr;
    QSkinButton* voteButton_ = nullptr;
    QSkinToggleButton* forcingPushButton_ = nullptr;
    QSpacerItem* pushLabelSpacer_ = nullptr;
    QString pushLabel_;
    QSkinButton* writetButton_ = nullptr;

    QPixmap dividerPixmaps[2];
    int editMode = EditModeAdd;
    bool busy = false;
    QVector<ImageAttachListItem*> uploadQueue;
    QVector<file_info> postFiles;
    Zentroapi api;
    Zentroapi uploadApi;
    bool firstShow = true;
    DraftGuard* draftGuard_ = nullptr;
    bool askingToCancel = false;
    bool postDeferred = false;
    feed_info sourceFeed;
    qint64 teamId = 0;
    // Rows whose file this window uploaded (their ids are kept for a retry).
    QSet<ImageAttachListItem*> uploadedRows_;
    ImageAttachListItem* uploadingRow_ = nullptr;
    // Last: they go first, while the window is whole.
    std::unique_ptr<ComposerAttachments> attachments_;
    std::unique_ptr<ComposerVote> vote_;
    std::unique_ptr<ComposerTextTools> tools_;
};

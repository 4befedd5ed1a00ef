#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_records.h"
#include "api/records/file_records.h"
#include "composer/ComposerHost.h"

#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <memory>

class ComposerAttachments;
class ContentsEdit;
class EmojiPickWidget;
class FeedFileList;
class MyCloudDlg;
class PreViewDlg;
class QFrame;
class QSkinButton;
class ScreenCaptureWidget;
class get_storage_Ret;
class post_feed_reply_Ret;
struct TagRange;

// The composer under a post and under a chosen reply, and the editor of
// the reply modification dialog: the text with mentions and feed numbers,
// the files to attach and the register button. Answering another member's
// reply inside a thread starts with a mention of that member.
class DetailReplyInput : public QWidget, public ComposerHost
{
    Q_OBJECT
public:
    explicit DetailReplyInput(QWidget* parent = nullptr);
    ~DetailReplyInput() override;

    void SetTeamIndex(qint64 team);
    void SetFeedGroup(qint64 id, const QString& name);
    void SetFeedId(qint64 feed);
    void SetReplyTarget(const reply_info& reply);
    void LoadReply(const reply_info& reply);
    void SetViewMode(int mode);
    void SetScrollTarget(QWidget* target);
    void SetControlsEnabled(bool on);
    bool HasOpenWindows() const;
    bool HasUnsentInput() const;
    // The text and the files the composer holds, as texts, for the question
    // before they go.
    QStringList HeldContent() const;
    void ClosePopups();
    void ResetComposer();
    void FitHeight();
    void RefitFileList();
    QVector<QString> AttachedFileIds() const;
    QVector<file_info> AttachedFiles() const;
    QString PostText(QVector<TagRange>& ranges) const;
    // Local files to attach, checked against the reply limits first.
    void AddFiles(const QStringList& paths);
    void ShowImagePreview(const QPixmap& pixmap);
    // True from the register step until the chain ends.
    bool IsRegistering() const { return registering; }
    PreViewDlg* Preview() const;
    // The clip pictures written for this reply and not yet uploaded.
    QStringList ClipFiles() const;

    qint64 TeamIndex() const { return teamIndex; }
    qint64 FeedGroupId() const { return feedGroupId; }
    QString FeedGroupName() const { return feedGroupName; }
    qint64 FeedId() const { return feedId; }
    qint64 ParentReplyId() const { return parentReplyId; }
    const reply_info& ModifiedReply() const { return modifiedReply; }
    QString PrefilledName() const { return prefilledName; }
    int ViewMode() const { return viewMode; }
    ContentsEdit* Editor() const { return inputEdit_; }
    FeedFileList* FileList() const { return fileList_; }
    QSkinButton* RegistButton() const { return registButton_; }
    QSkinButton* EmojiButton() const { return emojiButton_; }
    QSkinButton* FileButton() const { return fileButton_; }
    QSkinButton* CloudButton() const { return cloudButton_; }
    QSkinButton* CaptureButton() const { return captureButton_; }
    QWidget* ButtonsBase() const { return buttonsBase_; }
    EmojiPickWidget* EmojiPicker() const;
    ScreenCaptureWidget* CaptureOverlay() const;
    MyCloudDlg* DrivePicker() const;

    // Set by the reply list and the modification dialog: draws the frame.
    bool border = false;

signals:
    void sig_AddedReply(qulonglong reply, bool scroll);
    void sig_ScrollToWidget(QWidget* widget);
    void sig_FileUploadComplete();

public slots:
    void SetEditFocus();
    void OnRegistButtonClicked();
    void OnFileButtonClicked();
    void OnDropFile(QList<QUrl>& urls);
    void OnCloudButtonClicked();
    void OnCloudAttach(const QVector<file_info>& files);
    void OnCaptureImage(const QPixmap& captureImage);
    void OnSendImageFile(const QPixmap& pixmap);

protected slots:
    void OnCaptureButtonClicked();
    void OnFileItemRemoved();
    void OnFileUploadCancel(const QModelIndex& index);
    void OnEmojiPick();
    void OnEmojiDlgDestroyed(QObject* obj);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // ---- what the attachment core asks of the composer
    void TakeLocalFiles(const QStringList& paths) override;
    void TakeStoredFiles(const QVector<file_info>& files) override;
    bool HoldsLocalFile(const QString& absolutePath) const override;
    int FileCount() const override;
    void TakePicture(const QPixmap& pixmap) override;
    void TakeDroppedUrls(QList<QUrl>& urls) override;
    bool DriveTeam(qint64* team) override;
    bool Busy() const override { return registering; }
    bool TakesDrops() const override;
    void StorageAnswered(int result, qint64 team, qint64 used) override;

private:
    void SetupForm();
    void SetupButtons();
    void ApplyEdition();
    void ShowFileList();
    void AskHostToRefit();

    void StartPost();
    void EndChain();
    void UploadNextFile();
    void OnUploadProgress(qint64 sent, qint64 total);
    void OnFileUploaded(int result, const QVector<file_info>& files);
    void PostReply();
    void OnReplyPosted(post_feed_reply_Ret* record);
    static void _upload_progress(void* userData, QString name, qint64 sent, qint64 total, bool* cancel);
    static void _post_feed_reply_finished(void* userData, post_feed_reply_Ret* record);

    QWidget* widget_ = nullptr;
    QWidget* widget_3_ = nullptr;
    ContentsEdit* inputEdit_ = nullptr;
    QSkinButton* registButton_ = nullptr;
    QWidget* fileLayout_ = nullptr;
    FeedFileList* fileList_ = nullptr;
    QFrame* line_ = nullptr;
    QWidget* buttonsBase_ = nullptr;
    QSkinButton* fileButton_ = nullptr;
    QSkinButton* cloudButton_ = nullptr;
    QSkinButton* captureButton_ = nullptr;
    QSkinButton* emojiButton_ = nullptr;

    Zentroapi api;
    Zentroapi uploadApi;
    QWidget* scrollTarget = nullptr;
    qint64 teamIndex = 0;
    qint64 feedGroupId = 0;
    QString feedGroupName;
    qint64 feedId = 0;
    reply_info modifiedReply;
    qint64 parentReplyId = 0;
    bool cancelQuestionOpen = false;
    // A chain (storage query, uploads, post) runs: a show does not bring
    // the controls back, and an answered cancel question resumes it.
    bool registering = false;
    QString prefilledName;
    QPointer<EmojiPickWidget> emojiDlg;
    int viewMode = 1;
    // Last: it goes first, while the composer is whole.
    std::unique_ptr<ComposerAttachments> attachments_;
};

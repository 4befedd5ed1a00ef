#pragma once

#include "api/Zentroapi.h"
#include "api/records/vote_records.h"

#include <QPointer>
#include <QWidget>

class DateBoxKeys;
class DatePickWidget;
class PreViewDlg;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QSkinButton;
class ScreenCaptureWidget;
class post_files_Ret;
class post_files_premium_Ret;

// One item being written, in the vote editor or the vote window's add-item
// row: a text, or a date picked from a calendar, and optionally a picture
// from a file or the screen, which the row uploads into the team's storage
// when asked, keeping the file id.
class VoteListItemWidget : public QWidget
{
    Q_OBJECT
public:
    VoteListItemWidget(QListWidgetItem* listItem, QWidget* parent);
    ~VoteListItemWidget() override;

    // 0 a text row, 1 a date row.
    void SetItemType(int type);
    int ItemType() const { return rowType; }
    void SetItemTitle(const QString& title);
    // A date row's "yyyy.MM.dd"; a text row's text as typed.
    QString GetItemTitle() const;
    QString GetFileId() const { return fileInfo.fileId; }
    QString GetLocalImagePath() const { return fileInfo.localImagePath; }
    bool HasImage() const { return hasImage; }
    void SetTeamId(const qint64& team) { teamId = team; }
    void SetEditFocus();
    void HideCancelButton();
    void SetVoteFileInfo(const vote_file_info& info);
    // False when nothing was sent (no picture, no session, team 0).
    bool StartUpload();
    // A picture taken for the row (a file chosen or a capture saved).
    void SetLocalImage(const QString& path);

    QLineEdit* LineEdit() const { return itemLineEdit_; }
    QMenu* AttachMenu() const { return attachMenu; }
    DatePickWidget* DatePopup() const;
    QSkinButton* CancelButton() const { return cancelButton_; }

signals:
    void sig_ClickedCancelButton(QListWidgetItem* item);
    void sig_UploadImageComplete();
    void sig_UploadImageFail();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnPictureButtonClicked();
    void OnAttachImageTriggered();
    void OnScreenCaptureTriggered();
    void OnCaptureImage(const QPixmap& image);
    void OnPreviewSend(const QPixmap& image);
    void OnDateSelected(const QDate& date);
    void OpenDatePopup(const QPoint& globalPos);
    template<class Ret> static void OnUploadFinished(void* self, Ret* record);
    void FinishUpload(int result, const QString& fileId, bool replied);
    void RemoveCapturedFile();

    QPointer<DatePickWidget> datePopup;
    DateBoxKeys* dateKeys_ = nullptr;
    QListWidgetItem* listItem = nullptr;
    int rowType = 0;
    // A date row's date as the service stores it ("yyyy.MM.dd"): the line
    // shows it in words, which are never read back.
    QString dateTitle;
    bool hasImage = false;
    vote_file_info fileInfo;
    QMenu* attachMenu = nullptr;
    qint64 teamId = 0;
    QPointer<ScreenCaptureWidget> captureWidget;
    QPointer<PreViewDlg> previewDlg;
    // A capture this row saved into the clip folder: removed once uploaded
    // or when the row goes.
    QString capturedFile;
    QWidget* itemWidget_ = nullptr;
    QWidget* inputWidget_ = nullptr;
    QWidget* dateWidget_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLineEdit* itemLineEdit_ = nullptr;
    QSkinButton* pictureButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    Zentroapi api;
};

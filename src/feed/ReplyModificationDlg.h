#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_records.h"

#include <QDialog>
#include <QSize>

class DetailReplyInput;
class DraftGuard;
class QSkinButton;
class get_feed_reply_Ret;
class put_feed_reply_Ret;

// The window in which the text and the files of one reply are changed. A
// reply that arrived cut short is fetched whole before it can be edited;
// Edit uploads the newly added files through the composer and then saves
// the reply. Closing unsaved asks first; a save that becomes due while that
// question is open waits for its answer.
class ReplyModificationDlg : public QDialog
{
    Q_OBJECT
public:
    ReplyModificationDlg(qint64 team, qint64 feedGroup, const QString& feedGroupName, qint64 feed,
                         const reply_info& reply, QWidget* parent = nullptr);
    ~ReplyModificationDlg() override;

    // Closes without the question, after any box open above the dialog.
    void CloseWithoutAsking();

    const reply_info& Reply() const { return reply; }
    qint64 FeedId() const { return feedId; }
    DetailReplyInput* Composer() const { return replyInput_; }
    QSkinButton* ModifyButton() const { return modifyButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }

    // The size the last dialog closed un-maximized with; invalid until then.
    static QSize LastSize();
    static void ForgetLastSize();

signals:
    void sig_FeedReplyChanged(qulonglong replyInfo, bool isScroll);

public slots:
    void OnModifyButtonClicked();
    void OnCancelButtonClicked();
    void GetMoreContents();
    void SaveReply();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void ShowMessage(const QString& text);
    void OnMoreContents(get_feed_reply_Ret* record);
    void OnSaveFinished(put_feed_reply_Ret* record);
    static void _get_feed_reply_finished(void* userData, get_feed_reply_Ret* record);
    static void _put_feed_reply_finished(void* userData, put_feed_reply_Ret* record);

    QWidget* buttonWidget_ = nullptr;
    DetailReplyInput* replyInput_ = nullptr;
    QSkinButton* modifyButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;

    reply_info reply;
    qint64 feedId = 0;
    bool saved = false;
    bool asking = false;
    bool saveDeferred = false;
    bool closeWithoutAsking = false;
    bool firstShow = true;
    DraftGuard* draftGuard_ = nullptr;
    Zentroapi api;
};

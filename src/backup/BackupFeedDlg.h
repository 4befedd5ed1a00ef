#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_records.h"
#include "backup/BackupBaseDlg.h"

#include <QList>
#include <QVector>

class get_feed_Ret;
class get_feed_markup_Ret;
class get_feed_reply_Ret;

// Saves one post with its replies as an HTML file: the post, the markup of
// a rich post and the whole text of cut replies are read first, then the
// file is written in one step and takes its name only when complete.
class BackupFeedDlg : public BackupBaseDlg
{
    Q_OBJECT
public:
    BackupFeedDlg(qint64 feedId, const QString& folder, QWidget* parent = nullptr);

    // The backup file of a post and its replies (in thread order).
    static QByteArray DocumentHtml(qint64 feedId, const feed_info& feed, const QVector<reply_info>& replies);
    // The replies as the file numbers them: threads in time order, each
    // followed by its answers.
    static QVector<reply_info> ThreadOrder(const QVector<reply_info>& listed);

    qint64 FeedId() const { return feedId_; }
    QString FilePath() const { return filePath_; }
    QString FileName() const { return fileName_; }

public slots:
    void RequestMarkup();
    void RequestReply();

protected:
    void StartBackup() override;
    void DrawProgress(QPainter* painter, const QRect& rect) override;
    void ShowBackupFile() override;

private:
    static void OnGetFeed(void* self, get_feed_Ret* record);
    static void OnGetFeedMarkup(void* self, get_feed_markup_Ret* record);
    static void OnGetFeedReply(void* self, get_feed_reply_Ret* record);

    void StoreFeed(const feed_info& feed, const QVector<reply_info>& replies);
    void SetReplyContent(qint64 reply, const QString& content);
    void StepDone();
    void NextAfterPost();
    void WriteWithUsers();
    bool WriteDocument(QString* why);
    QString ResultText(int result) const;
    void Fail(const QString& message);

    Zentroapi api_;
    qint64 feedId_ = 0;
    QString filePath_;
    QString fileName_;
    feed_info feed_;
    QVector<reply_info> replies_;
    int doneSteps_ = 0;
    QList<qint64> pendingReplyIds_;
};

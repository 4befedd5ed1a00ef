#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_records.h"
#include "common/TagRange.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QList>
#include <QListWidget>
#include <QMap>
#include <QPoint>
#include <QString>

#include <climits>

class DetailReplyInput;
class DetailReplyItemWidget;
class FeedDetailView;
class get_feed_summary_Ret;

// The replies under a post, in two levels: a top-level reply answers the
// post, a reply to it follows it indented, in ascending reply id. The list
// never scrolls: it is as high as its shown rows and the detail view scrolls
// the whole post. Only the newest ten rows show until the user asks for more.
// It owns the inline composer, which moves into the row being answered.
class DetailReplyList : public QListWidget
{
    Q_OBJECT
public:
    explicit DetailReplyList(QWidget* parent = nullptr);
    ~DetailReplyList() override;

    void SetOwnerView(FeedDetailView* view);
    // Oldest first.
    void SetReplies(const QList<const reply_info*>& replies);
    void UpdateReply(const reply_info& record);
    void RemoveReply(qulonglong replyId);
    void AddReplyLike(qulonglong replyId, qulonglong userId);
    void RemoveReplyLike(qulonglong replyId, qulonglong userId);
    DetailReplyItemWidget* ItemWidgetOf(qulonglong replyId) const;
    int RowOf(qulonglong replyId) const;
    reply_info& ReplyInfoOf(qulonglong replyId);
    bool HasHiddenReplies() const;
    void ShowMoreReplies();
    void SetReplyBlocked(bool blocked);
    void MarkSearchText(const QString& text);
    QRect FindText(const QString& text, int& index);
    void ClearSearchMarks();
    void ResetSearchMarks();
    bool ComposerHasOpenPopup() const;
    bool ComposerHasContent() const;
    void HideInlineComposer();
    void CloseInlineComposer();
    void Clear();
    int VisibleRowsHeight() const;
    void UpdateHiddenRows();

    DetailReplyInput* InlineComposer() const { return inlineComposer; }
    // Opens the composer under the reply (a reply to it), no question asked;
    // null when the reply is not in the list.
    DetailReplyInput* OpenComposerUnder(qulonglong reply);
    // The reply the open composer answers; 0 when it is closed.
    qulonglong ComposerTarget() const;
    int FirstShownRow() const { return firstShownRow; }
    bool IsReplyBlocked() const { return replyBlocked; }
    // No feed summary is being fetched for a tip.
    bool IsTipIdle() const { return !tipRequestPending; }

    // Written by the owner view before a load.
    quint64 teamId = 0;
    quint64 groupId = 0;
    QString groupName;
    quint64 feedId = 0;
    bool readOnly = false;

signals:
    void sig_DeleteButtonClicked(qulonglong replyIndex);
    void sig_ModificationButtonClicked(reply_info& replyInfo);
    void sig_TagClicked(TagRange tag);
    void sig_AddedReply(qulonglong reply, bool scroll);
    void sig_saveCloudFils(QVector<file_info>& files);
    void sig_ShowImageViewer(QVector<file_info>& files, QString fileId);
    void sig_ShowLikeUsers(QList<people_info> likes);
    void sig_ReplyLikeChangeSelf(qulonglong reply, bool isLike);
    void sig_ReplyChangedSelf(reply_info replyInfo, bool isScroll);
    void sig_MoreReplyButtonClick();

public slots:
    void OnContentsAnchorClicked(const QUrl& link);
    void OnTagOver(const QPoint& pt, const TagRange& tag);
    void OnTagClicked(const TagRange& tag);
    void OnReplyButtonClicked(DetailReplyItemWidget* widget);
    void OnReplyCancelButtonClicked(DetailReplyItemWidget* widget);
    void OnResizeItem(DetailReplyItemWidget* widget);
    void OnAddedReply(qulonglong reply, bool scroll);
    void OnSaveCloudFile(QVector<file_info>& files);
    void OnShowImageViewer(QVector<file_info>& files, QString fileId);
    void OnShowLikeUsers(QList<people_info> likes);
    void OnReplyLikeChangeSelf(qulonglong reply, bool isLike);
    void OnReplyChangedSelf(reply_info replyInfo, bool isScroll);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InsertReply(int row, const reply_info& record);
    DetailReplyItemWidget* RowWidget(int row) const;
    // "Continue?" while the composer holds something; false when the user keeps it.
    bool ConfirmComposerLoss();
    static void OnSummaryReply(void* self, get_feed_summary_Ret* record);

    FeedDetailView* ownerView = nullptr;
    quint64 tipFeedId = 0;
    QString tipText;
    Zentroapi api;
    bool tipRequestPending = false;
    QPoint pressPos;
    bool replyBlocked = false;
    int firstShownRow = INT_MAX;
    QMap<qulonglong, DetailReplyItemWidget*> itemsByReply;
    DetailReplyInput* inlineComposer = nullptr;
    bool relayoutPending = false;
    ResizeLayoutGuard resizeLayout_;
};

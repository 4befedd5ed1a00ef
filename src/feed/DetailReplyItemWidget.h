#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_records.h"
#include "common/WaitCursor.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QTextCursor>
#include <QWidget>

class ContentsBrowser;
class DetailReplyInput;
class DetailReplyItem;
class FeedFileList;
class QHBoxLayout;
class QPushButton;
class QSkinButton;
class QVBoxLayout;
class get_feed_reply_Ret;
class get_feed_replylikes_Ret;

// One reply under a post: the painted head (avatar, name, time, the delete
// and modify icons, the thumbnails), the text, "See more", the files and the
// like and reply bar. It measures its own height and tells the list; the
// list's composer may sit below its bar while the user answers it.
class DetailReplyItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DetailReplyItemWidget(QWidget* parent = nullptr);
    ~DetailReplyItemWidget() override;

    void SetReply(quint64 team, quint64 group, quint64 feed, const reply_info& record, bool blocked);
    // A fetched reply's fields into the row's record (its id is the caller's).
    static void TakeFetchedReply(reply_info& reply, const get_feed_reply_Ret& record);
    void UpdateContents();
    void UpdateReplyButtons();
    void UpdateHeight();
    void SetReplyBlocked(bool blocked);
    void AttachComposer();
    bool HoldsComposer() const;
    void ReleaseComposer();

    void MarkText(const QString& text);
    // The next match after the last one, in screen coordinates; null at the end.
    QRect FindText(const QString& text);
    void ClearFindMark();
    void ResetFindMark();
    void StartHighlight();

    // The image and video files whose thumbnails are not fetched yet.
    QVector<file_info> PendingImageFiles() const;
    void SetImage(const QString& fileId, const QPixmap& picture);

    // Hit rectangles for a row rectangle (in any coordinates).
    QRect AvatarRect(const QRect& row) const;
    QRect NameRect(const QRect& row);
    QRect DeleteIconRect(const QRect& row) const;
    QRect ModifyIconRect(const QRect& row) const;
    QRect TimeRect(const QRect& row) const;
    // Writer id set and content not empty.
    bool IsLive() const;
    // The writer is the signed-in user.
    bool IsMine() const;

    const reply_info& Reply() const { return reply; }
    reply_info& Reply() { return reply; }
    bool IsReplyBlocked() const { return replyBlocked; }
    int HighlightAlpha() const { return highlightAlpha; }
    const QString& MarkedText() const { return markText; }
    ContentsBrowser* Browser() const { return contentsBrowser_; }
    // Null until the row shows a reply with files.
    FeedFileList* FileList() const { return fileList_; }
    QSkinButton* SeeMoreButton() const { return seemoreButton_; }
    QSkinButton* LikeButton() const { return likeButton_; }
    QSkinButton* LikeCountButton() const { return likeCountButton_; }
    QSkinButton* ReplyButton() const { return replyButton_; }
    QSkinButton* ReplyCancelButton() const { return replyCancelButton_; }
    const QList<QPushButton*>& ThumbnailButtons() const { return thumbnailButtons; }
    QWidget* ThumbnailStrip() const { return thumbnailLayout_; }
    QWidget* ButtonBar() const { return horizontalWidget; }
    QVBoxLayout* RowLayout() const { return verticalLayout_2; }
    bool IsWaiting() const { return waitCursor.IsActive(); }
    Zentroapi* Client() { return &api; }

    // Set by the list before SetReply.
    DetailReplyItem* listItem = nullptr;
    DetailReplyInput* composer = nullptr;
    bool likeDisabled = false;

signals:
    void sig_ReplyButtonClicked(DetailReplyItemWidget* widget);
    void sig_ReplyCancelButtonClicked(DetailReplyItemWidget* widget);
    void sig_ResizeItem(DetailReplyItemWidget* widget);
    void sig_saveCloudFils(QVector<file_info>& files);
    void sig_ShowImageViewer(QVector<file_info>& files, QString fileId);
    void sig_ShowLikeUsers(QList<people_info> likes);
    void sig_ReplyLikeChangeSelf(qulonglong reply, bool isLike);
    void sig_ReplyChangedSelf(reply_info replyInfo, bool isScroll);

public slots:
    void RegisterScheduleFromSelection(const QString& text);
    void RegisterTodoFromSelection(const QString& text);

protected slots:
    void OnSeeMoreButtonClicked();
    void OnLikeButtonClicked();
    void OnLikeCountButtonClicked();
    void OnReplyButtonClicked();
    void OnReplyCancelButtonClicked();
    void OnImageClicked();
    void OnSaveCloudFile(QVector<file_info>& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void SetupButtons();
    FeedFileList* EnsureFileList();
    void GetLikes();
    // A refused like or unlike: the row shows its state before the press.
    void UndoLike(qint64 replyId, bool wasLike);
    void HoverAt(const QPoint& pos);
    void ShowLikeState();
    QString SourceLine() const;
    // The row's index in its list, -1 when it is in none.
    int RowIndex() const;
    int LeftOf(const QRect& row) const;
    static void OnReplyReloaded(void* self, get_feed_reply_Ret* record);
    static void OnLikesLoaded(void* self, get_feed_replylikes_Ret* record);

    reply_info reply;
    quint64 teamId = 0;
    quint64 feedId = 0;
    quint64 groupId = 0;

    QVBoxLayout* verticalLayout_2 = nullptr;
    ContentsBrowser* contentsBrowser_ = nullptr;
    QSkinButton* seemoreButton_ = nullptr;
    QWidget* thumbnailLayout_ = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    FeedFileList* fileList_ = nullptr;
    QWidget* horizontalWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSkinButton* likeButton_ = nullptr;
    QSkinButton* likeCountButton_ = nullptr;
    QSkinButton* replyButton_ = nullptr;
    QSkinButton* replyCancelButton_ = nullptr;

    Zentroapi api;
    QPixmap defaultAvatar;
    QPixmap deleteIcon;
    QPixmap modifyIcon;
    QPixmap likeIcon;
    QPixmap likedIcon;
    QPixmap nestedReplyIcon;
    QFont nameFont;
    bool replyBlocked = false;
    bool hasMedia = false;
    QTextCursor findCursor;
    QList<people_info> likeUsers;
    WaitCursor waitCursor { true };
    QMap<QString, QPixmap> thumbnails;
    QList<QPushButton*> thumbnailButtons;
    QPixmap noImage;
    bool indentApplied = false;
    int highlightTimerId = 0;
    int highlightAlpha = 0;
    bool highlightRising = false;
    QString markText;
    bool shownOnce = false;
    QPoint hoverPos { -1, -1 };
};

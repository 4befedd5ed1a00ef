#pragma once

#include "api/records/chat_records.h"
#include "files/FileForwardDlg.h"
#include "image/ChatImageViewer.h"

#include <QHash>
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QStringList>

class ChattingDlg;
class LongMsgView;
class MsgListItemDelegate;
class MsgListModel;
class QAction;
class QMenu;
class Zentroapi;
class delete_message_Ret;
class get_feed_summary_Ret;
class get_message_Ret;
class get_thumb_file_Ret;
class post_storage_files_Ret;
struct TagRange;

// The list of messages of a chat window or of the message context view.
// It owns its model and painter, turns mouse and key input into actions on
// single messages (selecting and copying text, answering, deleting, saving
// and opening attachments, opening long messages, links, tags, profiles,
// votes and bot buttons), reports scrolling to its owner and loads the
// avatars and thumbnails of the rows that stay in view for a second.
class MsgListView : public QListView
{
    Q_OBJECT
public:
    explicit MsgListView(QWidget* parent = nullptr);
    ~MsgListView() override;

    MsgListModel* Model() const { return model_; }
    MsgListItemDelegate* Painter() const { return painter_; }

    // ---- set by the owner
    void SetOwner(ChattingDlg* owner);
    ChattingDlg* Owner() const;
    bool HasOwner() const { return !owner_.isNull(); }
    void SetAnswerDisabled(bool disabled);
    bool AnswerDisabled() const { return answerDisabled_; }
    // Hands what the header shows to the header (once per list): a sender's
    // profile (over the list's window), a vote, a tagged post, and a deleted
    // vote to the vote box.
    void ShowThroughHeader();
    void SetExtraBottomSpace(int pixels);
    int ExtraBottomSpace() const { return extraBottomSpace_; }
    void SetHighlightText(const QString& text);
    void SetRoomTitle(const QString& title) { roomTitle_ = title; }
    QString RoomTitle() const { return roomTitle_; }

    // ---- rows
    void ClearMessages();
    void RemoveMessage(qint64 msg);
    void MarkMessageDeleted(qint64 msg);
    void MarkVoteRemoved(qint64 msg);
    void MarkVoteEnded(qint64 msg);
    qint64 FirstMessageId(bool withNotices) const;
    qint64 LastMessageId(bool withNotices) const;
    const msg_info* NewestMessageNearBottom() const;
    // Relayout soon (a row's height changed outside the model's signals).
    void ScheduleRelayout();
    // The bars shown at the bottom (new-message notice, jump-back strip)
    // stand below the rows, not over them: the rows end above the bars.
    void KeepRowsClearOfBars();

    // ---- pictures
    void StartVisibleRowsTimer();
    // At the end of its rows (within a few pixels), or nothing to scroll.
    bool IsAtBottom() const;
    bool VisibleRowsTimerRunning() const { return restTimerId_ != 0; }
    void LoadVisibleRows();
    void RefreshImageViewer();
    void CloseImageViewer();
    void CacheThumbnail(const QString& key, const QPixmap& pixmap);
    QPixmap ThumbnailPixmap(const file_info& file) const;
    int CachedThumbnailCount() const { return thumbnails_.size(); }
    bool HasThumbnail(const QString& key) const { return thumbnails_.contains(key); }
    int PendingThumbnailCount() const { return pendingThumbnails_.size(); }

    // ---- what the painter reads
    QPoint HoverPoint() const { return hoverPoint_; }
    bool LeftButtonDown() const { return leftDown_; }
    void TextSelection(int* row, int* start, int* end) const;
    // The selected text of the text-selection row; empty when there is none.
    QString SelectedBubbleText() const;

    // ---- hit tests (viewport points)
    QString LinkAt(const QModelIndex& index, const QPoint& point) const;
    bool IsOverTag(const QModelIndex& index, const QPoint& point) const;
    TagRange TagAt(const QModelIndex& index, const QPoint& point) const;
    // The answered-message block of the row, placed at its bubble's top-left.
    QRect AnswerBlockRect(const QModelIndex& index) const;

    // ---- actions on one message
    void HandleClick(const QPoint& point);
    void OpenLongMessage(const msg_info& message);
    void ShowFeedSummaryTip(const TagRange& tag, const QPoint& point);
    void OnExtrasButton(const msg_info& message, const extra_button_info& button);
    void OpenLink(const QString& url);
    void OpenTagTarget(const TagRange& tag);
    void SaveFileToPc(const msg_info& message);
    void SaveFileToDrive(const msg_info& message);
    void OpenFile(const msg_info& message);
    void DownloadFile(const msg_info& message, bool openAfterDownload);
    void OpenImageViewer(const msg_info& message);

    // The menu and its entries by their slot names (made on first use).
    QMenu* ContextMenu();
    QAction* MenuAction(const char* slot);
    QList<QPointer<LongMsgView>> LongMessageWindows() const;
    ChatImageViewer* ImageViewer() const { return imageViewer_; }
    FileForwardDlg* ForwardDialog() const { return forwardDlg_; }
    bool LongMessageRequestPending() const { return longMsgPending_; }
    bool SummaryRequestPending() const { return summaryPending_; }
    qint64 CachedSummaryFeed() const { return summaryFeed_; }
    bool WaitCursorSet() const { return waitCursor_; }
    // Rows measured per slice after a width change, for tests and benchmarks.
    bool MeasuringStaleRows() const;
    // Each slice's budget: a row begun near its end still ends inside a
    // 16 ms frame, with room for a long row or a busy core.
    static constexpr int kMeasureSliceMs = 8;

signals:
    void sig_FileUploadCancel(const QModelIndex& index);
    void sig_close();
    void sig_ScrollEnd();
    void sig_ScrollStop();
    void sig_VerticalScrollTop();
    void sig_SendFailMsgClicked(const QModelIndex& index);
    void sig_ScrollToLast();
    void sig_AnswerMsg(quint64 msg);
    // What the header shows (a profile, a vote, a feed post, the vote box
    // after a vote was deleted); the owner connects them, through
    // ShowThroughHeader.
    void sig_ShowProfile(qint64 team, qint64 user);
    void sig_ShowVote(qint64 team, qint64 voteSeq);
    void sig_ShowFeedPage(qint64 feed);
    void sig_VoteRemoved(qint64 team, qint64 voteSeq);

public slots:
    void OnSelectAllItem();
    void OnCopyText2Clipboard();
    void OnForwardFile();
    void OnAnswerMsg();
    void OnDeleteAllRoomMsg();
    void OnDeleteMyRoomMsg();
    void OnFileSaveToPc();
    void OnFileSaveToCloud();
    void OnRegistSchedule();
    void OnRegistTodo();
    void OnShowExtra();
    void OnPageUp();
    void OnPageDown();
    void OnHome();
    void OnEnd();
    void ScrollToBottom();
    void doItemsLayout() override;

protected slots:
    void OnImageViewerFinished();
    void OnDestroyedLongMsgView(QObject* object);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Whether the bar shows is decided before the rows are laid out, from
    // their real heights at the width they get with the bar (and, for rows
    // that grow with the width, without it): the decision is then the same
    // with the bar as without it, and it cannot flip back at the width it
    // makes. The bar is held shown or hidden by its policy so that no range
    // the layout sets shows or hides it in between. A policy the owner set
    // (other than as needed) is kept.
    void DecideScrollBar();
    bool RowsNeedScrollBar() const;
    bool RowsOverflowAt(int viewportWidth) const;
    void EnsureMenu();
    void CreateShortcuts();
    void HandleRightRelease(const QPoint& point);
    void HoverAt(const QPoint& point);
    void DragTo(const QPoint& point);
    void ClearTextSelection();
    // The row the delete and save entries act on: the first selected row,
    // else the context row.
    QModelIndex ActionRow() const;
    // The single selected row with a record, or an invalid index.
    QModelIndex SingleSelectedRow() const;
    void DeleteMessage(int scope);
    void RegisterSelection(bool schedule);
    void OpenAnsweredMessage(const msg_info& message);
    void SetWaitCursor(bool on);
    void ShowMessage(const QString& text, bool withAlertIcon = false);
    QString SourceLine(const msg_info& message) const;
    // The index of the row at a viewport point, skipping rows without a record.
    QModelIndex RowAt(const QPoint& point) const;
    void FinishStaleMeasure();

    static void _get_thumb_file_finished_callback(void* self, get_thumb_file_Ret* record);
    static void _delete_message_finished_callback(void* self, delete_message_Ret* record);
    static void _post_storage_files_finished_callback(void* self, post_storage_files_Ret* record);
    static void _get_message_finished_callback(void* self, get_message_Ret* record);
    // A window of its own with the whole text, closed with the list.
    void ShowLongMessage(const QString& text, qint64 msg, qint64 created, qint64 team, qint64 user);
    static void _get_feed_summary_finished_callback(void* self, get_feed_summary_Ret* record);

    MsgListModel* model_ = nullptr;
    MsgListItemDelegate* painter_ = nullptr;
    Zentroapi* client_ = nullptr; // thumbnails, summaries, whole messages, drive saves
    Zentroapi* deleteClient_ = nullptr;
    QPointer<ChattingDlg> owner_;
    bool answerDisabled_ = false;
    int extraBottomSpace_ = 0;
    int barSpace_ = 0;
    QString roomTitle_;

    // The press of the left button.
    QPersistentModelIndex pressedRow_;
    QPoint pressPoint_ { -1, -1 };
    bool pressInBubble_ = false;
    int pressScrollValue_ = 0;
    bool leftDown_ = false;
    QPoint hoverPoint_ { -1, -1 };

    // The selected text inside one bubble.
    QPersistentModelIndex selectionRow_;
    int selectionStart_ = -1;
    int selectionEnd_ = -1;

    QPersistentModelIndex contextRow_;
    QPoint contextPoint_;

    qint64 summaryFeed_ = 0;
    QString summaryText_;
    bool summaryPending_ = false;
    bool longMsgPending_ = false;
    // Kept as QObjects: when one goes, its destroyed() slot finds it by
    // address while it is no longer a LongMsgView.
    QList<QPointer<QObject>> longMsgViews_;
    QPointer<ChatImageViewer> imageViewer_;
    QPointer<FileForwardDlg> forwardDlg_;

    QMap<QString, QPixmap> thumbnails_;
    QStringList thumbnailOrder_;
    QSet<QString> pendingThumbnails_; // addresses asked for and not answered yet
    QSet<qint64> requestedAvatars_;
    QHash<qint64, msg_info> deleting_; // copies of the rows whose deletion is under way
    QPixmap placeholder_;
    bool waitCursor_ = false;

    bool atBottom_ = false;
    // A layout is running; a resize it causes (the bar shown or hidden)
    // owes one more pass, made when it returns.
    bool layingOut_ = false;
    bool relayoutOwed_ = false;
    bool bottomOwed_ = false;
    Qt::ScrollBarPolicy ownBarPolicy_ = Qt::ScrollBarAsNeeded;
    int restTimerId_ = 0;
    int measureTimerId_ = 0;
    bool relayoutQueued_ = false;

    QMenu* menu_ = nullptr;
    bool menuShowsExtra_ = false;
    QMap<QByteArray, QAction*> actions_;
};

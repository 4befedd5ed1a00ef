#pragma once

#include "api/records/chat_records.h"
#include "chat/ChatDrafts.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/chat_start_param.h"
#include "chat/room_item_info.h"
#include "common/FetchGate.h"

#include <QHash>
#include <QImage>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QWidget>

#include <functional>

class BottomButtonsWidget;
class ContentsEdit;
class DatePickWidget;
class DialogPositioner;
class MsgAttachWidget;
class MsgListView;
class MsgPageMerger;
class MsgRevertDlg;
class QAction;
class QDialog;
class RoomSearchWidget;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QMenu;
class QPainter;
class QSkinButton;
class QSplitter;
class QUrl;
class RoomMenuWidget;
class ScrollButtonWidget;
class TranslucentMsgNoticeDlg;
class Zentroapi;
class QDragEnterEvent;
class QDropEvent;
class get_messages_Ret;
class get_storage_Ret;
class post_files_Ret;
class post_files_premium_Ret;
class post_relay_Ret;
class post_storage_files_Ret;
class get_messages_count_Ret;
class get_messages_status_Ret;
class get_user_pcstatus_team_Ret;
class get_user_team_Ret;
class get_room_Ret;
class delete_force_room_Ret;
class delete_room_Ret;
class post_room_join_Ret;
class put_room_Ret;
class post_message_Ret;
class post_message_bot_init_Ret;

// The window of one chat room. Only the room list creates them; it hands the
// window its copy of the room's row and pushes the row's changes into it.
// The window loads its messages at the first show, pages older and newer
// ones, sends the user's messages through its client's one-at-a-time queue
// and exchanges read confirmations.
class ChattingDlg : public QWidget
{
    Q_OBJECT
public:
    explicit ChattingDlg(qint64 teamId, QWidget* parent = nullptr);
    ~ChattingDlg() override;

    qint64 Team() const { return team_; }
    qint64 Room() const { return room_.room; }
    const room_item_info& RoomItem() const { return room_; }

    // The room's row, once, before the window is first shown.
    void SetRoomItem(const room_item_info& row);
    // The fields the update's mask names; nothing for room id 0.
    void ApplyRoomUpdate(room_item_info& update);
    void UpdateTitle();
    void RefreshViews();
    bool IsEmojiPickerShown() const;
    // What to do once the first page is in (text, files, message to show).
    void SetStartContent(const chat_start_param& param);
    // A window the room list opens minimised does not greet a bot.
    void SetOpenedMinimized(bool minimized);

    bool IsPeerBlockedOrExited() const;
    // The partner's PC presence, at most once a minute per window.
    void RequestPeerPcStatus(qint64 team, qint64 peer);
    bool IsPeerBot() const;

    // ---- what the message list asks of its window
    void SendTextWithExtras(const QString& text, const extras_info& extras, qint64 answeredBot);
    // The text sent as a message carrying the extras (a conference's).
    void SendWithExtras(const QString& text, const extras_info& extras) { SendTextWithExtras(text, extras, 0); }
    // The Morv edition's conference of the room's members.
    void StartVideoConference();
    void MoveToMessage(qint64 msg);
    void ScrollToMessage(qint64 msg);
    void SetReturnPoint(qint64 msg);
    void RefreshInputMode();
    // The jump-back strip after a jump from the reply (message) to the
    // message it answers; shown when the reply is out of sight.
    void ShowJumpBackStrip(const msg_info& message);
    bool IsJumpBackShown() const;
    bool IsJumpBackAnimating() const;
    void HideJumpBack();
    // The bar over the list's bottom for a message that arrived while the
    // user had scrolled up.
    void ShowNewMessageNotice(const msg_info& message);

    // ---- loading and paging
    void RequestRecentMessages(bool scroll, bool first);
    void RequestLatestMessages(bool scroll, bool first);
    void RequestOlderMessages(qint64 anchor, bool first);
    void RequestNewestMessage();
    void GoToNewestMessages();
    void ShowMessage(qint64 msg, bool reloadWhenMissing);
    void RefreshAfterRoomChange();
    void SendReadConfirmation();
    void RequestReadStatus(bool read);
    // A read event of the user up to msg that this window's confirmation caused.
    bool IsOwnReadEcho(qint64 user, qint64 msg) const;
    bool IsListAtBottom() const;
    int AddNoticeRow(const QString& text, int position);
    int AddDateRow(const QString& text, int position);
    // Every clear of the list; a page asked before it is dropped.
    void ClearMessageList();

    // ---- sending
    void SendMessage(post_message_Arg record);
    // A post with no row of its own (forwarded or drive files): key 0.
    bool PostWithoutRow(post_message_Arg record);
    void AddSendingRow(const post_message_Arg& record, qint64 key);
    void MarkRowFailed(qint64 key);
    // A message that failed after an earlier window of this room closed: it
    // is shown as this window's own failed send, once the first page is in.
    void TakeBackFailedSend(const post_message_Ret& record);
    // The service's row of an own text whose post failed though the service
    // stored it: a message of the user, merged without a sending row of its
    // own, with the same text, answer and vote, newer than the window's
    // newest message when it was sent (or, for a send of an earlier window,
    // not older than the send time). 0 when there is none, and while a
    // message of the same text is still on its way (the row may be its).
    qint64 FindStoredCopy(const post_message_Arg& record, qint64 key) const;
    // Failed rows whose message the service has are sent: each goes, its
    // copy stays as the message's row. Before a resend is offered and
    // after every newer page.
    void MarkStoredCopiesSent();
    void SetAnswerMode(bool on);
    void RunStartContent();
    void UpdateInputMode();
    // The bot's greeting, asked once per window.
    void SendBotInit();
    // Local files waiting for the upload; the drop, the emoticon picker and
    // the log-file trigger put them here.
    void AttachFiles(const QStringList& files);
    const QStringList& PendingUploads() const { return pendingUploads_; }
    // The bot buttons the bottom strip is to show, and their message.
    const QVector<extra_button_info>& BottomButtons() const { return bottomButtons_; }
    qint64 BottomButtonsMsg() const { return bottomButtonsMsg_; }
    // The trace log copied to target without secrets or message texts.
    static bool CopyTraceLog(const QString& source, const QString& target);

    // ---- for tests and the room list
    MsgListView* ListView() const { return msgListView_; }
    ContentsEdit* InputEdit() const { return inputText_; }
    QSkinButton* SendButton() const { return sendButton_; }
    QWidget* TitleWidget() const { return titleWidget_; }
    // Made when an answer first starts.
    QWidget* AnswerWidget();
    QSplitter* Splitter() const { return splitter_; }
    MsgAttachWidget* AttachStrip() const { return attachButtonWidget_; }
    // The failed message's menu and its two entries (made on first use).
    QMenu* FailMsgMenu();
    QAction* ResendAction();
    QAction* RemoveFailAction();
    Zentroapi* Client() const { return api_; }
    QWidget* InputArea() const { return inputWidget_; }
    // Built with the first bot question that asks for buttons.
    BottomButtonsWidget* BottomStrip()
    {
        EnsureBottomButtons();
        return bottomButtonsWidget_;
    }
    QSkinButton* InputToggle() const { return inputWidgetToggle_; }
    MsgRevertDlg* JumpBackStrip() const { return revertStrip_; }
    TranslucentMsgNoticeDlg* MsgNotice() const { return msgNotice_; }
    qint64 NoticeReturnPoint() const { return noticeReturnPointMsgId_; }
    qint64 ReturnPoint() const { return returnPointMsgId_; }
    // Built the first time a bot asks for a date; null before.
    DatePickWidget* DatePicker() const { return datePickWidget_; }
    QWidget* DateArea() const { return dateWidget_; }
    ScrollButtonWidget* ScrollButtons() const;
    QString PendingResponseId() const { return pendingResponseId_; }
    bool BotGreetingDone() const { return botInitDone_; }
    QWidget* EmoticonPicker() const { return emoticonPicker_; }
    QSkinButton* EmoticonButton() const { return emoticonButton_; }
    QString WindowTitleText() const { return windowTitleText_; }
    QRect HeaderPictureRect() const { return headerPictureRect_; }
    // The department and the job title as the header last drew them.
    QStringList HeaderLineShown() const { return headerLineShown_; }
    QString HeaderStatusText() const;
    bool PagingEnabled() const { return positioned_; }
    bool FirstPageLoaded() const { return firstPageLoaded_; }
    bool ReadConfirmPending() const { return readConfirmPending_; }
    bool IsClosing() const { return closing_; }
    int ListGeneration() const { return listGeneration_; }
    qint64 AnswerMsgKey() const { return answerMsgKey_; }
    const QMap<qint64, post_message_Arg>& FailedSends() const { return failedSends_; }
    const QSet<qint64>& ArrivedIds() const { return unmatchedServerIds_; }
    // The key the next send takes: the time in ms, above every earlier key.
    qint64 NextSendKey();

signals:
    // The room's row changed here (newest message, unread state); the
    // update mask names the fields. The room list applies it to its row.
    void sig_UpdateRoomRow(const room_item_info& row);
    // The room may be gone or changed on the service: fetch it again.
    void sig_RefetchRoom(qint64 team, qint64 room);
    // The window closes while messages are still going out: a receiver that
    // takes the client (as its Qt parent) sends them on and answers them;
    // one left untaken goes with the window.
    void sig_HandOverSends(Zentroapi* client, const room_item_info& room);

public slots:
    void OnEventRetrieveMsg(quint64 team, quint64 room, quint64 msg);
    void OnEventUpdateRecentMsgs(quint64 user);
    // Another's read (or one of the own elsewhere): the read status once
    // more, one request at a time (FetchGate). The echo of this window's own
    // confirmation asks nothing: its answer told the same.
    void OnEventUpdateReadCount(quint64 user = 0, quint64 msg = 0);

    void RedrawListView();
    // A vote posted in this room was deleted or ended elsewhere: its message
    // shows so; nothing when the message is not listed.
    void SetMessageVoteDeleted(qint64 msg);
    void SetMessageVoteEnded(qint64 msg);
    void OnMsgListViewScrollTop();
    void OnMsgListViewScrollEnd();
    void ScrolltoLast();
    void OnClicekdMsgNoticeWidget();

    void OnSendButtonClicked();
    void OnSendFailMsgClicked(const QModelIndex& index);
    void OnFailMsgResendAction();
    void OnRemoveFailMsgAction();
    void OnAnswerMsg(quint64 msg);
    void OnCloseAsnwerButton();
    void SetInputEnable(bool enabled);
    void OnVoteButtonClicked();
    void OnEmojiPick();
    void OnEmojiDlgDestroyed(QObject* picker);
    void OnEmoticonPick();
    void OnEmoticonImage(const QString& path);
    void OnVoteCreated(const vote_info& vote);
    void OnClickedDate(const QString& date);
    void OnInputWidgetToggle();
    void OnBottomButtonClicked(qint64 msg, const extra_button_info& button);
    void OnScrollButtonListWidgetItemClicked(QListWidgetItem* item);
    void OnScrollButtonListWidgetDestroyed(QObject* list);
    void OnDropFile(const QList<QUrl>& urls);

    void OnLanguageChanged();
    void OnClicekdMsgRevertWidget(qint64 msg);
    void OnShowProfile(qint64 user);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    // The extras editor in its place in the input row, shown.
    void MakeExtraInputEdit(const QFont& font);
    void EnsureFailMsgMenu();
    // The answer bar above the input and the arrow left of it, hidden.
    void EnsureAnswerBar();
    // The date picker a bot's date question shows, in the date area.
    void EnsureDatePicker();
    // The strip of a bot's answer buttons, in the input's place, hidden.
    void EnsureBottomButtons();
    void SetUpHeader();
    void SetUpInput();
    void SetUpAttachStrip();
    void SetUpTabOrder();
    void PaintHeader();
    void DrawHeader(QPainter* painter, const QString& title, const QPixmap& picture, const QPixmap& icon,
                    int right, const QStringList& path, const QString& job, const QString& status);
    bool HeaderEventFilter(QEvent* event);
    void PaintAnswerBar();
    bool HandleInputKey(QKeyEvent* event);
    void OnEscape();
    void PrepareFirstShow();
    void PrepareClose();
    void LoadFirstPage();
    void PositionAfterFirstLoad();
    // Whether the rows from this one to the last fit in the list's viewport.
    bool UnreadFitInView(int fromRow) const;
    void AfterMessagesMerged(bool scrollToLast);
    void UpdateNewestMessage(const msg_info& row);
    void FirstPositioning();
    qint64 PeerId() const;
    const msg_info* NewestListRow() const;
    bool NewestKnownDiffers() const;
    // False when the request could not be started.
    bool SendGetMessages(int count, int direction, qint64 anchor, bool scroll, bool first);
    // The page newer than the list's last row; following: asked at the room's
    // newest (after an event), so a full page means more came after it.
    void SendNewerPage(bool scroll, bool following);
    // The reply of the page asked at the bottom is in (merged, or failed):
    // true when the next following page is due (SendFollowingPage); else
    // what waited for this one is asked once the gate's gathering delay is over.
    bool BottomPageIn(bool answered, bool fullAndAdvanced);
    void SendFollowingPage(bool scroll);
    // The gate's send: what waited for the last bottom page; false when no page went.
    bool SendOwedBottomPage();
    bool SendNewestMessageRequest();
    bool SendReadStatus();
    void FollowMessageEvent(bool own);
    bool EventScroll(bool atBottom, bool own) const;
    // Rows the service has below the list's last one are still to come: a
    // read confirmation now would mark them read unseen.
    bool NewerRowsOutstanding() const
    {
        return bottomPageAsked_ || newerRowsMissing_ || newerPageOwed_ || eventOwed_;
    }
    void ApplyReadStatus(const get_messages_status_Ret& status, bool clearUnread);
    void ReplaceRowLater(qint64 key);
    void ShowBottomButtons(const msg_info& message);
    void ShowInputArea();
    // The toggle stands in the bot's button strip while that shows (the
    // attach strip it otherwise sits in is hidden then), else in the attach strip.
    void PlaceInputToggle(bool onButtonStrip);
    void AnswerBotButton(qint64 msg, const extra_button_info& button);
    msg_info NewestKnownMessage() const;
    void UpdateScrollButtons(const msg_info* deciding);
    void PlaceScrollButtons();
    void OfferLogFiles();
    void ShowAbsenceNotice(int position);
    void ApplyEditionControls();

    static void _get_messages_finished_callback(void* self, get_messages_Ret* record);
    static void _get_messages_first_finished_callback(void* self, get_messages_Ret* record);
    static void _get_newest_message_finished_callback(void* self, get_messages_Ret* record);
    static void _get_messages_count_finished_callback(void* self, get_messages_count_Ret* record);
    static void _get_messages_status_finished_callback(void* self, get_messages_status_Ret* record);
    static void _post_message_finished_callback(void* self, post_message_Ret* record);
    static void _get_user_team_finished_callback(void* self, get_user_team_Ret* record);
    static void _get_user_pcstatus_team_finished_callback(void* self, get_user_pcstatus_team_Ret* record);
    static void _post_message_bot_init_finished_callback(void* self, post_message_bot_init_Ret* record);
    void OnMessagesReply(get_messages_Ret* record, bool first);

    qint64 team_;
    bool firstShown_ = false;
    bool positioned_ = false;
    bool firstPageLoaded_ = false;
    bool firstActivationDone_ = false;
    bool botInitDone_ = false;
    QString startText_;
    QStringList startFiles_;
    QVector<file_info> forwardFiles_;
    qint64 openAtMessageId_ = 0;
    bool startVideoConference_ = false;
    bool startContentPending_ = false;
    qint64 lastPeerRequestMs_ = 0;
    bool closing_ = false;
    // The account and room whose unsent text this window took at its first
    // show and leaves at its close.
    ChatDrafts::Key draftKey_;
    QAction* resendAction_ = nullptr;
    QAction* removeFailAction_ = nullptr;
    QMenu* failMsgMenu_ = nullptr;
    QPointer<QWidget> emojiPicker_;
    QPointer<QWidget> emoticonPicker_;
    room_item_info room_;
    qint64 answerMsgKey_ = 0;
    qint64 moveToMsgId_ = 0;
    qint64 returnPointMsgId_ = 0;
    // The newest message seen before a jump: no notice for messages up to it.
    qint64 noticeReturnPointMsgId_ = 0;
    // The bot message whose buttons the user set aside for the text input.
    qint64 inputChosenOverButtonsMsg_ = 0;
    bool readConfirmPending_ = false;
    // One page that merges at the list's bottom is asked at a time (a first
    // load, the latest page or a newer page): a newer page or a message event
    // that comes meanwhile, or in the gathering delay after it (bottomGate_),
    // is served once the delay is over, from its last row. The pages sent
    // elsewhere hold the gate as its own do (Began).
    bool bottomPageAsked_ = false;
    bool followingNewest_ = false; // the page asked is a following one (SendNewerPage)
    bool newerRowsMissing_ = false; // an event told of rows the list does not hold yet
    bool newerPageLost_ = false; // the following page failed or could not be asked
    bool newerPageOwed_ = false;
    bool owedPageScroll_ = false;
    bool eventOwed_ = false;
    bool owedEventOwn_ = false;
    static constexpr FetchGate::Key kBottomPage { 0, 0 };
    bool sendingOwedPage_ = false; // within the gate's send
    FetchGate bottomGate_ { this, [this](const FetchGate::Key&) { return SendOwedBottomPage(); } };
    // The same for the count-1 page of the room's newest message.
    FetchGate newestGate_ { this, [this](const FetchGate::Key&) { return SendNewestMessageRequest(); } };
    QPixmap defaultUserPixmap_;
    QPixmap defaultGroupPixmap_;
    bool uploading_ = false;
    QStringList pendingUploads_;
    QMap<qint64, post_message_Arg> failedSends_;
    // Per own send still unresolved: the newest server message id the list held when it went.
    QHash<qint64, qint64> sendBaselines_;
    // Sends of an earlier window, failed after it closed, shown after the first page.
    QVector<post_message_Ret> takenBackSends_;
    QSet<qint64> unmatchedServerIds_;
    QPointer<QDialog> voteDlg_;
    vote_info attachedVote_;
    extras_info pendingExtras_;
    QString pendingResponseId_;
    QPointer<ScrollButtonWidget> scrollButtons_;
    qint64 scrollButtonsMsg_ = 0;
    QVector<extra_button_info> bottomButtons_;
    qint64 bottomButtonsMsg_ = 0;
    QRect headerPictureRect_;
    // The header as last painted, and what it showed.
    QImage headerPicture_;
    QString headerKey_;
    QStringList headerLineShown_;
    Zentroapi* api_ = nullptr;
    QString windowTitleText_;
    static constexpr FetchGate::Key kReadStatus { 0, 0 };
    qint64 confirmedUpTo_ = 0; // the room's newest when the last confirmation went
    FetchGate readGate_ { this, [this](const FetchGate::Key&) { return SendReadStatus(); } };
    int closeRetries_ = 0;
    DialogPositioner* positioner_ = nullptr;
    int listGeneration_ = 0;
    qint64 lastSendKey_ = 0;
    MsgPageMerger* merger_ = nullptr;

    QWidget* titleWidget_ = nullptr;
    QSkinButton* searchButton_ = nullptr;
    QSkinButton* optionButton_ = nullptr;
    QSkinButton* fileViewButton_ = nullptr;
    QSplitter* splitter_ = nullptr;
    MsgListView* msgListView_ = nullptr;
    QWidget* bottomWidget_ = nullptr;
    QWidget* answerWidget_ = nullptr;
    QSkinButton* closeAnswerButton_ = nullptr;
    QWidget* inputWidget_ = nullptr;
    QWidget* answerArrowWidget_ = nullptr;
    QLabel* arrowLabel_ = nullptr;
    ContentsEdit* inputText_ = nullptr;
    QWidget* extraInputSlot_ = nullptr;
    ContentsEdit* extraInputEdit_ = nullptr; // only while debugging
    QWidget* sendWidget_ = nullptr;
    QSkinButton* sendButton_ = nullptr;
    BottomButtonsWidget* bottomButtonsWidget_ = nullptr;
    MsgRevertDlg* revertStrip_ = nullptr;
    TranslucentMsgNoticeDlg* msgNotice_ = nullptr;
    QPixmap toInputPixmap_;
    QPixmap toButtonsPixmap_;
    QWidget* dateWidget_ = nullptr;
    DatePickWidget* datePickWidget_ = nullptr;
    MsgAttachWidget* attachButtonWidget_ = nullptr;
    QSkinButton* fileButton_ = nullptr;
    QSkinButton* cloudButton_ = nullptr;
    QSkinButton* captureButton_ = nullptr;
    QSkinButton* callBtn_ = nullptr;
    QWidget* line_ = nullptr;
    QSkinButton* voteButton_ = nullptr;
    QSkinButton* videoMeetButton_ = nullptr;
    QSkinButton* inputWidgetToggle_ = nullptr;
    QHBoxLayout* attachLayout_ = nullptr;
    QSkinButton* emoticonButton_ = nullptr;
    QSkinButton* emojiButton_ = nullptr;

    // Attachments
public:
    void OfferDirectTransfer(const QStringList& files, const QString& shortText, const QString& longText);
    void ForwardFiles(const QVector<file_info>& files);
    void UploadNextFile();
    bool IsUploading() const { return uploading_; }
    qint64 CurrentUploadKey() const { return uploadKey_; }
    QPersistentModelIndex CurrentUploadRow() const;
    // This window's running upload: its row, its progress and its cancel flag.
    MsgListItemDelegate::UploadState& Upload() const;
    QSkinButton* FileButton() const { return fileButton_; }
    QSkinButton* CloudButton() const { return cloudButton_; }
    QSkinButton* CaptureButton() const { return captureButton_; }
    QWidget* CloudPicker() const;
    QWidget* CaptureWidget() const;
    QWidget* ImagePreview() const;
    // Every running upload of every chat window stops: its row goes and its
    // window goes on with its next file.
    static void CancelAllUploads();

public slots:
    void OnFileButtonClicked();
    void OnSendImageFile(const QPixmap& pixmap);
    void OnAttachImage(const QPixmap& pixmap);
    void OnCaptureImage(const QPixmap& pixmap);
    void OnCaptureButtonClicked();
    void OnCaptureDestroyed(QObject* widget);
    void OnPreViewDlgDestroyed(QObject* dialog);
    void OnCloudButtonClicked();
    void OnCloudAttach(const QVector<file_info>& files);
    void OnCloudDlgDestroyed(QObject* dialog);
    void OnFileUploadCancel(const QModelIndex& index);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetUpAttachments();
    QModelIndex AddUploadingRow(int kind, const QString& path, qint64 key);
    void AddNoticeAtEnd(const QString& text);
    void SetAttachButtonsEnabled(bool enabled);
    // The upload of the current file ended (sent, failed or cancelled).
    // The largest file one upload takes, by the team's plan and the edition.
    qint64 UploadLimitPerFile() const;
    // limit: the largest file a refusal (413 or 9) named, -1 when it named none.
    void FinishUpload(int result, const QVector<file_info>& files, qint64 key, qint64 limit = -1);
    // goOn: the next pending file follows, as after a cancelled answer.
    void AbortUpload(bool goOn);
    // A picture this window wrote for the upload goes when its upload ends.
    void ForgetOwnImage(const QString& path);
    void ForgetOwnImages(const QStringList& paths);
    void PostFileMessage(const QString& fileId, qint64 uploadKey);
    static void _get_storage_finished_callback(void* self, get_storage_Ret* record);
    static void _post_files_finished_callback(void* self, post_files_Ret* record);
    static void _post_files_premium_finished_callback(void* self, post_files_premium_Ret* record);
    static void _post_file_message_finished_callback(void* self, post_message_Ret* record);
    static void _post_storage_files_finished_callback(void* self, post_storage_files_Ret* record);
    static void _post_relay_finished_callback(void* self, post_relay_Ret* record);

    // Uploads run on their own client, so a cancel can end one at once.
    Zentroapi* uploadApi_ = nullptr;
    qint64 uploadKey_ = 0;
    QString uploadPath_;
    QSet<QString> ownImages_;
    bool drmNoticeShown_ = false;
    bool drmNoticeArmed_ = false;
    QPointer<QWidget> cloudDlg_;
    QPointer<QWidget> captureWidget_;
    QPointer<QWidget> previewDlg_;

    // Room operations
public:
    // One opening of the room files per 1.5 s in the whole program, on this clock (ms).
    using Clock = std::function<qint64()>;
    static void SetFileViewClock(const Clock& clock);
    static qint64 LastFileViewMs();
    // Invites the given people (the user and members dropped); sender is
    // the picker, or this window for people dropped on it.
    void InviteUsers(const QVector<qint64>& users, QObject* sender);
    // Opens the team's group room of exactly these members, when listed.
    bool OpenRoomWithMembers(qint64 team, const QVector<qint64>& users);
    RoomMenuWidget* RoomMenu() const;
    QSkinButton* OptionButton() const { return optionButton_; }
    QSkinButton* FileViewButton() const { return fileViewButton_; }

public slots:
    void OnMenuButtonClicked();
    void OnMenuDlgDestroyed();
    void OnFileViewButtonClicked();
    void OnFileViewAction(const QString& text);
    void OnAlertOnOffButtonClicked();
    void OnChangeNameButtonClicked();
    void OnJoinRoomAction();
    void OnJoinUsers(const QVector<qint64>& users, QObject* sender);
    void OnDropUser(const QVector<qint64>& users);
    void OnBanishRoomAction();
    void OnExitRoomAction();
    // The call editions' click-to-call of a one-to-one partner.
    void OnCallButtonClicked();
    void UpdateCallButton();

private:
    void SendRoomJoin(const QVector<qint64>& all, QObject* sender);
    // The picker of the running invitation when it still exists.
    QObject* LiveJoinSender(QObject* requester) const;
    void SetPickerEnabled(QObject* sender, bool enabled);
    void FinishPicker(QObject* sender);
    // Members changed here without a room fetch (the room list does not hold the room).
    void ApplyMembers(const QVector<qint64>& users);
    void RefreshMembersFromRoom(const get_room_Ret& record);
    void DisableRoomWindow();
    void CloseRoomMenu();
    static void _put_room_alert_finished_callback(void* self, put_room_Ret* record);
    static void _put_room_name_finished_callback(void* self, put_room_Ret* record);
    static void _post_room_join_finished_callback(void* self, post_room_join_Ret* record);
    static void _get_room_after_join_finished_callback(void* self, get_room_Ret* record);
    static void _delete_force_room_finished_callback(void* self, delete_force_room_Ret* record);
    static void _delete_room_finished_callback(void* self, delete_room_Ret* record);
    static void _get_room_after_exit_finished_callback(void* self, get_room_Ret* record);

    QPointer<RoomMenuWidget> roomMenu_;
    QPointer<QObject> joinSender_;

    // Room message search
public:
    RoomSearchWidget* RoomSearch() const;
public slots:
    void OnRoomSearchAction();
    void OnRoomSearchWidgetDestroyed();

private:
    QPointer<RoomSearchWidget> roomSearch_;
};

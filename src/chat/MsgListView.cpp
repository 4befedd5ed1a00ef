/*
 * Shows a chat room's rows and turns mouse, keyboard, timer and server events into actions on
 * them. The model holds the records and the delegate holds the measured layout of each row; hit
 * tests, hover and clicks ask the delegate for rectangles in viewport coordinates and the model
 * for the record under them. Changes to a record are silent in the model, so the methods that make
 * them lay out or repaint afterwards. Layout runs through doItemsLayout, which settles the scroll
 * bar first and absorbs the resizes this causes; after a width change a long list is re-measured
 * in timer slices. Server calls take a static callback plus the view, and their callbacks look
 * rows up again by message id, because a row may go while a request or a message box is open.
 */
#include "chat/MsgListView.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "api/records/schedule_records.h"
#include "api/records/storage_records.h"
#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "chat/ChattingDlg.h"
#include "chat/ListOverlayDlg.h"
#include "chat/LongMsgView.h"
#include "chat/MsgKind.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/MsgListModel.h"
#include "chat/RoomListDlg.h"
#include "common/RichText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TagRange.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "files/DownloadFolder.h"
#include "files/DownloadRequest.h"
#include "files/FileDownloadDlg.h"
#include "files/FileForwardDlg.h"
#include "image/ChatImageViewer.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/ToolTipHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <utility>

namespace {

// Counted from the first scroll or resize after the timer last fired; later ones do not push it
// back, see StartVisibleRowsTimer.
constexpr int kRestMs = 1000;
constexpr int kMaxThumbnails = 30;
constexpr int kDeferredMeasureRows = 300; // shorter lists are measured at once
// Manhattan distance between press and release that no longer counts as a click: from (50,50) to
// (55,54) is 9 and clicks, to (55,55) is 10 and does not.
constexpr int kClickDistance = 10;
// Pixels above the end that still count as the list's bottom.
constexpr int kBottomSlack = 4;
// A wheel line in design pixels (a notch scrolls the desktop's lines of it).
constexpr int kWheelLine = 20;

bool isTextOrDeleted(int type)
{
    return type == MsgKind::Text || type == MsgKind::Deleted;
}

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

qint64 myUserId()
{
    return Header()->MyUserId();
}

// 0 stands for no configuration as well as for a customType of 0.
int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

// The text between two cursor positions; emoji images give back the
// characters they stand for.
QString documentText(QTextDocument* doc, int from, int to)
{
    // Two equal positions give an empty text, which callers take as no selection; reversed ones
    // are swapped, so a drag may deliver them in either order.
    if (!doc || from == to)
        return QString();
    if (from > to)
        std::swap(from, to);
    // characterCount includes the closing paragraph separator that a document has even when empty.
    // For "abc" it is 4, so last is 3 and the loop can still reach the "c" at position 2 without
    // adding a line break at the end.
    const int last = doc->characterCount() - 1;
    from = qBound(0, from, last);
    to = qBound(0, to, last);
    QString text;
    for (int pos = from; pos < to; ++pos) {
        const QChar ch = doc->characterAt(pos);
        if (ch == QChar::ObjectReplacementCharacter) {
            // A cursor's charFormat describes the character before it, so the cursor goes one past
            // the image to read the image's own format. An emoji's characters are kept as the
            // image name.
            QTextCursor cursor(doc);
            cursor.setPosition(pos + 1);
            const QTextImageFormat image = cursor.charFormat().toImageFormat();
            text += image.isValid() ? image.name() : QString();
        } else if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) {
            // The document stores line ends as Unicode separators; plain text for the clipboard or
            // a title needs a newline.
            text += QLatin1Char('\n');
        } else {
            text += ch;
        }
    }
    return text;
}

// The whole text of a message reply: its "content", or the body itself
// when it is no JSON object.
QString wholeMessageText(const QString& body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return body;
    // An object without a "content" string gives an empty text, and the callback of get_message
    // then opens no window.
    return doc.object().value(QStringLiteral("content")).toString();
}

RoomListDlg* roomList()
{
    return Header()->GetRoomListDlg();
}

} // namespace

// The clients, model and painter are children of the view and go with it. The model is set before
// the painter is attached to it, and setModel also creates the selection model that the mouse and
// menu code uses without a null test.
MsgListView::MsgListView(QWidget* parent) : QListView(parent)
{
    client_ = new Zentroapi(this);
    deleteClient_ = new Zentroapi(this);
    model_ = new MsgListModel(this);
    painter_ = new MsgListItemDelegate(this);
    setModel(model_);
    setItemDelegate(painter_);
    painter_->AttachModel(model_);

    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The list's own step, so that a wheel notch goes as far over every row:
    // the step Qt would take follows the size of the first row.
    verticalScrollBar()->setSingleStep(DpiScaled(kWheelLine));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows differ in height; with uniform sizes the list would give every row the size of the
    // first.
    setUniformItemSizes(false);
    // Without tracking, move events come only while a button is held, and the hover cursors, feed
    // tips and reply button would not follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // A missing image leaves the placeholder a null pixmap, which ThumbnailPixmap then returns as
    // it is.
    const QPixmap none = ResourcePixmap(QStringLiteral("img_none.png"));
    placeholder_ = none.isNull() ? QPixmap() : none.scaledToWidth(DpiScaled(80), Qt::SmoothTransformation);

    // The context menu is made with the first right click; whether it
    // offers the debugging entry is decided now, as when it was made here.
    GlobalConfig* global = GlobalConfig::instance();
    menuShowsExtra_ = global && global->GetDebug();
    CreateShortcuts();
    // The sheet goes to the bar alone (the horizontal one is always off): on
    // the list it would put the list, its viewport and every row's painting
    // under Qt's style-sheet style.
    SetScrollBarStyle(verticalScrollBar());
    // Queued, so the scroll runs from the event loop after the emitter has finished its own
    // changes to the rows.
    connect(this, &MsgListView::sig_ScrollToLast, this, &MsgListView::ScrollToBottom, Qt::QueuedConnection);
}

// The override cursor belongs to the whole application, so a request still running must not leave
// it behind. sig_close closes the long message windows, which have no parent and would otherwise
// outlive the view.
MsgListView::~MsgListView()
{
    SetWaitCursor(false);
    emit sig_close();
}

// Builds the menu once. Entries that hang on a configuration flag are left out altogether, not
// disabled, so MenuAction gives null for them and its callers must test; Select All, Copy, Answer,
// Delete only in my room and Save to pc are added in any case.
void MsgListView::EnsureMenu()
{
    if (menu_)
        return;
    const AppConfig* config = AppConfig::instance();
    menu_ = new QMenu(this);
    const auto add = [this](const QString& text, const char* slot, void (MsgListView::*method)()) {
        QAction* action = menu_->addAction(text);
        action->setObjectName(QLatin1String(slot));
        connect(action, &QAction::triggered, this, method);
        // The slot name is the key by which MenuAction finds the entry again, so both places must
        // spell it alike.
        actions_.insert(slot, action);
        return action;
    };
    add(tr("All Select"), "OnSelectAllItem", &MsgListView::OnSelectAllItem);
    add(tr("CopyText"), "OnCopyText2Clipboard", &MsgListView::OnCopyText2Clipboard);
    if (config && config->useForward)
        add(tr("Forward"), "OnForwardFile", &MsgListView::OnForwardFile);
    add(tr("Answer"), "OnAnswerMsg", &MsgListView::OnAnswerMsg);
    if (config && config->useDeleteForAll)
        add(tr("Delete from all rooms"), "OnDeleteAllRoomMsg", &MsgListView::OnDeleteAllRoomMsg);
    add(tr("Delete only in my room"), "OnDeleteMyRoomMsg", &MsgListView::OnDeleteMyRoomMsg);
    menu_->addSeparator();
    add(tr("Save to pc"), "OnFileSaveToPc", &MsgListView::OnFileSaveToPc);
    if (config && config->useCloudDrive && config->useDriveSave)
        add(tr("Save to Drive"), "OnFileSaveToCloud", &MsgListView::OnFileSaveToCloud);
    if (config && config->useSchedule) {
        menu_->addSeparator();
        add(tr("Register Schedule"), "OnRegistSchedule", &MsgListView::OnRegistSchedule);
    }
    if (config && config->useTodo) {
        menu_->addSeparator();
        add(tr("Regist Todo"), "OnRegistTodo", &MsgListView::OnRegistTodo);
    }
    if (menuShowsExtra_)
        add(QStringLiteral("Show extra"), "OnShowExtra", &MsgListView::OnShowExtra);
    SetMenuStyle(menu_);
}

// These actions belong to the view, not to the menu, so the keys work before the first right
// click. They take Up, Down, Home, End and the page keys ahead of keyPressEvent: the keys scroll
// and do not move a current row.
void MsgListView::CreateShortcuts()
{
    const auto add = [this](const QList<QKeySequence>& keys, void (MsgListView::*method)()) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        // Limits the keys to the time when the view or a child of it has the focus, so they do not
        // take the arrows from another input widget in the window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, method);
        addAction(action);
    };
    add({ QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Up) }, &MsgListView::OnPageUp);
    add({ QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Down) }, &MsgListView::OnPageDown);
    add({ QKeySequence(Qt::Key_Home) }, &MsgListView::OnHome);
    add({ QKeySequence(Qt::Key_End) }, &MsgListView::OnEnd);
}

QMenu* MsgListView::ContextMenu()
{
    EnsureMenu();
    return menu_;
}

// Makes the menu if need be, so null means that the entry is not offered here, never that the menu
// does not exist yet.
QAction* MsgListView::MenuAction(const char* slot)
{
    EnsureMenu();
    return actions_.value(slot);
}

// ---- owner and state

void MsgListView::SetOwner(ChattingDlg* owner)
{
    owner_ = owner;
}

// May be null, and the view works without an owner: sending, moving to unloaded messages and the
// top-of-list signal are then left out.
ChattingDlg* MsgListView::Owner() const
{
    return owner_.data();
}

void MsgListView::SetAnswerDisabled(bool disabled)
{
    answerDisabled_ = disabled;
}

// To be called once per view: lambda connections cannot be told apart, so a second call would make
// each signal act twice.
void MsgListView::ShowThroughHeader()
{
    connect(this, &MsgListView::sig_ShowProfile, this,
            [this](qint64 team, qint64 user) { Header()->ShowProfile(window(), team, user, 0); });
    connect(this, &MsgListView::sig_ShowVote, this, [](qint64 team, qint64 voteSeq) {
        vote_info vote;
        vote.team = team;
        vote.voteSeq = voteSeq;
        Header()->ShowVote(vote);
    });
    connect(this, &MsgListView::sig_ShowFeedPage, this,
            [](qint64 feed) { Header()->ShowFeedPage(feed, 0, false); });
    connect(this, &MsgListView::sig_VoteRemoved, this,
            [](qint64 team, qint64 voteSeq) { Header()->RefreshVoteBox(team, voteSeq); });
}

void MsgListView::SetExtraBottomSpace(int pixels)
{
    if (pixels == extraBottomSpace_)
        return;
    extraBottomSpace_ = pixels;
    ScheduleRelayout();
}

void MsgListView::SetHighlightText(const QString& text)
{
    painter_->SetHighlightText(text);
    ScheduleRelayout();
}

// Gathers requests into one layout: ten thumbnails arriving before the event loop turns cost one
// pass, not ten. With the view as context, the queued call is dropped if the view is destroyed
// first.
void MsgListView::ScheduleRelayout()
{
    if (relayoutQueued_)
        return;
    relayoutQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the layout, so that a request made during it is queued again instead
            // of lost.
            relayoutQueued_ = false;
            doItemsLayout();
            viewport()->update();
        },
        Qt::QueuedConnection);
}

// Leaves room under the rows for the bars that are direct children of the view: two shown bars of
// 30 and 24 pixels give a bottom margin of 54.
void MsgListView::KeepRowsClearOfBars()
{
    int space = 0;
    for (const ListOverlayDlg* bar : findChildren<ListOverlayDlg*>(QString(), Qt::FindDirectChildrenOnly)) {
        // isHidden, not isVisible: a bar that is meant to show counts even while the window around
        // it is not on screen yet.
        if (!bar->isHidden())
            space += bar->ReservedHeight();
    }
    // Setting the margins resizes the viewport and lays out the rows, so an unchanged sum stops
    // here.
    if (space == barSpace_)
        return;
    barSpace_ = space;
    // The viewport's resize keeps a list at its bottom there.
    setViewportMargins(0, 0, 0, space);
}

// Null pointers are skipped. The row is -1 and the positions are -1 without a selection; the start
// can lie after the end, because DragTo orders the two points by height before it looks at the
// text.
void MsgListView::TextSelection(int* row, int* start, int* end) const
{
    if (row)
        *row = selectionRow_.isValid() ? selectionRow_.row() : -1;
    if (start)
        *start = selectionStart_;
    if (end)
        *end = selectionEnd_;
}

void MsgListView::ClearTextSelection()
{
    // The row is a persistent index, so it follows its message when rows are inserted above and
    // turns invalid when the row is removed.
    selectionRow_ = QPersistentModelIndex();
    selectionStart_ = -1;
    selectionEnd_ = -1;
}

QString MsgListView::SelectedBubbleText() const
{
    if (!selectionRow_.isValid() || selectionStart_ < 0 || selectionEnd_ < 0)
        return QString();
    return documentText(painter_->MessageDocument(selectionRow_), selectionStart_, selectionEnd_);
}

// ---- rows

void MsgListView::ClearMessages()
{
    ClearTextSelection();
    model_->RemoveAllRows();
}

// Removes the row and, when it was the last one under its date, the date line too: from date,
// message, date the first two go, and from date, message at the end of the list both go.
void MsgListView::RemoveMessage(qint64 msg)
{
    const QModelIndex index = model_->IndexOfMessage(msg);
    if (!index.isValid())
        return;
    const int row = index.row();
    // Both neighbours are read before the removal, while the row numbers still fit them.
    const msg_info* above = model_->MessageAtRow(row - 1);
    const msg_info* below = model_->MessageAtRow(row + 1);
    // A date whose only message goes goes with it.
    const bool lonelyDate
        = above && above->type == MsgKind::DateLine && (!below || below->type == MsgKind::DateLine);
    model_->RemoveRowAt(row);
    // Taking out the message does not shift the rows above it, so row - 1 is still the date line
    // here.
    if (lonelyDate)
        model_->RemoveRowAt(row - 1);
    doItemsLayout();
    if (owner_)
        owner_->RefreshInputMode();
}

// Turns the row into a deleted one in place. The id stays, so an answer that refers to the message
// still finds the row and OpenAnsweredMessage can say that it is gone.
void MsgListView::MarkMessageDeleted(qint64 msg)
{
    msg_info* m = model_->FindMessage(msg);
    if (!m || m->msg == 0)
        return;
    m->type = MsgKind::Deleted;
    m->len = 0;
    m->isTruncated = false;
    m->content.clear();
    // The record was changed through a pointer, which the model does not announce, and an emptied
    // row has another height.
    doItemsLayout();
    if (owner_)
        owner_->RefreshInputMode();
}

// With status "NO" the vote strip no longer reacts to clicks or hover, and a later delete asks the
// plain question instead of the vote one.
void MsgListView::MarkVoteRemoved(qint64 msg)
{
    if (msg_info* m = model_->FindMessage(msg)) {
        m->vote.status = QStringLiteral("NO");
        doItemsLayout();
    }
}

void MsgListView::MarkVoteEnded(qint64 msg)
{
    if (msg_info* m = model_->FindMessage(msg)) {
        m->vote.status = QStringLiteral("END");
        // Only repainted: unlike "NO", an ended vote keeps its strip, and a click on it still
        // opens the vote.
        viewport()->update();
    }
}

// 0 when there is no such message or its type is not positive, so callers need one test for both.
qint64 MsgListView::FirstMessageId(bool withNotices) const
{
    const msg_info* m = model_->FirstMessage(withNotices);
    return m && m->type > 0 ? m->msg : 0;
}

qint64 MsgListView::LastMessageId(bool withNotices) const
{
    const msg_info* m = model_->LastMessage(withNotices);
    return m && m->type > 0 ? m->msg : 0;
}

// Looks at the last 20 rows at most, from the newest up: with 100 rows, rows 99 down to 80. Null
// therefore means none near the bottom, not that the list holds none.
const msg_info* MsgListView::NewestMessageNearBottom() const
{
    const int count = model_->rowCount();
    for (int row = count - 1; row >= 0 && row >= count - 20; --row) {
        const msg_info* m = model_->MessageAtRow(row);
        if (m && (m->type == MsgKind::Text || m->type == MsgKind::File || m->type == MsgKind::Deleted))
            return m;
    }
    return nullptr;
}

// ---- thumbnails and avatars

void MsgListView::CacheThumbnail(const QString& key, const QPixmap& pixmap)
{
    // A key already held keeps its place in the order. Listed twice, it would be counted twice and
    // its picture dropped while a later entry still named it.
    if (!thumbnails_.contains(key))
        thumbnailOrder_.append(key);
    thumbnails_.insert(key, pixmap);
    // The first to arrive goes first, whether or not it was shown lately: the 31st new key pushes
    // out the first.
    while (thumbnailOrder_.size() > kMaxThumbnails)
        thumbnails_.remove(thumbnailOrder_.takeFirst());
}

// Works without any request: the cached picture, else a grey area of the size the picture will
// have, else the placeholder. LoadVisibleRows fetches what is absent.
QPixmap MsgListView::ThumbnailPixmap(const file_info& file) const
{
    // The two marks of a file that can no longer be had, so no cache is asked: DownloadFile
    // reports the owner -1 as deleted and OnForwardFile the id "AA" as expired.
    if (file.owner == -1 || file.id == QLatin1String("AA"))
        return placeholder_;
    const auto it = thumbnails_.constFind(file.id);
    if (it != thumbnails_.cend())
        return *it;
    if (file.thumbnail.width > 0 && file.thumbnail.height > 0) {
        // A grey stand-in of the picture's shown size, kept so that its
        // rows measure once.
        static QHash<quint64, QPixmap> greys;
        const QSize shown = MsgListItemDelegate::ThumbnailSize(file.thumbnail.width, file.thumbnail.height);
        // Width in the upper half and height in the lower, so 200 by 150 and 150 by 200 get
        // different keys. The static map is shared by all views.
        const quint64 key = (quint64(shown.width()) << 32) | quint64(shown.height());
        auto grey = greys.find(key);
        if (grey == greys.end()) {
            QPixmap pixmap(shown);
            pixmap.fill(Qt::lightGray);
            grey = greys.insert(key, pixmap);
        }
        return *grey;
    }
    return placeholder_;
}

// Does not restart a running timer. During one long scroll the rows in view are thus still loaded
// about once a second, instead of only after the scrolling ends.
void MsgListView::StartVisibleRowsTimer()
{
    if (restTimerId_ == 0)
        restTimerId_ = startTimer(kRestMs, Qt::CoarseTimer);
}

// Asks for the avatars and thumbnails of the rows now in view. Called from the rest timer, so rows
// that only fly past cause no requests.
void MsgListView::LoadVisibleRows()
{
    const QModelIndex first = indexAt(QPoint(1, 1));
    if (!first.isValid())
        return;
    QModelIndex last = indexAt(QPoint(1, viewport()->height() - 1));
    // No row at the bottom edge means that the rows end above it, so the range runs to the last
    // row.
    const int lastRow = last.isValid() ? last.row() : model_->rowCount() - 1;
    TeamPool* pool = TeamPool::instance();
    for (int row = first.row(); row <= lastRow; ++row) {
        const msg_info* m = model_->MessageAtRow(row);
        if (!m)
            continue;
        // The user is noted before the lookup, so a screen with ten rows from one sender asks
        // once. User 0 has no avatar to fetch.
        if (m->user != 0 && !requestedAvatars_.contains(m->user)) {
            requestedAvatars_.insert(m->user);
            const user_info& user = pool->GetUser(quint64(m->team), quint64(m->user), 0, viewport());
            if (!user.profile_image.isEmpty())
                PixPool::Instance()->RequestProfileThumb(client_, user.profile_image, 80, viewport());
        }
        // Types 2 and 3 are the files that OpenFile shows in the image viewer; other files have no
        // thumbnail to load.
        if (m->type != MsgKind::File || (m->file.type != 2 && m->file.type != 3))
            continue;
        const QString address = PixPool::ImageUrl(m->file.thumbnail.host, m->file.thumbnail.path, 500);
        // The view's own cache goes by file id, while the shared pool and the pending set go by
        // address; the two keys must not be mixed.
        if (address.isEmpty() || thumbnails_.contains(m->file.id))
            continue;
        PixPool* images = PixPool::Instance();
        // The shared pool may have the picture already, for instance after this view's small cache
        // has dropped it; then no request is needed.
        if (images->Contains(address)) {
            const QPixmap pixmap = images->GetPixmap(address, true);
            if (!pixmap.isNull()) {
                CacheThumbnail(m->file.id, pixmap);
                // Queued, not done at once, so the loop's rows and geometry hold still and several
                // pictures found in one pass share a layout.
                ScheduleRelayout();
            }
            continue;
        }
        // One request per address at a time.
        if (pendingThumbnails_.contains(address))
            continue;
        get_thumb_file_Arg arg;
        arg.requestUrl = address;
        arg.file = m->file;
        arg.id = m->msg;
        // Marked before the call, so that the callback finds the mark to remove. If the request
        // does not start, the mark is taken back here, or the picture would never be asked for
        // again.
        pendingThumbnails_.insert(address);
        if (!client_->get_thumb_file(arg, this, &MsgListView::_get_thumb_file_finished_callback))
            pendingThumbnails_.remove(address);
    }
}

// self is the view that was passed with the request. The pending mark goes first, for failures
// too, so that a later rest can try again.
void MsgListView::_get_thumb_file_finished_callback(void* self, get_thumb_file_Ret* record)
{
    auto* view = static_cast<MsgListView*>(self);
    view->pendingThumbnails_.remove(record->arg.requestUrl);
    if (record->result != 0)
        return;
    QPixmap pixmap;
    if (!pixmap.loadFromData(record->imageData) || pixmap.isNull()) {
        // Kept nowhere, so a later rest asks again.
        WriteTraceLog(1, QStringLiteral("MsgListView::_get_thumb_file_finished_callback"),
                      "not a picture [bytes:%d]", int(record->imageData.size()));
        return;
    }
    // Kept twice: in the shared pool under its address, and in the view under the file id, where
    // ThumbnailPixmap looks while painting.
    PixPool::Instance()->AddPixmap(record->arg.requestUrl, pixmap, true, true);
    view->CacheThumbnail(record->arg.file.id, pixmap);
    view->ScheduleRelayout();
}

void MsgListView::RefreshImageViewer()
{
    if (imageViewer_)
        imageViewer_->OnUpdateImageList();
}

void MsgListView::CloseImageViewer()
{
    if (!imageViewer_)
        return;
    // A viewer let go of here must not clear its successor when it goes.
    disconnect(imageViewer_, &QObject::destroyed, this, &MsgListView::OnImageViewerFinished);
    // The viewer deletes itself on close, but only from the event loop. By then OpenImageViewer
    // may have stored its new viewer, which is the case the disconnect is for.
    imageViewer_->close();
    imageViewer_ = nullptr;
}

// Entries whose window is gone give null in the cast and are left out, so the list holds live
// windows at the time of the call.
QList<QPointer<LongMsgView>> MsgListView::LongMessageWindows() const
{
    QList<QPointer<LongMsgView>> windows;
    for (const QPointer<QObject>& entry : longMsgViews_) {
        if (auto* window = qobject_cast<LongMsgView*>(entry.data()))
            windows.append(window);
    }
    return windows;
}

void MsgListView::OnImageViewerFinished()
{
    imageViewer_ = nullptr;
}

void MsgListView::OnDestroyedLongMsgView(QObject* object)
{
    // Runs backwards, so that removing an entry does not skip the next. When destroyed is emitted
    // the LongMsgView part no longer exists, hence the comparison by address and no cast.
    for (int i = longMsgViews_.size() - 1; i >= 0; --i) {
        if (longMsgViews_.at(i).isNull() || longMsgViews_.at(i).data() == object)
            longMsgViews_.removeAt(i);
    }
}

// ---- hit tests

QModelIndex MsgListView::RowAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    // A valid index without a record counts as no row, so callers can use the result with the
    // delegate and the model alike.
    return model_->MessageAt(index) ? index : QModelIndex();
}

// The text rectangle is in viewport coordinates and the document has its own origin, so the corner
// is subtracted: with the text at (60,200), the point (75,212) is (15,12) in the document.
QString MsgListView::LinkAt(const QModelIndex& index, const QPoint& point) const
{
    QTextDocument* doc = painter_->MessageDocument(index);
    const QRect text = painter_->TextRect(index);
    if (!doc || !text.contains(point))
        return QString();
    QString link;
    if (!LinkAtDocumentPoint(doc, QPointF(point - text.topLeft()), &link))
        return QString();
    return link;
}

TagRange MsgListView::TagAt(const QModelIndex& index, const QPoint& point) const
{
    QVector<TagRange> tags;
    QTextDocument* doc = painter_->MessageDocument(index, &tags);
    const QRect text = painter_->TextRect(index);
    if (!doc || tags.isEmpty() || !text.contains(point))
        return TagRange();
    // ExactHit gives -1 beside the characters, so empty space after a tag at a line's end does not
    // count as the tag. The fuzzy hit used for selecting would take the nearest character.
    const int pos = doc->documentLayout()->hitTest(QPointF(point - text.topLeft()), Qt::ExactHit);
    if (pos < 0)
        return TagRange();
    for (const TagRange& tag : qAsConst(tags)) {
        // The end is exclusive: a tag from 5 to 9 covers the positions 5 to 8, so two tags that
        // touch do not both match.
        if (pos >= tag.start && pos < tag.end)
            return tag;
    }
    return TagRange();
}

// Kind 0 is what a default TagRange carries, which is how TagAt says that there is no tag.
bool MsgListView::IsOverTag(const QModelIndex& index, const QPoint& point) const
{
    return TagAt(index, point).kind != 0;
}

QRect MsgListView::AnswerBlockRect(const QModelIndex& index) const
{
    // Without a measured answer block the size is invalid and the empty rectangle contains no
    // point, so the callers need no test of their own. The block sits in the bubble's top left
    // corner.
    const MsgRowGeometry* g = painter_->Geometry(index);
    if (!g || !g->answerSize.isValid())
        return QRect();
    return QRect(painter_->BubbleRect(index).topLeft(), g->answerSize);
}

// ---- mouse and keys

void MsgListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Clears what the base class has just selected: a left press begins a click or a text
    // selection, not a row selection.
    leftDown_ = true;
    selectionModel()->clear();
    ClearTextSelection();
    viewport()->update();
    pressPoint_ = event->pos();
    // Kept beside the press point so that DragTo can tell how far the content has scrolled since.
    pressScrollValue_ = verticalScrollBar()->value();
    pressedRow_ = QPersistentModelIndex();
    pressInBubble_ = false;
    const QModelIndex index = RowAt(event->pos());
    const msg_info* m = model_->MessageAt(index);
    // Paging rows cannot start a drag. The press point is still kept for them, so a click reaches
    // HandleClick.
    if (m && m->type != MsgKind::PagingButton && m->type != MsgKind::LoadMore) {
        pressedRow_ = index;
        pressInBubble_ = painter_->BubbleRect(index).contains(event->pos());
    }
}

void MsgListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    // A box shown by the handling below runs its own event loop.
    static bool handling = false;
    // A second release that comes in through a box's event loop is dropped. The flag is static, so
    // this holds across all message lists, not just this one.
    if (handling)
        return;
    handling = true;
    if (event->button() == Qt::RightButton) {
        HandleRightRelease(event->pos());
    } else if (event->button() == Qt::LeftButton) {
        leftDown_ = false;
        // x is -1 when no press is waiting. A double click comes as press, release, double click,
        // release; without a new press in between, the last release is no click and the word just
        // selected stays selected.
        if (pressPoint_.x() >= 0 && (event->pos() - pressPoint_).manhattanLength() < kClickDistance) {
            // A few pixels of movement within the click distance may already have selected text
            // through DragTo; a click must not leave that behind.
            ClearTextSelection();
            pressInBubble_ = false;
            // Acts on the point of the press, so a slight slip onto a neighbouring button does not
            // change the target.
            HandleClick(pressPoint_);
        }
        pressPoint_ = QPoint(-1, -1);
    }
    handling = false;
}

// Switches the delete, save and forward entries off first, then enables those that fit the row and
// the selection. The state of the last menu would otherwise carry over, since the same menu is
// used each time.
void MsgListView::HandleRightRelease(const QPoint& point)
{
    contextPoint_ = point;
    // Kept for the actions: popup returns at once, and an entry chosen later falls back to this
    // row in ActionRow when nothing is selected.
    contextRow_ = indexAt(point);
    for (const char* slot : { "OnDeleteAllRoomMsg", "OnDeleteMyRoomMsg", "OnFileSaveToPc", "OnFileSaveToCloud",
                              "OnForwardFile" }) {
        if (QAction* action = MenuAction(slot))
            action->setEnabled(false);
    }
    const msg_info* m = model_->MessageAt(contextRow_);
    const auto enable = [this](const char* slot) {
        if (QAction* action = MenuAction(slot))
            action->setEnabled(true);
    };
    if (m && painter_->BubbleRect(contextRow_).contains(point)) {
        // A right click on the bubble that holds the text selection keeps it, so that the text can
        // be copied; on another bubble the text selection gives way to that row.
        if (selectionRow_ != contextRow_) {
            ClearTextSelection();
            pressInBubble_ = false;
            selectionModel()->setCurrentIndex(contextRow_, QItemSelectionModel::ClearAndSelect);
        }
        if (m->type == MsgKind::File && m->file.owner != -1) {
            enable("OnForwardFile");
            enable("OnFileSaveToPc");
            enable("OnFileSaveToCloud");
        }
        // Deleting works on one message, so its entries stay off when several rows are selected.
        if (selectionModel()->selectedRows().size() == 1) {
            RoomListDlg* rooms = roomList();
            const room_info* room = rooms ? rooms->FindRoomItem(m->room) : nullptr;
            // Deleting for everyone needs a room with state 1 that has users, and a message of
            // one's own that is not deleted yet. Deleting in one's own room is enabled either way.
            if (room && room->state == 1 && !room->users.isEmpty()) {
                if (m->user == myUserId() && m->type != MsgKind::Deleted)
                    enable("OnDeleteAllRoomMsg");
                enable("OnDeleteMyRoomMsg");
            } else {
                enable("OnDeleteMyRoomMsg");
            }
        }
        // In edition 4 file rows cannot be deleted from the menu, so this takes back what was
        // enabled just above and has to come after it.
        if (edition() == 4 && m->type == MsgKind::File) {
            MenuAction("OnDeleteMyRoomMsg")->setEnabled(false);
            if (QAction* all = MenuAction("OnDeleteAllRoomMsg"))
                all->setEnabled(false);
        }
    }
    const bool hasTextSelection = !SelectedBubbleText().isEmpty();
    // Used without a null test because EnsureMenu adds this entry unconditionally; the same goes
    // for the answer entry below.
    MenuAction("OnCopyText2Clipboard")
        ->setEnabled(selectionModel()->isSelected(contextRow_) || hasTextSelection);
    if (!m)
        return;
    MenuAction("OnAnswerMsg")->setEnabled(m->type == MsgKind::Text && !answerDisabled_);
    if (QAction* schedule = MenuAction("OnRegistSchedule"))
        schedule->setEnabled(hasTextSelection);
    if (QAction* todo = MenuAction("OnRegistTodo"))
        todo->setEnabled(hasTextSelection);
    menu_->popup(viewport()->mapToGlobal(point));
}

// Tests the targets in a fixed order, mostly leaving at the first hit: sender, strip, link, tag,
// reply button, answer block, extra buttons. HoverAt picks its cursor by the same rectangles, so a
// change to one belongs in the other.
void MsgListView::HandleClick(const QPoint& point)
{
    const QModelIndex index = RowAt(point);
    const msg_info* record = model_->MessageAt(index);
    if (!record)
        return;
    // The actions below may run event loops: work on a copy.
    const msg_info m = *record;
    const bool other = m.user != myUserId();
    if (other && (painter_->AvatarRect(index).contains(point) || painter_->NameRect(index).contains(point))) {
        emit sig_ShowProfile(m.team, m.user);
        return;
    }
    if (isTextOrDeleted(m.type)) {
        const QRect bubble = painter_->BubbleRect(index);
        const QRect strip = painter_->ActionStripRect(index, bubble);
        // The strip serves two purposes. On a row shown only in part it opens the whole text, and
        // this is tested first, so a cut vote message opens as text and not as a vote.
        if (painter_->ShowsHead(index) && strip.contains(point)) {
            OpenLongMessage(m);
            return;
        }
        if (!m.isTruncated && IsVoteMessage(m) && m.vote.status != QLatin1String("NO") && strip.contains(point)) {
            emit sig_ShowVote(m.team, m.vote.voteSeq);
            return;
        }
        const QString link = LinkAt(index, point);
        if (!link.isEmpty()) {
            OpenLink(link);
            return;
        }
        if (IsOverTag(index, point)) {
            const TagRange tag = TagAt(index, point);
            if (tag.kind == 0)
                return;
            OpenTagTarget(tag);
        }
        if (!answerDisabled_ && painter_->ReplyButtonRect(index).contains(point))
            emit sig_AnswerMsg(quint64(m.msg));
        if (m.parentMsg.msg != 0 && !answerDisabled_ && AnswerBlockRect(index).contains(point))
            OpenAnsweredMessage(m);
        const QRect extras = painter_->ExtrasRect(index, bubble);
        // The area may have gaps between its buttons; an empty type means that none was hit.
        if (extras.contains(point)) {
            const extra_button_info button = painter_->ExtrasButtonAt(index, point, extras);
            if (!button.type.isEmpty())
                OnExtrasButton(m, button);
        }
        return;
    }
    if (m.type == MsgKind::File) {
        const QRect bubble = painter_->BubbleRect(index);
        if (!bubble.contains(point))
            return;
        // A file of type 1 that still exists carries a strip with save buttons, while the rest of
        // its bubble opens the file. With owner -1 there is only the notice below; the other types
        // go to OpenFile for a click anywhere in the bubble.
        if (m.file.type == 1 && m.file.owner != -1) {
            const QRect strip = painter_->ActionStripRect(index, bubble);
            if (strip.contains(point)) {
                if (m.file.id == QLatin1String("AA"))
                    return;
                QRect left;
                QRect right;
                MsgListItemDelegate::SplitFileActions(strip, &left, &right);
                // Only a point in the right part alone goes to the drive. Without a right part, or
                // where both parts meet, the file is saved to the PC.
                if (right.isValid() && right.contains(point) && !left.contains(point))
                    SaveFileToDrive(m);
                else
                    SaveFileToPc(m);
                return;
            }
            OpenFile(m);
        } else if (m.file.type == 1) {
            ShowMessage(tr("The original file is deleted or unavailable."), true);
        } else {
            OpenFile(m);
        }
        return;
    }
    // Reached by kinds that are neither text, deleted nor file; the strip is asked for without a
    // bubble rectangle.
    if (painter_->ShowsHead(index) && painter_->ActionStripRect(index, QRect()).contains(point)) {
        OpenLongMessage(m);
        return;
    }
    // Both kinds of failed row react on the state icon alone, and the signal passes the index,
    // because the listener has to find the row and not a sent message.
    if ((m.type == MsgKind::FailedText || m.type == MsgKind::FailedUpload)
        && painter_->StateIconRect(index).contains(point)) {
        emit sig_SendFailMsgClicked(index);
        return;
    }
    if ((m.type == MsgKind::UploadingFile && painter_->FileUploadCancelRect(index).contains(point))
        || (m.type == MsgKind::UploadingImage && painter_->ImageUploadCancelRect(index).contains(point)))
        emit sig_FileUploadCancel(index);
}

// Ends in one of three ways: a notice when the answered message is gone, a scroll when its row is
// loaded, or a move by the owner when it is not. The last two set up the way back to the answer.
void MsgListView::OpenAnsweredMessage(const msg_info& message)
{
    const QString gone = tr("The original message has been deleted and cannot be moved.");
    if (!message.parentMsg.existence) {
        ShowMessage(gone);
        return;
    }
    // The answer's own record may still say that the original exists, so a loaded original is also
    // checked for having been deleted since.
    const msg_info* answered = model_->FindMessage(qint64(message.parentMsg.msg));
    if (answered && answered->type == MsgKind::Deleted) {
        ShowMessage(gone);
        return;
    }
    if (!owner_)
        return;
    if (answered)
        owner_->ScrollToMessage(message.parentMsg.msg);
    else
        owner_->MoveToMessage(message.parentMsg.msg);
    // The way back leads to the answer, not to the original. HandleClick passes its copy, so the
    // record holds even if the move changes the rows.
    owner_->SetReturnPoint(message.msg);
    owner_->ShowJumpBackStrip(message);
}

void MsgListView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    const QPoint point = event->pos();
    // The old point is kept to find the row that the pointer has left; that row has to be painted
    // once more without its reply button.
    const QPoint before = hoverPoint_;
    hoverPoint_ = point;
    // With the left button held the move selects text, and hover cursors and tips stay out of it.
    if (event->buttons() & Qt::LeftButton) {
        DragTo(point);
        return;
    }
    // The reply button follows the pointer from row to row.
    const QModelIndex was = indexAt(before);
    if (was.isValid() && was != indexAt(point))
        viewport()->update(visualRect(was));
    HoverAt(point);
}

void MsgListView::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    const QModelIndex was = indexAt(hoverPoint_);
    // A point outside every row, so that a repaint after the pointer has left finds no hovered
    // row.
    hoverPoint_ = QPoint(-1, -1);
    if (was.isValid())
        viewport()->update(visualRect(was));
}

// Picks the cursor for the point and, for text and deleted rows, repaints the row so that its
// reply button shows. Other kinds are not repainted here.
void MsgListView::HoverAt(const QPoint& point)
{
    const QModelIndex index = RowAt(point);
    const msg_info* m = model_->MessageAt(index);
    Qt::CursorShape shape = Qt::ArrowCursor;
    bool repaint = false;
    // Between or below the rows the arrow has to be set again, or the hand of the last row would
    // stay.
    if (!m) {
        viewport()->setCursor(shape);
        return;
    }
    const bool other = m->user != myUserId();
    if (other && (painter_->AvatarRect(index).contains(point) || painter_->NameRect(index).contains(point))) {
        viewport()->setCursor(Qt::PointingHandCursor);
        return;
    }
    if (isTextOrDeleted(m->type)) {
        const QRect bubble = painter_->BubbleRect(index);
        repaint = true;
        if (bubble.contains(point)) {
            const QRect strip = painter_->ActionStripRect(index, bubble);
            const bool stripButton
                = (painter_->ShowsHead(index) || (IsVoteMessage(*m) && m->vote.status != QLatin1String("NO")))
                && strip.contains(point);
            TagRange tag;
            // Links are tested before tags, and the tag is looked up only when no link is hit; the
            // assignment inside the condition keeps it for the tip.
            if (stripButton || !LinkAt(index, point).isEmpty()) {
                shape = Qt::PointingHandCursor;
            } else if ((tag = TagAt(index, point)).kind != 0) {
                shape = Qt::PointingHandCursor;
                ShowFeedSummaryTip(tag, point);
            } else {
                // Off a tag the last feed summary must go, since nothing else in this branch takes
                // it down.
                QToolTip::hideText();
                const QRect extras = painter_->ExtrasRect(index, bubble);
                if (extras.contains(point)) {
                    const extra_button_info button = painter_->ExtrasButtonAt(index, point, extras);
                    // A button of type "text" sends its text through the owner. Without one
                    // OnExtrasButton does nothing, and the cursor says so beforehand.
                    if (button.type == QLatin1String("text") && !owner_)
                        shape = Qt::ForbiddenCursor;
                    else if (!button.type.isEmpty())
                        shape = Qt::PointingHandCursor;
                } else if (m->parentMsg.msg != 0 && AnswerBlockRect(index).contains(point)) {
                    shape = answerDisabled_ ? Qt::ArrowCursor : Qt::PointingHandCursor;
                } else if (IsVoteMessage(*m)) {
                    // No text cursor over a vote, though the extras and answer blocks tested
                    // before it keep their own cursors.
                    shape = Qt::ArrowCursor;
                } else {
                    shape = Qt::IBeamCursor;
                }
            }
        } else if (!answerDisabled_ && painter_->ReplyButtonRect(index).contains(point)) {
            shape = Qt::PointingHandCursor;
        }
    } else if (m->type == MsgKind::File) {
        shape = painter_->BubbleRect(index).contains(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    } else if (m->type == MsgKind::FailedText || m->type == MsgKind::FailedUpload) {
        shape = painter_->StateIconRect(index).contains(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    } else if (m->type == MsgKind::UploadingFile) {
        shape = painter_->FileUploadCancelRect(index).contains(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    } else if (m->type == MsgKind::UploadingImage) {
        shape = painter_->ImageUploadCancelRect(index).contains(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    }
    viewport()->setCursor(shape);
    if (repaint)
        viewport()->update(visualRect(index));
}

// Selects text while both ends of the drag lie in the row that was pressed. Once the pointer
// leaves a text row the character selection is dropped and the row selection of the base class,
// which saw the move first, takes over.
void MsgListView::DragTo(const QPoint& point)
{
    const msg_info* m = model_->MessageAt(pressedRow_);
    if (!m) {
        selectionStart_ = selectionEnd_ = -1;
        return;
    }
    const QRect row = visualRect(pressedRow_);
    // The press point as it lies now, after any scrolling since the press.
    const QPoint press = pressPoint_ - QPoint(0, verticalScrollBar()->value() - pressScrollValue_);
    // If the press was at y 300 with the bar at 1000 and the bar is now at 1040, the press point
    // lies at 260. Both points are compared with the row where it is now.
    const bool inside = row.contains(press) && row.contains(point);
    if (isTextOrDeleted(m->type) && inside) {
        // The base class has just selected rows for this move; characters and rows must not be
        // selected together.
        selectionModel()->clear();
        QPoint first = press;
        QPoint second = point;
        // Orders by height, then from left to right. A drag to the left that sinks by two pixels
        // keeps its order although its text runs backwards; documentText swaps the positions in
        // that case.
        if (second.y() < first.y() || (second.y() == first.y() && second.x() < first.x()))
            std::swap(first, second);
        QTextDocument* doc = painter_->MessageDocument(pressedRow_);
        const QRect text = painter_->TextRect(pressedRow_);
        int a = -1;
        int b = -1;
        if (doc && text.isValid()) {
            // FuzzyHit takes the nearest character, so a drag that begins in the margin beside the
            // text still selects.
            a = doc->documentLayout()->hitTest(QPointF(first - text.topLeft()), Qt::FuzzyHit);
            b = doc->documentLayout()->hitTest(QPointF(second - text.topLeft()), Qt::FuzzyHit);
        }
        if (a >= 0 && b >= 0) {
            selectionRow_ = pressedRow_;
            selectionStart_ = a;
            selectionEnd_ = b;
        } else {
            ClearTextSelection();
        }
        viewport()->update(row);
        return;
    }
    const bool plainRow = m->type == MsgKind::File || m->type == MsgKind::Invite || m->type == MsgKind::Exit
        || m->type == MsgKind::DateLine || m->type == MsgKind::Notice || m->type == MsgKind::ReadMarker;
    // These kinds have no characters to select, so the base class's row selection stands. Leaving
    // the row only drops a text selection made elsewhere.
    if (plainRow) {
        if (!inside)
            selectionRow_ = QPersistentModelIndex();
        return;
    }
    if (selectionRow_.isValid())
        viewport()->update(visualRect(selectionRow_));
    // The row may stay set: with both positions at -1 SelectedBubbleText is empty all the same.
    selectionStart_ = selectionEnd_ = -1;
}

void MsgListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Undoes the base class's row selection so that only the word is marked. A deleted message or
    // a file clears the selection and marks nothing.
    selectionModel()->clear();
    ClearTextSelection();
    const QModelIndex index = RowAt(event->pos());
    const msg_info* m = model_->MessageAt(index);
    if (m && m->type == MsgKind::Text) {
        QTextDocument* doc = painter_->MessageDocument(index);
        const QRect text = painter_->TextRect(index);
        if (doc && text.isValid()) {
            const int pos = doc->documentLayout()->hitTest(QPointF(event->pos() - text.topLeft()), Qt::FuzzyHit);
            if (pos >= 0) {
                QTextCursor cursor(doc);
                cursor.setPosition(pos);
                cursor.select(QTextCursor::WordUnderCursor);
                // Where there is no word under the cursor nothing is stored, and the selection
                // stays cleared.
                if (!cursor.selectedText().isEmpty()) {
                    selectionRow_ = index;
                    selectionStart_ = cursor.selectionStart();
                    selectionEnd_ = cursor.selectionEnd();
                }
            }
        }
    }
    viewport()->update();
}

void MsgListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        OnCopyText2Clipboard();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        OnSelectAllItem();
        return;
    }
    // Not passed to QListView, whose key search and row moves are unwanted here. Ignored, the key
    // goes on to the parent widget.
    event->ignore();
}

void MsgListView::wheelEvent(QWheelEvent* event)
{
    // Scrolling by wheel ends the offer to jump back. While the strip is still moving it is left
    // alone, so the notches that come then do not cut the animation short.
    if (owner_ && owner_->IsJumpBackShown() && !owner_->IsJumpBackAnimating())
        owner_->HideJumpBack();
    QListView::wheelEvent(event);
}

// ---- scrolling, paging, resizing

void MsgListView::OnPageUp()
{
    // setValue keeps to the bar's range, so a step of 100 from 40 ends at 0. A hidden bar means
    // that there is nothing to scroll.
    if (verticalScrollBar()->isVisible())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 100);
}

void MsgListView::OnPageDown()
{
    if (verticalScrollBar()->isVisible())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 100);
}

void MsgListView::OnHome()
{
    if (verticalScrollBar()->isVisible())
        verticalScrollBar()->setValue(0);
}

void MsgListView::OnEnd()
{
    if (verticalScrollBar()->isVisible())
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MsgListView::ScrollToBottom()
{
    updateGeometry();
    viewport()->updateGeometry();
    // The rows are laid out first, so that the bar's maximum already counts rows just added;
    // otherwise the scroll would stop at the old end.
    doItemsLayout();
    scrollToBottom();
}

// Qt calls this whenever the content moves, by user or by code, so atBottom_ is kept current here.
// It asks for the exact end, while IsAtBottom allows a few pixels.
void MsgListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() > 0) {
        atBottom_ = bar->value() == bar->maximum();
        if (atBottom_)
            emit sig_ScrollEnd();
    } else {
        // A list that fits is not "at the bottom" for this flag, though IsAtBottom says it is;
        // resizeEvent and FinishStaleMeasure use whichever suits them.
        atBottom_ = false;
    }
    StartVisibleRowsTimer();
}

// Showing or hiding the bar resizes the viewport, and resizeEvent calls back into this method. The
// inner call only notes that a layout is owed, so the recursion stops at once and a second pass
// does the work.
void MsgListView::doItemsLayout()
{
    if (layingOut_) {
        relayoutOwed_ = true;
        return;
    }
    layingOut_ = true;
    // Decided once per pass and stable at the width it makes, so a second
    // pass is owed only when the bar changed during the first.
    for (int pass = 0; pass < 2; ++pass) {
        DecideScrollBar();
        // The resize the bar made is this pass's own.
        relayoutOwed_ = false;
        // If the base class's layout resizes the viewport again, the debt set by that resize
        // brings the second pass. There is no third, so the bar cannot flicker on and off
        // endlessly.
        QListView::doItemsLayout();
        if (!relayoutOwed_)
            break;
    }
    relayoutOwed_ = false;
    layingOut_ = false;
    // Only after layingOut_ is false, because scrolling may itself lay out. The flag is cleared
    // before the call so that a nested layout does not scroll again.
    if (std::exchange(bottomOwed_, false))
        scrollToBottom();
}

// Costs about a screenful of rows, however long the history. With a spacing of 2, rows of 40 and a
// height of 500 the total is 464 after 11 rows and 506 after 12, where it stops.
bool MsgListView::RowsOverflowAt(int width) const
{
    const int height = viewport()->height();
    // From the newest up, only until the rows pass the bottom.
    int total = spacing();
    for (int row = model_->rowCount() - 1; row >= 0; --row) {
        if (isRowHidden(row))
            continue;
        const int rowHeight = painter_->RowHeightAt(model_->index(row, 0), width);
        // A row without height adds no spacing either, so it does not push the total over the
        // edge.
        if (rowHeight > 0)
            total += rowHeight + spacing();
        if (total > height)
            return true;
    }
    return false;
}

bool MsgListView::RowsNeedScrollBar() const
{
    const QScrollBar* bar = verticalScrollBar();
    if (!bar || !model_ || model_->rowCount() <= 0 || viewport()->height() <= 0)
        return false;
    // Transient bars float over the content and take no width; the same list is then measured
    // once, at one width.
    int extent = 0;
    if (!style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar))
        extent = bar->sizeHint().width() - style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, bar);
    // The viewport is narrower by the bar while the bar shows. With 400 pixels free and a bar of
    // 12, both states test 388 and then 400, so the answer does not depend on whether the bar is
    // there now.
    const int withBar = bar->isVisible() ? viewport()->width() : viewport()->width() - extent;
    if (RowsOverflowAt(withBar))
        return true;
    // Pictures are smaller in a narrower list: rows that fit beside the bar
    // may still overflow without it, and would be cut there.
    return extent > 0 && RowsOverflowAt(withBar + extent);
}

void MsgListView::DecideScrollBar()
{
    // Only a policy that this method set itself, or Qt's default, may be replaced; one set from
    // outside stays.
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy != ownBarPolicy_ && policy != Qt::ScrollBarAsNeeded)
        return;
    // Hidden, it is decided once shown, at the size it has then.
    if (!isVisible())
        return;
    ownBarPolicy_ = RowsNeedScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    // Setting the policy can resize the viewport, so it is done only on a change.
    if (policy != ownBarPolicy_)
        setVerticalScrollBarPolicy(ownBarPolicy_);
}

// After a width change every height is out of date. Short lists are measured again at once; longer
// ones measure the rows around the view now and leave the rest to the zero timer.
void MsgListView::resizeEvent(QResizeEvent* event)
{
    const bool widthChanged = event->oldSize().width() != event->size().width();
    if (widthChanged && model_->rowCount() > kDeferredMeasureRows) {
        // The rows in view are measured at once; the others keep their old
        // height until the slices below reach them.
        const QModelIndex first = indexAt(QPoint(1, 1));
        const QModelIndex last = indexAt(QPoint(1, viewport()->height() - 1));
        const int from = first.isValid() ? first.row() : 0;
        const int to = last.isValid() ? last.row() : model_->rowCount() - 1;
        // Some rows beyond the view are included, so a small scroll still meets right heights:
        // with rows 400 to 412 in view, 390 to 432 are measured.
        painter_->SetDeferredMeasure(true, qMax(0, from - 10), to + 20);
        // A timer of 0 ms fires whenever the event loop has nothing else to do. One already
        // running goes on with the new width.
        if (measureTimerId_ == 0)
            measureTimerId_ = startTimer(0);
    }
    if (layingOut_) {
        // The bar shown or hidden inside a layout: the pass is owed to it,
        // and so is the bottom of a list that was scrolled there.
        QListView::resizeEvent(event);
        doItemsLayout();
        // Adds to a debt noted earlier in the same layout and never cancels it; doItemsLayout pays
        // it when it is done.
        bottomOwed_ = bottomOwed_ || atBottom_;
        return;
    }
    // Read before the range takes the new size: a list at its bottom stays
    // there, however it got there.
    const bool atBottom = IsAtBottom();
    QListView::resizeEvent(event);
    doItemsLayout();
    // A taller list has a new maximum, so the old bar value would no longer be the end.
    if (atBottom)
        scrollToBottom();
    StartVisibleRowsTimer();
}

bool MsgListView::IsAtBottom() const
{
    const QScrollBar* bar = verticalScrollBar();
    // A list without a visible bar or without a range shows its end and counts as at the bottom.
    // With a maximum of 1000, values from 996 on count too.
    return !bar || !bar->isVisible() || bar->maximum() <= 0 || bar->value() >= bar->maximum() - kBottomSlack;
}

bool MsgListView::MeasuringStaleRows() const
{
    // The timer lives exactly as long as the measuring, so its id serves as the flag.
    return measureTimerId_ != 0;
}

// Called when the last slice is done. Deferring is switched off before the layout, so that it uses
// the true heights.
void MsgListView::FinishStaleMeasure()
{
    killTimer(measureTimerId_);
    measureTimerId_ = 0;
    painter_->SetDeferredMeasure(false, 0, -1);
    // Every row has its height now: lay out once more, keeping the row at
    // the top where it was.
    const QPersistentModelIndex top = indexAt(QPoint(1, 1));
    const int offset = top.isValid() ? visualRect(top).top() : 0;
    doItemsLayout();
    if (atBottom_) {
        scrollToBottom();
    } else if (top.isValid()) {
        QScrollBar* bar = verticalScrollBar();
        // If the top row stood at -15 and the layout moved it to 85, the rows above grew by 100,
        // and the bar goes on by 85 + 15 = 100 to put it back.
        bar->setValue(bar->value() + visualRect(top).top() - offset);
    }
    viewport()->update();
}

void MsgListView::timerEvent(QTimerEvent* event)
{
    // Timer ids are never 0 in Qt, so an id member of 0 matches no event.
    if (event->timerId() == measureTimerId_) {
        // Each turn works for a limited slice and returns to the event loop, so the window stays
        // responsive; true means that no stale row is left.
        if (painter_->MeasureStaleRows(kMeasureSliceMs))
            FinishStaleMeasure();
        return;
    }
    // The item view runs timers of its own, for delayed layouts among others; they would stop
    // working if their events were not passed on.
    if (event->timerId() != restTimerId_) {
        QListView::timerEvent(event);
        return;
    }
    // Makes the repeating timer fire once. The id is reset before the rows are loaded, so a scroll
    // from here on can start it anew.
    killTimer(restTimerId_);
    restTimerId_ = 0;
    LoadVisibleRows();
    QWidget* window = owner_ ? owner_->window() : nullptr;
    // Within 100 pixels of the top the signal goes out, but not for a window that is minimized or
    // not shown, nor without an owner; a list nobody looks at does not ask for more.
    if (window && window->isVisible() && !window->isMinimized() && verticalOffset() <= 100)
        emit sig_VerticalScrollTop();
    emit sig_ScrollStop();
}

void MsgListView::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class opens its own: two painters
        // cannot be active on one viewport.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), Qt::white);
    }
    QListView::paintEvent(event);
}

// ---- actions

QModelIndex MsgListView::ActionRow() const
{
    // A selected row goes before the one under the last right click. Either may be invalid, so the
    // caller tests the record.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        return selected.first();
    return contextRow_;
}

// Invalid for no selection and for more than one row; answer, save, forward and the extra view
// then do nothing.
QModelIndex MsgListView::SingleSelectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1 || !model_->MessageAt(selected.first()))
        return QModelIndex();
    return selected.first();
}

void MsgListView::ShowMessage(const QString& text, bool withAlertIcon)
{
    if (withAlertIcon)
        MsgBox::InformationWithIcon(this, applicationName(), text, QMessageBox::Ok, QMessageBox::NoButton,
                                    QPixmap());
    else
        MsgBox::Information(this, applicationName(), text);
}

// Override cursors are stacked, so each one set needs one restore. The flag keeps the pairs
// matched when the same state is set twice, and also serves as the mark that a delete or drive
// request is running.
void MsgListView::SetWaitCursor(bool on)
{
    if (on == waitCursor_)
        return;
    waitCursor_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MsgListView::OnSelectAllItem()
{
    selectionModel()->clear();
    // The text selection must go, or the copy that follows would take those few characters instead
    // of all rows.
    ClearTextSelection();
    selectAll();
    viewport()->update();
}

// Characters selected in a bubble go before selected rows. Rows are joined with a newline after
// each, so "a" and "b" give "a\nb\n".
void MsgListView::OnCopyText2Clipboard()
{
    const QString selected = SelectedBubbleText();
    if (!selected.isEmpty()) {
        QApplication::clipboard()->setText(selected);
        return;
    }
    QString text;
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    for (const QModelIndex& index : rows)
        text += model_->data(index, Qt::DisplayRole).toString() + QLatin1Char('\n');
    // With nothing selected the clipboard keeps what it holds.
    if (!rows.isEmpty())
        QApplication::clipboard()->setText(text);
}

void MsgListView::OnAnswerMsg()
{
    const QModelIndex index = SingleSelectedRow();
    if (const msg_info* m = model_->MessageAt(index))
        emit sig_AnswerMsg(quint64(m->msg));
}

void MsgListView::OnDeleteAllRoomMsg()
{
    // The question box runs an event loop in which the action could be triggered again. The flag
    // is static, so a second list cannot open its own box meanwhile either.
    static bool running = false;
    if (running)
        return;
    running = true;
    // Scope 1 deletes for everyone in the room; 0, used by the method below, takes the message out
    // of the user's own room only.
    DeleteMessage(1);
    running = false;
}

void MsgListView::OnDeleteMyRoomMsg()
{
    static bool running = false;
    if (running)
        return;
    running = true;
    DeleteMessage(0);
    running = false;
}

// Asks, sends the request and returns; the row changes only when the callback reports success, so
// a refused delete leaves the list as it was.
void MsgListView::DeleteMessage(int scope)
{
    if (waitCursor_)
        return;
    const msg_info* record = model_->MessageAt(ActionRow());
    if (!record)
        return;
    // The box below runs an event loop in which a merge may remove the row.
    const msg_info m = *record;
    int answer = 0;
    if (IsVoteMessage(m) && m.vote.status != QLatin1String("NO")) {
        const QString text = scope == 1
            ? tr("Are you sure you want to delete your vote?\nIf you delete a vote, the vote you created will be "
                 "deleted and participants will not be able to vote.")
            : tr("Are you sure you want to delete your vote?\nIf you delete a vote, it will be deleted from the "
                 "vote box and you will not be able to participate in voting.");
        answer = MsgBox::QuestionWithButtonTexts(this, applicationName(), text, tr("Confirm"), tr("cancel"));
    } else {
        const QString text = scope == 1
            ? tr("Are you sure you want to delete the selected message? Deleted messages apply to all chat rooms.")
            : tr("Are you sure you want to delete the selected messages? Messages you delete will only be in "
                 "your chat room, not in the members room.");
        answer = MsgBox::Question(this, applicationName(), text);
    }
    // The wait flag is tested again because another request may have started while the box was
    // open.
    if (answer != QMessageBox::Yes || waitCursor_)
        return;
    SetWaitCursor(true);
    delete_message_Arg arg;
    arg.room = m.room;
    arg.msg = m.msg;
    arg.scope = scope;
    // Keeps the record by id for the callback, which needs the vote's data even if the row has
    // gone by then. It is taken out again when the request does not start.
    deleting_.insert(m.msg, m);
    if (!deleteClient_->delete_message(arg, this, &MsgListView::_delete_message_finished_callback)) {
        deleting_.remove(m.msg);
        SetWaitCursor(false);
    }
}

void MsgListView::_delete_message_finished_callback(void* self, delete_message_Ret* record)
{
    auto* view = static_cast<MsgListView*>(self);
    // First and for every result, so that the boxes below do not open under a wait cursor.
    view->SetWaitCursor(false);
    // take also empties the entry when the request failed; a second try stores it afresh.
    const msg_info m = view->deleting_.take(record->arg.msg);
    if (record->result != 0) {
        view->ShowMessage(record->result == 403 ? tr("You do not have permission.") : tr("Failed to delete message."));
        return;
    }
    // The row is looked for again: it may have moved or gone meanwhile.
    const msg_info* now = view->model_->FindMessage(record->arg.msg);
    const msg_info& shown = now ? *now : m;
    if (!shown.vote.title.isEmpty() && shown.vote.endTime != 0) {
        // Read before the box opens: its event loop may remove the row that shown refers to.
        const qint64 team = shown.team;
        const qint64 vote = shown.vote.voteSeq;
        view->ShowMessage(tr("Vote has been removed."));
        emit view->sig_VoteRemoved(team, vote);
    }
    // Deleting for everyone leaves a "deleted" row in place, deleting for oneself takes the row
    // out. Both look the id up again and do nothing when it is not loaded.
    if (record->arg.scope == 1)
        view->MarkMessageDeleted(record->arg.msg);
    else
        view->RemoveMessage(record->arg.msg);
    if (RoomListDlg* rooms = roomList())
        rooms->RefetchRoomIfLastMessage(record->arg.room, record->arg.msg);
}

void MsgListView::OnFileSaveToPc()
{
    const msg_info* m = model_->MessageAt(SingleSelectedRow());
    if (m && m->type == MsgKind::File)
        SaveFileToPc(*m);
}

void MsgListView::SaveFileToPc(const msg_info& message)
{
    DownloadFile(message, false);
}

void MsgListView::OpenFile(const msg_info& message)
{
    if (message.file.type == 2 || message.file.type == 3)
        OpenImageViewer(message);
    else
        DownloadFile(message, true);
}

// Both paths end here, "save" and "open"; they differ in whether the file is opened when it has
// arrived.
void MsgListView::DownloadFile(const msg_info& message, bool openAfterDownload)
{
    if (message.type != MsgKind::File)
        return;
    if (message.file.owner == -1) {
        ShowMessage(tr("The original file is deleted or unavailable."), true);
        return;
    }
    DownloadRequest request;
    request.team = message.team;
    request.room = answerDisabled_ ? 0 : message.room;
    request.openAfterDownload = openAfterDownload;
    file_info file = message.file;
    // A file record that does not name its message gets the row's id, so that the request does.
    if (file.msg == 0)
        file.msg = message.msg;
    request.pending.append(file);
    QString folder;
    // By now the request holds copies of all it needs from the message, which may go while the
    // folder dialog is open. False means that no folder was chosen, and nothing is started.
    if (!SelectDownloadDirectory(this, request, &folder))
        return;
    auto* dialog = new FileDownloadDlg(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Over this window: after the folder dialog none may be active.
    SetAskedFrom(dialog, this);
    Header()->OnClose(dialog, [dialog] { dialog->close(); });
    dialog->SetRequest(request);
    // With an unusable folder the dialog is never shown; close still frees it, because it deletes
    // itself on close.
    if (dialog->SetTargetFolder(folder))
        dialog->show();
    else
        dialog->close();
}

// One viewer per view: the old one is closed first. The new one has no parent, deletes itself on
// close and clears imageViewer_ through its destroyed signal.
void MsgListView::OpenImageViewer(const msg_info& message)
{
    CloseImageViewer();
    auto* viewer = new ChatImageViewer(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->Init(message.team, roomTitle_, message.file);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    imageViewer_ = viewer;
    connect(viewer, &QObject::destroyed, this, &MsgListView::OnImageViewerFinished);
    Header()->GAnalyticsSendScreen(QStringLiteral("FileViewer"),
                                   QVariantMap { { QStringLiteral("cd1"), QString::number(message.team) } });
}

void MsgListView::OnFileSaveToCloud()
{
    const msg_info* m = model_->MessageAt(SingleSelectedRow());
    if (m && m->type == MsgKind::File)
        SaveFileToDrive(*m);
}

void MsgListView::SaveFileToDrive(const msg_info& message)
{
    // The wait flag stands for a running delete or save, so a second click on the button sends
    // nothing.
    if (message.type != MsgKind::File || waitCursor_)
        return;
    SetWaitCursor(true);
    post_storage_files_Arg arg;
    arg.team = message.team;
    arg.files.append(message.file);
    // The room entries are this build's way to name chat messages.
    constexpr bool kStorageRoomRefs = true;
    if (kStorageRoomRefs) {
        storage_room_ref_info room;
        room.room = message.room;
        room.msgs.append(message.msg);
        arg.rooms.append(room);
    } else {
        arg.room = message.room;
        arg.msgs.append(message.msg);
    }
    if (!client_->post_storage_files(arg, this, &MsgListView::_post_storage_files_finished_callback)) {
        SetWaitCursor(false);
        ShowMessage(tr("unknown error."));
    }
}

void MsgListView::_post_storage_files_finished_callback(void* self, post_storage_files_Ret* record)
{
    auto* view = static_cast<MsgListView*>(self);
    view->SetWaitCursor(false);
    const QString drive = tr("My Drive");
    // Any result other than those listed gives the general failure text; 6 ends without a message.
    switch (record->result) {
    case 0:
        view->ShowMessage(tr("It was saved to %0.").arg(drive), true);
        if (Header()->MainWindowExists())
            Header()->GAnalyticsSendEvent(QStringLiteral("03_Conversations"), QStringLiteral("0301_Storage"),
                                          QStringLiteral("030102_Cloud"));
        break;
    case 9:
        view->ShowMessage(tr("You can not save due to insufficient %0 space.").arg(drive));
        break;
    case 406:
        view->ShowMessage(tr("The original file has expired and cannot be loaded."));
        break;
    case 6:
        break;
    default:
        view->ShowMessage(tr("It failed to save it to %0.").arg(drive));
        break;
    }
}

void MsgListView::OnForwardFile()
{
    const msg_info* record = model_->MessageAt(SingleSelectedRow());
    if (!record || record->type != MsgKind::File)
        return;
    const msg_info m = *record;
    // An expired file is still listed as a row, but there is nothing left to forward.
    if (m.file.id == QLatin1String("AA")) {
        ShowMessage(tr("Files that have expired periods."));
        return;
    }
    // A forward window that is still open is used again and gets the new file in place of the old
    // one.
    if (!forwardDlg_) {
        auto* dialog = new FileForwardDlg(m.team, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        SetAskedFrom(dialog, this);
        forwardDlg_ = dialog;
    }
    forwardDlg_->SetFiles({ m.file });
    forwardDlg_->show();
    forwardDlg_->raise();
    forwardDlg_->activateWindow();
}

QString MsgListView::SourceLine(const msg_info& m) const
{
    TeamPool* pool = TeamPool::instance();
    const user_info& user = pool->GetUser(quint64(m.team), quint64(m.user));
    // Gives for example "Source: [Conversation] Name_Department". All values go into one arg call,
    // which replaces them together, so a percent sign and digit in a user's name is not taken for
    // a place to fill.
    return QStringLiteral("%0: [%1] %2_%3")
        .arg(tr("Source"), tr("Conversation"), user.name,
             pool->GetTeamOrDepartmentName(quint64(m.team), quint64(user.department_index)));
}

// The selected characters become the title, and the description says who wrote them. Without
// selected text, or when its row has gone, nothing opens.
void MsgListView::RegisterSelection(bool schedule)
{
    const QString text = SelectedBubbleText();
    const msg_info* record = model_->MessageAt(selectionRow_);
    if (text.isEmpty() || !record)
        return;
    // Copied, because the dialogs opened below may run event loops in which the row is removed.
    const msg_info m = *record;
    if (schedule) {
        schedule_info entry;
        entry.teamSeq = m.team;
        entry.title = text;
        entry.description = SourceLine(m);
        Header()->ShowNewScheduleDlg(this, m.team, entry);
    } else {
        todo_info entry;
        entry.teamSeq = m.team;
        entry.title = text;
        entry.describe = SourceLine(m);
        Header()->ShowNewTodoDlg(this, m.team, entry);
    }
}

void MsgListView::OnRegistSchedule()
{
    RegisterSelection(true);
}

void MsgListView::OnRegistTodo()
{
    RegisterSelection(false);
}

// Brings up a window already open for the message, else shows the text held in the row, else
// fetches the whole text first. Id 0 matches no window, so messages without an id get a new one
// each time.
void MsgListView::OpenLongMessage(const msg_info& message)
{
    for (const QPointer<QObject>& entry : qAsConst(longMsgViews_)) {
        auto* window = qobject_cast<LongMsgView*>(entry.data());
        if (window && message.msg != 0 && window->MessageId() == message.msg) {
            if (window->isHidden())
                window->show();
            if (window->isMinimized())
                window->showNormal();
            window->raise();
            window->activateWindow();
            return;
        }
    }
    if (!message.isTruncated) {
        // Cut here only because it is too tall for the list: the row holds
        // the whole text.
        ShowLongMessage(message.content, message.msg, message.created, message.team, message.user);
        return;
    }
    // One fetch at a time: a second click while it runs is dropped, even for another message. The
    // callback clears the flag for every result.
    if (longMsgPending_)
        return;
    longMsgPending_ = true;
    get_message_Arg arg;
    arg.room = message.room;
    arg.msg = message.msg;
    // The creation time, team and user travel with the request and come back in its record, so the
    // callback does not need the row any more.
    arg.created = message.created;
    arg.team = message.team;
    arg.user = message.user;
    if (!client_->get_message(arg, this, &MsgListView::_get_message_finished_callback))
        longMsgPending_ = false;
}

void MsgListView::_get_message_finished_callback(void* self, get_message_Ret* record)
{
    auto* view = static_cast<MsgListView*>(self);
    view->longMsgPending_ = false;
    if (record->result != 0)
        return;
    const QString text = wholeMessageText(record->body);
    if (text.isEmpty())
        return;
    const get_message_Arg& a = record->arg;
    view->ShowLongMessage(text, a.msg, a.created, a.team, a.user);
}

// The window has no parent. It closes when the view emits sig_close, deletes itself, and leaves
// longMsgViews_ through its destroyed signal.
void MsgListView::ShowLongMessage(const QString& text, qint64 msg, qint64 created, qint64 team, qint64 user)
{
    auto* window = new LongMsgView(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(window, this);
    connect(this, &MsgListView::sig_close, window, &QWidget::close);
    connect(window, &QObject::destroyed, this, &MsgListView::OnDestroyedLongMsgView);
    connect(window, &LongMsgView::sig_ShowFeedPage, this, &MsgListView::sig_ShowFeedPage);
    window->SetMessage(tr("All View"), roomTitle_, text, msg, created, team, user);
    window->show();
    longMsgViews_.append(window);
}

void MsgListView::OnShowExtra()
{
    const msg_info* record = model_->MessageAt(SingleSelectedRow());
    if (!record)
        return;
    const msg_info m = *record;
    // Reuses the long message window to show the extra data as raw JSON, together with the
    // message's id, time and sender.
    ShowLongMessage(m.extras.json, m.msg, m.created, m.team, m.user);
}

// Keeps the last summary only. While the pointer stays on one feed tag the moves show the kept
// text, and a move to another feed asks again.
void MsgListView::ShowFeedSummaryTip(const TagRange& tag, const QPoint& point)
{
    if (tag.kind != TagRange::FeedTag) {
        QToolTip::hideText();
        return;
    }
    // Moves come far faster than replies; without this each one over the tag would send a request.
    if (summaryPending_)
        return;
    if (summaryFeed_ != 0 && quint64(summaryFeed_) == tag.id) {
        ShowToolTipThrottled(viewport()->mapToGlobal(point), summaryText_);
        return;
    }
    summaryPending_ = true;
    get_feed_summary_Arg arg;
    arg.feed = qint64(tag.id);
    // Sent along so that the tip appears where the pointer was when it was asked for.
    arg.viewPos = point;
    if (!client_->get_feed_summary(arg, this, &MsgListView::_get_feed_summary_finished_callback))
        summaryPending_ = false;
}

void MsgListView::_get_feed_summary_finished_callback(void* self, get_feed_summary_Ret* record)
{
    auto* view = static_cast<MsgListView*>(self);
    view->summaryPending_ = false;
    const QPoint at = view->viewport()->mapToGlobal(record->arg.viewPos);
    // A refusal is shown but not kept, so hovering again asks again; a deleted post is kept like a
    // summary, below.
    if (record->result == 403) {
        ShowToolTipThrottled(at, tr("You do not have permission."));
        return;
    }
    if (record->result == 404) {
        view->summaryFeed_ = record->arg.feed;
        view->summaryText_ = tr("the post was deleted.");
        ShowToolTipThrottled(at, view->summaryText_);
        return;
    }
    if (record->result != 0)
        return;
    // The lambda may run after this callback has returned, so it carries a copy and not the
    // record.
    const get_feed_summary_Ret summary = *record;
    TeamPool::LoadContext context;
    context.receiver = view;
    // The view can be closed before the users are loaded; the lambda then finds the guard null and
    // touches nothing.
    const QPointer<MsgListView> guard(view);
    TeamPool::instance()->LoadUsers(quint64(summary.team), { quint64(summary.user) }, context,
                                    [guard, summary, at](TeamPool::LoadContext&) {
                                        if (!guard)
                                            return;
                                        guard->summaryFeed_ = summary.arg.feed;
                                        guard->summaryText_ = Header()->UserDisplayText(summary);
                                        ShowToolTipThrottled(at, guard->summaryText_);
                                    });
}

void MsgListView::OnExtrasButton(const msg_info& message, const extra_button_info& button)
{
    if (button.type == QLatin1String("text")) {
        // The text sent is the button's response text, or its label when there is none.
        const QString text = button.response_text.isEmpty() ? button.button_text : button.response_text;
        if (text.isEmpty() || !owner_)
            return;
        extras_info extras;
        extras.version = button.version;
        extras.type = QStringLiteral("user");
        extras.id = button.id;
        owner_->SendTextWithExtras(text, extras, message.msg);
        return;
    }
    if (button.type == QLatin1String("url")) {
        if (button.url.startsWith(QLatin1String("http://")) || button.url.startsWith(QLatin1String("https://")))
            OpenLink(button.url);
        else
            ShowMessage(tr("Invalid link."));
    }
}

void MsgListView::OpenLink(const QString& url)
{
    if (!url.isEmpty())
        OpenUrl(url);
}

void MsgListView::OpenTagTarget(const TagRange& tag)
{
    // Other kinds of tag, and feed tags without an id, do nothing when clicked, although the hand
    // cursor shows over them.
    if (tag.kind == TagRange::FeedTag && tag.id != 0)
        emit sig_ShowFeedPage(qint64(tag.id));
}

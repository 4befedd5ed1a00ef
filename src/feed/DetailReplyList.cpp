/*
 * Keeps a post's replies as rows, refreshing, adding and removing them by reply id and showing a
 * tail of them under a fixed height. The item view gives the row order, while a map finds a row's
 * widget by reply id; adding or removing a row has to change both. Row changes end in
 * UpdateHiddenRows, which decides the first shown row and sets the list's height from the rows
 * left showing. One composer is shared by the rows and becomes a child of the row being answered,
 * so it is taken back before a row is deleted. Clicks, links and row signals are handled here or
 * passed on as the list's own signals.
 */
#include "feed/DetailReplyList.h"

#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ShellHelpers.h"
#include "feed/DetailReplyInput.h"
#include "feed/DetailReplyItem.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyListItemDelegate.h"
#include "feed/FeedDetailView.h"
#include "org/TeamPool.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"
#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ToolTipHelpers.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace {

// Both the number of newest rows shown at first and the step by which ShowMoreReplies reaches
// further back.
constexpr int kPageRows = 10;
// The two answers ConfirmComposerLoss takes as "keep the composer"; other answers let its content
// go.
constexpr int kSecondButton = 0x10000;
constexpr int kBoxClosed = 0x400000;

// Screen updates off for the scope: a batch of row changes paints once.
struct NoUpdates
{
    // The earlier state is saved and put back, so scopes can nest: an inner one that finds updates
    // already off leaves them off for the outer one. The widget must outlive the scope.
    explicit NoUpdates(QWidget* w) : w_(w), was_(w->updatesEnabled()) { w_->setUpdatesEnabled(false); }
    ~NoUpdates() { w_->setUpdatesEnabled(was_); }
    QWidget* w_;
    bool was_;
};

} // namespace

DetailReplyList::DetailReplyList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new DetailReplyListItemDelegate(this));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    inlineComposer = new DetailReplyInput(this);
    inlineComposer->border = true;
    inlineComposer->hide();
    connect(inlineComposer, &DetailReplyInput::sig_AddedReply, this, &DetailReplyList::OnAddedReply);
}

// Done here while the list's own members still exist; the base class destructor runs only after
// they are gone.
DetailReplyList::~DetailReplyList()
{
    // The rows go before the composer they may hold.
    Clear();
}

void DetailReplyList::SetOwnerView(FeedDetailView* view)
{
    ownerView = view;
    inlineComposer->SetScrollTarget(view);
}

// Null for a row out of range as well as for an item of another type, so callers test the result
// instead of the index.
DetailReplyItemWidget* DetailReplyList::RowWidget(int row) const
{
    auto* it = dynamic_cast<DetailReplyItem*>(item(row));
    return it ? it->widget : nullptr;
}

// ---------------------------------------------------------------- rows

void DetailReplyList::SetReplies(const QList<const reply_info*>& replies)
{
    NoUpdates off(this);
    for (int i = 0; i < replies.size(); ++i) {
        const reply_info& r = *replies.at(i);
        if (i < count()) {
            DetailReplyItemWidget* w = RowWidget(i);
            if (!w)
                continue;
            if (w->Reply().reply == r.reply) {
                w->SetReply(teamId, groupId, feedId, r, replyBlocked);
                continue;
            }
            InsertReply(i, r);
        } else {
            InsertReply(count(), r);
        }
    }
    UpdateHiddenRows();
    doItemsLayout();
}

// A known reply is refreshed in place, a new top-level one (its parent is its own id) goes to the
// end, and an answer goes below its parent. An answer whose parent is not in the list is dropped.
void DetailReplyList::UpdateReply(const reply_info& record)
{
    NoUpdates off(this);
    if (DetailReplyItemWidget* w = itemsByReply.value(qulonglong(record.reply))) {
        w->SetReply(teamId, groupId, feedId, record, replyBlocked);
    } else if (record.parent == record.reply) {
        InsertReply(count(), record);
    } else if (itemsByReply.contains(qulonglong(record.parent))) {
        const int p = RowOf(qulonglong(record.parent));
        if (p == -1) {
            InsertReply(count(), record);
        } else {
            // Steps over the parent's answers with a lower id. With rows 5, 6 (to 5), 9 (to 5), 12
            // and a new reply 8 to 5, it starts at row 1, passes 6, stops at 9 and inserts at row
            // 2. A top-level row stops it too, since its parent is its own id.
            int i = p + 1;
            while (i < count()) {
                DetailReplyItemWidget* w = RowWidget(i);
                if (w && !(w->Reply().parent == record.parent && w->Reply().reply < record.reply))
                    break;
                ++i;
            }
            InsertReply(i, record);
            // A row added among the hidden ones moves the shown ones down by one; moving the limit
            // along keeps the same rows on screen.
            if (i < firstShownRow)
                ++firstShownRow;
        }
    }
    UpdateHiddenRows();
    doItemsLayout();
}

// The fields the row reads from the list are set before SetReply fills it. The like setting is
// copied from readOnly at this moment, so it has to be right before rows are made. The item must
// be in the list before setItemWidget can place the widget on it. The map only points at the
// widget and doesn't own it.
void DetailReplyList::InsertReply(int row, const reply_info& record)
{
    auto* w = new DetailReplyItemWidget;
    auto* it = new DetailReplyItem;
    it->widget = w;
    w->listItem = it;
    w->composer = inlineComposer;
    w->likeDisabled = readOnly;
    w->SetReply(teamId, groupId, feedId, record, replyBlocked);
    itemsByReply.insert(qulonglong(record.reply), w);
    ContentsBrowser* browser = w->Browser();
    connect(browser, &QTextBrowser::anchorClicked, this, &DetailReplyList::OnContentsAnchorClicked);
    connect(browser, &ContentsBrowser::sig_TagClicked, this, &DetailReplyList::OnTagClicked);
    connect(browser, &ContentsBrowser::sig_TagOver, this, &DetailReplyList::OnTagOver);
    connect(w, &DetailReplyItemWidget::sig_ReplyButtonClicked, this, &DetailReplyList::OnReplyButtonClicked);
    connect(w, &DetailReplyItemWidget::sig_ReplyCancelButtonClicked, this,
            &DetailReplyList::OnReplyCancelButtonClicked);
    connect(w, &DetailReplyItemWidget::sig_ResizeItem, this, &DetailReplyList::OnResizeItem);
    connect(w, &DetailReplyItemWidget::sig_saveCloudFils, this, &DetailReplyList::OnSaveCloudFile);
    connect(w, &DetailReplyItemWidget::sig_ShowImageViewer, this, &DetailReplyList::OnShowImageViewer);
    connect(w, &DetailReplyItemWidget::sig_ShowLikeUsers, this, &DetailReplyList::OnShowLikeUsers);
    connect(w, &DetailReplyItemWidget::sig_ReplyLikeChangeSelf, this,
            &DetailReplyList::OnReplyLikeChangeSelf);
    connect(w, &DetailReplyItemWidget::sig_ReplyChangedSelf, this, &DetailReplyList::OnReplyChangedSelf);
    insertItem(row, it);
    setItemWidget(it, w);
}

// Removes one reply and then, if it was the last answer to an already emptied parent, that parent
// as well. Say 5 has the single answer 8: removing 5 only empties it, and removing 8 later deletes
// 8 and goes round again with 5, which now has no answers and is deleted too. An unknown id does
// nothing.
void DetailReplyList::RemoveReply(qulonglong replyId)
{
    qulonglong a = replyId;
    for (;;) {
        DetailReplyItemWidget* w = itemsByReply.value(a);
        if (!w)
            return;
        // Comes before the choice below, so the composer closes both when the row is deleted and
        // when it is only emptied.
        if (w->HoldsComposer())
            HideInlineComposer();
        // A reference into the row's widget, so the parent id is copied out of it before that
        // widget is deleted.
        reply_info& r = ReplyInfoOf(a);
        qulonglong parent = 0;
        if (r.parent == r.reply) {
            bool answered = false;
            for (auto it = itemsByReply.cbegin(); it != itemsByReply.cend() && !answered; ++it)
                answered = it.key() != a && it.value() && qulonglong(it.value()->Reply().parent) == a;
            // Answers still need their parent above them, so the row stays with writer 0 and no
            // content. That pair of values is also what the end of the loop looks for when the
            // last answer goes.
            if (answered) {
                r.user = 0;
                r.content.clear();
                w->UpdateContents();
                return;
            }
        } else {
            parent = qulonglong(r.parent);
        }
        const int i = RowOf(a);
        if (i >= 0) {
            QListWidgetItem* it = item(i);
            // The view only queues the deletion of a widget it lets go, so it is deleted here to
            // be gone at once; Qt then drops the queued deletion. takeItem hands the item over to
            // the caller, which has to delete it.
            removeItemWidget(it);
            delete w;
            delete takeItem(i);
        }
        itemsByReply.remove(a);
        // With row 5 the first shown, removing row 2 moves that same row to 4, so the limit
        // follows it.
        if (firstShownRow > 0 && i >= 0 && i < firstShownRow)
            --firstShownRow;
        const bool nothingShown = firstShownRow > 0 && firstShownRow == count();
        UpdateHiddenRows();
        doItemsLayout();
        if (nothingShown)
            emit sig_MoreReplyButtonClick();
        if (parent == 0)
            return;
        // A parent that still has a writer or content is a real reply and stays; only an emptied
        // one is tried next.
        DetailReplyItemWidget* p = itemsByReply.value(parent);
        if (!p || p->Reply().user != 0 || !p->Reply().content.isEmpty())
            return;
        a = parent;
    }
}

// The user's own like is counted only while the row isn't marked as liked, so a press the row has
// already counted isn't counted twice: at 3 and liked, it stays 3. Likes of others have no such
// mark and count on each call.
void DetailReplyList::AddReplyLike(qulonglong replyId, qulonglong userId)
{
    DetailReplyItemWidget* w = itemsByReply.value(replyId);
    if (!w)
        return;
    reply_info& r = w->Reply();
    const HeaderLink* header = HeaderLink::OfOrProgram(this);
    const qulonglong me = header ? qulonglong(header->MyUserId()) : 0;
    if (userId == me) {
        if (!r.liked) {
            ++r.likecount;
            r.liked = true;
        }
    } else {
        ++r.likecount;
    }
    w->UpdateContents();
}

void DetailReplyList::RemoveReplyLike(qulonglong replyId, qulonglong userId)
{
    DetailReplyItemWidget* w = itemsByReply.value(replyId);
    if (!w)
        return;
    reply_info& r = w->Reply();
    const HeaderLink* header = HeaderLink::OfOrProgram(this);
    const qulonglong me = header ? qulonglong(header->MyUserId()) : 0;
    // A withdrawal we already counted (or never saw the like of) never
    // takes the count below zero.
    if (userId == me) {
        if (r.liked) {
            r.likecount = qMax(0, r.likecount - 1);
            r.liked = false;
        }
    } else {
        r.likecount = qMax(0, r.likecount - 1);
    }
    w->UpdateContents();
}

DetailReplyItemWidget* DetailReplyList::ItemWidgetOf(qulonglong replyId) const
{
    for (int i = 0; i < count(); ++i) {
        DetailReplyItemWidget* w = RowWidget(i);
        if (w && qulonglong(w->Reply().reply) == replyId)
            return w;
    }
    return nullptr;
}

// Scans the rows, because positions shift with each insert and removal and the map holds none.
// Gives -1 when no row shows the reply.
int DetailReplyList::RowOf(qulonglong replyId) const
{
    for (int i = 0; i < count(); ++i) {
        DetailReplyItemWidget* w = RowWidget(i);
        if (w && qulonglong(w->Reply().reply) == replyId)
            return i;
    }
    return -1;
}

// An unknown id gives one shared empty record, reset on each such call. Writes to it reach no row,
// and a reference to it must not be kept across another lookup.
reply_info& DetailReplyList::ReplyInfoOf(qulonglong replyId)
{
    static reply_info empty;
    if (DetailReplyItemWidget* w = itemsByReply.value(replyId))
        return w->Reply();
    empty = reply_info();
    return empty;
}

// The upper bound keeps INT_MAX, the "not chosen yet" value, from counting as hidden rows.
bool DetailReplyList::HasHiddenReplies() const
{
    return count() > 0 && firstShownRow > 0 && firstShownRow <= count();
}

// May go below zero; UpdateHiddenRows brings it back to 0. With 25 rows the first shown one goes
// from 15 to 5 and then to 0.
void DetailReplyList::ShowMoreReplies()
{
    firstShownRow -= kPageRows;
    UpdateHiddenRows();
}

// Brings the first shown row into range and applies it. INT_MAX means no choice has been made yet
// and becomes the start of the last ten: 25 rows give 15. A limit that would show fewer than ten
// is pulled back the same way, and with ten rows or fewer they all show. The height is taken after
// the hiding, since it counts shown rows only.
void DetailReplyList::UpdateHiddenRows()
{
    const int n = count();
    if (firstShownRow == INT_MAX)
        firstShownRow = qMax(n - kPageRows, 0);
    if (n - firstShownRow < kPageRows)
        firstShownRow = qMax(n - kPageRows, 0);
    if (firstShownRow < 0 || n <= kPageRows)
        firstShownRow = 0;
    for (int i = 0; i < n; ++i)
        setRowHidden(i, i < firstShownRow);
    setFixedHeight(VisibleRowsHeight());
    doItemsLayout();
}

// sizeHintForRow gives -1 for a row it can't measure; such a row adds nothing rather than
// shortening the list.
int DetailReplyList::VisibleRowsHeight() const
{
    int h = 0;
    for (int i = 0; i < count(); ++i)
        if (!isRowHidden(i))
            h += qMax(0, sizeHintForRow(i));
    return h;
}

// The flag is kept as well as passed on, because rows made or refreshed later take it from the
// list. The height is summed again once the rows have changed.
void DetailReplyList::SetReplyBlocked(bool blocked)
{
    replyBlocked = blocked;
    {
        NoUpdates off(this);
        for (int i = 0; i < count(); ++i)
            if (DetailReplyItemWidget* w = RowWidget(i))
                w->SetReplyBlocked(blocked);
        setFixedHeight(VisibleRowsHeight());
        doItemsLayout();
    }
}

// ---------------------------------------------------------------- search

void DetailReplyList::MarkSearchText(const QString& text)
{
    int first = -1;
    for (int i = 0; i < count(); ++i) {
        DetailReplyItemWidget* w = RowWidget(i);
        if (!w || !w->Reply().contain)
            continue;
        w->MarkText(text);
        if (first < 0)
            first = i;
    }
    if (first >= 0) {
        firstShownRow = first;
        UpdateHiddenRows();
    }
}

// The index is both input and output: the row to go on from, and then the row of the match. The
// same row is asked again first, since it remembers its last match and may hold another; when it
// has none left the search moves to the next shown row. A null rectangle with index -1 means the
// end, and passing -1 back in starts again from the top.
QRect DetailReplyList::FindText(const QString& text, int& index)
{
    if (index > count() - 1) {
        index = -1;
        return QRect();
    }
    for (int i = qMax(index, 0); i < count(); ++i) {
        DetailReplyItemWidget* w = RowWidget(i);
        if (!w || isRowHidden(i))
            continue;
        const QRect r = w->FindText(text);
        if (!r.isNull()) {
            index = i;
            return r;
        }
    }
    index = -1;
    return QRect();
}

void DetailReplyList::ClearSearchMarks()
{
    for (int i = 0; i < count(); ++i)
        if (DetailReplyItemWidget* w = RowWidget(i))
            w->ClearFindMark();
}

void DetailReplyList::ResetSearchMarks()
{
    for (int i = 0; i < count(); ++i)
        if (DetailReplyItemWidget* w = RowWidget(i))
            w->ResetFindMark();
}

// ---------------------------------------------------------------- the composer

bool DetailReplyList::ComposerHasOpenPopup() const
{
    return !inlineComposer->isHidden() && inlineComposer->HasOpenWindows();
}

bool DetailReplyList::ComposerHasContent() const
{
    return !inlineComposer->isHidden() && inlineComposer->HasUnsentInput();
}

// Brings the composer back to the list, hidden and reset. Its parent widget tells which row holds
// it, and Qt deletes children with their parent, so this has to run before that row is deleted.
// Calling it with the composer already at home is harmless.
void DetailReplyList::HideInlineComposer()
{
    NoUpdates off(this);
    if (auto* holder = qobject_cast<DetailReplyItemWidget*>(inlineComposer->parentWidget()))
        holder->ReleaseComposer();
    if (inlineComposer->parentWidget() != this)
        inlineComposer->setParent(this);
    inlineComposer->hide();
    inlineComposer->ResetComposer();
}

// Unlike HideInlineComposer, this also closes the composer's popups.
void DetailReplyList::CloseInlineComposer()
{
    HideInlineComposer();
    inlineComposer->ClosePopups();
}

// Returns true at once when there is nothing to lose. Otherwise it runs a message box, during
// which rows and even the list may go, so callers must look up again what they held before.
bool DetailReplyList::ConfirmComposerLoss()
{
    if (!ComposerHasOpenPopup() && !ComposerHasContent())
        return true;
    const QString title = AppConfig::instance() ? AppConfig::instance()->ApplicationName() : QString();
    const int answer = MsgBox::QuestionWithButtonTexts(
        window(), title, tr("There is comments in progress. Do you want to continue?"), tr("yes"),
        tr("cancel"), false, QMessageBox::No);
    return answer != kSecondButton && answer != kBoxClosed;
}

void DetailReplyList::OnReplyButtonClicked(DetailReplyItemWidget* widget)
{
    if (!widget)
        return;
    const QPointer<DetailReplyList> self(this);
    const qulonglong id = qulonglong(widget->Reply().reply);
    if (!ConfirmComposerLoss() || !self)
        return;
    // The box ran an event loop: the row may have gone meanwhile.
    OpenComposerUnder(id);
}

// Order matters: the composer first leaves the row it may be in, is attached and reset, and only
// then gets its team, group, feed and target, which a later reset could wipe. The row's buttons
// and height are updated last, with the composer in place and shown.
DetailReplyInput* DetailReplyList::OpenComposerUnder(qulonglong id)
{
    DetailReplyItemWidget* w = itemsByReply.value(id);
    if (!w)
        return nullptr;
    HideInlineComposer();
    w->AttachComposer();
    inlineComposer->ResetComposer();
    inlineComposer->SetTeamIndex(qint64(teamId));
    inlineComposer->SetFeedGroup(qint64(groupId), groupName);
    inlineComposer->SetFeedId(qint64(feedId));
    inlineComposer->SetReplyTarget(w->Reply());
    inlineComposer->show();
    // The composer is the timer's context, so the call is dropped if it is destroyed within the
    // delay.
    QTimer::singleShot(200, inlineComposer, &DetailReplyInput::SetEditFocus);
    w->UpdateReplyButtons();
    w->UpdateHeight();
    return inlineComposer;
}

// The answer comes from the composer's parent widget, so there is no separate target field to keep
// in step.
qulonglong DetailReplyList::ComposerTarget() const
{
    const auto* holder = qobject_cast<DetailReplyItemWidget*>(inlineComposer->parentWidget());
    return holder && !inlineComposer->isHidden() ? qulonglong(holder->Reply().reply) : 0;
}

void DetailReplyList::OnReplyCancelButtonClicked(DetailReplyItemWidget* widget)
{
    if (!widget)
        return;
    const QPointer<DetailReplyList> self(this);
    if (!ConfirmComposerLoss() || !self)
        return;
    HideInlineComposer();
    inlineComposer->ResetComposer();
}

// The composer is back in the list before the signal goes out, so a receiver may rebuild the rows.
void DetailReplyList::OnAddedReply(qulonglong reply, bool scroll)
{
    HideInlineComposer();
    emit sig_AddedReply(reply, scroll);
}

// ---------------------------------------------------------------- clicks

void DetailReplyList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    pressPos = event->pos();
}

// Tells what was clicked by testing the areas the row paints: avatar or name, delete icon, modify
// icon. Row geometry and event position are both in viewport coordinates, so they compare
// directly.
void DetailReplyList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // A release away from the press point is a drag, not a click, unless the left button alone is
    // still down.
    if (event->pos() != pressPos && event->buttons() != Qt::LeftButton)
        return;
    const QPoint p = event->pos();
    QListWidgetItem* it = itemAt(p);
    auto* item = dynamic_cast<DetailReplyItem*>(it);
    if (!item || !item->widget)
        return;
    DetailReplyItemWidget* w = item->widget;
    const QRect r = w->geometry();
    const qulonglong id = qulonglong(w->Reply().reply);
    const qint64 writer = w->Reply().user;
    if (w->AvatarRect(r).contains(p) || w->NameRect(r).contains(p)) {
        if (HeaderLink* header = HeaderLink::OfOrProgram(this))
            header->ShowProfile(window(), qint64(teamId), writer, 0);
    }
    // The profile and the box below may run event loops: from here on the
    // row is found again by its reply id.
    w = itemsByReply.value(id);
    if (w && w->Reply().removable && w->DeleteIconRect(w->geometry()).contains(p)) {
        const QPointer<DetailReplyList> self(this);
        // Deleting the row being answered would lose the unsent answer, so the user is asked
        // first. The list itself is checked after the box and again after the signal, as either
        // may end in its destruction.
        if (!w->HoldsComposer() || ConfirmComposerLoss()) {
            if (!self)
                return;
            emit sig_DeleteButtonClicked(id);
            if (!self)
                return;
        } else if (!self) {
            return;
        }
    }
    // Looked up once more, because the delete signal may have removed the row. The receiver gets
    // the row's own record by reference, not a copy.
    w = itemsByReply.value(id);
    if (w && w->IsMine() && w->ModifyIconRect(w->geometry()).contains(p))
        emit sig_ModificationButtonClicked(w->Reply());
}

void DetailReplyList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}

void DetailReplyList::OnResizeItem(DetailReplyItemWidget* widget)
{
    if (!widget || relayoutPending)
        return;
    // A resize of the list resizes every row: one pass over the rows after
    // them all, not one per row.
    relayoutPending = true;
    // The flag is cleared before the layout, so a resize reported during it can queue another
    // pass. With the list as context, the timer is dropped if the list goes first.
    QTimer::singleShot(0, this, [this] {
        relayoutPending = false;
        setFixedHeight(VisibleRowsHeight());
        doItemsLayout();
    });
}

// ---------------------------------------------------------------- links, tags and relays

void DetailReplyList::OnContentsAnchorClicked(const QUrl& link)
{
    OpenUrl(link.toString());
}

// Shows a tip for tags that name a post and hides it for others. One answer is remembered, so
// hovering the same post again needs no request, while going to another post and back asks anew.
// One request runs at a time, and hovers meanwhile are ignored.
void DetailReplyList::OnTagOver(const QPoint& pt, const TagRange& tag)
{
    if (tag.kind != TagRange::FeedTag || tag.id == 0) {
        QToolTip::hideText();
        return;
    }
    const QPoint q = mapFromGlobal(pt);
    if (tipRequestPending)
        return;
    if (tag.id == tipFeedId) {
        ShowToolTipThrottled(viewport()->mapToGlobal(q), tipText);
        return;
    }
    tipRequestPending = true;
    get_feed_summary_Arg arg;
    arg.feed = qint64(tag.id);
    // Kept relative to the list and turned into screen coordinates when the answer arrives, so the
    // tip follows if the window has moved.
    arg.viewPos = q;
    // A request that never left must not stop every later hover.
    if (!api.get_feed_summary(arg, this, &DetailReplyList::OnSummaryReply))
        tipRequestPending = false;
}

// A deleted post's tip is remembered like a normal one; a refusal is shown but not remembered, so
// the next hover asks again. Other errors show nothing. The pending flag is cleared first, so no
// outcome blocks later hovers.
void DetailReplyList::OnSummaryReply(void* self, get_feed_summary_Ret* record)
{
    auto* list = static_cast<DetailReplyList*>(self);
    list->tipRequestPending = false;
    const QPoint at = list->viewport()->mapToGlobal(record->arg.viewPos);
    if (record->result == 403) {
        ShowToolTipThrottled(at, tr("You do not have permission."));
        return;
    }
    if (record->result == 404) {
        list->tipText = tr("the post was deleted.");
        list->tipFeedId = quint64(record->arg.feed);
        ShowToolTipThrottled(at, list->tipText);
        return;
    }
    if (record->result != 0)
        return;
    // Copied because the callback may run after this function has returned. The list may be gone
    // by then too, hence the guarded pointer in the capture.
    const get_feed_summary_Ret summary = *record;
    TeamPool::LoadContext context;
    context.receiver = list;
    const QPointer<DetailReplyList> guard(list);
    TeamPool::instance()->LoadUsers(quint64(summary.team), { quint64(summary.user) }, context,
                                    [guard, summary, at](TeamPool::LoadContext&) {
                                        if (!guard)
                                            return;
                                        const HeaderLink* header = HeaderLink::OfOrProgram(guard);
                                        // The post's words as they are: the throttled tip shows them
                                        // as text (escaping them here too would show the escapes).
                                        guard->tipText
                                            = header ? header->UserDisplayText(summary) : QString();
                                        guard->tipFeedId = quint64(summary.arg.feed);
                                        ShowToolTipThrottled(at, guard->tipText);
                                    });
}

void DetailReplyList::OnTagClicked(const TagRange& tag)
{
    emit sig_TagClicked(tag);
}

// This and the handlers below pass row signals on, so a receiver connects once to the list instead
// of to each row. Signals with a non-const reference need direct connections, as Qt can't queue
// such arguments.
void DetailReplyList::OnSaveCloudFile(QVector<file_info>& files)
{
    emit sig_saveCloudFils(files);
}

void DetailReplyList::OnShowImageViewer(QVector<file_info>& files, QString fileId)
{
    const QString id = fileId;
    emit sig_ShowImageViewer(files, id);
}

void DetailReplyList::OnShowLikeUsers(QList<people_info> likes)
{
    emit sig_ShowLikeUsers(likes);
}

void DetailReplyList::OnReplyLikeChangeSelf(qulonglong reply, bool isLike)
{
    emit sig_ReplyLikeChangeSelf(reply, isLike);
}

void DetailReplyList::OnReplyChangedSelf(reply_info replyInfo, bool isScroll)
{
    emit sig_ReplyChangedSelf(replyInfo, isScroll);
}

// The composer leaves its row first, or it would be deleted with it, and the map is emptied before
// its pointers go stale. The items stay until clear(), so the count holds still during the loop.
// Resetting the limit to INT_MAX makes the next load start with the newest ten.
void DetailReplyList::Clear()
{
    HideInlineComposer();
    inlineComposer->ClosePopups();
    itemsByReply.clear();
    // The rows go at once, not at the next event loop: a reload must not
    // find the old ones.
    for (int i = 0; i < count(); ++i) {
        if (DetailReplyItemWidget* w = RowWidget(i)) {
            removeItemWidget(item(i));
            delete w;
        }
    }
    clear();
    firstShownRow = INT_MAX;
}

/*
 * Shows the current team's notification rows, keeps them in step with the service and acts on
 * clicks and deletions. Requests for the top of the list pass through topGate_, which calls
 * SendTopPage to send them, while older pages go straight to Request. When the list is not
 * visible, a wish for the top is kept in pendingFetch_ and showEvent takes it up. Replies come to
 * static handlers that get the panel as self and drop what belongs to a team no longer current. An
 * ordinary close hides the panel; ForceClose sets closing_ first and so closes it for good.
 */
#include "notify/NotifyWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "notify/FeedInformList.h"
#include "notify/FeedInformListItem.h"
#include "notify/FeedInformListItemDelegate.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// Both the page size sent and a threshold: with fewer rows SendTopPage reloads the first page, and
// a reply of newer entries this long brings a further request.
constexpr int kPageSize = 20;

qint64 currentTeam()
{
    return SessionState::CurrentTeamId();
}

// The delete questions' title; Qt's own application name serves while there is no AppConfig.
QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// The cast is unchecked and relies on the list holding FeedInformListItem rows, the kind this
// panel inserts. A row number outside the list gives null.
FeedInformListItem* rowAt(const FeedInformList* list, int row)
{
    return static_cast<FeedInformListItem*>(list->item(row));
}

} // namespace

// Builds the form and connects it, but fetches nothing: pendingFetch_ starts at 1, so the first
// show asks for the first page.
NotifyWidget::NotifyWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(nullptr))
{
    setObjectName(QStringLiteral("NotifyWidget"));
    resize(350, 450);
    setMinimumSize(300, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMinimumHeight(1);
    line->setMaximumHeight(1);
    line->setStyleSheet(QStringLiteral("color: lightgray"));
    layout->addWidget(line);
    list_ = new FeedInformList(this);
    list_->setObjectName(QStringLiteral("feedInformList_"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFrameShadow(QFrame::Sunken);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setResizeMode(QListView::Adjust);
    list_->setLayoutMode(QListView::SinglePass);
    layout->addWidget(list_);

    setWindowTitle(tr("FeedNotification"));
    setWindowFlags(Qt::Dialog);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    list_->setAttribute(Qt::WA_MouseTracking);
    list_->setMouseTracking(true);
    connect(list_, &QListWidget::itemClicked, this, &NotifyWidget::OnInformListItemClicked);
    connect(list_, &FeedInformList::sig_MenuDeleteRead, this, &NotifyWidget::OnInformListMenuDeleteRead);
    connect(list_, &FeedInformList::sig_MenuDeleteAll, this, &NotifyWidget::OnInformListMenuDeleteAll);
    connect(list_, &FeedInformList::sig_ScrollVisibleUser, this,
            &NotifyWidget::OnInformListScrollVisibleUser);
    connect(list_, &FeedInformList::sig_VerticalScrollEnd, this, &NotifyWidget::OnInformListScrollEnd);
    // A plain QWidget does not react to Escape as a QDialog does, so a shortcut of the panel's own
    // hides it.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::hide);
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::sig_languageChanged, this, &NotifyWidget::OnLanguageChanged);
    // Comes after the line and the list are made, so that they are part of the tree handed over.
    ScaleWidgetTreeForDpi(this);
}

// Defined here, where Zentroapi is a complete type: the header only declares that class, and the
// unique_ptr needs its destructor.
NotifyWidget::~NotifyWidget() = default;

// ---------------------------------------------------------------- lifetime

void NotifyWidget::ForceClose()
{
    // Set before anything else, since closeEvent turns a close down without it and AskToDelete
    // reads it when its question returns.
    closing_ = true;
    if (questionOpen_) {
        // The question's loop is still on the stack: it ends first (as
        // cancelled), and the panel closes once it has returned.
        CloseModalAbove(this);
        return;
    }
    close();
}

void NotifyWidget::closeEvent(QCloseEvent* event)
{
    // Until logout a close request only hides the panel, so its rows are still there at the next
    // show.
    if (!closing_) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

bool NotifyWidget::event(QEvent* event)
{
    // The delete question takes the activation away from this window; without the questionOpen_
    // test the panel would hide under its own question.
    if (event->type() == QEvent::WindowDeactivate && !questionOpen_)
        hide();
    return QWidget::event(event);
}

void NotifyWidget::showEvent(QShowEvent* event)
{
    const bool first = firstShow_;
    firstShow_ = false;
    // A later show with nothing pending keeps its rows and just repaints after half a second. The
    // first show, or one with a fetch pending, goes through the other branch.
    if (!first && pendingFetch_ == 0) {
        QTimer::singleShot(500, this, &NotifyWidget::OnRepaintViewPort);
    } else {
        const int pending = pendingFetch_;
        // Cleared before the requests below, because they set it again if the list is still not
        // visible; clearing it after them would lose that.
        pendingFetch_ = 0;
        // Shown now: the list is visible for the requests below.
        QWidget::showEvent(event);
        if (pending == 1)
            RequestFirstPage();
        else if (pending == 2)
            RequestNewerPage();
        return;
    }
    QWidget::showEvent(event);
}

void NotifyWidget::OnLanguageChanged()
{
    // The title is the only translated text stored in a widget here; the questions call tr() when
    // they are asked.
    setWindowTitle(tr("FeedNotification"));
}

// ---------------------------------------------------------------- fetching

void NotifyWidget::ReloadList()
{
    // What was asked for the team before is of no use now.
    api_->CancelAllRequests();
    // The gate learns from Done, in the reply handler, that its request has ended. A cancelled
    // request may never get there, so the gate is reset before it is asked again.
    topGate_.Clear();
    list_->clear();
    RequestFirstPage();
}

// Direction 0 asks for the first page, with base 0; 1 asks for entries older than base and 2 for
// newer ones, base being the noti of the bottom or the top row.
bool NotifyWidget::Request(int direction, qint64 base)
{
    get_inform_feeds_Arg arg;
    arg.pageSize = kPageSize;
    arg.direction = direction;
    arg.startNoti = base;
    arg.team = currentTeam();
    return api_->get_inform_feeds(arg, this, &NotifyWidget::OnInformFeedsFetched);
}

void NotifyWidget::RequestFirstPage()
{
    if (!list_->isVisible()) {
        pendingFetch_ = 1;
        return;
    }
    // Set before Ask, as the gate may call SendTopPage at once. If a request is already under way,
    // the flag waits and makes the following one a first page.
    firstPageWanted_ = true;
    topGate_.Ask({ 0, 0 });
}

void NotifyWidget::RequestNewerPage()
{
    if (!list_->isVisible()) {
        pendingFetch_ = 2;
        return;
    }
    // The same key as for the first page, so the gate treats both as one kind of request;
    // firstPageWanted_ alone tells SendTopPage that a full reload is due.
    topGate_.Ask({ 0, 0 });
}

bool NotifyWidget::SendTopPage()
{
    // Hidden since it was asked for: it waits for the next show.
    if (!list_->isVisible()) {
        // The flag is taken and cleared here; at the next show a 1 leads to RequestFirstPage,
        // which sets it again.
        pendingFetch_ = std::exchange(firstPageWanted_, false) ? 1 : 2;
        return false;
    }
    // With 19 rows the first page is loaded again; with 20 only what is newer than row 0 is asked
    // for. An empty list also ends here, so the rowAt below has a row to read.
    if (std::exchange(firstPageWanted_, false) || list_->count() < kPageSize)
        return Request(0, 0);
    return Request(2, rowAt(list_, 0)->noti);
}

void NotifyWidget::RequestOlderPage()
{
    // An empty list has no bottom row whose noti could serve as the base.
    if (list_->count() == 0)
        return;
    Request(1, rowAt(list_, list_->count() - 1)->noti);
}

// Applies a page according to the direction it was asked with: 0 replaces the rows, 1 appends
// below them, 2 inserts above them.
void NotifyWidget::OnInformFeedsFetched(void* self, get_inform_feeds_Ret* reply)
{
    auto* panel = static_cast<NotifyWidget*>(self);
    // Told before the result and the team are checked: a failed or outdated reply must free the
    // gate too, or later requests for the top would be held back. Older pages never went through
    // the gate.
    if (reply->arg.direction != 1)
        panel->topGate_.Done({ 0, 0 });
    // A reply for a team that is no longer the current one is dropped.
    if (reply->result != 0 || reply->arg.team != currentTeam())
        return;
    FeedInformList* list = panel->list_;
    // An empty first page means there is nothing to show, so the old rows go. An empty older or
    // newer page leaves the list as it is.
    if (reply->notis.isEmpty()) {
        if (reply->arg.direction == 0) {
            list->clear();
            list->SetEmptyState(true);
        }
        return;
    }
    list->SetEmptyState(false);
    if (reply->arg.direction == 0) {
        list->clear();
        for (const noti_info& n : qAsConst(reply->notis))
            list->InsertItem(list->count(), new FeedInformListItem(n));
        Header()->RequestFeedNews(reply->arg.team);
    } else if (reply->arg.direction == 1) {
        for (const noti_info& n : qAsConst(reply->notis))
            list->InsertItem(list->count(), new FeedInformListItem(n));
    } else {
        // Inserting at row 0 turns the order round: a reply of 5, 6, 7 ends as 7, 6, 5 from the
        // top. The newest must therefore come last in such a reply, or the top row would be the
        // wrong base for the next one.
        for (const noti_info& n : qAsConst(reply->notis))
            list->InsertItem(0, new FeedInformListItem(n));
        list->doItemsLayout();
        list->viewport()->update();
        Header()->RequestFeedNews(reply->arg.team);
        // A full page of newer entries: the newest may be further up.
        if (reply->notis.size() >= kPageSize)
            panel->RequestNewerPage();
    }
    // The panel is the timer's context, so nothing is called if it has been deleted by then.
    QTimer::singleShot(1000, panel, &NotifyWidget::OnRepaintViewPort);
}

void NotifyWidget::OnRepaintViewPort()
{
    list_->doItemsLayout();
    list_->viewport()->update();
    list_->StartVisibleRowsTimer();
    update();
}

void NotifyWidget::OnInformListScrollVisibleUser(const QModelIndex& first, const QModelIndex& last)
{
    // A call that comes in while the loop below runs only adds its range and returns; the running
    // loop takes it up. Both variables are static, so they are shared by all panels.
    static QVector<QPair<QModelIndex, QModelIndex>> queue;
    static bool busy = false;
    queue.append({ first, last });
    if (busy)
        return;
    busy = true;
    while (!queue.isEmpty()) {
        const QPair<QModelIndex, QModelIndex> range = queue.takeFirst();
        if (!range.first.isValid())
            break;
        // Without a valid last index the range runs to the end of the list: from row 8 of 12 rows,
        // rows 8 to 11.
        const int end = range.second.isValid() ? range.second.row() : list_->count() - 1;
        for (int row = range.first.row(); row <= end; ++row) {
            FeedInformListItem* item = rowAt(list_, row);
            // The end was worked out before the loop; a row that has gone since gives null and is
            // passed over.
            if (!item || item->isHidden())
                continue;
            const user_info& user = TeamPool::instance()->GetUser(quint64(item->team), quint64(item->user));
            PixPool::Instance()->RequestProfileThumb(api_.get(), user.profile_image, 80, list_->viewport());
        }
    }
    queue.clear();
    busy = false;
}

void NotifyWidget::OnInformListScrollEnd()
{
    // Keeps a repeated signal from nesting while the request is being sent; it does not wait for
    // the reply.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    RequestOlderPage();
    busy = false;
}

// ---------------------------------------------------------------- events

void NotifyWidget::OnEventNotify(const get_events_Ret::Event* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("NotifyWidget::OnEventNotify"), "[type:%d]", e->EventType);
    const int type = e->EventType;
    const qint64 team = currentTeam();
    // The record's class decides which fields can be read, the event type what is done. Events of
    // other classes or of another team change nothing.
    if (const auto* inform = dynamic_cast<const get_events_Ret::Event_Inform*>(e)) {
        if (inform->team != team)
            return;
        if (type == EventType::InformReadFeed)
            RequestFirstPage();
        else if (type == EventType::InformRemoveFeed)
            RemoveEntries(inform->noti, inform->read);
        return;
    }
    qint64 eventTeam = 0;
    int informValue = 0;
    if (const auto* feed = dynamic_cast<const get_events_Ret::Event_Feed*>(e)) {
        eventTeam = feed->team;
        informValue = feed->inform;
    } else if (const auto* group = dynamic_cast<const get_events_Ret::Event_FeedGroup*>(e)) {
        eventTeam = group->team;
    } else {
        return;
    }
    if (eventTeam != team)
        return;
    // These ask only for what is newer than the top row; the branches below reload the first page,
    // since rows already shown may have changed. The range tests depend on the order of the
    // EventType values.
    if (type == EventType::FeedCreated || type == EventType::FeedTagFeed || type == EventType::FeedTagReply
        || type == EventType::FeedGroupJoin || type == EventType::FeedGroupAutoJoin
        || (type >= EventType::FeedGroupDetach && type <= EventType::FeedGroupConfig))
        RequestNewerPage();
    else if (type >= EventType::FeedReply && type <= EventType::FeedLikeReply) {
        // A reply or like event whose inform is 0 leaves the list alone.
        if (informValue != 0)
            RequestFirstPage();
    } else if (type >= EventType::FeedRemoveFeed && type <= EventType::FeedChangeReply)
        RequestFirstPage();
}

void NotifyWidget::RemoveEntries(qint64 noti, int read)
{
    // A noti names one entry. With noti 0, read 1 means the read entries and read 0 all of them.
    if (noti != 0) {
        if (FeedInformListItem* item = list_->FindItem(noti)) {
            const int status = item->status;
            list_->RemoveItem(item);
            // Removing a read row ends here; after an unread one, or a noti not in the list, the
            // check for a short list still follows.
            if (status == 2)
                return;
        }
    } else if (read == 1) {
        // The read ones only: status 1 is an unread notification, which the
        // other client's deletion of the read ones left on the service.
        for (int row = list_->count() - 1; row >= 0; --row) {
            if (rowAt(list_, row)->status == 2)
                list_->RemoveItem(rowAt(list_, row));
        }
        return;
    } else if (read == 0) {
        list_->clear();
    }
    if (list_->count() < kPageSize)
        RequestFirstPage();
}

// ---------------------------------------------------------------- marking read

void NotifyWidget::OnFeedRead(qint64 team, qint64 feed)
{
    if (team == 0 || feed == 0)
        return;
    if (team == currentTeam()) {
        for (int row = 0; row < list_->count(); ++row) {
            FeedInformListItem& info = *rowAt(list_, row);
            // Several rows can belong to one post, so the loop goes on after a match. Other status
            // values are left alone.
            if (info.feed == feed && (info.status == 0 || info.status == 1))
                info.status = 2;
        }
        list_->viewport()->update();
    }
    // Asked for another team's post too, although no row changes then.
    Header()->RequestFeedNews(team);
}

void NotifyWidget::OnGroupRead(qint64 team)
{
    if (team == 0)
        return;
    // The caller names no group, so the rows concerned cannot be picked out and the page is
    // fetched again.
    if (team == currentTeam())
        RequestFirstPage();
    // With the list visible, a first page with entries asks the header itself when it arrives. A
    // hidden list fetches only at its next show, so the header is asked now.
    if (!list_->isVisible())
        Header()->RequestFeedNews(team);
}

// ---------------------------------------------------------------- clicks

void NotifyWidget::OnInformListItemClicked(QListWidgetItem* clicked)
{
    // What a click opens can run an event loop, and clicks delivered inside it are ignored.
    static bool busy = false;
    auto* item = static_cast<FeedInformListItem*>(clicked);
    auto* delegate = qobject_cast<FeedInformListItemDelegate*>(list_->itemDelegate());
    if (busy || !item || !delegate)
        return;
    busy = true;
    // itemClicked carries no position, so the cursor is read now and mapped to the viewport, the
    // coordinates visualRect uses.
    const QPoint cursor = list_->viewport()->mapFromGlobal(QCursor::pos());
    const QModelIndex index = list_->IndexOfItem(item);
    // A copy: what the click opens runs loops in which the row may go.
    const noti_info info = *item;
    if (delegate->CloseButtonRect(list_->visualRect(index)).contains(cursor)) {
        delete_inform_feeds_Arg arg;
        // The row stays until the service confirms; the reply handler then reloads the first page.
        arg.noti = info.noti;
        arg.read = 0;
        arg.team = currentTeam();
        api_->delete_inform_feeds(arg, this, &NotifyWidget::OnInformFeedsDeleted);
    } else if (delegate->AvatarRect(index).contains(cursor)) {
        Header()->ShowProfile(this, info.team, info.user, 0);
    } else {
        // Marked before the page opens, because the row may be gone afterwards; from here on only
        // the copy is used.
        if (item->status != 2) {
            item->status = 2;
            list_->viewport()->update();
        }
        // Type 0 opens the post, 1 to 5 the post at its reply, 6 to 10 the group's feed. Another
        // type is only marked read.
        if (info.type == 0)
            Header()->ShowFeedPage(info.feed, 0, false);
        else if (info.type >= 1 && info.type <= 5)
            Header()->ShowFeedPage(info.feed, info.reply, false);
        else if (info.type >= 6 && info.type <= 10)
            Header()->ShowGroupFeed(info.team, info.feedgroup);
    }
    busy = false;
}

// ---------------------------------------------------------------- deleting

bool NotifyWidget::AskToDelete(const QString& text)
{
    // Set around the question's event loop: it stops event() from hiding the panel and makes
    // ForceClose leave the closing to the code below.
    questionOpen_ = true;
    const int answer = MsgBox::Question(this, applicationName(), text, QMessageBox::Yes | QMessageBox::No);
    questionOpen_ = false;
    // A logout while the question was open: nothing is sent, and the panel goes now.
    if (closing_) {
        // This close is the one ForceClose put off. It can end the panel, so the callers return at
        // once on false.
        close();
        return false;
    }
    return answer != QMessageBox::No && answer != QMessageBox::Cancel;
}

void NotifyWidget::DeleteAllEntries()
{
    if (!AskToDelete(tr("Do you want to delete all item in feed list?")))
        return;
    delete_inform_feeds_Arg arg;
    // noti 0 with read 0 stands for all entries. The rows are untouched until the reply, which
    // carries these arguments back.
    arg.noti = 0;
    arg.read = 0;
    arg.team = currentTeam();
    api_->delete_inform_feeds(arg, this, &NotifyWidget::OnInformFeedsDeleted);
}

void NotifyWidget::DeleteReadEntries()
{
    if (!AskToDelete(tr("Do you want to delete the read item in feed list?")))
        return;
    delete_inform_feeds_Arg arg;
    arg.noti = 0;
    // Read 1 limits the deletion to entries already read.
    arg.read = 1;
    arg.team = currentTeam();
    api_->delete_inform_feeds(arg, this, &NotifyWidget::OnInformFeedsDeleted);
}

void NotifyWidget::OnInformListMenuDeleteRead()
{
    DeleteReadEntries();
}

void NotifyWidget::OnInformListMenuDeleteAll()
{
    DeleteAllEntries();
}

void NotifyWidget::OnInformFeedsDeleted(void* self, delete_inform_feeds_Ret* reply)
{
    auto* panel = static_cast<NotifyWidget*>(self);
    // After a failure, or a team switch in the meantime, the rows stay as they are.
    if (reply->result != 0 || reply->arg.team != currentTeam())
        return;
    FeedInformList* list = panel->list_;
    if (reply->arg.noti != 0) {
        panel->RequestFirstPage();
    } else if (reply->arg.read == 1) {
        // From the bottom up, so that a removal shifts only rows already looked at: taking out row
        // 3 of 0 to 4 moves just row 4.
        for (int row = list->count() - 1; row >= 0; --row) {
            if (rowAt(list, row)->status == 2)
                list->RemoveItem(rowAt(list, row));
        }
        if (list->count() < kPageSize)
            panel->Request(0, 0);
    } else {
        list->clear();
        list->SetEmptyState(true);
        // No fetch follows here whose reply would ask the header, so it is asked directly.
        Header()->RequestFeedNews(reply->arg.team);
    }
}

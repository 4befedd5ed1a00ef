/*
 * Runs the group feed search from query to opened post. Search sends either a word search or, for
 * "#" and a number, a summary request; both replies end as rows in the same list, and the row that
 * becomes current is shown through ShowDetail in an embedded FeedDetailView. Scrolling to the end
 * requests the next page with the keyword stored in the list. Requests are sent only while none is
 * pending. Messages go through message_ and messageShown_, which the detail area's painting reads,
 * and several child widgets are painted from eventFilter instead of their own classes.
 */
#include "chat/SearchRetFeedWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/feed_response_records.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "chat/SearchRetFeedList.h"
#include "chat/SearchRetFeedListItem.h"
#include "chat/SearchWidget.h"
#include "common/PaintHelpers.h"
#include "constants/TextPatterns.h"
#include "feed/FeedDetailView.h"
#include "image/DpiScale.h"
#include "notify/NotifyWidget.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/TeamComboBox.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Not shared with the message pane.
SearchRetPane::PicturePass& picturePass()
{
    static SearchRetPane::PicturePass pass;
    return pass;
}

} // namespace

SearchRetFeedWidget::SearchRetFeedWidget(QWidget* parent)
    : SearchRetPane("feedGroupInfoWidget_", "detailViewWidget_", parent)
{
    setObjectName(QStringLiteral("SearchRetFeedWidget"));
    auto* searchRetWidget = new QWidget(this);
    searchRetWidget->setObjectName(QStringLiteral("searchRetWidget_"));
    searchRetWidget->setMinimumWidth(250);
    auto* verticalLayout = new QVBoxLayout(searchRetWidget);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    comboWidget_ = new QWidget(searchRetWidget);
    comboWidget_->setObjectName(QStringLiteral("comboWidget_"));
    auto* verticalLayout_4 = new QVBoxLayout(comboWidget_);
    verticalLayout_4->setSpacing(6);
    verticalLayout_4->setContentsMargins(10, 10, 10, 10);
    teamCombo_ = new TeamComboBox(comboWidget_);
    teamCombo_->setObjectName(QStringLiteral("teamCombo_"));
    teamCombo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    teamCombo_->setFixedHeight(30);
    verticalLayout_4->addWidget(teamCombo_);
    verticalLayout->addWidget(comboWidget_);
    retList_ = new SearchRetFeedList(searchRetWidget);
    StyleHits(retList_);
    verticalLayout->addWidget(retList_);
    Split(searchRetWidget);

    Bar()->setMouseTracking(true);
    // The box's white background and bottom line are drawn in eventFilter, which needs this filter
    // to see the paint events.
    comboWidget_->installEventFilter(this);
    connect(LinkButton(), &QSkinButton::clicked, this, &SearchRetFeedWidget::OnLinkButtonClicked);
    connect(retList_, &QListWidget::currentItemChanged, this, &SearchRetFeedWidget::OnCurrentItemChanged);
    connect(retList_, &ScrollListWidget::sig_scrollStop, this, &SearchRetFeedWidget::OnListScrollStop);
    connect(retList_, &ScrollListWidget::sig_scrollEnd, this, &SearchRetFeedWidget::OnListScrollEnd);
    // The box names the group alone; the team is the window's.
    teamCombo_->showTeamName_ = false;
}

QListWidget* SearchRetFeedWidget::Hits() const
{
    return retList_;
}

FeedDetailView* SearchRetFeedWidget::DetailView() const
{
    return static_cast<FeedDetailView*>(EmbeddedView());
}

void SearchRetFeedWidget::SetTeamGroups(qint64 team, const QVector<feedgroups_info>& groups, qint64 group)
{
    // An empty list leaves the box and its connection as they were.
    if (groups.isEmpty())
        return;
    // Clearing and filling the box changes its current index, and each change would start a
    // search. The slot is therefore detached until the box is complete; attaching it again below
    // also keeps it connected just once, however often this runs.
    disconnect(teamCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &SearchRetFeedWidget::OnTeamComboChanged);
    teamCombo_->clear();
    for (const feedgroups_info& record : groups) {
        if (record.team != team)
            continue;
        // Inside a team, group 0 stands for all groups and gets the general label. A team of 0
        // shows its record's own name.
        const QString text = team == 0 || record.feedgroup != 0 ? record.groupname : tr("all group feed");
        teamCombo_->addItem(text, QVariant::fromValue(record));
        // If no record matches the wanted group, the first entry stays current, as QComboBox
        // selects it on the first insert.
        if (record.feedgroup == group)
            teamCombo_->setCurrentIndex(teamCombo_->count() - 1);
    }
    connect(teamCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SearchRetFeedWidget::OnTeamComboChanged);
}

void SearchRetFeedWidget::OnTeamComboChanged(int index)
{
    // Qt reports -1 when the box has no current entry.
    if (index == -1)
        return;
    SearchWidget* window = nullptr;
    for (QWidget* w = parentWidget(); w && !window; w = w->parentWidget())
        window = qobject_cast<SearchWidget*>(w);
    // The query comes from the enclosing search window, so a change of group repeats the same
    // search there. Without such a window the empty text clears the pane.
    Search(window ? window->CurrentQuery() : QString());
}

feedgroups_info SearchRetFeedWidget::CurrentGroup() const
{
    // Search and OnListScrollEnd both give up on a team of 0 in the returned record.
    if (teamCombo_->count() == 0)
        return feedgroups_info();
    return teamCombo_->currentData(Qt::UserRole).value<feedgroups_info>();
}

bool SearchRetFeedWidget::ParsePostNumber(const QString& text, qint64* number)
{
    if (!text.startsWith(QLatin1Char('#')))
        return false;
    const QString rest = text.mid(1);
    static const QRegularExpression other(NonDigitPattern);
    // The digit check comes before the conversion because toLongLong would also accept a sign, as
    // in "#+5".
    if (rest.contains(other))
        return false;
    // 64 bits: post numbers above 2^31 exist.
    bool ok = false;
    const qint64 value = rest.toLongLong(&ok, 10);
    // A lone "#" and a number beyond 64 bits both fail here, for example "#9223372036854775808".
    // *number is left untouched, and Search then treats the text as words.
    if (!ok)
        return false;
    *number = value;
    return true;
}

void SearchRetFeedWidget::Search(const QString& text)
{
    if (text.isEmpty()) {
        // With the flag down, the detail area goes back to its hint instead of an old message.
        messageShown_ = false;
        OnClear();
        return;
    }
    if (text.size() == 1) {
        // The results already listed stay in place.
        Inform(tr("One character searches are not supported."));
        return;
    }
    const feedgroups_info g = CurrentGroup();
    // While a request is pending the new search is dropped, not queued, and the list stays as it
    // is.
    if (g.team == 0 || api_->PendingRequestCount() > 0)
        return;
    retList_->lastPageReached = false;
    bool sent = false;
    qint64 number = 0;
    if (ParsePostNumber(text, &number)) {
        // "#0" is answered locally: a made-up 404 reply takes the same path as a server's, so no
        // request is sent.
        if (number == 0) {
            get_feed_summary_Ret none;
            none.result = 404;
            OnFeedSummaryReply(none, 0);
            return;
        }
        get_feed_summary_Arg arg;
        arg.feed = number;
        arg.flag = false;
        sent = api_->get_feed_summary(arg, this, &SearchRetFeedWidget::_get_feed_summary_finished_callback);
    } else {
        get_feed_search_Arg arg;
        arg.team = g.team;
        arg.pageSize = kPageSize;
        // A start of 0 asks for the first page; AppendResults tests the same value in the reply to
        // decide whether to select a row.
        arg.startFeed = 0;
        arg.query = text;
        arg.group = g.feedgroup;
        arg.user = 0;
        sent = api_->get_feed_search(arg, this, &SearchRetFeedWidget::_get_feed_search_finished_callback);
    }
    // The old results go only once the request is on its way, so a failed send leaves them on
    // screen.
    if (!sent)
        return;
    DetailArea()->update();
    messageShown_ = false;
    OnClear();
}

void SearchRetFeedWidget::OnClear()
{
    // messageShown_ is deliberately not reset here: ShowMessageLater raises it and then relies on
    // this slot to empty the pane with the message still set. Callers that want the hint back
    // lower the flag first.
    Bar()->hide();
    retList_->clear();
    CloseEmbedded();
    update();
}

void SearchRetFeedWidget::ShowMessageLater(const QString& text)
{
    message_ = text;
    messageShown_ = true;
    // Passing this as the context object drops the call if the pane is destroyed before the delay
    // ends.
    QTimer::singleShot(kClearDelayMs, this, &SearchRetFeedWidget::OnClear);
}

void SearchRetFeedWidget::_get_feed_search_finished_callback(void* self, get_feed_search_Ret* record)
{
    static_cast<SearchRetFeedWidget*>(self)->OnFeedSearchReply(*record);
}

void SearchRetFeedWidget::OnFeedSearchReply(const get_feed_search_Ret& record)
{
    // First and later pages both arrive here. The wait cursor set by OnListScrollEnd has to go
    // before any of the early returns.
    waitCursor_.Restore();
    if (record.result != 0) {
        Inform(tr("unknown error."));
        return;
    }
    // The keyword comes from the request echoed in the reply, so highlighting and the next page
    // match these hits even if the input has changed meanwhile.
    retList_->SetKeyword(record.arg.query);
    retList_->lastPageReached = false;
    // Only an empty first page is reported. An empty later page goes on to AppendResults, which
    // marks the end of the list.
    if (record.feeds.isEmpty() && retList_->count() == 0) {
        ShowMessageLater(tr("No results were found."));
        return;
    }
    AppendResults(record);
    if (!record.feeds.isEmpty() && Header()->MainWindowExists())
        Header()->GAnalyticsSendEvent(QStringLiteral("05_Search"), QStringLiteral("0501_Search"),
                                      QStringLiteral("050103_Groupfeed_PC"));
}

void SearchRetFeedWidget::AppendResults(const get_feed_search_Ret& record)
{
    // The list takes ownership of each row and deletes it in clear().
    for (const feed_search_info& hit : record.feeds)
        retList_->addItem(new SearchRetFeedListItem(hit));
    // Only the first page selects a row; later pages must not move the user's selection back to
    // the top.
    if (record.arg.startFeed == 0 && retList_->count() > 0)
        retList_->setCurrentRow(0);
    // A short page is the last one. With a page size of 20, 19 hits end the paging, while exactly
    // 20 lead to one more request that may come back empty.
    if (record.feeds.size() < int(record.arg.pageSize))
        retList_->lastPageReached = true;
    retList_->StartVisibleRowsTimer();
}

void SearchRetFeedWidget::_get_feed_summary_finished_callback(void* self, get_feed_summary_Ret* record)
{
    static_cast<SearchRetFeedWidget*>(self)->OnFeedSummaryReply(*record, record->arg.feed);
}

// Turns a single post into a one-row result list. The number is passed separately because the
// local "#0" reply carries no request to read it from.
void SearchRetFeedWidget::OnFeedSummaryReply(const get_feed_summary_Ret& record, qint64 feed)
{
    if (record.result == 403) {
        ShowMessageLater(tr("This feed isn't from group feeds you joined."));
        return;
    }
    if (record.result == 404) {
        ShowMessageLater(tr("This feed doesn't exist."));
        return;
    }
    if (record.result != 0) {
        Inform(tr("unknown error."));
        return;
    }
    if (record.content.isEmpty()) {
        ShowMessageLater(tr("No results were found."));
        return;
    }
    retList_->SetKeyword(QStringLiteral("#%1").arg(feed));
    // There is nothing to page here. Without this, reaching the end would send the stored "#" text
    // as a word search.
    retList_->lastPageReached = true;
    feed_search_info hit;
    hit.feedgroup = record.feedgroup;
    hit.groupname = record.groupname;
    hit.user = record.user;
    hit.len = int(record.len);
    hit.content = record.content;
    hit.created = record.created;
    hit.isTruncated = record.isTruncated;
    hit.team = record.team;
    hit.feed = feed;
    auto* row = new SearchRetFeedListItem(hit);
    retList_->addItem(row);
    retList_->setCurrentItem(row);
    retList_->StartVisibleRowsTimer();
}

void SearchRetFeedWidget::OnListScrollEnd()
{
    const feedgroups_info g = CurrentGroup();
    // The pending check keeps repeated end signals from asking for the same page twice.
    if (retList_->lastPageReached || retList_->Keyword().isEmpty() || retList_->count() == 0 || g.team == 0
        || api_->PendingRequestCount() > 0)
        return;
    // The last row's post number marks where the next page starts: if it is 480, startFeed is 480.
    const auto* lastRow = dynamic_cast<const SearchRetFeedListItem*>(retList_->item(retList_->count() - 1));
    if (!lastRow)
        return;
    waitCursor_.Set();
    get_feed_search_Arg arg;
    arg.team = g.team;
    arg.pageSize = kPageSize;
    arg.startFeed = lastRow->feed;
    arg.query = retList_->Keyword();
    arg.group = g.feedgroup;
    arg.user = 0;
    // If nothing was sent, no reply will restore the cursor, so it is done here.
    if (!api_->get_feed_search(arg, this, &SearchRetFeedWidget::_get_feed_search_finished_callback))
        waitCursor_.Restore();
}

void SearchRetFeedWidget::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    LoadVisiblePictures(picturePass(), first, last,
                                    [](QListWidgetItem* item, qint64* team, qint64* user) {
                                        const auto* row = dynamic_cast<const SearchRetFeedListItem*>(item);
                                        if (!row)
                                            return false;
                                        *team = row->team;
                                        *user = row->user;
                                        return true;
                                    });
}

void SearchRetFeedWidget::OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    RestartDetailTimer(current, previous);
}

void SearchRetFeedWidget::ShowDetail(QListWidgetItem* item)
{
    const auto* row = dynamic_cast<const SearchRetFeedListItem*>(item);
    if (!row)
        return;
    // A hit without a post number has nothing to open, so the previous post and its bar are
    // removed.
    if (row->feed == 0) {
        Bar()->hide();
        Bar()->update();
        CloseEmbedded();
        return;
    }
    CloseEmbedded();
    auto* view = new FeedDetailView(row->feed, DetailArea());
    // Closing the view also deletes it, so CloseEmbedded is enough to free it, and no pointer to
    // it may be used afterwards.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->SetViewMode(1);
    // Without the window bit the view stays a child inside the detail area. setWindowFlags hides a
    // widget, so show() has to come later.
    view->setWindowFlags((view->windowFlags() & ~Qt::Window) | Qt::FramelessWindowHint);
    // Keyword, group name and signal connections are all in place before RequestFeed, so a quick
    // reply finds them ready.
    view->searchText = retList_->Keyword();
    view->SetGroupName(row->groupname);
    Embed(view);
    if (NotifyWidget* notify = Header()->GetNotifyWidget())
        connect(view, &FeedDetailView::sig_NotifyFeedRead, notify, &NotifyWidget::OnFeedRead);
    connect(view, &FeedDetailView::sig_loadComplete, this, &SearchRetFeedWidget::OnFeedDetailViewComplete);
    view->resize(DetailArea()->size());
    view->show();
    view->RequestFeed(true);
    DetailLayout()->addWidget(view);
    Bar()->show();
}

void SearchRetFeedWidget::OnFeedDetailViewComplete()
{
    // The bar takes its group and team from the view, so it is repainted once the post has loaded.
    Bar()->update();
}

void SearchRetFeedWidget::OnLinkButtonClicked()
{
    const QList<QListWidgetItem*> selected = retList_->selectedItems();
    if (selected.isEmpty())
        return;
    const auto* row = dynamic_cast<const SearchRetFeedListItem*>(selected.first());
    if (!row)
        return;
    HeaderLink* head = Header();
    // The row is read before the search window closes, since closing may take the list and its
    // rows with it.
    head->ShowFeedPage(row->feed, 0, false);
    head->CloseSearchWindow();
}

bool SearchRetFeedWidget::eventFilter(QObject* watched, QEvent* event)
{
    // For paint events, returning true replaces the widget's own painting, as for the bar and the
    // link button. Returning false lets the widget's own handler run after this drawing, as for
    // the combo area and the detail area.
    if (event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    if (watched == comboWidget_) {
        QPainter painter(comboWidget_);
        const QRect r = comboWidget_->rect();
        painter.fillRect(r, Qt::white);
        painter.setPen(QColor(217, 217, 217));
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        return false;
    }
    if (watched == Bar()) {
        // PaintGroupBar dereferences the view without a check, so it must not run while none is
        // embedded.
        if (DetailView())
            PaintGroupBar();
        return true;
    }
    if (watched == LinkButton()) {
        PaintLinkButton(tr("Goto Feed"));
        return true;
    }
    if (watched == DetailArea()) {
        PaintDetailArea(messageShown_ ? message_ : tr("Search the word."));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

QString SearchRetFeedWidget::TeamTagText() const
{
    // Without a view, or for a post of the current team, there is no tag.
    if (!DetailView() || DetailView()->TeamId() == SessionState::CurrentTeamId())
        return QString();
    return TeamPool::instance()->GetTeamName(quint64(DetailView()->TeamId())).trimmed();
}

void SearchRetFeedWidget::PaintGroupBar()
{
    QPainter painter(Bar());
    const QRect r = Bar()->rect();
    painter.fillRect(r, Qt::white);
    // The text area stops short of the link button, so a long group name cannot run under it.
    QRect area(QPoint(r.left() + DpiScaled(15), r.top()),
               QPoint(LinkButton()->geometry().left() - DpiScaled(15), r.bottom()));
    const QString group = DetailView()->GroupName();
    if (DetailView()->TeamId() == SessionState::CurrentTeamId()) {
        DrawTextInRectWithFont(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, group, barFont_, Qt::black, true,
                               false);
    } else {
        // For a foreign team the name gives up 50 on the right to leave room for the team tag. At
        // scale 1, with an area ending at 400 and a name filling up to 350, the tag spans 365 to
        // 400, which is 36 wide and leaves 26 for its text after 5 of padding on each side.
        const int fullRight = area.right();
        area.setRight(area.right() - DpiScaled(50));
        const QRect nb = DrawTextInRectWithFont(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, group, barFont_,
                                                Qt::black, true, true);
        const QString teamName = TeamTagText();
        if (!teamName.isEmpty()) {
            const QRect tag(QPoint(nb.right() + DpiScaled(15), nb.top()), QPoint(fullRight, nb.bottom()));
            const QString elided =
                ElidedTextBySize(8, false, teamName, Qt::ElideRight, tag.width() - 2 * DpiScaled(5));
            DrawRoundBoxText(&painter, tag, elided, 8, Qt::AlignLeft | Qt::AlignVCenter, Qt::gray);
        }
    }
    painter.setPen(QColor(217, 217, 217));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

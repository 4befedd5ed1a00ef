#include "chat/SearchRetFeedWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "chat/SearchPaneParts.h"
#include "chat/SearchRetFeedList.h"
#include "chat/SearchRetFeedListItem.h"
#include "chat/SearchWidget.h"
#include "common/PaintHelpers.h"
#include "feed/AppFont.h"
#include "feed/FeedDetailView.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/TeamComboBox.h"
#include "notify/NotifyWidget.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QSplitter>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 20;
constexpr int kDetailDelayMs = 500;
constexpr int kClearDelayMs = 100;

QString appName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

searchpane::PicturePass& picturePass()
{
    static searchpane::PicturePass pass;
    return pass;
}

} // namespace

SearchRetFeedWidget::SearchRetFeedWidget(QWidget* parent)
    : QWidget(parent), api_(new Zentroapi(this)), pictureApi_(new Zentroapi(this))
{
    setObjectName(QStringLiteral("SearchRetFeedWidget"));
    resize(780, 536);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    searchRetWidget_ = new QWidget(this);
    searchRetWidget_->setObjectName(QStringLiteral("searchRetWidget_"));
    searchRetWidget_->setMinimumWidth(250);
    auto* verticalLayout = new QVBoxLayout(searchRetWidget_);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    comboWidget_ = new QWidget(searchRetWidget_);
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
    retList_ = new SearchRetFeedList(searchRetWidget_);
    retList_->setObjectName(QStringLiteral("retList_"));
    retList_->setFrameShape(QFrame::NoFrame);
    retList_->setFrameShadow(QFrame::Plain);
    retList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    retList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalLayout->addWidget(retList_);
    horizontalLayout->addWidget(searchRetWidget_);

    searchDetailWidget_ = new QWidget(this);
    searchDetailWidget_->setObjectName(QStringLiteral("searchDetailWidget_"));
    searchDetailWidget_->setMinimumWidth(530);
    searchDetailWidget_->setStyleSheet(
        QStringLiteral("QWidget#searchDetailWidget_{ background-color: rgb(255, 255, 255); }"));
    auto* verticalLayout_2 = new QVBoxLayout(searchDetailWidget_);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    feedGroupInfoWidget_ = new QWidget(searchDetailWidget_);
    feedGroupInfoWidget_->setObjectName(QStringLiteral("feedGroupInfoWidget_"));
    feedGroupInfoWidget_->setFixedHeight(43);
    auto* horizontalLayout_2 = new QHBoxLayout(feedGroupInfoWidget_);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 5, -1, 5);
    horizontalLayout_2->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    linkButton_ = new QSkinButton(feedGroupInfoWidget_);
    linkButton_->setObjectName(QStringLiteral("linkButton_"));
    linkButton_->setFixedSize(105, 30);
    horizontalLayout_2->addWidget(linkButton_);
    verticalLayout_2->addWidget(feedGroupInfoWidget_);
    detailViewWidget_ = new QWidget(searchDetailWidget_);
    detailViewWidget_->setObjectName(QStringLiteral("detailViewWidget_"));
    verticalLayout_3 = new QVBoxLayout(detailViewWidget_);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addWidget(detailViewWidget_, 1);
    horizontalLayout->addWidget(searchDetailWidget_);

    feedGroupInfoWidget_->setMouseTracking(true);
    feedGroupInfoWidget_->hide();
    for (QWidget* w : { feedGroupInfoWidget_, detailViewWidget_, static_cast<QWidget*>(linkButton_), comboWidget_ })
        w->installEventFilter(this);
    connect(linkButton_, &QSkinButton::clicked, this, &SearchRetFeedWidget::OnLinkButtonClicked);
    splitter_ = searchpane::Split(this, searchRetWidget_, searchDetailWidget_);
    connect(retList_, &QListWidget::currentItemChanged, this, &SearchRetFeedWidget::OnCurrentItemChanged);
    connect(retList_, &ScrollListWidget::sig_scrollStop, this, &SearchRetFeedWidget::OnListScrollStop);
    connect(retList_, &ScrollListWidget::sig_scrollEnd, this, &SearchRetFeedWidget::OnListScrollEnd);
    // The box names the group alone; the team is the window's.
    teamCombo_->showTeamName_ = false;
    barFont_ = AppFont(this).SetPointSize(10, true).SetBold(true).ToFont();
}

SearchRetFeedWidget::~SearchRetFeedWidget()
{
    // The view's destroyed signal must not reach this half-destroyed pane.
    delete detail_.data();
    waitCursor_.Restore();
    api_->CancelAllRequests();
    pictureApi_->CancelAllRequests();
}

FeedDetailView* SearchRetFeedWidget::DetailView() const
{
    return static_cast<FeedDetailView*>(detail_.data());
}

void SearchRetFeedWidget::SetTeamGroups(qint64 team, const QVector<feedgroups_info>& groups, qint64 group)
{
    if (groups.isEmpty())
        return;
    disconnect(teamCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &SearchRetFeedWidget::OnTeamComboChanged);
    teamCombo_->clear();
    for (const feedgroups_info& record : groups) {
        if (record.team != team)
            continue;
        const QString text = team == 0 || record.feedgroup != 0 ? record.groupname : tr("all group feed");
        teamCombo_->addItem(text, QVariant::fromValue(record));
        if (record.feedgroup == group)
            teamCombo_->setCurrentIndex(teamCombo_->count() - 1);
    }
    connect(teamCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SearchRetFeedWidget::OnTeamComboChanged);
}

void SearchRetFeedWidget::OnTeamComboChanged(int index)
{
    if (index == -1)
        return;
    SearchWidget* window = nullptr;
    for (QWidget* w = parentWidget(); w && !window; w = w->parentWidget())
        window = qobject_cast<SearchWidget*>(w);
    Search(window ? window->CurrentQuery() : QString());
}

feedgroups_info SearchRetFeedWidget::CurrentGroup() const
{
    if (teamCombo_->count() == 0)
        return feedgroups_info();
    return teamCombo_->currentData(Qt::UserRole).value<feedgroups_info>();
}

bool SearchRetFeedWidget::ParsePostNumber(const QString& text, qint64* number)
{
    if (!text.startsWith(QLatin1Char('#')))
        return false;
    const QString rest = text.mid(1);
    static const QRegularExpression other(QStringLiteral("[^(0-9)]"));
    if (rest.contains(other))
        return false;
    // 64 bits: post numbers above 2^31 exist.
    bool ok = false;
    const qint64 value = rest.toLongLong(&ok, 10);
    if (!ok)
        return false;
    *number = value;
    return true;
}

void SearchRetFeedWidget::Search(const QString& text)
{
    if (text.isEmpty()) {
        messageShown_ = false;
        OnClear();
        return;
    }
    if (text.size() == 1) {
        MsgBox::Information(this, appName(), tr("One character searches are not supported."), QMessageBox::Ok);
        return;
    }
    const feedgroups_info g = CurrentGroup();
    if (g.team == 0 || api_->PendingRequestCount() > 0)
        return;
    retList_->lastPageReached = false;
    bool sent = false;
    qint64 number = 0;
    if (ParsePostNumber(text, &number)) {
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
        arg.startFeed = 0;
        arg.query = text;
        arg.group = g.feedgroup;
        arg.user = 0;
        sent = api_->get_feed_search(arg, this, &SearchRetFeedWidget::_get_feed_search_finished_callback);
    }
    if (!sent)
        return;
    detailViewWidget_->update();
    messageShown_ = false;
    OnClear();
}

void SearchRetFeedWidget::CloseDetail()
{
    searchpane::CloseEmbedded(verticalLayout_3, detail_);
    detail_ = nullptr;
}

void SearchRetFeedWidget::OnClear()
{
    feedGroupInfoWidget_->hide();
    retList_->clear();
    CloseDetail();
    update();
}

void SearchRetFeedWidget::ShowMessageLater(const QString& text)
{
    message_ = text;
    messageShown_ = true;
    QTimer::singleShot(kClearDelayMs, this, &SearchRetFeedWidget::OnClear);
}

void SearchRetFeedWidget::_get_feed_search_finished_callback(void* self, get_feed_search_Ret* record)
{
    static_cast<SearchRetFeedWidget*>(self)->OnFeedSearchReply(*record);
}

void SearchRetFeedWidget::OnFeedSearchReply(const get_feed_search_Ret& record)
{
    waitCursor_.Restore();
    if (record.result != 0) {
        MsgBox::Information(this, appName(), tr("unknown error."), QMessageBox::Ok);
        return;
    }
    retList_->SetKeyword(record.arg.query);
    retList_->lastPageReached = false;
    if (record.feeds.isEmpty() && retList_->count() == 0) {
        ShowMessageLater(tr("No results were found."));
        return;
    }
    AppendResults(record);
    if (!record.feeds.isEmpty() && MainWindow::existingInstance())
        MainWindow::existingInstance()->GAnalyticsSendEvent(QStringLiteral("05_Search"), QStringLiteral("0501_Search"),
                                                    QStringLiteral("050103_Groupfeed_PC"));
}

void SearchRetFeedWidget::AppendResults(const get_feed_search_Ret& record)
{
    for (const feed_search_info& hit : record.feeds)
        retList_->addItem(new SearchRetFeedListItem(hit));
    if (record.arg.startFeed == 0 && retList_->count() > 0)
        retList_->setCurrentRow(0);
    if (record.feeds.size() < int(record.arg.pageSize))
        retList_->lastPageReached = true;
    retList_->StartVisibleRowsTimer();
}

void SearchRetFeedWidget::_get_feed_summary_finished_callback(void* self, get_feed_summary_Ret* record)
{
    static_cast<SearchRetFeedWidget*>(self)->OnFeedSummaryReply(*record, record->arg.feed);
}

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
        MsgBox::Information(this, appName(), tr("unknown error."), QMessageBox::Ok);
        return;
    }
    if (record.content.isEmpty()) {
        ShowMessageLater(tr("No results were found."));
        return;
    }
    retList_->SetKeyword(QStringLiteral("#%1").arg(feed));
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
    if (retList_->lastPageReached || retList_->Keyword().isEmpty() || retList_->count() == 0 || g.team == 0
        || api_->PendingRequestCount() > 0)
        return;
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
    if (!api_->get_feed_search(arg, this, &SearchRetFeedWidget::_get_feed_search_finished_callback))
        waitCursor_.Restore();
}

void SearchRetFeedWidget::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    searchpane::LoadVisiblePictures(picturePass(), first, last, retList_, pictureApi_,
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
    if (current == previous)
        return;
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = startTimer(kDetailDelayMs, Qt::CoarseTimer);
}

void SearchRetFeedWidget::timerEvent(QTimerEvent* event)
{
    if (timerId_ != 0 && event->timerId() == timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
        if (QListWidgetItem* item = retList_->currentItem())
            ShowFeedDetail(item);
    }
    QWidget::timerEvent(event);
}

void SearchRetFeedWidget::ShowFeedDetail(QListWidgetItem* item)
{
    const auto* row = dynamic_cast<const SearchRetFeedListItem*>(item);
    if (!row)
        return;
    if (row->feed == 0) {
        feedGroupInfoWidget_->hide();
        feedGroupInfoWidget_->update();
        CloseDetail();
        return;
    }
    CloseDetail();
    auto* view = new FeedDetailView(row->feed, detailViewWidget_);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->SetViewMode(1);
    view->setWindowFlags((view->windowFlags() & ~Qt::Window) | Qt::FramelessWindowHint);
    view->highlightText = retList_->Keyword();
    view->SetGroupName(row->groupname);
    connect(view, &QObject::destroyed, this, &SearchRetFeedWidget::OnDestroyedFeedDetailView);
    if (MainWindow* main = MainWindow::existingInstance()) {
        if (NotifyWidget* notify = main->GetNotifyWidget())
            connect(view, &FeedDetailView::sig_NotifyFeedRead, notify, &NotifyWidget::OnFeedRead);
    }
    connect(view, &FeedDetailView::sig_loadComplete, this, &SearchRetFeedWidget::OnFeedDetailViewComplete);
    detail_ = view;
    view->resize(detailViewWidget_->size());
    view->show();
    view->RequestFeed(true);
    verticalLayout_3->addWidget(view);
    feedGroupInfoWidget_->show();
}

void SearchRetFeedWidget::OnDestroyedFeedDetailView(QObject* object)
{
    if (object == detail_.data())
        detail_ = nullptr;
}

void SearchRetFeedWidget::OnFeedDetailViewComplete()
{
    feedGroupInfoWidget_->update();
}

void SearchRetFeedWidget::OnLinkButtonClicked()
{
    const QList<QListWidgetItem*> selected = retList_->selectedItems();
    if (selected.isEmpty())
        return;
    const auto* row = dynamic_cast<const SearchRetFeedListItem*>(selected.first());
    if (!row)
        return;
    HeadWidget* head = HeadWidget::instance();
    head->ShowFeedPage(row->feed, 0, false);
    head->CloseSearchWindow();
}

void SearchRetFeedWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        searchpane::SetInitialSizes(splitter_, width());
    }
    QWidget::showEvent(event);
}

void SearchRetFeedWidget::hideEvent(QHideEvent* event)
{
    waitCursor_.Restore();
    api_->CancelAllRequests();
    QWidget::hideEvent(event);
}

bool SearchRetFeedWidget::eventFilter(QObject* watched, QEvent* event)
{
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
    if (watched == feedGroupInfoWidget_) {
        if (detail_)
            PaintGroupBar();
        return true;
    }
    if (watched == linkButton_) {
        searchpane::PaintLinkButton(linkButton_, tr("Goto Feed"));
        return true;
    }
    if (watched == detailViewWidget_) {
        searchpane::PaintDetailArea(detailViewWidget_, api_->PendingRequestCount() > 0,
                                    messageShown_ ? message_ : tr("Search the word."));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

QString SearchRetFeedWidget::TeamTagText() const
{
    if (!detail_ || DetailView()->TeamId() == MainWindow::CurrentTeamId())
        return QString();
    return TeamPool::instance()->GetTeamName(quint64(DetailView()->TeamId())).trimmed();
}

void SearchRetFeedWidget::PaintGroupBar()
{
    QPainter painter(feedGroupInfoWidget_);
    const QRect r = feedGroupInfoWidget_->rect();
    painter.fillRect(r, Qt::white);
    QRect area(QPoint(r.left() + DpiScaled(15), r.top()),
               QPoint(linkButton_->geometry().left() - DpiScaled(15), r.bottom()));
    const QString group = DetailView()->GroupName();
    if (DetailView()->TeamId() == MainWindow::CurrentTeamId()) {
        DrawTextInRectWithFont(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, group, barFont_, Qt::black, true,
                               false);
    } else {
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

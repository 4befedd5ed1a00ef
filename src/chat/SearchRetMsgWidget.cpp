#include "chat/SearchRetMsgWidget.h"

#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "chat/MsgReadView.h"
#include "chat/RoomListDlg.h"
#include "chat/SearchPaneParts.h"
#include "chat/SearchRetMsgList.h"
#include "chat/SearchRetMsgListItem.h"
#include "chat/chat_start_param.h"
#include "chat/room_item_info.h"
#include "common/PaintHelpers.h"
#include "feed/AppFont.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSplitter>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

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

// "all" takes in the rooms the user has left, "active" only the others.
int searchType()
{
    UserConfig* settings = UserConfig::instance();
    return !settings || settings->GetShowExitRoom() ? 2 : 0;
}

RoomListDlg* roomList()
{
    return HeadWidget::instance()->GetRoomListDlg();
}

} // namespace

SearchRetMsgWidget::SearchRetMsgWidget(QWidget* parent)
    : QWidget(parent), api_(new Zentroapi(this)), pictureApi_(new Zentroapi(this))
{
    setObjectName(QStringLiteral("SearchRetMsgWidget"));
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
    retList_ = new SearchRetMsgList(searchRetWidget_);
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
    roomInfoWidget_ = new QWidget(searchDetailWidget_);
    roomInfoWidget_->setObjectName(QStringLiteral("roomInfoWidget_"));
    roomInfoWidget_->setFixedHeight(43);
    roomInfoWidget_->hide();
    auto* horizontalLayout_2 = new QHBoxLayout(roomInfoWidget_);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 5, -1, 5);
    horizontalLayout_2->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    linkButton_ = new QSkinButton(roomInfoWidget_);
    linkButton_->setObjectName(QStringLiteral("linkButton_"));
    linkButton_->setFixedSize(105, 30);
    horizontalLayout_2->addWidget(linkButton_);
    verticalLayout_2->addWidget(roomInfoWidget_);
    msgViewWidget_ = new QWidget(searchDetailWidget_);
    msgViewWidget_->setObjectName(QStringLiteral("msgViewWidget_"));
    verticalLayout_3 = new QVBoxLayout(msgViewWidget_);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addWidget(msgViewWidget_, 1);
    horizontalLayout->addWidget(searchDetailWidget_);

    connect(linkButton_, &QSkinButton::clicked, this, &SearchRetMsgWidget::OnLinkButtonClicked);
    connect(retList_, &QListWidget::currentItemChanged, this, &SearchRetMsgWidget::OnCurrentItemChanged);
    connect(retList_, &ScrollListWidget::sig_scrollStop, this, &SearchRetMsgWidget::OnListScrollStop);
    connect(retList_, &ScrollListWidget::sig_scrollEnd, this, &SearchRetMsgWidget::OnListScrollEnd);
    for (QWidget* w : { roomInfoWidget_, static_cast<QWidget*>(linkButton_), msgViewWidget_ })
        w->installEventFilter(this);
    splitter_ = searchpane::Split(this, searchRetWidget_, searchDetailWidget_);
    roomBarFont_ = AppFont(this).SetPointSize(10, true).SetBold(true).ToFont();
}

SearchRetMsgWidget::~SearchRetMsgWidget()
{
    // The view's destroyed signal must not reach this half-destroyed pane.
    delete detail_.data();
    waitCursor_.Restore();
    api_->CancelAllRequests();
    pictureApi_->CancelAllRequests();
}

MsgReadView* SearchRetMsgWidget::DetailView() const
{
    return static_cast<MsgReadView*>(detail_.data());
}

void SearchRetMsgWidget::SetTeam(qint64 team)
{
    team_ = team;
}

bool SearchRetMsgWidget::SendSearch(const QString& query, qint64 start)
{
    get_message_search_Arg arg;
    arg.team = team_;
    arg.pageSize = kPageSize;
    arg.start = start;
    arg.query = query;
    arg.type = searchType();
    arg.room = 0;
    arg.user = 0;
    return api_->get_message_search(arg, this, &SearchRetMsgWidget::_get_message_search_finished_callback);
}

void SearchRetMsgWidget::Search(const QString& text)
{
    if (text.isEmpty()) {
        noResults_ = false;
        OnClear();
        return;
    }
    if (text.size() == 1) {
        MsgBox::Information(this, appName(), tr("One character searches are not supported."), QMessageBox::Ok);
        return;
    }
    if (team_ == 0 || api_->PendingRequestCount() > 0)
        return;
    noResults_ = false;
    OnClear();
    retList_->lastPageReached = false;
    if (SendSearch(text, 0))
        msgViewWidget_->update();
}

void SearchRetMsgWidget::CloseDetail()
{
    searchpane::CloseEmbedded(verticalLayout_3, detail_);
    detail_ = nullptr;
}

void SearchRetMsgWidget::OnClear()
{
    roomInfoWidget_->hide();
    retList_->clear();
    CloseDetail();
    update();
}

void SearchRetMsgWidget::_get_message_search_finished_callback(void* self, get_message_search_Ret* record)
{
    static_cast<SearchRetMsgWidget*>(self)->OnSearchReply(*record);
}

void SearchRetMsgWidget::OnSearchReply(const get_message_search_Ret& record)
{
    waitCursor_.Restore();
    if (record.result != 0) {
        MsgBox::Information(this, appName(), tr("unknown error."), QMessageBox::Ok);
        return;
    }
    retList_->SetKeyword(record.arg.query);
    retList_->lastPageReached = false;
    if (record.msgs.isEmpty() && retList_->count() == 0) {
        noResults_ = true;
        QTimer::singleShot(kClearDelayMs, this, &SearchRetMsgWidget::OnClear);
        return;
    }
    for (const msg_search_info& hit : record.msgs)
        retList_->addItem(new SearchRetMsgListItem(hit));
    if (record.arg.start == 0 && retList_->count() > 0)
        retList_->setCurrentRow(0);
    if (record.msgs.size() < record.arg.pageSize)
        retList_->lastPageReached = true;
    retList_->StartVisibleRowsTimer();
}

void SearchRetMsgWidget::OnListScrollEnd()
{
    if (retList_->lastPageReached || retList_->Keyword().isEmpty() || retList_->count() == 0 || team_ == 0
        || api_->PendingRequestCount() > 0)
        return;
    const SearchRetMsgListItem* last = SearchRetMsgListItem::From(retList_->item(retList_->count() - 1));
    if (!last)
        return;
    waitCursor_.Set();
    if (!SendSearch(retList_->Keyword(), last->msg))
        waitCursor_.Restore();
}

void SearchRetMsgWidget::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    searchpane::LoadVisiblePictures(picturePass(), first, last, retList_, pictureApi_,
                                    [](QListWidgetItem* item, qint64* team, qint64* user) {
                                        const SearchRetMsgListItem* row = SearchRetMsgListItem::From(item);
                                        if (!row)
                                            return false;
                                        *team = row->team;
                                        *user = row->user;
                                        return true;
                                    });
}

void SearchRetMsgWidget::OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (current == previous)
        return;
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = startTimer(kDetailDelayMs, Qt::CoarseTimer);
}

void SearchRetMsgWidget::timerEvent(QTimerEvent* event)
{
    if (timerId_ != 0 && event->timerId() == timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
        if (QListWidgetItem* item = retList_->currentItem())
            ShowMsgDetail(item);
    }
    QWidget::timerEvent(event);
}

void SearchRetMsgWidget::ShowMsgDetail(QListWidgetItem* item)
{
    const SearchRetMsgListItem* row = SearchRetMsgListItem::From(item);
    if (!row)
        return;
    if (row->room == 0) {
        roomInfoWidget_->hide();
        roomInfoWidget_->update();
        CloseDetail();
        return;
    }
    RoomListDlg* rooms = roomList();
    const room_item_info* room = rooms ? rooms->FindRoomItem(row->room) : nullptr;
    if (!room)
        return;
    CloseDetail();
    auto* view = new MsgReadView(msgViewWidget_);
    connect(view, &QObject::destroyed, this, &SearchRetMsgWidget::OnDestroyedRoomSearch);
    verticalLayout_3->addWidget(view);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->SetRoomAndMessage(*room, row->msg);
    view->SetHighlightText(retList_->Keyword());
    detail_ = view;
    view->show();
    view->ApplyScrollBarStyle();
    roomInfoWidget_->show();
    roomInfoWidget_->update();
}

void SearchRetMsgWidget::OnDestroyedRoomSearch(QObject* object)
{
    if (object == detail_.data())
        detail_ = nullptr;
}

void SearchRetMsgWidget::OnLinkButtonClicked()
{
    const QList<QListWidgetItem*> selected = retList_->selectedItems();
    if (selected.isEmpty())
        return;
    const SearchRetMsgListItem* row = SearchRetMsgListItem::From(selected.first());
    RoomListDlg* rooms = roomList();
    const room_item_info* room = row && rooms ? rooms->FindRoomItem(row->room) : nullptr;
    if (!room)
        return;
    // The row may go with the list when the window closes: copy what is sent.
    const qint64 team = row->team;
    const qint64 id = row->room;
    const QVector<qint64> users = room->users;
    rooms->StartChatting(team, id, users, chat_start_param());
    HeadWidget::instance()->CloseSearchWindow();
}

void SearchRetMsgWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        searchpane::SetInitialSizes(splitter_, width());
    }
    QWidget::showEvent(event);
}

void SearchRetMsgWidget::hideEvent(QHideEvent* event)
{
    waitCursor_.Restore();
    api_->CancelAllRequests();
    QWidget::hideEvent(event);
}

bool SearchRetMsgWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    if (watched == roomInfoWidget_) {
        if (detail_)
            PaintRoomBar();
        return true;
    }
    if (watched == linkButton_) {
        searchpane::PaintLinkButton(linkButton_, tr("Goto Chat"));
        return true;
    }
    if (watched == msgViewWidget_) {
        searchpane::PaintDetailArea(msgViewWidget_, api_->PendingRequestCount() > 0,
                                    noResults_ ? tr("No results were found.") : tr("Search the word."));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void SearchRetMsgWidget::PaintRoomBar()
{
    QPainter painter(roomInfoWidget_);
    const QRect r = roomInfoWidget_->rect();
    painter.fillRect(r, Qt::white);
    const int s15 = DpiScaled(15);
    const QRect area = r.adjusted(s15, 0, -DpiScaled(linkButton_->width() + 3 * s15), 0);
    DrawTextInRectWithFont(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, DetailView()->RoomTitle(), roomBarFont_,
                           Qt::black, true, false);
    painter.setPen(QColor(217, 217, 217));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

#include "chat/SearchRetMsgWidget.h"

#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "chat/MsgReadView.h"
#include "chat/RoomListDlg.h"
#include "chat/SearchRetMsgList.h"
#include "chat/SearchRetMsgListItem.h"
#include "chat/chat_start_param.h"
#include "chat/room_item_info.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Not shared with the feed pane.
SearchRetPane::PicturePass& picturePass()
{
    static SearchRetPane::PicturePass pass;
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
    return Header()->GetRoomListDlg();
}

} // namespace

SearchRetMsgWidget::SearchRetMsgWidget(QWidget* parent)
    : SearchRetPane("roomInfoWidget_", "msgViewWidget_", parent)
{
    setObjectName(QStringLiteral("SearchRetMsgWidget"));
    auto* searchRetWidget = new QWidget(this);
    searchRetWidget->setObjectName(QStringLiteral("searchRetWidget_"));
    searchRetWidget->setMinimumWidth(250);
    auto* verticalLayout = new QVBoxLayout(searchRetWidget);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    retList_ = new SearchRetMsgList(searchRetWidget);
    StyleHits(retList_);
    verticalLayout->addWidget(retList_);
    Split(searchRetWidget);

    connect(LinkButton(), &QSkinButton::clicked, this, &SearchRetMsgWidget::OnLinkButtonClicked);
    connect(retList_, &QListWidget::currentItemChanged, this, &SearchRetMsgWidget::OnCurrentItemChanged);
    connect(retList_, &ScrollListWidget::sig_scrollStop, this, &SearchRetMsgWidget::OnListScrollStop);
    connect(retList_, &ScrollListWidget::sig_scrollEnd, this, &SearchRetMsgWidget::OnListScrollEnd);
}

QListWidget* SearchRetMsgWidget::Hits() const
{
    return retList_;
}

MsgReadView* SearchRetMsgWidget::DetailView() const
{
    return static_cast<MsgReadView*>(EmbeddedView());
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
        Inform(tr("One character searches are not supported."));
        return;
    }
    if (team_ == 0 || api_->PendingRequestCount() > 0)
        return;
    noResults_ = false;
    OnClear();
    retList_->lastPageReached = false;
    if (SendSearch(text, 0))
        DetailArea()->update();
}

void SearchRetMsgWidget::OnClear()
{
    Bar()->hide();
    retList_->clear();
    CloseEmbedded();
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
        Inform(tr("unknown error."));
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
    LoadVisiblePictures(picturePass(), first, last,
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
    RestartDetailTimer(current, previous);
}

void SearchRetMsgWidget::ShowDetail(QListWidgetItem* item)
{
    const SearchRetMsgListItem* row = SearchRetMsgListItem::From(item);
    if (!row)
        return;
    if (row->room == 0) {
        Bar()->hide();
        Bar()->update();
        CloseEmbedded();
        return;
    }
    RoomListDlg* rooms = roomList();
    const room_item_info* room = rooms ? rooms->FindRoomItem(row->room) : nullptr;
    if (!room)
        return;
    CloseEmbedded();
    auto* view = new MsgReadView(DetailArea());
    Embed(view);
    DetailLayout()->addWidget(view);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->SetRoomAndMessage(*room, row->msg);
    view->SetHighlightText(retList_->Keyword());
    view->show();
    view->ApplyScrollBarStyle();
    Bar()->show();
    Bar()->update();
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
    Header()->CloseSearchWindow();
}

bool SearchRetMsgWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    if (watched == Bar()) {
        if (DetailView())
            PaintRoomBar();
        return true;
    }
    if (watched == LinkButton()) {
        PaintLinkButton(tr("Goto Chat"));
        return true;
    }
    if (watched == DetailArea()) {
        PaintDetailArea(noResults_ ? tr("No results were found.") : tr("Search the word."));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void SearchRetMsgWidget::PaintRoomBar()
{
    QPainter painter(Bar());
    const QRect r = Bar()->rect();
    painter.fillRect(r, Qt::white);
    const int s15 = DpiScaled(15);
    const QRect area = r.adjusted(s15, 0, -DpiScaled(LinkButton()->width() + 3 * s15), 0);
    DrawTextInRectWithFont(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, DetailView()->RoomTitle(), barFont_,
                           Qt::black, true, false);
    painter.setPen(QColor(217, 217, 217));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

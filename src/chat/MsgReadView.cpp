#include "chat/MsgReadView.h"

#include "api/Zentroapi.h"
#include "chat/MsgButton.h"
#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/MsgPageMerger.h"
#include "chat/room_item_info.h"
#include "common/DateTexts.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "widgets/PixPool.h"
#include "widgets/RoomMembersText.h"

#include <QVBoxLayout>

namespace {

constexpr int kOlder = 1;
constexpr int kNewer = 2;
const char* const kPastText = QT_TRANSLATE_NOOP("MsgReadView", "MoreView past");
const char* const kRecentText = QT_TRANSLATE_NOOP("MsgReadView", "MoreView recent");

msg_info dateRow(const QDate& date)
{
    msg_info row;
    row.type = MsgKind::DateLine;
    row.content = MsgPageMerger::DateText(date);
    return row;
}

QDate dateOf(const msg_info* message)
{
    return message && message->created != 0 ? MsgPageMerger::LocalDate(message->created) : QDate();
}

} // namespace

MsgReadView::MsgReadView(QWidget* parent) : QWidget(parent), api_(new Zentroapi(this))
{
    setObjectName(QStringLiteral("MsgReadView"));
    resize(400, 400);
    setMinimumSize(300, 300);
    widgetLayout_ = new QVBoxLayout(this);
    widgetLayout_->setObjectName(QStringLiteral("widgetLayout_"));
    widgetLayout_->setSpacing(0);
    widgetLayout_->setContentsMargins(0, 0, 0, 0);
    msgList_ = new MsgListView(this);
    msgList_->setObjectName(QStringLiteral("msgList_"));
    msgList_->setMinimumSize(0, 0);
    msgList_->setMouseTracking(true);
    msgList_->setFrameShape(QFrame::NoFrame);
    msgList_->setFrameShadow(QFrame::Plain);
    msgList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgList_->setSelectionMode(QAbstractItemView::MultiSelection);
    msgList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    widgetLayout_->addWidget(msgList_);
    msgList_->SetAnswerDisabled(true);
    // Its profiles, votes, posts and deleted votes open and refresh as a
    // chat window's do.
    msgList_->ShowThroughHeader();
}

MsgReadView::~MsgReadView()
{
    msgList_->CloseImageViewer();
}

MsgButton* MsgReadView::PastButton() const
{
    return pastButton_.data();
}

MsgButton* MsgReadView::RecentButton() const
{
    return recentButton_.data();
}

void MsgReadView::SetRoomAndMessage(const room_item_info& room, qint64 msg)
{
    room_ = room;
    foundMsg_ = msg;
}

void MsgReadView::SetHighlightText(const QString& text)
{
    msgList_->SetHighlightText(text);
}

void MsgReadView::ApplyScrollBarStyle()
{
    SetScrollBarStyle(msgList_);
}

QString MsgReadView::RoomTitle() const
{
    return !room_.name.isEmpty() ? room_.name : RoomMembersText(room_, const_cast<MsgReadView*>(this));
}

void MsgReadView::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        Load();
    }
    QWidget::showEvent(event);
}

void MsgReadView::Load()
{
    if (room_.team == 0 || room_.room == 0 || foundMsg_ == 0)
        return;
    WriteTraceLog(1, QStringLiteral("MsgReadView::Load"), "[room:%lld, msg:%lld]", room_.room, foundMsg_);
    msgList_->SetRoomTitle(RoomMembersText(room_, this));
    RequestPage(kFirstPageSize, kOlder, foundMsg_, false);
}

void MsgReadView::RequestPage(int count, int direction, qint64 anchor, bool paging)
{
    get_messages_Arg arg;
    arg.room = room_.room;
    arg.pageSize = count;
    arg.direction = direction;
    arg.startMsg = anchor;
    arg.team = room_.team;
    api_->get_messages(
        arg, this, paging ? &MsgReadView::_paging_finished_callback : &MsgReadView::_load_finished_callback);
}

void MsgReadView::_load_finished_callback(void* self, get_messages_Ret* record)
{
    auto* view = static_cast<MsgReadView*>(self);
    if (record->result != 0)
        return;
    if (record->arg.direction == kOlder) {
        view->PrependOlder(record->msgs);
        view->CacheThumbnails(record->msgs);
        if (record->msgs.size() == kFirstPageSize)
            view->AddPastButton();
        // From one below the found message, so that it leads the newer page.
        view->RequestPage(kFirstPageSize, kNewer, view->foundMsg_ - 1, false);
        return;
    }
    view->AppendNewer(record->msgs);
    view->CacheThumbnails(record->msgs);
    if (record->msgs.size() == kFirstPageSize)
        view->AddRecentButton();
    const QModelIndex found = view->msgList_->Model()->IndexOfMessage(view->foundMsg_);
    if (found.isValid())
        view->msgList_->scrollTo(found, QAbstractItemView::PositionAtCenter);
}

void MsgReadView::OnPastButtonClicked()
{
    if (const msg_info* top = msgList_->Model()->FirstMessage(false))
        RequestPage(kPageSize, kOlder, top->msg, true);
}

void MsgReadView::OnRecentButtonClicked()
{
    if (const msg_info* bottom = msgList_->Model()->LastMessage(false))
        RequestPage(kPageSize, kNewer, bottom->msg, true);
}

void MsgReadView::_paging_finished_callback(void* self, get_messages_Ret* record)
{
    auto* view = static_cast<MsgReadView*>(self);
    if (record->result != 0)
        return;
    const QVector<msg_info>& page = record->msgs;
    const bool older = record->arg.direction == kOlder;
    if (page.isEmpty()) {
        if (older)
            view->RemovePastButton();
        else
            view->RemoveRecentButton();
        return;
    }
    view->CacheThumbnails(page);
    if (!older) {
        view->RemoveRecentButton();
        view->AppendNewer(page);
        return;
    }
    MsgListModel* model = view->msgList_->Model();
    const bool hadRecent = !view->recentButton_.isNull();
    view->RemoveRecentButton();
    view->RemovePastButton();
    // The page brings the top date again.
    const msg_info* top = model->MessageAtRow(0);
    if (top && top->type == MsgKind::DateLine && top->msg == 0)
        model->RemoveRowAt(0);
    view->PrependOlder(page);
    if (hadRecent)
        view->AddRecentButton();
}

bool MsgReadView::IsListed(const msg_info& message) const
{
    return message.msg != 0 && msgList_->Model()->FindMessage(message.msg) != nullptr;
}

void MsgReadView::InsertRow(int row, const msg_info& message)
{
    MsgListModel* model = msgList_->Model();
    model->InsertMessage(row, message);
    msgList_->setBatchSize(qMax(1, model->rowCount()));
}

void MsgReadView::PrependOlder(const QVector<msg_info>& page)
{
    if (page.isEmpty())
        return;
    MsgListModel* model = msgList_->Model();
    QDate previous = dateOf(model->FirstMessage(false));
    int inserted = 0;
    // Newest first: each row goes on top of the one before.
    for (const msg_info& m : page) {
        if (IsListed(m))
            continue;
        const QDate date = dateOf(&m);
        if (previous.isValid() && !IsSameDate(previous, date)) {
            InsertRow(0, dateRow(previous));
            ++inserted;
        }
        previous = date;
        InsertRow(0, m);
        ++inserted;
    }
    // The date of the oldest row now shown, which is the page's last unless
    // the page only repeated listed rows.
    const msg_info* oldest = model->MessageAtRow(0);
    const QDate oldestDate = oldest && oldest->type != MsgKind::DateLine ? dateOf(oldest) : QDate();
    if (oldestDate.isValid() && !MsgPageMerger::DateText(oldestDate).isEmpty())
        InsertRow(0, dateRow(oldestDate));
    else
        --inserted; // no date row on top
    if (page.size() < kPageSize) {
        inserted += 1;
    } else {
        AddPastButton();
        inserted += 2;
    }
    const QModelIndex former = model->index(qMin(inserted, model->rowCount() - 1), 0);
    if (former.isValid())
        msgList_->scrollTo(former, QAbstractItemView::PositionAtTop);
}

void MsgReadView::AppendNewer(const QVector<msg_info>& page)
{
    if (page.isEmpty())
        return;
    MsgListModel* model = msgList_->Model();
    const msg_info* last = model->LastMessage(true);
    const bool wasEmpty = last == nullptr;
    QDate previous = dateOf(last);
    QDate first;
    // Oldest first.
    for (const msg_info& m : page) {
        if (IsListed(m))
            continue;
        const QDate date = dateOf(&m);
        if (!first.isValid())
            first = date;
        if (previous.isValid() && !IsSameDate(previous, date))
            InsertRow(-1, dateRow(date));
        previous = date;
        InsertRow(-1, m);
    }
    if (wasEmpty && first.isValid())
        InsertRow(0, dateRow(first));
    if (page.size() >= kPageSize)
        AddRecentButton();
}

void MsgReadView::CacheThumbnails(const QVector<msg_info>& page)
{
    PixPool* pool = PixPool::Instance();
    for (const msg_info& m : page) {
        if (m.type != MsgKind::File)
            continue;
        const QString address = PixPool::ImageUrl(m.file.thumbnail.host, m.file.thumbnail.path, 500);
        if (address.isEmpty())
            continue;
        const QPixmap pixmap = pool->GetPixmap(address, false);
        if (!pixmap.isNull())
            msgList_->CacheThumbnail(m.file.id, pixmap);
    }
}

MsgButton* MsgReadView::AddPagingButton(const QString& text, bool bottomLineOnly, int row)
{
    if (text.isEmpty())
        return nullptr;
    msg_info paging;
    paging.type = MsgKind::PagingButton;
    paging.content = text;
    MsgListModel* model = msgList_->Model();
    const QModelIndex index = model->InsertMessage(row, paging);
    if (!index.isValid())
        return nullptr;
    auto* button = new MsgButton(msgList_);
    button->SetBottomLineOnly(bottomLineOnly);
    button->SetIcon(QStringLiteral(":/Zentro/image/PrevIcon.png"));
    button->SetBackgroundColor(QColor(246, 245, 239));
    button->SetTextColor(QColor(101, 109, 122));
    button->setText(text);
    button->setMinimumHeight(30);
    button->setMaximumHeight(30);
    msgList_->setIndexWidget(index, button);
    msgList_->setBatchSize(qMax(1, model->rowCount()));
    return button;
}

void MsgReadView::AddPastButton()
{
    pastButton_ = AddPagingButton(tr(kPastText), true, 0);
    if (pastButton_)
        connect(pastButton_, &QPushButton::clicked, this, &MsgReadView::OnPastButtonClicked);
}

void MsgReadView::AddRecentButton()
{
    recentButton_ = AddPagingButton(tr(kRecentText), false, -1);
    if (recentButton_)
        connect(recentButton_, &QPushButton::clicked, this, &MsgReadView::OnRecentButtonClicked);
}

void MsgReadView::RemovePastButton()
{
    RemovePagingRow(0, tr(kPastText), pastButton_, &MsgReadView::OnPastButtonClicked);
}

void MsgReadView::RemoveRecentButton()
{
    RemovePagingRow(msgList_->Model()->rowCount() - 1, tr(kRecentText), recentButton_,
                    &MsgReadView::OnRecentButtonClicked);
}

void MsgReadView::RemovePagingRow(int row, const QString& text, QPointer<MsgButton>& button,
                                  void (MsgReadView::*slot)())
{
    MsgListModel* model = msgList_->Model();
    const msg_info* m = model->MessageAtRow(row);
    if (!m || m->type != MsgKind::PagingButton || m->content != text)
        return;
    const QModelIndex index = model->index(row, 0);
    QWidget* widget = msgList_->indexWidget(index);
    if (widget && button && widget != button)
        return;
    msgList_->setIndexWidget(index, nullptr);
    model->RemoveRowAt(row);
    if (button) {
        disconnect(button, &QPushButton::clicked, this, slot);
        delete button.data();
    }
    button = nullptr;
}

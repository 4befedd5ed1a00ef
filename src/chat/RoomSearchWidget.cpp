/*
 * Searches one room's messages and shows the hits beside the context of the selected one. A search
 * from the field clears the old results and asks for the first page; the reply callback fills the
 * list, and scrolling to its end asks for the next page, starting from the last hit. Selecting a
 * hit starts a timer, whose end replaces the context view. One api object carries the requests:
 * its pending count keeps a second one from starting, and clearing the results cancels what is
 * still loading. Without a room nothing is searched.
 */
#include "chat/RoomSearchWidget.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "chat/MsgReadView.h"
#include "chat/SearchRetMsgList.h"
#include "chat/SearchRetMsgListItem.h"
#include "common/PaintHelpers.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"
#include "widgets/PickerPopups.h"
#include "widgets/QSkinButton.h"
#include "widgets/RoomMembersText.h"
#include "widgets/SearchEdit.h"
#include "widgets/SplitterPaneFit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QSplitter>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

// Shared by every room search window: a modal message box inside one search
// must not start another.
bool searchRunning = false;

const QColor kLineColour(217, 217, 217);

// The title of the message boxes; Qt's own application name stands in while there is no AppConfig.
QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// The button holds its words as they are painted (eventFilter), with a
// margin each side, never narrower than its design.
void fitTotalButton(QPushButton* button)
{
    // The wide rectangle keeps the measured text from being limited by the button's present width.
    // At scale 1 a text 90 wide gives 90 + 20 = 110, while one 60 wide gives 80 and so stays at
    // 100.
    const int text = TextBoundingRectBySize(9, false, QRect(0, 0, 10000, button->height()), Qt::AlignCenter,
                                            button->text())
                         .width();
    button->setFixedWidth(qMax(DpiScaled(100), text + 2 * DpiScaled(10)));
}

} // namespace

void AddEscapeShortcut(QWidget* widget)
{
    if (!widget)
        return;
    // The shortcut's context includes the children, so Escape also works while the focus is in a
    // field or list inside the widget.
    QObject::connect(AddKeyAction(widget, QKeySequence(Qt::Key_Escape), Qt::WidgetWithChildrenShortcut),
                     &QAction::triggered, widget, &QWidget::close);
}

RoomSearchWidget::RoomSearchWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(this))
{
    BuildForm();
    // These three widgets are painted by eventFilter, so the filters can go in only after
    // BuildForm has made them.
    inputWidget_->installEventFilter(this);
    retWidget_->installEventFilter(this);
    totalButton_->installEventFilter(this);
    setFocusProxy(searchEdit_);
    searchEdit_->guideText = tr("Msgs search");
    connect(totalButton_, &QPushButton::clicked, this, &RoomSearchWidget::OnTotalSearchButtonClicked);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &RoomSearchWidget::OnSearchButtonClicked);
    // The field's delete button takes the same way as Return: if the field is empty by then, the
    // search just clears the results.
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &RoomSearchWidget::OnSearchButtonClicked);
    connect(retList_, &QListWidget::currentItemChanged, this, &RoomSearchWidget::OnCurrentItemChanged);
    connect(retList_, &ScrollListWidget::sig_scrollEnd, this, &RoomSearchWidget::OnSearchRoomListScrollEnd);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &RoomSearchWidget::OnLanguageChanged);
    ScaleWidgetTreeForDpi(this);
    // Comes after the scaling of the tree, because the width set here is already in scaled pixels
    // and the measuring uses the button's height.
    fitTotalButton(totalButton_);
    FitWindowToScreenWhenShown(this);
}

RoomSearchWidget::~RoomSearchWidget()
{
    // The context views tell this window of their end: they go while it is
    // still whole.
    delete splitter_;
}

void RoomSearchWidget::BuildForm()
{
    setObjectName(QStringLiteral("RoomSearchWidget"));
    // Lower where the screen has less room: the lists give way.
    resize(750, 600);
    setMinimumSize(750, 400);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    inputWidget_ = new QWidget(this);
    inputWidget_->setObjectName(QStringLiteral("inputWidget_"));
    inputWidget_->setFixedHeight(50);
    // The selector is the object name set above, which keeps the background off the child widgets;
    // the two must be changed together.
    inputWidget_->setStyleSheet(
        QStringLiteral("QWidget#inputWidget_{ background-color: rgb(255, 255, 255); }"));
    horizontalLayout_3 = new QHBoxLayout(inputWidget_);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(10);
    horizontalLayout_3->setContentsMargins(10, 0, 10, 0);
    searchEdit_ = new SearchEdit(inputWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedSize(270, 30);
    searchEdit_->setFrame(false);
    horizontalLayout_3->addWidget(searchEdit_);
    horizontalLayout_3->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    customButton_ = new QSkinButton(inputWidget_);
    customButton_->setObjectName(QStringLiteral("customButton_"));
    customButton_->setFixedSize(140, 30);
    customButton_->hide();
    horizontalLayout_3->addWidget(customButton_);
    totalButton_ = new QSkinButton(inputWidget_);
    totalButton_->setObjectName(QStringLiteral("totalButton_"));
    totalButton_->setFixedSize(100, 30);
    totalButton_->setText(tr("Global Search"));
    horizontalLayout_3->addWidget(totalButton_);
    verticalLayout->addWidget(inputWidget_);

    retWidget_ = new QWidget(this);
    retWidget_->setObjectName(QStringLiteral("retWidget_"));
    retWidget_->setStyleSheet(QStringLiteral("QWidget#retWidget_{ background-color: rgb(255, 255, 255); }"));
    horizontalLayout = new QHBoxLayout(retWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(retWidget_);

    splitter_ = new QSplitter(Qt::Horizontal, retWidget_);
    SplitterPaneFit::Apply(splitter_);
    splitter_->setObjectName(QStringLiteral("splitter"));
    // Neither pane can be dragged shut, so the minimum widths of 200 and 320 hold while the user
    // moves the handle.
    splitter_->setChildrenCollapsible(false);
    searchRetWidget_ = new QWidget(splitter_);
    searchRetWidget_->setObjectName(QStringLiteral("searchRetWidget_"));
    searchRetWidget_->setMinimumWidth(200);
    verticalLayout_2 = new QVBoxLayout(searchRetWidget_);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    retList_ = new SearchRetMsgList(searchRetWidget_);
    retList_->setObjectName(QStringLiteral("retList_"));
    retList_->setFrameShape(QFrame::NoFrame);
    retList_->setFrameShadow(QFrame::Plain);
    retList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    retList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalLayout_2->addWidget(retList_);
    searchDetailWidget_ = new QWidget(splitter_);
    searchDetailWidget_->setObjectName(QStringLiteral("searchDetailWidget_"));
    searchDetailWidget_->setMinimumWidth(320);
    searchDetailLayout_ = new QVBoxLayout(searchDetailWidget_);
    searchDetailLayout_->setObjectName(QStringLiteral("searchDetailLayout_"));
    searchDetailLayout_->setSpacing(0);
    searchDetailLayout_->setContentsMargins(0, 0, 0, 0);
    // The hits go left and the context right; showEvent gives the first widths in this order.
    splitter_->addWidget(searchRetWidget_);
    splitter_->addWidget(searchDetailWidget_);
    horizontalLayout->addWidget(splitter_);
    // Stays hidden until a reply brings hits, so that the hint painted on retWidget_ can be seen.
    splitter_->hide();

    setTabOrder(searchEdit_, totalButton_);
    setTabOrder(totalButton_, retList_);
}

MsgReadView* RoomSearchWidget::Detail() const
{
    return detail_.data();
}

// The window title is made at the first show and on a language change, not here, so the room
// should be set before the window is shown.
void RoomSearchWidget::SetRoom(const room_item_info* room)
{
    hasRoom_ = room != nullptr;
    room_ = room ? *room : room_item_info();
}

void RoomSearchWidget::OnSearchButtonClicked()
{
    // Covers only the call itself, including the event loop of a message box in it. A request
    // still waiting for its reply is caught by the pending count in Search.
    if (searchRunning)
        return;
    searchRunning = true;
    Search(searchEdit_->text().trimmed());
    searchRunning = false;
}

void RoomSearchWidget::Search(const QString& text)
{
    if (!hasRoom_)
        return;
    // Checked ahead of the pending count, so emptying the field also cancels a search that is
    // still loading.
    if (text.isEmpty()) {
        ResetResults(0);
        return;
    }
    // The results already shown stay as they are: with " a " the trimmed text has one character,
    // the message appears and nothing is cleared.
    if (text.size() == 1) {
        MsgBox::Information(this, applicationName(), tr("One character searches are not supported."),
                            QMessageBox::Ok);
        return;
    }
    // A new query is dropped, not queued, while a first or further page is loading.
    if (api_->PendingRequestCount() > 0)
        return;
    ResetResults(0);
    retList_->lastPageReached = false;
    SendSearch(0, text);
}

// Asks for one page of hits. A start of 0 means the first page; further pages pass the message id
// of the last listed hit. The result tells the caller whether the request went out.
bool RoomSearchWidget::SendSearch(qint64 start, const QString& query)
{
    // The query is the user's own: only its length is logged.
    WriteTraceLog(1, QStringLiteral("RoomSearchWidget::SendSearch"), "[room:%lld, start:%lld, length:%d]",
                  room_.room, start, int(query.size()));
    get_message_search_Arg arg;
    arg.team = room_.team;
    arg.pageSize = kPageSize;
    arg.start = start;
    arg.query = query;
    arg.room = room_.room;
    return api_->get_message_search(arg, this, &RoomSearchWidget::_get_message_search_finished_callback);
}

void RoomSearchWidget::ResetResults(int state)
{
    // A further page still loading belongs to the results cleared here.
    if (api_->PendingRequestCount() > 0)
        api_->CancelAllRequests();
    waitCursor_.Restore();
    // Set before the repaint at the end, which paints the hint for this state at once.
    emptyState_ = state;
    splitter_->hide();
    // Clearing can change the current item and so start the detail timer; timerEvent then finds no
    // current item and opens nothing.
    retList_->clear();
    CloseDetail();
    retWidget_->repaint();
}

void RoomSearchWidget::_get_message_search_finished_callback(void* self, get_message_search_Ret* record)
{
    auto* window = static_cast<RoomSearchWidget*>(self);
    // The cursor goes back to normal first, so that the error message below does not come up under
    // a wait cursor.
    if (window->waitCursor_.IsActive())
        window->waitCursor_.Restore();
    if (record->result != 0) {
        MsgBox::Information(window, applicationName(), tr("unknown error."), QMessageBox::Ok);
        return;
    }
    SearchRetMsgList* list = window->retList_;
    // Only an empty first page means "no results". An empty further page finds hits in the list,
    // leaves them there and marks the last page below.
    if (record->msgs.isEmpty() && list->count() == 0) {
        window->ResetResults(1);
        return;
    }
    if (window->splitter_->isHidden())
        window->splitter_->show();
    // The keyword comes from the request, not from the field, which the user may have edited
    // since. Further pages and the highlighting in the context view use it.
    list->SetKeyword(record->arg.query);
    list->lastPageReached = false;
    for (const msg_search_info& hit : qAsConst(record->msgs))
        list->addItem(new SearchRetMsgListItem(hit));
    // Only the first page selects a hit, which starts the detail timer; a further page leaves the
    // user's selection alone.
    if (record->arg.start == 0 && list->count() > 0)
        list->setCurrentRow(0);
    // A short page is the last one: 7 hits of 20 end the paging. If exactly 20 exist, one more
    // request brings an empty page, and that ends it.
    if (record->msgs.size() < record->arg.pageSize)
        list->lastPageReached = true;
}

void RoomSearchWidget::OnSearchRoomListScrollEnd()
{
    if (retList_->lastPageReached || retList_->Keyword().isEmpty() || retList_->count() == 0)
        return;
    if (api_->PendingRequestCount() > 0)
        return;
    const auto* last = SearchRetMsgListItem::From(retList_->item(retList_->count() - 1));
    if (!last)
        return;
    // Set before sending, so that the callback finds it active and restores it; if the request
    // does not go out, it is restored here.
    waitCursor_.Set();
    if (!SendSearch(last->msg, retList_->Keyword()))
        waitCursor_.Restore();
}

void RoomSearchWidget::OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (current == previous)
        return;
    // Each change starts the wait anew. With changes at 0, 200 and 400 ms, one view opens at about
    // 900 ms, for the hit selected last.
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = startTimer(kDetailDelayMs, Qt::CoarseTimer);
}

void RoomSearchWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_ || timerId_ == 0) {
        QWidget::timerEvent(event);
        return;
    }
    // Qt timers repeat, so it is stopped at its first tick; the zero id says that none is running.
    killTimer(timerId_);
    timerId_ = 0;
    // The item is read now, not kept from the selection change, since the list may have been
    // cleared during the wait.
    if (QListWidgetItem* current = retList_->currentItem())
        ShowMsgDetail(current);
}

void RoomSearchWidget::CloseDetail()
{
    if (!detail_)
        return;
    // A view let go of here must not clear its successor when it goes.
    disconnect(detail_, &QObject::destroyed, this, &RoomSearchWidget::OnMsgDetailDestroyed);
    // The view has WA_DeleteOnClose, so Qt deletes it later from the event loop, when detail_ may
    // already hold the next view.
    detail_->close();
    detail_ = nullptr;
}

void RoomSearchWidget::ShowMsgDetail(QListWidgetItem* item)
{
    // The old view goes first, even if the item turns out not to be a hit; the right pane then
    // stays empty.
    CloseDetail();
    const auto* hit = SearchRetMsgListItem::From(item);
    if (!hit)
        return;
    auto* view = new MsgReadView(searchDetailWidget_);
    searchDetailLayout_->addWidget(view);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->SetRoomAndMessage(room_, hit->msg);
    view->SetHighlightText(retList_->Keyword());
    view->show();
    view->ApplyScrollBarStyle();
    connect(view, &QObject::destroyed, this, &RoomSearchWidget::OnMsgDetailDestroyed);
    detail_ = view;
}

void RoomSearchWidget::OnMsgDetailDestroyed()
{
    detail_ = nullptr;
}

void RoomSearchWidget::OnTotalSearchButtonClicked()
{
    // Read before close(), so that nothing of this window is needed afterwards. The text is handed
    // over as typed, without the trimming of the room's own search.
    const QString text = searchEdit_->text();
    const qint64 team = room_.team;
    close();
    Header()->ShowSearch(false, text, team);
}

void RoomSearchWidget::showEvent(QShowEvent* event)
{
    // Only the first show sets the widths, so a later one keeps the user's splitter position. A
    // width of 750 gives panes of 250 and 500.
    if (firstShow_) {
        firstShow_ = false;
        UpdateTitle();
        const int w = retWidget_->width();
        splitter_->setSizes({ w / 3, (w / 3) * 2 });
    }
    QWidget::showEvent(event);
}

void RoomSearchWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void RoomSearchWidget::UpdateTitle()
{
    if (!hasRoom_)
        return;
    const QString title = RoomMembersText(room_, this);
    // Both arguments are put in by one arg() call, so a percent sign with a digit in a member's
    // name is not taken for a placeholder.
    if (room_.state == 1)
        setWindowTitle(QStringLiteral("%0 (%1)").arg(title, tr("%0peoples").arg(room_.users.size())));
    else
        setWindowTitle(title);
}

void RoomSearchWidget::OnLanguageChanged()
{
    totalButton_->setText(tr("Global Search"));
    // Measures the button's present text, so it has to follow setText.
    fitTotalButton(totalButton_);
    UpdateTitle();
    customButton_->setText(tr("DOVRA File Search"));
    searchEdit_->guideText = tr("Msgs search");
}

// Paints the three watched widgets in place of their own painting: returning true keeps the paint
// event from them. Their children get paint events of their own, so the fields and lists still
// appear on top.
bool RoomSearchWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    if (watched == inputWidget_) {
        QPainter painter(inputWidget_);
        const QRect r = inputWidget_->rect();
        painter.fillRect(r, Qt::white);
        painter.setPen(kLineColour);
        // QRect's bottom() is the last row inside the rectangle: in a height of 50 the line lies
        // at 49 and is not cut off.
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        return true;
    }
    if (watched == retWidget_) {
        QPainter painter(retWidget_);
        const QRect r = retWidget_->rect();
        painter.fillRect(r, QColor(242, 242, 242));
        const QString text = emptyState_ == 1 ? tr("No results were found.") : tr("Search the word.");
        DrawTextInRect(&painter, r, Qt::AlignCenter, text, 10, false, QColor(150, 150, 150), false, false);
        return true;
    }
    if (watched == totalButton_) {
        QPainter painter(totalButton_);
        const QRect r = totalButton_->rect();
        painter.fillRect(r, Qt::white);
        DrawRoundedRect(&painter, QColor(200, 200, 200), 1, 2, r, QColor());
        // The font size and weight match those in fitTotalButton; if they differ, the width
        // measured there no longer fits the words.
        DrawTextInRect(&painter, r, Qt::AlignCenter, totalButton_->text(), 9, false, Qt::black, false, false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

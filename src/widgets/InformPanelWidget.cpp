/*
 * Runs a notification pop-up: it decides when pages are fetched, puts the replies into the list
 * and answers clicks, menu deletions, scrolling and hiding. Way 0 fetches the first page, 1 the
 * rows older than the bottom one, 2 those newer than the top one. Requests for 0 and 2 pass
 * through topGate_, which calls SendTopPage, while older pages are sent directly. A reply goes
 * through BeginGetReply, then TakesRow and AddRow for its rows, then EndGetReply. SetUpList must
 * run before anything that uses the list.
 */
#include "widgets/InformPanelWidget.h"

#include "app/Application.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ScopedFlag.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/InformPanelListItemDelegate.h"
#include "widgets/InformPanelListWidget.h"
#include "widgets/InformPanelListWidgetItem.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

InformPanelWidget::InformPanelWidget(const quint64& teamId, Guards* guards, QWidget* parent)
    : QWidget(parent), guards_(guards), teamId_(teamId)
{
}

void InformPanelWidget::SetUpList(InformPanelListWidget* list, const QString& listName)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(metaObject()->className()));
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
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: lightgray"));
    layout->addWidget(line);
    list_ = list;
    list_->setObjectName(listName);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFrameShadow(QFrame::Sunken);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setResizeMode(QListView::Adjust);
    list_->setLayoutMode(QListView::SinglePass);
    layout->addWidget(list_);

    setWindowTitle(TitleText());
    setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
    list_->setMouseTracking(true);
    connect(list_, &QListWidget::itemClicked, this, &InformPanelWidget::OnInformListItemClicked);
    connect(list_, &ScrollListWidget::sig_scrollStop, this, &InformPanelWidget::OnInformListScrollVisibleUser);
    connect(list_, &ScrollListWidget::sig_scrollEnd, this, &InformPanelWidget::OnInformListScrollEnd);
    connect(list_, &InformPanelListWidget::sig_MenuDeleteRead, this, &InformPanelWidget::DeleteReadInforms);
    connect(list_, &InformPanelListWidget::sig_MenuDeleteAll, this, &InformPanelWidget::DeleteAllInforms);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::hide);
    addAction(escape);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &InformPanelWidget::OnLanguageChanged);
    ScaleWidgetTreeForDpi(this);
}

void InformPanelWidget::MarkSubjectRead(quint64 subjectId, bool everyRow)
{
    if (subjectId == 0)
        return;
    for (int row = 0; row < list_->count(); ++row) {
        InformPanelListWidgetItem* item = list_->Row(row);
        if (!item || quint64(item->SubjectSeq()) != subjectId)
            continue;
        // Statuses 0 and 1 count as unread here and become 2. With everyRow false the search stops
        // at the first unread row, passing over rows of the subject that are already 2.
        if (item->Status() == 0 || item->Status() == 1) {
            item->SetStatus(2);
            if (!everyRow)
                break;
        }
    }
    list_->viewport()->update();
}

// A non-zero notifyId removes that one row, and an id not in the list removes nothing. With id 0,
// read 0 empties the list, read 1 takes the rows of status 1 or 2, and other values remove
// nothing.
void InformPanelWidget::RemoveInforms(quint64 notifyId, int read)
{
    if (notifyId != 0) {
        list_->RemoveItem(list_->FindItem(notifyId));
    } else if (read == 0 || read == 1) {
        // From the bottom up, so a removal does not shift the rows still to be visited.
        for (int row = list_->count() - 1; row >= 0; --row) {
            InformPanelListWidgetItem* item = list_->Row(row);
            const int status = item ? item->Status() : 0;
            if (read == 0 || status == 1 || status == 2)
                list_->RemoveItem(list_->item(row));
        }
    }
    // When less than a page is left, such as 19 rows after six of 25 went, the first page is
    // fetched again to fill the list up.
    if (list_->count() < kPageSize)
        RequestFirstPage();
}

void InformPanelWidget::RefreshInforms()
{
    RequestNewerPage();
}

void InformPanelWidget::CloseForGood()
{
    // close delivers closeEvent at once, and that only hides the panel unless the flag is already
    // set.
    closing_ = true;
    close();
}

void InformPanelWidget::RequestPage(int way, qint64 start)
{
    SendGet(way, start);
}

void InformPanelWidget::RequestFirstPage()
{
    if (!list_->isVisible()) {
        pendingRequest_ = 1;
        return;
    }
    // Both kinds of top request ask the gate with the same key, so this flag is what tells
    // SendTopPage that a first page was meant.
    firstPageWanted_ = true;
    topGate_.Ask({ 0, 0 });
}

void InformPanelWidget::RequestNewerPage()
{
    if (!list_->isVisible()) {
        pendingRequest_ = 2;
        return;
    }
    topGate_.Ask({ 0, 0 });
}

bool InformPanelWidget::SendTopPage()
{
    // Hidden since it was asked for: it waits for the next show.
    if (!list_->isVisible()) {
        pendingRequest_ = std::exchange(firstPageWanted_, false) ? 1 : 2;
        return false;
    }
    // The choice is made when the request goes out, not when it was asked for. The exchange comes
    // first, so the flag is used up even when the list is short. A list under 20 rows gets the
    // whole first page, which also means that row 0 exists for the line below.
    if (std::exchange(firstPageWanted_, false) || list_->count() < kPageSize)
        return SendGet(0, 0);
    return SendGet(2, list_->Row(0)->NotifySeq());
}

void InformPanelWidget::RequestOlderPage()
{
    const int count = list_->count();
    if (InformPanelListWidgetItem* bottom = count > 0 ? list_->Row(count - 1) : nullptr)
        RequestPage(1, bottom->NotifySeq());
}

bool InformPanelWidget::BeginGetReply(int result, int way, int rows)
{
    // Done comes before any early return, for failed replies too, so the gate is free for the next
    // top request. Older pages do not go through the gate.
    if (way != 1)
        topGate_.Done({ 0, 0 });
    // A full page of newer rows: the newest may be further up.
    if (result == 0 && way == 2 && rows >= kPageSize)
        RequestNewerPage();
    const bool noRows = rows == 0;
    if (result == 0 && noRows && way == 0) {
        list_->clear();
        list_->SetEmpty(true);
        return false;
    }
    if (result != 0 || noRows)
        return false;
    list_->SetEmpty(false);
    if (way == 0)
        list_->clear();
    return true;
}

// Each row is compared with the current end of the list, which drops duplicates and makes the
// order within a reply matter. For ways 0 and 2 the numbers must rise: 5, 6, 7 all go in and stand
// as 7, 6, 5 from the top, while 7, 6, 5 would keep only 7. For way 1 they must fall.
bool InformPanelWidget::TakesRow(int way, quint64 notifySeq) const
{
    if (way == 1) {
        const int count = list_->count();
        return count == 0 || notifySeq < quint64(list_->Row(count - 1)->NotifySeq());
    }
    return list_->count() == 0 || notifySeq > quint64(list_->Row(0)->NotifySeq());
}

void InformPanelWidget::AddRow(int way, InformPanelListWidgetItem* item)
{
    if (way == 1)
        list_->addItem(item);
    else
        list_->insertItem(0, item);
}

void InformPanelWidget::EndGetReply(int way, qint64 team)
{
    if (way == 2) {
        list_->doItemsLayout();
        list_->viewport()->update();
    }
    if (way == 0 || way == 2)
        RequestNews(team);
    // The later pass lays the rows out again and starts the timer for visible rows; it is dropped
    // if the panel is gone by then.
    QTimer::singleShot(1000, this, &InformPanelWidget::OnRepaintViewPort);
}

void InformPanelWidget::HandleDeleteReply(int result, qint64 notifySeq, const QString& type)
{
    if (result == 0) {
        if (notifySeq != 0) {
            // A single deletion asks for the first page again instead of taking out the row.
            RequestFirstPage();
        } else if (type == QLatin1String("READ")) {
            for (int row = list_->count() - 1; row >= 0; --row) {
                if (list_->Row(row) && list_->Row(row)->Status() == 2)
                    list_->RemoveItem(list_->item(row));
            }
            if (list_->count() < kPageSize)
                RequestFirstPage();
        } else if (type == QLatin1String("ALL")) {
            list_->clear();
            list_->SetEmpty(true);
            RequestNews(qint64(teamId_));
        }
    }
    emit sig_ReplyHandled();
}

void InformPanelWidget::DeleteInform(InformPanelListWidgetItem* item)
{
    if (!item)
        return;
    // HandleDeleteReply looks at the number before the type, so ALL with a non-zero number does
    // not clear the list when the answer comes.
    SendDelete(item->NotifySeq(), QStringLiteral("ALL"));
}

void InformPanelWidget::DeleteReadInforms()
{
    AskAndDelete(AskDeleteReadText(), QStringLiteral("READ"));
}

void InformPanelWidget::DeleteAllInforms()
{
    AskAndDelete(AskDeleteAllText(), QStringLiteral("ALL"));
}

void InformPanelWidget::AskAndDelete(const QString& question, const QString& type)
{
    // The panel must not hide under its own question box.
    questionOpen_ = true;
    const int answer = MsgBox::Question(this, AppConfig::instance()->ApplicationName(), question);
    questionOpen_ = false;
    if (answer != QMessageBox::Yes)
        return;
    SendDelete(0, type);
}

bool InformPanelWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && !questionOpen_ && isVisible())
        hide();
    return QWidget::event(event);
}

void InformPanelWidget::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void InformPanelWidget::showEvent(QShowEvent* event)
{
    // The first show always fetches the first page, whatever was noted while hidden. Later shows
    // replay the noted request, which is cleared beforehand because the request notes itself again
    // if the list is still hidden.
    if (firstShow_) {
        firstShow_ = false;
        pendingRequest_ = 0;
        // The list is visible only once the base handling ran.
        QTimer::singleShot(0, this, &InformPanelWidget::RequestFirstPage);
    } else if (pendingRequest_ != 0) {
        const int pending = pendingRequest_;
        pendingRequest_ = 0;
        QTimer::singleShot(0, this,
                           pending == 1 ? &InformPanelWidget::RequestFirstPage
                                        : &InformPanelWidget::RequestNewerPage);
    } else {
        QTimer::singleShot(500, this, &InformPanelWidget::OnRepaintViewPort);
    }
    QWidget::showEvent(event);
}

void InformPanelWidget::OnRepaintViewPort()
{
    list_->doItemsLayout();
    list_->viewport()->update();
    list_->StartVisibleRowsTimer();
    update();
}

void InformPanelWidget::OnLanguageChanged()
{
    setWindowTitle(TitleText());
}

void InformPanelWidget::OnInformListItemClicked(QListWidgetItem* listItem)
{
    // The flag is shared by the panels of one kind, so a click that arrives while another is being
    // handled, for example from a nested event loop, is dropped.
    if (guards_->click)
        return;
    const ScopedFlag running(guards_->click);
    auto* item = dynamic_cast<InformPanelListWidgetItem*>(listItem);
    auto* delegate = qobject_cast<InformPanelListItemDelegate*>(list_->itemDelegate());
    if (!item || !delegate)
        return;
    // itemClicked brings only the item, so the place is read from the cursor, in the viewport
    // coordinates the delegate's rectangles use. The close button is tested first, then the
    // picture, and only then does the row's type decide.
    const QPoint pos = list_->viewport()->mapFromGlobal(QCursor::pos());
    const QModelIndex index = list_->model()->index(list_->row(item), 0);
    if (delegate->CloseButtonRect(list_->visualRect(index)).contains(pos)) {
        DeleteInform(item);
    } else if (delegate->AvatarRect(index).contains(pos)) {
        Header()->ShowProfile(this, item->TeamSeq(), item->RowUser(), 0);
    } else if (item->Type() == 1 || item->Type() == 3) {
        OpenSubject(item);
    } else if (item->Type() == 2 || item->Type() == 4) {
        item->SetStatus(2);
        SendRead(item->TeamSeq(), item->NotifySeq());
        list_->viewport()->update();
    }
}

// The range is queued before the guard is tested: a call made while the loop runs adds its work
// and returns, leaving it to the running loop. Panels of one kind share the queue, so each entry
// carries its panel.
void InformPanelWidget::OnInformListScrollVisibleUser(QModelIndex firstIndex, QModelIndex lastIndex)
{
    QQueue<PendingPictures>& queue = guards_->pictureQueue;
    queue.enqueue({ this, firstIndex, lastIndex });
    if (guards_->pictures)
        return;
    const ScopedFlag running(guards_->pictures);
    while (!queue.isEmpty()) {
        const PendingPictures next = queue.dequeue();
        if (!next.first.isValid())
            break;
        if (!next.panel)
            continue;
        InformPanelListWidget* list = next.panel->list_;
        // Without a valid last index the range runs to the end: first row 3 in a list of 20 gives
        // rows 3 to 19.
        const int lastRow = next.last.isValid() ? next.last.row() : list->count() - 1;
        for (int row = next.first.row(); row <= lastRow; ++row) {
            InformPanelListWidgetItem* item = list->Row(row);
            if (!item || item->isHidden())
                continue;
            const user_info& user = TeamPool::instance()->GetUser(quint64(item->TeamSeq()),
                                                                  quint64(item->RowUser()), 0, nullptr);
            PixPool::Instance()->RequestProfileThumb(&next.panel->api_, user.profile_image, 80,
                                                     list->viewport());
        }
    }
}

void InformPanelWidget::OnInformListScrollEnd()
{
    if (guards_->scrollEnd)
        return;
    const ScopedFlag running(guards_->scrollEnd);
    RequestOlderPage();
}

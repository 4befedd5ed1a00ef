#include "todo/TodoInformWidget.h"

#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "common/ScopedFlag.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoInformListItemDelegate.h"
#include "todo/TodoInformListWidget.h"
#include "todo/TodoInformListWidgetItem.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QPair>
#include <QQueue>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool g_clickRunning = false;
bool g_scrollEndRunning = false;
bool g_picturesRunning = false;

} // namespace

TodoInformWidget::TodoInformWidget(const quint64& teamId, QWidget* parent)
    : QWidget(parent), teamId_(teamId)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TodoInformWidget"));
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
    todoInformList_ = new TodoInformListWidget(this);
    todoInformList_->setObjectName(QStringLiteral("todoInformList_"));
    todoInformList_->setFrameShape(QFrame::NoFrame);
    todoInformList_->setFrameShadow(QFrame::Sunken);
    todoInformList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    todoInformList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    todoInformList_->setResizeMode(QListView::Adjust);
    todoInformList_->setLayoutMode(QListView::SinglePass);
    layout->addWidget(todoInformList_);

    setWindowTitle(tr("TodoNotification"));
    setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
    todoInformList_->setMouseTracking(true);
    connect(todoInformList_, &QListWidget::itemClicked, this,
            &TodoInformWidget::OnInformListItemClicked);
    connect(todoInformList_, &ScrollListWidget::sig_scrollStop, this,
            &TodoInformWidget::OnInformListScrollVisibleUser);
    connect(todoInformList_, &ScrollListWidget::sig_scrollEnd, this,
            &TodoInformWidget::OnInformListScrollEnd);
    connect(todoInformList_, &TodoInformListWidget::sig_MenuDeleteRead, this,
            &TodoInformWidget::DeleteReadInforms);
    connect(todoInformList_, &TodoInformListWidget::sig_MenuDeleteAll, this,
            &TodoInformWidget::DeleteAllInforms);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::hide);
    addAction(escape);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &TodoInformWidget::OnLanguageChanged);
    ScaleWidgetTreeForDpi(this);
}

void TodoInformWidget::MarkTodoRead(quint64 todoId)
{
    if (todoId == 0)
        return;
    for (int row = 0; row < todoInformList_->count(); ++row) {
        TodoInformListWidgetItem* item = todoInformList_->Row(row);
        if (!item || quint64(item->Info().todoSeq) != todoId)
            continue;
        // Every unread row of the to-do: an opened to-do has been seen whole.
        if (item->Info().status == 0 || item->Info().status == 1)
            item->Info().status = 2;
    }
    todoInformList_->viewport()->update();
}

void TodoInformWidget::RemoveInforms(quint64 notifyId, int read)
{
    if (notifyId != 0) {
        todoInformList_->RemoveItem(todoInformList_->FindItem(notifyId));
    } else if (read == 0 || read == 1) {
        for (int row = todoInformList_->count() - 1; row >= 0; --row) {
            TodoInformListWidgetItem* item = todoInformList_->Row(row);
            const int status = item ? item->Info().status : 0;
            if (read == 0 || status == 1 || status == 2)
                todoInformList_->RemoveItem(todoInformList_->item(row));
        }
    }
    if (todoInformList_->count() < kPageSize)
        RequestFirstPage();
}

void TodoInformWidget::RefreshInforms()
{
    RequestNewerPage();
}

void TodoInformWidget::CloseForGood()
{
    closing_ = true;
    close();
}

void TodoInformWidget::RequestPage(int way, qint64 start)
{
    get_todo_inform_Arg arg;
    arg.team = qint64(teamId_);
    arg.count = kPageSize;
    arg.way = way;
    arg.start = start;
    api_.get_todo_inform(arg, this, &TodoInformWidget::OnGetReply);
}

void TodoInformWidget::RequestFirstPage()
{
    if (todoInformList_->isVisible())
        RequestPage(0, 0);
    else
        pendingRequest_ = 1;
}

void TodoInformWidget::RequestNewerPage()
{
    if (!todoInformList_->isVisible()) {
        pendingRequest_ = 2;
        return;
    }
    if (todoInformList_->count() < kPageSize) {
        RequestFirstPage();
        return;
    }
    RequestPage(2, todoInformList_->Row(0)->Info().notiSeq);
}

void TodoInformWidget::RequestOlderPage()
{
    const int count = todoInformList_->count();
    if (TodoInformListWidgetItem* bottom = count > 0 ? todoInformList_->Row(count - 1) : nullptr)
        RequestPage(1, bottom->Info().notiSeq);
}

void TodoInformWidget::OnGetReply(void* userData, get_todo_inform_Ret* ret)
{
    auto* self = static_cast<TodoInformWidget*>(userData);
    TodoInformListWidget* list = self->todoInformList_;
    const int way = ret->arg.way;
    if (ret->result == 0 && ret->notis.isEmpty() && way == 0) {
        list->clear();
        list->SetEmpty(true);
    } else if (ret->result == 0 && !ret->notis.isEmpty()) {
        list->SetEmpty(false);
        if (way == 0)
            list->clear();
        for (const todo_inform_info& info : qAsConst(ret->notis)) {
            if (way == 1) {
                const int count = list->count();
                if (count == 0 || quint64(info.notiSeq) < quint64(list->Row(count - 1)->Info().notiSeq))
                    list->addItem(new TodoInformListWidgetItem(info));
            } else if (list->count() == 0 || quint64(info.notiSeq) > quint64(list->Row(0)->Info().notiSeq)) {
                list->insertItem(0, new TodoInformListWidgetItem(info));
            }
        }
        if (way == 2) {
            list->doItemsLayout();
            list->viewport()->update();
        }
        if (way == 0 || way == 2)
            Header()->RequestTodoNews(ret->arg.team);
        QTimer::singleShot(1000, self, &TodoInformWidget::OnRepaintViewPort);
    }
    emit self->sig_ReplyHandled();
}

void TodoInformWidget::OnDeleteReply(void* userData, delete_todo_inform_Ret* ret)
{
    auto* self = static_cast<TodoInformWidget*>(userData);
    TodoInformListWidget* list = self->todoInformList_;
    if (ret->result == 0) {
        if (ret->arg.notifySeq != 0) {
            self->RequestFirstPage();
        } else if (ret->arg.type == QLatin1String("READ")) {
            for (int row = list->count() - 1; row >= 0; --row) {
                if (list->Row(row) && list->Row(row)->Info().status == 2)
                    list->RemoveItem(list->item(row));
            }
            if (list->count() < kPageSize)
                self->RequestFirstPage();
        } else if (ret->arg.type == QLatin1String("ALL")) {
            list->clear();
            list->SetEmpty(true);
            Header()->RequestTodoNews(qint64(self->teamId_));
        }
    }
    emit self->sig_ReplyHandled();
}

void TodoInformWidget::OnPutReply(void* userData, put_todo_inform_Ret* ret)
{
    if (ret->result == 0)
        static_cast<TodoInformWidget*>(userData)->hide();
}

void TodoInformWidget::DeleteInform(TodoInformListWidgetItem* item)
{
    if (!item)
        return;
    delete_todo_inform_Arg arg;
    arg.team = qint64(teamId_);
    arg.notifySeq = item->Info().notiSeq;
    arg.type = QStringLiteral("ALL");
    api_.delete_todo_inform(arg, this, &TodoInformWidget::OnDeleteReply);
}

void TodoInformWidget::DeleteReadInforms()
{
    AskAndDelete(tr("Do you want to delete the read item in feed list?"), QStringLiteral("READ"));
}

void TodoInformWidget::DeleteAllInforms()
{
    AskAndDelete(tr("Do you want to delete all item in feed list?"), QStringLiteral("ALL"));
}

void TodoInformWidget::AskAndDelete(const QString& question, const QString& type)
{
    // The panel must not hide under its own question box.
    questionOpen_ = true;
    const int answer = MsgBox::Question(this, AppConfig::instance()->ApplicationName(), question);
    questionOpen_ = false;
    if (answer != QMessageBox::Yes)
        return;
    delete_todo_inform_Arg arg;
    arg.team = qint64(teamId_);
    arg.type = type;
    api_.delete_todo_inform(arg, this, &TodoInformWidget::OnDeleteReply);
}

bool TodoInformWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && !questionOpen_ && isVisible())
        hide();
    return QWidget::event(event);
}

void TodoInformWidget::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void TodoInformWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        pendingRequest_ = 0;
        // The list is visible only once the base handling ran.
        QTimer::singleShot(0, this, &TodoInformWidget::RequestFirstPage);
    } else if (pendingRequest_ != 0) {
        const int pending = pendingRequest_;
        pendingRequest_ = 0;
        QTimer::singleShot(0, this,
                           pending == 1 ? &TodoInformWidget::RequestFirstPage
                                        : &TodoInformWidget::RequestNewerPage);
    } else {
        QTimer::singleShot(500, this, &TodoInformWidget::OnRepaintViewPort);
    }
    QWidget::showEvent(event);
}

void TodoInformWidget::OnRepaintViewPort()
{
    todoInformList_->doItemsLayout();
    todoInformList_->viewport()->update();
    todoInformList_->StartVisibleRowsTimer();
    update();
}

void TodoInformWidget::OnLanguageChanged()
{
    setWindowTitle(tr("TodoNotification"));
}

void TodoInformWidget::OnInformListItemClicked(QListWidgetItem* listItem)
{
    if (g_clickRunning)
        return;
    const ScopedFlag running(g_clickRunning);
    auto* item = dynamic_cast<TodoInformListWidgetItem*>(listItem);
    auto* delegate = qobject_cast<TodoInformListItemDelegate*>(todoInformList_->itemDelegate());
    if (!item || !delegate)
        return;
    const QPoint pos = todoInformList_->viewport()->mapFromGlobal(QCursor::pos());
    const QModelIndex index = todoInformList_->model()->index(todoInformList_->row(item), 0);
    todo_inform_info& info = item->Info();
    if (delegate->CloseButtonRect(todoInformList_->visualRect(index)).contains(pos)) {
        DeleteInform(item);
    } else if (delegate->AvatarRect(index).contains(pos)) {
        Header()->ShowProfile(this, info.teamSeq, item->RowUser(), 0);
    } else if (info.type == 1 || info.type == 3) {
        Header()->ShowTodo(info.teamSeq, info.todoSeq);
    } else if (info.type == 2 || info.type == 4) {
        info.status = 2;
        put_todo_inform_Arg arg;
        arg.team = info.teamSeq;
        arg.notifySeq = info.notiSeq;
        arg.status = 2;
        api_.put_todo_inform(arg, this, &TodoInformWidget::OnPutReply);
        todoInformList_->viewport()->update();
    }
}

void TodoInformWidget::OnInformListScrollVisibleUser(QModelIndex firstIndex, QModelIndex lastIndex)
{
    struct Pending
    {
        QPointer<TodoInformWidget> panel;
        QPersistentModelIndex first;
        QPersistentModelIndex last;
    };
    static QQueue<Pending> queue;
    queue.enqueue({ this, firstIndex, lastIndex });
    if (g_picturesRunning)
        return;
    const ScopedFlag running(g_picturesRunning);
    while (!queue.isEmpty()) {
        const Pending next = queue.dequeue();
        if (!next.first.isValid())
            break;
        if (!next.panel)
            continue;
        TodoInformListWidget* list = next.panel->todoInformList_;
        const int lastRow = next.last.isValid() ? next.last.row() : list->count() - 1;
        for (int row = next.first.row(); row <= lastRow; ++row) {
            TodoInformListWidgetItem* item = list->Row(row);
            if (!item || item->isHidden())
                continue;
            const user_info& user = TeamPool::instance()->GetUser(quint64(item->Info().teamSeq),
                                                                  quint64(item->RowUser()), 0, nullptr);
            PixPool::Instance()->RequestProfileThumb(&next.panel->api_, user.profile_image, 80,
                                                     list->viewport());
        }
    }
}

void TodoInformWidget::OnInformListScrollEnd()
{
    if (g_scrollEndRunning)
        return;
    const ScopedFlag running(g_scrollEndRunning);
    RequestOlderPage();
}

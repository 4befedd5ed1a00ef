#include "schedule/ScheduleInformWidget.h"

#include "api/records/schedule_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "common/ScopedFlag.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleInformListItemDelegate.h"
#include "schedule/ScheduleInformListWidget.h"
#include "schedule/ScheduleInformListWidgetItem.h"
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

ScheduleInformWidget::ScheduleInformWidget(const quint64& teamId, QWidget* parent)
    : QWidget(parent), teamId_(teamId)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScheduleInformWidget"));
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
    scheduleInformList_ = new ScheduleInformListWidget(this);
    scheduleInformList_->setObjectName(QStringLiteral("scheduleInformList_"));
    scheduleInformList_->setFrameShape(QFrame::NoFrame);
    scheduleInformList_->setFrameShadow(QFrame::Sunken);
    scheduleInformList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scheduleInformList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    scheduleInformList_->setResizeMode(QListView::Adjust);
    scheduleInformList_->setLayoutMode(QListView::SinglePass);
    layout->addWidget(scheduleInformList_);

    setWindowTitle(tr("Schedule Notification"));
    setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
    scheduleInformList_->setMouseTracking(true);
    connect(scheduleInformList_, &QListWidget::itemClicked, this,
            &ScheduleInformWidget::OnInformListItemClicked);
    connect(scheduleInformList_, &ScrollListWidget::sig_scrollStop, this,
            &ScheduleInformWidget::OnInformListScrollVisibleUser);
    connect(scheduleInformList_, &ScrollListWidget::sig_scrollEnd, this,
            &ScheduleInformWidget::OnInformListScrollEnd);
    connect(scheduleInformList_, &ScheduleInformListWidget::sig_MenuDeleteRead, this,
            &ScheduleInformWidget::DeleteReadInforms);
    connect(scheduleInformList_, &ScheduleInformListWidget::sig_MenuDeleteAll, this,
            &ScheduleInformWidget::DeleteAllInforms);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::hide);
    addAction(escape);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &ScheduleInformWidget::OnLanguageChanged);
    ScaleWidgetTreeForDpi(this);
}

void ScheduleInformWidget::MarkScheduleRead(quint64 scheduleId)
{
    if (scheduleId == 0)
        return;
    for (int row = 0; row < scheduleInformList_->count(); ++row) {
        ScheduleInformListWidgetItem* item = scheduleInformList_->Row(row);
        if (!item || quint64(item->Info().scheduleSeq) != scheduleId)
            continue;
        if (item->Info().status == 0 || item->Info().status == 1) {
            item->Info().status = 2;
            break;
        }
    }
    scheduleInformList_->viewport()->update();
}

void ScheduleInformWidget::RemoveInforms(quint64 notifyId, int read)
{
    if (notifyId != 0) {
        scheduleInformList_->RemoveItem(scheduleInformList_->FindItem(notifyId));
    } else if (read == 0 || read == 1) {
        for (int row = scheduleInformList_->count() - 1; row >= 0; --row) {
            ScheduleInformListWidgetItem* item = scheduleInformList_->Row(row);
            const int status = item ? item->Info().status : 0;
            if (read == 0 || status == 1 || status == 2)
                scheduleInformList_->RemoveItem(scheduleInformList_->item(row));
        }
    }
    if (scheduleInformList_->count() < kPageSize)
        RequestFirstPage();
}

void ScheduleInformWidget::RefreshInforms()
{
    RequestNewerPage();
}

void ScheduleInformWidget::CloseForGood()
{
    closing_ = true;
    close();
}

void ScheduleInformWidget::RequestPage(int way, qint64 start)
{
    get_schedule_inform_Arg arg;
    arg.team = qint64(teamId_);
    arg.count = kPageSize;
    arg.way = way;
    arg.start = start;
    api_.get_schedule_inform(arg, this, &ScheduleInformWidget::OnGetReply);
}

void ScheduleInformWidget::RequestFirstPage()
{
    if (scheduleInformList_->isVisible())
        RequestPage(0, 0);
    else
        pendingRequest_ = 1;
}

void ScheduleInformWidget::RequestNewerPage()
{
    if (!scheduleInformList_->isVisible()) {
        pendingRequest_ = 2;
        return;
    }
    if (scheduleInformList_->count() < kPageSize) {
        RequestFirstPage();
        return;
    }
    RequestPage(2, scheduleInformList_->Row(0)->Info().notiSeq);
}

void ScheduleInformWidget::RequestOlderPage()
{
    const int count = scheduleInformList_->count();
    if (ScheduleInformListWidgetItem* bottom = count > 0 ? scheduleInformList_->Row(count - 1) : nullptr)
        RequestPage(1, bottom->Info().notiSeq);
}

void ScheduleInformWidget::OnGetReply(void* userData, get_schedule_inform_Ret* ret)
{
    auto* self = static_cast<ScheduleInformWidget*>(userData);
    ScheduleInformListWidget* list = self->scheduleInformList_;
    const int way = ret->arg.way;
    if (ret->result == 0 && ret->notis.isEmpty() && way == 0) {
        list->clear();
        list->SetEmpty(true);
    } else if (ret->result == 0 && !ret->notis.isEmpty()) {
        list->SetEmpty(false);
        if (way == 0)
            list->clear();
        for (const schedule_inform_info& info : qAsConst(ret->notis)) {
            if (way == 1) {
                const int count = list->count();
                if (count == 0 || quint64(info.notiSeq) < quint64(list->Row(count - 1)->Info().notiSeq))
                    list->addItem(new ScheduleInformListWidgetItem(info));
            } else if (list->count() == 0 || quint64(info.notiSeq) > quint64(list->Row(0)->Info().notiSeq)) {
                list->insertItem(0, new ScheduleInformListWidgetItem(info));
            }
        }
        if (way == 2) {
            list->doItemsLayout();
            list->viewport()->update();
        }
        if (way == 0 || way == 2)
            Header()->RequestScheduleNews(ret->arg.team);
        QTimer::singleShot(1000, self, &ScheduleInformWidget::OnRepaintViewPort);
    }
    emit self->sig_ReplyHandled();
}

void ScheduleInformWidget::OnDeleteReply(void* userData, delete_schedule_inform_Ret* ret)
{
    auto* self = static_cast<ScheduleInformWidget*>(userData);
    ScheduleInformListWidget* list = self->scheduleInformList_;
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
            Header()->RequestScheduleNews(qint64(self->teamId_));
        }
    }
    emit self->sig_ReplyHandled();
}

void ScheduleInformWidget::OnPutReply(void* userData, put_schedule_inform_Ret* ret)
{
    if (ret->result == 0)
        static_cast<ScheduleInformWidget*>(userData)->hide();
}

void ScheduleInformWidget::DeleteInform(ScheduleInformListWidgetItem* item)
{
    if (!item)
        return;
    delete_schedule_inform_Arg arg;
    arg.team = qint64(teamId_);
    arg.notifySeq = item->Info().notiSeq;
    arg.type = QStringLiteral("ALL");
    api_.delete_schedule_inform(arg, this, &ScheduleInformWidget::OnDeleteReply);
}

void ScheduleInformWidget::DeleteReadInforms()
{
    AskAndDelete(tr("Do you want to delete the read item in feed list?"), QStringLiteral("READ"));
}

void ScheduleInformWidget::DeleteAllInforms()
{
    AskAndDelete(tr("Do you want to delete all item in feed list?"), QStringLiteral("ALL"));
}

void ScheduleInformWidget::AskAndDelete(const QString& question, const QString& type)
{
    // The panel must not hide under its own question box.
    questionOpen_ = true;
    const int answer = MsgBox::Question(this, AppConfig::instance()->ApplicationName(), question);
    questionOpen_ = false;
    if (answer != QMessageBox::Yes)
        return;
    delete_schedule_inform_Arg arg;
    arg.team = qint64(teamId_);
    arg.type = type;
    api_.delete_schedule_inform(arg, this, &ScheduleInformWidget::OnDeleteReply);
}

bool ScheduleInformWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && !questionOpen_ && isVisible())
        hide();
    return QWidget::event(event);
}

void ScheduleInformWidget::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void ScheduleInformWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        pendingRequest_ = 0;
        // The list is visible only once the base handling ran.
        QTimer::singleShot(0, this, &ScheduleInformWidget::RequestFirstPage);
    } else if (pendingRequest_ != 0) {
        const int pending = pendingRequest_;
        pendingRequest_ = 0;
        QTimer::singleShot(0, this,
                           pending == 1 ? &ScheduleInformWidget::RequestFirstPage
                                        : &ScheduleInformWidget::RequestNewerPage);
    } else {
        QTimer::singleShot(500, this, &ScheduleInformWidget::OnRepaintViewPort);
    }
    QWidget::showEvent(event);
}

void ScheduleInformWidget::OnRepaintViewPort()
{
    scheduleInformList_->doItemsLayout();
    scheduleInformList_->viewport()->update();
    scheduleInformList_->StartVisibleRowsTimer();
    update();
}

void ScheduleInformWidget::OnLanguageChanged()
{
    setWindowTitle(tr("Schedule Notification"));
}

void ScheduleInformWidget::OnInformListItemClicked(QListWidgetItem* listItem)
{
    if (g_clickRunning)
        return;
    const ScopedFlag running(g_clickRunning);
    auto* item = dynamic_cast<ScheduleInformListWidgetItem*>(listItem);
    auto* delegate = qobject_cast<ScheduleInformListItemDelegate*>(scheduleInformList_->itemDelegate());
    if (!item || !delegate)
        return;
    const QPoint pos = scheduleInformList_->viewport()->mapFromGlobal(QCursor::pos());
    const QModelIndex index = scheduleInformList_->model()->index(scheduleInformList_->row(item), 0);
    schedule_inform_info& info = item->Info();
    if (delegate->CloseButtonRect(scheduleInformList_->visualRect(index)).contains(pos)) {
        DeleteInform(item);
    } else if (delegate->AvatarRect(index).contains(pos)) {
        Header()->ShowProfile(this, info.teamSeq, item->RowUser(), 0);
    } else if (info.type == 1 || info.type == 3) {
        Header()->ShowScheduleDetail(info.teamSeq, info.scheduleSeq, info.startDate);
    } else if (info.type == 2 || info.type == 4) {
        info.status = 2;
        put_schedule_inform_Arg arg;
        arg.team = info.teamSeq;
        arg.notifySeq = info.notiSeq;
        arg.status = 2;
        api_.put_schedule_inform(arg, this, &ScheduleInformWidget::OnPutReply);
        scheduleInformList_->viewport()->update();
    }
}

void ScheduleInformWidget::OnInformListScrollVisibleUser(QModelIndex firstIndex, QModelIndex lastIndex)
{
    struct Pending
    {
        QPointer<ScheduleInformWidget> panel;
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
        ScheduleInformListWidget* list = next.panel->scheduleInformList_;
        const int lastRow = next.last.isValid() ? next.last.row() : list->count() - 1;
        for (int row = next.first.row(); row <= lastRow; ++row) {
            ScheduleInformListWidgetItem* item = list->Row(row);
            if (!item || item->isHidden())
                continue;
            const user_info& user = TeamPool::instance()->GetUser(quint64(item->Info().teamSeq),
                                                                  quint64(item->RowUser()), 0, nullptr);
            PixPool::Instance()->RequestProfileThumb(&next.panel->api_, user.profile_image, 80,
                                                     list->viewport());
        }
    }
}

void ScheduleInformWidget::OnInformListScrollEnd()
{
    if (g_scrollEndRunning)
        return;
    const ScopedFlag running(g_scrollEndRunning);
    RequestOlderPage();
}

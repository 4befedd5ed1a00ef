/*
 * Holds the notification rows and turns mouse actions on them into signals. Notices enter through
 * AppendNotice and PrependNotice, which drop those outside the chosen category. Clicks, double
 * clicks and the context menu don't change a row themselves: they emit a signal, and the read
 * state or the row changes when one of the mark or remove methods is called. The panel around the
 * list supplies the list mode and read filter. Signal handlers and menus may remove rows, so code
 * here looks a notice up again by id instead of keeping its item.
 */
#include "notify/ArimiListWidget.h"

#include "app/AppConfig.h"
#include "common/PaintHelpers.h"
#include "common/StyleSheets.h"
#include "notify/ArimiListItem.h"
#include "notify/ArimiListItemDelegate.h"
#include "notify/ArimiWidget.h"
#include "notify/NoticeText.h"
#include "widgets/MsgBox.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Counts as 0 when there is no configuration yet.
int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

} // namespace

ArimiWidget* ArimiListWidget::Panel() const
{
    // Its own panel, not ArimiWidget::instance: a paint or a click while a
    // logout deletes the panel must not make a new one.
    auto* panel = qobject_cast<ArimiWidget*>(window());
    return panel ? panel : ArimiWidget::existing();
}

ArimiListWidget::ArimiListWidget(QWidget* parent)
    : ScrollListWidget(parent), delegate_(new ArimiListItemDelegate(this))
{
    // The actions are made once and live as long as the list. The context menu borrows them, and
    // the chosen one is recognised by comparing pointers.
    readAction_ = new QAction(tr("Change to read notification"), this);
    unreadAction_ = new QAction(tr("Change to unread notification"), this);
    deleteReadAction_ = new QAction(tr("Delete read notifications"), this);
    deleteAllAction_ = new QAction(tr("Delete all notifications"), this);
    deleteUnreadAction_ = new QAction(tr("Delete unread notifications"), this);
    readAllAction_ = new QAction(tr("Read all notifications"), this);
    setItemDelegate(delegate_);
    SetScrollBarStyle(this);
    // Without tracking, Qt reports moves only while a button is held, and neither the cursor shape
    // nor the close button would follow the mouse.
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this, &ArimiListWidget::OnArimiListItemClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &ArimiListWidget::OnArimiListItemDoubleClicked);
}

ArimiListWidget::~ArimiListWidget() = default;

void ArimiListWidget::AppendNotice(const system_notice_info& notice)
{
    // Category 0 takes every notice. With category_ at 3, a notice of category 5 is dropped here
    // and gets no row.
    if (category_ == 0 || category_ == quint64(notice.category))
        addItem(new ArimiListItem(notice));
}

void ArimiListWidget::PrependNotice(const system_notice_info& notice)
{
    if (category_ == 0 || category_ == quint64(notice.category))
        insertItem(0, new ArimiListItem(notice));
}

ArimiListItem* ArimiListWidget::ItemAt(int row) const
{
    // The cast holds because the two methods above add nothing but ArimiListItem rows; keep it so.
    // A row out of range gives null.
    return static_cast<ArimiListItem*>(item(row));
}

qint64 ArimiListWidget::FirstNoticeId() const
{
    // 0 stands for an empty list.
    return count() > 0 ? ItemAt(0)->NoticeId() : 0;
}

qint64 ArimiListWidget::LastNoticeId() const
{
    return count() > 0 ? ItemAt(count() - 1)->NoticeId() : 0;
}

QString ArimiListWidget::SearchKeyword() const
{
    const ArimiWidget* panel = Panel();
    // The keyword stays stored outside list mode 1, but is reported as empty there, so the rows
    // are painted without marks.
    return panel && panel->ListMode() == 1 ? keyword_ : QString();
}

int ArimiListWidget::RowOf(qint64 notice) const
{
    // Walks the rows from the top and returns the first match, or -1.
    for (int row = 0; row < count(); ++row) {
        if (ItemAt(row)->NoticeId() == notice)
            return row;
    }
    return -1;
}

ArimiListItem* ArimiListWidget::FindNotice(qint64 notice) const
{
    const int row = RowOf(notice);
    return row < 0 ? nullptr : ItemAt(row);
}

// Returns true only if the row was there and has been changed. A notice without a row emits no
// badge signal; one whose row disappears during the signal gives false.
bool ArimiListWidget::SetRowRead(qint64 notice, bool read)
{
    const int row = RowOf(notice);
    if (row < 0)
        return false;
    emit sig_updateArimiBadge();
    // The badge's handler may have changed the rows.
    ArimiListItem* item = FindNotice(notice);
    if (!item)
        return false;
    if (read)
        item->SetRead();
    else
        item->SetUnread();
    // The read state sits in the notice record and not in the item data Qt watches, so the repaint
    // has to be asked for.
    viewport()->update();
    return true;
}

void ArimiListWidget::MarkNoticeRead(const quint64& notice)
{
    SetRowRead(qint64(notice), true);
}

void ArimiListWidget::MarkNoticeUnread(const quint64& notice)
{
    SetRowRead(qint64(notice), false);
}

void ArimiListWidget::MarkNoticeReadByEvent(const get_events_Ret::Event_Notice* e)
{
    if (e)
        SetRowRead(e->notice, true);
}

// takeItem removes the row from the list without deleting it, so the item belongs to the caller
// from here on.
ArimiListItem* ArimiListWidget::TakeRow(int row)
{
    return static_cast<ArimiListItem*>(takeItem(row));
}

ArimiListItem* ArimiListWidget::RemoveNoticeByEvent(const get_events_Ret::Event_Notice* e)
{
    if (!e || RowOf(e->notice) < 0)
        return nullptr;
    emit sig_updateArimiBadge();
    // Looked up a second time, since a handler of the badge signal may have moved or removed the
    // row. The item returned is the caller's to delete.
    const int row = RowOf(e->notice);
    return row < 0 ? nullptr : TakeRow(row);
}

// Deletes the row itself and leaves the badge alone, unlike the removal by event.
bool ArimiListWidget::RemoveNotice(qint64 notice)
{
    const int row = RowOf(notice);
    if (row < 0)
        return false;
    delete TakeRow(row);
    return true;
}

int ArimiListWidget::LinkIndex()
{
    const AppConfig* config = AppConfig::instance();
    const int index = config ? config->serverIndex : -1;
    // A missing configuration or a negative index falls back to the first link: -1 gives 0, while
    // 2 stays 2.
    return index < 0 ? 0 : index;
}

QList<QAction*> ArimiListWidget::MenuEntries(bool rowRead, int readFilter) const
{
    // A null entry stands for a separator. For a read row with filter -1 the list is: change to
    // unread, separator, delete all, separator, read all. A filter other than -1, 0 or 1 leaves
    // just the first entry.
    QList<QAction*> entries { rowRead ? unreadAction_ : readAction_ };
    if (readFilter == -1)
        entries << nullptr << deleteAllAction_ << nullptr << readAllAction_;
    else if (readFilter == 1)
        entries << nullptr << deleteReadAction_;
    else if (readFilter == 0)
        entries << nullptr << deleteUnreadAction_ << nullptr << readAllAction_;
    return entries;
}

bool ArimiListWidget::Confirm(const QString& text)
{
    const int answer = MsgBox::Question(Panel(), applicationName(), text, QMessageBox::Yes | QMessageBox::No);
    // No and Cancel both count as a refusal, though the box offers only Yes and No; any other
    // answer goes ahead.
    return answer != QMessageBox::No && answer != QMessageBox::Cancel;
}

void ArimiListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        ScrollListWidget::mousePressEvent(event);
        return;
    }
    ArimiListItem* row = static_cast<ArimiListItem*>(itemAt(event->pos()));
    // A right click below the last row opens no menu.
    if (!row)
        return;
    // The menu and its question run event loops in which a removed-notice
    // event may delete the row: only its id and state are read after.
    const qint64 notice = row->NoticeId();
    const bool read = row->IsRead();
    QMenu menu(this);
    const ArimiWidget* panel = Panel();
    for (QAction* entry : MenuEntries(read, panel ? panel->ReadFilter() : -1)) {
        if (entry)
            menu.addAction(entry);
        else
            menu.addSeparator();
    }
    SetMenuStyle(&menu);
    QPointer<ArimiListWidget> self(this);
    const QPoint position = event->pos();
    QAction* chosen = menu.exec(QCursor::pos());
    if (!self)
        return;
    if (!chosen) {
        // The base class has not seen the right press yet. When the menu is closed without a
        // choice, it gets one made from the position saved before the menu opened.
        QMouseEvent press(QEvent::MouseButtonPress, position, Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        ScrollListWidget::mousePressEvent(&press);
        return;
    }
    if (chosen == unreadAction_) {
        emit sig_unreadNotice(quint64(notice));
    } else if (chosen == readAction_) {
        emit sig_readNotice(quint64(notice));
    } else if (chosen == deleteReadAction_) {
        // The question runs an event loop of its own, so self is tested after it, and the order of
        // the two conditions matters. The second signal argument is 0 for all, 1 for unread and 2
        // for read notices, which differs from the read filter, where 0 is unread and 1 is read.
        if (Confirm(tr("Are you sure you want to delete all read notices?")) && self)
            emit sig_deleteNotices(category_, 2);
    } else if (chosen == deleteAllAction_) {
        if (Confirm(tr("Are you sure you want to delete all notices?")) && self)
            emit sig_deleteNotices(category_, 0);
    } else if (chosen == deleteUnreadAction_) {
        if (Confirm(tr("Are you sure you want to delete all unread notices?")) && self)
            emit sig_deleteNotices(category_, 1);
    } else if (chosen == readAllAction_) {
        if (Confirm(tr("Are you sure you want to read all notices?")) && self)
            emit sig_readNotices(category_);
    }
}

void ArimiListWidget::OnArimiListItemClicked(QListWidgetItem* item)
{
    auto* row = static_cast<ArimiListItem*>(item);
    if (!row)
        return;
    // itemClicked carries no position, so the cursor is asked for. A click elsewhere on the row
    // does nothing here, and the row stays until its removal is reported back.
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    if (delegate_->CloseButtonRect(visualItemRect(row)).contains(cursor))
        emit sig_deleteNotice(quint64(row->NoticeId()));
}

void ArimiListWidget::OnArimiListItemDoubleClicked(QListWidgetItem* item)
{
    auto* row = static_cast<ArimiListItem*>(item);
    if (!row)
        return;
    // A copy, because a handler of sig_readNotice may delete the row before the link is opened.
    const system_notice_info notice = row->Notice();
    if (notice.type == 0)
        emit sig_readNotice(quint64(notice.notice));
    // Only action notices open a link; a double click on a plain one just marks it as read.
    if (notice.displaytype != 0)
        ArimiWidget::OpenNoticeLink(NoticeLink(notice, LinkIndex()));
    viewport()->update();
}

void ArimiListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    QListWidgetItem* row = itemAt(event->pos());
    if (!row) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const bool onClose = delegate_->CloseButtonRect(visualItemRect(row)).contains(event->pos());
    viewport()->setCursor(onClose ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The delegate decides by the cursor's position which row shows the close button, so each move
    // over a row needs a repaint.
    viewport()->update();
}

void ArimiListWidget::leaveEvent(QEvent* event)
{
    ScrollListWidget::leaveEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
    // Repaints so that the close button of the last hovered row goes away.
    viewport()->update();
}

void ArimiListWidget::paintEvent(QPaintEvent* event)
{
    ScrollListWidget::paintEvent(event);
    const ArimiWidget* panel = Panel();
    // The hint appears only in an empty list whose panel is idle, so it doesn't show up while the
    // panel is still busy.
    if (count() > 0 || !panel || !panel->IsIdle())
        return;
    QString text;
    const bool qb = edition() == 4;
    // List mode 0 speaks of messages received, the other modes of messages found; edition 4 has
    // its own wording for both.
    if (panel->ListMode() == 0)
        text = qb
            ? tr("There is no QB notification message received.\nCheck the filter setting conditions at the "
                 "top right.")
            : tr(
                "There is no arimi message received.\nCheck the filter setting conditions at the top right.");
    else
        text = qb
            ? tr("There is no QB notification message found.\nCheck the filter setting conditions at the top "
                 "right.")
            : tr("There is no arimi message found.\nCheck the filter setting conditions at the top right.");
    QPainter painter(viewport());
    DrawTextInRectWithFont(&painter, viewport()->rect(), Qt::AlignCenter, text, font(), Qt::black, false,
                           false);
}

void ArimiListWidget::resizeEvent(QResizeEvent* event)
{
    // Not the base's: a resize starts no visible-rows report and no paging.
    QListView::resizeEvent(event);
    resizeLayout_.LayOut(this);
}

/*
 * Holds the change log's rows and turns clicks into actions: a profile, the editing or deleting of
 * an own comment, or a viewer for a description. The delegate paints the rows and supplies the
 * rectangles that clicks and cursor are tested against. Editing, the delete question and the
 * service's answer all take time in which rows may be replaced, so entries are carried by id and
 * looked up again. Open viewers are kept by entry id as well.
 */
#include "todo/ChangeLogListWidget.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/StyleSheets.h"
#include "todo/ChangeLogCommentEditor.h"
#include "todo/ChangeLogListItem.h"
#include "todo/ChangeLogListItemDelegate.h"
#include "widgets/MsgBox.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

ChangeLogListWidget::ChangeLogListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new ChangeLogListItemDelegate(this));
    SetScrollBarStyle(this);
    // Without tracking, move events come only while a button is held, and the hand cursor and the
    // hover shade would not follow the mouse.
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this, &ChangeLogListWidget::OnItemClicked);
}

ChangeLogListWidget::~ChangeLogListWidget()
{
    for (const QPointer<QDialog>& viewer : viewers_) {
        if (viewer)
            viewer->close();
    }
}

ChangeLogListItem* ChangeLogListWidget::Row(int index) const
{
    return static_cast<ChangeLogListItem*>(item(index));
}

ChangeLogListItem* ChangeLogListWidget::FindRow(qint64 entry) const
{
    for (int i = 0; i < count(); ++i) {
        // Ids are compared row by row, so the search doesn't depend on the order of the rows.
        if (Row(i)->entry.changeLogSeq == entry)
            return Row(i);
    }
    return nullptr;
}

QDialog* ChangeLogListWidget::Viewer(qint64 entry) const
{
    return viewers_.value(entry).data();
}

void ChangeLogListWidget::AppendEntry(const todo_changelog_info& entry)
{
    addItem(new ChangeLogListItem(entry));
}

void ChangeLogListWidget::InsertOlderEntries(const QVector<todo_changelog_info>& entries)
{
    // Inserted above, the rows in view must not move: the scroll bar takes
    // up the height the new rows add.
    QScrollBar* bar = verticalScrollBar();
    const int fromBottom = bar->maximum() - bar->value();
    // Each entry goes to the very top, so the list has to come newest first: 9, 8, 7 put above 10
    // ends as 7, 8, 9, 10.
    for (const todo_changelog_info& e : entries)
        insertItem(0, new ChangeLogListItem(e));
    // The layout has to run now, or maximum() would still be the old one. With a maximum of 500
    // and a value of 0 the distance is 500; if the new rows add 300, the value becomes 800 - 500 =
    // 300.
    doItemsLayout();
    bar->setValue(bar->maximum() - fromBottom);
}

qint64 ChangeLogListWidget::FirstEntryId() const
{
    // 0 stands for an empty list.
    return count() == 0 ? 0 : Row(0)->entry.changeLogSeq;
}

void ChangeLogListWidget::RemoveEntry(qint64 entry)
{
    ChangeLogListItem* row = FindRow(entry);
    if (!row)
        return;
    // Taken out of the map before it is closed, so the map no longer holds the entry while the
    // viewer goes.
    if (QPointer<QDialog> viewer = viewers_.take(entry))
        viewer->close();
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete takeItem(this->row(row));
}

void ChangeLogListWidget::OnItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // itemClicked carries no position, so the cursor's present one is used, turned into viewport
    // coordinates like those of visualItemRect.
    ClickAt(item, viewport()->mapFromGlobal(QCursor::pos()));
}

void ChangeLogListWidget::ClickAt(QListWidgetItem* clicked, const QPoint& pos)
{
    auto* row = static_cast<ChangeLogListItem*>(clicked);
    if (!row || !itemDelegate())
        return;
    const QRect rect = visualItemRect(row);
    const todo_changelog_info entry = row->entry;
    if (ChangeLogListItemDelegate::AvatarRect(rect).contains(pos))
        Header()->ShowProfile(this, team_, entry.userSeq, 0);
    if (entry.detailType == 2 && Header()->IsMyUserId(entry.userSeq)) {
        if (ChangeLogListItemDelegate::UpdateRect(rect).contains(pos))
            EditComment(entry.changeLogSeq);
        else if (ChangeLogListItemDelegate::DeleteRect(rect).contains(pos))
            DeleteComment(entry.changeLogSeq);
    } else if (!row->linkRect.isNull() && row->linkRect.contains(pos)) {
        // The link's rectangle dates from the last painting; a row that was never painted has a
        // null one and can't be hit.
        ShowDescription(row);
    }
}

void ChangeLogListWidget::EditComment(qint64 entry)
{
    ChangeLogListItem* row = FindRow(entry);
    if (!row)
        return;
    // The editor lives on the stack and so has no parent: a parent destroyed during exec would try
    // to delete it. The QPointer to it turns null by itself when this method ends.
    ChangeLogCommentEditor editor(row->entry.todoSeq, entry, nullptr);
    editor.SetText(row->entry.detailManual);
    editor.KeepWithTeam(team_);
    commentEditor_ = &editor;
    QPointer<ChangeLogListWidget> guard(this);
    const int result = editor.exec();
    // The loop may have outlived the row: a reload replaces every row.
    if (!guard || result != QDialog::Accepted)
        return;
    if (ChangeLogListItem* again = FindRow(entry)) {
        again->entry.detailManual = editor.Text();
        doItemsLayout();
        viewport()->update();
    }
}

void ChangeLogListWidget::DeleteComment(qint64 entry)
{
    ChangeLogListItem* row = FindRow(entry);
    if (!row)
        return;
    // Copied before the question, since the row may be gone by the time it is answered.
    const qint64 todo = row->entry.todoSeq;
    QPointer<ChangeLogListWidget> guard(this);
    const int answer = MsgBox::Question(this, AppConfig::instance()->ApplicationName(),
                                        tr("Are you sure you want to delete your comment?"),
                                        QMessageBox::Yes | QMessageBox::No);
    if (!guard || answer != QMessageBox::Yes)
        return;
    delete_todo_changelog_Arg arg;
    arg.todoSeq = todo;
    arg.changeLogSeq = entry;
    api_.delete_todo_changelog(arg, this, &ChangeLogListWidget::OnDeleted);
}

void ChangeLogListWidget::OnDeleted(void* userData, delete_todo_changelog_Ret* record)
{
    // The row goes only after the service reports success; its id comes from the request that the
    // answer carries.
    if (record->result == 0)
        static_cast<ChangeLogListWidget*>(userData)->RemoveEntry(record->arg.changeLogSeq);
}

void ChangeLogListWidget::ShowDescription(ChangeLogListItem* row)
{
    const qint64 entry = row->entry.changeLogSeq;
    // A second click on the link brings the open viewer forward instead of opening another.
    QPointer<QDialog> viewer = viewers_.value(entry);
    if (!viewer) {
        viewer = Header()->ShowLongMsgView(this, tr("View contents"), QString(), row->entry.detailDesc, 0, 0,
                                           team_, 0, Qt::white);
        if (!viewer)
            return;
        connect(viewer, &QObject::destroyed, this, [this, entry] { viewers_.remove(entry); });
        viewers_.insert(entry, viewer);
    }
    if (viewer->isMinimized())
        viewer->showNormal();
    viewer->raise();
    viewer->activateWindow();
}

void ChangeLogListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    auto* row = static_cast<ChangeLogListItem*>(itemAt(event->pos()));
    if (!row || !itemDelegate()) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const QRect rect = visualItemRect(row);
    const QPoint pos = event->pos();
    bool hand = false;
    // The same conditions as in ClickAt, so the hand shows just where a click does something.
    if (row->entry.detailType == 2 && Header()->IsMyUserId(row->entry.userSeq))
        hand = ChangeLogListItemDelegate::UpdateRect(rect).contains(pos)
            || ChangeLogListItemDelegate::DeleteRect(rect).contains(pos);
    else
        hand = !row->linkRect.isNull() && row->linkRect.contains(pos);
    hand = hand || ChangeLogListItemDelegate::AvatarRect(rect).contains(pos);
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

void ChangeLogListWidget::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    // A comment's height depends on the width it wraps at, so a new width calls for a new layout.
    resizeLayout_.LayOut(this);
}

QDialog* ChangeLogListWidget::CommentEditor() const
{
    return commentEditor_.data();
}

/*
 * Keeps one row per note and carries the user's clicks and deletions outward. Pages enter through
 * AppendNotes and PrependNotes, which compare each id with the row at their end of the list and so
 * drop notes already shown there. The box number decides whose names CreateNoteItem writes and
 * which deletions the menu offers, so SetBox must come before the rows. A deletion goes from an
 * action through a question to the api, and the static callback gets the widget back as its user
 * data and updates the rows. Scrolling and resizing share one timer, which ends in the scroll
 * signals.
 */
#include "note/NoteListWidget.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "note/NoteBoxDlg.h"
#include "note/NoteListItem.h"
#include "note/NoteListItemDelegate.h"
#include "note/NoteWidget.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/ToolTipHelpers.h"

#include <QAction>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>
#include <QToolTip>

#include <algorithm>

namespace {

QString appName()
{
    return AppConfig::instance()->ApplicationName();
}

// The note records hold signed ids while the pool's name lookup takes unsigned ones; order and
// duplicates are kept.
QVector<quint64> unsignedIds(const QVector<qint64>& ids)
{
    QVector<quint64> out;
    for (qint64 id : ids)
        out.append(quint64(id));
    return out;
}

// Both parts are needed: a title without an end time, or the reverse, does not count as a vote.
bool hasVote(const notes_info& note)
{
    return !note.vote.title.isEmpty() && note.vote.endTime != 0;
}

} // namespace

NoteListWidget::NoteListWidget(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new NoteListItemDelegate(this));
    SetScrollBarStyle(this);
    setRootIsDecorated(false);
    // Without tracking, move events would come only while a button is held, and the hand cursor
    // and tool tips would not follow the mouse.
    setMouseTracking(true);
    // Lets the tree measure one row for all of them, so every row must have the same height.
    setUniformRowHeights(true);
    // The actions belong to the widget and live as long as it does; each context menu only borrows
    // them, so deleting a menu leaves them intact.
    readAction_ = new QAction(tr("Delete only read notes"), this);
    allAction_ = new QAction(tr("Delete all notes"), this);
    reserveAction_ = new QAction(tr("Delete only booking notes"), this);
    noteAction_ = new QAction(tr("Delete Note"), this);
    connect(allAction_, &QAction::triggered, this, &NoteListWidget::OnDeleteAllNotes);
    connect(readAction_, &QAction::triggered, this, &NoteListWidget::OnDeleteReadNotes);
    connect(reserveAction_, &QAction::triggered, this, &NoteListWidget::OnDeleteReserveNotes);
    connect(noteAction_, &QAction::triggered, this, &NoteListWidget::OnDeleteNote);
}

void NoteListWidget::SetupColumns(QHeaderView* header)
{
    setHeader(header);
    // The columns must exist before the header calls below, which address sections 0 to 3 by
    // number.
    setColumnCount(4);
    setHeaderLabels({ tr("Sender"), tr("Title"), QString(), tr("Date") });
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->setSectionResizeMode(3, QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->resizeSection(0, DpiScaled(150));
    header->resizeSection(2, DpiScaled(30));
    // 175 is only the lower limit: if the widest date needs 210 pixels and the scaled limit is
    // 175, the column gets 210.
    header->resizeSection(3, qMax(DpiScaled(175), DateColumnWidth()));
}

// The date column holds the widest date and time of the language: every
// month's name with a two-digit day, before and after noon, in the font the
// rows draw it in (NoteListItemDelegate), after its margin of 10 and with
// as much room again at its end.
int NoteListWidget::DateColumnWidth() const
{
    const QFontMetrics metrics(AppFont(viewport()).SetPointSize(10, true).ToFont());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        for (const QTime& time : { QTime(11, 59), QTime(23, 59) })
            widest = qMax(widest, metrics.horizontalAdvance(DateTimeText(QDate(2026, month, 28), time)));
    }
    return 10 + widest + 10;
}

// Changes the number and the header labels only; rows already in the list keep the names they were
// built with. A box other than 0 or 1 leaves the labels as they were.
void NoteListWidget::SetBox(int box)
{
    box_ = box;
    if (box == 0)
        setHeaderLabels({ tr("Sender"), tr("Title"), QString(), tr("Date") });
    else if (box == 1)
        setHeaderLabels({ tr("Recipients"), tr("Title"), QString(), tr("Date") });
}

// The cast holds because the rows are made by CreateNoteItem alone. A row outside the list gives
// null, which FirstNoteId and LastNoteId rely on for an empty list.
NoteListItem* NoteListWidget::ItemAt(int row) const
{
    return static_cast<NoteListItem*>(topLevelItem(row));
}

qint64 NoteListWidget::FirstNoteId() const
{
    const NoteListItem* first = ItemAt(0);
    return first ? first->note.note : 0;
}

qint64 NoteListWidget::LastNoteId() const
{
    const NoteListItem* last = ItemAt(topLevelItemCount() - 1);
    return last ? last->note.note : 0;
}

// Searches row by row and gives -1 for an unknown note, so callers must test the result before
// using ItemAt.
int NoteListWidget::FindRow(qint64 note) const
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (ItemAt(row)->note.note == note)
            return row;
    return -1;
}

// The new item is not in the tree yet: the caller must insert it or delete it.
NoteListItem* NoteListWidget::CreateNoteItem(const notes_info& note) const
{
    auto* item = new NoteListItem(note);
    TeamPool* pool = TeamPool::instance();
    if (box_ == 0) {
        item->setText(0, pool->GetUserName(quint64(note.team), quint64(note.user)));
    } else {
        const QVector<qint64> ids = item->DisplayedRecipientIds();
        item->setText(0, pool->GetUserNames(quint64(note.team), unsignedIds(ids), 50));
        // Only rows outside box 0 get this text; in box 0 the name is always clickable, and
        // mouseMoveEvent then shows the hand instead of a tool tip.
        item->recipientsToolTip = NoteWidget::UserNamesText(note.team, ids, 50);
    }
    item->setText(1, note.title);
    // A note without a sending time shows when it was created.
    const qint64 when = note.sendtime != 0 ? note.sendtime : note.created;
    item->setText(3, DateTimeText(when));
    return item;
}

// Takes a page that runs from newest to oldest. With 40 as the last row, a page of 41, 40, 39, 38
// adds just 39 and 38.
void NoteListWidget::AppendNotes(const QVector<notes_info>& notes)
{
    for (const notes_info& note : notes) {
        // Read again for each note, because every added row lowers the limit; this also drops
        // duplicates within the page. An id of 0 sets no limit.
        const quint64 last = quint64(LastNoteId());
        if (topLevelItemCount() == 0 || last == 0 || quint64(note.note) < last)
            addTopLevelItem(CreateNoteItem(note));
    }
}

void NoteListWidget::PrependNotes(const QVector<notes_info>& notes)
{
    // Each note goes above the first row, so the page must come oldest
    // first: a newest-first page would insert only its newest note.
    QVector<notes_info> ascending = notes;
    // Compares unsigned, like the test in the loop below, so that both agree on the order.
    std::stable_sort(ascending.begin(), ascending.end(), [](const notes_info& a, const notes_info& b) {
        return quint64(a.note) < quint64(b.note);
    });
    // Must be read before the rows go in, as the correction below starts from the old position.
    const int value = verticalScrollBar()->value();
    int added = 0;
    for (const notes_info& note : qAsConst(ascending)) {
        const quint64 first = quint64(FirstNoteId());
        if (topLevelItemCount() == 0 || first == 0 || quint64(note.note) > first) {
            insertTopLevelItem(0, CreateNoteItem(note));
            // Counts only rows really inserted. At a scale of 1, two new rows move a value of 150
            // to 270; skipped notes move nothing.
            added += DpiScaled(60);
        }
    }
    // A list standing at its top stays there, so the new rows come into view.
    if (value != 0) {
        // The range grows with the rows first, or a list scrolled to its end
        // would be held at the old end.
        executeDelayedItemsLayout();
        updateGeometries();
        verticalScrollBar()->setValue(value + added);
    }
}

// A running timer is left alone, so a burst of scrolling shares one report, half a second after
// the burst's first movement; movement after that report starts the timer anew.
void NoteListWidget::StartScrollTimer()
{
    if (scrollTimer_ == 0)
        scrollTimer_ = startTimer(500, Qt::CoarseTimer);
}

void NoteListWidget::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // A new size can show other rows without any scrolling, so it needs a report too.
    StartScrollTimer();
}

void NoteListWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    StartScrollTimer();
}

void NoteListWidget::timerEvent(QTimerEvent* event)
{
    // The base class runs timers of its own, which must reach it.
    if (event->timerId() != scrollTimer_) {
        QTreeWidget::timerEvent(event);
        return;
    }
    // A timer started this way repeats until killed. The id is cleared before the signals go out,
    // so a slot that scrolls the list can start the next one.
    killTimer(scrollTimer_);
    scrollTimer_ = 0;
    const QModelIndex first = indexAt(QPoint(1, 1));
    // The index is invalid when the rows end above the bottom of the viewport, so receivers of the
    // signal must expect that.
    const QModelIndex last = indexAt(QPoint(1, viewport()->rect().bottom() - 1));
    emit sig_scrollStop(first, last);
    const QScrollBar* bar = verticalScrollBar();
    if (bar->value() == bar->minimum())
        emit sig_scrollTop();
    // Fewer than 5 steps from the end is enough: with a maximum of 300, 296 reports the end and
    // 295 does not. A maximum of 0 means there is nothing to scroll, and then only the top is
    // reported.
    if (bar->maximum() != 0 && qAbs(bar->maximum() - bar->value()) < 5)
        emit sig_scrollEnd();
}

void NoteListWidget::OnEventReadNote(const get_events_Ret::Event_Note* e)
{
    if (!e)
        return;
    const int row = FindRow(e->note);
    if (row < 0)
        return;
    NoteListItem* item = ItemAt(row);
    const qint64 me = Header()->MyUserId();
    // In box 0 only the user's own reading counts, stamped with the local clock. Elsewhere each
    // event from another known user raises the count by one, and the user's own are ignored.
    if (box_ == 0) {
        if (e->user == me)
            item->note.readtime = QDateTime::currentSecsSinceEpoch();
    } else if (e->user != 0 && e->user != me) {
        item->note.readcount += 1;
    }
    // The note's fields are not item data, so the tree does not notice the change and must be told
    // to repaint.
    viewport()->update();
}

// An unknown note is ignored, so the reply to a deletion and the removal event for the same note
// may come in either order. Taking the item out passes its ownership here, hence the delete.
void NoteListWidget::RemoveRow(qint64 note)
{
    const int row = FindRow(note);
    if (row < 0)
        return;
    delete takeTopLevelItem(row);
    viewport()->update();
}

void NoteListWidget::OnEventRemoveNote(const get_events_Ret::Event_Note* e)
{
    if (e)
        RemoveRow(e->note);
}

QMenu* NoteListWidget::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    SetMenuStyle(menu);
    // OnDeleteNote handles one note, so its action is offered only when exactly one row is
    // selected.
    if (selectedItems().size() == 1)
        menu->addAction(noteAction_);
    menu->addAction(box_ == 0 ? readAction_ : reserveAction_);
    menu->addAction(allAction_);
    return menu;
}

bool NoteListWidget::IsNameClickable(const NoteListItem* item) const
{
    if (box_ == 0)
        return true;
    // True for a single direct recipient even when further people are in copy.
    return item->note.to.size() == 1 || item->DisplayedRecipients().size() == 1;
}

void NoteListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    const QPoint pos = event->pos();
    if (event->button() == Qt::RightButton) {
        // The menu is a child of this widget and exec runs an event loop, in which it may be
        // destroyed; the guarded pointer is then null and the delete does nothing.
        QPointer<QMenu> menu = CreateContextMenu();
        menu->exec(QCursor::pos());
        delete menu.data();
    }
    // Looked up only after the menu has closed, because a row may have been removed while it was
    // open.
    auto* item = static_cast<NoteListItem*>(itemAt(pos));
    if (!item)
        return;
    const QRect cell = visualRect(indexFromItem(item, 0));
    bool elided = false;
    const bool onName = NoteListItemDelegate::NameRect(cell, item->text(0), &elided).contains(pos)
        || NoteListItemDelegate::AvatarRect(cell).contains(pos);
    if (!onName || !IsNameClickable(item))
        return;
    qint64 user = item->note.user;
    if (box_ != 0) {
        const QVector<qint64> ids = item->DisplayedRecipientIds();
        // A profile needs exactly one person, so the displayed ids are counted again here.
        if (ids.size() != 1)
            return;
        user = ids.first();
    }
    Header()->ShowProfile(this, item->note.team, user, 0);
}

void NoteListWidget::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    const QPoint pos = event->pos();
    auto* item = static_cast<NoteListItem*>(itemAt(pos));
    if (!item) {
        QToolTip::hideText();
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const QModelIndex index = indexFromItem(item, 0);
    const QRect cell = visualRect(index);
    const bool clickable = IsNameClickable(item);
    bool elided = false;
    if (NoteListItemDelegate::AvatarRect(cell).contains(pos) && clickable) {
        QToolTip::hideText();
        viewport()->setCursor(Qt::PointingHandCursor);
        viewport()->update(cell);
        return;
    }
    if (NoteListItemDelegate::NameRect(cell, item->text(0), &elided).contains(pos)) {
        if (clickable) {
            viewport()->setCursor(Qt::PointingHandCursor);
            viewport()->update(cell);
        } else if (elided) {
            // The full list of names is shown only where the row had to cut it.
            ShowToolTipThrottled(event->globalPos(), item->recipientsToolTip);
        }
        return;
    }
    QToolTip::hideText();
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->update();
}

bool NoteListWidget::Ask(const QString& question)
{
    const int answer = MsgBox::Question(this, appName(), question);
    // Any answer other than No and Cancel counts as consent.
    return answer != QMessageBox::No && answer != QMessageBox::Cancel;
}

void NoteListWidget::OnDeleteNote()
{
    // The note is taken before the question: while it is asked, a removal
    // event may take the row away or make another one current.
    const NoteListItem* current = static_cast<NoteListItem*>(currentItem());
    if (!current)
        return;
    const notes_info note = current->note;
    if (!Ask(tr("Are you sure you want to delete a note?")))
        return;
    delete_note_Arg arg;
    arg.note = note.note;
    arg.team = note.team;
    // A false return means that no reply is to be expected, so the user is told here; otherwise
    // the callback reports the outcome.
    if (!api_.delete_note(arg, this, &NoteListWidget::OnDeleteNoteFinished))
        MsgBox::Information(this, appName(), tr("unknown error."));
}

void NoteListWidget::OnDeleteReadNotes()
{
    if (Ask(tr("Are you sure you want to delete all the notes you read?")))
        DeleteBatch(5);
}

void NoteListWidget::OnDeleteReserveNotes()
{
    if (Ask(tr("Are you sure you want to delete the reservation note? If you delete it, your reservation "
               "will be "
               "cancelled.")))
        DeleteBatch(4);
}

void NoteListWidget::OnDeleteAllNotes()
{
    if (Ask(tr("Are you sure you want to delete all notes?")))
        DeleteBatch(box_ == 0 ? 1 : 2);
}

// The callers pass 1 for all notes of box 0, 2 for all of another box, 4 for the reserved and 5
// for the read ones; 0 sends nothing. The rows stay until the reply arrives.
void NoteListWidget::DeleteBatch(int kind)
{
    if (kind == 0)
        return;
    delete_batch_notes_Arg arg;
    arg.batchType = kind;
    if (!api_.delete_batch_notes(arg, this, &NoteListWidget::OnDeleteBatchFinished))
        MsgBox::Information(this, appName(), tr("unknown error."));
}

void NoteListWidget::OnDeleteNoteFinished(void* userData, delete_note_Ret* ret)
{
    auto* self = static_cast<NoteListWidget*>(userData);
    WriteTraceLog(2, QStringLiteral("NoteListWidget::OnDeleteNoteFinished"), "[note:%lld, result:%d]",
                  ret->arg.note, ret->result);
    // 404: gone already. 403 is a refusal: the note stays.
    if (ret->result == 403) {
        MsgBox::Information(self, appName(), tr("You do not have permission."));
        return;
    }
    if (ret->result != 0 && ret->result != 404) {
        MsgBox::Information(self, appName(), tr("unknown error."));
        return;
    }
    // Must come before RemoveRow: the vote is read through a reference into the row's item, which
    // RemoveRow deletes. If an event has already taken the row, this step is skipped.
    const int row = self->FindRow(ret->arg.note);
    if (row >= 0) {
        const notes_info& note = self->ItemAt(row)->note;
        if (hasVote(note))
            Header()->RefreshVoteBox(note.team, note.vote.voteSeq);
    }
    Header()->RequestNoteNews(ret->arg.team);
    self->RemoveRow(ret->arg.note);
}

void NoteListWidget::OnDeleteBatchFinished(void* userData, delete_batch_notes_Ret* ret)
{
    auto* self = static_cast<NoteListWidget*>(userData);
    WriteTraceLog(2, QStringLiteral("NoteListWidget::OnDeleteBatchFinished"), "[kind:%d, result:%d]",
                  ret->arg.batchType, ret->result);
    if (ret->result == 403) {
        MsgBox::Information(self, appName(), tr("You do not have permission."));
        return;
    }
    if (ret->result != 0 && ret->result != 404) {
        MsgBox::Information(self, appName(), tr("unknown error."));
        return;
    }
    // The box may have been closed before the reply came; then there are no rows to update.
    NoteBoxDlg* box = Header()->GetNoteBoxDlg();
    if (!box)
        return;
    // The request carried no team, so it is taken from the box as it stands when the reply
    // arrives.
    const qint64 team = box->TeamId();
    if (ret->arg.batchType != 5)
        Header()->RequestNoteNews(team);
    // The reply is turned into a local event with the batch kind as its note type, and the box
    // then takes the rows out. The event lives only for the length of this call.
    get_events_Ret::Event_Note event;
    event.team = team;
    event.note_type = ret->arg.batchType;
    box->OnEventRemoveNoteAll(&event);
}

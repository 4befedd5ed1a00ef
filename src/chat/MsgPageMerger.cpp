#include "chat/MsgPageMerger.h"

#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "common/DateTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

msg_info lineRow(int kind, const QString& text)
{
    msg_info row;
    row.type = kind;
    row.content = text;
    return row;
}

bool isSendingOrUploading(int kind)
{
    return kind == MsgKind::SendingText || kind == MsgKind::UploadingImage || kind == MsgKind::UploadingFile;
}

} // namespace

bool MsgPageMerger::IsMessageRow(int kind)
{
    return kind == MsgKind::Text || kind == MsgKind::File || kind == MsgKind::Deleted;
}

bool MsgPageMerger::IsPendingRow(int kind)
{
    return kind >= MsgKind::FailedUpload && kind <= MsgKind::UploadingFile;
}

QDate MsgPageMerger::LocalDate(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}

QString MsgPageMerger::DateText(const QDate& date)
{
    return WeekdayDateText(date);
}

int MsgPageMerger::appendPosition() const
{
    int row = model_->rowCount();
    while (row > 0) {
        const msg_info* m = model_->MessageAtRow(row - 1);
        if (!m || !IsPendingRow(m->type))
            break;
        --row;
    }
    return row;
}

int MsgPageMerger::InsertMessageRow(const msg_info& row, int position)
{
    if (position < 0)
        position = appendPosition();
    const QModelIndex index = model_->InsertMessage(position, row);
    return index.isValid() ? index.row() + 1 : -1;
}

int MsgPageMerger::InsertLineRow(int kind, const QString& text, int position)
{
    if (text.isEmpty())
        return -1;
    return InsertMessageRow(lineRow(kind, text), position);
}

int MsgPageMerger::pendingRowOf(qint64 key) const
{
    if (key == 0)
        return -1;
    // The id index finds the row at once unless a server row shares the
    // key. Read-only lookups: a writable one would make the next miss check
    // every row of the list.
    const MsgListModel* rows = model_;
    const msg_info* found = rows->FindMessage(key);
    if (!found)
        return -1;
    if (isSendingOrUploading(found->type))
        return rows->IndexOfMessage(key).row();
    for (int row = model_->rowCount() - 1; row >= 0; --row) {
        const msg_info* m = model_->MessageAtRow(row);
        if (m && m->msg == key && isSendingOrUploading(m->type))
            return row;
    }
    return -1;
}

bool MsgPageMerger::RemovePendingRow(qint64 key)
{
    const int row = pendingRowOf(key);
    return row >= 0 && model_->RemoveRowAt(row);
}

bool MsgPageMerger::MarkRowFailed(qint64 key)
{
    const int row = pendingRowOf(key);
    if (row < 0)
        return false;
    msg_info* m = model_->MessageAt(model_->index(row));
    // A failed upload keeps the file's name, not where it lies on this disk.
    if (m->type != MsgKind::SendingText)
        m->content = QFileInfo(m->content).fileName();
    m->type = m->type == MsgKind::SendingText ? int(MsgKind::FailedText) : int(MsgKind::FailedUpload);
    const QModelIndex index = model_->index(row);
    emit model_->dataChanged(index, index);
    return true;
}

bool MsgPageMerger::RekeyPendingRow(qint64 oldKey, qint64 newKey)
{
    const int row = pendingRowOf(oldKey);
    if (row < 0 || newKey == 0)
        return false;
    model_->MessageAt(model_->index(row))->msg = newKey;
    return true;
}

void MsgPageMerger::mergeForward(const QVector<msg_info>& page, bool newestFirst, msg_info* newest,
                                 QSet<qint64>* arrived)
{
    if (page.isEmpty())
        return;
    const msg_info* last = model_->LastMessage(true);
    const bool hasLast = last != nullptr;
    const quint64 lastId = hasLast ? quint64(last->msg) : 0;
    QDate previous = hasLast ? LocalDate(last->created) : QDate();
    const bool wasEmpty = model_->rowCount() == 0;
    QVector<msg_info> batch;
    batch.reserve(page.size() + 2);
    QVector<qint64> taken;
    taken.reserve(page.size());
    const int count = page.size();
    for (int i = 0; i < count; ++i) {
        const msg_info& m = page.at(newestFirst ? count - 1 - i : i);
        if (hasLast && quint64(m.msg) <= lastId)
            continue;
        if (newest && m.msg >= newest->msg && IsMessageRow(m.type))
            *newest = m;
        const QDate date = LocalDate(m.created);
        if (previous.isValid() && previous != date)
            batch.append(lineRow(MsgKind::DateLine, DateText(date)));
        else if (wasEmpty && batch.isEmpty())
            batch.append(lineRow(MsgKind::DateLine, DateText(date)));
        previous = date;
        batch.append(m);
        taken.append(m.msg);
    }
    // The window's own rows of these messages go first, while the id index
    // still finds them alone.
    QVector<bool> hadOwnRow(taken.size());
    for (int i = 0; i < taken.size(); ++i)
        hadOwnRow[i] = RemovePendingRow(taken.at(i));
    model_->InsertMessages(appendPosition(), std::move(batch));
    if (arrived) {
        for (int i = 0; i < taken.size(); ++i) {
            if (!hadOwnRow.at(i))
                arrived->insert(taken.at(i));
        }
    }
}

void MsgPageMerger::MergeFirstPage(const QVector<msg_info>& page, int requested, msg_info* newest,
                                   QSet<qint64>* arrived)
{
    if (page.isEmpty())
        return;
    mergeForward(page, true, newest, arrived);
    const msg_info* top = model_->MessageAtRow(0);
    if (page.size() >= requested && !(top && top->type == MsgKind::LoadMore))
        model_->InsertMessage(0, lineRow(MsgKind::LoadMore, QString()));
}

void MsgPageMerger::MergeNewerPage(const QVector<msg_info>& page, msg_info* newest, QSet<qint64>* arrived)
{
    mergeForward(page, false, newest, arrived);
}

int MsgPageMerger::MergeOlderPage(const QVector<msg_info>& page, int requested)
{
    const msg_info* top = model_->MessageAtRow(0);
    if (top && top->type == MsgKind::LoadMore)
        model_->RemoveRowAt(0);
    if (page.isEmpty())
        return 0;
    top = model_->MessageAtRow(0);
    if (top && top->type == MsgKind::DateLine && top->msg == 0)
        model_->RemoveRowAt(0);
    const msg_info* first = model_->FirstMessage(true);
    const quint64 firstId = first ? quint64(first->msg) : 0;
    QDate previous = first ? LocalDate(first->created) : QDate();
    // Built top-down in reverse: each row goes above the one before it.
    QVector<msg_info> above;
    above.reserve(page.size() * 2 + 2);
    for (const msg_info& m : page) {
        if (first && quint64(m.msg) >= firstId)
            continue;
        const QDate date = LocalDate(m.created);
        if (previous.isValid() && previous != date)
            above.append(lineRow(MsgKind::DateLine, DateText(previous)));
        previous = date;
        above.append(m);
    }
    const msg_info* newTop = above.isEmpty() ? model_->MessageAtRow(0) : &above.last();
    if (!newTop || newTop->type != MsgKind::DateLine) {
        // The date of the top row (the page's oldest when rows went in).
        const QDate date = previous.isValid() ? previous : LocalDate(page.last().created);
        above.append(lineRow(MsgKind::DateLine, DateText(date)));
    }
    const int inserted = above.size();
    if (page.size() >= requested)
        above.append(lineRow(MsgKind::LoadMore, QString()));
    std::reverse(above.begin(), above.end());
    model_->InsertMessages(0, std::move(above));
    return inserted;
}

int MsgPageMerger::InsertReadMarker(qint64 firstUnread, int unreadCount, bool* found)
{
    const QModelIndex index = firstUnread ? model_->IndexOfMessage(firstUnread) : QModelIndex();
    if (found)
        *found = index.isValid();
    if (!index.isValid() || unreadCount <= 10 || index.row() == 0)
        return -1;
    for (int row = index.row() - 1; row >= 0; --row) {
        const msg_info* m = model_->MessageAtRow(row);
        if (m && IsMessageRow(m->type)) {
            const QString text = QCoreApplication::translate("ChattingDlg", "You've read this far.");
            return InsertLineRow(MsgKind::ReadMarker, text, row + 1);
        }
    }
    return -1;
}

/*
 * Holds the chat list's records as heap rows the model owns, each with its id key, row number and
 * painter layout, and serves them by index, by position or by message id. Row numbers are settled
 * late: inserts and removals lower numberedUpTo_, and a lookup that needs numbers fills in the
 * rest. Handing out a writable record marks its row, so that findRow can re-key it before
 * searching. A record's address survives inserts and removals around it and ends with its own row.
 * The static text builders work from a record alone and leave the rows as they are.
 */
#include "chat/MsgListModel.h"

#include "chat/MsgKind.h"
#include "chat/MsgRowGeometry.h"
#include "common/DateTexts.h"
#include "common/ListTexts.h"
#include "common/NameTexts.h"
#include "common/RichText.h"
#include "org/TeamPool.h"

#include <QDateTime>
#include <QTextDocument>

#include <algorithm>

// A record with what the id index and the row numbers need of it, and the
// painter's layout beside it (one allocation: a relayout walks both).
struct MsgListModel::Row : msg_info
{
    explicit Row(const msg_info& info) : msg_info(info) { }
    explicit Row(msg_info&& info) : msg_info(std::move(info)) { }
    Row() = default;

    int row = -1; // valid below the model's numberedUpTo_
    // Kept apart from msg because a writable pointer may change msg at will, and the old key is
    // still needed to take the entry out of byId_.
    qint64 indexedId = 0; // the key it is indexed under, 0 for none
    // Mutable, so that lookups on a const row can still hand the painter a layout to write.
    mutable MsgRowGeometry layout;
};

namespace {

// The name is looked up at each call and kept nowhere, so a text carries the name the pool gives
// at that moment.
QString nameOf(const msg_info& m, qint64 user)
{
    return TeamPool::instance()->GetUserName(quint64(m.team), quint64(user));
}

QString dateOf(const msg_info& m)
{
    return DateTimeText(m.created);
}

constexpr int kMaxListedInvitees = 500;

// Date lines, read markers and other service rows never count as messages; invite and exit rows
// count only when the caller asks for notices.
bool isMessageKind(int type, bool withNotices)
{
    if (type == MsgKind::Text || type == MsgKind::File || type == MsgKind::Deleted)
        return true;
    return withNotices && (type == MsgKind::Invite || type == MsgKind::Exit);
}

} // namespace

bool IsVoteMessage(const msg_info& message)
{
    return !message.vote.title.isEmpty() && message.vote.endTime != 0 && message.type == MsgKind::Text;
}

MsgListModel::MsgListModel(QObject* parent) : QAbstractListModel(parent) { }

// rows_ is the owner; byId_ and touched_ only point to the same objects.
MsgListModel::~MsgListModel()
{
    qDeleteAll(rows_);
}

int MsgListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

MsgListModel::Row* MsgListModel::rowAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row) : nullptr;
}

QVariant MsgListModel::data(const QModelIndex& index, int role) const
{
    const Row* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row)
        return QVariant();
    if (role == Qt::DisplayRole)
        return CopyText(*row);
    if (role == MsgInfoRole)
        return QVariant::fromValue(static_cast<const msg_info&>(*row));
    return QVariant();
}

bool MsgListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Row* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row || role != MsgInfoRole)
        return false;
    // Only the msg_info part is assigned, so the row keeps its number, index key and layout. A
    // value of another type resets the record to a default one.
    static_cast<msg_info&>(*row) = value.canConvert<msg_info>() ? value.value<msg_info>() : msg_info();
    // The new record may have another id, so the row moves to its new key here.
    indexRow(row);
    return true;
}

bool MsgListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0 || parent.isValid())
        return false;
    // A position outside the list means append, which is how AppendMessage passes -1.
    if (row < 0 || row > rows_.size())
        row = rows_.size();
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows_.insert(row, count, nullptr);
    for (int i = row; i < row + count; ++i)
        rows_[i] = new Row();
    // Rows from here on have shifted. With 10 numbered rows, inserting 2 at row 4 lowers the mark
    // to 4, and the next renumber() writes rows 4 to 11.
    numberedUpTo_ = qMin(numberedUpTo_, row);
    endInsertRows();
    return true;
}

bool MsgListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || rows_.isEmpty() || row < 0 || row >= rows_.size() || count == 0)
        return false;
    // A negative or too large count means up to the end: with 10 rows, row 7 and count 5 removes
    // 3. A count of zero was refused above.
    if (count < 0 || count > rows_.size() - row)
        count = rows_.size() - row;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // The index and the touched list must drop the rows before they are deleted, or the next
    // lookup would follow dangling pointers. This comes after beginRemoveRows, so its listeners
    // can still read the records.
    for (int i = row; i < row + count; ++i)
        forget(rows_.at(i));
    qDeleteAll(rows_.begin() + row, rows_.begin() + row + count);
    rows_.remove(row, count);
    numberedUpTo_ = qMin(numberedUpTo_, row);
    endRemoveRows();
    return true;
}

QModelIndex MsgListModel::InsertMessage(int row, const msg_info& message)
{
    // Resolved here as well as in insertRows, because index(row) below needs the real position.
    if (row < 0 || row > rows_.size())
        row = rows_.size();
    if (!insertRows(row, 1))
        return QModelIndex();
    const QModelIndex at = index(row);
    setData(at, QVariant::fromValue(message), MsgInfoRole);
    // Views heard of the new row while its record was still blank, so they are told now that its
    // data has changed; the empty role list means every role.
    emit dataChanged(at, at, {});
    return at;
}

QModelIndex MsgListModel::AppendMessage(const msg_info& message)
{
    return InsertMessage(-1, message);
}

// Takes over the records by moving them and leaves the caller's vector empty. Unlike
// InsertMessage, the rows are filled and indexed before endInsertRows, so views first see them
// with their records.
QModelIndex MsgListModel::InsertMessages(int row, QVector<msg_info>&& messages)
{
    if (messages.isEmpty())
        return QModelIndex();
    if (row < 0 || row > rows_.size())
        row = rows_.size();
    const int count = messages.size();
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows_.insert(row, count, nullptr);
    for (int i = 0; i < count; ++i) {
        Row* r = new Row(std::move(messages[i]));
        rows_[row + i] = r;
        indexRow(r);
    }
    messages.clear();
    numberedUpTo_ = qMin(numberedUpTo_, row);
    endInsertRows();
    emit dataChanged(index(row), index(row + count - 1), {});
    return index(row);
}

bool MsgListModel::RemoveRowAt(int row)
{
    return removeRows(row, 1);
}

bool MsgListModel::RemoveAllRows()
{
    return removeRows(0, rows_.size());
}

// The caller may write through the result, even its id, so the row is marked for re-keying at the
// next lookup. Readers should use the const overload, which marks nothing.
msg_info* MsgListModel::MessageAt(const QModelIndex& index)
{
    Row* row = index.isValid() && index.model() == this ? rowAt(index.row()) : nullptr;
    markWritable(row);
    return row;
}

const msg_info* MsgListModel::MessageAt(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this ? rowAt(index.row()) : nullptr;
}

const msg_info* MsgListModel::MessageAtRow(int row) const
{
    return rowAt(row);
}

msg_info* MsgListModel::FindMessage(qint64 msg)
{
    Row* row = findRow(msg);
    markWritable(row);
    return row;
}

const msg_info* MsgListModel::FindMessage(qint64 msg) const
{
    return findRow(msg);
}

QModelIndex MsgListModel::IndexOfMessage(qint64 msg) const
{
    const Row* row = findRow(msg);
    // The number is current because findRow renumbers before it searches.
    return row ? index(row->row) : QModelIndex();
}

// Compares addresses, not ids, in a walk over the rows: a copy of a record gives -1, and so does
// null.
int MsgListModel::RowOf(const msg_info* message) const
{
    if (!message)
        return -1;
    renumber();
    for (const Row* r : qAsConst(rows_)) {
        if (static_cast<const msg_info*>(r) == message)
            return r->row;
    }
    return -1;
}

const msg_info* MsgListModel::FirstMessage(bool withNotices) const
{
    for (const Row* r : qAsConst(rows_)) {
        if (isMessageKind(r->type, withNotices))
            return r;
    }
    return nullptr;
}

const msg_info* MsgListModel::LastMessage(bool withNotices) const
{
    for (int i = rows_.size() - 1; i >= 0; --i) {
        if (isMessageKind(rows_.at(i)->type, withNotices))
            return rows_.at(i);
    }
    return nullptr;
}

const msg_info* MsgListModel::LastRowMessage() const
{
    return rows_.isEmpty() ? nullptr : rows_.last();
}

MsgRowGeometry* MsgListModel::RowLayout(const QModelIndex& index) const
{
    const Row* row = index.isValid() && index.model() == this ? rowAt(index.row()) : nullptr;
    return row ? &row->layout : nullptr;
}

// The record must be one that lives in a model's rows, since the cast assumes a Row around it; a
// copied msg_info has no layout beside it, and passing one is undefined behaviour.
MsgRowGeometry& MsgListModel::LayoutOf(const msg_info& rowRecord)
{
    return static_cast<const Row&>(rowRecord).layout;
}

void MsgListModel::ForgetRowLayouts() const
{
    for (const Row* r : qAsConst(rows_))
        r->layout = MsgRowGeometry();
}

int MsgListModel::MeasuredRowCount() const
{
    // A layout counts as measured once its width is zero or more.
    return int(
        std::count_if(rows_.cbegin(), rows_.cend(), [](const Row* r) { return r->layout.width >= 0; }));
}

// ---- the id index

void MsgListModel::renumber() const
{
    // Rows below the mark already have the right number, so repeated lookups without inserts or
    // removals cost nothing here.
    for (int i = numberedUpTo_; i < rows_.size(); ++i)
        rows_.at(i)->row = i;
    numberedUpTo_ = rows_.size();
}

void MsgListModel::forget(Row* row)
{
    // Removing by key and row together leaves other rows with the same id in the index.
    if (row->indexedId != 0)
        byId_.remove(row->indexedId, row);
    row->indexedId = 0;
    touched_.removeAll(row);
}

// Moves the row from its old key to its present id. An unchanged id returns at once, which also
// keeps a row from being entered twice; id 0 is not indexed, so several rows may have it.
void MsgListModel::indexRow(Row* row)
{
    if (row->indexedId == row->msg)
        return;
    if (row->indexedId != 0)
        byId_.remove(row->indexedId, row);
    row->indexedId = row->msg;
    if (row->msg != 0)
        byId_.insert(row->msg, row);
}

void MsgListModel::markWritable(Row* row) const
{
    if (!row)
        return;
    writableSinceCheck_ = true;
    // Past a few, the full check at the next miss finds them all.
    if (touched_.size() < 256)
        touched_.append(row);
}

void MsgListModel::refreshIndex(bool fullCheck) const
{
    auto* self = const_cast<MsgListModel*>(this);
    if (fullCheck) {
        // A writable pointer may have been kept and written after the last
        // lookup: compare every row with its key once.
        for (Row* r : qAsConst(rows_))
            self->indexRow(r);
        writableSinceCheck_ = false;
    } else {
        // The cheap pass re-keys just the rows handed out since the last lookup. It leaves
        // writableSinceCheck_ set, because those pointers may still be in use.
        for (Row* r : qAsConst(touched_))
            self->indexRow(r);
    }
    touched_.clear();
}

MsgListModel::Row* MsgListModel::findRow(qint64 msg) const
{
    if (msg == 0)
        return nullptr;
    refreshIndex(false);
    // The search compares row numbers, so they must be current first.
    renumber();
    const auto search = [this, msg]() {
        Row* best = nullptr;
        for (auto it = byId_.constFind(msg); it != byId_.cend() && it.key() == msg; ++it) {
            // An entry's key can lag behind its record, so the record's own id is checked too.
            // Among duplicates the topmost row wins: with id 7 at rows 3 and 9, row 3 is returned.
            if (it.value()->msg == msg && (!best || it.value()->row < best->row))
                best = it.value();
        }
        return best;
    };
    Row* best = search();
    // Only a miss pays for comparing every row, and only if a writable pointer was given out since
    // the last full check; further misses stay cheap.
    if (!best && writableSinceCheck_) {
        refreshIndex(true);
        best = search();
    }
    return best;
}

// ---- copy texts

QString MsgListModel::TextMessageLine(const msg_info& m)
{
    QString content = m.content;
    if (m.isTruncated)
        content += QStringLiteral("...");
    // The document serves only to turn tag tokens into their shown text; the tag ranges are
    // dropped.
    QTextDocument document;
    document.setPlainText(content);
    QVector<TagRange> tags;
    ConvertTagTokensInDocument(&document, &tags);
    // The three values go into one arg() call, so a "%1" typed in a message or a name is not taken
    // for a placeholder.
    return QStringLiteral("[%1] [%2] %3").arg(nameOf(m, m.user), dateOf(m), document.toPlainText());
}

QString MsgListModel::FileMessageLine(const msg_info& m)
{
    return QStringLiteral("[%1] [%2] %3 (%4) (%5)")
        .arg(nameOf(m, m.user), dateOf(m), tr("File"), m.file.name, FileSizeText(quint64(m.file.size)));
}

QString MsgListModel::DeletedMessageLine(const msg_info& m)
{
    return QStringLiteral("[%1] [%2] %3").arg(nameOf(m, m.user), dateOf(m), DeletedMessageText());
}

// The suffix some languages put after a person's name in these notices
// ("님"); a catalogue that gives none leaves the key, which is no suffix.
QString MsgListModel::NameSuffix()
{
    const QString suffix = tr("sir");
    return suffix == QLatin1String("sir") ? QString() : suffix.trimmed();
}

QString MsgListModel::InviteNoticeText(const msg_info& m)
{
    const QString sir = NameSuffix();
    const QString inviter = nameOf(m, m.user) + sir;
    QStringList names;
    int listed = 0;
    for (qint64 id : m.users) {
        if (listed == kMaxListedInvitees)
            break;
        names << nameOf(m, id) + sir;
        ++listed;
    }
    const QString list = ListText(names);
    // Beyond the limit the rest is only counted: of 620 invitees, 500 are named and "120" fills
    // the last placeholder. Exactly 500 are all named and use the plain sentence.
    if (listed < m.users.size())
        return tr("%0 has invited %1 and %2 others.")
            .arg(inviter, list, QString::number(m.users.size() - listed));
    return tr("%0 invite %1.").arg(inviter, list);
}

QString MsgListModel::ExitNoticeText(const msg_info& m)
{
    const QString sir = NameSuffix();
    // No listed users means that m.user left on their own; otherwise m.fromuser removed the people
    // in m.users.
    if (m.users.isEmpty())
        return tr("%0 quit.").arg(nameOf(m, m.user) + sir);
    QStringList names;
    for (qint64 id : m.users)
        names << nameOf(m, id);
    // The suffix follows the whole list once, whereas the invite notice puts it after each name.
    const QString list = ListText(names) + sir;
    return tr("%0 banish %1.").arg(nameOf(m, m.fromuser) + sir, list);
}

QString MsgListModel::DeletedMessageText()
{
    return tr("This message has been deleted.");
}

QString MsgListModel::DeletedVoteText()
{
    return tr("Deleted votes.");
}

// The display text of a row, chosen by its kind. Service lines give their content as it stands,
// without name or date, and kinds not listed give an empty string.
QString MsgListModel::CopyText(const msg_info& m)
{
    switch (m.type) {
    case MsgKind::Text:
        return TextMessageLine(m);
    case MsgKind::File:
        return FileMessageLine(m);
    case MsgKind::Invite:
        return InviteNoticeText(m);
    case MsgKind::Exit:
        return ExitNoticeText(m);
    case MsgKind::Deleted:
        return DeletedMessageLine(m);
    case MsgKind::DateLine:
    case MsgKind::Notice:
    case MsgKind::ReadMarker:
        return m.content;
    default:
        return QString();
    }
}

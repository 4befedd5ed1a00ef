/*
 * Writes and reads the text form of a transfer's file list. Read cuts the text at "?" and each
 * piece at "|", checks the numbers and adds the entry to the caller's list. That list carries over
 * from part to part, so the checks on repeated indexes, parents, entry count and total size span
 * the whole transfer.
 */
#include "storage/FileListPart.h"

#include "common/LocalFileName.h"
#include "storage/FileTreeList.h"
#include "storage/P2P_FrameCodec.h"

#include <limits>

namespace {

const QChar kEntryMark = QLatin1Char('?');
const QChar kFieldMark = QLatin1Char('|');
constexpr int kFieldCount = 5;
// The range of int, so the casts to int in Read lose nothing.
constexpr qint64 kMaxIndex = std::numeric_limits<int>::max();
constexpr qint64 kMaxTotal = std::numeric_limits<qint64>::max();

} // namespace

// ("a.txt", 12, true, 3, 1) gives "?a.txt|12|1|3|1". All values go into a single arg call, so a
// name holding "%2" is not filled in again.
QString FileListPart::EntryText(const QString& name, qint64 size, bool isFile, int index, int parentIndex)
{
    return kEntryMark
        + QStringLiteral("%1|%2|%3|%4|%5")
              .arg(name, QString::number(size), QLatin1String(isFile ? "1" : "0"), QString::number(index),
                   QString::number(parentIndex));
}

// The format has no escape, so a name with either mark would break its entry apart.
bool FileListPart::HasListableName(const QString& name)
{
    return !name.contains(kEntryMark) && !name.contains(kFieldMark);
}

bool FileListPart::Read(const QString& text, FileTreeList* list, QStringList* leftOut, QString* why)
{
    // Entries begin with "?", so the first piece is normally empty; it has one field and is
    // skipped.
    const QStringList pieces = text.split(kEntryMark);
    for (const QString& piece : pieces) {
        const QStringList fields = piece.split(kFieldMark);
        if (fields.size() != kFieldCount)
            continue;
        qint64 size = 0;
        qint64 isFile = 0;
        qint64 index = 0;
        qint64 parent = 0;
        // Index 0 is refused because a parent of 0 stands for the top level.
        if (!P2P_DigitsValue(fields.at(3), kMaxIndex, &index) || index == 0) {
            *why = QStringLiteral("an index that is not a number");
            return false;
        }
        if (list->entries.contains(int(index))) {
            *why = QStringLiteral("an index listed twice");
            return false;
        }
        if (!P2P_DigitsValue(fields.at(4), kMaxIndex, &parent)) {
            *why = QStringLiteral("a parent that is not a number");
            return false;
        }
        if (!P2P_DigitsValue(fields.at(2), kMaxIndex, &isFile)) {
            *why = QStringLiteral("a file flag that is not a number");
            return false;
        }
        if (!P2P_DigitsValue(fields.at(1), kMaxTotal, &size)) {
            *why = QStringLiteral("a size that is not a number");
            return false;
        }
        if (list->entries.size() >= kMaxEntries) {
            *why = QStringLiteral("too many entries");
            return false;
        }
        const QString name = LocalFileName(fields.at(0));
        if (parent != 0) {
            const auto container = list->entries.constFind(int(parent));
            // Parents before children rules out cycles. A left-out folder never enters the list,
            // so what names it as parent is left out as well.
            if (parent >= index || container == list->entries.constEnd() || container->isFile) {
                leftOut->append(name);
                continue;
            }
        }
        // A folder's size moves nothing: only files count.
        if (isFile == 0)
            size = 0;
        // Compared by subtraction, because totalSize + size could itself overflow.
        if (size > kMaxTotal - list->totalSize) {
            *why = QStringLiteral("sizes past 63 bits");
            return false;
        }
        list->AddEntry(QString(), name, size, isFile != 0, int(parent), int(index));
    }
    return true;
}

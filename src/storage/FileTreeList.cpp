/*
 * Builds the numbered list of files and folders for a transfer, either by walking local paths or
 * by taking entries one at a time with a given index. Both ways fill the same map and keep the
 * running total in step with it. The walk numbers a folder before descending into it, so its index
 * is lower than those of its contents.
 */
#include "storage/FileTreeList.h"

#include "common/LocalFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kIndentBlanks = 4;

bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

} // namespace

void FileTreeList::AddPath(const QString& path, int parent, int depth, const std::atomic<bool>* stop)
{
    if (path.isEmpty() || stopped(stop))
        return;
    QString clean = path;
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    RemoveTrailingSlash(clean);
    // Without a slash this is -1: the folder becomes empty and the name is the whole text.
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    FileTreeEntry entry;
    entry.folder = clean.left(slash + 1);
    entry.name = clean.mid(slash + 1);
    const QFileInfo info(clean);
    entry.isFile = info.isFile();
    // A folder's own size is the file system's bookkeeping, never sent.
    entry.size = entry.isFile ? info.size() : 0;
    entry.index = ++counter;
    entry.parent = parent;
    entry.depth = depth;
    entries.insert(entry.index, entry);
    totalSize += entry.size;
    // A linked folder is listed but not entered, so a link to a parent folder cannot make the
    // recursion endless.
    if (!info.isDir() || info.isSymLink())
        return;
    const QDir dir(clean);
    for (const QDir::Filters kind : { QDir::Dirs, QDir::Files }) {
        const QStringList names = dir.entryList(kind | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString& name : names) {
            if (stopped(stop))
                return;
            AddPath(clean + QLatin1Char('/') + name, entry.index, depth + 1, stop);
        }
    }
}

void FileTreeList::AddEntry(const QString& folder, const QString& name, qint64 size, bool isFile, int parent,
                            int index)
{
    FileTreeEntry entry;
    entry.folder = folder;
    entry.name = name;
    entry.size = size;
    entry.isFile = isFile;
    entry.index = index;
    entry.parent = parent;
    // A repeated index replaces its entry, so the old size leaves the total first: 100 replaced by
    // 30 counts as 30.
    const auto old = entries.constFind(index);
    if (old != entries.constEnd())
        totalSize -= old->size;
    entries.insert(index, entry);
    totalSize += size;
}

QString FileTreeList::ListingText() const
{
    QString text;
    for (const FileTreeEntry& entry : entries) {
        text += QString(entry.depth * kIndentBlanks, QLatin1Char(' '));
        text += entry.isFile ? entry.name : QStringLiteral("[%1]").arg(entry.name);
        text += QLatin1Char('\n');
    }
    return text;
}

void FileTreeList::Clear()
{
    totalSize = 0;
    entries.clear();
    counter = 0;
}

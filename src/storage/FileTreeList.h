#pragma once

#include <QMap>
#include <QString>

#include <atomic>

// One file or folder of a peer-to-peer transfer.
struct FileTreeEntry
{
    QString folder; // the path before the name, with its trailing "/"
    QString name;
    qint64 size = 0;
    bool isFile = false;
    int index = 0; // the entry's number on both sides, 1 and up
    int parent = 0; // the containing folder's index; 0 at the top
    int depth = 0; // 0 at the top (the sender's own; 0 on the receiver)
};

// The files and folders of one transfer: the sender collects them from the
// chosen paths (on its worker thread), the receiver from the announced
// list. No lock: one thread fills it, the window reads it afterwards.
class FileTreeList
{
public:
    // The sum of the files' sizes: what the transfer moves.
    qint64 totalSize = 0;
    QMap<int, FileTreeEntry> entries;
    // The last index AddPath gave.
    int counter = 0;

    // Adds a local file or folder, and everything below a folder that is
    // not a link: its sub-folders first, then its files, without hidden
    // entries and without what is neither a file nor a folder. A folder's
    // size is 0, so the total is what goes over the wire. A path that does
    // not exist becomes an empty folder. With stop set the walk ends early.
    void AddPath(const QString& path, int parent, int depth, const std::atomic<bool>* stop = nullptr);
    // An entry as the sender announced it, under its index (depth 0).
    void AddEntry(const QString& folder, const QString& name, qint64 size, bool isFile, int parent,
                  int index);
    // One line per entry in index order: four blanks per level, the name,
    // or "[name]" for a folder.
    QString ListingText() const;
    void Clear();
};

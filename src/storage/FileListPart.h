#pragma once

#include <QString>
#include <QStringList>

class FileTreeList;

// The text of one part of a transfer's file list (the data of command 5):
// entries of "?" and five fields joined by "|": name, size, isFile, index,
// parentIndex. What the receiver reads comes from the peer and is checked.
class FileListPart
{
public:
    // No transfer lists more entries than this.
    static constexpr int kMaxEntries = 1000000;

    // One entry's text; the name must hold neither "?" nor "|" (HasListableName).
    static QString EntryText(const QString& name, qint64 size, bool isFile, int index, int parentIndex);
    static bool HasListableName(const QString& name);

    // Reads a part a peer sent into the list, each name through the one
    // local-name function. A piece of another field count is skipped (a
    // name that held "?" or "|"); an entry whose parent is no folder listed
    // before it with a smaller index is left out, its name going to leftOut.
    // False, with the reason in why, when a field is not what a peer of this
    // protocol sends: an index or parent that is not digits or out of range,
    // an index listed twice, a size that is not digits or takes the total
    // past 63 bits, a file flag that is not digits, or too many entries.
    // Entries before the fault stay in the list.
    static bool Read(const QString& text, FileTreeList* list, QStringList* leftOut, QString* why);
};

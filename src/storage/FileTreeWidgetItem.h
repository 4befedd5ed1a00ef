#pragma once

#include <QStringList>
#include <QTreeWidgetItem>

// One file or folder row of a transfer's tree: column 0 the name with its
// icon, 1 the size, 2 the progress (files only).
class FileTreeWidgetItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    ~FileTreeWidgetItem() override;

    // The name below the transfer's folder: the names of the folders above
    // the item, outermost first, then its own.
    QStringList RelativeNames() const;
    QString Name() const { return text(0); }

    QString path; // the sender's local path; the name alone on the receiver
    qint64 size = 0; // as listed
    qint64 done = 0; // bytes sent or written so far
    bool isFile = false;
    int index = 0;
    int parentIndex = 0;
};

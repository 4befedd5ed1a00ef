#pragma once

#include <QMap>
#include <QTreeWidget>

class FileTreeList;
class FileTreeWidgetItem;

// The tree of a transfer's files and folders, in the order they were added
// (never sorted), each item by the index both peers use. Two cursors walk
// the items in index order: the sender's list cursor and the receiver's
// transfer cursor; a window uses one of them. The tree owns its items.
class FileTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, SizeColumn = 1, ProgressColumn = 2 };

    explicit FileTreeWidget(QWidget* parent = nullptr);
    ~FileTreeWidget() override;

    void SetupColumns();
    // Index 0 takes the next number of the tree's own counter. The item
    // becomes the parent's last child (the parent expands) or the last
    // top-level item.
    FileTreeWidgetItem* AddItem(FileTreeWidgetItem* parent, bool isFile, const QString& name,
                                const QString& path, qint64 size, int index);
    // Every entry in index order, under the item of its parent index (at the
    // top when there is none).
    void BuildTree(const FileTreeList& list);
    FileTreeWidgetItem* FindItem(int index) const;
    // The next item in index order, null at the end (and after it).
    FileTreeWidgetItem* NextListItem();
    FileTreeWidgetItem* NextTransferItem();
    int ItemCount() const { return items_.size(); }
    const QMap<int, FileTreeWidgetItem*>& Items() const { return items_; }

private:
    // Each cursor is the index it returned last.
    FileTreeWidgetItem* Next(bool& start, int& at) const;

    QMap<int, FileTreeWidgetItem*> items_;
    bool listStart_ = true;
    bool nextStart_ = true;
    int listAt_ = 0;
    int nextAt_ = 0;
    int counter_ = 0;
};

/*
 * Shows a transfer's entries as a tree and keeps a map from index to item beside it. Adding an
 * item fills both, parents are looked up through the map, and the two cursors walk the map rather
 * than the visible rows. Each cursor has its own state, so advancing one leaves the other in
 * place.
 */
#include "storage/FileTreeWidget.h"

#include "common/NameTexts.h"
#include "common/StyleSheets.h"
#include "storage/FileTreeList.h"
#include "storage/FileTreeWidgetItem.h"
#include "widgets/FileTypeIcon.h"

#include <QHeaderView>

#include <limits>

namespace {

constexpr int kSectionWidth = 200;
constexpr int kFolderKind = 1;
constexpr int kFileKind = 0;

} // namespace

FileTreeWidget::FileTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    SetScrollBarStyle(this);
}

FileTreeWidget::~FileTreeWidget() = default;

void FileTreeWidget::SetupColumns()
{
    setColumnCount(3);
    setHeaderLabels({ tr("File"), tr("Size"), tr("Progress") });
    header()->setDefaultSectionSize(kSectionWidth);
    header()->setSectionResizeMode(NameColumn, QHeaderView::Interactive);
    header()->setSectionResizeMode(SizeColumn, QHeaderView::Interactive);
}

FileTreeWidgetItem* FileTreeWidget::AddItem(FileTreeWidgetItem* parent, bool isFile, const QString& name,
                                            const QString& path, qint64 size, int index)
{
    auto* item = new FileTreeWidgetItem;
    item->path = path;
    item->size = size;
    item->isFile = isFile;
    // A given index does not advance the counter, so numbers from both sources can collide in the
    // map.
    item->index = index == 0 ? ++counter_ : index;
    item->parentIndex = parent ? parent->index : 0;
    item->setText(NameColumn, name);
    item->setIcon(NameColumn, FileTypeIcon(name, isFile ? kFileKind : kFolderKind));
    if (isFile) {
        // A negative size is shown as 0, since the unsigned conversion would turn it into a huge
        // number.
        item->setText(SizeColumn, FileSizeText(quint64(qMax<qint64>(0, size))));
        item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(ProgressColumn, QStringLiteral("0%"));
    }
    if (parent) {
        parent->addChild(item);
        parent->setExpanded(true);
    } else {
        addTopLevelItem(item);
    }
    items_.insert(item->index, item);
    return item;
}

void FileTreeWidget::BuildTree(const FileTreeList& list)
{
    for (const FileTreeEntry& entry : list.entries) {
        // The map runs in ascending index, so a parent is found only if its index is lower than
        // the child's; otherwise the lookup gives null and the item lands at the top.
        FileTreeWidgetItem* parent = entry.parent == 0 ? nullptr : FindItem(entry.parent);
        AddItem(parent, entry.isFile, entry.name, entry.folder + entry.name, entry.size, entry.index);
    }
}

FileTreeWidgetItem* FileTreeWidget::FindItem(int index) const
{
    return items_.value(index, nullptr);
}

FileTreeWidgetItem* FileTreeWidget::Next(bool& start, int& at) const
{
    // The cursor keeps a key, not an iterator, so items may be added between calls. With indices
    // 1, 3 and 7 and the cursor at 3, the next is 7; an item added later as 2 is passed over.
    auto next = start ? items_.constBegin() : items_.upperBound(at);
    start = false;
    if (next == items_.constEnd()) {
        // Past the end for good, even if items come later.
        at = std::numeric_limits<int>::max();
        return nullptr;
    }
    at = next.key();
    return next.value();
}

FileTreeWidgetItem* FileTreeWidget::NextListItem()
{
    return Next(listStart_, listAt_);
}

FileTreeWidgetItem* FileTreeWidget::NextTransferItem()
{
    return Next(nextStart_, nextAt_);
}

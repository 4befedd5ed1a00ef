/*
 * Builds an item's relative path by walking up its parents and prepending each name.
 */
#include "storage/FileTreeWidgetItem.h"

FileTreeWidgetItem::~FileTreeWidgetItem() = default;

QStringList FileTreeWidgetItem::RelativeNames() const
{
    QStringList names;
    for (const QTreeWidgetItem* item = this; item; item = item->parent())
        names.prepend(item->text(0));
    return names;
}

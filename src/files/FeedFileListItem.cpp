#include "files/FeedFileListItem.h"

#include <QListWidget>

FeedFileListItem::FeedFileListItem(const file_info& file, bool header)
    : fileInfo(header ? file_info() : file), isHeader(header)
{
    setFlags(flags() | Qt::ItemIsUserCheckable);
    if (!header && fileInfo.owner == -1)
        setFlags(flags() & ~Qt::ItemIsUserCheckable);
    setData(Qt::CheckStateRole, Qt::Unchecked);
}

void FeedFileListItem::SetChecked(Qt::CheckState state)
{
    if (IsCheckable())
        setData(Qt::CheckStateRole, state);
}

void FeedFileListItem::SetProgress(int percent)
{
    uploadProgress = percent;
    if (percent == 100)
        fileInfo.localPath.clear();
    if (QListWidget* list = listWidget())
        list->viewport()->update(list->visualItemRect(this));
}

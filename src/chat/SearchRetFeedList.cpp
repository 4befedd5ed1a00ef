/*
 * Installs the feed delegate and gives list and delegate the same keyword, so paging and
 * highlighting use one text.
 */
#include "chat/SearchRetFeedList.h"

#include "chat/SearchRetFeedListItemDelegate.h"

SearchRetFeedList::SearchRetFeedList(QWidget* parent)
    : SearchRetList(parent), delegate_(new SearchRetFeedListItemDelegate(this))
{
    setItemDelegate(delegate_);
}

void SearchRetFeedList::SetKeyword(const QString& text)
{
    SetKeywordText(text);
    delegate_->keyword = text;
}

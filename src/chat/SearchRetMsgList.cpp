#include "chat/SearchRetMsgList.h"

#include "chat/SearchRetMsgListItemDelegate.h"

SearchRetMsgList::SearchRetMsgList(QWidget* parent)
    : SearchRetList(parent), delegate_(new SearchRetMsgListItemDelegate(this))
{
    setItemDelegate(delegate_);
}

void SearchRetMsgList::SetKeyword(const QString& text)
{
    SetKeywordText(text);
    delegate_->SetKeyword(text);
}

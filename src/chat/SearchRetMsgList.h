#pragma once

#include "chat/SearchRetList.h"

class SearchRetMsgListItemDelegate;

// The hits of a message search, newest first as the service sends them.
class SearchRetMsgList : public SearchRetList
{
    Q_OBJECT
public:
    explicit SearchRetMsgList(QWidget* parent = nullptr);

    // The list's and its painter's keyword.
    void SetKeyword(const QString& text);
    SearchRetMsgListItemDelegate* Delegate() const { return delegate_; }

private:
    SearchRetMsgListItemDelegate* delegate_ = nullptr;
};

#pragma once

#include "chat/SearchRetList.h"

class SearchRetFeedListItemDelegate;

// The hits of a feed search.
class SearchRetFeedList : public SearchRetList
{
    Q_OBJECT
public:
    explicit SearchRetFeedList(QWidget* parent = nullptr);

    // The list's and its painter's keyword.
    void SetKeyword(const QString& text);
    SearchRetFeedListItemDelegate* Delegate() const { return delegate_; }

private:
    SearchRetFeedListItemDelegate* delegate_ = nullptr;
};

#pragma once

#include <QListWidgetItem>

// An item of the button row that carries a copy of its owner's record; the
// item's text is the button's label.
template<typename T> class ScrollButtonListItem : public QListWidgetItem
{
public:
    explicit ScrollButtonListItem(const T& record)
        : QListWidgetItem(nullptr, QListWidgetItem::Type), data(record)
    {
    }

    T data;
};

#pragma once

#include <QListWidgetItem>

class DetailReplyItemWidget;

// The list item that carries one reply row; the row and the item clear each
// other's pointer when either goes first.
class DetailReplyItem : public QListWidgetItem
{
public:
    DetailReplyItem() = default;
    ~DetailReplyItem() override;

    DetailReplyItemWidget* widget = nullptr;
};

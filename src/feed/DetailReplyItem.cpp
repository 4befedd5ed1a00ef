/*
 * Keeps a surviving row from reaching its deleted item through listItem.
 */
#include "feed/DetailReplyItem.h"

#include "feed/DetailReplyItemWidget.h"

DetailReplyItem::~DetailReplyItem()
{
    if (widget)
        widget->listItem = nullptr;
}

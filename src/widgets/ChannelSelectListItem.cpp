#include "widgets/ChannelSelectListItem.h"

ChannelSelectListItem::~ChannelSelectListItem() = default;

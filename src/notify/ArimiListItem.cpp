/*
 * Keeps a notice for one list row, together with the shortened content and the height measured for
 * it.
 */
#include "notify/ArimiListItem.h"

#include "notify/NoticeText.h"

ArimiListItem::ArimiListItem(const system_notice_info& notice) : QListWidgetItem(nullptr, 0)
{
    SetNotice(notice);
}

ArimiListItem::~ArimiListItem() = default;

QString ArimiListItem::Link(int index) const
{
    return NoticeLink(notice_, index);
}

void ArimiListItem::SetNotice(const system_notice_info& notice)
{
    notice_ = notice;
    shownContent_ = ShortenNoticeContent(notice.content);
    // New content may wrap to another number of lines, so the height kept for the old one is
    // dropped.
    cachedWidth_ = -1;
}

bool ArimiListItem::CachedHeight(int textWidth, int* height) const
{
    if (cachedWidth_ != textWidth)
        return false;
    *height = cachedHeight_;
    return true;
}

void ArimiListItem::SetCachedHeight(int textWidth, int height) const
{
    cachedWidth_ = textWidth;
    cachedHeight_ = height;
}

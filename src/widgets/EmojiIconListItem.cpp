/*
 * Builds a list entry that shows only an icon and carries its code point text.
 */
#include "widgets/EmojiIconListItem.h"

EmojiIconListItem::EmojiIconListItem(const QIcon& icon, const QString& codePointText, QListWidget* list)
    : QListWidgetItem(icon, QString(), list), codePointText_(codePointText)
{
}

EmojiIconListItem::~EmojiIconListItem() = default;

/*
 * Builds a shortcut row that belongs to no list yet.
 */
#include "main/UrlShortcutListWidgetItem.h"

UrlShortcutListWidgetItem::UrlShortcutListWidgetItem(const QString& name, const QString& url)
    : QListWidgetItem(nullptr, QListWidgetItem::Type), name_(name), url_(url)
{
}

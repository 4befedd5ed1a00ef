#pragma once

#include <QListWidgetItem>

// One web shortcut row; the delegate paints its name.
class UrlShortcutListWidgetItem : public QListWidgetItem
{
public:
    UrlShortcutListWidgetItem(const QString& name, const QString& url);

    QString name_;
    QString url_;
};

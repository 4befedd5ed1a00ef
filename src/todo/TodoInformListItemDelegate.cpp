/*
 * Adds only a constructor; the painting is all inherited.
 */
#include "todo/TodoInformListItemDelegate.h"

TodoInformListItemDelegate::TodoInformListItemDelegate(QObject* parent) : InformPanelListItemDelegate(parent) { }

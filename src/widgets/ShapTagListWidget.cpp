/*
 * Gives the list its own row painter and scroll bar style, and passes the composer's mode on to
 * that painter.
 */
#include "widgets/ShapTagListWidget.h"

#include "common/StyleSheets.h"
#include "widgets/ShapTagListItemDelegate.h"

ShapTagListWidget::ShapTagListWidget(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ShapTagListItemDelegate(this));
    SetScrollBarStyle(this);
}

void ShapTagListWidget::SetTagMode(int mode)
{
    if (auto* painter = qobject_cast<ShapTagListItemDelegate*>(itemDelegate()))
        painter->tagMode = mode;
}

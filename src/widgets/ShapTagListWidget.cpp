#include "widgets/ShapTagListWidget.h"

#include "common/StyleSheets.h"
#include "widgets/ShapTagListItemDelegate.h"

ShapTagListWidget::ShapTagListWidget(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ShapTagListItemDelegate(this));
    SetScrollBarStyle(this);
}

void ShapTagListWidget::SetNoTeamHintHidden(int value)
{
    if (auto* painter = qobject_cast<ShapTagListItemDelegate*>(itemDelegate()))
        painter->noTeamHintHidden = value;
}

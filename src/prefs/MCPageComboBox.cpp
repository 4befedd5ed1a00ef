/*
 * Gives the list its skinned row delegate just before it opens, and keeps it for later openings.
 */
#include "prefs/MCPageComboBox.h"

#include "widgets/QSkinComboItemDelegate.h"

MCPageComboBox::MCPageComboBox(QWidget* parent) : QComboBox(parent) { }

void MCPageComboBox::showPopup()
{
    if (!qobject_cast<QSkinComboItemDelegate*>(itemDelegate()))
        setItemDelegate(new QSkinComboItemDelegate(this));
    QComboBox::showPopup();
}

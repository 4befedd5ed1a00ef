#pragma once

#include "widgets/InformPanelListItemDelegate.h"

// Paints a row of the to-do notification panel.
class TodoInformListItemDelegate : public InformPanelListItemDelegate
{
    Q_OBJECT
public:
    explicit TodoInformListItemDelegate(QObject* parent = nullptr);
};

/*
 * Builds a row outside any list; adding it later hands the list its ownership.
 */
#include "widgets/SimpleCheckListWidgetItem.h"

SimpleCheckListWidgetItem::SimpleCheckListWidgetItem(const QString& label, qint64 value)
    : QListWidgetItem(nullptr, QListWidgetItem::Type), label(label), value(value)
{
}

SimpleCheckListWidgetItem::~SimpleCheckListWidgetItem() = default;

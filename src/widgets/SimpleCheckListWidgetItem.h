#pragma once

#include <QListWidgetItem>
#include <QString>

// A row of a SimpleCheckListWidget: a label and the value it stands for.
// Its tick is the item's check state; an item never given one is unticked.
class SimpleCheckListWidgetItem : public QListWidgetItem
{
public:
    SimpleCheckListWidgetItem(const QString& label, qint64 value);
    ~SimpleCheckListWidgetItem() override;

    QString label;
    qint64 value = 0;
};

/*
 * Declares the to-do form of the shared notification list, with typed lookups and its own wording.
 */
#pragma once

#include "widgets/InformPanelListWidget.h"

class TodoInformListWidgetItem;

// The rows of the to-do notification panel.
class TodoInformListWidget : public InformPanelListWidget
{
    Q_OBJECT
public:
    explicit TodoInformListWidget(QWidget* parent = nullptr);

    // Hides the base lookup of the same name and returns null when no to-do row matches.
    TodoInformListWidgetItem* FindItem(quint64 notifyId) const;
    TodoInformListWidgetItem* Row(int row) const;

protected:
    QString DeleteReadText() const override;
    QString DeleteAllText() const override;
    QString EmptyText() const override;
};

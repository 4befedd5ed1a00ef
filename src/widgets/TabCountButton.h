#pragma once

#include "widgets/QSkinTabButton.h"

#include <QPoint>

// A tab with an unread-count badge at the top right of its picture.
class TabCountButton : public QSkinTabButton
{
    Q_OBJECT
public:
    explicit TabCountButton(QWidget* parent = nullptr);

    // The badge's top-left corner for the current count; not DPI-scaled.
    QPoint BadgePosition() const;

    int count = 0;
    QPoint badgeOffset;

protected:
    void paintEvent(QPaintEvent* event) override;
};

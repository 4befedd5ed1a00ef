#pragma once

#include "widgets/SwatchPickWidget.h"

// The text-colour pop-up: 15 swatches in three rows of five.
class ColorPickWidget : public SwatchPickWidget
{
    Q_OBJECT
public:
    explicit ColorPickWidget(QWidget* parent = nullptr);
};

#pragma once

#include "widgets/SwatchPickWidget.h"

class QLabel;

// The theme-colour pop-up: 15 basic and 10 recommended swatches.
class SkinPickWidget : public SwatchPickWidget
{
    Q_OBJECT
public:
    explicit SkinPickWidget(QWidget* parent = nullptr);

private:
    QLabel* MakeHeading(const QString& name, const QString& text);
};

#pragma once

#include <QProxyStyle>

// The drop indicator of the program's drag-and-drop lists: a 2-px line (or
// rectangle over an item) in the accent colour. Built over the application
// style, which it adopts; owners keep it for the run.
class DropStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit DropStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

#pragma once

#include <QWidget>

// The strip under a chat window's input that holds its attach and tool
// buttons: a flat grey bar with a light line along its top; the buttons
// paint themselves on it.
class MsgAttachWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MsgAttachWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

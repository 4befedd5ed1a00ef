#pragma once

#include <QWidget>

// The strip under a chat window's input that holds its attach buttons. It
// draws nothing itself: its chat window paints it through an event filter.
class MsgAttachWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MsgAttachWidget(QWidget* parent = nullptr);
};

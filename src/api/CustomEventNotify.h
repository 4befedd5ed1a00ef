#pragma once

#include <QEvent>

// Posted to the main window to ask for a logout. Codes: 1 the event channel
// kept failing, 2 a request failed again after its retry, 3 password changed,
// 4 signed in elsewhere, 5 account dropped.
class CustomEventNotify : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(1001);

    explicit CustomEventNotify(int code = 0);
    ~CustomEventNotify() override;

    int code = 0;
};

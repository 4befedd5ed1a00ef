#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Makes a date box that opens its calendar pop-up on a click usable from
// the keyboard: the box takes the focus (Tab and a click), Space, Return,
// Enter, F4 and Alt+Down open the pop-up, and the arrow keys move the date
// a day (Up and Right later, Down and Left earlier). The box's owner keeps
// the date; the helper only calls back. While switched off (a vote row of
// texts) every key goes on as before.
class DateBoxKeys : public QObject
{
    Q_OBJECT
public:
    DateBoxKeys(QWidget* box, std::function<void()> open, std::function<void(int days)> step);

    void SetActive(bool active) { active_ = active; }
    bool IsActive() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* box_ = nullptr;
    std::function<void()> open_;
    std::function<void(int)> step_;
    bool active_ = true;
};

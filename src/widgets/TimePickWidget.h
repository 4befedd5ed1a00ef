#pragma once

#include <QTime>
#include <QWidget>

class QListWidget;
class QPushButton;
class QSkinButton;

// A compact 12-hour time picker: AM/PM, hour and minute buttons, each
// opening a narrow list pop-up, and small up and down arrows that step the
// list of the button clicked last.
class TimePickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimePickWidget(QWidget* parent = nullptr);
    ~TimePickWidget() override;

    QTime GetTime() const;
    void SetTime(const QTime& time);
    void SetMeridiem(bool am);
    // The hour as the list writes it: 1 to 12, or 0 to 11 where the time
    // texts count from 0; any other is ignored.
    void SetHour(int hour);
    void SetMinute(int minute);

    QListWidget* MeridiemList();
    QListWidget* HourList();
    QListWidget* MinuteList();

    QPushButton* MeridiemButton() const { return midButton_; }
    QPushButton* HourButton() const { return hourButton_; }
    QPushButton* MinuteButton() const { return minButton_; }
    QSkinButton* UpButton() const { return upButton_; }
    QSkinButton* DownButton() const { return downButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupForm();
    QListWidget* MakeList(const QStringList& items, int width, int height, QPushButton* button);
    QListWidget* ListOf(QPushButton* button);
    void Step(int delta);
    void SelectText(QListWidget* list, QPushButton* button, const QString& text);

    QPushButton* midButton_ = nullptr;
    QPushButton* hourButton_ = nullptr;
    QPushButton* minButton_ = nullptr;
    QSkinButton* upButton_ = nullptr;
    QSkinButton* downButton_ = nullptr;

    QListWidget* meridiemList_ = nullptr;
    QListWidget* hourList_ = nullptr;
    QListWidget* minuteList_ = nullptr;
    // How the hour list was written when it was made: its rows keep that.
    bool hoursFromZero_ = false;
    QPushButton* lastClicked_ = nullptr;
};

#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QTime>

// An editable time-of-day field: its list holds the 96 quarter hours, each
// row with its time, and its text takes a typed time on the 12-hour clock
// with the half of the day before or after it ("PM 2:05", "2:05 pm"). It
// keeps the last valid time and reports every setting, also an unchanged or
// refused one, with sig_SetTime.
class TimePicker : public QComboBox
{
    Q_OBJECT
public:
    explicit TimePicker(QWidget* parent = nullptr);

    QTime GetTime() const { return time_; }
    QString TimeText() const { return FormatTime(time_); }

    // The time of day as every window writes it (AmPmTimeText); empty for
    // an invalid time.
    static QString FormatTime(const QTime& time);
    // The time of a text with the AM or PM word before or after it (the
    // catalogue's, the language locale's or English, any case); invalid
    // otherwise.
    static QTime ParseTime(const QString& text);

signals:
    void sig_SetTime(QTime time);

public slots:
    void SetTime(const QTime& time);
    void SetTime(const QString& time);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FillTimes();

    QTime time_;
    QPixmap arrow_;
};

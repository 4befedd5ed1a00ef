#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QTime>

// An editable time-of-day field: its list holds the 96 quarter hours and
// its text takes a typed time in the 12-hour form "AP hh:mm". It keeps the
// last valid time and reports every setting, also an unchanged or refused
// one, with sig_SetTime.
class TimePicker : public QComboBox
{
    Q_OBJECT
public:
    explicit TimePicker(QWidget* parent = nullptr);

    QTime GetTime() const { return time_; }
    QString TimeText() const { return FormatTime(time_); }

    // "AP hh:mm" in the language setting's locale; empty for an invalid time.
    static QString FormatTime(const QTime& time);
    // The time of a text that starts with the AM/PM word; invalid otherwise.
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

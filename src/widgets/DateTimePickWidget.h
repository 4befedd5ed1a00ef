#pragma once

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSkinButton;
class QSkinComboBox;

// The pop-up in which a reserved note's sending time is set: a year field,
// month and day lists, hour and minute lists, "apply" and "close". "apply"
// accepts only a real date later than now and at most six months ahead.
// It closes (hides) itself when its window loses activation.
class DateTimePickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateTimePickWidget(QWidget* parent = nullptr);

    // The moment the last "apply" accepted; invalid before one.
    QDateTime DateTime() const { return acceptedMoment_; }
    static bool IsLaterThanNow(const QDateTime& moment);
    static bool IsBeyondSixMonths(const QDateTime& moment);
    // The year, month and day texts form a real Gregorian date.
    bool IsDateValid() const;
    void FillDays(int year, int month);

    // Where "now" comes from; tests set a fixed clock. Null restores the
    // system clock.
    using Clock = QDateTime (*)();
    static void SetClock(Clock clock);
    static QDateTime Now();

signals:
    void sig_selectedDateTime(QString dateTime);
    void sig_closed();

private slots:
    void OnAccepted();
    void OnClosed();
    void OnChangedMonthText();
    void OnChangedYearText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupForm();
    QSkinComboBox* MakeList(QWidget* parent, const QString& name);
    QLabel* MakeLabel(QWidget* parent, const QString& name);
    void Inform(const QString& text);

    QLabel* infoLabel_ = nullptr;
    QLineEdit* yearLineEdit_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QSkinComboBox* monthCombo_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QSkinComboBox* dayCombo_ = nullptr;
    QLabel* dayLabel_ = nullptr;
    QSkinComboBox* hourCombo_ = nullptr;
    QLabel* hourLabel_ = nullptr;
    QSkinComboBox* minCombo_ = nullptr;
    QLabel* minuteLabel_ = nullptr;
    QSkinButton* acceptButton_ = nullptr;
    QSkinButton* closeButton_ = nullptr;

    QDateTime acceptedMoment_;
};

#pragma once

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSkinButton;
class QSkinComboBox;

// The pop-up in which a reserved note's sending time is set: a year field,
// month and day lists in the order the date pattern writes them (the month
// by name where it names it), and the hour, minutes and the half of the day
// as the time pattern writes them; "apply" and "close". Every list row holds
// its number, which is what is read, never its text. "apply" accepts only a
// real date later than now and at most six months ahead. It closes (hides)
// itself when its window loses activation.
class DateTimePickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateTimePickWidget(QWidget* parent = nullptr);

    // The moment the last "apply" accepted; invalid before one.
    QDateTime DateTime() const { return acceptedMoment_; }
    static bool IsLaterThanNow(const QDateTime& moment);
    static bool IsBeyondSixMonths(const QDateTime& moment);
    // The year typed and the month and day chosen form a real Gregorian date.
    bool IsDateValid() const;
    void FillDays(int year, int month);

    // Where "now" comes from; tests set a fixed clock. Null restores the
    // system clock.
    using Clock = QDateTime (*)();
    static void SetClock(Clock clock);
    static QDateTime Now();

signals:
    void sig_selectedDateTime(QDateTime moment);
    void sig_closed();

private slots:
    void OnAccepted();
    void OnClosed();
    void OnChangedMonth();
    void OnChangedYearText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupForm();
    QSkinComboBox* MakeList(QWidget* parent, const QString& name);
    QLabel* MakeLabel(QWidget* parent, const QString& name);
    void Inform(const QString& text);
    int Year() const;
    // The number the list's current row holds; 0 without one.
    static int Chosen(const QSkinComboBox* list);
    static void Choose(QSkinComboBox* list, int value);

    QLabel* infoLabel_ = nullptr;
    QLineEdit* yearLineEdit_ = nullptr;
    QSkinComboBox* monthCombo_ = nullptr;
    QSkinComboBox* dayCombo_ = nullptr;
    QSkinComboBox* halfCombo_ = nullptr; // 0 AM, 12 PM
    QSkinComboBox* hourCombo_ = nullptr; // 0 to 11 within the half
    QSkinComboBox* minCombo_ = nullptr;
    QSkinButton* acceptButton_ = nullptr;
    QSkinButton* closeButton_ = nullptr;

    QDateTime acceptedMoment_;
};

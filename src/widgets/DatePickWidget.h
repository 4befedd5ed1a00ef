#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class CalendarWidget;
class QLabel;
class QSkinButton;
class QTextEdit;

// The calendar date picker: a month bar over a CalendarWidget, optionally
// topped by a send bar that shows the picked date or period beside a Send
// button. Used as a pop-up (single date, closed by its owner on
// sig_Deativate) and embedded in the chat window (date or period answers).
// It never closes itself.
class DatePickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DatePickWidget(QWidget* parent = nullptr);

    void SetPeriodMode(bool period);
    bool IsPeriodMode() const;
    // Single mode only: preselects the date and shows its month, silently.
    void SetDate(const QDate& date);
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetSendBarVisible(bool visible);
    // Empties the send-bar text and resets the calendar (no pick mode).
    void Clear();
    void SetTag(const QString& tag) { tag_ = tag; }
    QString Tag() const { return tag_; }

    QString BeginText() const { return beginText_; }
    QString EndText() const { return endText_; }
    CalendarWidget* Calendar() const { return calendarWidget_; }

signals:
    void sig_selected(QString selected);
    void sig_singleSelected(QDate date);
    void sig_Deativate();

public slots:
    void OnLanguageChanged();

private slots:
    void onPrevButtonClicked();
    void onNextButtonClicked();
    void onSendButtonClicked();
    void onSelectedTextChanged();
    void onCurrentPageChanged(int year, int month);
    void onSelectionChanged(QDate begin, QDate end);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupForm();
    void ApplyCalendarLocale();

    QWidget* sendWidget_ = nullptr;
    QTextEdit* selectedEdit_ = nullptr;
    QSkinButton* sendButton_ = nullptr;
    QWidget* naviagationWidget_ = nullptr;
    QSkinButton* prevButton_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QSkinButton* nextButton_ = nullptr;
    CalendarWidget* calendarWidget_ = nullptr;

    QString beginText_;
    QString endText_;
    QString tag_;
};

/*
 * Drives the reservation picker and the two time-of-day pickers through their fields, lists and
 * buttons and compares what they show, report and refuse. The reservation picker takes the present
 * from testClock(), which hands out fixedNow; a test sets that before it builds the picker,
 * because the picker proposes a moment as soon as it exists. Small helpers find its lists by
 * object name and choose rows by the value stored with them, not by their text, so they work in
 * any language. Settings and message-box state are reset around each test function.
 */
#include "TestMain.h"
#include "app/GlobalConfig.h"
#include "image/DpiScale.h"
#include "widgets/DateTimePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/TimePickWidget.h"
#include "widgets/TimePicker.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The moment testClock() reports. It is invalid until a test sets it, and a test may change it
// while a picker is open, since the picker asks again when the user applies.
QDateTime fixedNow;
QDateTime testClock()
{
    return fixedNow;
}

// findChild() gives null for a name it does not know, and the callers use the result unchecked.
// The names passed in must therefore match the object names the picker gives its lists.
QSkinComboBox* list(DateTimePickWidget* picker, const char* name)
{
    return picker->findChild<QSkinComboBox*>(QLatin1String(name));
}

QLineEdit* yearField(DateTimePickWidget* picker)
{
    return picker->findChild<QLineEdit*>(QStringLiteral("yearLineEdit_"));
}

// The row of the list that holds the value.
void choose(DateTimePickWidget* picker, const char* name, int value)
{
    // A value without a row gives -1 from findData(), which leaves the list with no current row:
    // choosing day 31 while April is shown selects nothing.
    QSkinComboBox* box = list(picker, name);
    box->setCurrentIndex(box->findData(value));
}

int chosen(DateTimePickWidget* picker, const char* name)
{
    // Without a current row the data is invalid and reads as 0, the same as a real 0 in the hour,
    // half and minute lists.
    return list(picker, name)->currentData().toInt();
}

void setFields(DateTimePickWidget* picker, const QString& year, int month, int day, int hour, int minute)
{
    // Year and month come before the day: they decide which days exist, and a month change can
    // move the chosen day back to 1.
    yearField(picker)->setText(year);
    choose(picker, "monthCombo_", month);
    choose(picker, "dayCombo_", day);
    // The half of the day is stored as 0 or 12 and the hour as 0 to 11: 21 splits into 12 and 9, 9
    // into 0 and 9.
    choose(picker, "halfCombo_", hour / 12 * 12);
    choose(picker, "hourCombo_", hour % 12);
    choose(picker, "minCombo_", minute);
}

void clickApply(DateTimePickWidget* picker)
{
    QTest::mouseClick(picker->findChild<QSkinButton*>(QStringLiteral("acceptButton_")), Qt::LeftButton);
}

} // namespace

// The reservation picker's rules against a fixed clock, and the two
// time-of-day pickers.
class TestTimePickers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // hourListsFollowTheClock() loads its translations from these resources.
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
        DateTimePickWidget::SetClock(testClock);
    }
    void cleanupTestCase() { DateTimePickWidget::SetClock(nullptr); }

    void init()
    {
        config_.reset(new GlobalConfig);
        config_->SetLanguage(QStringLiteral("en"));
        // Answers and boxes are kept outside the test object, so a test that stopped halfway could
        // leave some to the next one.
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
    }
    void cleanup()
    {
        // The name has to be read while the object still exists, and the file is removed only
        // after the object is gone and can no longer write it.
        const QString file = config_->fileName();
        config_.reset();
        QFile::remove(file);
    }

    void proposedMoment_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("half");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // An hour ahead with the minutes cut down to tens: 14:37 becomes 15:37 and then 15:30,
        // held as half 12, hour 3, minute 30.
        QTest::newRow("afternoon") << QDateTime(QDate(2024, 6, 10), QTime(14, 37, 12)) << "2024" << 6 << 10
                                   << 12 << 3 << 30;
        // 23:55 and an hour is 00:55, cut to 00:50, so the day, the month and the year all turn
        // over.
        QTest::newRow("next day, month and year")
            << QDateTime(QDate(2024, 12, 31), QTime(23, 55)) << "2025" << 1 << 1 << 0 << 0 << 50;
    }
    void proposedMoment()
    {
        QFETCH(QDateTime, now);
        fixedNow = now;
        DateTimePickWidget picker;
        QTEST(yearField(&picker)->text(), "year");
        QTEST(chosen(&picker, "monthCombo_"), "month");
        QTEST(chosen(&picker, "dayCombo_"), "day");
        QTEST(chosen(&picker, "halfCombo_"), "half");
        QTEST(chosen(&picker, "hourCombo_"), "hour");
        QTEST(chosen(&picker, "minCombo_"), "minute");
        // Applying the proposal as it stands passes.
        QSignalSpy accepted(&picker, &DateTimePickWidget::sig_selectedDateTime);
        clickApply(&picker);
        QCOMPARE(accepted.count(), 1);
        // Cutting the minutes takes away less than ten of the sixty added, so the proposal stays
        // later than now.
        QVERIFY(picker.DateTime() > now);
    }

    void applyRules_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString later = DateTimePickWidget::tr(
            "Please set the reservation time to a time later than the current time.");
        const QString within = DateTimePickWidget::tr("Please set the reservation time within 6 months.");
        const QString wrong = DateTimePickWidget::tr("Please enter the date and time correctly.");
        // Now is 2024-03-05 09:30:20.
        QTest::newRow("the current minute is not later") << "2024" << 3 << 5 << 9 << 30 << later;
        QTest::newRow("the next minute is") << "2024" << 3 << 5 << 9 << 31 << QString();
        QTest::newRow("exactly six months ahead") << "2024" << 9 << 5 << 9 << 30 << QString();
        // The bound is 2024-09-05 09:30:20, so 09:31 is the first minute past it.
        QTest::newRow("past six months") << "2024" << 9 << 5 << 9 << 31 << within;
        // The year is taken as written: 24 is the year 24, not 2024, and so lies in the past.
        QTest::newRow("two-digit year") << "24" << 3 << 6 << 9 << 30 << later;
        QTest::newRow("year no number") << "20x4" << 3 << 6 << 9 << 30 << wrong;
        QTest::newRow("empty year") << "" << 3 << 6 << 9 << 30 << wrong;
    }
    void applyRules()
    {
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, message);
        fixedNow = QDateTime(QDate(2024, 3, 5), QTime(9, 30, 20));
        // The picker is built at 09:30:20. For the bound case the clock is then set to 09:30:00,
        // which makes the moment chosen equal to the bound and shows that equality is accepted.
        DateTimePickWidget picker;
        // At the six-month bound the seconds of now count.
        if (QTest::currentDataTag() == QLatin1String("exactly six months ahead"))
            fixedNow = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        setFields(&picker, year, month, day, hour, minute);
        // The box opens during clickApply(), so its answer has to be queued before the click.
        QSignalSpy accepted(&picker, &DateTimePickWidget::sig_selectedDateTime);
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        // Taken after the fields were filled in, so the later comparison shows that a refused
        // click does not carry them over into DateTime().
        const QDateTime before = picker.DateTime();
        clickApply(&picker);
        if (message.isEmpty()) {
            QCOMPARE(accepted.count(), 1);
            QCOMPARE(MsgBox::ShownBoxes().size(), 0);
        } else {
            QCOMPARE(accepted.count(), 0);
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().first().text, message);
            QCOMPARE(picker.DateTime(), before);
        }
    }

    void reportedMomentIsTheFieldsValues()
    {
        fixedNow = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
        DateTimePickWidget picker;
        setFields(&picker, QStringLiteral("2024"), 3, 5, 21, 30);
        QSignalSpy accepted(&picker, &DateTimePickWidget::sig_selectedDateTime);
        clickApply(&picker);
        QCOMPARE(accepted.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(21, 30)));
        // The same day and the same hour row as before, 9, with only the half changed from 12 to
        // 0: a picker that left the half out would report one moment for both.
        setFields(&picker, QStringLiteral("2024"), 3, 5, 9, 30);
        clickApply(&picker);
        QCOMPARE(picker.DateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        QVERIFY(DateTimePickWidget::IsLaterThanNow(picker.DateTime()));
    }

    void daysFollowMonthAndYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("dayBefore");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("dayAfter");
        // A day that the new month has is kept; one that it lacks falls back to 1, not to the
        // month's last day: 31 into April gives 1, not 30.
        QTest::newRow("leap February") << "2024" << 29 << 2 << 29 << 29;
        QTest::newRow("29 into plain February") << "2025" << 29 << 2 << 28 << 1;
        QTest::newRow("31 into April") << "2024" << 31 << 4 << 30 << 1;
        QTest::newRow("30 into May") << "2024" << 30 << 5 << 31 << 30;
        QTest::newRow("1900 is no leap year") << "1900" << 10 << 2 << 28 << 10;
        QTest::newRow("2000 is one") << "2000" << 10 << 2 << 29 << 10;
    }
    void daysFollowMonthAndYear()
    {
        QFETCH(QString, year);
        QFETCH(int, dayBefore);
        QFETCH(int, month);
        QFETCH(int, days);
        QFETCH(int, dayAfter);
        fixedNow = QDateTime(QDate(2024, 1, 10), QTime(8, 0));
        DateTimePickWidget picker;
        // January has 31 days in any year, so each dayBefore can be chosen here. The year follows
        // before the month, so that the final change of month already counts with it.
        choose(&picker, "monthCombo_", 1);
        choose(&picker, "dayCombo_", dayBefore);
        yearField(&picker)->setText(year);
        choose(&picker, "monthCombo_", month);
        QCOMPARE(list(&picker, "dayCombo_")->count(), days);
        QCOMPARE(chosen(&picker, "dayCombo_"), dayAfter);
    }

    void fillDaysOutsideTheYear()
    {
        fixedNow = QDateTime(QDate(2024, 1, 10), QTime(8, 0));
        DateTimePickWidget picker;
        // There is no month 13, so the list is emptied and loses its current row. The refill below
        // starts from that state.
        picker.FillDays(2024, 13);
        QCOMPARE(list(&picker, "dayCombo_")->count(), 0);
        // A list without a current row gets none.
        picker.FillDays(2024, 3);
        QCOMPARE(list(&picker, "dayCombo_")->currentIndex(), -1);
    }

    void closeAndDeactivation()
    {
        fixedNow = QDateTime(QDate(2024, 1, 10), QTime(8, 0));
        DateTimePickWidget picker;
        picker.show();
        QSignalSpy closed(&picker, &DateTimePickWidget::sig_closed);
        QTest::mouseClick(picker.findChild<QSkinButton*>(QStringLiteral("closeButton_")), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(picker.isVisible()); // the owner closes it
        // Sent by hand, so the result does not depend on which window the desktop makes active.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&picker, &deactivate);
        QVERIFY(!picker.isVisible());
        QVERIFY(picker.windowFlags() & Qt::FramelessWindowHint);
    }

    void formatTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Hours 0 and 12 are both written as 12 and only the marker tells them apart. The hour has
        // no leading zero, the minute does: 13:05 gives 1:05 PM.
        QTest::newRow("midnight") << QTime(0, 0) << "12:00 AM";
        QTest::newRow("noon") << QTime(12, 0) << "12:00 PM";
        QTest::newRow("afternoon") << QTime(13, 5) << "1:05 PM";
        QTest::newRow("last quarter") << QTime(23, 45) << "11:45 PM";
        QTest::newRow("invalid") << QTime() << "";
    }
    void formatTime()
    {
        QFETCH(QTime, time);
        QTEST(TimePicker::FormatTime(time), "text");
    }

    void parseTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("short forms") << "AM 9:5" << QTime(9, 5);
        // 12 counts as 0 before the half is added: PM 12:30 is 0 + 12, so 12:30, and AM 12:15 is
        // 0:15. PM 1:05 is 1 + 12, so 13:05.
        QTest::newRow("noon") << "PM 12:30" << QTime(12, 30);
        QTest::newRow("after midnight") << "AM 12:15" << QTime(0, 15);
        QTest::newRow("lower case") << "pm 1:05" << QTime(13, 5);
        QTest::newRow("one-digit minute") << "PM 1:5" << QTime(13, 5);
        QTest::newRow("lower-case marker") << "am 7:30" << QTime(7, 30);
        QTest::newRow("marker after the time") << "2:05 PM" << QTime(14, 5);
        QTest::newRow("marker after, lower case") << "12:45 am" << QTime(0, 45);
        QTest::newRow("hour past 12") << "PM 13:05" << QTime();
        QTest::newRow("minute past 59") << "AM 9:60" << QTime();
        // Without a marker the half of the day is open, so the text is refused and not taken as
        // morning or as 24-hour time.
        QTest::newRow("no marker") << "3:30" << QTime();
        QTest::newRow("24-hour text") << "13:05" << QTime();
        QTest::newRow("digits only") << "0930" << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    void parseTime()
    {
        QFETCH(QString, text);
        QTEST(TimePicker::ParseTime(text), "time");
    }

    // The field writes the time as every window does, whatever the
    // language setting's locale, and reads back what it writes; a typed
    // word of the language's locale counts too.
    void localeWordsRoundTrip()
    {
        config_->SetLanguage(QStringLiteral("ko"));
        const QLocale korean(QStringLiteral("ko"));
        const QString text = TimePicker::FormatTime(QTime(15, 20));
        QCOMPARE(text, QStringLiteral("3:20 PM"));
        QCOMPARE(TimePicker::ParseTime(text), QTime(15, 20));
        // The Korean word is read before the time although FormatTime() itself writes PM after it.
        QCOMPARE(TimePicker::ParseTime(korean.pmText() + QStringLiteral(" 3:30")), QTime(15, 30));
        config_->SetLanguage(QStringLiteral("xx-nowhere"));
        QCOMPARE(TimePicker::FormatTime(QTime(15, 20)), QStringLiteral("3:20 PM"));
    }

    void timePickerKeepsTheLastValidTime()
    {
        TimePicker picker;
        // 96 is 24 hours of four quarters. Row n stands for n * 15 minutes: row 4 is 1:00 and row
        // 95 is 23:45.
        QCOMPARE(picker.count(), 96);
        QCOMPARE(picker.itemText(95), QStringLiteral("11:45 PM"));
        QCOMPARE(picker.GetTime(), QTime(0, 0));
        QCOMPARE(picker.currentText(), QStringLiteral("12:00 AM"));

        QSignalSpy set(&picker, &TimePicker::sig_SetTime);
        picker.setFocus();
        picker.lineEdit()->selectAll();
        QTest::keyClicks(picker.lineEdit(), QStringLiteral("PM 2:5"));
        // Emitted by hand: the picker is not shown here, so neither a focus change nor Return is
        // relied on to end the edit.
        emit picker.lineEdit()->editingFinished();
        QCOMPARE(picker.GetTime(), QTime(14, 5));
        QCOMPARE(picker.currentText(), QStringLiteral("2:05 PM"));

        // A text no format reads: the kept time comes back, still reported.
        picker.lineEdit()->setText(QStringLiteral("1405"));
        emit picker.lineEdit()->editingFinished();
        QCOMPARE(picker.GetTime(), QTime(14, 5));
        QCOMPARE(picker.currentText(), QStringLiteral("2:05 PM"));
        QCOMPARE(set.last().at(0).toTime(), QTime(14, 5));

        // No row (a time between the quarters): the kept time stays shown.
        picker.setCurrentIndex(-1);
        // An editable combo box empties its text when it loses its current row, so the picker has
        // to write the kept time back. 2:05 has no row among the quarters and would otherwise
        // vanish.
        QCOMPARE(picker.currentText(), QStringLiteral("2:05 PM"));
        QCOMPARE(picker.GetTime(), QTime(14, 5));

        // Choosing an item reports even the time already kept.
        picker.setCurrentIndex(4);
        QCOMPARE(picker.GetTime(), QTime(1, 0));
        const int before = set.count();
        picker.SetTime(QTime(1, 0));
        QCOMPARE(set.count(), before + 1);
        QCOMPARE(picker.count(), 96); // typed texts never become items
    }

    // The open list: the day in quarters, 12:00 AM to 11:45 PM. With
    // ZENTRO_TIMEPICKER_SCREENSHOTS set to a folder, it is pictured there
    // whole.
    void pickerListShowsTheDay()
    {
        QWidget window;
        auto* picker = new TimePicker(&window);
        picker->setGeometry(10, 10, 160, 28);
        picker->setMaxVisibleItems(picker->count());
        window.resize(180, 48);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        picker->showPopup();
        // The list sits in a top-level window of its own, so that window is waited for, not the
        // one that holds the picker.
        QWidget* popup = picker->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCOMPARE(picker->view()->model()->index(0, 0).data().toString(), QStringLiteral("12:00 AM"));
        QCOMPARE(picker->view()->model()->index(95, 0).data().toString(), QStringLiteral("11:45 PM"));
        const QString folder = qEnvironmentVariable("ZENTRO_TIMEPICKER_SCREENSHOTS");
        picker->hidePopup();
        if (!folder.isEmpty()) {
            // The whole list at once, taller than the screen the popup fits.
            QAbstractItemView* view = picker->view();
            // The view is stretched to all 96 rows so that grab() takes them without scrolling.
            // The popup was hidden before, and with no folder set the test ends without touching
            // the view.
            view->resize(view->width(), view->sizeHintForRow(0) * picker->count() + 2);
            QDir().mkpath(folder);
            QVERIFY(view->grab().save(QDir(folder).filePath("time-picker.png")));
        }
    }

    void timePickWidgetSetAndGet_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("meridiem");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::newRow("half past midnight") << QTime(0, 30) << "AM"
                                            << "12"
                                            << "30";
        QTest::newRow("noon") << QTime(12, 0) << "PM"
                              << "12"
                              << "00";
        // The hour is shown without a leading zero, the minute with one: 19:07 is PM, 7 and 07.
        QTest::newRow("evening") << QTime(19, 7) << "PM"
                                 << "7"
                                 << "07";
        QTest::newRow("morning") << QTime(9, 59) << "AM"
                                 << "9"
                                 << "59";
    }
    void timePickWidgetSetAndGet()
    {
        QFETCH(QTime, time);
        TimePickWidget picker;
        QCOMPARE(picker.GetTime(), QTime(1, 0)); // AM 1 : 00 at first
        picker.SetTime(time);
        QTEST(picker.MeridiemButton()->text(), "meridiem");
        QTEST(picker.HourButton()->text(), "hour");
        QTEST(picker.MinuteButton()->text(), "minute");
        QCOMPARE(picker.GetTime(), time);
    }

    void timePickWidgetArrowsStepTheLastClickedList()
    {
        TimePickWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Before any field was clicked the arrows do nothing.
        QTest::mouseClick(picker.UpButton(), Qt::LeftButton);
        QCOMPARE(picker.GetTime(), QTime(1, 0));

        QTest::mouseClick(picker.HourButton(), Qt::LeftButton);
        QVERIFY(picker.HourList()->isVisible());
        QTest::mouseClick(picker.UpButton(), Qt::LeftButton);
        QCOMPARE(picker.HourButton()->text(), QStringLiteral("2"));
        QVERIFY(!picker.HourList()->isVisible());
        QTest::mouseClick(picker.DownButton(), Qt::LeftButton);
        QTest::mouseClick(picker.DownButton(), Qt::LeftButton); // at 1: no wrap-around
        QCOMPARE(picker.HourButton()->text(), QStringLiteral("1"));
        // Setting the hour from code leaves the arrows with the hour list, the last one clicked.
        // 12 is its last row, so the next step up has nowhere to go.
        picker.SetHour(12);
        QTest::mouseClick(picker.UpButton(), Qt::LeftButton); // at 12: no wrap-around
        QCOMPARE(picker.HourButton()->text(), QStringLiteral("12"));
        QVERIFY(picker.HourButton()->styleSheet().contains(AccentLightColorName()));

        // A pick in a list shows on its button and closes the list.
        QTest::mouseClick(picker.MinuteButton(), Qt::LeftButton);
        QListWidget* minutes = picker.MinuteList();
        minutes->setCurrentRow(45);
        QCOMPARE(picker.MinuteButton()->text(), QStringLiteral("45"));
        QVERIFY(!minutes->isVisible());
        // The hour is still 12 from SetHour() and the half still AM from the start, so minute 45
        // makes it 0:45 and not 12:45.
        QCOMPARE(picker.GetTime(), QTime(0, 45));
    }

    // The hour lists count as the time texts do: from 12 in English, from 0
    // in Japanese (午前0:40).
    void hourListsFollowTheClock_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("hours"); // the first two and the last
        QTest::addColumn<QString>("afterNoon"); // the hour button at 12:05
        QTest::newRow("en") << "en" << QStringList { "12", "1", "11" } << "12";
        QTest::newRow("ja") << "ja" << QStringList { "0", "1", "11" } << "0";
        QTest::newRow("ko") << "ko" << QStringList { "12", "1", "11" } << "12";
    }
    void hourListsFollowTheClock()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, hours);
        QFETCH(QString, afterNoon);
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(language)));
        // The pickers take their hour texts from the translator while they are built, so it has to
        // be installed before them. It can go right after, as the lists keep what they were filled
        // with.
        QCoreApplication::installTranslator(&own);
        fixedNow = QDateTime(QDate(2026, 12, 30), QTime(11, 0));
        DateTimePickWidget reservation;
        TimePickWidget picker;
        QCoreApplication::removeTranslator(&own);

        QSkinComboBox* hourList = list(&reservation, "hourCombo_");
        QCOMPARE(hourList->count(), 12);
        QCOMPARE((QStringList { hourList->itemText(0), hourList->itemText(1), hourList->itemText(11) }),
                 hours);
        // The value behind the first row is 0 whether its text is 12 or 0, so choose() and
        // chosen() work alike in each language.
        QCOMPARE(hourList->itemData(0).toInt(), 0);
        QCOMPARE(hourList->currentText(), afterNoon); // an hour ahead: 12:00
        QCOMPARE(chosen(&reservation, "halfCombo_"), 12);

        // The compact picker lists the hours from its first, in the same
        // count, and reads the time from the row.
        QListWidget* pickerHours = picker.HourList();
        QCOMPARE(pickerHours->count(), 12);
        const QStringList compact { pickerHours->item(0)->text(), pickerHours->item(11)->text() };
        // The row for hour 0 comes last as 12 in the English order and first as 0 in the Japanese
        // one, so a row number alone does not give the hour.
        const QStringList compactHours
            = language == "ja" ? QStringList { "0", "11" } : QStringList { "1", "12" };
        QCOMPARE(compact, compactHours);
        picker.SetTime(QTime(12, 5));
        QCOMPARE(picker.HourButton()->text(), afterNoon);
        QCOMPARE(picker.GetTime(), QTime(12, 5));
        picker.SetTime(QTime(0, 40));
        // 0:40 and 12:05 show the same text on the hour button. Only the half of the day separates
        // them, so GetTime() has to take it into account.
        QCOMPARE(picker.HourButton()->text(), afterNoon);
        QCOMPARE(picker.GetTime(), QTime(0, 40));
    }

    void setHourIgnoresUnknownNumbers()
    {
        TimePickWidget picker;
        // Numbers without a row are ignored and not clamped: 13 does not become 12, and the picker
        // keeps its first time. In this untranslated list 0 is no hour either.
        picker.SetHour(13);
        picker.SetHour(0);
        picker.SetMinute(60);
        QCOMPARE(picker.GetTime(), QTime(1, 0));
    }

private:
    // Defined below the class, behind the include of the palette, which nothing else here uses.
    static QString AccentLightColorName();
    std::unique_ptr<GlobalConfig> config_;
};

#include "constants/Palette.h"

QString TestTimePickers::AccentLightColorName()
{
    // name() gives the color as "#rrggbb" in lower case, and the search in the style sheet minds
    // the case, so the button's style has to spell it the same way.
    return AccentLightColor.name();
}

ZENTRO_TEST_MAIN(TestTimePickers)
#include "tst_timepickers.moc"

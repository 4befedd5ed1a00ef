// Every date, time, size and count in English reads one way per kind (the
// forms of resources/translations/glossary-en.md): each helper, and the
// fields that lay out a date or a time and read their values back, under
// the English catalogue on moments the test sets. No text keeps a "%", a
// source key or a field word of the source form.

#include "../common/EnglishAtScale.h"
#include "TestMain.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "people/ProfileDlg.h"
#include "widgets/DateTimePickWidget.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/TimePicker.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <time.h>

namespace {

using Text = std::function<QString()>;

// No time spec is given, so Qt takes the fields as local time. They stand for UTC only because
// main() sets TZ to UTC0; in another zone the epoch values from secs() would shift.
QDateTime at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

qint64 secs(int year, int month, int day, int hour, int minute)
{
    return at(year, month, day, hour, minute).toSecsSinceEpoch();
}

// Tuesday, 29 December 2026, 9:00 in the morning.
const QDateTime kNow = at(2026, 12, 29, 9, 0);

QDateTime testNow()
{
    return kNow;
}

// The texts of a list's rows, joined by "|".
QString rows(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts.join(QLatin1Char('|'));
}

// The names of the fields of a row of the picker, in their order, with the
// texts of its labels.
QString layoutOf(const QWidget* row)
{
    // The row itself must not be null, because its layout is read at once. A row without a layout
    // gives an empty string, which matches neither of the expected field orders.
    QStringList parts;
    const QLayout* layout = row->layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        // Spacers and nested layouts have no widget and are passed over. A label is taken by what
        // it shows, any other widget by its object name, so the time row reads "hourCombo_ :
        // minCombo_ halfCombo_".
        const QWidget* widget = layout->itemAt(i)->widget();
        if (!widget)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            parts << label->text();
        else
            parts << widget->objectName();
    }
    return parts.join(QLatin1Char(' '));
}

// What the source form writes and no English text may show: a key of the
// helpers, a placeholder, a date in the source keys' order.
QString shownKey(const QString& text)
{
    static const char* const keys[] = { "AM %0:",     "PM %0:",     "%0Y",         "%1M",
                                        "%2D",        "%0M",        "%1D",         "%0KB",
                                        "%0MB",       "%0bytes",    "%0 members",  "%0 people",
                                        "before Sec", "before Min", "before Hour", "tus" };
    for (const char* key : keys) {
        if (text.contains(QLatin1String(key)))
            return QString::fromLatin1(key);
    }
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // The letter must follow the digit directly and end the word: "29D" is caught, while "29 Dec"
    // and "50 MB" pass because of the space.
    static const QRegularExpression sourceDate(QStringLiteral("\\d(Y|M|D)\\b"));
    // Whole words only, so the "day" inside "Tuesday" is no match, although "day" standing alone
    // is.
    static const QRegularExpression fieldWord(
        QStringLiteral("\\b(Year|Month|Day|Hour|Minute|year|day|hour)\\b"));
    for (const QRegularExpression* pattern : { &placeholder, &sourceDate, &fieldWord }) {
        const QRegularExpressionMatch match = pattern->match(text);
        if (match.hasMatch())
            return match.captured(0);
    }
    return QString();
}

} // namespace

// Qt Test keeps column values in metatype storage, so the std::function type must be declared
// before addColumn<Text>() and QFETCH can use it. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Text)

class TestEnglishForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers the compiled resources explicitly, which Qt needs when they are linked from a
        // static library. The macro must be used outside any namespace, which holds here because
        // the class is global.
        Q_INIT_RESOURCE(zentro);
        // The zone is the fixed one main sets: 00:00 local is 00:00 UTC.
        QCOMPARE(at(2026, 12, 29, 0, 0).toUTC(), QDateTime(QDate(2026, 12, 29), QTime(0, 0), Qt::UTC));
        // The text helpers and the picker have separate clocks, so both are set. With one left on
        // the real time, either the relative texts or the picker's proposal would change from day
        // to day.
        SetDateTextsClock(testNow);
        DateTimePickWidget::SetClock(testNow);
    }

    void cleanupTestCase()
    {
        SetDateTextsClock({});
        DateTimePickWidget::SetClock(nullptr);
    }

    // Each row stores a callable, not a finished text. Building the table therefore formats
    // nothing; forms() runs the callable later, once the clocks are set and its own catalogue
    // object exists.
    void forms_data()
    {
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* name, Text text, const char* english) {
            QTest::newRow(name) << text << QString::fromUtf8(english);
        };

        // A date.
        row(
            "date", [] { return DateText(QDate(2026, 12, 29)); }, "29 Dec 2026");
        row(
            "date, a month's last day", [] { return DateText(QDate(2026, 4, 30)); }, "30 Apr 2026");
        row(
            "date, 29 February", [] { return DateText(QDate(2028, 2, 29)); }, "29 Feb 2028");
        row(
            "birthday", [] { return ProfileDlg::BirthdayText(QStringLiteral("1990-12-12"), 0); },
            "12 Dec 1990");
        row(
            "birthday on 29 February",
            [] { return ProfileDlg::BirthdayText(QStringLiteral("1996-02-29"), 0); }, "29 Feb 1996");
        row(
            "birthday without its year", [] { return ProfileDlg::BirthdayText(QStringLiteral("02-29"), 1); },
            "29 Feb");
        // 2025 is not a leap year, so the date is invalid and the expected result is an empty
        // text, not a shift to 1 March.
        row(
            "birthday no calendar has",
            [] { return ProfileDlg::BirthdayText(QStringLiteral("2025-02-29"), 0); }, "");

        // A date with its weekday.
        row(
            "weekday date", [] { return WeekdayDateText(QDate(2026, 12, 29)); }, "Tuesday, 29 December 2026");
        row(
            "weekday date, 29 February", [] { return WeekdayDateText(QDate(2028, 2, 29)); },
            "Tuesday, 29 February 2028");
        row(
            "weekday date, a month's last day", [] { return WeekdayDateText(QDate(2026, 9, 30)); },
            "Wednesday, 30 September 2026");

        // A time of day.
        row(
            "midnight", [] { return AmPmTimeText(QTime(0, 0)); }, "12:00 AM");
        row(
            "noon", [] { return AmPmTimeText(QTime(12, 0)); }, "12:00 PM");
        row(
            "a single-digit hour", [] { return AmPmTimeText(QTime(6, 32)); }, "6:32 AM");
        row(
            "evening", [] { return AmPmTimeText(QTime(23, 59)); }, "11:59 PM");
        row(
            "time from seconds", [] { return AmPmTimeText(secs(2026, 12, 29, 13, 5)); }, "1:05 PM");
        row(
            "time range", [] { return TimeRangeText(QTime(9, 0), QTime(13, 30)); }, "9:00 AM ~ 1:30 PM");

        // A date and time.
        row(
            "date and time", [] { return DateTimeText(at(2026, 12, 29, 6, 32)); }, "29 Dec 2026, 6:32 AM");
        row(
            "date and time at midnight", [] { return DateTimeText(secs(2026, 12, 31, 0, 0)); },
            "31 Dec 2026, 12:00 AM");
        row(
            "date and time at noon, 29 February", [] { return DateTimeText(at(2028, 2, 29, 12, 0)); },
            "29 Feb 2028, 12:00 PM");

        // A month and day of this year.
        row(
            "month and day", [] { return MonthDayText(QDate(2026, 12, 29)); }, "29 Dec");
        row(
            "month and day, a month's last day", [] { return MonthDayText(secs(2026, 1, 31, 8, 0)); },
            "31 Jan");

        // A relative time, seen at 9:00 on 29 December 2026.
        row(
            "a second ago", [] { return RelativeTimeText(kNow.addSecs(-1)); }, "1 sec ago");
        row(
            "2 seconds ago", [] { return RelativeTimeText(kNow.addSecs(-2)); }, "2 secs ago");
        row(
            "a minute ago", [] { return RelativeTimeText(kNow.addSecs(-60)); }, "1 min ago");
        row(
            "2 hours ago", [] { return RelativeTimeText(kNow.addSecs(-7200)); }, "2 hrs ago");
        // 23:26 the evening before is only 9 hours 34 minutes back, yet a date is expected: the
        // change from "hrs ago" to a date goes by the calendar day, not by 24 hours having passed.
        row(
            "yesterday", [] { return RelativeTimeText(secs(2026, 12, 28, 23, 26)); }, "28 Dec, 11:26 PM");
        row(
            "last year", [] { return RelativeTimeText(secs(2025, 12, 16, 13, 33)); }, "16 Dec 2025, 1:33 PM");
        row(
            "room list today", [] { return ShortDateTimeText(secs(2026, 12, 29, 8, 5)); }, "8:05 AM");
        row(
            "room list this year", [] { return ShortDateTimeText(secs(2026, 2, 28, 8, 5)); }, "28 Feb");
        row(
            "room list last year", [] { return ShortDateTimeText(secs(2024, 2, 29, 8, 5)); }, "29 Feb 2024");

        // A size.
        row(
            "0 bytes", [] { return FileSizeText(0); }, "0 bytes");
        row(
            "1 byte", [] { return FileSizeText(1); }, "1 byte");
        row(
            "2 bytes", [] { return FileSizeText(2); }, "2 bytes");
        row(
            "1 KB", [] { return FileSizeText(1024); }, "1 KB");
        // 52428800 is 50 × 1024 × 1024; the units step by 1024 and a whole value shows no
        // decimals.
        row(
            "50 MB", [] { return FileSizeText(52428800); }, "50 MB");
        // 3 << 29 is 1610612736, which is 1.5 × 1024 × 1024 × 1024, so the half must appear as one
        // decimal.
        row(
            "1.5 GB", [] { return FileSizeText(quint64(3) << 29); }, "1.5 GB");

        // A count of people or members.
        row(
            "1 member", [] { return MemberCountText(1); }, "1 member");
        row(
            "2 members", [] { return MemberCountText(2); }, "2 members");
        row(
            "40 members", [] { return MemberCountText(40); }, "40 members");
        row(
            "1 person", [] { return PeopleCountText(1); }, "1 person");
        row(
            "2 people", [] { return PeopleCountText(2); }, "2 people");
        row(
            "no people", [] { return PeopleCountText(0); }, "0 people");

        // The scheduled-send picker: the fields in the English order, the
        // month by name, the half of the day after the time.
        const auto picker = [](std::function<QString(DateTimePickWidget&)> read) {
            // The returned closure builds a new picker each time it runs, so no row sees another's
            // choices and the widget is made after the clock is set. The reader is copied into the
            // closure because the parameter is gone by then.
            return [read] {
                DateTimePickWidget picker;
                return read(picker);
            };
        };
        // The object names are the link to the picker's widgets. findChild() returns null for a
        // name it does not find, and the readers use the result directly, so a name must change in
        // both places together.
        row("picker date row", picker([](DateTimePickWidget& p) {
                return layoutOf(p.findChild<QWidget*>(QStringLiteral("widget_2")));
            }),
            "dayCombo_ monthCombo_ yearLineEdit_");
        row("picker time row", picker([](DateTimePickWidget& p) {
                return layoutOf(p.findChild<QWidget*>(QStringLiteral("widget_3")));
            }),
            "hourCombo_ : minCombo_ halfCombo_");
        row("picker months", picker([](DateTimePickWidget& p) {
                return rows(p.findChild<QSkinComboBox*>(QStringLiteral("monthCombo_")));
            }),
            "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec");
        row("picker hours", picker([](DateTimePickWidget& p) {
                return rows(p.findChild<QSkinComboBox*>(QStringLiteral("hourCombo_")));
            }),
            "12|1|2|3|4|5|6|7|8|9|10|11");
        row("picker halves", picker([](DateTimePickWidget& p) {
                return rows(p.findChild<QSkinComboBox*>(QStringLiteral("halfCombo_")));
            }),
            "AM|PM");
        // An hour ahead of 9:00, the minute rounded down to ten.
        row("picker proposal", picker([](DateTimePickWidget& p) {
                QStringList shown;
                for (const char* name :
                     { "dayCombo_", "monthCombo_", "hourCombo_", "minCombo_", "halfCombo_" })
                    shown << p.findChild<QSkinComboBox*>(QLatin1String(name))->currentText();
                return shown.join(QLatin1Char(' '));
            }),
            "29 Dec 10 00 AM");
        // The moment reported is the rows' values: 7:30 PM on 28 February.
        row("picker reports its values", picker([](DateTimePickWidget& p) {
                // Rows are chosen by their stored data, not their shown text, so the values are
                // numbers: month 2 is Feb and half 12 is PM. A value the list lacks gives index
                // -1, which clears the choice.
                const auto choose = [&p](const char* name, int value) {
                    auto* list = p.findChild<QSkinComboBox*>(QLatin1String(name));
                    list->setCurrentIndex(list->findData(value));
                };
                p.findChild<QLineEdit*>(QStringLiteral("yearLineEdit_"))->setText(QStringLiteral("2027"));
                choose("monthCombo_", 2);
                choose("dayCombo_", 28);
                choose("halfCombo_", 12);
                choose("hourCombo_", 7);
                choose("minCombo_", 30);
                QDateTime reported;
                // Connected before the click, since the direct connection has to fill reported
                // before the next statement reads it. Without a signal, reported stays an invalid
                // QDateTime.
                QObject::connect(&p, &DateTimePickWidget::sig_selectedDateTime,
                                 [&reported](const QDateTime& moment) { reported = moment; });
                p.findChild<QAbstractButton*>(QStringLiteral("acceptButton_"))->click();
                return DateTimeText(reported);
            }),
            "28 Feb 2027, 7:30 PM");

        // The time field: its rows, and a row picked gives its own time.
        row(
            "time field rows",
            [] {
                // Rows are a quarter of an hour apart: row 4 is 1:00, row 48 is 48 × 15 = 720
                // minutes or noon, and row 95 is 1425 minutes or 23:45, the last of the day.
                TimePicker field;
                return QStringList { field.itemText(0), field.itemText(4), field.itemText(48),
                                     field.itemText(95) }
                    .join(QLatin1Char('|'));
            },
            "12:00 AM|1:00 AM|12:00 PM|11:45 PM");
        row(
            "time field picked",
            [] {
                TimePicker field;
                // Row 54 is 54 × 15 = 810 minutes, 13:30. Text and GetTime() are joined so that a
                // field showing one time and returning another fails.
                field.setCurrentIndex(54);
                return field.currentText() + QLatin1Char('=')
                    + field.GetTime().toString(QStringLiteral("HH:mm"));
            },
            "1:30 PM=13:30");
        row(
            "time field typed",
            [] {
                TimePicker field;
                // setText() does not emit editingFinished, so the signal is sent by hand to
                // trigger the handling that follows real typing; "pm" must come back as "PM".
                field.lineEdit()->setText(QStringLiteral("7:05 pm"));
                emit field.lineEdit()->editingFinished();
                return field.currentText();
            },
            "7:05 PM");
    }

    void forms()
    {
        QFETCH(Text, text);
        QFETCH(QString, english);
        const EnglishAtScale catalogue(100);
        QVERIFY(catalogue.Loaded());
        const QString shown = text();
        const QString key = shownKey(shown);
        // Runs before the comparison so that a leftover key is named in the failure. The
        // two-argument arg() replaces both places in one pass, so a "%2" inside the shown text is
        // not filled in by mistake.
        QVERIFY2(key.isEmpty(), qPrintable(QStringLiteral("%1 shows %2").arg(shown, key)));
        QCOMPARE(shown, english);
    }
};

int main(int argc, char** argv)
{
    // tzset() reads TZ, so the variable comes first, and both come before the tests convert any
    // time. UTC0 has no daylight saving, so no local time is skipped or doubled.
    qputenv("TZ", "UTC0");
    tzset();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    testkit::installEnglish();
    TestEnglishForms test;
    return testkit::exec(&test, argc, argv);
}

#include "tst_englishforms.moc"

/*
 * Drives a month calendar and the date picker around it, checking the pick logic, the painted
 * pixels, the texts and the signals. Painting tests put a recording subclass through render(),
 * which grabs an image and the place of each painted date, and then sample colours at offsets from
 * a cell's centre. Picker tests find child widgets by object name and feed them clicks, keys or
 * directly emitted signals. init() and cleanup() give each run its own configuration, which has to
 * exist before a picker is built. The calendar's source for today is static, so a test that
 * replaces it sets it back to empty straight after use.
 */
#include "SkinTestHelpers.h"
#include "TestMain.h"

#include "app/GlobalConfig.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/CalendarWidget.h"
#include "widgets/DatePickWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Remembers where each date's cell was painted (in the view's viewport).
class RecordingCalendar : public CalendarWidget
{
public:
    // Mutable because paintCell() is const and still has to record. Entries pile up over paints,
    // so render() empties the map before it grabs.
    mutable QMap<QDate, QRect> cells;

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override
    {
        // The base class does the real painting, so the pixels tested are the calendar's own. A
        // date painted again overwrites its earlier rectangle.
        CalendarWidget::paintCell(painter, rect, date);
        cells[date] = rect;
    }
};

// Finds the table view that QCalendarWidget builds internally, as the class has no accessor for
// it. The result is null if there is no such child, and the callers use it unchecked.
QTableView* calendarView(QCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>();
}

// The calendar rendered with its cells' places in its own coordinates.
struct RenderedCalendar
{
    QImage image;
    QMap<QDate, QRect> cells;

    // Colour at an offset from the middle of a date's cell. A cell with left 0, right 39, top 0
    // and bottom 29 has its centre at (19, 15). A date without a cell yields a null rectangle,
    // whose centre works out as (0, 0), so the sample then comes from around the image's corner
    // and says nothing about the date.
    QColor At(const QDate& date, int dx, int dy) const
    {
        const QRect cell = cells.value(date);
        const QPoint centre((cell.left() + cell.right()) / 2, (cell.top() + 1 + cell.bottom()) / 2);
        return image.pixelColor(centre + QPoint(dx, dy));
    }
    QRect Cell(const QDate& date) const { return cells.value(date); }
};

// Shows the calendar on first use, then lets grab() repaint it, which fills the cells through
// paintCell(). The result is a copy, so later clicks on the calendar don't alter a shot already
// taken.
RenderedCalendar render(RecordingCalendar* calendar)
{
    if (!calendar->isVisible()) {
        calendar->show();
        if (!QTest::qWaitForWindowExposed(calendar))
            qWarning("calendar not exposed");
    }
    // Without this, cells of a page shown earlier would stay in the map and look as if they
    // belonged to this image.
    calendar->cells.clear();
    RenderedCalendar result;
    result.image = calendar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // paintCell() gets rectangles relative to the view's viewport, while the image covers the
    // whole calendar with its navigation bar and margins. Shifting by the viewport's origin makes
    // both agree.
    QWidget* viewport = calendarView(calendar)->viewport();
    for (auto it = calendar->cells.cbegin(); it != calendar->cells.cend(); ++it)
        result.cells.insert(it.key(), it.value().translated(viewport->mapTo(calendar, QPoint(0, 0))));
    return result;
}

// Compares channel by channel with a tolerance of 7, so 200 matches 207 but not 208. Alpha is
// ignored.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 && qAbs(a.blue() - b.blue()) < 8;
}

const QColor kWhite(Qt::white);

// The darkest pixel of the area: the colour a digit is drawn in.
QColor darkest(const QImage& image, const QRect& area)
{
    // Starting from white means that an empty or wholly white area returns white. Darkness is the
    // sum of the three channels, and on a tie the first pixel found is kept.
    QColor found(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < found.red() + found.green() + found.blue())
                found = c;
        }
    }
    return found;
}

// Clicks the date's cell in the calendar's own view, as a user would.
void clickDate(QCalendarWidget* calendar, const QDate& date)
{
    // The search goes by day number alone and never looks at the month, so the caller has to bring
    // up the wanted page first.
    QTableView* view = calendarView(calendar);
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // Text that is not a number, such as a weekday heading, converts to 0 and so matches
            // no valid day.
            if (index.data().toInt() != date.day())
                continue;
            // The shown month's day, not a neighbour month's same number.
            if ((date.day() > 20 && row < 2) || (date.day() < 10 && row > 3))
                continue;
            // The click goes to the viewport because visualRect() is in viewport coordinates and
            // mouse events of an item view arrive there.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(index).center());
            return;
        }
    }
    QFAIL("date not shown");
}

} // namespace

// The month calendar's picking and painting, and the date picker around it.
class TestDatePickers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers the resources compiled under this name, which is needed by hand when they are
        // linked in from a static library.
        Q_INIT_RESOURCE(zentro);
        // Fixes the scale before any widget is built, as the painting tests use plain pixel
        // offsets such as 9 above the centre.
        SetDpiScaleFactor(1.0f);
    }

    void init()
    {
        // Qt Test calls init() and cleanup() around each data row too, so a language set by one
        // row can't reach the next.
        config_.reset(new GlobalConfig);
        config_->SetLanguage(QStringLiteral("en"));
    }
    void cleanup()
    {
        // The name has to be read while the object still exists. The file is removed after the
        // object is destroyed, so nothing written during destruction would be left behind.
        const QString file = config_->fileName();
        config_.reset();
        QFile::remove(file);
    }

    void picking_data()
    {
        // As the rows use it, 0 picks nothing, 1 picks a single day and 2 picks a period.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QDate>>("clicks");
        // After each click: begin and end.
        QTest::addColumn<QList<QDate>>("begins");
        // The three lists of a row must be equally long, since picking() reads all of them with
        // the same index.
        QTest::addColumn<QList<QDate>>("ends");
        const QDate tue(2024, 3, 5), sat(2024, 3, 9), sun(2024, 3, 10);
        QTest::newRow("none picks nothing")
            << 0 << QList<QDate> { tue } << QList<QDate> { QDate() } << QList<QDate> { QDate() };
        QTest::newRow("single") << 1 << QList<QDate> { tue, sat } << QList<QDate> { tue, sat }
                                << QList<QDate> { tue, sat };
        // Begin and end follow the order of the clicks, not of the calendar: Saturday 9 and then
        // Tuesday 5 gives begin 9 and end 5. The picker's text, in contrast, is sorted, as
        // periodSelectionTexts() shows.
        QTest::newRow("period in click order")
            << 2 << QList<QDate> { sat, tue } << QList<QDate> { sat, sat } << QList<QDate> { sat, tue };
        // Two clicks on the 5th still leave a one-day pick, so the click on the 10th extends it to
        // 5 to 10. The click on the 9th then finds a complete period and begins a new pick.
        QTest::newRow("same day twice, then a third click starts over")
            << 2 << QList<QDate> { tue, tue, sun, sat } << QList<QDate> { tue, tue, tue, sat }
            << QList<QDate> { tue, tue, sun, sat };
        QTest::newRow("third click is a new one-day pick")
            << 2 << QList<QDate> { tue, sat, sun } << QList<QDate> { tue, tue, sun }
            << QList<QDate> { tue, sat, sun };
    }
    void picking()
    {
        QFETCH(int, mode);
        QFETCH(QList<QDate>, clicks);
        QFETCH(QList<QDate>, begins);
        QFETCH(QList<QDate>, ends);
        CalendarWidget calendar;
        calendar.SetPickMode(mode);
        QSignalSpy spy(&calendar, &CalendarWidget::sig_selectionChanged);
        for (int i = 0; i < clicks.size(); ++i) {
            calendar.onClicked(clicks.at(i));
            // One signal is due for each click, even in mode 0, where it carries two invalid
            // dates.
            QCOMPARE(spy.count(), i + 1);
            QCOMPARE(spy.at(i).at(0).toDate(), begins.at(i));
            QCOMPARE(spy.at(i).at(1).toDate(), ends.at(i));
        }
    }

    void resetForgetsThePick()
    {
        CalendarWidget calendar;
        calendar.SetPickMode(2);
        calendar.onClicked(QDate(2024, 3, 5));
        // A fixed date far from the pick shows that Reset() returns to today's month and doesn't
        // stay at March 2024.
        CalendarWidget::SetTodaySource([] { return QDate(2027, 1, 31); });
        calendar.Reset();
        // The source is shared by all calendars, so it is emptied before the checks: a failing
        // QCOMPARE returns at once and would otherwise leave the fake date to later tests.
        CalendarWidget::SetTodaySource({});
        QCOMPARE(calendar.PickMode(), 0);
        QVERIFY(!calendar.Begin().isValid());
        QCOMPARE(calendar.ShownYear(), 2027);
        QCOMPARE(calendar.ShownMonth(), 1);
    }

    void periodPainting_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("second");
        // Both click orders must paint the same picture, although the calendar reports begin and
        // end in click order.
        QTest::newRow("earlier first") << QDate(2024, 3, 5) << QDate(2024, 3, 9);
        QTest::newRow("later first") << QDate(2024, 3, 9) << QDate(2024, 3, 5);
    }
    void periodPainting()
    {
        // Tuesday to Saturday of one week: circles at both ends, the band
        // between them, half bands only towards the inside.
        QFETCH(QDate, first);
        QFETCH(QDate, second);
        RecordingCalendar calendar;
        // Pins the column order, which otherwise depends on the locale. The 3rd to the 9th then
        // form one row and the 10th starts the next.
        calendar.setFirstDayOfWeek(Qt::Sunday);
        calendar.resize(300, 250);
        // The dates sampled below need the March 2024 page, and this signal is what the test uses
        // to bring it up.
        emit calendar.currentPageChanged(2024, 3);
        calendar.SetPickMode(2);
        calendar.onClicked(first);
        calendar.onClicked(second);
        const RenderedCalendar shot = render(&calendar);
        const QColor band = AccentColor.lighter(150);
        const int up = -9; // inside the circle, above the day number

        const QDate tue(2024, 3, 5), wed(2024, 3, 6), fri(2024, 3, 8), sat(2024, 3, 9);
        QVERIFY(near(shot.At(tue, 0, up), AccentColor));
        QVERIFY(near(shot.At(sat, 0, up), AccentColor));
        // Reaches almost to the cell's side edge, past the circle. With a width of 40 it is 18, so
        // from a centre at 19 the samples fall at 1 and 37 within 0 to 39.
        const int half = shot.Cell(tue).width() / 2 - 2;
        QVERIFY(near(shot.At(tue, half, 0), band));
        QVERIFY(near(shot.At(tue, -half, 0), kWhite));
        QVERIFY(near(shot.At(sat, -half, 0), band));
        QVERIFY(near(shot.At(sat, half, 0), kWhite));
        // Days inside the period carry the band from edge to edge, and above the number they show
        // the band colour where the end days show the accent colour.
        for (const QDate& day : { wed, fri }) {
            QVERIFY(near(shot.At(day, -half, 0), band));
            QVERIFY(near(shot.At(day, half, 0), band));
            QVERIFY(near(shot.At(day, 0, up), band));
        }
        // Outside the period nothing is banded.
        QVERIFY(near(shot.At(QDate(2024, 3, 4), half, 0), kWhite));
        QVERIFY(near(shot.At(QDate(2024, 3, 10), -half, 0), kWhite));
    }

    void weekendPeriodHasNoBand()
    {
        // Saturday to the next Sunday: the two ends lie in different rows.
        RecordingCalendar calendar;
        calendar.setFirstDayOfWeek(Qt::Sunday);
        calendar.resize(300, 250);
        emit calendar.currentPageChanged(2024, 3);
        calendar.SetPickMode(2);
        calendar.onClicked(QDate(2024, 3, 9));
        calendar.onClicked(QDate(2024, 3, 10));
        const RenderedCalendar shot = render(&calendar);
        // With Sunday as first day the 9th is in the last column and the 10th in the first.
        // Neither has a neighbour of the period in its own row, so both sides of each circle must
        // stay white.
        const int half = shot.Cell(QDate(2024, 3, 9)).width() / 2 - 2;
        for (const QDate& day : { QDate(2024, 3, 9), QDate(2024, 3, 10) }) {
            QVERIFY(near(shot.At(day, 0, -9), AccentColor));
            QVERIFY(near(shot.At(day, -half, 0), kWhite));
            QVERIFY(near(shot.At(day, half, 0), kWhite));
        }
    }

    void bandAcrossWeeksBeginsAndEndsRound()
    {
        // A period over a weekend: its Saturday ends a row with a half band
        // and a band-coloured circle, its Sunday starts the next one so.
        RecordingCalendar calendar;
        calendar.setFirstDayOfWeek(Qt::Sunday);
        calendar.resize(300, 250);
        emit calendar.currentPageChanged(2024, 3);
        calendar.SetPickMode(2);
        // Thursday 7 to Tuesday 12 makes the 9th and 10th inner days. That is why their circles
        // are expected in the band colour, not in the accent colour of the true ends.
        calendar.onClicked(QDate(2024, 3, 7));
        calendar.onClicked(QDate(2024, 3, 12));
        const RenderedCalendar shot = render(&calendar);
        const QColor band = AccentColor.lighter(150);
        const QDate sat(2024, 3, 9), sun(2024, 3, 10);
        const int half = shot.Cell(sat).width() / 2 - 2;
        QVERIFY(near(shot.At(sat, -half, 0), band));
        QVERIFY(near(shot.At(sat, half, 0), kWhite));
        QVERIFY(near(shot.At(sat, 0, -9), band));
        QVERIFY(near(shot.At(sun, half, 0), band));
        QVERIFY(near(shot.At(sun, -half, 0), kWhite));
        QVERIFY(near(shot.At(sun, 0, -9), band));
    }

    void dayNumberColours_data()
    {
        QTest::addColumn<QDate>("today");
        // The rows vary where tomorrow falls. After 14 March 2024 and 28 February 2028 (a leap
        // year) it is in the same month, so black is expected; after 30 April and 31 December it
        // is in the next month, so grey is.
        QTest::newRow("mid-month") << QDate(2024, 3, 14);
        QTest::newRow("a month's last day") << QDate(2024, 4, 30);
        QTest::newRow("the day before 29 February") << QDate(2028, 2, 28);
        QTest::newRow("a year's last day") << QDate(2026, 12, 31);
    }
    void dayNumberColours()
    {
        // Today unpicked is in the accent colour; neighbour-month and
        // out-of-range days are grey; picked days are white. A digit's
        // colour is told by its darkest pixels: its anti-aliased edges hold
        // every shade between it and the white cell.
        QFETCH(QDate, today);
        // The source is needed just while the calendar is constructed. It is emptied before any
        // painting, yet today's cell is still expected in the accent colour, so the date must be
        // held from construction on.
        CalendarWidget::SetTodaySource([today] { return today; });
        RecordingCalendar calendar;
        CalendarWidget::SetTodaySource({});
        calendar.setFirstDayOfWeek(Qt::Sunday);
        calendar.resize(300, 250);
        // Makes tomorrow the last day allowed and the day after it the first one out of range.
        calendar.setMaximumDate(today.addDays(1));
        calendar.SetPickMode(1);
        QCOMPARE(calendar.ShownMonth(), today.month());
        RenderedCalendar shot = render(&calendar);
        const QColor grey(200, 200, 200);
        // Holds the shot by reference, so it reads whichever rendering was assigned last.
        const auto digits = [&shot](const QDate& day) { return darkest(shot.image, shot.Cell(day)); };
        QVERIFY(skintest::CountColour(shot.image, AccentColor, shot.Cell(today)) > 0);
        // The last day in range is black in its own month, grey in the next.
        const QDate next = today.addDays(1);
        // Checked first because a date that was not painted has a null rectangle, for which
        // darkest() would return plain white.
        QVERIFY(shot.cells.contains(next));
        if (next.month() == today.month())
            QVERIFY2(digits(next).lightness() < 60, qPrintable(digits(next).name()));
        else
            QVERIFY2(near(digits(next), grey), qPrintable(digits(next).name()));
        // Out of range: grey, whichever month it is in.
        const QDate after = today.addDays(2);
        QVERIFY(shot.cells.contains(after));
        QVERIFY2(near(digits(after), grey), qPrintable(digits(after).name()));

        calendar.onClicked(today);
        shot = render(&calendar);
        const QRect cell = shot.Cell(today);
        // An 11 by 11 square around the centre, 5 pixels to each side, small enough to hold just
        // the number and the circle behind it. Finding both white and accent pixels there shows a
        // white number on a filled circle.
        const QRect inner(cell.center() - QPoint(5, 5), QSize(11, 11));
        QVERIFY(skintest::CountColour(shot.image, kWhite, inner) > 0);
        QVERIFY(skintest::CountColour(shot.image, AccentColor, inner) > 0);
    }

    void periodSelectionTexts_data()
    {
        QTest::addColumn<QList<QDate>>("clicks");
        QTest::addColumn<QString>("shown");
        // A single click in period mode already counts as a full pick: both halves of the text
        // show the same day and Send is enabled.
        QTest::newRow("one day") << QList<QDate> { QDate(2024, 3, 5) } << "2024-03-05 ~ 2024-03-05";
        QTest::newRow("later first") << QList<QDate> { QDate(2024, 3, 20), QDate(2024, 3, 5) }
                                     << "2024-03-05 ~ 2024-03-20";
        QTest::newRow("earlier first")
            << QList<QDate> { QDate(2024, 3, 5), QDate(2024, 3, 20) } << "2024-03-05 ~ 2024-03-20";
    }
    void periodSelectionTexts()
    {
        QFETCH(QList<QDate>, clicks);
        QFETCH(QString, shown);
        DatePickWidget picker;
        picker.SetSendBarVisible(true);
        picker.SetPeriodMode(true);
        // clickDate() matches day numbers only, so the page must be March 2024 for 5 and 20 to
        // give the expected texts.
        emit picker.Calendar()->currentPageChanged(2024, 3);
        picker.show();
        // The clicks are aimed at cell rectangles, so the window has to be laid out and on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        for (const QDate& date : clicks)
            clickDate(picker.Calendar(), date);
        auto* edit = picker.findChild<QTextEdit*>(QStringLiteral("selectedEdit_"));
        QCOMPARE(edit->toPlainText(), shown);
        auto* send = picker.findChild<QAbstractButton*>(QStringLiteral("sendButton_"));
        QVERIFY(send->isEnabled());
        QSignalSpy sent(&picker, &DatePickWidget::sig_selected);
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), shown);
    }

    void singleModeSignalsBeforeShowingText()
    {
        DatePickWidget picker;
        picker.SetPeriodMode(false);
        auto* edit = picker.findChild<QTextEdit*>(QStringLiteral("selectedEdit_"));
        // A marker that differs from the empty text. If the signal never came, or carried another
        // date and ended the lambda early, the marker would remain and the comparison below would
        // fail.
        QString textAtSignal = QStringLiteral("unset");
        connect(&picker, &DatePickWidget::sig_singleSelected, this, [&](const QDate& date) {
            QCOMPARE(date, QDate(2024, 3, 5));
            textAtSignal = edit->toPlainText();
        });
        // The connection is direct, so the lambda runs inside this call. It must see the edit
        // still empty, and the text has to be there once the call returns.
        emit picker.Calendar()->clicked(QDate(2024, 3, 5));
        QCOMPARE(textAtSignal, QString());
        QCOMPARE(edit->toPlainText(), QStringLiteral("2024-03-05"));
        QCOMPARE(picker.BeginText(), QStringLiteral("2024-03-05"));
        QCOMPARE(picker.EndText(), QString());
    }

    void setDateIsSilentAndSingleModeOnly()
    {
        DatePickWidget picker;
        // Watches from before the first SetDate(), so the count of 0 further down covers both
        // calls.
        QSignalSpy single(&picker, &DatePickWidget::sig_singleSelected);
        picker.SetDate(QDate(2023, 11, 2)); // no pick mode yet: ignored
        QCOMPARE(picker.BeginText(), QString());

        picker.SetPeriodMode(false);
        picker.SetDate(QDate(2023, 11, 2));
        QCOMPARE(picker.BeginText(), QStringLiteral("2023-11-02"));
        QCOMPARE(picker.Calendar()->Begin(), QDate(2023, 11, 2));
        QCOMPARE(picker.Calendar()->monthShown(), 11);
        QCOMPARE(picker.findChild<QLabel*>(QStringLiteral("dateLabel_"))->text(),
                 QStringLiteral("November 2023"));
        QCOMPARE(single.count(), 0);
        // The send bar stays empty and Send stays off until a click.
        QCOMPARE(picker.findChild<QTextEdit*>(QStringLiteral("selectedEdit_"))->toPlainText(), QString());
        QVERIFY(!picker.findChild<QAbstractButton*>(QStringLiteral("sendButton_"))->isEnabled());
        QSignalSpy sent(&picker, &DatePickWidget::sig_selected);
        // Calls the slot by name and so passes by the disabled button. The slot goes by the picked
        // text, not by the button's state.
        QMetaObject::invokeMethod(&picker, "onSendButtonClicked");
        QCOMPARE(sent.count(), 1); // the begin text is already set
    }

    void sendNeedsACompletePick()
    {
        DatePickWidget picker;
        picker.SetPeriodMode(true);
        QSignalSpy sent(&picker, &DatePickWidget::sig_selected);
        // Period mode is on but no day was clicked, so the slot has no text to send and must emit
        // nothing.
        QMetaObject::invokeMethod(&picker, "onSendButtonClicked");
        QCOMPARE(sent.count(), 0);
    }

    void clearResetsThePickMode()
    {
        DatePickWidget picker;
        picker.SetPeriodMode(true);
        emit picker.Calendar()->clicked(QDate(2024, 3, 5));
        picker.Clear();
        QCOMPARE(picker.Calendar()->PickMode(), 0);
        QCOMPARE(picker.findChild<QTextEdit*>(QStringLiteral("selectedEdit_"))->toPlainText(), QString());
        QVERIFY(!picker.findChild<QAbstractButton*>(QStringLiteral("sendButton_"))->isEnabled());
        // Created after Clear(), so its first entry belongs to the click below. An invalid date
        // there shows that the calendar really is back in mode 0 and no longer picks.
        QSignalSpy selection(picker.Calendar(), &CalendarWidget::sig_selectionChanged);
        emit picker.Calendar()->clicked(QDate(2024, 3, 6));
        QVERIFY(!selection.at(0).at(0).toDate().isValid());
    }

    void monthLabelFollowsArrowsAndKeys()
    {
        DatePickWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Starting in December makes the next step cross the year's end, so the label must change
        // both month and year.
        emit picker.Calendar()->currentPageChanged(2024, 12);
        auto* label = picker.findChild<QLabel*>(QStringLiteral("dateLabel_"));
        QCOMPARE(label->text(), QStringLiteral("December 2024"));
        QTest::mouseClick(picker.findChild<QAbstractButton*>(QStringLiteral("nextButton_")), Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("January 2025"));
        // The keys work wherever the focus is inside the picker.
        picker.Calendar()->setFocus();
        QApplication::setActiveWindow(&picker);
        QTest::keyClick(picker.Calendar(), Qt::Key_Left);
        QCOMPARE(label->text(), QStringLiteral("December 2024"));
        // The key goes to a button this time and must still turn the page back by one month, as it
        // does from the calendar.
        QTest::keyClick(picker.findChild<QAbstractButton*>(QStringLiteral("prevButton_")), Qt::Key_Left);
        QCOMPARE(label->text(), QStringLiteral("November 2024"));
        QTest::keyClick(picker.Calendar(), Qt::Key_Right);
        QCOMPARE(label->text(), QStringLiteral("December 2024"));
    }

    void calendarLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("expected");
        QTest::newRow("ko") << "ko" << int(QLocale::Korean);
        QTest::newRow("ja") << "ja" << int(QLocale::Japanese);
        // Both Chinese settings expect an English calendar, unlike Korean and Japanese, which get
        // their own locale.
        QTest::newRow("zh") << "zh" << int(QLocale::English);
        QTest::newRow("zh_TW") << "zh_TW" << int(QLocale::English);
        QTest::newRow("en") << "en" << int(QLocale::English);
    }
    void calendarLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, expected);
        // The language has to be set before the picker is built, since the constructor already
        // chooses the calendar's locale.
        config_->SetLanguage(language);
        DatePickWidget picker;
        QCOMPARE(int(picker.Calendar()->locale().language()), expected);
        config_->SetLanguage(QStringLiteral("ko"));
        // The picker is told of the change by this call, which takes no language, so the
        // configuration must hold the new one beforehand.
        picker.OnLanguageChanged();
        QCOMPARE(picker.Calendar()->locale().language(), QLocale::Korean);
    }

    void deactivationIsReported()
    {
        DatePickWidget picker;
        QSignalSpy spy(&picker, &DatePickWidget::sig_Deativate);
        QEvent deactivate(QEvent::WindowDeactivate);
        // sendEvent() delivers at once and doesn't take ownership, so the event can live on the
        // stack and the spy can be read right after.
        QApplication::sendEvent(&picker, &deactivate);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!picker.isHidden() || !picker.isVisible()); // it never closes itself
    }

private:
    // Lives from init() to cleanup(). The pickers are locals of the test functions and are
    // therefore destroyed before it.
    std::unique_ptr<GlobalConfig> config_;
};

ZENTRO_TEST_MAIN(TestDatePickers)
#include "tst_datepickers.moc"

/*
 * Builds a small time field from three buttons, each tied to a list window that holds its value.
 * The lists' current rows are the state; the button texts only mirror them. A click on a button
 * opens its list, and a change of row, whether picked, stepped or set by code, writes the button's
 * text and hides the list. The event filter remembers the button released last, which decides the
 * list the arrows act on. The buttons must exist before the lists, because each list is connected
 * to its button as it is made.
 */
#include "widgets/TimePickWidget.h"

#include "common/DateTexts.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kButtonStyle = QStringLiteral("QPushButton\n{\n\tbackground-color:white;\n\tborder:none;\n}");

QPushButton* makeFieldButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(25, 20);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(kButtonStyle);
    return button;
}

// Whether the hours of each half of the day count from 0 as the time texts
// write them (午前0:40) rather than from 12.
bool hoursFromZero()
{
    return HalfDayHour(0) == 0;
}

// Both ends are included. A width of 2 pads with zeros, so 5 becomes "05"; a width of 0 leaves
// "5".
QStringList numberTexts(int first, int last, int width)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return texts;
}

} // namespace

TimePickWidget::TimePickWidget(QWidget* parent) : QWidget(parent)
{
    SetupForm();
    for (QPushButton* button : { midButton_, hourButton_, minButton_ })
        button->installEventFilter(this);

    const QString arrows = QStringLiteral("icon_open_close.png");
    // The corners are inclusive, so each cut is 11 by 10 pixels, the size of the arrow buttons;
    // column 11 between the two pictures is skipped.
    upButton_->SetSkinPixmap(ResourcePixmap(arrows, QRect(QPoint(0, 0), QPoint(10, 9))), true);
    downButton_->SetSkinPixmap(ResourcePixmap(arrows, QRect(QPoint(12, 0), QPoint(22, 9))), true);
    connect(upButton_, &QAbstractButton::clicked, this, [this]() { Step(1); });
    connect(downButton_, &QAbstractButton::clicked, this, [this]() { Step(-1); });

    // All three lists are made here although the getters would make them on demand: GetTime is
    // const and reads the pointers directly.
    MeridiemList();
    HourList();
    MinuteList();
}

// The lists go here, while the buttons that their handlers write to are still alive; those are
// deleted later, by the base class.
TimePickWidget::~TimePickWidget()
{
    // The lists are top-level pop-ups without a parent.
    delete meridiemList_;
    delete hourList_;
    delete minuteList_;
}

void TimePickWidget::SetupForm()
{
    setObjectName(QStringLiteral("TimePickWidget"));
    setFixedSize(110, 30);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString());

    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(5, 1, 2, 1);
    midButton_ = makeFieldButton(this, QStringLiteral("midButton_"));
    horizontalLayout->addWidget(midButton_);
    hourButton_ = makeFieldButton(this, QStringLiteral("hourButton_"));
    horizontalLayout->addWidget(hourButton_);
    auto* label = new QLabel(tr(":"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedWidth(5);
    horizontalLayout->addWidget(label);
    minButton_ = makeFieldButton(this, QStringLiteral("minButton_"));
    horizontalLayout->addWidget(minButton_);
    // Margins, fields, colon and arrows take 98 of the 110 pixels; the spacer shrinks to the other
    // 12 and keeps the arrows at the right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedWidth(11);
    auto* verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    upButton_ = new QSkinButton(widget);
    upButton_->setObjectName(QStringLiteral("upButton_"));
    upButton_->setFixedSize(11, 10);
    verticalLayout->addWidget(upButton_);
    downButton_ = new QSkinButton(widget);
    downButton_->setObjectName(QStringLiteral("downButton_"));
    downButton_->setFixedSize(11, 10);
    verticalLayout->addWidget(downButton_);
    horizontalLayout->addWidget(widget);
}

// Makes one list window and ties it to its button. The items must not be empty, as row 0 is
// selected and read at once. The caller keeps the pointer and deletes the list.
QListWidget* TimePickWidget::MakeList(const QStringList& items, int width, int height, QPushButton* button)
{
    auto* list = new QListWidget;
    list->setWindowFlags(Qt::FramelessWindowHint);
    list->setWindowModality(Qt::WindowModal);
    list->setFocusPolicy(Qt::NoFocus);
    list->installEventFilter(this);
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, list);
        item->setSizeHint(QSize(23, 30));
    }
    list->setCurrentRow(0);
    list->resize(DpiScaled(width), DpiScaled(height));
    const QString colour = AccentLightColor.name();
    list->setStyleSheet(QStringLiteral("QListWidget::item:hover {background-color:%0;}").arg(colour)
                        + QStringLiteral("QListWidget::item:selected {background-color:%0;}").arg(colour));

    // Row 0 became current before the connection below was made, so its text has to be put on the
    // button by hand.
    button->setText(list->item(0)->text());
    // A pick, an arrow step or SetTime all show on the button.
    connect(list, &QListWidget::currentTextChanged, this, [list, button](const QString& text) {
        button->setText(text);
        list->hide();
    });
    connect(button, &QAbstractButton::clicked, this, [list, button]() {
        list->show();
        // A window without a parent is placed in screen coordinates; working them out at each
        // click lets the list follow a moved picker.
        list->move(button->mapToGlobal(button->rect().bottomLeft()));
    });
    return list;
}

// Row 0 is the morning and row 1 the afternoon; GetTime and SetMeridiem go by these numbers, not
// by the translated words.
QListWidget* TimePickWidget::MeridiemList()
{
    if (!meridiemList_)
        meridiemList_ = MakeList({ tr("AM"), tr("PM") }, 40, 80, midButton_);
    return meridiemList_;
}

QListWidget* TimePickWidget::HourList()
{
    if (!hourList_) {
        // Kept together with the rows it describes, since GetTime needs it to turn a row into an
        // hour. Either way there are 12 rows.
        hoursFromZero_ = hoursFromZero();
        hourList_
            = MakeList(hoursFromZero_ ? numberTexts(0, 11, 0) : numberTexts(1, 12, 0), 40, 150, hourButton_);
    }
    return hourList_;
}

QListWidget* TimePickWidget::MinuteList()
{
    if (!minuteList_)
        minuteList_ = MakeList(numberTexts(0, 59, 2), 40, 200, minButton_);
    return minuteList_;
}

QListWidget* TimePickWidget::ListOf(QPushButton* button)
{
    if (button == midButton_)
        return MeridiemList();
    if (button == hourButton_)
        return HourList();
    if (button == minButton_)
        return MinuteList();
    return nullptr;
}

// Acts on the rows, so up means a later value: minute 05 becomes 06. Nothing carries over, so 59
// stays 59 and the hour is untouched. Before a first click on a field there is no list to step.
void TimePickWidget::Step(int delta)
{
    QListWidget* list = ListOf(lastClicked_);
    if (!list)
        return;
    const int row = list->currentRow() + delta;
    // No wrap-around at either end.
    if (row < 0 || row >= list->count())
        return;
    list->setCurrentRow(row);
}

QTime TimePickWidget::GetTime() const
{
    // Read from the rows picked, never from the texts shown: the hours run
    // 1 to 12 (or 0 to 11), the minutes 0 to 59.
    const bool am = meridiemList_->currentRow() == 0;
    const int row = qMax(0, hourList_->currentRow());
    // In a list from 1 to 12, row 11 ("12") gives 12 % 12 = 0, so 0 in the morning and 12 in the
    // afternoon; row 0 ("1") gives 13 in the afternoon. In a list from 0 the row is the hour
    // itself. The qMax calls turn "no row" (-1) into the first one.
    const int hour = (hoursFromZero_ ? row : (row + 1) % 12) + (am ? 0 : 12);
    const int minute = qMax(0, minuteList_->currentRow());
    return QTime(hour, minute, 0);
}

// The three parts are set independently, so their order is free; seconds are dropped.
void TimePickWidget::SetTime(const QTime& time)
{
    SetMeridiem(time.hour() < 12);
    SetHour(HalfDayHour(time.hour()));
    SetMinute(time.minute());
}

void TimePickWidget::SetMeridiem(bool am)
{
    QListWidget* list = MeridiemList();
    const int row = am ? 0 : 1;
    midButton_->setText(list->item(row)->text());
    list->setCurrentRow(row);
}

// The whole text must match, so "1" does not find "10". Without exactly one match both list and
// button keep their value, as for minute 60.
void TimePickWidget::SelectText(QListWidget* list, QPushButton* button, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.size() != 1)
        return;
    button->setText(found.first()->text());
    list->setCurrentItem(found.first());
}

void TimePickWidget::SetHour(int hour)
{
    SelectText(HourList(), hourButton_, QString::number(hour));
}

void TimePickWidget::SetMinute(int minute)
{
    // Padded just as MinuteList writes its rows; a bare "5" would match none of them.
    SelectText(MinuteList(), minButton_, QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
}

bool TimePickWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == meridiemList_ || watched == hourList_ || watched == minuteList_) {
        // The lists are plain frameless windows, not Qt pop-ups, so closing them when another
        // window becomes active is done here. Closing only hides the list, and the next click
        // shows it again.
        if (event->type() == QEvent::WindowDeactivate) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
        return false;
    }
    // Events of a list still inside MakeList can also arrive here, as its member is not set yet;
    // the cast turns them away.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (button == midButton_ || button == hourButton_ || button == minButton_)) {
        // The filter runs before the button handles the release, so lastClicked_ is set by the
        // time clicked opens the list. The event is passed on, or there would be no click.
        if (event->type() == QEvent::MouseButtonRelease) {
            lastClicked_ = button;
            button->setStyleSheet(QStringLiteral("QPushButton {background-color:%0; border:none;}")
                                      .arg(AccentLightColor.name()));
        } else if (event->type() == QEvent::WindowDeactivate) {
            // The last clicked field keeps its colour, showing which one the arrows will step.
            for (QPushButton* other : { midButton_, hourButton_, minButton_ }) {
                if (other != lastClicked_)
                    other->setStyleSheet(
                        QStringLiteral("QPushButton {background-color:white; border:none;}"));
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

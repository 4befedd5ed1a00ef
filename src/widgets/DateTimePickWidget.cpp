#include "widgets/DateTimePickWidget.h"

#include "app/AppConfig.h"
#include "common/DateTexts.h"
#include "constants/Palette.h"
#include "widgets/DialogButtonStyles.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinComboItemDelegate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

DateTimePickWidget::Clock clockSource = nullptr;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Every field of the pop-up is in the default font made bold.
QFont boldFont()
{
    QFont font;
    font.setWeight(75);
    return font;
}

// A typed year that is no number counts as 0.
int yearNumber(const QString& text)
{
    return text.toInt();
}

QBoxLayout* rowLayout(QWidget* row, const QString& name)
{
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(name);
    layout->setSpacing(10);
    int left, top, right, bottom;
    layout->getContentsMargins(&left, &top, &right, &bottom);
    layout->setContentsMargins(5, top, 0, bottom);
    return layout;
}

} // namespace

void DateTimePickWidget::SetClock(Clock clock)
{
    clockSource = clock;
}

QDateTime DateTimePickWidget::Now()
{
    return clockSource ? clockSource() : QDateTime::currentDateTime();
}

DateTimePickWidget::DateTimePickWidget(QWidget* parent) : QWidget(parent)
{
    SetupForm();
    setWindowFlags(Qt::FramelessWindowHint);

    // As the date and time patterns write them: the month by name or number,
    // the day and the hour as numbers, the minutes with two digits.
    const bool monthNames = DateNamesMonth();
    for (int month = 1; month <= 12; ++month)
        monthCombo_->addItem(QIcon(), monthNames ? MonthAbbrevName(month) : QString::number(month), month);
    halfCombo_->addItem(QIcon(), HalfDayWord(0), 0);
    halfCombo_->addItem(QIcon(), HalfDayWord(12), 12);
    for (int hour = 0; hour < 12; ++hour)
        hourCombo_->addItem(QIcon(), QString::number(HalfDayHour(hour)), hour);
    for (int minute = 0; minute < 60; ++minute)
        minCombo_->addItem(QIcon(), twoDigits(minute), minute);

    // An hour ahead, the minute rounded down to ten: between 50 and 60
    // minutes from now, so "apply" without changes passes.
    QDateTime initial = Now().addSecs(3600);
    initial.setTime(QTime(initial.time().hour(), initial.time().minute() / 10 * 10, 0));
    const QDate date = initial.date();
    Choose(minCombo_, initial.time().minute());
    Choose(halfCombo_, initial.time().hour() / 12 * 12);
    Choose(hourCombo_, initial.time().hour() % 12);
    Choose(monthCombo_, date.month());
    yearLineEdit_->setText(QString::number(date.year()));
    FillDays(date.year(), date.month());
    Choose(dayCombo_, date.day());

    SetAccentButtonStyle(acceptButton_);
    SetWhiteButtonStyle(closeButton_);
    connect(acceptButton_, &QAbstractButton::clicked, this, &DateTimePickWidget::OnAccepted);
    connect(closeButton_, &QAbstractButton::clicked, this, &DateTimePickWidget::OnClosed);
    infoLabel_->setText(tr("Reservations will be sent at the set time."));

    // Connected last, so the initial filling does not refill the days.
    connect(monthCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DateTimePickWidget::OnChangedMonth);
    connect(yearLineEdit_, &QLineEdit::textChanged, this, &DateTimePickWidget::OnChangedYearText);
}

int DateTimePickWidget::Chosen(const QSkinComboBox* list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

void DateTimePickWidget::Choose(QSkinComboBox* list, int value)
{
    list->setCurrentIndex(list->findData(value));
}

int DateTimePickWidget::Year() const
{
    return yearNumber(yearLineEdit_->text());
}

QSkinComboBox* DateTimePickWidget::MakeList(QWidget* parent, const QString& name)
{
    auto* list = new QSkinComboBox(parent);
    list->setObjectName(name);
    list->setFixedSize(70, 50);
    list->setMaxVisibleItems(10);
    list->setFrame(true);
    list->setAcceptDrops(false);
    list->setFont(boldFont());
    list->setItemDelegate(new QSkinComboItemDelegate(list));
    return list;
}

QLabel* DateTimePickWidget::MakeLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(boldFont());
    return label;
}

void DateTimePickWidget::SetupForm()
{
    setObjectName(QStringLiteral("DateTimePickWidget"));
    setFixedSize(410, 280);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setStyleSheet(QStringLiteral("QWidget#DateTimePickWidget{ background-color: rgb(255, 255, 255); }\n"));
    setWindowTitle(QString());

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(15, 5, 15, 0);

    infoLabel_ = MakeLabel(this, QStringLiteral("infoLabel_"));
    infoLabel_->setFixedHeight(50);
    verticalLayout->addWidget(infoLabel_);

    auto* widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    QBoxLayout* dateRow = rowLayout(widget_2, QStringLiteral("horizontalLayout_2"));
    yearLineEdit_ = new QLineEdit(widget_2);
    yearLineEdit_->setObjectName(QStringLiteral("yearLineEdit_"));
    yearLineEdit_->setFixedSize(70, 50);
    yearLineEdit_->setStyleSheet(
        QStringLiteral("border-color: lightgray; border-width:0.5px;border-style: solid;"));
    yearLineEdit_->setAlignment(Qt::AlignCenter);
    yearLineEdit_->setFocusPolicy(Qt::ClickFocus);
    yearLineEdit_->setInputMethodHints(Qt::ImhDate);
    yearLineEdit_->setFont(boldFont());
    monthCombo_ = MakeList(widget_2, QStringLiteral("monthCombo_"));
    monthCombo_->setFixedWidth(90);
    dayCombo_ = MakeList(widget_2, QStringLiteral("dayCombo_"));
    // The fields in the date pattern's order ("29 Dec 2026", "2026Y 12M 29D").
    for (const QChar field : DateFieldOrder()) {
        if (field == QLatin1Char('y'))
            dateRow->addWidget(yearLineEdit_);
        else if (field == QLatin1Char('M'))
            dateRow->addWidget(monthCombo_);
        else
            dateRow->addWidget(dayCombo_);
    }
    dateRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget_2);

    auto* widget_3 = new QWidget(this);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    QBoxLayout* timeRow = rowLayout(widget_3, QStringLiteral("horizontalLayout_3"));
    halfCombo_ = MakeList(widget_3, QStringLiteral("halfCombo_"));
    hourCombo_ = MakeList(widget_3, QStringLiteral("hourCombo_"));
    auto* colon = MakeLabel(widget_3, QStringLiteral("colonLabel_"));
    colon->setText(QStringLiteral(":"));
    minCombo_ = MakeList(widget_3, QStringLiteral("minCombo_"));
    // The half of the day where the time pattern puts it ("7:30 AM").
    const bool halfFirst = HalfDayFirst();
    if (halfFirst)
        timeRow->addWidget(halfCombo_);
    timeRow->addWidget(hourCombo_);
    timeRow->addWidget(colon);
    timeRow->addWidget(minCombo_);
    if (!halfFirst)
        timeRow->addWidget(halfCombo_);
    timeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget_3);

    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* buttonRow = new QHBoxLayout(widget);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    acceptButton_ = new QSkinButton(tr("apply"), widget);
    acceptButton_->setObjectName(QStringLiteral("acceptButton_"));
    acceptButton_->setFixedWidth(100);
    acceptButton_->setAutoDefault(false);
    buttonRow->addWidget(acceptButton_);
    closeButton_ = new QSkinButton(tr("close"), widget);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->setFixedWidth(100);
    closeButton_->setAutoDefault(false);
    buttonRow->addWidget(closeButton_);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget);
}

bool DateTimePickWidget::IsLaterThanNow(const QDateTime& moment)
{
    return Now() < moment;
}

bool DateTimePickWidget::IsBeyondSixMonths(const QDateTime& moment)
{
    return Now().addMonths(6) < moment;
}

bool DateTimePickWidget::IsDateValid() const
{
    return QDate::isValid(Year(), Chosen(monthCombo_), Chosen(dayCombo_));
}

void DateTimePickWidget::FillDays(int year, int month)
{
    const int row = dayCombo_->currentIndex();
    dayCombo_->clear();
    if (month >= 1 && month <= 12) {
        static const int lengths[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
        int days = lengths[month - 1];
        if (month == 2 && QDate::isLeapYear(year))
            days = 29;
        for (int day = 1; day <= days; ++day)
            dayCombo_->addItem(QIcon(), QString::number(day), day);
    }
    // Day 31 turns into day 01 in a shorter month; a list that had no
    // current row gets none.
    dayCombo_->setCurrentIndex(row < dayCombo_->count() ? row : 0);
}

void DateTimePickWidget::OnChangedMonth()
{
    FillDays(Year(), Chosen(monthCombo_));
}

void DateTimePickWidget::OnChangedYearText(const QString& text)
{
    FillDays(yearNumber(text), Chosen(monthCombo_));
}

void DateTimePickWidget::Inform(const QString& text)
{
    const QString title = AppConfig::instance() ? AppConfig::instance()->ApplicationName() : QString();
    MsgBox::InformationWithIcon(this, title, text, QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
}

void DateTimePickWidget::OnAccepted()
{
    if (!IsDateValid()) {
        Inform(tr("Please enter the date and time correctly."));
        return;
    }
    const QDate date(Year(), Chosen(monthCombo_), Chosen(dayCombo_));
    const QDateTime moment(date, QTime(Chosen(halfCombo_) + Chosen(hourCombo_), Chosen(minCombo_)),
                           Qt::LocalTime);
    if (!IsLaterThanNow(moment)) {
        Inform(tr("Please set the reservation time to a time later than the current time."));
        return;
    }
    if (IsBeyondSixMonths(moment)) {
        Inform(tr("Please set the reservation time within 6 months."));
        return;
    }
    acceptedMoment_ = moment;
    emit sig_selectedDateTime(moment);
}

void DateTimePickWidget::OnClosed()
{
    emit sig_closed();
}

bool DateTimePickWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QWidget::event(event);
}

void DateTimePickWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(QPen(LineColor, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.end();
    QWidget::paintEvent(event);
}

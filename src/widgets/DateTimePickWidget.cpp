#include "widgets/DateTimePickWidget.h"

#include "app/AppConfig.h"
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

void fillNumbers(QComboBox* list, int first, int last)
{
    for (int n = first; n <= last; ++n)
        list->addItem(QIcon(), twoDigits(n), n);
}

// Every field of the pop-up is in the default font made bold.
QFont boldFont()
{
    QFont font;
    font.setWeight(75);
    return font;
}

// A text that is no number counts as 0.
int fieldNumber(const QString& text)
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
    yearLabel_->setText(tr("Year"));
    monthLabel_->setText(tr("Month"));
    dayLabel_->setText(tr("Day"));
    hourLabel_->setText(tr("Hour"));
    minuteLabel_->setText(tr("Minute"));

    fillNumbers(monthCombo_, 1, 12);
    fillNumbers(hourCombo_, 0, 23);
    fillNumbers(minCombo_, 0, 59);

    // An hour ahead, the minute rounded down to ten: between 50 and 60
    // minutes from now, so "apply" without changes passes.
    QDateTime initial = Now().addSecs(3600);
    initial.setTime(QTime(initial.time().hour(), initial.time().minute() / 10 * 10, 0));
    const QDate date = initial.date();
    minCombo_->setCurrentText(twoDigits(initial.time().minute()));
    hourCombo_->setCurrentText(twoDigits(initial.time().hour()));
    monthCombo_->setCurrentText(twoDigits(date.month()));
    yearLineEdit_->setText(QString::number(date.year()));
    FillDays(date.year(), date.month());
    dayCombo_->setCurrentText(twoDigits(date.day()));

    SetAccentButtonStyle(acceptButton_);
    SetWhiteButtonStyle(closeButton_);
    connect(acceptButton_, &QAbstractButton::clicked, this, &DateTimePickWidget::OnAccepted);
    connect(closeButton_, &QAbstractButton::clicked, this, &DateTimePickWidget::OnClosed);
    infoLabel_->setText(tr("Reservations will be sent at the set time."));

    // Connected last, so the initial filling does not refill the days.
    connect(monthCombo_, &QComboBox::currentTextChanged, this, &DateTimePickWidget::OnChangedMonthText);
    connect(yearLineEdit_, &QLineEdit::textChanged, this, &DateTimePickWidget::OnChangedYearText);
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
    dateRow->addWidget(yearLineEdit_);
    yearLabel_ = MakeLabel(widget_2, QStringLiteral("yearLabel_"));
    dateRow->addWidget(yearLabel_);
    monthCombo_ = MakeList(widget_2, QStringLiteral("monthCombo_"));
    monthCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    dateRow->addWidget(monthCombo_);
    monthLabel_ = MakeLabel(widget_2, QStringLiteral("monthLabel_"));
    dateRow->addWidget(monthLabel_);
    dayCombo_ = MakeList(widget_2, QStringLiteral("dayCombo_"));
    dateRow->addWidget(dayCombo_);
    dayLabel_ = MakeLabel(widget_2, QStringLiteral("dayLabel_"));
    dateRow->addWidget(dayLabel_);
    dateRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget_2);

    auto* widget_3 = new QWidget(this);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    QBoxLayout* timeRow = rowLayout(widget_3, QStringLiteral("horizontalLayout_3"));
    hourCombo_ = MakeList(widget_3, QStringLiteral("hourCombo_"));
    timeRow->addWidget(hourCombo_);
    hourLabel_ = MakeLabel(widget_3, QStringLiteral("hourLabel_"));
    timeRow->addWidget(hourLabel_);
    minCombo_ = MakeList(widget_3, QStringLiteral("minCombo_"));
    timeRow->addWidget(minCombo_);
    minuteLabel_ = MakeLabel(widget_3, QStringLiteral("minuteLabel_"));
    timeRow->addWidget(minuteLabel_);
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
    return QDate::isValid(fieldNumber(yearLineEdit_->text()), fieldNumber(monthCombo_->currentText()),
                          fieldNumber(dayCombo_->currentText()));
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
        fillNumbers(dayCombo_, 1, days);
    }
    // Day 31 turns into day 01 in a shorter month; a list that had no
    // current row gets none.
    dayCombo_->setCurrentIndex(row < dayCombo_->count() ? row : 0);
}

void DateTimePickWidget::OnChangedMonthText()
{
    FillDays(fieldNumber(yearLineEdit_->text()), fieldNumber(monthCombo_->currentText()));
}

void DateTimePickWidget::OnChangedYearText(const QString& text)
{
    FillDays(fieldNumber(text), fieldNumber(monthCombo_->currentText()));
}

void DateTimePickWidget::Inform(const QString& text)
{
    const QString title = AppConfig::instance() ? AppConfig::instance()->ApplicationName() : QString();
    MsgBox::InformationWithIcon(this, title, text, QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
}

void DateTimePickWidget::OnAccepted()
{
    const QString text = QStringLiteral("%0-%1-%2 %3:%4")
                             .arg(yearLineEdit_->text(), monthCombo_->currentText(), dayCombo_->currentText(),
                                  hourCombo_->currentText(), minCombo_->currentText());
    if (!IsDateValid()) {
        Inform(tr("Please enter the date and time correctly."));
        return;
    }
    const QDate date(fieldNumber(yearLineEdit_->text()), fieldNumber(monthCombo_->currentText()),
                     fieldNumber(dayCombo_->currentText()));
    const QDateTime moment(
        date, QTime(fieldNumber(hourCombo_->currentText()), fieldNumber(minCombo_->currentText())),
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
    emit sig_selectedDateTime(text);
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

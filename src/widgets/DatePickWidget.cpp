#include "widgets/DatePickWidget.h"

#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "common/DateTexts.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/CalendarWidget.h"
#include "widgets/PickerPopups.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
}

DatePickWidget::DatePickWidget(QWidget* parent) : QWidget(parent)
{
    SetupForm();

    connect(prevButton_, &QAbstractButton::clicked, this, &DatePickWidget::onPrevButtonClicked);
    connect(nextButton_, &QAbstractButton::clicked, this, &DatePickWidget::onNextButtonClicked);
    prevButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("ico_arrow_left.png")), true);
    nextButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("ico_arrow_right.png")), true);
    SetWidgetFont(prevButton_, 10, false, false);
    SetWidgetFont(nextButton_, 10, false, false);

    sendButton_->setEnabled(false);
    sendButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_okay.png")), false);
    sendButton_->textColor = Qt::white;
    connect(sendButton_, &QAbstractButton::clicked, this, &DatePickWidget::onSendButtonClicked);

    connect(calendarWidget_, &CalendarWidget::sig_currentPageChanged, this,
            &DatePickWidget::onCurrentPageChanged);
    connect(calendarWidget_, &CalendarWidget::sig_selectionChanged, this,
            &DatePickWidget::onSelectionChanged);

    selectedEdit_->setReadOnly(true);
    selectedEdit_->setFocusPolicy(Qt::NoFocus);
    connect(selectedEdit_, &QTextEdit::textChanged, this, &DatePickWidget::onSelectedTextChanged);
    SetWidgetFont(selectedEdit_, 9, false, false);
    dateLabel_->setStyleSheet(
        QStringLiteral("QLabel { background-color : rgba(0,0,0,0%); color : rgb(70,70,70); }"));
    SetWidgetFont(dateLabel_, 10, true, false);

    // The arrows' keys work wherever the focus is inside the picker.
    connect(AddKeyAction(this, QKeySequence(Qt::Key_Left), Qt::WidgetWithChildrenShortcut),
            &QAction::triggered, this, &DatePickWidget::onPrevButtonClicked);
    connect(AddKeyAction(this, QKeySequence(Qt::Key_Right), Qt::WidgetWithChildrenShortcut),
            &QAction::triggered, this, &DatePickWidget::onNextButtonClicked);
    // A pop-up of its own, opened from a date box's keys, goes with Escape.
    if (!parent)
        connect(AddKeyAction(this, QKeySequence(Qt::Key_Escape), Qt::WidgetWithChildrenShortcut),
                &QAction::triggered, this, &QWidget::close);

    QTextCharFormat weekday;
    weekday.setBackground(QBrush(Qt::white, Qt::SolidPattern));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        calendarWidget_->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), weekday);

    sendWidget_->hide();
    const QDate shown = calendarWidget_->selectedDate();
    onCurrentPageChanged(shown.year(), shown.month());
    ApplyCalendarLocale();
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &DatePickWidget::OnLanguageChanged);

    ScaleWidgetTreeForDpi(this);
}

void DatePickWidget::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DatePickWidget"));
    resize(281, 250);
    setMinimumSize(0, 250);
    setMaximumSize(16777215, 250);
    setWindowTitle(tr("DatePickWidget"));

    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addLayout(verticalLayout_2);

    sendWidget_ = new QWidget(this);
    sendWidget_->setObjectName(QStringLiteral("sendWidget_"));
    auto* sendLayout = new QHBoxLayout(sendWidget_);
    sendLayout->setObjectName(QStringLiteral("sendLayout"));
    sendLayout->setSpacing(6);
    sendLayout->setContentsMargins(11, 11, 11, 11);
    selectedEdit_ = new QTextEdit(sendWidget_);
    selectedEdit_->setObjectName(QStringLiteral("selectedEdit_"));
    selectedEdit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    selectedEdit_->setMinimumWidth(170);
    selectedEdit_->setMaximumHeight(27);
    selectedEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    selectedEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sendLayout->addWidget(selectedEdit_);
    sendButton_ = new QSkinButton(sendWidget_);
    sendButton_->setObjectName(QStringLiteral("sendButton_"));
    sendButton_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    sendButton_->setText(tr("Send"));
    sendButton_->SetFontBold(true);
    sendLayout->addWidget(sendButton_);
    verticalLayout_2->addWidget(sendWidget_);

    naviagationWidget_ = new QWidget(this);
    naviagationWidget_->setObjectName(QStringLiteral("naviagationWidget_"));
    naviagationWidget_->setStyleSheet(
        QStringLiteral("#naviagationWidget_\n{\n\tbackground-color: white;\n}"));
    auto* navigateLayout = new QHBoxLayout(naviagationWidget_);
    navigateLayout->setObjectName(QStringLiteral("navigateLayout"));
    navigateLayout->setSpacing(6);
    navigateLayout->setContentsMargins(20, 10, 20, 10);
    prevButton_ = new QSkinButton(naviagationWidget_);
    prevButton_->setObjectName(QStringLiteral("prevButton_"));
    prevButton_->setFixedSize(15, 15);
    navigateLayout->addWidget(prevButton_);
    dateLabel_ = new QLabel(naviagationWidget_);
    dateLabel_->setObjectName(QStringLiteral("dateLabel_"));
    dateLabel_->setAlignment(Qt::AlignCenter);
    navigateLayout->addWidget(dateLabel_);
    nextButton_ = new QSkinButton(naviagationWidget_);
    nextButton_->setObjectName(QStringLiteral("nextButton_"));
    nextButton_->setFixedSize(15, 15);
    navigateLayout->addWidget(nextButton_);
    verticalLayout_2->addWidget(naviagationWidget_);

    calendarWidget_ = new CalendarWidget(this);
    calendarWidget_->setObjectName(QStringLiteral("calendarWidget_"));
    calendarWidget_->setGridVisible(false);
    calendarWidget_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendarWidget_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendarWidget_->setNavigationBarVisible(false);
    calendarWidget_->setDateEditEnabled(false);
    verticalLayout_2->addWidget(calendarWidget_);
}

void DatePickWidget::ApplyCalendarLocale()
{
    QString language = GlobalConfig::instance() ? GlobalConfig::instance()->GetLanguage() : QString();
    if (language.isEmpty())
        language = QLocale::system().bcp47Name();
    // Only Korean and Japanese have their own month names here; every other
    // language, the Chinese ones included, shows English names.
    QLocale::Language chosen = QLocale::English;
    if (language == QLatin1String("ko"))
        chosen = QLocale::Korean;
    else if (language == QLatin1String("ja"))
        chosen = QLocale::Japanese;
    calendarWidget_->setLocale(QLocale(chosen, QLocale::AnyCountry));
}

void DatePickWidget::OnLanguageChanged()
{
    setWindowTitle(tr("DatePickWidget"));
    sendButton_->setText(tr("Send"));
    ApplyCalendarLocale();
    // The month header names the month in the language.
    onCurrentPageChanged(calendarWidget_->yearShown(), calendarWidget_->monthShown());
}

void DatePickWidget::SetPeriodMode(bool period)
{
    calendarWidget_->SetPickMode(period ? CalendarWidget::PickPeriod : CalendarWidget::PickSingle);
}

bool DatePickWidget::IsPeriodMode() const
{
    return calendarWidget_->PickMode() == CalendarWidget::PickPeriod;
}

void DatePickWidget::SetDate(const QDate& date)
{
    if (calendarWidget_->PickMode() != CalendarWidget::PickSingle)
        return;
    beginText_ = endText_ = date.toString(kDateFormat);
    emit calendarWidget_->currentPageChanged(date.year(), date.month());
    calendarWidget_->SelectDate(date);
}

void DatePickWidget::SetMinimumDate(const QDate& date)
{
    calendarWidget_->setMinimumDate(date);
}

void DatePickWidget::SetMaximumDate(const QDate& date)
{
    calendarWidget_->setMaximumDate(date);
}

void DatePickWidget::SetSendBarVisible(bool visible)
{
    sendWidget_->setVisible(visible);
}

void DatePickWidget::Clear()
{
    selectedEdit_->clear();
    calendarWidget_->Reset();
    if (selectedEdit_->toPlainText().isEmpty())
        sendButton_->setEnabled(false);
}

void DatePickWidget::onPrevButtonClicked()
{
    calendarWidget_->showPreviousMonth();
}

void DatePickWidget::onNextButtonClicked()
{
    calendarWidget_->showNextMonth();
}

void DatePickWidget::onCurrentPageChanged(int year, int month)
{
    dateLabel_->setText(YearMonthText(year, month));
}

void DatePickWidget::onSelectionChanged(QDate begin, QDate end)
{
    if (!begin.isValid() || !end.isValid()) {
        beginText_.clear();
        endText_.clear();
        selectedEdit_->clear();
        return;
    }
    QString selection;
    if (calendarWidget_->PickMode() == CalendarWidget::PickSingle) {
        beginText_ = begin.toString(kDateFormat);
        endText_.clear();
        // Before the text is shown, so an owner closing on it does so first.
        emit sig_singleSelected(begin);
        selection = beginText_;
    } else {
        const QDate first = begin <= end ? begin : end;
        const QDate last = begin <= end ? end : begin;
        beginText_ = first.toString(kDateFormat);
        endText_ = last.toString(kDateFormat);
        selection = QStringLiteral("%0 ~ %1").arg(beginText_, endText_);
    }
    selectedEdit_->setPlainText(selection);
    selectedEdit_->setAlignment(Qt::AlignCenter);
}

void DatePickWidget::onSelectedTextChanged()
{
    sendButton_->setEnabled(!selectedEdit_->toPlainText().isEmpty());
}

void DatePickWidget::onSendButtonClicked()
{
    if (beginText_.isEmpty())
        return;
    if (calendarWidget_->PickMode() == CalendarWidget::PickPeriod && endText_.isEmpty())
        return;
    emit sig_selected(selectedEdit_->toPlainText());
}

bool DatePickWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        emit sig_Deativate();
    return QWidget::event(event);
}

void DatePickWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(QPen(LineColor, 1));
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.end();
    QWidget::paintEvent(event);
}

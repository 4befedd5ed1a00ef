#include "schedule/ScheduleDlg.h"

#include "api/records/user_presence_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/MonthlyScheduleWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleInformWidget.h"
#include "schedule/ScheduleSearchDlg.h"
#include "schedule/TimelineFrameWidget.h"
#include "widgets/DatePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint64 kRefreshGapMs = 2000;
// Shared by every schedule window: a refresh is accepted once in two seconds.
qint64 lastRefreshMs = 0;
ScheduleDlg::Clock refreshClock;

qint64 NowMs()
{
    return refreshClock ? refreshClock() : QDateTime::currentMSecsSinceEpoch();
}

std::function<QDate()> windowTodaySource;

QDate WindowToday()
{
    return windowTodaySource ? windowTodaySource() : QDate::currentDate();
}

QSkinButton* SkinButton(QWidget* parent, const char* name, const QSize& size, const QString& tip)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

QWidget* BareRow(QWidget* parent, const char* name, QHBoxLayout** layout)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    *layout = new QHBoxLayout(widget);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return widget;
}

} // namespace

ScheduleDlg::ScheduleDlg(const qint64& team, QWidget* parent) : QDialog(parent), teamId_(team)
{
    currentDate_ = WindowToday();
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    ShowPage(Monthly);
    alarmButton_->count = TeamPool::instance()->GetScheduleUnreadCount(quint64(teamId_));
    UserConfig* settings = UserConfig::instance();
    viewTodoCheckBox_->setChecked(!settings || settings->GetShowTodoInSchedule());
    setWindowTitle(windowTitle()
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(teamId_))));
    ScaleWidgetTreeForDpi(this);
}

ScheduleDlg::~ScheduleDlg()
{
    waitCursor_.Restore();
}

void ScheduleDlg::BuildForm()
{
    setObjectName(QStringLiteral("ScheduleDlg"));
    setWindowTitle(tr("Calendar"));
    resize(900, 650);
    setMinimumSize(900, 430);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget_"));
    top->setFixedHeight(50);
    top->setStyleSheet(QStringLiteral(
        "QWidget#topWidget_\n{\n\tbackground-color: white;\n\tborder-top: 1px solid lightgray;\n}"));
    top->setAttribute(Qt::WA_StyledBackground, true);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(10, 0, 10, 0);

    QHBoxLayout* leftLayout = nullptr;
    QWidget* left = BareRow(top, "widget_3", &leftLayout);
    leftButton_ = SkinButton(left, "leftButton_", QSize(30, 30), tr("Go to previous calendar"));
    leftButton_->setStyleSheet(QStringLiteral("QWidget#leftButton_\n{\n\tborder: 1px solid lightgray;\n}"));
    leftButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("ico_arrow_left.png")), true);
    leftButton_->imageSize = QSize(DpiScaled(15), DpiScaled(15));
    rightButton_ = SkinButton(left, "rightButton_", QSize(30, 30), tr("Go to next calendar"));
    rightButton_->setStyleSheet(QStringLiteral("QWidget#rightButton_\n{\n\tborder: 1px solid lightgray;\n}"));
    rightButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("ico_arrow_right.png")), true);
    rightButton_->imageSize = QSize(DpiScaled(15), DpiScaled(15));
    dateButton_ = new QPushButton(left);
    dateButton_->setObjectName(QStringLiteral("dateButton_"));
    // Up to the design's 200 pixels; down to its date where the row is short.
    dateButton_->setFixedHeight(30);
    dateButton_->setMaximumWidth(200);
    dateButton_->setAutoDefault(false);
    dateButton_->setCursor(Qt::PointingHandCursor);
    dateButton_->setLayoutDirection(Qt::RightToLeft);
    dateButton_->setStyleSheet(
        QStringLiteral("#dateButton_\n{\n\tbackground-color: white;\n\tborder: none;\n}"));
    dateButton_->setToolTip(tr("Select date"));
    leftLayout->addWidget(leftButton_);
    leftLayout->addWidget(rightButton_);
    leftLayout->addWidget(dateButton_);
    topLayout->addWidget(left);
    topLayout->addStretch(1);

    viewTodoCheckBox_ = new QSkinCheckButton(tr("View todo"), top);
    viewTodoCheckBox_->setObjectName(QStringLiteral("viewTodoCheckBox_"));
    viewTodoCheckBox_->setChecked(true);
    topLayout->addWidget(viewTodoCheckBox_);

    QHBoxLayout* rightLayout = nullptr;
    QWidget* right = BareRow(top, "widget_4", &rightLayout);
    rightLayout->setContentsMargins(0, 1, 0, 0);
    QHBoxLayout* modesLayout = nullptr;
    QWidget* modes = BareRow(right, "widget_5", &modesLayout);
    modesLayout->setSpacing(0);
    monthlyButton_ = SkinButton(modes, "monthlyButton_", QSize(50, 30), tr("View monthly calendar"));
    weeklyButton_ = SkinButton(modes, "weeklyButton_", QSize(50, 30), tr("View weekly calendar"));
    dailyButton_ = SkinButton(modes, "dailyButton_", QSize(50, 30), tr("View daily calendar"));
    todayButton_ = SkinButton(modes, "todayButton_", QSize(50, 30), tr("Go to today date"));
    todayButton_->setText(tr("Today"));
    todayButton_->setStyleSheet(
        QStringLiteral("QPushButton#todayButton_\n{\n\tborder: 1px solid lightgray;\n}"));
    for (QWidget* w : { static_cast<QWidget*>(monthlyButton_), static_cast<QWidget*>(weeklyButton_),
                        static_cast<QWidget*>(dailyButton_), static_cast<QWidget*>(todayButton_) })
        modesLayout->addWidget(w);
    refreshButton_ = SkinButton(right, "refreshButton_", QSize(30, 30), tr("Refresh"));
    refreshButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_todo_refresh.png")), false);
    searchButton_ = SkinButton(right, "searchButton_", QSize(30, 30), tr("Search"));
    searchButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_search.png")), false);
    alarmButton_ = SkinButton(right, "alarmButton_", QSize(40, 40), tr("Schedule Notification"));
    alarmButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_todo_noti.png")), false);
    alarmButton_->imageSize = QSize(DpiScaled(30), DpiScaled(30));
    rightLayout->addWidget(modes);
    rightLayout->addWidget(refreshButton_);
    rightLayout->addWidget(searchButton_);
    rightLayout->addWidget(alarmButton_);
    topLayout->addWidget(right);

    auto* pages = new QWidget(this);
    pages->setObjectName(QStringLiteral("scheduleWidget_"));
    auto* pagesLayout = new QHBoxLayout(pages);
    pagesLayout->setSpacing(0);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    montlyWidget_ = new QWidget(pages);
    montlyWidget_->setObjectName(QStringLiteral("montlyWidget_"));
    auto* monthLayout = new QVBoxLayout(montlyWidget_);
    monthLayout->setSpacing(0);
    monthLayout->setContentsMargins(0, 0, 0, 0);
    auto* weekdays = new QWidget(montlyWidget_);
    weekdays->setObjectName(QStringLiteral("widget_6"));
    weekdays->setFixedHeight(35);
    weekdays->setStyleSheet(QStringLiteral("QWidget\n{\n\tbackground-color: white;\n}"));
    auto* weekdaysLayout = new QHBoxLayout(weekdays);
    weekdaysLayout->setSpacing(0);
    weekdaysLayout->setContentsMargins(0, 0, 0, 0);
    const QStringList names { tr("Sun"), tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat") };
    for (int i = 0; i < names.size(); ++i) {
        auto* label = new QLabel(names.at(i), weekdays);
        label->setObjectName(i == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(i + 1));
        label->setStyleSheet(QStringLiteral("font: bold"));
        label->setMargin(10);
        weekdaysLayout->addWidget(label, 1);
    }
    calendarWidget_ = new MonthlyScheduleWidget(montlyWidget_);
    calendarWidget_->setObjectName(QStringLiteral("calendarWidget_"));
    calendarWidget_->setGridVisible(true);
    calendarWidget_->setSelectionMode(QCalendarWidget::SingleSelection);
    calendarWidget_->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    calendarWidget_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendarWidget_->setNavigationBarVisible(false);
    calendarWidget_->setDateEditEnabled(true);
    // Weeks run from Sunday, as the weekday labels above the grid do.
    calendarWidget_->setFirstDayOfWeek(Qt::Sunday);
    monthLayout->addWidget(weekdays);
    monthLayout->addWidget(calendarWidget_);
    weeklyWidget_ = new TimelineFrameWidget(pages);
    weeklyWidget_->setObjectName(QStringLiteral("weeklyWidget_"));
    dailyWidget_ = new TimelineFrameWidget(pages);
    dailyWidget_->setObjectName(QStringLiteral("dailyWidget_"));
    pagesLayout->addWidget(montlyWidget_);
    pagesLayout->addWidget(weeklyWidget_, 1);
    pagesLayout->addWidget(dailyWidget_, 1);

    layout->addWidget(top);
    layout->addWidget(pages);

    connect(leftButton_, &QPushButton::clicked, this, [this] { ShowPrevious(); });
    connect(rightButton_, &QPushButton::clicked, this, [this] { ShowNext(); });
    const auto modeButton = [this](QPushButton* button, int mode, bool scroll) {
        connect(button, &QPushButton::clicked, this, [this, mode, scroll] {
            if (viewMode_ != mode)
                SetViewMode(mode, scroll);
        });
    };
    modeButton(monthlyButton_, Monthly, false);
    modeButton(weeklyButton_, Weekly, true);
    modeButton(dailyButton_, Daily, true);
    connect(todayButton_, &QPushButton::clicked, this, [this] {
        currentDate_ = WindowToday();
        SetViewMode(viewMode_, true);
    });
    connect(refreshButton_, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(dateButton_, &QPushButton::clicked, this, [this] { ShowDatePicker(); });
    connect(searchButton_, &QPushButton::clicked, this, [this] { ShowSearchDlg(); });
    connect(alarmButton_, &QPushButton::clicked, this, [this] { ShowInformPanel(); });
    addButton_ = new QSkinButton(this);
    addButton_->setObjectName(QStringLiteral("addButton_"));
    addButton_->setAutoDefault(false);
    addButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_floating_add.png")), false);
    addButton_->resize(DpiScaled(52), DpiScaled(52));
    addButton_->setToolTip(tr("Add Schedule"));
    addButton_->show();
    connect(addButton_, &QPushButton::clicked, this, [this] { ShowScheduleEditor(); });
    connect(calendarWidget_, &MonthlyScheduleWidget::sig_showTimeline, this, [this](const QDate& date) {
        currentDate_ = date;
        RequestDaySchedules();
        ShowPage(Daily);
        update();
        dateButton_->update();
    });
    connect(viewTodoCheckBox_, &QAbstractButton::clicked, this, [this](bool on) {
        if (UserConfig* settings = UserConfig::instance())
            settings->SetShowTodoInSchedule(on);
        RefreshViews(false);
    });
    for (QWidget* painted : { static_cast<QWidget*>(dateButton_), static_cast<QWidget*>(monthlyButton_),
                              static_cast<QWidget*>(weeklyButton_), static_cast<QWidget*>(dailyButton_) })
        painted->installEventFilter(this);
    arrowPixmap_ = ResourcePixmap(QStringLiteral("ico_arrow_down.png"));
}

void ScheduleDlg::ShowPage(int mode)
{
    montlyWidget_->setVisible(mode == Monthly);
    weeklyWidget_->setVisible(mode == Weekly);
    dailyWidget_->setVisible(mode == Daily);
    viewMode_ = mode;
}

QDate ScheduleDlg::WeekStart(const QDate& date)
{
    return date.addDays(-(date.dayOfWeek() % 7));
}

QDate ScheduleDlg::WeekEnd(const QDate& date)
{
    return date.addDays(6 - date.dayOfWeek() % 7);
}

void ScheduleDlg::SetViewMode(int mode, bool scrollToNow)
{
    if (mode == Monthly)
        RequestMonthSchedules();
    else if (mode == Weekly)
        RequestWeekSchedules();
    else if (mode == Daily)
        RequestDaySchedules();
    if (mode < Monthly || mode > Daily)
        return;
    ShowPage(mode);
    update();
    if (scrollToNow && mode == Weekly)
        weeklyWidget_->ScrollToNow();
    else if (scrollToNow && mode == Daily)
        dailyWidget_->ScrollToNow();
    dateButton_->update();
}

void ScheduleDlg::ShowPrevious()
{
    currentDate_ = viewMode_ == Monthly ? currentDate_.addMonths(-1)
                                        : currentDate_.addDays(viewMode_ == Weekly ? -7 : -1);
    SetViewMode(viewMode_, false);
}

void ScheduleDlg::ShowNext()
{
    currentDate_ = viewMode_ == Monthly ? currentDate_.addMonths(1)
                                        : currentDate_.addDays(viewMode_ == Weekly ? 7 : 1);
    SetViewMode(viewMode_, false);
}

void ScheduleDlg::RequestMonthSchedules()
{
    calendarWidget_->setSelectedDate(currentDate_);
    const QDate first(currentDate_.year(), currentDate_.month(), 1);
    RequestRange(Monthly, first, first.addDays(first.daysInMonth() - 1));
}

void ScheduleDlg::RequestWeekSchedules()
{
    weeklyWidget_->SetSelectedDate(currentDate_);
    RequestRange(Weekly, WeekStart(currentDate_), WeekEnd(currentDate_));
}

void ScheduleDlg::RequestDaySchedules()
{
    RequestRange(Daily, currentDate_, currentDate_);
}

void ScheduleDlg::RequestRange(int mode, const QDate& first, const QDate& last)
{
    wanted_ = { mode, first, last };
    get_user_schedule_Arg arg;
    arg.teamSeq = teamId_;
    arg.startDate = QDateTime(first, QTime(0, 0));
    arg.endDate = QDateTime(last, QTime(0, 0));
    arg.todoChecked = true;
    auto callback = mode == Monthly ? &ScheduleDlg::OnMonthSchedulesReceived
        : mode == Weekly            ? &ScheduleDlg::OnWeekSchedulesReceived
                                    : &ScheduleDlg::OnDaySchedulesReceived;
    waitCursor_.Set();
    if (!api_.get_user_schedule(arg, this, callback))
        waitCursor_.Restore();
}

void ScheduleDlg::OnMonthSchedulesReceived(void* userData, get_user_schedule_Ret* ret)
{
    static_cast<ScheduleDlg*>(userData)->OnSchedulesReceived(Monthly, ret);
}

void ScheduleDlg::OnWeekSchedulesReceived(void* userData, get_user_schedule_Ret* ret)
{
    static_cast<ScheduleDlg*>(userData)->OnSchedulesReceived(Weekly, ret);
}

void ScheduleDlg::OnDaySchedulesReceived(void* userData, get_user_schedule_Ret* ret)
{
    static_cast<ScheduleDlg*>(userData)->OnSchedulesReceived(Daily, ret);
}

void ScheduleDlg::OnSchedulesReceived(int mode, get_user_schedule_Ret* ret)
{
    // A reply of a range asked for before the newest one: the newest is
    // still out, and its wait cursor with it.
    if (mode != wanted_.mode || ret->arg.startDate.date() != wanted_.first
        || ret->arg.endDate.date() != wanted_.last)
        return;
    waitCursor_.Restore();
    if (ret->result != 0) {
        MsgBox::Information(this, AppConfig::instance()->ApplicationName(), tr("unknown error."));
        return;
    }
    daySchedules_.clear();
    for (auto it = ret->schedulesByDate.cbegin(); it != ret->schedulesByDate.cend(); ++it) {
        if (it.key().isValid())
            daySchedules_.insert(it.key(), it.value());
    }
    shown_ = wanted_;
    holidaysMerged_.clear();
    ApplyHolidays(shown_.first.year());
    if (shown_.last.year() != shown_.first.year())
        ApplyHolidays(shown_.last.year());
    // The schedules show now; holidays not yet known join when they come.
    HandOver();
    update();
}

void ScheduleDlg::ApplyHolidays(int year)
{
    const auto cached = holidayCache_.constFind(year);
    if (cached != holidayCache_.cend()) {
        MergeHolidays(year, *cached);
        return;
    }
    if (holidaysAsked_.contains(year))
        return;
    get_schedule_holiday_Arg arg;
    arg.year = year;
    if (api_.get_schedule_holiday(arg, this, &ScheduleDlg::OnHolidaysReceived))
        holidaysAsked_.insert(year);
}

void ScheduleDlg::MergeHolidays(int year, const QVector<holiday_info>& holidays)
{
    if (holidaysMerged_.contains(year))
        return;
    holidaysMerged_.insert(year);
    for (const holiday_info& h : holidays) {
        const QDate day = QDate::fromString(h.holiday, QStringLiteral("yyyyMMdd"));
        if (!day.isValid())
            continue;
        schedule_info s;
        s.title = h.description;
        s.start = QDateTime(day, QTime(0, 0));
        s.end = QDateTime(day, QTime(23, 59));
        s.allTime = true;
        s.holiday = true;
        daySchedules_[day].prepend(s);
    }
}

void ScheduleDlg::OnHolidaysReceived(void* userData, get_schedule_holiday_Ret* ret)
{
    auto* self = static_cast<ScheduleDlg*>(userData);
    const int year = ret->arg.year;
    self->holidaysAsked_.remove(year);
    if (ret->result != 0) {
        // Not cached: the next range of that year asks again.
        self->update();
        return;
    }
    self->holidayCache_.insert(year, ret->holidays);
    if (self->shown_.mode >= 0 && (year == self->shown_.first.year() || year == self->shown_.last.year())) {
        self->MergeHolidays(year, ret->holidays);
        self->HandOver();
    }
    self->update();
}

void ScheduleDlg::HandOver()
{
    if (shown_.mode == Monthly)
        calendarWidget_->SetSchedules(daySchedules_);
    else if (shown_.mode == Weekly)
        weeklyWidget_->SetSchedules(QDateTime(shown_.first, QTime(0, 0)), QDateTime(shown_.last, QTime(0, 0)),
                                    daySchedules_);
    else if (shown_.mode == Daily)
        dailyWidget_->SetSchedules(QDateTime(shown_.first, QTime(0, 0)), QDateTime(shown_.first, QTime(0, 0)),
                                   daySchedules_);
}

void ScheduleDlg::RefreshBadge(qint64 team)
{
    if (team != teamId_)
        return;
    alarmButton_->count = TeamPool::instance()->GetScheduleUnreadCount(quint64(team));
    alarmButton_->update();
}

void ScheduleDlg::RefreshViews(bool reload)
{
    if (reload) {
        SetViewMode(viewMode_, false);
        return;
    }
    if (viewMode_ == Monthly)
        calendarWidget_->RefreshView();
    else
        (viewMode_ == Weekly ? weeklyWidget_ : dailyWidget_)->RefreshView();
}

void ScheduleDlg::MarkInformRead(qint64 team, qint64 schedule)
{
    if (team == teamId_ && informPanel_)
        informPanel_->MarkScheduleRead(quint64(schedule));
}

void ScheduleDlg::RemoveInform(qint64 team, qint64 noti, int read)
{
    if (team == teamId_ && informPanel_)
        informPanel_->RemoveInforms(quint64(noti), read);
}

void ScheduleDlg::RefreshInforms()
{
    if (informPanel_)
        informPanel_->RefreshInforms();
}

ScheduleInformWidget* ScheduleDlg::InformPanel() const
{
    return informPanel_.data();
}

void ScheduleDlg::ShowInformPanel()
{
    if (!informPanel_) {
        informPanel_ = new ScheduleInformWidget(quint64(teamId_));
        informPanel_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The panel's top-right corner at the button's bottom-right corner.
    const QPoint corner = alarmButton_->mapToGlobal(alarmButton_->rect().bottomRight());
    informPanel_->move(corner.x() - informPanel_->width(), corner.y());
    informPanel_->show();
    informPanel_->raise();
    informPanel_->activateWindow();
}

void ScheduleDlg::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        RequestMonthSchedules();
        ShowPage(Monthly);
        update();
        dateButton_->update();
    }
    QDialog::showEvent(event);
}

QString ScheduleDlg::DateHeaderText(int mode, const QDate& date)
{
    // Filled as a date pattern, so that a catalogue may name the months.
    const auto n = [](int value) { return QString::number(value); };
    if (mode == Daily)
        return FillDatePattern(tr("%0y %1m %2d"), { n(date.year()), n(date.month()), n(date.day()) });
    if (mode == Weekly) {
        const QDate s = WeekStart(date);
        const QDate e = WeekEnd(date);
        if (s.year() != e.year())
            return FillDatePattern(tr("%0y %1m ~ %2y %3m"),
                                   { n(s.year()), n(s.month()), n(e.year()), n(e.month()) });
        if (s.month() != e.month())
            return FillDatePattern(tr("%0y %1m ~ %2m"), { n(s.year()), n(s.month()), n(e.month()) });
    }
    return FillDatePattern(tr("%0y %1m"), { n(date.year()), n(date.month()) });
}

bool ScheduleDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    if (watched == dateButton_) {
        PaintDateButton();
        return true;
    }
    if (watched == monthlyButton_)
        PaintViewButton(monthlyButton_, Monthly, tr("Monthly"));
    else if (watched == weeklyButton_)
        PaintViewButton(weeklyButton_, Weekly, tr("Weekly"));
    else if (watched == dailyButton_)
        PaintViewButton(dailyButton_, Daily, tr("Daily"));
    else
        return false;
    return true;
}

void ScheduleDlg::PaintViewButton(QSkinButton* button, int mode, const QString& label)
{
    QPainter painter(button);
    const QRect rect = button->rect();
    painter.fillRect(rect, Qt::white);
    const bool selected = viewMode_ == mode;
    DrawRoundedRect(&painter, selected ? AccentColor : QColor(Qt::lightGray), 0, 0, rect,
                    selected ? AccentColor : QColor(Qt::white));
    DrawTextInRect(&painter, rect, Qt::AlignHCenter | Qt::AlignVCenter, label, 9, selected,
                   selected ? QColor(Qt::white) : QColor(Qt::black), true, false);
}

void ScheduleDlg::PaintDateButton()
{
    QPainter painter(dateButton_);
    const QRect rect = dateButton_->rect();
    painter.fillRect(rect, Qt::white);
    const QRect bounds
        = DrawTextInRect(&painter, rect, Qt::AlignLeft | Qt::AlignVCenter,
                         DateHeaderText(viewMode_, currentDate_), 10, true, Qt::black, true, true);
    painter.drawPixmap(QPoint(bounds.right() + DpiScaled(5), bounds.top()), arrowPixmap_);
}

void ScheduleDlg::SetClock(const Clock& clock)
{
    refreshClock = clock;
}

void ScheduleDlg::SetTodaySource(std::function<QDate()> today)
{
    windowTodaySource = std::move(today);
}

DatePickWidget* ScheduleDlg::DatePicker() const
{
    return datePicker_.data();
}

NewScheduleDlg* ScheduleDlg::ScheduleEditor() const
{
    return scheduleEditor_.data();
}

void ScheduleDlg::Refresh()
{
    const qint64 now = NowMs();
    if (quint64(now - lastRefreshMs) < quint64(kRefreshGapMs))
        return;
    lastRefreshMs = now;
    SetViewMode(viewMode_, false);
}

void ScheduleDlg::ShowDatePicker()
{
    if (!datePicker_) {
        datePicker_ = new DatePickWidget();
        datePicker_->SetPeriodMode(false);
        datePicker_->setAttribute(Qt::WA_DeleteOnClose);
        datePicker_->setWindowFlags(datePicker_->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        datePicker_->setWindowTitle(tr("Select date"));
        DatePickWidget* picker = datePicker_;
        connect(picker, &DatePickWidget::sig_singleSelected, this, [this](const QDate& date) {
            currentDate_ = date;
            SetViewMode(viewMode_, false);
            if (datePicker_)
                datePicker_->close();
        });
        connect(picker, &DatePickWidget::sig_Deativate, this, [this] {
            if (datePicker_)
                datePicker_->close();
        });
    }
    datePicker_->SetDate(currentDate_);
    const QPoint corner = dateButton_->mapToGlobal(dateButton_->rect().bottomLeft());
    datePicker_->move(corner.x() - DpiScaled(8), corner.y());
    datePicker_->show();
    FitWindowToScreen(datePicker_);
}

void ScheduleDlg::ShowScheduleEditor()
{
    if (!scheduleEditor_) {
        scheduleEditor_ = new NewScheduleDlg(teamId_, this);
        NewScheduleDlg* editor = scheduleEditor_;
        connect(this, &QObject::destroyed, editor, &QWidget::close);
        scheduleEditor_->setAttribute(Qt::WA_DeleteOnClose);
        scheduleEditor_->SetStartDateTime(QDateTime(currentDate_, QTime::currentTime()));
    }
    scheduleEditor_->raise();
    scheduleEditor_->activateWindow();
    scheduleEditor_->show();
}

ScheduleSearchDlg* ScheduleDlg::SearchDlg() const
{
    return searchDlg_.data();
}

void ScheduleDlg::ShowSearchDlg()
{
    if (!searchDlg_) {
        searchDlg_ = new ScheduleSearchDlg(teamId_);
        searchDlg_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (searchDlg_->isMinimized())
        searchDlg_->showNormal();
    else
        searchDlg_->show();
    searchDlg_->raise();
    searchDlg_->activateWindow();
}

void ScheduleDlg::resizeEvent(QResizeEvent* event)
{
    if (addButton_) {
        const QRect r = rect();
        addButton_->move(r.right() - (DpiScaled(20) + addButton_->width()),
                         r.bottom() - (DpiScaled(20) + addButton_->height()));
    }
    QDialog::resizeEvent(event);
}

void ScheduleDlg::closeEvent(QCloseEvent* event)
{
    if (datePicker_)
        datePicker_->close();
    if (searchDlg_)
        searchDlg_->close();
    if (informPanel_)
        informPanel_->CloseForGood();
    QDialog::closeEvent(event);
}

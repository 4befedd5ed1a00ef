/*
 * Searches one team's schedules by word within a date range and opens a hit in its detail window.
 * OnSearch clears the old results, checks the word and hands it to RequestSearch; OnSearchReply
 * then loads the schedules' users before the rows reach the list. generation_ guards that second
 * wait: CancelSearch raises it, and rows loaded under an older number are dropped. The two date
 * setters keep start and end in order by calling each other, and the date buttons are painted
 * through the event filter.
 */
#include "schedule/ScheduleSearchDlg.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleSearchTreeWidget.h"
#include "schedule/ScheduleSearchTreeWidgetItem.h"
#include "widgets/DatePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinHeaderView.h"
#include "widgets/SearchEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by all search dialogs; while it is empty, the system date counts.
std::function<QDate()> todayOf;

QDate Today()
{
    return todayOf ? todayOf() : QDate::currentDate();
}

QPushButton* Button(QWidget* parent, const char* name, const QSize& size, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setCursor(Qt::PointingHandCursor);
    // A push button in a QDialog is auto-default, and Enter in the search field would click one
    // besides starting the search.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Must be called before a dialog is built to affect its first dates, since the constructor already
// runs ResetDates. An empty function brings the system date back.
void ScheduleSearchDlg::SetToday(const std::function<QDate()>& today)
{
    todayOf = today;
}

ScheduleSearchDlg::ScheduleSearchDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    setObjectName(QStringLiteral("ScheduleSearchDlg"));
    resize(780, 520);
    setStyleSheet(QStringLiteral("QDialog#ScheduleSearchDlg { background-color: white; }"));
    setWindowTitle(tr("ScheduleSearchDlg"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* searchRow = new QWidget(this);
    searchRow->setObjectName(QStringLiteral("searchWidget_"));
    searchRow->setFixedHeight(50);
    searchRow->setStyleSheet(QStringLiteral("QWidget#searchWidget_ { border-top: 1px solid lightgray; "
                                            "border-bottom: 1px solid lightgray; }"));
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(11, 11, 11, 11);
    searchEdit_ = new SearchEdit(searchRow);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setFrame(false);
    filterButton_ = Button(searchRow, "filterButton_", QSize(30, 30), QString());
    filterButton_->setCheckable(true);
    // The icon follows the checked state: arrow down while the filter is folded, up while it is
    // open.
    QIcon arrows;
    arrows.addFile(QStringLiteral(":/Zentro/image/btn_arrow_down.png"), QSize(), QIcon::Normal, QIcon::Off);
    arrows.addFile(QStringLiteral(":/Zentro/image/btn_arrow_up.png"), QSize(), QIcon::Normal, QIcon::On);
    filterButton_->setIcon(arrows);
    searchLayout->addWidget(searchEdit_);
    searchLayout->addWidget(filterButton_);
    layout->addWidget(searchRow);

    filterWidget_ = new QWidget(this);
    filterWidget_->setObjectName(QStringLiteral("filterWidget_"));
    filterWidget_->setFixedHeight(120);
    auto* filterLayout = new QVBoxLayout(filterWidget_);
    filterLayout->setSpacing(0);
    filterLayout->setContentsMargins(11, 11, 11, 11);
    auto* dates = new QHBoxLayout();
    dates->setSpacing(6);
    auto* dateLabel = new QLabel(tr("Date"), filterWidget_);
    dateLabel->setObjectName(QStringLiteral("label"));
    dateLabel->setMinimumWidth(40);
    QFont bold = dateLabel->font();
    bold.setWeight(75);
    dateLabel->setFont(bold);
    startDateButton_ = Button(filterWidget_, "startDateButton_", QSize(130, 30), tr("Start date"));
    auto* dash = new QLabel(QStringLiteral("-"), filterWidget_);
    dash->setObjectName(QStringLiteral("label_2"));
    endDateButton_ = Button(filterWidget_, "endDateButton_", QSize(130, 30), tr("End date"));
    dates->addWidget(dateLabel);
    dates->addWidget(startDateButton_);
    dates->addWidget(dash);
    dates->addWidget(endDateButton_);
    dates->addStretch(1);
    auto* guide = new QLabel(tr("Can be set up to 6 months"), filterWidget_);
    guide->setObjectName(QStringLiteral("dateGuideLabel_"));
    guide->setFixedHeight(20);
    guide->setStyleSheet(QStringLiteral("color: #a5a5a5;"));
    guide->setMargin(50);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->addStretch(1);
    resetButton_ = Button(filterWidget_, "resetButton_", QSize(100, 30), tr("Reset"));
    resetButton_->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid #A5A5A5; border-radius: 2px; }"));
    searchButton_ = Button(filterWidget_, "searchButton_", QSize(100, 30), tr("Search"));
    buttons->addWidget(resetButton_);
    buttons->addWidget(searchButton_);
    filterLayout->addLayout(dates);
    filterLayout->addWidget(guide);
    filterLayout->addLayout(buttons);
    layout->addWidget(filterWidget_);

    resultTreeWidget_ = new ScheduleSearchTreeWidget(this);
    resultTreeWidget_->setObjectName(QStringLiteral("resultTreeWidget_"));
    resultTreeWidget_->setFrameShape(QFrame::NoFrame);
    resultTreeWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultTreeWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(resultTreeWidget_, 1);

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    searchEdit_->guideText = tr("Schedule search");
    filterButton_->setStyleSheet(QStringLiteral("QPushButton {background-color: %0; border: none; }")
                                     .arg(QColor(242, 242, 242).name()));
    filterButton_->setToolTip(tr("Advanced Search"));
    // Matches the unchecked filter button; from here on its toggled signal alone shows and hides
    // the filter.
    filterWidget_->hide();
    // The filter swaps the buttons' own painting for PaintDateButton, which shows start_ and end_.
    startDateButton_->installEventFilter(this);
    endDateButton_->installEventFilter(this);
    // Needs both date buttons, because the setters repaint them.
    ResetDates();
    searchButton_->setStyleSheet(
        QStringLiteral(
            "QPushButton { background-color: %0; border: 1px solid %1; border-radius: 2px; color: white; }")
            .arg(AccentColor.name(), AccentColor.name()));
    auto* header = new QSkinHeaderView(Qt::Horizontal, resultTreeWidget_);
    header->sectionHeight = DpiScaled(30);
    header->fontPointSize = 10;
    header->textColor = QColor(165, 165, 165);
    header->setSectionsClickable(false);
    resultTreeWidget_->SetupHeader(header);
    resultTreeWidget_->SetEmptyText(tr("Search the schedules."));
    setWindowTitle(windowTitle()
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));

    connect(searchEdit_, &QLineEdit::returnPressed, this, [this] { OnSearch(); });
    // Clearing the field also drops a running search, and the hint replaces a "No results were
    // found." left from the last one.
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, [this] {
        CancelSearch();
        resultTreeWidget_->SetEmptyText(tr("Search the schedules."));
    });
    connect(filterButton_, &QPushButton::toggled, filterWidget_, &QWidget::setVisible);
    connect(startDateButton_, &QPushButton::clicked, this,
            [this] { ShowDatePicker(startDateButton_, true); });
    connect(endDateButton_, &QPushButton::clicked, this, [this] { ShowDatePicker(endDateButton_, false); });
    connect(resetButton_, &QPushButton::clicked, this, &ScheduleSearchDlg::ResetDates);
    connect(searchButton_, &QPushButton::clicked, this, [this] { OnSearch(); });
    connect(resultTreeWidget_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // The team comes from the list, where it was stored along with the rows, and the start
        // date picks the occurrence to open.
        if (auto* row = dynamic_cast<ScheduleSearchTreeWidgetItem*>(item))
            Header()->ShowScheduleDetail(resultTreeWidget_->TeamId(), row->Schedule().scheduleSeq,
                                         row->Schedule().start.date());
    });
    // Comes last, when the widget tree is complete; a child added later would keep its unscaled
    // size.
    ScaleWidgetTreeForDpi(this);
}

DatePickWidget* ScheduleSearchDlg::DatePicker() const
{
    return datePicker_.data();
}

// A search may still be running when the dialog goes, and the wait cursor must not outlive it.
ScheduleSearchDlg::~ScheduleSearchDlg()
{
    waitCursor_.Restore();
}

// Moves the range as a whole when both dates are known: with 1 to 31 March, a new start of 10
// March keeps the span of 30 days and sets the end to 9 April. Without a usable span the end is
// only pulled up to the start if it is missing or earlier.
void ScheduleSearchDlg::SetStartDate(const QDate& date)
{
    const bool known = start_.isValid() && end_.isValid();
    const qint64 span = known ? start_.daysTo(end_) : -1;
    // Stored before SetEndDate runs, which compares with it: an old start after the new end would
    // be pulled to that end and overwrite the date just chosen.
    start_ = date;
    startDateButton_->update();
    if (known && span >= 0)
        SetEndDate(date.addDays(span));
    else if (!end_.isValid() || end_ < date)
        SetEndDate(date);
}

// An end before the start pulls the start back to the same day. With a start of 10 March and an
// end of 5 March, SetStartDate measures a span of -5, finds the end equal to its date and stops,
// so the two setters do not call each other endlessly.
void ScheduleSearchDlg::SetEndDate(const QDate& date)
{
    end_ = date;
    endDateButton_->update();
    if (!start_.isValid() || start_ > date)
        SetStartDate(date);
}

// Sets the range from the first of this month to the last day of the next: on 15 March that is 1
// March to 30 April.
void ScheduleSearchDlg::ResetDates()
{
    const QDate today = Today();
    // Unknown span: the new start does not drag the old end along.
    start_ = QDate();
    SetStartDate(QDate(today.year(), today.month(), 1));
    // addMonths shortens a day the next month lacks, so 31 January still lands in February; only
    // year and month are used below.
    const QDate next = today.addMonths(1);
    SetEndDate(QDate(next.year(), next.month(), next.daysInMonth()));
}

void ScheduleSearchDlg::Message(const QString& text)
{
    MsgBox::Information(this, AppConfig::instance()->ApplicationName(), text);
}

// Stops a search in either phase. Cancelling the requests covers the wait for the reply; the
// raised generation covers the user load after it, whose callback may still come.
void ScheduleSearchDlg::CancelSearch()
{
    ++generation_;
    api_.CancelAllRequests();
    // The cursor was set for the request just cancelled, so it is restored here and not left to a
    // reply.
    waitCursor_.Restore();
    resultTreeWidget_->clear();
}

void ScheduleSearchDlg::OnSearch()
{
    // Runs before the word is checked, so a word that is too short also empties the old results.
    CancelSearch();
    const QString word = searchEdit_->text().trimmed();
    // Counted after trimming: a single letter between blanks has size 1 and is refused, as is an
    // empty field.
    if (word.size() > 1) {
        RequestSearch(word);
        return;
    }
    resultTreeWidget_->SetEmptyText(tr("Search the schedules."));
    Message(tr("One character searches are not supported."));
}

void ScheduleSearchDlg::RequestSearch(const QString& word)
{
    // Keeps this client to one request at a time; OnSearch has cancelled the earlier ones before
    // it gets here.
    if (api_.PendingRequestCount() > 0)
        return;
    if (!start_.isValid() || !end_.isValid())
        ResetDates();
    get_schedule_search_Arg arg;
    arg.team = team_;
    arg.search = word;
    arg.sort = QStringLiteral("STARTED");
    arg.orderBy = QStringLiteral("ASC");
    // Month and day are padded to two digits, so 5 March ends in 0305.
    arg.startDate = start_.toString(QStringLiteral("yyyyMMdd"));
    arg.endDate = end_.toString(QStringLiteral("yyyyMMdd"));
    waitCursor_.Set();
    // A request that could not be started is settled here: the cursor goes back and the user is
    // told.
    if (!api_.get_schedule_search(arg, this, &ScheduleSearchDlg::OnSearchReply)) {
        waitCursor_.Restore();
        Message(tr("unknown error."));
    }
}

void ScheduleSearchDlg::OnSearchReply(void* userData, get_schedule_search_Ret* ret)
{
    auto* self = static_cast<ScheduleSearchDlg*>(userData);
    // Restored before the result is looked at, so the error box does not appear under a wait
    // cursor.
    self->waitCursor_.Restore();
    if (ret->result != 0) {
        self->Message(tr("unknown error."));
        return;
    }
    QVector<quint64> users;
    for (const schedule_info& s : ret->schedules)
        users.append(quint64(s.userSeq));
    // The callback may run after this handler has returned, so it holds a copy of the reply and
    // not the pointer.
    const get_schedule_search_Ret found = *ret;
    // Turns null if the dialog is destroyed while the users load.
    const QPointer<ScheduleSearchDlg> guard(self);
    const int generation = self->generation_;
    TeamPool::LoadContext context;
    context.receiver = self;
    TeamPool::instance()->LoadUsers(quint64(found.arg.team), users, context,
                                    [guard, generation, found](TeamPool::LoadContext&) {
                                        // A newer search or a clear since: these rows are not its.
                                        if (!guard || guard->generation_ != generation)
                                            return;
                                        ScheduleSearchTreeWidget* list = guard->resultTreeWidget_;
                                        // Kept with the rows, because activating one reads the
                                        // team back from the list.
                                        list->SetTeamId(found.arg.team);
                                        list->SetSearchWord(found.arg.search);
                                        list->AddSchedules(found.schedules);
                                        list->ScrollToNearestSchedule();
                                        // Counted after the rows were added, so the text appears
                                        // only when the list really stayed empty.
                                        if (list->topLevelItemCount() == 0)
                                            list->SetEmptyText(tr("No results were found."));
                                    });
}

// Opens the date picker below the given button; start says which of the two dates the choice sets.
void ScheduleSearchDlg::ShowDatePicker(QPushButton* button, bool start)
{
    if (!datePicker_) {
        datePicker_ = new DatePickWidget();
        datePicker_->SetPeriodMode(false);
        // Closing deletes the picker; once it is gone datePicker_ reads null and the next click
        // builds a new one.
        datePicker_->setAttribute(Qt::WA_DeleteOnClose);
        datePicker_->setWindowFlags(datePicker_->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        datePicker_->setWindowTitle(tr("Select date"));
        // The picker opens on the date now held for this button, or on the current day if there is
        // none.
        const QDate shown = start ? start_ : end_;
        datePicker_->SetDate(shown.isValid() ? shown : QDate::currentDate());
        connect(datePicker_, &DatePickWidget::sig_singleSelected, this, [this, start](const QDate& date) {
            if (start)
                SetStartDate(date);
            else
                SetEndDate(date);
            if (datePicker_)
                datePicker_->close();
        });
        connect(datePicker_, &DatePickWidget::sig_Deativate, this, [this] {
            if (datePicker_)
                datePicker_->close();
        });
    }
    // Limits the end to 180 days after the start: from 1 January that reaches 30 June, or 29 June
    // in a leap year. Without a valid start no maximum is set.
    if (!start && start_.isValid())
        datePicker_->SetMaximumDate(start_.addDays(180));
    const QPoint corner = button->mapToGlobal(button->rect().bottomLeft());
    datePicker_->move(corner.x() - DpiScaled(8), corner.y());
    datePicker_->show();
    FitWindowToScreen(datePicker_);
}

// Returning true for a paint of a date button stops Qt from painting the button itself, which
// would cover the text and picture drawn here. Other events and widgets pass unchanged.
bool ScheduleSearchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || (watched != startDateButton_ && watched != endDateButton_))
        return false;
    auto* button = static_cast<QPushButton*>(watched);
    PaintDateButton(button, button == startDateButton_ ? start_ : end_);
    return true;
}

void ScheduleSearchDlg::PaintDateButton(QPushButton* button, const QDate& date)
{
    // Loaded at the first paint and then shared by both buttons and later dialogs.
    static const QPixmap calendar = ResourcePixmap(QStringLiteral("btn_calendar.png"));
    QPainter painter(button);
    painter.setPen(Qt::lightGray);
    // drawRect with a thin pen reaches one pixel beyond the given size, so one less keeps the
    // right and bottom lines inside the button.
    painter.drawRect(QRect(0, 0, button->width() - 1, button->height() - 1));
    // Without a valid date the button's caption stands in, such as "Start date".
    const QString text = date.isValid() ? DateText(date) : button->text();
    DrawTextInRect(&painter, button->rect().adjusted(DpiScaled(5), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   text, 9, false, Qt::black, false, false);
    // QRect::right() is the last pixel inside, hence the +1. Unscaled, with a button 130 wide and
    // a picture 14 wide, x is 129 - 8 - 14 + 1 = 108, which leaves 8 pixels free on the right.
    painter.drawPixmap(button->rect().right() - DpiScaled(8) - calendar.width() + 1, DpiScaled(8), calendar);
}

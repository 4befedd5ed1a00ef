/*
 * Lets the user write a new schedule or change a stored one, and sends it to the service. The
 * dates live in start_, end_ and repeatEnd_, the times also in the pickers; a change of start or
 * end goes through ReevaluateRepeat, which withdraws repeat rules too short for the schedule's
 * length. Saving runs Collect, then Check, then a request whose answer comes back to a static
 * callback that closes the window on success. To edit, call SetEditMode(1) before SetScheduleData,
 * because the latter locks a repeating schedule's dates only in that mode. Several controls are
 * painted from the event filter, straight from these members.
 */
#include "schedule/NewScheduleDlg.h"

#include "api/EdgeBaseLimits.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/AddUserDlg.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/DatePickWidget.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/PaintUserListButton.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/TimePicker.h"

#include <QAction>
#include <QActionGroup>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Tells the shared date picker which of the three dates its choice goes to.
enum DateTarget { StartDate, EndDate, RepeatEndDate };

// The object name matters beyond style: FitToTexts finds the labels of the column by it.
QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedWidth(80);
    QFont font = label->font();
    font.setWeight(75);
    label->setFont(font);
    return label;
}

// A height of 0 leaves the widget's height to its layout.
QHBoxLayout* Row(QWidget* widget, int height)
{
    if (height > 0)
        widget->setFixedHeight(height);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

const char* const kFieldStyle = "QLineEdit\n{\n\tbackground-color: white;\n\tborder: 1px solid #DBDBDB;\n}";

// Counts which occurrence of its weekday a date is, not which line of a calendar it stands on: the
// 1st to the 7th give 1, the 8th gives (8 + 6) / 7 = 2, and the 29th gives 5.
int WeekOfMonth(const QDate& date)
{
    return (date.day() + 6) / 7;
}

} // namespace

NewScheduleDlg::NewScheduleDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    BuildForm();
    FitWindowToScreenWhenShown(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    // The draft guard does not exist yet, so this sets only the mode and the texts; the guard
    // learns its fields further down.
    SetEditMode(0);
    ApplyDefaultTimes();
    // The two time pickers are watched for mouse focus, which opens their lists; the other widgets
    // are watched for paint events, which the filter answers with its own drawing.
    for (QWidget* w : { static_cast<QWidget*>(addUserButton_), static_cast<QWidget*>(startDateButton_),
                        static_cast<QWidget*>(startTimeComboBox_), static_cast<QWidget*>(endDateButton_),
                        static_cast<QWidget*>(endTimeComboBox_), static_cast<QWidget*>(repeatEndDateButton_),
                        repeatWeekdayWidget_, static_cast<QWidget*>(createButton_) })
        w->installEventFilter(this);
    connect(addUserButton_, &QPushButton::clicked, this, [this] { PickAttendees(); });
    connect(startDateButton_, &QPushButton::clicked, this,
            [this] { ShowDatePicker(startDateButton_, StartDate); });
    connect(endDateButton_, &QPushButton::clicked, this, [this] { ShowDatePicker(endDateButton_, EndDate); });
    connect(repeatEndDateButton_, &QPushButton::clicked, this,
            [this] { ShowDatePicker(repeatEndDateButton_, RepeatEndDate); });
    connect(startTimeComboBox_, &TimePicker::sig_SetTime, this,
            [this](const QTime& t) { ChooseStartTime(t); });
    connect(endTimeComboBox_, &TimePicker::sig_SetTime, this, [this](const QTime& t) { ChooseEndTime(t); });
    // Listens to clicked, which setChecked does not send. Code that ticks the box must emit
    // clicked itself, as SetScheduleData does, or the time pickers stay as they were.
    connect(allDayCheckBox_, &QAbstractButton::clicked, this, [this](bool on) {
        startTimeComboBox_->setVisible(!on);
        endTimeComboBox_->setVisible(!on);
    });
    connect(createButton_, &QPushButton::clicked, this, [this] { Save(); });

    for (const QString& text : { tr("No repeat"), tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Yearly") })
        repeatComboBox_->addItem(text);
    // Connected after the entries are added, so that filling the box does not run the slot.
    connect(repeatComboBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewScheduleDlg::OnIndexChangedRepeatCombo);
    repeatComboBox_->setCurrentIndex(NoRepeat);
    // Setting an index the box already holds sends no signal, so the state without a repeat is
    // also set by hand.
    repeatEnd_ = QDateTime();
    repeatSettingWidget_->hide();
    endOfRepeatWidget_->hide();

    scopeMenu_ = new QMenu(this);
    auto* group = new QActionGroup(scopeMenu_);
    currentAction_ = scopeMenu_->addAction(tr("Modify current schedule"));
    afterAction_ = scopeMenu_->addAction(tr("Modify after schedule"));
    group->addAction(currentAction_);
    group->addAction(afterAction_);
    // The number handed to Change becomes the request's change type: 0 for this schedule alone, 1
    // for the choice that includes the ones after it.
    connect(currentAction_, &QAction::triggered, this, [this] { Change(0); });
    connect(afterAction_, &QAction::triggered, this, [this] { Change(1); });
    SetMenuStyle(scopeMenu_);

    resize(minimumSize());
    Header()->OnClose(this, [this] { close(); });
    draftGuard_ = new DraftGuard(
        this,
        [this] {
            QStringList held { titleLineEdit_->text(), locationLineEdit_->text(),
                               descriptionEdit_->toPlainText() };
            // Attendees are listed as numbers beside the typed texts, so a changed selection
            // alters the list as typing does.
            for (qint64 user : qAsConst(attendees_))
                held << QString::number(user);
            return held;
        },
        [this] {
            // The mode is read when the question is asked, so a later SetEditMode still gets the
            // right wording.
            return mode_ == 1 ? tr("Do you want to discard your changes to this schedule?")
                              : tr("Do you want to discard this schedule?");
        });
    KeepFieldsAs(QStringLiteral("schedule"));
    // BuildForm gives its sizes unscaled, so the tree is scaled once it is complete. The fitting
    // comes last, because it compares the scaled widths with texts measured in pixels.
    ScaleWidgetTreeForDpi(this);
    FitToTexts();
}

// The form's widths hold one language's words at one resolution: the label
// column, the date buttons and the repeat box grow to their texts in the
// fonts they are drawn in, and the window to the rows that then need more
// room.
void NewScheduleDlg::FitToTexts()
{
    QList<QLabel*> column;
    for (const char* name : { "dateLabel_", "label_2", "label_4", "label_5", "label_8" })
        column << findChild<QLabel*>(QLatin1String(name));
    FitLabelColumn(column);
    const QFontMetrics dateMetrics(AppFont(startDateButton_).SetPointSize(9, true));
    int widestDate = 0;
    // Every month's name, and a two-digit day.
    for (int month = 1; month <= 12; ++month)
        widestDate = qMax(widestDate, dateMetrics.horizontalAdvance(DateText(QDate(2026, month, 28))));
    // The text's margin, the text, a gap and the calendar at its margin (PaintDateButton).
    const int dateWidth = DpiScaled(5) + widestDate + DpiScaled(6) + calendarPixmap_.width() + DpiScaled(8);
    // Buttons only grow. At a scale of one, a date 100 pixels wide and a picture of 15 need 5 +
    // 100 + 6 + 15 + 8 = 134, so a button of 130 is widened to 134; a shorter date leaves it at
    // 130.
    for (QPushButton* button : { static_cast<QPushButton*>(startDateButton_),
                                 static_cast<QPushButton*>(endDateButton_), repeatEndDateButton_ })
        button->setFixedWidth(qMax(button->width(), dateWidth));
    FitComboToItems(repeatComboBox_);
    FitComboToItems(repeatSettingComboBox_);
}

// Widens a box to its longest entry and never narrows it. It has to run again whenever the entries
// change, as OnIndexChangedRepeatCombo does after refilling the settings box.
void NewScheduleDlg::FitComboToItems(QSkinComboBox* box)
{
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(box->itemText(i)));
    box->setFixedWidth(qMax(box->width(), box->WidthForText(widest)));
    // The holder of the settings box starts with a maximum width, which would cut off a wider box,
    // so the limit is raised along with it.
    repeatSettingWidget_->setMaximumWidth(
        qMax(repeatSettingWidget_->maximumWidth(),
             repeatSettingComboBox_->width() + repeatWeekdayWidget_->width()));
    // The layout is brought up to date first, so that the minimum size it reports includes the new
    // widths; the window's own minimum then grows to it but does not shrink.
    layout()->activate();
    setMinimumSize(minimumSize().expandedTo(layout()->totalMinimumSize()));
}

NewScheduleDlg::~NewScheduleDlg()
{
    // The window can go while a request is still under way, and the wait cursor must not outlive
    // it.
    waitCursor_.Restore();
}

// Creates and arranges the widgets and connects nothing; the constructor adds filters, signals and
// entries. Sizes are given for a scale of one, as the whole tree is scaled afterwards.
void NewScheduleDlg::BuildForm()
{
    setObjectName(QStringLiteral("NewScheduleDlg"));
    resize(699, 472);
    setMinimumSize(630, 460);
    setStyleSheet(QStringLiteral("QWidget#NewScheduleDlg\n{\n\tbackground-color: white;\n}"));
    SetSkinTextColors(this);
    calendarPixmap_ = ResourcePixmap(QStringLiteral("btn_calendar.png"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* contents = new QWidget(this);
    contents->setObjectName(QStringLiteral("contentsWidget_"));
    contents->setStyleSheet(QStringLiteral("QWidget#contentsWidget_\n{\n\tborder-top: 1px solid "
                                           "lightgray;\n\tborder-bottom: 1px solid lightgray;\n}"));
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(15, 9, 15, 9);

    titleLineEdit_ = new QLineEdit(contents);
    // Its ground with the skin's text, whatever the desktop's palette.
    SetSkinPalette(titleLineEdit_);
    titleLineEdit_->setObjectName(QStringLiteral("titleLineEdit_"));
    titleLineEdit_->setFixedHeight(30);
    titleLineEdit_->setStyleSheet(QLatin1String(kFieldStyle));
    titleLineEdit_->setMaxLength(50);
    titleLineEdit_->setPlaceholderText(tr("Please enter a title."));
    contentsLayout->addWidget(titleLineEdit_);

    dateWidget_ = new QWidget(contents);
    dateWidget_->setObjectName(QStringLiteral("dateWidget_"));
    QHBoxLayout* dateLayout = Row(dateWidget_, 65);
    auto* dateLabelBox = new QVBoxLayout();
    dateLabelBox->addWidget(BoldLabel(dateWidget_, "dateLabel_", tr("Date")));
    dateLabelBox->addStretch(1);
    dateLayout->addLayout(dateLabelBox);
    auto* dateContents = new QWidget(dateWidget_);
    dateContents->setObjectName(QStringLiteral("dateContentsWidget_"));
    auto* dateContentsLayout = new QVBoxLayout(dateContents);
    dateContentsLayout->setContentsMargins(0, 0, 0, 0);
    auto* times = new QWidget(dateContents);
    QHBoxLayout* timesLayout = Row(times, 40);
    timesLayout->setSpacing(5);
    // Qt's Tab order follows the order in which widgets are made, so these four are created as
    // they stand on the row: start date, start time, end time, end date.
    startDateButton_ = new QSkinButton(times);
    startDateButton_->setObjectName(QStringLiteral("startDateButton_"));
    startDateButton_->setFixedSize(130, 30);
    startTimeComboBox_ = new TimePicker(times);
    startTimeComboBox_->setObjectName(QStringLiteral("startTimeComboBox_"));
    startTimeComboBox_->setFixedSize(111, 30);
    auto* dash = new QLabel(QStringLiteral("-"), times);
    dash->setObjectName(QStringLiteral("label_6"));
    dash->setMinimumWidth(12);
    dash->setAlignment(Qt::AlignCenter);
    endTimeComboBox_ = new TimePicker(times);
    endTimeComboBox_->setObjectName(QStringLiteral("endTimeComboBox_"));
    endTimeComboBox_->setFixedSize(111, 30);
    endDateButton_ = new QSkinButton(times);
    endDateButton_->setObjectName(QStringLiteral("endDateButton_"));
    endDateButton_->setFixedSize(130, 30);
    for (QWidget* w : { static_cast<QWidget*>(startDateButton_), static_cast<QWidget*>(startTimeComboBox_),
                        static_cast<QWidget*>(dash), static_cast<QWidget*>(endTimeComboBox_),
                        static_cast<QWidget*>(endDateButton_) })
        timesLayout->addWidget(w);
    timesLayout->addStretch(1);
    allDayCheckBox_ = new QSkinCheckButton(tr("Allday"), dateContents);
    allDayCheckBox_->setObjectName(QStringLiteral("allDayCheckBox_"));
    dateContentsLayout->addWidget(times);
    dateContentsLayout->addWidget(allDayCheckBox_);
    dateLayout->addWidget(dateContents);
    contentsLayout->addWidget(dateWidget_);

    repeatWidget_ = new QWidget(contents);
    repeatWidget_->setObjectName(QStringLiteral("repeatWidget_"));
    QHBoxLayout* repeatLayout = Row(repeatWidget_, 40);
    repeatLayout->addWidget(BoldLabel(repeatWidget_, "label_2", tr("Repeat")));
    repeatComboBox_ = new QSkinComboBox(repeatWidget_);
    repeatComboBox_->setObjectName(QStringLiteral("repeatComboBox_"));
    repeatComboBox_->setFixedSize(90, 30);
    repeatLayout->addWidget(repeatComboBox_);
    repeatSettingWidget_ = new QWidget(repeatWidget_);
    repeatSettingWidget_->setObjectName(QStringLiteral("repeatSettingWidget_"));
    // A first limit only: FitComboToItems raises it to the width of the settings box and the
    // weekday strip together.
    repeatSettingWidget_->setMaximumWidth(230);
    QHBoxLayout* settingLayout = Row(repeatSettingWidget_, 0);
    repeatSettingComboBox_ = new QSkinComboBox(repeatSettingWidget_);
    repeatSettingComboBox_->setObjectName(QStringLiteral("repeatSettingComboBox_"));
    repeatSettingComboBox_->setFixedSize(120, 30);
    // The weekday strip shares its row with the settings box; OnIndexChangedRepeatCombo shows one
    // and hides the other. It is a plain widget whose circles are drawn by PaintWeekdays.
    repeatWeekdayWidget_ = new QWidget(repeatSettingWidget_);
    repeatWeekdayWidget_->setObjectName(QStringLiteral("repeatWeekdayWidget_"));
    repeatWeekdayWidget_->setFixedSize(250, 30);
    settingLayout->addWidget(repeatSettingComboBox_);
    settingLayout->addWidget(repeatWeekdayWidget_);
    repeatLayout->addWidget(repeatSettingWidget_);
    endOfRepeatWidget_ = new QWidget(repeatWidget_);
    endOfRepeatWidget_->setObjectName(QStringLiteral("endOfRepeatWidget_"));
    QHBoxLayout* endLayout = Row(endOfRepeatWidget_, 0);
    auto* endLabel = new QLabel(tr("End of repeat"), endOfRepeatWidget_);
    endLabel->setObjectName(QStringLiteral("label"));
    QFont bold = endLabel->font();
    bold.setWeight(75);
    endLabel->setFont(bold);
    repeatEndDateButton_ = new QPushButton(endOfRepeatWidget_);
    repeatEndDateButton_->setObjectName(QStringLiteral("repeatEndDateButton_"));
    repeatEndDateButton_->setFixedSize(130, 30);
    repeatEndDateButton_->setCursor(Qt::PointingHandCursor);
    endLayout->addWidget(endLabel);
    endLayout->addWidget(repeatEndDateButton_);
    repeatLayout->addWidget(endOfRepeatWidget_);
    repeatLayout->addStretch(1);
    contentsLayout->addWidget(repeatWidget_);

    auto* place = new QWidget(contents);
    place->setObjectName(QStringLiteral("widget_4"));
    QHBoxLayout* placeLayout = Row(place, 40);
    placeLayout->addWidget(BoldLabel(place, "label_4", tr("Location")));
    locationLineEdit_ = new QLineEdit(place);
    SetSkinPalette(locationLineEdit_);
    locationLineEdit_->setObjectName(QStringLiteral("locationLineEdit_"));
    locationLineEdit_->setFixedHeight(30);
    locationLineEdit_->setStyleSheet(QLatin1String(kFieldStyle));
    locationLineEdit_->setMaxLength(50);
    locationLineEdit_->setPlaceholderText(tr("Please enter a place."));
    placeLayout->addWidget(locationLineEdit_);
    contentsLayout->addWidget(place);

    auto* people = new QWidget(contents);
    people->setObjectName(QStringLiteral("widget_5"));
    QHBoxLayout* peopleLayout = Row(people, 40);
    peopleLayout->addWidget(BoldLabel(people, "label_5", tr("Attendees")));
    addUserButton_ = new QSkinButton(people);
    addUserButton_->setObjectName(QStringLiteral("addUserButton_"));
    addUserButton_->setFixedHeight(30);
    addUserButton_->setCursor(Qt::PointingHandCursor);
    peopleLayout->addWidget(addUserButton_);
    contentsLayout->addWidget(people);

    auto* about = new QWidget(contents);
    about->setObjectName(QStringLiteral("widget_6"));
    QHBoxLayout* aboutLayout = Row(about, 0);
    QLabel* aboutLabel = BoldLabel(about, "label_8", tr("Description"));
    aboutLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aboutLayout->addWidget(aboutLabel);
    descriptionEdit_ = new QTextEdit(about);
    SetSkinPalette(descriptionEdit_);
    descriptionEdit_->setObjectName(QStringLiteral("descriptionEdit_"));
    // Pasted text loses its formatting, in keeping with Collect, which reads the description as
    // plain text.
    descriptionEdit_->setAcceptRichText(false);
    // Tab goes on to the next field, as in the rest of the form.
    descriptionEdit_->setTabChangesFocus(true);
    descriptionEdit_->setStyleSheet(QStringLiteral("QTextEdit\n{\n\tborder: 1px solid #DBDBDB;\n}"));
    descriptionEdit_->setPlaceholderText(tr("Please enter a description about schedule."));
    aboutLayout->addWidget(descriptionEdit_);
    contentsLayout->addWidget(about, 1);
    // The fields scroll where the screen is too short for them (a small
    // screen with the text enlarged twice over); the buttons stay below.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("contentsScrollArea_"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field, not through the frame around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The contents take the viewport's width and height while there is room, and scroll once their
    // minimum no longer fits.
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea#contentsScrollArea_, "
                                         "QWidget#contentsScrollViewport_ { background-color: white; }"));
    // The style sheet above picks the viewport by this name; without it the white ground would not
    // apply there.
    scroll->viewport()->setObjectName(QStringLiteral("contentsScrollViewport_"));
    scroll->setWidget(contents);
    layout->addWidget(scroll, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_7"));
    QHBoxLayout* bottomLayout = Row(bottom, 50);
    bottomLayout->setContentsMargins(15, 0, 15, 0);
    bottomLayout->addStretch(1);
    createButton_ = new QPushButton(tr("Create"), bottom);
    createButton_->setObjectName(QStringLiteral("createButton_"));
    createButton_->setFixedSize(100, 30);
    createButton_->setCursor(Qt::PointingHandCursor);
    bottomLayout->addWidget(createButton_);
    layout->addWidget(bottom);

    // Push buttons in a QDialog are automatic default buttons, so Enter in the title or location
    // field would otherwise press one of them.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

// Hands the draft guard a kind, a context and the three text fields. The context is a function, so
// it reads the team and schedule at the time it is called; SetEditMode can therefore run before
// SetScheduleData has filled entry_.
void NewScheduleDlg::KeepFieldsAs(const QString& kind)
{
    draftGuard_->SetKeptFields(
        kind,
        [this] {
            // JSON numbers are doubles, which hold whole numbers exactly up to 2 to the power of
            // 53.
            QJsonObject context { { QStringLiteral("team"), double(team_) } };
            if (mode_ == 1) {
                context.insert(QStringLiteral("schedule"), double(entry_.scheduleSeq));
                // The occurrence of a repeating one.
                context.insert(QStringLiteral("day"), entry_.start.date().toString(Qt::ISODate));
            }
            return context;
        },
        [this] {
            return QList<QWidget*> { titleLineEdit_, locationLineEdit_, descriptionEdit_ };
        });
}

// Mode 0 writes a new schedule and mode 1 changes a stored one. Save, the discard question, the
// draft's context and the button's painting all read the mode later, so it is set before any
// schedule is loaded.
void NewScheduleDlg::SetEditMode(int mode)
{
    mode_ = mode;
    // A stored schedule's changes open again over it as its changes, not as
    // a new one.
    if (draftGuard_)
        KeepFieldsAs(mode == 1 ? QStringLiteral("schedule edit") : QStringLiteral("schedule"));
    const QString title = mode == 1 ? tr("Schedule Modify") : tr("Schedule Create");
    setWindowTitle(QStringLiteral("%0 [%1]").arg(title, TeamPool::instance()->GetTeamName(quint64(team_))));
    // PaintCreateButton draws its words itself from the mode, so a new wording has to be put in
    // both places.
    createButton_->setText(mode == 0 ? tr("Create") : tr("Modify"));
}

// Goes back to the last full or half hour and drops the seconds: 10:12 gives 10:00 and 10:47 gives
// 10:30.
QDateTime NewScheduleDlg::DefaultStart(const QDateTime& now)
{
    const QTime t = now.time();
    return QDateTime(now.date(), QTime(t.hour(), t.minute() < 30 ? 0 : 30));
}

void NewScheduleDlg::ApplyDefaultTimes()
{
    // A start that is already set is rounded too, and the current time serves when there is none.
    start_ = DefaultStart(start_.isValid() ? start_ : QDateTime::currentDateTime());
    // The end may fall on the next day: a start of 23:30 ends at 00:30, with the date moved on.
    end_ = start_.addSecs(3600);
    ShowTimes();
}

void NewScheduleDlg::ShowTimes()
{
    startTimeComboBox_->SetTime(start_.time());
    endTimeComboBox_->SetTime(end_.time());
    // The row of the time, found by its time, not its text.
    for (TimePicker* picker : { startTimeComboBox_, endTimeComboBox_ }) {
        // Rows are looked up by hour and minute, so 10:30:15 finds the row of 10:30. With no such
        // row the search gives -1, which leaves no row selected.
        const QTime time = picker->GetTime();
        picker->setCurrentIndex(picker->findData(QTime(time.hour(), time.minute())));
    }
}

// The end is not kept: it becomes one hour after the rounded start. The repeat rules are judged
// again because their texts and default end come from the start.
void NewScheduleDlg::SetStartDateTime(const QDateTime& start)
{
    start_ = start;
    ApplyDefaultTimes();
    ReevaluateRepeat();
}

// Fills the form from a schedule. The dates come first, since the repeat settings are worked out
// from them, and the mode must already be set.
void NewScheduleDlg::SetScheduleData(const schedule_info& entry)
{
    entry_ = entry;
    // Kept apart from entry_, whose repeat status Collect overwrites with the form's; Save still
    // needs the one that was loaded.
    loadedRepeat_ = entry.repeatStatus;
    titleLineEdit_->setText(entry.title);
    // A date that is not valid leaves the default times in place.
    if (entry.start.isValid())
        start_ = entry.start;
    if (entry.end.isValid())
        end_ = entry.end;
    if (mode_ == 1 && entry.repeatStatus != NoRepeat) {
        // A series keeps its dates and rule here; only its texts change.
        repeatLock_ = true;
        dateWidget_->setEnabled(false);
        repeatWidget_->setEnabled(false);
    }
    // Comes after the lock is set: the repeat slot, run below, computes a new end for a repeating
    // schedule unless it is locked.
    repeatEnd_ = entry.repeatEndDate;
    ShowTimes();
    // Blocked so that the slot does not run halfway; ReevaluateRepeat calls it once the index
    // stands.
    const QSignalBlocker block(repeatComboBox_);
    // A status outside the five entries is brought to the nearest one, so 7 would select the last
    // entry and -1 the first.
    repeatComboBox_->setCurrentIndex(qBound(0, entry.repeatStatus, 4));
    ReevaluateRepeat();
    allDayCheckBox_->setChecked(entry.allTime);
    // setChecked does not send clicked, so it is sent here to show or hide the time pickers.
    emit allDayCheckBox_->clicked(entry.allTime);
    locationLineEdit_->setText(entry.place);
    attendees_ = entry.attendees;
    descriptionEdit_->setPlainText(entry.description);
}

// The range is tested before the array is read, so any number may be asked about.
bool NewScheduleDlg::RepeatOffered(int repeat) const
{
    return repeat >= 0 && repeat < 5 && !repeatHidden_[repeat];
}

// Withdraws each rule whose period the schedule would outlast, so that one occurrence does not run
// into the next. From the 1st to the 8th is 7 days, more than the 0 for daily and the 6 for
// weekly, so these two vanish, while monthly (27) and yearly (364) stay.
void NewScheduleDlg::ReevaluateRepeat()
{
    auto* view = qobject_cast<QListView*>(repeatComboBox_->view());
    const qint64 days = start_.date().daysTo(end_.date());
    const qint64 limits[5] = { -1, 0, 6, 27, 364 };
    for (int i = 1; i < 5; ++i) {
        // An end before the start hides no rule; Check refuses such dates when saving.
        repeatHidden_[i] = days >= 0 && days > limits[i];
        if (view)
            view->setRowHidden(i, repeatHidden_[i]);
    }
    // A selected rule that has just been withdrawn falls back to no repeat. The signal is blocked
    // because the slot is called below in either case.
    if (repeatHidden_[repeatComboBox_->currentIndex()]) {
        const QSignalBlocker block(repeatComboBox_);
        repeatComboBox_->setCurrentIndex(NoRepeat);
    }
    OnIndexChangedRepeatCombo(repeatComboBox_->currentIndex());
}

// Brings the controls beside the repeat box in line with the rule: none without a repeat, the end
// date alone for daily, the weekday strip for weekly, and the settings box for monthly and yearly.
// ReevaluateRepeat also calls it directly, so it must work when the index has not changed.
void NewScheduleDlg::OnIndexChangedRepeatCombo(int index)
{
    // Also takes in -1, the index of a box with no selection.
    if (index <= NoRepeat) {
        repeatEnd_ = QDateTime();
        repeatSettingWidget_->hide();
        endOfRepeatWidget_->hide();
        update();
        return;
    }
    // The default end lies five years after the start for a yearly rule and one year for the
    // others: a start on 14 May 2026 gives 14 May 2031 or 14 May 2027. A locked series keeps the
    // end it was loaded with.
    if (!repeatLock_)
        repeatEnd_ = start_.addYears(index == Yearly ? 5 : 1);
    endOfRepeatWidget_->show();
    if (index == Daily) {
        repeatSettingWidget_->hide();
    } else if (index == Weekly) {
        repeatSettingWidget_->show();
        repeatWeekdayWidget_->show();
        repeatSettingComboBox_->hide();
    } else {
        repeatSettingWidget_->show();
        repeatSettingComboBox_->show();
        repeatWeekdayWidget_->hide();
        const QDate day = start_.date();
        // The entries spell out the start date, so they are built anew each time.
        repeatSettingComboBox_->clear();
        if (index == Monthly) {
            repeatSettingComboBox_->addItem(tr("%0d").arg(day.day()));
        } else {
            // Date patterns, so that a catalogue may name the month.
            repeatSettingComboBox_->addItem(
                FillDatePattern(tr("%0m %1d"), { QString::number(day.month()), QString::number(day.day()) }));
            // The second yearly choice names the weekday's place in the month: 14 May 2026 becomes
            // month 5, week 2, Thursday. Its index, 1, is what Collect tests for.
            repeatSettingComboBox_->addItem(
                FillDatePattern(tr("%0m %1th %2"),
                                { QString::number(day.month()), QString::number(WeekOfMonth(day)),
                                  WeekdayName(day.dayOfWeek()) }));
            // Type 6 is what Collect stores for the weekday choice, so a loaded schedule gets its
            // choice back after the refill.
            if (entry_.repeatType == 6)
                repeatSettingComboBox_->setCurrentIndex(1);
        }
        // Monthly offers a single entry, so there is nothing to choose and the box is disabled.
        repeatSettingComboBox_->setEnabled(repeatSettingComboBox_->count() != 1);
        FitComboToItems(repeatSettingComboBox_);
    }
    update();
}

// Moves the end along and keeps the number of days between: with 3 to 5 May, a start on the 10th
// puts the end on the 12th. An end already before the start is left where it is.
void NewScheduleDlg::ChooseStartDate(const QDate& date)
{
    if (start_.isValid() && end_.isValid()) {
        const qint64 days = start_.date().daysTo(end_.date());
        start_.setDate(date);
        if (days >= 0)
            end_.setDate(date.addDays(days));
    } else {
        start_.setDate(date);
    }
    ReevaluateRepeat();
}

// Keeps the length in seconds, so the end's date can change as well: 10:00 to 11:30, started at
// 23:00 instead, ends at 00:30 on the next day.
void NewScheduleDlg::ChooseStartTime(const QTime& time)
{
    if (time == start_.time())
        return;
    if (start_.isValid() && end_.isValid()) {
        const qint64 seconds = start_.secsTo(end_);
        start_.setTime(time);
        if (seconds >= 0) {
            end_ = start_.addSecs(seconds);
            endTimeComboBox_->SetTime(end_.time());
        }
    } else {
        start_.setTime(time);
    }
    ReevaluateRepeat();
}

// The end may be put before the start here; the form accepts it and Check reports it on saving.
void NewScheduleDlg::ChooseEndDate(const QDate& date)
{
    end_.setDate(date);
    ReevaluateRepeat();
}

void NewScheduleDlg::ChooseEndTime(const QTime& time)
{
    if (time == end_.time())
        return;
    end_.setTime(time);
    endTimeComboBox_->SetTime(time);
    ReevaluateRepeat();
}

void NewScheduleDlg::ChooseRepeatEnd(const QDate& date)
{
    // Only the day counts, as Check compares dates, so the time is set to midnight.
    repeatEnd_ = QDateTime(date, QTime(0, 0));
    update();
}

// Copies the form into entry_, which Check and the requests then read. Fields without a control
// here, such as the schedule's own number, keep the values they were loaded with.
void NewScheduleDlg::Collect()
{
    entry_.teamSeq = team_;
    // Trimmed, so a title of blanks counts as empty in Check.
    entry_.title = titleLineEdit_->text().trimmed();
    entry_.description = descriptionEdit_->toPlainText();
    entry_.place = locationLineEdit_->text();
    // The day comes from the member and the time from the picker, so what the picker shows is what
    // is sent.
    entry_.start = QDateTime(start_.date(), startTimeComboBox_->GetTime());
    entry_.end = QDateTime(end_.date(), endTimeComboBox_->GetTime());
    const int repeat = repeatComboBox_->currentIndex();
    entry_.repeatStatus = repeat;
    const QDate day = entry_.start.date();
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the others.
    const int weekday = day.dayOfWeek() % 7;
    // The rule is spelled out from the start date. For Thursday 14 May 2026, weekly stores "4",
    // monthly type 1 with "14", yearly by weekday type 6 with "5,4" and period 2, and yearly by
    // date type 5 with "5,14".
    if (repeat == Weekly) {
        entry_.repeatInfo = QString::number(weekday);
    } else if (repeat == Monthly) {
        entry_.repeatType = 1;
        entry_.repeatInfo = QString::number(day.day());
        entry_.repeatPeriod = 0;
    } else if (repeat == Yearly && repeatSettingComboBox_->currentIndex() == 1) {
        entry_.repeatType = 6;
        entry_.repeatInfo = QStringLiteral("%0,%1").arg(day.month()).arg(weekday);
        entry_.repeatPeriod = WeekOfMonth(day);
    } else if (repeat == Yearly) {
        entry_.repeatType = 5;
        entry_.repeatInfo = QStringLiteral("%0,%1").arg(day.month()).arg(day.day());
        entry_.repeatPeriod = 0;
    }
    entry_.repeatEndDate = repeatEnd_;
    entry_.allTime = allDayCheckBox_->isChecked();
    entry_.attendees = attendees_;
}

void NewScheduleDlg::Message(const QString& text)
{
    MsgBox::Information(this, AppConfig::instance()->ApplicationName(), text);
}

// Judges entry_, not the controls, so Collect must have run just before. It stops at the first
// problem and shows one message for it.
bool NewScheduleDlg::Check()
{
    // A title of blanks is no title: it would be sent empty.
    if (entry_.title.isEmpty()) {
        Message(tr("Please enter a title."));
        return false;
    }
    // A repeat may end on the very day of the start; an earlier day or no valid date is refused.
    if (entry_.repeatStatus != NoRepeat
        && (!entry_.repeatEndDate.isValid() || entry_.repeatEndDate.date() < entry_.start.date())) {
        Message(tr("The repeat end date must be set after the schedule start date."));
        return false;
    }
    // An all-day schedule is judged by its days, so one that starts and ends on the same day
    // passes. A timed one has to end later than it starts: 10:00 to 10:00 is refused.
    const bool badEnd
        = entry_.allTime ? entry_.end.date() < entry_.start.date() : !(entry_.end > entry_.start);
    if (badEnd) {
        Message(tr("The end date must be set after the schedule start date."));
        return false;
    }
    // A limit of -1 means there is none. With a limit of 10, ten attendees pass and eleven are
    // refused.
    const int limit = GetEdgeBaseLimits().schedule_max_usercount;
    if (limit != -1 && limit < entry_.attendees.size()) {
        Message(tr("You can set up to %0 attendees.").arg(limit));
        return false;
    }
    return true;
}

// Chooses the way to save: a new schedule is created, a single one changed directly, a series
// whose repeat is now off changed after a question, and any other series through the menu that
// asks how far the change reaches.
void NewScheduleDlg::Save()
{
    if (mode_ == 0) {
        Create();
        return;
    }
    const int loaded = loadedRepeat_;
    if (loaded == NoRepeat) {
        Change(0);
        return;
    }
    if (repeatComboBox_->currentIndex() == NoRepeat) {
        const int answer = MsgBox::Question(
            this, AppConfig::instance()->ApplicationName(),
            tr("The recurring schedule has been turned off.\nAre you sure you want to save your changes?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            Change(0);
        return;
    }
    // Changing this schedule alone is offered only while the rule is the loaded one, since a
    // different rule concerns the series.
    currentAction_->setVisible(repeatComboBox_->currentIndex() == loaded);
    const QPoint corner = createButton_->mapToGlobal(createButton_->rect().bottomRight());
    // popup returns at once; the request is sent by the menu entry chosen, and closing the menu
    // without a choice sends nothing.
    scopeMenu_->popup(QPoint(corner.x() - DpiScaled(180), corner.y()));
}

void NewScheduleDlg::Create()
{
    Collect();
    if (!Check())
        return;
    post_schedule_Arg arg;
    arg.schedule = entry_;
    waitCursor_.Set();
    // Disabled until the answer comes, so a second click cannot post the schedule twice.
    createButton_->setEnabled(false);
    // On false, the cursor and the button are put back here; otherwise OnPosted does it.
    if (!api_.post_schedule(arg, this, &NewScheduleDlg::OnPosted)) {
        waitCursor_.Restore();
        createButton_->setEnabled(true);
        Message(tr("unknown error."));
    }
}

// Sends the whole form for the schedule loaded by SetScheduleData, whose number is still in
// entry_. The scope is passed on as the request's change type.
void NewScheduleDlg::Change(int scope)
{
    Collect();
    if (!Check())
        return;
    put_schedule_Arg arg;
    arg.scheduleSeq = entry_.scheduleSeq;
    arg.changeType = scope;
    arg.schedule = entry_;
    waitCursor_.Set();
    createButton_->setEnabled(false);
    if (!api_.put_schedule(arg, this, &NewScheduleDlg::OnPut)) {
        waitCursor_.Restore();
        createButton_->setEnabled(true);
        Message(tr("unknown error."));
    }
}

// Static, as the request takes a plain function; the dialog handed over as the second argument
// comes back as userData. On failure the window stays open with its fields, so the user can try
// again.
void NewScheduleDlg::OnPosted(void* userData, post_schedule_Ret* ret)
{
    auto* self = static_cast<NewScheduleDlg*>(userData);
    self->waitCursor_.Restore();
    self->createButton_->setEnabled(true);
    if (ret->result != 0) {
        self->Message(tr("unknown error."));
        return;
    }
    // A copy, because it is passed on after the window has closed.
    const schedule_info created = ret->arg.schedule;
    QPointer<NewScheduleDlg> guard(self);
    // Released before closing, so that the user is not asked to discard what has just been stored.
    self->draftGuard_->Release();
    self->close();
    Header()->OnScheduleCreated(created);
}

void NewScheduleDlg::OnPut(void* userData, put_schedule_Ret* ret)
{
    auto* self = static_cast<NewScheduleDlg*>(userData);
    self->waitCursor_.Restore();
    self->createButton_->setEnabled(true);
    if (ret->result != 0) {
        self->Message(tr("unknown error."));
        return;
    }
    // Taken before anything closes: the detail window that is closed may be
    // this dialog's parent, and this dialog goes with it.
    schedule_info changed = ret->arg.schedule;
    const qint64 sent = ret->arg.scheduleSeq;
    // The answer's number replaces the one that was sent, as the two can differ. The old number
    // closes the open detail window and the new one opens the next.
    changed.scheduleSeq = ret->resultSeq;
    self->draftGuard_->Release();
    self->close();
    HeaderLink* header = Header();
    // The dialog is not touched from here on. The old detail goes first, then the saved schedule
    // is announced, and its detail opens last.
    header->CloseScheduleDetail(sent);
    header->OnScheduleSaved(changed);
    header->ShowScheduleDetail(changed.teamSeq, changed.scheduleSeq, changed.start.date());
}

void NewScheduleDlg::PickAttendees()
{
    // The pickers run an event loop of their own, in which this dialog may be destroyed; its
    // members are written only if it is still there afterwards.
    QPointer<NewScheduleDlg> guard(this);
    if (!attendees_.isEmpty()) {
        AddUserDlg picker(this);
        picker.setWindowTitle(tr("Modify attendees"));
        picker.selfSelectable = false;
        picker.minUserCount = 1;
        picker.SetUsers(team_, attendees_);
        // Cancelling keeps the attendees as they were.
        if (picker.exec() == QDialog::Accepted && guard)
            attendees_ = picker.users;
    } else {
        const QVector<qint64> chosen = JoinOtherDlg::PickUsers(team_, this, tr("Select a attendees"), false);
        if (!guard)
            return;
        // The list is empty on this path, so adding the chosen users makes them the whole list.
        attendees_ += chosen;
    }
    addUserButton_->update();
}

// Opens the calendar under the button pressed; one picker serves all three dates, and further
// presses do nothing while it is open. The choice goes to the matching Choose method, which keeps
// the other fields in step.
void NewScheduleDlg::ShowDatePicker(QPushButton* button, int which)
{
    if (datePicker_)
        return;
    datePicker_ = new DatePickWidget();
    datePicker_->SetPeriodMode(false);
    datePicker_->setWindowModality(Qt::WindowModal);
    // The picker has no parent, so it frees itself when it closes.
    datePicker_->setAttribute(Qt::WA_DeleteOnClose);
    datePicker_->setWindowFlags(datePicker_->windowFlags() & ~Qt::WindowMinimizeButtonHint);
    datePicker_->setWindowTitle(tr("Select date"));
    const QDateTime current = which == StartDate ? start_ : which == EndDate ? end_ : repeatEnd_;
    // A date not yet set, such as the end of a repeat, opens the picker on today.
    datePicker_->SetDate(current.isValid() ? current.date() : QDate::currentDate());
    connect(datePicker_, &DatePickWidget::sig_singleSelected, this, [this, which](const QDate& date) {
        if (which == StartDate)
            ChooseStartDate(date);
        else if (which == EndDate)
            ChooseEndDate(date);
        else
            ChooseRepeatEnd(date);
        if (datePicker_)
            datePicker_->close();
    });
    connect(datePicker_, &DatePickWidget::sig_Deativate, this, [this] {
        if (datePicker_)
            datePicker_->close();
    });
    const QPoint corner = button->mapToGlobal(button->rect().bottomLeft());
    datePicker_->move(corner.x() - DpiScaled(8), corner.y());
    datePicker_->show();
    FitWindowToScreen(datePicker_);
}

bool NewScheduleDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse click into a time picker opens its list at once; reaching it with Tab does not. The
    // event is passed on, so the picker still takes the focus.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason
        && (watched == startTimeComboBox_ || watched == endTimeComboBox_)) {
        static_cast<TimePicker*>(watched)->showPopup();
        return false;
    }
    // Only paint events are replaced. For the widgets below, true keeps Qt from drawing their
    // usual look over the custom one.
    if (event->type() != QEvent::Paint)
        return false;
    if (watched == startDateButton_)
        PaintDateButton(startDateButton_, start_);
    else if (watched == endDateButton_)
        PaintDateButton(endDateButton_, end_);
    else if (watched == repeatEndDateButton_)
        PaintDateButton(repeatEndDateButton_, repeatEnd_);
    else if (watched == repeatWeekdayWidget_)
        PaintWeekdays();
    else if (watched == addUserButton_) {
        // Loaded on the first paint and kept for later dialogs.
        static const QPixmap add = ResourcePixmap(QStringLiteral("btn_people_add.png"));
        PaintUserListButton(addUserButton_, team_, attendees_, PeopleCountText(attendees_.size()), add,
                            tr("Add attendees by clicking the [+]button."));
    } else if (watched == createButton_)
        PaintCreateButton();
    else
        return false;
    return true;
}

void NewScheduleDlg::PaintDateButton(QPushButton* button, const QDateTime& date)
{
    QPainter painter(button);
    const QRect rect = button->rect();
    painter.setPen(LineColor);
    // drawRect with a thin pen reaches one pixel beyond the rectangle's width and height, so one
    // is taken off to keep the right and lower lines visible.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    // Without a valid date the button shows its frame and calendar picture and no text.
    const QString text = date.isValid() ? DateText(date.date()) : QString();
    DrawTextInRect(&painter, rect.adjusted(DpiScaled(5), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text, 9,
                   false, button->isEnabled() ? QColor(Qt::black) : QColor(160, 160, 164), false, false);
    // In a button of 130 pixels at a scale of one, a picture 15 wide starts at 129 - 8 - 15 + 1 =
    // 107 and ends at 121, leaving 8 pixels to the edge. FitToTexts counts on this margin.
    painter.drawPixmap(rect.right() - DpiScaled(8) - calendarPixmap_.width() + 1, rect.top() + DpiScaled(8),
                       calendarPixmap_);
}

// Draws the week from Sunday to Saturday and marks the day the schedule starts on. The strip only
// shows the weekday; choosing another means moving the start date.
void NewScheduleDlg::PaintWeekdays()
{
    QPainter painter(repeatWeekdayWidget_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(AppFont(this).SetPointSize(9, true).SetBold(true).ToFont());
    const int selected = start_.date().dayOfWeek() % 7;
    int x = DpiScaled(2);
    for (int i = 0; i < 7; ++i) {
        const QRect circle(x, DpiScaled(2), 25, 25);
        const bool on = i == selected;
        painter.setPen(on ? AccentColor : QColor(Qt::lightGray));
        painter.setBrush(on ? AccentColor : QColor(Qt::lightGray));
        painter.drawEllipse(circle);
        painter.setPen(on ? QColor(Qt::white) : QColor(Qt::gray));
        // The loop counts Sunday as 0, while the name is asked for by Qt's numbers, where Sunday
        // is 7.
        painter.drawText(circle, Qt::AlignCenter, ShortWeekdayName(i == 0 ? 7 : i));
        x = circle.right() + DpiScaled(5);
    }
}

void NewScheduleDlg::PaintCreateButton()
{
    QPainter painter(createButton_);
    const QRect rect = createButton_->rect();
    // The ground is painted first, so the corners outside the rounded shape are white like the
    // window.
    painter.fillRect(rect, Qt::white);
    DrawRoundedRect(&painter, AccentColor, 1, 2, rect, AccentColor);
    painter.setFont(AppFont(this).SetPointSize(9, true).SetBold(true).ToFont());
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, mode_ == 0 ? tr("Create") : tr("Modify"));
}

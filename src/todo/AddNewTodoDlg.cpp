#include "todo/AddNewTodoDlg.h"

#include "api/EdgeBaseLimits.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/AddUserDlg.h"
#include "pickers/JoinOtherDlg.h"
#include "todo/TodoState.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DateBoxKeys.h"
#include "widgets/DatePickWidget.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/PaintUserListButton.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/TimePicker.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One source for the whole process, kept in a function static so that it is built on first use. It
// starts empty, and an empty source makes now() read the system clock.
std::function<QDateTime()>& nowSource()
{
    static std::function<QDateTime()> source;
    return source;
}

QDateTime now()
{
    return nowSource() ? nowSource()() : QDateTime::currentDateTime();
}

// The object name matters beyond styling: FitToTexts finds label_2, label_6 and label_7 by it, so
// a renamed label would no longer be found there.
QLabel* boldLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Makes one horizontal band of the form and hands its layout back through the last argument. A
// height of 0 leaves the band free to stretch, as the description's does. The caller still has to
// add the returned widget to the outer layout.
QWidget* row(QWidget* parent, const char* name, int height, QHBoxLayout** layout)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    if (height > 0)
        widget->setFixedHeight(height);
    *layout = new QHBoxLayout(widget);
    return widget;
}

// The errorCode that ShowFailure answers with a text about the number of persons instead of the
// general one.
constexpr int kTooManyPersons = 1316;

} // namespace

// The order of steps counts. BuildForm comes first because all the later steps use its widgets;
// saveAction_ must exist before the tooltip reads its shortcut, and draftGuard_ before
// KeepFieldsAs uses it. Scaling for the DPI precedes FitToTexts, so that the texts are measured
// against widgets already at their final scale.
AddNewTodoDlg::AddNewTodoDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    BuildForm();
    FitWindowToScreenWhenShown(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QStringList names { tr("Plan"), tr("Progress"), tr("Done"), tr("Hold") };
    // The item order is the state numbering shifted by one: item 0, Plan, is state 1 and item 3,
    // Hold, is state 4. SetTodo, Create and Modify all convert with this offset, so items can't be
    // reordered or inserted on their own.
    for (int i = 0; i < names.size(); ++i) {
        statusComboBox_->addItem(QIcon(), names.at(i));
        statusComboBox_->setItemData(i, TodoStateColor(i + 1), Qt::ForegroundRole);
    }
    dateImageLabel_->setPixmap(ResourcePixmap(QStringLiteral("btn_calendar.png")));
    // A new to-do is due in a week at 18:00: opened on 3 March, it shows 10 March 18:00. SetTodo
    // falls back to the same default for a to-do without a deadline.
    QDateTime due(now().date().addDays(7), QTime(18, 0));
    SetDeadline(due);

    deadlineDateWidget_->installEventFilter(this);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter would
    // not set the hand cursor on a plain hover.
    deadlineDateWidget_->setMouseTracking(true);
    new DateBoxKeys(
        deadlineDateWidget_, [this] { ShowDatePicker(); },
        [this](int days) {
            // Steps count from the chosen day, or from today while there is no valid one. With 10
            // March chosen, a step of 1 gives 11 March; the time stays as it is.
            SetDeadlineDate((deadlineDate_.isValid() ? deadlineDate_ : now().date()).addDays(days));
        });
    // The filter takes over this button's paint event and draws the chosen persons in it; the
    // click still arrives through the signal below.
    addUserButton_->installEventFilter(this);
    connect(addUserButton_, &QAbstractButton::clicked, this, &AddNewTodoDlg::PickManagers);

    saveAction_ = new QAction(this);
    saveAction_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_S));
    connect(saveAction_, &QAction::triggered, this, &AddNewTodoDlg::OnCreateAction);
    addAction(saveAction_);
    createButton_->setToolTip(
        QStringLiteral("%1 (%2)").arg(createButton_->text(), saveAction_->shortcut().toString()));
    createButton_->setStyleSheet(
        QStringLiteral("QPushButton{ border: 1px solid lightgray; border-radius: 3px; "
                       "background-color: %1; color: white; }")
            .arg(AccentColor.name())
        + QStringLiteral("QPushButton:hover { color: black; }")
        + QStringLiteral("QPushButton:pressed { color: black; }"));
    connect(createButton_, &QPushButton::clicked, this, &AddNewTodoDlg::OnCreateAction);
    Header()->OnClose(this, [this] { close(); });
    // The first function lists what counts as entered text: title, description and one entry for
    // each manager. The second picks its question by mode_ when it is called, so a later SetMode
    // needs no new guard.
    draftGuard_ = new DraftGuard(
        this,
        [this] {
            QStringList held { titleLineEdit_->text(), descriptionEdit_->toPlainText() };
            for (qint64 user : qAsConst(managers_))
                held << QString::number(user);
            return held;
        },
        [this] {
            return mode_ == 1 ? tr("Do you want to discard your changes to this to-do?")
                              : tr("Do you want to discard this to-do?");
        });
    KeepFieldsAs(QStringLiteral("todo"));
    setWindowTitle(tr("Todo Create")
                   + QStringLiteral(" [%1]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));
    ScaleWidgetTreeForDpi(this);
    FitToTexts();
}

// Called again by SetMode when the kind changes. The context ties the kept fields to the team, and
// in mode 1 to the single to-do as well, so that texts of two stored to-dos are told apart. Both
// functions read the members when they are called.
void AddNewTodoDlg::KeepFieldsAs(const QString& kind)
{
    draftGuard_->SetKeptFields(
        kind,
        [this] {
            QJsonObject context { { QStringLiteral("team"), double(team_) } };
            if (mode_ == 1)
                context.insert(QStringLiteral("todo"), double(todo_.todoSeq));
            return context;
        },
        [this] {
            return QList<QWidget*> { titleLineEdit_, descriptionEdit_ };
        });
}

// The form's widths hold one language's words at one resolution: the label
// column and the state box grow to their texts in the fonts they are drawn
// in, and the window to the rows that then need more room.
void AddNewTodoDlg::FitToTexts()
{
    // These three labels stand under each other at the left edge, so they are fitted together and
    // the fields beside them stay aligned.
    FitLabelColumn({ findChild<QLabel*>(QStringLiteral("label_2")),
                     findChild<QLabel*>(QStringLiteral("label_6")),
                     findChild<QLabel*>(QStringLiteral("label_7")) });
    const QFontMetrics metrics(statusComboBox_->font());
    int widest = 0;
    for (int i = 0; i < statusComboBox_->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(statusComboBox_->itemText(i)));
    // The box only grows: short words keep the width it already has, and a longer word widens it
    // by what WidthForText adds around the text.
    statusComboBox_->setFixedWidth(qMax(statusComboBox_->width(), statusComboBox_->WidthForText(widest)));
    QWidget* statePart = statusComboBox_->parentWidget();
    // The layout has to take in the new fixed width before its minimum size is read. The part's
    // maximum width is then raised, since the cap set in BuildForm could otherwise squeeze the
    // wider label and box.
    statePart->layout()->activate();
    statePart->setMaximumWidth(
        qMax(statePart->maximumWidth(), statePart->layout()->totalMinimumSize().width()));
    layout()->activate();
    // expandedTo takes the larger value for width and height separately, so neither the minimum
    // nor the current size ever shrinks here.
    setMinimumSize(minimumSize().expandedTo(layout()->totalMinimumSize()));
    resize(size().expandedTo(minimumSize()));
}

// The date picker is created without a parent, so Qt does not delete it along with this dialog.
// Closing it does, through its WA_DeleteOnClose.
AddNewTodoDlg::~AddNewTodoDlg()
{
    if (datePicker_)
        datePicker_->close();
}

// Replaces the clock for all dialogs of this class, for the default deadline as well as the range
// check. An empty function brings the system clock back.
void AddNewTodoDlg::SetNow(const std::function<QDateTime()>& source)
{
    nowSource() = source;
}

// Creates the bands from top to bottom: title, state with deadline, manager, description and the
// button. Only the description band gets a stretch factor, so it takes the extra height when the
// window grows. The variable h is overwritten by each call of row(), so a band's margins and
// widgets must be set before the next call.
void AddNewTodoDlg::BuildForm()
{
    setObjectName(QStringLiteral("AddNewTodoDlg"));
    resize(650, 700);
    setStyleSheet(QStringLiteral("QWidget#AddNewTodoDlg\n{\n\tbackground-color: white;\n}"));
    SetSkinTextColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QHBoxLayout* h = nullptr;
    QWidget* top = row(this, "topWidget_", 50, &h);
    top->setStyleSheet(QStringLiteral("QWidget#topWidget_\n{\n\tborder-top: 1px solid lightgray;\n}"));
    h->setContentsMargins(15, 10, 15, 0);
    titleLineEdit_ = new QLineEdit(top);
    // Its ground with the skin's text, whatever the desktop's palette.
    SetSkinPalette(titleLineEdit_);
    titleLineEdit_->setObjectName(QStringLiteral("titleLineEdit_"));
    titleLineEdit_->setMaximumHeight(30);
    titleLineEdit_->setStyleSheet(
        QStringLiteral("QLineEdit\n{\n\tbackground-color: #FAFAFA;\n\tborder: 1px solid lightgray;\n}"));
    titleLineEdit_->setMaxLength(50);
    titleLineEdit_->setPlaceholderText(tr("Enter a to-do."));
    h->addWidget(titleLineEdit_);
    layout->addWidget(top);

    QWidget* second = row(this, "widget_2", 40, &h);
    h->setContentsMargins(0, 0, 0, 0);
    auto* statePart = new QWidget(second);
    // Label and box need 70 + 80 pixels plus the left margin of 15, which is 165 and the spacing,
    // so they fit below this cap. FitToTexts raises it when a language needs more.
    statePart->setMaximumWidth(200);
    auto* stateLayout = new QHBoxLayout(statePart);
    stateLayout->setContentsMargins(15, 5, 0, 5);
    QLabel* stateLabel = boldLabel(statePart, "label_2", tr("Status"));
    stateLabel->setFixedWidth(70);
    statusComboBox_ = new QSkinComboBox(statePart);
    statusComboBox_->setObjectName(QStringLiteral("statusComboBox_"));
    statusComboBox_->setFixedSize(80, 30);
    QFont bold = statusComboBox_->font();
    bold.setBold(true);
    statusComboBox_->setFont(bold);
    stateLayout->addWidget(stateLabel);
    stateLayout->addWidget(statusComboBox_);
    h->addWidget(statePart);
    auto* deadlinePart = new QHBoxLayout();
    deadlinePart->setSpacing(5);
    deadlinePart->setContentsMargins(0, 0, 15, 0);
    deadlinePart->addStretch(1);
    QLabel* deadlineLabel = boldLabel(second, "label_3", tr("Deadline"));
    deadlineLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deadlinePart->addWidget(deadlineLabel);
    deadlineDateWidget_ = new QWidget(second);
    deadlineDateWidget_->setObjectName(QStringLiteral("deadlineDateWidget_"));
    deadlineDateWidget_->setFixedSize(150, 30);
    // A plain QWidget does not draw the border of its style sheet by itself; this attribute makes
    // it do so, and the focus colour below depends on it.
    deadlineDateWidget_->setAttribute(Qt::WA_StyledBackground, true);
    deadlineDateWidget_->setStyleSheet(
        QStringLiteral("#deadlineDateWidget_\n{\n\tborder: 1px solid lightgray;\n}"
                       "#deadlineDateWidget_:focus { border: 1px solid %0; }")
            .arg(AccentColor.name()));
    auto* dateLayout = new QHBoxLayout(deadlineDateWidget_);
    dateLayout->setSpacing(5);
    dateLayout->setContentsMargins(5, 0, 5, 0);
    dateLabel_ = new QLabel(deadlineDateWidget_);
    dateLabel_->setObjectName(QStringLiteral("dateLabel_"));
    dateImageLabel_ = new QLabel(deadlineDateWidget_);
    dateImageLabel_->setObjectName(QStringLiteral("dateImageLabel_"));
    dateImageLabel_->setFixedSize(15, 15);
    // Scales the calendar picture to the fixed 15 by 15 label, whatever size the resource has.
    dateImageLabel_->setScaledContents(true);
    dateLayout->addWidget(dateLabel_);
    dateLayout->addWidget(dateImageLabel_);
    deadlinePart->addWidget(deadlineDateWidget_);
    timePickWidget_ = new TimePicker(second);
    timePickWidget_->setObjectName(QStringLiteral("timePickWidget_"));
    timePickWidget_->setFixedSize(111, 30);
    deadlinePart->addWidget(timePickWidget_);
    h->addLayout(deadlinePart);
    layout->addWidget(second);

    QWidget* third = row(this, "widget_3", 40, &h);
    h->setContentsMargins(15, 5, 15, 5);
    QLabel* managerLabel = boldLabel(third, "label_6", tr("Manager"));
    managerLabel->setFixedWidth(70);
    addUserButton_ = new QSkinButton(third);
    addUserButton_->setObjectName(QStringLiteral("addUserButton_"));
    addUserButton_->setFixedHeight(30);
    addUserButton_->setCursor(Qt::PointingHandCursor);
    h->addWidget(managerLabel);
    h->addWidget(addUserButton_, 1);
    layout->addWidget(third);

    QWidget* fourth = row(this, "widget_4", 0, &h);
    h->setContentsMargins(15, 10, 15, 10);
    auto* labelColumn = new QWidget(fourth);
    labelColumn->setObjectName(QStringLiteral("widget_10"));
    auto* labelLayout = new QVBoxLayout(labelColumn);
    labelLayout->setContentsMargins(0, 5, 0, 0);
    QLabel* descriptionLabel = boldLabel(labelColumn, "label_7", tr("Description"));
    descriptionLabel->setFixedWidth(70);
    labelLayout->addWidget(descriptionLabel);
    // The expanding spacer keeps the label at the top, beside the first line of the description,
    // instead of centred in the tall band.
    labelLayout->addSpacerItem(new QSpacerItem(20, 320, QSizePolicy::Minimum, QSizePolicy::Expanding));
    descriptionEdit_ = new ContentsEdit(fourth);
    descriptionEdit_->setObjectName(QStringLiteral("descriptionEdit_"));
    descriptionEdit_->setStyleSheet(
        QStringLiteral("ContentsEdit\n{ \n\tborder: 1px solid lightgray; \n\tbackground: white; \n};"));
    descriptionEdit_->setPlaceholderText(tr("Enter a description for the to-do."));
    // Tab goes on to the next field; the description holds no tab stops.
    descriptionEdit_->setTabChangesFocus(true);
    h->addWidget(labelColumn);
    h->addWidget(descriptionEdit_, 1);
    layout->addWidget(fourth, 1);

    QWidget* bottom = row(this, "bottomWidget_", 50, &h);
    bottom->setStyleSheet(QStringLiteral("#bottomWidget_\n{\n\tborder-top: 1px solid lightgray;\n}"));
    h->setContentsMargins(0, 0, 15, 0);
    h->addStretch(1);
    createButton_ = new QPushButton(tr("Create"), bottom);
    createButton_->setObjectName(QStringLiteral("createButton_"));
    createButton_->setFixedSize(100, 30);
    createButton_->setFont(bold);
    createButton_->setCursor(Qt::PointingHandCursor);
    h->addWidget(createButton_);
    layout->addWidget(bottom);
}

// Sets both halves. The date picker and the keys use SetDeadlineDate alone, which leaves the
// chosen time untouched.
void AddNewTodoDlg::SetDeadline(const QDateTime& deadline)
{
    SetDeadlineDate(deadline.date());
    timePickWidget_->SetTime(deadline.time());
}

void AddNewTodoDlg::SetDeadlineDate(const QDate& date)
{
    // The date is kept as chosen: the label's text is the catalogue's and
    // is never read back.
    deadlineDate_ = date;
    dateLabel_->setText(DateText(date));
}

// Joins the kept day with the time picker's current value, so the result is worked out anew at
// each call.
QDateTime AddNewTodoDlg::ChosenDeadline() const
{
    return QDateTime(deadlineDate_, timePickWidget_->GetTime());
}

// The repaint is what makes the new persons visible: the paint branch of eventFilter reads
// managers_ each time.
void AddNewTodoDlg::SetManagers(const QVector<qint64>& users)
{
    managers_ = users;
    addUserButton_->update();
}

// Mode 1 edits a stored to-do. Modes 0 and 2 both create one, and mode 2 also asks afterwards
// whether to go to the to-do box. The tooltip is rebuilt at the end because it repeats the
// button's text, as in "Modify (Ctrl+S)".
void AddNewTodoDlg::SetMode(int mode)
{
    mode_ = mode;
    // A stored to-do's changes open again as its changes, not as a new one.
    KeepFieldsAs(mode == 1 ? QStringLiteral("todo edit") : QStringLiteral("todo"));
    if (mode == 1) {
        createButton_->setText(tr("Modify"));
        setWindowTitle(tr("Todo Modify")
                       + QStringLiteral(" [%1]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));
    } else {
        createButton_->setText(tr("Create"));
    }
    createButton_->setToolTip(
        QStringLiteral("%1 (%2)").arg(createButton_->text(), saveAction_->shortcut().toString()));
}

void AddNewTodoDlg::SetTodo(const todo_info& todo)
{
    todo_ = todo;
    todo_.title = todo.title.simplified();
    titleLineEdit_->setText(todo_.title);
    descriptionEdit_->setPlainText(todo_.describe);
    // A state outside the known ones leaves the box at its current item instead of selecting a
    // wrong index. State 3 selects item 2, Done.
    if (todo_.todoType >= TodoStatePlan && todo_.todoType <= TodoStateHold)
        statusComboBox_->setCurrentIndex(todo_.todoType - 1);
    if (todo_.deadline != 0)
        SetDeadline(QDateTime::fromSecsSinceEpoch(todo_.deadline));
    else
        SetDeadline(QDateTime(now().date().addDays(7), QTime(18, 0)));
    SetManagers(todo_.assignUsers);
    // Only the writer changes title and description; a person in charge
    // still changes state, deadline and persons.
    if (todo_.todoSeq != 0 && Header()->MyUserId() != todo_.userSeq) {
        const QString grey = QStringLiteral("background-color: #FAFAFA; border: 1px solid lightgray;");
        for (QWidget* w :
             { static_cast<QWidget*>(titleLineEdit_), static_cast<QWidget*>(descriptionEdit_) }) {
            w->setEnabled(false);
            w->setStyleSheet(grey);
            w->setCursor(Qt::ForbiddenCursor);
        }
        descriptionEdit_->setTextColor(Qt::lightGray);
    }
}

// Reached from both the button and Ctrl+S. Any mode other than 0, 1 and 2 does nothing.
void AddNewTodoDlg::OnCreateAction()
{
    // One request at a time: a click and then Ctrl+S while it is out would
    // write the to-do twice.
    if (pending_)
        return;
    if (mode_ == 0 || mode_ == 2)
        Create();
    else if (mode_ == 1)
        Modify();
}

void AddNewTodoDlg::Message(const QString& text)
{
    MsgBox::Information(this, AppConfig::instance()->ApplicationName(), text);
}

// Button and shortcut are locked together, because the action works without the button. Every way
// out of a request has to call this with false, or the dialog could not send again.
void AddNewTodoDlg::SetPending(bool pending)
{
    pending_ = pending;
    createButton_->setEnabled(!pending);
    saveAction_->setEnabled(!pending);
}

// Shows the message itself, so callers just return on false. Both ends are allowed: at 10:00 on 3
// March 2024, the latest deadline is 10:00 on 3 March 2025, and one minute more is refused. A
// deadline in the past gets the same text.
bool AddNewTodoDlg::DeadlineInRange(const QDateTime& deadline)
{
    const QDateTime current = now();
    if (deadline < current || deadline > current.addYears(1)) {
        Message(tr("The deadline can be set up to one year from now."));
        return false;
    }
    return true;
}

// A limit of -1 means no limit. With a limit of 10, ten persons pass and eleven bring the message.
// The limit is read at each call, not kept from when the dialog opened.
bool AddNewTodoDlg::WithinLimit(int count)
{
    const int limit = GetEdgeBaseLimits().todo_max_usercount;
    if (limit != -1 && limit < count) {
        Message(tr("You can set up to %0 people in charge of tasks.").arg(limit));
        return false;
    }
    return true;
}

// All checks come before SetPending, so a refused entry leaves the dialog ready for another try.
// The answer arrives in OnPosted.
void AddNewTodoDlg::Create()
{
    // A title of blanks would be stored as a to-do without a name.
    if (titleLineEdit_->text().trimmed().isEmpty()) {
        Message(tr("Enter a to-do title."));
        return;
    }
    const QDateTime deadline = ChosenDeadline();
    if (!DeadlineInRange(deadline))
        return;
    post_todo_Arg arg;
    arg.team = team_;
    arg.title = titleLineEdit_->text();
    arg.deadline = deadline.toSecsSinceEpoch();
    arg.users = managers_;
    // A to-do without chosen persons goes to the user who writes it. The limit is checked after
    // this, on the list that is really sent.
    if (arg.users.isEmpty())
        arg.users << Header()->MyUserId();
    arg.description = descriptionEdit_->toPlainText().trimmed();
    arg.todoType = statusComboBox_->currentIndex() + 1;
    if (!WithinLimit(arg.users.size()))
        return;
    SetPending(true);
    // A false return is handled as a request that was never sent: the lock is lifted here instead
    // of in OnPosted.
    if (!api_.post_todo(arg, this, &AddNewTodoDlg::OnPosted)) {
        SetPending(false);
        Message(tr("unknown error."));
    }
}

void AddNewTodoDlg::Modify()
{
    if (titleLineEdit_->text().trimmed().isEmpty()) {
        Message(tr("Enter a to-do title."));
        return;
    }
    const qint64 me = Header()->MyUserId();
    // The writer keeps access without being in charge, so the question is only for someone who is
    // neither the writer nor in the list any more.
    if (me != todo_.userSeq && !managers_.contains(me)) {
        QPointer<AddNewTodoDlg> guard(this);
        const int answer = MsgBox::Question(
            this, AppConfig::instance()->ApplicationName(),
            tr("If you exclude yourself from the person in charge,\nyou will not be able to "
               "check your to-dos.\nDo you want to proceed?"),
            QMessageBox::Yes | QMessageBox::No);
        // The question runs its own event loop, in which the dialog can be destroyed. The guard is
        // tested first, before any member is read.
        if (!guard || answer != QMessageBox::Yes)
            return;
    }
    put_todo_Arg arg;
    arg.todoSeq = todo_.todoSeq;
    if (titleLineEdit_->text() != todo_.title) {
        arg.title = titleLineEdit_->text();
        arg.titleChanged = true;
    }
    const QDateTime deadline = ChosenDeadline();
    // The range is checked only for a moved deadline. An overdue to-do can therefore still be set
    // to Done while its old deadline stands.
    if (deadline.toSecsSinceEpoch() != todo_.deadline) {
        if (!DeadlineInRange(deadline))
            return;
        arg.deadline = deadline.toSecsSinceEpoch();
        arg.deadlineChanged = true;
    }
    // The vectors are compared in order, so the same persons in another order, such as 4, 7
    // against 7, 4, count as a change. An untouched list is not measured against the limit again.
    if (managers_ != todo_.assignUsers) {
        if (!WithinLimit(managers_.size()))
            return;
        arg.users = managers_;
        arg.usersChanged = true;
    }
    const QString description = descriptionEdit_->toPlainText();
    if (description != todo_.describe) {
        arg.description = description.trimmed();
        arg.descriptionChanged = true;
    }
    arg.todoType = statusComboBox_->currentIndex() + 1;
    // The state is always filled in; the flag alone tells whether it changed.
    arg.todoTypeChanged = arg.todoType != todo_.todoType;
    SetPending(true);
    if (!api_.put_todo(arg, this, &AddNewTodoDlg::OnPut)) {
        SetPending(false);
        Message(tr("unknown error."));
    }
}

// Prefers the limit that came with the answer over the local one WithinLimit uses. A 1316 with
// max_usercount 20 names 20 people.
void AddNewTodoDlg::ShowFailure(const common_Ret& record)
{
    if (record.errorCode == kTooManyPersons) {
        // The core reads a 1316 without a number as 0: no limit named either.
        if (record.max_usercount <= 0)
            Message(tr("Too many recipients."));
        else
            Message(tr("You can set up to %0 people in charge of tasks.").arg(record.max_usercount));
        return;
    }
    Message(tr("unknown error."));
}

// Static because the API calls it with the pointer given to post_todo, which is the dialog. On
// failure the dialog stays open with its entries, and the lock is already lifted for another try.
void AddNewTodoDlg::OnPosted(void* userData, post_todo_Ret* record)
{
    auto* self = static_cast<AddNewTodoDlg*>(userData);
    self->SetPending(false);
    if (record->result != 0) {
        self->ShowFailure(*record);
        return;
    }
    // Copied out before the question below: if the dialog is destroyed while that is open, the box
    // can still be shown and the event still be sent for the right team.
    const qint64 team = self->team_;
    QPointer<AddNewTodoDlg> guard(self);
    if (self->mode_ == 2) {
        const QString question = tr("To-do registration is complete.") + QString(71, QLatin1Char(' '))
            + QLatin1Char('\n') + tr("Do you want to go to your to-do box?");
        const int answer = MsgBox::Question(self, AppConfig::instance()->ApplicationName(), question,
                                            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            Header()->ShowTodoBox(team);
    }
    // The header's new-to-do event reloads the team's box.
    get_events_Ret::Event_Todo event;
    event.EventType = EventType::TodoCreated;
    event.team = team;
    Header()->OnTodoEvent(event);
    if (guard) {
        // The draft guard is released before close(), because the to-do is stored by now and there
        // is nothing left to discard.
        guard->draftGuard_->Release();
        guard->close();
    }
}

void AddNewTodoDlg::OnPut(void* userData, put_todo_Ret* record)
{
    auto* self = static_cast<AddNewTodoDlg*>(userData);
    self->SetPending(false);
    if (record->result != 0) {
        self->ShowFailure(*record);
        return;
    }
    const put_todo_Arg& sent = record->arg;
    todo_info& held = self->todo_;
    held.teamSeq = self->team_;
    if (sent.titleChanged)
        held.title = sent.title;
    if (sent.deadlineChanged)
        held.deadline = sent.deadline;
    if (sent.descriptionChanged)
        held.describe = sent.description;
    if (sent.todoTypeChanged)
        held.todoType = sent.todoType;
    if (sent.usersChanged) {
        held.assignUsers = sent.users;
        self->managers_ = sent.users;
    }
    const todo_info changed = held;
    QPointer<AddNewTodoDlg> guard(self);
    HeaderLink* header = Header();
    header->UpdateTodoBoxItem(changed);
    const qint64 me = header->MyUserId();
    const bool stillMine = me == changed.userSeq || changed.assignUsers.contains(me);
    get_events_Ret::Event_Todo event;
    event.EventType = stillMine ? EventType::TodoEdit : EventType::TodoRemove;
    event.team = changed.teamSeq;
    event.todo = changed.todoSeq;
    // A removed event closes the detail window, and this dialog with it when
    // the window is its parent: the guard tells.
    header->OnTodoEvent(event);
    if (guard) {
        guard->draftGuard_->Release();
        guard->close();
    }
}

// An existing choice is edited as a whole in AddUserDlg, where the accepted list replaces the old
// one; an empty one is filled through JoinOtherDlg. Both run modally, so the guard is tested
// before managers_ is written.
void AddNewTodoDlg::PickManagers()
{
    QPointer<AddNewTodoDlg> guard(this);
    if (!managers_.isEmpty()) {
        AddUserDlg picker(this);
        picker.setWindowTitle(tr("Modify manager"));
        picker.selfSelectable = true;
        // Asks the picker for at least one person, so that editing does not end with an empty
        // list.
        picker.minUserCount = 1;
        picker.SetUsers(team_, managers_);
        if (picker.exec() == QDialog::Accepted && guard)
            managers_ = picker.users;
    } else {
        const QVector<qint64> chosen = JoinOtherDlg::PickUsers(team_, this, tr("Select a manager"), true);
        if (!guard)
            return;
        for (qint64 user : chosen) {
            // Keeps each person once, in the order chosen: 4, 7, 4 adds 4 and 7.
            if (!managers_.contains(user))
                managers_ << user;
        }
    }
    addUserButton_->update();
}

// Creates the picker at the first call and again after a close has deleted it. While one exists,
// it is only moved and shown again, and keeps the date it has.
void AddNewTodoDlg::ShowDatePicker()
{
    if (!datePicker_) {
        datePicker_ = new DatePickWidget();
        datePicker_->SetPeriodMode(false);
        datePicker_->setWindowModality(Qt::WindowModal);
        datePicker_->setAttribute(Qt::WA_DeleteOnClose);
        datePicker_->setWindowFlags(datePicker_->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        datePicker_->setWindowTitle(tr("Select date"));
        datePicker_->SetDate(deadlineDate_.isValid() ? deadlineDate_ : now().date());
        // Choosing a day is enough: it is taken over and the picker closes, with no separate
        // confirmation.
        connect(datePicker_, &DatePickWidget::sig_singleSelected, this, [this](const QDate& date) {
            SetDeadlineDate(date);
            if (datePicker_)
                datePicker_->close();
        });
        connect(datePicker_, &DatePickWidget::sig_Deativate, this, [this] {
            if (datePicker_)
                datePicker_->close();
        });
    }
    // Places the picker at the lower left corner of the date box, 8 scaled pixels further left.
    // The position is worked out at each call, because the dialog may have moved since.
    const QPoint corner = deadlineDateWidget_->mapToGlobal(deadlineDateWidget_->rect().bottomLeft());
    datePicker_->move(corner.x() - DpiScaled(8), corner.y());
    datePicker_->show();
    FitWindowToScreen(datePicker_);
}

// Serves the date box, which is a plain widget without a clicked signal, and the painting of the
// manager button. Events handled here return true and go no further; all others pass on to
// QDialog.
bool AddNewTodoDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == deadlineDateWidget_) {
        if (event->type() == QEvent::MouseMove) {
            deadlineDateWidget_->setCursor(Qt::PointingHandCursor);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            ShowDatePicker();
            return true;
        }
    } else if (watched == addUserButton_ && event->type() == QEvent::Paint) {
        // Loaded at the first paint and shared by all later ones. Returning true afterwards keeps
        // the button's own painting from covering the list.
        static const QPixmap add = ResourcePixmap(QStringLiteral("btn_people_add.png"));
        PaintUserListButton(addUserButton_, team_, managers_, PeopleCountText(managers_.size()), add,
                            tr("Press [+]button to enter manager."));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

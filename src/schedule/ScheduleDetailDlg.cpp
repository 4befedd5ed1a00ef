/*
 * Loads one schedule, shows it, and lets its creator edit or delete it. The first show and Reload
 * go through reloadGate_ to RequestSchedule; OnScheduleReply then fills entry_, which the labels,
 * the painting, the editor and the delete requests all draw on. Title, host and attendees are
 * plain widgets painted from eventFilter. Message boxes and the editor run nested event loops in
 * which this window may be destroyed, so code that goes on afterwards checks a QPointer first.
 * While the editor runs, a close is only noted and is carried out when the editor is done.
 */
#include "schedule/ScheduleDetailDlg.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "schedule/NewScheduleDlg.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by all detail windows; while it is empty, the editor is opened with exec().
ScheduleDetailDlg::EditorRunner editorRunner;

// The fixed width makes the values of all rows start in the same column.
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

// Makes one row of the form and hands its layout back through the last parameter. A height of 0
// leaves the row free to grow with its content.
QWidget* RowWidget(QWidget* parent, const char* name, int height, QHBoxLayout** layout)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    // With no selector, these colours also reach the widgets inside the row.
    row->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    if (height > 0)
        row->setFixedHeight(height);
    *layout = new QHBoxLayout(row);
    (*layout)->setContentsMargins(15, 0, 0, 0);
    return row;
}

// A weekday digit of a rule, Sunday written 0 or 7; anything else -1.
int WeekdayOf(QChar c)
{
    const int d = c.digitValue();
    return d == 0 ? 7 : d;
}

// For a rule part that is a whole number rather than one character of a run; "0" and "7" both give
// 7.
int WeekdayOf(const QString& text)
{
    const int d = text.toInt();
    return d == 0 ? 7 : d;
}

} // namespace

// Takes effect at the next click on Edit; an empty function brings exec() back.
void ScheduleDetailDlg::SetEditorRunner(const EditorRunner& runner)
{
    editorRunner = runner;
}

ScheduleDetailDlg::ScheduleDetailDlg(const qint64& team, const qint64& schedule, QWidget* parent)
    : QDialog(parent), team_(team), schedule_(schedule)
{
    // Has to come first, since everything below uses the widgets it creates. No data is requested
    // here; that waits for the first show.
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // These three widgets have no class of their own: eventFilter paints them and handles the
    // host's mouse events.
    topWidget_->installEventFilter(this);
    hostValueWidget_->installEventFilter(this);
    // Lets the host widget report moves with no button held, which the hand cursor and the name
    // highlight depend on.
    hostValueWidget_->setMouseTracking(true);
    attendeesValueWidget_->installEventFilter(this);
    defaultAvatar_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    morePeopleButton_->hide();
    morePeopleButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("ico_arrow_right.png")), true);
    connect(morePeopleButton_, &QSkinButton::clicked, this, [this] { OnMorePeopleClicked(); });
    // Both buttons stay hidden until a reply shows that the user created the schedule. PaintTitle
    // also goes by this visibility.
    editButton_->hide();
    deleteButton_->hide();
    connect(editButton_, &QPushButton::clicked, this, [this] { OnEditClicked(); });

    // The group owns the two actions and the dialog owns the group.
    auto* group = new QActionGroup(this);
    deleteCurrent_ = new QAction(tr("Delete current schedule"), group);
    deleteAfter_ = new QAction(tr("Delete after schedule"), group);
    // Both actions send dates, as for a repeating schedule; the last argument alone decides
    // whether the following occurrences go too.
    connect(deleteCurrent_, &QAction::triggered, this, [this] {
        AskAndDelete(tr("Are you sure you want to delete the current schedule?"), true, false);
    });
    connect(deleteAfter_, &QAction::triggered, this, [this] {
        AskAndDelete(tr("Are you sure you want to delete the current schedule and after schedule?"), true,
                     true);
    });
    deleteMenu_ = new QMenu(this);
    deleteMenu_->addAction(deleteCurrent_);
    deleteMenu_->addAction(deleteAfter_);
    SetMenuStyle(deleteMenu_);
    connect(deleteButton_, &QPushButton::clicked, this, [this] { OnDeleteClicked(); });
    connect(contentsValueWidget_, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { OpenUrl(url.toString()); });
    // Sends Escape through close(), and so through closeEvent, instead of QDialog's own reject(),
    // which would skip the check for a running editor.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    // Runs last so that the whole tree exists by then. BuildForm gives its sizes unscaled, while
    // code that runs later scales its own numbers with DpiScaled.
    ScaleWidgetTreeForDpi(this);
}

// Stacks the title bar and the rows for date, location, host, attendees and contents. Each
// RowWidget call points row at a new layout, so a row must be filled before the next one is made.
void ScheduleDetailDlg::BuildForm()
{
    setObjectName(QStringLiteral("ScheduleDetailDlg"));
    resize(480, 460);
    setWindowTitle(tr("Schedule"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(60);
    topWidget_->setStyleSheet(QStringLiteral("QWidget#topWidget_ { background-color: white; border-top: 1px "
                                             "solid lightgray; border-bottom: 1px solid lightgray; }"));
    topWidget_->setAttribute(Qt::WA_StyledBackground, true);
    auto* topLayout = new QHBoxLayout(topWidget_);
    topLayout->setSpacing(6);
    topLayout->setContentsMargins(15, 0, 15, 0);
    // The stretch pushes the buttons to the right and leaves the space before them to the painted
    // title.
    topLayout->addStretch(1);
    editButton_ = new QPushButton(tr("Edit"), topWidget_);
    editButton_->setObjectName(QStringLiteral("editButton_"));
    deleteButton_ = new QPushButton(tr("Delete"), topWidget_);
    deleteButton_->setObjectName(QStringLiteral("deleteButton_"));
    for (QPushButton* b : { editButton_, deleteButton_ }) {
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("border: none; color: gray;"));
        // Keeps Enter from pressing Edit or Delete, since push buttons in a dialog are
        // auto-default otherwise.
        b->setAutoDefault(false);
        topLayout->addWidget(b);
    }
    layout->addWidget(topWidget_);

    QHBoxLayout* row = nullptr;
    // No fixed height here: the row holds one line or two, depending on whether the repeat line is
    // shown.
    QWidget* date = RowWidget(this, "dateWidget_", 0, &row);
    auto* labelColumn = new QVBoxLayout();
    labelColumn->setSpacing(0);
    labelColumn->setContentsMargins(0, 5, 0, 0);
    QLabel* dateLabel = BoldLabel(date, "dateLabel_", tr("Date"));
    dateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelColumn->addWidget(dateLabel);
    row->addLayout(labelColumn);
    auto* dateValue = new QWidget(date);
    dateValue->setObjectName(QStringLiteral("dateValueWidget_"));
    auto* dateValueLayout = new QVBoxLayout(dateValue);
    dateValueLayout->setSpacing(0);
    dateValueLayout->setContentsMargins(0, 0, 0, 0);
    dateTimeLabel_ = new QLabel(dateValue);
    dateTimeLabel_->setObjectName(QStringLiteral("dateTimeLabel_"));
    dateTimeLabel_->setFixedHeight(20);
    repeatDateLabel_ = new QLabel(dateValue);
    repeatDateLabel_->setObjectName(QStringLiteral("repeatDateLabel_"));
    repeatDateLabel_->setFixedHeight(20);
    for (QLabel* l : { dateTimeLabel_, repeatDateLabel_ }) {
        // Keeps the label from reading its text as markup.
        l->setTextFormat(Qt::PlainText);
        dateValueLayout->addWidget(l);
    }
    row->addWidget(dateValue, 1);
    layout->addWidget(date);

    locationWidget_ = RowWidget(this, "locationWidget_", 35, &row);
    row->addWidget(BoldLabel(locationWidget_, "locationLabel_", tr("Location")));
    locationLabelValue_ = new QLabel(locationWidget_);
    locationLabelValue_->setObjectName(QStringLiteral("locationLabelValue_"));
    locationLabelValue_->setTextFormat(Qt::PlainText);
    row->addWidget(locationLabelValue_, 1);
    layout->addWidget(locationWidget_);

    QWidget* host = RowWidget(this, "hostWidget_", 35, &row);
    row->addWidget(BoldLabel(host, "hostLabel_", tr("Host")));
    // Stays empty: PaintHost draws the avatar and the name on it.
    hostValueWidget_ = new QWidget(host);
    hostValueWidget_->setObjectName(QStringLiteral("hostValueWidget_"));
    row->addWidget(hostValueWidget_, 1);
    layout->addWidget(host);

    QWidget* attendees = RowWidget(this, "attendeesWidget_", 35, &row);
    row->addWidget(BoldLabel(attendees, "attendeesLabel_", tr("Attendees")));
    attendeesValueWidget_ = new QWidget(attendees);
    attendeesValueWidget_->setObjectName(QStringLiteral("attendeesValueWidget_"));
    row->addWidget(attendeesValueWidget_, 1);
    morePeopleButton_ = new QSkinButton(attendees);
    morePeopleButton_->setObjectName(QStringLiteral("morePeopleButton_"));
    morePeopleButton_->setFixedSize(15, 15);
    morePeopleButton_->setCursor(Qt::PointingHandCursor);
    row->addWidget(morePeopleButton_);
    layout->addWidget(attendees);

    QWidget* contents = RowWidget(this, "contentsWidget_", 0, &row);
    QLabel* contentsLabel = BoldLabel(contents, "contentsLabel_", tr("Contents"));
    contentsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(contentsLabel);
    contentsValueWidget_ = new ContentsBrowser(contents);
    contentsValueWidget_->setObjectName(QStringLiteral("contentsValueWidget_"));
    contentsValueWidget_->setFrameShape(QFrame::NoFrame);
    row->addWidget(contentsValueWidget_, 1);
    // The only row with a stretch, so the contents take the height that is left.
    layout->addWidget(contents, 1);
}

// Only the first show loads. A window that was hidden and shown again keeps its data until Reload
// is called.
void ScheduleDetailDlg::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        reloadGate_.AskNow({ 0, 0 });
    }
    QDialog::showEvent(event);
}

void ScheduleDetailDlg::Reload()
{
    reloadGate_.Ask({ 0, 0 });
}

// The box may still be open when the window is destroyed, so OnScheduleReply holds a QPointer
// across this call.
void ScheduleDetailDlg::Message(const QString& text)
{
    MsgBox::Information(this, AppConfig::instance()->ApplicationName(), text);
}

// Called by reloadGate_, never directly. The result tells the gate whether a request went out;
// after a failed start no reply will come.
bool ScheduleDetailDlg::RequestSchedule()
{
    // Both lines are optional: the reply shows them again only if the schedule has something to
    // put there.
    repeatDateLabel_->hide();
    locationWidget_->hide();
    get_schedule_Arg arg;
    arg.scheduleSeq = schedule_;
    // Without a day the field is left unset, and the request names no occurrence.
    if (day_.isValid())
        arg.startDate = day_.toString(QStringLiteral("yyyyMMdd"));
    if (api_.get_schedule(arg, this, &ScheduleDetailDlg::OnScheduleReply))
        return true;
    Message(tr("unknown error."));
    return false;
}

// Receives the dialog as userData, since the callback is static. A result other than 0 shows a
// message and closes the window with entry_ untouched; 0 fills the form.
void ScheduleDetailDlg::OnScheduleReply(void* userData, get_schedule_Ret* ret)
{
    auto* self = static_cast<ScheduleDetailDlg*>(userData);
    // Comes before the error branch, which waits in a message box and returns early; the gate must
    // learn in either case that the request is over.
    self->reloadGate_.Done({ 0, 0 });
    if (ret->result != 0) {
        const QString text = ret->result == 403 ? tr("Can't confirm because not schedule attendee.")
            : ret->result == 404                ? tr("This is a deleted schedule.")
                                                : tr("unknown error.");
        QPointer<ScheduleDetailDlg> guard(self);
        self->Message(text);
        if (guard)
            guard->close();
        return;
    }
    self->entry_ = ret->schedule;
    const schedule_info& s = self->entry_;
    // Both values go into one arg() call, so a title that itself contains "%1" is not filled in a
    // second time.
    self->setWindowTitle(
        tr("Schedule")
        + QStringLiteral(": %0 [%1]").arg(s.title, TeamPool::instance()->GetTeamName(quint64(self->team_))));
    self->dateTimeLabel_->setText(ScheduleRangeText(s.start, s.end, s.allTime));
    if (s.repeatStatus >= 1 && s.repeatStatus <= 4)
        self->repeatDateLabel_->setText(RepeatText(s));
    self->repeatDateLabel_->setVisible(s.repeatStatus != 0);
    self->locationLabelValue_->setText(s.place);
    self->locationWidget_->setVisible(!s.place.isEmpty());
    // Plain text first, so markup in the description shows as typed. The links must come second,
    // because setPlainText replaces the whole document.
    self->contentsValueWidget_->setPlainText(s.description);
    LinkifyDocumentUrls(self->contentsValueWidget_->document());

    QVector<quint64> ids;
    for (qint64 id : s.attendees)
        ids.append(quint64(id));
    TeamPool::LoadContext context;
    context.receiver = self;
    // The users may arrive after the window is gone, so the callback captures the guard and not
    // self.
    const QPointer<ScheduleDetailDlg> guard(self);
    TeamPool::instance()->LoadUsers(quint64(self->team_), ids, context, [guard](TeamPool::LoadContext&) {
        if (!guard)
            return;
        // PaintAttendees takes the names from TeamPool, so it has to run again once they are
        // loaded.
        guard->attendeesValueWidget_->update();
        guard->morePeopleButton_->setVisible(!guard->entry_.attendees.isEmpty());
    });
    // Edit and Delete are offered to the creator only, and this is decided anew with each reply.
    const bool mine = Header()->MyUserId() == s.creatorSeq;
    self->editButton_->setVisible(mine);
    self->deleteButton_->setVisible(mine);
    Header()->RequestScheduleNews(self->team_);
    // Tells the header that this schedule has been read. This happens after each successful load,
    // reloads included.
    get_events_Ret::Event_Schedule read;
    read.EventType = EventType::ScheduleInformRead;
    read.team = self->team_;
    read.schedule = self->schedule_;
    Header()->OnEventSchedule(read);
    self->update();
}

// Puts a repeat rule into one line, chosen by repeatStatus: 1 daily, 2 weekly, 3 monthly, 4
// yearly. The meaning of repeatInfo changes with it, and another status gives an empty text.
QString ScheduleDetailDlg::RepeatText(const schedule_info& s)
{
    const QString end = WeekdayDateText(s.repeatEndDate.date());
    const QString endWord = tr("end date");
    switch (s.repeatStatus) {
    case 1:
        return QStringLiteral("%0, %1: %2").arg(tr("daily"), endWord, end);
    case 2: {
        QString days;
        // Each character is one weekday: "135" gives the names of days 1, 3 and 5, each followed
        // by a comma, and the last comma sets them off from the end date.
        for (const QChar c : s.repeatInfo)
            days += QStringLiteral("%0,").arg(WeekdayName(WeekdayOf(c)));
        return QStringLiteral("%0 %1 %2: %3").arg(tr("weekly"), days, endWord, end);
    }
    case 3:
        // For type 1 repeatInfo is the day of the month: "15" gives "15d". Otherwise it is a
        // weekday and repeatPeriod counts it: period 2 with "3" means the second weekday 3 of the
        // month.
        if (s.repeatType == 1)
            return QStringLiteral("%0 %1, %2: %3")
                .arg(tr("monthly"), tr("%0d").arg(s.repeatInfo), endWord, end);
        // A date pattern, so that a catalogue may say the week in words.
        return FillDatePattern(tr("%0 %1th %2, %3: %4"),
                               { tr("monthly"), QString::number(s.repeatPeriod),
                                 WeekdayName(WeekdayOf(s.repeatInfo)), endWord, end });
    case 4: {
        // A rule of one part shows what it has: the missing part stays empty.
        const QStringList parts = s.repeatInfo.split(QLatin1Char(','));
        // value() returns an empty string for a part that is not there, where at() would need a
        // check of the size.
        const QString first = parts.value(0);
        const QString second = parts.value(1);
        // Date patterns, so that a catalogue may name the month.
        if (s.repeatType == 5)
            return FillDatePattern(tr("%0 %1m %2d, %3: %4"), { tr("yearly"), first, second, endWord, end });
        // The second part is a weekday here: "3,2" with repeatPeriod 1 means the first weekday 2
        // of month 3. With type 5, "3,15" means day 15 of month 3.
        return FillDatePattern(tr("%0 %1m %2th %3, %4: %5"),
                               { tr("yearly"), first, QString::number(s.repeatPeriod),
                                 second.isEmpty() ? QString() : WeekdayName(WeekdayOf(second)), endWord,
                                 end });
    }
    default:
        return QString();
    }
}

void ScheduleDetailDlg::OnEditClicked()
{
    // The editor runs modally over this window; its success closes this
    // window through the header, which must wait until the editor is done.
    const QPointer<ScheduleDetailDlg> self(this);
    // The editor is a child of this window, so it goes when the window goes; the QPointer then
    // turns null.
    const QPointer<NewScheduleDlg> editor = new NewScheduleDlg(team_, this);
    editor->SetEditMode(1);
    editor->SetScheduleData(entry_);
    editor_ = editor;
    editing_ = true;
    // Cleared before each run, so that a close noted during an earlier edit cannot count for this
    // one.
    closeAfterEdit_ = false;
    if (editorRunner)
        editorRunner(editor);
    else
        editor->exec();
    // No member may be touched before this check, as the window can be destroyed while the editor
    // runs.
    if (!self)
        return;
    // Must be reset before the close() below, or closeEvent would just hide the window again.
    editing_ = false;
    // Also turns editor_ null, so Editor() reports no editor from here on.
    delete editor.data();
    if (!closeAfterEdit_)
        return;
    // The header may have shown this window again for the changed schedule.
    if (isVisible())
        Reload();
    else
        close();
}

void ScheduleDetailDlg::closeEvent(QCloseEvent* event)
{
    // Hiding is all that is done here. If the window is set to delete itself on close, an accepted
    // event would destroy it, and the editor with it, while OnEditClicked is still waiting.
    if (editing_) {
        closeAfterEdit_ = true;
        hide();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// A repeating schedule first needs a choice between one occurrence and the following ones too, so
// it gets the menu, whose actions lead to AskAndDelete. Any other schedule goes there directly.
void ScheduleDetailDlg::OnDeleteClicked()
{
    if (entry_.repeatStatus != 0) {
        // Starts the menu 180 scaled pixels left of the button's right edge, so that it opens
        // below the button and towards the inside of the window.
        const QPoint at = deleteButton_->mapToGlobal(
            QPoint(deleteButton_->rect().right() - DpiScaled(180), deleteButton_->rect().bottom()));
        deleteMenu_->popup(at);
        return;
    }
    AskAndDelete(tr("Are you sure you want to delete the schedule?"), false, false);
}

void ScheduleDetailDlg::AskAndDelete(const QString& question, bool repeating, bool withFollowing)
{
    const int answer = MsgBox::QuestionWithButtonTexts(this, AppConfig::instance()->ApplicationName(),
                                                       question, tr("Confirm"), tr("cancel"), false);
    // Any answer but Yes leaves the schedule as it is.
    if (answer == QMessageBox::Yes)
        DeleteSchedule(repeating, withFollowing);
}

// Sends one of three requests. A single schedule goes with changeType 0 and no dates, the current
// occurrence with changeType 0 and its start and end dates, and the occurrence with all after it
// with changeType 1.
void ScheduleDetailDlg::DeleteSchedule(bool repeating, bool withFollowing)
{
    const QString format = QStringLiteral("yyyyMMdd");
    delete_schedule_Arg arg;
    arg.scheduleSeq = schedule_;
    arg.changeType = 0;
    if (repeating) {
        arg.endDate = entry_.end.date().toString(format);
        if (withFollowing) {
            // Without an occurrence asked for, the loaded one is it: AFTER
            // without a start would leave the service to guess.
            const QDate from = day_.isValid() ? day_ : entry_.start.date();
            arg.startDate = from.toString(format);
            arg.changeType = 1;
        } else {
            // The current occurrence is the loaded one, so its own start is sent and day_ plays no
            // part.
            arg.startDate = entry_.start.date().toString(format);
        }
    }
    if (!api_.delete_schedule(arg, this, &ScheduleDetailDlg::OnDeleteReply))
        Message(tr("unknown error."));
}

void ScheduleDetailDlg::OnDeleteReply(void* userData, delete_schedule_Ret* ret)
{
    auto* self = static_cast<ScheduleDetailDlg*>(userData);
    // Needed on the success path, where the window may vanish during the message box and again
    // during the header's call.
    QPointer<ScheduleDetailDlg> guard(self);
    if (ret->result != 0) {
        // Said, not silent; the window keeps what it shows.
        self->Message(tr("unknown error."));
        return;
    }
    MsgBox::InformationWithIcon(self, AppConfig::instance()->ApplicationName(),
                                tr("Schedule has been deleted."), QMessageBox::Ok, QMessageBox::NoButton,
                                QPixmap());
    if (!guard)
        return;
    // A copy, because the header may destroy the window, and entry_ with it, while it handles the
    // deletion. The ids are set from the window's own, whatever the loaded record holds.
    schedule_info gone = guard->entry_;
    gone.teamSeq = guard->team_;
    gone.scheduleSeq = guard->schedule_;
    Header()->OnScheduleDeleted(gone);
    if (guard)
        guard->close();
}

// Returning true ends the event here, so the widget's own handler does not run. Host events not
// handled below return false and go on as usual.
bool ScheduleDetailDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == topWidget_ && event->type() == QEvent::Paint) {
        PaintTitle();
        return true;
    }
    if (watched == attendeesValueWidget_ && event->type() == QEvent::Paint) {
        PaintAttendees();
        return true;
    }
    if (watched != hostValueWidget_)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        PaintHost();
        return true;
    case QEvent::MouseMove: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        // Both rectangles come from the last PaintHost. Before the first paint they are empty and
        // contain no point.
        const bool over = avatarRect_.contains(pos) || hostNameRect_.contains(pos);
        hostValueWidget_->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Redraws the name at once, so that PaintHost can add or remove the highlight for the new
        // cursor position.
        hostValueWidget_->repaint(hostNameRect_);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        if (avatarRect_.contains(pos) || hostNameRect_.contains(pos))
            Header()->ShowProfile(this, team_, entry_.creatorSeq, 0);
        return true;
    }
    default:
        return false;
    }
}

void ScheduleDetailDlg::PaintTitle()
{
    QPainter painter(topWidget_);
    const QRect bar = topWidget_->rect();
    // The title ends 10 scaled pixels before the Edit button, or before the bar's edge while Edit
    // is hidden. At scale 1, with Edit starting at 390, it ends at 380.
    const int right = editButton_->isVisible() ? editButton_->geometry().left() - DpiScaled(10)
                                               : bar.right() - DpiScaled(10);
    const QRect text(QPoint(bar.left() + DpiScaled(10), bar.top()), QPoint(right, bar.bottom()));
    DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, entry_.title, 10, true, Qt::black, true,
                   false);
}

// Besides drawing, sets avatarRect_ and hostNameRect_, which eventFilter uses to find what the
// mouse is over. The host is the schedule's creator.
void ScheduleDetailDlg::PaintHost()
{
    QPainter painter(hostValueWidget_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int side = DpiScaled(31);
    avatarRect_ = QRect(0, 0, side, side);
    const user_info& host
        = TeamPool::instance()->GetUser(quint64(team_), quint64(entry_.creatorSeq), 0, this);
    QPixmap avatar;
    if (!host.profile_image.isEmpty())
        avatar = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(host.profile_image, 80));
    // The default picture stands in when the host has no image or the pool returns a null pixmap.
    DrawRoundPixmap(&painter, avatarRect_, avatar.isNull() ? defaultAvatar_ : avatar);
    const QRect nameArea(QPoint(avatarRect_.right() + DpiScaled(5), 0),
                         hostValueWidget_->rect().bottomRight());
    // The returned rectangle, not the whole nameArea, is what reacts to the mouse.
    hostNameRect_ = DrawTextInRect(&painter, nameArea, Qt::AlignLeft | Qt::AlignVCenter, host.name, 9, true,
                                   AccentColor, true, true);
    // The fill is drawn over the name and half transparent, so the text stays readable beneath it.
    if (hostNameRect_.contains(hostValueWidget_->mapFromGlobal(QCursor::pos())))
        painter.fillRect(hostNameRect_, QColor(128, 128, 128, 100));
}

// Turns null by itself: the view is deleted when it closes, and peopleView_ is a QPointer.
PeopleDetailView* ScheduleDetailDlg::PeopleView() const
{
    return peopleView_;
}

// The attendees in the people window, one at a time: a new click replaces it.
void ScheduleDetailDlg::OnMorePeopleClicked()
{
    if (peopleView_)
        peopleView_->close();
    auto* view = new PeopleDetailView(team_, this);
    view->setWindowTitle(
        QStringLiteral("%0 (%1)").arg(tr("Managers"), PeopleCountText(entry_.attendees.size())));
    // Frees the view on close; without this, closed views would pile up as children of this
    // window.
    view->setAttribute(Qt::WA_DeleteOnClose);
    QList<people_info> attendees;
    for (qint64 id : qAsConst(entry_.attendees))
        attendees.append(people_info { id, 0 });
    view->SetUserList(attendees, {}, false);
    view->SetCurrentTab(0);
    view->SetViewMode(false);
    peopleView_ = view;
    view->show();
}

// Asks TeamPool for the names at each paint and keeps none, so a repaint is enough to show users
// loaded since.
void ScheduleDetailDlg::PaintAttendees()
{
    QPainter painter(attendeesValueWidget_);
    QVector<quint64> ids;
    for (qint64 id : entry_.attendees)
        ids.append(quint64(id));
    const QString names = TeamPool::instance()->GetUserNames(quint64(team_), ids, 50);
    DrawTextInRect(&painter, attendeesValueWidget_->rect(), Qt::AlignLeft | Qt::AlignVCenter, names, 9, true,
                   Qt::black, true, false);
}

NewScheduleDlg* ScheduleDetailDlg::Editor() const
{
    return editor_.data();
}

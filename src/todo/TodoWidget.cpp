/*
 * Shows one to-do and lets the user edit or delete it. The first show and each Reload go through
 * reloadGate_, which calls RequestTodo; the reply reaches OnLoaded, which fills record_, the
 * labels and the browser and asks for a repaint. Title, status, managers and writer bar are drawn
 * by hand: eventFilter catches their paint events and calls the matching paint function, which
 * reads record_ or TeamPool. OnLoaded, OnEditAction, OnDeleteAction and OnDeleted hold a QPointer
 * to the window, since it can be destroyed while a message or the editor is open.
 */
#include "todo/TodoWidget.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/TodoChangeLogWidget.h"
#include "todo/TodoState.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/DialogPositioner.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One rectangle for all windows of this class: closeEvent writes it and each window's positioner
// gets its address. Being a function's static, it outlives every window that points at it.
QRect& sharedRect()
{
    static QRect rect;
    return rect;
}

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedWidth(80);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Makes one row of the form and returns its layout through the last parameter, so BuildForm's
// single variable always stands for the row made last. A height of 0 leaves the row free to grow,
// which the description needs.
QWidget* fieldRow(QWidget* parent, const char* name, int height, QHBoxLayout** layout)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    if (height > 0)
        row->setFixedHeight(height);
    *layout = new QHBoxLayout(row);
    (*layout)->setContentsMargins(15, 0, 15, 0);
    return row;
}

} // namespace

TodoWidget::TodoWidget(const qint64& team, const qint64& todo, QWidget* parent)
    : QDialog(parent), team_(team), todo_(todo)
{
    // The widgets have to exist before the filters, shortcuts and connections below can be
    // attached to them.
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    defaultAvatar_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    titleWidget_->installEventFilter(this);
    topWidget_->installEventFilter(this);
    // Without tracking, move events come only while a button is held, and the hand cursor and the
    // shading of the name would not follow the pointer.
    topWidget_->setMouseTracking(true);
    statusLabel_->installEventFilter(this);
    managerWidget_->installEventFilter(this);

    editButton_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_E));
    editButton_->setToolTip(QStringLiteral("%1 (%2)").arg(
        editButton_->text(), editButton_->shortcut().toString(QKeySequence::NativeText)));
    connect(editButton_, &QPushButton::clicked, this, &TodoWidget::OnEditAction);
    deleteButton_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_D));
    deleteButton_->setToolTip(QStringLiteral("%1 (%2)").arg(
        deleteButton_->text(), deleteButton_->shortcut().toString(QKeySequence::NativeText)));
    // Stays hidden until OnLoaded finds that the user wrote the to-do.
    deleteButton_->hide();
    connect(deleteButton_, &QPushButton::clicked, this, &TodoWidget::OnDeleteAction);
    morePeopleButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_more_gray.png")), true);
    connect(morePeopleButton_, &QPushButton::clicked, this, &TodoWidget::ShowPeople);
    // With both kinds of opening off, a click on a link only emits anchorClicked, and
    // OnAnchorClicked alone decides what is opened.
    contentsBrowser_->setOpenLinks(false);
    contentsBrowser_->setOpenExternalLinks(false);
    connect(contentsBrowser_, &QTextBrowser::anchorClicked, this, &TodoWidget::OnAnchorClicked);
    // The browser grows with its text so that the outer scroll area does the scrolling. It never
    // shrinks here: a text of 300 pixels in a browser of 200 sets 300, and a later text of 120
    // leaves it at 300.
    connect(contentsBrowser_, &QTextEdit::textChanged, this, [this] {
        const int height = qRound(contentsBrowser_->document()->size().height());
        if (height > contentsBrowser_->height())
            contentsBrowser_->setFixedHeight(height);
    });
    connect(historyButton_, &QPushButton::clicked, this, &TodoWidget::ShowHistory);
    // Escape goes through close(), so closeEvent runs and records the geometry; the dialog's own
    // handling of the key would end in reject(), which sends no close event.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    setWindowTitle(tr("To-do")
                   + QStringLiteral(" [%1]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));
    positioner_ = new DialogPositioner(this, &sharedRect());
    // Comes last, once the whole tree is built, because BuildForm gives its sizes in unscaled
    // pixels.
    ScaleWidgetTreeForDpi(this);
}

TodoWidget::~TodoWidget()
{
    // Pending requests carry this window as a bare pointer, which OnLoaded and OnDeleted use
    // without a test, so they are cancelled before it goes.
    api_.CancelAllRequests();
    // The history window stands alone: it closes once this window is gone,
    // asking about an unsent comment from the event loop. The editor is this
    // window's own and goes with it.
    if (historyWidget_)
        QMetaObject::invokeMethod(historyWidget_.data(), &QWidget::close, Qt::QueuedConnection);
    if (editor_)
        DraftGuard::CloseWithoutAsking(editor_);
}

QRect TodoWidget::SharedRect()
{
    return sharedRect();
}

void TodoWidget::SetSharedRect(const QRect& rect)
{
    sharedRect() = rect;
}

// Null when no editor is open, because the QPointer clears itself as the editor is destroyed;
// HistoryWindow and PeopleWindow work the same way.
AddNewTodoDlg* TodoWidget::Editor() const
{
    return editor_.data();
}

TodoChangeLogWidget* TodoWidget::HistoryWindow() const
{
    return historyWidget_.data();
}

PeopleDetailView* TodoWidget::PeopleWindow() const
{
    return peopleView_.data();
}

// Builds three bands: the writer bar on top, the scrolling rows in the middle, which take all
// spare height, and the history button at the bottom. It sets the member pointers that the
// constructor relies on and connects nothing itself.
void TodoWidget::BuildForm()
{
    setObjectName(QStringLiteral("TodoWidget"));
    resize(480, 490);
    setMinimumSize(480, 490);
    setStyleSheet(QStringLiteral("QWidget#TodoWidget { background-color: white; }"));
    SetSkinTextColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vboxLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(60);
    topWidget_->setStyleSheet(
        QStringLiteral("QWidget#topWidget_\n{\n\tborder-top: 1px solid lightgray;\n\tborder-bottom: "
                       "1px solid lightgray;\n\tbackground-color: white;\n}"));
    auto* top = new QHBoxLayout(topWidget_);
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setContentsMargins(0, 0, 15, 0);
    top->addStretch(1);
    editButton_ = new QPushButton(tr("Edit"), topWidget_);
    editButton_->setObjectName(QStringLiteral("editButton_"));
    deleteButton_ = new QPushButton(tr("Delete"), topWidget_);
    deleteButton_->setObjectName(QStringLiteral("deleteButton_"));
    for (QPushButton* b : { editButton_, deleteButton_ }) {
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("border: none; color: gray;"));
        // Otherwise the dialog could press one of these buttons when the user hits Enter.
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    layout->addWidget(topWidget_);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea_"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The inner widget follows the width of the area, so with the horizontal bar off the rows are
    // laid out to fit the window.
    scrollArea_->setWidgetResizable(true);
    auto* inner = new QWidget(scrollArea_);
    inner->setObjectName(QStringLiteral("scrollWidget_"));
    inner->setStyleSheet(QStringLiteral("QWidget#scrollWidget_ { background-color: white; }"));
    auto* rows = new QVBoxLayout(inner);
    rows->setObjectName(QStringLiteral("verticalLayout_2"));
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    titleWidget_ = new QWidget(inner);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(50);
    titleWidget_->setStyleSheet(QStringLiteral("border-bottom: 1px solid lightgray;"));
    rows->addWidget(titleWidget_);

    QHBoxLayout* h = nullptr;
    QWidget* state = fieldRow(inner, "titleWidget2_", 35, &h);
    h->addWidget(boldLabel(state, "label", tr("Status")));
    statusLabel_ = new QLabel(state);
    statusLabel_->setObjectName(QStringLiteral("statusLabel_"));
    statusLabel_->setFixedHeight(20);
    statusLabel_->setStyleSheet(QStringLiteral("border: none; padding: 0px 5px 0px 5px;"));
    h->addWidget(statusLabel_);
    h->addStretch(1);
    rows->addWidget(state);

    QWidget* deadline = fieldRow(inner, "titleWidget3_", 35, &h);
    h->addWidget(boldLabel(deadline, "label_2", tr("Deadline")));
    dateLabel_ = new QLabel(deadline);
    dateLabel_->setObjectName(QStringLiteral("dateLabel_"));
    dateLabel_->setTextFormat(Qt::PlainText);
    h->addWidget(dateLabel_);
    h->addStretch(1);
    rows->addWidget(deadline);

    QWidget* managers = fieldRow(inner, "titleWidget4_", 35, &h);
    h->addWidget(boldLabel(managers, "label_3", tr("Manager")));
    managerWidget_ = new QWidget(managers);
    managerWidget_->setObjectName(QStringLiteral("managerWidget_"));
    morePeopleButton_ = new QSkinButton(managers);
    morePeopleButton_->setObjectName(QStringLiteral("morePeopleButton_"));
    morePeopleButton_->setFixedSize(15, 15);
    morePeopleButton_->setCursor(Qt::PointingHandCursor);
    h->addWidget(managerWidget_, 1);
    h->addWidget(morePeopleButton_);
    rows->addWidget(managers);

    QWidget* description = fieldRow(inner, "titleWidget5_", 0, &h);
    description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    h->setContentsMargins(15, 5, 10, 0);
    QLabel* descriptionLabel = boldLabel(description, "label_5", tr("Description"));
    descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    h->addWidget(descriptionLabel, 0, Qt::AlignTop);
    contentsBrowser_ = new ContentsBrowser(description);
    contentsBrowser_->setObjectName(QStringLiteral("contentsBrowser_"));
    contentsBrowser_->setFrameShape(QFrame::NoFrame);
    h->addWidget(contentsBrowser_, 1, Qt::AlignTop);
    rows->addWidget(description, 1);
    scrollArea_->setWidget(inner);
    layout->addWidget(scrollArea_, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget_"));
    bottom->setStyleSheet(QStringLiteral("QWidget#bottomWidget_\n{\n\tborder-top: 1px solid lightgray;\n}"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addStretch(1);
    // The doubled ampersand shows as a single one; alone it would turn the next character into a
    // mnemonic.
    historyButton_ = new QPushButton(tr("History && Comment"), bottom);
    historyButton_->setObjectName(QStringLiteral("historyButton_"));
    historyButton_->setFixedSize(160, 30);
    historyButton_->setCursor(Qt::PointingHandCursor);
    historyButton_->setStyleSheet(QStringLiteral("border: 1px solid lightgray;"));
    historyButton_->setAutoDefault(false);
    bottomLayout->addWidget(historyButton_);
    layout->addWidget(bottom);
}

QString TodoWidget::StateName(int state)
{
    return TodoStateName(state);
}

void TodoWidget::Message(const QString& text)
{
    MsgBox::Information(this, AppConfig::instance()->ApplicationName(), text);
}

void TodoWidget::showEvent(QShowEvent* event)
{
    // Show events come again, for instance when a minimised window is restored, but placing the
    // window and the first request belong to the first one only.
    if (firstShow_) {
        firstShow_ = false;
        SetScrollBarStyle(scrollArea_);
        positioner_->Position(QByteArray());
        deleteButton_->hide();
        reloadGate_.AskNow({ 0, 0 });
    }
    QDialog::showEvent(event);
}

// Meant to be called by reloadGate_ and not directly, as the gate keeps the requests one at a
// time; what get_todo returns goes back to the gate.
bool TodoWidget::RequestTodo()
{
    get_todo_Arg arg;
    arg.todoSeq = todo_;
    return api_.get_todo(arg, this, &TodoWidget::OnLoaded);
}

// Delete disappears until the new reply confirms the writer again. The key is the same at every
// call because the window asks for one thing only.
void TodoWidget::Reload()
{
    deleteButton_->hide();
    reloadGate_.Ask({ 0, 0 });
}

void TodoWidget::OnLoaded(void* userData, get_todo_Ret* reply)
{
    auto* self = static_cast<TodoWidget*>(userData);
    // Reported before the result is looked at, since several branches below return early and the
    // gate would otherwise still count this request as running.
    self->reloadGate_.Done({ 0, 0 });
    if (reply->result == 401 || reply->result == 403) {
        // The window may be destroyed while the message is open, so it is closed only if it is
        // still there.
        QPointer<TodoWidget> guard(self);
        self->Message(tr("Cannot confirm it you have not been in charge of the to-do."));
        if (guard)
            guard->close();
        return;
    }
    if (reply->result == 404) {
        QPointer<TodoWidget> guard(self);
        self->Message(tr("It is a to-do that has been deleted."));
        if (guard)
            guard->close();
        return;
    }
    // On other failures the last record stays on show, and Delete stays hidden.
    if (reply->result != 0)
        return;
    // Copied into the window, because the paint functions, the editor and the people window read
    // it long after this reply.
    self->record_ = reply->todo;
    const todo_info& t = self->record_;
    self->statusLabel_->setText(StateName(t.todoType));
    self->dateLabel_->setText(DateTimeText(t.deadline));
    // The description is the writer's text: plain, its addresses made links.
    self->contentsBrowser_->setPlainText(t.describe);
    LinkifyDocumentUrls(self->contentsBrowser_->document());
    if (Header()->IsMyUserId(t.userSeq))
        self->deleteButton_->show();
    QVector<quint64> people;
    for (qint64 id : t.assignUsers)
        people << quint64(id);
    QPointer<TodoWidget> guard(self);
    TeamPool::LoadContext context;
    context.receiver = self;
    // The users may arrive after the window has gone, so the callback holds the guard and not
    // self. Only once they are loaded does it ask for fresh to-do news and report this to-do as
    // read.
    TeamPool::instance()->LoadUsers(quint64(self->team_), people, context, [guard](TeamPool::LoadContext&) {
        if (!guard)
            return;
        HeaderLink* header = Header();
        header->RequestTodoNews(guard->team_);
        get_events_Ret::Event_Todo read;
        read.EventType = EventType::TodoInformRead;
        read.team = guard->team_;
        read.todo = guard->todo_;
        header->OnTodoEvent(read);
        // OnTodoEvent hands over to code outside this class, which may have closed the window, so
        // the guard is tested a second time.
        if (guard) {
            guard->update();
            guard->managerWidget_->update();
            guard->statusLabel_->update();
        }
    });
    // Repaints at once with the names already known; the callback above repaints again when the
    // users are loaded.
    self->update();
    self->titleWidget_->update();
    self->managerWidget_->update();
    self->statusLabel_->update();
    Header()->RemoveTodoRemind(self->team_, self->todo_);
}

// Bringing the window to the front counts as having seen the to-do, so its reminder goes, just as
// after a load.
bool TodoWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Header()->RemoveTodoRemind(team_, todo_);
    return QDialog::event(event);
}

void TodoWidget::OnAnchorClicked(const QUrl& url)
{
    // Only web and mail addresses leave the window; nothing of a link runs here.
    const QString scheme = url.scheme().toLower();
    // A "file" address, for example, matches none of the three, so clicking it does nothing.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto"))
        OpenUrl(url.toString());
}

// Like the other paint functions, this must run only from eventFilter during the paint event of
// the widget it draws on; Qt allows a painter on a widget at no other time.
void TodoWidget::PaintTitle()
{
    QPainter painter(titleWidget_);
    const QRect area = titleWidget_->rect().adjusted(DpiScaled(10), 0, -DpiScaled(10), 0);
    DrawTextInRect(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, record_.title, 10, true, Qt::black, true,
                   false);
}

void TodoWidget::PaintStatus()
{
    const QColor colour = TodoStateColor(record_.todoType);
    // A state without a colour has an empty name too, so nothing is lost by drawing nothing.
    if (!colour.isValid())
        return;
    QPainter painter(statusLabel_);
    // The text is read back from the label, which still holds it for its size and for
    // StatusLabel(), though the label never paints it itself.
    DrawTextInRect(&painter, statusLabel_->rect(), Qt::AlignLeft | Qt::AlignVCenter, statusLabel_->text(), 9,
                   true, colour, false, false);
}

void TodoWidget::PaintManagers()
{
    QPainter painter(managerWidget_);
    QVector<quint64> ids;
    for (qint64 id : record_.assignUsers)
        ids << quint64(id);
    // The names are looked up at each paint, so an update() after the users have loaded is enough
    // to show them.
    DrawTextInRect(&painter, managerWidget_->rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   TeamPool::instance()->GetUserNames(quint64(team_), ids, 50), 9, true, Qt::black, true,
                   false);
}

// Lays the bar out from left to right and stores avatarRect_ and nameRect_, which eventFilter uses
// to tell what the mouse is on; until the first paint both are empty and nothing can be hit.
// Unscaled, the picture covers x 10 to 49, so the name starts at 49 + 15 = 64.
void TodoWidget::PaintWriterBar()
{
    QPainter painter(topWidget_);
    const QRect bar = topWidget_->rect();
    avatarRect_ = QRect(bar.left() + DpiScaled(10), bar.top() + DpiScaled(10), DpiScaled(40), DpiScaled(40));
    const user_info& writer
        = TeamPool::instance()->GetUser(quint64(team_), quint64(record_.userSeq), 0, topWidget_);
    QPixmap avatar;
    if (!writer.profile_image.isEmpty())
        avatar = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(writer.profile_image, 80), true);
    // The default picture stands in while the writer has no image or the pool returns a null
    // pixmap.
    DrawRoundPixmap(&painter, avatarRect_, avatar.isNull() ? defaultAvatar_ : avatar);
    const QRect names(QPoint(avatarRect_.right() + DpiScaled(15), bar.top() + DpiScaled(10)),
                      QPoint(bar.right(), avatarRect_.bottom()));
    const QFont bold = AppFont(&painter).SetPointSize(9, true).SetBold(true).ToFont();
    nameRect_ = TextBoundingRect(bold, names, Qt::AlignLeft | Qt::AlignTop, writer.name);
    DrawTextInRectWithFont(&painter, nameRect_, Qt::AlignLeft | Qt::AlignTop, writer.name, bold,
                           painter.pen().color(), false, false);
    // The shading depends on where the pointer is at paint time, so the move handler only has to
    // repaint nameRect_. It is half transparent and drawn after the name, which stays readable.
    if (nameRect_.contains(topWidget_->mapFromGlobal(QCursor::pos())))
        painter.fillRect(nameRect_, QColor(128, 128, 128, 100));
    const QString department = writer.department_index == 0
        ? QStringLiteral(" ")
        : TeamPool::instance()->GetDepartmentName(quint64(team_), quint64(writer.department_index));
    const QRect departmentRect(QPoint(nameRect_.right() + DpiScaled(5), nameRect_.top() + DpiScaled(2)),
                               names.bottomRight());
    DrawTextInRect(&painter, departmentRect, Qt::AlignLeft | Qt::AlignTop, department, 8, false,
                   QColor(100, 100, 100), false, false);
    const QRect age(QPoint(nameRect_.left(), nameRect_.bottom() + DpiScaled(10)),
                    QPoint(bar.right() - DpiScaled(40), bar.bottom()));
    // A creation time of 0 counts as unknown and gives an empty text instead of an age.
    DrawTextInRect(&painter, age, Qt::AlignLeft | Qt::AlignTop,
                   record_.created != 0 ? RelativeTimeText(record_.created) : QString(), 8, false,
                   QColor(165, 165, 165), true, false);
    painter.setPen(Qt::lightGray);
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
}

// Paint events of the four watched widgets are answered here and end with true, so the widgets do
// not paint over the result. Mouse moves and releases matter on the writer bar only; other events
// go to the base class.
bool TodoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (watched == titleWidget_)
            PaintTitle();
        else if (watched == statusLabel_)
            PaintStatus();
        else if (watched == managerWidget_)
            PaintManagers();
        else if (watched == topWidget_)
            PaintWriterBar();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    if (watched == topWidget_) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            const bool over = avatarRect_.contains(pos) || nameRect_.contains(pos);
            topWidget_->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
            topWidget_->update(nameRect_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            // Tests the same two rectangles as the move handler, so the profile opens exactly
            // where the hand cursor shows.
            if (avatarRect_.contains(pos) || nameRect_.contains(pos))
                Header()->ShowProfile(this, team_, record_.userSeq, 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TodoWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    update();
    managerWidget_->update();
}

void TodoWidget::closeEvent(QCloseEvent* event)
{
    sharedRect() = geometry();
    QDialog::closeEvent(event);
}

void TodoWidget::ShowPeople()
{
    // One people window at a time: the earlier one is closed and a new one built, so that the list
    // comes from the current record_.
    if (peopleView_)
        peopleView_->close();
    auto* view = new PeopleDetailView(team_, this);
    view->setWindowTitle(
        QStringLiteral("%0 (%1)").arg(tr("Managers"), PeopleCountText(record_.assignUsers.size())));
    view->setAttribute(Qt::WA_DeleteOnClose);
    QList<people_info> managers;
    for (qint64 id : qAsConst(record_.assignUsers))
        managers.append(people_info { id, 0 });
    view->SetUserList(managers, {}, false);
    view->SetCurrentTab(0);
    view->SetViewMode(false);
    peopleView_ = view;
    view->show();
}

void TodoWidget::ShowHistory()
{
    if (!historyWidget_) {
        // Created without a parent, which is why the destructor has to close it. The QPointer
        // clears when the user closes it, and the next call then makes a new one.
        historyWidget_ = new TodoChangeLogWidget(team_, todo_, nullptr);
        historyWidget_->setAttribute(Qt::WA_DeleteOnClose);
        // A window of its own, on this window's screen rather than where the
        // window manager puts a new one.
        PlaceOverParent(historyWidget_, window());
        historyWidget_->show();
    }
    // Raising alone does not restore a minimised window.
    if (historyWidget_->isMinimized())
        historyWidget_->showNormal();
    historyWidget_->raise();
    historyWidget_->activateWindow();
}

void TodoWidget::OnEditAction()
{
    // Edit can be asked for again through OnEditAction while an editor is open; the second call is
    // ignored.
    if (editor_)
        return;
    auto* editor = new AddNewTodoDlg(team_, this);
    editor->SetTodo(record_);
    editor->SetMode(1);
    // exec() deletes such a dialog itself when its loop ends, which clears editor_ and lets the
    // next Edit open a new one.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor_ = editor;
    QPointer<TodoWidget> guard(this);
    // Set around the whole loop, so that OnTodoRemoved does not close this window while exec() is
    // still on the stack.
    editing_ = true;
    editor->exec();
    // The loop may end because this window's to-do went away: the window
    // closes now that nothing runs inside it any more.
    if (!guard)
        return;
    editing_ = false;
    if (closePending_)
        close();
}

void TodoWidget::OnDeleteAction()
{
    // Only the writer's window offers it (Ctrl+D included).
    if (deleteButton_->isHidden())
        return;
    QPointer<TodoWidget> guard(this);
    const int answer = MsgBox::Question(this, AppConfig::instance()->ApplicationName(),
                                        tr("Are you sure you want to delete a to-do?"),
                                        QMessageBox::Yes | QMessageBox::No);
    if (!guard || answer != QMessageBox::Yes)
        return;
    delete_todo_Arg arg;
    arg.todoSeq = todo_;
    api_.delete_todo(arg, this, &TodoWidget::OnDeleted);
}

void TodoWidget::OnDeleted(void* userData, delete_todo_Ret* record)
{
    auto* self = static_cast<TodoWidget*>(userData);
    if (record->result != 0) {
        self->Message(tr("unknown error."));
        return;
    }
    QPointer<TodoWidget> guard(self);
    self->Message(tr("To-do has been deleted."));
    if (!guard)
        return;
    get_events_Ret::Event_Todo removed;
    removed.EventType = EventType::TodoRemove;
    removed.team = guard->team_;
    // Taken from the request that was answered, so the event names the to-do that was really
    // deleted.
    removed.todo = record->arg.todoSeq;
    Header()->OnTodoEvent(removed);
}

void TodoWidget::OnTodoRemoved()
{
    if (editor_) {
        editor_->close();
        Message(tr("Cannot confirm it you have not been in charge of the to-do."));
    }
    if (editing_) {
        // Removal during an edit takes two steps: the window is only marked here, then exec()
        // returns in OnEditAction, which clears editing_ and closes it.
        closePending_ = true;
        return;
    }
    close();
}

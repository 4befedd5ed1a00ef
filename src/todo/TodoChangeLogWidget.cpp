/*
 * Shows one to-do's change log in pages and posts new comments to it. The first show calls Load
 * for the first page; reaching the top of the list calls LoadMore, which asks from the oldest row
 * shown. Replies come to static functions that get the widget back from userData, sort the entries
 * and hand them to the list. end_ stops further paging, and a posted comment resets it, empties
 * the list and loads afresh. The replies use the raw widget pointer, so the destructor cancels
 * what is still pending.
 */
#include "todo/TodoChangeLogWidget.h"

#include "api/records/todo_records.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "org/TeamPool.h"
#include "todo/ChangeLogListWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used by both the first page and the older ones.
constexpr int kPageSize = 20;

// Oldest first, whatever order the service sent.
QVector<todo_changelog_info> ascending(QVector<todo_changelog_info> entries)
{
    // The argument is a copy, so the reply's own list keeps its order. Entries with equal sequence
    // numbers stay in the order they arrived.
    std::stable_sort(entries.begin(), entries.end(), [](const todo_changelog_info& a, const todo_changelog_info& b) {
        return a.changeLogSeq < b.changeLogSeq;
    });
    return entries;
}

} // namespace

// Builds the list above a fixed input bar, then wires the shortcuts, the draft guard and paging.
// No request is sent here; that waits for the first show.
TodoChangeLogWidget::TodoChangeLogWidget(const qint64& team, const qint64& todo, QWidget* parent)
    : QWidget(parent), team_(team), todo_(todo)
{
    setObjectName(QStringLiteral("TodoChangeLogWidget"));
    resize(700, 550);
    setMinimumSize(500, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    listWidget_ = new ChangeLogListWidget(this);
    listWidget_->setObjectName(QStringLiteral("listWidget_"));
    listWidget_->setStyleSheet(QStringLiteral("#listWidget_\n{\n\tborder-top: 1px solid lightgray;\n}"));
    listWidget_->setFrameShape(QFrame::NoFrame);
    listWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(listWidget_, 1);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget_"));
    bottom->setFixedHeight(80);
    bottom->setStyleSheet(
        QStringLiteral("QWidget#bottomWidget_\n{\n\tborder-top: 1px solid lightgray;\n\tbackground-color: white;\n}"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout"));
    inputEdit_ = new ContentsEdit(bottom);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setStyleSheet(QStringLiteral("#inputEdit_\n{\n\tborder: 1px solid lightgray;\n}"));
    inputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes on to Register, as in the other editors' plain fields.
    inputEdit_->setTabChangesFocus(true);
    registerButton_ = new QSkinButton(tr("Register"), bottom);
    registerButton_->setObjectName(QStringLiteral("registerButton_"));
    registerButton_->setFixedSize(80, 60);
    registerButton_->setCursor(Qt::PointingHandCursor);
    bottomLayout->addWidget(inputEdit_, 1);
    bottomLayout->addWidget(registerButton_);
    layout->addWidget(bottom);

    listWidget_->SetTeam(team_);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    // An unsent comment is asked about before the window goes.
    auto* guard = new DraftGuard(this, [this] { return QStringList { inputEdit_->toPlainText() }; });
    // The lambdas read the members when they are called, not now, so inputEdit_ has to live as
    // long as the guard may ask.
    guard->SetKeptFields(
        QStringLiteral("todo comment"),
        [this] {
            return QJsonObject { { QStringLiteral("team"), double(team_) },
                                 { QStringLiteral("todo"), double(todo_) } };
        },
        [this] { return QList<QWidget*> { inputEdit_ }; });

    inputEdit_->setPlaceholderText(tr("Input comments about todo.(less 100 words)"));
    inputEdit_->maxLength = 100;
    // The button follows the raw text, while Register tests the trimmed text.
    connect(inputEdit_, &QTextEdit::textChanged, this,
            [this] { registerButton_->setEnabled(!inputEdit_->toPlainText().isEmpty()); });
    auto* save = new QAction(this);
    save->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_S));
    // The shortcut calls Register directly and does not pass through the button's enabled state,
    // so Register has to check for blank text itself.
    connect(save, &QAction::triggered, this, &TodoChangeLogWidget::Register);
    addAction(save);
    // Puts the shortcut behind the caption in the platform's spelling, for example "Register
    // (Ctrl+S)".
    registerButton_->setToolTip(QStringLiteral("%1 (%2)").arg(registerButton_->text(),
                                                              save->shortcut().toString(QKeySequence::NativeText)));
    // Focus given to the button goes to the input instead, so typing can go on after a click.
    registerButton_->setFocusProxy(inputEdit_);
    registerButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_okay.png")), false);
    registerButton_->textColor = Qt::white;
    registerButton_->SetFontBold(true);
    registerButton_->SetFontPointSize(10);
    // The field starts empty and textChanged has not fired yet, so the initial state is set by
    // hand.
    registerButton_->setEnabled(false);
    connect(registerButton_, &QPushButton::clicked, this, &TodoChangeLogWidget::Register);
    // Once end_ is set, scrolling to the top sends nothing more until a registered comment clears
    // it.
    connect(listWidget_, &ScrollListWidget::sig_scrollTop, this, [this] {
        if (!end_)
            LoadMore();
    });
    setWindowTitle(tr("History & Comment")
                   + QStringLiteral(" [%1]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));
}

TodoChangeLogWidget::~TodoChangeLogWidget()
{
    // Every request carries this object as a raw pointer, so none may be answered after it is
    // gone.
    api_.CancelAllRequests();
}

void TodoChangeLogWidget::showEvent(QShowEvent* event)
{
    // Only the first show loads and takes the focus; hiding and showing the window again keeps the
    // rows and the scroll position.
    if (firstShow_) {
        firstShow_ = false;
        SetScrollBarStyle(inputEdit_);
        Load();
        // What is typed at once is a new comment.
        inputEdit_->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

// Asks for the first page, without a start id. OnLoaded only adds rows, so a caller who wants a
// fresh list clears it first, as OnRegistered does.
void TodoChangeLogWidget::Load()
{
    get_todo_changelog_Arg arg;
    arg.todoSeq = todo_;
    arg.count = kPageSize;
    arg.way = 0;
    api_.get_todo_changelog(arg, this, &TodoChangeLogWidget::OnLoaded);
}

void TodoChangeLogWidget::OnLoaded(void* userData, get_todo_changelog_Ret* record)
{
    auto* self = static_cast<TodoChangeLogWidget*>(userData);
    if (record->result != 0)
        return;
    ChangeLogListWidget* list = self->listWidget_;
    // Sorting first makes the test below work on an empty list: a reply of 5, 3, 4 becomes 3, 4,
    // 5, so 3 starts the list and 4 and 5 pass as greater than the first id.
    for (const todo_changelog_info& e : ascending(record->changeLogList)) {
        if (list->count() == 0 || e.changeLogSeq > list->FirstEntryId())
            list->AppendEntry(e);
    }
    // The layout is forced between the two scrolls, so the second one works with the range that
    // includes the new rows.
    list->scrollToBottom();
    list->doItemsLayout();
    list->scrollToBottom();
}

void TodoChangeLogWidget::LoadMore()
{
    // The top can be reached again while a page is on its way; one request at a time keeps the
    // same start id from being sent twice. A comment being posted also holds paging back.
    if (api_.PendingRequestCount() > 0)
        return;
    get_todo_changelog_Arg arg;
    arg.todoSeq = todo_;
    arg.count = kPageSize;
    // The oldest row shown is the starting point. With no row the id is 0 and the request takes
    // the same form as the one in Load.
    arg.start = listWidget_->FirstEntryId();
    arg.way = arg.start != 0 ? 1 : 0;
    api_.get_todo_changelog(arg, this, &TodoChangeLogWidget::OnMoreLoaded);
}

void TodoChangeLogWidget::OnMoreLoaded(void* userData, get_todo_changelog_Ret* record)
{
    auto* self = static_cast<TodoChangeLogWidget*>(userData);
    if (record->result != 0)
        return;
    ChangeLogListWidget* list = self->listWidget_;
    // An empty page means there is nothing further, so paging stops here.
    if (record->changeLogList.isEmpty()) {
        self->end_ = true;
        list->doItemsLayout();
        return;
    }
    // Entries older than the first row go above it, newer ones (a service
    // that answers forward) at the end; rows already shown are skipped.
    QVector<todo_changelog_info> older;
    // Taken before the loop, because appending to an empty list changes what FirstEntryId returns.
    const qint64 first = list->FirstEntryId();
    for (const todo_changelog_info& e : ascending(record->changeLogList)) {
        if (list->FindRow(e.changeLogSeq))
            continue;
        // Prepending turns the ascending order round: with 50 as the first row, 47, 48, 49 are
        // collected as 49, 48, 47, nearest to the shown rows first. InsertOlderEntries is given
        // them in that order.
        if (first != 0 && e.changeLogSeq < first)
            older.prepend(e);
        else
            list->AppendEntry(e);
    }
    // The second condition matters when the list was empty: the entries were then appended, the
    // first id moved away from 0, and older pages may still exist.
    if (older.isEmpty() && list->FirstEntryId() == first) {
        // Nothing older came: the top is reached.
        self->end_ = true;
    }
    list->InsertOlderEntries(older);
}

void TodoChangeLogWidget::Register()
{
    const QString text = inputEdit_->toPlainText();
    // Text of blanks alone is not sent. Other text goes out as typed, with its outer spaces.
    if (text.trimmed().isEmpty())
        return;
    post_todo_changelog_Arg arg;
    arg.todoSeq = todo_;
    arg.detail = text;
    api_.post_todo_changelog(arg, this, &TodoChangeLogWidget::OnRegistered);
}

void TodoChangeLogWidget::OnRegistered(void* userData, post_todo_changelog_Ret* record)
{
    auto* self = static_cast<TodoChangeLogWidget*>(userData);
    // On failure the typed text stays in the field and can be sent again.
    if (record->result != 0)
        return;
    // Clearing the field also fires textChanged, which disables the button.
    self->inputEdit_->clear();
    self->end_ = false;
    // Emptied before Load, so the reply builds the list from nothing and the new comment comes in
    // with the service's own data.
    self->listWidget_->clear();
    self->Load();
}

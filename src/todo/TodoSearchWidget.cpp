/*
 * Searches a team's to-dos and shows the hits page by page. Search resets the list and the paging
 * state, then RequestTodos asks for a page starting after the last row. OnTodos first has the
 * writers loaded and only then adds the rows, so a result passes through two waits. generation_ is
 * compared after the second one to drop rows of a search that has been replaced. ShowNotice and
 * ShowRows switch between a message and the list.
 */
#include "todo/TodoSearchWidget.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinHeaderView.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kPageSize = 20;
// Qt's own upper limit for a widget's size, so setting it removes the cap that ShowNotice puts on
// the list.
constexpr int kNoMaximumHeight = 16777215;
} // namespace

TodoSearchWidget::TodoSearchWidget(const qint64& team, QWidget* parent) : QDialog(parent), team_(team)
{
    setObjectName(QStringLiteral("TodoSearchWidget"));
    resize(879, 590);
    setMinimumSize(700, 400);
    setStyleSheet(QStringLiteral("QWidget#TodoSearchWidget\n{\n\tbackground-color : white;\n}"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* searchRow = new QWidget(this);
    searchRow->setObjectName(QStringLiteral("searchWidget_"));
    searchRow->setFixedHeight(50);
    searchRow->setStyleSheet(QStringLiteral(
        "#searchWidget_\n{\n\tborder-top: 1px solid lightgray;\n\tborder-bottom: 1px solid lightgray;\n}"));
    auto* searchLayout = new QVBoxLayout(searchRow);
    searchLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(10, 11, 10, 10);
    searchEdit_ = new SearchEdit(searchRow);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setFrame(false);
    searchLayout->addWidget(searchEdit_);
    layout->addWidget(searchRow);
    todoSearchTreeWidget_ = new TodoBoxTreeWidget(this);
    todoSearchTreeWidget_->setObjectName(QStringLiteral("todoSearchTreeWidget_"));
    todoSearchTreeWidget_->setFrameShape(QFrame::NoFrame);
    todoSearchTreeWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    todoSearchTreeWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(todoSearchTreeWidget_);
    noticeLabel_ = new QLabel(this);
    noticeLabel_->setObjectName(QStringLiteral("noticeLabel_"));
    noticeLabel_->setAlignment(Qt::AlignCenter);
    noticeLabel_->setTextFormat(Qt::PlainText);
    layout->addWidget(noticeLabel_, 1);

    // Set before the window is first shown, since changing the flags of a visible window hides it.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    todoSearchTreeWidget_->SetTeamId(team_);

    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    auto* header = new QSkinHeaderView(Qt::Horizontal, todoSearchTreeWidget_);
    header->sectionHeight = DpiScaled(30);
    header->fontPointSize = 10;
    header->textColor = QColor(165, 165, 165);
    header->setSectionsClickable(false);
    todoSearchTreeWidget_->InstallHeader(header);
    todoSearchTreeWidget_->SetSortIndicator(2, 1);
    todoSearchTreeWidget_->SetFlat(1);

    searchEdit_->guideText = tr("Todo search");
    connect(searchEdit_, &QLineEdit::returnPressed, this, &TodoSearchWidget::Search);
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &TodoSearchWidget::Search);
    // Reaching the end of the list asks for the next page until an empty one has set end_.
    connect(todoSearchTreeWidget_, &TodoBoxTreeWidget::sig_scrollEnd, this, [this] {
        if (!end_)
            RequestTodos();
    });
    connect(todoSearchTreeWidget_, &QTreeWidget::itemActivated, this, &TodoSearchWidget::OnRowActivated);
    ShowNotice(tr("Search the todo."));
    setWindowTitle(tr("TodoSearch") + QStringLiteral(" [%1]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));
}

TodoSearchWidget::~TodoSearchWidget()
{
    // Requests carry a raw pointer to this object, so they are cancelled before it goes. The
    // cursor is restored here too rather than left to a reply.
    api_.CancelAllRequests();
    waitCursor_.Restore();
}

void TodoSearchWidget::ShowNotice(const QString& text)
{
    noticeLabel_->setText(text);
    // The list is cut down to its header instead of being hidden, so the column titles stay and
    // the notice takes the remaining space.
    todoSearchTreeWidget_->setMaximumHeight(todoSearchTreeWidget_->header()->sizeHint().height());
    noticeLabel_->show();
}

void TodoSearchWidget::ShowRows()
{
    todoSearchTreeWidget_->setMaximumHeight(kNoMaximumHeight);
    noticeLabel_->hide();
}

void TodoSearchWidget::Search()
{
    // Must come before RequestTodos, which returns at once while a request is pending; otherwise
    // the new word would not be sent.
    api_.CancelAllRequests();
    waitCursor_.Restore();
    // Cancelling covers only api_. A writer lookup already running in TeamPool goes on, and the
    // new number makes its continuation drop its rows.
    ++generation_;
    // The next request takes its start from the last row, so the old rows have to go first.
    todoSearchTreeWidget_->Clear();
    end_ = false;
    word_ = searchEdit_->text().trimmed();
    // The length counts after trimming: "ab" is searched, " a " counts as one character and brings
    // the message, and blanks alone bring back the opening notice.
    if (word_.size() >= 2) {
        RequestTodos();
    } else if (word_.size() == 1) {
        ShowNotice(tr("Search the word."));
        MsgBox::Information(this, AppConfig::instance()->ApplicationName(),
                            tr("One character searches are not supported."));
    } else {
        ShowNotice(tr("Search the todo."));
    }
}

void TodoSearchWidget::RequestTodos()
{
    // The end of the list can be reported again while a page is still on its way.
    if (api_.PendingRequestCount() > 0)
        return;
    waitCursor_.Set();
    get_todo_box_Arg arg;
    arg.team = team_;
    arg.todoType = 0;
    arg.orderBy = 1;
    arg.sort = 2;
    arg.search = word_;
    arg.count = kPageSize;
    // Continues from the last row: with 120 as the last id, start is 120 and way is 2; without
    // rows both are 0.
    arg.start = todoSearchTreeWidget_->LastTodoId();
    arg.way = arg.start != 0 ? 2 : 0;
    // An unsent request gets no reply, so the cursor must be restored here.
    if (!api_.get_todo_box(arg, this, &TodoSearchWidget::OnTodos)) {
        waitCursor_.Restore();
        WriteTraceLog(1, QStringLiteral("TodoSearchWidget::RequestTodos"), "[team:%lld] not sent", team_);
    }
}

void TodoSearchWidget::OnTodos(void* userData, get_todo_box_Ret* record)
{
    auto* self = static_cast<TodoSearchWidget*>(userData);
    self->waitCursor_.Restore();
    // end_ stays as it is, so reaching the end of the list again repeats the request for this
    // page.
    if (record->result != 0) {
        // The rows already found stay; the notice says this page failed.
        self->noticeLabel_->setText(tr("The to-dos could not be loaded. Please try again."));
        self->noticeLabel_->show();
        return;
    }
    // One id for each to-do, so a writer of several appears several times.
    QVector<quint64> writers;
    writers.reserve(record->todoList.size());
    for (const todo_info& t : record->todoList)
        writers << quint64(t.userSeq);
    // The window may be closed while the writers load; the guard then turns null and the
    // continuation stops.
    QPointer<TodoSearchWidget> guard(self);
    const int generation = self->generation_;
    // The continuation may run after this function has returned, so it takes its own copy and not
    // the record pointer.
    const get_todo_box_Ret found = *record;
    TeamPool::LoadContext context;
    context.receiver = self;
    TeamPool::instance()->LoadUsers(quint64(found.arg.team), writers, context,
                                    [guard, generation, found](TeamPool::LoadContext&) {
                                        // A newer search or a clear since: these rows are not its.
                                        if (!guard || guard->generation_ != generation)
                                            return;
                                        TodoBoxTreeWidget* list = guard->todoSearchTreeWidget_;
                                        // Only an empty page ends the paging, not a short one: 40
                                        // hits come as 20 and 20, and a third, empty reply sets
                                        // end_.
                                        if (!found.todoList.isEmpty()) {
                                            // word_ changes only in Search, together with
                                            // generation_, so after the check above it is still
                                            // the word these rows were found with.
                                            list->SetSearchWord(guard->word_);
                                            list->AddTodos(found.todoList);
                                        } else {
                                            guard->end_ = true;
                                        }
                                        // Counts the rows of all pages, so an empty later page
                                        // keeps the list and only a search without any hit shows
                                        // the notice.
                                        if (list->topLevelItemCount() > 0)
                                            guard->ShowRows();
                                        else
                                            guard->ShowNotice(tr("No results were found."));
                                    });
}

void TodoSearchWidget::OnRowActivated(QTreeWidgetItem* item)
{
    auto* row = static_cast<TodoBoxTreeWidgetItem*>(item);
    if (row && !row->isDateRow)
        Header()->ShowTodo(team_, row->todo.todoSeq);
}

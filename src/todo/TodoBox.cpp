/*
 * Shows a team's to-dos in a paged list with status tabs, a sort menu and windows for searching,
 * notifications and new to-dos. Tabs, menu and header clicks end in Reload, which empties the list
 * and asks for its first page; scrolling to the end asks for the next. SendRefresh instead fetches
 * the first page while the old rows stay, and swaps them when it is there. Answers pass through a
 * load of the writers before rows are added, so generation_ is raised on each reset and a late
 * answer to an earlier list is dropped.
 */
#include "todo/TodoBox.h"

#include "api/records/todo_records.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/TodoBoxTreeWidget.h"
#include "todo/TodoBoxTreeWidgetItem.h"
#include "todo/TodoInformWidget.h"
#include "todo/TodoSearchWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinHeaderView.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 20;
// The value of Qt's QWIDGETSIZE_MAX, which lifts a maximum height set earlier.
constexpr int kNoMaximumHeight = 16777215;

// Shared by all boxes while the program runs: closeEvent writes it and the next box's first
// showEvent reads it. -1, -1 means that no size has been kept yet.
QSize& rememberedSize()
{
    static QSize size(-1, -1);
    return size;
}

QSkinButton* skinButton(QWidget* parent, const char* name, const QSize& size, const QString& tip,
                        const QString& image)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    // Push buttons in a dialog are auto-default, so Enter could otherwise click one of them.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    button->SetSkinPixmap(ResourcePixmap(image), false);
    return button;
}

} // namespace

TodoBox::TodoBox(const qint64& team, QWidget* parent) : QDialog(parent), team_(team)
{
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    todoBoxTreeWidget_->SetTeamId(team_);

    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    // Goes through close() so that closeEvent runs, which closes the search window and the panel
    // and remembers the size.
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    UserConfig* config = UserConfig::instance();
    sortMenu_ = new QMenu(this);
    sortGroup_ = new QActionGroup(sortMenu_);
    sortGroup_->setExclusive(true);
    const QStringList sorts { tr("Sort by title"), tr("Sort by deadline"), tr("Sort by last update") };
    for (int i = 0; i < sorts.size(); ++i) {
        QAction* action = sortGroup_->addAction(sorts.at(i));
        action->setCheckable(true);
        // The number is the sort type sent to the service and also the header column, which
        // OnHeaderClicked uses as an index into these actions; the order of the texts must not
        // change on its own.
        action->setData(i);
    }
    // Without a config, sorting is by last update, type 2. A stored value outside 0 to 2 checks no
    // action, and CurrentSortType then falls back to 2.
    const int sort = config ? config->GetTodoBoxFilterSortType(2) : 2;
    if (sort >= 0 && sort <= 2)
        sortGroup_->actions().at(sort)->setChecked(true);
    if (config)
        config->SetTodoBoxFilterSortType(sort);
    // triggered comes from a user's choice and not from setChecked, so the presets above start no
    // reload.
    connect(sortGroup_, &QActionGroup::triggered, this, &TodoBox::OnSortTriggered);

    orderGroup_ = new QActionGroup(sortMenu_);
    orderGroup_->setExclusive(true);
    ascendAction_ = orderGroup_->addAction(tr("Order by ascend"));
    descendAction_ = orderGroup_->addAction(tr("Order by descend"));
    ascendAction_->setCheckable(true);
    descendAction_->setCheckable(true);
    descendAction_->setChecked(true);
    const int order = config ? config->GetTodoBoxOrderType(1) : 1;
    // The group is exclusive, so checking ascend takes the mark off descend. Order 0 is ascending;
    // any other value leaves descending.
    if (order == 0)
        ascendAction_->setChecked(true);
    if (config)
        config->SetTodoBoxOrderType(order);
    connect(orderGroup_, &QActionGroup::triggered, this, &TodoBox::OnOrderTriggered);

    sortMenu_->addActions(sortGroup_->actions());
    sortMenu_->addSeparator();
    sortMenu_->addActions(orderGroup_->actions());
    SetMenuStyle(sortMenu_);

    connect(filterButton_, &QPushButton::clicked, this, [this] {
        const QPoint corner
            = filterButton_->mapToGlobal(QPoint(filterButton_->width(), filterButton_->height()));
        // Lines the menu's right edge up with the button's: with the corner at x 800 and a menu
        // 180 wide, it opens at 620.
        sortMenu_->popup(QPoint(corner.x() - sortMenu_->sizeHint().width(), corner.y()));
    });
    connect(searchButton_, &QPushButton::clicked, this, &TodoBox::OpenSearch);
    alarmButton_->imageSize = QSize(DpiScaled(30), DpiScaled(30));
    alarmButton_->count = TeamPool::instance()->GetTodoUnreadCount(quint64(team_));
    alarmButton_->update();
    connect(alarmButton_, &QPushButton::clicked, this, &TodoBox::OpenInformPanel);

    topWidget_->setStyleSheet(
        QStringLiteral("QWidget#topWidget_ {border-top: 1px solid %1;border-bottom: 1px solid %1;}")
            .arg(LineColor.name()));
    tabButtonWidget_->setStyleSheet(
        QStringLiteral("QPushButton {border: none;border-bottom: 2px solid transparent;"
                       "font: %2px;}QPushButton:checked {font: bold %2px;color: %1;"
                       "border-bottom: %3px solid %1;}")
            .arg(AccentColor.name())
            .arg(DpiScaled(13))
            .arg(DpiScaled(2)));
    // Checked before the signal is connected; the other way round, OnTabToggled would reload
    // during construction.
    tabButtonGroup_->button(0)->setChecked(true);
    connect(tabButtonGroup_, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &TodoBox::OnTabToggled);

    // Belongs to no layout: resizeEvent places it. Made after the form, it is stacked above the
    // tree it floats over.
    addButton_ = skinButton(this, "addButton_", QSize(DpiScaled(52), DpiScaled(52)), tr("Add Todo"),
                            QStringLiteral("btn_floating_add.png"));
    addButton_->show();
    connect(addButton_, &QPushButton::clicked, this, &TodoBox::OpenEditor);
    connect(todoBoxTreeWidget_, &QTreeWidget::itemActivated, this, &TodoBox::OnRowActivated);

    auto* header = new QSkinHeaderView(Qt::Horizontal, todoBoxTreeWidget_);
    header->sectionHeight = DpiScaled(30);
    header->fontPointSize = 10;
    header->textColor = QColor(165, 165, 165);
    header->setSectionsClickable(false);
    for (int column = 0; column < 3; ++column)
        header->sortStates.insert(column, QSkinHeaderView::NoSort);
    todoBoxTreeWidget_->InstallHeader(header);
    todoBoxTreeWidget_->SetSortIndicator(sort, order);
    connect(
        header, &QSkinHeaderView::sig_headerClicked, this,
        [this](int column, QSkinHeaderView::SkinSortOrder state) { OnHeaderClicked(column, int(state)); });
    // Reaching the end again while a page is on its way does no harm, as RequestTodos returns when
    // a request is pending.
    connect(todoBoxTreeWidget_, &TodoBoxTreeWidget::sig_scrollEnd, this, [this] {
        if (!end_)
            RequestTodos();
    });

    setWindowTitle(tr("TodoBox")
                   + QStringLiteral(" [%1]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));
    todoBoxTreeWidget_->setMaximumHeight(kNoMaximumHeight);
    // Until the first answer is in, an empty tree doesn't mean that there are no to-dos;
    // ShowEmptyState decides that later.
    noticeLabel_->hide();
    ScaleWidgetTreeForDpi(this);
}

TodoBox::~TodoBox()
{
    // The callbacks get this object as a bare pointer, so open requests are cancelled before it
    // goes.
    api_.CancelAllRequests();
}

void TodoBox::BuildForm()
{
    setObjectName(QStringLiteral("TodoBox"));
    resize(903, 521);
    setMinimumSize(700, 400);
    setStyleSheet(QStringLiteral("QDialog#TodoBox\n{\n\tbackground-color : white;\n}"));
    SetSkinTextColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(50);
    auto* top = new QHBoxLayout(topWidget_);
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    tabButtonWidget_ = new QWidget(topWidget_);
    tabButtonWidget_->setObjectName(QStringLiteral("tabButtonWidget_"));
    auto* tabs = new QHBoxLayout(tabButtonWidget_);
    tabs->setObjectName(QStringLiteral("horizontalLayout_2"));
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabButtonGroup_ = new QButtonGroup(this);
    tabButtonGroup_->setExclusive(true);
    const char* names[] = { "allButton_", "planButton_", "progressButton_", "doneButton_", "holdButton_" };
    const QStringList texts { tr("All"), tr("Plan"), tr("Progress"), tr("Done"), tr("Hold") };
    for (int id = 0; id < 5; ++id) {
        auto* tab = new QPushButton(texts.at(id), tabButtonWidget_);
        tab->setObjectName(QLatin1String(names[id]));
        // As wide as the design's 100 pixels where there is room; narrower
        // (down to the words) where the screen is small.
        tab->setFixedHeight(50);
        tab->setMaximumWidth(100);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setAutoDefault(false);
        // The id becomes filter_ and is sent as the to-do type, so the tab order has to match the
        // service's numbers: All is 0 and Done is 3.
        tabButtonGroup_->addButton(tab, id);
        tabs->addWidget(tab);
    }
    top->addWidget(tabButtonWidget_);
    top->addSpacerItem(new QSpacerItem(316, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* etc = new QWidget(topWidget_);
    etc->setObjectName(QStringLiteral("etcButtonsWidget_"));
    auto* etcLayout = new QHBoxLayout(etc);
    etcLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    etcLayout->setSpacing(13);
    etcLayout->setContentsMargins(0, 0, 16, 1);
    filterButton_
        = skinButton(etc, "filterButton_", QSize(30, 30), tr("Filter"), QStringLiteral("btn_filter.png"));
    searchButton_
        = skinButton(etc, "searchButton_", QSize(30, 30), tr("Search"), QStringLiteral("btn_search.png"));
    alarmButton_ = skinButton(etc, "alarmButton_", QSize(40, 40), tr("TodoNotification"),
                              QStringLiteral("btn_todo_noti.png"));
    etcLayout->addWidget(filterButton_);
    etcLayout->addWidget(searchButton_);
    etcLayout->addWidget(alarmButton_);
    top->addWidget(etc);
    layout->addWidget(topWidget_);

    auto* contents = new QWidget(this);
    contents->setObjectName(QStringLiteral("contentsWidget_"));
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    todoBoxTreeWidget_ = new TodoBoxTreeWidget(contents);
    todoBoxTreeWidget_->installEventFilter(this);
    todoBoxTreeWidget_->setObjectName(QStringLiteral("todoBoxTreeWidget_"));
    todoBoxTreeWidget_->setFrameShape(QFrame::NoFrame);
    todoBoxTreeWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    todoBoxTreeWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    contentsLayout->addWidget(todoBoxTreeWidget_);
    noticeLabel_ = new QLabel(tr("Todobox has been empty."), contents);
    noticeLabel_->setObjectName(QStringLiteral("noticeLabel_"));
    noticeLabel_->setAlignment(Qt::AlignCenter);
    noticeLabel_->setTextFormat(Qt::PlainText);
    // The stretch gives the notice the room that is left when ShowEmptyState cuts the tree down to
    // its header.
    contentsLayout->addWidget(noticeLabel_, 1);
    layout->addWidget(contents, 1);
}

TodoInformWidget* TodoBox::InformPanel() const
{
    return informPanel_.data();
}

TodoSearchWidget* TodoBox::SearchWindow() const
{
    return searchWidget_.data();
}

QSize TodoBox::RememberedSize()
{
    return rememberedSize();
}

int TodoBox::CurrentSortType() const
{
    QAction* checked = sortGroup_->checkedAction();
    // With no sort checked, the answer is 2, the same default the constructor uses.
    return checked ? checked->data().toInt() : 2;
}

int TodoBox::CurrentOrderType() const
{
    return ascendAction_->isChecked() ? 0 : 1;
}

void TodoBox::Reload()
{
    // The order matters: a request still pending would make RequestTodos return at once, and the
    // tree has to be empty before LastTodoId is read for the new start. The raised generation_
    // drops pages whose writers are still loading, which cancelling the requests may not reach.
    api_.CancelAllRequests();
    refreshGate_.Clear();
    ++generation_;
    todoBoxTreeWidget_->Clear();
    end_ = false;
    RequestTodos();
}

void TodoBox::RequestTodos()
{
    // One page at a time: a second request sent before the first is answered would carry the same
    // start and bring the same rows again.
    if (api_.PendingRequestCount() > 0)
        return;
    get_todo_box_Arg arg;
    arg.team = team_;
    arg.todoType = filter_;
    arg.orderBy = CurrentOrderType();
    arg.sort = CurrentSortType();
    arg.count = kPageSize;
    arg.start = todoBoxTreeWidget_->LastTodoId();
    // The last listed to-do marks where the page continues. If its id is 57, start is 57 and way
    // is 2; with a start of 0, way is 0.
    arg.way = arg.start != 0 ? 2 : 0;
    if (!api_.get_todo_box(arg, this, &TodoBox::OnTodos))
        WriteTraceLog(1, QStringLiteral("TodoBox::RequestTodos"), "[team:%lld] not sent", team_);
}

bool TodoBox::SendRefresh()
{
    // A page further down continues the list this one replaces.
    api_.CancelAllRequests();
    // A page already answered but still waiting for its writers would otherwise be added to the
    // old list, or after the new one.
    ++generation_;
    // Unlike RequestTodos this sets neither start nor way: the refresh asks for the list from its
    // beginning, whatever is shown now.
    get_todo_box_Arg arg;
    arg.team = team_;
    arg.todoType = filter_;
    arg.orderBy = CurrentOrderType();
    arg.sort = CurrentSortType();
    arg.count = kPageSize;
    if (api_.get_todo_box(arg, this, &TodoBox::OnRefreshed))
        return true;
    WriteTraceLog(1, QStringLiteral("TodoBox::SendRefresh"), "[team:%lld] not sent", team_);
    return false;
}

void TodoBox::OnRefreshed(void* userData, get_todo_box_Ret* record)
{
    auto* self = static_cast<TodoBox*>(userData);
    // Told before the result is looked at, so that a failed refresh is finished for the gate too.
    self->refreshGate_.Done({ 0, 0 });
    if (record->result != 0) {
        // The old rows stay in place on failure; only the notice tells of it.
        self->noticeLabel_->setText(tr("The to-dos could not be loaded. Please try again."));
        self->noticeLabel_->show();
        return;
    }
    QVector<quint64> writers;
    writers.reserve(record->todoList.size());
    for (const todo_info& t : record->todoList)
        writers << quint64(t.userSeq);
    QPointer<TodoBox> guard(self);
    // The lambda may run after this callback has returned and even after the box is gone. So it
    // holds a guarded pointer, a copy of the rows and the generation of this moment: if that is 4
    // and a tab click has raised it to 5, the rows are dropped.
    const int generation = self->generation_;
    const QVector<todo_info> rows = record->todoList;
    TeamPool::LoadContext context;
    context.receiver = self;
    TeamPool::instance()->LoadUsers(quint64(record->arg.team), writers, context,
                                    [guard, generation, rows](TeamPool::LoadContext&) {
                                        if (!guard || guard->generation_ != generation)
                                            return;
                                        // The rows change in one go: the list never shows empty between.
                                        guard->todoBoxTreeWidget_->Clear();
                                        guard->todoBoxTreeWidget_->AddTodos(rows);
                                        // A refresh may bring rows after an earlier empty page had
                                        // set end_, so the flag is set anew and scrolling can load
                                        // again.
                                        guard->end_ = rows.isEmpty();
                                        guard->ShowEmptyState();
                                    });
}

void TodoBox::OnTodos(void* userData, get_todo_box_Ret* record)
{
    auto* self = static_cast<TodoBox*>(userData);
    if (record->result != 0) {
        // The rows already listed stay; the notice says this page failed.
        self->noticeLabel_->setText(tr("The to-dos could not be loaded. Please try again."));
        self->noticeLabel_->show();
        return;
    }
    // An answer for a tab that is no longer the chosen one is ignored.
    if (record->arg.todoType != self->filter_)
        return;
    QVector<quint64> writers;
    writers.reserve(record->todoList.size());
    for (const todo_info& t : record->todoList)
        writers << quint64(t.userSeq);
    QPointer<TodoBox> guard(self);
    const int generation = self->generation_;
    const QVector<todo_info> rows = record->todoList;
    TeamPool::LoadContext context;
    context.receiver = self;
    TeamPool::instance()->LoadUsers(quint64(record->arg.team), writers, context,
                                    [guard, generation, rows](TeamPool::LoadContext&) {
                                        // The list was reset since: this page belongs to another.
                                        if (!guard || guard->generation_ != generation)
                                            return;
                                        // An empty page, not a short one, ends the list: 45 to-dos
                                        // come as 20, 20 and 5, and the fourth request brings
                                        // nothing and sets end_.
                                        if (!rows.isEmpty())
                                            guard->todoBoxTreeWidget_->AddTodos(rows);
                                        else
                                            guard->end_ = true;
                                        guard->ShowEmptyState();
                                    });
}

void TodoBox::ShowEmptyState()
{
    if (todoBoxTreeWidget_->topLevelItemCount() == 0) {
        // Only the header stays visible, and the notice fills the space below. Rows arriving later
        // lift the limit again in the other branch.
        todoBoxTreeWidget_->setMaximumHeight(todoBoxTreeWidget_->header()->sizeHint().height());
        noticeLabel_->setText(tr("Todobox has been empty."));
        noticeLabel_->show();
    } else {
        todoBoxTreeWidget_->setMaximumHeight(kNoMaximumHeight);
        noticeLabel_->hide();
    }
}

void TodoBox::OnTabToggled(QAbstractButton* button, bool checked)
{
    // Switching tabs in an exclusive group toggles twice, the old tab off and the new one on;
    // taking just the second gives one reload.
    if (!checked)
        return;
    filter_ = tabButtonGroup_->id(button);
    Reload();
}

void TodoBox::OnSortTriggered()
{
    // The indicator is set here because a choice in the menu doesn't pass through the header.
    todoBoxTreeWidget_->SetSortIndicator(CurrentSortType(), CurrentOrderType());
    if (UserConfig* config = UserConfig::instance())
        config->SetTodoBoxFilterSortType(CurrentSortType());
    Reload();
}

void TodoBox::OnOrderTriggered()
{
    todoBoxTreeWidget_->SetSortIndicator(CurrentSortType(), CurrentOrderType());
    if (UserConfig* config = UserConfig::instance())
        config->SetTodoBoxOrderType(CurrentOrderType());
    Reload();
}

void TodoBox::OnHeaderClicked(int column, int state)
{
    if (column < 0 || column > 2)
        return;
    // Columns 0 to 2 are the sort types. setChecked doesn't emit triggered, so saving the choice
    // and reloading are done below.
    sortGroup_->actions().at(column)->setChecked(true);
    // A state that is neither ascending nor descending keeps the order chosen before.
    if (state == QSkinHeaderView::Ascending)
        ascendAction_->setChecked(true);
    else if (state == QSkinHeaderView::Descending)
        descendAction_->setChecked(true);
    todoBoxTreeWidget_->SetSortIndicator(CurrentSortType(), CurrentOrderType());
    if (UserConfig* config = UserConfig::instance()) {
        config->SetTodoBoxFilterSortType(CurrentSortType());
        config->SetTodoBoxOrderType(CurrentOrderType());
    }
    Reload();
}

void TodoBox::OnRowActivated(QTreeWidgetItem* item)
{
    auto* row = static_cast<TodoBoxTreeWidgetItem*>(item);
    // Date rows are headings within the list and have no to-do to open.
    if (row && !row->isDateRow)
        Header()->ShowTodo(team_, row->todo.todoSeq);
}

void TodoBox::OpenEditor()
{
    auto* editor = new AddNewTodoDlg(team_, nullptr);
    // The editor has no parent to delete it, so it deletes itself on closing.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // Closed from the event loop once the box is gone, so that a typed
    // to-do is asked about, not dropped.
    connect(this, &QObject::destroyed, editor, &QWidget::close, Qt::QueuedConnection);
    editor->show();
}

void TodoBox::OpenSearch()
{
    // A box has at most one search window: an open one is brought forward, restored first if it is
    // minimized.
    if (!searchWidget_) {
        searchWidget_ = new TodoSearchWidget(team_, nullptr);
        searchWidget_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (searchWidget_->isMinimized())
        searchWidget_->showNormal();
    else
        searchWidget_->show();
    searchWidget_->raise();
    searchWidget_->activateWindow();
}

void TodoBox::OpenInformPanel()
{
    if (!informPanel_) {
        informPanel_ = new TodoInformWidget(quint64(team_), nullptr);
        informPanel_->setAttribute(Qt::WA_DeleteOnClose);
    }
    const QPoint corner = alarmButton_->mapToGlobal(alarmButton_->rect().bottomRight());
    // The panel hangs below the alarm button, right edges together: with the corner at x 900 and a
    // panel 300 wide, it starts at 600. It is placed on each opening, since the box may have
    // moved.
    informPanel_->move(corner.x() - informPanel_->width(), corner.y());
    informPanel_->show();
    informPanel_->raise();
    informPanel_->activateWindow();
}

void TodoBox::RefreshTeam(qint64 team)
{
    if (team != team_)
        return;
    // Asks the gate rather than calling Reload, which would empty the tree at once.
    refreshGate_.Ask({ 0, 0 });
    if (informPanel_)
        informPanel_->RefreshInforms();
}

void TodoBox::UpdateItem(const todo_info& todo)
{
    todoBoxTreeWidget_->UpdateTodo(todo);
}

void TodoBox::RefreshItem(qint64 todo)
{
    WriteTraceLog(3, QStringLiteral("TodoBox::RefreshItem"), "[todo:%lld]", todo);
    // Repaints what is listed; nothing is fetched and no row's data changes here.
    todoBoxTreeWidget_->viewport()->update();
}

void TodoBox::RefreshBadge(qint64 team)
{
    if (team != team_)
        return;
    // The count is read anew from the team pool, so the pool has to be up to date before this is
    // called.
    alarmButton_->count = TeamPool::instance()->GetTodoUnreadCount(quint64(team_));
    alarmButton_->update();
}

void TodoBox::RemoveTodo(qint64 team, qint64 todo)
{
    if (team != team_)
        return;
    if (informPanel_)
        informPanel_->RefreshInforms();
    todoBoxTreeWidget_->RemoveTodo(todo);
}

void TodoBox::MarkInformRead(qint64 team, qint64 todo)
{
    if (team == team_ && informPanel_)
        informPanel_->MarkTodoRead(quint64(todo));
}

void TodoBox::RemoveInform(qint64 team, qint64 noti, int read)
{
    if (team == team_ && informPanel_)
        informPanel_->RemoveInforms(quint64(noti), read);
}

void TodoBox::OnTodoAdded(qint64 team)
{
    // Just the open panel is renewed; the tree's rows are not touched here.
    if (team == team_ && informPanel_)
        informPanel_->RefreshInforms();
}

void TodoBox::OnTodoChanged(qint64 team)
{
    OnTodoAdded(team);
}

bool TodoBox::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Header()->CloseTodoRemindNotify(team_);
    return QDialog::event(event);
}

void TodoBox::resizeEvent(QResizeEvent* event)
{
    // Keeps the button 20 pixels from the right and bottom edges. Unscaled, in a box 903 wide with
    // a 52 wide button, its left is 902 - 72 = 830.
    addButton_->move((width() - 1) - (addButton_->width() + DpiScaled(20)),
                     (height() - 1) - (addButton_->height() + DpiScaled(20)));
    QDialog::resizeEvent(event);
    // Has to follow the move, as the clearance is measured from the button's top.
    KeepRowsClearOfTheButton();
}

void TodoBox::KeepRowsClearOfTheButton()
{
    // The last row scrolls up clear of the button, its state column too:
    // the part of the tree at and below the button's top stays free of rows.
    const int treeBottom = todoBoxTreeWidget_->mapTo(this, QPoint(0, todoBoxTreeWidget_->height())).y();
    // Both heights are in the box's coordinates. Unscaled, with the tree ending at 521 and the
    // button's top at 448, the clearance is 521 - 448 + 5 = 78.
    todoBoxTreeWidget_->SetBottomClearance(treeBottom - addButton_->geometry().top() + DpiScaled(5));
}

bool TodoBox::eventFilter(QObject* watched, QEvent* event)
{
    // The tree takes its size from the layout after the box's own resize.
    if (watched == todoBoxTreeWidget_ && event->type() == QEvent::Resize)
        KeepRowsClearOfTheButton();
    return QDialog::eventFilter(watched, event);
}

void TodoBox::closeEvent(QCloseEvent* event)
{
    // The search window and the panel have no parent, so they would stay open after the box if
    // they weren't closed here.
    if (searchWidget_) {
        searchWidget_->close();
        searchWidget_ = nullptr;
    }
    if (informPanel_) {
        informPanel_->CloseForGood();
        informPanel_ = nullptr;
    }
    // A maximized size is not kept, or the next box would open as a normal window as large as the
    // screen.
    if (!isMaximized())
        rememberedSize() = size();
    QDialog::closeEvent(event);
}

void TodoBox::showEvent(QShowEvent* event)
{
    // The first page is asked for when the box is first shown, not when it is made; showing it
    // again neither reloads nor changes its size.
    if (firstShow_) {
        firstShow_ = false;
        const QSize remembered = rememberedSize();
        if (remembered.width() >= 0 && remembered.height() >= 0)
            resize(remembered);
        RequestTodos();
    }
    QDialog::showEvent(event);
}

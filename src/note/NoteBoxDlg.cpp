/*
 * Shows one team's received or sent notes and pages through them in both directions. Choosing a
 * box or filter runs ResetList and then RequestOlderNotes; the answer passes through a static
 * callback and a load of the page's users before ShowOlderNotes or ShowNewerNotes puts the rows in
 * the list. Each finished request must reach PageEnded, or further paging stays blocked.
 * pageRequest_ marks the request on its way, newerGate_ orders the asks for newer notes, and
 * pageSerial_ lets a user load that began before a reset be ignored. Events for other teams are
 * dropped.
 */
#include "note/NoteBoxDlg.h"

#include "api/records/note_records.h"
#include "app/HeaderLink.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "note/NoteListItem.h"
#include "note/NoteListWidget.h"
#include "note/NoteSearchWidget.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinHeaderView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

// Shared by the boxes opened one after another: closeEvent stores the size here and InitOnce
// applies it. The -1 means that nothing has been stored yet, so the first box keeps its built-in
// size.
QSize NoteBoxDlg::lastSize_(-1, -1);

namespace {

// Both the limit sent with a request and the measure of a full page in ShowNewerNotes. The two
// must stay equal, or a full page would be taken for a short one.
constexpr int kPageSize = 20;

// The line belongs to its parent widget. A plain QFrame line is drawn in the foreground colour,
// which is why the style sheet sets "color" and not a border.
QFrame* grayLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: lightgray;"));
    return line;
}

} // namespace

// BuildForm comes first because everything after it uses the widgets it creates. The click on the
// Inbox button comes near the end because it starts the first load, which needs the connections,
// the menus and the list's columns in place.
NoteBoxDlg::NoteBoxDlg(qint64 team, QWidget* parent) : QDialog(parent), teamId_(team)
{
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);

    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    // Escape goes through close(), so closeEvent runs, stores the size and closes the search
    // window.
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // Ctrl+F clicks the button and F3 is the button's own shortcut, so both keys end in
    // OnClickedSearchButton.
    connect(find, &QAction::triggered, searchButton_, &QAbstractButton::click);
    addAction(find);
    searchButton_->setShortcut(Qt::Key_F3);
    searchButton_->setToolTip(tr("Search"));
    searchButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_memo_search.png")), true);
    filterButton_->setToolTip(tr("Filter"));
    filterButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_filter_view.png"), QRect(0, 0, 99, 24)), false);

    // One group for each box: the two actions in a group exclude each other, while the inbox and
    // the sent box keep their choices independently.
    auto* inboxGroup = new QActionGroup(this);
    inboxAllAction_ = new QAction(tr("View All Notes"), inboxGroup);
    unreadAction_ = new QAction(tr("View only unread notes"), inboxGroup);
    auto* sentGroup = new QActionGroup(this);
    sentAllAction_ = new QAction(tr("View All Notes"), sentGroup);
    reservedAction_ = new QAction(tr("View only booking notes"), sentGroup);
    for (QAction* a : { inboxAllAction_, unreadAction_, sentAllAction_, reservedAction_ })
        a->setCheckable(true);
    inboxAllAction_->setChecked(true);
    sentAllAction_->setChecked(true);
    // The slots hang on triggered, which setChecked does not emit. Checking an action from code
    // therefore starts no load; whoever does so must reload the list as well.
    connect(inboxAllAction_, &QAction::triggered, this, &NoteBoxDlg::onFilterAllInboxNotes);
    connect(unreadAction_, &QAction::triggered, this, &NoteBoxDlg::onFilterUnreadNotes);
    connect(sentAllAction_, &QAction::triggered, this, &NoteBoxDlg::onFilterAllSentNotes);
    connect(reservedAction_, &QAction::triggered, this, &NoteBoxDlg::onFilterReservedNotes);
    inboxMenu_ = new QMenu(this);
    inboxMenu_->addActions({ inboxAllAction_, unreadAction_ });
    sentMenu_ = new QMenu(this);
    sentMenu_->addActions({ sentAllAction_, reservedAction_ });
    SetMenuStyle(inboxMenu_);
    SetMenuStyle(sentMenu_);

    connect(sendNoteButton_, &QPushButton::clicked, this, &NoteBoxDlg::OnClickedSendNoteButton);
    connect(searchButton_, &QSkinButton::clicked, this, &NoteBoxDlg::OnClickedSearchButton);
    connect(filterButton_, &QSkinButton::clicked, this, &NoteBoxDlg::OnFilterButtonClicked);

    // Both buttons start in the accent colour; the click at the end of the constructor lets
    // SwitchBox turn the unchecked one white.
    for (QSkinButton* b : { inboxButton_, sentButton_ }) {
        b->textPos = QPoint(15, 0);
        b->textAlign = Qt::AlignLeft | Qt::AlignVCenter;
        b->SetFontPointSize(9);
        b->bgColor = AccentLightColor;
        b->hoverBgColor = AccentLightColor;
    }
    connect(inboxButton_, &QSkinButton::clicked, this, &NoteBoxDlg::OnClickedInboxButton);
    connect(sentButton_, &QSkinButton::clicked, this, &NoteBoxDlg::OnClickedSentButton);
    inboxBadge_ = new QWidget(inboxButton_);
    inboxBadge_->setObjectName(QStringLiteral("inboxBadge_"));
    // The badge layer covers the whole button, so it must let the mouse through or the inbox could
    // not be clicked.
    inboxBadge_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    inboxBadge_->setAttribute(Qt::WA_NoSystemBackground, true);
    // The button's style sheet names no widget: without its own, the badge
    // layer would take the button's white background and hide the button.
    inboxBadge_->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    inboxBadge_->setGeometry(inboxButton_->rect());
    inboxBadge_->installEventFilter(this);
    inboxButton_->installEventFilter(this);

    auto* header = new QSkinHeaderView(Qt::Horizontal, noteListWidget_);
    header->sectionHeight = DpiScaled(40);
    header->fontPointSize = 10;
    header->textColor = QColor(Qt::lightGray);
    header->setSectionsClickable(false);
    noteListWidget_->SetupColumns(header);
    connect(noteListWidget_, &NoteListWidget::sig_scrollStop, this, &NoteBoxDlg::LoadVisibleAvatars);
    // noNewer_ and noOlder_ stop the scroll signals from asking again after an empty page. The
    // visibility test keeps a list hidden behind the information panel from asking at all.
    connect(noteListWidget_, &NoteListWidget::sig_scrollTop, this, [this] {
        if (!noNewer_ && noteListWidget_->isVisible())
            RequestNewerNotes();
    });
    connect(noteListWidget_, &NoteListWidget::sig_scrollEnd, this, [this] {
        if (!noOlder_ && noteListWidget_->isVisible())
            RequestOlderNotes();
    });
    connect(noteListWidget_, &QTreeWidget::itemDoubleClicked, this, &NoteBoxDlg::OnListItemDoubleClicked);
    noteListWidget_->installEventFilter(this);
    navigationBarWidget_->installEventFilter(this);

    showAllNotesButton_->setAutoDefault(false);
    showAllNotesButton_->textColor = Qt::black;
    showAllNotesButton_->SetFontPointSize(9);
    showAllNotesButton_->sliceWidths[0] = 20;
    showAllNotesButton_->sliceWidths[1] = 1;
    showAllNotesButton_->sliceWidths[2] = 20;
    showAllNotesButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white.png")), false);
    showAllNotesButton_->setText(tr("View All Notes"));
    connect(showAllNotesButton_, &QSkinButton::clicked, this, &NoteBoxDlg::OnClickedShowAllNotesButton);

    // Adds the team to the title set by BuildForm: "Note" and a team called "Sales" give "Note
    // [Sales]".
    setWindowTitle(windowTitle() + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(team))));
    // The click both checks the button in its exclusive group and runs SwitchBox(0). Setting the
    // check alone would load nothing.
    inboxButton_->click();
    ScaleWidgetTreeForDpi(this);
}

NoteBoxDlg::~NoteBoxDlg()
{
    // The window may go while an older page is still on its way, before the callback that restores
    // the cursor has run.
    waitCursor_.Restore();
}

// Creates the widgets and layouts and leaves the behaviour to the constructor. Sizes are written
// unscaled here; the constructor passes the finished tree to ScaleWidgetTreeForDpi.
void NoteBoxDlg::BuildForm()
{
    setObjectName(QStringLiteral("NoteBoxDlg"));
    resize(1000, 650);
    // The rule names the dialog so that its background is not handed down to the child widgets.
    setStyleSheet(QStringLiteral("QDialog#NoteBoxDlg { background-color : white; }"));
    SetSkinTextColors(this);
    setWindowTitle(tr("Note"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("titleWidget_"));
    title->setStyleSheet(QStringLiteral(
        "QWidget#titleWidget_ {\n\tborder-bottom: 1px solid lightgray;\n\tborder-top: 1px solid lightgray;\n}"));
    // Lets a plain QWidget draw the border from its style sheet. The 1 in the bottom margin below
    // keeps the row's contents off that line; the left column does the same on its right side.
    title->setAttribute(Qt::WA_StyledBackground, true);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setObjectName(QStringLiteral("horizontalLayout_1"));
    titleRow->setSpacing(6);
    titleRow->setContentsMargins(20, 0, 20, 1);
    titleLabel_ = new QLabel(tr("Note"), title);
    titleLabel_->setObjectName(QStringLiteral("label"));
    titleLabel_->setFixedSize(180, 50);
    titleLabel_->setStyleSheet(QStringLiteral("border: none;\ntext-align: left;\nfont: bold;"));
    titleRow->addWidget(titleLabel_);
    titleRow->addStretch(1);
    searchButton_ = new QSkinButton(title);
    searchButton_->setObjectName(QStringLiteral("searchButton_"));
    searchButton_->setFixedSize(28, 28);
    titleRow->addWidget(searchButton_);
    outer->addWidget(title);

    auto* middle = new QHBoxLayout();
    middle->setObjectName(QStringLiteral("horizontalLayout_3"));
    middle->setSpacing(0);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("leftWidget_"));
    left->setStyleSheet(QStringLiteral("QWidget#leftWidget_ {\n\tborder-right: 1px solid lightgray;\n}"));
    left->setAttribute(Qt::WA_StyledBackground, true);
    auto* column = new QVBoxLayout(left);
    column->setObjectName(QStringLiteral("verticalLayout_1"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 1, 0);
    sendNoteButton_ = new QPushButton(tr("Note Send"), left);
    sendNoteButton_->setObjectName(QStringLiteral("sendNoteButton_"));
    sendNoteButton_->setFixedSize(200, 60);
    sendNoteButton_->setCursor(Qt::PointingHandCursor);
    sendNoteButton_->setStyleSheet(
        QStringLiteral("border: 1px solid lightgray;\nborder-radius: 3px;\nmargin: 10px;\nfont: bold;\n"));
    sendNoteButton_->setIcon(QIcon(QStringLiteral(":/Zentro/image/btn_notebox_new_memo.png")));
    sendNoteButton_->setIconSize(QSize(18, 18));
    sendNoteButton_->setAutoDefault(false);
    column->addWidget(sendNoteButton_);
    column->addWidget(grayLine(left, "line"));
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    // Exactly one box stays checked once the first is clicked, and SwitchBox reads that state to
    // colour the buttons.
    group->setExclusive(true);
    inboxButton_ = new QSkinButton(tr("Inbox"), left);
    inboxButton_->setObjectName(QStringLiteral("inboxButton_"));
    sentButton_ = new QSkinButton(tr("Sent"), left);
    sentButton_->setObjectName(QStringLiteral("sentButton_"));
    const QString style = QStringLiteral("text-align: left;\npadding-left: 15px;\nborder: none;\nborder-top: 1px solid "
                                         "lightgray;\n%0background-color: white;");
    inboxButton_->setStyleSheet(style.arg(QString()));
    sentButton_->setStyleSheet(style.arg(QStringLiteral("border-bottom: 1px solid lightgray;\n")));
    for (QSkinButton* b : { inboxButton_, sentButton_ }) {
        b->setFixedSize(200, 40);
        b->setCursor(Qt::PointingHandCursor);
        b->setCheckable(true);
        group->addButton(b);
    }
    column->addWidget(inboxButton_);
    column->addWidget(grayLine(left, "line_2"));
    column->addWidget(sentButton_);
    column->addWidget(grayLine(left, "line_3"));
    column->addStretch(1);
    middle->addWidget(left);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setObjectName(QStringLiteral("verticalLayout"));
    rightColumn->setSpacing(0);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    navigationBarWidget_ = new QWidget(right);
    navigationBarWidget_->setObjectName(QStringLiteral("navigationBarWidget_"));
    navigationBarWidget_->setStyleSheet(QStringLiteral("border-bottom: 1px solid lightgray"));
    auto* bar = new QHBoxLayout(navigationBarWidget_);
    bar->setObjectName(QStringLiteral("horizontalLayout_2"));
    bar->setSpacing(5);
    const QMargins m = bar->contentsMargins();
    bar->setContentsMargins(7, m.top(), 20, m.bottom());
    bar->addStretch(1);
    filterButton_ = new QSkinButton(navigationBarWidget_);
    filterButton_->setObjectName(QStringLiteral("filterButton_"));
    filterButton_->setFixedSize(24, 24);
    bar->addWidget(filterButton_);
    rightColumn->addWidget(navigationBarWidget_);
    noteListWidget_ = new NoteListWidget(right);
    noteListWidget_->setObjectName(QStringLiteral("noteListWidget_"));
    noteListWidget_->setFrameShape(QFrame::NoFrame);
    noteListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteListWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    rightColumn->addWidget(noteListWidget_, 1);
    infoWidget_ = new QWidget(right);
    infoWidget_->setObjectName(QStringLiteral("infoWidget_"));
    infoWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* info = new QVBoxLayout(infoWidget_);
    info->setObjectName(QStringLiteral("verticalLayout_4"));
    info->setSpacing(6);
    info->addSpacing(100);
    infoMsgLabel_ = new QLabel(infoWidget_);
    infoMsgLabel_->setObjectName(QStringLiteral("infoMsgLabel_"));
    infoMsgLabel_->setAlignment(Qt::AlignCenter);
    infoMsgLabel_->setTextFormat(Qt::PlainText);
    info->addWidget(infoMsgLabel_);
    auto* centre = new QHBoxLayout();
    centre->setObjectName(QStringLiteral("horizontalLayout"));
    centre->setSpacing(0);
    const QMargins cm = centre->contentsMargins();
    centre->setContentsMargins(cm.left(), 20, cm.right(), 150);
    centre->addStretch(1);
    showAllNotesButton_ = new QSkinButton(infoWidget_);
    showAllNotesButton_->setObjectName(QStringLiteral("showAllNotesButton_"));
    showAllNotesButton_->setMinimumSize(150, 40);
    centre->addWidget(showAllNotesButton_);
    centre->addStretch(1);
    info->addLayout(centre);
    info->addStretch(1);
    // The panel and the list have the same stretch in one column and take turns: RequestOlderNotes
    // shows the list, and ShowOlderNotes shows the panel when nothing was found.
    infoWidget_->hide();
    rightColumn->addWidget(infoWidget_, 1);
    middle->addWidget(right, 1);
    outer->addLayout(middle, 1);

    // Enter belongs to the list (it opens the note): no button of the box is a default one.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    setTabOrder(sendNoteButton_, inboxButton_);
    setTabOrder(inboxButton_, sentButton_);
    setTabOrder(sentButton_, searchButton_);
}

// ---------------------------------------------------------------- paging

void NoteBoxDlg::ResetList()
{
    // Brings paging back to its starting state. It must run before RequestOlderNotes on every
    // change of box or filter: a leftover pageRequest_ would make that call return at once, and
    // leftover rows would make it ask for a following page instead of the first.
    waitCursor_.Restore();
    api_.CancelAllRequests();
    pageRequest_ = 0;
    // Cancelling api_ requests does not stop a user load already handed to TeamPool. That load
    // still holds the old serial, so its page is dropped when it ends.
    ++pageSerial_;
    newerGate_.Clear();
    noteListWidget_->clear();
    noNewer_ = false;
    noOlder_ = false;
}

// Serves the first page as well as the following ones, since RequestPage looks at whether the list
// is empty.
void NoteBoxDlg::RequestOlderNotes()
{
    // An ask made while a page is on its way, in either direction, is dropped and not queued.
    if (pageRequest_ != 0)
        return;
    infoWidget_->hide();
    noteListWidget_->show();
    navigationBarWidget_->update();
    noteListWidget_->SetBox(box_);
    // Set before the request goes out. OnOlderNotesReceived restores it when the answer comes, and
    // the branch below does so when no request could be sent.
    waitCursor_.Set();
    if (!RequestPage(true))
        waitCursor_.Restore();
}

void NoteBoxDlg::RequestNewerNotes()
{
    // Goes through the gate rather than straight to RequestPage, so that it cannot overtake an
    // older page. Ask, Began and Done must be given the same key, { 0, 0 }, to concern the same
    // request.
    newerGate_.Ask({ 0, 0 });
}

bool NoteBoxDlg::SendNewerNotes()
{
    return RequestPage(false);
}

// Sends one page request for the current box and returns whether it went out. The caller must undo
// its own preparations on false, as RequestOlderNotes does with the cursor.
bool NoteBoxDlg::RequestPage(bool older)
{
    const bool empty = noteListWidget_->topLevelItemCount() == 0;
    get_notes_Arg arg;
    arg.limit = kPageSize;
    // An empty list asks with mode 0 and cursor 0, whatever the direction. With rows 90 down to 71
    // shown, older notes are asked with mode 1 and cursor 71, newer ones with mode 2 and cursor
    // 90.
    arg.pageMode = empty ? 0 : older ? 1 : 2;
    arg.cursor = empty ? 0 : older ? noteListWidget_->LastNoteId() : noteListWidget_->FirstNoteId();
    arg.box = box_;
    // Each box has its own filter: 0 shows everything, 1 in the inbox shows unread notes, and 2 in
    // the sent box shows reserved ones.
    arg.filtertype = box_ == 0 ? inboxFilter_ : sentFilter_;
    arg.team = teamId_;
    const bool sent = api_.get_notes(arg, this, older ? &NoteBoxDlg::OnOlderNotesReceived
                                                     : &NoteBoxDlg::OnNewerNotesReceived);
    // Marked after a successful send alone; a refused request gets no answer, and nothing would
    // clear the mark again.
    if (sent)
        pageRequest_ = older ? 1 : 2;
    // Newer notes asked while an older page is on its way go once it is in,
    // from the list it leaves.
    if (sent && older)
        newerGate_.Began({ 0, 0 });
    return sent;
}

void NoteBoxDlg::PageEnded()
{
    // Cleared before Done, because Done may let a waiting request for newer notes go at once, and
    // that request sets pageRequest_ again. In the other order its mark would be wiped.
    pageRequest_ = 0;
    newerGate_.Done({ 0, 0 });
}

namespace {
// The users of a page cached first, so that its rows find their names.
template<class Show>
void loadPageUsers(NoteBoxDlg* box, const get_notes_Ret& ret, int serial, const int* current, const Show& show)
{
    // Collected from all notes of the page; a user who appears in several notes may be listed more
    // than once.
    QVector<quint64> ids;
    for (const notes_info& note : ret.notes)
        ids += note.CollectUserIds();
    const QPointer<NoteBoxDlg> guard(box);
    TeamPool::LoadContext context;
    context.receiver = box;
    TeamPool::instance()->LoadUsers(quint64(ret.arg.team), ids, context,
                                    [guard, ret, serial, current, show](TeamPool::LoadContext&) {
                                        // The guard is tested first because current points into
                                        // the window and must not be read once the window is gone.
                                        // A changed serial means the list was reset during the
                                        // load. The page is then dropped without PageEnded, since
                                        // ResetList has already cleared the paging state.
                                        if (guard && *current == serial)
                                            show(guard.data(), ret);
                                    });
}
} // namespace

void NoteBoxDlg::OnOlderNotesReceived(void* userData, get_notes_Ret* ret)
{
    auto* self = static_cast<NoteBoxDlg*>(userData);
    self->waitCursor_.Restore();
    WriteTraceLog(2, QStringLiteral("NoteBoxDlg::OnOlderNotesReceived"), "[result:%d, notes:%d]", ret->result,
                  ret->notes.size());
    // A failed answer, or one for the box just left, adds no rows but still has to end the
    // request. noOlder_ stays false, so scrolling to the end can try again.
    if (ret->result != 0 || ret->arg.box != self->box_) {
        self->PageEnded();
        return;
    }
    // pageRequest_ stays set until the users are loaded and the rows are in, so scrolling
    // meanwhile cannot ask for the same page twice.
    loadPageUsers(self, *ret, self->pageSerial_, &self->pageSerial_,
                  [](NoteBoxDlg* box, const get_notes_Ret& page) { box->ShowOlderNotes(page); });
}

void NoteBoxDlg::OnNewerNotesReceived(void* userData, get_notes_Ret* ret)
{
    // Leaves the wait cursor alone, since asking for newer notes does not set it.
    auto* self = static_cast<NoteBoxDlg*>(userData);
    if (ret->result != 0 || ret->arg.box != self->box_) {
        self->PageEnded();
        return;
    }
    loadPageUsers(self, *ret, self->pageSerial_, &self->pageSerial_,
                  [](NoteBoxDlg* box, const get_notes_Ret& page) { box->ShowNewerNotes(page); });
}

// An empty page marks the end, not a short one: 45 notes come as 20, 20 and 5, and a fourth, empty
// answer sets noOlder_.
void NoteBoxDlg::ShowOlderNotes(const get_notes_Ret& ret)
{
    noteListWidget_->AppendNotes(ret.notes);
    if (ret.notes.isEmpty()) {
        if (noteListWidget_->topLevelItemCount() == 0) {
            const bool unread = box_ == 0 && inboxFilter_ == 1;
            const bool reserved = box_ == 1 && sentFilter_ == 2;
            infoMsgLabel_->setText(unread     ? tr("There are no unread notes.")
                                       : reserved ? tr("There is no reservation note.")
                                                  : tr("There are no notes."));
            noteListWidget_->hide();
            infoWidget_->show();
            // Offered when a filter may be hiding notes. In an unfiltered empty box the button
            // would reload the same nothing.
            showAllNotesButton_->setVisible(unread || reserved);
        }
        noOlder_ = true;
    }
    // Comes after the rows are appended, so that a waiting request for newer notes takes its
    // cursor from the filled list.
    PageEnded();
}

void NoteBoxDlg::ShowNewerNotes(const get_notes_Ret& ret)
{
    noteListWidget_->PrependNotes(ret.notes);
    if (ret.notes.isEmpty())
        noNewer_ = true;
    // Ends this request before the next one is asked below. 20 notes lead to another request from
    // the new first row; 19 or fewer end the run.
    PageEnded();
    // A full page: the newest may be further up.
    if (ret.notes.size() >= kPageSize)
        RequestNewerNotes();
}

// ---------------------------------------------------------------- boxes and filters

void NoteBoxDlg::SwitchBox(int box)
{
    // Set first, because RequestPage reads box_ for the request and the callbacks compare it with
    // the answer's box. Clicking the box already shown reloads it too.
    box_ = box;
    for (QSkinButton* b : { inboxButton_, sentButton_ }) {
        // The button has changed its check state before clicked is emitted, so isChecked already
        // tells the new choice here.
        const QColor colour = b->isChecked() ? AccentLightColor : QColor(Qt::white);
        b->bgColor = colour;
        b->hoverBgColor = colour;
        b->update();
    }
    ResetList();
    RequestOlderNotes();
}

void NoteBoxDlg::OnClickedInboxButton()
{
    SwitchBox(0);
}

void NoteBoxDlg::OnClickedSentButton()
{
    SwitchBox(1);
}

void NoteBoxDlg::OnFilterButtonClicked()
{
    // Places the menu's left edge 150 scaled pixels left of the button's right edge. For a 24
    // pixel button at scale 1 that is x = 23 - 150 = -127 from the button's left, so the menu
    // opens leftwards.
    const QPoint at = filterButton_->mapToGlobal(
        QPoint(filterButton_->rect().right() - DpiScaled(150), filterButton_->rect().bottom()));
    (box_ == 0 ? inboxMenu_ : sentMenu_)->popup(at);
}

void NoteBoxDlg::onFilterAllInboxNotes()
{
    // The filter is set before the reload because RequestPage reads it when it builds the request.
    // The other three filter slots follow the same order.
    inboxFilter_ = 0;
    ResetList();
    RequestOlderNotes();
}

void NoteBoxDlg::onFilterUnreadNotes()
{
    inboxFilter_ = 1;
    infoMsgLabel_->clear();
    ResetList();
    RequestOlderNotes();
}

void NoteBoxDlg::onFilterAllSentNotes()
{
    sentFilter_ = 0;
    ResetList();
    RequestOlderNotes();
}

void NoteBoxDlg::onFilterReservedNotes()
{
    // The sent box's value for reserved notes is 2, not the inbox's 1, and ShowOlderNotes tests
    // the same number to choose its message.
    sentFilter_ = 2;
    infoMsgLabel_->clear();
    ResetList();
    RequestOlderNotes();
}

void NoteBoxDlg::OnClickedShowAllNotesButton()
{
    // Resets the filter of the shown box alone and moves the menu's check mark with it, so the
    // menu agrees with the list.
    if (box_ == 0) {
        inboxFilter_ = 0;
        inboxAllAction_->setChecked(true);
    } else {
        sentFilter_ = 0;
        sentAllAction_->setChecked(true);
    }
    ResetList();
    RequestOlderNotes();
}

// ---------------------------------------------------------------- events

void NoteBoxDlg::OnEventNewNote(const get_events_Ret::Event_Note* e)
{
    // Asks even when noNewer_ is set, as that flag holds back scrolling alone. The request is for
    // the box on show, whichever box the new note belongs to.
    if (e && e->team == teamId_)
        RequestNewerNotes();
}

void NoteBoxDlg::OnEventReadNote(const get_events_Ret::Event_Note* e)
{
    if (e && e->team == teamId_)
        noteListWidget_->OnEventReadNote(e);
}

void NoteBoxDlg::OnEventRemoveNote(const get_events_Ret::Event_Note* e)
{
    if (e && e->team == teamId_)
        noteListWidget_->OnEventRemoveNote(e);
}

void NoteBoxDlg::OnEventRemoveNoteAll(const get_events_Ret::Event_Note* e)
{
    if (!e || e->team != teamId_)
        return;
    const qint64 kind = e->note_type;
    // Kinds 1 and 5 concern the inbox, 2 and 4 the sent box. Kind 4 reloads the list while the
    // sent box is shown and is ignored in the inbox; the hidden box needs nothing, since SwitchBox
    // loads it anew.
    const bool mine = box_ == 0 ? (kind == 1 || kind == 5) : (kind == 2 || kind == 4);
    if (!mine)
        return;
    ResetList();
    RequestOlderNotes();
}

// ---------------------------------------------------------------- windows

void NoteBoxDlg::OnListItemDoubleClicked(QTreeWidgetItem* item, int)
{
    // The cast is unchecked and relies on the list's rows being NoteListItem objects; the test
    // catches a null item alone.
    if (const auto* row = static_cast<NoteListItem*>(item))
        Header()->ShowNote(row->note.note);
}

void NoteBoxDlg::OnClickedSearchButton()
{
    // One search window for each box: an existing one is shown, restored if minimized and brought
    // to the front instead of opening a second.
    if (searchWindow_) {
        if (searchWindow_->isHidden())
            searchWindow_->show();
        if (searchWindow_->isMinimized())
            searchWindow_->showNormal();
        searchWindow_->raise();
        searchWindow_->activateWindow();
        return;
    }
    // Created without a parent, so it does not go with this window by itself; closeEvent closes
    // it.
    auto* window = new NoteSearchWidget(teamId_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    searchWindow_ = window;
    window->show();
}

void NoteBoxDlg::OnClickedSendNoteButton()
{
    Header()->ShowNewNote(teamId_, {}, {}, {}, 0, nullptr);
}

void NoteBoxDlg::LoadVisibleAvatars(const QModelIndex& first, const QModelIndex& last)
{
    // An invalid index stands for the corresponding end of the list. In an empty list the last row
    // becomes -1 and the loop does not run.
    const int from = first.isValid() ? first.row() : 0;
    const int to = last.isValid() ? last.row() : noteListWidget_->topLevelItemCount() - 1;
    TeamPool* pool = TeamPool::instance();
    for (int row = from; row <= to; ++row) {
        const NoteListItem* item = noteListWidget_->ItemAt(row);
        if (!item || item->note.team == 0 || item->note.user == 0 || item->note.user == -1)
            continue;
        qint64 user = item->note.user;
        // The inbox uses the sender's picture. The sent box uses the recipient's, and only for a
        // single one: a note to user 7 loads that user's picture, a note to 7 and 8 loads none.
        if (box_ != 0) {
            if (item->note.to.size() != 1)
                continue;
            user = item->note.to.first().user;
        }
        const user_info& who = pool->GetUser(quint64(item->note.team), quint64(user));
        if (who.profile_image.isEmpty())
            continue;
        // The lookup address and the request below must use the same size, or the picture would be
        // sought under another address and requested again on each scroll stop.
        const QString address = PixPool::ResizedImageUrl(who.profile_image, DpiScaled(80));
        if (PixPool::Instance()->GetPixmap(address).isNull())
            PixPool::Instance()->RequestProfileThumb(&api_, who.profile_image, DpiScaled(80),
                                                     noteListWidget_->viewport());
    }
    noteListWidget_->viewport()->update();
}

void NoteBoxDlg::PaintInboxBadge()
{
    const QRect r = inboxButton_->rect();
    // Centres the badge in the right third of the button, near the top. A 200 x 40 button gives x
    // = (199 - 66 + 199) / 2 = 166 and y = (0 - 13 + 39) / 2 = 13.
    const int x = (r.right() - r.width() / 3 + r.right()) / 2;
    const int y = (r.top() - r.height() / 3 + r.bottom()) / 2;
    const int count = TeamPool::instance()->GetNoteUnreadCount(quint64(teamId_));
    if (count < 1)
        return;
    QPainter painter(inboxBadge_);
    DrawCountBadge(&painter, 7, QPoint(x, y), count);
}

void NoteBoxDlg::PaintBoxTitle()
{
    QPainter painter(navigationBarWidget_);
    DrawTextInRect(&painter, navigationBarWidget_->rect().adjusted(20, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   box_ == 0 ? tr("Inbox") : tr("Sent"), 11, false, QColor(38, 38, 38), true, false);
}

bool NoteBoxDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The badge lies over the inbox button on a child of its size, painted
    // after the button and in its own paint event.
    if (watched == inboxButton_ && (event->type() == QEvent::Resize || event->type() == QEvent::Paint))
        inboxBadge_->setGeometry(inboxButton_->rect());
    if (watched == inboxBadge_ && event->type() == QEvent::Paint) {
        PaintInboxBadge();
        // The layer has nothing else to draw, so its own paint handling is skipped, also when the
        // count is zero.
        return true;
    }
    if (watched == navigationBarWidget_ && event->type() == QEvent::Paint) {
        // The filter is taken off while the bar paints itself, or the event sent on would come
        // straight back here without end. The title is drawn afterwards, on top of the bar's
        // background, and true keeps the bar from painting a second time.
        navigationBarWidget_->removeEventFilter(this);
        QApplication::sendEvent(navigationBarWidget_, event);
        navigationBarWidget_->installEventFilter(this);
        PaintBoxTitle();
        return true;
    }
    if (watched == noteListWidget_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter open the current note like a double click. Without a
        // current row the key takes its usual way.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QTreeWidgetItem* current = noteListWidget_->currentItem();
            if (current && noteListWidget_->currentIndex().isValid()) {
                OnListItemDoubleClicked(current, 0);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NoteBoxDlg::InitOnce()
{
    SetScrollBarStyle(noteListWidget_);
    // Applied at the first show, after the constructor's scaling: the stored size comes from a
    // finished window and must not be scaled again.
    if (lastSize_.width() >= 0 && lastSize_.height() >= 0)
        resize(lastSize_);
}

void NoteBoxDlg::showEvent(QShowEvent* event)
{
    // Later shows skip this, so a window hidden and shown again keeps the size the user gave it.
    if (!firstShown_) {
        firstShown_ = true;
        InitOnce();
    }
    QDialog::showEvent(event);
}

void NoteBoxDlg::closeEvent(QCloseEvent* event)
{
    if (searchWindow_)
        searchWindow_->close();
    searchWindow_ = nullptr;
    // The size of a maximized window is not kept, so the next box opens at the last normal size
    // instead of filling the screen.
    if (!isMaximized())
        lastSize_ = size();
    QDialog::closeEvent(event);
}

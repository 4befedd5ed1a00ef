/*
 * Runs a search over one team's notes and shows the hits in a list beside a note viewer.
 * StartSearch empties the old results and asks for the first page; the reply goes through
 * OnSearchReply, which has the users named in the notes loaded, and then to OnUsersLoaded, which
 * adds the rows. Reaching the end of the list asks for the next page with the same query_ until
 * endReached_ is set. Selecting a row hands its id and the query to the viewer, and a pause in
 * scrolling fetches sender pictures for the rows in view.
 */
#include "note/NoteSearchWidget.h"

#include "api/records/note_records.h"
#include "app/AppConfig.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "note/NoteSearchListWidget.h"
#include "note/NoteWidget.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"
#include "widgets/SplitterPaneFit.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The visible ranges waiting for their pictures, shared by every search
// window: a range that arrives while a run is under way (a nested event
// loop) is taken by that run.
QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> pendingRanges;
// True while one call of OnListScrollStop empties pendingRanges. A call made in the meantime
// appends its range and returns, so the loop is not entered a second time from inside itself.
bool rangesRunning = false;

// Sent as the limit of each request. OnUsersLoaded compares the size of a page with that limit to
// learn whether more can follow.
constexpr int kPageSize = 20;

} // namespace

NoteSearchWidget::NoteSearchWidget(qint64 team, QWidget* parent) : QDialog(parent), teamId_(team)
{
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    searchEdit_->guideText = tr("Note search");

    connect(searchEdit_, &QLineEdit::returnPressed, this, &NoteSearchWidget::StartSearch);
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &NoteSearchWidget::StartSearch);
    // Checks the inbox button before its clicked signal is connected, so the dialog opens with a
    // box chosen but without starting a search. Moved below the connects, this click would run
    // StartSearch on an empty field.
    inboxButton_->click();
    connect(inboxButton_, &QPushButton::clicked, this, &NoteSearchWidget::StartSearch);
    connect(sentButton_, &QPushButton::clicked, this, &NoteSearchWidget::StartSearch);
    connect(noteListWidget_, &NoteSearchListWidget::sig_scrollStop, this, &NoteSearchWidget::OnListScrollStop);
    // The end of the list asks for the next page of the query last searched, not of the text now
    // in the field, which may have been edited since without a search.
    connect(noteListWidget_, &NoteSearchListWidget::sig_scrollEnd, this, [this] { RequestSearchPage(query_); });
    connect(noteListWidget_, &QListWidget::itemSelectionChanged, this, &NoteSearchWidget::ShowSelectedNote);
    // The viewer sends this when a shown note turns out to be deleted. The row then leaves the
    // list, so that it cannot be picked again.
    connect(noteWidget_, &NoteWidget::sig_NoteDeleted, this, [this](const get_events_Ret::Event_Note* e) {
        if (e && e->note != 0)
            noteListWidget_->RemoveNote(e->note);
    });

    const QString checked = QStringLiteral("QPushButton:checked{ border: 1px solid lightgray; background-color: "
                                           "%0; color: white; }")
                                .arg(AccentColor.name());
    inboxButton_->setStyleSheet(QStringLiteral("QPushButton{ border: 1px solid lightgray; border-right: none; "
                                               "background-color: white; color: black; }")
                                + checked);
    sentButton_->setStyleSheet(QStringLiteral("QPushButton{ border: 1px solid lightgray; border-left: none; "
                                              "background-color: white; color: black; }")
                               + checked);

    // NoteWidget is a QDialog and would open as a window of its own even with a parent; the plain
    // widget flag makes it a pane of the splitter.
    noteWidget_->setWindowFlags(Qt::Widget);
    // Mode 1 takes the viewer's own Escape action away. Two actions with the same shortcut in one
    // window are ambiguous to Qt, and neither would be triggered, so the Escape action added below
    // must be the sole one.
    noteWidget_->SetMode(1);
    noteWidget_->SetEmptyText(tr("Search the word."));

    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, [this] {
        searchEdit_->setFocus(Qt::OtherFocusReason);
        searchEdit_->selectAll();
    });
    addAction(find);

    // Gives the list 35 and the viewer 65 percent: at the 800 pixels set in BuildForm that is 280
    // and 520. This comes before the DPI scaling, while the sizes are still in unscaled units.
    splitter_->setSizes({ width() * 35 / 100, width() * 65 / 100 });
    ScaleWidgetTreeForDpi(this);
    searchEdit_->setFocus();
    setWindowTitle(windowTitle()
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(teamId_))));
}

NoteSearchWidget::~NoteSearchWidget()
{
    // A search whose reply has not come still has the wait cursor set, and once the dialog is gone
    // OnSearchReply can no longer restore it.
    waitCursor_.Restore();
}

void NoteSearchWidget::BuildForm()
{
    setObjectName(QStringLiteral("NoteSearchWidget"));
    resize(800, 600);
    setStyleSheet(QStringLiteral("QWidget#NoteSearchWidget { background: white };"));
    setWindowTitle(tr("Note search"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* tool = new QWidget(this);
    tool->setObjectName(QStringLiteral("toolWidget_"));
    tool->setFixedHeight(50);
    auto* row = new QHBoxLayout(tool);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(10);
    const QMargins m = row->contentsMargins();
    row->setContentsMargins(10, m.top(), 10, m.bottom());
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("buttonLayout_"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    group->setExclusive(true);
    for (QPushButton** button : { &inboxButton_, &sentButton_ }) {
        auto* b = new QPushButton(tool);
        b->setFixedSize(110, 30);
        QFont font = b->font();
        font.setWeight(75);
        b->setFont(font);
        b->setCursor(Qt::PointingHandCursor);
        b->setCheckable(true);
        // Return in the search field also reaches the dialog, which would press an auto-default
        // button. That would switch the box and start a second search next to the one from
        // returnPressed.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        group->addButton(b);
        *button = b;
    }
    inboxButton_->setObjectName(QStringLiteral("inboxButton_"));
    inboxButton_->setText(tr("Inbox"));
    sentButton_->setObjectName(QStringLiteral("sentButton_"));
    sentButton_->setText(tr("Sent"));
    row->addLayout(buttons);
    searchEdit_ = new SearchEdit(tool);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setFrame(false);
    row->addWidget(searchEdit_, 1);
    outer->addWidget(tool);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: lightgray"));
    outer->addWidget(line);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    SplitterPaneFit::Apply(splitter_);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setChildrenCollapsible(false);
    auto* listPane = new QWidget(splitter_);
    listPane->setObjectName(QStringLiteral("verticalLayoutWidget"));
    auto* column = new QVBoxLayout(listPane);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    noteListWidget_ = new NoteSearchListWidget(listPane);
    noteListWidget_->setObjectName(QStringLiteral("noteListWidget_"));
    noteListWidget_->setMinimumWidth(230);
    noteListWidget_->setFrameShape(QFrame::NoFrame);
    noteListWidget_->setFrameShadow(QFrame::Plain);
    noteListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteListWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    column->addWidget(noteListWidget_);
    splitter_->addWidget(listPane);
    noteWidget_ = new NoteWidget(splitter_);
    noteWidget_->setObjectName(QStringLiteral("noteWidget_"));
    noteWidget_->setMinimumSize(450, 460);
    splitter_->addWidget(noteWidget_);
    outer->addWidget(splitter_, 1);
}

void NoteSearchWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        splitter_->setHandleWidth(DpiScaled(3));
        SetSplitterStyle(splitter_);
    }
    QDialog::showEvent(event);
}

// Entry point for Return, the field's delete button and both box buttons. The trimmed text is kept
// in query_ for later pages; empty text just clears the results, and a single character is refused
// with a message before any request is made.
void NoteSearchWidget::StartSearch()
{
    query_ = searchEdit_->text().trimmed();
    if (query_.isEmpty()) {
        ResetResults();
        return;
    }
    if (query_.size() == 1) {
        ResetResults();
        MsgBox::Information(this, AppConfig::instance()->ApplicationName(),
                            tr("One character searches are not supported."));
        return;
    }
    // Must be cleared before RequestSearchPage, which returns at once while it is set; otherwise a
    // new search after a fully read one would ask for nothing.
    endReached_ = false;
    // The list is emptied first because the cursor of the next request is read from it. A leftover
    // row would make the new search begin in the middle.
    ResetResults();
    RequestSearchPage(query_);
}

void NoteSearchWidget::ResetResults()
{
    waitCursor_.Restore();
    api_.CancelAllRequests();
    noteListWidget_->clear();
    noteWidget_->SetEmptyText(tr("Search the word."));
    noteWidget_->update();
}

// Asks for one page, starting from the last note in the list. It does nothing for an empty query,
// after the last page, or while api_ has a request pending, so repeated end-of-list signals do not
// ask for the same page twice.
void NoteSearchWidget::RequestSearchPage(const QString& query)
{
    if (query.isEmpty() || endReached_ || api_.PendingRequestCount() > 0)
        return;
    waitCursor_.Set();
    get_note_search_Arg arg;
    arg.team = teamId_;
    arg.limit = kPageSize;
    arg.cursor = noteListWidget_->LastNoteId();
    arg.query = query;
    arg.box = inboxButton_->isChecked() ? 0 : 1;
    // When the request cannot be started no reply will come to restore the cursor, so it is
    // restored here.
    if (!api_.get_note_search(arg, this, &NoteSearchWidget::OnSearchReply))
        waitCursor_.Restore();
}

void NoteSearchWidget::OnSearchReply(void* userData, get_note_search_Ret* record)
{
    auto* self = static_cast<NoteSearchWidget*>(userData);
    self->waitCursor_.Restore();
    WriteTraceLog(2, QStringLiteral("NoteSearchWidget::OnSearchReply"), "[result:%d, notes:%d]", record->result,
                  record->notes.size());
    if (record->result != 0) {
        self->noteWidget_->SetEmptyText(tr("unknown error."));
        return;
    }
    // An empty page means "no results" just when the list is empty too. An empty later page goes
    // on to OnUsersLoaded, which marks the end of the search.
    if (self->noteListWidget_->count() == 0 && record->notes.isEmpty()) {
        self->noteWidget_->SetEmptyText(tr("No results were found."));
        return;
    }
    QVector<quint64> ids;
    for (const notes_info& note : qAsConst(record->notes))
        ids += note.CollectUserIds();
    // The users may arrive after this dialog is closed and after the record is gone, so the
    // callback holds a guarded pointer to the dialog and its own copy of the record.
    const QPointer<NoteSearchWidget> guard(self);
    const get_note_search_Ret copy = *record;
    TeamPool::LoadContext context;
    context.receiver = self;
    TeamPool::instance()->LoadUsers(quint64(record->arg.team), ids, context,
                                    [guard, copy](TeamPool::LoadContext&) {
                                        if (guard)
                                            guard->OnUsersLoaded(copy);
                                    });
}

void NoteSearchWidget::OnUsersLoaded(const get_note_search_Ret& record)
{
    noteListWidget_->AddNotes(record.arg.box != 0, query_, record.notes);
    // Cursor 0 marks the first page. Selecting its first row fires itemSelectionChanged and so
    // opens that note; later pages leave the user's selection alone.
    if (record.arg.cursor == 0 && noteListWidget_->count() > 0)
        noteListWidget_->setCurrentRow(0);
    // A page shorter than the limit is the last. With 45 hits the pages hold 20, 20 and 5, and the
    // third ends the search; with exactly 40 a third, empty page is needed to find the end.
    if (record.notes.size() < record.arg.limit)
        endReached_ = true;
}

void NoteSearchWidget::ShowSelectedNote()
{
    // The keyword must be set before the load, because the viewer reads it when it fills in the
    // title, text and file list.
    noteWidget_->keyword_ = query_;
    noteWidget_->LoadNote(noteListWidget_->SelectedNoteId());
}

void NoteSearchWidget::OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex)
{
    // Persistent indexes follow their rows if the list changes while the range waits, and turn
    // invalid when a row is removed.
    pendingRanges.append({ QPersistentModelIndex(firstIndex), QPersistentModelIndex(lastIndex) });
    if (rangesRunning)
        return;
    rangesRunning = true;
    while (!pendingRanges.isEmpty()) {
        const auto range = pendingRanges.takeFirst();
        if (!range.first.isValid())
            break;
        const int first = range.first.row();
        // Without a valid last index the range runs to the end of the list. The loop below checks
        // the count again on each pass, in case rows go away while pictures are being requested.
        const int last = range.second.isValid() ? range.second.row() : noteListWidget_->count() - 1;
        for (int row = first; row <= last && row < noteListWidget_->count(); ++row) {
            const notes_info* note = noteListWidget_->NoteAt(row);
            if (!note || noteListWidget_->item(row)->isHidden())
                continue;
            const user_info& user = TeamPool::instance()->GetUser(quint64(note->team), quint64(note->user));
            if (!user.profile_image.isEmpty())
                PixPool::Instance()->RequestProfileThumb(&api_, user.profile_image, 80,
                                                         noteListWidget_->viewport());
        }
    }
    rangesRunning = false;
}

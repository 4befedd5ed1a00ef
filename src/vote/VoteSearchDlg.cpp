/*
 * Searches the votes of one team by keyword and lists them page by page. Search starts afresh: it
 * drops pending requests, empties the list, checks the keyword and asks for the first page through
 * RequestResults, which scrolling to the end calls again for the next one. Each reply comes to the
 * static OnSearchResult, which appends the rows or puts a text in msg_. The list and the message
 * share the space below the field: ShowMessage shrinks the list, Search gives it its height back.
 */
#include "vote/VoteSearchDlg.h"

#include "api/records/vote_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 20;
// Qt's default maximum height of a widget: setting it lifts the limit ShowMessage puts on the
// list.
constexpr int kNoMaximumHeight = 16777215;

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

} // namespace

VoteSearchDlg::VoteSearchDlg(qint64 team, QWidget* parent) : QDialog(parent), teamId(team)
{
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);

    topWidget_->setStyleSheet(
        QStringLiteral("QWidget#topWidget_ {border-top: 1px solid %0;border-bottom: 1px solid %0;}")
            .arg(LineColor.name()));
    searchEdit_->guideText = tr("Vote search");
    connect(searchEdit_, &QLineEdit::returnPressed, this, &VoteSearchDlg::Search);
    // Emptying the field runs Search as well, which then clears the rows and puts the prompt back.
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &VoteSearchDlg::Search);

    auto* find = new QAction(this);
    find->setShortcuts({ QKeySequence(Qt::CTRL + Qt::Key_F), QKeySequence(Qt::Key_F3) });
    addAction(find);
    connect(find, &QAction::triggered, this, &VoteSearchDlg::FocusSearchEdit);

    // Every status is listed and the order is fixed: no sortable column.
    listWidget_->InitHeader();
    connect(listWidget_, &VoteBoxListWidget::sig_scrollEnd, this, &VoteSearchDlg::OnTreeScrollEnd);
    connect(listWidget_, &QTreeWidget::itemDoubleClicked, this, &VoteSearchDlg::OnListItemActivated);

    ShowMessage(tr("Search the word."));
    const TeamPool* pool = TeamPool::instance();
    setWindowTitle(tr("VoteSearch")
                   + QStringLiteral(" [%0]").arg(pool ? pool->GetTeamName(quint64(teamId)) : QString()));
    // Comes last, when the widget tree it is given holds everything BuildForm made.
    ScaleWidgetTreeForDpi(this);
}

void VoteSearchDlg::BuildForm()
{
    setObjectName(QStringLiteral("VoteSearchDlg"));
    resize(840, 620);
    setMinimumSize(550, 400);
    setStyleSheet(QStringLiteral("QWidget#VoteSearchDlg\n{\n\tbackground-color : white;\n}"));

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    // The style sheet set in the constructor selects this widget by its object name, so the two
    // must change together.
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(50);
    auto* horizontalLayout_2 = new QHBoxLayout(topWidget_);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(10, 11, 10, 10);
    searchEdit_ = new SearchEdit(topWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setFrame(false);
    horizontalLayout_2->addWidget(searchEdit_);
    verticalLayout->addWidget(topWidget_);

    listWidget_ = new VoteBoxListWidget(this);
    listWidget_->setObjectName(QStringLiteral("listWidget_"));
    listWidget_->setFrameShape(QFrame::NoFrame);
    listWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalLayout->addWidget(listWidget_);

    msg_ = new QLabel(QStringLiteral("TextLabel"), this);
    msg_->setObjectName(QStringLiteral("msg_"));
    msg_->setAlignment(Qt::AlignCenter);
    msg_->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(msg_);
}

void VoteSearchDlg::ShowMessage(const QString& text)
{
    msg_->setText(text);
    // Only the column titles stay, the text takes the space below them.
    listWidget_->setMaximumHeight(listWidget_->header()->height());
    msg_->show();
}

void VoteSearchDlg::Search()
{
    // Requests for the former keyword go first: a page of theirs arriving later would be appended
    // under the new keyword, and while one is pending RequestResults sends nothing.
    api.CancelAllRequests();
    listWidget_->clear();
    listWidget_->setMaximumHeight(kNoMaximumHeight);
    msg_->hide();
    // Trimmed before it is measured: " a " counts as one character and is refused. The trimmed
    // text is also what later pages ask for, whatever is typed in the field meanwhile.
    query = searchEdit_->text().trimmed();
    if (query.isEmpty()) {
        ShowMessage(tr("Search the word."));
        return;
    }
    if (query.size() == 1) {
        ShowMessage(tr("Search the word."));
        MsgBox::Information(this, applicationName(), tr("One character searches are not supported."),
                            QMessageBox::Ok);
        return;
    }
    RequestResults();
}

void VoteSearchDlg::RequestResults()
{
    // One page at a time: a scroll meanwhile is dropped.
    if (query.isEmpty() || api.PendingRequestCount() > 0)
        return;
    get_vote_box_Arg arg;
    arg.team = teamId;
    arg.status = 3;
    arg.sort = 0;
    arg.orderBy = 1;
    arg.search = query;
    arg.count = kPageSize;
    // The place to go on from is read from the list itself, so no page number is kept. A start of
    // 0 asks for the first page, another value for what follows that vote.
    arg.start = listWidget_->LastVoteSeq();
    arg.way = arg.start == 0 ? 0 : 2;
    if (!api.get_vote_box(arg, this, &VoteSearchDlg::OnSearchResult))
        WriteTraceLog(1, QStringLiteral("VoteSearchDlg::RequestResults"), "[team:%lld] not sent", teamId);
}

void VoteSearchDlg::OnSearchResult(void* self, get_vote_box_Ret* record)
{
    auto* dlg = static_cast<VoteSearchDlg*>(self);
    if (record->result != 0) {
        // The rows already found stay; the message area says the page failed.
        dlg->msg_->setText(tr("Unable to load the votes. Please try again."));
        dlg->msg_->show();
        return;
    }
    dlg->listWidget_->AppendVotes(record->votes);
    // Counts the rows of all pages so far: an empty later page leaves the list as it is, and only
    // a search without a single row says that nothing was found.
    if (dlg->listWidget_->topLevelItemCount() > 0) {
        dlg->msg_->hide();
        // The keyword that was sent, not the field's text, which may have been edited since.
        dlg->listWidget_->SetSearchKeyword(dlg->query);
        dlg->listWidget_->viewport()->update();
    } else {
        dlg->ShowMessage(tr("No results were found."));
    }
}

void VoteSearchDlg::OnTreeScrollEnd()
{
    RequestResults();
}

void VoteSearchDlg::OnListItemActivated(QTreeWidgetItem* item, int)
{
    // A row of another class gives null here and is ignored.
    auto* row = dynamic_cast<VoteBoxListItem*>(item);
    if (!row)
        return;
    vote_info vote;
    vote.voteSeq = row->VoteSeq();
    Header()->ShowVote(vote);
}

void VoteSearchDlg::FocusSearchEdit()
{
    searchEdit_->setFocus(Qt::OtherFocusReason);
    // With the old keyword selected, typing replaces it.
    searchEdit_->selectAll();
}

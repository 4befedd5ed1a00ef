/*
 * Shows one vote in a window and lets the user vote, vote again, add an item, end or delete the
 * vote and save its result. The first showEvent asks reloadGate_ for a load; the reply comes to
 * OnGetVote, which fills voteData, the participants and the option flags, rebuilds the item rows
 * and picks the mode that decides which buttons show. Requests go out through api, and the answers
 * to voting, ending and adding an item lead to another load instead of patching the rows. Several
 * child widgets are painted from here, through eventFilter.
 */
#include "vote/VoteWidget.h"

#include "api/records/storage_records.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/DateTexts.h"
#include "common/ListTexts.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/FeatureConstants.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "image/FeedImageViewer.h"
#include "notify/VoteRemindNotifyDlg.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "vote/VoteCheckWidget.h"
#include "vote/VoteListItemWidget.h"
#include "vote/VoteResultExport.h"
#include "widgets/DialogPositioner.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Where the last vote window closed: the next one opens beside it.
QRect lastGeometry;

QString whiteStyle()
{
    return QStringLiteral("QPushButton{ border: 1px solid lightgray; border-radius: 3px; background-color: "
                          "white; color: black; }");
}

QString accentStyle()
{
    return QStringLiteral(
               "QPushButton{ border: 1px solid lightgray; border-radius: 3px; background-color: %0; "
               "color: white; }QPushButton:hover { color: black; }QPushButton:pressed { color: black; }")
        .arg(AccentColor.name());
}

// Puts the value in the place of "%0" in a translated pattern. The inserted value is not searched
// again, so a title such as "50%0 off" comes out as typed.
QString fill(const QString& pattern, const QString& value)
{
    QString text = pattern;
    return text.replace(QLatin1String("%0"), value);
}

// An option counts only when both its type and its status match: one listed with another status is
// treated like one that is absent.
bool isYes(const vote_option_info& option, const char* type)
{
    return option.optionType == QLatin1String(type) && option.status == QLatin1String("YES");
}

// Width and height are unscaled measures: DpiScaled is applied in here, so a caller that scaled
// them first would get them scaled twice.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int width, int height,
                        bool bold)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(DpiScaled(width), DpiScaled(height));
    button->setCursor(Qt::PointingHandCursor);
    if (bold) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    return button;
}

} // namespace

// Builds the form and sets the state that holds until the first reply. Mode, owner and options are
// unknown by then, so the vote, revote, finish and save buttons and the row for adding items start
// hidden; OnGetVote and SetMode bring out those that apply. Nothing is requested here: loading
// starts with showEvent.
VoteWidget::VoteWidget(const qint64& vote, QWidget* parent) : QDialog(parent), voteSeq(vote)
{
    SetupForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Without tracking, mouse moves arrive only while a button is held, and the hand cursor over
    // the avatar and the tint over the name would not follow the pointer.
    topWidget_->setMouseTracking(true);
    // These widgets send their events through eventFilter, which paints most of them. The casts
    // give the braced list a single element type, which the loop needs in order to compile.
    for (QWidget* w : { topWidget_, titleWidget_, static_cast<QWidget*>(peopleButton_), optionWidget_,
                        static_cast<QWidget*>(voteList_), static_cast<QWidget*>(addButton_),
                        static_cast<QWidget*>(downloadButton_) })
        w->installEventFilter(this);
    defaultAvatar = ResourcePixmap(QStringLiteral("img_profile.png"));
    arrowPixmap = ResourcePixmap(QStringLiteral("img_arrow.png"));
    peoplePixmap = ResourcePixmap(QStringLiteral("ico_people_mini.png"));
    morePixmap = ResourcePixmap(QStringLiteral("btn_more_gray.png"));
    addPixmap = ResourcePixmap(ConfiguredEdition() == 4 ? QStringLiteral("btn_add_green.png")
                                                        : QStringLiteral("btn_add_blue.png"));
    // Gets the address of the variable shared by all vote windows, so what closeEvent writes there
    // is seen by the next window's positioner.
    positioner = new DialogPositioner(this, &lastGeometry);
    moreMenu = new QMenu(this);
    SetMenuStyle(moreMenu);
    SetVoteButtonEnabled(false);
    voteButton_->hide();
    downloadButton_->hide();
    finishButton_->hide();
    revoteButton_->hide();
    addWidget_->hide();
    // Escape is led to close(), so that it passes through closeEvent like the title bar's button
    // and the window's place is remembered.
    escAction = new QAction(this);
    escAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escAction, &QAction::triggered, this, &QWidget::close);
    addAction(escAction);

    // Delays the thumbnails until the view has rested: each start() begins the 500 ms anew, so a
    // long scroll ends in one round of requests for the rows then in sight, not one for every
    // step.
    visibleTimer = new QTimer(this);
    visibleTimer->setSingleShot(true);
    visibleTimer->setInterval(500);
    visibleTimer->setTimerType(Qt::CoarseTimer);
    connect(visibleTimer, &QTimer::timeout, this, &VoteWidget::RequestThumbnails);
    // The overload without arguments is named on purpose: connected to start(int), the timer would
    // take the scroll position as its interval, for example 1200 ms at position 1200.
    connect(scrollArea_->verticalScrollBar(), &QScrollBar::valueChanged, visibleTimer,
            QOverload<>::of(&QTimer::start));

    connect(moreViewButton_, &QPushButton::clicked, this, [this] { OnMoreViewButtonClicked(); });
    connect(voteButton_, &QPushButton::clicked, this, [this] { OnVoteButtonClicked(); });
    connect(revoteButton_, &QPushButton::clicked, this, [this] { OnRevoteButtonClicked(); });
    connect(finishButton_, &QPushButton::clicked, this, [this] { OnFinishButtonClicked(); });
    connect(peopleButton_, &QPushButton::clicked, this, [this] { OnPeopleButtonClicked(); });
    connect(downloadButton_, &QPushButton::clicked, this, [this] { ExportResult(); });
    connect(addButton_, &QPushButton::clicked, this, [this] { OnAddButtonClicked(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { OnOkButtonClicked(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { SetItemEditorHidden(true); });
}

VoteWidget::~VoteWidget() = default;

// Creates the widgets and layouts without any data of the vote. The object names matter: the style
// sheets here select by them ("QWidget#topWidget_"), so renaming one without the other loses the
// style.
void VoteWidget::SetupForm()
{
    setObjectName(QStringLiteral("VoteWidget"));
    resize(600, 600);
    setMinimumSize(450, 400);
    setWindowTitle(tr("Vote"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(DpiScaled(60));
    topWidget_->setStyleSheet(
        QStringLiteral("QWidget#topWidget_{ border-top: 1px solid lightgray; border-bottom: "
                       "1px solid lightgray; background-color: white; }"));
    auto* horizontalLayout_3 = new QHBoxLayout(topWidget_);
    // A margin of -1 leaves that side to the style's default, while 0 and 9 are fixed.
    horizontalLayout_3->setContentsMargins(0, -1, 9, -1);
    horizontalLayout_3->addStretch();
    moreViewButton_ = new QSkinButton(topWidget_);
    moreViewButton_->setObjectName(QStringLiteral("moreViewButton_"));
    moreViewButton_->setFixedSize(DpiScaled(25), DpiScaled(25));
    moreViewButton_->setCursor(Qt::PointingHandCursor);
    moreViewButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("ico_detailview_more.png")), false);
    horizontalLayout_3->addWidget(moreViewButton_);
    verticalLayout->addWidget(topWidget_);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea_"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setWidgetResizable(true);
    // Made without a parent; the scroll area becomes its owner at setWidget below.
    scrollAreaWidget_ = new QWidget;
    scrollAreaWidget_->setObjectName(QStringLiteral("scrollAreaWidget_"));
    scrollAreaWidget_->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidget_{ background-color: white; }"));
    auto* verticalLayout_3 = new QVBoxLayout(scrollAreaWidget_);
    verticalLayout_3->setSpacing(5);
    verticalLayout_3->setContentsMargins(9, 0, 9, 0);
    titleWidget_ = new QWidget(scrollAreaWidget_);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(DpiScaled(30));
    verticalLayout_3->addWidget(titleWidget_);
    descriptionText_ = new QLabel(scrollAreaWidget_);
    descriptionText_->setObjectName(QStringLiteral("descriptionText_"));
    descriptionText_->setWordWrap(true);
    // Plain text keeps Qt from reading a user's description as markup: "<b>" shows as typed.
    descriptionText_->setTextFormat(Qt::PlainText);
    descriptionText_->hide();
    verticalLayout_3->addWidget(descriptionText_);
    verticalLayout_3->addSpacing(10);
    optionWidget_ = new QWidget(scrollAreaWidget_);
    optionWidget_->setObjectName(QStringLiteral("optionWidget_"));
    optionWidget_->setMinimumWidth(300);
    optionWidget_->setFixedHeight(DpiScaled(20));
    auto* horizontalLayout_4 = new QHBoxLayout(optionWidget_);
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_4->addStretch();
    peopleButton_ = new QPushButton(optionWidget_);
    peopleButton_->setObjectName(QStringLiteral("peopleButton_"));
    peopleButton_->setFixedWidth(DpiScaled(90));
    peopleButton_->setCursor(Qt::PointingHandCursor);
    horizontalLayout_4->addWidget(peopleButton_);
    verticalLayout_3->addWidget(optionWidget_);
    voteList_ = new QListWidget(scrollAreaWidget_);
    voteList_->setObjectName(QStringLiteral("voteList_"));
    // The list does not scroll by itself: its scroll bars are off and its height is fixed at the
    // number of entries times the row height, starting at 0. The surrounding scroll area moves it
    // together with the title and the options. Code that adds or removes an entry must therefore
    // set the height again, or rows are cut off or a gap is left.
    voteList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    voteList_->setFocusPolicy(Qt::NoFocus);
    voteList_->setFrameShape(QFrame::NoFrame);
    voteList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    voteList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    voteList_->setSelectionMode(QAbstractItemView::NoSelection);
    voteList_->setFixedHeight(0);
    verticalLayout_3->addWidget(voteList_);
    addWidget_ = new QWidget(scrollAreaWidget_);
    addWidget_->setObjectName(QStringLiteral("addWidget_"));
    addWidget_->setFixedHeight(DpiScaled(30));
    auto* horizontalLayout = new QHBoxLayout(addWidget_);
    horizontalLayout->setSpacing(3);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    addButton_ = makeButton(addWidget_, "addButton_", QString(), 130, 20, false);
    horizontalLayout->addWidget(addButton_);
    horizontalLayout->addStretch();
    okButton_ = makeButton(addWidget_, "okButton_", tr("Ok"), 60, 30, true);
    okButton_->setStyleSheet(accentStyle());
    cancelButton_ = makeButton(addWidget_, "cancelButton_", tr("Cancel"), 60, 30, true);
    cancelButton_->setStyleSheet(whiteStyle());
    horizontalLayout->addWidget(okButton_);
    horizontalLayout->addWidget(cancelButton_);
    verticalLayout_3->addWidget(addWidget_);
    verticalLayout_3->addStretch();
    scrollArea_->setWidget(scrollAreaWidget_);
    verticalLayout->addWidget(scrollArea_);

    bottomWidget_ = new QWidget(this);
    bottomWidget_->setObjectName(QStringLiteral("bottomWidget_"));
    bottomWidget_->setFixedHeight(DpiScaled(50));
    bottomWidget_->setStyleSheet(
        QStringLiteral("QWidget#bottomWidget_{ border-top: 1px solid lightgray; background-color: white; }"));
    auto* horizontalLayout_2 = new QHBoxLayout(bottomWidget_);
    horizontalLayout_2->setContentsMargins(0, -1, 9, -1);
    horizontalLayout_2->addStretch();
    downloadButton_ = makeButton(bottomWidget_, "downloadButton_", tr("Save vote to my pc"), 180, 30, false);
    // Its icon (20), a gap and its words (PaintDownloadButton), with room
    // each side: the form's 180 holds the words of one language only.
    const int downloadWidth = 20 + DpiScaled(5)
        + downloadButton_->fontMetrics().horizontalAdvance(downloadButton_->text()) + DpiScaled(30);
    // With DpiScaled leaving numbers unchanged, words 160 wide need 20 + 5 + 160 + 30 = 215, so
    // the button grows to 215; words 100 wide need 155 and the button stays at 180.
    downloadButton_->setFixedWidth(qMax(downloadButton_->width(), downloadWidth));
    voteButton_ = makeButton(bottomWidget_, "voteButton_", tr("Vote"), 120, 30, true);
    revoteButton_ = makeButton(bottomWidget_, "revoteButton_", tr("Revote"), 120, 30, true);
    revoteButton_->setStyleSheet(whiteStyle());
    finishButton_ = makeButton(bottomWidget_, "finishButton_", tr("Finish"), 120, 30, true);
    finishButton_->setStyleSheet(accentStyle());
    for (QPushButton* b : { downloadButton_, voteButton_, revoteButton_, finishButton_ })
        horizontalLayout_2->addWidget(b);
    verticalLayout->addWidget(bottomWidget_);
}

int VoteWidget::RowCount() const
{
    return voteList_->count();
}

VoteCheckWidget* VoteWidget::Row(int index) const
{
    return qobject_cast<VoteCheckWidget*>(voteList_->itemWidget(voteList_->item(index)));
}

// The owner is known only after the first reply. The test for 0 keeps a window that has not loaded
// yet from matching a user id that is 0 as well.
bool VoteWidget::IsOwner() const
{
    return ownerId != 0 && ownerId == Header()->MyUserId();
}

// Sends the request whose reply OnGetVote handles. It returns false, after a trace line, when the
// request was not sent.
bool VoteWidget::RequestVote()
{
    get_vote_Arg arg;
    arg.voteSeq = voteSeq;
    if (api.get_vote(arg, this, &VoteWidget::OnGetVote))
        return true;
    WriteTraceLog(1, QStringLiteral("VoteWidget::RequestVote"), "[vote:%lld] not sent", voteSeq);
    return false;
}

// Keeps myPicks, so choices ticked but not sent yet are ticked again on the rebuilt rows, unless
// the reply holds a vote of this user, whose picks then replace them.
void VoteWidget::Reload()
{
    reloadGate_.Ask({ 0, 0 });
}

// Drops the local picks first, for use after a vote was sent: what the rows show ticked afterwards
// comes from the reply alone.
void VoteWidget::ReloadVote()
{
    myPicks.clear();
    reloadGate_.AskNow({ 0, 0 });
}

// Takes over a loaded vote, on the first load and on each reload. The order counts: owner and
// source before the menu, participants, own picks and options before the rows, the first-place
// list before the rows are marked, and the mode after all of these. self is the window that was
// handed over with the request.
void VoteWidget::OnGetVote(void* self, get_vote_Ret* record)
{
    auto* w = static_cast<VoteWidget*>(self);
    // Reported ahead of the early returns below, so that the gate hears of failed replies too.
    w->reloadGate_.Done({ 0, 0 });
    WriteTraceLog(2, QStringLiteral("VoteWidget::OnGetVote"), "[result:%d, vote:%lld, status:%s]",
                  record->result, w->voteSeq, qPrintable(record->status));
    // A result other than 0 or 404 closes the window with a general message; 404 is told apart
    // because it has a text of its own.
    if (record->result != 0 && record->result != 404) {
        MsgBox::Information(w, ConfiguredApplicationName(), tr("Unknown error has occurred."));
        w->close();
        return;
    }
    // The service knows no such vote (any more): it was deleted.
    if (record->result == 404 || record->status == QLatin1String("NO")) {
        MsgBox::Information(w, ConfiguredApplicationName(), tr("Vote has been deleted."));
        w->close();
        return;
    }
    w->ownerId = record->userSeq;
    w->teamId = record->team;
    w->sendType = record->sendType;
    w->send1Seq = record->send1Seq;
    w->send2Seq = record->send2Seq;
    w->shareStr = record->shareStr;
    // Needs the owner and the send type stored just above: they decide which entries the menu
    // gets.
    w->CreateMenuActions();

    // The painting, the people view, the duplicate check and the export read this copy after the
    // reply has been handled. Its first-place list is filled further down, still ahead of the loop
    // that marks the rows.
    vote_info& v = w->voteData;
    v.voteSeq = w->voteSeq;
    v.userSeq = record->userSeq;
    v.team = record->team;
    v.created = record->created;
    v.title = record->title;
    v.endTime = record->endTime;
    v.itemType = record->itemType;
    v.status = record->status;
    v.description = record->description;
    v.voteItemInfoList = record->voteItemInfoList;
    v.voteOptionInfoList = record->voteOptionInfoList;
    w->titleWidget_->update();
    w->optionWidget_->update();
    w->descriptionText_->setText(record->description);
    w->descriptionText_->setVisible(!record->description.isEmpty());
    // Taken once, before a load has changed any title. Read anew on a reload, the title would
    // already hold the team, and "Vote [A]" would grow to "Vote [A] [A]".
    static const QString formTitle = w->windowTitle();
    w->setWindowTitle(
        QStringLiteral("%0 [%1]")
            .replace(QLatin1String("%0"), formTitle)
            .replace(QLatin1String("%1"), TeamPool::instance()->GetTeamName(quint64(w->teamId))));

    w->participants = record->participationUserList;
    w->nonParticipants = record->nonParticipationUserList;
    // The button's width depends on the number of participants, so it is fitted again after each
    // load.
    w->FitPeopleButton();
    const qint64 me = Header()->MyUserId();
    // A user found among the participants has voted, and the picks on record replace the local
    // ones. For a user not found, myPicks stays as it was.
    for (const vote_participant_info& p : qAsConst(w->participants)) {
        if (p.userSeq == me) {
            w->voted = true;
            w->myPicks = p.userItemInfoList;
            break;
        }
    }
    // Read before the rows are built, because AddItemRow looks at the anonymous flag to decide
    // whether a row gets its voters.
    for (const vote_option_info& option : qAsConst(record->voteOptionInfoList)) {
        if (isYes(option, "ITEM_ADD")) {
            w->itemAddAllowed = true;
            w->addWidget_->show();
            w->addButton_->show();
            w->okButton_->hide();
            w->cancelButton_->hide();
        } else if (isYes(option, "MULTI_CHOICE")) {
            w->multiChoice = true;
        } else if (isYes(option, "ANONYMOUS")) {
            w->anonymous = true;
            w->peopleButton_->hide();
        }
    }
    // A reply without items leaves the present rows standing.
    if (!record->voteItemInfoList.isEmpty()) {
        // Clearing the list also removes the row of an open item editor, so the pointer to it and
        // the note that its signals are connected must go at the same time.
        w->voteList_->clear();
        w->itemEditor = nullptr;
        w->itemEditorConnected = false;
        // A first pass over all items, since one picture is enough to make this an image vote and
        // each row is told the answer when it is built. Found out during the second pass, the rows
        // ahead of the first picture would be laid out differently from those after it.
        for (const vote_item_info& item : qAsConst(record->voteItemInfoList)) {
            if (!item.voteFileInfo.fileId.isEmpty())
                w->imageVote = true;
        }
        for (const vote_item_info& item : qAsConst(record->voteItemInfoList))
            w->AddItemRow(item);
    }
    v.firstGradeItemSeqList = record->firstGradeItemSeqList;

    // An ended vote outranks a cast one: a user who voted sees revoting offered while the vote
    // runs, but gets the end mode once it has ended. Somebody who has not voted in a running vote
    // keeps the voting mode, with rows open and no first place shown.
    const bool ended = record->status == VoteModeEnd;
    QString mode = VoteModeYes;
    if (w->voted || ended) {
        for (int i = 0; i < w->RowCount(); ++i) {
            VoteCheckWidget* row = w->Row(i);
            // The list can hold several items, so in a tie each of them is marked. The place
            // itself is shown only once the vote has ended.
            if (v.firstGradeItemSeqList.contains(row->GetItemSeq())) {
                row->SetFirstPlace();
                if (ended)
                    row->SetShowPlace();
                row->update();
            }
            row->SetVoteDisabled(true);
        }
        mode = ended ? VoteModeEnd : VoteModePick;
    }
    w->SetMode(mode);

    // Asks the pool for everybody in the vote, joined or not, and repaints when they are there, so
    // that names and pictures missing at the first paint appear.
    QVector<quint64> users;
    for (const vote_participant_info& p : qAsConst(w->participants))
        users.append(quint64(p.userSeq));
    for (qint64 u : qAsConst(w->nonParticipants))
        users.append(quint64(u));
    TeamPool::LoadContext context;
    context.receiver = w;
    // The callback may run after the window is gone; the guarded pointer is null by then and the
    // repaint is skipped.
    const QPointer<VoteWidget> guard(w);
    TeamPool::instance()->LoadUsers(quint64(w->teamId), users, context, [guard](TeamPool::LoadContext&) {
        if (guard)
            guard->update();
    });
    // New rows raise no scroll signal of their own, so their first thumbnails are asked for here.
    w->visibleTimer->start();
    VoteRemindNotifyDlg::RemoveReminder(w->teamId, w->voteSeq);
    ++w->loads;
}

// Appends one item row to the list. It reads imageVote, anonymous, participants and myPicks, which
// must be up to date before the call.
void VoteWidget::AddItemRow(const vote_item_info& item)
{
    auto* entry = new QListWidgetItem(voteList_);
    // The width of 0 is no limit: the list lays out its rows to its own width, and only the height
    // counts here.
    entry->setSizeHint(QSize(0, VoteItemRowHeight()));
    auto* row = new VoteCheckWidget(voteList_);
    row->SetItemInfo(item);
    row->SetImageVisible(imageVote);
    if (myPicks.contains(item.itemSeq))
        row->SetChecked();
    // Voters are gathered by looking for the item in each participant's picks: with A picking
    // items 1 and 2 and B picking 2, the row of item 2 gets A and B, that of item 1 only A. In an
    // anonymous vote the row is not told who voted.
    if (!anonymous) {
        QVector<qint64> voters;
        for (const vote_participant_info& p : qAsConst(participants)) {
            if (p.userItemInfoList.contains(item.itemSeq))
                voters.append(p.userSeq);
        }
        row->SetVoters(teamId, voters);
    }
    connect(row, &VoteCheckWidget::sig_PickItem, this, [this](quint64 picked) { OnPickItem(picked); });
    connect(row, &VoteCheckWidget::sig_UnpickItem, this, [this](quint64 picked) { OnUnpickItem(picked); });
    connect(row, &VoteCheckWidget::sig_ClickImage, this, [this](quint64 clicked) { OnClickImage(clicked); });
    // The list takes ownership of the row, and removes it when the entry goes.
    voteList_->setItemWidget(entry, row);
    voteList_->setFixedHeight(voteList_->count() * VoteItemRowHeight());
}

// Decides from the mode which buttons show. While voting that is Vote; after voting it is Revote,
// with Finish added for the owner; at the end it is the save button alone, for the owner of a vote
// that is not anonymous. A text that is none of the three modes changes nothing, so the last valid
// mode stays.
void VoteWidget::SetMode(const QString& newMode)
{
    const bool yes = newMode == VoteModeYes;
    const bool pick = newMode == VoteModePick;
    const bool end = newMode == VoteModeEnd;
    if (!yes && !pick && !end)
        return;
    mode = newMode;
    downloadButton_->setVisible(end && IsOwner() && !anonymous);
    voteButton_->setVisible(yes);
    revoteButton_->setVisible(pick);
    finishButton_->setVisible(pick && IsOwner());
    // Touched only where items may be added: elsewhere it keeps the hidden state from the
    // constructor.
    if (itemAddAllowed)
        addWidget_->setVisible(yes);
}

void VoteWidget::SetVoteButtonEnabled(bool enabled)
{
    voteButton_->setEnabled(enabled);
    voteButton_->setStyleSheet(enabled ? accentStyle() : whiteStyle());
}

// Brings myPicks in line with a row the user has just ticked. In a single-choice vote the other
// rows are unticked and the list starts over: with item 4 picked, picking 7 leaves just 7, while a
// multiple-choice vote then holds 4 and 7.
void VoteWidget::OnPickItem(quint64 item)
{
    if (!multiChoice) {
        for (int i = 0; i < RowCount(); ++i) {
            VoteCheckWidget* row = Row(i);
            if (row->GetItemSeq() != qint64(item)) {
                row->ClearChecked();
                row->update();
            }
        }
        myPicks.clear();
    }
    myPicks.append(qint64(item));
    SetVoteButtonEnabled(!myPicks.isEmpty());
    voteList_->update();
}

void VoteWidget::OnUnpickItem(quint64 item)
{
    myPicks.removeOne(qint64(item));
    SetVoteButtonEnabled(!myPicks.isEmpty());
    voteList_->update();
}

void VoteWidget::OnVoteButtonClicked()
{
    // The button is disabled when a pick is taken back and none remains; this test covers a click
    // that comes with an empty list all the same.
    if (myPicks.isEmpty())
        return;
    post_vote_user_pick_Arg arg;
    arg.voteSeq = voteSeq;
    arg.pickItemSeqList = myPicks;
    api.post_vote_user_pick(arg, this, &VoteWidget::OnPickResult);
}

// A result of 0 says only that the service answered; the text tells what became of the vote. Each
// of the answers, also one saying that the vote has ended or was deleted, leads to a reload, so
// the window follows the service's state and not the user's click. Another result leaves the
// window and the picks as they were.
void VoteWidget::OnPickResult(void* self, post_vote_user_pick_Ret* record)
{
    auto* w = static_cast<VoteWidget*>(self);
    WriteTraceLog(1, QStringLiteral("VoteWidget::OnPickResult"), "[result:%d, text:%s]", record->result,
                  qPrintable(record->resultText));
    if (record->result != 0)
        return;
    if (record->resultText == QLatin1String("YES"))
        MsgBox::Information(w, ConfiguredApplicationName(), tr("Vote has been done."));
    else if (record->resultText == QLatin1String("END"))
        MsgBox::Information(w, ConfiguredApplicationName(), tr("Vote has been ended."));
    else if (record->resultText == QLatin1String("NO"))
        MsgBox::Information(w, ConfiguredApplicationName(), tr("Vote has been deleted."));
    Header()->OnVoteChanged(w->teamId, w->voteSeq);
    w->ReloadVote();
}

// Opens the rows again without telling the service: the vote on record stands until the Vote
// button sends new picks. The first-place marks are taken off while the user chooses, and the
// reload after sending puts them back.
void VoteWidget::OnRevoteButtonClicked()
{
    SetMode(VoteModeYes);
    for (int i = 0; i < RowCount(); ++i) {
        VoteCheckWidget* row = Row(i);
        if (voteData.firstGradeItemSeqList.contains(row->GetItemSeq())) {
            row->ClearFirstPlace();
            row->update();
        }
        row->SetVoteDisabled(false);
    }
}

// Runs on every load but adds each entry once, as the actions are kept and tested. A send type
// other than the three gives an empty text and so no entry for moving to the source.
void VoteWidget::CreateMenuActions()
{
    if (!moveAction) {
        QString text;
        if (sendType == QLatin1String("FEED"))
            text = tr("Move to feed");
        else if (sendType == QLatin1String("CHAT"))
            text = tr("Move to chat");
        else if (sendType == QLatin1String("NOTE"))
            text = tr("Move to note");
        if (!text.isEmpty()) {
            moveAction = new QAction(text, this);
            connect(moveAction, &QAction::triggered, this, [this] { OnMoveTriggered(); });
            moreMenu->addAction(moveAction);
        }
    }
    if (IsOwner() && !deleteAction) {
        deleteAction = new QAction(tr("Delete"), this);
        connect(deleteAction, &QAction::triggered, this, [this] { OnDeleteTriggered(); });
        moreMenu->addAction(deleteAction);
    }
}

void VoteWidget::OnMoreViewButtonClicked()
{
    // The menu's left edge goes 130 to the left of the button's right edge: with a button 25 wide,
    // x is 25 - 130 = -105, so the menu opens leftwards, below the button.
    const QPoint at(moreViewButton_->width() - DpiScaled(130), moreViewButton_->height());
    moreMenu->popup(moreViewButton_->mapToGlobal(at));
}

// Opens a view with two lists, those who voted and those who have not. An earlier view is closed
// first, so this window has one open at a time, filled from the latest load.
void VoteWidget::OnPeopleButtonClicked()
{
    if (peopleView) {
        peopleView->close();
        peopleView = nullptr;
    }
    auto* view = new PeopleDetailView(teamId, this);
    const auto people = [](int count) { return PeopleCountText(count); };
    // A header row opens a group; the member rows below it carry the same text as their group.
    auto header = [](const QString& text) {
        people_row_info row;
        row.is_header = 1;
        row.group_text = text;
        return row;
    };
    // Only ids are given for a person, no name.
    auto member = [this](qint64 user, const QString& text) {
        people_row_info row;
        row.team_id = teamId;
        row.user_id = user;
        row.group_text = text;
        return row;
    };
    // Under each item the participants who picked it, in the reply's order.
    QList<people_row_info> joined;
    // Each item gets a header, also one that nobody picked. Somebody who picked two items is
    // listed under both. The number in the header is the item's own count from the reply, not the
    // number of rows below it.
    for (const vote_item_info& item : qAsConst(voteData.voteItemInfoList)) {
        // A space before the bracket, as English writes it; a date option as the card shows it.
        const QString text = QStringLiteral("%0 (%1)").arg(VoteCheckWidget::ItemText(item.itemTitle),
                                                           people(int(item.count)));
        joined << header(text);
        for (const vote_participant_info& p : qAsConst(participants)) {
            if (p.userItemInfoList.contains(item.itemSeq))
                joined << member(p.userSeq, text);
        }
    }
    const QString absentText
        = QStringLiteral("%0 (%1)").arg(tr("Not join people"), people(int(nonParticipants.size())));
    QList<people_row_info> absent { header(absentText) };
    for (qint64 user : qAsConst(nonParticipants))
        absent << member(user, absentText);
    view->SetEntries(joined, absent);
    view->SetFirstTabText(tr("Join"));
    view->SetSecondTabText(tr("Not join"));
    view->SetCurrentTab(0);
    view->setWindowTitle(tr("People who participate in vote"));
    view->setAttribute(Qt::WA_DeleteOnClose);
    peopleView = view;
    view->show();
}

// Collects the files of all rows in their order, so that the viewer can move between them, and
// remembers the clicked item's file as the one to begin with.
void VoteWidget::OnClickImage(quint64 item)
{
    QVector<file_info> files;
    file_info current;
    for (int i = 0; i < RowCount(); ++i) {
        file_info file = Row(i)->GetFileInfo();
        // The viewer finds the current picture by its record: one without an
        // id takes the item's file id, so that rows without pictures do not
        // all stand for the same one.
        if (file.id.isEmpty())
            file.id = Row(i)->GetFileId();
        files << file;
        if (quint64(Row(i)->GetItemSeq()) == item)
            current = file;
    }
    // A viewer left open from an earlier click is closed before a new one is made.
    if (imageViewer)
        imageViewer->close();
    // Without a parent the viewer is a window of its own, and nothing here deletes it:
    // WA_DeleteOnClose makes it go when it is closed.
    auto* viewer = new FeedImageViewer(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->SetSourceKind(1);
    viewer->SetFiles(teamId, files, current);
    imageViewer = viewer;
    viewer->show();
}

// Goes to the place the vote was sent in, for the same three send types CreateMenuActions makes an
// entry for. A chat is found by both ids, send2Seq first; a feed and a note by send1Seq alone.
void VoteWidget::OnMoveTriggered()
{
    if (sendType == QLatin1String("CHAT"))
        Header()->OpenChatRoom(teamId, send2Seq, send1Seq);
    else if (sendType == QLatin1String("FEED"))
        Header()->ShowFeedDetail(send1Seq, 0, false);
    else if (sendType == QLatin1String("NOTE"))
        Header()->ShowNote(send1Seq);
}

void VoteWidget::OnDeleteTriggered()
{
    const int answer
        = MsgBox::QuestionWithButtonTexts(this, ConfiguredApplicationName(),
                                          tr("Are you sure you want to delete your vote?\nIf you delete a "
                                             "vote, the vote you created will be deleted "
                                             "and participants will not be able to vote."),
                                          tr("Confirm"), tr("cancel"));
    // Any answer but Yes, including a closed box, leaves the vote alone.
    if (answer != QMessageBox::Yes)
        return;
    delete_vote_Arg arg;
    arg.voteSeq = voteSeq;
    api.delete_vote(arg, this, &VoteWidget::OnDeleteVoteResult);
}

void VoteWidget::OnDeleteVoteResult(void* self, delete_vote_Ret* record)
{
    auto* w = static_cast<VoteWidget*>(self);
    WriteTraceLog(1, QStringLiteral("VoteWidget::OnDeleteVoteResult"), "[result:%d, vote:%lld]",
                  record->result, w->voteSeq);
    if (record->result != 0)
        return;
    // The vote box and the source are told before the message comes up, so they do not have to
    // wait for the user to confirm it. Closing is the last step.
    Header()->RefreshVoteBox(w->teamId, w->voteSeq);
    w->TellSource(true);
    MsgBox::InformationWithIcon(w, ConfiguredApplicationName(), tr("Vote has been deleted."), QMessageBox::Ok,
                                QMessageBox::NoButton, QPixmap());
    w->close();
}

void VoteWidget::OnFinishButtonClicked()
{
    if (MsgBox::Question(this, ConfiguredApplicationName(),
                         tr("Are you sure you want to end voting in progress now?"))
        != QMessageBox::Yes)
        return;
    put_vote_end_Arg arg;
    arg.voteSeq = voteSeq;
    api.put_vote_end(arg, this, &VoteWidget::OnEndVoteResult);
}

void VoteWidget::OnEndVoteResult(void* self, put_vote_end_Ret* record)
{
    auto* w = static_cast<VoteWidget*>(self);
    WriteTraceLog(1, QStringLiteral("VoteWidget::OnEndVoteResult"), "[result:%d, vote:%lld]", record->result,
                  w->voteSeq);
    if (record->result != 0) {
        MsgBox::Information(w, ConfiguredApplicationName(), tr("Unknown error has occurred."));
        return;
    }
    // The end mode is not set by hand: the reload brings the status, and OnGetVote derives mode,
    // marks and disabled rows from it.
    w->reloadGate_.AskNow({ 0, 0 });
    w->TellSource(false);
}

// Tells the place the vote was sent in that it has changed. The flag matters for a chat only,
// where the message is marked as deleted or as ended; a feed and a note are loaded again and show
// either state by themselves.
void VoteWidget::TellSource(bool deleted)
{
    if (sendType == QLatin1String("FEED")) {
        Header()->RefreshFeedDetail(send1Seq);
    } else if (sendType == QLatin1String("CHAT")) {
        if (deleted)
            Header()->SetMessageVoteDeleted(send2Seq, send1Seq);
        else
            Header()->SetMessageVoteEnded(send2Seq, send1Seq);
    } else if (sendType == QLatin1String("NOTE")) {
        Header()->ReloadNote(send1Seq);
    }
}

VoteListItemWidget* VoteWidget::ItemEditor() const
{
    return itemEditor;
}

// Shows or takes away the row in which a new item is typed. Showing appends it as the last entry
// and swaps the add button for Ok and Cancel; asking for it while it is open does nothing, so
// there is at most one. Hiding is harmless without an editor and then just resets buttons and
// height.
void VoteWidget::SetItemEditorHidden(bool hidden)
{
    if (!hidden) {
        if (itemEditor)
            return;
        auto* entry = new QListWidgetItem(voteList_);
        entry->setSizeHint(QSize(0, VoteItemRowHeight()));
        auto* row = new VoteListItemWidget(entry, voteList_);
        row->setFixedHeight(DpiScaled(42));
        if (voteData.itemType == QLatin1String("TEXT_TYPE"))
            row->SetItemType(0);
        else if (voteData.itemType == QLatin1String("DATE_TYPE"))
            row->SetItemType(1);
        row->HideCancelButton();
        voteList_->setItemWidget(entry, row);
        voteList_->setFixedHeight(voteList_->count() * VoteItemRowHeight());
        itemEditor = row;
        // A new editor has no signal connections yet; OnOkButtonClicked makes them when a picture
        // has to be uploaded.
        itemEditorConnected = false;
        addButton_->hide();
        okButton_->show();
        cancelButton_->show();
        row->SetEditFocus();
        return;
    }
    addButton_->show();
    okButton_->hide();
    cancelButton_->hide();
    if (itemEditor) {
        // The editor is the last entry, because AddItemRow runs only after OnGetVote has emptied
        // the list.
        const int last = voteList_->count() - 1;
        QListWidgetItem* entry = voteList_->item(last);
        voteList_->removeItemWidget(entry);
        // takeItem hands the entry over to the caller, who has to delete it.
        delete voteList_->takeItem(last);
        itemEditor = nullptr;
    }
    voteList_->setFixedHeight(voteList_->count() * VoteItemRowHeight());
}

void VoteWidget::OnAddButtonClicked()
{
    SetItemEditorHidden(false);
    const QPointer<VoteWidget> guard(this);
    // The scroll bar's maximum takes in the new row only after the layout has run, so jumping to
    // the end is put off by 100 ms; done at once, it would stop short of the editor.
    QTimer::singleShot(100, this, [guard] {
        if (!guard)
            return;
        QScrollBar* bar = guard->scrollArea_->verticalScrollBar();
        if (bar->isVisible())
            bar->setValue(bar->maximum());
    });
}

// Checks the typed item and sends it, straight away or after its picture. An item without a
// picture, or with one that already has a file id, goes directly to PostVoteItem. Otherwise the
// upload starts here, and its completion signal leads through OnUploadImageComplete to the same
// call.
void VoteWidget::OnOkButtonClicked()
{
    VoteListItemWidget* row = itemEditor;
    // Stops when no editor is open or when the last entry of the list is not its row.
    if (!row || voteList_->itemWidget(voteList_->item(voteList_->count() - 1)) != row)
        return;
    row->SetTeamId(teamId);
    const QString title = row->GetItemTitle();
    // A title of blanks is no title.
    if (title.trimmed().isEmpty()) {
        MsgBox::Information(this, ConfiguredApplicationName(), tr("Input vote title."));
        return;
    }
    // The comparison is exact, so "Tea" and "tea" are two different titles.
    for (const vote_item_info& item : qAsConst(voteData.voteItemInfoList)) {
        if (item.itemTitle == title) {
            MsgBox::Information(this, ConfiguredApplicationName(), tr("There are duplicate votes."));
            return;
        }
    }
    if (row->HasImage() && row->GetFileId().isEmpty()) {
        // Connected once per editor: after a failed upload the user may press Ok again, and a
        // second connection would post the item twice on success.
        if (!itemEditorConnected) {
            connect(row, &VoteListItemWidget::sig_UploadImageComplete, this,
                    [this] { OnUploadImageComplete(); });
            connect(row, &VoteListItemWidget::sig_UploadImageFail, this, [this] { waitCursor.Restore(); });
            itemEditorConnected = true;
        }
        // Set before the upload starts; each of the three outcomes, completion, a failure signal
        // and a refused start, restores it.
        waitCursor.Set();
        if (!row->StartUpload()) {
            waitCursor.Restore();
            MsgBox::Information(this, ConfiguredApplicationName(),
                                tr("File upload is fail. Please try again."));
        }
        return;
    }
    PostVoteItem(title, row->GetFileId());
}

// The title is read from the editor again, so what is sent is the text at the end of the upload.
// Should a reload have removed the editor meanwhile, nothing is posted.
void VoteWidget::OnUploadImageComplete()
{
    waitCursor.Restore();
    if (itemEditor)
        PostVoteItem(itemEditor->GetItemTitle(), itemEditor->GetFileId());
}

void VoteWidget::PostVoteItem(const QString& title, const QString& fileId)
{
    post_vote_item_Arg arg;
    arg.voteSeq = voteSeq;
    arg.itemTitle = title;
    arg.voteFileInfo.fileId = fileId;
    arg.voteFileInfo.team = teamId;
    arg.voteFileInfo.voteFileType = QStringLiteral("ITEM");
    api.post_vote_item(arg, this, &VoteWidget::OnPostVoteItemResult);
}

void VoteWidget::OnPostVoteItemResult(void* self, post_vote_item_Ret* record)
{
    auto* w = static_cast<VoteWidget*>(self);
    WriteTraceLog(1, QStringLiteral("VoteWidget::OnPostVoteItemResult"), "[result:%d, item:%lld]",
                  record->result, record->resultSeq);
    if (record->result != 0)
        MsgBox::Information(w, ConfiguredApplicationName(), tr("Fail to add vote item."));
    else
        w->SetItemEditorHidden(true);
    // Asked for after a failure too, so that the list shows the items the service has.
    w->reloadGate_.AskNow({ 0, 0 });
}

// Asks for the pictures of the rows in sight, once visibleTimer has run out. Rows scrolled out of
// view have an empty visible region and wait for a later round, so a long vote does not fetch all
// its pictures at once.
void VoteWidget::RequestThumbnails()
{
    if (!imageVote)
        return;
    PixPool* pool = PixPool::Instance();
    for (int i = 0; i < RowCount(); ++i) {
        VoteCheckWidget* row = Row(i);
        if (row->visibleRegion().isEmpty() || row->GetFileId().isEmpty())
            continue;
        const file_info file = row->GetFileInfo();
        if (file.type != 2 && file.type != 3)
            continue;
        // Without an address there is nothing to ask for, and the row keeps what it shows.
        const QString address = PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, VoteAvatarSize());
        if (address.isEmpty())
            continue;
        // The pool keeps one request per address and forgets a cancelled
        // one, so a row whose request was cut off asks again next time.
        pool->RequestThumb(&api, address, row->GetImageButton());
    }
}

QString VoteWidget::TitleText() const
{
    if (voteData.status == VoteModeEnd)
        return fill(tr("[vote end] %0"), voteData.title);
    return voteData.title;
}

QString VoteWidget::OptionsText() const
{
    QStringList names;
    if (multiChoice)
        names << tr("MultiChoice");
    if (anonymous)
        names << tr("AnonymousVote");
    if (itemAddAllowed)
        names << tr("Optional items Available");
    return ListText(names);
}

// Bringing the window to the front counts as having seen the reminder. The team is 0 until the
// first reply, and until then there is no team to look the reminder up by.
bool VoteWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && teamId != 0)
        VoteRemindNotifyDlg::RemoveReminder(teamId, voteSeq);
    return QDialog::event(e);
}

// Paints the watched widgets and handles the mouse in the header. Returning true ends the event
// here, so a widget's own painting does not follow and cover what was drawn; what is not handled
// goes on to QDialog.
bool VoteWidget::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == topWidget_) {
        if (e->type() == QEvent::Paint) {
            PaintHeader();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            // avatarRect is set by PaintHeader and is empty before the first paint, so until then
            // no click opens a profile.
            if (avatarRect.contains(static_cast<QMouseEvent*>(e)->pos()))
                Header()->ShowProfile(this, teamId, ownerId, 0);
            return true;
        }
        if (e->type() == QEvent::MouseMove) {
            topWidget_->setCursor(avatarRect.contains(static_cast<QMouseEvent*>(e)->pos())
                                      ? Qt::PointingHandCursor
                                      : Qt::ArrowCursor);
            // Repainted on each move because PaintHeader itself compares the pointer with the name
            // to tint it.
            topWidget_->update();
            return true;
        }
    } else if (watched == titleWidget_ && e->type() == QEvent::Paint) {
        PaintTitle();
        return true;
    } else if (watched == optionWidget_ && e->type() == QEvent::Paint) {
        PaintOptions();
        return true;
    } else if (watched == peopleButton_ && e->type() == QEvent::Paint) {
        PaintPeopleButton();
        return true;
    } else if (watched == voteList_ && e->type() == QEvent::Resize) {
        // The rows must be laid out to the list's new width, and a changed size may bring other
        // rows into sight, hence the timer.
        voteList_->doItemsLayout();
        visibleTimer->start();
        return true;
    } else if (watched == downloadButton_ && e->type() == QEvent::Paint) {
        PaintDownloadButton();
        return true;
    } else if (watched == addButton_ && e->type() == QEvent::Paint) {
        QPainter painter(addButton_);
        painter.fillRect(addButton_->rect(), Qt::white);
        painter.drawPixmap(0, 0, addPixmap);
        const QRect text(addPixmap.width(), 0, DpiScaled(100), addPixmap.height());
        DrawTextInRect(&painter, text, Qt::AlignCenter, tr("Add vote item"), 9, true, AccentColor, false,
                       false);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// Draws the header from left to right: each text starts where the drawn rectangle of the one
// before it ends, so a long name pushes department, arrow, badge and share text to the right.
// Changing one distance moves all that follow.
void VoteWidget::PaintHeader()
{
    QPainter painter(topWidget_);
    const QRect r = topWidget_->rect();
    painter.fillRect(r, Qt::white);
    // The event filter keeps the style sheet's borders from being painted, so the two lines are
    // drawn here.
    painter.setPen(QColor(Qt::lightGray));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    const int size = VoteAvatarSize();
    avatarRect = QRect(r.left() + DpiScaled(10), r.top() + DpiScaled(10), size, size);
    const user_info& owner = TeamPool::instance()->GetUser(quint64(teamId), quint64(ownerId), 0, topWidget_);
    QPixmap avatar;
    if (!owner.profile_image.isEmpty())
        avatar = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(owner.profile_image, 80));
    // The default picture stands in when the owner has none, and also when the pool gives back an
    // empty pixmap.
    DrawRoundPixmap(&painter, avatarRect, avatar.isNull() ? defaultAvatar : avatar);
    const QRect nameArea(QPoint(avatarRect.right() + DpiScaled(15), r.top() + DpiScaled(10)),
                         QPoint(r.right(), avatarRect.bottom()));
    nameRect = DrawTextInRect(&painter, nameArea, Qt::AlignLeft | Qt::AlignTop, owner.name, 9, true,
                              Qt::black, false, true);
    // The tint is partly transparent (alpha 100 of 255) and goes over the finished text, so the
    // name stays readable under it.
    if (nameRect.contains(topWidget_->mapFromGlobal(QCursor::pos())))
        painter.fillRect(nameRect, QColor(128, 128, 128, 100));
    // Department 0 is drawn as a blank, since the arrow is placed from the rectangle this text
    // returns.
    const QString department = owner.department_index == 0
        ? QStringLiteral(" ")
        : TeamPool::instance()->GetDepartmentName(quint64(teamId), quint64(owner.department_index));
    const QRect departmentArea(QPoint(nameRect.right() + DpiScaled(5), nameRect.top() + DpiScaled(2)),
                               QPoint(r.right(), avatarRect.bottom()));
    const QRect departmentRect = DrawTextInRect(&painter, departmentArea, Qt::AlignLeft | Qt::AlignTop,
                                                department, 8, false, QColor(100, 100, 100), false, true);
    const QPoint arrowAt(departmentRect.right() + DpiScaled(7),
                         departmentRect.center().y() - arrowPixmap.height() / 2);
    painter.drawPixmap(arrowAt, arrowPixmap);
    const QRect badge(arrowAt.x() + arrowPixmap.width() + DpiScaled(7), nameRect.top() - DpiScaled(2),
                      DpiScaled(50) + 1, DpiScaled(20));
    QColor badgeColour;
    QString badgeText;
    if (sendType == QLatin1String("CHAT")) {
        badgeColour = VotePlaceChatColor;
        badgeText = tr("CHAT");
    } else if (sendType == QLatin1String("FEED")) {
        badgeColour = VotePlaceFeedColor;
        badgeText = tr("FEED");
    } else if (sendType == QLatin1String("NOTE")) {
        badgeColour = VotePlaceNoteColor;
        badgeText = tr("NOTE");
    }
    // A new QColor is invalid until it is given a value, so another send type gets no badge. The
    // share text begins after the badge's place either way.
    if (badgeColour.isValid()) {
        painter.fillRect(badge, badgeColour);
        painter.setPen(Qt::black);
        painter.drawText(badge, Qt::AlignCenter, badgeText);
    }
    const QRect shareArea(QPoint(badge.right() + DpiScaled(5), badge.top()),
                          QPoint(r.right() - DpiScaled(50), badge.bottom()));
    DrawTextInRect(&painter, shareArea, Qt::AlignLeft | Qt::AlignVCenter, shareStr, 9,
                   sendType == QLatin1String("FEED"), Qt::black, true, false);
    const QRect createdArea(QPoint(nameRect.left(), nameRect.bottom() + DpiScaled(10)),
                            QPoint(r.right() - DpiScaled(40), r.bottom()));
    DrawTextInRect(&painter, createdArea, Qt::AlignLeft | Qt::AlignTop,
                   voteData.created ? RelativeTimeText(voteData.created) : QString(), 8, false,
                   QColor(165, 165, 165), false, false);
}

void VoteWidget::PaintTitle()
{
    QPainter painter(titleWidget_);
    DrawTextInRect(&painter, titleWidget_->rect(), Qt::AlignLeft | Qt::AlignVCenter, TitleText(), 10, true,
                   Qt::black, true, false);
}

void VoteWidget::PaintOptions()
{
    QPainter painter(optionWidget_);
    const QColor grey(119, 119, 119);
    // With DpiScaled leaving numbers unchanged, a widget 600 wide ends at 599 - 32 = 567. A people
    // button starting at 510 lowers that to 510 - 10 - 2 = 498; in an anonymous vote it is hidden
    // and 567 stands.
    QRect area = optionWidget_->rect().adjusted(0, 0, -2 * DpiScaled(16), 0);
    // The deadline ends before the people button (elided where it must).
    if (!peopleButton_->isHidden())
        area.setRight(qMin(area.right(), peopleButton_->geometry().left() - DpiScaled(10) - 2));
    // An ended vote says when it ended, not when it ends.
    const QString deadline = fill(voteData.status == VoteModeEnd ? tr("Ended %0") : tr("%0 deadline"),
                                  voteData.endTime ? DateTimeText(voteData.endTime) : QString());
    const QRect deadlineRect = DrawTextInRect(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, deadline, 9,
                                              true, grey, true, true);
    const QString options = OptionsText();
    if (options.isEmpty())
        return;
    // The dividing line stands one gap after the drawn deadline and the options another gap after
    // the line, so both follow the deadline's real width. Without options neither is drawn.
    const int x = deadlineRect.right() + DpiScaled(10);
    painter.setPen(Qt::gray);
    painter.drawLine(x, deadlineRect.top() + DpiScaled(4), x, deadlineRect.bottom() - DpiScaled(4));
    const QRect optionsRect(
        QPoint(x + DpiScaled(10), 0),
        QPoint(peopleButton_->geometry().left() - DpiScaled(10) - 2, optionWidget_->height()));
    DrawTextInRect(&painter, optionsRect, Qt::AlignLeft | Qt::AlignVCenter, options, 9, true, grey, true,
                   false);
}

void VoteWidget::FitPeopleButton()
{
    // As wide as what PaintPeopleButton draws, never narrower than the form's.
    const auto advance = [](const QString& text) {
        return TextBoundingRectBySize(9, true, QRect(0, 0, 10000, 100), Qt::AlignLeft | Qt::AlignVCenter,
                                      text)
            .width();
    };
    // The sum follows PaintPeopleButton's steps from left to right: picture, gap, "join", gap,
    // count, gap, arrow. A change to one of the two methods needs the same change in the other, or
    // the count runs into the arrow.
    const int needed = peoplePixmap.width() + DpiScaled(5) + advance(tr("join")) + DpiScaled(5)
        + advance(PeopleCountText(participants.size())) + DpiScaled(4) + morePixmap.width();
    peopleButton_->setFixedWidth(qMax(DpiScaled(90), needed));
}

void VoteWidget::PaintPeopleButton()
{
    QPainter painter(peopleButton_);
    const QRect r = peopleButton_->rect();
    painter.fillRect(r, Qt::white);
    painter.drawPixmap(0, DpiScaled(3), peoplePixmap);
    int x = peoplePixmap.width() + DpiScaled(5);
    // Draws one word at x and moves x past it, so calls in sequence set words side by side. The
    // rectangle DrawTextInRect returns gives the real width, which differs between languages.
    const auto word = [&](const QString& text, const QColor& colour, int gap) {
        const QRect drawn
            = DrawTextInRect(&painter, QRect(x, 0, r.width() - x, r.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text, 9, true, colour, false, true);
        x = drawn.right() + gap;
    };
    word(tr("join"), Qt::black, DpiScaled(5));
    // The count as every window writes it, its number in the accent colour.
    const QString count = PeopleCountText(participants.size());
    const QString number = QString::number(participants.size());
    // indexOf gives -1 when the digits are not found, and left(-1) would return the whole text;
    // qMax turns that into 0.
    const int at = qMax(0, count.indexOf(number));
    // Splits the text around its number: "12 people" gives "", "12" and " people", and a language
    // that puts words in front fills the first part. Empty parts are skipped, and part 1 gets the
    // accent colour.
    const QStringList parts { count.left(at), count.mid(at, number.size()), count.mid(at + number.size()) };
    for (int i = 0; i < parts.size(); ++i) {
        if (!parts.at(i).isEmpty())
            word(parts.at(i), i == 1 ? AccentColor : QColor(Qt::black), 0);
    }
    painter.drawPixmap(r.right() - morePixmap.width(), DpiScaled(4), morePixmap);
}

void VoteWidget::PaintDownloadButton()
{
    // Both pictures are loaded at the first paint and shared by all later ones, in other vote
    // windows too.
    static const QPixmap line = ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(31, 0, 30, 30));
    static const QPixmap icon = ResourcePixmap(QStringLiteral("ico_save_mypc.png"), QRect(0, 0, 20, 20));
    QPainter painter(downloadButton_);
    const QRect r = downloadButton_->rect();
    DrawThreeSlicePixmap(&painter, r, line, DpiScaled(10), 1, DpiScaled(5));
    const QString text = downloadButton_->text();
    const int textWidth = downloadButton_->fontMetrics().horizontalAdvance(text);
    // Centres icon, gap and words as one block, then shifts it 5 to the left. For a button 180
    // wide with a 20 wide icon and words of 100: 89 - 125 / 2 - 5 = 22, so the words start at 22 +
    // 20 + 5 = 47.
    const int left = r.center().x() - (icon.width() + DpiScaled(5) + textWidth) / 2 - DpiScaled(5);
    const int top = r.center().y() + DpiScaled(2) - icon.height() / 2;
    painter.drawPixmap(left, top, icon);
    painter.setPen(Qt::black);
    painter.setFont(downloadButton_->font());
    painter.drawText(QRect(left + icon.width() + DpiScaled(5), 0, r.width(), r.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The order of these titles must match the order of the fields in ResultRows.
QStringList VoteWidget::ResultHeader() const
{
    return { tr("name"), tr("job"), tr("position"), tr("department"), tr("vote") };
}

// Gives one line per participant and picked item: somebody with two picks takes two lines that
// differ in the last field only. Participants the pool does not know are left out, which is why
// ExportResult loads them first.
QVector<QStringList> VoteWidget::ResultRows() const
{
    // Titles by item number, so that each pick is looked up instead of searched for. A pick whose
    // item is not in the list gives an empty title.
    QMap<qint64, QString> titles;
    for (const vote_item_info& item : voteData.voteItemInfoList)
        titles.insert(item.itemSeq, item.itemTitle);
    TeamPool* pool = TeamPool::instance();
    QVector<QStringList> rows;
    for (const vote_participant_info& p : participants) {
        const user_info* user = pool->FindUser(quint64(teamId), quint64(p.userSeq), 0);
        if (!user)
            continue;
        const QString department = pool->GetDepartmentName(quint64(teamId), quint64(user->department_index));
        for (qint64 item : p.userItemInfoList)
            rows.append({ user->name, user->job_title, user->position, department, titles.value(item) });
    }
    return rows;
}

QString VoteWidget::ResultFileName() const
{
    return VoteResultExport::FileName(tr("vote end"), voteData.title);
}

// Asks for a folder, remembers it for the next time and writes the result once the participants
// are loaded. Without a stored folder, or without a UserConfig at all, it starts from the download
// folder. Cancelling ends it before anything is stored or loaded.
void VoteWidget::ExportResult()
{
    UserConfig* config = UserConfig::instance();
    QString start = config ? config->GetLastOpenDirPath() : QString();
    if (start.isEmpty())
        start = DefaultDownloadPath();
    // A folder that has gone (or a Downloads folder never made) would stop
    // the dialog with a message: it opens at the nearest folder that exists.
    QFileDialog dialog(this, tr("Select Files"), NearestExistingFolder(start));
    // Read-only keeps the user from renaming or deleting things from within the dialog.
    dialog.setOption(QFileDialog::ReadOnly, true);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = dialog.directory().absolutePath();
    if (folder.isEmpty())
        return;
    if (config)
        config->SetLastOpenDirPath(folder);
    // Participants the organisation cache does not hold yet are fetched
    // first, so that the file lists everyone who voted.
    QVector<quint64> users;
    for (const vote_participant_info& p : qAsConst(participants))
        users.append(quint64(p.userSeq));
    TeamPool::LoadContext context;
    context.receiver = this;
    // The window can be closed while the participants load. The folder is captured by value, so
    // the callback does not depend on variables that are gone by then.
    const QPointer<VoteWidget> guard(this);
    TeamPool::instance()->LoadUsers(quint64(teamId), users, context, [guard, folder](TeamPool::LoadContext&) {
        if (guard)
            guard->WriteResult(folder);
    });
}

void VoteWidget::WriteResult(const QString& folder)
{
    // A new file beside any of the same name ("name(1)", ...), written in
    // full before it gets its name.
    QString why;
    // An empty path means that nothing was written; the reason is in why and goes to the trace
    // log. The closing message comes only with a path.
    const QString path = WriteNewFile(folder, ResultFileName(),
                                      VoteResultExport::CsvFile(ResultHeader(), ResultRows()), &why);
    WriteTraceLog(1, QStringLiteral("VoteWidget::WriteResult"), "[vote:%lld, written:%d] %s", voteSeq,
                  int(!path.isEmpty()), qPrintable(why));
    if (path.isEmpty())
        return;
    MsgBox::InformationWithIcon(this, ConfiguredApplicationName(), tr("Download has ended."), QMessageBox::Ok,
                                QMessageBox::NoButton, QPixmap());
}

// A window can be shown more than once, for example after being hidden. Style, position and the
// first load belong to the first time only, so a window the user has moved stays where it is.
void VoteWidget::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shownOnce)
        return;
    shownOnce = true;
    SetScrollBarStyle(scrollArea_);
    positioner->Position(QByteArray());
    reloadGate_.AskNow({ 0, 0 });
}

void VoteWidget::closeEvent(QCloseEvent* e)
{
    // Stored on closing, not on each move, so with several vote windows the last one closed
    // decides where the next one opens.
    lastGeometry = geometry();
    QDialog::closeEvent(e);
}

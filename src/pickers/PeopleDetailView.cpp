/*
 * Shows people in a dialog of two lists under two tab buttons, with a name search above the lists.
 * The setters only collect rows in firstEntries_ and secondEntries_; the first show event turns
 * them into list items, so rows have to be set before that. Tab clicks and SetCurrentTab() both
 * end in ShowTab(), which keeps currentTab_ and the visible list in step. A search filters both
 * lists at once, so the result holds when the tab is switched. Avatars are requested for the row
 * range a list reports when its scrolling stops.
 */
#include "pickers/PeopleDetailView.h"

#include "app/HeaderLink.h"
#include "constants/Palette.h"
#include "org/TeamPool.h"
#include "pickers/PeopleListItem.h"
#include "pickers/PeopleListItemDelegate.h"
#include "pickers/PeopleListWidget.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kAvatarSize = 80;

const char kTabStyle[] = "QPushButton{\n\tborder: none;\n\tborder-bottom: 2px solid lightgray;\n"
                         "\tbackground-color: white;\n\tcolor: black;\n}";
// One arg() call fills both %0 marks, so the underline and the text of a checked tab share one
// colour.
const char kCheckedTabStyle[] = "QPushButton:checked{ border: none; border-bottom: 2px solid %0; "
                                "background-color: white; color: %0; }";

// The fields not set here keep the defaults of people_row_info; callers adjust them on the
// returned copy.
people_row_info PersonRow(qint64 team, qint64 user, qint64 time)
{
    people_row_info row;
    row.team_id = team;
    row.user_id = user;
    row.time = time;
    return row;
}

QPushButton* TabButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedHeight(50);
    QFont font = button->font();
    font.setWeight(75);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    button->setCheckable(true);
    // Push buttons in a QDialog are auto-default, so without this Return in the search field would
    // also click a tab.
    button->setAutoDefault(false);
    button->setStyleSheet(QLatin1String(kTabStyle)
                          + QString::fromLatin1(kCheckedTabStyle).arg(AccentColor.name()));
    return button;
}

// Hides rows instead of removing them, so a later search starts from the full list. An empty
// keyword is contained in every name and brings all people back. The match ignores case: with Ann
// and Bob in group "A", "an" keeps Ann and the header "A" and hides Bob.
void FilterPeopleList(const QString& keyword, PeopleListWidget* list)
{
    list->Painter()->SetSearchKeyword(keyword);
    TeamPool* pool = TeamPool::instance();
    QSet<QString> groups;
    for (int i = 0; i < list->count(); ++i) {
        PeopleListItem* row = PeopleListItem::From(list->item(i));
        if (!row || row->info.is_header)
            continue;
        const user_info& user = pool->GetUser(quint64(row->info.team_id), quint64(row->info.user_id));
        const bool match = user.name.contains(keyword, Qt::CaseInsensitive);
        row->setHidden(!match);
        // People without a group text add nothing, so the set never holds an empty string and a
        // header with an empty text is hidden by any search.
        if (match && !row->info.group_text.isEmpty())
            groups.insert(row->info.group_text);
    }
    // A header stays while one member of its group is shown.
    for (int i = 0; i < list->count(); ++i) {
        PeopleListItem* row = PeopleListItem::From(list->item(i));
        if (row && row->info.is_header)
            row->setHidden(!groups.contains(row->info.group_text));
    }
    list->viewport()->update();
    // Hiding and showing rows brings other people into view without a scroll, so the visible rows
    // are handled again.
    list->StartVisibleRowsTimer();
}

} // namespace

PeopleDetailView::PeopleDetailView(qint64 teamId, QWidget* parent) : QDialog(parent), teamId_(teamId)
{
    // Must come first: the connections below use the widgets it creates.
    SetupForm();
    // setWindowFlags() hides a window that is already visible, so the flag is cleared here, before
    // the first show.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(button1_, &QPushButton::clicked, this, [this] { ShowTab(0); });
    connect(button2_, &QPushButton::clicked, this, [this] { ShowTab(1); });
    for (PeopleListWidget* list : { peopleList1_, peopleList2_ }) {
        connect(list, &PeopleListWidget::sig_UserIconClicked, this, &PeopleDetailView::OnUserIconClicked);
        connect(list, &ScrollListWidget::sig_scrollStop, this, &PeopleDetailView::OnListScrollStop);
    }
    searchEdit_->guideText = tr("Name search");
    // Typing alone does not filter; the search runs on Return or on the field's delete signal.
    connect(searchEdit_, &QLineEdit::returnPressed, this, &PeopleDetailView::ApplySearch);
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &PeopleDetailView::ApplySearch);
}

PeopleDetailView::~PeopleDetailView() = default;

void PeopleDetailView::SetupForm()
{
    // The style sheet below selects by this name, so the two must change together.
    setObjectName(QStringLiteral("PeopleDetailView"));
    resize(380, 450);
    setMinimumSize(350, 400);
    setStyleSheet(QStringLiteral("QDialog#PeopleDetailView {border: 1px solid lightgray;}"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    // The one-pixel top margin keeps the child widgets off the upper frame line drawn in
    // paintEvent().
    verticalLayout->setContentsMargins(0, 1, 0, 0);

    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("header_"));
    auto* horizontalLayout = new QHBoxLayout(header_);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    button1_ = TabButton(QStringLiteral("button1_"), header_);
    button2_ = TabButton(QStringLiteral("button2_"), header_);
    button1_->setText(tr("Read"));
    button2_->setText(tr("Unread"));
    horizontalLayout->addWidget(button1_);
    horizontalLayout->addWidget(button2_);
    buttonGroup_ = new QButtonGroup(this);
    buttonGroup_->setExclusive(true);
    buttonGroup_->addButton(button1_);
    buttonGroup_->addButton(button2_);
    verticalLayout->addWidget(header_);

    searchWidget_ = new QWidget(this);
    searchWidget_->setObjectName(QStringLiteral("searchWidget_"));
    searchWidget_->setAttribute(Qt::WA_StyledBackground);
    searchWidget_->setFixedHeight(41);
    searchWidget_->setStyleSheet(QStringLiteral(
        "QWidget#searchWidget_{\n\tborder-bottom: 1px solid lightgray;\n\tbackground-color: white;\n}"));
    auto* horizontalLayout2 = new QHBoxLayout(searchWidget_);
    horizontalLayout2->setSpacing(0);
    horizontalLayout2->setContentsMargins(10, 7, 10, 7);
    searchEdit_ = new SearchEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(25);
    searchEdit_->setFrame(false);
    horizontalLayout2->addWidget(searchEdit_);
    verticalLayout->addWidget(searchWidget_);

    auto* verticalLayout2 = new QVBoxLayout();
    verticalLayout2->setSpacing(0);
    peopleList1_ = new PeopleListWidget(this);
    peopleList1_->setObjectName(QStringLiteral("peopleList1_"));
    peopleList1_->setFrameShape(QFrame::NoFrame);
    peopleList2_ = new PeopleListWidget(this);
    peopleList2_->setObjectName(QStringLiteral("peopleList2_"));
    peopleList2_->setFrameShape(QFrame::NoFrame);
    verticalLayout2->addWidget(peopleList1_);
    verticalLayout2->addWidget(peopleList2_);
    verticalLayout->addLayout(verticalLayout2);
}

// Appends, so repeated calls add up. Without withTime each row gets the time 0.
void PeopleDetailView::SetUserList(const QList<people_info>& first, const QList<people_info>& second,
                                   bool withTime)
{
    for (const people_info& p : first)
        firstEntries_.append(PersonRow(teamId_, p.user, withTime ? p.created : 0));
    for (const people_info& p : second)
        secondEntries_.append(PersonRow(teamId_, p.user, withTime ? p.created : 0));
}

void PeopleDetailView::SetNoteUsers(const QVector<note_user_info>& first,
                                    const QVector<note_user_info>& second)
{
    for (const note_user_info& u : first)
        firstEntries_.append(PersonRow(teamId_, u.user, 0));
    for (const note_user_info& u : second)
        secondEntries_.append(PersonRow(teamId_, u.user, 0));
}

// Appends the readers in the given order, then sorts the whole second list by user name, including
// rows from earlier calls.
void PeopleDetailView::SetNoteReadLists(const QVector<note_user_info>& readers,
                                        const QVector<note_user_info>& nonReaders)
{
    for (const note_user_info& u : readers)
        firstEntries_.append(PersonRow(teamId_, u.user, u.readtime));
    for (const note_user_info& u : nonReaders) {
        people_row_info row = PersonRow(teamId_, u.user, u.readtime);
        // A retrieve time takes the place of the read time and marks the row: readtime 0 with
        // retrievetime 500 gives time 500 and retrieved 1.
        if (u.retrievetime != 0) {
            row.time = u.retrievetime;
            row.retrieved = 1;
        }
        secondEntries_.append(row);
    }
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(teamId_);
    std::sort(secondEntries_.begin(), secondEntries_.end(),
              [pool, team](const people_row_info& a, const people_row_info& b) {
                  return pool->UserNameLessThan(team, quint64(a.user_id), quint64(b.user_id));
              });
}

// Replaces the collected rows, unlike the other setters, which append.
void PeopleDetailView::SetEntries(const QList<people_row_info>& first, const QList<people_row_info>& second)
{
    firstEntries_ = first;
    secondEntries_ = second;
}

void PeopleDetailView::SetFirstTabText(const QString& text)
{
    button1_->setText(text);
}

void PeopleDetailView::SetSecondTabText(const QString& text)
{
    button2_->setText(text);
}

// Goes through click() so that the button gets checked and its clicked signal runs ShowTab(). This
// also works for the tab already checked, as a click on it still emits the signal. A value other
// than 0 or 1 is stored but clicks nothing, and CurrentList() then returns null.
void PeopleDetailView::SetCurrentTab(int tab)
{
    currentTab_ = tab;
    if (tab == 0)
        button1_->click();
    else if (tab == 1)
        button2_->click();
}

// The header choice lasts, but the lists' visibility is set again by the next ShowTab(), which
// FillLists() triggers at the first show. With currentTab_ at 0 that leaves just the first list.
void PeopleDetailView::SetViewMode(bool tabsShown)
{
    header_->setVisible(tabsShown);
    peopleList2_->setVisible(tabsShown);
}

void PeopleDetailView::ShowTab(int tab)
{
    currentTab_ = tab;
    peopleList1_->setVisible(tab == 0);
    peopleList2_->setVisible(tab == 1);
}

PeopleListWidget* PeopleDetailView::CurrentList() const
{
    if (currentTab_ == 0)
        return peopleList1_;
    if (currentTab_ == 1)
        return peopleList2_;
    return nullptr;
}

// Adds to what the lists already hold, so a second run would double the rows; firstShow_ prevents
// that. The list widgets own the new items.
void PeopleDetailView::FillLists()
{
    for (const people_row_info& row : qAsConst(firstEntries_))
        peopleList1_->addItem(new PeopleListItem(row));
    peopleList1_->StartVisibleRowsTimer();
    for (const people_row_info& row : qAsConst(secondEntries_))
        peopleList2_->addItem(new PeopleListItem(row));
    peopleList2_->StartVisibleRowsTimer();
    // Applies a tab chosen before the show, checking its button and hiding the other list.
    SetCurrentTab(currentTab_);
}

void PeopleDetailView::ApplySearch()
{
    const QString keyword = searchEdit_->text().trimmed();
    FilterPeopleList(keyword, peopleList1_);
    FilterPeopleList(keyword, peopleList2_);
}

void PeopleDetailView::OnUserIconClicked(const QModelIndex& index)
{
    PeopleListWidget* list = CurrentList();
    if (!index.isValid() || !list)
        return;
    const PeopleListItem* row = PeopleListItem::From(list->item(index.row()));
    if (row)
        Header()->ShowProfile(this, row->info.team_id, row->info.user_id, 0);
}

// Ranges are queued and worked off by one loop. A call that arrives while the loop runs only
// appends its range, and the running loop picks it up.
void PeopleDetailView::OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex)
{
    // Persistent indexes follow their rows if the list changes while the range waits, and turn
    // invalid if the row is removed.
    scrollQueue_.append(qMakePair(QPersistentModelIndex(firstIndex), QPersistentModelIndex(lastIndex)));
    if (loadingAvatars_)
        return;
    PeopleListWidget* list = CurrentList();
    if (!list)
        return;
    loadingAvatars_ = true;
    TeamPool* pool = TeamPool::instance();
    while (!scrollQueue_.isEmpty()) {
        const auto range = scrollQueue_.takeFirst();
        if (!range.first.isValid())
            break;
        // An invalid last index means up to the end: with 12 rows and a first row of 5, rows 5 to
        // 11 are handled.
        const int last = range.second.isValid() ? range.second.row() : list->count() - 1;
        for (int i = range.first.row(); i <= last; ++i) {
            const PeopleListItem* row = PeopleListItem::From(list->item(i));
            // Rows hidden by a search still lie within the range, so they are skipped here to
            // avoid needless requests.
            if (!row || row->isHidden())
                continue;
            const user_info& user = pool->GetUser(quint64(row->info.team_id), quint64(row->info.user_id));
            PixPool::Instance()->RequestProfileThumb(&api_, user.profile_image, kAvatarSize,
                                                     list->viewport());
        }
    }
    loadingAvatars_ = false;
}

void PeopleDetailView::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(LineColor);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is shrunk
    // by one: at a width of 380 the right line falls on x 379.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PeopleDetailView::showEvent(QShowEvent* event)
{
    // Later shows keep the existing items, including any search filter on them.
    if (firstShow_) {
        firstShow_ = false;
        FillLists();
    }
    QDialog::showEvent(event);
}

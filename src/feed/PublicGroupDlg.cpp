/*
 * Builds and runs a window that lists a team's group feeds page by page. Search, sorting and
 * scrolling all end in RequestPublicGroups, which fills listing_ and sends it; OnPageReceived
 * takes the reply and AppendPublicGroups turns it into rows. busy_ guards the sending and
 * waitCursor_ the wait for the reply, so one page request is out at a time. The list's emptyState
 * picks the sentence for an empty listing and also marks that no more pages follow. A click on
 * Subscribe only asks the header; the row itself changes in UpdatePublicGroup.
 */
#include "feed/PublicGroupDlg.h"

#include "app/Application.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/PaintHelpers.h"
#include "feed/CustomFeedWidget.h"
#include "feed/PublicGroupList.h"
#include "feed/PublicGroupListItem.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinToggleButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Keep equal to the constant of the same name in the row delegate: both build the PixPool address
// from it, and rows would otherwise look up another address than the one requested here.
constexpr int kCoverSize = 80;
const QColor kLine(217, 217, 217);

QFrame* orderLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedSize(5, 8);
    line->setStyleSheet(QStringLiteral("color: #777777"));
    return line;
}

} // namespace

PublicGroupDlg::PublicGroupDlg(qint64 teamId, QWidget* parent) : QDialog(parent), teamId_(teamId)
{
    setObjectName(QStringLiteral("PublicGroupDlg"));
    resize(700, 700);
    setMinimumSize(400, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    searchWidget_ = new QWidget(this);
    searchWidget_->setObjectName(QStringLiteral("searchWidget_"));
    searchWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    searchWidget_->setFixedHeight(55);
    auto* searchRow = new QHBoxLayout(searchWidget_);
    searchRow->setSpacing(0);
    searchRow->setContentsMargins(10, 10, 10, 10);
    searchEdit_ = new SearchEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setFrame(false);
    searchEdit_->setMaxLength(60);
    searchRow->addWidget(searchEdit_);
    layout->addWidget(searchWidget_);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(42);
    auto* buttonRow = new QHBoxLayout(buttonWidget_);
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(11, 11, 11, 11);
    buttonRow->addItem(new QSpacerItem(426, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // A QButtonGroup is exclusive by default, so checking one order unchecks the other two;
    // RequestPublicGroups relies on this when it reads the order from the buttons.
    orderButtonGroup_ = new QButtonGroup(this);
    auto order = [this](const char* name) {
        auto* button = new QSkinToggleButton(buttonWidget_);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        orderButtonGroup_->addButton(button);
        return button;
    };
    orderCreatedButton_ = order("orderCreatedButton_");
    orderNameButton_ = order("orderNameButton_");
    orderSubscriptionButton_ = order("orderSubscriptionButton_");
    buttonRow->addWidget(orderCreatedButton_);
    buttonRow->addWidget(orderLine(buttonWidget_, "line_1"));
    buttonRow->addWidget(orderNameButton_);
    buttonRow->addWidget(orderLine(buttonWidget_, "line_2"));
    buttonRow->addWidget(orderSubscriptionButton_);
    layout->addWidget(buttonWidget_);

    publicListWidget_ = new PublicGroupList(this);
    publicListWidget_->setObjectName(QStringLiteral("publicListWidget_"));
    publicListWidget_->setFrameShape(QFrame::NoFrame);
    publicListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    publicListWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(publicListWidget_);

    // Both strips are painted in eventFilter, which also writes the total to the left of the sort
    // buttons.
    searchWidget_->installEventFilter(this);
    buttonWidget_->installEventFilter(this);
    // After the magnifier: a placeholder would start under it.
    searchEdit_->guideText = tr("GroupFeed Name Search");
    searchEdit_->update();
    StyleSortButton(orderCreatedButton_, tr("Sort by created"));
    StyleSortButton(orderNameButton_, tr("Sort by name"));
    orderSubscriptionButton_->setChecked(true);
    StyleSortButton(orderSubscriptionButton_, tr("Sort by subscription"));

    auto search = [this] { RequestPublicGroups(searchEdit_->text(), false); };
    connect(searchEdit_, &QLineEdit::returnPressed, this, search);
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, search);
    // Sorting reuses the last accepted search, not what is being typed in the field. A click on
    // the order already in force ends in RequestPublicGroups without a request.
    for (QSkinToggleButton* button : { orderCreatedButton_, orderNameButton_, orderSubscriptionButton_ })
        connect(button, &QAbstractButton::clicked, this, [this] { RequestPublicGroups(searchText_, false); });
    connect(publicListWidget_, &ScrollListWidget::sig_scrollStop, this, &PublicGroupDlg::OnListScrollStop);
    // The end of the list asks for the next page of the same search; the text passed along is not
    // used for that.
    connect(publicListWidget_, &ScrollListWidget::sig_scrollEnd, this,
            [this] { RequestPublicGroups(searchText_, true); });
    connect(publicListWidget_, &PublicGroupList::sig_subscribeButtonClicked, this,
            &PublicGroupDlg::OnSubscribeClicked);
    connect(publicListWidget_, &PublicGroupList::sig_tourButtonClicked, this, &PublicGroupDlg::OnTourClicked);

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(tr("Public GroupFeed")
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(teamId_))));
    // Ctrl+F returns to the search field and selects its text, so that typing replaces it.
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_F));
    connect(find, &QAction::triggered, this, [this] {
        searchEdit_->setFocus(Qt::OtherFocusReason);
        searchEdit_->selectAll();
    });
    addAction(find);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &PublicGroupDlg::OnLanguageChanged);
    // Comes last because it works on the finished widget tree: heights such as 55 and 42 above are
    // given unscaled.
    ScaleWidgetTreeForDpi(this);
}

PublicGroupDlg::~PublicGroupDlg()
{
    // Ends a wait still pending when the dialog goes away before its reply.
    waitCursor_.Restore();
}

void PublicGroupDlg::StyleSortButton(QSkinToggleButton* button, const QString& text)
{
    button->setText(text);
    button->setCheckable(true);
    button->bgColor = Qt::transparent;
    button->hoverBgColor = Qt::transparent;
    button->checkedTextColor = QColor(0, 168, 255);
    button->textColor = QColor(100, 100, 100);
    button->SetFontPointSize(10);
    const QFont font = AppFont(button).SetPointSize(10, true).ToFont();
    // Measured in a box 10000 wide, so the text is neither wrapped nor cut, and the button gets
    // the width of its own label.
    button->setFixedWidth(TextBoundingRect(font, QRect(0, 0, 10000, 1000), Qt::AlignCenter, text).width()
                          + DpiScaled(10));
}

void PublicGroupDlg::OnLanguageChanged()
{
    // After the magnifier: a placeholder would start under it.
    searchEdit_->guideText = tr("GroupFeed Name Search");
    searchEdit_->update();
    orderCreatedButton_->setText(tr("Sort by created"));
    orderNameButton_->setText(tr("Sort by name"));
    orderSubscriptionButton_->setText(tr("Sort by subscription"));
}

void PublicGroupDlg::showEvent(QShowEvent* event)
{
    // The first requests wait for the first show, so a dialog that is built but not shown sends
    // nothing. Later shows keep the search and the rows. The empty first search still gets past
    // the unchanged test in RequestPublicGroups, because orderKey_ is empty then and no order key
    // is.
    if (firstShow_) {
        firstShow_ = false;
        searchEdit_->setFocus(Qt::OtherFocusReason);
        searchEdit_->selectAll();
        RequestCount();
        RequestPublicGroups(QString(), false);
    }
    QWidget::showEvent(event);
}

// Asks for the team's total, independent of the search: the argument carries the team alone.
void PublicGroupDlg::RequestCount()
{
    get_feedgroups_public_count_Arg arg;
    arg.team = teamId_;
    api_.get_feedgroups_public_count(arg, this, &PublicGroupDlg::OnCountReceived);
}

// Starts a new listing, or with more set fetches the next page of the current one. A new listing
// is skipped when neither text nor order has changed, ignoring case. The call is dropped, not
// queued, while another is being prepared or a reply is awaited.
void PublicGroupDlg::RequestPublicGroups(const QString& text, bool more)
{
    if (busy_ || waitCursor_.IsActive())
        return;
    busy_ = true;
    // Resets busy_ on every return below. The flag matters while the message box or the repaint
    // runs, when another signal could call in again; once the request is out, waitCursor_ takes
    // over as the guard.
    struct Clear
    {
        bool& flag;
        ~Clear() { flag = false; }
    } clear { busy_ };
    // Blanks around the text do not count: " a " is refused like "a". An empty text passes and
    // stands for the listing without a search.
    if (text.trimmed().size() == 1) {
        MsgBox::Information(this, ConfiguredApplicationName(),
                            tr("One character searches are not supported."));
        return;
    }
    if (more) {
        // A last page that is not full means the end: 20 or 40 rows allow another request, 33 rows
        // do not. When the total is an exact multiple of 20 the count cannot tell, so one more
        // request goes out; its empty reply moves emptyState away from Listing, and that stops the
        // next one.
        const int n = publicListWidget_->count();
        if (n % PageSize != 0 || publicListWidget_->emptyState != PublicGroupList::Listing)
            return;
        // Only start changes; search, order and page size stay those of the first page, without
        // which the pages would not fit together. With 40 rows loaded the next page starts at 40.
        listing_.start = n;
    } else {
        // The subscription order is the fallback when neither of the other two buttons is checked.
        const QString key = orderCreatedButton_->isChecked() ? QStringLiteral("created")
            : orderNameButton_->isChecked()                  ? QStringLiteral("groupname")
                                                             : QStringLiteral("subscribe");
        if (text.compare(searchText_, Qt::CaseInsensitive) == 0
            && key.compare(orderKey_, Qt::CaseInsensitive) == 0)
            return;
        // The old rows go before the request, so the reply can simply be appended, for a first
        // page as for later ones.
        publicListWidget_->clear();
        listing_ = get_feedgroups_public_Arg();
        listing_.team = teamId_;
        listing_.search = text;
        listing_.count = PageSize;
        listing_.start = 0;
        listing_.order = key;
        listing_.reverse = key == QLatin1String("groupname") ? 0 : 1;
        // Remembered for the comparison above, for sorting and for the highlight in the rows.
        searchText_ = text;
        orderKey_ = key;
    }
    // Takes away the sentence of an earlier empty result while the new one is awaited; repaint()
    // draws at once instead of waiting for the event loop.
    publicListWidget_->emptyState = PublicGroupList::Listing;
    publicListWidget_->viewport()->repaint();
    waitCursor_.Set();
    // Nothing goes out without a team or a server: the search must stay usable.
    if (!api_.get_feedgroups_public(listing_, this, &PublicGroupDlg::OnPageReceived))
        waitCursor_.Restore();
}

// The reply to get_feedgroups_public; userData is the dialog that was passed with the request.
void PublicGroupDlg::OnPageReceived(void* userData, get_feedgroups_public_Ret* record)
{
    auto* dlg = static_cast<PublicGroupDlg*>(userData);
    // Restored before any return and before the message box, since an active wait makes
    // RequestPublicGroups drop every call.
    dlg->waitCursor_.Restore();
    // Result 6 ends the wait without a message and without rows; other results than 0 are told to
    // the user.
    if (record->result == 6)
        return;
    if (record->result != 0) {
        // Told, so that a failure does not pass for an empty directory.
        MsgBox::Information(dlg, ConfiguredApplicationName(), tr("unknown error."));
        return;
    }
    dlg->AppendPublicGroups(*record);
}

void PublicGroupDlg::AppendPublicGroups(const get_feedgroups_public_Ret& record)
{
    // Also reached after the last full page: with exactly 40 groups the request from 40 on comes
    // back empty. The rows then stay, as the list shows its sentence only when it has none, but
    // the state stops further paging.
    if (record.feedgroups.isEmpty()) {
        publicListWidget_->emptyState
            = searchText_.isEmpty() ? PublicGroupList::NoGroups : PublicGroupList::NoResults;
        publicListWidget_->viewport()->update();
    }
    // Set together with the rows, so the highlighted word is the one they were found by.
    publicListWidget_->searchText = searchText_;
    for (const feedgroups_public_info& info : record.feedgroups)
        publicListWidget_->addItem(new PublicGroupListItem(info));
    publicListWidget_->StartVisibleRowsTimer();
}

void PublicGroupDlg::OnCountReceived(void* userData, get_feedgroups_public_count_Ret* record)
{
    auto* dlg = static_cast<PublicGroupDlg*>(userData);
    // On failure the previous total stays on display.
    if (record->result != 0)
        return;
    dlg->totalCount_ = record->count;
    // The total is drawn by eventFilter, so the strip has to be repainted to show it.
    dlg->buttonWidget_->update();
}

// Requests the covers of the rows from first to last that the pool does not hold yet. A call that
// comes in while one is running only adds its range to the queue, and the running loop picks it
// up.
void PublicGroupDlg::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    // Persistent indexes, because a range may wait while a new search clears the list; its indexes
    // then turn invalid instead of pointing at other rows.
    thumbQueue_.append(qMakePair(QPersistentModelIndex(first), QPersistentModelIndex(last)));
    if (thumbBusy_)
        return;
    thumbBusy_ = true;
    while (!thumbQueue_.isEmpty()) {
        const auto pair = thumbQueue_.takeFirst();
        if (!pair.first.isValid()) {
            thumbBusy_ = false;
            return;
        }
        // Without a valid last index the range runs to the end of the list.
        const int lastRow = pair.second.isValid() ? pair.second.row() : publicListWidget_->count() - 1;
        for (int i = pair.first.row(); i <= lastRow; ++i) {
            PublicGroupListItem* row = publicListWidget_->Row(i);
            if (!row || row->isHidden())
                continue;
            const QString address = PixPool::ImageUrl(row->info.host, row->info.path, kCoverSize);
            if (!address.isEmpty() && !PixPool::Instance()->Contains(address))
                PixPool::Instance()->RequestThumb(&api_, address, publicListWidget_->viewport());
        }
    }
    publicListWidget_->viewport()->update();
    thumbBusy_ = false;
}

void PublicGroupDlg::OnSubscribeClicked(const QModelIndex& index)
{
    // Subscribe and Tour keep separate time stamps, so a click on one does not hold back the
    // other.
    if (CustomFeedWidget::Debounced(subscribeClickMs_, 1000))
        return;
    PublicGroupListItem* row = index.isValid() ? publicListWidget_->Row(index.row()) : nullptr;
    if (!row)
        return;
    // A copy, so the values do not depend on the row while the header handles the request.
    const feedgroups_public_info info = row->info;
    // Asks for the opposite of the present state: a subscribed row asks to unsubscribe. The row is
    // left alone here.
    Header()->ToggleGroupFeedSubscription(this, teamId_, info.feedgroup, !info.state, info.groupname);
}

void PublicGroupDlg::OnTourClicked(const QModelIndex& index)
{
    if (CustomFeedWidget::Debounced(tourClickMs_, 1000))
        return;
    PublicGroupListItem* row = index.isValid() ? publicListWidget_->Row(index.row()) : nullptr;
    if (row)
        Header()->ShowGroupFeed(row->info.team, row->info.feedgroup);
}

// Brings one row up to date. A negative count means not known and leaves the number shown: with
// userCount 12 and feedCount -1 only the members change.
void PublicGroupDlg::UpdatePublicGroup(qint64 teamId, qint64 feedGroupId, bool subscribed, int userCount,
                                       int feedCount)
{
    if (teamId != teamId_)
        return;
    for (int i = 0; i < publicListWidget_->count(); ++i) {
        PublicGroupListItem* row = publicListWidget_->Row(i);
        if (!row || row->info.feedgroup != feedGroupId)
            continue;
        row->info.state = subscribed;
        if (userCount >= 0)
            row->info.usercount = userCount;
        if (feedCount >= 0)
            row->info.feedcount = feedCount;
        break;
    }
    publicListWidget_->viewport()->update();
}

void PublicGroupDlg::RemovePublicGroup(qint64 teamId, qint64 feedGroupId)
{
    if (teamId != teamId_)
        return;
    for (int i = 0; i < publicListWidget_->count(); ++i) {
        PublicGroupListItem* row = publicListWidget_->Row(i);
        if (row && row->info.feedgroup == feedGroupId) {
            // Hidden, not deleted, so count() and with it the page arithmetic in
            // RequestPublicGroups stay as they were: 40 rows with one hidden still count as 40.
            row->setHidden(true);
            break;
        }
    }
    // Asked even when the group has no row loaded, since the total covers the whole team.
    RequestCount();
}

bool PublicGroupDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only paint events of the two strips are handled here; returning true for them keeps the
    // widget's own painting from running over this one.
    if (event->type() != QEvent::Paint || (watched != searchWidget_ && watched != buttonWidget_))
        return QDialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    QPainter painter(widget);
    const QRect r = widget->rect();
    if (watched == searchWidget_) {
        painter.fillRect(r, Qt::white);
        painter.setPen(kLine);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        return true;
    }
    painter.fillRect(r, QColor(250, 250, 250));
    const int left = r.left() + DpiScaled(10);
    // The room between the left margin and the first sort button. With the button at x 300 and no
    // scaling it is 300 - 10 - 10 = 280 wide; qMax keeps it from going negative in a narrow
    // window.
    const QRect text(left, r.top(), qMax(0, orderCreatedButton_->x() - DpiScaled(10) - left), r.height());
    DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter,
                   tr("Total %0 group feeds").arg(totalCount_), 10, false, QColor(100, 100, 100), true,
                   false);
    painter.setPen(kLine);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    return true;
}

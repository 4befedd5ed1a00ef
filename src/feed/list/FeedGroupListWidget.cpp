/*
 * Builds the rows behind the group-feed panel, decides which of them show, and handles their
 * clicks and the empty-state picture. SetFeedGroups has to run first: it clears the list and
 * creates the headings that SetStarTags and SetFixedFeedGroups insert under, and the fixed rows
 * are copied from the group rows it made. A group can have several rows, each with its own copy of
 * the record, so updates and removals walk the whole list by group id. The methods that add rows
 * finish through UpdateRowVisibility, which works out what shows from the view, the saved closed
 * folders and the search text.
 */
#include "feed/list/FeedGroupListWidget.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/FeatureConstants.h"
#include "feed/list/FeedGroupListItem.h"
#include "feed/list/FeedGroupListItemDelegate.h"
#include "org/TeamPool.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The group's notification settings, as the settings pages and the toasts read them.
void storeAlert(const feedgroups_info& record)
{
    // The block is stamped with the group id before it is stored, so the cached value names the
    // same group as its key, whatever id the record's own block carried.
    feedgroup_alert_info block = record.alert;
    block.feedgroup = record.feedgroup;
    GroupInfoCache::instance()->SetValue(record.feedgroup, block);
}

bool useFixedGroups()
{
    // Without a configuration the fixed section is off, and SetFeedGroups then creates no heading
    // for it.
    AppConfig* config = AppConfig::instance();
    return config && config->useFixedGroups;
}

} // namespace

FeedGroupListWidget::FeedGroupListWidget(QWidget* parent)
    : ScrollListWidget(parent),
      delegate_(new FeedGroupListItemDelegate(this)),
      emptyImage_(ResourcePixmap(QStringLiteral("img_empty.png"), QRect(134, 0, 66, 74)))
{
    setItemDelegate(delegate_);
    // This one connection serves the user's clicks and also the click SetFeedGroups emits itself
    // to open a group. OnItemClicked tells them apart by hasClickPos_.
    connect(this, &QListWidget::itemClicked, this, &FeedGroupListWidget::OnItemClicked);
    SetScrollBarStyle(this);
}

FeedGroupListWidget::~FeedGroupListWidget() = default;

// Gives null for a row out of range or an item of another type. The loops in this class use the
// result unchecked, which holds as long as rows enter the list only through InsertRow and the
// index stays below count().
FeedGroupListItem* FeedGroupListWidget::Row(int row) const
{
    return dynamic_cast<FeedGroupListItem*>(item(row));
}

// Finds the topmost row of the kind, hidden or not, or gives -1. Row numbers shift with each
// insertion or removal, so a result is good only until the next one.
int FeedGroupListWidget::RowOfKind(int kind) const
{
    for (int i = 0; i < count(); ++i) {
        if (Row(i)->kind == kind)
            return i;
    }
    return -1;
}

// A negative position appends. The row gets its own copy of the record, so a later change to the
// caller's record does not reach the list.
FeedGroupListItem* FeedGroupListWidget::InsertRow(int at, int kind, const feedgroups_info& record)
{
    // The kind and record are filled in before insertItem, because insertion already notifies the
    // view, which may ask the delegate about the row. From then on the list owns it.
    auto* row = new FeedGroupListItem;
    row->kind = kind;
    row->record = record;
    insertItem(at < 0 ? count() : at, row);
    return row;
}

void FeedGroupListWidget::RemoveRowsWhere(const std::function<bool(const FeedGroupListItem*)>& drop)
{
    // Walks from the bottom so that taking a row out moves only rows already examined. Going down
    // from the top, the row after each removed one would be skipped.
    for (int i = count() - 1; i >= 0; --i) {
        // takeItem hands ownership back to the caller, so the row must be deleted here or it
        // leaks.
        if (drop(Row(i)))
            delete takeItem(i);
    }
}

void FeedGroupListWidget::RemoveRowsOfKinds(const QVector<int>& kinds)
{
    RemoveRowsWhere([&kinds](const FeedGroupListItem* row) { return kinds.contains(row->kind); });
}

QStringList FeedGroupListWidget::CollapsedFolders() const
{
    UserConfig* config = UserConfig::instance();
    const QString saved = config ? config->GetFovoritesCollapsedTags() : QString();
    // With nothing saved, the split yields a list holding one empty string, not an empty list.
    // That closes nothing, since SetStarTags makes folder rows only for tags that are not empty.
    return saved.split(CollapsedTagsSeparator, Qt::KeepEmptyParts);
}

// ---------------------------------------------------------------- building

void FeedGroupListWidget::SetFeedGroups(const QVector<feedgroups_info>& records, qint64 team,
                                        qint64 openGroup)
{
    setUpdatesEnabled(false);
    // Deletes the favourite and fixed rows too, so both of those sections have to be filled again
    // after this call. Any row pointer kept from before is dangling.
    clear();
    feedgroups_info heading;
    heading.team = SessionState::CurrentTeamId();
    heading.groupname = TeamPool::instance()->GetTeamName(quint64(heading.team));
    InsertRow(-1, FeedGroupListItem::TeamHeading, heading);
    feedgroups_info favourites;
    favourites.groupname = QStringLiteral("Favorites");
    InsertRow(-1, FeedGroupListItem::FavoritesHeading, favourites);
    if (useFixedGroups()) {
        feedgroups_info fixed;
        fixed.groupname = QStringLiteral("Freezes");
        InsertRow(-1, FeedGroupListItem::FixedHeading, fixed);
    }

    // Each row goes right after its heading, so sorting downwards lists the
    // groups upwards by name.
    QVector<feedgroups_info> sorted = records;
    // Example: Alpha, Beta and Gamma are sorted to Gamma, Beta, Alpha. Each is put directly below
    // the heading and pushes the earlier ones down, which leaves Alpha, Beta, Gamma on screen.
    // Groups with equal names end up in the reverse of the order received.
    std::stable_sort(sorted.begin(), sorted.end(), [](const feedgroups_info& a, const feedgroups_info& b) {
        if (a.team != b.team)
            return a.team > b.team;
        return a.groupname > b.groupname;
    });
    FeedGroupListItem* toOpen = nullptr;
    for (const feedgroups_info& record : qAsConst(sorted)) {
        int headingRow = -1;
        for (int i = 0; i < count(); ++i) {
            const FeedGroupListItem* row = Row(i);
            if (row->kind == FeedGroupListItem::TeamHeading && row->record.team == record.team) {
                headingRow = i;
                break;
            }
        }
        // The only team heading is the current team's, so a group of another team finds none and
        // gets neither a row nor a stored alert block.
        if (headingRow < 0)
            continue;
        FeedGroupListItem* row = InsertRow(headingRow + 1, FeedGroupListItem::FeedGroupRow, record);
        storeAlert(record);
        if (team != 0 && openGroup != 0 && record.team == team && record.feedgroup == openGroup)
            toOpen = row;
    }
    UpdateRowVisibility();
    setUpdatesEnabled(true);
    StartVisibleRowsTimer();
    if (toOpen) {
        // No mouse position belongs to this click, so OnItemClicked cannot take it for a press on
        // the star and opens the feed. It is emitted last, when the rows are complete and updates
        // are on again.
        hasClickPos_ = false;
        emit itemClicked(toOpen);
    }
}

void FeedGroupListWidget::SetStarTags(const QVector<feedgroups_info>& records)
{
    setUpdatesEnabled(false);
    RemoveRowsOfKinds({ FeedGroupListItem::FolderRow, FeedGroupListItem::FavoriteRow });
    // Collected afresh on each call, otherwise the skipped favourites of the previous reply would
    // pile up here.
    unlistedFavorites_.clear();
    const QStringList collapsed = CollapsedFolders();
    int at = RowOfKind(FeedGroupListItem::FavoritesHeading);
    QString previousFolder;
    QVector<qint64> starred;
    TeamPool* pool = TeamPool::instance();
    for (const feedgroups_info& record : records) {
        // A skipped record leaves previousFolder alone. With the tags A, B, A and the middle one
        // skipped, both A groups stay under a single folder row.
        if (record.feedgroup != 0 && record.team != 0 && !pool->HasTeam(quint64(record.team))) {
            unlistedFavorites_.append(record);
            continue;
        }
        // Example: g1 and g2 tagged A, then g3 tagged B, give the rows A, g1, g2, B, g3.
        // Incrementing the position before each insertion keeps the order received. A group
        // without a tag gets no folder row.
        if (!record.tag.isEmpty() && record.tag != previousFolder) {
            feedgroups_info folder;
            folder.tag = record.tag;
            FeedGroupListItem* row = InsertRow(++at, FeedGroupListItem::FolderRow, folder);
            row->open = !collapsed.contains(record.tag);
        }
        previousFolder = record.tag;
        // A record without a group stands for a folder alone: its folder row was made above, and
        // there is no group to list under it.
        if (record.feedgroup == 0)
            continue;
        InsertRow(++at, FeedGroupListItem::FavoriteRow, record);
        starred.append(record.feedgroup);
    }
    // The star belongs to the group, not to one row, so its row in the All view and its fixed row
    // are marked as well.
    for (int i = 0; i < count(); ++i) {
        FeedGroupListItem* row = Row(i);
        if (row->record.feedgroup != 0 && starred.contains(row->record.feedgroup))
            row->record.star = true;
    }
    UpdateRowVisibility();
    setUpdatesEnabled(true);
    StartVisibleRowsTimer();
    // From here on paintEvent may show the empty-state text. Before the favourites have arrived,
    // it would call a list empty that is still loading.
    favoritesLoaded_ = true;
}

void FeedGroupListWidget::SetFixedFeedGroups(const QVector<qint64>& groups)
{
    setUpdatesEnabled(false);
    RemoveRowsOfKinds({ FeedGroupListItem::FixedRow });
    const int heading = RowOfKind(FeedGroupListItem::FixedHeading);
    if (!groups.isEmpty() && heading >= 0 && item(heading)->isHidden())
        item(heading)->setHidden(false);
    QVector<feedgroups_info> fixed;
    for (qint64 group : groups) {
        feedgroups_info record;
        // Only groups that have a row from SetFeedGroups can be copied. An id without one is left
        // out of the fixed section.
        if (!CopyFeedGroup(group, record))
            continue;
        record.freeze = true;
        // Writes the freeze mark into the group's existing rows, so they agree with the fixed row
        // made from the same record below.
        UpdateFeedGroup(record);
        fixed.append(record);
    }
    // Only the name order within one team counts for the loops below, since they pick out each
    // team's records by its id. A group whose team the pool does not list gets no row.
    std::stable_sort(fixed.begin(), fixed.end(), [](const feedgroups_info& a, const feedgroups_info& b) {
        if (a.team != b.team)
            return a.team < b.team;
        return a.groupname > b.groupname;
    });
    QVector<team_info> teams;
    TeamPool::instance()->GetTeams(teams);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const team_info& a, const team_info& b) { return a.name > b.name; });
    // Inserted in turn right after the heading: the teams and their groups show by ascending name.
    for (const team_info& team : qAsConst(teams)) {
        for (const feedgroups_info& record : qAsConst(fixed)) {
            if (record.team == team.index)
                InsertRow(heading + 1, FeedGroupListItem::FixedRow, record);
        }
    }
    UpdateRowVisibility();
    StartVisibleRowsTimer();
    setUpdatesEnabled(true);
}

// Relies on the team's group rows already standing in ascending name order below their heading.
// With Alpha and Delta listed, Beta passes Alpha, stops at Delta and goes between them. The
// comparison is case-sensitive, as in SetFeedGroups, so the two agree on the order. Without a
// heading or group row of the team nothing is inserted or stored.
void FeedGroupListWidget::InsertFeedGroup(const feedgroups_info& record)
{
    int at = -1;
    for (int i = 0; i < count(); ++i) {
        const FeedGroupListItem* row = Row(i);
        if (row->record.team != record.team)
            continue;
        if (row->kind == FeedGroupListItem::TeamHeading) {
            at = i;
        } else if (row->kind == FeedGroupListItem::FeedGroupRow) {
            if (!(row->record.groupname < record.groupname))
                break;
            at = i;
        }
    }
    if (at < 0)
        return;
    InsertRow(at + 1, FeedGroupListItem::FeedGroupRow, record);
    storeAlert(record);
    UpdateRowVisibility();
    StartVisibleRowsTimer();
}

// Searches only the group rows of the All view, not the favourite or fixed ones. When the group is
// not found, the output record is left as it was.
bool FeedGroupListWidget::CopyFeedGroup(qint64 group, feedgroups_info& out) const
{
    for (int i = 0; i < count(); ++i) {
        const FeedGroupListItem* row = Row(i);
        if (row->kind == FeedGroupListItem::FeedGroupRow && row->record.feedgroup == group) {
            out = row->record;
            return true;
        }
    }
    return false;
}

void FeedGroupListWidget::UpdateFeedGroup(const feedgroups_info& record)
{
    // Headings and folder rows are created without a group id, so 0 must never be used to match
    // rows.
    if (record.feedgroup == 0)
        return;
    for (int i = 0; i < count(); ++i) {
        FeedGroupListItem* row = Row(i);
        if (row->record.feedgroup != record.feedgroup)
            continue;
        // A favourite's tag says which folder it sits under, and both the visibility and the
        // folder clicks depend on it. It survives the new record, whose own tag may differ.
        const QString folder = row->record.tag;
        row->record = record;
        if (row->kind == FeedGroupListItem::FavoriteRow)
            row->record.tag = folder;
    }
    storeAlert(record);
    StartVisibleRowsTimer();
    viewport()->update();
}

void FeedGroupListWidget::SetNewFeedCount(qint64 group, int newCount)
{
    for (int i = 0; i < count(); ++i) {
        FeedGroupListItem* row = Row(i);
        if (FeedGroupListItem::IsGroupKind(row->kind) && row->record.feedgroup == group)
            row->record.newfeed = newCount;
    }
    // The count is written straight into the records, which the model does not notice, so the
    // repaint has to be requested.
    viewport()->update();
}

void FeedGroupListWidget::RemoveFeedGroup(qint64 group)
{
    if (group == 0)
        return;
    RemoveRowsWhere([group](const FeedGroupListItem* row) { return row->record.feedgroup == group; });
}

void FeedGroupListWidget::RemoveTeam(qint64 team)
{
    if (team == 0)
        return;
    // The team heading carries its team's id and goes with the groups. InsertFeedGroup then finds
    // no place for that team until SetFeedGroups runs again.
    RemoveRowsWhere([team](const FeedGroupListItem* row) { return row->record.team == team; });
}

// ---------------------------------------------------------------- views and search

void FeedGroupListWidget::SetMode(int view)
{
    view_ = view;
    UpdateRowVisibility();
}

void FeedGroupListWidget::SetSearchText(const QString& text)
{
    searchText_ = text;
    UpdateRowVisibility();
}

void FeedGroupListWidget::ClearForReload()
{
    searchText_.clear();
    favoritesLoaded_ = false;
}

// Sets the hidden state of each row from scratch, so it can be called at any time. In the
// favourites view a folder's state carries over to the rows below it, which requires favourites to
// stand directly under their folder. While a search is active all folders count as open, so that
// matches in closed ones are found.
void FeedGroupListWidget::UpdateRowVisibility()
{
    const QStringList collapsed = CollapsedFolders();
    bool folderOpen = true;
    for (int i = 0; i < count(); ++i) {
        FeedGroupListItem* row = Row(i);
        bool shown = false;
        if (view_ == AllView) {
            shown
                = row->kind == FeedGroupListItem::TeamHeading || row->kind == FeedGroupListItem::FeedGroupRow;
        } else {
            switch (row->kind) {
            case FeedGroupListItem::FavoritesHeading:
            case FeedGroupListItem::FixedHeading:
            case FeedGroupListItem::FixedRow:
                shown = true;
                break;
            case FeedGroupListItem::FolderRow:
                row->open = !searchText_.isEmpty() || !collapsed.contains(row->record.tag);
                folderOpen = row->open;
                shown = true;
                break;
            case FeedGroupListItem::FavoriteRow:
                shown = row->record.tag.isEmpty() || folderOpen;
                break;
            default:
                break;
            }
        }
        row->setHidden(!shown);
    }
    if (!searchText_.isEmpty())
        ApplySearchFilter();
}

// Only hides rows that are still shown, apart from bringing back the folder of a match. A changed
// or shortened search text therefore needs UpdateRowVisibility first. Searching "pay" with Payroll
// and Design in the folder Work hides Work, then keeps Payroll and shows Work again, then hides
// Design.
void FeedGroupListWidget::ApplySearchFilter()
{
    for (int i = 0; i < count(); ++i) {
        FeedGroupListItem* row = Row(i);
        if (row->kind == FeedGroupListItem::TeamHeading || row->kind == FeedGroupListItem::FavoritesHeading
            || row->kind == FeedGroupListItem::FixedHeading || row->isHidden())
            continue;
        // A folder whose own name matches stays, but its groups are still judged by their own
        // names.
        if (row->kind == FeedGroupListItem::FolderRow
            && row->record.tag.contains(searchText_, Qt::CaseInsensitive))
            continue;
        if (!row->record.groupname.contains(searchText_, Qt::CaseInsensitive)) {
            row->setHidden(true);
            continue;
        }
        if (row->kind != FeedGroupListItem::FavoriteRow || row->record.tag.isEmpty())
            continue;
        // A match inside a folder shows its folder, open.
        for (int up = i - 1; up > 0; --up) {
            FeedGroupListItem* above = Row(up);
            if (above->kind == FeedGroupListItem::FavoritesHeading)
                break;
            if (above->kind == FeedGroupListItem::FolderRow && above->record.tag == row->record.tag) {
                above->open = true;
                above->setHidden(false);
                break;
            }
        }
    }
}

void FeedGroupListWidget::SaveCollapsedFolders()
{
    // A search opens folders for display only. Saving that state would wipe out the user's closed
    // folders.
    if (!searchText_.isEmpty())
        return;
    QStringList closed;
    for (int i = 0; i < count(); ++i) {
        const FeedGroupListItem* row = Row(i);
        if (row->kind == FeedGroupListItem::FolderRow && !row->open)
            closed.append(row->record.tag);
    }
    if (UserConfig* config = UserConfig::instance())
        config->SetFovoritesCollapsedTags(closed.join(CollapsedTagsSeparator));
}

// ---------------------------------------------------------------- the rows' state

bool FeedGroupListWidget::HasNewFeeds() const
{
    for (int i = 0; i < count(); ++i) {
        if (Row(i)->record.newfeed != 0)
            return true;
    }
    return false;
}

// Counts rows whether hidden or not. A folder without groups is enough to suppress the empty-state
// text.
bool FeedGroupListWidget::HasFavoriteRows() const
{
    for (int i = 0; i < count(); ++i) {
        const int kind = Row(i)->kind;
        if (kind == FeedGroupListItem::FolderRow || kind == FeedGroupListItem::FavoriteRow
            || kind == FeedGroupListItem::FixedRow)
            return true;
    }
    return false;
}

bool FeedGroupListWidget::HasFeedGroupRows() const
{
    return RowOfKind(FeedGroupListItem::FeedGroupRow) >= 0;
}

qint64 FeedGroupListWidget::OpenFeedGroupId() const
{
    return delegate_->OpenFeedGroupId();
}

void FeedGroupListWidget::SetOpenFeedGroup(qint64 group)
{
    delegate_->SetOpenFeedGroup(group);
}

// ---------------------------------------------------------------- mouse

void FeedGroupListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class emits itemClicked from inside its release handler, so the position must be
    // set before that call and is dropped right after it.
    clickPos_ = event->pos();
    hasClickPos_ = true;
    ScrollListWidget::mouseReleaseEvent(event);
    hasClickPos_ = false;
}

void FeedGroupListWidget::OnItemClicked(QListWidgetItem* clicked)
{
    auto* row = dynamic_cast<FeedGroupListItem*>(clicked);
    if (!row || row->kind == FeedGroupListItem::TeamHeading)
        return;
    const QRect rect = visualItemRect(row);
    const bool at = hasClickPos_;
    const QPoint pos = clickPos_;
    switch (row->kind) {
    case FeedGroupListItem::FeedGroupRow:
    case FeedGroupListItem::FavoriteRow:
    case FeedGroupListItem::FixedRow: {
        // The row rectangle and the mouse position are both in viewport coordinates. The margin of
        // 5 pixels around the star must match the one in mouseMoveEvent, or the hand cursor would
        // promise a different area from the one that reacts. On favourite and fixed rows a click
        // on the star does nothing, not even open the feed.
        const bool onStar = at && delegate_->StarRect(rect).adjusted(-5, -5, 5, 5).contains(pos);
        if (!onStar)
            HeaderLink::OfOrProgram(this)->ShowGroupFeed(row->record.team, row->record.feedgroup);
        else if (row->kind == FeedGroupListItem::FeedGroupRow)
            HeaderLink::OfOrProgram(this)->ToggleFeedGroupStar(&row->record);
        break;
    }
    case FeedGroupListItem::FavoritesHeading:
        if (at && delegate_->EditRect(rect).adjusted(-3, -3, 3, 3).contains(pos))
            HeaderLink::OfOrProgram(this)->ShowFeedGroupOrdering(nullptr);
        break;
    case FeedGroupListItem::FolderRow: {
        row->open = !row->open;
        for (int i = 0; i < count(); ++i) {
            FeedGroupListItem* favourite = Row(i);
            if (favourite->kind != FeedGroupListItem::FavoriteRow || favourite->record.tag != row->record.tag)
                continue;
            bool shown = row->open;
            // During a search, opening a folder brings back only the groups that match.
            if (!searchText_.isEmpty()
                && !favourite->record.groupname.contains(searchText_, Qt::CaseInsensitive))
                shown = false;
            favourite->setHidden(!shown);
        }
        SaveCollapsedFolders();
        StartVisibleRowsTimer();
        break;
    }
    case FeedGroupListItem::FixedHeading:
        row->open = !row->open;
        for (int i = 0; i < count(); ++i) {
            if (Row(i)->kind == FeedGroupListItem::FixedRow)
                Row(i)->setHidden(!row->open);
        }
        // Opening the section has just shown all fixed rows, so those that do not match the search
        // must be hidden again.
        ApplySearchFilter();
        StartVisibleRowsTimer();
        break;
    default:
        break;
    }
}

void FeedGroupListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    bool hand = false;
    const QModelIndex index = indexAt(event->pos());
    if (const FeedGroupListItem* row = index.isValid() ? Row(index.row()) : nullptr) {
        const QRect rect = visualRect(index);
        if (row->kind == FeedGroupListItem::FeedGroupRow)
            hand = delegate_->StarRect(rect).adjusted(-5, -5, 5, 5).contains(event->pos());
        else if (row->kind == FeedGroupListItem::FavoritesHeading)
            hand = delegate_->EditRect(rect).adjusted(-3, -3, 3, 3).contains(event->pos());
    }
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FeedGroupListWidget::leaveEvent(QEvent* event)
{
    ScrollListWidget::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}

// ---------------------------------------------------------------- painting

void FeedGroupListWidget::resizeEvent(QResizeEvent* event)
{
    // Every row takes the new width; the panel restarts the visible-rows timer.
    QListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}

void FeedGroupListWidget::paintEvent(QPaintEvent* event)
{
    // Painted before the base class, so rows are drawn over it. PaintEmptyState's painter has
    // ended by the time the base class starts its own on the same viewport.
    if (searchText_.isEmpty() && favoritesLoaded_)
        PaintEmptyState();
    ScrollListWidget::paintEvent(event);
}

void FeedGroupListWidget::PaintEmptyState()
{
    const bool favourites = view_ == FavoritesView;
    if (favourites ? HasFavoriteRows() : HasFeedGroupRows())
        return;
    QPainter painter(viewport());
    painter.setFont(viewport()->font());
    const QRect v = viewport()->rect();
    // The picture's bottom edge lies on the centre line and the text starts 10 pixels below it. In
    // a viewport 300 by 400, the centre is 199, so a picture of 66 by 74 is drawn at x 117 and y
    // 126, and the text begins at y 209.
    const int centre = (v.top() + v.bottom()) / 2;
    const QRect text(QPoint(v.left(), centre + 10), QPoint(v.right(), v.bottom()));
    const int flags = Qt::AlignHCenter | Qt::AlignTop;
    painter.setPen(QColor(75, 75, 75));
    if (favourites) {
        QRect bounds;
        painter.drawText(text, flags, tr("There are no favorite group feeds."), &bounds);
        painter.setPen(QColor(Qt::gray));
        painter.drawText(QRect(QPoint(v.left(), bounds.bottom() + 2), text.bottomRight()), flags,
                         tr("Try group feed favorites\nfrom the entire group feed list."));
    } else {
        painter.drawText(text, flags, tr("There is no group feed created."));
    }
    if (!emptyImage_.isNull()) {
        // The pixmap's size is in device pixels, while the painter works in logical ones. Without
        // the division the picture would be too large on a high-density screen.
        const QSize size = emptyImage_.size() / emptyImage_.devicePixelRatio();
        painter.drawPixmap(
            QRect(QPoint(v.left() + (v.width() - size.width()) / 2, centre - size.height() + 1), size),
            emptyImage_);
    }
}

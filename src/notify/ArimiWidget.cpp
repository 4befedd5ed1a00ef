/*
 * Shows the notices as a paged list with category, read-state and search filters, and keeps the
 * unread counts. Requests go out with this panel as the context and come back in static callbacks,
 * which change the rows only after the service reports success and then usually ask for fresh
 * counts. Pages and searches travel on listApi_, so StartOver can cancel them without touching the
 * marks, deletions and counts on api_. The fields listMode_ (0 list, 1 search), category_ and
 * readFilter_ decide what the next page request asks for. Building the panel loads nothing; the
 * first real show or a new notice does.
 */
#include "notify/ArimiWidget.h"

#include "api/Zentroapi.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "customer/QBMessengerUtil.h"
#include "image/DpiScale.h"
#include "notify/ArimiListItem.h"
#include "notify/ArimiListWidget.h"
#include "notify/NoticeText.h"
#include "notify/NotificationCenter.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/ToolTipHelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

// Both the limit sent with a page request and the measure of a full page in the list callback,
// which asks for more newer notices only when a reply reaches it.
constexpr int kPageSize = 20;

// The guarded pointer becomes null when the panel is destroyed from elsewhere, so instance()
// builds a new panel instead of returning a dead one.
QPointer<ArimiWidget>& panelPointer()
{
    static QPointer<ArimiWidget> panel;
    return panel;
}

int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

int s(int n)
{
    return DpiScaled(n);
}

bool onlyArimi()
{
    UserConfig* settings = UserConfig::instance();
    return settings && settings->GetUseOnlyArimi() == 1;
}

// The pages come newest first for appending and oldest first for
// prepending, whatever order the service sent them in.
void sortNotices(QVector<system_notice_info>& list, bool ascending)
{
    // The ids are compared as unsigned numbers, as the row tests in this code do. Descending order
    // turns 5, 9, 7 into 9, 7, 5.
    std::stable_sort(
        list.begin(), list.end(), [ascending](const system_notice_info& a, const system_notice_info& b) {
            return ascending ? quint64(a.notice) < quint64(b.notice) : quint64(a.notice) > quint64(b.notice);
        });
}

// Takes the page by value because it is sorted here. A row goes in only below the last one, so a
// page that arrives twice adds nothing: with 40 as the last row, a page of 42, 40 and 38 appends
// 38 alone.
void appendOlder(ArimiListWidget* list, QVector<system_notice_info> notices)
{
    sortNotices(notices, false);
    for (const system_notice_info& n : qAsConst(notices)) {
        if (list->count() == 0 || quint64(n.notice) < quint64(list->LastNoticeId()))
            list->AppendNotice(n);
    }
}

} // namespace

ArimiWidget* ArimiWidget::instance()
{
    QPointer<ArimiWidget>& panel = panelPointer();
    if (!panel)
        panel = new ArimiWidget;
    return panel;
}

// Unlike instance() this never builds a panel, so callers have to expect null.
ArimiWidget* ArimiWidget::existing()
{
    return panelPointer();
}

void ArimiWidget::DestroyInstance()
{
    QPointer<ArimiWidget>& panel = panelPointer();
    if (!panel)
        return;
    ArimiWidget* doomed = panel;
    // The shared pointer is cleared before the close, so a call to instance() made while this
    // panel goes down gets a new one. The flag must also be set before close(), since closeEvent
    // reads it to decide whether to keep the geometry.
    panel = nullptr;
    doomed->closingForGood_ = true;
    doomed->close();
    // Later: a logout may come from inside one of the panel's own loops.
    doomed->deleteLater();
}

ArimiWidget::ArimiWidget(QWidget* parent)
    : QWidget(parent), api_(new Zentroapi(nullptr)), listApi_(new Zentroapi(nullptr))
{
    // BuildMenus uses this text for the first category entry, and the count reply uses it again
    // when it adds the total, so it is set before either.
    allText_ = tr("All");
    BuildForm();
    // BuildForm gives plain, unscaled sizes. The scaling pass therefore runs after the widget tree
    // stands.
    ScaleWidgetTreeForDpi(this);
    clearPixmap_ = ResourcePixmap(QStringLiteral("btn_close_circle.png"));
    searchPixmap_ = ResourcePixmap(QStringLiteral("icon_search.png"));

    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    addAction(escape);
    // Escape closes the window but does not destroy the panel; its rows and filters are still
    // there at the next ShowAt.
    connect(escape, &QAction::triggered, this, &QWidget::close);

    BuildMenus();
    arrowPixmap_ = ResourcePixmap(QStringLiteral("ico_arrow_down.png"));
    // The image is a grid of 30 pixel cells at a pitch of 31. Columns are the states normal,
    // hovered and pressed, rows are the three buttons; the pressed delete button, column 2 and row
    // 1, starts at 62, 31.
    for (int column = 0; column < 3; ++column) {
        const auto cell = [column](int row) {
            return ResourcePixmap(QStringLiteral("img_arimi_setting.png"),
                                  QRect(31 * column, 31 * row, 30, 30));
        };
        settingsPixmaps_[column] = cell(0);
        deleteAllPixmaps_[column] = cell(1);
        readAllPixmaps_[column] = cell(2);
    }

    SetWidgetFont(searchEdit_, 9, false, true);
    SetLineEditStyle(searchEdit_, QColor(242, 242, 242), 10, 5, 30, 5, QColor());
    searchEdit_->installEventFilter(this);
    searchEdit_->setEnabled(true);
    categoryWidget_->installEventFilter(this);
    // Without tracking, moves would arrive only while a button is held, and the icons could not
    // show that the pointer is over them.
    categoryWidget_->setMouseTracking(true);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &ArimiWidget::OnSearchEditReturnPressed);
    connect(searchEdit_, &QLineEdit::textChanged, this, &ArimiWidget::OnSearchTextChanged);

    connect(arimiListWidget_, &ScrollListWidget::sig_scrollEnd, this, &ArimiWidget::OnLoadPastNotices);
    connect(arimiListWidget_, &ArimiListWidget::sig_deleteNotices, this, &ArimiWidget::DeleteNotices);
    connect(arimiListWidget_, &ArimiListWidget::sig_deleteNotice, this, &ArimiWidget::DeleteNotice);
    connect(arimiListWidget_, &ArimiListWidget::sig_readNotice, this, &ArimiWidget::ReadNotice);
    connect(arimiListWidget_, &ArimiListWidget::sig_unreadNotice, this, &ArimiWidget::UnreadNotice);
    connect(arimiListWidget_, &ArimiListWidget::sig_readNotices, this, &ArimiWidget::ReadNotices);
    connect(arimiListWidget_, &ArimiListWidget::sig_updateArimiBadge, this, &ArimiWidget::UpdateArimiBadge);

    // Edition 4 keeps the title that BuildForm has set.
    if (edition() != 4)
        setWindowTitle(tr("arimi"));
}

ArimiWidget::~ArimiWidget()
{
    // After DestroyInstance the pointer may already name a newer panel, which must stay
    // registered. It is cleared only when it still names this one.
    if (panelPointer() == this)
        panelPointer() = nullptr;
}

void ArimiWidget::BuildForm()
{
    setObjectName(QStringLiteral("ArimiWidget"));
    resize(546, 513);
    setMinimumWidth(450);
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget"));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bar->setMinimumHeight(64);
    bar->setMaximumHeight(64);
    auto* horizontal = new QHBoxLayout(bar);
    horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    categoryWidget_ = new QWidget(bar);
    categoryWidget_->setObjectName(QStringLiteral("categoryWidget_"));
    categoryWidget_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // PaintCategoryHeader shares this width between the title and the icons, so a change here
    // alters how much of a category name fits.
    categoryWidget_->setMinimumWidth(240);
    categoryWidget_->setMaximumWidth(240);
    searchEdit_ = new ContextEdit(bar);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFrame(false);
    filterButton_ = new QSkinButton(bar);
    filterButton_->setObjectName(QStringLiteral("filterButton_"));
    filterButton_->setFixedSize(24, 24);
    horizontal->addWidget(categoryWidget_);
    horizontal->addWidget(searchEdit_);
    horizontal->addWidget(filterButton_);
    vertical->addWidget(bar);
    arimiListWidget_ = new ArimiListWidget(this);
    arimiListWidget_->setObjectName(QStringLiteral("arimiListWidget_"));
    // The selector names the widget by its object name, so the two have to change together. The
    // rule is appended to keep what the list has already set for itself.
    arimiListWidget_->setStyleSheet(
        arimiListWidget_->styleSheet()
        + QStringLiteral("QListWidget#arimiListWidget_ { border: none; border-top: 1px "
                         "solid lightgray; border-bottom: 1px solid lightgray; }"));
    arimiListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    arimiListWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    vertical->addWidget(arimiListWidget_);
    setWindowTitle(tr("QBNotification box"));
}

void ArimiWidget::BuildMenus()
{
    filterButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_filter_view.png"), QRect(0, 0, 99, 24)),
                                 false);
    filterButton_->setToolTip(tr("Filter"));
    connect(filterButton_, &QAbstractButton::clicked, this, &ArimiWidget::OnFilterButtonClicked);

    filterMenu_ = new QMenu(this);
    // This entry stays outside the exclusive group below, so it combines with any of the three
    // read states.
    actionOnlyAction_ = new QAction(tr("View only Action notice"), this);
    actionOnlyAction_->setCheckable(true);
    viewAllAction_ = new QAction(tr("View all notice"), this);
    viewUnreadAction_ = new QAction(tr("View only unread notice"), this);
    viewReadAction_ = new QAction(tr("View only read notice"), this);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (QAction* a : { viewAllAction_, viewUnreadAction_, viewReadAction_ }) {
        a->setCheckable(true);
        group->addAction(a);
    }
    viewAllAction_->setChecked(true);
    filterMenu_->addAction(actionOnlyAction_);
    filterMenu_->addSeparator();
    filterMenu_->addAction(viewAllAction_);
    filterMenu_->addAction(viewUnreadAction_);
    filterMenu_->addAction(viewReadAction_);
    SetMenuStyle(filterMenu_);
    connect(actionOnlyAction_, &QAction::triggered, this, &ArimiWidget::OnFilterActionNotice);
    connect(viewAllAction_, &QAction::triggered, this, &ArimiWidget::OnFilterAllNotice);
    connect(viewUnreadAction_, &QAction::triggered, this, &ArimiWidget::OnFilterUnreadNotice);
    connect(viewReadAction_, &QAction::triggered, this, &ArimiWidget::OnFilterReadNotice);

    categoryMenu_ = new QMenu(this);
    // Stays the first entry of the menu; the categories are appended behind it as the count
    // replies bring them.
    allAction_ = new QAction(allText_, this);
    categoryMenu_->addAction(allAction_);
    SetMenuStyle(categoryMenu_);
    connect(allAction_, &QAction::triggered, this, &ArimiWidget::OnComboAllNoticeClicked);

    settingsMenu_ = new QMenu(this);
    autoHideAction_ = new QAction(tr("Hide automatically alarm"), this);
    autoHideAction_->setCheckable(true);
    UserConfig* settings = UserConfig::instance();
    // Setting the check from code does not emit triggered(), the signal connected below, so
    // restoring the setting does not write it back.
    autoHideAction_->setChecked(settings && settings->GetArimiAutoHideAlarm());
    settingsMenu_->addAction(autoHideAction_);
    settingsMenu_->addSeparator();
    SetMenuStyle(settingsMenu_);
    connect(autoHideAction_, &QAction::triggered, this, &ArimiWidget::OnAutoHideAlarm);
}

// ---------------------------------------------------------------- window

void ArimiWidget::ShowAt(int x, int y)
{
    // Nothing of the notices shows over the lock screen.
    if (SessionState::AppLocked()) {
        Header()->ShowLockScreen();
        return;
    }
    // Both coordinates 0 mean that the window keeps its position. In the mini mode the point is
    // the window's lower left corner, otherwise its upper right one: a panel 546 wide shown at x
    // 1000 starts at 454.
    if (x != 0 || y != 0) {
        UserConfig* settings = UserConfig::instance();
        if (settings && settings->GetMinimode())
            move(x, y - height());
        else
            move(x - width(), y);
    }
    // Runs after the move, since the point given may put part of the window off the screen.
    FitWindowToScreen(this);
    BringWindowToFront(this, true);
}

// Both request objects have to be empty, because pages and the other calls are counted apart.
bool ArimiWidget::IsIdle() const
{
    return api_->PendingRequestCount() == 0 && listApi_->PendingRequestCount() == 0;
}

bool ArimiWidget::event(QEvent* event)
{
    // Shown minimised for a new notice it is not yet what the user looks at.
    if (event->type() == QEvent::WindowActivate && !isMinimized())
        NotificationCenter::instance()->closeArimiNotify();
    return QWidget::event(event);
}

void ArimiWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (firstShowPending_ && IsWidgetShown(this)) {
        // Cleared before the load, because restoring the geometry can raise further window events
        // that would otherwise start the first load again.
        firstShowPending_ = false;
        OnFirstShow();
    }
}

void ArimiWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A panel first shown minimised loads when it is first restored.
    if (event->type() == QEvent::WindowStateChange && firstShowPending_ && IsWidgetShown(this)) {
        firstShowPending_ = false;
        OnFirstShow();
    }
}

void ArimiWidget::OnFirstShow()
{
    listMode_ = 0;
    // The saved place is used only in this edition and with the notices-only setting. With nothing
    // saved the window is centred: 546 on a screen 1920 wide gives an x of 687.
    if (edition() == 4 && onlyArimi()) {
        UserConfig* settings = UserConfig::instance();
        const QByteArray geometry = settings ? settings->GetArimiGeometry() : QByteArray();
        if (!geometry.isEmpty()) {
            RestoreGeometryIfOnScreen(this, geometry);
            FitWindowToScreen(this);
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move((area.width() - width()) / 2, (area.height() - height()) / 2);
        }
    }
    ReloadNotices();
}

void ArimiWidget::closeEvent(QCloseEvent* event)
{
    // The geometry is kept only at the final close, not when the user merely closes the window. A
    // panel that was never really shown still has its default place, which must not overwrite the
    // saved one.
    if (closingForGood_ && !firstShowPending_ && onlyArimi()) {
        if (UserConfig* settings = UserConfig::instance())
            settings->SetArimiGeometry(saveGeometry());
    }
    QWidget::closeEvent(event);
}

void ArimiWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(217, 217, 217));
    painter.drawLine(rect().topLeft(), rect().topRight());
}

// ---------------------------------------------------------------- the category header

bool ArimiWidget::eventFilter(QObject* watched, QEvent* event)
{
    // True stops the event here. The header is a plain widget, so its painting and its clicks are
    // done entirely by this panel.
    if (watched == categoryWidget_ && CategoryHeaderEvent(event))
        return true;
    if (watched == searchEdit_ && SearchEditEvent(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Besides painting, this sets the four areas that the mouse handling tests. They move with the
// title's width, so a changed title needs a repaint before clicks land on the right icon.
void ArimiWidget::PaintCategoryHeader()
{
    QPainter painter(categoryWidget_);
    const QRect r = categoryWidget_->rect();
    painter.fillRect(r, Qt::white);
    const auto selected = categories_.constFind(category_);
    // A chosen category that is not in the map is titled like the whole list. constFind matters
    // here: operator[] would add an entry without menu actions, and the count callback uses those
    // actions unchecked.
    const QString title = category_ != 0 && selected != categories_.constEnd() ? selected->name : tr("All");
    AppFont font(&painter);
    font.SetPointSize(12, true).SetBold(true);
    // Keeps 150 pixels for the icons. A header 240 wide leaves the title 90, and a longer one is
    // held to that width.
    const int room = r.width() - 150;
    const int titleWidth = qMin(QFontMetrics(font.ToFont()).horizontalAdvance(title), room);
    DrawTextInRectWithFont(&painter, QRect(r.left(), r.top(), room, r.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, title, font.ToFont(), Qt::black, true, false);
    // Stays -1 for a category with no known count, which draws no badge, just as 0 does.
    int count = -1;
    if (category_ == 0)
        count = unreadTotal_;
    else if (selected != categories_.constEnd())
        count = selected->count;
    if (count > 0)
        DrawCountBadge(&painter, 7, QPoint(r.left() + s(10) + titleWidth, r.top() + s(15)), count);
    // Each area starts from the one before it. At a scale of 1 and a title 40 wide the arrow
    // starts at 75, the settings icon at 95 and the delete icon at 130.
    arrowArea_ = QRect(r.left() + s(35) + titleWidth, r.top() + s(15), s(15), s(15));
    painter.drawPixmap(arrowArea_, arrowPixmap_);
    settingsArea_ = QRect(arrowArea_.right() + 1 + s(5), arrowArea_.top() - s(5), s(30), s(30));
    deleteAllArea_
        = QRect(QPoint(settingsArea_.right() + 1 + s(5), settingsArea_.top()), deleteAllPixmaps_[0].size());
    readAllArea_
        = QRect(QPoint(deleteAllArea_.right() + 1 + s(5), settingsArea_.top()), readAllPixmaps_[0].size());
    // A paint event carries no pointer position, so the hover state is read from the global cursor
    // and mouse buttons.
    const QPoint cursor = categoryWidget_->mapFromGlobal(QCursor::pos());
    const bool pressed = QApplication::mouseButtons() & Qt::LeftButton;
    const auto icon = [&](const QRect& area, const QPixmap* images) {
        const int state = area.contains(cursor) ? (pressed ? 2 : 1) : 0;
        painter.drawPixmap(area.topLeft(), images[state]);
    };
    icon(settingsArea_, settingsPixmaps_);
    icon(deleteAllArea_, deleteAllPixmaps_);
    icon(readAllArea_, readAllPixmaps_);
}

bool ArimiWidget::CategoryHeaderEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        PaintCategoryHeader();
        return true;
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        const bool onIcon = arrowArea_.contains(p) || settingsArea_.contains(p) || deleteAllArea_.contains(p)
            || readAllArea_.contains(p);
        // The cursor is set on the panel, and the header shows it by inheritance as it has none of
        // its own.
        setCursor(onIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        if (settingsArea_.contains(p))
            ShowToolTipThrottled(global, tr("Notification settings by system"));
        else if (deleteAllArea_.contains(p))
            ShowToolTipThrottled(global, tr("Delete all notifications"));
        else if (readAllArea_.contains(p))
            ShowToolTipThrottled(global, tr("Read all notifications"));
        // The repaint is what switches the icons between their normal and hovered pictures.
        categoryWidget_->update();
        return true;
    }
    case QEvent::MouseButtonRelease:
        OnHeaderRelease(static_cast<QMouseEvent*>(event)->pos());
        return true;
    default:
        return false;
    }
}

void ArimiWidget::OnHeaderRelease(const QPoint& position)
{
    const QPoint global = categoryWidget_->mapToGlobal(position);
    // The menus and questions below run their own event loops, during which a logout can delete
    // the panel. The guard is tested before anything of the panel is used again.
    QPointer<ArimiWidget> self(this);
    if (arrowArea_.contains(position)) {
        categoryMenu_->exec(global);
    } else if (settingsArea_.contains(position)) {
        settingsMenu_->exec(global);
    } else if (deleteAllArea_.contains(position)) {
        // The category is read after the answer, so the deletion applies to the one chosen at that
        // moment.
        if (MsgBox::Question(this, applicationName(), tr("Are you sure you want to delete all notices?"),
                             QMessageBox::Yes | QMessageBox::No)
                == QMessageBox::Yes
            && self)
            DeleteNotices(category_, 0);
    } else if (readAllArea_.contains(position)) {
        if (MsgBox::Question(this, applicationName(), tr("Are you sure you want to read all notices?"),
                             QMessageBox::Yes | QMessageBox::No)
                == QMessageBox::Yes
            && self)
            ReadNotices(category_);
    }
}

// ---------------------------------------------------------------- loading the list

int ArimiWidget::DisplayTypeFilter() const
{
    // Read from the menu entry at each request, so no field has to be kept in step with it. The 1
    // is the display type for which the toast opens a link.
    return actionOnlyAction_->isChecked() ? 1 : -1;
}

void ArimiWidget::StartOver()
{
    // Cancelling comes with the clearing: a reply still on its way for the former filter or search
    // would otherwise fill the emptied list with rows that no longer belong there.
    listApi_->CancelAllRequests();
    arimiListWidget_->clear();
}

// Direction 0 asks for the first page, 1 for notices older than the base id and 2 for newer ones.
// The category and filters are read when the request is sent, so they must be set before the call.
void ArimiWidget::RequestNotices(int direction, qint64 base)
{
    get_system_notices_Arg arg;
    arg.limit = kPageSize;
    arg.pageMode = direction;
    arg.cursor = base;
    arg.category = qint64(category_);
    arg.type = readFilter_;
    arg.displaytype = DisplayTypeFilter();
    listApi_->get_system_notices(arg, this, &ArimiWidget::_get_system_notices_finished_callback);
}

void ArimiWidget::ReloadNotices()
{
    StartOver();
    RequestNotices(0, 0);
}

void ArimiWidget::RequestNewerNotices()
{
    // Search results are not extended by new arrivals; the ordinary list picks them up when it is
    // reloaded.
    if (listMode_ == 1)
        return;
    // An id of 0 is taken to mean that there is no row to start from, so the first page is loaded
    // instead.
    const qint64 first = arimiListWidget_->FirstNoticeId();
    if (first == 0)
        ReloadNotices();
    else
        RequestNotices(2, first);
}

void ArimiWidget::OnLoadPastNotices()
{
    // Drops a scroll signal that arrives from within the request call itself. It does not cover
    // the wait for the reply; a page that is asked for twice is sorted out by the id test in
    // appendOlder.
    static bool running = false;
    if (running)
        return;
    running = true;
    if (listMode_ == 0)
        RequestNotices(1, arimiListWidget_->LastNoticeId());
    else if (listMode_ == 1)
        RequestSearchPage(arimiListWidget_->LastNoticeId(), searchEdit_->text().trimmed());
    running = false;
}

void ArimiWidget::_get_system_notices_finished_callback(void* self, get_system_notices_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (reply->result != 0)
        return;
    ArimiListWidget* list = panel->arimiListWidget_;
    // Must come before the rows are added, because the list turns away notices of another category
    // than the one it holds.
    list->SetCategory(panel->category_);
    if (reply->arg.pageMode == 2) {
        QVector<system_notice_info> newer = reply->notis;
        // Oldest first, so that each one prepended is newer than the row
        // before it.
        sortNotices(newer, true);
        // Asking again depends on this flag as well as on a full page. Without it a full page of
        // notices already listed would be requested over and over from the same base.
        bool added = false;
        for (const system_notice_info& n : qAsConst(newer)) {
            // Notices not newer than the top row are dropped. With 50 on top, a page of 48, 51 and
            // 53 adds 51 and then 53, which ends as the first row.
            if (list->count() > 0 && quint64(n.notice) > quint64(list->FirstNoticeId())) {
                list->PrependNotice(n);
                added = true;
            }
        }
        // A full page may leave newer ones behind.
        if (added && reply->notis.size() >= kPageSize)
            panel->RequestNotices(2, list->FirstNoticeId());
    } else {
        // Both the first page and older pages go to the end, the first one into a list that
        // StartOver has emptied.
        appendOlder(list, reply->notis);
    }
    list->viewport()->update();
    panel->UpdateArimiBadge();
}

// ---------------------------------------------------------------- the category summary

void ArimiWidget::UpdateArimiBadge()
{
    // Badge requests are not sent directly but go through the gate; the callback reports the end
    // with the same pair of values.
    badgeGate_.Ask({ 0, 0 });
}

bool ArimiWidget::SendBadgeRequest()
{
    get_system_notice_news_Arg arg;
    return api_->get_system_notice_news(arg, this, &ArimiWidget::_get_system_notice_news_finished_callback);
}

// Brings the category map, both menus and the totals in line with one reply. An entry and its two
// actions are made once and then only updated, so a category stays in the menus after the service
// stops listing it.
void ArimiWidget::_get_system_notice_news_finished_callback(void* self, get_system_notice_news_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    // Reported before the result is looked at, so that a failed request ends for the gate too.
    panel->badgeGate_.Done({ 0, 0 });
    if (reply->result != 0)
        return;
    // The total is counted afresh from the records; adding to the former one would count
    // categories twice.
    panel->unreadTotal_ = 0;
    UserConfig* settings = UserConfig::instance();
    const QList<quint64> silenced = settings ? settings->GetArimiInactiveCategoryAlarm() : QList<quint64>();
    QSet<quint64> listed;
    for (const notice_news_info& record : qAsConst(reply->notis)) {
        const quint64 code = quint64(record.category);
        listed.insert(code);
        NoticeCategoryEntry& entry = panel->categories_[code];
        entry.name = record.categoryname;
        // No action yet means that the category is seen for the first time. Creating the actions
        // on each reply would repeat the category in both menus.
        if (!entry.menuAction) {
            entry.menuAction = new QAction(panel);
            // The slots get the category from this value through sender(), not from the text,
            // which changes with the count.
            entry.menuAction->setData(code);
            panel->categoryMenu_->addAction(entry.menuAction);
            connect(entry.menuAction, &QAction::triggered, panel, &ArimiWidget::RequestCategoryNotices);
            entry.alarmAction = new QAction(tr("turn off %0 alarm").arg(record.categoryname), panel);
            entry.alarmAction->setCheckable(true);
            entry.alarmAction->setData(code);
            // Checked means silenced, as the entry's text says, so the check follows the list of
            // silenced categories directly.
            entry.alarmAction->setChecked(silenced.contains(code));
            connect(entry.alarmAction, &QAction::triggered, panel, &ArimiWidget::OnFilterCategoryNotice);
            panel->settingsMenu_->addAction(entry.alarmAction);
        }
        // The service's number is wider than int. A count of 3000000000 becomes 2147483647 and a
        // negative one 0, while the menu text shows the number as it was sent.
        entry.count = int(qBound<qint64>(0, record.cnt, INT_MAX));
        panel->unreadTotal_ += entry.count;
        // A space before the bracket, as English writes it.
        entry.menuAction->setText(QStringLiteral("%0 (%1)").arg(record.categoryname).arg(record.cnt));
    }
    if (panel->unreadTotal_ >= 0)
        panel->allAction_->setText(QStringLiteral("%0 (%1)").arg(panel->allText_).arg(panel->unreadTotal_));
    // Categories missing from the reply have nothing unread. Their count must be reset here, or
    // the header badge would go on showing the last number.
    for (auto it = panel->categories_.begin(); it != panel->categories_.end(); ++it) {
        if (!listed.contains(it.key())) {
            it->count = 0;
            it->menuAction->setText(QStringLiteral("%0 (0)").arg(it->name));
        }
    }
    WriteTraceLog(2, QStringLiteral("ArimiWidget::_get_system_notice_news_finished_callback"), "[unread:%d]",
                  panel->unreadTotal_);
    // Comes after the total and the counts are complete, so that whatever reads them from here on
    // finds the new values.
    Header()->OnUpdateNewsCount();
    panel->update();
    panel->categoryWidget_->update();
    panel->arimiListWidget_->viewport()->update();
}

// ---------------------------------------------------------------- links

bool ArimiWidget::IsPasswordLink(const QString& link)
{
    return IsNoticePasswordLink(link);
}

// Static, so the toast can open a link without holding a panel. A password link needs the panel's
// request object, and instance() builds the panel for it if there is none.
void ArimiWidget::OpenNoticeLink(const QString& link)
{
    if (link.isEmpty())
        return;
    if (IsPasswordLink(link))
        instance()->OpenSsoLink(link);
    else
        OpenUrl(link);
}

void ArimiWidget::OpenSsoLink(const QString& link)
{
    // Only the edition with an administration page signs a link on; every
    // other opens it plainly and asks for no token.
    if (QBMessengerUtil::AdminPageUrl().isEmpty()) {
        OpenUrl(link);
        return;
    }
    get_sso_token_Arg arg;
    // The link travels with the request and is read back from the reply, so several links can be
    // on their way without a field for each.
    arg.redirectUrl = link;
    // If the request does not start, the link is opened plainly, so the click still has its
    // effect.
    if (!api_->get_sso_token(arg, this, &ArimiWidget::_get_sso_token_finished_callback))
        OpenUrl(link);
}

void ArimiWidget::_get_sso_token_finished_callback(void* self, get_sso_token_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    const QString link = reply->arg.redirectUrl;
    // A refused token leaves the address empty, and so may a failure to build it; in both cases
    // the plain link is opened instead.
    const QString signedOn = reply->result == 0
        ? NoticeSsoAddress(QBMessengerUtil::AdminPageUrl(), reply->sso_token, link)
        : QString();
    OpenUrl(signedOn.isEmpty() ? link : signedOn);
    panel->update();
}

// ---------------------------------------------------------------- filters and categories

void ArimiWidget::RefreshAfterFilterChange()
{
    // The filter or category must be stored before this call. A running search is repeated with
    // the new filter, so the user does not fall back into the ordinary list.
    if (listMode_ == 0)
        ReloadNotices();
    else if (listMode_ == 1)
        SearchNotices(searchEdit_->text().trimmed());
}

void ArimiWidget::OnFilterButtonClicked()
{
    const QRect r = filterButton_->rect();
    // Opens below the button and 150 to the left of its right edge. For a button 24 wide, whose
    // right edge is 23, that is an x of -127 at a scale of 1.
    filterMenu_->popup(filterButton_->mapToGlobal(QPoint(r.right() - s(150), r.bottom())));
}

void ArimiWidget::OnFilterAllNotice()
{
    // The read filter sent with pages and searches: -1 for both states, 0 for unread and 1 for
    // read. These are not the values that a mark request takes.
    readFilter_ = -1;
    RefreshAfterFilterChange();
}

void ArimiWidget::OnFilterUnreadNotice()
{
    readFilter_ = 0;
    RefreshAfterFilterChange();
}

void ArimiWidget::OnFilterReadNotice()
{
    readFilter_ = 1;
    RefreshAfterFilterChange();
}

void ArimiWidget::OnFilterActionNotice()
{
    // Nothing is stored here, because DisplayTypeFilter reads the check mark when the request is
    // built.
    RefreshAfterFilterChange();
}

void ArimiWidget::OnComboAllNoticeClicked()
{
    category_ = 0;
    RefreshAfterFilterChange();
    // The header shows the chosen category's name and count, and a reload of the list alone would
    // repaint it only with the next count reply.
    categoryWidget_->update();
}

void ArimiWidget::RequestCategoryNotices()
{
    // Works only as the slot of a menu action: called directly, sender() is null and nothing
    // happens.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    category_ = action->data().toULongLong();
    RefreshAfterFilterChange();
    categoryWidget_->update();
}

void ArimiWidget::OnFilterCategoryNotice()
{
    auto* action = qobject_cast<QAction*>(sender());
    UserConfig* settings = UserConfig::instance();
    if (!action || !settings)
        return;
    const quint64 code = action->data().toULongLong();
    QList<quint64> silenced = settings->GetArimiInactiveCategoryAlarm();
    // The check mark has already changed when the signal arrives, so checked means that the user
    // has just silenced the category.
    if (action->isChecked())
        silenced.append(code);
    else
        silenced.removeOne(code);
    settings->SetArimiInactiveCategoryAlarm(silenced);
}

void ArimiWidget::OnAutoHideAlarm()
{
    if (UserConfig* settings = UserConfig::instance())
        settings->SetArimiAutoHideAlarm(autoHideAction_->isChecked());
}

// ---------------------------------------------------------------- search

void ArimiWidget::OnSearchEditReturnPressed()
{
    // Only a really empty box is ignored. One holding just blanks goes on and gets the message
    // about short searches.
    if (!searchEdit_->text().isEmpty())
        SearchNotices(searchEdit_->text());
}

void ArimiWidget::SearchNotices(const QString& text)
{
    const QString query = text.trimmed();
    // Measured after trimming, so a letter followed by a blank is refused. The return comes before
    // StartOver, which leaves the present rows and mode as they were.
    if (query.size() < 2) {
        MsgBox::Information(this, applicationName(), tr("One character searches are not supported."),
                            QMessageBox::Ok);
        return;
    }
    StartOver();
    // Set before any reply can arrive, so that scrolling to the end asks for more search results
    // and new notices stay out of them.
    listMode_ = 1;
    RequestSearchPage(0, query);
}

// A base of 0 asks for the first results; OnLoadPastNotices passes the last row's id to continue
// from there.
void ArimiWidget::RequestSearchPage(qint64 base, const QString& query)
{
    get_system_notice_search_Arg arg;
    arg.limit = kPageSize;
    arg.cursor = base;
    arg.query = query;
    arg.category = qint64(category_);
    arg.type = readFilter_;
    arg.displaytype = DisplayTypeFilter();
    listApi_->get_system_notice_search(arg, this, &ArimiWidget::_get_system_notice_search_finished_callback);
}

void ArimiWidget::_get_system_notice_search_finished_callback(void* self, get_system_notice_search_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (reply->result != 0)
        return;
    panel->arimiListWidget_->SetCategory(panel->category_);
    // Taken from the request and not from the search box, where the user may have typed on since.
    panel->arimiListWidget_->SetKeyword(reply->arg.query);
    appendOlder(panel->arimiListWidget_, reply->notis);
    panel->update();
    panel->arimiListWidget_->viewport()->update();
}

void ArimiWidget::OnSearchTextChanged(const QString& text)
{
    // Typing alone searches nothing; only emptying the box acts at once. The clear button relies
    // on this, as it merely clears the text and leaves the return to the ordinary list to this
    // slot.
    if (!text.isEmpty())
        return;
    listMode_ = 0;
    ReloadNotices();
}

// Repeats the icon's placement from the paint step in SearchEditEvent, so the two must change
// together. With a box 200 wide and an icon 15 wide the icon covers 15 to 29, and the hint starts
// at 35 and is 165 wide.
QRect ArimiWidget::SearchHintRect() const
{
    const QRect box = searchEdit_->rect();
    const int top = (box.top() + box.bottom()) / 2 - (searchPixmap_.height() - 1) / 2;
    const QRect icon(QPoint(box.left() + 15, top), searchPixmap_.size());
    return QRect(icon.right() + 1 + 5, box.top(), box.right() - icon.right() - 5, box.height());
}

SearchGuide ArimiWidget::SearchHint() const
{
    // Fitted as every search field's hint is; the retention period goes
    // before the hint is cut.
    const QString hint = edition() == 4
        ? tr("Search for sender, QB notification subject")
        : tr("Search by sender, subject (notification retention period: 30 days)");
    return SearchGuide::Fit(AppFont(searchEdit_).SetPointSize(9, true).ToFont(), SearchHintRect(),
                            { hint, tr("Search by sender or subject") });
}

// Mouse and input method events return false, so the edit still handles them for its own caret and
// selection. Only painting is taken over completely.
bool ArimiWidget::SearchEditEvent(QEvent* event)
{
    // Blanks count as empty here, so they bring no clear button. The hint asks for a truly empty
    // text, so with blanks alone neither of the two is drawn.
    const bool empty = searchEdit_->text().trimmed().isEmpty();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Remembers whether the press began on the clear button. A text selection dragged from
        // elsewhere and released over it must not wipe the box.
        if (!empty)
            clearPressed_ = clearArea_.contains(static_cast<QMouseEvent*>(event)->pos());
        return false;
    case QEvent::MouseButtonRelease:
        if (!empty && clearPressed_) {
            const bool inside = clearArea_.contains(static_cast<QMouseEvent*>(event)->pos());
            clearPressed_ = false;
            searchEdit_->setCursor(Qt::IBeamCursor);
            if (inside)
                searchEdit_->clear();
        }
        return false;
    case QEvent::MouseMove:
        searchEdit_->setCursor(!empty && clearArea_.contains(static_cast<QMouseEvent*>(event)->pos())
                                   ? Qt::PointingHandCursor
                                   : Qt::IBeamCursor);
        return false;
    case QEvent::InputMethod: {
        composition_ = static_cast<QInputMethodEvent*>(event)->preeditString();
        if (composition_.isEmpty()) {
            searchEdit_->setPlaceholderText(savedPlaceholder_);
        } else {
            // Saved only once. From the second composition event on the placeholder is already
            // blank, and saving it then would lose the text to be restored.
            if (savedPlaceholder_.isEmpty())
                savedPlaceholder_ = searchEdit_->placeholderText();
            searchEdit_->setPlaceholderText(QString());
        }
        return false;
    }
    case QEvent::Paint: {
        // The box paints itself first; the clear button or the hint go over it.
        searchEdit_->removeEventFilter(this);
        QCoreApplication::sendEvent(searchEdit_, event);
        searchEdit_->installEventFilter(this);
        QPainter painter(searchEdit_);
        const QRect box = searchEdit_->rect();
        if (!empty) {
            const int top = (box.top() + box.bottom()) / 2 - (clearPixmap_.height() - 1) / 2;
            // The area that the mouse cases test is set here, so it follows the box's size. With a
            // right edge of 199 and an image 16 wide it covers 174 to 189.
            clearArea_ = QRect(QPoint(box.right() - 10 - clearPixmap_.width() + 1, top), clearPixmap_.size());
            painter.drawPixmap(clearArea_.topLeft(), clearPixmap_);
        } else if (searchEdit_->text().isEmpty() && composition_.isEmpty()) {
            const int top = (box.top() + box.bottom()) / 2 - (searchPixmap_.height() - 1) / 2;
            const QRect icon(QPoint(box.left() + 15, top), searchPixmap_.size());
            painter.drawPixmap(icon.topLeft(), searchPixmap_);
            SearchHint().Draw(&painter, SearchHintRect(), Qt::lightGray);
        }
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------- live updates

void ArimiWidget::OnEventNewNotice(const get_events_Ret::Event_Notice* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventNewNotice"), "[notice:%lld]", e->notice);
    get_system_notice_summary_Arg arg;
    // Only the id is taken from the event. The toast needs the sender, category and date, so the
    // summary is fetched first and the callback does the rest.
    arg.notice = e->notice;
    api_->get_system_notice_summary(arg, this, &ArimiWidget::_get_system_notice_summary_finished_callback);
}

void ArimiWidget::_get_system_notice_summary_finished_callback(void* self,
                                                               get_system_notice_summary_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (reply->result != 0)
        return;
    // A user already working in the panel sees the new row and gets no toast.
    if (!panel->isActiveWindow()) {
        UserConfig* settings = UserConfig::instance();
        const QList<quint64> silenced
            = settings ? settings->GetArimiInactiveCategoryAlarm() : QList<quint64>();
        // Silencing a category holds back the toast, the minimised window and the task-bar alert.
        // The list is still brought up to date below.
        if (!silenced.contains(quint64(reply->noti.category))) {
            NotificationCenter::instance()->showArimiNotify(reply->noti);
            // While locked the toast's lock form is all: no panel shown
            // behind the lock screen, no task-bar entry naming it.
            if (!SessionState::AppLocked()) {
                // A panel that is hidden has no task-bar entry to alert, so it is shown minimised
                // first. That does not close the toast, because event() ignores an activation
                // while minimised.
                if (panel->isHidden())
                    panel->showMinimized();
                // A duration of 0 keeps the alert going until the window becomes active.
                QApplication::alert(panel, 0);
            }
        }
    }
    panel->RequestNewerNotices();
}

void ArimiWidget::OnEventRemoveNotice(const get_events_Ret::Event_Notice* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventRemoveNotice"), "[notice:%lld]", e->notice);
    // The list hands the row over to the caller, who has to delete it. For an id without a row it
    // returns null, which delete accepts.
    delete arimiListWidget_->RemoveNoticeByEvent(e);
}

void ArimiWidget::OnEventReadNotice(const get_events_Ret::Event_Notice* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventReadNotice"), "[notice:%lld]", e->notice);
    // The notice has already been read according to the service, so just the row is changed and no
    // mark request is sent back.
    arimiListWidget_->MarkNoticeReadByEvent(e);
}

// ---------------------------------------------------------------- marking and deleting

void ArimiWidget::ReadNotice(quint64 notice)
{
    put_system_notice_Arg arg;
    arg.notice = qint64(notice);
    // Here 2 marks as read and 1 as unread, while in readFilter_ 1 stands for read and 0 for
    // unread. The two sets of values must not be mixed.
    arg.readtype = 2;
    api_->put_system_notice(arg, this, &ArimiWidget::_put_system_notice_read_finished_callback);
}

void ArimiWidget::UnreadNotice(quint64 notice)
{
    put_system_notice_Arg arg;
    arg.notice = qint64(notice);
    arg.readtype = 1;
    api_->put_system_notice(arg, this, &ArimiWidget::_put_system_notice_unread_finished_callback);
}

void ArimiWidget::_put_system_notice_read_finished_callback(void* self, put_system_notice_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (reply->result != 0)
        return;
    panel->UpdateArimiBadge();
    // The id comes from the request sent back with the reply, so several marks can be under way
    // and each one changes its own row.
    panel->arimiListWidget_->MarkNoticeRead(quint64(reply->arg.notice));
    panel->arimiListWidget_->viewport()->update();
}

void ArimiWidget::_put_system_notice_unread_finished_callback(void* self, put_system_notice_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (reply->result != 0)
        return;
    panel->UpdateArimiBadge();
    panel->arimiListWidget_->MarkNoticeUnread(quint64(reply->arg.notice));
    panel->arimiListWidget_->viewport()->update();
}

void ArimiWidget::DeleteNotice(quint64 notice)
{
    delete_system_notice_Arg arg;
    arg.notice = qint64(notice);
    // A single deletion names the notice and leaves the category at 0 and the type at -1.
    // DeleteNotices uses the same request the other way round, with the notice at 0.
    arg.category = 0;
    arg.type = -1;
    api_->delete_system_notice(arg, this, &ArimiWidget::_delete_system_notice_finished_callback);
}

void ArimiWidget::_delete_system_notice_finished_callback(void* self, delete_system_notice_Ret* reply)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (reply->result != 0)
        return;
    // The list deletes the row itself, unlike RemoveNoticeByEvent. When the row is already gone,
    // for instance through a remove event that came first, nothing is taken out.
    panel->arimiListWidget_->RemoveNotice(reply->arg.notice);
    panel->UpdateArimiBadge();
}

void ArimiWidget::DeleteNotices(quint64 category, int mode)
{
    delete_system_notice_Arg arg;
    arg.notice = 0;
    arg.category = qint64(category);
    arg.type = mode;
    api_->delete_system_notice(arg, this, &ArimiWidget::_delete_system_notices_finished_callback);
}

void ArimiWidget::_delete_system_notices_finished_callback(void* self, delete_system_notice_Ret* reply)
{
    // The reply is not used to find which rows are gone, so the list is loaded anew. The page
    // reply then also asks for fresh counts. After a failure the rows stay as they are.
    if (reply->result == 0)
        static_cast<ArimiWidget*>(self)->ReloadNotices();
}

void ArimiWidget::ReadNotices(quint64 category)
{
    put_system_notices_Arg arg;
    // The category is the whole selection: the read filter and the search text are not sent, so
    // the change can reach notices that are not listed at the moment.
    arg.category = qint64(category);
    api_->put_system_notices(arg, this, &ArimiWidget::_put_system_notices_finished_callback);
}

void ArimiWidget::_put_system_notices_finished_callback(void* self, put_system_notices_Ret* reply)
{
    // Reloading rather than marking the rows also keeps the read filter right: under the unread
    // filter the rows just marked no longer belong in the list.
    if (reply->result == 0)
        static_cast<ArimiWidget*>(self)->ReloadNotices();
}

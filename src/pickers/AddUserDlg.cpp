/*
 * Edits a member list as rows of a JoinList and hands the result back through `users`. The first
 * show turns the ids given to SetUsers into rows, and from then on the rows, not `users`, hold the
 * current state until Apply writes them back. Additions from the button go through AddUsers,
 * removals come from a click on a row's mark, and both renew the title's count and the state of
 * Apply. Beside that, scroll stops queue row ranges whose photos are requested one range after
 * another, and an event filter draws the separator lines and the text for an empty search.
 */
#include "pickers/AddUserDlg.h"

#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WaitCursor.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kPhotoSize = 80;

// Makes a horizontal band and hands its layout back through `layout` for the caller to fill. With
// a 30 pixel child the 10 pixel margins give 10 + 30 + 10 = 50, the fixed height of the search
// band.
QWidget* row(QWidget* parent, const char* name, int spacing, QHBoxLayout** layout)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    *layout = new QHBoxLayout(widget);
    (*layout)->setSpacing(spacing);
    (*layout)->setContentsMargins(10, 10, 10, 10);
    return widget;
}

QSkinButton* button(QWidget* parent, const char* name, const QString& text, const QColor& colour)
{
    auto* b = new QSkinButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(30);
    // QDialog would otherwise make one of these buttons its default, and Enter in the search field
    // would press it besides running the filter.
    b->setAutoDefault(false);
    b->textColor = colour;
    return b;
}

void roundSkin(QSkinButton* b, const char* skin)
{
    b->sliceWidths[0] = 20;
    b->sliceWidths[1] = 1;
    b->sliceWidths[2] = 20;
    b->SetSkinPixmap(ResourcePixmap(QLatin1String(skin)), false);
}

// Holds a flag true for a scope and clears it on every way out. It sets false rather than
// restoring the earlier value, so it may be taken only while the flag is still false.
struct FlagGuard
{
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
    bool& flag;
};

} // namespace

AddUserDlg::AddUserDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    topWidget_->installEventFilter(this);
    searchWidget_->installEventFilter(this);
    bottomWidget_->installEventFilter(this);
    userList_->viewport()->installEventFilter(this);

    addButton_->sliceWidths[0] = 5;
    addButton_->sliceWidths[1] = 1;
    addButton_->sliceWidths[2] = 5;
    const QString line = QStringLiteral("btn_line_h30.png");
    // A QRect made of two points includes both corners: 31 to 60 and 0 to 29 is a cell of 30 by
    // 30, with one unused column between neighbouring cells.
    addButton_->SetSkinPixmaps(ResourcePixmap(line, QRect(QPoint(31, 0), QPoint(60, 29))),
                               ResourcePixmap(line, QRect(QPoint(31, 0), QPoint(60, 29))),
                               ResourcePixmap(line, QRect(QPoint(62, 0), QPoint(91, 29))),
                               ResourcePixmap(line, QRect(QPoint(0, 0), QPoint(29, 29))));
    connect(addButton_, &QAbstractButton::clicked, this, &AddUserDlg::OnAddButtonClicked);

    searchEdit_->guideText = tr("Name search");
    connect(searchEdit_, &QLineEdit::returnPressed, this, &AddUserDlg::FilterList);
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &AddUserDlg::FilterList);
    searchWidget_->hide();

    connect(userList_, &JoinList::sig_XRectClicked, this, &AddUserDlg::OnListItemRemove);
    connect(userList_, &ScrollListWidget::sig_scrollStop, this, &AddUserDlg::OnListScrollStop);
    // Every removal of a row checks Apply again through the model's signal, so OnListItemRemove
    // has only the title to renew. Additions are checked in AddUsers.
    connect(userList_->model(), &QAbstractItemModel::rowsRemoved, this, &AddUserDlg::UpdateApplyButton);

    roundSkin(applyButton_, "btn_round_blue_s.png");
    connect(applyButton_, &QAbstractButton::clicked, this, &AddUserDlg::OnApplyButtonClicked);
    roundSkin(cancelButton_, "btn_round_white_s.png");
    connect(cancelButton_, &QAbstractButton::clicked, this, &AddUserDlg::OnCancelButtonClicked);

    // Changing the window flags hides a window that is already shown, so this belongs here, before
    // the first show.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ScaleWidgetTreeForDpi(this);
}

AddUserDlg::~AddUserDlg() = default;

void AddUserDlg::SetupForm()
{
    setObjectName(QStringLiteral("AddUserDlg"));
    setStyleSheet(QStringLiteral("QDialog#AddUserDlg{ background-color: rgb(255, 255, 255); }"));
    SetSkinTextColors(this);
    resize(350, 450);
    setMinimumSize(350, 450);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);

    QHBoxLayout* top = nullptr;
    topWidget_ = row(this, "topWidget_", 6, &top);
    addButton_ = button(topWidget_, "addButton_", tr("Add member"), Qt::black);
    top->addWidget(addButton_);
    layout->addWidget(topWidget_);

    QHBoxLayout* search = nullptr;
    searchWidget_ = row(this, "searchWidget_", 0, &search);
    searchWidget_->setFixedHeight(50);
    searchWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    searchEdit_ = new SearchEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setMinimumHeight(30);
    searchEdit_->setMaximumHeight(30);
    searchEdit_->setFrame(false);
    search->addWidget(searchEdit_);
    layout->addWidget(searchWidget_);

    userList_ = new JoinList(this);
    userList_->setObjectName(QStringLiteral("userList_"));
    userList_->setFrameShape(QFrame::NoFrame);
    userList_->setFrameShadow(QFrame::Plain);
    userList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    userList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(userList_);

    QHBoxLayout* bottom = nullptr;
    bottomWidget_ = row(this, "bottomWidget_", 5, &bottom);
    applyButton_ = button(bottomWidget_, "applyButton_", tr("Apply"), Qt::white);
    cancelButton_ = button(bottomWidget_, "cancelButton_", tr("Cancel"), Qt::black);
    bottom->addWidget(applyButton_);
    bottom->addWidget(cancelButton_);
    layout->addWidget(bottomWidget_);
}

void AddUserDlg::SetUsers(qint64 team, const QVector<qint64>& userIds)
{
    teamId = team;
    users = userIds;
}

// Builds the rows once; a later show keeps the rows as the user left them. The title set by the
// caller must be read before AddUsers, because RenewTitle overwrites it with the count added.
// minUserCount must be set by then too, since AddUsers compares against it.
void AddUserDlg::showEvent(QShowEvent* event)
{
    if (firstShow) {
        firstShow = false;
        baseTitle = windowTitle().isEmpty() ? tr("Modify Member") : windowTitle();
        AddUsers(users);
    }
    QDialog::showEvent(event);
}

// Serves both the first fill and the picker's choice. An id that already has a row is passed over,
// so 5, 7, 5 gives two rows. Source 2 marks the rows as given by the owner, with no tree row
// behind them.
void AddUserDlg::AddUsers(const QVector<qint64>& ids)
{
    WaitCursor cursor(false);
    for (qint64 id : ids) {
        if (!userList_->FindById(id))
            userList_->AddUser(teamId, id, 0, 2, nullptr, false);
    }
    // With minUserCount 1 an empty list disables Apply; with the default 0 even an empty list can
    // be applied.
    applyButton_->setEnabled(userList_->count() >= minUserCount);
    RenewTitle();
}

// Starts from baseTitle each time; building on the current window title would add another count at
// every change.
void AddUserDlg::RenewTitle()
{
    setWindowTitle(QStringLiteral("%1 (%2)").arg(baseTitle, PeopleCountText(userList_->count())));
}

void AddUserDlg::UpdateApplyButton()
{
    QVector<quint64> ids;
    userList_->GetJoinUsers(ids);
    applyButton_->setEnabled(ids.size() >= minUserCount);
}

// Opens the picker and adds what it returns to the rows already there; nothing is replaced, and an
// empty choice changes nothing.
void AddUserDlg::OnAddButtonClicked()
{
    QPointer<AddUserDlg> self(this);
    const QVector<qint64> ids = JoinOtherDlg::PickUsers(teamId, this, tr("Add member"), selfSelectable);
    // The picker's waits let a logout close everything meanwhile.
    if (self && !ids.isEmpty())
        AddUsers(ids);
}

void AddUserDlg::OnListItemRemove(JoinListItem* item)
{
    if (!item)
        return;
    userList_->RemoveItem(item);
    userList_->StartVisibleRowsTimer();
    RenewTitle();
}

// The only place that writes the rows back. Until here `users` still holds what SetUsers gave it,
// so a caller sees the old list after Cancel.
void AddUserDlg::OnApplyButtonClicked()
{
    QVector<quint64> ids;
    userList_->GetJoinUsers(ids);
    users.clear();
    for (quint64 id : qAsConst(ids))
        users.append(qint64(id));
    accept();
}

void AddUserDlg::OnCancelButtonClicked()
{
    reject();
}

// Hides the rows in which neither name, department, job title nor position contains the text,
// ignoring case. "ann " is trimmed to "ann" and keeps "Joanna"; an empty text shows every row
// again. Rows are only hidden, not removed, so the members stay the same. hasResults tells the
// event filter whether to draw the list or the message.
void AddUserDlg::FilterList()
{
    const QString text = searchEdit_->text().trimmed();
    TeamPool* pool = TeamPool::instance();
    hasResults = false;
    for (int i = 0; i < userList_->count(); ++i) {
        QListWidgetItem* item = userList_->item(i);
        const JoinListItem* row = JoinListItem::From(item);
        bool shown = text.isEmpty();
        if (row && !shown) {
            const user_info& user = pool->GetUser(quint64(row->info.team), quint64(row->info.id));
            const QString department
                = pool->GetDepartmentName(quint64(user.teamIndex), quint64(user.department_index));
            for (const QString* field : { &user.name, &department, &user.job_title, &user.position })
                shown = shown || field->contains(text, Qt::CaseInsensitive);
        }
        item->setHidden(!shown);
        hasResults = hasResults || shown;
    }
    userList_->viewport()->update();
}

// Persistent indexes keep pointing at the same rows when others are added or removed while the
// range waits. A stop that arrives during a load only joins the queue; the loop already running
// takes it up, so loads never nest.
void AddUserDlg::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    photoQueue_.append({ QPersistentModelIndex(first), QPersistentModelIndex(last) });
    if (photosRunning_)
        return;
    FlagGuard busy(photosRunning_);
    LoadRowPhotos();
}

void AddUserDlg::LoadRowPhotos()
{
    TeamPool* pool = TeamPool::instance();
    while (!photoQueue_.isEmpty()) {
        const auto range = photoQueue_.takeFirst();
        // A range without a first row ends the drain; later ones wait for the next stop.
        if (!range.first.isValid())
            return;
        // Without a valid last row the range runs to the end of the list: from row 3 of 10 it
        // covers 3 to 9.
        const int last = range.second.isValid() ? range.second.row() : userList_->count() - 1;
        for (int i = range.first.row(); i <= last; ++i) {
            QListWidgetItem* item = userList_->item(i);
            const JoinListItem* row = JoinListItem::From(item);
            // Rows hidden by the filter are not on screen, so no photo is requested for them.
            if (!row || item->isHidden())
                continue;
            const user_info& user = pool->GetUser(quint64(row->info.team), quint64(row->info.id));
            PixPool::Instance()->RequestProfileThumb(&api_, user.profile_image, kPhotoSize,
                                                     userList_->viewport());
        }
    }
    userList_->viewport()->update();
}

// A one pixel pen draws the right and bottom edges of drawRect one pixel outside the given size,
// hence the -1: at a width of 350 the edges fall on columns 0 and 349. The outer layout's margins
// of 1 keep the children off this frame.
void AddUserDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(LineColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Draws for the three bands and, after a search without hits, for the list. Returning true keeps
// the watched widget's own painting from running, which for the viewport means that the message
// replaces the rows. Child widgets such as the buttons get their own paint events and still
// appear.
bool AddUserDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    if (watched == topWidget_ || watched == searchWidget_ || watched == bottomWidget_) {
        auto* widget = static_cast<QWidget*>(watched);
        QPainter painter(widget);
        painter.setPen(LineColor);
        // The bottom band has its line on its top edge, the other two on their last pixel row, so
        // each line faces the list.
        const int y = watched == bottomWidget_ ? 0 : widget->height() - 1;
        painter.drawLine(0, y, widget->width() - 1, y);
        return true;
    }
    if (watched == userList_->viewport() && !hasResults) {
        QPainter painter(userList_->viewport());
        DrawTextInRect(&painter, userList_->viewport()->rect(), Qt::AlignCenter,
                       tr("No results were found for your search."), 9, false, DefaultTextColor, false,
                       false);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

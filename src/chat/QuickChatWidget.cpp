#include "chat/QuickChatWidget.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "chat/QuickChatSearchField.h"
#include "chat/RoomListDlg.h"
#include "chat/chat_start_param.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentSearch.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QuickChatWidget* s_popup = nullptr;

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

} // namespace

QuickChatWidget* QuickChatWidget::instance()
{
    if (!s_popup)
        s_popup = new QuickChatWidget;
    return s_popup;
}

QuickChatWidget* QuickChatWidget::existingInstance()
{
    return s_popup;
}

void QuickChatWidget::DestroyInstance()
{
    QuickChatWidget* popup = s_popup;
    if (!popup)
        return;
    s_popup = nullptr;
    popup->closeRequested_ = true;
    popup->close();
    // The blocking colleague search still runs on this pop-up's stack: it
    // deletes the pop-up when it returns.
    if (popup->searchRunning_) {
        popup->destroyAfterSearch_ = true;
        return;
    }
    delete popup;
}

QuickChatWidget::QuickChatWidget() : QWidget(nullptr), client_(new Zentroapi(this))
{
    setObjectName(QStringLiteral("QuickChatWidget"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setStyleSheet(QStringLiteral("QWidget#QuickChatWidget { border: 1px solid gray; }"));
    SetSkinTextColors(this);
    DepartmentSearch::SearchFieldText(placeholderText_);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(DpiScaled(10));
    const int margin = DpiScaled(10);
    layout->setContentsMargins(margin, margin, margin, margin);
    infoLabel_ = new QLabel(this);
    infoLabel_->setObjectName(QStringLiteral("infoLabel_"));
    infoLabel_->setFixedHeight(DpiScaled(20));
    inputEdit_ = new ContextEdit(this);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setFixedHeight(DpiScaled(30));
    inputEdit_->setFrame(false);
    SetWidgetFont(inputEdit_, 9, false, true);
    SetLineEditStyle(inputEdit_, QColor(242, 242, 242), 10, 5, 30, 5, QColor());
    searchListWidget_ = new QuickChatListWidget(this);
    searchListWidget_->setObjectName(QStringLiteral("searchListWidget_"));
    searchListWidget_->setFixedHeight(DpiScaled(300));
    searchListWidget_->profileClickEnabled = true;
    searchListWidget_->hide();
    layout->addWidget(infoLabel_);
    layout->addWidget(inputEdit_);
    layout->addWidget(searchListWidget_);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setMinimumSize(DpiScaled(400), DpiScaled(130));
    setMaximumSize(DpiScaled(400), DpiScaled(400));
    resize(DpiScaled(400), DpiScaled(391));
    field_ = new QuickChatSearchField(inputEdit_);
    SetTitle(false);

    inputEdit_->installEventFilter(this);
    connect(inputEdit_, &QLineEdit::textChanged, this, &QuickChatWidget::OnTextChanged);
    connect(searchListWidget_, &ScrollListWidget::sig_scrollStop, this, &QuickChatWidget::OnListScrollStop);
    connect(searchListWidget_, &QListWidget::itemDoubleClicked, this, &QuickChatWidget::OnListItemDoubleClicked);
    connect(searchListWidget_, &QuickChatListWidget::sig_ProfileClicked, this,
            &QuickChatWidget::OnListItemProfileClicked);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &QuickChatWidget::OnLanguageChanged);
}

QuickChatWidget::~QuickChatWidget()
{
    if (s_popup == this)
        s_popup = nullptr;
}

QRect QuickChatWidget::ClearIconRect() const
{
    return field_->ClearIconRect();
}

void QuickChatWidget::SetFixedScaledSize(int width, int height)
{
    setFixedSize(DpiScaled(width), DpiScaled(height));
}

void QuickChatWidget::SetTitle(bool withTeam)
{
    const QString title = QStringLiteral("%1 - %2").arg(applicationName(), tr("QuickChatWidget"));
    if (!withTeam) {
        setWindowTitle(title);
        return;
    }
    const QString team = TeamPool::instance()->GetTeamName(quint64(SessionState::CurrentTeamId()));
    setWindowTitle(QStringLiteral("%1 [%2]").arg(title, team));
}

int QuickChatWidget::ShowPopup()
{
    if (!SessionState::SignedIn() || SessionState::AppLocked() || SessionState::CurrentTeamId() == 0)
        return 0;
    infoLabel_->setText(tr("please enter a search term."));
    inputEdit_->clear();
    inputEdit_->setFocus(Qt::OtherFocusReason);
    ResetResults();
    SetTitle(true);
    FitWindowToScreen(this);
    BringWindowToFront(this, true);
    return 1;
}

void QuickChatWidget::HideAndReset()
{
    hide();
    inputEdit_->clear();
    ResetResults();
}

void QuickChatWidget::ResetResults()
{
    searchListWidget_->scrollToTop();
    searchListWidget_->clear();
    searchListWidget_->hide();
    SetFixedScaledSize(400, 90);
}

void QuickChatWidget::OnTextChanged(const QString&)
{
    searchListWidget_->clear();
}

void QuickChatWidget::Search(const QString& text)
{
    if (text.isEmpty()) {
        ResetResults();
        return;
    }
    DepartmentDlg* panel = DepartmentDlg::Existing();
    QPointer<DepartmentTree> tree = panel ? panel->Tree() : nullptr;
    if (!tree) {
        ResetResults();
        return;
    }
    QList<QuickChatUserEntry> favorites;
    tree->SearchFavorites(text, favorites);
    // The blocking search below can rebuild the tree: the favourites are
    // held as indexes that follow their rows (or die with them).
    QList<QTreeWidgetItem*> favoriteRows;
    for (const QuickChatUserEntry& hit : qAsConst(favorites))
        favoriteRows.append(hit.item);
    const QList<QPersistentModelIndex> favoriteKeys = tree->PersistentIndexes(favoriteRows);

    QVector<user_info> users;
    QVector<department_info> departments;
    QPointer<QuickChatWidget> self(this);
    bool searched = false;
    {
        QScopedValueRollback<bool> running(searchRunning_, true);
        searched = tree->SearchOrganization(this, text, users, departments);
    }
    if (!self)
        return;
    if (destroyAfterSearch_) {
        // Signed out meanwhile: DestroyInstance left the deletion to us.
        deleteLater();
        return;
    }
    if (!SessionState::SignedIn() || !searched || !tree) {
        ResetResults();
        return;
    }

    QVector<QPair<user_info, QStringList>> favoriteHits;
    for (int i = 0; i < favorites.size(); ++i) {
        if (DepartmentTreeItem* row = tree->ItemOf(favoriteKeys.at(i)))
            favoriteHits.append({ favorites.at(i).user, DepartmentTree::GetFavoriteGroups(row, true, false) });
    }
    const qint64 me = Header()->MyUserId();
    QVector<user_info> colleagues;
    for (const user_info& user : qAsConst(users)) {
        if (user.index != me)
            colleagues.append(user);
    }
    QVector<room_info> rooms;
    if (RoomListDlg* roomList = Header()->GetRoomListDlg()) {
        QVector<room_info> found;
        roomList->SearchRooms(text, found);
        for (const room_info& room : qAsConst(found)) {
            if (room.roomtype != 1)
                rooms.append(room);
        }
    }
    // Judged on what would be listed: only oneself or one-to-one rooms found
    // would otherwise open an empty list without a word.
    if (favoriteHits.isEmpty() && colleagues.isEmpty() && rooms.isEmpty()) {
        MsgBox::Information(this, applicationName(), tr("No results were found for your search."), QMessageBox::Ok);
        if (self)
            ResetResults();
        return;
    }
    searchListWidget_->clear();
    for (const auto& hit : qAsConst(favoriteHits))
        searchListWidget_->AddUserItem(hit.first, nullptr, hit.second);
    for (const user_info& user : qAsConst(colleagues))
        searchListWidget_->AddUserItem(user, nullptr, QStringList());
    for (const room_info& room : qAsConst(rooms))
        searchListWidget_->AddRoomItem(room);
    searchListWidget_->show();
    searchListWidget_->setCurrentRow(0);
    SetFixedScaledSize(400, 400);
    searchListWidget_->StartVisibleRowsTimer();
}

void QuickChatWidget::OpenItem(QuickChatListItem* item)
{
    if (!item)
        return;
    RoomListDlg* roomList = Header()->GetRoomListDlg();
    if (roomList && item->kind == QuickChatListItem::User && item->user.teamIndex != 0 && item->user.index != 0) {
        const user_info user = item->user;
        roomList->StartChatting(user.teamIndex, 0, { user.index }, chat_start_param());
    } else if (roomList && item->kind == QuickChatListItem::Room) {
        const room_info room = item->room;
        roomList->StartChatting(room.team, room.room, room.users, chat_start_param());
    }
    if (Header()->MainWindowExists())
        Header()->GAnalyticsSendEvent(QStringLiteral("05_Search"), QStringLiteral("0501_Search"),
                                      QStringLiteral("050105_Quick_Search"));
    HideAndReset();
}

void QuickChatWidget::OnListItemDoubleClicked(QListWidgetItem* item)
{
    if (openRunning_)
        return;
    QScopedValueRollback<bool> running(openRunning_, true);
    OpenItem(QuickChatListItem::From(item));
}

void QuickChatWidget::OnListItemProfileClicked(qint64 team, qint64 user, qint64 organizationIndex)
{
    if (profileRunning_)
        return;
    QScopedValueRollback<bool> running(profileRunning_, true);
    hide();
    Header()->ShowProfile(nullptr, team, user, organizationIndex);
    HideAndReset();
}

void QuickChatWidget::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    visibleRanges_.append({ QPersistentModelIndex(first), QPersistentModelIndex(last) });
    if (photosRunning_)
        return;
    QScopedValueRollback<bool> running(photosRunning_, true);
    LoadVisiblePhotos();
}

void QuickChatWidget::LoadVisiblePhotos()
{
    TeamPool* pool = TeamPool::instance();
    while (!visibleRanges_.isEmpty()) {
        const auto range = visibleRanges_.takeFirst();
        if (!range.first.isValid())
            return;
        const int lastRow = range.second.isValid() ? range.second.row() : searchListWidget_->count() - 1;
        for (int i = range.first.row(); i <= lastRow; ++i) {
            const QuickChatListItem* row = QuickChatListItem::From(searchListWidget_->item(i));
            // Colleagues come first: the scan ends where the rows without a
            // person's photo begin.
            if (!row || row->isHidden() || !row->HasProfilePicture())
                return;
            const bool isUser = row->kind == QuickChatListItem::User;
            const qint64 team = isUser ? row->user.teamIndex : row->room.team;
            const qint64 id = isUser ? row->user.index : row->room.users.first();
            const user_info& user = pool->GetUser(quint64(team), quint64(id));
            if (!user.profile_image.isEmpty())
                PixPool::Instance()->RequestProfileThumb(client_, user.profile_image, 80,
                                                         searchListWidget_->viewport());
        }
    }
}

QStringList QuickChatWidget::SearchHints() const
{
    return { placeholderText_, DepartmentSearch::ShortSearchFieldText() };
}

void QuickChatWidget::OnLanguageChanged()
{
    DepartmentSearch::SearchFieldText(placeholderText_);
    infoLabel_->setText(tr("please enter a search term."));
    SetTitle(true);
}

void QuickChatWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        HideAndReset();
    } else if (key == Qt::Key_F && (event->modifiers() & Qt::ControlModifier)) {
        inputEdit_->setFocus(Qt::OtherFocusReason);
        inputEdit_->selectAll();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QList<QListWidgetItem*> selected = searchListWidget_->selectedItems();
        if (selected.size() == 1) {
            OpenItem(QuickChatListItem::From(selected.constFirst()));
        } else if (searchListWidget_->count() == 0) {
            QTimer::singleShot(1, this, [this] { Search(inputEdit_->text()); });
        }
    }
    QWidget::keyPressEvent(event);
}

bool QuickChatWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == inputEdit_)
        return FilterInputEvent(event);
    return QWidget::eventFilter(watched, event);
}

bool QuickChatWidget::FilterInputEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || !searchListWidget_->isVisible())
            return false;
        if (key->key() == Qt::Key_Down && searchListWidget_->selectedItems().isEmpty()) {
            if (searchListWidget_->count() > 0)
                searchListWidget_->setCurrentRow(0);
            return false;
        }
        event->ignore();
        inputEdit_->clearFocus();
        searchListWidget_->setFocus(Qt::OtherFocusReason);
        QCoreApplication::postEvent(searchListWidget_, new QKeyEvent(QEvent::KeyPress, key->key(), Qt::NoModifier));
        return false;
    }
    const bool consumed = field_->Filter(event, SearchHints());
    if (event->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(event)->attributes().isEmpty())
        searchListWidget_->clear();
    return consumed;
}

void QuickChatWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void QuickChatWidget::closeEvent(QCloseEvent* event)
{
    if (closeRequested_) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    HideAndReset();
}

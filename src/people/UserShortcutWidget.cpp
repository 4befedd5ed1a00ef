/*
 * Shows a small frameless card with two user buttons that start a chat, and closes on Escape or
 * when it loses activation. SetAccounts has to come before the first show, because the first
 * showEvent turns the accounts into user ids, from TeamPool or else by a search that waits for its
 * answer. The id is kept as a property on the button, where painting and clicking read it. The
 * card can be closed or deleted during that wait, so event() and SetUserButton work together
 * through searching_, closedWhileSearching_ and deleteAfterSearch_.
 */
#include "people/UserShortcutWidget.h"

#include "app/HeaderLink.h"
#include "chat/chat_start_param.h"
#include "common/ListTexts.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPhotoSize = 80;
const char* const kUserProperty = "user";

} // namespace

UserShortcutWidget::UserShortcutWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserShortcutWidget"));
    resize(210, 83);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    firstButton_ = new QPushButton(this);
    firstButton_->setObjectName(QStringLiteral("pushButton_1"));
    secondButton_ = new QPushButton(this);
    secondButton_->setObjectName(QStringLiteral("pushButton_2"));
    for (QPushButton* button : { firstButton_, secondButton_ }) {
        button->setFixedHeight(34);
        button->setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the button when the pointer enters or leaves, which PaintButton needs
        // to switch its fill.
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { OnButtonClicked(button); });
    }
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("noticeLabel_"));
    notice_->setWordWrap(true);
    SetWidgetFont(notice_, 9, false, false);
    SetTextColor(notice_, QColor(102, 102, 102));
    notice_->hide();
    layout->addWidget(notice_);
    defaultPhoto_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    setWindowTitle(tr("Go to chatbot"));
    ScaleWidgetTreeForDpi(this);
}

UserShortcutWidget::~UserShortcutWidget() = default;

void UserShortcutWidget::SetAccounts(qint64 team, const QString& firstAccount, const QString& secondAccount)
{
    // An incomplete set is ignored as a whole, so the team and accounts held before stay together.
    if (team == 0 || firstAccount.isEmpty() || secondAccount.isEmpty())
        return;
    teamId_ = team;
    firstAccount_ = firstAccount;
    secondAccount_ = secondAccount;
}

quint64 UserShortcutWidget::UserOf(const QPushButton* button)
{
    bool ok = false;
    // A button without the property yields an invalid QVariant, which sets ok to false; the result
    // is then 0, read by the callers as no user.
    const quint64 user = button ? button->property(kUserProperty).toULongLong(&ok) : 0;
    return ok ? user : 0;
}

void UserShortcutWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        // Cleared before the lookups, so a show event arriving while a search waits does not start
        // them again.
        firstShow_ = false;
        syncTask_.Initialize(this);
        // False means the card was closed or is to be deleted during the search: the second
        // account is then not looked up and the card is not activated.
        if (!SetUserButton(firstAccount_, firstButton_) || !SetUserButton(secondAccount_, secondButton_))
            return;
        if (!missing_.isEmpty())
            ShowMissing();
    }
    QWidget::showEvent(event);
    activateWindow();
}

bool UserShortcutWidget::SetUserButton(const QString& account, QPushButton* button)
{
    // True tells showEvent to go on, not that a user was found.
    if (account.isEmpty() || !button)
        return true;
    TeamPool* pool = TeamPool::instance();
    user_info user;
    const quint64 cached = pool->FindUserIdByAccount(quint64(teamId_), account);
    if (cached != 0) {
        user = pool->GetUser(quint64(teamId_), cached, 0, nullptr);
    } else {
        get_search_Arg arg;
        arg.teamIndex = teamId_;
        arg.limit = 1;
        arg.query = account;
        arg.type = QStringLiteral("exact");
        arg.user_search_type = 1;
        arg.department = 0;
        searching_ = true;
        syncTask_.get_search(arg);
        searching_ = false;
        if (closedWhileSearching_ || deleteAfterSearch_) {
            // The deletion held back in event() is requested again; searching_ is false by now, so
            // event() lets it through.
            if (deleteAfterSearch_)
                deleteLater();
            return false;
        }
        if (syncTask_.success && !syncTask_.getSearch.users.isEmpty()) {
            user = syncTask_.getSearch.users.first();
            if (user.teamIndex == 0)
                user.teamIndex = teamId_;
            // AddUser gets a copy, so the fields read from user below stay as the search returned
            // them.
            user_info stored = user;
            pool->AddUser(stored);
            pool->SetUserStatus(quint64(teamId_), quint64(user.index), user.pc_status, user.mobile_status);
        }
    }
    if (user.index != 0) {
        button->show();
        button->setProperty(kUserProperty, QVariant::fromValue(quint64(user.index)));
        PixPool::Instance()->RequestProfileThumb(&api_, user.profile_image, kPhotoSize, button);
        return true;
    }
    button->hide();
    // The card gives up the hidden button's height: unscaled, 83 - 34 leaves 49, and 15 if both
    // are missing.
    setFixedHeight(height() - button->height());
    missing_ << account;
    return true;
}

void UserShortcutWidget::ShowMissing()
{
    // The user asked for these: a card without them says so rather than
    // closing unseen.
    SetPlainLabelText(notice_, tr("%0 could not be found.").arg(ListText(missing_)));
    const QMargins margins = layout()->contentsMargins();
    // The notice wraps, so its height depends on the width between the margins: unscaled, 210 - 5
    // - 5 = 200.
    const int width = this->width() - margins.left() - margins.right();
    notice_->show();
    setFixedHeight(height() + notice_->heightForWidth(width) + layout()->spacing());
}

void UserShortcutWidget::OnButtonClicked(QPushButton* button)
{
    const quint64 user = UserOf(button);
    if (teamId_ == 0 || user == 0)
        return;
    Header()->StartChattingWithUsers(teamId_, QVector<qint64> { qint64(user) }, chat_start_param());
}

void UserShortcutWidget::PaintButton(QPushButton* button)
{
    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, button->underMouse() ? AccentLightColor : QColor(Qt::white));
    const quint64 id = UserOf(button);
    const user_info& user = TeamPool::instance()->GetUser(quint64(teamId_), id, 0, nullptr);
    QPixmap photo;
    if (!user.profile_image.isEmpty())
        photo = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize));
    if (photo.isNull())
        photo = defaultPhoto_;
    const int side = r.height() - DpiScaled(3);
    const QRect photoRect(r.left(), (r.top() + r.bottom()) / 2 - side / 2, side, side);
    DrawRoundPixmap(&painter, photoRect, photo);
    const QRect text(QPoint(photoRect.right() + DpiScaled(10), r.top()), r.bottomRight());
    DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%0 %1").arg(id ? user.name : QString(), tr("Shortcut")), 9, true,
                   Qt::black, true, false);
}

bool UserShortcutWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == firstButton_ || watched == secondButton_)) {
        PaintButton(static_cast<QPushButton*>(watched));
        // Stops the button's own painting, which would otherwise follow and cover the photo and
        // text.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void UserShortcutWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int line = DpiScaled(1);
    painter.setPen(QPen(LineColor, line, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A drawn rectangle reaches past its right and bottom edges by the pen, so both are pulled in
    // by the line's width to stay inside the card.
    painter.drawRect(rect().adjusted(0, 0, -line, -line));
    painter.end();
    QWidget::paintEvent(event);
}

bool UserShortcutWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // close() sends a Close event back through this method, so losing activation during a
        // search cancels it too.
        close();
        break;
    case QEvent::Close:
        // The search's wait ends with the card: nobody is left to see its answer.
        if (searching_) {
            // Set before the cancel, so SetUserButton finds it once the wait ends.
            closedWhileSearching_ = true;
            emit syncTask_.sig_cancel();
        }
        break;
    case QEvent::DeferredDelete:
        // Not while the search's loop runs inside this card's own show.
        if (searching_) {
            deleteAfterSearch_ = true;
            // Skipping the base class keeps the card alive for now, as showEvent and SetUserButton
            // are still running on its members; SetUserButton repeats the request after the wait.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

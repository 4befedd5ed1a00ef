/*
 * Paints one toast from a stored entry and a count of arrivals. The count and the program's lock
 * state pick the form at each paint: full details for a single unlocked entry, a general text for
 * several, a neutral text while locked. The three text methods ask for the lock state and count
 * anew, so a repaint after either changes shows the right form without further bookkeeping.
 * SetNotice supplies the entry and IncreaseCount the number; with a count of 0 the headline is
 * empty. A press leads to the lock screen or on to ArimiWidget.
 */
#include "notify/ArimiNotifyDlg.h"

#include "api/Zentroapi.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "notify/ArimiListWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/NoticeText.h"
#include "notify/ToastParts.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

int s(int n)
{
    return DpiScaled(n);
}

} // namespace

ArimiNotifyDlg::ArimiNotifyDlg()
    : NotifyDlg(nullptr),
      alarmIcon(ToastPixmap(QStringLiteral("img_alarm_arimi.png"))),
      defaultPhoto(ToastPixmap(QStringLiteral("img_profile.png"))),
      lockPhoto(ToastPixmap(QStringLiteral("img_profile_lock.png"))),
      background(ToastPixmap(QStringLiteral("bg_alarm_popup_arimi.png")))
{
    xButton_ = SetUpToastForm(this, QStringLiteral("ArimiNotifyDlg"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The size has to be fixed before the close button is placed, because its position is reckoned
    // from width(). A background that failed to load leaves the form's own size.
    if (!background.isNull())
        setFixedSize(background.size());
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    xButton_->move(width() - xButton_->width() - s(10), s(11));
}

ArimiNotifyDlg::~ArimiNotifyDlg() = default;

void ArimiNotifyDlg::SetNotice(const system_notice_info& notice)
{
    entry = notice;
    // A new entry may open its link again. The count is not touched here, so the caller has to
    // call IncreaseCount for the entry to be described.
    linkOpened = false;
}

void ArimiNotifyDlg::showEvent(QShowEvent* event)
{
    UserConfig* settings = UserConfig::instance();
    SetAutoClose(settings && settings->GetArimiAutoHideAlarm());
    if (entryCount == 1 && !SessionState::AppLocked())
        RequestToastPhoto(api, SessionState::CurrentTeamId(), entry.sender, this);
    NotifyDlg::showEvent(event);
}

QString ArimiNotifyDlg::Headline() const
{
    // The lock test comes before the count, so a category name cannot show while the program is
    // locked.
    if (SessionState::AppLocked())
        return tr("There is new notification.");
    if (entryCount == 1)
        return tr("A new %0 notification has arrived.").arg(entry.categoryname);
    if (entryCount > 1)
        return tr("A new notification has arrived.");
    return QString();
}

QString ArimiNotifyDlg::SenderLine() const
{
    if (SessionState::AppLocked() || entryCount != 1)
        return QString();
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(SessionState::CurrentTeamId());
    const user_info& user = pool->GetUser(team, quint64(entry.sender), 0, const_cast<ArimiNotifyDlg*>(this));
    const department_info* department = pool->GetDepartment(team, quint64(user.department_index));
    // A sender whose department is not known gives an empty line, although the entry has a name.
    if (!department)
        return QString();
    // The department in brackets after a space, as the note block writes a sender.
    return QStringLiteral("%0: %1 (%2)").arg(tr("sender"), entry.sendername, department->name);
}

QString ArimiNotifyDlg::DateLine() const
{
    return tr("Send time: ") + NoticeDateText(entry.created);
}

void ArimiNotifyDlg::paintEvent(QPaintEvent* event)
{
    NotifyDlg::paintEvent(event);
    QPainter painter(this);
    const QRect r = rect();
    if (background.isNull())
        painter.fillRect(r, Qt::white);
    else
        painter.drawPixmap(r, background);
    painter.setPen(QColor(183, 183, 183));
    painter.drawRect(r.adjusted(0, 0, -1, -1));

    const bool locked = SessionState::AppLocked();
    const QPoint corner(r.left() + s(15), r.top() + s(15));
    QRect picture(corner, QSize(s(60), s(60)));
    if (entryCount == 1) {
        DrawToastPhoto(&painter, picture,
                       ToastPhoto(SessionState::CurrentTeamId(), entry.sender, lockPhoto, defaultPhoto));
    } else if (locked) {
        DrawToastPhoto(&painter, picture, lockPhoto);
    } else {
        // The icon keeps its own size instead of the 60 by 60 of a photo; the text lines start
        // from the right edge of whichever picture was drawn.
        picture = QRect(corner, alarmIcon.size());
        painter.drawPixmap(picture, alarmIcon);
    }

    // The lines end before the close button, which stands beside the headline.
    QRect line(picture.right() + 1 + s(20), picture.top(), 0, s(20));
    line.setRight(xButton_->geometry().left() - s(5));
    // Three lines of 20 fill the photo's height of 60. Two lines take 40, so starting 10 lower
    // centres them beside it.
    if (locked || entryCount != 1)
        line.translate(0, s(10));
    DrawTextInRect(&painter, line, Qt::AlignLeft | Qt::AlignVCenter, Headline(), 10, true, Qt::black, true,
                   false);
    const QString sender = SenderLine();
    if (!locked && entryCount == 1) {
        // The line moves down even when the sender text is empty, so the date keeps its third
        // place.
        line.translate(0, line.height());
        DrawTextInRect(&painter, line, Qt::AlignLeft | Qt::AlignVCenter, sender, 9, false,
                       QColor(112, 112, 112), true, false);
    }
    line.translate(0, line.height());
    DrawTextInRect(&painter, line, Qt::AlignLeft | Qt::AlignVCenter, DateLine(), 9, false,
                   QColor(112, 112, 112), true, false);
}

void ArimiNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    if (SessionState::AppLocked()) {
        Header()->ShowLockScreen();
        NotifyDlg::mousePressEvent(event);
        return;
    }
    if (entryCount == 1) {
        // A copy keeps the opened link and the id marked read on the same notice, even if the
        // entry is replaced in between.
        const system_notice_info notice = entry;
        if (notice.displaytype == 1 && !linkOpened) {
            linkOpened = true;
            ArimiWidget::OpenNoticeLink(NoticeLink(notice, ArimiListWidget::LinkIndex()));
        }
        ArimiWidget::instance()->ReadNotice(quint64(notice.notice));
    }
    // Zero coordinates leave the panel where it stands.
    ArimiWidget::instance()->ShowAt(0, 0);
    // The panel's activation may have closed this toast (deleted later).
    NotifyDlg::mousePressEvent(event);
}

void ArimiNotifyDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

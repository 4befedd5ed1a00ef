/*
 * Draws one search result from top to bottom, each part placed by the rectangle the one before
 * really took up. Paint gets the note, the box kind and the search word from the list widget, and
 * DisplayUserIds turns the note into the people shown. Those ids then decide the picture, the
 * names and whether a department follows. The delegate keeps only its two fallback pictures, so
 * nothing about a row is remembered between paints.
 */
#include "note/NoteSearchListItemDelegate.h"

#include "api/EdgeBaseLimits.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/ListTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "note/NoteSearchListWidget.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QDateTime>
#include <QPainter>

namespace {
const QColor kMarkColour(255, 222, 127);
const QColor kGreyText(150, 150, 150);
} // namespace

NoteSearchListItemDelegate::NoteSearchListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    defaultProfilePixmap_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    groupProfilePixmap_ = ResourcePixmap(QStringLiteral("img_profile_gruop.png"));
}

// For the sent box the first group that is not empty is used alone: with no direct recipients and
// 7 and 9 in copy, the result is 7 and 9, and blind copies are left out. It is empty when all
// three groups are.
QVector<qint64> NoteSearchListItemDelegate::DisplayUserIds(bool sentBox, const notes_info& note)
{
    if (!sentBox)
        return { note.user };
    const QVector<note_user_info>& shown = !note.to.isEmpty() ? note.to
        : !note.cc.isEmpty()                                  ? note.cc
                                                              : note.bcc;
    QVector<qint64> ids;
    for (const note_user_info& e : shown)
        ids.append(e.user);
    return ids;
}

// Anything but exactly one id gets the group picture. A single user who is unknown, has no picture
// or whose picture comes back null gets the default one.
QPixmap NoteSearchListItemDelegate::AvatarPixmap(qint64 team, const QVector<qint64>& ids) const
{
    if (ids.size() != 1)
        return groupProfilePixmap_;
    const user_info* user = TeamPool::instance()->FindUser(quint64(team), quint64(ids.first()), 0);
    QPixmap pixmap;
    if (user && !user->profile_image.isEmpty())
        pixmap = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user->profile_image, 80));
    return pixmap.isNull() ? defaultProfilePixmap_ : pixmap;
}

// Joins names up to the limit and marks the stop with dots: five ids and a limit of 3 give three
// names followed by "...".
QString NoteSearchListItemDelegate::NamesText(qint64 team, const QVector<qint64>& ids)
{
    const int maximum = GetEdgeBaseLimits().room_name_usercount;
    QString text;
    int counted = 0;
    for (qint64 id : ids) {
        const QString name = TeamPool::instance()->GetUserName(quint64(team), quint64(id));
        text += text.isEmpty() ? name : ListSeparatorText() + name;
        if (++counted >= maximum) {
            text += QStringLiteral("...");
            break;
        }
    }
    return text;
}

// Writes the colour only for states 1 to 4. For other states it stays untouched, so the caller
// must check for an empty label before using it.
QString NoteSearchListItemDelegate::StatusText(int status, QColor* colour)
{
    switch (status) {
    case 1:
        *colour = AccentColor;
        return tr("Reservation");
    case 2:
        *colour = QColor(160, 160, 164);
        return tr("Complete");
    case 3:
        *colour = QColor(160, 160, 164);
        return tr("Cancel");
    case 4:
        *colour = QColor(255, 0, 0);
        return tr("Failure");
    default:
        return QString();
    }
}

QSize NoteSearchListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!option.rect.isValid())
        return QSize(20, 20);
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!list || !index.isValid())
        return QSize(-1, -1);
    // A row takes the full width of the viewport and a fixed height, independent of its text.
    return QSize(list->viewport()->width(), DpiScaled(80));
}

void NoteSearchListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QRect r = option.rect;
    const auto* list = qobject_cast<const NoteSearchListWidget*>(option.widget);
    if (!r.isValid() || !list || !index.isValid())
        return;
    const notes_info* note = list->NoteAt(index.row());
    if (!note)
        return;
    // A note without people to show leaves its row unpainted. All early returns stand before the
    // save, so every save has its restore.
    const QVector<qint64> ids = DisplayUserIds(list->IsSentBox(), *note);
    if (ids.isEmpty())
        return;
    painter->save();
    painter->fillRect(r, Qt::white);
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(r, AccentLightColor);
        // The narrow bar on the left must follow the light fill, which would otherwise cover it.
        painter->fillRect(QRect(r.left(), r.top(), DpiScaled(3), r.height()), AccentColor);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect avatar(r.left() + DpiScaled(10), r.top() + DpiScaled(10), DpiScaled(31), DpiScaled(31));
    DrawRoundPixmap(painter, avatar, AvatarPixmap(note->team, ids));

    const QString query = list->Query();
    const QRect names(QPoint(avatar.right() + DpiScaled(10), r.top()),
                      QPoint(r.right(), avatar.bottom() - DpiScaled(5)));
    QFont bold = AppFont(painter).SetPointSize(9, true).SetBold(true).ToFont();
    QRect drawn = DrawSearchHighlightedText(painter, names, NamesText(note->team, ids), query, bold,
                                            Qt::black, kMarkColour, 16, false, false);
    // If no names were drawn there is no valid rectangle, so an empty one at the same place keeps
    // the department and the title in position.
    if (!drawn.isValid())
        drawn = QRect(names.left(), names.top(), 0, 0);
    // The title hangs from this bottom edge, so the line's height is settled before anything is
    // placed below it.
    drawn.setBottom(LineBottom(drawn, names.top(), bold));
    // A department belongs to one person and is left out for several recipients. It starts right
    // of the names as drawn, not of the space they were given.
    if (ids.size() == 1) {
        TeamPool* pool = TeamPool::instance();
        const user_info& user = pool->GetUser(quint64(note->team), quint64(ids.first()));
        const QString department
            = pool->GetDepartmentName(quint64(note->team), quint64(user.department_index));
        if (!department.isEmpty())
            DrawTextInRect(painter,
                           QRect(QPoint(drawn.right() + DpiScaled(5), drawn.top()),
                                 QPoint(r.right() - DpiScaled(10), drawn.bottom())),
                           Qt::AlignLeft | Qt::AlignTop, department, 8, false, kGreyText, true, false);
    }
    const int titleTop = drawn.bottom() + DpiScaled(5);
    // Both corners belong to the rectangle, hence the minus one: at a scale of 1, a top of 30
    // gives a bottom of 46, which is 17 pixels.
    const QRect title(QPoint(avatar.right() + DpiScaled(10), titleTop),
                      QPoint(r.right() - DpiScaled(20), titleTop + DpiScaled(17) - 1));
    const QFont normal = AppFont(painter).SetPointSize(9, true).SetBold(false).ToFont();
    DrawSearchHighlightedText(painter, title, note->title, query, normal, Qt::black, kMarkColour, 16, false,
                              false);

    // Seconds since the epoch; a note without a sending time shows its creation.
    const qint64 seconds = note->sendtime != 0 ? note->sendtime : note->created;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(seconds);
    const QRect dateRect(QPoint(title.left(), title.bottom() + DpiScaled(6)),
                         QPoint(r.right() - DpiScaled(10), r.bottom() - DpiScaled(10)));
    const QRect date = DrawTextInRect(painter, dateRect, Qt::AlignLeft | Qt::AlignTop, DateTimeText(when), 8,
                                      true, kGreyText, true, true);
    // The state appears only on notes the user sent, whichever box is searched. It follows the
    // date as drawn and borrows its size.
    if (Header()->IsMyUserId(note->user)) {
        QColor colour;
        const QString label = StatusText(note->status, &colour);
        if (!label.isEmpty())
            DrawTextInRect(painter, QRect(date.right() + 6, date.top(), date.width(), date.height()),
                           Qt::AlignLeft | Qt::AlignTop, label, 8, true, colour, true, false);
    }
    // Drawn last so that the selection fill does not hide the dividing line.
    painter->setPen(LineColor);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

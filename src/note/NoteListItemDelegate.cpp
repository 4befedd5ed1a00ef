/*
 * Paints the rows of the note list cell by cell, switching on the column. paint() reaches the list
 * through option.widget and the record through the list's item; the box shown then decides whose
 * avatar appears, whether a row can count as unread and whether a sending state is written.
 * AvatarRect and NameRect work from the cell they are given, so positions can be computed without
 * painting.
 */
#include "note/NoteListItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "note/NoteListItem.h"
#include "note/NoteListWidget.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QPainter>

NoteListItemDelegate::NoteListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    defaultAvatar_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    fileIcon_ = ResourcePixmap(QStringLiteral("icon_file.png"));
    groupAvatar_ = ResourcePixmap(QStringLiteral("img_profile_gruop.png"));
}

QRect NoteListItemDelegate::AvatarRect(const QRect& cell)
{
    // At a scale of 1 the avatar takes 10 to 50 in both directions, centred in the 60 high row.
    // The left margin of 10 stays unscaled, and NameRect has to use the same one.
    return QRect(cell.left() + 10, cell.top() + DpiScaled(10), DpiScaled(40), DpiScaled(40));
}

QRect NoteListItemDelegate::NameRect(const QRect& cell, const QString& text, bool* elided)
{
    const QRect area = cell.adjusted(10 + DpiScaled(50), 0, 0, 0);
    // Shortened first and measured after, so the rectangle fits the visible text and not the whole
    // name.
    const QString shown = ElidedTextBySize(10, true, text, Qt::ElideRight, area.width());
    if (elided)
        *elided = shown != text;
    return TextBoundingRectBySize(10, true, area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

QPixmap NoteListItemDelegate::AvatarPixmap(const NoteListWidget* list, const NoteListItem* item) const
{
    qint64 user = item->note.user;
    if (list->Box() != 0) {
        const QVector<note_user_info>& shown = item->DisplayedRecipients();
        // Several recipients share the group picture; an empty list gets it too, which keeps
        // first() below from being called on nothing.
        if (shown.size() != 1)
            return groupAvatar_;
        user = shown.first().user;
    }
    const user_info* found = TeamPool::instance()->FindUser(quint64(item->note.team), quint64(user), 0);
    QPixmap pixmap;
    // The size asked for, 80, is twice the 40 that AvatarRect gives. An unknown user, an empty
    // image address or a null pixmap all end in the default avatar.
    if (found && !found->profile_image.isEmpty())
        pixmap = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(found->profile_image, DpiScaled(80)));
    return pixmap.isNull() ? defaultAvatar_ : pixmap;
}

QSize NoteListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || !qobject_cast<const NoteListWidget*>(option.widget))
        return QSize(-1, -1);
    // The height is fixed and scaled, and the offsets in AvatarRect and in the icon column of
    // paint() count on it; only the width comes from the base class.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), DpiScaled(60));
}

void NoteListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const auto* list = qobject_cast<const NoteListWidget*>(option.widget);
    if (!index.isValid() || !list)
        return;
    const NoteListItem* item = list->ItemAt(index.row());
    if (!item)
        return;
    const notes_info& note = item->note;
    const QRect cell = option.rect;
    // Outside box 0 a readtime of 0 does not mark the row.
    const bool unread = list->Box() == 0 && note.readtime == 0;
    painter->save();
    painter->fillRect(cell, unread ? LightFillColor : QColor(Qt::white));
    if (option.state & QStyle::State_Selected)
        painter->fillRect(cell, AccentLightColor);

    switch (index.column()) {
    case 0: {
        painter->setRenderHint(QPainter::Antialiasing, true);
        DrawRoundPixmap(painter, AvatarRect(cell), AvatarPixmap(list, item));
        bool elided = false;
        const QRect name = NameRect(cell, item->text(0), &elided);
        // Cell rectangles are in viewport coordinates, so the global cursor position is mapped
        // there before the two are compared.
        const QPoint cursor = list->viewport()->mapFromGlobal(QCursor::pos());
        if (name.contains(cursor) && list->IsNameClickable(item))
            painter->fillRect(name, QColor(Qt::lightGray));
        DrawTextInRect(painter, name, Qt::AlignLeft | Qt::AlignVCenter, item->text(0), 10, unread, Qt::black, true,
                       false);
        break;
    }
    case 1:
        DrawTextInRect(painter, cell.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, note.title, 10, unread,
                       Qt::black, true, false);
        break;
    case 2:
        // At a scale of 1 the insets leave a 20 high strip in the middle of a 60 high row, and the
        // icon is scaled to fill that rectangle.
        if (note.filecount > 0)
            painter->drawPixmap(cell.adjusted(DpiScaled(5), DpiScaled(20), -DpiScaled(5), -DpiScaled(20)),
                                fileIcon_);
        break;
    case 3: {
        const QRect area = cell.adjusted(10, 0, 0, 0);
        // Bounded in the font it is drawn in, so that the bounds never cut it.
        const QRect date = TextBoundingRect(AppFont(painter).SetPointSize(10, true).ToFont(), area,
                                            Qt::AlignLeft | Qt::AlignVCenter, item->text(3));
        DrawTextInRect(painter, date, Qt::AlignLeft | Qt::AlignVCenter, item->text(3), 10, false, Qt::gray, false,
                       false);
        if (list->Box() != 0) {
            QString label;
            QColor colour = Qt::gray;
            // Any status other than 1 to 4 leaves the label empty, and nothing is drawn under the
            // date.
            switch (note.status) {
            case 1:
                label = tr("Reservation");
                colour = AccentColor;
                break;
            case 2:
                label = tr("Complete");
                break;
            case 3:
                label = tr("Cancel");
                break;
            case 4:
                label = tr("Failure");
                colour = Qt::red;
                break;
            default:
                break;
            }
            if (!label.isEmpty()) {
                // One date height further down: a 16 high date centred in a 60 high row covers 22
                // to 38, so the state covers 38 to 54.
                QRect status = date.translated(0, date.height());
                status.setRight(status.right() - 10);
                DrawTextInRect(painter, status, Qt::AlignRight | Qt::AlignVCenter, label, 10, false, colour, false,
                               false);
            }
        }
        break;
    }
    default:
        break;
    }
    // Matches the save() above; the early returns all come before it, so the painter's state stays
    // balanced.
    painter->restore();
}

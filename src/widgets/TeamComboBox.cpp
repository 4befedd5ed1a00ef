/*
 * Paints the closed combo box by hand: background, border, drop icon and current item. The
 * constructor loads the icon and installs the delegate that paints the open list. Each repaint
 * reads the current item's record afresh and picks team with group, group alone or the item's
 * plain text.
 */
#include "widgets/TeamComboBox.h"

#include "api/records/feed_group_records.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "org/TeamPool.h"
#include "widgets/TeamComboBoxItemDelegate.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace {
const QColor kLightBlue(218, 240, 255);
const QColor kLineGrey(217, 217, 217);
const QColor kTextGrey(26, 28, 32);
} // namespace

TeamComboBox::TeamComboBox(QWidget* parent) : QComboBox(parent)
{
    dropPixmap_ = ResourcePixmap(QStringLiteral("icon_dropbox.png"));
    setItemDelegate(new TeamComboBoxItemDelegate(this));
    SetScrollBarStyle(this);
}

void TeamComboBox::paintEvent(QPaintEvent*)
{
    // An empty box has no current data; since the base class is not called either, nothing is
    // painted then.
    const QVariant data = currentData(Qt::UserRole);
    if (!data.isValid())
        return;
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool hover = isEnabled() && (option.state & QStyle::State_MouseOver);
    const QRect r = rect();
    painter.fillRect(r, hover ? kLightBlue : QColor(Qt::white));
    painter.setPen(kLineGrey);
    // A one-pixel pen outlines a QRect one pixel past its right and bottom edges, hence the
    // smaller rectangle.
    painter.drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    QRect text(QPoint(r.left() + 7, r.top()), QPoint(r.right() - 10, r.bottom()));
    const int arrowTop = (text.top() + text.bottom()) / 2 - (dropPixmap_.height() - 1) / 2;
    // QRect edges are inclusive: with text.right() at 109, a 10-pixel icon covers 100 to 109 and
    // the text then ends at 99.
    painter.drawPixmap(text.right() - dropPixmap_.width() + 1, arrowTop, dropPixmap_);
    text.setRight(text.right() - dropPixmap_.width());
    const feedgroups_info group = data.value<feedgroups_info>();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (group.team != 0 && group.feedgroup != 0 && showTeamName_) {
        const QString team = TeamPool::instance()->GetTeamName(group.team);
        const QRect name = DrawTextInRect(&painter, text, flags, team, 9, true, Qt::black, true, true);
        // With the text ending at 99, a name ending at 89 leaves 11 and the group is drawn; at 90
        // it is left out.
        if (text.right() - name.right() + 1 > 10) {
            const QRect rest(QPoint(name.right(), name.top()), QPoint(text.right(), name.bottom()));
            DrawTextInRect(&painter, rest, flags, QStringLiteral(" - %1").arg(group.groupname), 9, true,
                           Qt::black, true, false);
        }
    } else if (group.team != 0 && group.feedgroup != 0) {
        DrawTextInRect(&painter, text, flags, group.groupname, 9, true, Qt::black, true, false);
    } else {
        DrawTextInRect(&painter, text, flags, currentText(), 9, true, kTextGrey, true, false);
    }
}

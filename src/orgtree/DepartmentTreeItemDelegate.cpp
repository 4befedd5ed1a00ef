/*
 * Paints and sizes the rows of the organisation tree. The text and kind come from the row's info,
 * while presence, photo, status message and display settings are looked up again during the paint,
 * so a repaint is enough to show a change in them. A colleague's row is laid out from left to
 * right, with each part placed against the rectangle of the last part drawn. The tree is reached
 * through the parent object, so the delegate must be a child of a DepartmentTree; otherwise it
 * paints nothing and gives no size.
 */
#include "orgtree/DepartmentTreeItemDelegate.h"

#include "app/AppConfig.h"
#include "app/CustomData.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeDropPosition.h"
#include "orgtree/DepartmentTreeItem.h"
#include "widgets/PixPool.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kPhotoSize = 80; // the size of the photos the tree fetches

struct DisplaySettings
{
    bool jobTitle = true;
    bool position = true;
    bool duty = false;
    bool statusMessage = true;
};

// The four settings as they stand now; the defaults of the built-in
// configuration before a user has a settings file.
DisplaySettings displaySettings()
{
    // Read for each colleague row painted, so a changed setting shows at the next repaint.
    DisplaySettings s;
    if (UserConfig* config = UserConfig::instance()) {
        s.jobTitle = config->GetShowJobTitleDepartmentTree();
        s.position = config->GetShowJobPositionDepartmentTree();
        s.duty = config->GetShowDutyDepartmentTree();
        s.statusMessage = config->GetShowStatusMsgDepartmentTree();
    } else if (const AppConfig* app = AppConfig::instance()) {
        // The job title has no counterpart read here, so it stays on until there is a user
        // configuration.
        s.position = app->showJobPositionInTree;
        s.duty = app->showDutyInTree;
        s.statusMessage = app->showStatusMsgInTree;
    }
    return s;
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

} // namespace

// The place the style gives the check box inside the option's rectangle; without a widget the
// application's style decides. It depends on the option alone, not on any rectangle the caller has
// shifted.
QRect StyleCheckIndicatorRect(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, option.widget);
}

// Loads the pixmaps and fonts once so that painting need not. The two fonts are set only when the
// parent is a widget, because AppFont is built from one.
DepartmentTreeItemDelegate::DepartmentTreeItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    defaultPhoto_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    // Cells of 13 x 13 at x 0, 14 and 28, cut in the skin's own pixels.
    const auto cell = [](int x) { return ResourcePixmap(QStringLiteral("btn_check.png"), QRect(x, 0, 13, 13)); };
    unchecked_ = cell(0);
    checked_ = cell(14);
    partiallyChecked_ = cell(28);
    callOff_ = ResourcePixmap(QStringLiteral("icon_call_off.png"));
    callOn_ = ResourcePixmap(QStringLiteral("icon_call_on.png"));
    if (auto* widget = qobject_cast<QWidget*>(parent)) {
        nameFont_ = AppFont(widget).SetPointSize(9, true).ToFont();
        detailFont_ = AppFont(widget).SetPointSize(8, true).ToFont();
    }
}

DepartmentTree* DepartmentTreeItemDelegate::Tree() const
{
    return qobject_cast<DepartmentTree*>(parent());
}

QSize DepartmentTreeItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    DepartmentTree* tree = Tree();
    const DepartmentTreeItem* row = index.isValid() && tree ? tree->ItemOf(index) : nullptr;
    // An index without a row of this tree gets an invalid size, not a height of zero.
    if (!row)
        return QSize(-1, -1);
    return QSize(10, DpiScaled(row->info.kind == DepartmentTreeItem::User ? 23 : 20));
}

// Picks callOff_ for a colleague whose hotlineStatus is set, and callOn_ in all other cases,
// including when callOff_ failed to load. The result refers to a member pixmap, so it lives as
// long as the delegate.
const QPixmap& DepartmentTreeItemDelegate::CallStateIcon(qint64 team, qint64 user) const
{
    const AppConfig* config = AppConfig::instance();
    const CustomData* custom = config && config->customType == 2 ? config->CustomData() : nullptr;
    const bool busy = custom && custom->FindUser(team, user).hotlineStatus;
    return busy && !callOff_.isNull() ? callOff_ : callOn_;
}

QRect DepartmentTreeItemDelegate::CheckBoxRect(const QRect& row, const QStyleOptionViewItem& option) const
{
    DepartmentTree* tree = Tree();
    if (!tree)
        return QRect(0, 0, -1, -1);
    if (tree->Mode() == DepartmentTree::MemberPicker)
        return StyleCheckIndicatorRect(option);
    // An empty box at the row's left edge: its right is left - 1, so its width is 0 and paint
    // skips the drawing, yet box.right() still works as the start for what follows. With left 40,
    // right is 39 and a department's name starts at 44.
    return QRect(QPoint(row.left(), row.top()), QPoint(row.left() - 1, row.bottom()));
}

void DepartmentTreeItemDelegate::DrawCheckBox(QPainter* painter, const QRect& rect,
                                              const QStyleOptionViewItem&, const QModelIndex& index) const
{
    DepartmentTree* tree = Tree();
    const DepartmentTreeItem* row = tree ? tree->ItemOf(index) : nullptr;
    if (!row)
        return;
    const Qt::CheckState state = row->checkState(0);
    // The state is read from the item itself, and anything other than checked or partially checked
    // is drawn as unchecked.
    const QPixmap& pixmap = state == Qt::Checked ? checked_
        : state == Qt::PartiallyChecked          ? partiallyChecked_
                                                 : unchecked_;
    painter->drawPixmap(rect, pixmap);
}

void DepartmentTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    DepartmentTree* tree = Tree();
    if (!index.isValid() || option.rect.isEmpty() || !tree)
        return;
    const DepartmentTreeItem* row = tree->ItemOf(index);
    if (!row)
        return;
    const tree_item_info& info = row->info;
    QRect r = option.rect;
    // Colleague rows reach further left by the width of one check box, but not past the viewport's
    // edge. The background and the drop lines use the widened rectangle too; the check box in
    // MemberPicker keeps its place, since it is computed from the option.
    if (info.kind == DepartmentTreeItem::User)
        r.setLeft(std::max(0, r.left() - StyleCheckIndicatorRect(option).width()));

    // Only favourites rows outside the dragged set can show a drop mark. It is worked out from the
    // last drag position at each paint, so a row shows the new mark only once it is repainted. The
    // const_cast serves the parameter type; the function only reads the row.
    int drop = DropNone;
    if (tree->IsDragging() && info.favorite && !tree->IsDragged(row))
        drop = DepartmentTreeDropPosition(tree, tree->DragHasUsers(), tree->DragHasDepartments(),
                                          const_cast<DepartmentTreeItem*>(row), tree->DragPosition());

    // The early returns all stand above this save, so it is matched by the one restore at the end;
    // a return added in between would leak the painter state.
    painter->save();
    painter->fillRect(
        r, drop == DropOn || (option.state & QStyle::State_Selected) ? AccentLightColor : Qt::white);

    if (info.kind == DepartmentTreeItem::Root) {
        DrawTextInRect(painter, r, kTextFlags, info.name, 9, true, DefaultTextColor, true, false);
    } else if (info.kind == DepartmentTreeItem::Department) {
        const QRect box = CheckBoxRect(r, option);
        if (box.width() >= 1)
            DrawCheckBox(painter, box, option, index);
        QRect text = r;
        text.setLeft(box.right() + 5);
        DrawTextInRect(painter, text, kTextFlags, info.name, 9, false, DefaultTextColor, true, false);
    } else if (info.kind == DepartmentTreeItem::User) {
        const user_info& user = TeamPool::instance()->GetUser(quint64(info.teamId), quint64(info.id),
                                                              quint64(info.organizationIndex));
        const QRect box = CheckBoxRect(r, option);
        // Without a check box the photo starts close to the row's edge; with one, 5 pixels are
        // added after the box.
        int x = box.right();
        if (box.width() >= 1) {
            DrawCheckBox(painter, box, option, index);
            x = box.right() + 5;
        }
        const int size = DpiScaled(20);
        // Centres the photo vertically. At a size of 20 in a row from 0 to 22, the top is 11 - 9 =
        // 2 and the bottom 21.
        const QRect photo(x + 2, (r.top() + r.bottom()) / 2 - (size - 1) / 2, size, size);
        QPixmap picture;
        if (!user.profile_image.isEmpty())
            picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize),
                                                     true);
        // A colleague without an image, or whose pixmap is null at this moment, gets the default
        // photo.
        DrawRoundPixmap(painter, photo, picture.isNull() ? defaultPhoto_ : picture);
        // The rectangle of the last part drawn. A part that is left out does not change it, so the
        // next one closes the gap.
        QRect last = photo;
        if (tree->ShowsPresence()) {
            const QPixmap& mark = PixPool::Instance()->StateIcon(
                TeamPool::instance()->GetUserStatus(quint64(info.teamId), quint64(info.id)));
            if (!mark.isNull()) {
                const QRect at(QPoint(photo.right() + 3, photo.center().y() - mark.height() / 2),
                               mark.size());
                painter->drawPixmap(at, mark);
                last = at;
            }
        }
        const AppConfig* config = AppConfig::instance();
        if (config && config->useClickToCall && !callOn_.isNull()) {
            const QPixmap& call = CallStateIcon(info.teamId, info.id);
            const QRect at(QPoint(last.right() + 2, last.center().y() - call.height() / 2), call.size());
            painter->drawPixmap(at, call);
            last = at;
        }
        const QRect nameRect(QPoint(last.right() + 5, r.top()), QPoint(r.right(), r.bottom()));
        QRect n = DrawTextInRectWithFont(painter, nameRect, kTextFlags, info.name, nameFont_,
                                         DefaultTextColor, true, true);
        // When no name was drawn, an empty rectangle of the row's height stands in, because the
        // later parts take their top from n and their bottom from last.
        if (n.isNull())
            n = QRect(nameRect.left(), r.top(), 0, r.height());
        last = n;

        const DisplaySettings settings = displaySettings();
        const bool title = settings.jobTitle && !info.jobTitle.isEmpty();
        bool position = settings.position && !info.position.isEmpty();
        // With hideDuplicatePosition on, equal title and position are shown once, as "Manager" and
        // not "Manager/Manager".
        if (title && position && config && config->hideDuplicatePosition && info.position == info.jobTitle)
            position = false;
        const QString job = title && position ? QStringLiteral("%1/%2").arg(info.jobTitle, info.position)
            : title                           ? info.jobTitle
            : position                        ? info.position
                                              : QString();
        // Draws one text 4 pixels after the last part and moves last on only if something was
        // drawn. The top offset of 1 lowers the smaller detail font slightly against the name.
        const auto next = [&](const QString& text, const QFont& font, const QColor& colour, int topOffset) {
            if (text.isEmpty())
                return;
            const QRect area(QPoint(last.right() + 4, n.top() + topOffset), QPoint(r.right(), last.bottom()));
            const QRect drawn
                = DrawTextInRectWithFont(painter, area, kTextFlags, text, font, colour, true, true);
            if (!drawn.isNull())
                last = drawn;
        };
        next(job, detailFont_, SecondaryTextColor, 1);
        next(user.user_status, detailFont_, AccentColor, 1);
        const bool duty = settings.duty && !user.duty.isEmpty();
        if (duty)
            next(user.duty, nameFont_, SecondaryTextColor, 0);
        if (settings.statusMessage && !user.message.isEmpty()) {
            // The slash separates the message from the duty before it, so it is added only when
            // the duty is shown.
            const QString message = duty ? QStringLiteral("/ ") + user.message : user.message;
            QRect area(QPoint(last.right() + 4, n.top()), QPoint(r.right(), last.bottom()));
            if (ContainsEmoji(message))
                area.setBottom(area.bottom() - 2);
            // The text is shortened to the remaining width first, since the emoji drawing is
            // handed the finished string.
            const QString shown = ElidedText(nameFont_, message, Qt::ElideRight, area.width());
            QSize laidOut;
            DrawEmojiText(painter, area, nameFont_, SecondaryTextColor, shown, 12, 12, &laidOut, true);
        }
    }

    // The lines come last so that the background and the row's content cannot cover them. DropOn
    // needs no line, as the fill above already marks it.
    if (drop == DropAbove) {
        painter->setPen(AccentLightColor);
        painter->drawLine(r.topLeft(), r.topRight());
    } else if (drop == DropBelow) {
        painter->setPen(AccentLightColor);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    painter->restore();
}

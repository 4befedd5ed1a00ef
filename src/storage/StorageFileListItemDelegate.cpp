/*
 * Draws one file per paint call, as a card in icon mode or as a four-column row in list mode. The
 * delegate keeps no file state: each call takes the record from the StorageFileModel, the
 * placeholders and search word from the StorageFileListView, and the column edges from that view's
 * header. Deleted and expired files get a placeholder whatever icon the model returns. The heights
 * and tile size given by sizeHint equal the grid sizes the view sets, so the two have to change
 * together.
 */
#include "storage/StorageFileListItemDelegate.h"

#include "app/GlobalConfig.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "storage/StorageFileListHeaderView.h"
#include "storage/StorageFileListView.h"
#include "storage/StorageFileModel.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kMarkColour(255, 222, 127);
const QColor kDetailColour(165, 165, 165);
const QColor kThumbnailBackground(242, 242, 242);
const QColor kTileBorder(228, 228, 228);
const QColor kFocusBorder(180, 180, 180);
constexpr int kEmojiSize = 16;

// The name, with the search word marked. A plain name without a word to
// mark is drawn as plain text: laying out a document for every row costs
// more than the rest of the row.
void drawName(QPainter* painter, const QRect& rect, const QString& name, const QString& keyword,
              const QFont& font, bool centred)
{
    // An empty word counts as contained in every string, so it is tested first. A name with emoji
    // takes the rich path even without a word to mark.
    if ((keyword.isEmpty() || !name.contains(keyword, Qt::CaseInsensitive)) && !ContainsEmoji(name)) {
        DrawTextInRectWithFont(painter, rect, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                               name, font, Qt::black, true, false);
        return;
    }
    DrawSearchHighlightedText(painter, rect, name, keyword, font, Qt::black, kMarkColour, kEmojiSize, centred,
                              false);
}

bool isPicture(const file_info& file)
{
    return file.type == 2 || file.type == 3;
}

// Either mark is enough: the id AA, or the owner -1 that MarkFileDeleted sets in the model.
bool isGone(const file_info& file)
{
    return file.id == QLatin1String("AA") || file.owner == -1;
}

// An icon made from a single pixmap reports that pixmap's size, so the picture comes back at its
// stored size for the caller to scale. An icon without sizes gives a null pixmap, which the
// callers test for.
QPixmap firstSizePixmap(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QPixmap() : icon.pixmap(sizes.first());
}

} // namespace

StorageFileListItemDelegate::StorageFileListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      leftMargin_(DpiScaled(10)),
      iconSize_(DpiScaled(40)),
      ownerSize_(DpiScaled(35))
{
}

QSize StorageFileListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const auto* view = qobject_cast<const StorageFileListView*>(option.widget);
    if (!view || !index.isValid())
        return QSize(-1, -1);
    if (view->viewMode() == QListView::IconMode)
        return QSize(DpiScaled(190), DpiScaled(190));
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), DpiScaled(60));
}

void StorageFileListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const auto* view = qobject_cast<const StorageFileListView*>(option.widget);
    const auto* model = qobject_cast<const StorageFileModel*>(index.model());
    // A proxy model or another kind of view fails the casts, and nothing is drawn.
    if (!view || !model || !index.isValid())
        return;
    const file_info file = model->FileAt(index);
    if (file.id.isEmpty())
        return;
    GlobalConfig* global = GlobalConfig::instance();
    // Both arguments go into one arg call, so a %1 inside a file name is not replaced by the id.
    const QString name
        = global && global->GetDebug() ? QStringLiteral("%0 - %1").arg(file.name, file.id) : file.name;
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    const QRect r = option.rect;
    const QFont font = AppFont(painter);
    const QIcon icon = qvariant_cast<QIcon>(model->data(model->index(index.row(), 0), Qt::DecorationRole));
    // Each of the three ways out below restores this state, so that clips and render hints do not
    // leak into the next item.
    painter->save();
    if (view->viewMode() == QListView::IconMode) {
        if (selected) {
            // Only the strip below the card stays visible: its shadow.
            const QRect shadow = r.adjusted(5, 5, -5, 0);
            painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            QPainterPath clip;
            clip.addRoundedRect(shadow, 5, 5);
            painter->setClipPath(clip);
            // The gradient covers the lowest 10 pixels and the card hides the upper 5 of them, so
            // what shows starts about half way to the light end.
            QLinearGradient gradient(0, shadow.bottom() - 10, 0, shadow.bottom());
            gradient.setColorAt(0, Qt::darkGray);
            // The same grey as the view's icon mode background, #F8F8F8, so the shadow fades into
            // it.
            gradient.setColorAt(1, QColor(248, 248, 248));
            painter->fillRect(shadow, gradient);
            // The clip's 5 pixel rounding would cut into the card's top corners, which lie at the
            // same place.
            painter->setClipping(false);
        }
        const QRect card = r.adjusted(5, 5, -5, -5);
        DrawRoundedRect(painter, kTileBorder, 1, 2, card, selected ? AccentLightColor : QColor(Qt::white));
        const QRect nameRect(QPoint(card.left() + 20, card.top() + DpiScaled(135)),
                             QPoint(card.right() - 20, card.bottom()));
        drawName(painter, nameRect, name, view->SearchKeyword(), font, true);
        // QRect corners are inclusive: at scale 1 the thumbnail ends 134 pixels below the card's
        // top and the name starts at 135, so they do not overlap.
        const QRect thumb(QPoint(card.left(), card.top()),
                          QPoint(card.right(), card.top() + DpiScaled(135) - 1));
        const QRect inner = thumb.adjusted(1, 1, -1, 0);
        painter->save();
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(thumb, 2, 2);
        painter->setClipPath(clip);
        painter->fillRect(inner, kThumbnailBackground);
        QIcon shown = icon;
        // The placeholder replaces the model's icon here. A null icon, as for a picture not yet
        // loaded, falls to the general image below.
        if (isGone(file))
            shown = QIcon(isPicture(file) ? view->NoImagePixmap() : view->NoFilePixmap());
        if (shown.isNull())
            shown = QIcon(view->AllViewImagePixmap());
        shown.paint(painter, inner, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        if (file.type == 3 && file.owner != -1)
            DrawVideoPlayIcon(painter, inner, 0, 0);
        painter->restore();
        // Selection wins over focus. The outline comes after the thumbnail so that the picture
        // cannot cover it.
        const QColor border = selected ? AccentColor : focused ? kFocusBorder : kTileBorder;
        DrawRoundedRect(painter, border, 1, 2, card, QColor());
        painter->restore();
        return;
    }
    if (selected)
        painter->fillRect(r, AccentLightColor);
    else if (focused)
        painter->fillRect(r, QColor(0, 0, 0, 10));
    if (!view->headerView) {
        painter->restore();
        return;
    }
    const QRect s0 = view->headerView->SectionRect(r, 0);
    const QRect s1 = view->headerView->SectionRect(r, 1);
    const QRect s2 = view->headerView->SectionRect(r, 2);
    const QRect s3 = view->headerView->SectionRect(r, 3);
    // Name column.
    const QRect box(s0.left() + leftMargin_, s0.center().y() - iconSize_ / 2, iconSize_, iconSize_);
    // This has to come before the icon is used, since the model hands out its error icon for an
    // owner of -1.
    if (isGone(file)) {
        painter->drawPixmap(box, isPicture(file) ? view->SmallNoImagePixmap() : view->SmallNoFilePixmap());
    } else if (!isPicture(file)) {
        icon.paint(painter, box, Qt::AlignCenter);
    } else {
        // No sizes means that the thumbnail has not arrived; the model's dataChanged brings the
        // row back here once it has.
        QPixmap source = firstSizePixmap(icon);
        if (source.isNull())
            source = view->AllViewImagePixmap();
        const QPixmap filled = ScalePixmapToFill(source, box.width(), box.height());
        painter->fillRect(box, kThumbnailBackground);
        painter->drawPixmap(box, filled);
        if (file.type == 3)
            DrawVideoPlayIcon(painter, box, box.width() / 2, box.height() / 2);
    }
    const QRect nameRect(QPoint(box.right() + 15, s0.top() + 5), QPoint(s0.right() - 5, s0.bottom() - 5));
    drawName(painter, nameRect, name, view->SearchKeyword(), font, false);
    // Owner column.
    const QRect picture(s1.left() + leftMargin_, s1.center().y() - ownerSize_ / 2, ownerSize_, ownerSize_);
    const QIcon owner = qvariant_cast<QIcon>(model->data(model->index(index.row(), 1), Qt::DecorationRole));
    const QPixmap ownerPixmap = firstSizePixmap(owner);
    if (!ownerPixmap.isNull())
        DrawRoundPixmap(painter, picture, ownerPixmap);
    // The model returns an empty text for an owner of -1; the dash is put in here.
    const QString ownerText
        = file.owner == -1 ? QStringLiteral("-") : model->data(model->index(index.row(), 1)).toString();
    DrawTextInRectWithFont(painter,
                           QRect(QPoint(picture.right() + 10, s1.top()), QPoint(s1.right() - 5, s1.bottom())),
                           Qt::AlignLeft | Qt::AlignVCenter, ownerText, font, kDetailColour, true, false);
    DrawTextInRectWithFont(painter, s2.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           model->data(model->index(index.row(), 2)).toString(), font, kDetailColour, true,
                           false);
    DrawTextInRectWithFont(painter, s3.adjusted(5, 0, -35, 0), Qt::AlignRight | Qt::AlignVCenter,
                           model->data(model->index(index.row(), 3)).toString(), font, kDetailColour, true,
                           false);
    painter->restore();
}

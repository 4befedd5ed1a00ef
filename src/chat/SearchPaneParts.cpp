/*
 * Shared building blocks for the search panes: they build the splitter, paint the link button and
 * the detail area, take an embedded view out of its layout and request pictures for the rows on
 * screen. Everything works on widgets passed in by the caller. The only state kept between calls
 * is the two cached pixmaps and the caller's PicturePass, whose queue and flag let a nested call
 * hand its range to the loop already running.
 */
#include "chat/SearchPaneParts.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QSplitter>

namespace searchpane {

QSplitter* Split(QWidget* owner, QWidget* left, QWidget* right)
{
    auto* splitter = new QSplitter(Qt::Horizontal, owner);
    QLayout* layout = owner->layout();
    // Both widgets leave the owner's layout first, because the splitter becomes their parent and
    // lays them out from then on.
    layout->removeWidget(left);
    layout->removeWidget(right);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // The indexes follow the order of addWidget, 0 for left and 1 for right, so these calls must
    // come after both widgets are in.
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setHandleWidth(DpiScaled(3));
    SetSplitterStyle(splitter);
    layout->addWidget(splitter);
    return splitter;
}

void SetInitialSizes(QSplitter* splitter, int width)
{
    splitter->setSizes({ DpiScaled(200), width - DpiScaled(200) });
}

void PaintLinkButton(QWidget* button, const QString& text)
{
    static const QPixmap arrow = ResourcePixmap(QStringLiteral("img_arrow.png"));
    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, Qt::white);
    DrawRoundedRect(&painter, QColor(165, 165, 165), 1, 2, r, QColor());
    // Centred vertically, then one pixel lower: a button 30 high with an arrow 10 high gives y =
    // 11.
    const QPoint at(10, (r.height() - arrow.height()) / 2 + 1);
    painter.drawPixmap(at, arrow);
    const QRect textRect(QPoint(at.x() + arrow.width() + 7, at.y() - 2), QPoint(r.right(), r.bottom()));
    DrawTextInRect(&painter, textRect, Qt::AlignLeft | Qt::AlignTop, text, 9, false, Qt::black, false, false);
}

void PaintDetailArea(QWidget* area, bool loading, const QString& text)
{
    static const QPixmap spinner = ResourcePixmap(QStringLiteral("loading.png"));
    QPainter painter(area);
    const QRect r = area->rect();
    painter.fillRect(r, QColor(242, 242, 242));
    if (loading) {
        painter.drawPixmap(r.center() - QPoint(spinner.width() / 2, spinner.height() / 2), spinner);
        return;
    }
    DrawTextInRect(&painter, r, Qt::AlignCenter, text, 10, false, QColor(75, 75, 75), false, false);
}

void CloseEmbedded(QLayout* layout, QWidget* view)
{
    if (!view)
        return;
    layout->removeWidget(view);
    view->close();
}

void LoadVisiblePictures(PicturePass& pass, const QModelIndex& first, const QModelIndex& last, QListWidget* list,
                         Zentroapi* client, const std::function<bool(QListWidgetItem*, qint64*, qint64*)>& userOf)
{
    // Persistent indexes follow their rows when others are inserted or removed while the range
    // waits, and turn invalid when their row goes.
    pass.queue.append(qMakePair(QPersistentModelIndex(first), QPersistentModelIndex(last)));
    if (pass.running)
        return;
    pass.running = true;
    TeamPool* pool = TeamPool::instance();
    while (!pass.queue.isEmpty()) {
        const auto range = pass.queue.takeFirst();
        if (!range.first.isValid())
            break;
        // Without a valid last index the range runs to the end of the list: 7 rows give end = 6.
        const int end = range.second.isValid() ? range.second.row() : list->count() - 1;
        for (int row = range.first.row(); row <= end; ++row) {
            QListWidgetItem* item = list->item(row);
            qint64 team = 0;
            qint64 user = 0;
            // The list may have shrunk since end was computed, so a missing item is skipped.
            if (!item || item->isHidden() || !userOf(item, &team, &user))
                continue;
            const user_info& record = pool->GetUser(quint64(team), quint64(user), 0, nullptr);
            PixPool::Instance()->RequestProfileThumb(client, record.profile_image, 80, list->viewport());
        }
    }
    pass.running = false;
}

} // namespace searchpane

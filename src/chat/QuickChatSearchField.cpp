#include "chat/QuickChatSearchField.h"

#include "common/AppFont.h"
#include "common/SkinImages.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

QuickChatSearchField::QuickChatSearchField(QLineEdit* edit)
    : QObject(edit),
      edit_(edit),
      clearIcon_(ResourcePixmap(QStringLiteral("btn_close_circle.png"))),
      searchIcon_(ResourcePixmap(QStringLiteral("icon_search.png")))
{
}

QRect QuickChatSearchField::HintRect() const
{
    const QRect area = edit_->rect();
    const QRect icon(QPoint(area.left() + 15, area.center().y() - searchIcon_.height() / 2),
                     searchIcon_.size());
    return QRect(QPoint(icon.right() + 1 + 5, area.top()), area.bottomRight());
}

SearchGuide QuickChatSearchField::Hint(const QStringList& hints) const
{
    return SearchGuide::Fit(AppFont(edit_).SetPointSize(9, true).ToFont(), HintRect(), hints);
}

void QuickChatSearchField::PaintOver(bool clearIcon, const QStringList& hints)
{
    QPainter painter(edit_);
    const QRect area = edit_->rect();
    if (clearIcon) {
        const QSize size = clearIcon_.size();
        clearIconRect_ = QRect(QPoint(area.right() - 10 - size.width() + 1, area.center().y() - size.height() / 2),
                               size);
        painter.drawPixmap(clearIconRect_.topLeft(), clearIcon_);
        return;
    }
    const QRect icon(QPoint(area.left() + 15, area.center().y() - searchIcon_.height() / 2), searchIcon_.size());
    painter.drawPixmap(icon.topLeft(), searchIcon_);
    Hint(hints).Draw(&painter, HintRect(), QColor(Qt::lightGray));
}

bool QuickChatSearchField::Filter(QEvent* event, const QStringList& hints)
{
    const bool hasText = !edit_->text().trimmed().isEmpty();
    switch (event->type()) {
    case QEvent::Paint: {
        const bool empty = edit_->text().isEmpty() && preedit_.isEmpty();
        if (!hasText && !empty)
            return false; // spaces only, or a composition: the field alone
        // The field paints first (QObject::event is public and skips the
        // filters), then the icon goes over it.
        static_cast<QObject*>(edit_)->event(event);
        PaintOver(hasText, hints);
        return true;
    }
    case QEvent::MouseButtonPress:
        if (hasText)
            pressedOnClear_ = clearIconRect_.contains(static_cast<QMouseEvent*>(event)->pos());
        return false;
    case QEvent::MouseButtonRelease:
        if (hasText && pressedOnClear_) {
            if (clearIconRect_.contains(static_cast<QMouseEvent*>(event)->pos()))
                edit_->clear();
            edit_->setCursor(Qt::IBeamCursor);
            pressedOnClear_ = false;
        }
        return false;
    case QEvent::MouseMove: {
        const bool overIcon = hasText && clearIconRect_.contains(static_cast<QMouseEvent*>(event)->pos());
        edit_->setCursor(overIcon ? Qt::PointingHandCursor : Qt::IBeamCursor);
        return false;
    }
    case QEvent::InputMethod:
        preedit_ = static_cast<QInputMethodEvent*>(event)->preeditString();
        return false;
    default:
        return false;
    }
}

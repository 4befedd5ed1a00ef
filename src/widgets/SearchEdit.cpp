/*
 * Adds a magnifier, a guide text and a clear button to a line edit by filtering the field's own
 * events. Painting the clear button records its place in clearRect_, which the mouse cases then
 * test. Input method events keep preeditText_ current, so the guide gives way to text being
 * composed. Apart from the paint of an icon and an Escape that clears the text, the field's events
 * go on to the field itself.
 */
#include "widgets/SearchEdit.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "widgets/SearchGuide.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SearchEdit::SearchEdit(QWidget* parent) : ContextEdit(parent)
{
    clearIcon_ = ResourcePixmap(QStringLiteral("btn_close_circle.png"));
    searchIcon_ = ResourcePixmap(QStringLiteral("icon_search.png"));
    // Typed text never runs under the clear button.
    SetLineEditStyle(this, LightFillColor, 5, 0, clearIcon_.width() + 10, 0, QColor());
    installEventFilter(this);
}

QRect SearchEdit::SearchIconRect() const
{
    return IconRectAt(searchIcon_, false);
}

// Edges are inclusive, hence the ones in the sums. In a field of 200 by 30, an icon of 16 by 16 on
// the right spans 174 to 189, leaving ten pixels free, and 7 to 22 from the top.
QRect SearchEdit::IconRectAt(const QPixmap& icon, bool rightSide) const
{
    const QRect area = rect();
    const int top = (area.top() + area.bottom()) / 2 - (icon.height() - 1) / 2;
    // The magnifier stands 5 pixels into the text margin's room, so the
    // caret of the empty field stays left of it whatever margin the owner
    // sets (10 from 5, 15 from 10).
    const int left
        = rightSide ? area.right() - 10 - icon.width() + 1 : area.left() + textMargins().left() + 5;
    return QRect(left, top, icon.width(), icon.height());
}

void SearchEdit::PaintIcon(bool clear)
{
    QPainter painter(this);
    if (clear) {
        clearRect_ = IconRectAt(clearIcon_, true);
        painter.drawPixmap(clearRect_.topLeft(), clearIcon_);
        return;
    }
    const QRect icon = SearchIconRect();
    painter.drawPixmap(icon.topLeft(), searchIcon_);
    if (guideText.isEmpty())
        return;
    Guide().Draw(&painter, GuideRect(), QColor(Qt::lightGray));
}

QRect SearchEdit::GuideRect() const
{
    const QRect icon = SearchIconRect();
    // Both corners belong to the rectangle: five pixels stay free after the magnifier and ten at
    // the right edge.
    return QRect(QPoint(icon.right() + 6, rect().top()), QPoint(rect().right() - 10, rect().bottom()));
}

SearchGuide SearchEdit::Guide() const
{
    // Fitted anew on each call and kept nowhere, so a changed text, font or field size shows at
    // the next paint. GuideFont and GuideLines each repeat the whole fit.
    return SearchGuide::Fit(font(), GuideRect(), { guideText, shortGuideText });
}

QFont SearchEdit::GuideFont() const
{
    return Guide().font;
}

QStringList SearchEdit::GuideLines() const
{
    return Guide().lines;
}

bool SearchEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return ContextEdit::eventFilter(watched, event);
    // Blanks alone do not count as text. Such a field shows neither icon, because the paint case
    // asks for a truly empty text before it draws the magnifier.
    const bool hasText = !text().trimmed().isEmpty();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // clearRect_ keeps its last place after the field is emptied, so the mouse cases ask for
        // text as well.
        if (hasText)
            pressedOnClear_ = clearRect_.contains(static_cast<QMouseEvent*>(event)->pos());
        return false;
    case QEvent::MouseButtonRelease:
        if (hasText && pressedOnClear_) {
            // The press and the release both have to fall on the button; sliding off it before
            // letting go keeps the text.
            if (clearRect_.contains(static_cast<QMouseEvent*>(event)->pos())) {
                clear();
                emit sig_deleteClicked();
            }
            setCursor(Qt::IBeamCursor);
            pressedOnClear_ = false;
        }
        return false;
    case QEvent::MouseMove: {
        const bool overClear = hasText && clearRect_.contains(static_cast<QMouseEvent*>(event)->pos());
        setCursor(overClear ? Qt::PointingHandCursor : Qt::IBeamCursor);
        return false;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // The first Escape empties the field and goes no further; the next one finds no text
            // and is reported like the Down key.
            if (hasText) {
                clear();
                return true;
            }
            emit sig_keyDownPressed();
        } else if (key == Qt::Key_Down) {
            emit sig_keyDownPressed();
        }
        return false;
    }
    case QEvent::Paint:
        if (hasText || (text().isEmpty() && preeditText_.isEmpty())) {
            // The field first, then its icon over it.
            ContextEdit::event(event);
            PaintIcon(hasText);
            // The field is already painted at this point; returning false would paint it again
            // over the icon.
            return true;
        }
        return false;
    case QEvent::InputMethod:
        preeditText_ = static_cast<QInputMethodEvent*>(event)->preeditString();
        return false;
    default:
        return false;
    }
}

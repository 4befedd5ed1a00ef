#include "main/HeaderRowOverflow.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

HeaderRowOverflow::HeaderRowOverflow(QWidget* row, QMenu* menu) : QObject(row), row_(row), menu_(menu)
{
    row_->installEventFilter(this);
    // The entries' texts as the buttons' tips are now (the language may
    // have changed).
    if (menu_)
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            if (!actions_.isEmpty())
                UpdateMenu();
        });
}

void HeaderRowOverflow::SetCandidates(const QList<QAbstractButton*>& buttons)
{
    Apply({});
    candidates_.clear();
    for (QAbstractButton* button : buttons)
        candidates_ << button;
    Fit();
}

void HeaderRowOverflow::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (!active) {
        Apply({});
        return;
    }
    Fit();
}

QList<QAbstractButton*> HeaderRowOverflow::GivenWay() const
{
    QList<QAbstractButton*> buttons;
    for (const QPointer<QAbstractButton>& button : givenWay_) {
        if (button)
            buttons << button;
    }
    return buttons;
}

bool HeaderRowOverflow::eventFilter(QObject* watched, QEvent* event)
{
    // A resize, or a button shown or hidden in the row.
    const QEvent::Type type = event->type();
    if (watched == row_ && (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show))
        Fit();
    return false;
}

int HeaderRowOverflow::NeededWidth(const QList<QAbstractButton*>& gone) const
{
    auto* box = qobject_cast<QBoxLayout*>(row_->layout());
    if (!box)
        return 0;
    const QMargins margins = box->contentsMargins();
    int width = margins.left() + margins.right();
    int items = 0;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem* item = box->itemAt(i);
        QWidget* widget = item->widget();
        int itemWidth = 0;
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && gone.contains(button))
            continue;
        if (widget && widget->isHidden()) {
            const bool back = std::any_of(givenWay_.cbegin(), givenWay_.cend(),
                                          [&](const QPointer<QAbstractButton>& b) { return b == widget; });
            if (!back)
                continue;
            // As the layout would take it: a minimum set wins over the hint.
            itemWidth
                = widget->minimumWidth() > 0 ? widget->minimumWidth() : widget->minimumSizeHint().width();
        } else if (item->isEmpty()) {
            continue;
        } else {
            itemWidth = item->minimumSize().width();
        }
        width += itemWidth;
        ++items;
    }
    return width + qMax(0, items - 1) * qMax(0, box->spacing());
}

void HeaderRowOverflow::Fit()
{
    if (fitting_ || !active_)
        return;
    fitting_ = true;
    // What gives way: the buttons shown (or given way) in the order, until
    // the rest fits.
    QList<QAbstractButton*> shown;
    for (const QPointer<QAbstractButton>& button : qAsConst(candidates_)) {
        if (button && (!button->isHidden() || givenWay_.contains(button)))
            shown << button;
    }
    // The row can be as narrow as it is with all of them gone.
    const int least = NeededWidth(shown);
    if (row_->minimumWidth() != least)
        row_->setMinimumWidth(least);
    // Before the row is laid out its width says nothing.
    if (!row_->isVisible()) {
        fitting_ = false;
        return;
    }
    QList<QAbstractButton*> gone;
    const int room = row_->width();
    for (QAbstractButton* button : qAsConst(shown)) {
        if (NeededWidth(gone) <= room)
            break;
        gone << button;
    }
    Apply(gone);
    fitting_ = false;
}

void HeaderRowOverflow::Apply(const QList<QAbstractButton*>& gone)
{
    bool changed = false;
    for (const QPointer<QAbstractButton>& button : QList<QPointer<QAbstractButton>>(givenWay_)) {
        if (button && !gone.contains(button)) {
            button->show();
            changed = true;
        }
        if (!button || !gone.contains(button)) {
            givenWay_.removeAll(button);
            changed = changed || !button;
        }
    }
    for (QAbstractButton* button : gone) {
        if (!givenWay_.contains(button)) {
            givenWay_ << button;
            button->hide();
            changed = true;
        }
    }
    if (changed)
        UpdateMenu();
}

void HeaderRowOverflow::UpdateMenu()
{
    if (!menu_)
        return;
    qDeleteAll(actions_);
    actions_.clear();
    QAction* first = menu_->actions().isEmpty() ? nullptr : menu_->actions().constFirst();
    if (first == separator_)
        first = nullptr;
    if (!separator_) {
        separator_ = new QAction(menu_);
        separator_->setSeparator(true);
        menu_->insertAction(first, separator_);
    }
    // In the row's order, as the user saw them.
    auto* box = qobject_cast<QBoxLayout*>(row_->layout());
    for (int i = 0; box && i < box->count(); ++i) {
        auto* button = qobject_cast<QAbstractButton*>(box->itemAt(i)->widget());
        if (!button || !givenWay_.contains(button))
            continue;
        // The tip as written: an "&" in it (a translation's) marks no shortcut.
        auto* action
            = new QAction(QString(button->toolTip()).replace(QLatin1Char('&'), QLatin1String("&&")), menu_);
        action->setObjectName(button->objectName() + QStringLiteral("Overflow"));
        const QPointer<QAbstractButton> target(button);
        connect(action, &QAction::triggered, this, [target] {
            if (target)
                target->click();
        });
        menu_->insertAction(separator_, action);
        actions_ << action;
    }
    separator_->setVisible(!actions_.isEmpty());
}

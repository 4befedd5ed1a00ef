#include "main/HeaderRowOverflow.h"

#include "common/PaintHelpers.h"
#include "widgets/QSkinButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

// The entry's text with the button's badge count, as the badge writes it.
QString withCount(const QString& text, const QAbstractButton* button)
{
    const auto* skin = qobject_cast<const QSkinButton*>(button);
    if (!skin || skin->count < 1)
        return text;
    return QStringLiteral("%0 (%1)").arg(text, CountBadgeText(skin->count));
}

} // namespace

HeaderRowOverflow::HeaderRowOverflow(QWidget* row, QMenu* menu) : QObject(row), row_(row), menu_(menu)
{
    row_->installEventFilter(this);
    // The entries' texts and counts as the buttons' tips and badges are
    // now (the language may have changed).
    if (menu_)
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            if (TakeProgramsWord() || !givenWay_.isEmpty() || !actions_.isEmpty())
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

void HeaderRowOverflow::SetMenuEntry(QAbstractButton* button, QAction* entry)
{
    for (Entry& known : entries_) {
        if (known.button == button) {
            known.action = entry;
            known.text = known.written = entry ? entry->text() : QString();
            UpdateMenu();
            return;
        }
    }
    entries_ << Entry { button, entry, entry ? entry->text() : QString(), entry ? entry->text() : QString() };
    UpdateMenu();
}

QAction* HeaderRowOverflow::MenuEntry(QAbstractButton* button) const
{
    for (const Entry& known : entries_) {
        if (known.button == button && known.action && menu_ && menu_->actions().contains(known.action)
            && known.action->isVisible())
            return known.action;
    }
    return nullptr;
}

bool HeaderRowOverflow::TakeProgramsWord()
{
    bool taken = false;
    for (const QPointer<QAbstractButton>& button : QList<QPointer<QAbstractButton>>(givenWay_)) {
        // A button given way here is hidden without the program's word (see
        // Apply): a show() or hide() since has given it again.
        if (button && button->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            givenWay_.removeAll(button);
            taken = true;
        }
    }
    return taken;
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
    const bool taken = TakeProgramsWord();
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
        if (taken)
            UpdateMenu();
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
    Apply(gone, taken);
    fitting_ = false;
}

void HeaderRowOverflow::Apply(const QList<QAbstractButton*>& gone, bool changed)
{
    // A button the program has hidden since it gave way is not shown again.
    if (TakeProgramsWord())
        changed = true;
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
            // Hidden without the program's word: its own show() or hide()
            // sets the flag again, so that its wish is told from this one
            // and a button it hides meanwhile stays hidden.
            button->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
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
        if (!button || !givenWay_.contains(button) || MenuEntry(button))
            continue;
        // The tip as written: an "&" in it (a translation's) marks no shortcut.
        auto* action = new QAction(
            withCount(QString(button->toolTip()).replace(QLatin1Char('&'), QLatin1String("&&")), button),
            menu_);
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
    // The menu's own entries for buttons that gave way carry their counts.
    for (Entry& known : entries_) {
        if (!known.action)
            continue;
        // Written by another since (a change of language): that is its text.
        if (known.action->text() != known.written)
            known.text = known.action->text();
        const bool standing = known.button && givenWay_.contains(known.button) && MenuEntry(known.button);
        known.written = standing ? withCount(known.text, known.button) : known.text;
        if (known.action->text() != known.written)
            known.action->setText(known.written);
    }
}

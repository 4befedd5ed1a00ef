#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

// The header's button row on a screen too narrow for it: the buttons that
// do not fit give way, the first of the order first, and stand in the
// header's menu instead (by their tool tips, with their badges' counts)
// until the row has room for them again. The row's minimum is then what it needs with every such
// button gone, so the window fits a small screen whatever an edition adds.
class HeaderRowOverflow : public QObject
{
    Q_OBJECT
public:
    // row: the widget whose box layout holds the buttons; menu: where the
    // buttons that gave way stand, at its top.
    HeaderRowOverflow(QWidget* row, QMenu* menu);

    // The buttons that may give way, the first to go first. A button the
    // program hides stays hidden: only one shown in the row gives way.
    void SetCandidates(const QList<QAbstractButton*>& buttons);
    // Off (its buttons back in the row) while the buttons stand elsewhere
    // (the mini mode's column); on, the row is fitted again.
    void SetActive(bool active);
    // The row fitted to its width now.
    void Fit();
    // The buttons that gave way, in the order they did.
    QList<QAbstractButton*> GivenWay() const;
    // A button whose work an entry of the menu already does: while it gives
    // way that entry carries the button's count, and no second entry is
    // made. Without the entry in the menu the button gets one of its own.
    void SetMenuEntry(QAbstractButton* button, QAction* entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row's width with the given buttons gone and the others as they
    // stand (those that gave way back in).
    int NeededWidth(const QList<QAbstractButton*>& gone) const;
    // changed: the menu is due to be made again whatever gives way.
    void Apply(const QList<QAbstractButton*>& gone, bool changed = false);
    // Forgets the buttons that gave way and that the program has shown or
    // hidden since: its word stands. True when there were any.
    bool TakeProgramsWord();
    // The entry standing in the menu for the button, when there is one.
    QAction* MenuEntry(QAbstractButton* button) const;
    void UpdateMenu();

    QWidget* row_;
    QPointer<QMenu> menu_;
    QList<QPointer<QAbstractButton>> candidates_;
    QList<QPointer<QAbstractButton>> givenWay_;
    QList<QAction*> actions_;
    struct Entry
    {
        QPointer<QAbstractButton> button;
        QPointer<QAction> action;
        QString text; // the entry's own text
        QString written; // the text last given it here
    };
    QList<Entry> entries_;
    QAction* separator_ = nullptr;
    bool active_ = true;
    bool fitting_ = false;
};

#pragma once

#include <QTextBrowser>

class QAction;
class QMenu;

// The program's read-only rich-text view: its right-click menu shows the
// program's texts for copying and selecting, drops the entry for copying a
// link address, and can offer to turn the selection into a schedule or a
// to-do.
class ContextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ContextBrowser(QWidget* parent = nullptr);

    // The edited menu for a right click at pos (viewport coordinates); the
    // caller owns it.
    QMenu* CreateEditedMenu(const QPoint& pos);

    // Set by the owner after construction.
    bool todoEntryOn = false;
    bool scheduleEntryOn = false;

signals:
    void sig_todo(const QString& text);
    void sig_schedule(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* todoAction_ = nullptr;
    QAction* scheduleAction_ = nullptr;
};

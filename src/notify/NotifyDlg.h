#pragma once

#include "notify/Raising.h"

#include <QDialog>

// Base of every toast: a frameless top-level window that slides into the
// bottom-right corner of the primary screen's work area, stays seven
// seconds and collapses away, or stays until it is closed (SetAutoClose).
// It never takes the focus, and it is a window of our own, not a desktop
// notification that a daemon would keep in its history. Subclasses size
// themselves before they are shown, paint their contents and handle their
// clicks; a subclass's showEvent ends with this one's.
class NotifyDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int StayMs = 7000;
    // The toast's corner stands this far inside the work area (not DPI-scaled).
    static constexpr int ScreenMargin = 5;

    explicit NotifyDlg(QWidget* parent = nullptr);

    // False keeps the toast until it is closed; set before the first show.
    void SetAutoClose(bool on) { autoClose = on; }
    bool AutoClose() const { return autoClose; }
    Raising& GetRaising() { return raising; }

    // Where a toast of this size rests: its bottom-right corner 5 pixels
    // inside the primary screen's work area.
    static QRect TargetRect(const QSize& size);

    // Ends with the wander animation instead of collapsing (set by the
    // factory right after construction).
    bool debugMode = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void StartRaising();

private:
    bool pendingRaise = true;
    Raising raising { this };
    bool autoClose = true;
};

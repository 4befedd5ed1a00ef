#pragma once

#include <QByteArray>

struct _XDisplay;

// Watches an X display for top-level windows being mapped: the server's own
// MapNotify events, so the moment is exact and nothing polls the display.
// Xlib stays in the source; its macros clash with Qt's names.
class MapWatch
{
public:
    MapWatch() = default;
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Connects and starts listening; false when the display cannot be opened.
    bool Open(const QByteArray& display);
    // Before the display goes away: Xlib ends the process when its server vanishes.
    void Close();
    // Whether a notification area holds the tray selection of the first screen.
    bool TrayAvailable() const;
    // Drops what earlier programs mapped.
    void Discard();
    // Waits until a window of that process is mapped as a child of the root
    // window (a top-level window; tray icons are mapped inside the tray),
    // with that title when one is given; false after timeoutMs.
    bool WaitForWindow(qint64 pid, int timeoutMs, const QByteArray& title = QByteArray());

private:
    qint64 windowPid(unsigned long window) const;
    QByteArray windowTitle(unsigned long window) const;

    _XDisplay* display_ = nullptr;
};

#include "MapWatch.h"

#include <QElapsedTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace {

// A window that is gone before its pid is read is no error here.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

MapWatch::~MapWatch()
{
    Close();
}

void MapWatch::Close()
{
    if (display_)
        XCloseDisplay(display_);
    display_ = nullptr;
}

bool MapWatch::Open(const QByteArray& display)
{
    display_ = XOpenDisplay(display.constData());
    if (!display_)
        return false;
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
    return true;
}

bool MapWatch::TrayAvailable() const
{
    const Atom selection = XInternAtom(display_, "_NET_SYSTEM_TRAY_S0", False);
    return XGetSelectionOwner(display_, selection) != None;
}

void MapWatch::Discard()
{
    XSync(display_, True);
}

qint64 MapWatch::windowPid(unsigned long window) const
{
    const Atom property = XInternAtom(display_, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    qint64 pid = 0;
    if (XGetWindowProperty(display_, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data)
            == Success
        && data && format == 32 && count == 1)
        pid = qint64(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

QByteArray MapWatch::windowTitle(unsigned long window) const
{
    const Atom property = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QByteArray title;
    if (XGetWindowProperty(display_, window, property, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data)
            == Success
        && data && format == 8)
        title = QByteArray(reinterpret_cast<const char*>(data), int(count));
    if (data)
        XFree(data);
    return title;
}

bool MapWatch::WaitForWindow(qint64 pid, int timeoutMs, const QByteArray& title)
{
    const Window root = DefaultRootWindow(display_);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && event.xmap.event == root && windowPid(event.xmap.window) == pid
                && (title.isNull() || windowTitle(event.xmap.window) == title))
                return true;
        }
        pollfd fd { ConnectionNumber(display_), POLLIN, 0 };
        poll(&fd, 1, int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
    }
    return false;
}

#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

namespace platform {

// Pictures of the whole desktop for the screen capture. On X11 every screen
// is grabbed into one picture of the virtual desktop. A Wayland session
// does not let programs do that (natively there is no grab of the desktop;
// an X client under XWayland sees only the X windows), and the other
// platform plugins have no desktop to grab.

// Whether a grab can show the desktop, for a platform plugin name and
// whether the session is a Wayland one.
bool ScreenGrabPossible(const QString& platformName, bool waylandSession);
// The same for this process: its platform plugin, and a session is a
// Wayland one when XDG_SESSION_TYPE says so or WAYLAND_DISPLAY is set.
bool CanGrabScreen();
// The virtual desktop (the rectangles of the primary screen and of every
// screen beside it united) into desktop, and its picture with each screen
// at its place; null when CanGrabScreen is false, there is no screen, or a
// screen's grab comes back null. Screens of another X screen are another
// desktop, which no window of this one can cover: they are left out.
QPixmap GrabDesktop(QRect* desktop);
// One picture of the screens' pictures, each at its rectangle, the union of
// the rectangles being desktop (a picture of another size, as at a device
// pixel ratio above 1, is scaled to its rectangle); null when a picture is
// null or there is none.
QPixmap ComposeScreens(const QVector<QRect>& geometries, const QVector<QPixmap>& pictures, QRect* desktop);

// Test seam: GrabDesktop answers with this function instead (a picture of
// a desktop the test chose); null restores the real grab.
using DesktopGrabber = std::function<QPixmap(QRect* desktop)>;
void SetDesktopGrabber(const DesktopGrabber& grabber);

} // namespace platform

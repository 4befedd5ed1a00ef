#include "platform/ScreenGrab.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace platform {

namespace {

DesktopGrabber& grabberSlot()
{
    static DesktopGrabber grabber;
    return grabber;
}

} // namespace

void SetDesktopGrabber(const DesktopGrabber& grabber)
{
    grabberSlot() = grabber;
}

bool ScreenGrabPossible(const QString& platformName, bool waylandSession)
{
    return platformName == QLatin1String("xcb") && !waylandSession;
}

bool CanGrabScreen()
{
    const bool wayland
        = qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return ScreenGrabPossible(QGuiApplication::platformName(), wayland);
}

QPixmap ComposeScreens(const QVector<QRect>& geometries, const QVector<QPixmap>& pictures, QRect* desktop)
{
    QRect area;
    for (const QRect& g : geometries)
        area = area.united(g);
    if (desktop)
        *desktop = area;
    if (geometries.isEmpty() || geometries.size() != pictures.size() || area.isEmpty())
        return QPixmap();
    for (int i = 0; i < pictures.size(); ++i) {
        if (pictures.at(i).isNull())
            return QPixmap();
    }
    QPixmap picture(area.size());
    picture.fill(Qt::black); // what no screen covers
    QPainter painter(&picture);
    for (int i = 0; i < pictures.size(); ++i)
        painter.drawPixmap(QRect(geometries.at(i).topLeft() - area.topLeft(), geometries.at(i).size()),
                           pictures.at(i));
    painter.end();
    return picture;
}

QPixmap GrabDesktop(QRect* desktop)
{
    if (grabberSlot())
        return grabberSlot()(desktop);
    QScreen* primary = QGuiApplication::primaryScreen();
    const QList<QScreen*> screens = primary ? primary->virtualSiblings() : QList<QScreen*>();
    QVector<QRect> geometries;
    QVector<QPixmap> pictures;
    const bool possible = CanGrabScreen();
    for (QScreen* screen : screens) {
        const QRect g = screen->geometry();
        geometries.append(g);
        // The root window's coordinates are the virtual desktop's.
        pictures.append(possible ? screen->grabWindow(0, g.x(), g.y(), g.width(), g.height()) : QPixmap());
    }
    return ComposeScreens(geometries, pictures, desktop);
}

} // namespace platform

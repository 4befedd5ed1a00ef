#include "platform/TopLevelWindows.h"

#include <QByteArray>
#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

TopLevelWindowFinder& finder()
{
    static TopLevelWindowFinder f;
    return f;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

QByteArray property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE)
        return QByteArray();
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply) {
        const int length = xcb_get_property_value_length(reply);
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), length);
        std::free(reply);
    }
    return value;
}

QList<xcb_window_t> children(xcb_connection_t* connection, xcb_window_t window)
{
    QList<xcb_window_t> list;
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (reply) {
        const xcb_window_t* items = xcb_query_tree_children(reply);
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i)
            list.append(items[i]);
        std::free(reply);
    }
    return list;
}

} // namespace

void SetTopLevelWindowFinder(const TopLevelWindowFinder& f)
{
    finder() = f;
}

bool FindTopLevelWindow(const QString& windowClass, const QString& title)
{
    if (finder())
        return finder()(windowClass, title);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const QByteArray wantedClass = windowClass.toUtf8();
    const QString wantedTitle = title;
    auto matches = [&](xcb_window_t w) {
        // WM_CLASS holds the instance and the class, each ending in a zero.
        const QList<QByteArray> parts = property(connection, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        if (parts.size() < 2 || parts.at(1) != wantedClass)
            return false;
        QByteArray name = property(connection, w, netName, utf8);
        if (name.isEmpty())
            name = property(connection, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        return QString::fromUtf8(name) == wantedTitle;
    };
    bool found = false;
    // A window manager puts each client in a frame of its own: look one
    // level below the root's children too.
    for (xcb_window_t top : children(connection, screen->root)) {
        if (matches(top)) {
            found = true;
            break;
        }
        for (xcb_window_t inner : children(connection, top)) {
            if (matches(inner)) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    xcb_disconnect(connection);
    return found;
}

} // namespace platform

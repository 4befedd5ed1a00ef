#include "platform/QuickKeyMessage.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {

namespace {

// The message's type on the display, asked once over a connection of our
// own: atoms belong to the display, whichever client asks.
xcb_atom_t quickKeyAtom()
{
    static xcb_atom_t atom = [] {
        xcb_atom_t value = XCB_ATOM_NONE;
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection)) {
            const char* name = QuickKeyMessage::AtomName();
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
            if (reply)
                value = reply->atom;
            std::free(reply);
        }
        xcb_disconnect(connection);
        return value;
    }();
    return atom;
}

} // namespace

const char* QuickKeyMessage::AtomName()
{
    return "_ZENTRO_QUICK_KEY";
}

bool QuickKeyMessage::Available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool QuickKeyMessage::Read(const QByteArray& eventType, const void* message, int* virtualKey, quint32* flags)
{
    if (!message || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->type == XCB_ATOM_NONE || client->type != quickKeyAtom())
        return false;
    *virtualKey = int(client->data.data32[0]);
    *flags = client->data.data32[1];
    return true;
}

} // namespace platform

#include "DemoEventRoutes.h"

#include "DemoNoteRoutes.h"
#include "DemoService.h"
#include "DemoStore.h"

DemoEventRoutes::DemoEventRoutes(DemoService& demo) : m_demo(demo) { }

void DemoEventRoutes::install()
{
    // The base document of the event server. The API server is this service
    // too, so its base call reads the same answer: the note limit is the
    // notes routes' own, the member limits it leaves out take the client's
    // defaults.
    m_demo.route("GET", "/", [](const TestRequest&) {
        return TestReply::json(QJsonObject { { "version", "3" },
                                             { "lp_idle_time", 1 },
                                             { "lp_wait_timeout", 40 },
                                             { "note_max_usercount", DemoNoteRoutes::MaxRecipients },
                                             // The chat input's hint, shown by edition 4.
                                             { "room_placeholder", "Enter a message" } });
    });
    m_demo.routeSignedIn("GET", "/v3/events",
                         [this](qint64 user, const TestRequest&) { return m_demo.events().poll(user); });
    // 1: the user is at the computer, 0: away.
    m_demo.routeTunnelled("PUT", "/v3/events/{state}", [this](qint64 user, const TestRequest& request) {
        bool ok = false;
        const int state = request.params.value("state").toInt(&ok);
        if (!ok)
            return DemoService::badRequest();
        m_demo.store().setPresence(user,
                                   state == 1 ? QStringLiteral("on_line") : QStringLiteral("left_seat"));
        return TestReply::json(QJsonObject { { "state", state } });
    });
    m_demo.routeTunnelled("DELETE", "/v3/events", [this](qint64 user, const TestRequest&) {
        m_demo.store().setPresence(user, QStringLiteral("off_line"));
        m_demo.events().close(user);
        return TestReply::empty(204);
    });
}

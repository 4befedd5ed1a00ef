#include "DemoData.h"

#include "TestService.h"

void DemoData::install(TestService& service)
{
    // Base route of the event server: protocol version and long-poll timing.
    service.route("GET", "/",
                  TestReply::json(QJsonObject {
                      { "version", "3" },
                      { "lp_idle_time", 1 },
                      { "lp_wait_timeout", 40 },
                  }));
}

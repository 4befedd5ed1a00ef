#pragma once

class DemoService;

// The event server: its base document, the long poll, the presence report and
// the removal of the client's registration.
class DemoEventRoutes
{
public:
    explicit DemoEventRoutes(DemoService& demo);
    void install();

private:
    DemoService& m_demo;
};

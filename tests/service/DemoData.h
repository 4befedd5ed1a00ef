#pragma once

class TestService;

// The route table of the stand-alone test service, so the client can be run
// against it by hand.
class DemoData
{
public:
    static void install(TestService& service);
};

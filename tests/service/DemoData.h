#pragma once

#include <QString>

class TestService;

// The route table of the stand-alone test service, so the client can be run
// against it by hand: one account that signs in with a password, the tokens
// the service issues and accepts, and the discovery, edge configuration,
// event channel and password answers.
class DemoData
{
public:
    static void install(TestService& service);

    // The demo account and the password it starts with.
    static QString account();
    static QString initialPassword();
    // The mobile number of the account and the code the proxy "texts" to it.
    static QString phoneNumber();
    static QString oneTimeCode();
};

#pragma once

#include <QString>

class DemoService;
class TestService;

// The demo service for tests that sign in with the demo account: installs it
// on a test service (as the service's child) with the built-in seed, whose
// demo account these accessors name.
class DemoData
{
public:
    static DemoService* install(TestService& service);

    // The demo account and the password it starts with.
    static QString account();
    static QString initialPassword();
    // The mobile number of the account and the code the service "texts" to it.
    static QString phoneNumber();
    static QString oneTimeCode();
};

#pragma once

#include <QString>

#include <memory>

class DemoService;
class TestService;
class Zentroapi;

// The demo service as the benchmarks run it, and a sign-in to it.
class BenchDemo
{
public:
    struct Tokens
    {
        QString type;
        QString access;
        QString refresh;
    };

    static const QString kAccount;
    static const QString kPassword;

    // A test service with the demo on it, on a thread of its own, not yet
    // listening (the caller may read the store first): its colleague quiet
    // (no acts of its own, answers an hour away), no log, nothing recorded.
    static std::unique_ptr<TestService> MakeService(DemoService** demo = nullptr);
    // The demo account's password sign-in through the client (a new one when
    // none is given), against the servers set; empty tokens when it is
    // refused or unanswered in 10 s.
    static Tokens SignIn(Zentroapi* client = nullptr);
};

#pragma once

#include "CallTestKit.h"

#include <memory>

// The base of a calls family's test: a fresh local service and signed-in
// client for every test function, a kept copy of every callback's record,
// and tracing on so that what reaches the trace log can be checked.
class CallTest : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    Received received_;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

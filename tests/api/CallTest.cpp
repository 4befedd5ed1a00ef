#include "CallTest.h"

#include "app/AppConfig.h"

void CallTest::initTestCase()
{
    new AppConfig(this);
    SetTraceLevel(3);
}

void CallTest::init()
{
    QVERIFY(StartCallTest(service_, client_, received_));
}

void CallTest::cleanup()
{
    client_.reset();
    service_.reset();
}

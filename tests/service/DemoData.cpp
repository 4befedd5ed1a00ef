/*
 * Creates the demo service as a child of the test service, which therefore deletes it, and
 * supplies the fixed sign-in values that tests use.
 */
#include "DemoData.h"

#include "TestService.h"
#include "demo/DemoService.h"

DemoService* DemoData::install(TestService& service)
{
    return new DemoService(service, &service);
}

QString DemoData::account()
{
    return QStringLiteral("demo@zentro.example");
}

QString DemoData::initialPassword()
{
    return QStringLiteral("zentro-demo-1");
}

QString DemoData::phoneNumber()
{
    return QStringLiteral("010-0000-0000");
}

QString DemoData::oneTimeCode()
{
    return QStringLiteral("123456");
}

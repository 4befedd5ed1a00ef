#pragma once

// One service call sent by the real client and waited for: the demo
// service's tests read its answer as a plain record.

#include "api/Zentroapi.h"

#include <QElapsedTimer>
#include <QtTest>

// Sends the call and spins the event loop until its callback or the time
// limit; the record is a copy that outlives the client's own. A call that
// could not start, or never answered, gives result -1.
template<class Ret, class Arg>
Ret answer(Zentroapi& client, bool (Zentroapi::*call)(Arg&, void*, void (*)(void*, Ret*)), Arg arg,
           int ms = 20000)
{
    struct Kept
    {
        bool done = false;
        Ret record;
    } kept;
    auto keep = [](void* data, Ret* record) {
        static_cast<Kept*>(data)->record = *record;
        static_cast<Kept*>(data)->done = true;
    };
    kept.record.result = -1;
    if ((client.*call)(arg, &kept, keep)) {
        QElapsedTimer timer;
        timer.start();
        while (!kept.done && timer.elapsed() < ms)
            QTest::qWait(5);
    }
    return kept.record;
}

#pragma once

// What the program showed (toasts, boxes, sounds, tray messages) is
// recorded for the tests and the pictures that read it back. Only the
// newest `kept` records stay: a session that runs for weeks holds no more
// than a short one.
template<class List, class Item> void AppendKept(List& records, const Item& record, int kept)
{
    records.append(record);
    while (records.size() > kept)
        records.removeFirst();
}

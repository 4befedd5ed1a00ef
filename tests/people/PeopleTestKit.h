#pragma once

// Shared pieces of the people tests.

#include "TreeTestKit.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"

#include <QTest>

namespace peoplekit {

// A scripted service on a port of its own, every server of the client
// pointed at it and a token held.
inline bool serveScripted(std::unique_ptr<TestService>& service)
{
    service = std::make_unique<TestService>();
    if (!service->listen())
        return false;
    const ServerInfo s { false, service->hostAndPort() };
    Zentroapi::SetServers(false, s, s, s, s, s);
    Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
    return true;
}

// Clicks a chosen row's remove mark for real, once the list has laid the row
// out (at its next paint); false when it never did.
inline bool clickRemoveMark(JoinList* list, JoinListItem* row)
{
    if (!row || !treekit::waitUntil([&] { return !list->RemoveMarkRect(row).isEmpty(); }))
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->RemoveMarkRect(row).center());
    return true;
}

} // namespace peoplekit

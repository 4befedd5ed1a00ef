#pragma once

#include <QList>

class QWidget;
struct ServerAddress;

// The start-up checks of the customer editions. Both pass at once in the
// standard edition (code 0).

// Edition 3 asks the user to accept its usage agreement, in a dialog over the
// parent (none at start-up), each time; true at once elsewhere.
bool ConfirmUsageAgreement(QWidget* parent = nullptr);
// Edition 4 with on-premise addresses needs one of them to answer; true
// at once in every other edition and for an empty list.
bool CheckOnPremiseServers(const QList<ServerAddress>& addresses);

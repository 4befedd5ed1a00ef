#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

struct ServerAddress;

// The QB edition's start-up probe of its on-premise servers, which the
// start-up splash runs. Both answer true at once in every other edition and
// for an empty list.

// Edition 4 with on-premise addresses needs one of them to answer.
bool CheckOnPremiseServers(const QList<ServerAddress>& addresses);
// Edition 4 with addresses: the start-up splash finds one that answers.
// False when the user gave up.
bool CheckConnectAddress(const QVector<QPair<QString, quint16>>& addresses);

#pragma once

#include <QString>

// One service server: scheme and host ("name[:port][/prefix]").
struct ServerInfo
{
    bool useSsl = true;
    QString host;
};

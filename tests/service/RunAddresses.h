#pragma once

// The program's web addresses as scripts/run builds them on its service: web
// is the service's own address (https:// for the QB edition), plain its
// plain-HTTP address (the Tarvo groupware, the Morv server).

#include "app/AppConfig.h"

#include <QString>

inline WebBases RunWebBases(const QString& web, const QString& plain)
{
    return { web + QStringLiteral("/web"),
             web + QStringLiteral("/web"),
             web + QStringLiteral("/drive"),
             web + QStringLiteral("/web"),
             web + QStringLiteral("/support/"),
             web + QStringLiteral("/web/?utm_source=client&utm_campaign=feed_guide"),
             plain + QStringLiteral("/web/groupware"),
             { web + QStringLiteral("/sso/qb/auth.jsp") },
             plain };
}

/*
 * Writes the palette's global theme colours and builds a colleague's title text.
 */
#include "app/ThemeColors.h"

#include "api/records/org_records.h"
#include "constants/Palette.h"

void SetThemeColors(const QColor& accent, const QColor& accentLight)
{
    AccentColor = accent;
    AccentLightColor = accentLight;
}

void SetMainThemeColor(const QColor& colour)
{
    CurrentMainThemeColor = colour;
}

QString StatusText(const user_info& user)
{
    // Both texts go into one arg call, so a "%2" inside the job title is not taken for a place
    // marker.
    if (!user.job_title.isEmpty() && !user.position.isEmpty() && user.job_title != user.position)
        return QStringLiteral("%1/%2").arg(user.job_title, user.position);
    if (!user.job_title.isEmpty())
        return user.job_title;
    return user.position;
}

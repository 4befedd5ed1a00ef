#include "org/ThemeColors.h"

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

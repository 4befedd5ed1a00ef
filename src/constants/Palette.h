#pragma once

#include <QColor>

// The program's colour palette, read by name by every window that paints.
// AccentColor and AccentLightColor are written only by SetThemeColors,
// CurrentMainThemeColor only by SetMainThemeColor; the rest never change.
extern const QColor LightFillColor; // 242, 242, 242
extern const QColor LineColor; // 217, 217, 217
extern QColor AccentColor; // 0, 168, 255 until start-up sets the edition's
extern const QColor DefaultTextColor; // black
extern QColor CurrentMainThemeColor; // 0, 168, 255 until sign-in sets the user's
extern QColor AccentLightColor; // 218, 240, 255 until start-up sets the edition's
extern const QColor SecondaryTextColor; // 100, 100, 100

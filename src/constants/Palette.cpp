/*
 * Holds the palette's starting values; the three colours without const can change at run time.
 */
#include "constants/Palette.h"

const QColor LightFillColor(242, 242, 242);
const QColor LineColor(217, 217, 217);
QColor AccentColor(0, 168, 255);
const QColor DefaultTextColor(Qt::black);
QColor CurrentMainThemeColor(0, 168, 255);
QColor AccentLightColor(218, 240, 255);
const QColor SecondaryTextColor(100, 100, 100);

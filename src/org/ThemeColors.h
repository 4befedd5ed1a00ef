#pragma once

class QColor;

// The setters of the palette's theme colours. Application sets the accent
// pair once at start-up; the header and the general preferences set the
// user's main theme colour.
void SetThemeColors(const QColor& accent, const QColor& accentLight);
void SetMainThemeColor(const QColor& colour);

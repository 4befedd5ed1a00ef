#pragma once

class QColor;
class QString;
struct user_info;

// The setters of the palette's theme colours. Application sets the accent
// pair once at start-up; the header and the general preferences set the
// user's main theme colour.
void SetThemeColors(const QColor& accent, const QColor& accentLight);
void SetMainThemeColor(const QColor& colour);

// A colleague's title text: "job title/position" when both are set and
// differ, else whichever is set (the job title first).
QString StatusText(const user_info& user);

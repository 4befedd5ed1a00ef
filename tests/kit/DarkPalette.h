#pragma once

// A dark desktop palette (light text on dark window and base colours, as a
// dark theme of the desktop gives it) for the length of a test, and a count
// of the pixels of a picture that stand out from a background: text drawn
// in the palette's light colour on a white background of the program's own
// counts nothing.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <cstdlib>

namespace testkit {

class DarkPalette
{
public:
    DarkPalette() : saved_(QApplication::palette())
    {
        QPalette dark;
        const QColor window(53, 53, 53), base(35, 35, 35), text(238, 238, 238);
        for (const QPalette::ColorGroup group :
             { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            dark.setColor(group, QPalette::Window, window);
            dark.setColor(group, QPalette::Base, base);
            dark.setColor(group, QPalette::AlternateBase, window);
            dark.setColor(group, QPalette::Button, window);
            dark.setColor(group, QPalette::WindowText, text);
            dark.setColor(group, QPalette::Text, text);
            dark.setColor(group, QPalette::ButtonText, text);
            dark.setColor(group, QPalette::ToolTipBase, base);
            dark.setColor(group, QPalette::ToolTipText, text);
        }
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(saved_); }
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette saved_;
};

// The pixels of the area whose brightness lies at least `by` (0 to 255) away
// from the background's.
inline int contrastingPixels(const QImage& image, const QRect& area, const QColor& background, int by = 100)
{
    const int ground = qGray(background.rgb());
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - ground) >= by)
                ++count;
        }
    }
    return count;
}

} // namespace testkit

#pragma once

#include <QFont>

class QPainter;
class QTextDocument;
class QWidget;

// The font helper every window and delegate builds its fonts with, so that
// point sizes follow the user's text-scale setting. A value type: a QFont
// with chainable setters and no data of its own.
class AppFont : public QFont
{
public:
    AppFont(); // the application's font
    explicit AppFont(QPainter* painter); // the painter's font; the default font for none
    explicit AppFont(QTextDocument* document);
    explicit AppFont(QWidget* widget);

    // Scaled: size x text-scale percent / 100, truncated; then the points
    // are corrected for the screen (PointScale). A result of 0 or less
    // leaves the size as it was.
    AppFont& SetPointSize(int size, bool scaled);
    AppFont& SetBold(bool bold);
    AppFont& SetStyleStrategy(QFont::StyleStrategy strategy);
    AppFont& SetUnderline(bool underline);
    QFont ToFont() const;

    // The process-wide text-scale percent, 100 until start-up sets it; the
    // application's font follows it.
    static void SetTextScale(int percent);
    static int TextScale();
    static int ScaledSize(int size, bool scaled);
    // The points of a size the code gives, as a font takes them on this
    // screen: ScaledSize x PointScale.
    static qreal PointSize(int size, bool scaled);
    // What every point size the code gives is multiplied by, 1 until
    // start-up sets it: where Qt already enlarges each pixel, a screen's
    // dpi would enlarge the points a second time.
    static void SetPointScale(qreal scale);
    static qreal PointScale();
};

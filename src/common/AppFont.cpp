#include "common/AppFont.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>

namespace {
int textScalePercent = 100;
qreal pointScale = 1.0;
} // namespace

AppFont::AppFont() : QFont(QApplication::font()) { }

AppFont::AppFont(QPainter* painter) : QFont(painter ? painter->font() : QFont()) { }

AppFont::AppFont(QTextDocument* document) : QFont(document ? document->defaultFont() : QFont()) { }

AppFont::AppFont(QWidget* widget) : QFont(widget ? widget->font() : QFont()) { }

AppFont& AppFont::SetPointSize(int size, bool scaled)
{
    const int points = ScaledSize(size, scaled);
    // QFont refuses sizes of 0 or less with a warning; the size stays.
    if (points <= 0)
        return *this;
    if (pointScale == 1.0)
        setPointSize(points);
    else
        setPointSizeF(points * pointScale);
    return *this;
}

AppFont& AppFont::SetBold(bool bold)
{
    setWeight(bold ? 75 : 50);
    return *this;
}

AppFont& AppFont::SetStyleStrategy(QFont::StyleStrategy strategy)
{
    setStyleStrategy(strategy);
    return *this;
}

AppFont& AppFont::SetUnderline(bool underline)
{
    setUnderline(underline);
    return *this;
}

QFont AppFont::ToFont() const
{
    return QFont(*this);
}

void AppFont::SetTextScale(int percent)
{
    // The application's font takes the text size, once whatever size it had
    // from an earlier call: every widget that keeps it (buttons, labels,
    // fields, menus, drop-downs, place-holders) then grows with the rest.
    if (percent > 0 && textScalePercent > 0 && percent != textScalePercent
        && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QFont font = QApplication::font();
        if (font.pointSizeF() > 0) {
            font.setPointSizeF(font.pointSizeF() * percent / textScalePercent);
            QApplication::setFont(font);
        }
    }
    textScalePercent = percent;
}

int AppFont::TextScale()
{
    return textScalePercent;
}

qreal AppFont::PointSize(int size, bool scaled)
{
    return ScaledSize(size, scaled) * pointScale;
}

void AppFont::SetPointScale(qreal scale)
{
    pointScale = scale > 0 ? scale : 1.0;
}

qreal AppFont::PointScale()
{
    return pointScale;
}

int AppFont::ScaledSize(int size, bool scaled)
{
    if (!scaled)
        return size;
    // Single precision on purpose: 10 points at 90 % give 9, not 8.
    const float points = float(size) * (float(textScalePercent) / 100.0f);
    return int(points);
}

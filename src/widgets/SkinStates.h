#pragma once

#include <QRect>
#include <QString>

class QCursor;
class QEvent;
class QPainter;
class QWidget;

// What the skinned controls share about their states.

// Hover follows the enter and leave events, which every platform plugin
// delivers (the pointer's screen position is not reliable off screen or
// under remote desktops); a hidden control is no longer under the pointer.
void TrackSkinHover(QWidget* widget, const QEvent* event, bool* hovered);
// On entering: the cursor when the control is enabled, then the tool tip
// (also on a disabled control) when there is one.
void ShowSkinEnterHints(QWidget* widget, const QEvent* event, const QCursor& cursor, const QString& toolTip);
// The style's widget background, so style sheets apply.
void PaintStyleBackground(QWidget* widget, QPainter* painter);
// The style's focus mark around the area, the whole widget without one.
void PaintFocusFrame(QWidget* widget, QPainter* painter, const QRect& area = QRect());

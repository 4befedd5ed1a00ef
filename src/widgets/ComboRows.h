#pragma once

#include <QColor>
#include <QSize>

class QComboBox;
class QFont;
class QModelIndex;
class QPainter;
class QRect;
class QString;

// The flat rows of the program's drop-down lists, shared by the delegates of
// QSkinComboBox and of plain combo boxes.

// The row filled light blue when selected, else white, and its text
// left-aligned and vertically centred between the two insets.
void PaintComboRow(QPainter* painter, const QRect& rect, bool selected, const QString& text,
                   const QFont& font, const QColor& colour, int leftInset, int rightInset);
// The list's viewport width by DpiScaled(22); -1 x -1 for an invalid index,
// without a combo box or without its list view.
QSize ComboRowSizeHint(const QComboBox* combo, const QModelIndex& index);

#pragma once

#include <QPixmap>
#include <QString>
#include <QVector>

class QWidget;

// The persons button of the schedule and to-do editors: the chosen users'
// names and their count, or the placeholder when there are none, beside
// the add picture at the right.
void PaintUserListButton(QWidget* widget, qint64 team, const QVector<qint64>& users, const QString& countText,
                         const QPixmap& image, const QString& placeholder);

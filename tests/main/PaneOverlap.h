#pragma once

// Panes that run into their neighbours: a splitter lays the panes whose
// minimums it cannot hold past its edge, under the pane beside them, and a
// row or column of a layout squeezed below what it needs shows its widgets
// cut. The first such pair of the window, in words; empty when none.

#include <QBoxLayout>
#include <QSplitter>
#include <QString>
#include <QWidget>

namespace windowsfit {

inline QString paneText(QWidget* pane, QWidget* window)
{
    const QRect r(pane->mapTo(window, QPoint(0, 0)), pane->size());
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(pane->objectName().isEmpty() ? QString::fromLatin1(pane->metaObject()->className())
                                          : pane->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The splitter's panes one after another inside it, none over the next.
inline QString splitterOverlap(QSplitter* splitter, QWidget* window)
{
    const bool across = splitter->orientation() == Qt::Horizontal;
    const QRect inside = splitter->contentsRect();
    QWidget* before = nullptr;
    for (int i = 0; i < splitter->count(); ++i) {
        QWidget* pane = splitter->widget(i);
        if (pane->isHidden() || (across ? pane->width() : pane->height()) <= 0)
            continue;
        const QRect r = pane->geometry();
        if (!inside.contains(r))
            return QStringLiteral("%1 past its splitter %2")
                .arg(paneText(pane, window), paneText(splitter, window));
        if (before
            && (across ? r.left() <= before->geometry().right() : r.top() <= before->geometry().bottom()))
            return QStringLiteral("%1 over %2").arg(paneText(pane, window), paneText(before, window));
        before = pane;
    }
    return QString();
}

// Where a box layout has less room than its widgets' minimums, the widgets
// it lays out side by side run into each other or out of it.
inline QString boxOverlap(QWidget* parent, QBoxLayout* layout, QWidget* window)
{
    const bool across
        = layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft;
    QList<QWidget*> shown;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (w && !w->isHidden() && (across ? w->width() : w->height()) > 0)
            shown << w;
    }
    for (QWidget* w : qAsConst(shown)) {
        if (!parent->rect().contains(w->geometry()))
            return QStringLiteral("%1 out of %2").arg(paneText(w, window), paneText(parent, window));
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown.at(i)->geometry().intersects(shown.at(j)->geometry()))
                return QStringLiteral("%1 over %2")
                    .arg(paneText(shown.at(j), window), paneText(shown.at(i), window));
        }
    }
    return QString();
}

inline QString overlappingPanes(QWidget* window)
{
    QList<QWidget*> widgets { window };
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : qAsConst(widgets)) {
        if (w->window() != window || (w != window && !w->isVisibleTo(window)))
            continue;
        if (auto* splitter = qobject_cast<QSplitter*>(w)) {
            if (const QString overlap = splitterOverlap(splitter, window); !overlap.isEmpty())
                return overlap;
        }
        if (auto* box = qobject_cast<QBoxLayout*>(w->layout())) {
            if (const QString overlap = boxOverlap(w, box, window); !overlap.isEmpty())
                return overlap;
        }
    }
    return QString();
}

} // namespace windowsfit

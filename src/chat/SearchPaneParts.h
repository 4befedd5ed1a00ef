#pragma once

// What the two result panes of the global search window share: the split
// between hits and detail, the "Goto" button and the detail area's look,
// the embedded view's removal and the visible rows' picture pass.

#include <QList>
#include <QModelIndex>
#include <QPair>

#include <functional>

class QLayout;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QString;
class QWidget;
class Zentroapi;

namespace searchpane {

// Puts left and right side by side in a new splitter that takes their place
// in the owner's layout.
QSplitter* Split(QWidget* owner, QWidget* left, QWidget* right);
// The first show: the hits get 200 (scaled) and the detail the rest.
void SetInitialSizes(QSplitter* splitter, int width);

void PaintLinkButton(QWidget* button, const QString& text);
// Grey; the loading picture while a reply is pending, else the text.
void PaintDetailArea(QWidget* area, bool loading, const QString& text);

// Removes the embedded view from the layout and closes it.
void CloseEmbedded(QLayout* layout, QWidget* view);

// The visible rows' pictures after a scroll stop. A pair that arrives while
// a pass runs (a nested event loop during a picture request) is queued and
// taken by that pass. userOf gives the row's team and user; false skips it.
struct PicturePass
{
    QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> queue;
    bool running = false;
};
void LoadVisiblePictures(PicturePass& pass, const QModelIndex& first, const QModelIndex& last,
                         QListWidget* list, Zentroapi* client,
                         const std::function<bool(QListWidgetItem*, qint64*, qint64*)>& userOf);

} // namespace searchpane

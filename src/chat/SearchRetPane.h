#pragma once

#include "common/WaitCursor.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QSkinButton;
class QSplitter;
class QVBoxLayout;
class Zentroapi;

// What the two result panes of the global search window share: hits on the
// left and, on the right, a bar with a "Goto" button over the detail area
// that embeds the current hit's view 500 ms after the hit became current;
// the pane's own service client, cancelled when the pane is hidden, and
// the wait cursor of a further page.
class SearchRetPane : public QWidget
{
    Q_OBJECT
public:
    ~SearchRetPane() override;

    Zentroapi* Client() const { return api_; }
    bool WaitCursorActive() const { return waitCursor_.IsActive(); }
    QWidget* Bar() const { return bar_; }
    QSkinButton* LinkButton() const { return linkButton_; }
    QWidget* EmbeddedView() const { return detail_; }

    static constexpr int kPageSize = 20;
    static constexpr int kDetailDelayMs = 500;
    static constexpr int kClearDelayMs = 100;

    // A process-wide queue of visible-row pairs and its running flag.
    struct PicturePass
    {
        QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> queue;
        bool running = false;
    };

protected:
    // barName and areaName are the object names of the bar and the area.
    SearchRetPane(const char* barName, const char* areaName, QWidget* parent);

    // The right half's parts, made by the constructor; the owner adds the
    // left half to the pane's layout and then calls Split.
    void Split(QWidget* left);
    QWidget* DetailSide() const { return searchDetailWidget_; }
    QWidget* DetailArea() const { return detailArea_; }
    QVBoxLayout* DetailLayout() const { return detailLayout_; }

    // Takes the view into the area, and forgets it when it goes.
    void Embed(QWidget* view);
    // Removes the view from the layout and closes it.
    void CloseEmbedded();
    void RestartDetailTimer(QListWidgetItem* current, QListWidgetItem* previous);
    // The detail timer fired with this item current.
    virtual void ShowDetail(QListWidgetItem* item) = 0;
    virtual QListWidget* Hits() const = 0;

    // The hit list's frame and scrolling, as both panes show it.
    static void StyleHits(QListWidget* list);
    // An information box over the pane with the application's name.
    void Inform(const QString& text);

    // Painting shared by both panes: the "Goto" button and the grey area.
    void PaintLinkButton(const QString& text);
    void PaintDetailArea(const QString& text);

    // The visible rows' pictures after a scroll stop. A pair that arrives
    // while a pass runs (a nested event loop during a picture request) is
    // queued and taken by that pass. userOf gives the row's team and user.
    void LoadVisiblePictures(PicturePass& pass, const QModelIndex& first, const QModelIndex& last,
                             const std::function<bool(QListWidgetItem*, qint64*, qint64*)>& userOf);

    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    Zentroapi* api_ = nullptr;
    WaitCursor waitCursor_ { true };
    QFont barFont_;

private slots:
    void OnDestroyedDetail(QObject* object);

private:
    Zentroapi* pictureApi_ = nullptr; // pictures go apart: hiding cancels only searches
    QSplitter* splitter_ = nullptr;
    QWidget* searchDetailWidget_ = nullptr;
    QWidget* bar_ = nullptr;
    QSkinButton* linkButton_ = nullptr;
    QWidget* detailArea_ = nullptr;
    QVBoxLayout* detailLayout_ = nullptr;
    QPointer<QWidget> detail_;
    int timerId_ = 0;
    bool firstShow_ = true;
};

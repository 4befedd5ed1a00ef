#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

#include <QPixmap>

class QAction;
class InformPanelListWidgetItem;

// The rows of a notification panel, newest on top, with the empty state and
// the two bulk deletions of its context menu. It never talks to the service:
// the panel fills it and answers its signals. Each panel's list gives the
// texts, so they translate under its own name.
class InformPanelListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit InformPanelListWidget(QWidget* parent = nullptr);

    void SetEmpty(bool empty);
    bool IsEmpty() const { return empty_; }
    InformPanelListWidgetItem* FindItem(quint64 notifyId) const;
    InformPanelListWidgetItem* Row(int row) const;
    void RemoveItem(QListWidgetItem* item);
    QAction* DeleteReadAction() const { return deleteReadAction_; }
    QAction* DeleteAllAction() const { return deleteAllAction_; }

signals:
    void sig_MenuDeleteRead();
    void sig_MenuDeleteAll();

protected slots:
    void OnShowContextMenu(const QPoint& pos);
    void OnLanguageChanged();

protected:
    virtual QString DeleteReadText() const = 0;
    virtual QString DeleteAllText() const = 0;
    virtual QString EmptyText() const = 0;

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* deleteReadAction_ = nullptr;
    QAction* deleteAllAction_ = nullptr;
    QPixmap emptyPicture_;
    bool empty_ = false;
    ResizeLayoutGuard resizeLayout_;
};

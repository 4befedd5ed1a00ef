#pragma once

#include "api/records/chat_records.h"

#include <QListWidget>
#include <QVector>

#include <memory>

class Zentroapi;

// The storage window's room picker: the team's rooms from the room list,
// loaded at the first show, each with its round picture and title; the
// pictures of the rows in view are fetched once scrolling rested.
class StorageChatRoomListWidget : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int kPictureSize = 80;

    explicit StorageChatRoomListWidget(QWidget* parent = nullptr);
    ~StorageChatRoomListWidget() override;

    // Appends the rooms that have a team and an id (rooms the user left only
    // while "ShowExitRoom" is on); the preselected one is selected.
    void SetRooms(const QVector<room_info>& rooms);
    // The first selected row's title; empty without one.
    QString SelectedRoomTitle() const;

    quint64 teamId = 0;
    quint64 roomId = 0;

signals:
    void sig_scrollStop(QModelIndex first, QModelIndex last);

public slots:
    void UpdateThumbnail(QModelIndex firstIndex, QModelIndex lastIndex);

protected:
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void StartScrollTimer();
    // Control held over the current row: the current room stays chosen.
    bool KeepsCurrentRow(QMouseEvent* event) const;

    bool loadOnShow_ = true;
    int scrollTimer_ = 0;
    std::unique_ptr<Zentroapi> api_;
};

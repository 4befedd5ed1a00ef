#pragma once

#include <QWidget>

class RoomListDlg;

// The main view switcher: it holds the organisation view and the chat room
// list for the whole run.
class ChangeViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ChangeViewWidget(QWidget* parent = nullptr);

    RoomListDlg* GetRoomListDlg() const { return roomList_; }
    // Clears the search of the visible page when it holds non-blank text;
    // true when it did.
    bool ClearVisibleSearch();
    void ShowBanner();

private:
    RoomListDlg* roomList_ = nullptr;
};

#pragma once

#include "chat/room_item_info.h"

#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QWidget>

class ChattingDlg;
class QListWidgetItem;
class QPushButton;
class UserListWidget;
class Zentroapi;
class get_team_users_Ret;

// The side panel a chat window opens from its menu button: the room's
// actions and its member list. A frameless top-level window without a
// parent; it closes itself when it loses the activation, unless one of its
// own questions is up.
//
// The panel outlives nothing it points at: the chat window may close while
// a question of the panel (or of the window) runs its own event loop, so
// the window is held by a guarded pointer and read again after each loop.
class RoomMenuWidget : public QWidget
{
    Q_OBJECT
public:
    RoomMenuWidget(QWidget* parent, ChattingDlg* chat);
    ~RoomMenuWidget() override;

    // The signed-in user first, then the given members by name.
    void SetMembers(const QVector<qint64>& users);
    void SetButtonsEnabled(bool enabled);
    void DisableInvite();
    void RepaintAlertButton();

    // True while the panel's own question box is up or a profile is being
    // shown for it: losing the activation then does not close the panel.
    bool modalOpen = false;
    bool firstShow = true;

    // ---- for the chat window and tests
    ChattingDlg* Chat() const { return chat_; }
    UserListWidget* UserList() const { return userList_; }
    QPushButton* FileButton() const { return fileButton_; }
    QPushButton* AlertButton() const { return alertButton_; }
    QPushButton* NameButton() const { return nameButton_; }
    QPushButton* InviteButton() const { return inviteButton_; }
    QPushButton* NewButton() const { return newButton_; }
    QPushButton* BackupButton() const { return backupButton_; }
    QPushButton* BanishButton() const { return banishButton_; }
    QPushButton* OutButton() const { return outButton_; }
    // The ids ordered by the members' cached names.
    static QVector<qint64> MembersByName(qint64 team, const QVector<qint64>& users);
    // The member ids in list order (the signed-in user first).
    QVector<qint64> ListedUsers() const;

signals:
    void sig_ShowProfile(qint64 userIndex);
    // The user confirmed the backup of these rooms; owner is the chat window.
    void sig_BackupRooms(const QVector<room_item_info>& rooms, QWidget* owner);

public slots:
    void OnOutButtonClicked();
    void OnBanishButtonClicked();
    void OnNewButtonClicked();
    void OnBackupButtonClicked();
    void OnInviteButtonClicked();
    void OnFileViewButtonClicked();
    void OnUserIconClicked(QListWidgetItem* item);
    void OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void ApplyVisibility();
    // The chat window's room, or null when the window is gone or has none.
    const room_item_info* Room() const;
    void PaintStripButton(QPushButton* button, int cell, const QString& text, const QColor& colour);
    void PaintInviteButton();
    void PaintLineButton(QPushButton* button);
    bool IsUnderPointer(const QWidget* button) const;
    // Handles the queued visible ranges; another call meanwhile only queues.
    static void ProcessVisibleRanges();
    void LoadVisibleRows(const QModelIndex& first, const QModelIndex& last, QVector<qint64>* missing);
    static void _get_team_users_finished_callback(void* self, get_team_users_Ret* record);

    Zentroapi* api_ = nullptr;
    QPointer<ChattingDlg> chat_;
    QPixmap cells_[4];
    QPixmap invite_[3];

    QWidget* buttonWidget_ = nullptr;
    QPushButton* fileButton_ = nullptr;
    QPushButton* alertButton_ = nullptr;
    QPushButton* nameButton_ = nullptr;
    QPushButton* inviteButton_ = nullptr;
    UserListWidget* userList_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* backupButton_ = nullptr;
    QWidget* widget_ = nullptr;
    QPushButton* banishButton_ = nullptr;
    QPushButton* outButton_ = nullptr;
};

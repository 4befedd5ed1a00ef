#pragma once

#include "api/Zentroapi.h"
#include "api/records/file_records.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

#include <functional>

class ChannelSelectListWidget;
class QButtonGroup;
class QListWidgetItem;
class QPushButton;
class get_feedgroups_Ret;

// Sends files the service holds to another place of the team: a group feed
// (the feed editor opens with them), a chat room (its window posts them) or
// a new chat with people the user picks. Two kind buttons over one list.
class FileForwardDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FileForwardDlg(qint64 team, QWidget* parent = nullptr);
    ~FileForwardDlg() override;

    // Replaces the files to forward.
    void SetFiles(const QVector<file_info>& files);
    const QVector<file_info>& Files() const { return files_; }
    qint64 Team() const { return team_; }

    ChannelSelectListWidget* TargetList() const { return channelSelectList_; }
    QPushButton* GroupfeedButton() const { return groupfeedButton_; }
    QPushButton* ChatroomButton() const { return chatroomButton_; }
    Zentroapi* Client() { return &api_; }

    // Milliseconds since the epoch; the kind buttons' one-second throttle
    // reads it (a test sets its own). Null restores the system clock.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    static void ResetThrottle();

    // Opens the feed editor for a group with the files attached; the feed
    // editor's side installs it. Answers the editor window, or null.
    using FeedEditorOpener
        = std::function<QWidget*(qint64 team, qint64 group, const QVector<file_info>& files)>;
    static void SetFeedEditorOpener(const FeedEditorOpener& opener);

public slots:
    void OnForwardFeedgroup(quint64 feedgroup);
    void OnForwardChatroom(quint64 chatroom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnKindButtonClicked(int id);
    void OnItemClicked(QListWidgetItem* item);
    void OnItemDoubleClicked(QListWidgetItem* item);
    void LoadFeedGroups();
    void LoadRooms();
    void PaintKindButton(QPushButton* button);
    static void OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* record);

    qint64 team_ = 0;
    QVector<file_info> files_;
    QPushButton* groupfeedButton_ = nullptr;
    QPushButton* chatroomButton_ = nullptr;
    ChannelSelectListWidget* channelSelectList_ = nullptr;
    QButtonGroup* kindGroup_ = nullptr;
    QPointer<QWidget> feedEditor_;
    Zentroapi api_;
};

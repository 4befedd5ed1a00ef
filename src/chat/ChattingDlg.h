#pragma once

#include <QDialog>

// A chat window. The event channel asks an open one to fetch what changed in
// its room.
class ChattingDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ChattingDlg(qint64 team, qint64 room, QWidget* parent = nullptr);

    qint64 Team() const { return team_; }
    qint64 Room() const { return room_; }

public slots:
    void OnEventRetrieveMsg(quint64 team, quint64 room, quint64 msg);
    void OnEventUpdateRecentMsgs(quint64 user);
    void OnEventUpdateReadCount();

private:
    qint64 team_;
    qint64 room_;
};

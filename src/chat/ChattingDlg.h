#pragma once

#include <QDialog>

struct extras_info;

// A chat window. The event channel asks an open one to fetch what changed in
// its room.
class ChattingDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ChattingDlg(qint64 team, qint64 room, QWidget* parent = nullptr);

    qint64 Team() const { return team_; }
    qint64 Room() const { return room_; }

    // What the message list asks of its window. The sending, paging and
    // jump-back parts of the window answer them; until then they are logged.
    void SendTextWithExtras(const QString& text, const extras_info& extras, qint64 answeredBot);
    void MoveToMessage(qint64 msg);
    void ScrollToMessage(qint64 msg);
    void SetReturnPoint(qint64 msg);
    void RefreshInputMode();
    bool IsJumpBackShown() const { return false; }
    bool IsJumpBackAnimating() const { return false; }
    void HideJumpBack() { }

public slots:
    void OnEventRetrieveMsg(quint64 team, quint64 room, quint64 msg);
    void OnEventUpdateRecentMsgs(quint64 user);
    void OnEventUpdateReadCount();

private:
    qint64 team_;
    qint64 room_;
};

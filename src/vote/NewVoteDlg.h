#pragma once

#include "api/records/vote_records.h"

#include <QWidget>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;

// The vote editor: a title and an end time. It says when the user is done;
// its owner takes the vote and posts it.
class NewVoteDlg : public QWidget
{
    Q_OBJECT
public:
    explicit NewVoteDlg(qint64 teamId, QWidget* parent = nullptr);

    void SetVoteData(const vote_info& vote);
    vote_info GetVoteData() const;
    // Closes without asking about what was typed.
    void CloseSilently();

    qint64 Team() const { return team_; }
    QLineEdit* TitleEdit() const { return titleEdit_; }
    QPushButton* DoneButton() const { return doneButton_; }

signals:
    void sig_createVote();

private:
    void OnDone();

    qint64 team_;
    vote_info vote_;
    QLineEdit* titleEdit_ = nullptr;
    QDateTimeEdit* endEdit_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

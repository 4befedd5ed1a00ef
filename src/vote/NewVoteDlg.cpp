#include "vote/NewVoteDlg.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

NewVoteDlg::NewVoteDlg(qint64 teamId, QWidget* parent) : QWidget(parent, Qt::Window), team_(teamId)
{
    setWindowTitle(tr("New vote"));
    auto* layout = new QFormLayout(this);
    titleEdit_ = new QLineEdit(this);
    titleEdit_->setMaxLength(100);
    endEdit_ = new QDateTimeEdit(QDateTime::currentDateTime().addDays(1), this);
    endEdit_->setCalendarPopup(true);
    doneButton_ = new QPushButton(tr("Create"), this);
    layout->addRow(tr("Title"), titleEdit_);
    layout->addRow(tr("End"), endEdit_);
    layout->addRow(doneButton_);
    connect(doneButton_, &QPushButton::clicked, this, &NewVoteDlg::OnDone);
}

void NewVoteDlg::SetVoteData(const vote_info& vote)
{
    vote_ = vote;
    titleEdit_->setText(vote.title);
    if (vote.endTime)
        endEdit_->setDateTime(QDateTime::fromSecsSinceEpoch(vote.endTime));
}

vote_info NewVoteDlg::GetVoteData() const
{
    return vote_;
}

void NewVoteDlg::CloseSilently()
{
    close();
}

void NewVoteDlg::OnDone()
{
    const QString title = titleEdit_->text().trimmed();
    if (title.isEmpty())
        return;
    vote_.title = title;
    vote_.endTime = endEdit_->dateTime().toSecsSinceEpoch();
    emit sig_createVote();
}

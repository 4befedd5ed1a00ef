#pragma once

#include "api/records/note_records.h"

#include <QDialog>
#include <QVector>

class ContentsEdit;
class QLabel;
class QPushButton;

// The note composer of one team: the recipient, cc and bcc rows, the title
// and the contents. The header opens a new one for every note written.
//
// The text tools, attachments, the attached vote, reservations and the
// sending grow in place; the rows show who the note goes to.
class NewNoteWidget : public QDialog
{
    Q_OBJECT
public:
    explicit NewNoteWidget(qint64 team, QWidget* parent = nullptr);

    qint64 TeamId() const { return teamId_; }
    int Mode() const { return mode_; }
    const QVector<qint64>& ToUsers() const { return toUsers_; }
    const QVector<qint64>& CcUsers() const { return ccUsers_; }
    const QVector<qint64>& BccUsers() const { return bccUsers_; }
    const note_info& SourceNote() const { return sourceNote_; }

    // Each id but the signed-in user's is appended, in order.
    void SetRecipients(const QVector<qint64>& users);
    void SetCcBcc(const QVector<qint64>& cc, const QVector<qint64>& bcc);
    // The note replied to, re-sent (1), answered (2) or forwarded (3);
    // nothing for no note, note 0 or mode 0. The note's team is taken.
    void SetSourceNote(const note_info* note, int mode);

    // The row's text: the recipients' names.
    QString RowText(int row) const;
    QWidget* RowWidget(int row) const;

public slots:
    // A click on a row: the organisation picker while the row is empty, the
    // member list editor once it holds someone.
    void OnAddUserButtonClicked();
    void OnAddCcButtonClicked();
    void OnAddBccButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRows();
    void PickRecipients(int row);

    qint64 teamId_ = 0;
    int mode_ = 0;
    QVector<qint64> toUsers_;
    QVector<qint64> ccUsers_;
    QVector<qint64> bccUsers_;
    note_info sourceNote_;
    QLabel* rows_[3] = {};
    ContentsEdit* titleEdit_ = nullptr;
    ContentsEdit* inputEdit_ = nullptr;
    QPushButton* sendButton_ = nullptr;
};

#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"

#include <QDialog>
#include <QVector>

class QSkinButton;
class SimpleCheckListWidget;
class get_team_jobtitle_Ret;
class get_team_position_Ret;

// Ticks job titles and positions of a team in two check lists side by side,
// for the group feeds' automatic joining. The lists load at the first show:
// the job titles first, then the positions. "Select" with something ticked
// ends with 1024 and leaves the ticked ids in jobTitleIds and positionIds;
// "Cancel" ends with 0x400000.
//
// "Select" is enabled only once both lists arrived: a list that failed to
// load would otherwise come back empty and replace the caller's choice.
class RankSelectDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int SelectResult = 1024;
    static constexpr int CancelResult = 0x400000;

    RankSelectDlg(qint64 teamId, const QVector<qint64>& jobTitles, const QVector<qint64>& positions,
                  QWidget* parent = nullptr);
    ~RankSelectDlg() override;

    // Its child widgets, for tests.
    SimpleCheckListWidget* JobTitleList() const { return jobtitleListWidget_; }
    SimpleCheckListWidget* PositionList() const { return positionListWidget_; }
    QSkinButton* SelectButton() const { return okButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    // The count a column's header shows.
    QString CountText(const SimpleCheckListWidget* list) const;

    qint64 teamId = 0;
    QVector<qint64> jobTitleIds;
    QVector<qint64> positionIds;

    static void _get_team_jobtitle_finished_callback(void* dialog, get_team_jobtitle_Ret* reply);
    static void _get_team_position_finished_callback(void* dialog, get_team_position_Ret* reply);

public slots:
    void OnOkButtonClicked();
    void OnCancelButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void RequestJobTitles();
    void RequestPositions();
    void Inform(const QString& text);
    // A request not sent: the cursor back and the message.
    void Sending(bool sent);
    // A list's reply: the cursor back; false (after the message) for an error.
    bool Arrived(int result, const char* caller);

    bool firstShow = true;
    WaitCursor waitCursor_ { true };
    Zentroapi api_;
    QWidget* jobtitleInfoWidget_ = nullptr;
    QWidget* positionInfoWidget_ = nullptr;
    SimpleCheckListWidget* jobtitleListWidget_ = nullptr;
    SimpleCheckListWidget* positionListWidget_ = nullptr;
    QSkinButton* okButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
};

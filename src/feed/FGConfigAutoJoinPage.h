/*
 * Declares a dialog page that works on a borrowed group record and three id lists. A load request
 * fills the lists and the buttons, the pickers change the lists, and Apply reads both to build its
 * request. The record and the wait cursor are shared by these steps: without a record nothing is
 * requested, and while the cursor is active Apply does nothing.
 */
#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"

#include <QDialog>
#include <QVector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QSkinButton;
class QSkinRadioButton;
class get_feedgroup_autojoin_Ret;
class put_feedgroup_autojoin_Ret;
struct feedgroup_info;

// The batch-invite page of a group feed's settings: whether the service
// invites colleagues by rule, and which ones (the whole team, chosen
// departments, or chosen job titles and positions). It reads the setting on
// its first show and writes it on Apply; nothing is applied by itself.
class FGConfigAutoJoinPage : public QDialog
{
    Q_OBJECT
public:
    // The record is kept as a plain pointer and not deleted here, so it must outlive the page.
    // With null the page still opens, but requests and pickers do nothing.
    FGConfigAutoJoinPage(feedgroup_info* groupRecord, QWidget* parent);
    ~FGConfigAutoJoinPage() override;

    void RequestSettings();
    void ApplyAutoJoin();

    // Its parts and state, for tests.
    QSkinRadioButton* AutoJoinCheck() const { return autoJoinCheck_; }
    QSkinRadioButton* AllButton() const { return allRadioButton_; }
    QSkinRadioButton* DepartmentButton() const { return departmentRadioButton_; }
    QSkinRadioButton* JobPositionButton() const { return jobPositionRadioButton_; }
    QSkinButton* DepartmentAddButton() const { return departmentAddButton_; }
    QSkinButton* JobPositionAddButton() const { return jobPositionAddButton_; }
    QWidget* Choices() const { return middleWidget_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CloseButton() const { return cancelButton_; }
    bool IsWaiting() const { return waitCursor.IsActive(); }
    QString DepartmentSummary() const;
    QString JobPositionSummary() const;

    // Written by the pickers and the load reply. Code that changes them elsewhere must also update
    // the info widgets, or the painted counts stay old.
    QVector<qint64> selectedDepartments;
    QVector<qint64> selectedJobTitles;
    QVector<qint64> selectedPositions;

public slots:
    void reject() override;

private slots:
    void OnAutoJoinCheckToggled(bool checked);
    void OnDepartmentAddButtonClicked();
    void OnJobPositionAddButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void Inform(const QString& text);
    // Static, with the page passed as userData; each handler casts it back, so the requests must
    // be started with this.
    static void GetAutoJoinCallback(void* userData, get_feedgroup_autojoin_Ret* record);
    static void PutAutoJoinCallback(void* userData, put_feedgroup_autojoin_Ret* record);

    QWidget* topWidget_ = nullptr;
    QSkinRadioButton* autoJoinCheck_ = nullptr;
    QLabel* topInfoLabel_ = nullptr;
    QWidget* middleWidget_ = nullptr;
    QSkinRadioButton* allRadioButton_ = nullptr;
    QLabel* allLabel_ = nullptr;
    QSkinRadioButton* departmentRadioButton_ = nullptr;
    QLabel* departmentLabel_ = nullptr;
    QSkinButton* departmentAddButton_ = nullptr;
    QWidget* departmentInfoWidget_ = nullptr;
    QSkinRadioButton* jobPositionRadioButton_ = nullptr;
    QLabel* jobPositionLabel_ = nullptr;
    QSkinButton* jobPositionAddButton_ = nullptr;
    QWidget* jobPositionInfoWidget_ = nullptr;
    QButtonGroup* middleButtonGroup_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    feedgroup_info* groupRecord = nullptr;
    bool firstShow = true;
    // Doubles as the busy flag behind IsWaiting.
    WaitCursor waitCursor { true };
    Zentroapi api;
};

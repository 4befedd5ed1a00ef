#pragma once

#include <QDialog>
#include <QSize>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSkinButton;
class Zentroapi;
class get_status_usercount_Ret;
class get_storage_Ret;

// The drop-down panel beside the header's profile area: the current team's
// plan, its storage and member usage against the plan with warnings from
// 80 %, and the user's other teams. Closes when it loses activation.
class SwitchTeamDlg : public QDialog
{
    Q_OBJECT
public:
    explicit SwitchTeamDlg(QWidget* parent = nullptr);
    ~SwitchTeamDlg() override;

    void ShowLicenseInfo(qint64 team);
    void ShowStorageUsage(qint64 team, qint64 usedBytes);
    void ShowMemberUsage(qint64 team, int count);
    void RequestStorage(qint64 team);
    void RequestMemberCount(qint64 team);

    // Whether used is at least percent of limit; never for a limit of 0.
    static bool UsageAtLeastPercent64(int percent, qint64 used, qint64 limit);
    static bool UsageAtLeastPercent(int percent, int count, int maximum);
    // Milliseconds since the epoch for the usage snapshot; empty restores the real clock.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    // Forgets the usage snapshot (a new sign-in).
    static void ResetSnapshot();
    static QSize LastSize();

    QLabel* licenseLabel() const { return licenseLabel_; }
    QLabel* storageUsage() const { return storageUsage_; }
    QLabel* storageTotal() const { return storageTotal_; }
    QLabel* memberUsage() const { return memberUsage_; }
    QLabel* memberTotal() const { return memberTotal_; }
    QSkinButton* storageWarning() const { return storageWarning_; }
    QSkinButton* memberWarning() const { return memberWarning_; }
    QListWidget* teamList() const { return teamListWidget_; }
    Zentroapi* Client() const { return api_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    static void OnStorage(void* self, get_storage_Ret* record);
    static void OnMemberCount(void* self, get_status_usercount_Ret* record);
    void OnTeamItemActivated(QListWidgetItem* item);

    QLabel* licenseLabel_ = nullptr;
    QSkinButton* configButton_ = nullptr;
    QSkinButton* inviteButton_ = nullptr;
    QLabel* storageLabel_ = nullptr;
    QLabel* storageUsage_ = nullptr;
    QLabel* storageTotal_ = nullptr;
    QSkinButton* storageWarning_ = nullptr;
    QLabel* memberLabel_ = nullptr;
    QLabel* memberUsage_ = nullptr;
    QLabel* memberTotal_ = nullptr;
    QSkinButton* memberWarning_ = nullptr;
    QListWidget* teamListWidget_ = nullptr;
    QPushButton* teamMakeButton_ = nullptr;
    Zentroapi* api_ = nullptr;
    bool firstShow_ = true;
};

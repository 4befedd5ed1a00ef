#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QSize>

#include <functional>

class QEvent;
class QLabel;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QSkinButton;
class ProfileTeamListWidget;
class Zentroapi;
class get_status_usercount_Ret;
class get_storage_Ret;

// The drop-down panel beside the header's profile area: the signed-in
// user's card in the current team, the team's plan, its storage and member
// usage against the plan with warnings from 80 %, and the user's other
// teams. Closes when it loses activation.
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
    // The other teams' photos for the rows from first to last (the list's
    // scroll stop); each photo is asked for once.
    void LoadVisibleTeamPhotos(const QModelIndex& first, const QModelIndex& last);

    // Whether used is at least percent of limit; never for a limit of 0.
    static bool UsageAtLeastPercent64(int percent, qint64 used, qint64 limit);
    static bool UsageAtLeastPercent(int percent, int count, int maximum);
    // Milliseconds since the epoch for the usage snapshot; empty restores the real clock.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    // Forgets the usage snapshot (a new sign-in).
    static void ResetSnapshot();
    static QSize LastSize();

    QSkinButton* licenseButton() const { return licenseButton_; }
    QSkinButton* inviteButton() const { return inviteButton_; }
    QSkinButton* configButton() const { return configButton_; }
    QLabel* storageUsage() const { return storageUsage_; }
    QLabel* storageTotal() const { return storageTotal_; }
    QLabel* memberUsage() const { return memberUsage_; }
    QLabel* memberTotal() const { return memberTotal_; }
    QSkinButton* storageWarning() const { return storageWarning_; }
    QSkinButton* memberWarning() const { return memberWarning_; }
    ProfileTeamListWidget* teamList() const { return teamListWidget_; }
    QPushButton* thumbnailButton() const { return thumbnailButton_; }
    QWidget* infoWidget() const { return infoWidget_; }
    Zentroapi* Client() const { return api_; }
    // The team the panel shows (the current team when it was filled).
    qint64 ShownTeam() const { return shownTeam_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    static void OnStorage(void* self, get_storage_Ret* record);
    static void OnMemberCount(void* self, get_status_usercount_Ret* record);
    void OnTeamItemActivated(QListWidgetItem* item);
    // Fills the list, the plan and the usage rows for the current team.
    void LoadCurrentTeam();
    void FitUsageRows();

    bool PaintProfileWidget(QWidget* watched, QEvent* event);
    bool PaintThumbnail(QWidget* watched, QEvent* event);
    bool PaintInfoWidget(QWidget* watched, QEvent* event);
    bool PaintLicenseWidget(QWidget* watched, QEvent* event);
    bool PaintUsageCaption(QWidget* watched, QEvent* event);
    bool PaintUsageValue(QWidget* watched, QEvent* event);
    bool PaintTeamMakeButton(QWidget* watched, QEvent* event);

    QWidget* profileWidget_ = nullptr;
    QPushButton* thumbnailButton_ = nullptr;
    QWidget* infoWidget_ = nullptr;
    QSkinButton* profileButton_ = nullptr;
    QWidget* teamLicenseWidget_ = nullptr;
    QSkinButton* licenseButton_ = nullptr;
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
    ProfileTeamListWidget* teamListWidget_ = nullptr;
    QPushButton* teamMakeButton_ = nullptr;
    QPixmap defaultPhoto_;
    Zentroapi* api_ = nullptr;
    bool firstShow_ = true;
    QFont normalFont_;
    QFont boldFont_;
    qint64 shownTeam_ = 0;
};

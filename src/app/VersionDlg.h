#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>

class LicenseDlg;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

// The "Program Info" window: a fixed picture with the program version on it
// and a link-like button that opens the open-source notices. Ctrl+Shift+D
// opens the hidden developer dialog instead.
class VersionDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VersionDlg(QWidget* parent = nullptr);
    ~VersionDlg() override;

    // The open licence window, or null.
    LicenseDlg* LicenseWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void OpenLicenseWindow();
    void OpenDeveloperDialog();

    QVBoxLayout* verticalLayout_ = nullptr;
    QSpacerItem* verticalSpacer_ = nullptr;
    QWidget* widget_ = nullptr;
    QHBoxLayout* horizontalLayout_ = nullptr;
    QSpacerItem* leftSpacer_ = nullptr;
    QPushButton* licenseButton_ = nullptr;
    QSpacerItem* rightSpacer_ = nullptr;

    bool firstShow_ = true;
    QPixmap background_;
    QPointer<LicenseDlg> licenseDlg_;
};

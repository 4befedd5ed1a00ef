#pragma once

#include <QDialog>

class QPlainTextEdit;
class QVBoxLayout;

// The read-only list of the attribution notices of the open-source
// libraries the program contains: Qt and OpenSSL. Fixed at 500 x 550.
class LicenseDlg : public QDialog
{
    Q_OBJECT
public:
    explicit LicenseDlg(QWidget* parent = nullptr);
    ~LicenseDlg() override;

    // The notices as the dialog shows them.
    static QString NoticeText();

private:
    void SetupForm();

    QVBoxLayout* verticalLayout_ = nullptr;
    QPlainTextEdit* licenseEdit_ = nullptr;
};

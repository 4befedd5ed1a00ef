#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

// The hidden message that makes the chat window offer to send the log files
// instead of sending the message; the debug dialog hands it out.
extern const QString LogSendTrigger;

// The hidden developer and support dialog: switches the trace log without a
// registry editor, toggles two diagnostic settings, shows the configured
// servers and opens the program, settings and temporary folders. Its texts
// are the developers' own and are not translated.
class DebugDlg : public QDialog
{
    Q_OBJECT
public:
    explicit DebugDlg(QWidget* parent = nullptr);
    ~DebugDlg() override;

private:
    void SetupForm();
    void OpenFolderAndClose(const QString& folder);

    QButtonGroup* levelGroup_ = nullptr;
    QRadioButton* level0Radio_ = nullptr;
    QRadioButton* level1Radio_ = nullptr;
    QRadioButton* level2Radio_ = nullptr;
    QRadioButton* level3Radio_ = nullptr;
    QCheckBox* uiDebugCheck_ = nullptr;
    QCheckBox* outputDebugCheck_ = nullptr;
    QCheckBox* hideNoNotiGroupsCheck_ = nullptr;
    QPushButton* logSendTextButton_ = nullptr;
    QPushButton* serverInfoButton_ = nullptr;
    QPushButton* programFolderButton_ = nullptr;
    QPushButton* settingsFolderButton_ = nullptr;
    QPushButton* tempFolderButton_ = nullptr;
};

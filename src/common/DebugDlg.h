#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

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

    // What the dialog reads and switches in the settings, which are a layer
    // above it; main/ sets them as the program loads. Without them the
    // switches show off and change nothing, and the server list is not shown.
    struct Settings
    {
        std::function<bool()> uiDebug;
        std::function<void(bool)> setUiDebug;
        // The signed-in user's switch; none while nobody is signed in.
        std::function<std::optional<bool>()> hideNoNotiGroups;
        std::function<void(bool)> setHideNoNotiGroups;
        // The configured servers' text; none without a configuration.
        std::function<std::optional<QString>()> serverText;
        // Where the settings file is; empty for none.
        std::function<QString()> settingsFolder;
    };
    static void SetSettings(const Settings& settings);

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

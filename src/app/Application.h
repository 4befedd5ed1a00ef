#pragma once

#include <QApplication>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IpcClient;
class IpcMemory;
class IpcServer;
struct ServerAddress;

namespace platform {
class InstanceLock;
}

// The program's application object. Its constructor creates the built-in
// configuration and the global settings, applies the screen and text scale,
// the theme colours, the skin and the names, and loads the trace switches;
// its members carry the single-instance channel. main runs the start-up
// steps through it.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // The running application object; null when it is another class.
    static Application* instance();

    // True when another copy runs (this one must end); a command URL given
    // on the command line has then been handed to it.
    bool IsRunning();
    // Loads and installs the catalogue of the chosen or system language,
    // English when that is missing, and saves the language; false when not
    // even English loads.
    bool InitializeLanguage();
    // The same catalogues installed without saving anything, for the texts
    // shown before the start-up steps: the English one beneath any other,
    // so that a text the language leaves out reads in English. The code
    // installed, empty when not even English loads.
    QString InstallCatalogues();
    // The catalogue a language tag ("ko", "zh_HK", "zh-Hant") reads: Chinese
    // by its script, as the desktop's own programs choose (Hong Kong and
    // Macao write Traditional, Singapore Simplified), every other language by
    // the language alone; a tag that names no language as it is.
    static QString CatalogueCode(const QString& tag);
    // Installs the catalogues of a catalogue code ("ko", "zh-TW"): Qt's own
    // for its file dialogs, standard buttons and the text fields' menus
    // (from the system's translations folder; none for English, and a
    // missing one leaves those texts English), the program's English one
    // above it and the language's own on top. False, with nothing changed,
    // when the program has no catalogue of that code.
    static bool InstallTranslators(const QString& code);
    // The file name, without ".qm", of Qt's catalogue for a catalogue code.
    static QString QtCatalogueName(const QString& code);
    // The box that ends a start on a desktop without a notification area.
    void ShowNoNotificationArea();
    bool InitializeFont();
    // Hands the five servers to the service client; false only when the
    // on-premise check of edition 4 fails.
    bool ConfigureServers();
    // True when the user accepted an update and the program must end.
    bool CheckForUpdate();
    // False when the edition's own start-up check refuses.
    bool CheckCustomerEdition();
    // The program has started for real (a notification area, the only copy,
    // every start-up check passed): the start-with-the-session entry is
    // written as the setting says (on by default), and again at the exit.
    // Before this, and in a start that ends early, the desktop's autostart
    // is left as it is.
    void RegisterAutostart();

    // The customer editions' start-up checks, a layer above: main/ sets them
    // as the program loads. An unset check passes.
    struct EditionChecks
    {
        // Edition 4: one of the on-premise addresses answers.
        std::function<bool(const QList<ServerAddress>& addresses)> onPremiseServers;
        // Edition 3: the user accepts the usage agreement.
        std::function<bool()> usageAgreement;
    };
    static void SetEditionChecks(const EditionChecks& checks);

    // With exactly one argument that starts with "zentro://" (any case),
    // command becomes the rest, written into the command block.
    void WriteCommandArg(QString& command);
    void WriteCommandArg(const QStringList& arguments, QString& command);
    // Reads the command block: false without a command; for the verb "chat"
    // the "team" and "account" values.
    bool ParseCommandUrl(qint64& team, QString& account);
    // The same for the block's text as read.
    static bool ParseCommandText(const QByteArray& block, qint64& team, QString& account);
    void ClearCommandArg();

    // The family InitializeFont gives the default font; empty keeps the
    // current one.
    // The installed families that stand in for the family's missing glyphs.
    static QStringList FallbackFontFamilies(const QString& family);
    static QString PreferredFontFamily();
    // The font as the program sets it for the application (InitializeFont):
    // the preferred family with its fallbacks, in the given font's size.
    static QFont ProgramFont(QFont font);
    // The text-scale percent the program applies for a stored one.
    static int EffectiveTextScale(int stored);

signals:
    void sig_languageChanged();
    // Every service client connects its network-reset handler to it.
    void sig_networkReset();

public slots:
    void OnIpcMessage(const int type);

private:
    IpcMemory* commandBlock_ = nullptr;
    IpcServer* ipcServer_ = nullptr;
    IpcClient* ipcClient_ = nullptr;
    std::unique_ptr<platform::InstanceLock> instanceLock_;
    bool autostartRegistered_ = false;
};

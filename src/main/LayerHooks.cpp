/*
 * Fills the hooks of lower-layer classes with functions that reach message boxes, emoji pictures,
 * configuration, the post editor and the edition checks, so those layers need not include them.
 * The functions in the unnamed namespace are thin adapters, and InstallLayerHooks registers them
 * together with a few functions defined elsewhere. The initialiser of the constant at the end
 * makes that call while the program loads. Because no configuration need exist by then, the
 * adapters look up their objects each time they are called instead of keeping pointers.
 */
#include "main/LayerHooks.h"

#include "api/ResponseEventThread.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/DebugDlg.h"
#include "common/MessageBoxes.h"
#include "common/RichText.h"
#include "common/ShellHelpers.h"
#include "customer/EditionChecks.h"
#include "customer/QBMessengerUtil.h"
#include "feed/AddNewFeedDlg.h"
#include "files/FileForwardDlg.h"
#include "login/OnPremiseCheck.h"
#include "main/MainHeaderLink.h"
#include "main/MainWindow.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QFileInfo>


namespace {

int showMessageBox(QWidget* parent, const QString& title, const QString& text,
                   QMessageBox::StandardButtons buttons, const QPixmap& icon)
{
    // A null pixmap selects the plain box. The other call takes a default button before the icon,
    // so NoButton fills that place.
    if (icon.isNull())
        return MsgBox::Information(parent, title, text, buttons);
    return MsgBox::InformationWithIcon(parent, title, text, buttons, QMessageBox::NoButton, icon);
}

QPixmap scaledEmoji(quint32 codePoint, const QSize& size)
{
    return PixPool::Instance()->EmojiPixmap(codePoint, size);
}

QPixmap rawEmoji(quint32 codePoint)
{
    return PixPool::Instance()->RawEmojiPixmap(codePoint);
}

bool noticesOnly()
{
    const AppConfig* config = AppConfig::instance();
    UserConfig* user = UserConfig::instance();
    // Both conditions must hold, and a missing configuration object counts as no. With customType
    // 4 and GetUseOnlyArimi() 1 the answer is true; with customType 3 it is false whatever the
    // user chose.
    return config && config->customType == 4 && user && user->GetUseOnlyArimi() != 0;
}

DebugDlg::Settings debugSettings()
{
    DebugDlg::Settings settings;
    settings.uiDebug = [] {
        GlobalConfig* global = GlobalConfig::instance();
        return global && global->GetDebug();
    };
    settings.setUiDebug = [](bool on) {
        if (GlobalConfig* global = GlobalConfig::instance())
            global->SetDebug(on);
    };
    // An empty optional means there are no user settings to ask, which the dialog can tell apart
    // from a setting that is off.
    settings.hideNoNotiGroups = []() -> std::optional<bool> {
        if (UserConfig* user = UserConfig::instance())
            return user->GetHideNoNotiGroupsOnNewsFeed();
        return std::nullopt;
    };
    settings.setHideNoNotiGroups = [](bool on) {
        if (UserConfig* user = UserConfig::instance())
            user->SetHideNoNotiGroupsOnNewsFeed(on);
    };
    settings.serverText = []() -> std::optional<QString> {
        const AppConfig* config = AppConfig::instance();
        if (!config)
            return std::nullopt;
        // One arg() call with five strings replaces the markers in a single pass, so a percent
        // sign inside a server address is not taken for a marker.
        return QStringLiteral("auth\t:\t%1\nedge\t:\t%2\nev\t:\t%3\nfile\t:\t%4\nimage\t:\t%5")
            .arg(config->AuthServer(), config->EdgeServer(), config->EventServer(), config->FileServer(),
                 config->ImagesServer());
    };
    settings.settingsFolder = [] {
        GlobalConfig* global = GlobalConfig::instance();
        return global ? QFileInfo(global->fileName()).absolutePath() : QString();
    };
    return settings;
}

// A file forwarded to a group feed: a new post of that group, offered the
// team's groups, with the files copied in once the editor has them.
QWidget* openFeedEditorWithFiles(qint64 team, qint64 group, const QVector<file_info>& files)
{
    AddNewFeedDlg* editor = MainWindow::NewPostEditor(team, group);
    editor->AttachStorageFiles(files);
    return editor;
}

} // namespace

// Runs during static initialisation, before any QApplication exists. A hook added here must only
// be registered; work that needs widgets or configuration belongs inside the hooked function.
void InstallLayerHooks()
{
    MainHeaderLink::InstallForProgram();
    SetMessageBox(&showMessageBox);
    SetEmojiPictures({ &scaledEmoji, &rawEmoji });
    DebugDlg::SetSettings(debugSettings());
    SetEditionUrlLauncher(&QBMessengerUtil::OpenUrlInIeMode);
    ResponseEventThread::SetNoticesOnlyCheck(&noticesOnly);
    FileForwardDlg::SetFeedEditorOpener(&openFeedEditorWithFiles);
    Application::SetEditionChecks({ &CheckOnPremiseServers, [] { return ConfirmUsageAgreement(nullptr); } });
}

// The build asks every program of the layers for this symbol (zentro_core,
// zentro_shared), so this file is linked and its hooks are set at load time
// even where nothing else refers to main/.
extern "C" {
// A const at namespace scope is local to its file by default; this extern declaration makes the
// symbol visible to the linker.
extern const bool zentro_layer_hooks;
// The comma operator runs the installation for its effect, then yields true as the value.
const bool zentro_layer_hooks = (InstallLayerHooks(), true);
}

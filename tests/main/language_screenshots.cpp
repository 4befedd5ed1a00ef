// Takes the pictures of the main windows in one language for
// docs/screenshots, as the program shows them: the English catalogue, and
// for another language its own on top of it. The demo account signed in
// against the demo service in-process, grabbed offscreen.
//   language_screenshots OUTPUT_FOLDER [LANGUAGE]
// LANGUAGE is "en" (the default, the names as they are), "en-" (English,
// the names with "en-" in front) or a catalogue's code such as "ko" or
// "zh_TW" (the names get the code in front).

#include "MainWindowsKit.h"
#include "WindowWalk.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "chat/RoomMenuWidget.h"
#include "image/DpiScale.h"
#include "notify/NotificationCenter.h"
#include "notify/NotifyDlg.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <utility>

using namespace screenshots;
using namespace mainwindows;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QDir out;
    if (!outputFolder(argc, argv, "language_screenshots OUTPUT_FOLDER [LANGUAGE]", &out))
        return 2;
    QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    QTranslator english;
    installEnglish(&english);
    // Qt's own catalogue beneath the program's, as the program installs them.
    if (language != QLatin1String("en") && language != QLatin1String("en-")
        && !Application::InstallTranslators(QString(language).replace('_', '-')))
        return 2;
    // "en" alone keeps the names the English pictures had; "en-" puts the
    // code in front of them too, as for every other language.
    const bool bare = language == QLatin1String("en");
    if (language == QLatin1String("en-"))
        language = QStringLiteral("en");
    const QString prefix = bare ? QString() : language + QLatin1Char('-');
    const auto path = [&](const char* name) { return out.filePath(prefix + QLatin1String(name) + ".png"); };
    SetDpiScaleFactor(1.0f);
    DemoSetup setup;
    if (!setup.start())
        return 1;
    // The language the pictures show is the one the settings page offers as chosen.
    GlobalConfig::instance()->SetLanguage(QString(language).replace('_', '-'));
    int failures = 0;
    failures += !save(LoginDlg::instance(), path("login-window"));
    failures += !signedIn();
    MainWindow* window = MainWindow::instance();
    window->resize(DpiScaled(1200), DpiScaled(650));
    QTest::qWait(500);
    failures += !saveTogether({ window }, path("main-window-session"));
    QMenu* menu = openHeaderMenu();
    failures += !menu || !saveTogether({ window, menu }, path("header-menu-100"));
    if (menu)
        menu->hide();

    ChattingDlg* chat = openChat();
    failures += !chat || !save(chat, path("chat-window"));
    if (chat) {
        chat->OnMenuButtonClicked();
        failures += !waitFor([&] { return chat->RoomMenu() && chat->RoomMenu()->isVisible(); });
        if (chat->RoomMenu())
            failures += !saveTogether({ chat, chat->RoomMenu() }, path("chat-room-menu"));
        chat->close();
    }

    // Two toasts with sentences that wrap: a tag and a schedule reminder.
    for (const auto& toast :
         { std::make_pair("tag-post", "feed"), std::make_pair("schedule-remind", "schedule-remind") }) {
        const QString kind = QString::fromLatin1(toast.second);
        const auto shown = [&] {
            int n = 0;
            for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts())
                n += t.kind == kind ? 1 : 0;
            return n;
        };
        const int before = shown();
        setup.demo->colleague().act(QString::fromLatin1(toast.first));
        if (!waitFor([&] { return shown() > before && NotificationCenter::instance()->LastToast(); })) {
            ++failures;
            continue;
        }
        QTest::qWait(1200); // the slide-in
        failures
            += !save(NotificationCenter::instance()->LastToast(),
                     out.filePath(prefix + QStringLiteral("toast-%1.png").arg(QLatin1String(toast.first))));
    }

    if (MainConfigDlg* settings = openSettings()) {
        const char* const names[]
            = { "prefs-general", "prefs-notifications", "prefs-messages", "prefs-file" };
        int page = 0;
        for (QAbstractButton* tab : settingsTabs(settings)) {
            if (page >= 4)
                break;
            tab->click();
            failures += !save(settings, path(names[page++]));
        }
        settings->close();
    } else {
        ++failures;
    }

    NoteBoxDlg* notes = openNoteBox();
    failures += !notes || !save(notes, path("note-box"));
    ScheduleDlg* calendar = openCalendarWeek();
    failures += !calendar || !save(calendar, path("schedule-week"));
    VoteBoxDlg* votes = openVoteBox();
    failures += !votes || !save(votes, path("vote-box"));
    TodoBox* todos = openTodoBox();
    failures += !todos || !save(todos, path("todo-box"));
    StorageFileView* files = openFileBox();
    failures += !files || !save(files, path("storage-list"));

    // The windows a user opens from these, by the walk of the texts tests;
    // the steps without a name open what the named ones need.
    const QList<std::pair<const char*, const char*>> walked
        = { { "notification centre", "notification-centre" },
            { "a note", "note-window" },
            { "a post", "post-window" },
            { "schedule, the week", nullptr },
            { "schedule editor", "schedule-editor" },
            { "to-do box", nullptr },
            { "to-do editor", "todo-editor" },
            { "vote editor", "vote-editor" },
            { "transfer window, receiving", "transfer-receiving" },
            { "transfer window, sending", "transfer-sending" } };
    QTemporaryDir scratch;
    const QList<windowwalk::Step> steps = windowwalk::walkSteps(&setup, &scratch);
    for (const auto& [stepName, picture] : walked) {
        for (const windowwalk::Step& step : steps) {
            if (step.name != QLatin1String(stepName))
                continue;
            const windowwalk::Shown shown = step.open();
            if (shown.windows.isEmpty())
                ++failures;
            else if (picture)
                failures += !save(shown.windows.first(), path(picture));
        }
    }

    window->StartLogOut(MainWindow::LogoutUser);
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}

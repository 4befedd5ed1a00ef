// Takes the pictures of the program's windows under a desktop palette, for
// docs/screenshots and to compare a window's look before and after a change:
// the demo account signed in against the demo service in-process, each
// window opened as a user opens it and grabbed offscreen.
//   palette_screenshots OUTPUT_FOLDER [dark|light]
// "dark" (the default) is a dark desktop's palette, light text on dark
// grounds; "light" keeps the toolkit's own. The caret does not blink, so two
// runs give the same pixels.

#include "DarkPalette.h"
#include "MainWindowsKit.h"
#include "chat/QuickChatWidget.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomMenuWidget.h"
#include "common/StyleSheets.h"
#include "feed/FGConfigDlg.h"
#include "feed/GroupFeedWidget.h"
#include "feed/PublicGroupDlg.h"
#include "image/DpiScale.h"
#include "image/ImageViewer.h"
#include "main/ChangeViewWidget.h"
#include "main/CoachMarkWidget.h"
#include "note/NewNoteWidget.h"
#include "note/NoteWidget.h"
#include "people/ProfileDlg.h"
#include "pickers/AddUserDlg.h"
#include "pickers/FeedGroupUserDlg.h"
#include "pickers/JoinOtherDlg.h"
#include "pickers/UserPickerDlg.h"
#include "pickers/UserSelectList.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "storage/MyCloudDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/TodoWidget.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/ContextEdit.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/TabCountButton.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <memory>

using namespace screenshots;
using namespace mainwindows;

namespace {

// The feed group whose pane, settings and member list are pictured near the end of the run. It is
// looked up under kTeam, so the demo store has to hold a group with this number and a name: the
// wait before the group-feed picture ends early only when the name has arrived.
constexpr qint64 kDesktopGroup = 700;

// At file scope because the helpers below build their paths from it. main() fills it through
// outputFolder() before the first picture is taken.
QDir out;
// A tally rather than an early exit, so one missing window does not cost the pictures after it.
// main() turns any count above zero into exit code 1.
int failures = 0;

// The tool tips of the window's widgets: the names of those whose text does
// not stand out from the tip's ground are printed, and the first such tip is
// saved.
void checkToolTips(QWidget* window, const char* name)
{
    // The picture's file name comes from the window's name alone, so a second unreadable tip of
    // the same window would overwrite the first. All of them are still printed.
    bool saved = false;
    forEachToolTip(window, [&](QWidget* widget, const QImage& picture) {
        // The ground colour is sampled three pixels in from the corner, and the same three pixels
        // are trimmed from each side before counting, so the tip's edge is taken neither for
        // ground nor for text.
        const QColor ground(picture.pixel(3, 3));
        // A tip passes with at least 10 pixels that differ enough from its ground: 10 pass, 9 are
        // reported. The 60 is the threshold handed to contrastingPixels().
        if (testkit::contrastingPixels(picture, picture.rect().adjusted(3, 3, -3, -3), ground, 60) >= 10)
            return;
        // Reported on the console and not added to failures, so an unreadable tip does not change
        // the exit code.
        std::printf("UNREADABLE TIP %s: %s (%s)\n", name, qPrintable(widget->objectName()),
                    widget->metaObject()->className());
        if (!saved) {
            saved = true;
            picture.save(out.filePath(QLatin1String(name) + QStringLiteral("-tip.png")));
        }
    });
}

// Takes one window's picture: waits, checks its tool tips, then grabs it into name.png. For
// "login-window" that is login-window.png, plus login-window-tip.png if a tip fails the check. A
// null widget is printed and counted as a failure, so callers may pass the result of a lookup
// unchecked.
bool shot(QWidget* widget, const char* name)
{
    if (!widget) {
        std::printf("FAILED %s (no window)\n", name);
        ++failures;
        return false;
    }
    // Turns the event loop as well as waiting, so layouts, repaints and replies still under way
    // reach the window before it is grabbed.
    QTest::qWait(400);
    checkToolTips(widget, name);
    const QString path = out.filePath(QLatin1String(name) + QStringLiteral(".png"));
    // Converting to RGB32 drops the alpha channel, so translucent parts of a window do not end up
    // as transparent pixels in the file.
    const bool ok = widget->grab().toImage().convertToFormat(QImage::Format_RGB32).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    failures += !ok;
    return ok;
}

// Puts several windows into one picture, for example a chat and its open menu. Unlike shot() it
// checks no tool tips and does not test for null, so the caller makes sure that each window
// exists.
bool shotTogether(const QList<QWidget*>& windows, const char* name)
{
    QTest::qWait(400);
    const bool ok = saveTogether(windows, out.filePath(QLatin1String(name) + QStringLiteral(".png")));
    failures += !ok;
    return ok;
}

// The modal window the trigger opens, grabbed and closed.
void shotModal(const std::function<void()>& trigger, const char* name)
{
    // Shared by the timer's handler and the code after trigger(). Both capture locals by
    // reference, which holds because the timer is itself a local and stops firing when this
    // function returns.
    bool grabbed = false;
    QTimer watch;
    // The picture is taken from a timer because trigger() may sit in the modal window's own event
    // loop until that window closes. The timer still fires inside that nested loop.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Guarded: the window may go while the event loop turns.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        // No modal window yet, so the next tick 50 ms later tries again.
        if (!modal || grabbed)
            return;
        // Set, and the timer stopped, before the wait below turns the event loop. Otherwise
        // further ticks during those 1500 ms could enter this handler again and grab the same
        // window twice.
        grabbed = true;
        watch.stop();
        QTest::qWait(1500);
        // The QPointer turns null if the window was destroyed during the wait. grabbed stays true,
        // so the check at the end of the function does not count the same failure again.
        if (!modal) {
            std::printf("FAILED %s (the modal window went)\n", name);
            ++failures;
            return;
        }
        shot(modal, name);
        // reject() ends a dialog's exec(), which lets a blocked trigger() return. A modal widget
        // that is not a QDialog has no such call and is closed instead.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    // Has to run before trigger(): if that call blocks, nothing after it is reached until the
    // window is gone.
    watch.start(50);
    trigger();
    // For a trigger that returns at once and leaves its window open: the event loop turns here for
    // up to five seconds so that the timer can find it. Skipped when the handler has already run.
    if (!grabbed)
        waitFor([&] { return grabbed; }, 5000);
    if (!grabbed) {
        std::printf("FAILED %s (no modal window)\n", name);
        ++failures;
    }
}

// Waits for a visible top-level window of the given type and returns it, or null if none shows
// before waitFor() gives up. If several match, the last one in Qt's list wins, so callers close or
// hide each window before asking for another of its type. On null they leave the picture out.
template<class Window> Window* newest()
{
    // A QPointer, since both waits below turn the event loop and the window may be deleted
    // meanwhile. The returned pointer is then null instead of dangling.
    QPointer<Window> found;
    waitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
                found = window;
        }
        return found != nullptr;
    });
    // Extra time for the window's contents to arrive, spent only if there is a window.
    if (found)
        QTest::qWait(800);
    return found.data();
}

// A viewer of one picture with nothing behind it, its tool bar showing.
class PictureViewer : public ImageViewer
{
public:
    // Gives the viewer a made-up file record and a plain picture painted in memory, so this class
    // needs no file on disk and the picture comes out the same in each run.
    PictureViewer()
    {
        file_info file;
        file.id = QStringLiteral("img-1");
        file.type = 2;
        file.owner = kMina;
        file.name = QStringLiteral("harbour.png");
        file.size = 2048;
        file.created = 1709631000;
        QImage image(800, 500, QImage::Format_RGB32);
        // A new QImage starts with undefined pixels, so the fill has to cover it before it is
        // used.
        image.fill(QColor(90, 140, 190));
        SetImage(file, QPixmap::fromImage(image));
    }

protected:
    // These four overrides do nothing on purpose: with a single picture there is no other one to
    // move to and no file to open.
    void UpdateView() override { }
    void OpenCurrentFile() override { }
    void OnNextClicked() override { }
    void OnPrevClicked() override { }
};

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before QApplication, whose constructor picks the platform plugin from this
    // variable.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Registers the compiled-in resources by hand, which Qt requires when they are linked in from
    // a static library.
    Q_INIT_RESOURCE(zentro);
    // Exit code 2 means the arguments were unusable; 1 is kept for a service that did not start or
    // for failed pictures.
    if (!outputFolder(argc, argv, "palette_screenshots OUTPUT_FOLDER [dark|light]", &out))
        return 2;
    // Only the exact word "light" turns the dark palette off; "Light" or a misspelling still gives
    // the dark one. The count is tested first, so argv[2] is not read when it is missing.
    const bool dark = argc < 3 || QLatin1String(argv[2]) != QLatin1String("light");
    // Held in main's scope so that the palette object, when there is one, outlives all the windows
    // pictured below.
    std::unique_ptr<testkit::DarkPalette> palette;
    if (dark)
        palette = std::make_unique<testkit::DarkPalette>();
    // As the program's start gives tool tips the skin's tip.
    SetSkinToolTipPalette();
    QApplication::setCursorFlashTime(0);
    // Qt does not take ownership of an installed translator, so it lives here until main returns.
    QTranslator english;
    installEnglish(&english);
    // Fixed before the first window is built, so sizes do not depend on the scale of the machine
    // that runs this.
    SetDpiScaleFactor(1.0f);
    DemoSetup setup;
    if (!setup.start())
        return 1;

    // Taken before signedIn(), while the session has not started.
    shot(LoginDlg::instance(), "login-window");
    failures += !signedIn();
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    window->resize(1200, 650);
    QTest::qWait(800);
    // The coach mark would otherwise appear in the main window pictures that follow.
    if (QWidget* mark = head->GetCoachMarkWidget())
        mark->close();
    shot(window, "main-window");
    head->ShowGroupListPane();
    shot(window, "main-window-groups");
    QTest::mouseClick(head->GetChangeViewWidget()->viewButton2_, Qt::LeftButton);
    shot(window, "main-window-rooms");

    QToolTip::showText(window->mapToGlobal(QPoint(200, 200)), QStringLiteral("Mina Park (Design)"), window);
    if (waitFor([] { return testkit::shownToolTip() != nullptr; }))
        shot(testkit::shownToolTip(), "tool-tip");
    // Hidden at once, because Qt would leave the tip up for a while and it could still be there in
    // the next steps.
    QToolTip::hideText();

    if (ChattingDlg* chat = openChat()) {
        shot(chat, "chat-window");
        // No Return key follows, so the text is still in the input field when the picture is
        // taken.
        QTest::keyClicks(chat->InputEdit(), QStringLiteral("See you at ten"));
        shot(chat, "chat-window-typing");
        chat->OnMenuButtonClicked();
        // The menu may appear some time after the click. The pointer is tested again afterwards
        // because the wait can also end without one.
        waitFor([&] { return chat->RoomMenu() && chat->RoomMenu()->isVisible(); });
        if (chat->RoomMenu())
            shotTogether({ chat, chat->RoomMenu() }, "chat-room-menu");
        chat->close();
    } else {
        ++failures;
    }

    head->OnQuickChattAction();
    // Passed on without a test because shot() counts a null window as a failure; the block below
    // then skips the steps that need it.
    shot(QuickChatWidget::existingInstance(), "quick-chat");
    if (QuickChatWidget* quick = QuickChatWidget::existingInstance()) {
        QTest::keyClicks(quick->InputEdit(), QStringLiteral("mi"));
        shot(quick, "quick-chat-typing");
        // Return sends off the "mi" typed above, and the wait leaves time for the results before
        // the third picture.
        QTest::keyClick(quick->InputEdit(), Qt::Key_Return);
        QTest::qWait(1500);
        shot(quick, "quick-chat-search");
        quick->hide();
    }

    if (MainConfigDlg* settings = openSettings()) {
        // Switched on by the variable merely being set, even to nothing. It prints the text colour
        // of the window and of each label, to trace a label that does not follow the palette.
        if (qEnvironmentVariableIsSet("DEBUG_PALETTE")) {
            std::printf("settings %s\n", qPrintable(settings->palette().color(QPalette::WindowText).name()));
            for (QLabel* l : settings->findChildren<QLabel*>())
                std::printf("  %s %s %s\n", qPrintable(l->objectName()), qPrintable(l->text()),
                            qPrintable(l->palette().color(QPalette::WindowText).name()));
        }
        int page = 0;
        for (QAbstractButton* tab : settingsTabs(settings)) {
            tab->click();
            // Numbered from 0 in tab order, so the first tab gives settings-0.png. The array is a
            // named local because shot() receives a pointer into it.
            const QByteArray name = "settings-" + QByteArray::number(page++);
            shot(settings, name.constData());
        }
        settings->close();
    } else {
        ++failures;
    }

    if (NoteBoxDlg* notes = openNoteBox()) {
        shot(notes, "note-box");
        head->ShowNote(1);
        if (NoteWidget* note = newest<NoteWidget>()) {
            shot(note, "note-viewer");
            note->close();
        }
        head->ShowNewNote(kTeam, { kMina }, {}, {}, 0, nullptr);
        if (NewNoteWidget* composer = newest<NewNoteWidget>()) {
            shot(composer, "note-composer");
            composer->hide();
        }
        notes->close();
    }

    if (ScheduleDlg* calendar = openCalendarWeek()) {
        shot(calendar, "schedule-week");
        head->ShowScheduleDetail(kTeam, 7001, QDate());
        if (ScheduleDetailDlg* detail = newest<ScheduleDetailDlg>()) {
            shot(detail, "schedule-detail");
            detail->close();
        }
        calendar->close();
    }
    {
        auto* editor = new NewScheduleDlg(kTeam);
        editor->show();
        failures += !QTest::qWaitForWindowExposed(editor);
        shot(editor, "schedule-editor");
        editor->hide();
        // The editor is deleted in a later turn of the event loop, after events already queued for
        // it.
        editor->deleteLater();
    }

    if (TodoBox* todos = openTodoBox()) {
        shot(todos, "todo-box");
        head->ShowTodo(kTeam, 8001);
        if (TodoWidget* todo = newest<TodoWidget>()) {
            shot(todo, "todo-detail");
            todo->close();
        }
        todos->close();
    }
    {
        auto* editor = new AddNewTodoDlg(kTeam);
        editor->show();
        failures += !QTest::qWaitForWindowExposed(editor);
        shot(editor, "todo-editor");
        editor->hide();
        editor->deleteLater();
    }

    if (VoteBoxDlg* votes = openVoteBox()) {
        shot(votes, "vote-box");
        vote_info vote;
        // Just the vote's number and its team are filled in; the rest of the record keeps its
        // defaults.
        vote.voteSeq = 2;
        vote.team = kTeam;
        head->ShowVote(vote);
        if (VoteWidget* one = newest<VoteWidget>()) {
            shot(one, "vote-window");
            one->close();
        }
        votes->close();
    }
    {
        auto* editor = new NewVoteDlg(kTeam);
        editor->show();
        failures += !QTest::qWaitForWindowExposed(editor);
        shot(editor, "vote-editor");
        editor->CloseSilently();
        editor->deleteLater();
    }

    if (StorageFileView* files = openFileBox()) {
        shot(files, "storage-window");
        files->close();
    }
    {
        MyCloudDlg picker(kTeam);
        picker.show();
        failures += !QTest::qWaitForWindowExposed(&picker);
        // Without this wait the picture could show the picker while it is still loading.
        waitFor([&] { return !picker.IsLoading(); });
        shot(&picker, "drive-picker");
    }

    head->ShowProfile(nullptr, kTeam, kMina, 0);
    if (ProfileDlg* profile = newest<ProfileDlg>()) {
        shot(profile, "profile");
        profile->close();
    }

    {
        UserPickerDlg picker;
        // Printed here and again after show(), because showing a widget polishes it and that is
        // when style and palette changes may be applied. Comparing the two lines tells whether the
        // list's base colour was set before or during the show.
        if (qEnvironmentVariableIsSet("DEBUG_PALETTE"))
            std::printf("before show: base %s resolve %x\n",
                        qPrintable(picker.Candidates()->palette().color(QPalette::Base).name()),
                        picker.Candidates()->palette().resolve());
        picker.show();
        failures += !QTest::qWaitForWindowExposed(&picker);
        if (qEnvironmentVariableIsSet("DEBUG_PALETTE"))
            std::printf("after show: base %s resolve %x viewport %s\n",
                        qPrintable(picker.Candidates()->palette().color(QPalette::Base).name()),
                        picker.Candidates()->palette().resolve(),
                        qPrintable(picker.Candidates()->viewport()->palette().color(QPalette::Base).name()));
        shot(&picker, "people-picker");
    }
    {
        AddUserDlg picker;
        picker.show();
        failures += !QTest::qWaitForWindowExposed(&picker);
        shot(&picker, "people-add");
    }
    // The window is opened inside this static call and no pointer to it is available here, so
    // shotModal() finds it as the active modal window.
    shotModal([] { JoinOtherDlg::PickUsers(kTeam, nullptr, QStringLiteral("Invite"), false); },
              "people-join");

    head->ShowGroupFeed(kTeam, kDesktopGroup);
    GroupFeedWidget* pane = nullptr;
    // The pane can exist before its group record has arrived, so the wait asks for a non-empty
    // group name as well.
    waitFor([&] {
        pane = head->GetGroupFeedWidget();
        return pane && !pane->GroupRecord().groupname.isEmpty();
    });
    if (pane) {
        shot(window, "group-feed");
        pane->OnConfigButtonClicked();
        FGConfigDlg* config = nullptr;
        waitFor([&] {
            // Read again on each poll, since the settings window may not exist yet; qobject_cast
            // gives null for a null pointer.
            config = qobject_cast<FGConfigDlg*>(pane->ConfigDlg());
            return config && config->isVisible();
        });
        if (config) {
            int page = 0;
            for (FGConfigTabButton* tab : config->Tabs()) {
                QTest::mouseClick(tab, Qt::LeftButton);
                // Together with the 400 ms in shot(), each page gets 1600 ms to load and lay
                // itself out.
                QTest::qWait(1200);
                const QByteArray name = "group-settings-" + QByteArray::number(page++);
                shot(config, name.constData());
            }
            config->close();
        }
        head->ShowFeedGroupUserDlg(pane->GroupRecord());
        if (FeedGroupUserDlg* members = newest<FeedGroupUserDlg>()) {
            shot(members, "group-members");
            members->close();
        }
    } else {
        ++failures;
    }
    head->ShowPublicGroupDlg(kTeam);
    if (PublicGroupDlg* groups = newest<PublicGroupDlg>()) {
        shot(groups, "group-directory");
        groups->close();
    }

    {
        PictureViewer viewer;
        viewer.resize(900, 600);
        viewer.show();
        failures += !QTest::qWaitForWindowExposed(&viewer);
        viewer.OnButtonCheckShowAlways();
        viewer.ToolBar()->show();
        shot(&viewer, "image-viewer");
    }

    // The log-out is given time to finish while the demo service still runs: setup is a local of
    // main and goes only when main returns.
    window->StartLogOut(MainWindow::LogoutUser);
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    // Deleted by hand while QApplication still exists, because a widget must not outlive it. A
    // null pointer here would do no harm.
    delete MainWindow::existingInstance();
    // The count itself is not returned: many systems keep only the low eight bits of an exit code,
    // so 256 failures would read as 0.
    return failures ? 1 : 0;
}

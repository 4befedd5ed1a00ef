/*
 * Builds a list of named steps that open the program's windows one after another, and turns what a
 * step opened into plain strings. walkSteps only makes closures; running one returns a Shown,
 * whose windows allTexts renders on a PaintedTexts device and searches for widget texts.
 * rewordedSources reads a translation file into sets such texts can be compared with. The steps
 * share the open windows, the client's settings objects and MsgBox's queue of answers and record
 * of shown boxes, so they have to run in list order. A step that cannot reach its window returns a
 * Shown without windows.
 */
#pragma once

// The walk of the texts tests: the program's windows against the demo
// service, each opened as a user opens it (through the header, a window's
// button, the colleague's act), and every text each one shows: painted, a
// widget's own, and those of the message boxes it put up on the way.

#include "MainWindowsKit.h"
#include "PaintedTexts.h"
#include "TestReply.h"
#include "TestService.h"
#include "app/UserConfig.h"
#include "app/VorUpdater.h"
#include "backup/BackupFeedDlg.h"
#include "backup/BackupRoomDlg.h"
#include "chat/RoomMenuWidget.h"
#include "demo/DemoPeer.h"
#include "demo/DemoRelayRoutes.h"
#include "feed/FGConfigDlg.h"
#include "feed/FeedDetailView.h"
#include "feed/GroupFeedWidget.h"
#include "note/NewNoteWidget.h"
#include "note/NoteWidget.h"
#include "notify/ArimiListWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/NotifyWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleInformWidget.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionWidget.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/TodoInformWidget.h"
#include "todo/TodoWidget.h"
#include "vote/NewVoteDlg.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/MsgBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace windowwalk {

// The shown top-level window of the class, if there is one now.
template<class Window> Window* openWindow()
{
    // Looks once and does not turn the event loop, unlike shownWindow, which waits for the window
    // to come. The steps use it to tidy up after an earlier step or to go on with a window that
    // must be open already. With several visible windows of the class, the first in Qt's list
    // wins.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// What one step of the walk shows: its windows, and the texts of the boxes
// it asked on the way (answered as a user would).
struct Shown
{
    // Plain pointers, not owned. Read the texts before the next step runs, since that step may
    // close or delete these windows.
    QList<QWidget*> windows;
    // The steps of walkSteps leave this empty; what their boxes said stays in MsgBox's record
    // until takeBoxTexts collects it.
    QStringList boxTexts;
};

using Opener = std::function<Shown()>;

struct Step
{
    QString name;
    // Does its work only when called, and may turn the event loop for as long as its waits last.
    Opener open;
};

// Every text the windows show: painted (as items, or as runs of items that
// go on one another), and in the widgets' own texts.
enum class Painted { Items, Runs };

// Gathers painted texts and the widgets' own side by side, because painting alone misses what is
// not on screen just now, such as tool tips. The same text can come back several times; nothing
// here removes duplicates.
inline QStringList shownTexts(const QList<QWidget*>& windows, Painted painted = Painted::Items)
{
    QStringList texts;
    for (QWidget* window : windows) {
        // A new device for each window, of the window's size, so no run of text is joined across
        // two windows.
        PaintedTexts device(window->size());
        window->render(&device);
        texts << (painted == Painted::Items ? device.texts : device.runs) << window->windowTitle();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Asks whether the widget would show if the window did. A page handed over as a window
            // therefore still gives its children's texts when it is itself hidden by the time it
            // is read.
            if (!widget->isVisibleTo(window))
                continue;
            texts << widget->toolTip();
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            // A button's own text keeps the & that marks its shortcut letter, which the painted
            // text lacks, so the two can differ.
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            // A placeholder is painted only while the field is empty, so it is asked for here
            // whatever the field holds.
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                texts << edit->placeholderText();
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    texts << tabs->tabText(i);
            }
            // A drop-down's every choice, not only the one it shows.
            if (auto* box = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < box->count(); ++i)
                    texts << box->itemText(i);
            }
        }
        // A menu's entries are actions, not child widgets, so the search above does not reach
        // them. An action without a tool tip of its own answers with one made from its text.
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            for (const QAction* action : menu->actions())
                texts << action->text() << action->toolTip();
        }
    }
    // Widgets without a tool tip, title or text gave empty strings; a null QString equals an empty
    // one, so this drops both kinds.
    texts.removeAll(QString());
    return texts;
}

inline QStringList allTexts(const Shown& shown, Painted painted = Painted::Items)
{
    return shownTexts(shown.windows, painted) + shown.boxTexts;
}

// The English catalogue's sources that it words otherwise, and its keys:
// the sources that look like identifiers (no blank, a capital inside or an
// underscore) that it words otherwise or not at all (the key would show). A source that is also what another
// row shows in English (its translation, or its source where it has none yet) is left out: it may show
// rightly.
struct Reworded
{
    // Trimmed, and without any source that is also an English text; see the subtraction at the end
    // of rewordedSources.
    QSet<QString> sources;
    QSet<QString> keys;
    // What the English catalogue shows for any source.
    QSet<QString> english;
};

// Walks the file once and sorts each row into the sets. It writes to error only on failure, so the
// caller passes in an empty string and checks it afterwards: the sets come back either way.
inline Reworded rewordedSources(const QString& englishTs, QString* error)
{
    QFile file(englishTs);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(" cannot be read");
        return {};
    }
    // Matches a whole text without blanks that has a small letter right before a capital, or an
    // underscore between two letters: "groupName" and "file_name" match, "Save", "URL" and "Save
    // as" do not.
    const QRegularExpression keyLike(QStringLiteral("^\\S*([a-z][A-Z]|[A-Za-z]_[A-Za-z])\\S*$"));
    Reworded reworded;
    QSet<QString> english;
    // Kept from one element to the next: a row's source comes before its translation, so at a
    // translation this holds the source it belongs to.
    QString source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before the text, because readElementText moves the reader on to the end tag,
            // where there are no attributes. A vanished row belongs to a source no longer in the
            // code, so it counts neither as English text nor as reworded.
            const bool vanished = xml.attributes().value(QLatin1String("type")) == QLatin1String("vanished");
            // A row with plural forms holds them as child elements, which readElementText would by
            // default report as an error.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (vanished)
                continue;
            // A row without a translation yet shows its source.
            english.insert((text.isEmpty() ? source : text).trimmed());
            // Worded the same, so there is nothing to tell apart. A source "Room" translated as
            // "Chat room" goes on to sources; a source "groupName" with no translation goes on to
            // keys only.
            if (text == source)
                continue;
            // A key without a translation shows as it is.
            if (keyLike.match(source).hasMatch())
                reworded.keys.insert(source);
            if (!text.isEmpty())
                reworded.sources.insert(source.trimmed());
        }
    }
    // An error also ends the loop above, so the sets then hold just the rows read before it.
    if (xml.hasError())
        *error = xml.errorString();
    // If one row turns "Room" into "Chat room" and another shows "Room" as it is, "Room" is
    // rightly on screen and leaves sources. The keys are not reduced this way: a key without a
    // translation is its own entry in english and would drop out.
    reworded.sources -= english;
    reworded.sources.remove(QString());
    reworded.english = english;
    return reworded;
}

// The boxes shown since the last call, as texts: title, words, buttons
// and check box.
inline QStringList takeBoxTexts()
{
    // Reading and clearing go together, so each box is reported once. Called after every step, it
    // gives the boxes of that step alone.
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.title << box.text << box.buttonTexts << box.checkBoxText;
    MsgBox::ClearShownBoxes();
    texts.removeAll(QString());
    return texts;
}

// Leaves out null windows, so a step can pass on whatever it found: one window that never came
// gives an empty list, not a null entry that shownTexts would follow.
inline Shown windowsShown(const QList<QWidget*>& windows)
{
    Shown shown;
    for (QWidget* window : windows) {
        if (window)
            shown.windows << window;
    }
    return shown;
}

// The room of the demo account's group feed "Desktop client", the team
// group every demo user is in; a post of it with replies; the note of the
// demo account's inbox (from Mina Park, who is in the team cache).
constexpr qint64 kDesktopGroup = 700;
// The post opened by the step "a post" and backed up by the last step.
constexpr qint64 kPost = 9002;
constexpr qint64 kNote = 1;
// A to-do of the demo account's, ongoing.
constexpr qint64 kTodo = 8001;

// The walk's steps in the order a user meets them: the login window first.
// A step finds the windows the steps before it opened where it needs them
// (the chat window of Mina Park, the calendar, the to-do box). The folders
// the transfers and backups write into live as long as `scratch`; the
// setup and the folder outlive the steps. Making the steps opens nothing.
inline QList<Step> walkSteps(screenshots::DemoSetup* setup, const QTemporaryDir* scratch)
{
    using namespace mainwindows;
    // Also takes a QPointer, which turns into null once its window is deleted and so ends as an
    // empty Shown.
    const auto shownOne = [](QWidget* window) { return windowsShown({ window }); };
    QList<Step> steps;
    // Taken as it stands, with no wait and no sign-in. The steps after it call signedIn(), which
    // signs in the first time and returns at once while the account stays signed in.
    steps << Step { QStringLiteral("login"), [=] { return shownOne(LoginDlg::instance()); } };
    steps << Step { QStringLiteral("main window with header and panes"), [=] {
                       if (!signedIn())
                           return Shown();
                       // A fixed size, so that the room the panes have for their texts does not
                       // depend on the size the window came up with.
                       MainWindow::instance()->resize(1200, 650);
                       testkit::waitClientQuiet();
                       return shownOne(MainWindow::instance());
                   } };
    steps << Step { QStringLiteral("header menu"),
                    [=] { return signedIn() ? shownOne(openHeaderMenu()) : Shown(); } };
    steps << Step { QStringLiteral("chat window"), [=] {
                       // The tidying up is done at the start of the next step and not at the end
                       // of the step that opened the window, because the caller still has to read
                       // that window's texts in between. Most steps below begin this way.
                       if (QMenu* menu = HeadWidget::instance()->MainMenu())
                           menu->hide();
                       return signedIn() ? shownOne(openChat()) : Shown();
                   } };
    steps << Step { QStringLiteral("settings, every page"), [=] {
                       QPointer<MainConfigDlg> settings = signedIn() ? openSettings() : nullptr;
                       if (!settings)
                           return Shown();
                       // Each page as it shows, through its tab button; guarded, as the
                       // event loop turns between them.
                       QList<QPointer<QAbstractButton>> tabs;
                       for (QAbstractButton* tab : settingsTabs(settings))
                           tabs << tab;
                       // The dialog itself comes first, for the texts around its pages. The texts
                       // are read after the whole step, so it is rendered with the last tab
                       // chosen.
                       QList<QWidget*> pages { settings };
                       for (const QPointer<QAbstractButton>& tab : qAsConst(tabs)) {
                           // Checked before the click and again after the wait, as either side of
                           // the event loop can lose the dialog or the tab. The step then gives up
                           // its whole list, so a partial set of pages is not taken for all of
                           // them.
                           if (!settings || !tab)
                               return Shown();
                           tab->click();
                           testkit::waitClientQuiet();
                           if (!settings || !tab)
                               return Shown();
                           pages << settings->Page(tab);
                       }
                       return windowsShown(pages);
                   } };
    steps << Step { QStringLiteral("note box"), [=] {
                       if (MainConfigDlg* settings = openWindow<MainConfigDlg>())
                           settings->close();
                       return signedIn() ? shownOne(openNoteBox()) : Shown();
                   } };
    steps << Step { QStringLiteral("a note"), [=] {
                       if (!signedIn())
                           return Shown();
                       HeadWidget::instance()->ShowNote(kNote);
                       return shownOne(shownWindow<NoteWidget>());
                   } };
    steps << Step { QStringLiteral("a reply to the note"), [=] {
                       // Goes on with the note window the step before left open; without it there
                       // is nothing to reply to.
                       QPointer<NoteWidget> note = signedIn() ? openWindow<NoteWidget>() : nullptr;
                       if (!note || !note->ReplyButton()->isVisible())
                           return Shown();
                       QTest::mouseClick(note->ReplyButton(), Qt::LeftButton);
                       return shownOne(shownWindow<NewNoteWidget>());
                   } };
    steps << Step { QStringLiteral("a post"), [=] {
                       // Gone unasked: closing it would ask whether to discard it.
                       if (NewNoteWidget* reply = openWindow<NewNoteWidget>())
                           reply->deleteLater();
                       if (NoteWidget* note = openWindow<NoteWidget>())
                           note->close();
                       if (!signedIn())
                           return Shown();
                       HeadWidget::instance()->ShowFeedDetail(kPost, 0, false);
                       // This window stays open for the rest of the walk: the step "post backup"
                       // looks it up again, so the steps between must not close it.
                       QPointer<FeedDetailView> post = shownWindow<FeedDetailView>();
                       // The wait also ends when the window is gone, which saves running to the
                       // time limit and keeps the condition from following a null pointer. The
                       // waits below are built the same way.
                       screenshots::waitFor([&] { return !post || post->IsLoaded(); });
                       testkit::waitClientQuiet();
                       return shownOne(post);
                   } };
    steps << Step { QStringLiteral("the feed notification list"), [=] {
                       if (!signedIn())
                           return Shown();
                       HeadWidget::instance()->OnNotifyAction();
                       // Asked of the main window and not searched for among the top-level
                       // windows, so the step does its own waiting for the list to show and its
                       // fetch to end.
                       QPointer<NotifyWidget> list = MainWindow::instance()->GetNotifyWidget();
                       screenshots::waitFor(
                           [&] { return !list || (list->isVisible() && !list->PendingFetch()); });
                       testkit::waitClientQuiet();
                       // The result of the wait is not used, so visibility is tested again here: a
                       // list that did not show in time gives no window.
                       return shownOne(list && list->isVisible() ? list.data() : nullptr);
                   } };
    steps << Step { QStringLiteral("notification centre"), [=] {
                       if (NotifyWidget* list = MainWindow::instance()->GetNotifyWidget())
                           list->hide();
                       if (!signedIn())
                           return Shown();
                       QPointer<ArimiWidget> centre = ArimiWidget::instance();
                       centre->ShowAt(0, 0);
                       // Waits for an entry as well as for the centre to be idle, so that its
                       // texts are not read from a list that is still empty.
                       screenshots::waitFor([&] {
                           return !centre
                               || (centre->isVisible() && centre->IsIdle()
                                   && centre->ListWidget()->count() > 0);
                       });
                       testkit::waitClientQuiet();
                       return shownOne(centre && centre->isVisible() ? centre.data() : nullptr);
                   } };
    steps << Step { QStringLiteral("schedule, the week"), [=] {
                       // May be null, in which case no centre was made and there is nothing to
                       // hide.
                       if (ArimiWidget* centre = ArimiWidget::existing())
                           centre->hide();
                       return signedIn() ? shownOne(openCalendarWeek()) : Shown();
                   } };
    steps << Step { QStringLiteral("schedule editor"), [=] {
                       QPointer<ScheduleDlg> calendar = signedIn() ? openWindow<ScheduleDlg>() : nullptr;
                       if (!calendar)
                           return Shown();
                       QTest::mouseClick(calendar->AddButton(), Qt::LeftButton);
                       return shownOne(shownWindow<NewScheduleDlg>());
                   } };
    steps << Step { QStringLiteral("schedule notifications"), [=] {
                       if (NewScheduleDlg* editor = openWindow<NewScheduleDlg>())
                           editor->hide();
                       QPointer<ScheduleDlg> calendar = signedIn() ? openWindow<ScheduleDlg>() : nullptr;
                       if (!calendar)
                           return Shown();
                       QTest::mouseClick(calendar->AlarmButton(), Qt::LeftButton);
                       QPointer<ScheduleInformWidget> panel = calendar->InformPanel();
                       screenshots::waitFor([&] { return !panel || panel->isVisible(); });
                       testkit::waitClientQuiet();
                       return shownOne(panel);
                   } };
    steps << Step { QStringLiteral("to-do box"), [=] {
                       // Closed only now, since the schedule editor and the schedule notifications
                       // were both opened from the calendar.
                       if (ScheduleDlg* calendar = openWindow<ScheduleDlg>())
                           calendar->close();
                       return signedIn() ? shownOne(openTodoBox()) : Shown();
                   } };
    steps << Step { QStringLiteral("a to-do"), [=] {
                       if (!signedIn())
                           return Shown();
                       HeadWidget::instance()->ShowTodo(kTeam, kTodo);
                       return shownOne(shownWindow<TodoWidget>());
                   } };
    steps << Step { QStringLiteral("to-do editor"), [=] {
                       if (TodoWidget* todo = openWindow<TodoWidget>())
                           todo->close();
                       QPointer<TodoBox> todos = signedIn() ? openWindow<TodoBox>() : nullptr;
                       // Found by object name, so renaming the button in the to-do box means
                       // changing the name here too; no match ends the step without windows.
                       auto* add = todos ? todos->findChild<QAbstractButton*>(QStringLiteral("addButton_"))
                                         : nullptr;
                       if (!add)
                           return Shown();
                       QTest::mouseClick(add, Qt::LeftButton);
                       return shownOne(shownWindow<AddNewTodoDlg>());
                   } };
    steps << Step { QStringLiteral("to-do notifications"), [=] {
                       if (AddNewTodoDlg* editor = openWindow<AddNewTodoDlg>())
                           editor->close();
                       // Needs the to-do box opened three steps earlier, which is why the steps
                       // between close only their own windows.
                       QPointer<TodoBox> todos = signedIn() ? openWindow<TodoBox>() : nullptr;
                       if (!todos)
                           return Shown();
                       QTest::mouseClick(todos->AlarmButton(), Qt::LeftButton);
                       QPointer<TodoInformWidget> panel = todos->InformPanel();
                       screenshots::waitFor([&] { return !panel || panel->isVisible(); });
                       testkit::waitClientQuiet();
                       return shownOne(panel);
                   } };
    steps << Step { QStringLiteral("vote editor"), [=] {
                       if (TodoBox* todos = openWindow<TodoBox>())
                           todos->close();
                       // Starts the chat with Mina Park again, so this works whether or not her
                       // chat window is still up from earlier.
                       QPointer<ChattingDlg> chat = signedIn() ? openChat() : nullptr;
                       if (!chat)
                           return Shown();
                       chat->OnVoteButtonClicked();
                       return shownOne(shownWindow<NewVoteDlg>());
                   } };
    steps << Step { QStringLiteral("group feed settings, every page"), [=] {
                       if (NewVoteDlg* editor = openWindow<NewVoteDlg>())
                           editor->CloseSilently();
                       if (!signedIn())
                           return Shown();
                       HeadWidget::instance()->ShowGroupFeed(kTeam, kDesktopGroup);
                       QPointer<GroupFeedWidget> pane;
                       // The pane is asked for anew at each poll, so the test is on the one the
                       // header has at that moment. A group name in its record tells that the
                       // group's data has come in.
                       screenshots::waitFor([&] {
                           pane = HeadWidget::instance()->GetGroupFeedWidget();
                           return pane && !pane->GroupRecord().groupname.isEmpty();
                       });
                       if (!pane)
                           return Shown();
                       pane->OnConfigButtonClicked();
                       QPointer<FGConfigDlg> config;
                       screenshots::waitFor([&] {
                           config = pane ? qobject_cast<FGConfigDlg*>(pane->ConfigDlg()) : nullptr;
                           return config && config->isVisible();
                       });
                       if (!config)
                           return Shown();
                       testkit::waitClientQuiet();
                       // Only the tabs the dialog reports as visible are walked, with the same
                       // guards as for the settings pages.
                       QList<QPointer<FGConfigTabButton>> tabs;
                       for (FGConfigTabButton* tab : config->VisibleTabs())
                           tabs << tab;
                       QList<QWidget*> pages { config };
                       for (const QPointer<FGConfigTabButton>& tab : qAsConst(tabs)) {
                           if (!config || !tab)
                               return Shown();
                           QTest::mouseClick(tab, Qt::LeftButton);
                           testkit::waitClientQuiet();
                           if (!config || !tab)
                               return Shown();
                           pages << config->PageOf(tab);
                       }
                       return windowsShown(pages);
                   } };
    steps
        << Step { QStringLiteral("updater's boxes"), [=] {
                     if (FGConfigDlg* config = openWindow<FGConfigDlg>())
                         config->close();
                     if (!signedIn())
                         return Shown();
                     // A newer version to take (its setup cannot be fetched), then
                     // the version running.
                     AppConfig* config = AppConfig::instance();
                     // This and the address stay changed for the steps that follow; nothing here
                     // puts them back.
                     config->useAutoUpdate = true;
                     config->versionInfoAddress
                         = setup->service.url(QStringLiteral("/app/VersionInfo.dat")).toString();
                     // The second round offers the running version as the newest one, so there has
                     // to be one, and it must be set before the list of versions below is built.
                     if (QCoreApplication::applicationVersion().isEmpty())
                         QCoreApplication::setApplicationVersion(QStringLiteral("4.1.6.4"));
                     Shown shown;
                     for (const QString& version :
                          { QStringLiteral("9.0.0.0"), QCoreApplication::applicationVersion() }) {
                         const QJsonObject info { { "setupname", "ZentroSetup.sh" },
                                                  { "win_cur_ver", version },
                                                  { "win_min_ver", "1.0.0.0" } };
                         setup->service.route(
                             "GET", QStringLiteral("/app/VersionInfo.dat"),
                             TestReply::raw(QJsonDocument(QJsonObject { { "updateinfo", info } }).toJson()));
                         // Queued before the check starts, because a box may come up while the
                         // check runs and would otherwise wait for a user.
                         MsgBox::AnswerNext(QMessageBox::Yes);
                         MsgBox::AnswerNext(QMessageBox::Ok);
                         MainWindow::instance()->OnAppUpdateCheckTimer(true);
                         QPointer<VorUpdater> updater = MainWindow::instance()->Updater();
                         if (updater)
                             shown.windows << updater;
                         // Gives the updater up to 30 seconds to go away, so the second round does
                         // not start while the first one's dialog is still up.
                         if (!screenshots::waitFor([&] { return !updater || !updater->isVisible(); }, 30000))
                             return Shown();
                         // A round may not use both answers; one left over would answer a box of
                         // the next round or of a later step.
                         MsgBox::ClearPendingAnswers();
                     }
                     // The dialog is gone by now: its texts are those of its boxes.
                     shown.windows.clear();
                     return shown;
                 } };
    steps << Step { QStringLiteral("transfer window, receiving"), [=] {
                       if (!signedIn())
                           return Shown();
                       UserConfig* settings = UserConfig::instance();
                       settings->SetP2PAutoAccept(false);
                       settings->SetDownPathRouting(false);
                       // Received files go below the scratch folder, so they vanish with it.
                       settings->SetDownPathTarget(scratch->filePath(QStringLiteral("received")));
                       // The test service's certificate comes from its own authority, which the
                       // client has to accept before it connects to the relay; hence ahead of the
                       // offer.
                       P2P_SessionWidget::instance()->SetRelayCaCertificates(
                           { TestService::caCertificate() });
                       // The colleague offers the demo account her folder.
                       auto* relays = setup->demo->findChild<DemoRelayRoutes*>();
                       if (!relays)
                           return Shown();
                       relays->peer().setActive(true);
                       relays->offerFiles(QString());
                       return shownOne(shownWindow<FileRecvDlg>());
                   } };
    steps << Step { QStringLiteral("transfer window, sending"), [=] {
                       QPointer<ChattingDlg> chat = signedIn() ? openChat() : nullptr;
                       if (!chat)
                           return Shown();
                       const QString folder = scratch->filePath(QStringLiteral("Roadmap"));
                       QDir().mkpath(folder);
                       QFile file(folder + QStringLiteral("/roadmap.txt"));
                       // The text is five bytes, four letters and the line feed, so any other
                       // count means the file was not fully written.
                       if (!file.open(QIODevice::WriteOnly) || file.write("plan\n") != 5)
                           return Shown();
                       // Closed before the folder is attached, so that its content is on disk when
                       // the folder is read.
                       file.close();
                       P2P_SessionWidget::instance()->SetRelayCaCertificates(
                           { TestService::caCertificate() });
                       // A folder does not go up: the window offers to send it directly.
                       MsgBox::AnswerNext(QMessageBox::Yes);
                       chat->AttachFiles({ folder });
                       Shown shown = shownOne(shownWindow<FileSendDlg>());
                       // Only after the wait for the window, since the question may come up during
                       // it. An unused answer must not reach a later box.
                       MsgBox::ClearPendingAnswers();
                       return shown;
                   } };
    steps << Step { QStringLiteral("room menu"), [=] {
                       QPointer<ChattingDlg> chat = signedIn() ? openChat() : nullptr;
                       if (!chat)
                           return Shown();
                       // Clicked only while the chat has no menu panel; one that is there already
                       // is used as it is.
                       if (!chat->RoomMenu())
                           chat->OnMenuButtonClicked();
                       QPointer<RoomMenuWidget> panel = chat->RoomMenu();
                       if (!panel || !screenshots::waitFor([&] { return !panel || panel->isVisible(); }))
                           return Shown();
                       return shownOne(panel);
                   } };
    steps << Step { QStringLiteral("chat backup"), [=] {
                       QPointer<ChattingDlg> chat = signedIn() ? openChat() : nullptr;
                       if (!chat)
                           return Shown();
                       // Stays on for the post backup too, which sets it again so as not to depend
                       // on this step.
                       AppConfig::instance()->useBackup = true;
                       UserConfig* settings = UserConfig::instance();
                       settings->SetDownPathRouting(false);
                       settings->SetDownPathTarget(scratch->filePath(QStringLiteral("backups")));
                       // Made beforehand, so the backup finds its target folder in place; mkpath
                       // also succeeds when the folder exists.
                       QDir().mkpath(settings->GetDownPathTarget());
                       if (!chat->RoomMenu())
                           chat->OnMenuButtonClicked();
                       QPointer<RoomMenuWidget> panel = chat->RoomMenu();
                       if (!panel || !screenshots::waitFor([&] { return !panel || panel->isVisible(); }))
                           return Shown();
                       // Queued before the click, as the question may be asked while the click is
                       // still being handled.
                       MsgBox::AnswerNext(QMessageBox::Yes);
                       panel->BackupButton()->click();
                       Shown shown = shownOne(shownWindow<BackupRoomDlg>());
                       MsgBox::ClearPendingAnswers();
                       return shown;
                   } };
    steps << Step { QStringLiteral("post backup"), [=] {
                       // The post window from the step "a post", much earlier in the walk; this
                       // step does not open it again.
                       QPointer<FeedDetailView> post = signedIn() ? openWindow<FeedDetailView>() : nullptr;
                       if (!post)
                           return Shown();
                       AppConfig::instance()->useBackup = true;
                       // Triggered directly, without opening a menu for it.
                       post->BackupAction()->trigger();
                       return shownOne(shownWindow<BackupFeedDlg>());
                   } };
    return steps;
}

} // namespace windowwalk

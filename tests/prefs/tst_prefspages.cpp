// The four preference pages on their own: what each loads from the stored
// settings (defaults and odd values), what Apply stores and asks of the
// header and the service, the service's reminders and note switch against
// the demo service, and the pages' waits for the service.

#include "PrefsTestKit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "api/records/user_settings_records.h"
#include "app/ThemeColors.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "demo/DemoStore.h"
#include "platform/Autostart.h"
#include "prefs/MCPageChat.h"
#include "prefs/MCPageFile.h"
#include "prefs/MCPageGeneral.h"
#include "prefs/MCPageNotice.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SkinPickWidget.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace prefskit;

namespace {

// A page in a page area of its own, as the window holds it.
template<class Page> struct PageArea
{
    // The page is a child of the area and dies with it. Both are guarded pointers, so a test can
    // tell when either is gone.
    QPointer<QWidget> area;
    QPointer<Page> page;

    // Pass false to build a page that is never shown, or is shown later by the test. Store the
    // settings a page should load before making it.
    explicit PageArea(bool show = true)
    {
        area = new QWidget;
        area->resize(590, 514);
        page = new Page(area);
        page->resize(area->size());
        if (show) {
            area->show();
            // Visibility checks and mouse clicks need a window that is really up, so the
            // constructor waits for it. A failure only warns, and the test's own checks then
            // decide.
            if (!QTest::qWaitForWindowExposed(area))
                qWarning("the page area did not show");
        }
    }
    // Deleting the area takes the page along. Tests that remove a page in the middle of a call
    // delete the whole PageArea and must not use it afterwards.
    ~PageArea() { delete area; }
    Page* operator->() const { return page; }
};

using Stored = QVariantMap;

// Writes the values under "MainConfig/" of the account's file through setStored(), which syncs
// after each one. Machine-wide options do not go through here.
void store(const Stored& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setStored(it.key(), it.value());
}

// A click on the indicator of a check box or radio button, where the
// button takes it whatever its width.
void clickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// A body that is no JSON object gives an empty object, so a wrong request shows up as a failed
// comparison.
QJsonObject jsonBody(const TestRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

// Most tests follow one path: store settings or script the service, build a PageArea, work the
// widgets, call ApplySettings(), then read the store, link_.calls, the requests and the boxes
// shown. Calls that block, such as a dialog, a box or a wait for the service, need their answer
// arranged beforehand. The configuration objects, the header link and the box lists outlive a
// single test, so init() puts them back.
class TestPrefsPages : public QObject
{
    Q_OBJECT
    RecordingLink link_;
    DemoSession session_;

private slots:
    void initTestCase()
    {
        // Both objects live for the whole run and are reached through instance(). Values a test
        // changes in them stay until init() or the test itself sets them back.
        new AppConfig(this);
        new GlobalConfig(this);
        // Installed once for all tests; link_ is a member and so lives as long as the tests run.
        // init() only clears what it recorded.
        HeaderLink::Install(&link_, [](const QWidget*) { return nullptr; });
        SetTraceLevel(2);
    }

    // Starts a new session and empties both settings files. Feature switches such as useNote and
    // useTodo are not reset here, so a test that changes them must restore them itself.
    void init()
    {
        QVERIFY(session_.start());
        freshSettings(this);
        GlobalConfig::instance()->clear();
        link_.reset();
        AppConfig::instance()->useLockPassword = false;
        AppConfig::instance()->customType = 0;
        // With -1 the notification page shows notes as not received, the same as with 0;
        // noticeLoads() covers all three values.
        GroupInfoCache::instance()->noteAlert = -1;
        // Shown boxes and queued answers are kept outside the test object. Left over, they would
        // add texts to the next test's shownTexts() or answer a box it did not expect.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        // Removed so that the searches for a token or password in the log see what this test wrote
        // and nothing older.
        QFile::remove(TraceLogFilePath());
    }

    // Pending answers go first, since a test that failed early may have left one unused.
    void cleanup()
    {
        MsgBox::ClearPendingAnswers();
        session_.stop();
    }

    // ---------------------------------------------------------------- base

    void neverShownStoresNothing()
    {
        // Applying a page that was never shown must write nothing. Otherwise the untouched state
        // of its widgets would replace the user's stored settings.
        PageArea<MCPageFile> file(false);
        PageArea<MCPageChat> chat(false);
        PageArea<MCPageGeneral> general(false);
        PageArea<MCPageNotice> notice(false);
        file->ApplySettings();
        chat->ApplySettings();
        general->ApplySettings();
        notice->ApplySettings();
        // One key from each page, in the order file, chat, general, notification. The autostart
        // option lies in the machine's file and is checked separately.
        for (const char* key : { "CloseDownWnd", "EnableQuickChat", "GroupFeedMini", "MessageSoundOn" })
            QVERIFY2(!stored(key).isValid(), key);
        QVERIFY(!storedOption("AutoRunOnBoot").isValid());
        QVERIFY(link_.calls.isEmpty());
        // Lets requests already under way arrive, so the zero counts below cannot pass just
        // because they were read too early.
        QVERIFY(testkit::settle(*session_.service));
        // Not shown, so never asked.
        QCOMPARE(session_.count("GET", "/v3/user/remind"), 0);
        QCOMPARE(session_.count("PUT", "/v3/user/alert"), 0);
    }

    // ---------------------------------------------------------------- file page

    void fileLoads_data()
    {
        // The column "checks" is the state expected of all three check boxes at once; "folder" is
        // the text shown even while the field is disabled by routing.
        QTest::addColumn<Stored>("values");
        QTest::addColumn<bool>("routing");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("checks");
        const QString downloads = QDir::homePath() + "/Downloads";
        QTest::newRow("nothing stored") << Stored() << true << downloads << false;
        QTest::newRow("a folder of its own") << Stored { { "DownPathRouting", false },
                                                         { "DownPathTarget", "/srv/in" },
                                                         { "CloseDownWnd", true },
                                                         { "DownFolderOpen", true },
                                                         { "P2PAutoAccept", true } }
                                             << false << "/srv/in" << true;
        // An empty stored folder is treated like a missing one: the field falls back to Downloads
        // in the home folder.
        QTest::newRow("an empty folder") << Stored { { "DownPathRouting", false }, { "DownPathTarget", "" } }
                                         << false << downloads << false;
        // Unreadable switches count as off, not as their default. DownPathRouting is on when
        // nothing is stored, yet "perhaps" gives off. A plain QVariant::toBool() would read that
        // text as true, so the settings must parse it more strictly.
        QTest::newRow("damaged values") << Stored { { "DownPathRouting", "perhaps" },
                                                    { "CloseDownWnd", "yes please" },
                                                    { "DownFolderOpen", "2x" },
                                                    { "P2PAutoAccept", QStringList { "a", "b" } } }
                                        << false << downloads << false;
    }

    // The two radio buttons are opposites, and the folder field is enabled just for the chosen
    // folder. It stays read-only in both cases, because a folder comes from the dialog and not
    // from typing.
    void fileLoads()
    {
        QFETCH(Stored, values);
        QFETCH(bool, routing);
        QFETCH(QString, folder);
        QFETCH(bool, checks);
        store(values);
        PageArea<MCPageFile> page;
        QCOMPARE(button(page.page, "routingPathButton_")->isChecked(), routing);
        QCOMPARE(button(page.page, "targetPathButton_")->isChecked(), !routing);
        auto* edit = child<QLineEdit>(page.page, "downPathEdit_");
        QCOMPARE(edit->text(), folder);
        QCOMPARE(edit->isEnabled(), !routing);
        QVERIFY(edit->isReadOnly());
        for (const char* name : { "closeDownWndCheck_", "downFolderOpenCheck_", "autoAcceptCheck_" })
            QCOMPARE(button(page.page, name)->isChecked(), checks);
        QVERIFY(!child<QLineEdit>(page.page, "dovraPathEdit_")->isVisible());
    }

    void fileStores()
    {
        {
            // The inner scope destroys the page before the getters are read, so the values come
            // from the store alone.
            PageArea<MCPageFile> page;
            clickIndicator(button(page.page, "targetPathButton_"));
            QVERIFY(child<QLineEdit>(page.page, "downPathEdit_")->isEnabled());
            clickIndicator(button(page.page, "downFolderOpenCheck_"));
            // Nothing is stored before Apply.
            QVERIFY(!stored("DownPathRouting").isValid());
            QVERIFY(!stored("DownFolderOpen").isValid());
            page->ApplySettings();
        }
        QCOMPARE(settings()->GetDownPathRouting(), false);
        QCOMPARE(settings()->GetDownFolderOpen(), true);
        QCOMPARE(settings()->GetCloseDownWnd(), false);
        QCOMPARE(settings()->GetP2PAutoAccept(), false);
        // The field showed the default folder, but none was picked. Apply must not turn the
        // default into a stored choice.
        QVERIFY(!stored("DownPathTarget").isValid());
        // The customer edition's folder has no field here: nothing written.
        QVERIFY(!stored("DovraPathTarget").isValid());
    }

    // The Tarvo edition's groupware folder: shown there only, kept by a
    // window closed without Apply, stored by Apply.
    void groupwareFolder_data()
    {
        // Each row starts from "/srv/dovra" in the store. "kept" is what must be stored after the
        // page is gone, whether or not it was applied.
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("typed"); // empty: nothing typed
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QString>("kept");
        QTest::newRow("standard, closed") << 0 << QString() << false << "/srv/dovra";
        QTest::newRow("standard, applied") << 0 << QString() << true << "/srv/dovra";
        QTest::newRow("Tarvo, closed") << 3 << QString() << false << "/srv/dovra";
        QTest::newRow("Tarvo, typed and closed") << 3 << "/mnt/other" << false << "/srv/dovra";
        QTest::newRow("Tarvo, applied as shown") << 3 << QString() << true << "/srv/dovra";
        QTest::newRow("Tarvo, typed and applied") << 3 << "/mnt/other" << true << "/mnt/other";
    }

    void groupwareFolder()
    {
        QFETCH(int, edition);
        QFETCH(QString, typed);
        QFETCH(bool, apply);
        QFETCH(QString, kept);
        AppConfig::instance()->customType = edition;
        // Stored before the page is built, because the page fills its field from it. In the
        // standard edition this also shows that Apply leaves a value alone whose field is hidden.
        settings()->SetDovraPathTarget(QStringLiteral("/srv/dovra"));
        {
            PageArea<MCPageFile> page;
            auto* field = child<QLineEdit>(page.page, "dovraPathEdit_");
            QCOMPARE(field->isVisible(), edition == 3);
            if (edition == 3) {
                QCOMPARE(field->text(), QStringLiteral("/srv/dovra"));
                QCOMPARE(field->placeholderText(), QStringLiteral("/mnt/dovra"));
            }
            if (!typed.isEmpty()) {
                // Selects the old path so that the typed one replaces it; without this the keys
                // would be added to "/srv/dovra".
                field->selectAll();
                QTest::keyClicks(field, typed);
            }
            if (apply)
                page->ApplySettings();
        }
        AppConfig::instance()->customType = 0;
        QCOMPARE(stored("DovraPathTarget").toString(), kept);
    }

    void folderPickedIsStoredAtOnce()
    {
        QTemporaryDir temp;
        const QString folder = temp.path() + "/picked";
        QVERIFY(QDir().mkpath(folder));
        PageArea<MCPageFile> page;
        // The answer must be set up before the click, which does not return until the dialog has
        // closed.
        answerModal<QFileDialog>([folder](QFileDialog* dialog) {
            dialog->selectFile(folder);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button(page.page, "downPathButton_"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(page.page, "downPathEdit_")->text(), folder);
        // Stored without Apply: it survives Close.
        QCOMPARE(stored("DownPathTarget").toString(), folder);
        // Picking a folder stores the folder alone. The choice between routing and a fixed folder
        // still waits for Apply.
        QVERIFY(!stored("DownPathRouting").isValid());
    }

    void folderPickCancelledChangesNothing()
    {
        PageArea<MCPageFile> page;
        answerModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(button(page.page, "downPathButton_"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(page.page, "downPathEdit_")->text(), QDir::homePath() + "/Downloads");
        QVERIFY(!stored("DownPathTarget").isValid());
    }

    // The stored folder and its parent are both missing, so the dialog has to go up two levels,
    // from "gone/deeper" past "gone" to the temporary folder.
    void folderPickStartsInAnExistingFolder()
    {
        QTemporaryDir temp;
        const QString parent = temp.path();
        settings()->SetDownPathTarget(parent + "/gone/deeper");
        PageArea<MCPageFile> page;
        QString directory;
        QStringList offered;
        // Capturing the locals by reference works because the dialog is answered while the click
        // below is still running.
        answerModal<QFileDialog>([&directory, &offered](QFileDialog* dialog) {
            directory = dialog->directory().absolutePath();
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        QTest::mouseClick(button(page.page, "downPathButton_"), Qt::LeftButton);
        QCOMPARE(directory, parent);
        // What Choose would take at once is a folder that exists.
        QCOMPARE(offered.size(), 1);
        QVERIFY2(QFileInfo(offered.value(0)).isDir(), qPrintable(offered.value(0)));
    }

    void unwritableFolderIsRefused()
    {
        // Root writes through read-only modes; no one creates files in /proc.
        const QString folder = QStringLiteral("/proc");
        // Checks the premise of the test: if this folder were writable, the page would have no
        // reason to refuse it.
        QVERIFY(!IsFolderWritable(folder));
        PageArea<MCPageFile> page;
        QString warning;
        // Two nested answers: the warning box opens while the file dialog's result is being
        // handled, so its answer is set up from inside the first one, before accept().
        answerModal<QFileDialog>([folder, &warning](QFileDialog* dialog) {
            // The program's own box.
            answerModal<MsgBox>([&warning](MsgBox* box) {
                warning = box->Text();
                box->Button(QMessageBox::Ok)->click();
            });
            dialog->selectFile(folder);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button(page.page, "downPathButton_"), Qt::LeftButton);
        QCOMPARE(warning, QString("You cannot write to this folder."));
        // After the refusal both the field and the store must be as before, so the writability
        // check has to come ahead of any change.
        QCOMPARE(child<QLineEdit>(page.page, "downPathEdit_")->text(), QDir::homePath() + "/Downloads");
        QVERIFY(!stored("DownPathTarget").isValid());
    }

    // The page is deleted while its click handler waits in the dialog. When the dialog returns,
    // the handler must notice this before it touches the page or stores a folder.
    void pageGoneDuringFolderDialog()
    {
        auto* page = new PageArea<MCPageFile>;
        answerModal<QFileDialog>([page](QFileDialog*) { delete page; });
        // The button is looked up before the dialog opens. After this click the PageArea is gone,
        // so the check below reads the store only.
        QTest::mouseClick(button(page->page, "downPathButton_"), Qt::LeftButton);
        QVERIFY(!stored("DownPathTarget").isValid());
    }

    void cacheIsMeasuredAndCleared()
    {
        // QVERIFY returns from the lambda alone. If a file cannot be written the test is marked as
        // failed but continues.
        auto write = [](const QString& path, int size) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(size, 'x'));
        };
        // The two cache files add up to 1536 + 1536 = 3072 bytes, which is the 3 KB expected. The
        // third file would raise it to 7168 bytes, or 7 KB, if the transfer folder were counted
        // too.
        write(ThumbTempDir() + "/a.png", 1536);
        write(TeamTempDir() + "/b.png", 1536);
        write(FileTempDir() + "/kept.bin", 4096);
        PageArea<MCPageFile> page;
        QCOMPARE(page->CacheButtonText(), QString("Clear cache (3 KB)"));
        QTest::mouseClick(button(page.page, "cacheClearButton_"), Qt::LeftButton);
        // The button is measured again after clearing, and no box asks or reports anything.
        QCOMPARE(page->CacheButtonText(), QString("Clear cache (0 bytes)"));
        // The transfer folder is no cache.
        QVERIFY(QFile::exists(FileTempDir() + "/kept.bin"));
        QVERIFY(shownTexts().isEmpty());
    }

    // ---------------------------------------------------------------- chat page

    void chatLoads_data()
    {
        // "newline" is the number of the send-key choice, one more than the value stored for it.
        // "storedBehavior" is what Apply writes back, which differs from the loaded value when
        // that value cannot be offered.
        QTest::addColumn<Stored>("values");
        QTest::addColumn<QString>("checked"); // the check boxes checked, in form order
        QTest::addColumn<int>("newline"); // 1 or 2
        QTest::addColumn<QString>("behavior");
        QTest::addColumn<int>("storedBehavior");
        // The defaults leave just the duty line and the search option off.
        QTest::newRow("nothing stored")
            << Stored() << "quick exit title position status favorites" << 1 << "Chat" << 0;
        QTest::newRow("everything off") << Stored { { "EnableQuickChat", false },
                                                    { "ShowExitRoom", false },
                                                    { "ShowJobTitleDepartmentTree", false },
                                                    { "ShowJobPositionDepartmentTree", false },
                                                    { "ShowStatusMsgDepartmentTree", false },
                                                    { "UserFavorites", false },
                                                    { "DepTreeItemBehavior", 2 } }
                                        << "" << 1 << "View profile" << 2;
        QTest::newRow("duty and search on, notes")
            << Stored { { "ShowDutyDepartmentTree", true },
                        { "OrgSuggestChatting", true },
                        { "DepTreeItemBehavior", 1 },
                        { "ChatNewlineType", 1 } }
            << "quick exit title position duty status favorites suggest" << 2 << "Send a note" << 1;
        // Value 3 has no entry in the list here, so the page falls back to Chat. Apply then stores
        // 0 in place of the 3.
        QTest::newRow("a call in an edition without calls")
            << Stored { { "DepTreeItemBehavior", 3 } } << "quick exit title position status favorites" << 1
            << "Chat" << 0;
        // The two settings handle odd values differently: behavior 7 falls back to the first entry
        // and is stored as 0, while newline 5 is taken as the second choice and is stored as 1.
        QTest::newRow("out of range") << Stored { { "DepTreeItemBehavior", 7 }, { "ChatNewlineType", 5 } }
                                      << "quick exit title position status favorites" << 2 << "Chat" << 0;
    }

    void chatLoads()
    {
        QFETCH(Stored, values);
        QFETCH(QString, checked);
        QFETCH(int, newline);
        QFETCH(QString, behavior);
        QFETCH(int, storedBehavior);
        store(values);
        PageArea<MCPageChat> page;
        // Pairs each word of the "checked" column with its widget. The order matters, as the words
        // found are joined and compared as one string.
        const QList<QPair<QString, const char*>> checks { { "quick", "chatQuickCheck_" },
                                                          { "exit", "roomShowExitCheck_" },
                                                          { "title", "showJobTitleCheck_" },
                                                          { "position", "showJobPositionCheck_" },
                                                          { "duty", "showDutyCheck_" },
                                                          { "status", "showStatusMsgCheck_" },
                                                          { "favorites", "showUserFavoritesCheck_" },
                                                          { "suggest", "orgSuggestChatting_" } };
        QStringList on;
        for (const auto& check : checks) {
            if (button(page.page, check.second)->isChecked())
                on << check.first;
        }
        // Comparing the whole string also catches a box that is checked but should not be.
        QCOMPARE(on.join(' '), checked);
        QCOMPARE(button(page.page, "newLineType2_")->isChecked(), newline == 2);
        QCOMPARE(combo(page.page, "depTreeItemBehaviorCombo_")->currentText(), behavior);
        // The standard edition hides the duty line and the send-key row, and
        // writes back what it loaded.
        QVERIFY(!child<QWidget>(page.page, "showWidget_7")->isVisible());
        QVERIFY(!child<QWidget>(page.page, "newLineWidget_")->isVisible());
        // Applied without touching a widget, to show that values behind hidden rows survive: a
        // loaded newline of 1 must come back as 1 and not be reset to 0.
        page->ApplySettings();
        QCOMPARE(stored("DepTreeItemBehavior").toInt(), storedBehavior);
        QCOMPARE(stored("ChatNewlineType").toInt(), newline - 1);
        QCOMPARE(stored("ShowDutyDepartmentTree").toBool(), checked.contains("duty"));
    }

    // Compares text and data together, because the data is the number that gets stored. A new or
    // moved entry must keep the numbers that existing files already hold.
    void chatItemsInOrder()
    {
        PageArea<MCPageChat> page;
        QComboBox* box = combo(page.page, "depTreeItemBehaviorCombo_");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << QStringLiteral("%1=%2").arg(box->itemText(i)).arg(box->itemData(i).toInt());
        QCOMPARE(items, QStringList({ "Chat=0", "Send a note=1", "View profile=2" }));
        // The switch matters while the page is being built. It is set back before the check, since
        // a failing QCOMPARE leaves the function at once and init() does not restore useNote.
        AppConfig::instance()->useNote = false;
        PageArea<MCPageChat> withoutNotes;
        AppConfig::instance()->useNote = true;
        QCOMPARE(combo(withoutNotes.page, "depTreeItemBehaviorCombo_")->count(), 2);
    }

    // With untouched widgets Apply still refreshes the rooms and rebuilds the tree. The full list
    // of calls is compared, so an additional request to the header would fail too.
    void chatAppliesToTheViews()
    {
        PageArea<MCPageChat> page;
        page->ApplySettings();
        // Favourites still shown: nothing is sent before the tree is rebuilt.
        QCOMPARE(link_.calls,
                 QStringList({ "RefreshRoomRows", "RepaintDepartmentTree", "ReloadDepartmentTree" }));
        QCOMPARE(stored("UserFavorites").toBool(), true);
    }

    // The order is the point: favourites are sent, then the switch is stored as off, then the tree
    // is reloaded. Storing first would let the save run with favourites already disabled.
    void favouritesAreSentBeforeTheyAreTurnedOff()
    {
        setStored("UserFavorites", true);
        PageArea<MCPageChat> page;
        clickIndicator(button(page.page, "showUserFavoritesCheck_"));
        page->ApplySettings();
        // The ":1" is the wait flag. The page has to wait for the save to finish before it stores
        // the switch and reloads the tree.
        QCOMPARE(link_.calls,
                 QStringList({ "RefreshRoomRows", "RepaintDepartmentTree", "SaveDepartmentFavorites:1",
                               "ReloadDepartmentTree" }));
        // Sent while the switch still stood on; stored off after.
        QCOMPARE(link_.favoritesWhenSaved.toBool(), true);
        QCOMPARE(stored("UserFavorites").toBool(), false);
    }

    // The page is deleted inside the waiting save. ApplySettings() must then stop: the switch
    // stays unstored and the tree is not reloaded.
    void pageGoneDuringFavouritesSave()
    {
        auto* page = new PageArea<MCPageChat>;
        clickIndicator(button(page->page, "showUserFavoritesCheck_"));
        // The PageArea is deleted during the call, so the page is held here by a guarded pointer
        // that can be asked afterwards.
        QPointer<MCPageChat> watched = page->page;
        link_.duringSave = [page] { delete page; };
        watched->ApplySettings();
        QVERIFY(watched.isNull());
        QVERIFY(!stored("UserFavorites").isValid());
        QVERIFY(!link_.calls.contains("ReloadDepartmentTree"));
    }

    // ---------------------------------------------------------------- general page

    void generalLoads_data()
    {
        // "values" go to the account's file and "options" to the machine's file. The last three
        // columns give what both hold after an Apply without changes.
        QTest::addColumn<Stored>("values");
        QTest::addColumn<Stored>("options");
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("language"); // empty: no selection
        QTest::addColumn<QString>("scale");
        QTest::addColumn<int>("storedLock");
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<int>("storedScale");
        // With no language stored nothing is selected, and Apply must leave the language empty
        // instead of writing the first entry.
        QTest::newRow("nothing stored") << Stored() << Stored() << "Never"
                                        << ""
                                        << "100%" << 0 << "" << 100;
        QTest::newRow("chosen values") << Stored { { "AutoLockTime", 5 } }
                                       << Stored { { "Language", "ja" }, { "TextScale", 150 } } << "5 minutes"
                                       << "日本語"
                                       << "150%" << 5 << "ja" << 150;
        // The stored code is matched without regard to case, so "ZH-tw" selects the entry "zh-TW".
        // Apply keeps the spelling that was stored.
        QTest::newRow("case of a language") << Stored() << Stored { { "Language", "ZH-tw" } } << "Never"
                                            << "中文繁體"
                                            << "100%" << 0 << "ZH-tw" << 100;
        // A lock time of 7 is shown as "Never" and stored as 0. Unknown language and text size
        // leave their lists without a selection, and Apply keeps "xx" and 110 as they were.
        QTest::newRow("odd values kept") << Stored { { "AutoLockTime", 7 } }
                                         << Stored { { "Language", "xx" }, { "TextScale", 110 } } << "Never"
                                         << ""
                                         << "" << 0 << "xx" << 110;
    }

    void generalLoads()
    {
        QFETCH(Stored, values);
        QFETCH(Stored, options);
        QFETCH(QString, lock);
        QFETCH(QString, language);
        QFETCH(QString, scale);
        QFETCH(int, storedLock);
        QFETCH(QString, storedLanguage);
        QFETCH(int, storedScale);
        store(values);
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            GlobalConfig::instance()->setValue("Option/" + it.key(), it.value());
        PageArea<MCPageGeneral> page;
        QCOMPARE(combo(page.page, "autoLockTimeCombo_")->currentText(), lock);
        QComboBox* languages = combo(page.page, "languageCombo_");
        // An index of -1 means no selection, written as an empty string in the data rows.
        QCOMPARE(languages->currentIndex() >= 0 ? languages->currentText() : QString(), language);
        QComboBox* scales = combo(page.page, "textScaleCombo_");
        QCOMPARE(scales->currentIndex() >= 0 ? scales->currentText() : QString(), scale);
        page->ApplySettings();
        QCOMPARE(settings()->GetAutoLockTime(), storedLock);
        // Without the program's application object the language step is left out.
        QCOMPARE(GlobalConfig::instance()->GetLanguage(), storedLanguage);
        QCOMPARE(GlobalConfig::instance()->GetTextScale(), storedScale);
        QVERIFY(shownTexts().isEmpty());
    }

    void languagesInTheirOwnWriting()
    {
        PageArea<MCPageGeneral> page;
        QComboBox* box = combo(page.page, "languageCombo_");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i) + "=" + box->itemData(i).toString();
        QCOMPARE(items,
                 QStringList({ "한국어=ko", "English=en", "日本語=ja", "中文简体=zh", "中文繁體=zh-TW" }));
    }

    // The text size is offered where it applies: not in edition 4, whose
    // texts are always drawn at 100 %.
    void textSizeOfferedWhereItApplies_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("offered");
        // Each edition is a row named after its number; 4 is the one that expects no text size.
        for (int edition : { 0, 1, 3, 4, 6 })
            QTest::newRow(qPrintable(QString::number(edition))) << edition << (edition != 4);
    }

    void textSizeOfferedWhereItApplies()
    {
        QFETCH(int, edition);
        QFETCH(bool, offered);
        AppConfig::instance()->customType = edition;
        // Restores the edition even when a check fails and returns early. It is declared before
        // the page, so the page is destroyed first and sees the same edition for its whole life.
        const auto back = qScopeGuard([] { AppConfig::instance()->customType = 0; });
        PageArea<MCPageGeneral> page;
        QWidget* row = page->findChild<QWidget*>(QStringLiteral("textScaleWidget_"));
        QVERIFY(row);
        // isVisibleTo() asks whether the row would show if the page does, so the answer depends on
        // the page's own choice and not on the state of the window.
        QCOMPARE(row->isVisibleTo(page.page), offered);
        QCOMPARE(combo(page.page, "textScaleCombo_")->isVisibleTo(page.page), offered);
        // Saves a picture just for edition 4 and only when the variable names a folder; the checks
        // above do not depend on it.
        const QString shots = qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR");
        if (!shots.isEmpty() && edition == 4)
            QVERIFY(page.area->grab().save(QDir(shots).filePath(QStringLiteral("edition-qb-text-size.png"))));
    }

    // The restart note comes with a stored new size, never for a pick alone.
    void textScaleRestartNoteOnceStored()
    {
        // 110 is not offered, so the list starts without a selection, and picking index 1, which
        // is 125 %, is a real change.
        GlobalConfig::instance()->SetTextScale(110);
        {
            PageArea<MCPageGeneral> page;
            combo(page.page, "textScaleCombo_")->setCurrentIndex(1);
            QVERIFY(shownTexts().isEmpty());
            // This page is closed unapplied: nothing stored, nothing said.
        }
        QCOMPARE(GlobalConfig::instance()->GetTextScale(), 110);
        PageArea<MCPageGeneral> page;
        combo(page.page, "textScaleCombo_")->setCurrentIndex(1);
        // The note is a box that waits for an answer, so the answer is queued before Apply opens
        // it.
        MsgBox::AnswerNext(QMessageBox::Ok);
        page->ApplySettings();
        QCOMPARE(GlobalConfig::instance()->GetTextScale(), 125);
        QCOMPARE(shownTexts(), QStringList { "The new text size takes effect when you restart Zentro_qel." });
        // The same size again: stored, nothing to tell.
        MsgBox::ClearShownBoxes();
        // The size chosen now equals the one stored, 125, so there is no change to announce.
        page->ApplySettings();
        QVERIFY(shownTexts().isEmpty());
    }

    // Checks the stored option and the system's autostart entry together, first switched on and
    // then off. The two must agree, or the program would start against the user's choice.
    void startWithTheSession()
    {
        const QString app = AppConfig::instance()->ApplicationName();
        {
            GlobalConfig::instance()->SetAutoRunOnBoot(false);
            PageArea<MCPageGeneral> page;
            QVERIFY(!button(page.page, "autoRunCheck_")->isChecked());
            clickIndicator(button(page.page, "autoRunCheck_"));
            page->ApplySettings();
        }
        QCOMPARE(storedOption("AutoRunOnBoot").toBool(), true);
        QVERIFY(!platform::AutostartEntryCommand(app).isEmpty());
        {
            // A new page loads the option as on, so a single click switches it off. This also
            // shows that the first Apply was read back.
            PageArea<MCPageGeneral> page;
            clickIndicator(button(page.page, "autoRunCheck_"));
            page->ApplySettings();
        }
        QCOMPARE(storedOption("AutoRunOnBoot").toBool(), false);
        // Switching off removes the entry's file as well; an entry without a command would not be
        // enough.
        QVERIFY(platform::AutostartEntryCommand(app).isEmpty());
        QVERIFY(!QFile::exists(platform::AutostartEntryPath(app)));
    }

    void autoLoginTokenStoredAndCleared()
    {
        // The test needs a real token from the signed-in session. An empty one would make the
        // searches through the file and the log meaningless.
        const QString token = Zentroapi::RefreshToken();
        QVERIFY(!token.isEmpty());
        {
            PageArea<MCPageGeneral> page;
            // The privacy box opens on the click itself and not on Apply, so its answer is queued
            // here.
            MsgBox::AnswerNext(QMessageBox::Ok);
            clickIndicator(button(page.page, "autoLoginCheck_"));
            QCOMPARE(
                shownTexts(),
                QStringList { "For your privacy, use this only on your own computer, not on a shared one." });
            page->ApplySettings();
        }
        QCOMPARE(GlobalConfig::instance()->GetAutoLogin(), true);
        // The token must read back unchanged, while the raw file searched below must not contain
        // it. It is therefore stored in a changed form that can be reversed.
        QCOMPARE(GlobalConfig::instance()->GetAutoLoginToken(), token);
        // Never in the clear: neither in the settings file nor in the log.
        GlobalConfig::instance()->sync();
        QFile ini(GlobalConfig::instance()->fileName());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains(token.toUtf8()));
        // The log may not exist if nothing was written, and then there is nothing to search.
        QFile log(TraceLogFilePath());
        if (log.open(QIODevice::ReadOnly))
            QVERIFY(!log.readAll().contains(token.toUtf8()));
        {
            PageArea<MCPageGeneral> page;
            QVERIFY(button(page.page, "autoLoginCheck_")->isChecked());
            clickIndicator(button(page.page, "autoLoginCheck_"));
            page->ApplySettings();
        }
        QCOMPARE(GlobalConfig::instance()->GetAutoLogin(), false);
        QCOMPARE(GlobalConfig::instance()->GetAutoLoginToken(), QString());
        // The key itself has to be gone, not just set to an empty value.
        QVERIFY(!storedOption("Token").isValid());
    }

    // The new view mode needs new feed lists and a theme signal, in this order. The exact list
    // also shows that the quick window switch asks nothing of the header.
    void viewModeAndQuickWindow()
    {
        PageArea<MCPageGeneral> page;
        clickIndicator(button(page.page, "viewMiniButton_"));
        clickIndicator(button(page.page, "quickMainCheck_"));
        page->ApplySettings();
        QCOMPARE(settings()->GetGroupFeedMini(), true);
        QCOMPARE(settings()->GetEnableQuickMain(), true);
        QCOMPARE(link_.calls, QStringList({ "RelayoutFeedLists", "EmitThemeChanged" }));
    }

    void skinColourPickedThenApplied()
    {
        // The colour is global to the program and init() does not reset it, so it is kept here and
        // put back at the end.
        const QColor before = CurrentMainThemeColor;
        PageArea<MCPageGeneral> page;
        QSkinButton* swatch = child<QSkinButton>(page.page, "themeColorButton_");
        QTest::mouseClick(swatch, Qt::LeftButton);
        QPointer<SkinPickWidget> picker = page->SkinPicker();
        QVERIFY(picker);
        // One picker at a time.
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(page->SkinPicker(), picker.data());
        // The last swatch must differ from the current colour, which is checked next; with the
        // same colour the later comparisons would prove nothing.
        QSkinButton* chosen = picker->Swatches().last();
        const QColor colour = chosen->property("color").value<QColor>();
        QVERIFY(colour.isValid() && colour != before);
        QTest::mouseClick(chosen, Qt::LeftButton);
        // The picker closes and is deleted through the event loop, so the test waits until its
        // pointer turns null.
        QTRY_VERIFY(picker.isNull());
        QCOMPARE(page->ThemeColor(), colour);
        // The program's colour changes with Apply only.
        QCOMPARE(CurrentMainThemeColor, before);
        // Apply has to bring three places in line: the global colour, the stored setting and the
        // header's theme signal.
        page->ApplySettings();
        QCOMPARE(CurrentMainThemeColor, page->ThemeColor());
        QCOMPARE(settings()->GetMainThemeColor(), page->ThemeColor());
        QVERIFY(link_.calls.contains("EmitThemeChanged"));
        SetMainThemeColor(before);
    }

    // ---------------------------------------------------------------- the unlock password

    void unlockPasswordSetOnApply()
    {
        AppConfig::instance()->useLockPassword = true;
        PageArea<MCPageGeneral> page;
        // The page asks the service whether a password is set. Its answer can change the lock
        // time, so the checks have to wait for it.
        QVERIFY(testkit::settle(*session_.service));
        // The service holds none: the auto lock is off at once.
        QCOMPARE(settings()->GetAutoLockTime(), 0);
        QComboBox* lock = combo(page.page, "autoLockTimeCombo_");
        QWidget* change = child<QWidget>(page.page, "simplePasswordBtn_");
        QVERIFY(!change->isVisible());
        // Choosing a lock time makes the password button appear at once, although nothing is sent
        // or stored before Apply. Index 1 stands for one minute.
        lock->setCurrentIndex(1);
        QVERIFY(change->isVisible());
        // Plays the user who types 4321 in the password dialog and confirms. The queued answer
        // after it is for the box that reports success.
        link_.passwordAnswer = QMessageBox::Ok;
        link_.password = "4321";
        MsgBox::AnswerNext(QMessageBox::Ok);
        page->ApplySettings();
        QCOMPARE(session_.count("PUT", "/v1/enterprise/password/simple"), 1);
        QCOMPARE(jsonBody(session_.service->requests("PUT", "/v1/enterprise/password/simple").last())
                     .value("password")
                     .toString(),
                 QString("4321"));
        QCOMPARE(shownTexts(), QStringList { "The unlock password has been set." });
        // The page notes the password as set, and the chosen time is stored as 1, because the
        // service accepted the request.
        QVERIFY(page->UnlockPasswordSet());
        QCOMPARE(settings()->GetAutoLockTime(), 1);
        QVERIFY(link_.calls.contains("UpdateMenuActions"));
        // The password never reaches the log.
        QFile log(TraceLogFilePath());
        // Unlike in the token test, the log must exist here, so a missing file cannot pass for a
        // clean one.
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!log.readAll().contains("4321"));
    }

    // link_ answers the password dialog with Cancel unless told otherwise. Apply must then ask
    // just once, tell the user, store 0 in place of the chosen time and send nothing.
    void unlockPasswordDeclined()
    {
        AppConfig::instance()->useLockPassword = true;
        PageArea<MCPageGeneral> page;
        QVERIFY(testkit::settle(*session_.service));
        combo(page.page, "autoLockTimeCombo_")->setCurrentIndex(2);
        MsgBox::AnswerNext(QMessageBox::Ok);
        page->ApplySettings();
        QCOMPARE(link_.calls.count("ExecSimplePasswordEditDlg"), 1);
        QCOMPARE(shownTexts(), QStringList { "Set an unlock password to use the lock." });
        QCOMPARE(settings()->GetAutoLockTime(), 0);
        QCOMPARE(session_.count("PUT", "/v1/enterprise/password/simple"), 0);
    }

    void unlockPasswordHeldThenDeleted()
    {
        AppConfig::instance()->useLockPassword = true;
        const qint64 me = session_.demo->store().userIdByAccount(kDemo);
        // Set before the page is built, because the page asks the service for it when it opens.
        session_.demo->store().setLockPassword(me, "held");
        PageArea<MCPageGeneral> page;
        QVERIFY(testkit::settle(*session_.service));
        // Held, and the lock was off: three minutes at once.
        QCOMPARE(settings()->GetAutoLockTime(), 3);
        QComboBox* lock = combo(page.page, "autoLockTimeCombo_");
        QCOMPARE(lock->currentText(), QString("3 minutes"));
        QVERIFY(child<QWidget>(page.page, "simplePasswordBtn_")->isVisible());
        // Index 0 is "Never". Turning the lock off deletes the password at the service as well,
        // without a box.
        lock->setCurrentIndex(0);
        page->ApplySettings();
        QCOMPARE(session_.count("DELETE", "/v1/enterprise/password/simple"), 1);
        QVERIFY(!page->UnlockPasswordSet());
        QVERIFY(shownTexts().isEmpty());
    }

    // The service takes the new password but does not answer. When the page's deadline passes,
    // Apply must report an error, treat the password as not set and leave the lock off.
    void unlockPasswordAnswerTooLate()
    {
        AppConfig::instance()->useLockPassword = true;
        // With the manual clock the deadline passes when the test says so, and the test need not
        // wait in real time.
        testkit::TestClock clock(testkit::TestClock::Manual);
        PageArea<MCPageGeneral> page;
        QVERIFY(testkit::settle(*session_.service));
        session_.service->route("PUT", "/v1/enterprise/password/simple", TestReply::never());
        combo(page.page, "autoLockTimeCombo_")->setCurrentIndex(1);
        link_.passwordAnswer = QMessageBox::Ok;
        link_.password = "4321";
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Set up before Apply, which blocks in the wait. Once the request has arrived, the page's
        // deadline must be the only delay pending, and running it ends the wait.
        onRequest(*session_.service, "PUT", "/v1/enterprise/password/simple", [&clock] {
            QCOMPARE(clock.pendingDelays(), QVector<int> { MCPageGeneral::kPasswordWaitMs });
            clock.runNext();
        });
        page->ApplySettings();
        QCOMPARE(shownTexts(), QStringList { "An unknown error occurred." });
        QVERIFY(!page->UnlockPasswordSet());
        QCOMPARE(settings()->GetAutoLockTime(), 0);
    }

    // Here the page is deleted while it waits for the password answer. ApplySettings() must return
    // without a box and without touching the page.
    void pageGoneDuringUnlockWait()
    {
        AppConfig::instance()->useLockPassword = true;
        testkit::TestClock clock(testkit::TestClock::Manual);
        auto* page = new PageArea<MCPageGeneral>;
        QVERIFY(testkit::settle(*session_.service));
        session_.service->route("PUT", "/v1/enterprise/password/simple", TestReply::never());
        combo(page->page, "autoLockTimeCombo_")->setCurrentIndex(1);
        link_.passwordAnswer = QMessageBox::Ok;
        link_.password = "4321";
        QPointer<MCPageGeneral> watched = page->page;
        onRequest(*session_.service, "PUT", "/v1/enterprise/password/simple", [page] { delete page; });
        watched->ApplySettings();
        QVERIFY(watched.isNull());
        QVERIFY(shownTexts().isEmpty());
        // The deadline went with the wait.
        clock.runNext();
        QVERIFY(shownTexts().isEmpty());
    }

    // ---------------------------------------------------------------- notification page

    void noticeLoads_data()
    {
        QTest::addColumn<Stored>("values");
        // The note switch comes from the group cache and not from the settings file: 1 means notes
        // are received, while 0 and -1 both mean they are not.
        QTest::addColumn<int>("noteAlert");
        QTest::addColumn<QString>("idle");
        QTest::addColumn<bool>("action");
        QTest::addColumn<bool>("views");
        QTest::addColumn<bool>("receive");
        // A fresh account's toasts are of the "Action" kind.
        QTest::newRow("nothing stored") << Stored() << -1 << "3 minutes" << true << true << false;
        // All switches are stored as off and the note alert is on, the opposite of the first row,
        // so a page that ignored the stored values would fail.
        QTest::newRow("chosen values")
            << Stored { { "SystemIdleCheckMin", 10 },  { "PushAnimation", 1 },
                        { "PushFeedContents", false }, { "PushChattingContents", false },
                        { "PushTodoContents", false }, { "PushScheduleContents", false },
                        { "PushNoteContents", false }, { "MessageSoundOn", false } }
            << 1 << "10 minutes" << true << false << true;
        // The toasts take anything but 1 for "basic", and so does the page.
        QTest::newRow("odd values") << Stored { { "SystemIdleCheckMin", 7 }, { "PushAnimation", 2 } } << 0
                                    << "1 minute" << false << true << false;
        // An idle time of 0 counts as unset and shows the default of 3 minutes, whereas the
        // unknown 7 of the row above shows 1 minute.
        QTest::newRow("idle of 0") << Stored { { "SystemIdleCheckMin", 0 }, { "PushAnimation", 0 } } << -1
                                   << "3 minutes" << false << true << false;
    }

    void noticeLoads()
    {
        QFETCH(Stored, values);
        QFETCH(int, noteAlert);
        QFETCH(QString, idle);
        QFETCH(bool, action);
        QFETCH(bool, views);
        QFETCH(bool, receive);
        store(values);
        // Set before the page is built, because the page reads the cache as it loads.
        GroupInfoCache::instance()->noteAlert = noteAlert;
        PageArea<MCPageNotice> page;
        QCOMPARE(combo(page.page, "alertSystemIdleCombo_")->currentText(), idle);
        QCOMPARE(button(page.page, "animation2Button_")->isChecked(), action);
        QCOMPARE(button(page.page, "animation1Button_")->isChecked(), !action);
        for (const char* name : { "showFeedCheck_", "showChattingCheck_", "showTodoCheck_",
                                  "showScheduleCheck_", "showNoteCheck_" })
            QCOMPARE(button(page.page, name)->isChecked(), views);
        // Just the "chosen values" row holds this key, with the value false, so its presence means
        // sound off.
        QCOMPARE(button(page.page, "soundMsgCheck_")->isChecked(), !values.contains("MessageSoundOn"));
        QCOMPARE(button(page.page, "useNoteCheck_")->isChecked(), receive);
        // The view switch can be used only while notes are received, but it keeps its own checked
        // state when disabled.
        QCOMPARE(button(page.page, "showNoteCheck_")->isEnabled(), receive);
        QVERIFY(!button(page.page, "soundArimiCheck_")->isVisible());
    }

    // Turning off the receiving of notes is sent to the service as 0 and makes the header fetch
    // the alerts again. The disabled view switch keeps its stored value, so it is back when notes
    // are turned on.
    void noteReceiveSwitchesItsView()
    {
        GroupInfoCache::instance()->noteAlert = 1;
        PageArea<MCPageNotice> page;
        clickIndicator(button(page.page, "useNoteCheck_"));
        QVERIFY(!button(page.page, "showNoteCheck_")->isEnabled());
        page->ApplySettings();
        QCOMPARE(jsonBody(session_.service->requests("PUT", "/v3/user/alert").last()),
                 QJsonObject({ { "alert", QJsonObject { { "note", 0 } } } }));
        // The view switch is stored all the same.
        QCOMPARE(stored("PushNoteContents").toBool(), true);
        QVERIFY(link_.calls.contains("RequestUserAlert"));
    }

    // The page asks for the reminders when it is first shown, and until they arrive their lists
    // are disabled. Hiding and showing it again must not ask a second time, which could overwrite
    // changes not yet applied.
    void remindersArriveAtTheFirstShow()
    {
        PageArea<MCPageNotice> page(false);
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(session_.count("GET", "/v3/user/remind"), 0);
        QVERIFY(!combo(page.page, "todoRemindAlarmCombo_")->isEnabled());
        page.area->show();
        QTRY_VERIFY(page->RemindsReceived());
        page.area->hide();
        page.area->show();
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(session_.count("GET", "/v3/user/remind"), 1);
        // The demo user's: to-do an hour ahead without contents, schedule 30
        // and vote 20 minutes ahead with them.
        QCOMPARE(combo(page.page, "todoRemindAlarmCombo_")->currentText(), QString("1 hour before"));
        QVERIFY(!button(page.page, "todoContentsViewCheck_")->isChecked());
        QCOMPARE(combo(page.page, "scheduleRemindAlarmCombo_")->currentText(), QString("30 minutes before"));
        QVERIFY(button(page.page, "scheduleContentsViewCheck_")->isChecked());
        QCOMPARE(combo(page.page, "voteRemindAlarmCombo_")->currentText(), QString("20 minutes before"));
        QVERIFY(button(page.page, "voteContentsViewCheck_")->isChecked());
        for (const char* name :
             { "todoRemindAlarmCombo_", "voteRemindAlarmCombo_", "scheduleRemindAlarmCombo_" })
            QVERIFY(combo(page.page, name)->isEnabled());
    }

    void reminderNotAChoiceKeepsItsRow()
    {
        // Each entry is a case of its own: 45 minutes is not offered, 0 means off, NOTE has no row
        // on this page, and SCHEDULE comes twice.
        const QJsonArray reminds {
            QJsonObject { { "remindType", "TO_DO" }, { "contentView", "YES" }, { "minute", 45 } },
            QJsonObject { { "remindType", "VOTE" }, { "contentView", "NO" }, { "minute", 0 } },
            QJsonObject { { "remindType", "NOTE" }, { "contentView", "YES" }, { "minute", 10 } },
            QJsonObject { { "remindType", "SCHEDULE" }, { "contentView", "YES" }, { "minute", 60 } },
            QJsonObject { { "remindType", "SCHEDULE" }, { "contentView", "NO" }, { "minute", 10 } },
        };
        session_.service->route("GET", "/v3/user/remind",
                                TestReply::json(QJsonObject { { "result", reminds } }));
        PageArea<MCPageNotice> page;
        QTRY_VERIFY(page->RemindsReceived());
        // The refused to-do entry is dropped whole. The row keeps its 30 minutes, and the "YES"
        // for its contents is not taken over either.
        QCOMPARE(combo(page.page, "todoRemindAlarmCombo_")->currentText(), QString("30 minutes before"));
        QVERIFY(!button(page.page, "todoContentsViewCheck_")->isChecked());
        QCOMPARE(combo(page.page, "voteRemindAlarmCombo_")->currentText(), QString("Notifications off"));
        QVERIFY(!button(page.page, "voteContentsViewCheck_")->isChecked());
        // The later of two entries wins.
        QCOMPARE(combo(page.page, "scheduleRemindAlarmCombo_")->currentText(), QString("10 minutes before"));
        QVERIFY(!button(page.page, "scheduleContentsViewCheck_")->isChecked());
    }

    void noticeAppliesAndTheServiceAnswersBack()
    {
        PageArea<MCPageNotice> page;
        // The answer has to be in before the lists are changed, as it fills them and would undo
        // the choices made below.
        QTRY_VERIFY(page->RemindsReceived());
        combo(page.page, "todoRemindAlarmCombo_")->setCurrentIndex(6); // Alarm off
        clickIndicator(button(page.page, "voteContentsViewCheck_"));
        combo(page.page, "alertSystemIdleCombo_")->setCurrentIndex(2); // 5min
        // A fresh account already has this kind selected, so the click leaves it as it is and 1 is
        // stored.
        clickIndicator(button(page.page, "animation2Button_"));
        clickIndicator(button(page.page, "showChattingCheck_"));
        clickIndicator(button(page.page, "soundMsgCheck_"));
        page->ApplySettings();

        // All three reminders are sent even though the schedule is unchanged, and in the order
        // to-do, schedule, vote.
        const QJsonArray sent = jsonBody(session_.service->requests("POST", "/v3/user/remind").last())
                                    .value("remindInfoList")
                                    .toArray();
        QCOMPARE(
            sent,
            QJsonArray(
                { QJsonObject { { "remindType", "TO_DO" }, { "contentView", "NO" }, { "minute", 0 } },
                  QJsonObject { { "remindType", "SCHEDULE" }, { "contentView", "YES" }, { "minute", 30 } },
                  QJsonObject { { "remindType", "VOTE" }, { "contentView", "NO" }, { "minute", 20 } } }));
        // Asks the service again through a client of its own, so the values come from what the
        // service kept and not from the page.
        Zentroapi client;
        const get_user_remind_Ret back = answer(client, &Zentroapi::get_user_remind, get_user_remind_Arg());
        QCOMPARE(back.reminds[0].minute, 0);
        QCOMPARE(back.reminds[2].contentView, QString("NO"));
        QCOMPARE(answer(client, &Zentroapi::get_user_alert, get_user_alert_Arg()).note, false);

        QCOMPARE(settings()->GetSystemIdleCheckMin(), 5);
        // The threshold is one second less than the chosen time: 5 × 60 - 1 = 299.
        QCOMPARE(link_.awayThreshold, qint64(299));
        QCOMPARE(settings()->GetPushAnimation(), 1);
        QCOMPARE(settings()->GetPushChattingContents(), false);
        QCOMPARE(settings()->GetMessageSoundOn(), false);
        QCOMPARE(settings()->GetPushFeedContents(), true);
        QVERIFY(shownTexts().isEmpty());
    }

    void remindersNeverReceivedAreLeftAlone()
    {
        // The first flag makes reading the reminders fail, the second makes saving them fail.
        session_.userRoutes()->setRemindFailures(true, false);
        PageArea<MCPageNotice> page;
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(session_.count("GET", "/v3/user/remind"), 1);
        QVERIFY(!page->RemindsReceived());
        QVERIFY(!combo(page.page, "todoRemindAlarmCombo_")->isEnabled());
        // Without the service's values the rows hold just their starting state. Sending them would
        // overwrite the user's real reminders, so Apply leaves out that request but still sends
        // the note switch.
        page->ApplySettings();
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(session_.count("POST", "/v3/user/remind"), 0);
        QCOMPARE(session_.count("PUT", "/v3/user/alert"), 1);
        session_.userRoutes()->setRemindFailures(false, false);
        Zentroapi client;
        // The demo user's hour is still there once reading works again.
        QCOMPARE(answer(client, &Zentroapi::get_user_remind, get_user_remind_Arg()).reminds[0].minute, 60);
        QVERIFY(shownTexts().isEmpty());
    }

    void refusedServiceWritesAreTold_data()
    {
        QTest::addColumn<bool>("alertFails");
        QTest::addColumn<bool>("remindFails");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("reminders") << false << true
                                   << QStringList { "The reminder settings could not be saved." };
        QTest::newRow("note switch") << true << false
                                     << QStringList { "The note notification setting could not be saved." };
    }

    // The two writes are independent: when one is refused the other still takes place, and the
    // user is told in a single box.
    void refusedServiceWritesAreTold()
    {
        QFETCH(bool, alertFails);
        QFETCH(bool, remindFails);
        QFETCH(QStringList, told);
        if (alertFails)
            session_.service->route("PUT", "/v3/user/alert",
                                    TestReply::json(QJsonObject { { "error", "x" } }, 500));
        session_.userRoutes()->setRemindFailures(false, remindFails);
        PageArea<MCPageNotice> page;
        QTRY_VERIFY(page->RemindsReceived());
        clickIndicator(button(page.page, "showFeedCheck_"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        page->ApplySettings();
        QCOMPARE(shownTexts(), QStringList { told.join('\n') });
        // The header is asked to fetch the alerts again only if the service accepted the note
        // switch.
        QCOMPARE(link_.calls.contains("RequestUserAlert"), !alertFails);
        // The page's own settings are stored all the same.
        QCOMPARE(settings()->GetPushFeedContents(), false);
    }

    void pageGoneDuringServiceWait()
    {
        session_.service->route("PUT", "/v3/user/alert", TestReply::never());
        auto* page = new PageArea<MCPageNotice>;
        // Waits for the reminders on purpose. Without them Apply would skip their request anyway,
        // and the zero count below would prove nothing.
        QTRY_VERIFY(page->page->RemindsReceived());
        QPointer<MCPageNotice> watched = page->page;
        // Deletes the page while Apply waits for the note switch. The reminders and the page's own
        // settings come after that wait and must not be sent or stored.
        onRequest(*session_.service, "PUT", "/v3/user/alert", [page] { delete page; });
        watched->ApplySettings();
        QVERIFY(watched.isNull());
        QCOMPARE(session_.count("POST", "/v3/user/remind"), 0);
        QVERIFY(!stored("PushFeedContents").isValid());
        // The cursor belongs to the application and not to the page, so an override set for the
        // wait has to be taken back even when the page is gone.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void helpTips()
    {
        PageArea<MCPageNotice> page;
        QCOMPARE(child<QSkinButton>(page.page, "todoHelpButton_")->hoverText,
                 QString("Get notified about to-dos that are not done."));
        QCOMPARE(child<QSkinButton>(page.page, "voteHelpButton_")->hoverText,
                 QString("Get notified before votes you have not answered close, and when they close."));
        QCOMPARE(child<QSkinButton>(page.page, "scheduleHelpButton_")->hoverCursor.shape(), Qt::ArrowCursor);
    }

    // The switches are read while the page is built, so they are set back right after, before a
    // failing check can leave them off for later tests.
    void featureSwitchesHideRows()
    {
        AppConfig* config = AppConfig::instance();
        config->useTodo = false;
        config->useNote = false;
        PageArea<MCPageNotice> page;
        config->useTodo = true;
        config->useNote = true;
        for (const char* name : { "showTodoCheck_", "todoRemindAlarmCombo_", "todoHelpButton_",
                                  "useNoteCheck_", "showNoteCheck_" })
            QVERIFY2(!child<QWidget>(page.page, name)->isVisible(), name);
        // Shows that the page itself is visible; otherwise the hidden rows above would prove
        // nothing.
        QVERIFY(combo(page.page, "scheduleRemindAlarmCombo_")->isVisible());
    }
};

ZENTRO_TEST_MAIN(TestPrefsPages)
#include "tst_prefspages.moc"

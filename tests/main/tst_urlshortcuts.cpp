// The web shortcut window and its editor against scripted service routes:
// the editor's checks and prefix table, the load, the save only when the
// list changed (a reorder counts), the 100-entry cap, clicks on a row and
// its icons, and a failed save that keeps the edits and offers a retry.

#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "main/UrlInputDlg.h"
#include "main/UrlShortcutDlg.h"
#include "main/UrlShortcutListWidget.h"
#include "main/UrlShortcutListWidgetItem.h"
#include "main/UrlShortcutListWidgetItemDelegate.h"
#include "platform/Shell.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The 7 at the end is the team number that openLoaded gives the window, so the two have to change
// together.
const char* const kPath = "/v3/user/direct-urls/7";

// Builds the body the service answers a load with. The array keeps the order of the entries, which
// the reorder test depends on.
QJsonObject links(const QVector<QPair<QString, QString>>& entries)
{
    QJsonArray array;
    for (const auto& e : entries)
        array.append(QJsonObject { { "name", e.first }, { "url", e.second } });
    return QJsonObject { { "direct_urls", array } };
}

// Reads the names out of a recorded save in the order they were sent. A body that is not valid
// JSON gives an empty list, so the comparison fails rather than the parsing.
QStringList sentNames(const TestRequest& request)
{
    QStringList names;
    for (const QJsonValue& v : QJsonDocument::fromJson(request.body).object().value("direct_urls").toArray())
        names << v.toObject().value("name").toString();
    return names;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

} // namespace

class TestUrlShortcuts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;
    // Filled by the recorder set in initTestCase and emptied before each test, so its size counts
    // the shell requests of one test.
    QList<platform::ShellRequest> shell_;

    // A shown window for team 7 whose load has arrived.
    QPointer<UrlShortcutDlg> openLoaded(const QJsonObject& list)
    {
        // The route is in place before the window exists, so the load finds its answer whenever
        // the window asks for it.
        service_->route("GET", kPath, TestReply::json(list));
        auto* dialog = new UrlShortcutDlg(7);
        // Deleting on close makes the close observable: the QPointer turns null, and that is what
        // the tests wait for.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QPointer<UrlShortcutDlg> guard(dialog);
        // The window becoming enabled is taken as the end of the load. The guard is tested first
        // because the window could be deleted while the event loop runs. A timeout gives null,
        // which the callers check.
        if (!QTest::qWaitFor([&] { return guard && guard->isEnabled(); }, 10000))
            return nullptr;
        return guard;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetTraceLevel(2);
        // The lambda holds a pointer to the test object, so cleanupTestCase replaces it with an
        // empty function before that object goes away.
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            shell_ << request;
            return true;
        });
        service_ = std::make_unique<TestService>();
        service_->setRecording(true);
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        // Every server slot names the test service, so a request meant for any of them arrives
        // there.
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok-links", "ref-1", 0);
    }

    void cleanupTestCase() { platform::SetShellRecorder({}); }

    void init()
    {
        SetDpiScaleFactor(1.0f);
        // Clearing comes first; done later, it would remove the save route set below.
        service_->clearRoutes();
        QVERIFY(testkit::startCounting(*service_));
        // Saves succeed unless a test says otherwise: the failure tests set their own answer for
        // the same path afterwards.
        service_->route("PUT", kPath, TestReply::json(QJsonObject {}));
        MsgBox::ClearShownBoxes();
        // An answer queued but never used would otherwise reply to the first question of the next
        // test.
        MsgBox::ClearPendingAnswers();
        shell_.clear();
    }

    void editorCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("https") << "Docs"
                               << "https://docs.example" << true << "";
        QTest::newRow("http") << "Docs"
                              << "http://docs.example" << true << "";
        QTest::newRow("www without scheme") << "Docs"
                                            << "www.example.com" << true << "";
        // The check goes by how the address begins and does not ask for a host after the prefix.
        QTest::newRow("bare https prefix") << "Docs"
                                           << "https://" << true << "";
        const QString invalid = UrlInputDlg::tr("Invalid URL format. Please re-enter.");
        const QString blank = UrlInputDlg::tr("Please enter a title and URL.");
        QTest::newRow("capital prefix") << "Docs"
                                        << "HTTPS://docs.example" << false << invalid;
        QTest::newRow("other scheme") << "Docs"
                                      << "ftp://files.example" << false << invalid;
        QTest::newRow("file") << "Docs"
                              << "file:///etc/passwd" << false << invalid;
        // A name made only of spaces counts as missing, and the message differs from the one for a
        // bad prefix.
        QTest::newRow("blank name") << "   "
                                    << "https://docs.example" << false << blank;
        QTest::newRow("blank url") << "Docs"
                                   << "  " << false << blank;
    }

    void editorCheck()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        UrlInputDlg editor;
        editor.SetData(name, url);
        editor.show();
        // The answer is queued before the click because the check runs inside it and a refusal
        // opens a message box. Accepted rows show no box and leave the answer unused, hence the
        // clearing at the end.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(editor.ApplyButton(), Qt::LeftButton);
        QCOMPARE(editor.result() == QDialog::Accepted, accepted);
        QCOMPARE(editor.isVisible(), !accepted);
        QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        // A refusal keeps what was typed.
        QCOMPARE(editor.UrlEdit()->text(), url);
        MsgBox::ClearPendingAnswers();
    }

    void editorTrimsAndLimits()
    {
        UrlInputDlg editor;
        editor.SetData("  Team wiki ", " https://wiki.example  ");
        // The name starts out selected, spaces included. Trimming happens only in the getters; the
        // field itself keeps its text, as the check after them shows.
        QCOMPARE(editor.NameEdit()->selectedText(), QString("  Team wiki "));
        QCOMPARE(editor.GetName(), QString("Team wiki"));
        QCOMPARE(editor.GetUrl(), QString("https://wiki.example"));
        QCOMPARE(editor.NameEdit()->text(), QString("  Team wiki "));
        // The limit also cuts text set from code: 1200 characters come out as 1000.
        editor.NameEdit()->setText(QString(1200, QLatin1Char('x')));
        QCOMPARE(editor.NameEdit()->text().size(), 1000);
        QCOMPARE(editor.UrlEdit()->maxLength(), 1000);
        // In a Qt dialog an autoDefault button can be the one the Enter key presses, which must
        // not happen to Cancel.
        QVERIFY(!editor.CancelButton()->autoDefault());
    }

    void sameAs_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QStringList { "a", "b" } << QStringList { "a", "b" } << true;
        QTest::newRow("reordered") << QStringList { "b", "a" } << QStringList { "a", "b" } << false;
        QTest::newRow("one more") << QStringList { "a", "b", "c" } << QStringList { "a", "b" } << false;
        QTest::newRow("case differs") << QStringList { "A", "b" } << QStringList { "a", "b" } << false;
        QTest::newRow("both empty") << QStringList {} << QStringList {} << true;
    }

    void sameAs()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, loaded);
        QFETCH(bool, same);
        UrlShortcutListWidget list;
        QVector<direct_url_info> shown;
        for (const QString& r : rows)
            shown.append({ r, "https://" + r.toLower() });
        list.SetShortcuts(shown);
        QVector<direct_url_info> before;
        for (const QString& l : loaded)
            before.append({ l, "https://" + l.toLower() });
        QCOMPARE(list.IsSameAs(before), same);
    }

    void closingUnchangedSendsNothing()
    {
        QPointer<UrlShortcutDlg> dialog
            = openLoaded(links({ { "Wiki", "https://wiki" }, { "CI", "https://ci" } }));
        QVERIFY(dialog);
        QCOMPARE(dialog->List()->count(), 2);
        QCOMPARE(dialog->List()->currentRow(), 0);
        QCOMPARE(dialog->windowTitle(), UrlShortcutDlg::tr("Shortcut") + QStringLiteral(" []"));
        // Delete the last row and add it back as it was: no change.
        auto* last = static_cast<UrlShortcutListWidgetItem*>(dialog->List()->item(1));
        MsgBox::AnswerNext(QMessageBox::Yes);
        dialog->List()->DeleteShortcut(last);
        QCOMPARE(dialog->List()->count(), 1);
        // A new item object with the old name and address counts as unchanged: the comparison
        // looks at content and order, not at whether the list was touched.
        dialog->List()->addItem(new UrlShortcutListWidgetItem("CI", "https://ci"));
        dialog->reject();
        QTRY_VERIFY(!dialog);
        // Counted only once the window is gone, so a save sent during the close would be included.
        QCOMPARE(service_->requests("PUT", kPath).size(), 0);
        // The size is kept outside the window and can still be read after its deletion.
        QCOMPARE(UrlShortcutDlg::LastSize(), QSize(350, 450));
    }

    void reorderIsSavedAtTheClose()
    {
        QPointer<UrlShortcutDlg> dialog = openLoaded(
            links({ { "Wiki", "https://wiki" }, { "CI", "https://ci" }, { "Mail", "https://mail" } }));
        QVERIFY(dialog);
        // What an internal move does: the same item object at another row.
        UrlShortcutListWidget* list = dialog->List();
        // takeItem passes ownership of the item to the caller until insertItem hands it back.
        // Moving row 2 to row 0 turns Wiki, CI, Mail into Mail, Wiki, CI.
        QListWidgetItem* moved = list->takeItem(2);
        list->insertItem(0, moved);
        dialog->reject();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 10000);
        const QList<TestRequest> sent = service_->requests("PUT", kPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentNames(sent.first()), QStringList({ "Mail", "Wiki", "CI" }));
    }

    void hundredEntryCap()
    {
        QVector<QPair<QString, QString>> many;
        for (int i = 0; i < 120; ++i)
            many.append({ QString("Link %1").arg(i), QString("https://l%1").arg(i) });
        QPointer<UrlShortcutDlg> dialog = openLoaded(links(many));
        QVERIFY(dialog);
        // Loaded lists are shown whole; only adding is refused.
        QCOMPARE(dialog->List()->count(), 120);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList { "You can add up to 100 shortcuts." });
        QCOMPARE(dialog->List()->count(), 120);
        // The refusal comes before an editor is created, so none is found among the window's
        // children.
        QVERIFY(!dialog->findChild<UrlInputDlg*>());
        dialog->reject();
        QTRY_VERIFY(!dialog);
        // An over-long list that was not edited is neither cut to 100 nor sent back at the close.
        QCOMPARE(service_->requests("PUT", kPath).size(), 0);
    }

    void clicksOnARow()
    {
        QPointer<UrlShortcutDlg> dialog
            = openLoaded(links({ { "Wiki", "https://wiki.example" }, { "CI", "https://ci" } }));
        QVERIFY(dialog);
        UrlShortcutListWidget* list = dialog->List();
        auto* delegate = qobject_cast<UrlShortcutListWidgetItemDelegate*>(list->itemDelegate());
        QVERIFY(delegate);
        // The delete icon deletes (after the question) and opens nothing.
        const QRect second = list->visualItemRect(list->item(1));
        QCOMPARE(delegate->DeleteIconRect(second).size(), QSize(20, 20));
        // The inset holds at scale factor 1.0: in a row whose right edge is 300, the icon covers
        // 240 to 259.
        QCOMPARE(delegate->DeleteIconRect(second).right(), second.right() - 41);
        // OnItemClicked receives only the item, so the cursor position tells which part of the row
        // was hit and has to be set before the call.
        QCursor::setPos(list->viewport()->mapToGlobal(delegate->DeleteIconRect(second).center()));
        MsgBox::AnswerNext(QMessageBox::Yes);
        dialog->OnItemClicked(list->item(1));
        QCOMPARE(list->count(), 1);
        QVERIFY(shell_.isEmpty());
        QVERIFY(dialog);
        // The rest of the row opens the address and closes, saving the change first.
        const QRect first = list->visualItemRect(list->item(0));
        // A quarter of the width left of the centre keeps the point away from the icons at the
        // right end; in a row 300 wide that is about x = 75.
        QCursor::setPos(list->viewport()->mapToGlobal(first.center() - QPoint(first.width() / 4, 0)));
        dialog->OnItemClicked(list->item(0));
        QCOMPARE(shell_.size(), 1);
        QCOMPARE(shell_.first().target, QString("https://wiki.example"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 10000);
        const QList<TestRequest> sent = service_->requests("PUT", kPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentNames(sent.first()), QStringList({ "Wiki" }));
    }

    void failedSaveOffersRetry()
    {
        QPointer<UrlShortcutDlg> dialog = openLoaded(links({ { "Wiki", "https://wiki" } }));
        QVERIFY(dialog);
        // Replaces the route set in init: the first save gets a 500 and the second succeeds.
        service_->routeSequence("PUT", kPath,
                                { TestReply::json(QJsonObject { { "error", "server_error" } }, 500),
                                  TestReply::json(QJsonObject {}) });
        // Without this edit the close would find the list unchanged and send nothing, so there
        // would be no failure to ask about.
        dialog->List()->addItem(new UrlShortcutListWidgetItem("CI", "https://ci"));
        // The failure asks; Retry sends again and the success closes.
        MsgBox::AnswerNext(QMessageBox::Yes);
        dialog->reject();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
        QCOMPARE(service_->requests("PUT", kPath).size(), 2);
        QVERIFY(shownTexts().contains(
            UrlShortcutDlg::tr("The shortcuts could not be saved. Try again, or discard the changes?")));
    }

    void failedSaveKeepsTheEditsUntilDiscarded()
    {
        QPointer<UrlShortcutDlg> dialog = openLoaded(links({ { "Wiki", "https://wiki" } }));
        QVERIFY(dialog);
        // Here every save fails, so the window can only go away by discarding.
        service_->route("PUT", kPath, TestReply::json(QJsonObject { { "error", "server_error" } }, 500));
        dialog->List()->addItem(new UrlShortcutListWidgetItem("CI", "https://ci"));
        // The question closed without a choice: the window stays, edits and all.
        MsgBox::AnswerNext(QMessageBox::Cancel);
        dialog->reject();
        // The save is still under way when reject returns, so the test waits for the question. The
        // list of boxes was emptied in init, so the first one in it is this question.
        QTRY_VERIFY_WITH_TIMEOUT(MsgBox::ShownBoxes().size() == 1, 20000);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->List()->count(), 2);
        // Closing again tries again; Discard closes without saving.
        MsgBox::AnswerNext(QMessageBox::No);
        dialog->reject();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
        // One save for each close, and none after the choice to discard.
        QCOMPARE(service_->requests("PUT", kPath).size(), 2);
    }

    void teamZeroOpensDisabledAndSendsNothing()
    {
        // Built directly because openLoaded waits for an enabled window, which team 0 never gives.
        QPointer<UrlShortcutDlg> dialog = new UrlShortcutDlg(0);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(!dialog->isEnabled());
        // The window is not disabled because of a pending load: none was started.
        QVERIFY(!dialog->List()->Loading());
        dialog->reject();
        QTRY_VERIFY(!dialog);
        // Counts requests to any path, so it rules out a load as well as a save.
        QCOMPARE(service_->requests().size(), 0);
    }
};

ZENTRO_TEST_MAIN(TestUrlShortcuts)
#include "tst_urlshortcuts.moc"

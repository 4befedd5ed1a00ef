// The colleague detail search against the demo service: pages of 200 rows
// fetched as the list is scrolled to its end, what each search condition,
// division and company sends, the repeat guard, and choosing a row.

#include "PanelTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "org/ColleagueSearchDlg.h"
#include "org/ColleagueSearchTree.h"
#include "org/ColleagueSearchTreeItem.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace treekit;
using namespace panelkit;

// Works the colleague search dialog through its field, buttons, list and menu, and compares what a
// local demo service received with what the list shows. open() builds a department tree for a team
// and a dialog over it, search() enters a text as a user would, and searches() returns the
// requests so far. Replies come through the event loop, so cases wait with settled() or a QTRY
// macro before they look at rows. The service runs through all cases; init() restarts its request
// count, and cleanup() removes the dialog and then its tree.
Q_DECLARE_METATYPE(user_info)
Q_DECLARE_METATYPE(department_info)

namespace {

// Ids from the demo organisation: the team most cases open, and the colleague whose row the menu
// case picks.
constexpr qint64 kLtd = 1;
constexpr qint64 kMina = 1002;
// The pattern under which the service files search requests. One pattern covers every team and
// page, so a case reads the actual limit and offset from the request's path.
const QString kSearchRoute = QStringLiteral("/v3/search/{team}/{limit}/{offset}");

// Gives "-" for a field that is absent, so a test row can tell "not sent" from "sent as 0".
QString queryValue(const TestRequest& r, const char* key)
{
    const QString name = QLatin1String(key);
    return r.query.hasQueryItem(name) ? r.query.queryItemValue(name) : QStringLiteral("-");
}

// Department ids from the JSON body. A body without the list gives an empty vector, which the
// cases read as no division filter.
QVector<qint64> bodyDepartments(const TestRequest& r)
{
    QVector<qint64> ids;
    for (const QJsonValue& v : QJsonDocument::fromJson(r.body).object().value(QLatin1String("departments")).toArray())
        ids.append(qint64(v.toDouble()));
    // Sorted so that the comparison does not depend on the order in which the dialog lists the
    // ids.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Finds a filter button by the id stored on it as a property, not by its text. Gives nullptr if no
// button carries the value.
QAbstractButton* buttonWith(QButtonGroup* group, const char* property, const QVariant& value)
{
    for (QAbstractButton* b : group->buttons()) {
        if (b->property(property) == value)
            return b;
    }
    return nullptr;
}

} // namespace

// The cases share one organisation and one call log, so exact counts hold only because init()
// restarts both before each of them.
class TestColleagueSearchDlg : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    // Records the chats that the rows' menu would open, with their team and users, so no chat
    // window is needed.
    CallLog calls_;
    // The dialog is handed a plain pointer to this tree, so the tree must be destroyed after the
    // dialog.
    std::unique_ptr<DepartmentTree> tree_;
    // Turns null when the dialog deletes itself on closing. That makes the delete in cleanup()
    // harmless after a close, and lets a case see that the dialog has gone.
    QPointer<ColleagueSearchDlg> dialog_;

    // Returns nullptr when Init refuses or the window does not appear, so callers check the result
    // before they use it.
    ColleagueSearchDlg* open(qint64 team, const QVector<qint64>& divisions = {},
                             const QVector<search_company_info>& companies = {}, const QString& text = {})
    {
        tree_ = std::make_unique<DepartmentTree>();
        tree_->treeMode = DepartmentTree::Organization;
        tree_->InitAllDepartment(team);
        auto* dialog = new ColleagueSearchDlg;
        // Closing the dialog also deletes it, though only once the event loop runs.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Stored before Init, so that cleanup() also deletes a dialog that could not be opened.
        dialog_ = dialog;
        if (!dialog->Init(tree_.get(), text, divisions, companies))
            return nullptr;
        dialog->show();
        // The scrolling and mouse clicks later on need a window that is really laid out on the
        // screen.
        if (!QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        return dialog;
    }

    QList<TestRequest> searches() const { return org_.service->requests("POST", kSearchRoute); }

    // Return starts the search; setting the text alone is not taken as a request by these cases.
    static void search(ColleagueSearchDlg* dialog, const QString& text)
    {
        dialog->SearchField()->setText(text);
        QTest::keyClick(dialog->SearchField(), Qt::Key_Return);
    }

    // A reply has been shown: the busy state is over.
    static bool settled(ColleagueSearchDlg* dialog) { return waitUntil([dialog] { return !dialog->IsBusy(); }); }

private slots:
    void initTestCase()
    {
        startTreeTests(this);
        // QSignalSpy can keep the arguments of the selection signals only if their types are known
        // to the meta-type system.
        qRegisterMetaType<user_info>();
        qRegisterMetaType<department_info>();
        new GlobalConfig(this);
        UserConfig::Create(QStringLiteral("demo@zentro.example"), this);
        QVERIFY(org_.Start(450));
        QVERIFY(org_.FillPool());
        // The replacement fetches nothing, so showing rows does not ask for profile pictures.
        PixPool::SetProfileFetch([](Zentroapi*, const QString&) { return false; });
    }

    void cleanupTestCase()
    {
        delete dialog_;
        tree_.reset();
        // The fetch hook is static and outlasts the test object, so it is taken out again here.
        PixPool::SetProfileFetch(nullptr);
        OrgWindowCalls::Reset();
    }

    void init()
    {
        // The edition decides row names and search bits for the whole process, so each case starts
        // from the standard one.
        AppConfig::instance()->customType = 0;
        calls_.Clear();
        calls_.Install();
        QVERIFY(testkit::startCounting(*org_.service));
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanup()
    {
        // Dialog first, tree second, since the dialog may still refer to the tree while it is
        // destroyed.
        delete dialog_;
        tree_.reset();
        // A queued answer that is still here means that a message box a case expected was never
        // shown.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // ---- a colleague's row

    // The title in brackets after a space, as English writes it.
    void userRowName_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("jobTitle");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("expected");
        // Job title and position are joined by a slash inside the brackets. With neither of them,
        // as in the next row, the brackets go too.
        QTest::newRow("standard") << 0 << "Lead"
                                  << "Senior"
                                  << "Ann (Lead/Senior) - ann@x.example";
        QTest::newRow("no title") << 0 << ""
                                  << ""
                                  << "Ann - ann@x.example";
        // This edition leaves out the address, and with no position there is no slash.
        QTest::newRow("edition 4") << 4 << "Lead"
                                   << ""
                                   << "Ann (Lead)";
    }
    void userRowName()
    {
        QFETCH(int, edition);
        QFETCH(QString, jobTitle);
        QFETCH(QString, position);
        // Has to be set before AddUserRow, which makes the text according to the edition.
        AppConfig::instance()->customType = edition;
        user_info user;
        user.name = QStringLiteral("Ann");
        user.email = QStringLiteral("ann@x.example");
        user.job_title = jobTitle;
        user.position = position;
        ColleagueSearchTree list;
        list.AddUserRow(user);
        // Put back ahead of the checks, because a failed check leaves the function at once.
        AppConfig::instance()->customType = 0;
        QCOMPARE(list.topLevelItemCount(), 1);
        QTEST(list.topLevelItem(0)->text(0), "expected");
    }

    // ---- pages

    void pagesOf200FollowTheScrollToTheEnd()
    {
        ColleagueSearchDlg* dialog = open(org_.generatedTeam);
        QVERIFY(dialog);
        ColleagueSearchTree* list = dialog->ResultList();
        // Every generated colleague's address ends so.
        search(dialog, QStringLiteral("org.example"));
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 200, 20000);
        QVERIFY(settled(dialog));
        QCOMPARE(searches().size(), 1);
        // Limit 200 and offset 0. The offset grows by a full page each time: 200 for the second
        // page, 400 for the third.
        QCOMPARE(searches().first().path, QStringLiteral("/v3/search/%1/200/0").arg(org_.generatedTeam));
        QVERIFY(!list->noResults);

        // Counts how often the list reports its end, which the last step needs to show that the
        // end was reached and yet nothing was sent.
        QSignalSpy ends(list, &ColleagueSearchTree::sig_scrollEnd);
        // Scrolling alone fetches the next page, and its rows are added to the 200 already there.
        list->scrollToBottom();
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 400, 20000);
        QCOMPARE(searches().size(), 2);
        QCOMPARE(searches().last().path, QStringLiteral("/v3/search/%1/200/200").arg(org_.generatedTeam));
        // The next page asks the same.
        QCOMPARE(searches().last().query.toString(), searches().first().query.toString());
        QVERIFY(settled(dialog));

        list->scrollToBottom();
        QTRY_COMPARE_WITH_TIMEOUT(searches().size(), 3, 20000);
        QCOMPARE(searches().last().path, QStringLiteral("/v3/search/%1/200/400").arg(org_.generatedTeam));
        QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() > 400, 20000);
        QVERIFY(settled(dialog));
        const int rows = list->topLevelItemCount();
        // Guards the step below: it needs a last page that is not full. With 450 rows, for
        // example, the remainder is 50; with exactly 400 a full page would not tell that the list
        // had ended.
        QVERIFY2(rows % 200 != 0, qPrintable(QString::number(rows)));

        // A short page was the last: the end of the list asks nothing more.
        const int before = ends.size();
        list->scrollToBottom();
        // A scroll bar reports only changes of its value. One step up and back down makes sure
        // that the end is reached anew, even if the list already stood there.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() - 1);
        list->scrollToBottom();
        QTRY_VERIFY_WITH_TIMEOUT(ends.size() > before, 20000);
        // The end was reported again, but there is no fourth request.
        QCOMPARE(searches().size(), 3);
        QCOMPARE(list->topLevelItemCount(), rows);
    }

    // ---- conditions and filters

    void eachConditionSendsItsFields_data()
    {
        // "button" is the place in ConditionButtons(). The two bit columns say which fields to
        // look in, and "department" and "user" whether that kind of row is wanted at all.
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("userBits");
        QTest::addColumn<QString>("departmentBits");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("user");
        // "-" stands for a field not sent (zero bits).
        QTest::newRow("all") << 0 << 0 << "247" << "1" << "1" << "1";
        // The name condition sets the three lowest bits: 1 + 2 + 4 = 7. "All" is this plus 16, 32,
        // 64 and 128 from the rows below, which makes 247.
        QTest::newRow("name") << 0 << 1 << "7" << "-" << "0" << "1";
        QTest::newRow("department") << 0 << 2 << "-" << "1" << "1" << "0";
        QTest::newRow("work phone") << 0 << 3 << "128" << "-" << "0" << "1";
        QTest::newRow("mobile") << 0 << 4 << "64" << "-" << "0" << "1";
        QTest::newRow("duty") << 0 << 5 << "16" << "-" << "0" << "1";
        QTest::newRow("status message") << 0 << 6 << "32" << "-" << "0" << "1";
        // The three extra conditions look in departments, with the bits 2, 4 and 8. "All" does not
        // include them, as its department bits are just 1.
        QTest::newRow("extra1") << 0 << 7 << "-" << "2" << "1" << "0";
        QTest::newRow("extra2") << 0 << 8 << "-" << "4" << "1" << "0";
        QTest::newRow("extra3") << 0 << 9 << "-" << "8" << "1" << "0";
        // This edition drops the bits 2 and 64: 247 - 66 = 181. In the name condition the same
        // loss of 2 turns 7 into 5.
        QTest::newRow("all, QB") << 4 << 0 << "181" << "1" << "1" << "1";
        QTest::newRow("name, QB") << 4 << 1 << "5" << "-" << "0" << "1";
    }

    void eachConditionSendsItsFields()
    {
        QFETCH(int, edition);
        QFETCH(int, button);
        QFETCH(QString, userBits);
        QFETCH(QString, departmentBits);
        QFETCH(QString, department);
        QFETCH(QString, user);
        AppConfig::instance()->customType = edition;
        // Opened with a text already in the field, so that the emptying checked below has
        // something to empty.
        ColleagueSearchDlg* dialog = open(kLtd, {}, {}, QStringLiteral("Desk"));
        QVERIFY(dialog);
        QAbstractButton* condition = dialog->ConditionButtons().at(button);
        // The condition that is checked from the start is not clicked, since only a change of
        // condition is expected to empty the field.
        if (!condition->isChecked()) {
            condition->click();
            // Choosing a condition empties the field for the new text.
            QVERIFY(dialog->SearchField()->text().isEmpty());
        }
        search(dialog, QStringLiteral("Desk"));
        QTRY_COMPARE(searches().size(), 1);
        const TestRequest r = searches().first();
        QCOMPARE(queryValue(r, "user_search_type"), userBits);
        QCOMPARE(queryValue(r, "department_search_type"), departmentBits);
        QCOMPARE(queryValue(r, "department"), department);
        QCOMPARE(queryValue(r, "user"), user);
        QCOMPARE(queryValue(r, "query"), QStringLiteral("Desk"));
        // This and the next field are the same for every condition. The company and the department
        // list stay out because no filter was given to open().
        QCOMPARE(queryValue(r, "type"), QStringLiteral("anywhere"));
        QCOMPARE(queryValue(r, "concurrent_position"), QStringLiteral("1"));
        QCOMPARE(queryValue(r, "company"), QStringLiteral("-"));
        QVERIFY(bodyDepartments(r).isEmpty());
        QVERIFY(settled(dialog));
    }

    void theSameTextAgainSendsNothingUntilAFilterChanges()
    {
        ColleagueSearchDlg* dialog = open(kLtd);
        QVERIFY(dialog);
        search(dialog, QStringLiteral("Desk"));
        QTRY_COMPARE(searches().size(), 1);
        QVERIFY(settled(dialog));
        // The repeat guard ignores case: "DESK" counts as the "Desk" just searched for, so the
        // count stays at 1.
        search(dialog, QStringLiteral("DESK"));
        QCOMPARE(searches().size(), 1);
        // Another condition: the field is emptied and the same text counts as new.
        dialog->ConditionButtons().at(0)->click();
        QVERIFY(dialog->SearchField()->text().isEmpty());
        search(dialog, QStringLiteral("Desk"));
        QTRY_COMPARE(searches().size(), 2);
        QVERIFY(settled(dialog));

        // One character: refused with a message; blank: the list is emptied.
        MsgBox::AnswerNext(QMessageBox::Ok);
        // The blanks around the text do not count, so " a " is one character and too short. The
        // rows of the last search stay in the list.
        search(dialog, QStringLiteral(" a "));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QStringLiteral("Please search for at least two characters."));
        QVERIFY(dialog->ResultList()->topLevelItemCount() > 0);
        // Nothing but blanks is no error: the list is cleared without a box, and no request goes
        // out either.
        search(dialog, QStringLiteral("   "));
        QCOMPARE(dialog->ResultList()->topLevelItemCount(), 0);
        QCOMPARE(searches().size(), 2);
    }

    void aDivisionOrACompanySearchesAtOnce()
    {
        // Pairs of id and name; the id is what a request carries as "company".
        const QVector<search_company_info> companies { { QStringLiteral("c-north"), QStringLiteral("North Co") },
                                                        { QStringLiteral("c-south"), QStringLiteral("South Co") } };
        // Engineering (110) and an id the cache does not know.
        ColleagueSearchDlg* dialog = open(kLtd, { 101, 110, 9999 }, companies, QStringLiteral("Desk"));
        QVERIFY(dialog);
        QVERIFY(!dialog->DivisionWidget()->isHidden());
        QVERIFY(!dialog->CompanyWidget()->isHidden());
        // Three ids were given, but 9999 gets no button as it is unknown: two divisions and "All"
        // make three.
        QCOMPARE(dialog->DivisionGroup()->buttons().size(), 3); // All, Management, Engineering
        QCOMPARE(dialog->CompanyGroup()->buttons().size(), 3);
        // "All" carries the department index 0 and is the one checked at the start.
        QCOMPARE(dialog->DivisionGroup()->checkedButton()->property("department_index").toULongLong(), 0ULL);
        QCOMPARE(searches().size(), 0); // Init alone does not search

        QAbstractButton* engineering = buttonWith(dialog->DivisionGroup(), "department_index", qulonglong(110));
        QVERIFY(engineering);
        QCOMPARE(engineering->text(), QStringLiteral("Engineering"));
        // No Return is needed: the click searches with the text that Init put into the field.
        engineering->click();
        QTRY_COMPARE(searches().size(), 1);
        // A division is sent as a list of ids, its own included: 110 goes out as 110 to 114.
        QCOMPARE(bodyDepartments(searches().last()), QVector<qint64>({ 110, 111, 112, 113, 114 }));
        QCOMPARE(queryValue(searches().last(), "company"), QStringLiteral("-"));
        QVERIFY(settled(dialog));
        // Only what lies in the division comes back.
        for (int i = 0; i < dialog->ResultList()->topLevelItemCount(); ++i) {
            const auto* row = ColleagueSearchTreeItem::From(dialog->ResultList()->topLevelItem(i));
            // Passes over rows that are hidden, are not a result item or have no department, as
            // they say nothing about the filter.
            if (row && !row->isHidden() && row->department.index)
                QVERIFY(QVector<qint64>({ 110, 111, 112, 113, 114 }).contains(row->department.index));
        }

        buttonWith(dialog->CompanyGroup(), "company_id", QStringLiteral("c-south"))->click();
        QTRY_COMPARE(searches().size(), 2);
        QCOMPARE(queryValue(searches().last(), "company"), QStringLiteral("c-south"));
        // The filters add up: the five ids of Engineering are still sent along with the company.
        QCOMPARE(bodyDepartments(searches().last()).size(), 5);
        QVERIFY(settled(dialog));

        // "All" sends neither.
        buttonWith(dialog->DivisionGroup(), "department_index", qulonglong(0))->click();
        // The text is the same as before, but a changed filter gets past the repeat guard, so each
        // click adds one request.
        QTRY_COMPARE(searches().size(), 3);
        QVERIFY(settled(dialog));
        buttonWith(dialog->CompanyGroup(), "company_id", QString())->click();
        QTRY_COMPARE(searches().size(), 4);
        QVERIFY(bodyDepartments(searches().last()).isEmpty());
        QCOMPARE(queryValue(searches().last(), "company"), QStringLiteral("-"));
        QVERIFY(settled(dialog));
    }

    void withoutDivisionsOrCompaniesTheirBoxesHide()
    {
        ColleagueSearchDlg* dialog = open(kLtd);
        QVERIFY(dialog);
        QVERIFY(dialog->DivisionWidget()->isHidden());
        QVERIFY(dialog->CompanyWidget()->isHidden());
        // A dialog cannot work without a department tree, so Init refuses a null one.
        QVERIFY(!dialog->Init(nullptr, QString(), {}, {}));
    }

    // ---- choosing

    void aDepartmentRowIsHandedOverAndTheDialogCloses()
    {
        ColleagueSearchDlg* dialog = open(kLtd);
        QVERIFY(dialog);
        QSignalSpy departments(dialog, &ColleagueSearchDlg::sig_selectDepartment);
        QSignalSpy users(dialog, &ColleagueSearchDlg::sig_selectUser);
        // With the department condition the rows stand for departments and not for colleagues, so
        // choosing one has to raise the department signal.
        dialog->ConditionButtons().at(2)->click(); // Department
        search(dialog, QStringLiteral("Desktop QA"));
        ColleagueSearchTree* list = dialog->ResultList();
        QTRY_VERIFY(list->topLevelItemCount() > 0);
        QVERIFY(settled(dialog));
        // Nothing selected: "Select" does nothing.
        list->clearSelection();
        QTest::mouseClick(dialog->SelectButton(), Qt::LeftButton);
        // The dialog must still be open, as an empty selection is not a choice.
        QVERIFY(dialog_);
        QCOMPARE(departments.size() + users.size(), 0);

        QTreeWidgetItem* row = list->topLevelItem(0);
        // The row has to be in view, because the click goes to the spot on the viewport where it
        // is drawn.
        list->scrollToItem(row);
        const QPoint at = list->visualItemRect(row).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The click and the double click together hand the row over exactly once.
        QCOMPARE(departments.size(), 1);
        QCOMPARE(departments.first().first().value<department_info>().index, qint64(112));
        // The deletion after closing is deferred to the event loop, so the pointer turns null only
        // after a wait.
        QTRY_VERIFY(!dialog_);
    }

    void theContextMenuOffersWhatTheRowAllows()
    {
        ColleagueSearchDlg* dialog = open(kLtd);
        QVERIFY(dialog);
        ColleagueSearchTree* list = dialog->ResultList();
        // Searches, selects the rows of one user and returns the menu's texts. User 0 picks the
        // department rows, which have no user.
        const auto menuFor = [&](const QString& text, qint64 user) {
            search(dialog, text);
            QStringList texts;
            // The text "no rows" keeps a search without results apart from a row without a menu,
            // which gives an empty list.
            if (!waitUntil([&] { return !dialog->IsBusy() && list->topLevelItemCount() > 0; }))
                return QStringList { QStringLiteral("no rows") };
            list->clearSelection();
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const auto* row = ColleagueSearchTreeItem::From(list->topLevelItem(i));
                // No break after a match: a colleague listed in several rows would have them all
                // selected.
                if (row && !row->isHidden() && row->user.index == user)
                    list->topLevelItem(i)->setSelected(true);
            }
            dialog->ShowContextMenu(QPoint(50, 50));
            for (QAction* a : dialog->ContextMenu()->actions())
                texts << a->text();
            // Closed after reading, so that the visibility check further down is not met by a menu
            // from an earlier call.
            dialog->ContextMenu()->hide();
            return texts;
        };
        QCOMPARE(menuFor(QStringLiteral("Mina"), kMina),
                 QStringList({ "Chat", "Send a note", "View profile" }));
        // The row of kMe offers the profile but neither chat nor note.
        QCOMPARE(menuFor(QStringLiteral("Alex"), DemoOrganisation::kMe), QStringList({ "View profile" }));
        // A department row (no user): no menu.
        dialog->ConditionButtons().at(2)->click();
        QCOMPARE(menuFor(QStringLiteral("Desktop"), 0), QStringList());
        QVERIFY(!dialog->ContextMenu()->isVisible());

        // The chat goes to the colleague alone.
        dialog->ConditionButtons().at(1)->click();
        // The change of condition above emptied the field and left the department rows behind, so
        // Mina has to be searched for again.
        search(dialog, QStringLiteral("Mina"));
        QVERIFY(settled(dialog));
        QTRY_VERIFY(list->topLevelItemCount() > 0);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const auto* row = ColleagueSearchTreeItem::From(list->topLevelItem(i));
            if (row && row->user.index == kMina) {
                // Making a row current also selects it, and the break keeps it to the first match.
                list->setCurrentItem(list->topLevelItem(i));
                break;
            }
        }
        dialog->ShowContextMenu(QPoint(50, 50));
        // "Chat" comes first in the menu, as the list of texts checked above shows.
        dialog->ContextMenu()->actions().first()->trigger();
        QCOMPARE(calls_.chats.size(), 1);
        QCOMPARE(calls_.chats.first().team, kLtd);
        // One user in the chat: just the colleague of the row, without the user who opens it.
        QCOMPARE(calls_.chats.first().users, QVector<qint64>({ kMina }));
    }
};

ZENTRO_TEST_MAIN(TestColleagueSearchDlg)
#include "tst_colleaguesearchdlg.moc"

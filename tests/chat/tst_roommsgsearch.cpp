// The room message search window against the demo service: the trimmed
// one-character refusal, paging until a short page, a search without hits,
// the clear icon, the 500 ms delay before a hit opens in context, the title
// with the member count, the hand-over to the global search, the window
// opened from a chat window by F3 and Ctrl+F and its own copy of the room;
// and the result rows' painting and Control-click.

#include "MsgSearchKit.h"
#include "TestMain.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/MsgReadView.h"
#include "chat/RoomSearchWidget.h"
#include "chat/SearchRetMsgList.h"
#include "chat/SearchRetMsgListItem.h"
#include "chat/SearchRetMsgListItemDelegate.h"
#include "main/HeadWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QSplitter>
#include <QTimerEvent>

using namespace chatwin;

namespace {

// The service files requests under this pattern. Team, size and start are path parameters, while
// the text and the room travel in the query string, so the tests read the first three from params
// and the other two from query.
const QString kSearchRoute = QStringLiteral("/v3/message/search/{team}/{size}/{start}");

// Fires the window's detail timer now, as 500 ms of rest would.
void fireDetailTimer(RoomSearchWidget* window)
{
    // The event carries the id of the timer now waiting, so a row must have been selected first.
    // sendEvent delivers it before returning, which lets a test check the opened detail on the
    // very next line.
    QTimerEvent tick(window->DetailTimerId());
    QCoreApplication::sendEvent(window, &tick);
}

} // namespace

// Most tests follow one path: fill() writes a room, open() shows a window on it, type() starts a
// search, and the test waits until the window is idle and the expected rows or requests are there.
// Both ends are checked, the window's own state and the requests the demo service recorded. init()
// starts the service anew for each test and cleanup() removes whatever windows are left.
class TestRoomMsgSearch : public QObject
{
    Q_OBJECT

    DemoChat chat_;
    // A window may delete itself when it closes. The guarded pointer then turns null, which
    // several tests use as proof that the window is gone and which keeps cleanup() from deleting
    // it twice.
    QPointer<RoomSearchWidget> window_;
    QPointer<ChattingDlg> dlg_;
    // Set by fill() and read by open(), so fill() has to run first. It is not reset between tests.
    qint64 room_ = 0;

    // A room with `hits` messages holding "Hello" among others that do not.
    QVector<qint64> fill(int hits)
    {
        // Each hit follows a message without the word, so 45 hits make a room of 90 messages. The
        // hits are in capitals while the tests search for "hello", so finding them also shows that
        // case is ignored.
        room_ = makeGroupRoom(chat_);
        QVector<qint64> found;
        for (int i = 0; i < hits; ++i) {
            chat_.write(room_, 1, 0, QStringLiteral("plain"));
            found += chat_.write(room_, 1, 0, QStringLiteral("say HELLO"));
        }
        // Oldest first, the reverse of the result list: row 0 corresponds to the last id here.
        return found;
    }

    RoomSearchWidget* open()
    {
        auto* window = new RoomSearchWidget;
        window_ = window;
        // The tests create the window directly here, so the attribute is set by hand; the tests
        // that wait for window_ to turn null after a close depend on it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        // This row lives only until open() returns, yet searches made later must still name the
        // room. The window therefore cannot rely on the pointer it is given.
        const room_item_info row = chat_.row(room_);
        window->SetRoom(&row);
        window->show();
        return window;
    }

    void type(RoomSearchWidget* window, const QString& text)
    {
        // setText() replaces what was there, so a second call starts a new query rather than
        // extending the old one. An empty text followed by Return resets the window.
        window->SearchField()->setText(text);
        QTest::keyClick(window->SearchField(), Qt::Key_Return);
    }

    // Requests come in the order they arrived: first() is the first page of the first search,
    // last() the latest page asked for.
    QList<TestRequest> searches() const { return chat_.session.service->requests("GET", kSearchRoute); }

    // Also true before anything was sent, so the waits pair it with a row or request count; alone
    // it could pass too early.
    bool idle(RoomSearchWidget* window) const { return window->Api()->PendingRequestCount() == 0; }

private slots:
    void initTestCase() { initApp(this); }

    void init() { QVERIFY(chat_.start()); }

    void cleanup()
    {
        // The windows go before the service they talk to is stopped. Deleting a null pointer does
        // nothing, so tests that already lost their window need no special case.
        delete window_.data();
        delete dlg_.data();
        chat_.stop();
    }

    // ---- the query

    void queryLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent"); // null: refused with the box
        QTest::newRow("one character") << "h" << QString();
        QTest::newRow("one character in spaces") << "  h \t" << QString();
        QTest::newRow("two characters") << "he"
                                        << "he";
        QTest::newRow("trimmed") << "  hello "
                                 << "hello";
        // A character outside the basic plane takes two UTF-16 units in a QString. Its size is
        // thus 2 and it passes the two-character minimum although the user sees one sign.
        QTest::newRow("one surrogate pair is two units")
            << QString::fromUtf8("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80");
    }

    void queryLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        fill(2);
        RoomSearchWidget* window = open();
        // Queued before the Return key, because a message box raised by the search would otherwise
        // wait for a user.
        MsgBox::AnswerNext(QMessageBox::Ok);
        type(window, text);
        // isNull(), not isEmpty(): the refused rows are marked by a default-constructed QString.
        if (sent.isNull()) {
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().first().text,
                     QStringLiteral("Please search for at least two characters."));
            QCOMPARE(window->Api()->PendingRequestCount(), 0);
            // The window counts no pending request, and after this wait the service must not have
            // seen one either.
            QVERIFY(chat_.settle());
            QCOMPARE(searches().size(), 0);
            return;
        }
        // No box came up to use the queued answer; left in place it would answer some later box.
        MsgBox::ClearPendingAnswers();
        QTRY_COMPARE_WITH_TIMEOUT(searches().size(), 1, 15000);
        const TestRequest request = searches().first();
        QCOMPARE(request.query.queryItemValue("query", QUrl::FullyDecoded), sent);
        QCOMPARE(request.query.queryItemValue("room"), QString::number(room_));
        QCOMPARE(request.params.value("team"), QString::number(chat_.team));
        QCOMPARE(request.params.value("size"), QStringLiteral("20"));
        QCOMPARE(request.params.value("start"), QStringLiteral("0"));
        QVERIFY(!request.query.hasQueryItem("user"));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    // ---- results and paging

    void pagingUntilAShortPage_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("pages");
        QTest::newRow("20, 20, 5") << 45 << 3;
        // Two full pages cannot show that the list has ended, so a third request is needed, and
        // its empty page is the short one. With 45 hits the third page brings 5, and with 7 the
        // first page is already short.
        QTest::newRow("20, 20 and an empty page") << 40 << 3;
        QTest::newRow("one short page") << 7 << 1;
    }

    void pagingUntilAShortPage()
    {
        QFETCH(int, hits);
        QFETCH(int, pages);
        const QVector<qint64> found = fill(hits);
        RoomSearchWidget* window = open();
        SearchRetMsgList* list = window->ResultList();
        type(window, QStringLiteral("hello"));
        // The first page holds at most 20 rows: 45 hits give 20 here, 7 hits give 7.
        QTRY_VERIFY_WITH_TIMEOUT(idle(window) && list->count() == qMin(hits, 20), 15000);
        QVERIFY(window->Splitter()->isVisible());
        QCOMPARE(list->Keyword(), QStringLiteral("hello"));
        QCOMPARE(list->Delegate()->Keyword(), QStringLiteral("hello"));
        QCOMPARE(list->currentRow(), 0);
        // Newest first, as the service sends them.
        QCOMPARE(SearchRetMsgListItem::From(list->item(0))->msg, found.last());
        for (int page = 1; page < pages; ++page) {
            // A full page must leave the flag unset, or the remaining hits would never be asked
            // for.
            QVERIFY(!list->lastPageReached);
            // The field's text is not the query of further pages.
            window->SearchField()->setText(QStringLiteral("other"));
            // Read before the signal, since the new page moves the end of the list. The id of the
            // oldest row shown is the start of the next request.
            const qint64 last = SearchRetMsgListItem::From(list->item(list->count() - 1))->msg;
            emit list->sig_scrollEnd();
            QVERIFY(window->WaitCursorActive());
            QTRY_VERIFY_WITH_TIMEOUT(idle(window) && searches().size() == page + 1, 15000);
            QVERIFY(!window->WaitCursorActive());
            const TestRequest request = searches().last();
            QCOMPARE(request.params.value("start"), QString::number(last));
            QCOMPARE(request.query.queryItemValue("query"), QStringLiteral("hello"));
            // With 45 hits this is min(45, 40) = 40 after the second page and min(45, 60) = 45
            // after the third.
            QCOMPARE(list->count(), qMin(hits, 20 * (page + 1)));
            // Only the first page selects a row.
            QCOMPARE(list->currentRow(), 0);
        }
        QVERIFY(list->lastPageReached);
        QCOMPARE(list->count(), hits);
        // Comparing every row shows that no message is lost or doubled where two pages meet. With
        // 45 hits row 0 is found[44] and row 44 is found[0].
        for (int i = 0; i < hits; ++i)
            QCOMPARE(SearchRetMsgListItem::From(list->item(i))->msg, found.at(hits - 1 - i));
        // Once the short page is in, reaching the end again must not send anything.
        emit list->sig_scrollEnd();
        QVERIFY(chat_.settle());
        QCOMPARE(searches().size(), pages);
        QCOMPARE(window->Api()->PendingRequestCount(), 0);
    }

    void noHitsAndTheClearIcon()
    {
        fill(3);
        RoomSearchWidget* window = open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // 0 is the state before a search and after a reset; 1 follows a search that found nothing.
        QCOMPARE(window->EmptyState(), 0);
        QVERIFY(!window->Splitter()->isVisible());

        type(window, QStringLiteral("nowhere"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(window) && searches().size() == 1, 15000);
        QCOMPARE(window->EmptyState(), 1);
        QVERIFY(!window->Splitter()->isVisible());

        type(window, QStringLiteral("hello"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(window) && window->ResultList()->count() == 3, 15000);
        QVERIFY(window->Splitter()->isVisible());
        // Opens a context view so that the reset further down has one to remove.
        fireDetailTimer(window);
        QVERIFY(window->Detail());
        QPointer<MsgReadView> detail = window->Detail();

        // The clear icon empties the field and resets the window.
        SearchEdit* field = window->SearchField();
        // The click needs the icon's rectangle, so the field is painted and the test waits until
        // the rectangle is no longer null.
        field->repaint();
        QTRY_VERIFY_WITH_TIMEOUT(!field->ClearRect().isNull(), 5000);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->ClearRect().center());
        QTRY_VERIFY_WITH_TIMEOUT(field->text().isEmpty(), 5000);
        QCOMPARE(window->EmptyState(), 0);
        QCOMPARE(window->ResultList()->count(), 0);
        QVERIFY(!window->Splitter()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(detail.isNull(), 5000);
        QVERIFY(!window->Detail());
        // The search without hits and the one with three; clearing the field added no third
        // request.
        QCOMPARE(searches().size(), 2);
    }

    // Emptying the field while a further page loads drops that page.
    void clearedWhileAPageLoads()
    {
        // More than one page, so that the first is full and scrolling to the end asks for another.
        fill(30);
        RoomSearchWidget* window = open();
        SearchRetMsgList* list = window->ResultList();
        type(window, QStringLiteral("hello"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(window) && list->count() == 20, 15000);
        emit list->sig_scrollEnd();
        QCOMPARE(window->Api()->PendingRequestCount(), 1);
        type(window, QString());
        // The request is dropped at once, not merely ignored when its reply arrives.
        QCOMPARE(window->Api()->PendingRequestCount(), 0);
        QVERIFY(!window->WaitCursorActive());
        QVERIFY(chat_.settle()); // the cancelled page's reply, had it come, is in
        QCOMPARE(list->count(), 0);
        QVERIFY(!window->Splitter()->isVisible());
        QCOMPARE(window->EmptyState(), 0);
    }

    // ---- the context of a hit

    void detailOpensAfterTheRowRests()
    {
        fill(5);
        RoomSearchWidget* window = open();
        SearchRetMsgList* list = window->ResultList();
        const auto hitAt = [list](int row) { return SearchRetMsgListItem::From(list->item(row))->msg; };
        type(window, QStringLiteral("hello"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(window) && list->count() == 5, 15000);
        // The first page selects its first row; its context waits for the timer.
        QVERIFY(window->DetailTimerId() != 0);
        QVERIFY(!window->Detail());

        // Moving on restarts the wait: only the row that stays is opened.
        list->setCurrentRow(1);
        QVERIFY(window->DetailTimerId() != 0);
        list->setCurrentRow(2);
        QVERIFY(!window->Detail());
        fireDetailTimer(window);
        // The timer fires once per rest; it must not keep running and open the same row again.
        QCOMPARE(window->DetailTimerId(), 0);
        MsgReadView* detail = window->Detail();
        QVERIFY(detail);
        QCOMPARE(detail->FoundMessage(), hitAt(2));
        QCOMPARE(detail->Room().room, room_);
        QCOMPARE(detail->parentWidget()->objectName(), QStringLiteral("searchDetailWidget_"));
        QTRY_VERIFY_WITH_TIMEOUT(detail->MsgList()->Model()->IndexOfMessage(hitAt(2)).isValid(), 15000);
        const QList<TestRequest> pages = chat_.session.service->requests(
            "GET", QStringLiteral("/v3/messages/{room}/{count}/{direction}/{msg}"));
        // One opened hit costs two requests, the first starting from the hit itself. Had row 0 or
        // row 1 been opened on the way, there would be more.
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.first().params.value("msg"), QString::number(hitAt(2)));

        // The real timer opens a row by itself within its half second.
        QPointer<MsgReadView> before = detail;
        list->setCurrentRow(3);
        QTRY_VERIFY_WITH_TIMEOUT(window->Detail() && window->Detail()->FoundMessage() == hitAt(3), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(before.isNull(), 5000);
    }

    // ---- the window

    void title_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("title");
        // The number counts the entries in users, here three. A room with state 0 shows its name
        // alone, though the same three are listed.
        QTest::newRow("active, 3 others") << 1 << "Launch (3)";
        QTest::newRow("left") << 0 << "Launch";
    }

    void title()
    {
        QFETCH(int, state);
        QFETCH(QString, title);
        room_item_info row;
        row.team = chat_.team;
        row.room = 77;
        row.name = QStringLiteral("Launch");
        row.state = state;
        row.users = { 11, 12, 13 };
        auto* window = new RoomSearchWidget;
        window_ = window;
        window->SetRoom(&row);
        window->show();
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(window->CustomButton()->isHidden());
        QCOMPARE(window->TotalButton()->text(), QStringLiteral("Search everywhere"));
        QCOMPARE(window->SearchField()->guideText, QStringLiteral("Search conversation"));
    }

    void noRoomSearchesNothing()
    {
        // SetRoom() is never called, so there is no room to search; the window must stay in its
        // initial state without sending a request.
        auto* window = new RoomSearchWidget;
        window_ = window;
        window->show();
        type(window, QStringLiteral("hello"));
        QVERIFY(chat_.settle());
        QCOMPARE(window->Api()->PendingRequestCount(), 0);
        QCOMPARE(window->EmptyState(), 0);
    }

    void globalSearchHandOver_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a query") << " hello there " << false;
        QTest::newRow("one character") << "x" << true;
    }

    void globalSearchHandOver()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        fill(1);
        RoomSearchWidget* window = open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->SearchField()->setText(text);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(window->TotalButton(), Qt::LeftButton);
        // The window closes first and goes; the header gets the untrimmed text.
        QVERIFY(window_.isNull() || !window_->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window_.isNull(), 5000);
        // None of the room's own: the global search that opens searches every
        // room of the team (no room given), maybe already.
        QVERIFY(testkit::settle(*chat_.session.service));
        // The loop also passes when no request has arrived yet. A room parameter is allowed only
        // if it is 0.
        for (const TestRequest& request : searches())
            QVERIFY(!request.query.hasQueryItem("room") || request.query.queryItemValue("room") == "0");
        // The header refuses one character itself, which shows that it got the text.
        QCOMPARE(MsgBox::ShownBoxes().size(), refused ? 1 : 0);
        // The box carries the header's wording, not the search window's "at least two characters",
        // so the window passed the text on without checking its length itself.
        if (refused)
            QCOMPARE(MsgBox::ShownBoxes().first().text,
                     HeadWidget::tr("One character searches are not supported."));
        MsgBox::ClearPendingAnswers();
        // The header outlives this test, and so would the global search it opened.
        HeadWidget::instance()->CloseSearchWindow();
    }

    // The chat window opens it; the window keeps its own copy of the room.
    void openedFromTheChatWindow()
    {
        fill(3);
        dlg_ = openWindow(chat_.row(room_));
        QVERIFY(dlg_);
        QTest::keyClick(dlg_, Qt::Key_F3);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->RoomSearch() && dlg_->RoomSearch()->isVisible(), 5000);
        QPointer<RoomSearchWidget> first = dlg_->RoomSearch();
        QCOMPARE(first->Room().room, room_);
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        // Without a parent the search is not destroyed along with the chat window by Qt's
        // ownership, which the deletion below relies on.
        QVERIFY(!first->parentWidget());

        // Ctrl+F replaces it.
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_));
        QTest::keyClick(dlg_, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 5000);
        QPointer<RoomSearchWidget> search = dlg_->RoomSearch();
        QVERIFY(search);
        // Handed to window_ so that cleanup() deletes it; no parent would.
        window_ = search;

        // The chat window and its record go; the search still knows its room.
        delete dlg_.data();
        QVERIFY(search);
        search->SearchField()->setText(QStringLiteral("hello"));
        search->OnSearchButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(idle(search) && search->ResultList()->count() == 3, 15000);
        QCOMPARE(searches().last().query.queryItemValue("room"), QString::number(room_));
        QCOMPARE(searches().last().params.value("team"), QString::number(chat_.team));
    }

    void closedWithItsChatWindowAndByEscape()
    {
        fill(1);
        dlg_ = openWindow(chat_.row(room_));
        dlg_->OnRoomSearchAction();
        QPointer<RoomSearchWidget> search = dlg_->RoomSearch();
        QVERIFY(search);
        dlg_->close();
        QTRY_VERIFY_WITH_TIMEOUT(search.isNull(), 5000);

        auto* window = open();
        // open() bypasses the chat window, so the shortcut is added here. The key then goes to the
        // result list, a child, to show that Escape works from inside the window.
        AddEscapeShortcut(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->ResultList(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(window_.isNull(), 5000);
    }

    // ---- the result rows

    void rowsAndControlClick()
    {
        fill(3);
        RoomSearchWidget* window = open();
        SearchRetMsgList* list = window->ResultList();
        type(window, QStringLiteral("hello"));
        QTRY_VERIFY_WITH_TIMEOUT(idle(window) && list->count() == 3, 15000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect row0 = list->visualItemRect(list->item(0));
        QCOMPARE(row0.height(), 80);
        QCOMPARE(row0.width(), list->viewport()->width());

        // A Control-click on the current row keeps it selected.
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
        // In Qt's single selection a Control-click on the selected row would normally deselect it,
        // leaving a current row that is not selected.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row0.center());
        QVERIFY(list->item(0)->isSelected());
        QCOMPARE(list->currentRow(), 0);
        const QRect row1 = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
        QCOMPARE(list->currentRow(), 1);

        // The selected row: the light fill and the bar at its left.
        QImage image(list->viewport()->size(), QImage::Format_ARGB32);
        // Rendering the viewport alone keeps the image in the same coordinates as
        // visualItemRect(), so the row rectangles can be used for the pixels directly.
        list->viewport()->render(&image);
        QCOMPARE(image.pixelColor(row1.left() + 1, row1.center().y()), QColor(0, 168, 255));
        QCOMPARE(image.pixelColor(row1.right() - 3, row1.center().y()), QColor(218, 240, 255));
        // Row 0 is no longer selected: its bottom pixel line is the grey separator and the rest of
        // its background is white.
        QCOMPARE(image.pixelColor(row0.right() - 3, row0.bottom()), QColor(217, 217, 217));
        QCOMPARE(image.pixelColor(row0.right() - 3, row0.center().y()), QColor(Qt::white));
    }
};

ZENTRO_TEST_MAIN(TestRoomMsgSearch)
#include "tst_roommsgsearch.moc"

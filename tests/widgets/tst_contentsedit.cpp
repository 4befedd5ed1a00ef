// The contents editor as a user drives it: the "@" and "#" triggers with
// the searches they send, picking a tag (by a click too), the keys, paste
// (text, images, HTML through the gate) and the length limit.

#include "CallTestKit.h"
#include "DesktopInput.h"
#include "Settle.h"
#include "TestMain.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/AtTagListItem.h"
#include "widgets/AtTagListItemDelegate.h"
#include "widgets/AtTagWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/PixPool.h"
#include "widgets/ShapTagWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>

namespace {

// Sent as the first number of the team search paths, so the "1" in expected literals such as
// "/v3/tag/team/users/1/50/0/k" has to change with it.
constexpr qint64 kTeam = 1;

// A search reply with a single user, so a picker filled from it has one row and item(0) is that
// user.
QJsonObject oneUser(qint64 id, const QString& name)
{
    return QJsonObject { { "users", QJsonArray { QJsonObject { { "user", id }, { "name", name } } } } };
}

// A search reply with a single post. Only the feed number varies; it is what a pick writes into
// the text, whatever digits were typed: "#9" becomes "#9001" for feed 9001.
QJsonObject onePost(qint64 feed)
{
    return QJsonObject { { "feeds",
                           QJsonArray { QJsonObject { { "feedgroup", 700 },
                                                      { "groupname", "g" },
                                                      { "feed", feed },
                                                      { "user", 2 },
                                                      { "len", 1 },
                                                      { "content", "post" } } } } };
}

// While the next menu is open, run what the test wants, then choose the
// entry with that text.
void chooseInNextMenu(const QString& entry, const std::function<void()>& meanwhile = {})
{
    // Must be called before paste(): the menu runs its own event loop inside that call, and the
    // zero timer fires in there. Armed afterwards, it would come too late to answer the menu.
    QTimer::singleShot(0, [entry, meanwhile] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* wanted = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == entry)
                wanted = action;
        // Runs after the entry is found and before it is chosen. The menu and its action are used
        // again below, so they have to outlive whatever is done here, even the deletion of the
        // editor.
        if (meanwhile)
            meanwhile();
        if (wanted) {
            menu->setActiveAction(wanted);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            // Without an entry to choose the menu is still closed, as the paste() waiting on its
            // loop would not return otherwise.
            menu->close();
        }
    });
}

// The caller owns the result until it hands it to the clipboard, whose setMimeData() takes it
// over. Holding both text and an image is what makes the editor ask with a menu.
QMimeData* textAndImage(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    QImage image(8, 8, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so it is filled before use.
    image.fill(Qt::blue);
    mime->setImageData(image);
    return mime;
}

} // namespace

// Each test drives a ContentsEdit in a shown window against a local service: keys go in, settle()
// waits for the traffic, then the logged requests, the pickers and the text are compared. init()
// builds service, window and editor anew for each test, so routes and switches changed by one do
// not reach the next.
class TestContentsEdit : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its child, not by this pointer. A test that deletes the editor itself
    // sets this to null; the child has then left its parent, so window_ does not delete it again.
    ContentsEdit* edit_ = nullptr;
    // Outlives the single tests: the image is written once in initTestCase() and loaded again by
    // each init().
    QTemporaryDir emojiDir_;

    // The tag searches logged since the last startCounting(), in the order the service lists them.
    // Other requests, such as those answered by the "/v1/" route, are left out so they cannot
    // upset the comparisons.
    QStringList tagPaths() const
    {
        QStringList paths;
        for (const TestRequest& r : service_->requests())
            if (r.path.startsWith(QLatin1String("/v3/tag/")))
                paths << r.path;
        return paths;
    }

    // Sends keys straight to edit_, wherever the focus is, and waits until the searches they cause
    // are answered. A failed QVERIFY here marks the test as failed but returns from this helper
    // only; the calling test runs on.
    void type(const QString& text)
    {
        QTest::keyClicks(edit_, text);
        QVERIFY(testkit::settle(*service_));
    }

private slots:
    void initTestCase()
    {
        SetDpiScaleFactor(1.0f);
        // The file is named by the code point in hex, so this is the image for U+1F600, the emoji
        // used by the tests below. Its colour does not matter.
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(emojiDir_.filePath(QStringLiteral("1f600.png"))));
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        // Team, group and feed searches answer with different data (user 5, user 6, post 9001), so
        // the result also shows which search was made. The wildcard takes any word and any
        // numbers; the exact paths are checked by the tests.
        service_->route("GET", "/v3/tag/team/users/{*rest}", TestReply::json(oneUser(5, "Kim Lee")));
        service_->route("GET", "/v3/tag/users/{*rest}", TestReply::json(oneUser(6, "Mina Park")));
        service_->route("GET", "/v3/tag/feeds/{*rest}", TestReply::json(onePost(9001)));
        service_->route("GET", "/v1/{*rest}", TestReply::json(QJsonObject {}));
        PixPool::Instance()->LoadEmojiFrom(emojiDir_.path());
        window_ = std::make_unique<QWidget>();
        window_->resize(500, 400);
        edit_ = new ContentsEdit(window_.get());
        edit_->setGeometry(10, 10, 480, 200);
        // All switches on. The value 2 in the trigger rows leaves "#" working and turns "@" off.
        edit_->tagSwitches = 0xFFFF;
        edit_->teamId = kTeam;
        edit_->SetTagPopupParent(window_.get());
        // Shown before anything is typed: a picker lives in this window, and isVisible() is true
        // for a child only while its parents are visible.
        window_->show();
        edit_->setFocus();
    }

    void cleanup()
    {
        // The window goes first and takes the editor and its pickers along while the pools and the
        // service still exist. The pools and the service follow, and the session is cleared last.
        window_.reset();
        TeamPool::DestroyInstance();
        PixPool::Release();
        service_.reset();
        Zentroapi::ClearSession();
    }

    // The searches of a row are listed in sorted order, because triggers() sorts what it finds
    // before comparing. The switches are set before the typing, since the keys are judged as they
    // arrive.
    void triggers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("switches");
        QTest::addColumn<QStringList>("searches");
        QTest::addColumn<bool>("mentionOpen");
        QTest::addColumn<bool>("numberOpen");
        QTest::newRow("@ alone") << "@" << 0xFFFF << QStringList {} << false << false;
        QTest::newRow("@k") << "@k" << 0xFFFF << QStringList { "/v3/tag/team/users/1/50/0/k" } << true
                            << false;
        // The search comes from the "k"; the full stop ends the word, closes the picker and asks
        // nothing more.
        QTest::newRow("@k.") << "@k." << 0xFFFF << QStringList { "/v3/tag/team/users/1/50/0/k" } << false
                             << false;
        // One search for each digit: "#1" asks for 1, then "#12" asks for 12. The letter in the
        // next row ends the number without a third search.
        QTest::newRow("#12") << "#12" << 0xFFFF
                             << QStringList { "/v3/tag/feeds/1/20/0/1", "/v3/tag/feeds/1/20/0/12" } << false
                             << true;
        QTest::newRow("#12a") << "#12a" << 0xFFFF
                              << QStringList { "/v3/tag/feeds/1/20/0/1", "/v3/tag/feeds/1/20/0/12" } << false
                              << false;
        // "(12)" reads as no number, the number on show after a reset: nothing asked.
        QTest::newRow("#(12)") << "#(12)" << 0xFFFF << QStringList {} << false << false;
        QTest::newRow("chat input: no mentions") << "@k" << 2 << QStringList {} << false << false;
        QTest::newRow("chat input: feed numbers")
            << "#9" << 2 << QStringList { "/v3/tag/feeds/1/20/0/9" } << false << true;
    }

    void triggers()
    {
        QFETCH(QString, typed);
        QFETCH(int, switches);
        QFETCH(QStringList, searches);
        QFETCH(bool, mentionOpen);
        QFETCH(bool, numberOpen);
        edit_->tagSwitches = switches;
        type(typed);
        // One search a key; those of one burst of keys may arrive in either order.
        QStringList searched = tagPaths();
        searched.sort();
        QCOMPARE(searched, searches);
        // Asked for in rows where no trigger fired too, so the accessor has to return a picker
        // even then.
        QCOMPARE(edit_->MentionPopup()->isVisible(), mentionOpen);
        QCOMPARE(edit_->FeedNumberPopup()->isVisible(), numberOpen);
    }

    // A "@" more than 100 characters back, or one behind a tag, opens nothing.
    void triggerReach()
    {
        // "@" and 98 letters make 99 characters. The letter typed next puts the caret at 100, with
        // the "@" exactly 100 back, which still searches for a word of 99 letters. One more letter
        // makes it 101.
        edit_->SetContentsText(QLatin1Char('@') + QString(98, QLatin1Char('a')), nullptr, true);
        edit_->moveCursor(QTextCursor::End);
        type(QStringLiteral("a"));
        QCOMPARE(tagPaths().size(), 1);
        QCOMPARE(tagPaths().last().size(), QString("/v3/tag/team/users/1/50/0/").size() + 99);
        QVERIFY(testkit::startCounting(*service_));
        // Closes the picker opened by the first search, so the next key is judged by the text
        // alone.
        edit_->HideTagPopups();
        type(QStringLiteral("a"));
        QCOMPARE(tagPaths(), QStringList()); // 101 back: no trigger

        // Shown as "@#12", with "#12" a tag. After the "x", a look back from the caret meets the
        // tag before it reaches the "@".
        edit_->SetContentsText(QStringLiteral("@#{12}"), nullptr, true);
        edit_->moveCursor(QTextCursor::End);
        QVERIFY(testkit::startCounting(*service_));
        type(QStringLiteral("x"));
        QCOMPARE(tagPaths(), QStringList());
        QVERIFY(!edit_->MentionPopup()->isVisible());
    }

    // Picking replaces "@ki" by the name as one tag, with no blank behind it;
    // what is typed next is plain.
    void pickMention()
    {
        type(QStringLiteral("Hi @ki"));
        AtTagWidget* picker = edit_->MentionPopup();
        QTRY_VERIFY(picker->isVisible());
        // Calls the picker's slot directly, without the mouse; the click tests below cover the way
        // through real events.
        picker->OnItemChosen(picker->List()->item(0));
        QVERIFY(!picker->isVisible());
        QCOMPARE(edit_->toPlainText(), QStringLiteral("Hi Kim Lee"));
        // A position speaks of the character before it, as with QTextCursor: "Hi Kim Lee" has 10
        // characters, so 10 is the last "e" and 11 below is the "!". Serial 0 means no tag.
        QCOMPARE(edit_->TagIdAt(10), quint64(5));
        QCOMPARE(edit_->TagKindAt(10), 2); // a team search knows no members
        type(QStringLiteral("!"));
        QCOMPARE(edit_->TagSerialAt(11), 0u);
        QVector<TagRange> tags;
        QCOMPARE(edit_->ToPostText(&tags), QStringLiteral("Hi @{5,Kim Lee}!"));
        QCOMPARE(tags.size(), 1);
    }

    // A click on a row picks it, and what is typed next goes on in the
    // editor, behind the tag.
    void clickPicks()
    {
        // The text typed after the click is sent without naming a widget, so it reaches the editor
        // only if the focus is there. That needs an active window to begin with.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        edit_->setFocus();
        type(QStringLiteral("Hi @ki"));
        AtTagWidget* picker = edit_->MentionPopup();
        QTRY_VERIFY(picker->isVisible());
        QListWidget* rows = picker->List();
        desktopinput::Click(rows->viewport(), rows->visualItemRect(rows->item(0)).center());
        QVERIFY(!picker->isVisible());
        QCOMPARE(edit_->toPlainText(), QStringLiteral("Hi Kim Lee"));
        QVERIFY(desktopinput::Type(QStringLiteral("!")));
        QCOMPARE(edit_->ToPostText(nullptr), QStringLiteral("Hi @{5,Kim Lee}!"));
    }

    // A double click, as the pickers once asked for, picks once: its second
    // click, falling where the closed picker was, leaves the caret behind
    // the tag. The next click is the editor's again.
    void doubleClickPicksOnce()
    {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        edit_->setFocus();
        type(QStringLiteral("Hi @ki"));
        AtTagWidget* picker = edit_->MentionPopup();
        QTRY_VERIFY(picker->isVisible());
        QListWidget* rows = picker->List();
        // Taken in window coordinates while the picker is still open. Both clicks go to the window
        // at this point, so the second one lands on whatever lies there once the first has closed
        // the picker.
        const QPoint at
            = rows->viewport()->mapTo(window_.get(), rows->visualItemRect(rows->item(0)).center());
        QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!picker->isVisible());
        QCOMPARE(edit_->toPlainText(), QStringLiteral("Hi Kim Lee"));
        QVERIFY(!edit_->textCursor().hasSelection());
        // 10 is the end of "Hi Kim Lee". A second click handled by the editor would have moved the
        // caret or selected a word.
        QCOMPARE(edit_->textCursor().position(), 10);
        QVERIFY(desktopinput::Type(QStringLiteral("!")));
        QCOMPARE(edit_->ToPostText(nullptr), QStringLiteral("Hi @{5,Kim Lee}!"));
        // A new cursor on the document stands at position 0, so this is the place of the first
        // character, in viewport coordinates.
        const QRect start = edit_->cursorRect(QTextCursor(edit_->document()));
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          edit_->viewport()->mapTo(window_.get(), start.center()));
        QCOMPARE(edit_->textCursor().position(), 0);
    }

    void pickFeedNumberInGroup()
    {
        // With a group set, the people search goes to "/v3/tag/users/700" instead of the team's
        // path.
        edit_->groupId = 700;
        type(QStringLiteral("@mi"));
        // One search a key, as above.
        QStringList searched = tagPaths();
        searched.sort();
        QCOMPARE(searched, (QStringList { "/v3/tag/users/700/50/0/m", "/v3/tag/users/700/50/0/mi" }));
        AtTagWidget* people = edit_->MentionPopup();
        QVERIFY(people->isVisible());
        // Left and Right do nothing while it is open; Up goes into it.
        const int caret = edit_->textCursor().position();
        QTest::keyClick(edit_, Qt::Key_Left);
        QCOMPARE(edit_->textCursor().position(), caret);
        QTest::keyClick(edit_, Qt::Key_Up);
        QVERIFY(people->List()->hasFocus() || QApplication::focusWidget() == people->List());
        edit_->HideTagPopups();
        edit_->clear();
        type(QStringLiteral("see #9"));
        ShapTagWidget* numbers = edit_->FeedNumberPopup();
        QVERIFY(numbers->isVisible());
        numbers->OnItemChosen(numbers->List()->item(0));
        QCOMPARE(edit_->toPlainText(), QStringLiteral("see #9001"));
        QCOMPARE(edit_->ToPostText(nullptr), QStringLiteral("see #{9001}"));
    }

    // The pickers come with the first trigger, not with the editor: under
    // the host named before, in the display mode set before, and they go
    // with the editor even though they live in the host.
    void pickersMadeOnFirstUse()
    {
        auto* editor = new ContentsEdit(window_.get());
        editor->setGeometry(10, 220, 480, 100);
        editor->tagSwitches = 0xFFFF;
        editor->teamId = kTeam;
        editor->SetTagPopupParent(window_.get());
        editor->SetTagPopupDisplayMode(0);
        editor->show();
        editor->setFocus();
        QCOMPARE(editor->findChildren<TagPopupWidget*>().size(), 0);
        // Counted as a difference, because the window also hosts the pickers of the fixture's own
        // editor.
        const int before
            = window_->findChildren<TagPopupWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
        QCOMPARE(editor->TagPopupParent(), window_.get());

        QTest::keyClicks(editor, QStringLiteral("@k"));
        QVERIFY(testkit::settle(*service_));
        // The picker's parent is the window, so deleting the editor does not remove it by
        // parentage. The QPointer turns null if the editor deletes it, which can be checked
        // without touching freed memory.
        QPointer<AtTagWidget> people = editor->MentionPopup();
        QVERIFY(people->isVisible());
        QCOMPARE(people->parentWidget(), window_.get());
        auto* painter = qobject_cast<AtTagListItemDelegate*>(people->List()->itemDelegate());
        QVERIFY(painter);
        QCOMPARE(painter->tagMode, 0);
        // One picker made, the other still not.
        QCOMPARE(window_->findChildren<TagPopupWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
                 before + 1);

        delete editor;
        QVERIFY(people.isNull());
    }

    // The editor typed on: the reply to the older word comes last and is dropped.
    void lateReplyDropped()
    {
        // The answer for "k" is held back 400 ms while that for "ki" comes at once, so "Old"
        // arrives after "New". settle() waits for both; one row with user 2 shows that the late
        // reply neither replaced nor extended the list.
        service_->route("GET", "/v3/tag/team/users/1/50/0/k",
                        TestReply::json(oneUser(1, "Old")).withDelay(400));
        service_->route("GET", "/v3/tag/team/users/1/50/0/ki", TestReply::json(oneUser(2, "New")));
        QTest::keyClicks(edit_, QStringLiteral("@k"));
        QTest::keyClicks(edit_, QStringLiteral("i"));
        QVERIFY(testkit::settle(*service_));
        AtTagWidget* picker = edit_->MentionPopup();
        QCOMPARE(picker->List()->count(), 1);
        QCOMPARE(static_cast<AtTagListItem*>(picker->List()->item(0))->user, qint64(2));
        // And after the word is gone, a late reply opens nothing.
        service_->route("GET", "/v3/tag/team/users/1/50/0/x",
                        TestReply::json(oneUser(3, "Late")).withDelay(300));
        edit_->clear();
        QTest::keyClicks(edit_, QStringLiteral("@x"));
        // The first Backspace removes the "x", the second the "@", both while the reply is still
        // held back.
        QTest::keyClick(edit_, Qt::Key_Backspace);
        QTest::keyClick(edit_, Qt::Key_Backspace);
        QVERIFY(testkit::settle(*service_));
        QVERIFY(!picker->isVisible());
    }

    void keys()
    {
        QSignalSpy escape(edit_, &ContentsEdit::sig_EscapeKey);
        edit_->SetContentsText(QStringLiteral("ab"), nullptr, true);
        edit_->moveCursor(QTextCursor::End);
        QTest::keyClick(edit_, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edit_->document()->blockCount(), 2);
        QTest::keyClick(edit_, Qt::Key_Escape);
        QCOMPARE(escape.count(), 1);
        // Escape with a picker open closes the picker only.
        type(QStringLiteral("@k"));
        QVERIFY(edit_->MentionPopup()->isVisible());
        QTest::keyClick(edit_, Qt::Key_Escape);
        QVERIFY(!edit_->MentionPopup()->isVisible());
        QCOMPARE(escape.count(), 1);

        // With singleLine set neither Return nor Ctrl+Return may add a block; clear() first brings
        // the document back to one.
        edit_->singleLine = true;
        edit_->clear();
        QTest::keyClick(edit_, Qt::Key_Return);
        QTest::keyClick(edit_, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edit_->document()->blockCount(), 1);
    }

    // A maxLength of 0 sets no limit. In a single line, a line break and the blanks around it
    // become one blank: "two  \n three" gives "two three".
    void pasteText_data()
    {
        QTest::addColumn<bool>("singleLine");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three lines, single line") << true << 0 << "one\ntwo  \n three"
                                                  << "one two three";
        QTest::newRow("object characters") << false << 0 << QString("a") + QChar(0xFFFC) + "b"
                                           << "a b";
        QTest::newRow("60 of 80") << false << 60 << QString(80, QLatin1Char('x'))
                                  << QString(60, QLatin1Char('x'));
        // The emoji is two QChars, so "ab" with it has four under a limit of 3: the pair is kept
        // whole, not split. With a limit of 2 it is left out altogether.
        QTest::newRow("cut at an emoji")
            << false << 3 << QString::fromUcs4(U"ab\U0001F600c") << QString::fromUcs4(U"ab\U0001F600");
        QTest::newRow("cut before an emoji") << false << 2 << QString::fromUcs4(U"ab\U0001F600c") << "ab";
    }

    void pasteText()
    {
        QFETCH(bool, singleLine);
        QFETCH(int, maxLength);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        edit_->singleLine = singleLine;
        edit_->maxLength = maxLength;
        auto* mime = new QMimeData;
        mime->setText(pasted);
        QApplication::clipboard()->setMimeData(mime);
        edit_->paste();
        QCOMPARE(edit_->toPlainText(), shown);
    }

    // An image with text asks which; the answer is taken from a copy of the
    // clipboard's data, which the menu's loop may replace.
    void pasteImageWithText()
    {
        edit_->SetAcceptImages(true);
        QSignalSpy attached(edit_, &ContentsEdit::sig_AttachImage);
        QApplication::clipboard()->setMimeData(textAndImage(QStringLiteral("caption")));
        chooseInNextMenu(QStringLiteral("Paste text"),
                         [] { QApplication::clipboard()->setText(QStringLiteral("changed meanwhile")); });
        edit_->paste();
        QCOMPARE(edit_->toPlainText(), QStringLiteral("caption"));
        QCOMPARE(attached.count(), 0);

        QApplication::clipboard()->setMimeData(textAndImage(QStringLiteral("caption")));
        // A picture is handed to the owner by signal; the editor's text stays "caption".
        chooseInNextMenu(QStringLiteral("Paste picture"));
        edit_->paste();
        QCOMPARE(attached.count(), 1);
        QCOMPARE(edit_->toPlainText(), QStringLiteral("caption"));

        // Dismissed: nothing.
        QApplication::clipboard()->setMimeData(textAndImage(QStringLiteral("more")));
        chooseInNextMenu(QString());
        edit_->paste();
        QCOMPARE(attached.count(), 1);
        QCOMPARE(edit_->toPlainText(), QStringLiteral("caption"));

        // The editor gone while its menu is open.
        QApplication::clipboard()->setMimeData(textAndImage(QStringLiteral("late")));
        // A copy of the pointer for the lambda, which deletes the editor while its paste() is
        // still waiting on the menu. paste() then has to return without touching the object.
        ContentsEdit* edit = edit_;
        chooseInNextMenu(QStringLiteral("Paste text"), [edit] { delete edit; });
        edit->paste();
        edit_ = nullptr;
    }

    // Outside styled mode HTML pastes as its text; in styled mode through the gate.
    void pasteHtml()
    {
        // Three things must not get through: the script, the onclick handler and the image. The
        // image address points at the test's own service, so an attempt to fetch it would show up
        // in the request count.
        auto* mime = new QMimeData;
        mime->setHtml(QStringLiteral("<table><tr><td onclick=\"x()\">cell</td></tr></table>"
                                     "<img src=\"%1/p.png\"><script>evil()</script>")
                          .arg(service_->url().toString()));
        mime->setText(QStringLiteral("cell"));
        QApplication::clipboard()->setMimeData(mime);
        QVERIFY(testkit::startCounting(*service_));
        edit_->paste();
        QCOMPARE(edit_->toPlainText(), QStringLiteral("cell"));
        // A single block, so no table was made from the markup.
        QVERIFY(!edit_->document()->begin().next().isValid());

        edit_->clear();
        edit_->SetStyledMode(true);
        edit_->paste();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(edit_->toPlainText().contains(QStringLiteral("cell")));
        QVERIFY(!edit_->toHtml().contains(QStringLiteral("evil")));
        QVERIFY(!edit_->toHtml().contains(QStringLiteral("p.png")));
        QTextCursor cursor(edit_->document());
        // Position 0 is the block before the table; 1 lies in its first cell. The HTML names
        // neither spacing nor border, so the values below are set by the paste.
        cursor.setPosition(1);
        QVERIFY(cursor.currentTable());
        QCOMPARE(cursor.currentTable()->format().cellSpacing(), 0.0);
        QCOMPARE(cursor.currentTable()->format().border(), 1.0);
    }

    void clearStyle()
    {
        // Loaded as "x Lee " and an emoji image. Clearing the whole selection keeps the name as
        // plain letters, with position 3 (the "L") no longer in a tag, and removes the image.
        edit_->SetContentsText(QString::fromUcs4(U"x @{5,Lee} \U0001F600"), nullptr, true);
        QTextCursor all(edit_->document());
        all.select(QTextCursor::Document);
        edit_->setTextCursor(all);
        edit_->OnClearStyle();
        QCOMPARE(edit_->TagSerialAt(3), 0u);
        QCOMPARE(edit_->toPlainText(), QStringLiteral("x Lee "));
    }

    // Data the editor can take: addresses too (the owner handles files),
    // images only when it accepts them.
    void clipboardData()
    {
        QMimeData mime;
        mime.setText(QStringLiteral("/tmp/a.png"));
        mime.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")) });
        mime.setImageData(QImage(4, 4, QImage::Format_RGB32));
        // image, html and urls start as the opposite of what the first call should give, so a flag
        // it failed to write would be noticed.
        bool text = true, image = true, html = true, urls = false;
        edit_->ExistClipboardData(&mime, &text, &image, &html, &urls);
        QVERIFY(text && !image && !html && urls);
        edit_->SetAcceptImages(true);
        edit_->ExistClipboardData(&mime, &text, &image, &html, &urls);
        QVERIFY(!text && image);
        edit_->ExistClipboardData(nullptr, &text, &image, &html, &urls);
        QVERIFY(!text && image); // untouched
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a .cpp; without it
// the class would lack its meta-object and its slots could not be run as tests.
ZENTRO_TEST_MAIN(TestContentsEdit)
#include "tst_contentsedit.moc"

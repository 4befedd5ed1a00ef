/*
 * Tests the emoji and sticker pop-ups, the ContentsEdit they write into and the dialog that joins
 * a one-line editor with an emoji pop-up. initTestCase() writes a small emoji folder and loads it
 * into the PixPool singleton, so all the tests share its few known codes and images. A picked code
 * travels from the list through sig_InsertEmojiPixmap to the editor, which keeps it as an image
 * and turns it back into text in ToPostText(). Questions asked by the dialog are answered from a
 * queue in MsgBox that has to be filled before the action that asks.
 */
#include "DesktopInput.h"
#include "TestMain.h"
#include "image/DpiScale.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiIconListItem.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/EmoticonPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

void writeImage(const QString& path, int side, const QColor& colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    // The format follows from the file's extension. The folder must exist already, as saving does
    // not create it.
    image.save(path);
}

QStringList codesOf(QListWidget* list)
{
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
        codes << static_cast<EmojiIconListItem*>(list->item(i))->CodePointText();
    return codes;
}

// Runs the action once the dialog's modal loop is going.
void whenShown(QDialog* dialog, const std::function<void()>& act)
{
    // Call this before exec(), which blocks: the timer then fires inside the modal loop and tries
    // every 10 ms until the dialog is visible. The dialog and whatever the action refers to must
    // live until then.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, dialog, act] {
        if (!dialog->isVisible())
            return;
        // Stopped before the action runs, because the action may process events itself and would
        // otherwise be started a second time.
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(10);
}

// The clear icon's place, as a rectangle the editor shows grey in when
// it is not drawn.
bool clearIconDrawn(SimpleTextEditDlg* dialog)
{
    ContentsEdit* edit = dialog->Editor();
    const QImage shot = edit->grab().toImage();
    // The icon's place is 16 by 14 pixels, 10 from the right edge and centred in height. One pixel
    // that differs from the grey background is enough, so text reaching this far would count as an
    // icon too.
    const QRect icon(edit->width() - 10 - 16, edit->height() / 2 - 7, 16, 14);
    for (int y = icon.top(); y <= icon.bottom(); ++y) {
        for (int x = icon.left(); x <= icon.right(); ++x) {
            if (shot.pixelColor(x, y).rgb() != QColor(242, 242, 242).rgb())
                return true;
        }
    }
    return false;
}

} // namespace

// The emoji pop-up over a small emoji folder (and the sticker pop-up beside
// it where the two behave alike), and the one-line text dialog with its
// editor.
class TestEmojiPickers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
        QVERIFY(folder_.isValid());
        QFile list(folder_.filePath(QStringLiteral("emoji.dat")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // A number in brackets opens a category and the lines below it are hexadecimal codes. "zz"
        // is no number and 1f602 gets no image below, so the first category should end up with two
        // emoji.
        list.write("[1]\n1f600\n1f601\nzz\n1f602\n[2]\n1f332\n[3]\n1f354\n");
        list.close();
        writeImage(folder_.filePath(QStringLiteral("1f600.png")), 18, Qt::yellow);
        writeImage(folder_.filePath(QStringLiteral("1f601.png")), 36, Qt::green); // scaled down to 18
        writeImage(folder_.filePath(QStringLiteral("1f332.png")), 18, Qt::darkGreen);
        writeImage(folder_.filePath(QStringLiteral("1f354.png")), 18, Qt::red);
        // Comes last, once the list is closed and the images are written, so the pool finds
        // complete files.
        PixPool::Instance()->LoadEmojiFrom(folder_.path());
    }
    void init()
    {
        // scaledDisplay() leaves the scale at 1.5, so it is set back before each test.
        SetDpiScaleFactor(1.0f);
        // An answer left over from a failed test would otherwise reply to the next test's
        // question.
        MsgBox::ClearPendingAnswers();
    }

    void firstShowOpensPeople()
    {
        EmojiPickWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.ShownCategory(), 1);
        QCOMPARE(picker.Title(), EmojiPickWidget::tr("people"));
        // File order; an unreadable code and one without an image are skipped.
        QCOMPARE(codesOf(picker.CategoryList(1)), (QStringList { "1f600", "1f601" }));
        // This is 1f601, whose file is 36 pixels wide, so a size of 18 shows that it was scaled
        // down.
        QCOMPARE(picker.CategoryList(1)->item(1)->icon().availableSizes().first(), QSize(18, 18));
        QCOMPARE(picker.CategoryButton(1)->bgColor, EmojiPickWidget::MarkerColor);
        QCOMPARE(picker.CategoryButton(2)->bgColor, QColor(Qt::white));
        // Only the shown category is filled.
        QCOMPARE(picker.CategoryList(2)->count(), 0);
        QVERIFY(picker.windowFlags() & Qt::Tool);
        QVERIFY(picker.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(picker.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void tabCyclesThroughTheCategories()
    {
        EmojiPickWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // The picker opens on people, so seven steps visit the other six categories and wrap round
        // to it. The texts are keys for tr() and must match the source exactly, capital letter
        // included.
        const char* const titles[]
            = { "nature", "food", "celebration", "activity", "travel", "Objects", "people" };
        for (const char* title : titles) {
            picker.OnTabKey();
            QCOMPARE(picker.Title(), EmojiPickWidget::tr(title));
            const int shown = picker.ShownCategory();
            QCOMPARE(picker.CategoryButton(shown)->bgColor, EmojiPickWidget::MarkerColor);
        }
        // Shown again, a category is not filled twice.
        QCOMPARE(picker.CategoryList(2)->count(), 1);
        // The first call returns to a category already visited, the second selects the one on
        // show; neither may add its single emoji again.
        picker.OnButton2();
        picker.OnButton2();
        QCOMPARE(picker.CategoryList(2)->count(), 1);
    }

    void clickInsertsAndStaysOpen()
    {
        EmojiPickWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy spy(&picker, &EmojiPickWidget::sig_InsertEmojiPixmap);
        QListWidget* list = picker.CategoryList(1);
        const QRect cell = list->visualItemRect(list->item(0));
        // Item views receive the mouse on their viewport, and visualItemRect() is in viewport
        // coordinates, so the click has to go there and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(spy.count(), 1);
        // The code of the first emoji as a number: hexadecimal 1f600 is 128512.
        QCOMPARE(spy.at(0).at(0).toUInt(), 128512u);
        QVERIFY(picker.isVisible());
    }

    // Either picker, shown from a window, leaves that window active and its
    // editor with the keyboard. Esc there closes the picker and nothing else
    // (the window's own Esc waits for the next one); another window becoming
    // active closes the emoji picker and hides the sticker picker, which keeps
    // its albums for the next show.
    void keyboardStaysWithItsWindow_data()
    {
        QTest::addColumn<bool>("sticker");
        QTest::newRow("emoji") << false;
        QTest::newRow("sticker") << true;
    }
    void keyboardStaysWithItsWindow()
    {
        QFETCH(bool, sticker);
        QWidget owner;
        owner.setGeometry(0, 300, 300, 100);
        auto* edit = new QLineEdit(&owner);
        auto* button = new QSkinButton(&owner);
        button->setGeometry(0, 40, 20, 20);
        int windowEscapes = 0;
        auto* escape = new QAction(&owner);
        // Stands for a window that uses Esc itself; the counter tells whether the key got past the
        // picker.
        escape->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(escape, &QAction::triggered, this, [&windowEscapes] { ++windowEscapes; });
        owner.addAction(escape);
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        edit->setFocus();

        EmojiPickWidget emoji;
        EmoticonPickWidget stickers;
        QTemporaryDir albums;
        // One album with one image gives the sticker picker exactly one tab to show and to
        // remember.
        QVERIFY(QDir().mkpath(albums.filePath(QStringLiteral("one"))));
        writeImage(albums.filePath(QStringLiteral("one/a.png")), 40, Qt::blue);
        stickers.albumFolder = albums.path();
        emoji.SetOpener(button);
        stickers.SetOpener(button);
        // Both pickers are built, but just the one under test is shown; the rest of the test
        // handles it as a plain QWidget.
        QWidget& picker = sticker ? static_cast<QWidget&>(stickers) : emoji;
        picker.move(320, 0);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        if (sticker)
            QTRY_VERIFY(stickers.CheckedTab());
        // Lets pending window events arrive first, so that an activation of the picker would show
        // up in the next check.
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::focusWindow(), owner.windowHandle());
        QVERIFY(desktopinput::Type(QStringLiteral("ab")));
        QCOMPARE(edit->text(), QStringLiteral("ab"));

        QVERIFY(desktopinput::Key(Qt::Key_Escape));
        // The first Esc closes the picker and the window's action does not run; with the picker
        // gone, the second one reaches the action.
        QVERIFY(!picker.isVisible());
        QCOMPARE(windowEscapes, 0);
        QVERIFY(desktopinput::Key(Qt::Key_Escape));
        QCOMPARE(windowEscapes, 1);

        // Shown anew after the Esc, to check the other way of closing: a different window becoming
        // active.
        picker.show();
        QWidget other;
        other.setGeometry(400, 300, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!picker.isVisible());
        // A later show keeps the category or album shown last.
        if (sticker) {
            QCOMPARE(stickers.AlbumTabs().size(), 1);
            QCOMPARE(stickers.CheckedTab(), stickers.AlbumTabs().first());
        } else {
            // Chosen while the picker is hidden. The next show has to keep category 3 and not fall
            // back to people.
            emoji.OnButton3();
            emoji.show();
            QCOMPARE(emoji.ShownCategory(), 3);
        }
    }

    void scaledDisplay()
    {
        // Set before the picker is built. The cells grow from 30 to 45 pixels and the images from
        // 18 to 27.
        SetDpiScaleFactor(1.5f);
        EmojiPickWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.CategoryList(1)->gridSize(), QSize(45, 45));
        QCOMPARE(picker.CategoryList(1)->item(0)->icon().availableSizes().first(), QSize(27, 27));
    }

    void firstShowPullsThePopupOnScreen()
    {
        EmojiPickWidget picker;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The corner is put 50 pixels from the screen's lower right corner, so the picker would
        // stick out on both sides if it stayed there.
        picker.move(screen.right() - 50, screen.bottom() - 50);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(screen.contains(picker.frameGeometry()));
    }

    void contentsEditEmojiRoundTrip()
    {
        ContentsEdit edit;
        // The last argument asks for emoji to become images. The text then holds six characters:
        // three, one placeholder for the image, and two more.
        edit.SetContentsText(QStringLiteral("hi ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" x"),
                             nullptr, true);
        // The emoji is one image in the document and text again for posting.
        QCOMPARE(edit.toPlainText(),
                 QStringLiteral("hi ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" x"));
        QCOMPARE(edit.ToPostText(nullptr),
                 QStringLiteral("hi ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" x"));
        // Filling the editor is not an undo step, so the user cannot undo back to an empty field.
        QVERIFY(!edit.document()->isUndoAvailable());
        edit.moveCursor(QTextCursor::End);
        edit.OnInsertEmojiPixmap(0x1f354);
        edit.OnInsertEmojiPixmap(0x1f355); // no image: nothing inserted
        QVERIFY(edit.ToPostText(nullptr).endsWith(QString::fromUcs4(U"\U0001F354")));
        // Six characters before plus one for 1f354. The code without an image has left nothing
        // behind, not even a placeholder.
        QCOMPARE(edit.toPlainText().size(), 7);
        // Only blanks post as nothing.
        edit.SetContentsText(QStringLiteral("  \n "), nullptr, true);
        QCOMPARE(edit.ToPostText(nullptr), QString());
    }

    void contentsEditLimitsAndSingleLine()
    {
        ContentsEdit edit;
        edit.maxLength = 60;
        edit.singleLine = true;
        edit.show();
        auto* pasted = new QMimeData; // the clipboard takes it
        // Line breaks become blanks and double blanks become one, so the start shrinks to "one two
        // three " with 14 characters. The limit of 60 then leaves room for 46 of the 80 letters.
        pasted->setText(QStringLiteral("one\ntwo  three\n") + QString(80, QLatin1Char('a')));
        QApplication::clipboard()->setMimeData(pasted, QClipboard::Clipboard);
        edit.paste();
        QCOMPARE(edit.toPlainText().size(), 60);
        QVERIFY(edit.toPlainText().startsWith(QStringLiteral("one two three aaa")));
        // Return and Enter are left to the parent.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&edit, &enter);
        // A key event starts out accepted, so this shows that the editor turned it down, which
        // lets a dialog around it act on the key.
        QVERIFY(!enter.isAccepted());
        QCOMPARE(edit.document()->blockCount(), 1);
    }

    void dialogApplyCancelAndEscape_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        // exec() returns a different code for each way out, and only Apply changes the text that
        // GetText() returns; Cancel and Esc leave "old" in place.
        QTest::newRow("apply trims") << "  new name  "
                                     << "apply" << 0x400 << "new name";
        QTest::newRow("apply with blanks only") << "   "
                                                << "apply" << 0x400 << "";
        QTest::newRow("cancel") << "other"
                                << "cancel" << 0x400000 << "old";
        QTest::newRow("escape") << "other"
                                << "escape" << 0 << "old";
    }
    void dialogApplyCancelAndEscape()
    {
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(int, result);
        SimpleTextEditDlg dialog;
        dialog.SetText(QStringLiteral("old"));
        // The selection makes the typing replace "old" instead of adding to it. This is set up
        // before exec(), as nothing after exec() runs until the dialog has closed.
        whenShown(&dialog, [&] {
            dialog.Editor()->selectAll();
            QTest::keyClicks(dialog.Editor(), typed);
            if (action == QLatin1String("apply"))
                QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
            else if (action == QLatin1String("cancel"))
                QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
            else {
                // A changed name is asked about first: let go.
                MsgBox::AnswerNext(QMessageBox::Yes);
                // The question comes up while this key is being handled, so its answer has to be
                // in the queue already.
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }
        });
        QCOMPARE(dialog.exec(), result);
        // QTEST compares with the "text" column of the current row directly, so that column needs
        // no QFETCH.
        QTEST(dialog.GetText(), "text");
        // After Esc this proves that the question was really asked, since asking it uses up the
        // queued answer.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void dialogLengthAndCounter()
    {
        SimpleTextEditDlg dialog;
        dialog.placeholder = QStringLiteral("Old room");
        dialog.SetText(QStringLiteral("Old room"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.Editor()->hasFocus());
        // The text is selected on show, so that the first key typed replaces the old name.
        QCOMPARE(dialog.Editor()->textCursor().selectedText(), QStringLiteral("Old room"));
        QCOMPARE(dialog.CounterText(), QStringLiteral("(8/60)"));
        QVERIFY(clearIconDrawn(&dialog));

        QTest::keyClicks(dialog.Editor(), QString(75, QLatin1Char('x')));
        // The selected name is replaced first, so all 60 places are free; the last 15 of the 75
        // letters are dropped.
        QCOMPARE(dialog.Editor()->toPlainText(), QString(60, QLatin1Char('x')));
        QCOMPARE(dialog.CounterText(), QStringLiteral("(60/60)"));

        dialog.Editor()->selectAll();
        QTest::keyClick(dialog.Editor(), Qt::Key_Delete);
        QCOMPARE(dialog.CounterText(), QStringLiteral("(0/60)"));
        QCOMPARE(dialog.Editor()->placeholderText(), QStringLiteral("Old room"));
        // An empty line has nothing to clear, so the icon disappears along with the text.
        QVERIFY(!clearIconDrawn(&dialog));
        // Return is not taken by the line.
        QTest::keyClick(dialog.Editor(), Qt::Key_Return);
        QCOMPARE(dialog.Editor()->document()->blockCount(), 1);
    }

    void clearIconNeedsPressAndReleaseOnIt()
    {
        SimpleTextEditDlg dialog;
        dialog.SetText(QStringLiteral("name"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // repaint() draws at once instead of waiting for the event loop, so the icon is painted
        // before its rectangle is read.
        dialog.Editor()->repaint();
        const QRect icon = dialog.ClearIconRect();
        QVERIFY(!icon.isNull());
        // At least 9 pixels have to stay free between the icon and the right edge.
        QVERIFY(icon.right() < dialog.Editor()->width() - 9);

        // Both halves of a click must hit the icon. Two mixed pairs come first and must leave the
        // text alone, then a whole click clears it.
        QTest::mousePress(dialog.Editor(), Qt::LeftButton, Qt::NoModifier, icon.center());
        QTest::mouseRelease(dialog.Editor(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("name"));
        QTest::mousePress(dialog.Editor(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseRelease(dialog.Editor(), Qt::LeftButton, Qt::NoModifier, icon.center());
        QCOMPARE(dialog.Editor()->toPlainText(), QStringLiteral("name"));
        QTest::mouseClick(dialog.Editor(), Qt::LeftButton, Qt::NoModifier, icon.center());
        QCOMPARE(dialog.Editor()->toPlainText(), QString());
    }

    void closingWithThePickerOpen()
    {
        SimpleTextEditDlg dialog;
        dialog.SetEmojiButtonVisible(true);
        dialog.move(0, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.EmojiButton(), Qt::LeftButton);
        // The picker deletes itself when closed. A QPointer turns null then, where a plain pointer
        // would be left dangling.
        QPointer<EmojiPickWidget> picker = dialog.EmojiPicker();
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        // Placed to the right of the button, bottoms level.
        const QPoint button = dialog.EmojiButton()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(picker->x(), button.x() + dialog.EmojiButton()->width() + 4);

        // A picked emoji lands in the line.
        emit picker->sig_InsertEmojiPixmap(0x1f600);
        QVERIFY(dialog.Editor()->ToPostText(nullptr).contains(QString::fromUcs4(U"\U0001F600")));

        // The typed emoji is asked about, then let go.
        MsgBox::AnswerNext(QMessageBox::Yes);
        dialog.close();
        // The question was asked and answered inside close(), before it returned.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        QTRY_VERIFY(!picker); // closed at once, deleted on close
        // The dialog closes in two steps: the picker goes first while the dialog is still visible,
        // and the dialog follows a little later, for which the last check allows three seconds.
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.EmojiPicker());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
    }

    // Clicked as on a desktop (the press activates the dialog), the button
    // opens the picker and closes it again; a pick leaves the keyboard in
    // the line.
    void emojiButtonTogglesThePicker()
    {
        using desktopinput::ShownPopups;
        SimpleTextEditDlg dialog;
        dialog.SetEmojiButtonVisible(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        desktopinput::Click(dialog.EmojiButton());
        QPointer<EmojiPickWidget> picker = dialog.EmojiPicker();
        QVERIFY(picker);
        // Compares the whole list of visible pickers, so a second one opened by the same click
        // would be noticed.
        QCOMPARE(ShownPopups<EmojiPickWidget>(), QList<EmojiPickWidget*> { picker.data() });
        desktopinput::Click(dialog.EmojiButton());
        // The dialog forgets its picker at once, while the object itself goes later from the event
        // loop, hence the waiting check on the QPointer.
        QVERIFY(!dialog.EmojiPicker());
        QTRY_VERIFY(!picker);
        QCOMPARE(ShownPopups<EmojiPickWidget>().size(), 0);

        desktopinput::Click(dialog.EmojiButton());
        // The earlier picker was deleted, so the new one has to be fetched from the dialog again.
        picker = dialog.EmojiPicker();
        QVERIFY(picker);
        QListWidget* list = picker->CategoryList(1);
        desktopinput::Click(list->viewport(), list->visualItemRect(list->item(0)).center());
        // Typed right after the pick, without a click into the line: the letters get there just if
        // the picker left the keyboard alone.
        QVERIFY(desktopinput::Type(QStringLiteral("ok")));
        QCOMPARE(dialog.Editor()->ToPostText(nullptr),
                 QString::fromUcs4(U"\U0001F600") + QStringLiteral("ok"));
        QCOMPARE(ShownPopups<EmojiPickWidget>(), QList<EmojiPickWidget*> { picker.data() });
    }

private:
    // Removes the folder when the test object goes, so the emoji files stay on disk for all the
    // tests.
    QTemporaryDir folder_;
};

ZENTRO_TEST_MAIN(TestEmojiPickers)
#include "tst_emojipickers.moc"

/*
 * Exercises the context menus of ContextEdit and ContextBrowser and the drawing, keys and mouse
 * handling of SearchEdit. Menu tests build a menu, copy its entries into plain values with
 * entries() and look texts up with find(), so they need not open it on screen, except for one that
 * sends a real context menu event. Icon tests render the field to an image and count pixels of a
 * known colour in the places where the icons belong. Signal spies and an event filter on the
 * parent window show what a key or click set off and whether the key travelled on.
 */
#include "SkinTestHelpers.h"
#include "TestMain.h"

#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/ContextBrowser.h"
#include "widgets/ContextEdit.h"
#include "widgets/SearchEdit.h"

#include <QInputMethodEvent>
#include <QMenu>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace skintest;

namespace {

// Marks every text of one context, so a test sees what passed through it.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char* context) : context_(context) { }
    // The base class calls itself empty while no file is loaded; this translator makes its texts
    // without one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here, so it goes on to other
        // translators or the source text. Texts from the toolkit's own contexts therefore stay
        // unmarked.
        if (qstrcmp(context, context_) != 0)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }

private:
    // Not copied, so the string must outlive the translator; the test passes a literal.
    const char* context_;
};

struct MenuEntry
{
    QString text;
    QKeySequence shortcut;
    bool enabled;
};

QList<MenuEntry> entries(QMenu* menu)
{
    QList<MenuEntry> out;
    for (QAction* action : menu->actions()) {
        // Separators are left out, so the last index is the last real entry, which browserMenu()
        // relies on when it checks the order.
        if (!action->isSeparator())
            out.append({ action->text(), action->shortcut(), action->isEnabled() });
    }
    return out;
}

// Compares the whole text, including the ampersand of the mnemonic, and returns the first match or
// null. The pointer leads into the list, so it must not be kept when the list is a temporary.
const MenuEntry* find(const QList<MenuEntry>& list, const QString& text)
{
    for (const MenuEntry& entry : list) {
        if (entry.text == text)
            return &entry;
    }
    return nullptr;
}

bool isIconGrey(const QColor& c)
{
    // Accepts opaque pixels within 6 of (180, 188, 196) in each channel, so slight blending at the
    // icon's edges still counts.
    return c.alpha() == 255 && qAbs(c.red() - 0xB4) <= 6 && qAbs(c.green() - 0xBC) <= 6
        && qAbs(c.blue() - 0xC4) <= 6;
}

int countIf(const QImage& image, const QRect& area, bool (*pred)(const QColor&))
{
    int n = 0;
    // QRect's right() and bottom() are the last pixels inside it, hence the inclusive bounds. The
    // area has to lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(image.pixelColor(x, y)) ? 1 : 0;
    }
    return n;
}

class KeyCounter : public QObject
{
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // Returning false lets the event through, so counting does not change what the window does
        // with the key.
        return false;
    }
};

bool isLightGrey(const QColor& c)
{
    // The guide text's grey has three equal channels, from 180 to 204. No pixel can pass both this
    // and isIconGrey(), where red is at most 186 and blue at least 190.
    return c.alpha() == 255 && qAbs(c.red() - 192) <= 12 && c.red() == c.green() && c.green() == c.blue();
}

} // namespace

// The edits' context menus and the search field's icons, keys and clear button.
class TestEdits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt needs this call to register resources that are linked in from a static library; the
        // icons' pixels are compared at scale 1.
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
    }

    void editMenuTextsAndShortcuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("undo") << ContextEdit::tr("&Undo") << QKeySequence("Ctrl+Z");
        QTest::newRow("redo") << ContextEdit::tr("&Redo") << QKeySequence("Ctrl+Y");
        QTest::newRow("cut") << ContextEdit::tr("Cu&t") << QKeySequence("Ctrl+X");
        QTest::newRow("copy") << ContextEdit::tr("&Copy") << QKeySequence("Ctrl+C");
        QTest::newRow("paste") << ContextEdit::tr("&Paste") << QKeySequence("Ctrl+V");
        // An empty sequence: the entry must show no shortcut at all.
        QTest::newRow("delete") << ContextEdit::tr("Delete") << QKeySequence();
        QTest::newRow("select all") << ContextEdit::tr("Select All") << QKeySequence("Ctrl+A");
    }

    void editMenuTextsAndShortcuts()
    {
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        ContextEdit edit;
        edit.setText("some text");
        // The caller owns the menu, so the scoped pointer deletes it, also when a failing check
        // leaves the function early.
        QScopedPointer<QMenu> menu(edit.CreateEditedMenu());
        const QList<MenuEntry> list = entries(menu.data());
        const MenuEntry* entry = find(list, text);
        QVERIFY2(entry, qPrintable(text));
        QCOMPARE(entry->shortcut, shortcut);
        // The toolkit's texts carried their shortcut after a tab; ours do not.
        for (const MenuEntry& e : list)
            QVERIFY(!e.text.contains('\t'));
    }

    void editMenuTextsAreTranslatedInTheirContext()
    {
        MarkingTranslator translator("ContextEdit");
        QCoreApplication::installTranslator(&translator);
        ContextEdit edit;
        QScopedPointer<QMenu> menu(edit.CreateEditedMenu());
        // The actions took their texts when the menu was built, so the translator can go at once
        // and does not colour later tests.
        QCoreApplication::removeTranslator(&translator);
        const QList<MenuEntry> list = entries(menu.data());
        QVERIFY(find(list, "[&Copy]"));
        QVERIFY(find(list, "[Select All]"));
        QVERIFY(!find(list, "&Copy"));
    }

    // A right click opens the edited menu at the pointer.
    void rightClickShowsTheMenu()
    {
        ContextEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QStringList seen;
        // Armed before the event is sent, because the menu runs its own event loop inside
        // sendEvent(). The timer fires in that loop, notes the entries and closes the menu,
        // without which sendEvent() would not return.
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const MenuEntry& e : entries(menu))
                    seen << e.text;
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&edit, &event);
        // Read straight after sendEvent(), with no wait: the menu has to have been opened and
        // closed by then. If no menu came up, the list is empty and this fails.
        QVERIFY(seen.contains(ContextEdit::tr("&Paste")));
        QVERIFY(seen.contains(ContextEdit::tr("Select All")));
    }

    void browserMenu_data()
    {
        QTest::addColumn<bool>("flags");
        QTest::addColumn<bool>("select");
        QTest::newRow("entries off") << false << false;
        QTest::newRow("entries on, nothing selected") << true << false;
        QTest::newRow("entries on, text selected") << true << true;
    }

    void browserMenu()
    {
        QFETCH(bool, flags);
        QFETCH(bool, select);
        ContextBrowser browser;
        browser.resize(300, 200);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setHtml("<a href=\"https://example.com\">a link that fills the first line</a><p>second</p>");
        browser.todoEntryOn = flags;
        browser.scheduleEntryOn = flags;
        if (select)
            browser.selectAll();
        QTextCursor inLink(browser.document());
        // Position 3 lies inside the link's text, and the 3 pixels to the right move the point off
        // the boundary between two letters. The check on anchorAt() makes sure that the point
        // really hits the link.
        inLink.setPosition(3);
        const QPoint overLink = browser.cursorRect(inLink).center() + QPoint(3, 0);
        QVERIFY(!browser.anchorAt(overLink).isEmpty());

        // The toolkit offers to copy the link address; the program does not.
        QScopedPointer<QMenu> standard(browser.createStandardContextMenu(overLink));
        // Proves that the toolkit offers the entry at this very point and under this text;
        // otherwise its absence from the edited menu would mean nothing.
        QVERIFY(find(entries(standard.data()), "Copy &Link Location"));
        QScopedPointer<QMenu> menu(browser.CreateEditedMenu(overLink));
        const QList<MenuEntry> list = entries(menu.data());
        QVERIFY(!find(list, "Copy &Link Location"));
        const MenuEntry* copy = find(list, ContextBrowser::tr("&Copy"));
        QVERIFY(copy);
        QCOMPARE(copy->shortcut, QKeySequence("Ctrl+C"));
        const MenuEntry* selectAll = find(list, ContextBrowser::tr("Select All"));
        QVERIFY(selectAll);
        QCOMPARE(selectAll->shortcut, QKeySequence("Ctrl+A"));

        const QString scheduleText = ContextBrowser::tr("Register Schedule");
        const QString todoText = ContextBrowser::tr("Regist Todo");
        const MenuEntry* schedule = find(list, scheduleText);
        const MenuEntry* todo = find(list, todoText);
        // Switched off, the entries are missing altogether; switched on without a selection, they
        // are there but disabled.
        QCOMPARE(schedule != nullptr, flags);
        QCOMPARE(todo != nullptr, flags);
        // Both pointers are null here, so the checks below would crash.
        if (!flags)
            return;
        QCOMPARE(schedule->enabled, select);
        QCOMPARE(todo->enabled, select);
        // Schedule, then to-do, at the end.
        QCOMPARE(list.at(list.size() - 2).text, scheduleText);
        QCOMPARE(list.last().text, todoText);
    }

    void browserEntriesHandOverTheSelection()
    {
        ContextBrowser browser;
        browser.setPlainText("Meet at noon");
        browser.todoEntryOn = true;
        browser.scheduleEntryOn = true;
        // The cursor returned by find() has the match selected, and setting it on the browser
        // makes "noon" the browser's selection.
        QTextCursor cursor = browser.document()->find("noon");
        browser.setTextCursor(cursor);
        QSignalSpy todo(&browser, &ContextBrowser::sig_todo);
        QSignalSpy schedule(&browser, &ContextBrowser::sig_schedule);
        QScopedPointer<QMenu> menu(browser.CreateEditedMenu(QPoint(1, 1)));
        for (QAction* action : menu->actions()) {
            if (action->text() == ContextBrowser::tr("Regist Todo")
                || action->text() == ContextBrowser::tr("Register Schedule"))
                action->trigger();
        }
        QCOMPARE(todo.count(), 1);
        // The first argument of the first emission: the selected word alone, not the whole text.
        QCOMPARE(todo.first().first().toString(), QString("noon"));
        QCOMPARE(schedule.count(), 1);
        QCOMPARE(schedule.first().first().toString(), QString("noon"));
        // The actions belong to the browser and outlive the menu.
        menu.reset();
        QCOMPARE(browser.findChildren<QAction*>().size() >= 2, true);
    }

    void searchFieldStyle()
    {
        SearchEdit edit;
        QVERIFY(edit.styleSheet().contains(LightFillColor.name()));
        // The right margin keeps the text clear of the clear button: 16 pixels for the icon and 10
        // between it and the edge.
        QCOMPARE(edit.textMargins(), QMargins(5, 0, 16 + 10, 0));
    }

    // The magnifier and guide text while empty, the clear button while it
    // holds text, neither for blanks or while an input method composes.
    void searchFieldIcons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("compose");
        QTest::addColumn<bool>("magnifier");
        QTest::addColumn<bool>("clear");
        QTest::newRow("empty") << "" << false << true << false;
        QTest::newRow("text") << "abc" << false << false << true;
        QTest::newRow("blanks only") << "   " << false << false << false;
        QTest::newRow("composing") << "" << true << false << false;
    }

    void searchFieldIcons()
    {
        QFETCH(QString, text);
        QFETCH(bool, compose);
        QFETCH(bool, magnifier);
        QFETCH(bool, clear);
        SearchEdit edit;
        edit.guideText = "Name search";
        edit.resize(200, 30);
        edit.setText(text);
        if (compose) {
            // Sends a letter that is still being composed. The field's text() stays empty, so a
            // check of text() alone would still draw the magnifier.
            QInputMethodEvent event(QStringLiteral("\u314E"), {});
            QApplication::sendEvent(&edit, &event);
        }
        const QImage image = Render(&edit);
        const QRect left(10, 9, 12, 12);
        // In a field 200 wide the button covers x 174 to 189, which leaves 10 pixels up to the
        // edge; 7 rows stay free above and below it.
        const QRect right(200 - 1 - 10 - 15, 7, 16, 16);
        QCOMPARE(countIf(image, left, isIconGrey) > 0, magnifier);
        QCOMPARE(countIf(image, right, isIconGrey) > 0, clear);
        // The guide text comes and goes with the magnifier, so the same flag is expected for both.
        QCOMPARE(countIf(image, QRect(28, 0, 150, 30), isLightGrey) > 0, magnifier);
        QCOMPARE(edit.ClearRect().isNull(), !clear);
        if (clear)
            QCOMPARE(edit.ClearRect(), QRect(200 - 1 - 10 - 15, 7, 16, 16));
    }

    // The caret of an empty, focused field stands left of the magnifier,
    // with the field's own margin and with the wider one the organisation
    // panel and the member picker give it.
    void caretClearsTheMagnifier_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("iconLeft");
        // A margin of -1 leaves the field's own style alone. In both rows the icon starts 5 pixels
        // after the left margin: 5 + 5 = 10 and 10 + 5 = 15.
        QTest::newRow("own margin") << -1 << 10;
        QTest::newRow("panel margin") << 10 << 15;
    }

    void caretClearsTheMagnifier()
    {
        QFETCH(int, margin);
        QFETCH(int, iconLeft);
        QWidget window;
        auto* edit = new SearchEdit(&window);
        edit->setFrame(false);
        if (margin >= 0)
            SetLineEditStyle(edit, LightFillColor, margin, 5, 30, 5, QColor());
        edit->setGeometry(0, 0, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The field must have the focus, as the case in question is the caret of a focused field;
        // the focus may arrive late, so the next line waits for it.
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // The caret stands in the middle of the rectangle reported for it.
        const QRect around = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caret = around.left() + around.width() / 2;
        const QRect icon = edit->SearchIconRect();
        // At least one pixel column has to stay free: with the icon at 10, the caret may stand at
        // 8 but not at 9.
        QVERIFY2(caret < icon.left() - 1,
                 qPrintable(QStringLiteral("caret at %1, magnifier from %2").arg(caret).arg(icon.left())));
        QCOMPARE(icon.left(), iconLeft);
    }

    void escapeAndDownKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("downSignals");
        QTest::newRow("Esc with text clears") << "abc" << int(Qt::Key_Escape) << "" << 0;
        QTest::newRow("Esc when empty") << "" << int(Qt::Key_Escape) << "" << 1;
        // Blanks count as empty for Esc: they are not cleared, and the key is signalled and passed
        // on as in an empty field.
        QTest::newRow("Esc with blanks only") << "  " << int(Qt::Key_Escape) << "  " << 1;
        QTest::newRow("Down") << "abc" << int(Qt::Key_Down) << "abc" << 1;
    }

    void escapeAndDownKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, downSignals);
        QWidget window;
        auto* edit = new SearchEdit(&window);
        edit->setText(text);
        // What the field does not consume goes on to its window.
        KeyCounter reachedWindow;
        window.installEventFilter(&reachedWindow);
        QSignalSpy down(edit, &SearchEdit::sig_keyDownPressed);
        QSignalSpy deleted(edit, &SearchEdit::sig_deleteClicked);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), after);
        QCOMPARE(down.count(), downSignals);
        QCOMPARE(deleted.count(), 0);
        // Esc that clears text is used up by the field. Down is signalled and still reaches the
        // window, so it counts one press there.
        const bool consumed = key == Qt::Key_Escape && !text.trimmed().isEmpty();
        QCOMPARE(reachedWindow.presses, consumed ? 0 : 1);
    }

    void clearButton()
    {
        SearchEdit edit;
        edit.resize(200, 30);
        edit.setText("find me");
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // Waits until the field reports a place for its button; the points for the mouse are taken
        // from it.
        QTRY_VERIFY(!edit.ClearRect().isNull());
        const QPoint onClear = edit.ClearRect().center();
        QSignalSpy deleted(&edit, &SearchEdit::sig_deleteClicked);

        // The cursor follows the pointer: a hand over the button and a text cursor over the rest
        // of the field.
        QTest::mouseMove(&edit, onClear);
        QCOMPARE(edit.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&edit, QPoint(20, 15));
        QCOMPARE(edit.cursor().shape(), Qt::IBeamCursor);

        // Pressed on the button and released elsewhere: nothing.
        QTest::mousePress(&edit, Qt::LeftButton, {}, onClear);
        QTest::mouseRelease(&edit, Qt::LeftButton, {}, QPoint(20, 15));
        QCOMPARE(edit.text(), QString("find me"));
        QCOMPARE(deleted.count(), 0);
        // Pressed elsewhere, released on the button: nothing either.
        QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(20, 15));
        QTest::mouseRelease(&edit, Qt::LeftButton, {}, onClear);
        QCOMPARE(edit.text(), QString("find me"));

        QTest::mouseClick(&edit, Qt::LeftButton, {}, onClear);
        QCOMPARE(edit.text(), QString());
        // One signal in total, which also proves that the two incomplete clicks before sent none.
        QCOMPARE(deleted.count(), 1);
        // The mouse has not moved, but the button under it is gone, so the text cursor has to come
        // back by itself.
        QCOMPARE(edit.cursor().shape(), Qt::IBeamCursor);
    }
};

ZENTRO_TEST_MAIN(TestEdits)
#include "tst_edits.moc"

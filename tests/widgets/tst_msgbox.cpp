/*
 * Checks MsgBox in two ways: by driving a real box from inside its modal loop, and by answering
 * through the queue of AnswerNext, which needs no input. The calls that show a box block until it
 * is answered, so a test first arms whenBoxShown with what to do and only then makes the call. The
 * lambdas write to locals by reference, which works because those locals outlive the blocking
 * call, and the checks on them follow it. The queue and the record of shown boxes are shared by
 * all tests, so both are cleared before each one.
 */
#include "DarkPalette.h"
#include "TestMain.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Acts on the box once it is up, from inside its modal loop.
void whenBoxShown(const std::function<void(MsgBox*)>& act)
{
    // Lives on the heap because this function returns before the box exists; the timer fires
    // later, from the box's own event loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
        // The cast gives null when no modal widget is up or when it is of another class; the next
        // tick, 10 ms later, tries again.
        if (!box || !box->isVisible())
            return;
        // Stopped before act runs: act may process events itself, for instance while it waits for
        // the window to become active, and a running timer would then call it a second time.
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start(10);
}

// The row's buttons from left to right.
QList<QAbstractButton*> buttonRow(MsgBox* box)
{
    // findChildren searches the whole box and knows nothing of positions, so other kinds of button
    // are filtered out first and the rest is put in order.
    QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [](QAbstractButton* b) { return !qobject_cast<QPushButton*>(b); }),
                  buttons.end());
    // x() counts from the parent's left edge, so the order is right for buttons that share a
    // parent, and only once the layout has placed them.
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

// The message box's answers, its row of buttons, its size and the test seam
// that answers it without a person.
class TestMsgBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers the compiled-in images by hand, which is needed when they are linked from a
        // static library.
        Q_INIT_RESOURCE(zentro);
        // At factor 1 the pixel sizes in the tests below can be written as plain numbers.
        SetDpiScaleFactor(1.0f);
    }

    void init()
    {
        // Qt Test calls init before every test function and every data row, so an answer left over
        // from a failed test cannot answer a box of the next one.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void clickedButtonAnswers_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        // An index into the row from left to right, not an answer code.
        QTest::addColumn<int>("click");
        // Each code's button takes the box's own word for it.
        const QString ok = MsgBox::tr("Ok");
        const QString cancel = MsgBox::tr("Cancel");
        QTest::newRow("Ok") << int(QMessageBox::Ok) << QStringList { ok } << 0;
        QTest::newRow("Ok and Cancel: Cancel")
            << int(QMessageBox::Ok | QMessageBox::Cancel) << QStringList { ok, cancel } << 1;
        // The flags are given in reverse on purpose. By value Yes is 0x4000, No 0x10000 and Cancel
        // 0x400000, so the row reads Yes, No, Cancel and index 1 is No.
        QTest::newRow("Yes, No, Cancel: No")
            << int(QMessageBox::Cancel | QMessageBox::No | QMessageBox::Yes)
            << QStringList { MsgBox::tr("Yes"), MsgBox::tr("No"), cancel } << 1;
        // Save gets an empty text but keeps its place in the row and still answers with its own
        // code.
        QTest::newRow("a code without a text")
            << int(QMessageBox::Save | QMessageBox::Apply) << QStringList { "", MsgBox::tr("Apply") } << 0;
    }

    void clickedButtonAnswers()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        QFETCH(int, click);
        QStringList seen;
        int expected = 0;
        whenBoxShown([&](MsgBox* box) {
            const QList<QAbstractButton*> row = buttonRow(box);
            for (QAbstractButton* button : row)
                seen << button->text();
            // The answer codes go left to right in ascending order.
            for (int bit = 0x400, i = 0; bit <= 0x8000000; bit <<= 1) {
                // i moves on only for codes that are in the set. For Ok and Cancel with click 1,
                // 0x400 takes index 0 and 0x400000 takes index 1, so Cancel is expected.
                if ((buttons & bit) && i++ == click)
                    expected = bit;
            }
            // The click ends the modal loop, so the texts have to be read before it.
            QTest::mouseClick(row.at(click), Qt::LeftButton);
        });
        // Blocks until the click above. StandardButtons has no constructor from a plain int, hence
        // the QFlag around the number.
        const int answer = MsgBox::Information(nullptr, "Zentro_qel", "Message",
                                               QMessageBox::StandardButtons(QFlag(buttons)));
        QCOMPARE(seen, texts);
        QCOMPARE(answer, expected);
    }

    void closedWithoutAChoiceAnswersCancel_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("closeButton"); // the title bar's close button, else Esc
        QTest::newRow("question, Esc") << int(QMessageBox::Yes | QMessageBox::No) << false;
        QTest::newRow("question, close button") << int(QMessageBox::Yes | QMessageBox::No) << true;
        // With no button to click, Esc must still end the loop, or the call would never return.
        QTest::newRow("no buttons at all") << 0 << false;
    }

    void closedWithoutAChoiceAnswersCancel()
    {
        QFETCH(int, buttons);
        QFETCH(bool, closeButton);
        whenBoxShown([closeButton](MsgBox* box) {
            if (closeButton)
                box->close();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        // None of the rows offers a Cancel button, yet Cancel is the answer, so callers have to
        // expect a code they did not ask for.
        QCOMPARE(
            MsgBox::Question(nullptr, "Zentro_qel", "Sure?", QMessageBox::StandardButtons(QFlag(buttons))),
            int(QMessageBox::Cancel));
    }

    void seamAnswersTheNextBoxes()
    {
        // Answers are used up in the order they were queued, one for each box.
        MsgBox::AnswerNext(QMessageBox::No);
        MsgBox::AnswerNext(QMessageBox::Cancel);
        MsgBox::AnswerNext(QMessageBox::Ok, Qt::Checked);
        QCOMPARE(MsgBox::PendingAnswers(), 3);
        QCOMPARE(MsgBox::Question(nullptr, "T1", "First?"), int(QMessageBox::No));
        // The blanks around the text are there to be trimmed: the record below holds "Second?".
        QCOMPARE(MsgBox::Question(nullptr, "T2", "  Second?  "), int(QMessageBox::Cancel));
        QCOMPARE(MsgBox::InformationWithIcon(nullptr, "T3", "Third", QMessageBox::Ok, QMessageBox::NoButton,
                                             QPixmap()),
                 int(QMessageBox::Ok));
        QCOMPARE(MsgBox::PendingAnswers(), 0);

        const QList<MsgBox::ShownBox> shown = MsgBox::ShownBoxes();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(0).title, QString("T1"));
        QCOMPARE(shown.at(0).text, QString("First?"));
        // The call named no buttons, so this is Question's default set.
        QCOMPARE(shown.at(0).buttons, int(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(shown.at(1).text, QString("Second?"));
        QCOMPARE(shown.at(2).buttons, int(QMessageBox::Ok));
    }

    void seamSetsTheCheckBox()
    {
        // The queue also answers a box that is built by hand and run with exec(), not only the
        // static calls.
        MsgBox box;
        box.SetText("Do not show again?");
        box.AddButtons(QMessageBox::Ok);
        MsgBox::AnswerNext(QMessageBox::Ok, Qt::Checked);
        QCOMPARE(box.exec(), int(QMessageBox::Ok));
        QCOMPARE(box.CheckState(), Qt::Checked);
    }

    void widthFollowsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Done.";
        QTest::newRow("one longer line") << "The file was saved in the folder that you chose before.";
        QTest::newRow("two lines") << "Short line\nA second line that is clearly the wider of the two";
        QTest::newRow("too long for one line")
            << QString("A message long enough that it cannot stand on one line at all, ").repeated(3);
    }

    void widthFollowsTheText()
    {
        QFETCH(QString, text);
        // Has to be the font the box writes its message in, otherwise the widths measured here say
        // nothing about the box.
        const QFont font = AppFont().SetPointSize(10, true).SetBold(true).ToFont();
        const int measured
            = QFontMetrics(font).boundingRect(QRect(0, 0, 330, 215), Qt::AlignCenter, text).width();
        // A text 400 wide gives 460, one 100 wide gives the minimum of 330, and from 500 on the
        // box goes back to 330 and breaks the text into lines. No wrap flag is passed to the
        // measuring call, so a long line is measured at its full width, beyond the 330 of the
        // rectangle.
        const int expected = measured < 500 ? qMax(330, measured + 60) : 330;
        int width = 0;
        int height = 0;
        whenBoxShown([&](MsgBox* box) {
            width = box->width();
            height = box->height();
            box->reject();
        });
        MsgBox::Information(nullptr, "Zentro_qel", text);
        QCOMPARE(width, expected);
        // Icon strip, button strip and the text: never less than one line.
        QVERIFY(height >= 75 + 54 + QFontMetrics(font).height() + 20);
        // A line break in the text or wrapping makes at least two lines, and the box has to grow
        // for them.
        if (text.contains('\n') || measured >= 500)
            QVERIFY(height >= 75 + 54 + 2 * QFontMetrics(font).height() + 20);
    }

    void centredOnItsParent()
    {
        QWidget parent;
        parent.setGeometry(100, 80, 800, 600);
        parent.show();
        // The parent's position on the screen is settled only once it is shown, and the box is
        // placed from it.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QRect box;
        QPoint placed;
        whenBoxShown([&](MsgBox* shown) {
            // geometry() leaves the window frame out and pos() includes it: the size comes from
            // the first, the place from the second.
            box = shown->geometry();
            placed = shown->pos();
            shown->reject();
        });
        MsgBox::Information(&parent, "Zentro_qel", "Centred");
        // Placed like every window: by its frame's corner, centred as the box's own size.
        const QPoint parentTopLeft = parent.mapToGlobal(QPoint(0, 0));
        // Integer arithmetic as in QRect::center(), where the right edge is left + width - 1. With
        // the parent at 100, 800 wide, and a box 330 wide: (200 + 799) / 2 = 499, less 329 / 2 =
        // 164, gives 335. Simplifying the terms can shift the result by a pixel.
        QCOMPARE(placed.x(), (2 * parentTopLeft.x() + parent.width() - 1) / 2 - (box.width() - 1) / 2);
        QCOMPARE(placed.y(), (2 * parentTopLeft.y() + parent.height() - 1) / 2 - (box.height() - 1) / 2);
    }

    void copyPutsTitleAndText()
    {
        whenBoxShown([](MsgBox* box) {
            // The key is sent only once the box is active, as keyboard input belongs to the active
            // window.
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            box->reject();
        });
        MsgBox::Information(nullptr, "Title T", "Message M");
        const QString rule(27, '-');
        // Title and text stand between three rules of 27 hyphens, with no line break after the
        // last.
        QCOMPARE(QApplication::clipboard()->text(), rule + "\nTitle T\n" + rule + "\nMessage M\n" + rule);
    }

    // The answer buttons are the round skinned ones, stretched with 15-px ends.
    void answerButtonsAreRoundSkinnedButtons()
    {
        MsgBox box;
        box.AddButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // The box is never shown, so the order of the row is not relied on; the loop checks each
        // button alike.
        const QList<QAbstractButton*> row = buttonRow(&box);
        QCOMPARE(row.size(), 2);
        for (QAbstractButton* b : row) {
            auto* button = qobject_cast<QSkinButton*>(b);
            QVERIFY(button);
            QCOMPARE(button->SkinPixmap().size(), QSize(203, 30));
            // The second state starts at 51, so the pictures are 50 wide with 1 px between them:
            // four of them make 4 * 50 + 3 = 203, the width of the skin.
            QCOMPARE(button->StateRects().at(1), QRect(51, 0, 50, 30));
            QCOMPARE(button->sliceWidths[0], 15);
            QCOMPARE(button->sliceWidths[1], 1);
            QCOMPARE(button->sliceWidths[2], 15);
            QCOMPARE(button->height(), 30);
            QCOMPARE(button->textColor, QColor(Qt::black));
            // 50 is QFont::Normal on the 0 to 99 scale of weights, so the text is not bold.
            QCOMPARE(button->font().weight(), 50);
        }
    }

    void enterAnswersWithTheLeftmostButton()
    {
        whenBoxShown([](MsgBox* box) {
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Ok has the lower code and so stands leftmost.
        QCOMPARE(MsgBox::Information(nullptr, "Zentro_qel", "Keep?", QMessageBox::Ok | QMessageBox::Cancel),
                 int(QMessageBox::Ok));
    }

    void iconStripShowsTheIcon_data()
    {
        QTest::addColumn<bool>("ownIcon");
        QTest::newRow("null icon: the alert icon") << false;
        QTest::newRow("own icon") << true;
    }

    void iconStripShowsTheIcon()
    {
        QFETCH(bool, ownIcon);
        QPixmap own(30, 30);
        own.fill(Qt::cyan);
        // A null pixmap passed to the box means the alert icon, so that row compares with the
        // resource itself.
        const QImage expected = (ownIcon ? own : ResourcePixmap("icon_alert.png")).toImage();
        QVERIFY(!expected.isNull());
        QImage strip;
        whenBoxShown([&](MsgBox* box) {
            auto* icon = box->findChild<QWidget*>("iconWidget_");
            // Grabbed while the box is up, since the pixels are compared only after it has gone.
            strip = icon->grab().toImage();
            box->reject();
        });
        MsgBox::InformationWithIcon(nullptr, "Zentro_qel", "Icon", QMessageBox::Ok, QMessageBox::NoButton,
                                    ownIcon ? own : QPixmap());
        // Centred horizontally, 27 px below the strip's top.
        const int left = (strip.width() - 1) / 2 - (expected.width() - 1) / 2;
        // For a strip 330 wide and an icon 30 wide, left is 164 - 14 = 150.
        int opaque = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                // Pixels that are partly transparent mix with the strip's background, so only the
                // opaque ones can be compared exactly.
                if (expected.pixelColor(x, y).alpha() != 255)
                    continue;
                QCOMPARE(strip.pixelColor(left + x, 27 + y).rgb(), expected.pixelColor(x, y).rgb());
                ++opaque;
            }
        }
        // Keeps the test from passing on an icon with next to no opaque pixels, where the loop
        // would have compared nothing.
        QVERIFY(opaque > 50);
    }

    // The check box's state the user left comes back with the answer, also
    // when the box is closed without a choice.
    void checkBoxState_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("answer");
        QTest::newRow("ticked, Ok") << true << false << int(Qt::Checked) << int(QMessageBox::Ok);
        QTest::newRow("left, Ok") << false << false << int(Qt::Unchecked) << int(QMessageBox::Ok);
        QTest::newRow("ticked, Esc") << true << true << int(Qt::Checked) << int(QMessageBox::Cancel);
    }

    void checkBoxState()
    {
        QFETCH(bool, tick);
        QFETCH(bool, escape);
        QFETCH(int, state);
        QFETCH(int, answer);
        int checkStrip = 0;
        int buttonStrip = 0;
        whenBoxShown([&](MsgBox* box) {
            auto* check = box->findChild<QSkinCheckButton*>("checkBox_");
            QVERIFY(check && check->isVisible());
            QCOMPARE(check->text(), QString("Do not show again"));
            checkStrip = box->findChild<QWidget*>("checkBoxWidget_")->height();
            buttonStrip = box->findChild<QWidget*>("buttonWidget_")->height();
            // Clicks 4 px from the left edge instead of the centre, QTest's default, so the hit
            // does not depend on how wide the check box is laid out.
            if (tick)
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(buttonRow(box).first(), Qt::LeftButton);
        });
        const QPair<Qt::CheckState, int> result
            = MsgBox::ShowWithCheckBox(nullptr, "Zentro_qel", "Bookmarked.", "Do not show again",
                                       QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        // first is the state of the check box and second the answer. With Esc the answer is
        // Cancel, but the tick is still reported.
        QCOMPARE(int(result.first), state);
        QCOMPARE(result.second, answer);
        QCOMPARE(checkStrip, 32);
        // The button strip is 50 high together with a check box; the width test counts 54 for a
        // box without one.
        QCOMPARE(buttonStrip, 50);
    }

    void ownButtonTexts_data()
    {
        // The click selects by place, and the codes do not depend on the texts: the first button
        // answers Yes, the second No.
        QTest::addColumn<int>("click"); // -1: Esc
        QTest::addColumn<int>("answer");
        QTest::newRow("first") << 0 << int(QMessageBox::Yes);
        QTest::newRow("second") << 1 << int(QMessageBox::No);
        QTest::newRow("Esc") << -1 << int(QMessageBox::Cancel);
    }

    void ownButtonTexts()
    {
        QFETCH(int, click);
        QFETCH(int, answer);
        QStringList texts;
        whenBoxShown([&](MsgBox* box) {
            const QList<QAbstractButton*> row = buttonRow(box);
            for (QAbstractButton* button : row)
                texts << button->text();
            if (click < 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(row.at(click), Qt::LeftButton);
        });
        QCOMPARE(MsgBox::QuestionWithButtonTexts(nullptr, "Zentro_qel", "Quit?", "Quit now", "Stay"), answer);
        QCOMPARE(texts, (QStringList { "Quit now", "Stay" }));
    }

    void stayOnTopKeepsAWindowOfItsOwn()
    {
        QWidget parent;
        parent.show();
        // Read while the box is up, because the static call does not hand the box out.
        Qt::WindowFlags flags;
        bool window = false;
        whenBoxShown([&](MsgBox* box) {
            flags = box->windowFlags();
            window = box->isWindow();
            box->reject();
        });
        MsgBox::QuestionWithButtonTexts(&parent, "Zentro_qel", "Quit?", "Yes", "No", true);
        // Setting window flags without a window type turns a widget with a parent into an embedded
        // child, so the hint and isWindow() are checked together.
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(window);
    }

    void seamRecordsCheckBoxAndButtonTexts()
    {
        // Both answers are queued before the first call, which would otherwise open a real box and
        // wait.
        MsgBox::AnswerNext(QMessageBox::Ok, Qt::Checked);
        MsgBox::AnswerNext(QMessageBox::No);
        const auto ticked = MsgBox::ShowWithCheckBox(nullptr, "T1", "Saved.", "Do not show again",
                                                     QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        QCOMPARE(ticked, qMakePair(Qt::Checked, int(QMessageBox::Ok)));
        QCOMPARE(MsgBox::QuestionWithButtonTexts(nullptr, "T2", "Leave?", "Leave", "Stay"),
                 int(QMessageBox::No));
        const QList<MsgBox::ShownBox> shown = MsgBox::ShownBoxes();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).checkBoxText, QString("Do not show again"));
        QCOMPARE(shown.at(0).buttonTexts, QStringList { MsgBox::tr("Ok") });
        QCOMPARE(shown.at(1).checkBoxText, QString());
        QCOMPARE(shown.at(1).buttonTexts, (QStringList { "Leave", "Stay" }));
        // Buttons with texts of their own are recorded under the codes they answer with, Yes and
        // No.
        QCOMPARE(shown.at(1).buttons, int(QMessageBox::Yes | QMessageBox::No));
    }

    void removeAndAddButtons()
    {
        MsgBox box;
        box.AddButtons(QMessageBox::Ok | QMessageBox::Cancel);
        auto* layout = box.findChild<QWidget*>("buttonWidget_")->layout();
        // The count is compared only with itself, so the test does not depend on what else the
        // layout holds.
        const int items = layout->count();
        QAbstractButton* ok = box.Button(QMessageBox::Ok);
        box.RemoveButton(QMessageBox::Ok);
        // A button takes two layout items with it when it goes, itself and one more; taking out
        // only the button would leave a gap in the row.
        QCOMPARE(layout->count(), items - 2);
        QVERIFY(!box.Button(QMessageBox::Ok));
        // ok is used after the removal, so RemoveButton must hide the button and not delete it at
        // once.
        QVERIFY(ok->isHidden());
        // Removing a code that is no longer there must change nothing, in particular not take two
        // items of the Cancel button.
        box.RemoveButton(QMessageBox::Ok);
        QCOMPARE(layout->count(), items - 2);

        auto* own = new QSkinButton("Later");
        // Any code will do for an added button, and it becomes the answer: 0x800 comes back from
        // Button() here and from exec() below.
        box.AddButton(own, 0x800);
        QCOMPARE(box.Button(0x800), own);
        QCOMPARE(layout->count(), items);
        MsgBox::AnswerNext(0x800);
        QCOMPARE(box.exec(), 0x800);
    }

    void modelessBox()
    {
        // ShowModeless returns at once, so the box has to outlive the call. It must not delete
        // itself when it finishes either, as it is still asked for its visibility and deleted by
        // hand at the end.
        auto* box = new MsgBox;
        box->ShowModeless("Zentro_qel", "Uploading in the background.");
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->Text(), QString("Uploading in the background."));
        // The spy has to be connected before the click, as the signal is sent during it.
        QSignalSpy finished(box, &QDialog::finished);
        // No button was added here, so the Ok button comes from ShowModeless itself.
        QTest::mouseClick(box->Button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QMessageBox::Ok));
        QVERIFY(!box->isVisible());
        delete box;
    }

    // Under a dark desktop palette the box keeps its white strips, and the
    // message and the check box's text stand out from them.
    void readableUnderADarkPalette()
    {
        // Declared before the box, so that the box is built under the dark palette and destroyed
        // before the palette object is.
        testkit::DarkPalette dark;
        MsgBox box;
        box.setWindowTitle("Zentro_qel");
        box.SetText("The file could not be saved.");
        box.AddButtons(QMessageBox::Ok);
        box.SetCheckBoxText("Do not show again");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (const char* name : { "textWidget_", "checkBoxWidget_" }) {
            auto* strip = box.findChild<QWidget*>(name);
            QVERIFY(strip);
            const QImage picture = strip->grab().toImage();
            // A pixel in the corner, away from the text, shows the strip's own background.
            QCOMPARE(QColor(picture.pixel(1, 1)), QColor(Qt::white));
            // White text on the white strip would give no contrasting pixels; more than 30 means
            // that something readable is drawn. The strip's name goes into the failure message.
            QVERIFY2(testkit::contrastingPixels(picture, picture.rect(), Qt::white) > 30, name);
        }
    }
};

ZENTRO_TEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"

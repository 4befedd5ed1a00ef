/*
 * Renders the skinned controls into images and reads pixels and colour counts to find out what was
 * painted. Strips of four solid colours replace the skin pictures in most state tests, so the
 * colour found tells which cell was drawn. Each control is put into its state first, by setters or
 * by mouse and enter events, and rendered afterwards. The list rows have no control of their own
 * to render, so paintRow calls their delegate directly. The pixel positions hold for a scale
 * factor of 1, which initTestCase sets before any control exists.
 */
#include "SkinTestHelpers.h"
#include "TestMain.h"

#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinColorButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinComboComboItemDelegate.h"
#include "widgets/QSkinComboItemDelegate.h"
#include "widgets/QSkinRadioButton.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

using namespace skintest;

namespace {

// The position in the list is the cell number. The colours lie far apart, so neither rounding nor
// the slack of near() can confuse two cells.
const QList<QColor> kCells { QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 200), QColor(200, 200, 0) };

// Compares each channel on its own and ignores alpha, so a caller that cares about opacity must
// check it separately.
bool near(const QColor& a, const QColor& b, int slack = 2)
{
    return qAbs(a.red() - b.red()) <= slack && qAbs(a.green() - b.green()) <= slack
        && qAbs(a.blue() - b.blue()) <= slack;
}

// Wide limits let blended edge pixels of red text pass as well; fully transparent pixels never do.
bool isRed(const QColor& c)
{
    return c.alpha() > 0 && c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

QPoint centreOf(const QRect& r)
{
    // right() and bottom() are inclusive: a 13 px cell at 0 spans 0 to 12 and its centre is 6.
    return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}

// The indicator's centre shows the cell; no other cell's colour appears.
template<typename Button> void verifyIndicator(Button* button, int cell)
{
    // The number is checked before the picture, so a wrong state is told apart from wrong
    // painting.
    QCOMPARE(button->CurrentCell(), cell);
    const QImage image = Render(button);
    const QRect indicator = button->IndicatorRect();
    QVERIFY(indicator.isValid());
    QVERIFY(near(image.pixelColor(centreOf(indicator)), kCells.at(cell)));
    for (int other = 0; other < 4; ++other) {
        if (other != cell)
            QCOMPARE(CountColour(image, kCells.at(other)), 0);
    }
}

// Paints one row of 120 x 22 px. The image starts transparent, so whatever the delegate leaves
// alone can be counted afterwards. The view is passed as the option's widget and may be null.
QImage paintRow(QStyledItemDelegate* delegate, const QModelIndex& index, bool selected, QWidget* view)
{
    QImage image(120, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font = painter.font();
    // Large strokes hold pixels of the pure text colour, which the exact colour counts rely on.
    font.setPointSize(14);
    painter.setFont(font);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.widget = view;
    if (selected)
        option.state |= QStyle::State_Selected;
    delegate->paint(&painter, option, index);
    // Painting must be finished before the image is handed out, as the painter would otherwise
    // still be active on it.
    painter.end();
    return image;
}

} // namespace

// The skinned check box, radio button, colour button and combo box with the
// rows of its list.
class TestSkinControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
    }

    void defaultStrips()
    {
        QSkinCheckButton check;
        QSkinRadioButton radio;
        // Four cells of 13 px with gaps of 1 px: cell i starts at 14 * i, and 4 * 13 + 3 gives the
        // width of 55.
        const QList<QRect> cells { QRect(0, 0, 13, 13), QRect(14, 0, 13, 13), QRect(28, 0, 13, 13),
                                   QRect(42, 0, 13, 13) };
        QCOMPARE(check.SkinPixmap().size(), QSize(55, 13));
        QCOMPARE(check.StateRects(), cells);
        QCOMPARE(radio.SkinPixmap().size(), QSize(55, 13));
        QCOMPARE(radio.StateRects(), cells);
    }

    void indicatorCells_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("cell");
        // Gives eight rows, four for each kind. The disabled pair runs the other way round from
        // the enabled one: checked is cell 2 and unchecked cell 3.
        for (bool radio : { false, true }) {
            const char* kind = radio ? "radio" : "check";
            QTest::addRow("%s unchecked", kind) << radio << true << false << 0;
            QTest::addRow("%s checked", kind) << radio << true << true << 1;
            QTest::addRow("%s checked, disabled", kind) << radio << false << true << 2;
            QTest::addRow("%s unchecked, disabled", kind) << radio << false << false << 3;
        }
    }

    void indicatorCells()
    {
        QFETCH(bool, radio);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(int, cell);
        const QPixmap strip = SolidStrip(kCells, 13, 13, 1);
        if (radio) {
            QSkinRadioButton button(QStringLiteral("Radio"));
            button.SetSkinPixmap(strip);
            button.resize(100, 24);
            // A radio button is checked by the user, as a person does it.
            if (checked)
                QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 12));
            QCOMPARE(button.isChecked(), checked);
            // Disabling has to come after the click. A disabled button ignores the mouse, so it
            // would stay unchecked and show cell 3 where the row expects 2.
            button.setEnabled(enabled);
            verifyIndicator(&button, cell);
        } else {
            QSkinCheckButton button(QStringLiteral("Check"));
            button.SetSkinPixmap(strip);
            button.resize(100, 24);
            if (checked)
                QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 12));
            QCOMPARE(button.isChecked(), checked);
            // Same order as for the radio button: click first, then disable.
            button.setEnabled(enabled);
            verifyIndicator(&button, cell);
        }
    }

    // A set text colour: light grey on a disabled check box, kept on a
    // disabled radio button.
    void textColour_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("red");
        QTest::newRow("check enabled") << false << true << true;
        QTest::newRow("check disabled") << false << false << false;
        QTest::newRow("radio enabled") << true << true << true;
        QTest::newRow("radio disabled") << true << false << true;
    }

    void textColour()
    {
        QFETCH(bool, radio);
        QFETCH(bool, enabled);
        QFETCH(bool, red);
        QSkinCheckButton check(QStringLiteral("Do not show again"));
        QSkinRadioButton option(QStringLiteral("Do not show again"));
        // Both buttons are made in every row and only the chosen one is resized, disabled and
        // rendered. The cast gives the two branches a common type.
        QAbstractButton* button = radio ? static_cast<QAbstractButton*>(&option) : &check;
        check.textColor = Qt::red;
        option.textColor = Qt::red;
        QFont font = button->font();
        font.setPointSize(16);
        button->setFont(font);
        button->resize(260, 30);
        button->setEnabled(enabled);
        const QImage image = Render(button);
        const QRect indicator = radio ? option.IndicatorRect() : check.IndicatorRect();
        bool anyRed = false;
        // Starts one column right of the indicator, so its own colours can't pass for text. The
        // search ends at the first red pixel.
        for (int x = indicator.right() + 1; x < image.width() && !anyRed; ++x) {
            for (int y = 0; y < image.height() && !anyRed; ++y)
                anyRed = isRed(image.pixelColor(x, y));
        }
        QCOMPARE(anyRed, red);
        // Missing red alone could also mean that no text was painted, so the disabled check box
        // must show light grey too.
        if (!red && !radio) {
            bool grey = false;
            for (int x = indicator.right() + 6; x < image.width() && !grey; ++x) {
                for (int y = 0; y < image.height() && !grey; ++y) {
                    const QColor c = image.pixelColor(x, y);
                    // Opaque pixels only: near() ignores alpha, and a half transparent edge pixel
                    // could otherwise match.
                    grey = c.alpha() == 255 && near(c, QColor(Qt::lightGray));
                }
            }
            QVERIFY(grey);
        }
    }

    void textStartsSixPixelsRightOfTheIndicator()
    {
        // Upright bars put ink close to the left edge of the text, so the first red column tells
        // where the text starts.
        QSkinCheckButton button(QStringLiteral("||||"));
        button.textColor = Qt::red;
        QFont font = button.font();
        font.setPointSize(16);
        button.setFont(font);
        button.resize(200, 30);
        const QImage image = Render(&button);
        const QRect indicator = button.IndicatorRect();
        int first = -1;
        // The break leaves only the inner loop; the test on first then ends the outer one, which
        // keeps the leftmost column.
        for (int x = 0; x < image.width() && first < 0; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (isRed(image.pixelColor(x, y))) {
                    first = x;
                    break;
                }
            }
        }
        // An indicator ending at column 12 allows 18 to 21. The upper slack is for the blank space
        // a glyph may have before its ink.
        QVERIFY2(first >= indicator.right() + 6 && first <= indicator.right() + 9,
                 qPrintable(QString::number(first)));
    }

    // Reached by Tab, the box marks its text as the style marks a focused
    // control; the same box without the focus shows no mark.
    void checkBoxMarksTheKeyboardFocus()
    {
        QWidget window;
        // The box is created before the line edit and so comes first in the tab order. Tab in the
        // line edit, the last in the chain, wraps round to the box.
        auto* button = new QSkinCheckButton(QStringLiteral("Sign in automatically"), &window);
        button->SetSkinPixmap(SolidStrip(kCells, 13, 13, 1));
        button->textColor = Qt::red;
        button->setGeometry(0, 0, 220, 30);
        auto* before = new QLineEdit(&window);
        before->setGeometry(0, 40, 100, 20);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus starts elsewhere, so that the first image shows the box without it.
        before->setFocus(Qt::TabFocusReason);
        // A style may draw its focus mark only while this attribute is set. It is set before both
        // images, so that the focus is the only difference between them.
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        const QImage unfocused = Render(button);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        const QImage focused = Render(button);
        // The mark: pixels that changed, outside the indicator.
        int marked = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    // A change inside the indicator ends the test at once: the focus may mark the
                    // text only.
                    QVERIFY(!button->IndicatorRect().contains(x, y));
                    ++marked;
                }
            }
        }
        // The threshold asks for a real mark; a few stray pixels are not enough.
        QVERIFY2(marked > 50, qPrintable(QString::number(marked)));
    }

    void halfOpaqueIndicator()
    {
        QSkinCheckButton button(QStringLiteral("Half"));
        button.SetSkinPixmap(SolidStrip(kCells, 13, 13, 1));
        button.textColor = Qt::red;
        // Half of 255 is 127.5, so the indicator's alpha may be 126 to 130. The opacity must not
        // reach the text, which is checked further down for pure, opaque red.
        button.indicatorOpacity = 0.5;
        QFont font = button.font();
        font.setPointSize(16);
        button.setFont(font);
        button.resize(120, 30);
        const QImage image = Render(&button);
        const QColor middle = image.pixelColor(centreOf(button.IndicatorRect()));
        QVERIFY2(qAbs(middle.alpha() - 128) <= 2, qPrintable(QString::number(middle.alpha())));
        bool opaqueText = false;
        for (int x = button.IndicatorRect().right() + 6; x < image.width() && !opaqueText; ++x) {
            // This comparison includes alpha: half transparent red text would not match.
            for (int y = 0; y < image.height() && !opaqueText; ++y)
                opaqueText = image.pixelColor(x, y) == QColor(Qt::red);
        }
        QVERIFY(opaqueText);
    }

    // The state number is also the number of the expected cell, so the rows need no second column.
    void colourButtonStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << 0;
        QTest::newRow("hover") << 1;
        QTest::newRow("pressed") << 2;
        QTest::newRow("disabled") << 3;
    }

    void colourButtonStates()
    {
        QFETCH(int, state);
        QSkinColorButton button;
        button.SetImage(SolidStrip(kCells, 20, 10, 1), false);
        button.resize(60, 30);
        button.SetColor(Qt::magenta);
        if (state == 3)
            button.setEnabled(false);
        // The pressed state needs the pointer over the button too, as with a real mouse.
        if (state == 1 || state == 2)
            Enter(&button);
        // Only pressed, never released, so the button is still down when it is rendered.
        if (state == 2)
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(button.CurrentCell(), state);
        const QImage image = Render(&button);
        // The swatch inside, the right part of the picture uncovered.
        const QRect swatch = button.SwatchRect();
        // For 60 x 30 px this is 34 x 20 px at (6, 5), covering columns 6 to 39 and rows 5 to 24.
        // The points (52, 15) and (1, 1) used below lie outside it and must show the strip's cell.
        QCOMPARE(swatch, QRect(6, 5, 60 - 6 - 20, 30 - 5 - 5));
        QCOMPARE(image.pixelColor(centreOf(swatch)), QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(52, 15), kCells.at(state));
        QCOMPARE(image.pixelColor(1, 1), kCells.at(state));
    }

    void colourButtonWithoutStripHasNoSwatch()
    {
        QSkinColorButton button;
        button.resize(60, 30);
        button.SetColor(Qt::magenta);
        // A valid colour alone is not enough: without a picture no pixel of it may appear.
        QCOMPARE(CountColour(Render(&button), Qt::magenta), 0);

        QSkinColorButton invalid;
        invalid.SetImage(SolidStrip(kCells, 20, 10, 1), false);
        invalid.resize(60, 30);
        invalid.SetColor(QColor());
        // An invalid colour doesn't lay the picture bare: the centre of the swatch must differ
        // from cell 0, the one a normal button shows around it.
        QVERIFY(!near(Render(&invalid).pixelColor(centreOf(invalid.SwatchRect())), kCells[0]));
    }

    void colourButtonToolTip()
    {
        QWidget window;
        auto* button = new QSkinColorButton(&window);
        button->hoverText = QStringLiteral("Pen colour");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Enter(button);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // Polls instead of comparing once, as the tip may need the event loop to run before it
        // appears.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Pen colour"));
    }

    void comboBoxLook()
    {
        QSkinComboBox combo;
        // The combo box must bring its own row delegate, with no call from the user of the class.
        QVERIFY(qobject_cast<QSkinComboComboItemDelegate*>(combo.itemDelegate()));
        combo.addItems({ QStringLiteral("One"), QStringLiteral("Two") });
        combo.resize(120, 30);
        QImage image = Render(&combo);
        // In 120 x 30 px the corners (0, 0) and (119, 29) belong to the frame, while (3, 3) lies
        // inside and shows the fill.
        QCOMPARE(image.pixelColor(0, 0), LineColor);
        QCOMPARE(image.pixelColor(119, 29), LineColor);
        QCOMPARE(image.pixelColor(3, 3), QColor(Qt::white));
        // The arrow at its own size, 5 px inside the right edge.
        const QRect arrow = combo.ArrowRect();
        // The last column is 119, so the arrow ends at 114.
        QCOMPARE(arrow.right(), 119 - 5);
        QVERIFY(CountColour(image, QColor(0x8C, 0x96, 0xA0), arrow) > 0);

        Enter(&combo);
        image = Render(&combo);
        QCOMPARE(image.pixelColor(3, 3), AccentLightColor);
        // Disabled wins over hover: the fill turns white though no leave event was sent.
        combo.setEnabled(false);
        QCOMPARE(Render(&combo).pixelColor(3, 3), QColor(Qt::white));
        // No new enter event follows, so the last check also needs the hover to outlast the
        // disabling.
        combo.setEnabled(true);

        combo.frameHidden = true;
        image = Render(&combo);
        // With the frame hidden, the hover fill reaches the corner that was LineColor before.
        QCOMPARE(image.pixelColor(0, 0), AccentLightColor);
    }

    void comboBoxTextColour_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("itemColour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("plain") << true << false << QColor(Qt::black);
        QTest::newRow("plain, disabled") << false << false << QColor(Qt::gray);
        QTest::newRow("item colour") << true << true << QColor(Qt::red);
        // Disabling turns only the default black to gray; a colour set on the item stays as it is.
        QTest::newRow("item colour, disabled") << false << true << QColor(Qt::red);
    }

    void comboBoxTextColour()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, itemColour);
        QFETCH(QColor, expected);
        QSkinComboBox combo;
        combo.addItem(QStringLiteral("||||||"));
        if (itemColour)
            combo.setItemData(0, QColor(Qt::red), Qt::ForegroundRole);
        QFont font = combo.font();
        font.setPointSize(16);
        combo.setFont(font);
        combo.resize(160, 34);
        combo.setEnabled(enabled);
        const QImage image = Render(&combo);
        // Counts inside the text area only, so that the frame and the arrow can't supply the
        // colour.
        QVERIFY(CountColour(image, expected, combo.TextRect()) > 0);
    }

    void comboRows_data()
    {
        QTest::addColumn<bool>("skinCombo");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        QTest::newRow("skinned, selected") << true << true << AccentLightColor << QColor(Qt::red);
        QTest::newRow("skinned") << true << false << QColor(Qt::white) << QColor(Qt::red);
        QTest::newRow("plain, selected") << false << true << AccentLightColor << QColor(Qt::black);
        QTest::newRow("plain") << false << false << QColor(Qt::white) << QColor(Qt::black);
    }

    // The skinned combo box's rows take the item's colour; a plain combo
    // box's rows are always black.
    void comboRows()
    {
        QFETCH(bool, skinCombo);
        QFETCH(bool, selected);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        // A plain combo box serves both delegates, so the delegate class is the only thing that
        // differs between the rows.
        QComboBox combo;
        combo.addItem(QStringLiteral("|||||"));
        combo.setItemData(0, QColor(Qt::red), Qt::ForegroundRole);
        QFont font = combo.font();
        font.setPointSize(14);
        combo.setFont(font);
        // The combo box is the parent: it deletes the delegate and, as the last check of the size
        // hint shows, also gives it the width.
        QStyledItemDelegate* delegate = skinCombo
            ? static_cast<QStyledItemDelegate*>(new QSkinComboComboItemDelegate(&combo))
            : new QSkinComboItemDelegate(&combo);
        const QModelIndex index = combo.model()->index(0, 0);
        const QImage image = paintRow(delegate, index, selected, combo.view());
        QCOMPARE(image.pixelColor(1, 1), fill);
        QVERIFY(CountColour(image, text) > 0);

        // With an invalid index not even the background is painted, selected or not: all 120 * 22
        // = 2640 pixels stay transparent.
        const QImage nothing = paintRow(delegate, QModelIndex(), selected, combo.view());
        QCOMPARE(CountColour(nothing, Qt::transparent), 120 * 22);

        QStyleOptionViewItem option;
        // The width of a row comes from the list's viewport, so 150 here must return in the hint;
        // the height stays 22.
        combo.view()->viewport()->resize(150, 100);
        QCOMPARE(delegate->sizeHint(option, index), QSize(150, 22));
        // (-1, -1) is Qt's invalid size, meaning no hint at all.
        QCOMPARE(delegate->sizeHint(option, QModelIndex()), QSize(-1, -1));
    }

    void rowDelegateWithoutComboPaintsNothing()
    {
        // No parent means no combo box to take anything from. The index is valid and the row
        // selected, so the missing combo box alone must keep the image empty and the size invalid.
        QSkinComboComboItemDelegate delegate;
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("Row"));
        const QImage image = paintRow(&delegate, model.index(0, 0), true, nullptr);
        QCOMPARE(CountColour(image, Qt::transparent), 120 * 22);
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(-1, -1));
    }
};

ZENTRO_TEST_MAIN(TestSkinControls)
#include "tst_skincontrols.moc"

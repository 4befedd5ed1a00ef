/*
 * Applies each styling helper to a throwaway widget and checks what it leaves behind: the style
 * sheet text, the palette and margins, or the pixels of a grabbed picture. The helpers read
 * process-wide state (scale factor, text scale, accent colour), so a test sets that state first,
 * then styles a fresh widget. cleanup() puts the state back after every test, which lets the
 * literal sheets below stand for factor 1 and the default accent. Two tests put a dark desktop
 * palette in place before building their widgets and judge the result by its colours on screen.
 */
#include "DarkPalette.h"
#include "TestMain.h"
#include "common/AppFont.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QtTest>

namespace {

// Qt refuses rgba() without its alpha and drops the colour, so the light grey is rgb().
const char kMenuAtOne[]
    = "QMenu { background-color: white; color: black; border: 1px solid rgb(237, 237, 237); }\n"
      "QMenu::item:disabled { color: rgb(190, 190, 190); }\n"
      "QMenu::item { padding: 5px 25px 5px 25px; border: 1px solid transparent; }\n"
      "QMenu::item:selected { background: #daf0ff; }\n"
      "QMenu::separator { height: 1px; background: rgb(237, 237, 237); }\n"
      "QMenu::indicator { width: 22px; height: 13px; }\n"
      "QMenu::indicator:non-exclusive:unchecked { image: url(:/Zentro/image/menu_button_uncheck.png); }\n"
      "QMenu::indicator:non-exclusive:checked { image: url(:/Zentro/image/menu_button_check.png); }\n"
      "QMenu::indicator:exclusive:unchecked { image: url(:/Zentro/image/menu_radio_uncheck.png); }\n"
      "QMenu::indicator:exclusive:checked { image: url(:/Zentro/image/menu_radio_check.png); }\n";

// Compared character for character, so the double spaces and the missing spaces after semicolons
// count. The four arrow rules carry no line break, which means a second appended copy starts right
// behind the last brace.
const char kScrollBarAtOne[]
    = "QScrollBar:vertical { border: 3px solid #F0F0F0; background:#F0F0F0; width:13px; margin: 16px 0px "
      "16px "
      "0px;}\n"
      "QScrollBar:horizontal { border: 3px solid #F0F0F0; background:#F0F0F0; height:13px; margin: 0px 16px "
      "0px "
      "16px ;}\n"
      "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0  "
      "rgb(192,192,192), stop: 0.5 rgb(192,192,192),  stop:1 rgb(192,192,192)); min-height: 20px; "
      "border-radius: "
      "3px; }\n"
      "QScrollBar::handle:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0  "
      "rgb(192,192,192), stop: 0.5 rgb(192,192,192),  stop:1 rgb(192,192,192)); min-height: 20px; "
      "border-radius: "
      "3px; }\n"
      "QScrollBar::add-line:vertical {border: 1px solid #F0F0F0;background: #F0F0F0;height: 15px; "
      "subcontrol-position: bottom; subcontrol-origin: margin; }\n"
      "QScrollBar::sub-line:vertical {border: 1px solid #F0F0F0;background: #F0F0F0;height: 15px; "
      "subcontrol-position: top; subcontrol-origin: margin;}\n"
      "QScrollBar::add-line:horizontal {border: 1px solid #F0F0F0;background: #F0F0F0;width: 15px; "
      "subcontrol-position: right; subcontrol-origin: margin; }\n"
      "QScrollBar::sub-line:horizontal {border: 1px solid #F0F0F0;background: #F0F0F0;width: 15px; "
      "subcontrol-position: left; subcontrol-origin: margin;}\n"
      "QScrollBar::up-arrow:vertical {border-image: url(:/Zentro/image/scroll_up.png) 1;}"
      "QScrollBar::down-arrow:vertical {border-image: url(:/Zentro/image/scroll_down.png) 1;}"
      "QScrollBar::left-arrow:horizontal {border-image: url(:/Zentro/image/scroll_left.png) 1;}"
      "QScrollBar::right-arrow:horizontal {border-image: url(:/Zentro/image/scroll_right.png) 1;}";

} // namespace

// The style sheets and widget styling helpers.
class TestStyleSheets : public QObject
{
    Q_OBJECT
private slots:
    // Registers the compiled-in resources by hand, which Qt needs when they are linked from a
    // static library; the url(:/Zentro/...) images are looked up there. The macro declares a
    // global function, so it must not be used inside a namespace.
    void initTestCase() { Q_INIT_RESOURCE(zentro); }

    // QtTest calls this after each test function and after each data row, also when a check has
    // failed and returned early. Tests can therefore change the globals without restoring them.
    void cleanup()
    {
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        // The same colour as #daf0ff in the selected-item rule of kMenuAtOne; the two must change
        // together.
        AccentLightColor = QColor(218, 240, 255);
    }

    // A sheet the widget already has must survive, with the menu rules put behind it.
    void menuRulesAppend()
    {
        QWidget widget;
        widget.setStyleSheet("QWidget { color: red; }\n");
        SetMenuStyle(&widget);
        QCOMPARE(widget.styleSheet(), QString("QWidget { color: red; }\n") + kMenuAtOne);
    }

    // Scaled sizes are cut, not rounded: at 1.5, 5px gives 7 (7.5), 25px gives 37 (37.5) and 13px
    // gives 19 (19.5), while a 1px border stays 1.
    void menuFollowsFactorAndTheme()
    {
        SetDpiScaleFactor(1.5f);
        // In hexadecimal this is #d5f2e3, the value expected in the selected-item rule.
        AccentLightColor = QColor(213, 242, 227);
        QWidget widget;
        SetMenuStyle(&widget);
        const QString style = widget.styleSheet();
        QVERIFY(
            style.contains("QMenu::item { padding: 7px 37px 7px 37px; border: 1px solid transparent; }\n"));
        QVERIFY(style.contains("QMenu::item:selected { background: #d5f2e3; }\n"));
        QVERIFY(style.contains("QMenu::indicator { width: 33px; height: 19px; }\n"));
    }

    // The rules are kept between calls: a text-scale or theme change after
    // a first window must still give the new sizes and colours.
    void rulesRebuiltAfterAScaleOrThemeChange()
    {
        // Styling a first widget at factor 1 fills whatever the helpers keep, so the later widgets
        // would show stale rules if a change went unnoticed.
        QWidget first;
        SetMenuStyle(&first);
        SetScrollBarStyle(&first);
        QCOMPARE(first.styleSheet(), QString(kMenuAtOne) + kScrollBarAtOne);

        // The argument is a percentage: 200 takes the factor from 1 to 2, so the 5px and 25px
        // paddings become 10 and 50 and the 1px border becomes 2.
        MultiplyDpiFactor(200);
        QWidget doubled;
        SetMenuStyle(&doubled);
        SetScrollBarStyle(&doubled);
        QVERIFY(doubled.styleSheet().contains(
            "QMenu::item { padding: 10px 50px 10px 50px; border: 2px solid transparent; }\n"));
        QVERIFY(doubled.styleSheet().contains("QScrollBar:vertical { border: 6px solid #F0F0F0; "
                                              "background:#F0F0F0; width:26px;"));

        // The factor returns to the one the first widget had, but with another accent. Rules kept
        // by factor alone would bring #daf0ff back here.
        SetDpiScaleFactor(1.0f);
        AccentLightColor = QColor(213, 242, 227);
        QWidget themed;
        SetMenuStyle(&themed);
        // The accent occurs once in the menu rules, so after this one replacement everything else
        // must match the factor 1 text exactly.
        QCOMPARE(themed.styleSheet(),
                 QString(kMenuAtOne).replace("background: #daf0ff;", "background: #d5f2e3;"));
    }

    // Unlike the splitter and line edit helpers, this one appends, and it does not look for its
    // own rules: a second call on the same widget doubles them.
    void scrollBarRules()
    {
        QWidget widget;
        SetScrollBarStyle(&widget);
        QCOMPARE(widget.styleSheet(), QString(kScrollBarAtOne));
        SetScrollBarStyle(&widget);
        QCOMPARE(widget.styleSheet(), QString(kScrollBarAtOne) + kScrollBarAtOne);

        // At 1.5 the 3px border becomes 4 (4.5 cut), the 13px width 19 (19.5 cut) and the 16px
        // margins exactly 24.
        SetDpiScaleFactor(1.5f);
        QWidget scaled;
        SetScrollBarStyle(&scaled);
        QVERIFY(scaled.styleSheet().startsWith("QScrollBar:vertical { border: 4px solid #F0F0F0; "
                                               "background:#F0F0F0; width:19px; margin: 24px 0px 24px "
                                               "0px;}\n"));
    }

    // The earlier red rule must be gone, since this helper sets the whole sheet instead of adding
    // to it.
    void splitterRulesReplace()
    {
        QSplitter splitter;
        splitter.setStyleSheet("QSplitter { background: red; }");
        SetSplitterStyle(&splitter);
        QCOMPARE(
            splitter.styleSheet(),
            QString("QSplitter::handle{ background-color: white; border: 1px solid #DBDBDB; width: 5px; }"
                    "QSplitter::handle { image: url(:/Zentro/image/divider.png); }"));
    }

    void lineEdit_data()
    {
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QString>("style");
        QTest::newRow("with border") << QColor(217, 217, 217)
                                     << "QLineEdit {background-color: #f2f2f2; border: 1px solid #d9d9d9;}";
        // A default-built QColor is invalid, and that is how a caller asks for no border: the
        // declaration is left out altogether.
        QTest::newRow("invalid border") << QColor() << "QLineEdit {background-color: #f2f2f2;}";
    }

    void lineEdit()
    {
        QFETCH(QColor, border);
        QFETCH(QString, style);
        // The text margins are taken as given too: at factor 2 they are still expected to be 1, 2,
        // 3 and 4.
        SetDpiScaleFactor(2.0f); // the border is never scaled
        QLineEdit edit;
        // A sheet set beforehand shows that the helper replaces it, as the exact comparison leaves
        // no room for the red rule.
        edit.setStyleSheet("QLineEdit { color: red; }");
        SetLineEditStyle(&edit, QColor(242, 242, 242), 1, 2, 3, 4, border);
        QCOMPARE(edit.styleSheet(), style);
        QCOMPARE(edit.textMargins(), QMargins(1, 2, 3, 4));
    }

    // The point size is multiplied by the text scale and cut: 10 at 125 % is 12.5 and gives 12.
    // Size 0 means leave the size alone, so the starting 23 points stay 23 even at 150 %.
    void widgetFont_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("points");
        QTest::newRow("10 points at 125 %") << 125 << 10 << true << 12;
        QTest::newRow("9 points at 100 %") << 100 << 9 << false << 9;
        QTest::newRow("size 0 keeps the size") << 150 << 0 << true << 23;
    }

    void widgetFont()
    {
        QFETCH(int, percent);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(int, points);
        AppFont::SetTextScale(percent);
        QWidget widget;
        QFont start = widget.font();
        start.setPointSize(23);
        // Starts from the opposite weight, so the expected one can only come from the call. On the
        // Qt 5 scale 50 is normal and 75 is bold.
        start.setWeight(bold ? 50 : 75);
        widget.setFont(start);
        SetWidgetFont(&widget, size, bold, true);
        QCOMPARE(widget.font().pointSize(), points);
        QCOMPARE(widget.font().weight(), bold ? 75 : 50);
        QCOMPARE(widget.font().styleStrategy(), QFont::PreferAntialias);
    }

    // The second helper sets the Base colour and must not disturb the two colours given by the
    // first. The three palette groups are checked one by one because Qt stores them separately,
    // and a colour set for one alone would be lost when the widget is disabled or its window
    // inactive.
    void paletteHelpers()
    {
        QWidget widget;
        SetWidgetColors(&widget, Qt::red, Qt::blue);
        SetBaseColorAndMargins(&widget, Qt::green, 1, 2, 3, 4);
        for (const QPalette::ColorGroup group :
             { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            QCOMPARE(widget.palette().color(group, widget.foregroundRole()), QColor(Qt::red));
            QCOMPARE(widget.palette().color(group, widget.backgroundRole()), QColor(Qt::blue));
            QCOMPARE(widget.palette().color(group, QPalette::Base), QColor(Qt::green));
        }
        QCOMPARE(widget.contentsMargins(), QMargins(1, 2, 3, 4));
    }

    // Under a dark desktop palette a menu of the program's look keeps its
    // white, and its text stands out.
    void readableUnderADarkPalette()
    {
        // Set up before the menu exists, and destroyed after it, since locals go in reverse order.
        testkit::DarkPalette dark;
        QMenu menu;
        SetMenuStyle(&menu);
        menu.addAction(QStringLiteral("Check update"));
        // popup() returns at once, where exec() would block the test. The menu has to be on screen
        // before its item geometry and picture mean anything.
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QRect item = menu.actionGeometry(menu.actions().first());
        const QImage picture = menu.grab().toImage();
        // One pixel below the item's top edge lies past the 1px border and inside the 5px padding,
        // so it shows the background and no part of a letter.
        QCOMPARE(QColor(picture.pixel(item.center().x(), item.top() + 1)), QColor(Qt::white));
        QVERIFY(testkit::contrastingPixels(picture, item, Qt::white) > 30);
    }

    // A panel of the light look under a dark desktop palette: its texts keep
    // the skin's dark, a text given its own colour keeps that one (the last
    // given), and a field keeps its white with dark text.
    void skinColoursUnderADarkPalette_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("plain label") << "label" << DefaultTextColor << QColor(Qt::white);
        QTest::newRow("coloured label") << "coloured label" << QColor(Qt::red) << QColor(Qt::white);
        // Red is given first and blue second; only the later colour may show.
        QTest::newRow("coloured twice") << "coloured twice" << QColor(Qt::blue) << QColor(Qt::white);
        QTest::newRow("field") << "field" << DefaultTextColor << QColor(Qt::white);
        // Under a style sheet a frameless field paints the desktop's ground
        // whatever its palette: the field's own rule names the skin's.
        QTest::newRow("frameless field") << "frameless field" << DefaultTextColor << QColor(Qt::white);
    }

    void skinColoursUnderADarkPalette()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, colour);
        QFETCH(QColor, ground);
        testkit::DarkPalette dark;
        QWidget panel;
        panel.setObjectName(QStringLiteral("panel"));
        // The selector names the panel's object name, so the white rule covers the panel itself
        // and not its children.
        panel.setStyleSheet(QStringLiteral("QWidget#panel { background: white; }"));
        // Called before the child is created, so the text colour has to reach widgets added to the
        // panel later.
        SetSkinTextColors(&panel);
        panel.resize(200, 40);
        QWidget* probe = nullptr;
        // Matches both "field" and "frameless field"; the label kinds take the other branch.
        if (kind.endsWith(QLatin1String("field"))) {
            auto* edit = new QLineEdit(&panel);
            if (kind == QLatin1String("field")) {
                SetSkinPalette(edit);
            } else {
                edit->setFrame(false);
                SetLineEditStyle(edit, Qt::white, 0, 0, 0, 0, QColor());
            }
            edit->setText(QStringLiteral("MMMMMM"));
            // setText() leaves the cursor at the end of the text. Moving it to the start keeps it
            // away from the right side, where the ground is sampled.
            edit->setCursorPosition(0);
            probe = edit;
        } else {
            auto* label = new QLabel(QStringLiteral("MMMMMM"), &panel);
            if (kind != QLatin1String("label"))
                SetTextColor(label, Qt::red);
            if (kind == QLatin1String("coloured twice"))
                SetTextColor(label, Qt::blue);
            probe = label;
        }
        probe->setGeometry(0, 0, 200, 40);
        // Thick, large strokes contain pixels fully covered by the text colour. Small text could
        // consist of nothing but antialiased blends, which would never equal the colour exactly.
        QFont big = probe->font();
        big.setPixelSize(24);
        big.setBold(true);
        probe->setFont(big);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QImage picture = panel.grab().toImage();
        // Four pixels in from the right edge at mid-height: clear of a field's frame, and a spot
        // the left-aligned text must not reach.
        QCOMPARE(QColor(picture.pixel(picture.width() - 4, picture.height() / 2)), ground);
        // The text's own colour: some pixels of it exactly, none of the palette's light text.
        int exact = 0;
        int light = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel(picture.pixel(x, y));
                // Each comparison adds 0 or 1, so these are plain pixel counts.
                exact += pixel == colour;
                light += pixel == QColor(238, 238, 238);
            }
        }
        QVERIFY2(exact > 20, qPrintable(QString::number(exact)));
        QCOMPARE(light, 0);
    }

    // The helpers accept a null widget and do nothing; getting through the calls without a crash
    // is the check. SkinTextColor() still has to answer, and falls back to DefaultTextColor.
    void absentWidgetsAreLeftAlone()
    {
        SetMenuStyle(nullptr);
        SetScrollBarStyle(nullptr);
        SetSplitterStyle(nullptr);
        SetLineEditStyle(nullptr, Qt::white, 0, 0, 0, 0, Qt::black);
        SetBaseColorAndMargins(nullptr, Qt::white, 0, 0, 0, 0);
        SetWidgetFont(nullptr, 10, true, true);
        SetWidgetColors(nullptr, Qt::white, Qt::black);
        SetTextColor(nullptr, Qt::white);
        SetSkinTextColors(nullptr);
        SetSkinPalette(nullptr);
        QCOMPARE(SkinTextColor(nullptr), DefaultTextColor);
    }
};

// The class with Q_OBJECT lives in a .cpp, so its generated .moc has to be included here, after
// the class.
ZENTRO_TEST_MAIN(TestStyleSheets)
#include "tst_stylesheets.moc"

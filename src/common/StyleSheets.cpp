#include "common/StyleSheets.h"

#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

#include <memory>

namespace {

QString d(int designPixels)
{
    return QString::number(DpiScaled(designPixels));
}

// The rules depend only on the scale factor, the skin and the theme's
// accent: each is built once per such state and reused, since every window
// and many of their children ask for them (the menu's indicator pictures
// are looked up in the resources each time it is built).
struct SheetKey
{
    float factor = 0.0f;
    QString skin;
    QRgb accent = 0;
    bool operator==(const SheetKey& o) const
    {
        return factor == o.factor && skin == o.skin && accent == o.accent;
    }
};

SheetKey currentKey()
{
    return SheetKey { DpiScaleFactor(), SkinFolder(), AccentLightColor.rgba() };
}

QString buildMenuRules()
{
    QString style;
    // The text colours with the white: a dark desktop's palette gives light text.
    style += QStringLiteral(
                 "QMenu { background-color: white; color: black; border: %1px solid rgb(237, 237, 237); }\n")
                 .arg(d(1));
    style += QStringLiteral("QMenu::item:disabled { color: rgb(190, 190, 190); }\n");
    style += QStringLiteral("QMenu::item { padding: %1px %2px %3px %4px; border: %5px solid transparent; }\n")
                 .arg(d(5), d(25), d(5), d(25), d(1));
    style += QStringLiteral("QMenu::item:selected { background: %1; }\n").arg(AccentLightColor.name());
    style += QStringLiteral("QMenu::separator { height: %1px; background: rgb(237, 237, 237); }\n").arg(d(1));
    style += QStringLiteral("QMenu::indicator { width: %1px; height: %2px; }\n").arg(d(22), d(13));
    style += QStringLiteral("QMenu::indicator:non-exclusive:unchecked { image: url(%1); }\n")
                 .arg(ResourceImagePath(QStringLiteral("menu_button_uncheck.png")));
    style += QStringLiteral("QMenu::indicator:non-exclusive:checked { image: url(%1); }\n")
                 .arg(ResourceImagePath(QStringLiteral("menu_button_check.png")));
    style += QStringLiteral("QMenu::indicator:exclusive:unchecked { image: url(%1); }\n")
                 .arg(ResourceImagePath(QStringLiteral("menu_radio_uncheck.png")));
    style += QStringLiteral("QMenu::indicator:exclusive:checked { image: url(%1); }\n")
                 .arg(ResourceImagePath(QStringLiteral("menu_radio_check.png")));
    return style;
}

QString buildScrollBarRules()
{
    const QString handle
        = QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0  rgb(192,192,192), "
                         "stop: 0.5 rgb(192,192,192),  "
                         "stop:1 rgb(192,192,192)); min-height: %1px; border-radius: %2px; }\n");
    QString style;
    style
        += QStringLiteral("QScrollBar:vertical { border: %1px solid #F0F0F0; background:#F0F0F0; width:%2px; "
                          "margin: %3px 0px %4px 0px;}\n")
               .arg(d(3), d(13), d(16), d(16));
    style += QStringLiteral(
                 "QScrollBar:horizontal { border: %1px solid #F0F0F0; background:#F0F0F0; height:%2px; "
                 "margin: 0px %3px 0px %4px ;}\n")
                 .arg(d(3), d(13), d(16), d(16));
    style += QStringLiteral("QScrollBar::handle:vertical { ") + handle.arg(d(20), d(3));
    style += QStringLiteral("QScrollBar::handle:horizontal { ") + handle.arg(d(20), d(3));
    style += QStringLiteral(
                 "QScrollBar::add-line:vertical {border: %1px solid #F0F0F0;background: #F0F0F0;height: "
                 "%2px; subcontrol-position: bottom; subcontrol-origin: margin; }\n")
                 .arg(d(1), d(15));
    style += QStringLiteral(
                 "QScrollBar::sub-line:vertical {border: %1px solid #F0F0F0;background: #F0F0F0;height: "
                 "%2px; subcontrol-position: top; subcontrol-origin: margin;}\n")
                 .arg(d(1), d(15));
    style += QStringLiteral(
                 "QScrollBar::add-line:horizontal {border: %1px solid #F0F0F0;background: #F0F0F0;width: "
                 "%2px; subcontrol-position: right; subcontrol-origin: margin; }\n")
                 .arg(d(1), d(15));
    style += QStringLiteral(
                 "QScrollBar::sub-line:horizontal {border: %1px solid #F0F0F0;background: #F0F0F0;width: "
                 "%2px; subcontrol-position: left; subcontrol-origin: margin;}\n")
                 .arg(d(1), d(15));
    // The arrows name the default images directly, without the skin.
    style += QStringLiteral(
        "QScrollBar::up-arrow:vertical {border-image: url(:/Zentro/image/scroll_up.png) 1;}");
    style += QStringLiteral(
        "QScrollBar::down-arrow:vertical {border-image: url(:/Zentro/image/scroll_down.png) 1;}");
    style += QStringLiteral(
        "QScrollBar::left-arrow:horizontal {border-image: url(:/Zentro/image/scroll_left.png) 1;}");
    style += QStringLiteral(
        "QScrollBar::right-arrow:horizontal {border-image: url(:/Zentro/image/scroll_right.png) 1;}");
    return style;
}

// The rules built for the current state, rebuilt when the state changed.
const QString& cachedRules(QString (*build)(), SheetKey& key, QString& rules)
{
    const SheetKey now = currentKey();
    if (!(key == now) || rules.isEmpty()) {
        rules = build();
        key = now;
    }
    return rules;
}

} // namespace

const QString& MenuStyleRules()
{
    static SheetKey key;
    static QString rules;
    return cachedRules(&buildMenuRules, key, rules);
}

void SetMenuStyle(QWidget* widget)
{
    if (!widget)
        return;
    widget->setStyleSheet(widget->styleSheet() + MenuStyleRules());
}

void SetScrollBarStyle(QWidget* widget)
{
    if (!widget)
        return;
    static SheetKey key;
    static QString rules;
    widget->setStyleSheet(widget->styleSheet() + cachedRules(&buildScrollBarRules, key, rules));
}

void SetSplitterStyle(QSplitter* splitter)
{
    if (!splitter)
        return;
    splitter->setStyleSheet(
        QStringLiteral(
            "QSplitter::handle{ background-color: white; border: %1px solid #DBDBDB; width: %2px; }")
            .arg(d(1), d(5))
        + QStringLiteral("QSplitter::handle { image: url(:/Zentro/image/divider.png); }"));
}

void SetLineEditStyle(QLineEdit* edit, const QColor& background, int left, int top, int right, int bottom,
                      const QColor& border)
{
    if (!edit)
        return;
    // The text colours with the ground, unless the caller chose its own.
    if (!edit->testAttribute(Qt::WA_SetPalette))
        SetSkinPalette(edit);
    if (border.isValid()) {
        edit->setStyleSheet(QStringLiteral("QLineEdit {background-color: %1; border: 1px solid %2;}")
                                .arg(background.name(), border.name()));
    } else {
        edit->setStyleSheet(QStringLiteral("QLineEdit {background-color: %1;}").arg(background.name()));
    }
    edit->setTextMargins(left, top, right, bottom);
}

void SetBaseColorAndMargins(QWidget* widget, const QColor& colour, int left, int top, int right, int bottom)
{
    if (!widget)
        return;
    if (!widget->testAttribute(Qt::WA_SetPalette))
        SetSkinPalette(widget);
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(colour));
    widget->setPalette(palette);
    widget->setContentsMargins(left, top, right, bottom);
}

void SetWidgetFont(QWidget* widget, int pointSize, bool bold, bool preferAntialias)
{
    if (!widget)
        return;
    AppFont font(widget);
    font.SetPointSize(pointSize, true).SetBold(bold);
    if (preferAntialias)
        font.SetStyleStrategy(QFont::PreferAntialias);
    widget->setFont(font);
}

void SetWidgetColors(QWidget* widget, const QColor& foreground, const QColor& background)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, widget->backgroundRole(), QBrush(background));
    widget->setPalette(palette);
    SetTextColor(widget, foreground);
}

void SetTextColor(QWidget* widget, const QColor& colour)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, widget->foregroundRole(), QBrush(colour));
    widget->setPalette(palette);
    if (!colour.isValid())
        return;
    const char* type = qobject_cast<QLabel*>(widget) ? "QLabel"
        : qobject_cast<QAbstractButton*>(widget)     ? "QAbstractButton"
                                                     : nullptr;
    if (!type)
        return;
    // The rule written before, if any, gives way to the new one.
    static const char kRule[] = "_zentro_textColorRule";
    QString sheet = widget->styleSheet();
    sheet.remove(widget->property(kRule).toString());
    const QString rule = QStringLiteral("%1 { color: rgba(%2, %3, %4, %5); }\n")
                             .arg(QLatin1String(type))
                             .arg(colour.red())
                             .arg(colour.green())
                             .arg(colour.blue())
                             .arg(colour.alpha());
    widget->setProperty(kRule, rule);
    if (sheet + rule != widget->styleSheet())
        widget->setStyleSheet(sheet + rule);
}

void SetSkinTextColors(QWidget* widget)
{
    if (!widget)
        return;
    // Type selectors: a tool tip, styled as a child of the widget it
    // explains, keeps the palette's colours on the palette's ground.
    static const QString rules
        = QStringLiteral("QLabel, QCheckBox, QRadioButton, QPushButton { color: %1; }\n"
                         "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled, QPushButton:disabled"
                         " { color: rgb(190, 190, 190); }\n")
              .arg(DefaultTextColor.name());
    widget->setStyleSheet(widget->styleSheet() + rules);
}

QColor SkinTextColor(const QWidget* widget)
{
    if (!widget)
        return DefaultTextColor;
    const QPalette& palette = widget->palette();
    if (palette.resolve() & (1u << widget->foregroundRole()))
        return palette.color(widget->foregroundRole());
    return widget->isEnabled() ? DefaultTextColor : QColor(190, 190, 190);
}

namespace {

// The toolkit's own light palette, every role marked as set: nothing of the
// desktop's palette shows through.
const QPalette& skinPalette()
{
    static const QPalette skin = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
        palette.resolve(0xffffffffu);
        return palette;
    }();
    return skin;
}

} // namespace

void SetSkinToolTipPalette()
{
    QToolTip::setPalette(skinPalette());
}

void SetSkinPalette(QWidget* widget)
{
    if (!widget)
        return;
    const QPalette& skin = skinPalette();
    widget->setPalette(skin);
    // A scroll area's bars are widgets of their own, drawn from their palette.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->horizontalScrollBar()->setPalette(skin);
        area->verticalScrollBar()->setPalette(skin);
    }
}

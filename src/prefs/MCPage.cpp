/*
 * Tracks which choices the user touches on a preference page, builds the form's controls with one
 * look, widens them to their texts and flushes the settings stores. The first show wires the
 * change tracking by walking the page's child controls, so a page has to have built its form by
 * then. The builders return controls owned by the parent widget passed in. The width helpers
 * measure the texts as they stand at the call, so they belong after the texts are set.
 */
#include "prefs/MCPage.h"

#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "prefs/MCPageComboBox.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinCheckButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionComboBox>

MCPage::MCPage(QWidget* parent) : QDialog(parent)
{
    // A QDialog is a top-level window by default; without the Window bit it sits inside its parent
    // like any child widget.
    setWindowFlags((windowFlags() & ~Qt::Window) | Qt::FramelessWindowHint);
    setFont(AppFont(this).SetPointSize(9, true).SetBold(true).ToFont());
}

void MCPage::RequestServerSettings() { }

void MCPage::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        // Cleared before the calls below. An override of showEvent that needs to know about the
        // first show must test the flag before it calls this one.
        firstShow_ = false;
        WatchUserChanges();
        RequestServerSettings();
    }
    QDialog::showEvent(event);
}

// findChildren searches all levels, but only once: a control created after the first show is not
// watched.
void MCPage::WatchUserChanges()
{
    // The signals only a user's own act sends; buttons that act at once
    // (a folder picked, the cache emptied) are no choices of the page.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::clicked, this, &MCPage::MarkChanged);
    }
    // activated is also sent when the user picks the entry that is already current, so that marks
    // the page as changed too.
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &MCPage::MarkChanged);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // The inner field of an editable combo box is left out; its typing is not a change in
        // itself.
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            connect(edit, &QLineEdit::textEdited, this, &MCPage::MarkChanged);
    }
}

bool MCPage::ReportUnwrittenSettings(QWidget* parent)
{
    QStringList failed;
    const QList<QSettings*> stores { UserConfig::instance(), GlobalConfig::instance() };
    for (QSettings* store : stores) {
        if (!store)
            continue;
        // QSettings keeps new values in memory for a while; sync() writes them now, so that the
        // status below tells about the file.
        store->sync();
        if (store->status() != QSettings::NoError) {
            WriteTraceLog(1, QStringLiteral("MCPage::ReportUnwrittenSettings"), "[file:%ls, status:%d]",
                          qUtf16Printable(store->fileName()), int(store->status()));
            // The loop goes on after a failure, so one message can name both files.
            failed << store->fileName();
        }
    }
    if (failed.isEmpty())
        return true;
    AppConfig* config = AppConfig::instance();
    MsgBox::Information(parent, config ? config->ApplicationName() : QCoreApplication::applicationName(),
                        tr("The settings could not be saved:\n%0").arg(failed.join(QLatin1Char('\n'))));
    return false;
}

// The hover colour relies on the repaint that WA_Hover brings (NewCombo sets it); without it the
// box would keep its old colour until something else repaints it.
void MCPage::PaintComboBox(QComboBox* combo, const QPixmap& arrow)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    QPainter painter(combo);
    const QRect area = combo->rect();
    painter.fillRect(area,
                     option.state & QStyle::State_MouseOver ? QColor(218, 240, 255) : QColor(Qt::white));
    painter.setPen(LineColor);
    // A one-pixel pen draws the right and bottom edges one past the rectangle's size, so a 100 x
    // 30 box needs 99 x 29 to keep them inside.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setFont(AppFont(combo).SetPointSize(9, true).SetBold(true).ToFont());
    painter.setPen(DefaultTextColor);
    painter.drawText(area.adjusted(7, 5, -20, -5), Qt::AlignLeft | Qt::AlignVCenter, combo->currentText());
    // right() is the last pixel, not the width: in a box 100 wide an arrow 10 wide starts at 99 -
    // 10 - 4 = 85.
    painter.drawPixmap(area.right() - arrow.width() - 4,
                       (area.top() + area.bottom()) / 2 - (arrow.height() - 1) / 2, arrow);
}

QLabel* MCPage::NewLabel(QWidget* parent, const char* name, int width)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // On the page's white: the skin's text, not the desktop palette's.
    SetTextColour(label, DefaultTextColor);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

QSkinCheckButton* MCPage::NewCheck(QWidget* parent, const char* name)
{
    auto* check = new QSkinCheckButton(parent);
    check->setObjectName(QLatin1String(name));
    return check;
}

QComboBox* MCPage::NewCombo(QWidget* parent, const char* name)
{
    auto* combo = new MCPageComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // Drawn by the toolkit from its palette: the skin's, not the desktop's.
    SetSkinPalette(combo);
    combo->setFixedSize(100, 30);
    // Hover repaints, for the pages that paint the closed box themselves.
    combo->setAttribute(Qt::WA_Hover);
    return combo;
}

void MCPage::SetRowFonts(const QList<QWidget*>& titles, const QList<QWidget*>& controls)
{
    for (QWidget* title : titles)
        SetWidgetFont(title, 10, true, true);
    for (QWidget* control : controls)
        SetWidgetFont(control, 10, false, true);
}

// Appends without clearing. The value goes in as item data, so code can look an entry up by value,
// whatever its position.
void MCPage::AddChoices(QComboBox* combo, const char* context, const Choice* choices, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        combo->addItem(QCoreApplication::translate(context, choices[i].text), choices[i].value);
    FitComboToChoices(combo);
}

void MCPage::RetranslateChoices(QComboBox* combo, const char* context, const Choice* choices,
                                std::size_t count)
{
    // Matches by position, so the table must be in the order AddChoices used. Only the text is
    // replaced; the values and the current choice stay.
    for (std::size_t i = 0; i < count && int(i) < combo->count(); ++i)
        combo->setItemText(int(i), QCoreApplication::translate(context, choices[i].text));
    FitComboToChoices(combo);
}

void MCPage::FitComboToChoices(QComboBox* combo)
{
    // The closed box shows its choice in bold (PaintComboBox) between a
    // margin of 7 and the arrow's 20.
    const QFontMetrics metrics(AppFont(combo).SetPointSize(9, true).SetBold(true).ToFont());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // A longest text of 110 pixels asks for 110 + 7 + 20 + 4 = 141. This sets the width outright
    // and can also narrow a box, so FitToTexts widens only after it.
    combo->setFixedWidth(qMax(DpiScaled(100), widest + 7 + 20 + 4));
}

void MCPage::FitToTexts()
{
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        FitComboToChoices(combo);
        // A box the toolkit draws needs its style's arrow and frame as well.
        if (combo->sizeHint().width() > combo->width())
            combo->setFixedWidth(combo->sizeHint().width());
    }
    // A label of a fixed width (a column of the form) holds its one line.
    for (QLabel* label : findChildren<QLabel*>()) {
        // Equal minimum and maximum widths mark a label as fixed; the others are left to their
        // layout.
        if (label->wordWrap() || label->minimumWidth() != label->maximumWidth() || label->text().isEmpty())
            continue;
        // An unset indent is -1 and counts as 0. A text of 160 pixels needs 164, so a label fixed
        // at 150 grows; one that is wide enough is never narrowed.
        const int needed
            = label->fontMetrics().horizontalAdvance(label->text()) + qMax(0, label->indent()) + 4;
        if (needed > label->width())
            label->setFixedWidth(needed);
    }
    // A button, check or radio box of a fixed width holds its words.
    FitFixedSizesToTexts(this);
}

void MCPage::SetWhiteBackground(QWidget* widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, Qt::white);
    widget->setPalette(colours);
    // Without this a child widget does not fill its own background, and the colour set above would
    // not show.
    widget->setAutoFillBackground(true);
}

void MCPage::SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

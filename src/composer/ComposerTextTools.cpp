/*
 * Links the formatting buttons and the editor in both directions. A click or a chosen size builds
 * a format holding one property and hands it to Apply, which merges it into the text; when the
 * editor's current format changes, FollowFormat sets the buttons to match. This does not loop,
 * because the tools are connected to clicked and textActivated, which changes made by code do not
 * emit. The colour and emoji pickers are parentless windows that delete themselves on close, and
 * the picker members are tested for null to tell whether one is open.
 */
#include "composer/ComposerTextTools.h"

#include "common/SkinImages.h"
#include "widgets/ColorPickWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinColorButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinToggleButton.h"

#include <QTextCharFormat>
#include <QTextCursor>

ComposerTextTools::ComposerTextTools(const Tools& tools) : tools_(tools)
{
    // The editor sprite: the colour strip, then bold, underline, strike-out
    // (24-pixel cells, plain and checked) and the emoji strip, rows 25
    // pixels apart.
    const QString sprite = QStringLiteral("btn_html_editor.png");
    tools_.color->SetImage(ResourcePixmap(sprite, QRect(0, 0, 163, 24)), false);
    tools_.color->SetColor(Qt::black);
    const struct
    {
        QSkinToggleButton* button;
        int top;
        const char* keys;
        void (ComposerTextTools::*apply)();
    } toggles[] = { { tools_.bold, 25, "Ctrl+B", &ComposerTextTools::ApplyBold },
                    { tools_.underline, 50, "Ctrl+U", &ComposerTextTools::ApplyUnderline },
                    { tools_.strikeOut, 75, "Ctrl+T", &ComposerTextTools::ApplyStrikeOut } };
    for (const auto& t : toggles) {
        t.button->SetSkinPixmaps(ResourcePixmap(sprite, QRect(0, t.top, 24, 24)),
                                 ResourcePixmap(sprite, QRect(75, t.top, 24, 24)));
        t.button->setShortcut(QKeySequence(QLatin1String(t.keys)));
        connect(t.button, &QPushButton::clicked, this, t.apply);
    }
    tools_.emoji->SetSkinPixmap(ResourcePixmap(sprite, QRect(0, 100, 163, 24)), false);
    connect(tools_.emoji, &QPushButton::clicked, this, &ComposerTextTools::ToggleEmojiPicker);
    connect(tools_.color, &QPushButton::clicked, this, &ComposerTextTools::PickColor);
    connect(tools_.size, &QComboBox::textActivated, this, &ComposerTextTools::ApplySize);
    connect(tools_.editor, &QTextEdit::currentCharFormatChanged, this, &ComposerTextTools::FollowFormat);
}

ComposerTextTools::~ComposerTextTools()
{
    // The pickers have no parent: they go with the composer.
    delete colorPicker_.data();
    delete emojiPicker_.data();
}

// The common path of all format tools. Merging touches just the properties set in the format, so
// colouring a bold word leaves it bold.
void ComposerTextTools::Apply(const QTextCharFormat& format)
{
    ContentsEdit* editor = tools_.editor;
    QTextCursor cursor = editor->textCursor();
    // textCursor returns a copy, so selecting the word here does not change the selection the user
    // sees.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // The merge above changed existing text; this one also makes the text typed next take the
    // format.
    editor->mergeCurrentCharFormat(format);
    // Mentions and feed numbers keep their own look through a format change.
    editor->RestoreTagFormats(qMax(0, cursor.selectionStart() - 10), cursor.selectionEnd() + 10);
    editor->setFocus();
}

void ComposerTextTools::ApplySize(const QString& text)
{
    // Text that is no number converts to 0 and is dropped together with negative sizes.
    const double size = text.toDouble();
    if (size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    Apply(format);
}

// The button has already flipped when clicked arrives, so isChecked is the state being asked for;
// underline and strike-out rely on the same order.
void ComposerTextTools::ApplyBold()
{
    QTextCharFormat format;
    // Weight 0 rather than normal: the merge then clears the bold of a run.
    format.setFontWeight(tools_.bold->isChecked() ? QFont::Bold : 0);
    Apply(format);
}

void ComposerTextTools::ApplyUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(tools_.underline->isChecked());
    Apply(format);
}

void ComposerTextTools::ApplyStrikeOut()
{
    QTextCharFormat format;
    format.setFontStrikeOut(tools_.strikeOut->isChecked());
    Apply(format);
}

void ComposerTextTools::PickColor()
{
    // One colour picker at a time: a further press does nothing until the open one closes and the
    // pointer is null again.
    if (colorPicker_)
        return;
    auto* picker = new ColorPickWidget(nullptr);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &SwatchPickWidget::sig_ApplyColor, this, &ComposerTextTools::ApplyColor);
    picker->move(tools_.color->mapToGlobal(tools_.color->rect().bottomLeft()));
    colorPicker_ = picker;
    picker->show();
}

void ComposerTextTools::ApplyColor(const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    Apply(format);
    tools_.color->SetColor(colour);
}

void ComposerTextTools::FollowFormat(const QTextCharFormat& format)
{
    const QFont font = format.font();
    // A size missing from the list gives index -1, which leaves the box without a choice rather
    // than showing a wrong size.
    tools_.size->setCurrentIndex(tools_.size->findText(QString::number(font.pointSize())));
    // Any weight above normal counts as bold, and the 0 written by ApplyBold reads as not bold.
    tools_.bold->setChecked(font.weight() > QFont::Normal);
    tools_.underline->setChecked(font.underline());
    tools_.strikeOut->setChecked(font.strikeOut());
    // Text without a foreground of its own yields the default brush, whose colour is black, the
    // same as the button's starting colour.
    tools_.color->SetColor(format.foreground().color());
}

void ComposerTextTools::ToggleEmojiPicker()
{
    tools_.editor->HideTagPopups();
    // As after the other tools, the keyboard stays in the editor.
    tools_.editor->setFocus();
    // A second press closes the picker. Deletion on close is deferred to the event loop, so the
    // pointer is cleared by hand for the next press to open a new one.
    if (emojiPicker_) {
        emojiPicker_->close();
        emojiPicker_ = nullptr;
        return;
    }
    auto* picker = new EmojiPickWidget(nullptr);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // Connected straight to the editor: a picked emoji is inserted without passing through Apply.
    connect(picker, &EmojiPickWidget::sig_InsertEmojiPixmap, tools_.editor,
            &ContentsEdit::OnInsertEmojiPixmap);
    QSkinButton* button = tools_.emoji;
    picker->SetOpener(button);
    // Placed emojiOverlap pixels above the button's lower edge: a height of 24 and an overlap of 4
    // put the picker's top 20 pixels below the button's.
    picker->move(button->mapToGlobal(QPoint(0, button->height() - tools_.emojiOverlap)));
    emojiPicker_ = picker;
    picker->show();
}

void ComposerTextTools::CloseEmojiPicker()
{
    if (emojiPicker_)
        emojiPicker_->close();
}

// May be called with neither picker open.
void ComposerTextTools::ClosePickers()
{
    CloseEmojiPicker();
    if (colorPicker_)
        colorPicker_->close();
}

// Null while no picker is open; the picker can delete itself on close, so callers should not keep
// the pointer.
EmojiPickWidget* ComposerTextTools::EmojiPicker() const
{
    return emojiPicker_;
}

ColorPickWidget* ComposerTextTools::ColorPicker() const
{
    return colorPicker_;
}

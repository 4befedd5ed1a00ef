#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class ColorPickWidget;
class ContentsEdit;
class EmojiPickWidget;
class QFont;
class QSkinButton;
class QSkinColorButton;
class QSkinComboBox;
class QSkinToggleButton;
class QTextCharFormat;

// The character tools over a composer's styled editor, written once for the
// post editor and the note composer: the size box, the colour with its
// picker, bold, underline and strike-out (on the word under the caret when
// nothing is selected), the tools following the caret's format, and the
// emoji picker below its button. The window lays the tools out and words
// their tool tips.
class ComposerTextTools : public QObject
{
    Q_OBJECT
public:
    struct Tools
    {
        ContentsEdit* editor = nullptr;
        QSkinComboBox* size = nullptr;
        QSkinColorButton* color = nullptr;
        QSkinToggleButton* bold = nullptr;
        QSkinToggleButton* underline = nullptr;
        QSkinToggleButton* strikeOut = nullptr;
        QSkinButton* emoji = nullptr;
        // How far the emoji picker reaches up over its button's bottom edge.
        int emojiOverlap = 0;
    };

    // Skins the buttons from the editor sprite, gives the toggles their
    // shortcuts and connects every tool.
    explicit ComposerTextTools(const Tools& tools);
    ~ComposerTextTools() override;

    void ApplySize(const QString& text);
    void ApplyBold();
    void ApplyUnderline();
    void ApplyStrikeOut();
    void PickColor();
    void ApplyColor(const QColor& colour);
    // The tools show the format at the caret.
    void FollowFormat(const QTextCharFormat& format);
    // Opens the emoji picker, or closes the open one.
    void ToggleEmojiPicker();
    void CloseEmojiPicker();
    void ClosePickers();
    EmojiPickWidget* EmojiPicker() const;
    ColorPickWidget* ColorPicker() const;

private:
    void Apply(const QTextCharFormat& format);

    const Tools tools_;
    QPointer<ColorPickWidget> colorPicker_;
    QPointer<EmojiPickWidget> emojiPicker_;
};

#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

class ContentsEdit;
class EmojiPickWidget;
class QSkinButton;

// A small modal dialog to edit one line of at most 60 characters, with a
// prompt, a live counter, a clear icon inside the line, and Apply and
// Cancel. exec answers 0x400 after Apply, 0x400000 after Cancel and 0 when
// closed otherwise.
class SimpleTextEditDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 60;

    explicit SimpleTextEditDlg(QWidget* parent = nullptr);
    ~SimpleTextEditDlg() override;

    void SetText(const QString& text);
    QString GetText() const { return text_; }
    // A sign-out the program makes by itself keeps the line as this kind of
    // draft, opened on the context (the room it names).
    void KeepAs(const QString& kind, const QJsonObject& context);
    void SetEmojiButtonVisible(bool visible);
    void CloseEmojiPicker();

    ContentsEdit* Editor() const { return inputEdit_; }
    QSkinButton* ApplyButton() const { return applyButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    QSkinButton* EmojiButton() const { return emojiButton_; }
    EmojiPickWidget* EmojiPicker() const { return emojiPicker_; }
    // Where the clear icon was drawn last, in the editor's coordinates.
    QRect ClearIconRect() const { return clearRect_; }
    QString CounterText() const;

    // Set by the caller before exec.
    QString placeholder;
    QString prompt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnApplyButtonClicked();
    void OnCancelButtonClicked();
    void OnInputEditTextChanged();
    void OnEmojiPick();
    void OnEmojiDlgDestroyed();

private:
    void SetupForm();
    bool EditorHasText() const;
    void PaintUpperArea();
    bool FilterEditorEvent(QEvent* event);

    QWidget* widget_ = nullptr;
    QWidget* inputWidget_ = nullptr;
    ContentsEdit* inputEdit_ = nullptr;
    QSkinButton* emojiButton_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QSkinButton* applyButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;

    QString text_;
    QPixmap clearIcon_;
    QRect clearRect_;
    QPointer<EmojiPickWidget> emojiPicker_;
};

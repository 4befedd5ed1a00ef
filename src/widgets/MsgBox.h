#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTextDocument>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QSkinButton;
class QSkinCheckButton;
class QVBoxLayout;

// The program's own message box: an icon strip, the message centred in bold,
// a row of round skinned answer buttons and an optional check box. The
// static helpers build one box per call, run it modally and answer with the
// clicked button's QMessageBox::StandardButton code; a box closed without a
// choice (Esc, the close button) answers Cancel, also when it offered only
// Yes and No. The default button, where one is given, holds the focus, so
// Return and Space answer with it.
class MsgBox : public QDialog
{
    Q_OBJECT
public:
    explicit MsgBox(QWidget* parent = nullptr);
    ~MsgBox() override;

    static int Information(QWidget* parent, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int Question(QWidget* parent, const QString& title, const QString& text,
                        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Whether to throw away what the user typed: Yes and No, No the default,
    // so that only a deliberate choice discards; true for Yes alone.
    static bool ConfirmDiscard(QWidget* parent, const QString& title, const QString& text);
    // A null icon keeps the alert icon.
    static int InformationWithIcon(QWidget* parent, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton, const QPixmap& icon);
    // The check box's state at the end and the answer.
    static QPair<Qt::CheckState, int> ShowWithCheckBox(QWidget* parent, const QString& title,
                                                       const QString& text, const QString& checkBoxText,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton,
                                                       const QPixmap& icon);
    // Two buttons with the caller's texts: Yes for the first, No for the
    // second. With stayOnTop the box keeps above other windows.
    static int QuestionWithButtonTexts(QWidget* parent, const QString& title, const QString& text,
                                       const QString& firstText, const QString& secondText,
                                       bool stayOnTop = false,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Trimmed; an empty text leaves the message as it was. Shown as plain text.
    void SetText(const QString& text);
    // One button per set bit from Ok (0x400) to 0x8000000, in ascending order.
    void AddButtons(QMessageBox::StandardButtons buttons);
    void AddButton(QMessageBox::StandardButton code);
    // A caller-made button, answering id.
    void AddButton(QAbstractButton* button, int id);
    // Takes the button out of the row (with its gap) and hides it; it is not
    // deleted.
    void RemoveButton(int code);
    // Shows the check-box strip under the buttons.
    void SetCheckBoxText(const QString& text);
    void SetIcon(const QPixmap& icon);
    Qt::CheckState CheckState() const;
    Q_INVOKABLE QString Text() const;
    // Title, text and an Ok button; shown without blocking.
    void ShowModeless(const QString& title, const QString& text);
    // The answer button with that code, or null.
    QAbstractButton* Button(int code) const;
    // The button Return answers with, focused when the box shows; a code
    // without a button leaves the row's first.
    void SetDefaultButton(int code);
    int DefaultButton() const { return defaultButton_; }

    // Test seam: the next box shown is answered by itself, as if the user had
    // set the check box and clicked the button with that code (Cancel without
    // a Cancel button closes the box). Answers are taken in order, one per box.
    static void AnswerNext(int button, Qt::CheckState checkState = Qt::Unchecked);
    static int PendingAnswers();
    static void ClearPendingAnswers();

    // The boxes shown most recently (at most 32), oldest first.
    struct ShownBox
    {
        QString title;
        QString text;
        int buttons = 0; // the codes of the row's buttons, or-ed
        QStringList buttonTexts; // left to right
        QString checkBoxText; // empty without a check box
        int defaultButton = 0; // the code Return answers with; 0 for none set
    };
    static QList<ShownBox> ShownBoxes();
    static void ClearShownBoxes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    virtual void OnButtonClicked(int id);
    void OnTextCopy();

private:
    void SetupForm();
    QSkinButton* MakeAnswerButton(const QString& text);
    void PlaceButton(QAbstractButton* button);
    void AdjustToText();
    void RecordShown();
    // Runs one box made with new and destroys it. The box's loop runs
    // anything, the deletion of its parent included, which takes the box
    // with it: that answers Cancel (and an unchecked check box).
    static int RunBox(MsgBox* box, Qt::CheckState* checkState = nullptr);

    QVBoxLayout* verticalLayout_ = nullptr;
    QWidget* iconWidget_ = nullptr;
    QWidget* textWidget_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_ = nullptr;
    QWidget* checkBoxWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_2_ = nullptr;
    QSkinCheckButton* checkBox_ = nullptr;
    QButtonGroup* buttonGroup_ = nullptr;
    QPixmap defaultIcon_;
    QPixmap icon_;
    QTextDocument document_;
    int defaultButton_ = 0;
};

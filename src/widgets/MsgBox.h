#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QTextDocument>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;

// The program's own message box: an icon strip, the message centred in bold,
// a row of answer buttons and an optional check box. The static helpers build
// one box per call, run it modally and answer with the clicked button's
// QMessageBox::StandardButton code; a box closed without a choice answers
// Cancel.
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
                        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);
    // A null icon keeps the alert icon.
    static int InformationWithIcon(QWidget* parent, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton, const QPixmap& icon);

    // Trimmed; an empty text leaves the message as it was. Shown as plain text.
    void SetText(const QString& text);
    // One button per set bit from Ok (0x400) to 0x8000000, in ascending order.
    void AddButtons(QMessageBox::StandardButtons buttons);
    void AddButton(QMessageBox::StandardButton code);
    void SetIcon(const QPixmap& icon);
    Qt::CheckState CheckState() const;
    QString Text() const;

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
    void PlaceButton(QAbstractButton* button);
    void AdjustToText();
    void RecordShown();
    // Builds, runs and destroys one box; a null icon keeps the alert icon.
    static int RunBox(QWidget* parent, const QString& title, const QString& text,
                      QMessageBox::StandardButtons buttons, const QPixmap& icon);

    QVBoxLayout* verticalLayout_ = nullptr;
    QWidget* iconWidget_ = nullptr;
    QWidget* textWidget_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_ = nullptr;
    QWidget* checkBoxWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_2_ = nullptr;
    QCheckBox* checkBox_ = nullptr;
    QButtonGroup* buttonGroup_ = nullptr;
    QPixmap defaultIcon_;
    QPixmap icon_;
    QTextDocument document_;
};

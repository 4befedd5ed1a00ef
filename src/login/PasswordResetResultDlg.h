#pragma once

#include <QDialog>

class QLabel;
class QSkinButton;
class QTextBrowser;

// Confirms a password reset or unlock request: what was asked and who the
// responsible manager is.
class PasswordResetResultDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordResetResultDlg(QWidget* parent = nullptr);

    void SetMessage(const QString& text);
    void SetContents(const QString& text);
    // An empty comment hides its field.
    void SetComment(const QString& text);

    QString Message() const;
    QString Contents() const;
    bool CommentShown() const;

    // The round white button of the reset dialogs.
    static void MakeButton(QSkinButton* button);

private:
    QLabel* titleLabel_ = nullptr;
    QTextBrowser* contentsEdit_ = nullptr;
    QTextBrowser* commentEdit_ = nullptr;
    QSkinButton* okButton_ = nullptr;
};

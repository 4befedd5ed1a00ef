#pragma once

#include <QDialog>
#include <QPixmap>

class QSkinButton;
class QSkinRadioButton;

// The QB edition's question after the first sign-in on an account: the full
// service or notifications only. It reports the choice and stores nothing;
// the caller keeps the answer in the user's settings.
class ArimiSelectModeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ArimiSelectModeDlg(QWidget* parent = nullptr);

    // 1 full service, 0 notifications only; meaningful after exec() gave 1.
    int GetSelectMode() const { return mode_; }

    QSkinRadioButton* FullServiceButton() const { return fullServiceButton_; }
    QSkinRadioButton* ArimiServiceButton() const { return arimiServiceButton_; }
    QSkinButton* OkButton() const { return okButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    QWidget* LogoWidget() const { return logoWidget_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupForm();
    void OnOkClicked();
    void OnCancelClicked();

    int mode_ = 1;
    QPixmap logo_;
    QWidget* logoWidget_ = nullptr;
    QWidget* borderWidget_ = nullptr;
    QSkinRadioButton* fullServiceButton_ = nullptr;
    QSkinRadioButton* arimiServiceButton_ = nullptr;
    QSkinButton* okButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
};

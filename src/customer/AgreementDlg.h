#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QHBoxLayout;
class QSkinButton;
class QTextBrowser;
class QVBoxLayout;

// The Tarvo edition's usage agreement: the customer's confidentiality guide
// beside two pictures, with "Agree" (1, also Return) and "Disagree" (0, also
// Escape and the close button). Made on the caller's stack for one question;
// it remembers nothing.
class AgreementDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AgreementDlg(QWidget* parent = nullptr);

    // The guide, for tests that read its colours.
    QTextBrowser* AgreementText() const { return agreementText_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnAgreeButtonClicked();
    void OnDisagreeButtonClicked();

private:
    void SetupForm();

    QVBoxLayout* verticalLayout2_ = nullptr;
    QWidget* topWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_ = nullptr;
    QWidget* agreementWidget_ = nullptr;
    QVBoxLayout* verticalLayout_ = nullptr;
    QWidget* subtitleWidget_ = nullptr;
    QTextBrowser* agreementText_ = nullptr;
    QWidget* imageWidget_ = nullptr;
    QFrame* line_ = nullptr;
    QWidget* bottomWidget_ = nullptr;
    QHBoxLayout* horizontalLayout2_ = nullptr;
    QSkinButton* agreeButton_ = nullptr;
    QSkinButton* disagreeButton_ = nullptr;
    QPixmap headingImage_;
    QPixmap deviceImage_;
};

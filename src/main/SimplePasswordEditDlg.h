#pragma once

#include <QDialog>

class ContextEdit;
class QLabel;
class QLineEdit;
class QSkinButton;

// The small modal dialog in which the user sets the password that unlocks
// the lock mode: the password twice, checked to agree. It stores and sends
// nothing; the caller reads Password() after an Ok result (1024).
class SimplePasswordEditDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 100;

    explicit SimplePasswordEditDlg(QWidget* parent = nullptr);

    // The agreed password, trimmed as it was compared.
    QString Password() const;

public slots:
    void OnCancelButtonClicked();
    void OnApplyButtonClicked();

private:
    void SetupForm();

    QLabel* subTitle_ = nullptr;
    QLineEdit* idEdit_ = nullptr;
    ContextEdit* inputEdit_ = nullptr;
    ContextEdit* inputEdit2_ = nullptr;
    QSkinButton* applyBtn_ = nullptr;
};

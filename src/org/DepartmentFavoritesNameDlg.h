#pragma once

#include <QDialog>

class ContextEdit;
class QLabel;
class QSkinButton;

// Asks for the name of a favourite colleague group (or, for the group-feed
// list, a folder). Apply checks the cleaned name before the dialog closes:
// blanks at either end go, line breaks become blanks, and an empty name or
// one with \ / " < > | is refused with a message while the dialog stays open.
class DepartmentFavoritesNameDlg : public QDialog
{
    Q_OBJECT
public:
    explicit DepartmentFavoritesNameDlg(QWidget* parent = nullptr);
    ~DepartmentFavoritesNameDlg() override;

    QString Name() const;
    void SetName(const QString& name);
    // The prompt above the field; also the message for an empty name.
    void SetSubTitle(const QString& text);
    void SetPlaceholderText(const QString& text);

    QLabel* SubTitleLabel() const { return subTitle_; }
    ContextEdit* NameEdit() const { return nameEdit_; }
    QSkinButton* ApplyButton() const { return applyBtn_; }
    QSkinButton* CancelButton() const { return cancelBtn_; }

public slots:
    void OnApplyButtonClicked();
    void OnCancelButtonClicked();

private:
    void SetupForm();

    QLabel* subTitle_ = nullptr;
    ContextEdit* nameEdit_ = nullptr;
    QSkinButton* applyBtn_ = nullptr;
    QSkinButton* cancelBtn_ = nullptr;
};

#pragma once

#include <QDialog>

#include <functional>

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

    // Runs the dialog (parent given) until it is cancelled or accepts a name
    // that taken() refuses not; a refused name shows takenMessage and the
    // dialog comes back with initial filled in (empty for a new group, the
    // old name for a rename). True with the accepted name.
    static bool AskFreeName(QWidget* parent, const QString& initial,
                            const std::function<bool(const QString&)>& taken, const QString& takenMessage,
                            QString* name);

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

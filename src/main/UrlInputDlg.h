#pragma once

#include <QDialog>

class ContextEdit;
class DraftGuard;
class QJsonObject;
class QSkinButton;

// The editor of one web shortcut: a name and an address that must begin
// with one of the accepted prefixes.
class UrlInputDlg : public QDialog
{
    Q_OBJECT
public:
    explicit UrlInputDlg(QWidget* parent = nullptr);

    void SetData(const QString& name, const QString& url);
    // A sign-out the program makes by itself keeps the name and address as
    // a draft of the kind, opened again on the context.
    void KeepAs(const QString& kind, const QJsonObject& context);
    void SetPlaceholderTexts(const QString& name, const QString& url);
    QString GetName() const;
    QString GetUrl() const;
    // Whether the address begins with "https://", "http://" or "www."
    // (case-sensitive).
    static bool HasAcceptedPrefix(const QString& url);

    ContextEdit* NameEdit() const { return nameEdit_; }
    ContextEdit* UrlEdit() const { return urlEdit_; }
    QSkinButton* ApplyButton() const { return applyBtn_; }
    QSkinButton* CancelButton() const { return cancelBtn_; }

private:
    void OnApply();

    ContextEdit* nameEdit_ = nullptr;
    ContextEdit* urlEdit_ = nullptr;
    QSkinButton* applyBtn_ = nullptr;
    QSkinButton* cancelBtn_ = nullptr;
    DraftGuard* guard_ = nullptr;
};

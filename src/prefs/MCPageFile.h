#pragma once

#include "prefs/MCPage.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSkinButton;
class QSkinCheckButton;
class QSkinRadioButton;

// The "File" page: where downloads go (ask each time, or the chosen
// folder), what the download window does when a download ends, whether
// direct transfers are accepted at once, and the size of the program's
// caches with a button that empties them; in the Tarvo edition also the
// groupware folder. A folder picked here is stored at once; the rest on
// Apply.
class MCPageFile : public MCPage
{
    Q_OBJECT
public:
    explicit MCPageFile(QWidget* parent = nullptr);
    ~MCPageFile() override;

    void ApplySettings() override;

    QString CacheButtonText() const;

public slots:
    void OnRoutingPath();
    void OnTargetPath();
    void OnClearCache();
    void OnPathPickButton();
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void SetTexts();
    void UpdateCacheButtonText();
    // A row's title: 150 wide, at the top of a row of several lines.
    static QLabel* RowLabel(QWidget* row, const char* name, bool top);
    // The folder dialog; empty when nothing was chosen or the page went.
    QString ChooseFolder(const QString& start);

    QLabel* downPathLabel_ = nullptr;
    QSkinRadioButton* routingPathButton_ = nullptr;
    QSkinRadioButton* targetPathButton_ = nullptr;
    QButtonGroup* buttonGroupDownPath_ = nullptr;
    QLineEdit* downPathEdit_ = nullptr;
    QSkinButton* downPathButton_ = nullptr;
    QLabel* closeDownWndLabel_ = nullptr;
    QSkinCheckButton* closeDownWndCheck_ = nullptr;
    QSkinCheckButton* downFolderOpenCheck_ = nullptr;
    QLabel* autoAcceptLabel_ = nullptr;
    QSkinCheckButton* autoAcceptCheck_ = nullptr;
    QLabel* cacheLabel_ = nullptr;
    QSkinButton* cacheClearButton_ = nullptr;
    QLabel* dovraPathLabel_ = nullptr;
    QLineEdit* dovraPathEdit_ = nullptr;
};

#pragma once

#include <QDialog>
#include <QMap>

class DraftGuard;
class FGConfigTabButton;
class MCPage;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QPushButton;
class QScrollArea;

// The preferences window: four pages behind tab buttons ("General",
// "Notifications", "Messages", "File"), "Apply" and "Close". Apply stores
// every page the user changed and the page on display, and closes; Close,
// Escape and the close box ask first whether to apply changes not yet
// stored (Yes stores them, No drops them, Cancel keeps the window), and
// close at once when nothing was changed. It opens on "General" every time;
// a page's service request goes out when its tab is first opened.
class MainConfigDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MainConfigDlg(QWidget* parent = nullptr);
    ~MainConfigDlg() override;

    MCPage* CurrentPage() const { return currentPage_; }
    MCPage* Page(QAbstractButton* tab) const { return pages_.value(tab); }
    QAbstractButton* GeneralButton() const;
    QAbstractButton* NoticeButton() const;
    QAbstractButton* ChatButton() const;
    QAbstractButton* FileButton() const;
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CloseButton() const { return closeButton_; }

public slots:
    void OnTabButtonClicked(QAbstractButton* button);
    void OnLanguageChanged();
    void OnApply();

public:
    bool HasUnappliedChanges() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // False when the window went while a page stored.
    bool ApplyPages();
    // Asks whether to apply the pages' changes: true when the window may go
    // (applied or dropped), false when the user keeps it.
    bool AskToApply();
    void FitPagesToTexts();
    void FitWidthToScrollBar();
    void SetupForm();
    void SetTexts();

    QMap<QAbstractButton*, MCPage*> pages_;
    MCPage* currentPage_ = nullptr;
    // The width the pages' rows need, without a scroll bar.
    int fittedWidth_ = 0;
    bool closingForSession_ = false;
    DraftGuard* changes_ = nullptr;
    QFrame* line_1 = nullptr;
    QWidget* tabWidget_ = nullptr;
    FGConfigTabButton* generalButton_ = nullptr;
    FGConfigTabButton* noticeButton_ = nullptr;
    FGConfigTabButton* chatButton_ = nullptr;
    FGConfigTabButton* fileButton_ = nullptr;
    QButtonGroup* buttonGroup_ = nullptr;
    QScrollArea* pageArea_ = nullptr;
    QWidget* pageWidget_ = nullptr;
    QFrame* line_2 = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

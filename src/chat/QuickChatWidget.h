#pragma once

#include <QList>
#include <QPair>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

class ContextEdit;
class QLabel;
class QListWidgetItem;
class QuickChatListItem;
class QuickChatListWidget;
class QuickChatSearchField;
class Zentroapi;

// The quick chat: a small always-on-top pop-up with one search field. Enter
// lists the favourites, colleagues and chat rooms that match; opening a row
// starts the chat through the room list, a click on a photo opens the
// profile. One instance per session: made hidden at sign-in, destroyed at
// sign-out; closing only hides it.
class QuickChatWidget : public QWidget
{
    Q_OBJECT
public:
    static QuickChatWidget* instance();
    // The live pop-up, or null; never creates one.
    static QuickChatWidget* existingInstance();
    // Deletes the pop-up. While its blocking colleague search runs the
    // deletion waits until the search returns.
    static void DestroyInstance();

    // Non-zero when shown: nothing while signed out, locked or teamless.
    int ShowPopup();
    void HideAndReset();
    void ResetResults();
    void Search(const QString& text);
    void OpenItem(QuickChatListItem* item);

    ContextEdit* InputEdit() const { return inputEdit_; }
    QuickChatSearchField* SearchField() const { return field_; }
    // The empty field's hint, the full wording first.
    QStringList SearchHints() const;
    QuickChatListWidget* ResultList() const { return searchListWidget_; }
    QLabel* InfoLabel() const { return infoLabel_; }
    QString PlaceholderText() const { return placeholderText_; }
    QRect ClearIconRect() const;
    bool Searching() const { return searchRunning_; }

public slots:
    void OnTextChanged(const QString& text);
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnListItemDoubleClicked(QListWidgetItem* item);
    void OnListItemProfileClicked(qint64 team, qint64 user, qint64 organizationIndex);
    void OnLanguageChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QuickChatWidget();
    ~QuickChatWidget() override;

    bool FilterInputEvent(QEvent* event);
    void SetTitle(bool withTeam);
    void SetFixedScaledSize(int width, int height);
    void LoadVisiblePhotos();

    Zentroapi* client_ = nullptr;
    bool closeRequested_ = false;
    // Set by DestroyInstance during the blocking search: delete on return.
    bool destroyAfterSearch_ = false;
    bool searchRunning_ = false;
    bool openRunning_ = false;
    bool profileRunning_ = false;
    bool photosRunning_ = false;
    QString placeholderText_;
    QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> visibleRanges_;
    QLabel* infoLabel_ = nullptr;
    ContextEdit* inputEdit_ = nullptr;
    QuickChatListWidget* searchListWidget_ = nullptr;
    QuickChatSearchField* field_ = nullptr;
};

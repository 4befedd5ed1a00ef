#pragma once

#include "api/SyncTask.h"
#include "api/Zentroapi.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

// A small card offering direct chats with up to two users named by their
// accounts (an edition's chatbots). Each account is found in the cache or,
// failing that, by a blocking search at the first show; an account found
// nowhere is named in a line under the buttons. It closes on Escape and
// when it loses activation.
class UserShortcutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UserShortcutWidget(QWidget* parent = nullptr);
    ~UserShortcutWidget() override;

    // Kept only with a team and both accounts.
    void SetAccounts(qint64 team, const QString& firstAccount, const QString& secondAccount);

    QPushButton* FirstButton() const { return firstButton_; }
    QPushButton* SecondButton() const { return secondButton_; }
    // The line naming the accounts not found; hidden while there are none.
    QLabel* Notice() const { return notice_; }
    // The user a button opens the chat with; 0 for none.
    static quint64 UserOf(const QPushButton* button);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // False when the card was closed while its search ran.
    bool SetUserButton(const QString& account, QPushButton* button);
    void PaintButton(QPushButton* button);
    void OnButtonClicked(QPushButton* button);
    void ShowMissing();

    QPushButton* firstButton_ = nullptr;
    QPushButton* secondButton_ = nullptr;
    QLabel* notice_ = nullptr;
    QStringList missing_;
    bool firstShow_ = true;
    qint64 teamId_ = 0;
    QString firstAccount_;
    QString secondAccount_;
    Zentroapi api_;
    SyncTask syncTask_;
    QPixmap defaultPhoto_;
    // While the blocking search runs the card must outlive its nested loop:
    // a close then only marks it, and its deletion waits for the search.
    bool searching_ = false;
    bool closedWhileSearching_ = false;
    bool deleteAfterSearch_ = false;
};

#pragma once

#include <QWidget>

class QLabel;

// The main window's central widget, a process-wide singleton created on
// first use. Until a user signs in it shows the program's name and version.
class HeadWidget : public QWidget
{
    Q_OBJECT
public:
    static HeadWidget* instance();
    ~HeadWidget() override;

    // Opens the one-to-one chat with the account in the team; nothing for
    // team 0 or an empty account.
    void StartChatWithAccount(qint64 team, const QString& account);

private:
    explicit HeadWidget(QWidget* parent = nullptr);

    QLabel* iconLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* stateLabel_ = nullptr;
};

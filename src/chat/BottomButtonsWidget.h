#pragma once

#include "api/records/chat_records.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

// The bot's answer buttons that replace the chat input while the newest
// message of a room offers bottom buttons: a short prompt over a vertical
// list of buttons. A click hands the button back to the chat window, which
// answers with it; the window shows, fills and hides the strip.
class BottomButtonsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BottomButtonsWidget(QWidget* parent = nullptr);

    // Not owned; clicks do nothing until it is set and after it is gone.
    void SetChatWindow(QWidget* window) { chatWindow_ = window; }
    QWidget* ChatWindow() const { return chatWindow_; }

    // The same message with as many buttons keeps the rows (and the scroll
    // position); anything else rebuilds the list from the top.
    void SetButtons(const QVector<extra_button_info>& buttons, qint64 msg);
    const QVector<extra_button_info>& Buttons() const { return buttons_; }
    qint64 MessageId() const { return msg_; }
    QListWidget* ButtonList() const { return btnList_; }

    // A small button at the right end of the prompt's row (the chat
    // window's toggle back to the text input, which sits here while the
    // strip stands in the input's place); taken back with TakeCornerButton.
    void SetCornerButton(QWidget* button);
    void TakeCornerButton(QWidget* button);

    // The row label: the first non-empty line, cut to 30 characters, with
    // "..." when cut or when more lines follow.
    static QString ButtonLabel(const QString& text);

signals:
    // A copy of the clicked button and the message it belongs to; the chat
    // window passes it to its message list's button action.
    void sig_ButtonClicked(qint64 msg, const extra_button_info& button);

public slots:
    void OnItemClicked(QListWidgetItem* item);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QVector<extra_button_info> buttons_;
    qint64 msg_ = 0;
    QPointer<QWidget> chatWindow_;
    QLabel* label_ = nullptr;
    QListWidget* btnList_ = nullptr;
};

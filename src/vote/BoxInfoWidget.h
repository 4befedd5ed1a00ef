#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The strip that shows an attached vote under a composer's contents: its
// title, its deadline and its options. A click on it asks for the vote
// again (sig_click), its close button asks to remove it (sig_close).
class BoxInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BoxInfoWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    // Seconds since 1970; shown as "%0 deadline" with the date.
    void SetDeadline(qint64 endTime);
    // The options line is hidden while the text is empty.
    void SetOptions(const QString& text);
    void SetClickable(bool clickable);

    QString Title() const;
    QString Deadline() const;
    QString Options() const;
    QPushButton* CloseButton() const { return closeButton_; }

signals:
    void sig_click();
    void sig_close();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* titleLabel_ = nullptr;
    QLabel* deadlineLabel_ = nullptr;
    QLabel* optionsLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    bool clickable_ = false;
};

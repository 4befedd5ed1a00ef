#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

// The preview of an image about to be sent (pasted or captured): shows it
// scaled to fit and hands the picture on when the user presses Send.
class PreViewDlg : public QDialog
{
    Q_OBJECT
public:
    PreViewDlg(QWidget* parent, const QPixmap& pixmap);

    QPixmap Pixmap() const { return pixmap_; }
    QPushButton* SendButton() const { return sendButton_; }

signals:
    void sig_Send(const QPixmap& pixmap);

private slots:
    void OnSendClicked();

private:
    QPixmap pixmap_;
    QLabel* picture_ = nullptr;
    QPushButton* sendButton_ = nullptr;
};

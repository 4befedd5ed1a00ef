#pragma once

#include <QWidget>

class QHBoxLayout;
class QProgressBar;
class QSpacerItem;

// The veil over an attachment while it is sent: translucent grey with a thin
// progress bar across it. The upload's progress callback moves the bar and
// reads cancelled, through which the composer stops the transfer.
class AttachFilesTransferWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AttachFilesTransferWidget(QWidget* parent);

    // State 1 lets the bar span the row between its margins.
    void SetState(int state);
    int State() const { return state_; }
    QProgressBar* Progress() const { return transferProgress_; }

    // The progress callback of an upload, the row as its data: when either
    // count is not 0 the bar shows sent of total, and it goes when they are
    // equal; the row's cancelled is handed back every time.
    static void UpdateTransferProgress(void* row, QString name, qint64 sent, qint64 total, bool* cancel);

    bool cancelled = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* horizontalLayout_ = nullptr;
    QSpacerItem* leftSpacer_ = nullptr;
    QProgressBar* transferProgress_ = nullptr;
    QSpacerItem* rightSpacer_ = nullptr;
    int state_ = 0;
};

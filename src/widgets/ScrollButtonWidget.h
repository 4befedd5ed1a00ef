#pragma once

#include "widgets/ScrollButtonListItem.h"

#include <QWidget>

class QHBoxLayout;
class QListWidgetItem;
class QPushButton;
class ScrollButtonListWidget;

// A one-row strip of text buttons along the bottom edge of its parent, with
// arrow buttons at both ends that scroll the row sideways while it is wider
// than the strip. The chat window shows a bot message's reply buttons in it.
class ScrollButtonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollButtonWidget(QWidget* parent = nullptr);

    // The list takes ownership.
    void AddItem(QListWidgetItem* item);
    void Clear();
    void ScrollToStart();
    // Lays the strip over its parent's bottom edge and shows the arrows only
    // when the row does not fit; a row that fits is centred.
    void UpdateLayout();
    void ScrollLeft();
    void ScrollRight();

    ScrollButtonListWidget* List() const { return scrollButtonList_; }
    QPushButton* LeftButton() const { return leftButton_; }
    QPushButton* RightButton() const { return rightButton_; }

signals:
    void itemClicked(QListWidgetItem* item);

public slots:
    void OnLeftButtonPressed();
    void OnRightButtonPressed();
    void OnLeftButtonReleased();
    void OnRightButtonReleased();
    void OnItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void SetupForm();
    void RestartTimer(int* timer);
    void StopTimer(int* timer);

    QHBoxLayout* horizontalLayout_ = nullptr;
    QPushButton* leftButton_ = nullptr;
    ScrollButtonListWidget* scrollButtonList_ = nullptr;
    QPushButton* rightButton_ = nullptr;
    int leftTimer_ = 0;
    int rightTimer_ = 0;
};

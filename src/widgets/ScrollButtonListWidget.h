#pragma once

#include <QListWidget>

// The row of the button scroller: items left to right without wrapping or
// scroll bars, scrolled sideways by the arrows and by the wheel.
class ScrollButtonListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ScrollButtonListWidget(QWidget* parent = nullptr);

    void ScrollToStart();
    // The right end of the last item plus the spacing, whatever the scroll
    // position; 0 for an empty row.
    int ContentWidth() const;
    bool IsOverflowing() const;

public slots:
    void OnLeftButtonClicked();
    void OnRightButtonClicked();

protected:
    // A vertical wheel turns the row sideways, at a tenth of the speed.
    void wheelEvent(QWheelEvent* event) override;
};

#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

// The list of the mention picker. It holds the team of the last search,
// which its painter and the photo loading read; rows follow its width.
class AtTagListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit AtTagListWidget(QWidget* parent = nullptr);

    qint64 teamId = 0;

protected:
    // Lays the rows out again; unlike other lists, no visible-rows report.
    void resizeEvent(QResizeEvent* event) override;

private:
    ResizeLayoutGuard resizeLayout_;
};

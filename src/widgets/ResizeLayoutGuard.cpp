#include "widgets/ResizeLayoutGuard.h"

#include <QAbstractItemView>

void ResizeLayoutGuard::LayOut(QAbstractItemView* view)
{
    if (running_) {
        owed_ = true;
        return;
    }
    running_ = true;
    // Once more for a bar the first pass showed or hid; no further: a bar
    // that would go back again stays as the second pass leaves it.
    for (int pass = 0; pass < 2; ++pass) {
        owed_ = false;
        view->doItemsLayout();
        if (!owed_)
            break;
    }
    owed_ = false;
    running_ = false;
}

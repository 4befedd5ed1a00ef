#pragma once

// The toolkit's tool-tip window while one is shown, else null.

#include <QApplication>
#include <QWidget>

namespace testkit {

inline QWidget* shownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace testkit

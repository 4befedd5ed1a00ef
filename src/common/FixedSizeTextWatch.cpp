#include "common/FixedSizeTextWatch.h"

#include "common/WindowHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

namespace {

constexpr char kFittedText[] = "fixedSizeFittedText";

// What the control's size was last fitted to: its text in its font.
QString fittedKey(const QWidget* control)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    return text + QLatin1Char('\n') + control->font().key();
}

// Whether the control's text no longer fits the size it has. The program
// may have sized it to its text itself, tighter than the scaling's fit
// would: that is left alone while the text is whole.
bool textCut(QWidget* control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty())
            return false;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) > label->height();
        const QSize hint = label->sizeHint();
        return hint.width() > label->width() || metrics.height() > label->height();
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || button->text().isEmpty())
        return false;
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        const QSize hint = button->sizeHint();
        return hint.width() > button->width() || metrics.height() > button->height();
    }
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
    return metrics.horizontalAdvance(button->text()) + icon > button->width()
           || metrics.height() > button->height();
}

} // namespace

void FixedSizeTextWatch::Watch(QWidget* control)
{
    if (!control || !qApp)
        return;
    static QPointer<FixedSizeTextWatch> watch;
    if (!watch)
        watch = new FixedSizeTextWatch(qApp);
    control->setProperty(kFittedText, fittedKey(control));
    control->removeEventFilter(watch);
    control->installEventFilter(watch);
}

bool FixedSizeTextWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* control = static_cast<QWidget*>(watched);
    const QString key = fittedKey(control);
    if (control->property(kFittedText).toString() == key)
        return false;
    control->setProperty(kFittedText, key);
    // Not inside its paint: the new size paints it again.
    QPointer<QWidget> later(control);
    QMetaObject::invokeMethod(
        this,
        [later] {
            if (later && textCut(later))
                FitFixedSizeToText(later);
        },
        Qt::QueuedConnection);
    return false;
}

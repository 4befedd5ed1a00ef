#include "common/FixedSizeTextWatch.h"

#include "common/WindowHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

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
            if (later)
                FitFixedSizeToText(later);
        },
        Qt::QueuedConnection);
    return false;
}

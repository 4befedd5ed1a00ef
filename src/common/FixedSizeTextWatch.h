#pragma once

#include <QObject>

class QWidget;

// Keeps a fixed-size control fitted to its text after its form was scaled:
// a text or font given later (a count, a translated word, a name) is
// measured when the control next paints, and where it no longer fits, the
// control grows as FitFixedSizeToText grows it; once per new text. A size
// the program gave the control for its text is kept while the text is
// whole. GUI thread only.
class FixedSizeTextWatch : public QObject
{
    Q_OBJECT
public:
    // Watches the control from now on; its present text counts as fitted.
    static void Watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

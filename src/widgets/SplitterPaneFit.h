#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QSplitter;
class QWidget;

// Keeps a splitter's panes side by side within it. A splitter gives each
// pane at least its minimum and, where the minimums together exceed its own
// width (a small screen with the text enlarged), lays the later panes past
// its edge, under their neighbours. With this, each pane's minimum gives
// way in proportion to the room there is, and returns once the room does
// (across, a pane's own minimum is held to the splitter's height or width);
// the panes' own contents elide or give way within them. Owned by the
// splitter.
class SplitterPaneFit : public QObject
{
    Q_OBJECT
public:
    static SplitterPaneFit* Apply(QSplitter* splitter);

    // The minimum a pane asks for itself (its own setting, else its
    // layout's), whatever this has lowered it to.
    int OwnMinimum(QWidget* pane) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SplitterPaneFit(QSplitter* splitter);

    void Fit();
    int Extent(const QSize& size) const;
    int Minimum(QWidget* pane) const;
    void SetMinimum(QWidget* pane, int value);
    // Across the splitter: a pane's own setting taller than the splitter is
    // held to the splitter's height.
    int CrossMinimum(QWidget* pane) const;
    void SetCrossMinimum(QWidget* pane, int value);

    struct Pane
    {
        int own = 0; // the pane's own minimum setting, 0 when it has none
        int set = -1; // what this set, -1 while it set nothing
        int crossOwn = 0;
        int crossSet = -1;
    };

    QSplitter* splitter_;
    // By the pane as an object: a child leaving as it is destroyed is no
    // longer a widget by then.
    QHash<const QObject*, Pane> panes_;
    bool fitting_ = false;
};

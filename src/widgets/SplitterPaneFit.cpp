#include "widgets/SplitterPaneFit.h"

#include <QEvent>
#include <QSplitter>
#include <QSplitterHandle>

SplitterPaneFit* SplitterPaneFit::Apply(QSplitter* splitter)
{
    if (!splitter)
        return nullptr;
    if (auto* fit = splitter->findChild<SplitterPaneFit*>(QString(), Qt::FindDirectChildrenOnly))
        return fit;
    return new SplitterPaneFit(splitter);
}

SplitterPaneFit::SplitterPaneFit(QSplitter* splitter) : QObject(splitter), splitter_(splitter)
{
    splitter->installEventFilter(this);
}

bool SplitterPaneFit::eventFilter(QObject* watched, QEvent* event)
{
    // Before the splitter's own handling: it lays the panes out at the
    // minimums set here.
    if (watched == splitter_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            Fit();
            break;
        case QEvent::ChildRemoved:
            panes_.remove(static_cast<QChildEvent*>(event)->child());
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

int SplitterPaneFit::Extent(const QSize& size) const
{
    return splitter_->orientation() == Qt::Horizontal ? size.width() : size.height();
}

int SplitterPaneFit::Minimum(QWidget* pane) const
{
    return splitter_->orientation() == Qt::Horizontal ? pane->minimumWidth() : pane->minimumHeight();
}

int SplitterPaneFit::CrossMinimum(QWidget* pane) const
{
    return splitter_->orientation() == Qt::Horizontal ? pane->minimumHeight() : pane->minimumWidth();
}

void SplitterPaneFit::SetCrossMinimum(QWidget* pane, int value)
{
    if (splitter_->orientation() == Qt::Horizontal)
        pane->setMinimumHeight(value);
    else
        pane->setMinimumWidth(value);
}

void SplitterPaneFit::SetMinimum(QWidget* pane, int value)
{
    if (splitter_->orientation() == Qt::Horizontal)
        pane->setMinimumWidth(value);
    else
        pane->setMinimumHeight(value);
}

int SplitterPaneFit::OwnMinimum(QWidget* pane) const
{
    const auto it = panes_.constFind(pane);
    // A minimum other than the one set here is the pane's own (it set it
    // again, on a language or text size change).
    const int own = it != panes_.cend() && it->set == Minimum(pane) ? it->own : Minimum(pane);
    // As the splitter takes it: the pane's own setting, else its layout's.
    return own > 0 ? own : qMax(0, Extent(pane->minimumSizeHint()));
}

void SplitterPaneFit::Fit()
{
    if (fitting_)
        return;
    fitting_ = true;
    QList<QWidget*> shown;
    int handles = 0;
    for (int i = 0; i < splitter_->count(); ++i) {
        QWidget* pane = splitter_->widget(i);
        if (pane->isHidden())
            continue;
        // The first pane shown has no handle before it.
        if (!shown.isEmpty())
            handles += qMax(0, Extent(splitter_->handle(i)->sizeHint()));
        shown << pane;
    }
    const int room = Extent(splitter_->contentsRect().size()) - handles;
    QList<int> wanted;
    qint64 total = 0;
    for (QWidget* pane : qAsConst(shown)) {
        Pane& kept = panes_[pane];
        if (kept.set != Minimum(pane))
            kept.own = Minimum(pane);
        wanted << OwnMinimum(pane);
        total += wanted.last();
    }
    const bool short_ = room > 0 && total > room;
    // Across, each pane is as tall (or wide) as the splitter, no more.
    const int crossRoom = Extent(splitter_->contentsRect().size().transposed());
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* pane = shown.at(i);
        Pane& kept = panes_[pane];
        // Given way in proportion; every pane keeps a pixel.
        const int value = short_ ? qMax(1, int(qint64(wanted.at(i)) * room / total)) : kept.own;
        if (Minimum(pane) != value)
            SetMinimum(pane, value);
        kept.set = value;
        if (kept.crossSet != CrossMinimum(pane))
            kept.crossOwn = CrossMinimum(pane);
        const int crossWanted
            = kept.crossOwn > 0 ? kept.crossOwn : Extent(pane->minimumSizeHint().transposed());
        const int cross = crossRoom > 0 && crossWanted > crossRoom ? crossRoom : kept.crossOwn;
        if (CrossMinimum(pane) != cross)
            SetCrossMinimum(pane, cross);
        kept.crossSet = cross;
    }
    fitting_ = false;
}

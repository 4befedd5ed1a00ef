#include "image/FeedImageViewer.h"

FeedImageViewer::FeedImageViewer(QWidget* parent) : ServerImageViewer(parent)
{
    setObjectName(QStringLiteral("FeedImageViewer"));
    UpdateTitle();
}

void FeedImageViewer::SetSourceKind(int kind)
{
    sourceKind_ = kind;
    UpdateTitle();
}

void FeedImageViewer::UpdateTitle()
{
    QString title = tr("ImageViewerCaption");
    const QString name = CurrentIndex() >= 0 ? Files().at(CurrentIndex()).name : QString();
    if (!name.isEmpty()) {
        title += QStringLiteral(" ( %0 )").arg(sourceKind_ == 1 ? tr("Vote") : tr("Feed"));
        title += QStringLiteral(" [ %0 ] - %1").arg(tr("FitScaled"), name);
    }
    setWindowTitle(title);
}

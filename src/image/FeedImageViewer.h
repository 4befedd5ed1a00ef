#pragma once

#include "image/ServerImageViewer.h"

// The viewer of a post's or a vote's pictures; the title names which.
class FeedImageViewer : public ServerImageViewer
{
    Q_OBJECT
public:
    explicit FeedImageViewer(QWidget* parent = nullptr);

    // 0 a post's pictures, 1 a vote's.
    void SetSourceKind(int kind);
    int SourceKind() const { return sourceKind_; }

protected:
    void UpdateTitle() override;

private:
    int sourceKind_ = 0;
};

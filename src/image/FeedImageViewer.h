#pragma once

#include "image/ServerImageViewer.h"

#include <QVector>

// The viewer of a post's, a note's or a vote's files: the whole list comes
// from the opener, so paging never asks the service.
class FeedImageViewer : public ServerImageViewer
{
    Q_OBJECT
public:
    explicit FeedImageViewer(QWidget* parent = nullptr);

    // 0 a post's (or a note's) files, 1 a vote's.
    void SetSourceKind(int kind);
    int SourceKind() const { return sourceKind_; }
    // Shows the clicked file when the list holds it; nothing for an empty list.
    void SetFiles(qint64 team, const QVector<file_info>& files, const file_info& clicked);
    const QVector<file_info>& Files() const { return files_; }
    int CurrentIndex() const { return index_; }

protected:
    void ShowPrevImage() override;
    void ShowNextImage() override;
    void UpdateNavButtons() override;
    void UpdateView() override;

private:
    int sourceKind_ = 0;
    int index_ = -1;
    QVector<file_info> files_;
};

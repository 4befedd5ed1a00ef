#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"
#include "image/ServerImageViewer.h"
#include "image/StorageViewerQuery.h"

#include <QVector>

// The viewer of the shared-files window's files: it pages through the list
// the window holds and fetches the next 20 with the window's filter when the
// user nears its end; files it already holds are dropped and counted, so the
// next page starts behind them.
class StorageImageViewer : public ServerImageViewer
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 20;

    explicit StorageImageViewer(QWidget* parent = nullptr);
    ~StorageImageViewer() override;

    void SetFiles(qint64 team, const StorageViewerQuery& filter, const QVector<file_info>& files,
                  const file_info& selected, const QString& placeText);

    const QVector<file_info>& Files() const { return files_; }
    int Index() const { return index_; }
    int Skipped() const { return skipped_; }
    bool IsFetching() const { return fetchWaitCursor_.IsActive(); }

protected:
    void ShowPrevImage() override;
    void ShowNextImage() override;
    void UpdateNavButtons() override;
    void UpdateView() override;
    void BuildContextMenu() override;

private:
    void ShowOrFetch(bool advance);
    void AppendFetched(int requested, const QVector<file_info>& fetched);
    template<class Ret> static void OnFetchReply(void* self, Ret* record);

    StorageViewerQuery filter_;
    int index_ = -1;
    QVector<file_info> files_;
    file_info endMarker_;
    WaitCursor fetchWaitCursor_ { true };
    Zentroapi fetchApi_;
    int skipped_ = 0;
    QString placeText_;
};

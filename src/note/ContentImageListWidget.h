#pragma once

#include "api/records/file_records.h"

#include <QListWidget>

// The note viewer's strip of large square previews of the note's pictures
// and videos. It only shows: the viewer fills it, fetches the thumbnails
// into the image cache and sizes it.
class ContentImageListWidget : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int ImageSize = 350; // 96-dpi pixels: the strip's width and each square

    explicit ContentImageListWidget(QWidget* parent = nullptr);

    void AddImage(const file_info& file);
    // The height every row needs.
    int ContentHeight() const;
};

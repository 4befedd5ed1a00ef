#pragma once

#include "image/ImageViewer.h"

// A profile photo on its own: zoom, rotate and copy, no paging, saving or
// service access.
class ProfileImageViewer : public ImageViewer
{
    Q_OBJECT
public:
    explicit ProfileImageViewer(QWidget* parent = nullptr);

    void ShowProfileImage(const file_info& file, const QPixmap& photo);

protected:
    void BuildContextMenu() override;
    void UpdateView() override;
    void OpenCurrentFile() override { }
    void OnNextClicked() override { }
    void OnPrevClicked() override { }
};

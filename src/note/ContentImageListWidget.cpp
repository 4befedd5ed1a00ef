/*
 * Fills the picture strip and reckons the height it needs to stand without scrolling.
 */
#include "note/ContentImageListWidget.h"

#include "image/DpiScale.h"
#include "note/ContentImageListItem.h"
#include "note/ContentImageListItemDelegate.h"

ContentImageListWidget::ContentImageListWidget(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ContentImageListItemDelegate(this));
    setFixedWidth(DpiScaled(ImageSize));
}

void ContentImageListWidget::AddImage(const file_info& file)
{
    auto* item = new ContentImageListItem(file);
    item->setBackground(Qt::lightGray);
    addItem(item);
    setItemWidget(item, new QWidget(this));
}

int ContentImageListWidget::ContentHeight() const
{
    // At scale 1 without spacing, three rows need 3 * (350 + 2) + 2 = 1058 pixels.
    return count() * (DpiScaled(ImageSize) + spacing() + 2) + 2;
}

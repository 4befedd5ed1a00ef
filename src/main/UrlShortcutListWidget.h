#pragma once

#include "api/records/user_settings_records.h"

#include <QListWidget>
#include <QPixmap>
#include <QVector>

// The rows of the web shortcut window, reordered by drag and drop, with
// the add, edit and delete operations; nothing is sent from here.
class UrlShortcutListWidget : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int MaxShortcuts = 100;

    explicit UrlShortcutListWidget(QWidget* parent = nullptr);

    void AddShortcut();
    // False after a click on the row's edit or delete icon (which it
    // performs), true for a click on the rest of the row.
    bool HandleItemClick(QListWidgetItem* item);
    void EditShortcut(QListWidgetItem* item);
    void DeleteShortcut(QListWidgetItem* item);
    void GetShortcuts(QVector<direct_url_info>& shortcuts) const;
    // Same rows in the same order, names and addresses compared exactly.
    bool IsSameAs(const QVector<direct_url_info>& shortcuts) const;
    void SetShortcuts(const QVector<direct_url_info>& shortcuts);
    void SetLoading(bool loading);
    bool Loading() const { return loading_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool loading_ = false;
    QPixmap loadingPixmap_;
};

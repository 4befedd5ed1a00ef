#pragma once

#include "api/records/user_settings_records.h"

#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QVector>

class QJsonObject;
class UrlInputDlg;

// The rows of the web shortcut window, reordered by drag and drop, with
// the add, edit and delete operations; nothing is sent from here.
class UrlShortcutListWidget : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int MaxShortcuts = 100;

    explicit UrlShortcutListWidget(QWidget* parent = nullptr);

    // The team whose shortcuts these are: an editor's draft is kept for it.
    void SetTeam(qint64 team) { team_ = team; }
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
    // The first row of that name and address; null when none is.
    QListWidgetItem* FindShortcut(const QString& name, const QString& url) const;
    // The editor of a row open now (it runs modally); null while none is.
    UrlInputDlg* Editor() const;
    void SetLoading(bool loading);
    bool Loading() const { return loading_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs the editor on the name and address, given and taken back; false
    // when it was not accepted or the list went while it ran.
    bool RunEditor(const QString& action, const QString& kind, const QJsonObject& context, QString* name,
                   QString* url);

    bool loading_ = false;
    qint64 team_ = 0;
    QPointer<UrlInputDlg> editor_;
    QPixmap loadingPixmap_;
};

#pragma once

#include "api/records/user_settings_records.h"

#include <QDialog>
#include <QSize>
#include <QVector>

class QLabel;
class QListWidgetItem;
class QSkinButton;
class UrlShortcutListWidget;
class Zentroapi;
class get_user_direct_urls_Ret;
class put_user_direct_urls_Ret;

// A team's web shortcuts, kept on the service: loaded at the first show,
// edited in place, written back whole at the close when they changed.
// A save that fails keeps the window open with the edits and offers to
// retry or to discard them.
class UrlShortcutDlg : public QDialog
{
    Q_OBJECT
public:
    UrlShortcutDlg(qint64 team, QWidget* parent = nullptr);
    ~UrlShortcutDlg() override;

    UrlShortcutListWidget* List() const { return urlShortcutListWidget_; }
    QSkinButton* AddButton() const { return addButton_; }
    const QVector<direct_url_info>& LoadedShortcuts() const { return loadedShortcuts_; }
    qint64 TeamId() const { return teamId_; }
    // The team's shortcuts have come and fill the list.
    bool IsLoaded() const { return loaded_; }
    Zentroapi* Client() const { return api_; }
    static QSize LastSize();

public slots:
    void OnItemClicked(QListWidgetItem* item);
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static void OnLoaded(void* self, get_user_direct_urls_Ret* record);
    static void OnSaved(void* self, put_user_direct_urls_Ret* record);
    bool SendSave();
    // After a failed save: true to close without saving; false keeps the
    // window open (a retry was sent, or the user stays to edit).
    bool AskRetryOrDiscard();

    QSkinButton* addButton_ = nullptr;
    UrlShortcutListWidget* urlShortcutListWidget_ = nullptr;
    Zentroapi* api_ = nullptr;
    qint64 teamId_ = 0;
    bool firstShow_ = true;
    bool saved_ = false;
    bool loaded_ = false;
    bool saving_ = false;
    QVector<direct_url_info> loadedShortcuts_;
};

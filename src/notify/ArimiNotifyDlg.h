#pragma once

#include "api/records/notice_records.h"
#include "notify/NotifyDlg.h"

#include <QPixmap>

#include <memory>

class QSkinButton;
class Zentroapi;

// The notification centre's toast: one at a time. The first entry shows its
// category, sender and date; further entries while it is open make it
// announce new notifications in general. While the program is locked it
// tells only that something arrived. A click opens the centre (a single
// action entry's link too, once, and marks it read); locked, it brings up
// the lock screen.
class ArimiNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    ArimiNotifyDlg();
    ~ArimiNotifyDlg() override;

    void SetNotice(const system_notice_info& notice);
    void IncreaseCount() { ++entryCount; }
    int Count() const { return entryCount; }
    const system_notice_info& Notice() const { return entry; }
    QSkinButton* CloseButton() const { return xButton_; }
    // The texts painted now: headline, sender line (empty when none) and date line.
    QString Headline() const;
    QString SenderLine() const;
    QString DateLine() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A double click is a second press: it opens nothing more.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSkinButton* xButton_ = nullptr;
    QPixmap alarmIcon;
    QPixmap defaultPhoto;
    QPixmap lockPhoto;
    QPixmap background;
    system_notice_info entry;
    int entryCount = 0;
    // The shown entry's link was opened: a further press does not open it again.
    bool linkOpened = false;
    std::unique_ptr<Zentroapi> api;
};

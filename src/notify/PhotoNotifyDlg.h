#pragma once

#include "notify/NotifyDlg.h"

#include <QPixmap>

#include <memory>

class QSkinButton;
class Zentroapi;

// A toast about what a user did (a message, a post, a to-do or a schedule
// changed): the toast form with its close button, and the user's round
// photo, asked for on the first show through the toast's own client (the
// picture cache hears of the request's end even when the toast is gone
// before the photo comes) and replaced by the lock picture while the
// program is locked.
class PhotoNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    qint64 TeamId() const { return teamId; }
    QSkinButton* CloseButton() const { return xButton_; }

protected:
    PhotoNotifyDlg(const QString& objectName, qint64 teamId, qint64 userId);
    ~PhotoNotifyDlg() override;

    void showEvent(QShowEvent* event) override;
    // The background stretched over the toast (white without one), its
    // outline, and the contents. While the toast slides in or out (it
    // repaints at every step) the contents come from a picture of its full
    // size, painted again only when the lock, the photo or the team's name
    // change.
    void paintEvent(QPaintEvent* event) final;
    virtual QPixmap Background() const { return QPixmap(); }
    // The photo, the texts and the team's box, at their places on the full-size toast.
    virtual void PaintContents(QPainter* painter) = 0;
    // What the photo's circle shows now.
    QPixmap Photo() const;
    // The first left press, after the base handling; any other press, false.
    bool FirstLeftClick(QMouseEvent* event);
    // Hidden at once so as not to cover the window the click opens; gone a little later.
    void CloseAfterClick();

    const qint64 teamId;
    const qint64 userId;

private:
    QSkinButton* xButton_ = nullptr;
    QPixmap defaultPhoto;
    QPixmap lockPhoto;
    // Its own client, made for a photo that has to be fetched.
    std::unique_ptr<Zentroapi> api;
    bool clicked = false;
    bool photoPending = true;
    QPixmap contents;
    QString contentsKey;
};

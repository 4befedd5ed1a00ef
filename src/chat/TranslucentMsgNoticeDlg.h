#pragma once

#include "api/records/chat_records.h"
#include "chat/ListOverlayDlg.h"

#include <QFont>
#include <QPixmap>

class QPropertyAnimation;

// The new-message notice: a translucent bar at the bottom of the message
// list with the sender's avatar and name, a one-line summary of a message
// that arrived while the user had scrolled up, and a down arrow. A child of
// the message list view, one per chat window; the window fills, shows and
// hides it.
class TranslucentMsgNoticeDlg : public ListOverlayDlg
{
    Q_OBJECT
public:
    explicit TranslucentMsgNoticeDlg(QWidget* parent);

    void SetTeam(qint64 team) { team_ = team; }
    qint64 Team() const { return team_; }
    void SetMessage(const msg_info& message) { message_ = message; }
    const msg_info& Message() const { return message_; }

    // The bar's rectangle in the parent: 5 px from its left, right and bottom
    // edges, clear of its vertical scroll bar, NoticeHeight high; empty
    // without a parent.
    QRect NoticeGeometry() const;
    // 40 px, or what its two lines need in their fonts when that is more.
    int NoticeHeight() const;
    // Shows the bar sliding up into NoticeGeometry; the animation deletes
    // itself when it stops.
    QPropertyAnimation* ShowAnimated();

    // The one-line summary of the message by its kind.
    static QString SummaryText(const msg_info& message);
    // Where the summary line is drawn: below the name, inside the bar.
    QRect SummaryBox() const;

signals:
    void sig_Clicked();

protected:
    QRect PlacedGeometry() const override { return NoticeGeometry(); }
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The name's line and the summary's below it, in the bar's coordinates.
    void LineBoxes(QRect* nameBox, QRect* textBox) const;
    int SummaryLineHeight() const;

    msg_info message_;
    qint64 team_ = 0;
    QPixmap defaultAvatar_;
    QPixmap arrow_;
    QFont nameFont_;
    QFont textFont_;
};

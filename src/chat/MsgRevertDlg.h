#pragma once

#include "chat/ListOverlayDlg.h"

#include <QPixmap>

class QPropertyAnimation;

// The jump-back strip: a small rounded "Return to reply" button that rises
// at the bottom of the message list after a jump to an answered message and
// takes the user back to the reply. A child of the message list view; the
// chat window decides when it is shown and hidden.
class MsgRevertDlg : public ListOverlayDlg
{
    Q_OBJECT
public:
    explicit MsgRevertDlg(QWidget* parent);

    void SetTargetMessage(qint64 msg) { target_ = msg; }
    qint64 TargetMessage() const { return target_; }
    // Shows the strip rising into its rest geometry moved up by lift pixels.
    void ShowAnimated(int lift);
    // QAbstractAnimation::State of the rise; 0 before the first rise.
    int AnimationState() const;
    // Centred at the bottom of the parent, 10 px above its bottom edge and
    // clear of its vertical scroll bar; the null rectangle without a parent.
    QRect RestGeometry() const;

    QPropertyAnimation* Animation() const { return animation_; }

signals:
    void sig_Clicked(qint64 msg);

protected:
    QRect PlacedGeometry() const override { return RestGeometry(); }
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 target_ = 0;
    QPropertyAnimation* animation_ = nullptr;
    QPixmap arrow_;
};

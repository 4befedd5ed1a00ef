#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>

// A push button that shows a colour swatch over one cell of a four-state
// strip (normal, hover, pressed, disabled); the pen colour of the editors.
class QSkinColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QSkinColorButton(QWidget* parent = nullptr);

    // As QSkinButton::SetSkinPixmap.
    bool SetImage(const QPixmap& strip, bool wholeImage);
    void SetColor(const QColor& colour);
    QColor Color() const { return color_; }

    const QList<QRect>& StateRects() const { return stateRects_; }
    int CurrentCell() const;
    // Where the swatch goes: the button less DpiScaled 6, 5, 20, 5.
    QRect SwatchRect() const;

    QString hoverText; // tool tip shown when the pointer enters

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRect> stateRects_;
    QPixmap strip_;
    QColor color_;
    bool hovered_ = false;
};

#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSize>

// A checkable button of two pictures, unchecked and checked, with its text
// centred over them (bold while checked). No hover, pressed or disabled
// picture and no focus frame.
class QSkinToggleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QSkinToggleButton(QWidget* parent = nullptr);

    // Two cells of (width - 1) / 2 with a 1-px gap; the cell size follows.
    bool SetSkinPixmap(const QPixmap& strip);
    bool SetSkinPixmaps(const QPixmap& unchecked, const QPixmap& checked);
    void SetFontPointSize(int pointSize);

    const QPixmap& SkinPixmap() const { return strip_; }
    const QList<QRect>& StateRects() const { return stateRects_; }
    // Where the picture is painted.
    QRect ImageRect() const;

    QSize cellSize { -1, -1 }; // the picture's painted size, centred
    QColor bgColor;
    QColor hoverBgColor;
    QColor checkedTextColor;
    QColor textColor;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap strip_;
    QList<QRect> stateRects_;
    bool hovered_ = false;
};

#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>

// A checkable tab of four pictures (normal, hover, pressed, checked) on a
// filled background, with an optional text right of the picture.
class QSkinTabButton : public QPushButton
{
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Checked = 3 };

    explicit QSkinTabButton(QWidget* parent = nullptr);

    // Each picture scaled into a cell the size of the normal one, no gaps.
    bool SetSkinPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                        const QPixmap& checked);

    const QPixmap& SkinPixmap() const { return strip_; }
    const QList<QRect>& StateRects() const { return stateRects_; }
    State CurrentState() const;
    // The picture's place: the cell size centred, moved by the image offset.
    QRect ImageRect() const;

    QColor bgColor { Qt::white };
    QSize cellSize { -1, -1 };
    QPoint imageOffset;
    bool textVisible = false;
    int fontPointSize = 0; // x the text scale; 0 keeps the painter's size
    bool boldUnchecked = false;
    bool boldChecked = false;
    QColor checkedTextColor { Qt::white };
    QColor textColor { 100, 110, 122 };
    int textAlign = 0; // 0 puts the text right of the picture

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap strip_;
    QList<QRect> stateRects_;
    bool hovered_ = false;
};

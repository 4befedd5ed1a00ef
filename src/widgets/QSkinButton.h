#pragma once

#include <QColor>
#include <QCursor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The program's push button: one cell of a four-state strip (normal, hover,
// pressed, disabled) under its text, optionally stretched in three slices,
// with optional count and text badges. Callers give it its size.
class QSkinButton : public QPushButton
{
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    explicit QSkinButton(QWidget* parent = nullptr);
    explicit QSkinButton(const QString& text, QWidget* parent = nullptr);

    // With wholeImage every state shows the whole picture; otherwise the
    // strip holds four cells of (width - 3) / 4 with a 1-px gap between them.
    bool SetSkinPixmap(const QPixmap& strip, bool wholeImage);
    // Four separate pictures set side by side, without gaps.
    bool SetSkinPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                        const QPixmap& disabled);
    void SetFontBold(bool bold);
    // Points x the text scale.
    void SetFontPointSize(int pointSize);
    void SetFontUnderline(bool underline);

    const QPixmap& SkinPixmap() const { return strip_; }
    const QList<QRect>& StateRects() const { return stateRects_; }
    // The cell the next paint shows.
    State CurrentState() const;
    // Where the count or text badge is drawn for the current count.
    QPoint BadgePosition() const;

    // Plain settings; a change shows at the next repaint.
    bool textVisible = true;
    QSize imageSize { -1, -1 }; // when valid, the image is centred at this size
    QPoint imagePos; // when not (0, 0), the image's top-left corner
    QPoint textPos; // when not (0, 0), the text rectangle's top-left corner
    QColor textColor;
    QColor hoverTextColor;
    QColor disabledTextColor;
    QColor bgColor;
    QColor hoverBgColor;
    QString hoverText; // tool tip shown when the pointer enters
    int textAlign = 0; // Qt::Alignment flags; 0 centres
    QString highlightText;
    QColor highlightColor;
    QCursor hoverCursor { Qt::PointingHandCursor };
    // Left, middle and right of a three-slice skin, in the skin's own
    // pixels: cut where the DPI scaling put them.
    int sliceWidths[3] = { 0, 0, 0 };
    int count = 0;
    int badgePos = 16; // at 96 dpi
    QString badgeText;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCell(QPainter* painter, State state);
    void PaintText(QPainter* painter, bool hoverMode);
    void PaintHighlightedText(QPainter* painter, const QRect& rect, int flags, const QColor& colour);
    void PaintBadges(QPainter* painter);

    QList<QRect> stateRects_;
    QPixmap strip_;
    // Each state's picture cut from the strip when first painted, kept until
    // the strip changes.
    QPixmap cells_[4];
    bool hovered_ = false;
};

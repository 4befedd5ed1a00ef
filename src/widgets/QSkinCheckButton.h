#pragma once

#include <QCheckBox>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>

// The program's check box: the indicator is a cell of a four-cell strip
// (unchecked, checked, checked and disabled, unchecked and disabled; by
// default "btn_check.png"), the text follows 6 px right of it.
class QSkinCheckButton : public QCheckBox
{
    Q_OBJECT
public:
    explicit QSkinCheckButton(QWidget* parent = nullptr);
    explicit QSkinCheckButton(const QString& text, QWidget* parent = nullptr);

    // Four cells of (width - 1) / 4 with a 1-px gap.
    bool SetSkinPixmap(const QPixmap& strip);

    const QPixmap& SkinPixmap() const { return strip_; }
    const QList<QRect>& StateRects() const { return stateRects_; }
    // The strip cell for the current state.
    int CurrentCell() const;
    QRect IndicatorRect() const;

    QColor textColor; // when valid: the text's pen, light grey while disabled
    double indicatorOpacity = 1.0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRect> stateRects_;
    QPixmap strip_;
};

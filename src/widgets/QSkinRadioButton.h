#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRadioButton>
#include <QRect>

// The program's radio button, painted like QSkinCheckButton from a
// four-cell strip ("btn_radio.png" by default); a set text colour is kept
// also while disabled.
class QSkinRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit QSkinRadioButton(QWidget* parent = nullptr);
    explicit QSkinRadioButton(const QString& text, QWidget* parent = nullptr);

    bool SetSkinPixmap(const QPixmap& strip);

    const QPixmap& SkinPixmap() const { return strip_; }
    const QList<QRect>& StateRects() const { return stateRects_; }
    int CurrentCell() const;
    QRect IndicatorRect() const;

    QColor textColor;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRect> stateRects_;
    QPixmap strip_;
};

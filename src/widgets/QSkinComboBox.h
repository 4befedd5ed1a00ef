#pragma once

#include <QComboBox>
#include <QPixmap>

// The program's drop-down list: a flat white field (light blue under the
// pointer) with a 1-px grey frame, the current text and a small arrow. Its
// rows are painted by QSkinComboComboItemDelegate.
class QSkinComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit QSkinComboBox(QWidget* parent = nullptr);

    bool IsHovered() const { return hovered_; }
    // Where the closed text is drawn: clear of the arrow, whatever its size.
    QRect TextRect() const;
    // The width that shows a closed text of that width whole.
    int WidthForText(int textWidth) const;
    QRect ArrowRect() const;

    bool frameHidden = false;
    QPixmap arrow;

    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hovered_ = false;
    bool popupStyled_ = false;
};

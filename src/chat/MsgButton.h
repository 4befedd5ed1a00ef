#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

// The "See more" button on a paging row of the message context view: an
// optional flat background, a grey line along the bottom (and the top unless
// only the bottom is asked for) and the icon with the text centred as one.
class MsgButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MsgButton(QWidget* parent = nullptr);

    // An empty path keeps the icon.
    void SetIcon(const QString& path);
    void SetBackgroundColor(const QColor& colour) { background_ = colour; }
    void SetTextColor(const QColor& colour) { textColour_ = colour; }
    void SetBottomLineOnly(bool only) { bottomLineOnly_ = only; }

    const QPixmap& Icon() const { return icon_; }
    QColor BackgroundColor() const { return background_; }
    QColor TextColor() const { return textColour_; }
    bool BottomLineOnly() const { return bottomLineOnly_; }

protected:
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap icon_;
    QColor background_; // invalid: no fill
    QColor textColour_; // invalid: the painter's pen
    bool bottomLineOnly_ = false;
};

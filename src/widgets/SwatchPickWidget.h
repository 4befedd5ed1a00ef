#pragma once

#include <QColor>
#include <QWidget>

class QSkinButton;

// What the two colour pop-ups share: a frameless tool window of round
// swatches; a click emits sig_ApplyColor with the swatch's colour and closes
// the pop-up, while Esc or the loss of activation close it silently.
class SwatchPickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SwatchPickWidget(QWidget* parent = nullptr);

    // The swatches in palette order.
    const QList<QSkinButton*>& Swatches() const { return swatches_; }

signals:
    void sig_ApplyColor(QColor color);

public slots:
    void OnButtonClicked();

protected:
    // A swatch of 17 x 17 at 96 dpi (fixed at size x size) carrying the colour.
    QSkinButton* AddSwatch(QWidget* parent, const QString& name, int size, const QColor& colour);
    // Window flags and the Esc action; the subclass calls it after its form.
    void FinishSetup();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QList<QSkinButton*> swatches_;
    bool activated_ = false;
};

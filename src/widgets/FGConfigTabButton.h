#pragma once

#include <QRadioButton>

// A flat tab of a settings window (the preferences, a group feed's
// settings): the text centred on white over a thin grey line; the checked
// tab's text and a thicker line in the main theme colour. The tabs share
// their row: a text wider than its tab is elided, the tab keeps its width.
// The whole rectangle takes the click.
class FGConfigTabButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit FGConfigTabButton(QWidget* parent = nullptr);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QFont TextFont() const;
};

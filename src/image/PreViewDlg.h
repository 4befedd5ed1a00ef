#pragma once

#include <QDialog>
#include <QPixmap>

class ColorPickWidget;
class PaintView;
class QButtonGroup;
class QHBoxLayout;
class QSkinButton;
class QSkinColorButton;
class QSkinToggleButton;
class QVBoxLayout;
class QWidget;

// The look at a picture (pasted or captured) before it is attached, with a
// drawing over it: pen, line, arrow, rectangle, ellipse, an eraser of drawn
// shapes, undo and redo. Send hands the picture with the drawing burnt in to
// the opener, which saves and uploads it; closing otherwise loses the drawing.
// The last tool and colour are the next preview's.
class PreViewDlg : public QDialog
{
    Q_OBJECT
public:
    PreViewDlg(QWidget* parent, const QPixmap& pixmap);

    QSkinButton* SendButton() const { return sendButton_; }
    QSkinColorButton* ColorButton() const { return colorButton_; }
    PaintView* Canvas() const { return graphicsView_; }
    QButtonGroup* ToolGroup() const { return toolGroup; }
    // The tool buttons by the canvas's tool number.
    QSkinToggleButton* ToolButton(int tool) const;
    ColorPickWidget* ColorPicker() const { return colorPicker; }

signals:
    void sig_Send(const QPixmap& pixmap);

public slots:
    void OnToolColor();
    void OnToolSelectShape();
    void OnUndo();
    void OnRedo();
    void OnApplyColor(QColor col);
    void OnDestroyedColorPickWidget(QObject* obj);
    void OnSendButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    int ToolOf(QObject* button) const;

    QVBoxLayout* verticalLayout_ = nullptr;
    QWidget* tooWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_2_ = nullptr;
    QSkinColorButton* colorButton_ = nullptr;
    QSkinToggleButton* penButton_ = nullptr;
    QSkinToggleButton* lineButton_ = nullptr;
    QSkinToggleButton* arrowButton_ = nullptr;
    QSkinToggleButton* rectangleButton_ = nullptr;
    QSkinToggleButton* circleButton_ = nullptr;
    QSkinToggleButton* eraserButton_ = nullptr;
    PaintView* graphicsView_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_ = nullptr;
    QSkinButton* sendButton_ = nullptr;

    QButtonGroup* toolGroup = nullptr;
    ColorPickWidget* colorPicker = nullptr;
    bool firstShow = true;
};

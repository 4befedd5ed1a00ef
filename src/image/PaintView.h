#pragma once

#include <QColor>
#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>
#include <QVector>

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;

// The drawing canvas over a picture: a free pen, lines, arrows, rectangles
// and ellipses in the current colour, an eraser that takes drawn shapes away,
// and undo and redo of both. The picture itself is never changed; the
// shapes are burnt in only by RenderPixmap.
class PaintView : public QGraphicsView
{
    Q_OBJECT
public:
    enum Tool { Eraser = 0, Pen = 1, Line = 2, Arrow = 3, Rectangle = 4, Ellipse = 5 };

    explicit PaintView(QWidget* parent = nullptr);
    ~PaintView() override;

    void SetPixmap(const QPixmap& pixmap);
    // A number outside 0..5 draws with the pen.
    void SetTool(int tool);
    int CurrentTool() const { return tool_; }
    void SetColor(const QColor& colour);
    QColor Color() const { return color_; }
    void Undo();
    void Redo();
    // The picture with every shape still on the canvas, at its own size.
    QPixmap RenderPixmap() const;

    // The shapes now on the canvas, oldest first.
    int ShapeCount() const;
    int UndoCount() const { return undo_.size(); }
    int RedoCount() const { return redo_.size(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateDrawing(const QPointF& to);
    void EraseAt(const QPoint& viewPos);
    void Record(QGraphicsItem* item);
    void Toggle(QGraphicsItem* item);
    void FitPicture();

    QGraphicsScene* scene_ = nullptr;
    QGraphicsPixmapItem* background_ = nullptr;
    QPixmap pixmap_;
    QColor color_ = Qt::red;
    int tool_ = Pen;
    QGraphicsItem* drawing_ = nullptr;
    QPointF pressAt_;
    QPoint pressViewAt_;
    bool erasing_ = false;
    QVector<QGraphicsItem*> undo_;
    QVector<QGraphicsItem*> redo_;
    // Items taken off the scene (erased or undone), owned here until they
    // come back or the view goes.
    QVector<QGraphicsItem*> offScene_;
};
